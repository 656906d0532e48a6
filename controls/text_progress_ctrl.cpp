// The text progress bar on Qt: the shared model's answers carried out
// (repaint, invalidate, announce) and the double-buffered painting of the
// bar and its two-colour text.
#include "quorlex/text_progress_ctrl.h"

#include <QAccessible>
#include <QFont>
#include <QPaintEvent>
#include <QPainter>
#include <QPalette>

#include "quorlex/mem_dc.h"
#include "quorlex/text_progress_accessible.h"

namespace quorlex {
namespace {

std::uintptr_t ToParam(int value) { return static_cast<std::uintptr_t>(static_cast<std::intptr_t>(value)); }

QColor FromColorRef(COLORREF color) {
  return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                static_cast<int>((color >> 16) & 0xFF));
}
COLORREF ToColorRef(const QColor& color) {
  return static_cast<COLORREF>(color.red()) | (static_cast<COLORREF>(color.green()) << 8) |
         (static_cast<COLORREF>(color.blue()) << 16);
}
QRect ToQRect(const ProgressRect& r) {
  return r.IsEmpty() ? QRect() : QRect(r.left, r.top, r.right - r.left, r.bottom - r.top);
}

}  // namespace

CTextProgressCtrl::CTextProgressCtrl(QWidget* parent) : QWidget(parent) { InstallTextProgressAccessibility(); }

QString CTextProgressCtrl::DisplayText() const {
  const std::string shown = m_model.DisplayText();
  return QString::fromUtf8(shown.data(), static_cast<qsizetype>(shown.size()));
}

void CTextProgressCtrl::AnnounceValue() {
  // Assistive tools follow the bar without the focus on it: the value and
  // its text are read again on this event.
  QAccessibleValueChangeEvent event(this, m_model.Position());
  QAccessible::updateAccessibility(&event);
}

long CTextProgressCtrl::SendMessage(unsigned msg, std::uintptr_t wParam, std::intptr_t lParam) {
  const ProgressAnswer answer = m_model.Message(msg, wParam, lParam, isVertical() ? height() : width());
  if (answer.sendSetPos) {
    return SendMessage(PBM_SETPOS, ToParam(*answer.sendSetPos));
  }
  if (answer.repaintNow) {
    repaint();
  } else if (answer.invalidate) {
    update();
  }
  // The value read out is the position; its text is the text drawn.
  if (answer.positionChanged || answer.rangeChanged || answer.textChanged) AnnounceValue();
  return answer.handled ? static_cast<long>(answer.result) : 0;
}

void CTextProgressCtrl::setVertical(bool vertical) {
  const unsigned style = vertical ? (m_uStyle | PBS_VERTICAL) : (m_uStyle & ~PBS_VERTICAL);
  if (style == m_uStyle) {
    return;
  }
  m_uStyle = style;
  m_model.ForgetBarExtent();  // the filled extent is now measured the other way
  update();
}

QColor CTextProgressCtrl::BarColor() const { return palette().color(QPalette::Active, QPalette::Highlight); }

QColor CTextProgressCtrl::EmptyColor() const { return palette().color(QPalette::Active, QPalette::Base); }

void CTextProgressCtrl::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // A real change of size forces the next position to repaint. The resize
  // that Qt delivers late, when a bar laid out while hidden is first shown,
  // changes nothing: positions set meanwhile were measured at this size.
  if (event->oldSize().isValid() && event->oldSize() != event->size()) m_model.ForgetBarExtent();
}

void CTextProgressCtrl::paintEvent(QPaintEvent* event) {
  ++m_nPaintCount;
  if (!m_model.HasBar()) {
    return;  // an empty range draws nothing
  }
  const ProgressColours colours = m_model.Colours(ToColorRef(BarColor()), ToColorRef(EmptyColor()));
  const QRect client = rect();

  QPainter target(this);
  CMemDC_1 dc(target, event->rect(), palette().color(backgroundRole()));
  QPainter& painter = dc.painter();

  const ProgressSplit split = m_model.Split(client.width(), client.height(), isVertical());
  const QRect filled = ToQRect(split.filled);
  const QRect empty = ToQRect(split.empty);
  if (!filled.isEmpty()) {
    painter.fillRect(filled, FromColorRef(colours.bar));
  }
  if (!empty.isEmpty()) {
    painter.fillRect(empty, FromColorRef(colours.empty));
  }

  if (!m_model.ShowsText() || isVertical()) {
    return;
  }
  const QString shown = DisplayText();

  QFont font(QStringLiteral("Liberation Sans"));
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(m_model.TextPixels());
  font.setWeight(QFont::Black);
  painter.setFont(font);

  // The same text twice, each copy clipped to one side of the edge, in the
  // colour that contrasts with that side.
  for (const auto& [clip, color] : {std::pair{filled, colours.textOverFilled}, std::pair{empty, colours.textOverEmpty}}) {
    if (clip.isEmpty()) {
      continue;
    }
    painter.save();
    painter.setClipRect(clip);
    painter.setPen(FromColorRef(color));
    painter.drawText(client, m_uTextFormat, shown);
    painter.restore();
  }
}

}  // namespace quorlex
