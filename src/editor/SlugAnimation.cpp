// Going to a scene: the caret moves to it and, with "SlugAnimation" on, the heading line fades
// into a highlighted copy of itself (its text and scene numbers on a purple gradient) and back,
// in 51 frames drawn one per tick of the host's slug-line timer.
#include <QPainter>
#include <QTimer>

#include "app/App.h"
#include "app/PrefContainer.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldHost.h"
#include "editor/CanvasFieldTimers.h"
#include "platform/RuntimeException.h"

namespace {

constexpr int FrameCount = 51;

bool preference(const QString& name, bool fallback) { return App::prefBoolean(name, fallback); }

int integerPreference(const QString& name, int fallback) { return App::prefInteger(name, fallback); }

// Share of the highlighted picture in frame k: up to 1 at frame 25, back to 0 at frame 50.
double frameFraction(int k) { return k <= 25 ? 4.0 * k / 100.0 : (200.0 - 4.0 * k) / 100.0; }

}  // namespace

void CanvasField::runSlugTimer(int period) {
  if (sluglineTimer) {
    if (period > 0) {
      sluglineTimer->setInterval(period);
      sluglineTimer->setSingleShot(false);
      sluglineTimer->start();
    } else {
      sluglineTimer->stop();
    }
  } else if (CanvasFieldHost* host = CanvasFieldHost::of(this)) {
    // Without a timer of its own the editor's frames tick on its window's.
    host->runSlugLineTimer(this, period);
  }
}

int CanvasField::slugAnimationPeriod(int speed) {
  // A setting outside the table takes its nearest end: a period of 0 would make the repeating
  // timer fire as fast as the event loop turns.
  static constexpr int periods[] = {45, 40, 35, 30, 25, 20, 15, 10, 5, 1};
  return periods[std::clamp(speed, 1, 10) - 1];
}

