#pragma once
// The sixteen sections of a project body: an encoder that turns the open project and the
// project's settings into a section text, and a decoder that puts a section text back. Values
// are TAB-ended fields in a fixed order; texts are written with TABs turned into spaces so no
// typed text can shift a later field or section. Decoders take whatever they are given: a
// missing field reads as empty, and a number that is out of its setting's range, or no finite
// number at all, gets the setting's default.

#include <QString>

#include "project/ProjectViews.h"

class PrefContainer;

namespace Methods {

// Section 1: title, author, creation date, copyright, genre, theme, logline.
QString getProjectData();
void setProjectData(const QString& section);
// Section 6: the carets of the step title, outline, script and notes editors.
QString getSelStartData(const ProjectViews& views);
void setSelStartData(const ProjectViews& views, const QString& section);

// Section 10: the 56 element settings.
QString getElementData();
void setElements(const QString& section, CanvasField* script);
// Section 11: headers and footers.
QString getHFData(const CanvasField* script);
void setHFData(const QString& section, CanvasField* script);
// Section 12: MORE and CONT'D labels.
QString getMCData();
void setMCData(const QString& section, CanvasField* script);
// Section 13: page margins and paper size.
QString getLayoutData();
void setLayout(const QString& section, CanvasField* script, CanvasField* titlePage);
// Section 14: autocomplete lists, separators and suggestion colour.
QString getACData();
void setAC(const QString& section);
// Section 15: zooms, page view, highlight colour, script switches. `frambrook` gives the
// sibling format's variant.
QString getSettingsData(const ProjectViews& views, bool frambrook);
// Section 16: fonts.
QString getFontData(const ProjectViews& views, bool frambrook);
// Section 8: the title page; section 9: the scratch pad.
QString getTPData(const ProjectViews& views);
QString getScratchPadData(ProjectViews& views);

}  // namespace Methods

namespace ProjectSections {

// Section 7: ten cells of every step row, each TAB-ended.
QString getListboxData(const UndoableListbox* list);
// Sections 2 and 7: appends the stored steps to the list, stopping at the first row whose
// number is not the next one. Returns the rows added.
int setSteps(UndoableListbox* list, const QString& countSection, const QString& stepSection);

// Section 15 is read in three places of the opening.
void applySettingsStep1(ProjectViews& views, const QString& section);
void applySettingsStep2(ProjectViews& views, const QString& section);

// Section 16 applied to the editors; an empty text takes every font from the settings.
void setFonts(ProjectViews& views, const QString& section, bool frambrook);

// Section 8 applied to the title page; an empty text gives the default title page.
void setTitlePage(ProjectViews& views, const QString& section);
// The text and style string of the default title page.
QString defaultTitlePageText();
QString defaultTitlePageStyle();

// The script page settings held in the preferences, put onto the editors: headers and footers,
// the continued labels with the smart breaks, paper size and margins (script and title page).
void applyHeaderFooter(CanvasField* script);
void applyContinueds(CanvasField* script);
void applyPageLayout(CanvasField* script, CanvasField* titlePage);

// True for a colour text of exactly nine digits.
bool isColourText(const QString& text);

// The default of one element setting ("GeneralReturn", "SlugSK", ...), as the preferences hold it.
int elementDefault(int element, int property);
// The default left or right margin of an element ("1.25"), as the preferences hold it.
QString elementMarginDefault(int element, bool right);
// An element setting as the layout can use it, from a file or the settings: a margin within the
// Elements dialog's stops (its text kept as written), a code within its setting's range; anything
// else gives the element's default.
QString checkedElementMargin(int element, bool right, const QString& text);
int checkedElementCode(int element, int property, const QString& text);

}  // namespace ProjectSections
