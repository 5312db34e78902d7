#include "dialogs/TipWindow.h"

#include <QLabel>
#include <QCheckBox>
#include <QPainter>
#include <QPushButton>

#include "app/App.h"
#include "app/Methods.h"
#include "app/Pictures.h"
#include "app/PrefContainer.h"
#include "controls/Canvas.h"
#include "dialogs/DialogKit.h"

namespace {

TipWindow* theWindow = nullptr;

// One tip a line, each ended by a carriage return, in the order they are shown.
const char kTips[] =
    "Conflict drives a story forward. Whether the obstacle lives inside your hero or stands in the road "
    "ahead, make sure the journey is never easy: if they only want a quiet dinner, let the power fail, "
    "the car break down or an old rival walk in the door.\r"
    "Give every scene a want and an obstacle. A character who gets what they ask for at once leaves the "
    "audience nothing to wait for, so put something in the way before the scene is over.\r"
    "Each step of the outline holds a title, an outline, a script and notes of its own. Write the outline"
    " first, then turn it into script: the step list shows at a glance which of the three are written.\r"
    "Press Ctrl+K to add a step after the current one and Ctrl+L to delete it. Ctrl+D copies the whole "
    "step and Ctrl+R pastes it back in as a new step, and Undo takes any of them back.\r"
    "Enter a scene as late as you can and leave it as early as you can. Most scenes begin a few lines "
    "before the interesting part and linger a few lines after it; trim both ends and see what the scene "
    "loses.\r"
    "In Script Mode hold Ctrl and press a digit to turn the paragraph at the caret into another element. "
    "While Ctrl is held, the status bar lists which digit stands for which element.\r"
    "Show, don't tell. A character who says \"I am angry\" is less alive than one who closes the door a "
    "little too hard. Look for the gesture, the object or the silence that carries the feeling instead of"
    " the line.\r"
    "Double-click the Script tab to switch between the script of the selected step and the full script, "
    "in which every step follows the one before it and the scene list shows the scenes.\r"
    "Know what your protagonist wants on the outside and what they need on the inside. The best endings "
    "let them lose one to gain the other, or win both at a price that the audience can feel.\r"
    "The Scratch Pad keeps ideas that do not belong to any step yet. Select some text in the outline, "
    "script or notes, right-click it and choose Send to Scratch Pad to file it away as a note.\r"
    "Read your dialogue out loud. Lines that look fine on the page often turn out to be too long to say "
    "in one breath, or sound like two characters sharing one voice. Cut what nobody would really say.\r"
    "Choose Format, then Script View, to switch between Page View, which shows the script on its printed "
    "pages with headers and page breaks, and Normal View, which shows one long column of text.\r"
    "A villain who believes they are right is far more frightening than one who knows they are wicked. "
    "Give the antagonist a clear goal and a reason that makes sense to them, and the conflict becomes "
    "real.\r"
    "Auto-Complete offers character names and scene locations as you type them a second time. Take the "
    "suggestion when it is the one you meant, or simply keep typing to pass it by.\r"
    "Every scene should change something. If the situation at the end of a scene is exactly the situation"
    " at its start, ask whether the story needs it, or whether two scenes could become one.\r"
    "The Glossary explains the terms of the trade, from \"angle on\" to \"wrylies\". Select a word in the"
    " script, right-click it and choose Check Glossary to look it up without leaving your page.\r"
    "Give your characters secrets. What a character hides tells us as much as what they say, and the "
    "moment a secret comes out is often the turning point of the whole story.\r"
    "Use Edit, then Go To, to jump straight to a step by its number or to a page of the script. The list "
    "of steps follows the outline as you add, delete and move its steps.\r"
    "Write the first draft fast and fix it later. A finished rough draft can be rewritten into a good "
    "script; a perfect first act that never reaches its second one cannot.\r"
    "The buttons under the step list move to the first, previous, next or last step, add and delete "
    "steps, and move the selected step up or down. Each move can be undone like any other change.\r"
    "Set up what you will pay off. If a character needs to pick a lock in the third act, let us see them "
    "practise it in the first, so that the moment feels earned rather than convenient.\r"
    "Ctrl+F8 marks the selected step with a highlight colour, and pressing it again removes the mark. Use"
    " highlights to flag the steps that still need work, then clear them as you go.\r"
    "Subtext is what a scene is really about. Two people arguing about the dishes may be arguing about "
    "their marriage; let the audience work it out, and they will feel the scene all the more.\r"
    "Headers and footers, page numbers and the \"more\" and \"continued\" labels are set once for the "
    "whole project under Format. They appear on the printed pages and in Page View.\r"
    "A strong opening image tells the audience what kind of story they are watching. Before the first "
    "line of dialogue, decide what we see and what it promises about the world of your film.\r"
    "Every step can carry notes of its own: research, questions for later or a reminder of why the scene "
    "exists. Notes stay with their step when you move it, copy it or paste it elsewhere.\r"
    "Keep scene headings short and consistent. INT. or EXT., the place, then the time of day is all a "
    "reader needs; the same location should always be spelled the same way throughout the script.\r"
    "Save often, and let the program keep dated backup copies of your project in its backup folder. If a "
    "change goes wrong, an older copy of the whole project is always close at hand.\r"
    "Raise the stakes as the story goes on. What the hero stands to lose in the third act should be "
    "greater than what was at risk in the first, or the ending will feel smaller than the beginning.\r"
    "The Title Page view holds the title page of your script. Type the title, your name and your contact "
    "details there; the ruler above it sets the margins of its paragraphs like those of the script.\r"
    "Action lines describe only what can be seen and heard. A camera cannot film a character's memories "
    "or feelings, so find the visible sign of them and write that instead.\r"
    "The File menu lists the projects you worked on last, just above Quit. How many it shows is a "
    "preference, and a project that has been moved or deleted drops off the list by itself.\r"
    "A character should enter each scene for a reason. If you cannot say what they want in it, the actor "
    "will not know either; give them an errand, a question or a fight to pick.\r"
    "The zoom section of the status bar changes the size of the text in the view on show. In the Script "
    "and Title Page views it also offers Page Width, which fits the whole page to the window.\r"
    "Parentheticals are for brief directions that change how a line is read, not for stage business. If a"
    " wryly runs longer than a few words, it probably belongs in the action line instead.\r"
    "Word Count in the Tools menu counts the words and characters of the selection, of the current step "
    "and of the whole project, for the outline, the script and the notes apart.\r"
    "The midpoint of a story is a good place for a reversal. Let the hero win something that turns out to"
    " be a trap, or lose something that turns out to be a gift, and the second half will have fresh "
    "energy.\r"
    "Paste As Script in the Edit menu turns plain text from another program into screenplay. Scene "
    "headings, characters, parentheticals and dialogue are recognised and given their elements.\r"
    "Write visually. Film is a medium of pictures and sound, so before you reach for a line of dialogue, "
    "ask whether a look, an object or an action could say the same thing more strongly.\r"
    "Spelling in the Tools menu checks the outline, the script, the notes, the title page or the scratch "
    "pad. Words you add to your own dictionary are never marked again in any project.\r"
    "Avoid camera directions unless they are essential to the story. The director will choose the shots; "
    "your job is to make the reader see the film, not to tell the crew how to shoot it.\r"
    "The Character Name Wizard in the Tools menu suggests names for your characters. Keep the names of "
    "your main characters distinct in sound and first letter so readers never mix them up.\r"
    "Give the audience a reason to care about your hero early on. It need not be kindness; skill, humour,"
    " wit or an injustice done to them will all make us follow a character through the dark.\r"
    "Copy Step and Paste Step in the Edit menu duplicate a whole step with its title, outline, script and"
    " notes. Paste inserts the copy after the selected step, ready to be rewritten.\r"
    "Deadlines create tension. A bomb with a timer, a train about to leave or a wedding on Saturday all "
    "tell the audience how long the hero has, and every delay then tightens the story.\r"
    "Export in the File menu writes your project to a file that other programs can read. Print uses the "
    "page settings of the project, so the paper looks like the pages in Page View.\r"
    "Let your dialogue be interrupted. Real people cut each other off, talk past each other and answer "
    "questions that were never asked. Perfectly polite exchanges rarely sound like life.\r"
    "Preferences in the Options menu set the fonts, the zooms, the sounds, the automatic saving and what "
    "happens at start-up. The script's own formats travel with the project file.\r"
    "The climax should be the hero's choice, not luck. Put the decision that solves the story in your "
    "protagonist's hands, and make it cost them something that we have watched them value.\r"
    "Hold Alt and press the left or right arrow key to step to the previous or next view, from Outline "
    "through Script, Notes, Glossary and Title Page to the Scratch Pad and round again.\r"
    "Rewrite with a purpose. On each pass through the script look for one thing only, such as one "
    "character's voice, the length of the scenes or the clarity of the action, and fix just that.\r"
    "Show Content Icons in the Options menu adds a column to the step list that shows which steps already"
    " hold an outline, a script or notes, so gaps in your work stand out at a glance.\r";

}  // namespace

