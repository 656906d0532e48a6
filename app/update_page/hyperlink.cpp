// CHyperLink: drawing, hover, tooltip and opening of a link control.
#include "quorlex/hyperlink.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

#include "quorlex/messages.h"
#include "quorlex/prompter.h"
#include "quorlex/url_opener.h"
#include "quorlex/web_address.h"

namespace quorlex {

QString HyperlinkErrorText(int result) {
  QString reason;
  switch (result) {
    case 0: reason = "The operating system is out\nof memory or resources."; break;
    case 2: reason = "The specified file was not found."; break;
    case 3: reason = "The specified path was not found."; break;
    case 5: reason = "The operating system denied\naccess to the specified file."; break;
    case 8: reason = "There was not enough memory to complete the operation."; break;
    case 11: reason = "The .EXE file is invalid\n(non-Win32 .EXE or error in .EXE image)."; break;
    case 26: reason = "A sharing violation occurred. "; break;
    case 27: reason = "The filename association is\nincomplete or invalid."; break;
    case 28: reason = "The DDE transaction could not\nbe completed because the request timed out."; break;
    case 29: reason = "The DDE transaction failed."; break;
    case 30:
      reason = "The DDE transaction could not\nbe completed because other DDE transactions\nwere being processed.";
      break;
    case 31: reason = "There is no application associated\nwith the given filename extension."; break;
    case 32: reason = "The specified dynamic-link library was not found."; break;
    default: reason = QString("Unknown Error (%1) occurred.").arg(result); break;
  }
  return "Unable to open hyperlink:\n\n" + reason;
}

CHyperLink::CHyperLink(QWidget* parent)
    : QLabel(parent), m_pPrompter(&DefaultPrompter()), m_pBeepSink(&DefaultBeepSink()),
      m_pOpener(&DefaultUrlOpener()) {
  setTextFormat(Qt::PlainText);
}

QString PlainToolTip(const QString& text) {
  // A tooltip is read as rich text whenever it looks like markup; such a
  // text is handed over escaped, so that it shows as the characters it is.
  return Qt::mightBeRichText(text) ? Qt::convertFromPlainText(text, Qt::WhiteSpaceNoWrap) : text;
}

void CHyperLink::SetServices(IPrompter* prompter, IBeepSink* beepSink, IUrlOpener* opener) {
  if (prompter != nullptr) m_pPrompter = prompter;
  if (beepSink != nullptr) m_pBeepSink = beepSink;
  if (opener != nullptr) m_pOpener = opener;
}

void CHyperLink::SubclassControl() {
  m_bTakenOver = true;
  if (m_strURL.empty()) m_strURL = text().toLocal8Bit().toStdString();
  QFont underlined = font();
  underlined.setUnderline(true);
  setFont(underlined);
  FitToCaption();
  setCursor(Qt::PointingHandCursor);
  setToolTip(PlainToolTip(QString::fromLocal8Bit(m_strURL)));
  update();
}

void CHyperLink::SetURL(const std::string& address) {
  m_strURL = address;
  if (m_bTakenOver) {
    FitToCaption();
    setToolTip(PlainToolTip(QString::fromLocal8Bit(m_strURL)));
  }
}

QColor CHyperLink::TextColour() const {
  if (m_bOverControl) return palette().color(QPalette::Highlight);
  return m_bVisited ? kVisitedColour : kLinkColour;
}

void CHyperLink::OnClicked() {
  // Only web addresses are handed to the browser. An address always starts
  // with the site's base address, which is checked where it is read; this
  // holds even if that check were ever bypassed. Anything else (the caption
  // "Download" of a row not yet filled, say) fails as a missing file would.
  if (!IsWebAddress(m_strURL)) {
    OnOpenResult(kOpenRefusedAddress);
    return;
  }
  QPointer<CHyperLink> self(this);
  m_pOpener->Open(m_strURL, [self](int result) {
    if (self) self->OnOpenResult(result);
  });
}

void CHyperLink::OnOpenResult(int result) {
  if (result > 32) {
    m_bVisited = true;
    update();
    return;
  }
  m_bVisited = false;
  update();
  m_pBeepSink->Beep(MB_ICONEXCLAMATION);
  m_pPrompter->MessageBox(HyperlinkErrorText(result), QString(), MB_ICONEXCLAMATION | MB_OK);
}

void CHyperLink::FitToCaption() {
  const QFontMetrics metrics(font());
  resize(metrics.horizontalAdvance(text()), metrics.height());  // keeps the left and top edges
}

void CHyperLink::paintEvent(QPaintEvent*) {
  if (!m_bTakenOver) {
    // Until taken over it is the template's plain static text.
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(rect(), Qt::AlignLeft | Qt::AlignTop, text());
    return;
  }
  QPainter painter(this);  // no background: the page shows through
  painter.setFont(font());
  painter.setPen(TextColour());
  painter.drawText(rect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text());
}

void CHyperLink::enterEvent(QEnterEvent* event) {
  QLabel::enterEvent(event);
  if (!m_bTakenOver) return;
  m_bOverControl = true;
  update();
}

void CHyperLink::leaveEvent(QEvent* event) {
  QLabel::leaveEvent(event);
  if (!m_bTakenOver) return;
  m_bOverControl = false;
  update();
}

void CHyperLink::mouseReleaseEvent(QMouseEvent* event) {
  QLabel::mouseReleaseEvent(event);
  if (m_bTakenOver && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
    OnClicked();
  }
}

}  // namespace quorlex
