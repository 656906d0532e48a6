// The focus mark of the window's own painted controls (the icon buttons and
// the links): a dotted rectangle, so that a keyboard user sees where the
// focus is on controls that draw no system frame.
#pragma once

class QPainter;
class QRect;
class QWidget;

namespace quorlex {

// Draws the mark along the inside of `rect` in the widget's text colour.
void DrawFocusMark(QPainter& painter, const QWidget& widget, const QRect& rect);

}  // namespace quorlex
