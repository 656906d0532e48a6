// CHyperLink: drawing, hover, tooltip and opening of a link control, its
// keyboard use and what assistive tools see of it.
#include "quorlex/hyperlink.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

#include <mutex>

#include "quorlex/focus_mark.h"
#include "quorlex/messages.h"
#include "quorlex/prompter.h"
#include "quorlex/url_opener.h"
#include "quorlex/web_address.h"
#include "quorlex/window_texts.h"

namespace quorlex {
namespace {

// A link for assistive tools: its caption as the name, its address as the
// description, visited as "traversed", and a Press action that follows it
// as a click does.
class HyperLinkAccessible : public QAccessibleWidget {
 public:
  explicit HyperLinkAccessible(CHyperLink* link) : QAccessibleWidget(link, QAccessible::Link) {}

  QString text(QAccessible::Text t) const override {
    switch (t) {
      case QAccessible::Name: {
        const QString name = widget()->accessibleName();
        return name.isEmpty() ? Link()->text() : name;
      }
      case QAccessible::Description:
        return QString::fromLocal8Bit(Link()->GetURL());
      case QAccessible::Value:
        return QString::fromLocal8Bit(Link()->GetURL());
      default:
        return QAccessibleWidget::text(t);
    }
  }

  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.linked = true;
    s.traversed = Link()->IsVisited();
    return s;
  }

  QStringList actionNames() const override {
    return QStringList{pressAction()} + QAccessibleWidget::actionNames();
  }

  void doAction(const QString& name) override {
    // As a click: only on a link the user can see and use.
    if (name == pressAction()) {
      if (Link()->isEnabled() && Link()->isVisible()) Link()->OnClicked();
      return;
    }
    QAccessibleWidget::doAction(name);
  }

 private:
  CHyperLink* Link() const { return static_cast<CHyperLink*>(widget()); }
};

QAccessibleInterface* HyperLinkFactory(const QString&, QObject* object) {
  if (auto* link = qobject_cast<CHyperLink*>(object)) return new HyperLinkAccessible(link);
  return nullptr;
}

}  // namespace

QString HyperlinkErrorText(int result) { return QString::fromStdString(HyperlinkFailureText(result)); }

CHyperLink::CHyperLink(QWidget* parent)
    : QLabel(parent), m_pPrompter(&DefaultPrompter()), m_pBeepSink(&DefaultBeepSink()),
      m_pOpener(&DefaultUrlOpener()) {
  static std::once_flag once;
  std::call_once(once, [] { QAccessible::installFactory(&HyperLinkFactory); });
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
  setFocusPolicy(Qt::TabFocus);  // a link is followed from the keyboard too
  update();
}

void CHyperLink::SetURL(const std::string& address) {
  m_strURL = address;
  if (m_bTakenOver) {
    FitToCaption();
    setToolTip(PlainToolTip(QString::fromLocal8Bit(m_strURL)));
  }
  QAccessibleEvent event(this, QAccessible::DescriptionChanged);
  QAccessible::updateAccessibility(&event);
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
  const bool wasVisited = m_bVisited;
  m_bVisited = result > 32;
  update();
  if (m_bVisited != wasVisited) {
    QAccessible::State changed;
    changed.traversed = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
  }
  if (m_bVisited) return;
  m_pBeepSink->Beep(MB_ICONEXCLAMATION);
  m_pPrompter->MessageBox(HyperlinkErrorText(result), QString(), MB_ICONEXCLAMATION | MB_OK);
}

void CHyperLink::FitToCaption() {
  // The caption's own size: a fallback font's glyphs (Chinese or Japanese
  // beside the Latin face) may need taller lines than the face itself.
  const QFontMetrics metrics(font());
  resize(metrics.horizontalAdvance(text()), metrics.size(Qt::TextSingleLine, text()).height());  // keeps the left and top edges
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
  if (hasFocus()) DrawFocusMark(painter, *this, rect());
}

void CHyperLink::keyPressEvent(QKeyEvent* event) {
  const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
  const int key = event->key();
  if (m_bTakenOver && plain && (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space)) {
    event->accept();
    OnClicked();
    return;
  }
  QLabel::keyPressEvent(event);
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
