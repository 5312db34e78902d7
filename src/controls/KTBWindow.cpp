#include "controls/KTBWindow.h"

#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "controls/ListBox.h"
#include "dialogs/DialogKit.h"
#include "platform/RuntimeException.h"

namespace {

ListBox* list(QWidget* parent, const char* name, const QRect& r) {
  auto* l = new ListBox(1, parent);
  l->setObjectName(QLatin1String(name));
  l->setGeometry(r);
  l->setHeaderHidden(true);
  l->setRootIsDecorated(false);
  l->setSelectionMode(QAbstractItemView::SingleSelection);
  l->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  l->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  l->setIconSize(QSize(16, 16));
  l->setUniformRowHeights(true);
  l->setStyleSheet(QStringLiteral("QTreeView::item { height: 20px; }"));
  return l;
}

}  // namespace

KTBWindow::KTBWindow(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("KTBWindow"));
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(true);
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setFixedSize(560, 328);
  Txt1 = DialogKit::label(this, "Txt1", {}, {20, 14, 200, 20});
  ListAvail = list(this, "ListAvail", {20, 33, 200, 200});
  Txt2 = DialogKit::label(this, "Txt2", {}, {340, 14, 200, 20});
  ListUsed = list(this, "ListUsed", {340, 33, 200, 200});
  BtnAdd = DialogKit::button(this, "BtnAdd", {}, {232, 65, 96, 20});
  BtnRemove = DialogKit::button(this, "BtnRemove", {}, {232, 98, 96, 20});
  BtnMoveUp = DialogKit::button(this, "BtnMoveUp", {}, {232, 150, 96, 20});
  BtnMoveDown = DialogKit::button(this, "BtnMoveDown", {}, {232, 182, 96, 20});
  Txt3 = DialogKit::label(this, "Txt3", {}, {138, 246, 161, 20});
  Txt3->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  ToolBarStyle = new QComboBox(this);
  ToolBarStyle->setObjectName(QStringLiteral("ToolBarStyle"));
  ToolBarStyle->setGeometry(311, 245, 229, 20);
  BtnReset = DialogKit::button(this, "BtnReset", {}, {20, 288, 127, 20});
  BtnCancel = DialogKit::button(this, "BtnCancel", {}, {388, 288, 70, 20});
  BtnOK = DialogKit::button(this, "BtnOK", {}, {470, 288, 70, 20});
  BtnOK->setDefault(true);
  for (QPushButton* b : {BtnAdd, BtnRemove, BtnMoveUp, BtnMoveDown}) b->setEnabled(false);
  setTabOrder(BtnOK, ListUsed);
  setTabOrder(ListUsed, ToolBarStyle);
  setTabOrder(ToolBarStyle, BtnAdd);
  setTabOrder(BtnAdd, BtnRemove);
  setTabOrder(BtnRemove, BtnMoveUp);
  setTabOrder(BtnMoveUp, BtnMoveDown);
  setTabOrder(BtnMoveDown, BtnCancel);
  setTabOrder(BtnCancel, BtnReset);
  setTabOrder(BtnReset, ListAvail);

  connect(ListAvail->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { ListAvail_Change(); });
  connect(ListUsed->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { ListUsed_Change(); });
  connect(ListAvail->listModel(), &QAbstractItemModel::modelReset, this, [this] { ListAvail_Change(); });
  connect(ListUsed->listModel(), &QAbstractItemModel::rowsRemoved, this, [this] { ListUsed_Change(); });
  connect(ListAvail->listModel(), &QAbstractItemModel::rowsRemoved, this, [this] { ListAvail_Change(); });
  connect(ToolBarStyle, &QComboBox::currentIndexChanged, this, [this] { ToolBarStyle_Change(); });
  connect(BtnAdd, &QPushButton::clicked, this, [this] { BtnAdd_Action(); });
  connect(BtnRemove, &QPushButton::clicked, this, [this] { BtnRemove_Action(); });
  connect(BtnMoveUp, &QPushButton::clicked, this, [this] { BtnMoveUp_Action(); });
  connect(BtnMoveDown, &QPushButton::clicked, this, [this] { BtnMoveDown_Action(); });
  connect(BtnReset, &QPushButton::clicked, this, [this] { BtnReset_Action(); });
  connect(BtnCancel, &QPushButton::clicked, this, [this] { BtnCancel_Action(); });
  connect(BtnOK, &QPushButton::clicked, this, [this] { BtnOK_Action(); });
}

KillerToolBar& KTBWindow::owner() const {
  if (!Owner) throw platform::NilObjectException(QStringLiteral("The customisation window has no toolbar"));
  return *Owner;
}

void KTBWindow::keyPressEvent(QKeyEvent* event) {
  // No button answers the cancel key.
  if (event->key() == Qt::Key_Escape) return;
  QDialog::keyPressEvent(event);
}

