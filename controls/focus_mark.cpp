/*
 * Strokes a one-pixel dotted outline and leaves the caller's painter state as it was.
 */
#include "quorlex/focus_mark.h"

#include <QPainter>
#include <QPen>
#include <QWidget>

namespace quorlex {

void DrawFocusMark(QPainter& painter, const QWidget& widget, const QRect& rect) {
  painter.save();
  painter.setPen(QPen(widget.palette().color(QPalette::WindowText), 1, Qt::DotLine));
  painter.setBrush(Qt::NoBrush);
  // QPainter's outline reaches one pixel past the rectangle's size, so 10 by 10 is drawn as 9 by
  // 9.
  painter.drawRect(rect.adjusted(0, 0, -1, -1));
  painter.restore();
}

}  // namespace quorlex
