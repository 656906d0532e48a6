// CMemDC_1: off-screen drawing for a paint cycle. Given the painter opened on
// a widget and the paint's clip box, it hands out a painter on an image that
// covers just that box (origin moved so the caller keeps using widget
// coordinates), pre-filled with the background colour, and copies the image
// onto the widget when it goes out of scope. Painting onto a printer goes
// straight to it, since there is nothing to flicker there.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRect>

#include <memory>

namespace quorlex {

class CMemDC_1 {
 public:
  CMemDC_1(QPainter& target, const QRect& clipBox, const QColor& background);
  ~CMemDC_1();
  CMemDC_1(const CMemDC_1&) = delete;
  CMemDC_1& operator=(const CMemDC_1&) = delete;

  // The painter to draw with, in the target's coordinates.
  QPainter& painter() { return m_pMemPainter ? *m_pMemPainter : m_target; }

 private:
  QPainter& m_target;
  QRect m_rcBounds;
  QImage m_image;
  std::unique_ptr<QPainter> m_pMemPainter;  // null when drawing straight
};

}  // namespace quorlex