TipWindow* TipWindow::instance() {
  if (!theWindow) theWindow = new TipWindow;
  return theWindow;
}

bool TipWindow::exists() { return theWindow != nullptr; }

QStringList TipWindow::builtInTips() {
  QStringList tips;
  for (const QString& line : QString::fromUtf8(kTips).split(QLatin1Char('\r')))
    if (!line.trimmed().isEmpty()) tips.append(line);
  return tips;
}

TipWindow::TipWindow()
    : PaletteHidingDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("TipWindow"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Tip Of The Day"));
  setModal(true);
  setFixedSize(450, 282);

  // A white card with a thin black border holds the heading and the tip.
  RoundRectangle1 = new Canvas(this);
  RoundRectangle1->setGeometry(13, 14, 424, 216);
  RoundRectangle1->Paint = [](Canvas* c, QPainter& g) {
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(Qt::black, 1));
    g.setBrush(Qt::white);
    g.drawRoundedRect(QRectF(c->rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
  };
  // The lightbulb from the picture catalogue; a missing picture leaves the place blank.
  Canvas1 = new Canvas(this);
  Canvas1->setObjectName(QStringLiteral("Canvas1"));
  Canvas1->setGeometry(46, 28, 39, 55);
  Canvas1->setFocusPolicy(Qt::NoFocus);
  Canvas1->Paint = [](Canvas*, QPainter& g) {
    const QImage& bulb = Pictures::Catalogue::shared().picture(QStringLiteral("lightbulb"));
    if (!bulb.isNull()) g.drawImage(0, 0, bulb);
  };

  QPalette black = palette();
  black.setColor(QPalette::WindowText, Qt::black);
  StaticText2 = new QLabel(QStringLiteral("Something to think about..."), this);
  StaticText2->setTextFormat(Qt::PlainText);
  StaticText2->setGeometry(107, 35, 272, 42);
  QFont heading(QStringLiteral("Times New Roman"));
  heading.setPixelSize(22);  // the layout's 22 points at 72 dpi, as every dialog font
  heading.setBold(true);
  StaticText2->setFont(heading);
  StaticText2->setPalette(black);

  tipInfo = new QLabel(this);
  tipInfo->setObjectName(QStringLiteral("tipInfo"));
  tipInfo->setTextFormat(Qt::PlainText);
  tipInfo->setWordWrap(true);
  tipInfo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  tipInfo->setGeometry(35, 103, 380, 109);
  tipInfo->setPalette(black);
  DialogKit::setPixelFont(tipInfo, 12);

  startupCheckbox = DialogKit::check(this, "startupCheckbox", QStringLiteral("&Show On Add Step"), {13, 246, 145, 24});
  startupCheckbox->setChecked(true);
  closePushButton = DialogKit::button(this, "closePushButton", QStringLiteral("&Close"), {175, 247, 68, 20});
  backButton = DialogKit::button(this, "backButton", QStringLiteral("&Back"), {289, 247, 68, 20});
  nextButton = DialogKit::button(this, "nextButton", QStringLiteral("&Next"), {369, 246, 68, 20});
  nextButton->setDefault(true);
  setTabOrder(nextButton, closePushButton);
  setTabOrder(closePushButton, startupCheckbox);
  setTabOrder(startupCheckbox, backButton);
  connect(nextButton, &QPushButton::clicked, this, [this] { nextButton_Action(); });
  connect(backButton, &QPushButton::clicked, this, [this] { backButton_Action(); });
  connect(closePushButton, &QPushButton::clicked, this, [this] { closePushButton_Action(); });
  Event_Open();
}

TipWindow::~TipWindow() {
  if (theWindow == this) theWindow = nullptr;
}

void TipWindow::Event_Open() {
  Methods::Play(QStringLiteral("popler"));
  PrefContainer* prefs = App::prefs();
  startupCheckbox->setChecked(!prefs || prefs->GetBoolean(QStringLiteral("Tips")));
  // A window opened before the start-up loaded the list still has tips to show.
  if (Methods::tipArray.isEmpty()) Methods::tipArray = builtInTips();
  tipCount = int(Methods::tipArray.size()) - 1;
  currentTip = (prefs ? prefs->GetInteger(QStringLiteral("Tip#")) : 0) + 1;
  showTips();
}

QString TipWindow::displayText(const QString& tip) {
  // Two blanks in a row become one, in one pass: three become two.
  QString text = tip;
  text.replace(QStringLiteral("  "), QStringLiteral(" "));
  return text;
}

void TipWindow::showTips() {
  if (currentTip > tipCount)
    currentTip = 0;
  else if (currentTip < 0)
    currentTip = tipCount;
  tipInfo->setText(currentTip >= 0 ? displayText(Methods::tipArray.value(currentTip)) : QString());
  if (PrefContainer* prefs = App::prefs()) prefs->PutInteger(QStringLiteral("Tip#"), currentTip);
}

void TipWindow::nextButton_Action() {
  Methods::Play(QStringLiteral("console"));
  ++currentTip;
  showTips();
}

void TipWindow::backButton_Action() {
  Methods::Play(QStringLiteral("console"));
  --currentTip;
  showTips();
}

void TipWindow::closePushButton_Action() {
  // The next opening passes over one tip after the Close button, not after the close box.
  if (PrefContainer* prefs = App::prefs()) prefs->PutInteger(QStringLiteral("Tip#"), currentTip + 1);
  accept();
}

void TipWindow::done(int result) {
  if (PrefContainer* prefs = App::prefs()) prefs->PutBoolean(QStringLiteral("Tips"), startupCheckbox->isChecked());
  PaletteHidingDialog::done(result);
}