void KTBWindow::Initialize() {
  Txt1->setText(QStringLiteral("Available toolbar buttons:"));
  Txt2->setText(QStringLiteral("Current toolbar buttons:"));
  Txt3->setText(QStringLiteral("View as:"));
  BtnAdd->setText(QStringLiteral("Add") + QStringLiteral(" \u2192"));
  BtnRemove->setText(QStringLiteral("\u2190 ") + QStringLiteral("Remove"));
  BtnMoveUp->setText(QStringLiteral("Move Up"));
  BtnMoveDown->setText(QStringLiteral("Move Down"));
  BtnReset->setText(QStringLiteral("Reset Defaults"));
  BtnCancel->setText(QStringLiteral("Cancel"));
  BtnOK->setText(QStringLiteral("OK"));
  for (const KTBList& e : owner().ButtonsAvail) ButtonsCancel.append(KTBList(e));
  StyleCancel = ToolBarStyle->currentIndex();
  ReorderButtons();
}

void KTBWindow::ListAvail_Change() {
  BtnAdd->setEnabled(ListAvail->ListCount() > 0 && ListAvail->ListIndex() != -1);
}

void KTBWindow::ListUsed_Change() {
  const int n = ListUsed->ListCount(), i = ListUsed->ListIndex();
  BtnRemove->setEnabled(n > 0 && i != -1);
  BtnMoveUp->setEnabled(n > 0 && i > 0);
  BtnMoveDown->setEnabled(i != -1 && i < n - 1);
}

void KTBWindow::ToolBarStyle_Change() {
  if (ToolBarStyle->currentIndex() >= 0) owner().SetToolbarStyle(ToolBarStyle->currentIndex());
}

KTBList* KTBWindow::entryOf(ListBox* l, int row) const {
  const int tag = l->CellTag(row, 0).toInt();
  for (KTBList& e : owner().ButtonsAvail)
    if (e.Index == tag) return &e;
  return nullptr;
}

void KTBWindow::ReorderButtons() {
  KillerToolBar& bar = owner();
  ListAvail->DeleteAllRows();
  ListUsed->DeleteAllRows();
  for (const KTBList& e : bar.ButtonsAvail) {
    ListBox* l = e.Visible ? ListUsed : ListAvail;
    const int row = l->AddRow(e.Caption);
    l->setCellTag(row, 0, e.Index);
    l->setRowPicture(row, KTBStyleFudge::masked(e.Icon16, e.IconMask16));
  }
  ListAvail_Change();
  ListUsed_Change();
  bar.Update();
  bar.refreshToolbar();
}

void KTBWindow::BtnAdd_Action() {
  const int r = ListAvail->ListIndex();
  if (r < 0) return;
  if (KTBList* e = entryOf(ListAvail, r)) e->Visible = true;
  ReorderButtons();
  if (ListAvail->ListCount() > 0)
    ListAvail->setListIndex(0);
  else
    BtnAdd->setEnabled(false);
}

void KTBWindow::BtnRemove_Action() {
  const int r = ListUsed->ListIndex();
  if (r < 0) return;
  if (KTBList* e = entryOf(ListUsed, r)) e->Visible = false;
  ReorderButtons();
  const int n = ListUsed->ListCount();
  if (n > 0)
    ListUsed->setListIndex(r == n ? r - 1 : r);
  else
    BtnRemove->setEnabled(false);
}

void KTBWindow::BtnMoveUp_Action() {
  const int r = ListUsed->ListIndex();
  if (r < 1) return;
  owner().ReplaceArrayItem(ListUsed->CellTag(r, 0).toInt(), ListUsed->CellTag(r - 1, 0).toInt());
  owner().Update();
  ReorderButtons();
  ListUsed->setListIndex(r - 1);
}

void KTBWindow::BtnMoveDown_Action() {
  const int r = ListUsed->ListIndex();
  if (r < 0 || r >= ListUsed->ListCount() - 1) return;
  owner().ReplaceArrayItem(ListUsed->CellTag(r, 0).toInt(), ListUsed->CellTag(r + 1, 0).toInt());
  owner().Update();
  ReorderButtons();
  ListUsed->setListIndex(r + 1);
}

void KTBWindow::ResetDefaults() {
  TW_TRAIL("KTBWindow.ResetDefaults");
  KillerToolBar& bar = owner();
  QVector<KTBList>& entries = bar.ButtonsAvail;
  // A broken set of default positions fails before anything moves.
  QVector<bool> seen(entries.size(), false);
  for (const KTBList& e : entries) {
    if (e.DefaultIndex < 0 || e.DefaultIndex >= entries.size() || seen[e.DefaultIndex])
      throw platform::OutOfBoundsException(QStringLiteral("Default position %1 out of range").arg(e.DefaultIndex));
    seen[e.DefaultIndex] = true;
  }
  for (int i = 0; i < entries.size(); ++i) {
    if (entries[i].DefaultIndex == i) {
      entries[i].Index = i;
    } else {
      int p = i + 1;
      while (entries[p].DefaultIndex != i) ++p;  // found: the set was checked above
      bar.ReplaceArrayItem(p, i);
    }
    entries[i].Visible = entries[i].DefaultVisible;
  }
  bar.SetToolbarStyle(bar.DefaultStyle);
  ToolBarStyle->setCurrentIndex(bar.DefaultStyle);
  ReorderButtons();
  bar.Update();
}

void KTBWindow::CancelChanges() {
  KillerToolBar& bar = owner();
  bar.ButtonsAvail.clear();
  for (const KTBList& e : ButtonsCancel) bar.ButtonsAvail.append(KTBList(e));
  bar.SetToolbarStyle(StyleCancel);
  bar.Update();
  bar.refreshToolbar();
  close();
}
