// CButtonST painting: icon centred at its 16-pixel size, shifted by one
// pixel while pressed, the disabled-mode picture while disabled, a
// one-pixel frame only while hovered or pressed, and a dotted focus mark
// while it has the keyboard focus. Enter presses it as Space does.
#include "quorlex/button_st.h"

#include <QKeyEvent>
#include <QPainter>

#include "quorlex/focus_mark.h"

namespace quorlex {

namespace {
constexpr int kIconSize = 16;
}

CButtonST::CButtonST(QWidget* parent) : QAbstractButton(parent) {
  setFocusPolicy(Qt::TabFocus);
  setAttribute(Qt::WA_Hover);
}

void CButtonST::DrawTransparent(bool repaintNow) {
  // Nothing is cached: each paint leaves the parent's pixels untouched
  // outside the icon and the frame.
  setAttribute(Qt::WA_NoSystemBackground);
  setAutoFillBackground(false);
  if (repaintNow) update();
}

void CButtonST::SetIcon(const QIcon& picture) {
  setIcon(picture);
  update();
}

QSize CButtonST::sizeHint() const { return QSize(kIconSize + 4, kIconSize + 4); }

void CButtonST::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const bool pressed = isDown();
  if (!icon().isNull()) {
    const QIcon::Mode mode = isEnabled() ? QIcon::Normal : QIcon::Disabled;
    const QPixmap picture = icon().pixmap(QSize(kIconSize, kIconSize), devicePixelRatioF(), mode);
    const QSize size = picture.deviceIndependentSize().toSize();
    QPoint at((width() - size.width()) / 2, (height() - size.height()) / 2);
    if (pressed) at += QPoint(1, 1);
    painter.drawPixmap(at, picture);
  }
  if ((m_bHover && isEnabled()) || pressed) {
    // Flat: a sunken frame while pressed, a raised one while hovered.
    const QColor light = palette().color(QPalette::Light);
    const QColor dark = palette().color(QPalette::Dark);
    const QRect r = rect().adjusted(0, 0, -1, -1);
    painter.setPen(pressed ? dark : light);
    painter.drawLine(r.topLeft(), r.topRight());
    painter.drawLine(r.topLeft(), r.bottomLeft());
    painter.setPen(pressed ? light : dark);
    painter.drawLine(r.bottomLeft(), r.bottomRight());
    painter.drawLine(r.topRight(), r.bottomRight());
  }
  if (hasFocus()) DrawFocusMark(painter, *this, rect().adjusted(1, 1, -1, -1));
}

void CButtonST::keyPressEvent(QKeyEvent* event) {
  // Space is the button's own key; Enter presses the focused button too,
  // as it does the window's push buttons.
  const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
  if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && plain) {
    click();
    event->accept();
    return;
  }
  QAbstractButton::keyPressEvent(event);
}

void CButtonST::enterEvent(QEnterEvent* event) {
  m_bHover = true;
  update();
  QAbstractButton::enterEvent(event);
}

void CButtonST::leaveEvent(QEvent* event) {
  m_bHover = false;
  update();
  QAbstractButton::leaveEvent(event);
}

}  // namespace quorlex
