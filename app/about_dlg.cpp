// The About box's template: 170 x 62 dialog units with an 8-point dialog
// font, whose average character is about 6 x 13 pixels.
#include "quorlex/about_dlg.h"

#include <QIcon>
#include <QLabel>
#include <QPushButton>

namespace quorlex {

const char* const IDS_ABOUTBOX = "&About Quorlex...";
const char* const IDR_MAINFRAME = ":/artwork/quorlex.png";

namespace {

int DluX(int dlu) { return (dlu * 6 + 2) / 4; }
int DluY(int dlu) { return (dlu * 13 + 4) / 8; }
QRect DluRect(int x, int y, int cx, int cy) {
  return QRect(QPoint(DluX(x), DluY(y)), QPoint(DluX(x + cx) - 1, DluY(y + cy) - 1));
}

}  // namespace

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent) {
  setWindowTitle("About Quorlex");
  setModal(true);
  QFont font("Liberation Sans");
  font.setPixelSize(11);  // 8 points at 96 dots per inch
  setFont(font);
  setFixedSize(DluX(170), DluY(62));

  auto* icon = new QLabel(this);
  icon->setGeometry(DluRect(14, 14, 20, 20));
  icon->setPixmap(QIcon(IDR_MAINFRAME).pixmap(32, 32));

  auto* version = new QLabel("Quorlex, Version 1.2", this);
  version->setTextFormat(Qt::PlainText);
  version->setGeometry(DluRect(42, 14, 114, 8));

  auto* notice = new QLabel("Writer firmware transform tool", this);
  notice->setGeometry(DluRect(42, 26, 114, 8));

  m_btnOk = new QPushButton("OK", this);
  m_btnOk->setGeometry(DluRect(113, 41, 50, 14));
  m_btnOk->setDefault(true);
  connect(m_btnOk, &QPushButton::clicked, this, &QDialog::accept);
}

}  // namespace quorlex
