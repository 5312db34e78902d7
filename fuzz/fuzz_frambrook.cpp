// Opens arbitrary bytes as a Frambrook project file: the reader must refuse or read it, never
// crash, hang or allocate by a length it was not given. An input starting with "B" is taken as a
// version-3 body and wrapped in a valid envelope, one starting with "O" as the text of an old
// file, so the stages are reached as well as the envelope checks.
#include <QApplication>
#include <QWidget>

#include "app/App.h"
#include "app/Methods.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobals.h"
#include "platform/Cipher.h"
#include "project/ProjectFile.h"
#include "project/Frambrook.h"
#include "undo/UndoWindow.h"
#include "undo/UndoableListbox.h"

namespace {

struct Host : QWidget, UndoWindow {};

CanvasField* editor(QWidget* parent, bool multiline) {
  auto* f = new CanvasField(parent);
  f->Multiline = multiline;
  f->Styled = true;
  f->TextFont = QStringLiteral("Courier");
  f->TextSize = 12;
  f->resize(400, 300);
  f->Event_Open();
  return f;
}

ProjectViews* views = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  new QApplication(*argc, *argv);
  App::instance()->mPrefs = App::instance()->MakePreferences();
  Methods::msgBoxHook = [](const Methods::MsgBoxRequest&) {};
  CanvasFieldGlobals::screenDPI = 72;
  auto* host = new Host;
  views = new ProjectViews;
  views->OutlineList = new UndoableListbox(QStringLiteral("OutlineList"), 10, host);
  views->ScratchPadList = new UndoableListbox(QStringLiteral("ScratchPadList"), 3, host);
  views->ScratchPadList->Hierarchical = true;
  views->GlossaryList = new ListBox(1, host);
  views->SceneList = new ListBox(1, host);
  views->TitleField = editor(host, false);
  // One editor of each kind the decoders treat differently; the views' other editors stay null,
  // which the readers allow, so each run stays quick.
  views->ScriptField = editor(host, true);
  views->ScriptField->ScriptFormat = true;
  views->TPField = editor(host, true);
  views->ScratchPadField = editor(host, true);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
  QByteArray text;
  if (bytes.startsWith('B')) {
    const QByteArray sep = ProjectFile::kSeparator.toLatin1();
    text = Frambrook::kHeader.toLatin1() + sep + Frambrook::kRefusedVersions.toLatin1() + sep +
           platform::Encrypt(bytes.mid(1), ProjectFile::filePassword(), 0);
  } else if (bytes.startsWith('O')) {
    text = "[2.0][***][MAC][Frambrook Software]<<\t>>" + bytes.mid(1);
  }
  if (!text.isEmpty()) {
    QByteArray file(4, 0);
    const quint32 n = quint32(text.size());
    file[0] = char(n >> 24), file[1] = char(n >> 16), file[2] = char(n >> 8), file[3] = char(n);
    bytes = file + text;
  }
  Frambrook::openBytes(bytes, QStringLiteral("Fuzz.fbo"), *views);
  if (Methods::ProcessingData || Methods::loadingFile) __builtin_trap();
  // Whatever was read must write out again.
  (void)Frambrook::sections(*views);
  if (auto* host = dynamic_cast<UndoWindow*>(views->OutlineList->window())) host->ResetUndo();
  return 0;
}
