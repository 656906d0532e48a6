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
#include <QStyle>

#include <algorithm>

#include "quorlex/messages.h"
#include "quorlex/qt_language.h"
#include "quorlex/window_texts.h"

namespace quorlex {

const char* const IDR_MAINFRAME = ":/artwork/quorlex.png";

namespace {

int DluX(int dlu) { return (dlu * 6 + 2) / 4; }
int DluY(int dlu) { return (dlu * 13 + 4) / 8; }
QRect DluRect(int x, int y, int cx, int cy) {
  return QRect(QPoint(DluX(x), DluY(y)), QPoint(DluX(x + cx) - 1, DluY(y + cy) - 1));
}


// The image list: columns (x and width in dialog units) and rows; the
// headings are the captions of kAboutHeadingFirstId and the next three.
struct Column {
  int x, cx;
};
constexpr Column kColumns[] = {{14, 50}, {68, 116}, {188, 76}, {268, 40}};
constexpr int kListTop = 44;  // the heading's row
constexpr int kRowHeight = 10;

// The width `label` needs for its text in its font.
int TextWidth(const QLabel& label, const QString& text) { return label.fontMetrics().horizontalAdvance(text) + 2; }

}  // namespace

CAboutDlg::CAboutDlg(QWidget* parent, const std::vector<AboutImageRow>& images) : QDialog(parent) {
  setWindowTitle(QtText(i18n::Tr(kTextAboutTitle)));
  setModal(true);
  QFont font("Liberation Sans");
  font.setPixelSize(11);  // 8 points at 96 dots per inch
  setFont(font);
  const int templateWidth = images.empty() ? 170 : 322;
  const int okTop = images.empty() ? 41 : kListTop + kRowHeight * (int(images.size()) + 1) + 8;
  // The box grows to the right where a language's texts need more room
  // than the template gives: the lines beside the icon, and the columns
  // whose texts are words (the headings, a built-in image's source, the
  // states); a path is elided in its middle instead.
  int right = DluX(templateWidth - 14);

  auto* icon = new QLabel(this);
  icon->setGeometry(DluRect(14, 14, 20, 20));
  icon->setPixmap(QIcon(IDR_MAINFRAME).pixmap(32, 32));

  auto* version = new QLabel(QtText(i18n::Tr(kTextAboutVersion)), this);
  version->setTextFormat(Qt::PlainText);
  auto* notice = new QLabel(QtText(i18n::Tr(kTextAboutNotice)), this);
  for (auto [label, y] : {std::pair{version, 14}, std::pair{notice, 26}}) {
    QRect place = DluRect(42, y, 114, 8);
    place.setWidth(std::max(place.width(), TextWidth(*label, label->text())));
    label->setGeometry(place);
    right = std::max(right, place.right() + 1);
  }

  if (!images.empty()) {
    QFont heading = font;
    heading.setBold(true);
    QFont digits("Liberation Mono");
    digits.setStyleHint(QFont::Monospace);
    digits.setPixelSize(11);
    std::vector<QLabel*> headings;
    for (size_t i = 0; i < std::size(kColumns); ++i) {
      auto* label = new QLabel(QtText(ControlCaptionText(WindowDialog::kAbout, kAboutHeadingFirstId + int(i))), this);
      label->setFont(heading);
      headings.push_back(label);
    }
    // Each column's place: no narrower than its template, no further left,
    // and clear of the column before it.
    std::vector<QRect> columns;
    for (size_t i = 0; i < std::size(kColumns); ++i) {
      QRect place = DluRect(kColumns[i].x, kListTop, kColumns[i].cx, 8);
      int width = std::max(place.width(), TextWidth(*headings[i], headings[i]->text()));
      for (const AboutImageRow& row : images) {
        if (i == 1 && row.builtIn) width = std::max(width, TextWidth(*headings[i], QString::fromStdString(row.source)));
        if (i == 3) width = std::max(width, TextWidth(*headings[i], QString::fromStdString(row.state)));
      }
      if (!columns.empty()) place.moveLeft(std::max(place.left(), columns.back().right() + 1 + DluX(4)));
      place.setWidth(width);
      columns.push_back(place);
      headings[i]->setGeometry(place);
    }
    right = std::max(right, columns.back().right() + 1);
    int top = kListTop + kRowHeight;
    for (const AboutImageRow& row : images) {
      const std::string* texts[] = {&row.series, &row.source, &row.sha256, &row.state};
      for (size_t i = 0; i < std::size(kColumns); ++i) {
        auto* cell = new QLabel(this);
        cell->setTextFormat(Qt::PlainText);
        if (i == 2) cell->setFont(digits);
        const QRect place(QPoint(columns[i].left(), DluY(top)), QPoint(columns[i].right(), DluY(top + 8) - 1));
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

  m_btnOk = new QPushButton(QtText(ControlCaptionText(WindowDialog::kAbout, IDOK)), this);
  const int margin = m_btnOk->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, m_btnOk) / 2 + 2;
  const int okWidth = std::max(DluX(50), m_btnOk->fontMetrics().horizontalAdvance(m_btnOk->text()) + 2 * margin + 2);
  const int width = std::max(DluX(templateWidth), right + DluX(14));
  setFixedSize(width, DluY(okTop + 21));
  m_btnOk->setGeometry(QRect(QPoint(width - DluX(7) - okWidth, DluY(okTop)), QSize(okWidth, DluY(okTop + 14) - DluY(okTop))));
  m_btnOk->setDefault(true);
  connect(m_btnOk, &QPushButton::clicked, this, &QDialog::accept);
}

}  // namespace quorlex
