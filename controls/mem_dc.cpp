// Off-screen drawing for one paint cycle: draw into an image that covers
// the clip box, then copy it onto the widget in one go.
#include "quorlex/mem_dc.h"

#include <QPaintDevice>

namespace quorlex {

CMemDC_1::CMemDC_1(QPainter& target, const QRect& clipBox, const QColor& background)
    : m_target(target), m_rcBounds(clipBox) {
  const QPaintDevice* device = target.device();
  if ((device && device->devType() == QInternal::Printer) || m_rcBounds.isEmpty()) {
    return;  // draw straight into the target
  }
  const qreal dpr = device ? device->devicePixelRatioF() : 1.0;
  m_image = QImage(m_rcBounds.size() * dpr, QImage::Format_ARGB32_Premultiplied);
  m_image.setDevicePixelRatio(dpr);
  m_image.fill(background);
  m_pMemPainter = std::make_unique<QPainter>(&m_image);
  m_pMemPainter->translate(-m_rcBounds.topLeft());
}

CMemDC_1::~CMemDC_1() {
  if (!m_pMemPainter) {
    return;
  }
  m_pMemPainter->end();
  m_target.drawImage(m_rcBounds.topLeft(), m_image);
}

}  // namespace quorlex
