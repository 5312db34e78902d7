#pragma once
// What the application services read from and set on the main window's editors: the status bar
// reads the zoom, layout and caret facts of the visible editor, and the format resets put the
// built-in page settings onto the script editor. The main window hands out one port per editor.

#include <QString>

class EditorPort {
 public:
  virtual ~EditorPort() = default;

  // Status bar.
  virtual double Zoom() const = 0;             // 1.0 for 100 percent
  virtual bool ScriptFormat() const = 0;       // laid out as screenplay elements
  virtual bool ReadOnly() const = 0;
  virtual int SelElement() const = 0;          // element of the paragraph at the caret
  virtual QString getPageInfo() const = 0;     // "Page n of m", or "" off the page view
  virtual QString getElementInfo() const = 0;  // "[Tab] ...  [Return] ..."

  // Formats.
  virtual int TextSize() const = 0;
  virtual int LeftMargin() const = 0;
  virtual int RightMargin() const = 0;
  // Page margins in pixels; with redraw the text is re-wrapped and redrawn.
  virtual void setMargin(int left, int right, int top, int bottom, bool redraw) = 0;
  virtual void setHTextAndStyle(const QString& text, const QString& style) = 0;
  virtual void setFTextAndStyle(const QString& text, const QString& style) = 0;
  // Refills the editor's element table from the preferences.
  virtual void setElementDictionary() = 0;

  struct HeaderFooterFlags {
    int HAlignment = 0, FAlignment = 0;
    int HFontSize = 0, FFontSize = 0;
    bool HOnFirstPage = false, FOnFirstPage = false;
    bool ShowHeader = false, ShowFooter = false;
  };
  virtual void setHeaderFooterFlags(const HeaderFooterFlags& flags) = 0;

  struct PageBreaks {
    bool SmartBreaks = false, showDBottom = false, showDTop = false, showSBottom = false, showSTop = false,
         numberContinueds = false;
    QString DBottomLabel, DTopLabel, SBottomLabel, STopLabel;
  };
  virtual void setPageBreaks(const PageBreaks& breaks) = 0;

  struct SceneNumbering {
    bool sceneNumberLeft = false, sceneNumberRight = false, sceneNumberBold = false;
    double sceneNumberLM = 0, sceneNumberRM = 0;  // pixels
  };
  virtual void setSceneNumbering(const SceneNumbering& numbering) = 0;
};

// The editors of the main window a service can ask for.
enum class EditorRole { Title, Scene, Script, Notes, Glossary, TitlePage, ScratchPad };
