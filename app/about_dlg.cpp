// The About box's template: 170 x 62 dialog units with an 8-point dialog
// font, whose average character is about 6 x 13 pixels. With the firmware
// images listed it grows to 322 x 136 units: a row per series under a
// heading, the path elided in its middle when it is too long (the whole
// path, SHA-256, key or refusal in the row's tool tip).
#include "quorlex/about_dlg.h"

#include <QFontMetrics>
#include <QIcon>
#include <QLabel>
#include <QPushButton>

#include "quorlex/messages.h"
#include "quorlex/window_texts.h"

namespace quorlex {

const char* const IDR_MAINFRAME = ":/artwork/quorlex.png";

namespace {

int DluX(int dlu) { return (dlu * 6 + 2) / 4; }
int DluY(int dlu) { return (dlu * 13 + 4) / 8; }
QRect DluRect(int x, int y, int cx, int cy) {
  return QRect(QPoint(DluX(x), DluY(y)), QPoint(DluX(x + cx) - 1, DluY(y + cy) - 1));
}

QString Q(const std::string& text) { return QString::fromStdString(text); }

// The image list: columns (x and width in dialog units) and rows; the
// headings are the captions of kAboutHeadingFirstId and the next three.
struct Column {
  int x, cx;
};
constexpr Column kColumns[] = {{14, 50}, {68, 116}, {188, 76}, {268, 40}};
constexpr int kListTop = 44;  // the heading's row
constexpr int kRowHeight = 10;

}  // namespace

CAboutDlg::CAboutDlg(QWidget* parent, const std::vector<AboutImageRow>& images) : QDialog(parent) {
  setWindowTitle(Q(i18n::Tr(kTextAboutTitle)));
  setModal(true);
  QFont font("Liberation Sans");
  font.setPixelSize(11);  // 8 points at 96 dots per inch
  setFont(font);
  const int width = images.empty() ? 170 : 322;
  const int okTop = images.empty() ? 41 : kListTop + kRowHeight * (int(images.size()) + 1) + 8;
  setFixedSize(DluX(width), DluY(okTop + 21));

  auto* icon = new QLabel(this);
  icon->setGeometry(DluRect(14, 14, 20, 20));
  icon->setPixmap(QIcon(IDR_MAINFRAME).pixmap(32, 32));

  auto* version = new QLabel(Q(i18n::Tr(kTextAboutVersion)), this);
  version->setTextFormat(Qt::PlainText);
  version->setGeometry(DluRect(42, 14, 114, 8));

  auto* notice = new QLabel(Q(i18n::Tr(kTextAboutNotice)), this);
  notice->setGeometry(DluRect(42, 26, 114, 8));

  if (!images.empty()) {
    QFont heading = font;
    heading.setBold(true);
    QFont digits("Liberation Mono");
    digits.setStyleHint(QFont::Monospace);
    digits.setPixelSize(11);
    for (size_t i = 0; i < std::size(kColumns); ++i) {
      const Column& column = kColumns[i];
      auto* label = new QLabel(Q(ControlCaptionText(WindowDialog::kAbout, kAboutHeadingFirstId + int(i))), this);
      label->setFont(heading);
      label->setGeometry(DluRect(column.x, kListTop, column.cx, 8));
    }
    int top = kListTop + kRowHeight;
    for (const AboutImageRow& row : images) {
      const std::string* texts[] = {&row.series, &row.source, &row.sha256, &row.state};
      for (size_t i = 0; i < std::size(kColumns); ++i) {
        auto* cell = new QLabel(this);
        cell->setTextFormat(Qt::PlainText);
        if (i == 2) cell->setFont(digits);
        const QRect place = DluRect(kColumns[i].x, top, kColumns[i].cx, 8);
        cell->setGeometry(place);
        const QString text = QString::fromStdString(*texts[i]);
        cell->setText(cell->fontMetrics().elidedText(text, Qt::ElideMiddle, place.width()));
        cell->setToolTip(QString::fromStdString(row.detail));
        cell->setAccessibleName(text);
        m_cells.push_back(cell);
      }
      top += kRowHeight;
    }
  }

  m_btnOk = new QPushButton(Q(ControlCaptionText(WindowDialog::kAbout, IDOK)), this);
  m_btnOk->setGeometry(DluRect(width - 57, okTop, 50, 14));
  m_btnOk->setDefault(true);
  connect(m_btnOk, &QPushButton::clicked, this, &QDialog::accept);
}

}  // namespace quorlex
