#pragma once
// The application services' view of one editor of the main window. Each call is handed to the
// editor's method of the same name, so the services see what the editor itself does; an editor
// that is gone reads as defaults and takes nothing.

#include <QPointer>

#include "app/EditorPort.h"
#include "editor/CanvasField.h"

class CanvasFieldPort : public EditorPort {
 public:
  explicit CanvasFieldPort(CanvasField* field) : field_(field) {}
  CanvasField* field() const { return field_; }

  double Zoom() const override { return field_ ? field_->Zoom : 1.0; }
  bool ScriptFormat() const override { return field_ && field_->ScriptFormat; }
  bool ReadOnly() const override { return field_ && field_->ReadOnly; }
  int SelElement() const override { return field_ ? field_->SelElement : 0; }
  QString getPageInfo() const override { return field_ ? field_->getPageInfo() : QString(); }
  QString getElementInfo() const override { return field_ ? field_->getElementInfo() : QString(); }
  int TextSize() const override { return field_ ? field_->TextSize : 12; }
  int LeftMargin() const override { return field_ ? field_->LeftMargin : 0; }
  int RightMargin() const override { return field_ ? field_->RightMargin : 0; }
  void setMargin(int left, int right, int top, int bottom, bool redraw) override;
  void setHTextAndStyle(const QString& text, const QString& style) override;
  void setFTextAndStyle(const QString& text, const QString& style) override;
  void setElementDictionary() override;
  void setHeaderFooterFlags(const HeaderFooterFlags& flags) override;
  void setPageBreaks(const PageBreaks& breaks) override;
  void setSceneNumbering(const SceneNumbering& numbering) override;

 private:
  QPointer<CanvasField> field_;
};
