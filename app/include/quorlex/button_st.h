// CButtonST: the flat icon button of the main window's banner (minimise,
// close, update-page toggle). It draws no background of its own, so the
// window's painted pixels under it show through; it shows its icon centred,
// one pixel right and down while pressed and greyed while disabled, and
// draws a thin border only while the pointer is over it or it is pressed.
// A click is reported as an ordinary clicked() signal. It takes the focus
// by Tab, shows a dotted focus mark while focused, and Space or Enter
// press it.
#pragma once

#include <QAbstractButton>
#include <QIcon>

namespace quorlex {

class CButtonST : public QAbstractButton {
  Q_OBJECT

 public:
  explicit CButtonST(QWidget* parent = nullptr);

  // Draws transparently: the background is the parent's painting. The
  // button never fills its rectangle, so this only asks for a repaint when
  // `repaint` is true.
  void DrawTransparent(bool repaint);

  // The picture for every state; the previous one is released. A null icon
  // leaves the button without a picture.
  void SetIcon(const QIcon& icon);

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  bool m_bHover = false;
};

}  // namespace quorlex
