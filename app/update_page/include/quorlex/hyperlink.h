// CHyperLink: a static text control that behaves like a web link. Once it
// has taken over its control it draws the caption underlined, in
// RGB(0, 0, 238), RGB(85, 26, 139) once visited, or the highlight colour
// under the pointer; it shows a hand pointer and a tooltip with its
// address, and a click opens the address in the web browser. A failed open
// beeps and shows "Unable to open hyperlink:" with the reason.
#pragma once

#include <QColor>
#include <QLabel>
#include <string>

namespace quorlex {

class IPrompter;
class IBeepSink;
class IUrlOpener;

// "Unable to open hyperlink:\n\n" followed by the reason for `result`.
QString HyperlinkErrorText(int result);

// The result of a click on an address that is not http or https: the
// address is not handed to any program, and the box reads as for a file
// that was not found.
constexpr int kOpenRefusedAddress = 2;

// A tooltip text that Qt shows as exactly these characters.
QString PlainToolTip(const QString& text);

class CHyperLink : public QLabel {
  Q_OBJECT

 public:
  static constexpr QColor kLinkColour{0, 0, 238};
  static constexpr QColor kVisitedColour{85, 26, 139};

  explicit CHyperLink(QWidget* parent = nullptr);

  // Where message boxes, beeps and opening go (defaults: the real ones).
  void SetServices(IPrompter* prompter, IBeepSink* beepSink, IUrlOpener* opener);

  // Takes over the control: clicks are reported, the address becomes the
  // caption when it has none yet, the caption is drawn underlined, the
  // control is fitted to its caption (left and top edges kept), and the hand
  // pointer and the tooltip are set.
  void SubclassControl();

  // Replaces the address as a whole (UI thread only); once taken over, the
  // control is fitted to its caption again and the tooltip follows.
  void SetURL(const std::string& address);
  const std::string& GetURL() const { return m_strURL; }

  bool IsVisited() const { return m_bVisited; }
  bool IsHovered() const { return m_bOverControl; }
  // The colour the caption is drawn in now.
  QColor TextColour() const;

  // What a click does: opens the address and reports a failure.
  void OnClicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void OnOpenResult(int result);
  void FitToCaption();

  std::string m_strURL;
  bool m_bVisited = false;
  bool m_bOverControl = false;
  bool m_bTakenOver = false;
  IPrompter* m_pPrompter;
  IBeepSink* m_pBeepSink;
  IUrlOpener* m_pOpener;
};

}  // namespace quorlex