void CanvasField::gotoScene(int sceneStart, int caretPosition) {
  TW_TRAIL("CanvasField.gotoScene");
  slugStartPos = 0;
  if (TextSelected) DeselectText();
  updateCharPos(caretPosition >= 1 ? caretPosition : sceneStart, true);

  const int lastIndex = int(nLines.size()) - 1;
  bool onScreen = false;
  if (firstline >= 1 && firstline <= lastIndex) {
    const int endLine = lastline >= 1 && lastline <= lastIndex ? lastline : lines;
    const int E = endLine >= 1 && endLine <= lastIndex ? nLines.at(endLine) : int(Text.size()) + 1;
    onScreen = nLines.at(firstline) <= sceneStart && sceneStart <= E;
  }
  if (!preference(QStringLiteral("SlugAnimation"), true) || !onScreen) return;

  // The capture: the render records the heading line's picture when it draws the line that
  // starts at the scene. A stale picture of an earlier capture is never animated.
  sluglinePic = QImage();
  slugStartPos = sceneStart;
  try {
    renderText(true);
  } catch (...) {
    slugStartPos = 0;
    throw;
  }
  slugStartPos = 0;
  if (sluglinePic.isNull()) return;

  // The highlighted picture.
  QImage H(sluglinePic.size(), QImage::Format_ARGB32_Premultiplied);
  {
    QPainter g(&H);
    const int h = H.height();
    const QColor top(193, 165, 228), bottom(162, 131, 202);
    for (int y = 0; y < h; ++y) {
      const double t = h > 1 ? double(y) / (h - 1) : 0;
      g.setPen(QColor(int(top.red() + (bottom.red() - top.red()) * t), int(top.green() + (bottom.green() - top.green()) * t),
                      int(top.blue() + (bottom.blue() - top.blue()) * t)));
      g.drawLine(0, y, H.width() - 1, y);
    }
    g.setPen(QColor(129, 88, 179));
    g.drawLine(0, 0, H.width() - 1, 0);

    const double pixelSize = TextSize * double(Zoom);
    const double a = ascent > 0 ? ascent : QFontMetricsF(makeFont(pixelSize, false, false, false)).ascent();
    const double D = Lineheight - a;
    const int editable = EditableTextLength();
    double x = sluglineXPos;
    int P = sceneStart;
    struct Run {
      QString text;
      double x = 0;
      bool bold = false, italic = false, underline = false;
      QColor color;
    } run;
    auto drawRun = [&] {
      if (run.text.isEmpty()) return;
      g.setFont(makeFont(pixelSize, run.bold, run.italic, run.underline));
      g.setPen(run.color);
      g.drawText(QPointF(run.x, sluglineYPos), run.text);
      run.text.clear();
    };
    for (int i = 0; i < sluglineText.size() && P <= editable; ++i, ++P) {
      const charProps* R = props.value(P).get();
      const bool styled = Styled && R;
      const bool b = styled ? R->bold : Bold, it = styled ? R->italic : Italic, u = styled ? R->underline : Underline;
      const QColor color = styled ? R->textcolor : TextColor;
      const int w = getStringWidth(P, ScriptFormat);
      // A fixed-pitch font draws runs of one style as one string; others character by character.
      const bool sameRun = fixedPitchFont && !run.text.isEmpty() && run.bold == b && run.italic == it &&
                           run.underline == u && run.color == color;
      if (!sameRun) {
        drawRun();
        run.x = x;
        run.bold = b;
        run.italic = it;
        run.underline = u;
        run.color = color;
      }
      run.text += sluglineText.at(i);
      if (!fixedPitchFont) drawRun();
      if (styled && R->strikeout) {
        QPen pen(color);
        pen.setWidth(std::max(1, int(Zoom)));
        g.setPen(pen);
        const double y = (H.height() - D) - a / 3.0;
        g.drawLine(QPointF(x, y), QPointF(x + w, y));
      }
      x += w;
    }
    drawRun();

    if (!slugSceneNumber.isEmpty() && ScriptFormat) {
      g.setFont(makeFont(pixelSize, sceneNumberBold, run.italic, run.underline));
      g.setPen(run.color.isValid() ? run.color : TextColor);
      if (sceneNumberLeft) g.drawText(QPointF(slugSceneLeftX, sluglineYPos), slugSceneNumber);
      if (sceneNumberRight) g.drawText(QPointF(slugSceneRightX, sluglineYPos), slugSceneNumber);
    }
  }

  // The frames: the snapshot with the highlighted picture over it at the frame's share.
  sluglinePics.clear();
  for (int k = 0; k < FrameCount; ++k) {
    QImage frame = sluglinePic.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter g(&frame);
    g.setOpacity(frameFraction(k));
    g.drawImage(0, 0, H);
    g.end();
    sluglinePics.append(frame);
  }
  lastSlugIndex = 0;
  if (sluglinePics.size() == FrameCount) {
    if (myTimer) myTimer->stop();
    runSlugTimer(slugAnimationPeriod(integerPreference(QStringLiteral("slugAnimationSpeed"), 9)));
  } else {
    sluglinePics.clear();
  }
}

void CanvasField::drawSlugLinePic() {
  TW_TRAIL("CanvasField.drawSluglinepic");
  const int X0 = setOffsets(textpic.width());
  const int Y0 = sluglineCanvasYPos;
  int x = X0, y = Y0;
  if (!PageView) {
    x = PrintWrap ? X0 + 1 : X0;
    y = Y0 + 1;
  }
  if (lastSlugIndex >= 0 && lastSlugIndex < sluglinePics.size() && !sluglinePics.at(lastSlugIndex).isNull() &&
      !bgPic.isNull()) {
    QPainter g(&bgPic);
    g.drawImage(x, y, sluglinePics.at(lastSlugIndex));
    if (PageView) {
      g.setPen(Qt::black);
      g.drawLine(X0, Y0, X0, Y0 + Lineheight);
    }
    g.end();
    ownRepaint = true;
    update();
  }
  const bool last = lastSlugIndex >= FrameCount - 1;
  ++lastSlugIndex;
  if (last) resetSlugTimer();
}
