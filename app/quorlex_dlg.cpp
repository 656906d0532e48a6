// CQuorlexDlg: the template, the control bindings, the initialisation, the
// message map, the painting of the banner and the hint picture, dragging,
// the window menu (with the firmware folder and the About box), the icon
// buttons and the update-page toggle.
#include "quorlex/quorlex_dlg.h"

#include <QActionGroup>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFileDialog>
#include <QKeyEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <iterator>

#include "quorlex/about_dlg.h"
#include "quorlex/artwork.h"
#include "quorlex/button_st.h"
#include "quorlex/device_monitor.h"
#include "quorlex/hyperlink.h"
#include "quorlex/hidapi_backend.h"
#include "quorlex/main_window_model.h"
#include "quorlex/prompter.h"
#include "quorlex/qt_window_port.h"
#include "quorlex/series_combo_accessible.h"
#include "quorlex/simulated_writer.h"
#include "quorlex/text_progress_ctrl.h"
#include "quorlex/qt_language.h"
#include "quorlex/tr.h"
#include "quorlex/ui_languages.h"
#include "quorlex/update_settings.h"
#include "quorlex/window_images.h"
#include "quorlex/window_texts.h"
#include "quorlex/writer_core.h"

namespace quorlex {

using i18n::Fill;
using i18n::Tr;

namespace {

// A UTF-8 text as Qt holds it.

// Pictures, looked up at each use; the artwork library provides them.
const char* const IDB_BANNER = ":/artwork/banner.png";
const char* const IDB_CONNECT_HINT = ":/artwork/connect_hint.png";
const char* const IDI_CLOSE = ":/artwork/close_16.png";
const char* const IDI_MINIMIZE = ":/artwork/minimize_16.png";
const char* const IDI_PAGE_SHOW = ":/artwork/page_show_16.png";
const char* const IDI_PAGE_HIDE = ":/artwork/page_hide_16.png";

// The group box around "Connect" and the status has no id of its own.
constexpr int IDC_STATIC_GROUP = -1;

// The template IDD_MAIN: 304 x 199 dialog units; controls in tab order.
constexpr int kDialogWidthDlu = 304;
constexpr int kDialogHeightDlu = 199;

enum class Kind { kDefPushButton, kPushButton, kComboBox, kProgress, kStatic, kGroupBox, kIconButton };

// The captions are the shared window texts' (ControlCaptions), set by
// SetTexts.
struct TemplateControl {
  int id;
  Kind kind;
  int x, y, cx, cy;  // dialog units
};

constexpr TemplateControl kTemplate[] = {
    {IDC_BTN_TRANSFORM, Kind::kDefPushButton, 189, 125, 50, 17},
    {IDCANCEL, Kind::kPushButton, 245, 125, 50, 17},
    {IDC_COMBO_SERIES, Kind::kComboBox, 52, 128, 129, 77},
    {IDC_PROGRESS, Kind::kProgress, 0, 183, 303, 15},
    {IDC_STATIC_SERIES, Kind::kStatic, 16, 129, 34, 11},
    {IDC_BTN_CONNECT, Kind::kDefPushButton, 18, 67, 57, 17},
    {IDC_STATIC_GROUP, Kind::kGroupBox, 7, 55, 288, 36},
    {IDC_STATIC_STATUS, Kind::kStatic, 83, 67, 74, 15},
    {IDC_BTN_MINIMIZE, Kind::kIconButton, 274, 1, 12, 11},
    {IDC_BTN_CLOSE, Kind::kIconButton, 287, 1, 12, 11},
    {IDC_BTN_UPDATE, Kind::kIconButton, 279, 27, 17, 15},
};
static_assert(IDC_STATIC_GROUP == kConnectionGroupId);

// A rectangle in dialog units to pixels: each edge is converted, so
// neighbouring controls keep their common edges.
QRect MapDialogRect(int x, int y, int cx, int cy) {
  const int left = DluToPixelsX(x), top = DluToPixelsY(y);
  return QRect(left, top, DluToPixelsX(x + cx) - left, DluToPixelsY(y + cy) - top);
}

// The update page's place in the client area.
const QRect kUpdatePageRect(0, 80, 535, 300);

// "Arial" with its metric-compatible stand-in first; the font mapper falls
// back further when neither is present. A font is asked for by its cell
// height (ascent plus descent, as the classic font call takes it); Qt's
// pixel size is the smaller em size, so it is brought down until the cell
// fits.
QFont ArialFont(int cellHeight, QFont::Weight weight) {
  QFont font;
  font.setFamilies({"Arial", "Liberation Sans"});
  font.setStyleHint(QFont::SansSerif);
  font.setWeight(weight);
  int pixelSize = cellHeight;
  font.setPixelSize(pixelSize);
  while (pixelSize > 1 && QFontMetrics(font).height() > cellHeight) font.setPixelSize(--pixelSize);
  return font;
}

// An icon's 16 x 16 picture; a null icon when it cannot be loaded.
QIcon LoadIcon16(const char* name) {
  const QPixmap picture(name);
  return picture.isNull() ? QIcon() : QIcon(picture);
}

// The system's folder dialog, opened over the window.
class FileDialogFolderChooser final : public IFolderChooser {
 public:
  explicit FileDialogFolderChooser(QWidget* parent) : m_parent(parent) {}
  std::optional<std::string> ChooseFolder(const std::string& start) override {
    const QString folder = QFileDialog::getExistingDirectory(m_parent, QtText(Tr(kTextFirmwareFolderTitle)),
                                                           QString::fromStdString(start));
    if (folder.isEmpty()) return std::nullopt;
    return folder.toStdString();
  }

 private:
  QWidget* m_parent;
};

// Message map, in the order of the classic dialog's: the control
// notifications bound here; WM_SYSCOMMAND (the window menu), WM_PAINT
// (paintEvent), WM_LBUTTONDOWN (mousePressEvent), WM_DEVICECHANGE (the
// device monitor and the simulated writer's listener) and WM_DESTROY
// (done and the destructor) reach their handlers from the overrides.
enum class Notification { kClicked, kSelChange };

struct MessageMapEntry {
  int id;
  Notification code;
  void (CQuorlexDlg::*handler)();
};

constexpr MessageMapEntry kMessageMap[] = {
    {IDC_BTN_TRANSFORM, Notification::kClicked, &CQuorlexDlg::OnBnClickedTransform},
    {IDC_BTN_CONNECT, Notification::kClicked, &CQuorlexDlg::OnBnClickedConnect},
    {IDC_BTN_MINIMIZE, Notification::kClicked, &CQuorlexDlg::OnBnClickedMinimize},
    {IDC_BTN_CLOSE, Notification::kClicked, &CQuorlexDlg::OnBnClickedClose},
    {IDC_COMBO_SERIES, Notification::kSelChange, &CQuorlexDlg::OnCbnSelchangeSeries},
    {IDC_BTN_UPDATE, Notification::kClicked, &CQuorlexDlg::OnBnClickedUpdate},
};

}  // namespace

CQuorlexDlg::CQuorlexDlg(QuorlexDlgOptions options, QWidget* parent)
    : QDialog(parent), m_options(std::move(options)) {
  InitArtworkResources();
  InstallSeriesComboAccessibility();
  m_pPrompter = m_options.prompter != nullptr ? m_options.prompter : &DefaultPrompter();
  m_pBeepSink = m_options.beepSink != nullptr ? m_options.beepSink : &DefaultBeepSink();
  if (!m_options.backend) {
    if (m_options.simulator) {
      m_options.backend = m_options.simulator;
    } else {
      m_options.backend = std::make_shared<HidapiBackend>();
    }
  }
  // The maker's images from the folder in use (QUORLEX_FIRMWARE_DIR, else
  // the FirmwareFolder setting), the built-in ones for the series it lacks.
  m_pImages = std::make_shared<WindowFirmwareImages>();
  if (m_options.folderChooser == nullptr) {
    m_pOwnChooser = std::make_unique<FileDialogFolderChooser>(this);
    m_options.folderChooser = m_pOwnChooser.get();
  }
  BuildTemplate();
  DoDataExchange();
  BindMessageMap();
  OnInitDialog();
}

CQuorlexDlg::~CQuorlexDlg() { OnDestroy(); }

void CQuorlexDlg::BuildTemplate() {
  // WS_POPUP without a caption, with a taskbar button.
  setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint);
  setWindowTitle("Quorlex");  // the product's name, in every language
  QFont dialogFont;
  dialogFont.setFamily("Liberation Sans");
  dialogFont.setStyleHint(QFont::SansSerif);
  dialogFont.setPixelSize(12);  // 9 points at 96 dots per inch
  setFont(dialogFont);
  setFixedSize(DluToPixelsX(kDialogWidthDlu), DluToPixelsY(kDialogHeightDlu));

  for (const TemplateControl& item : kTemplate) {
    QWidget* control = nullptr;
    switch (item.kind) {
      case Kind::kDefPushButton:
      case Kind::kPushButton: {
        auto* button = new QPushButton(this);
        // Enter presses the focused push button, as Space does; with the
        // focus elsewhere it presses the last one focused ("Connect" or
        // "Transform" at first).
        button->setAutoDefault(true);
        control = button;
        break;
      }
      case Kind::kComboBox: {
        auto* combo = new QComboBox(this);
        combo->setEditable(true);  // a drop-down with an edit field
        combo->setInsertPolicy(QComboBox::NoInsert);
        combo->setMaxVisibleItems(5);
        control = combo;
        break;
      }
      case Kind::kProgress:
        control = new CTextProgressCtrl(this);
        break;
      case Kind::kStatic: {
        auto* label = new QLabel(this);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        control = label;
        break;
      }
      case Kind::kGroupBox:
        control = new QGroupBox(this);
        break;
      case Kind::kIconButton:
        control = new CButtonST(this);
        break;
    }
    control->setGeometry(MapDialogRect(item.x, item.y, item.cx, item.cy));
    m_controls[item.id] = control;
  }
  // The group box only frames its neighbours: it lies under them so that
  // their clicks reach them.
  m_controls[IDC_STATIC_GROUP]->lower();
  // Escape and "Close" end the dialog.
  connect(static_cast<QPushButton*>(GetDlgItem(IDCANCEL)), &QPushButton::clicked, this, &QDialog::reject);
}

void CQuorlexDlg::SetTexts() {
  // The template's captions.
  for (const ControlCaptionEntry& entry : ControlCaptions(WindowDialog::kMain)) {
    QWidget* control = m_controls.at(entry.id);
    const QString caption = QtText(Tr(entry.caption));
    if (auto* button = qobject_cast<QAbstractButton*>(control)) {
      button->setText(caption);
    } else if (auto* label = qobject_cast<QLabel*>(control)) {
      label->setText(caption);
    } else if (auto* group = qobject_cast<QGroupBox*>(control)) {
      group->setTitle(caption);
    }
  }
  // The icon buttons show pictures only: their names are the words a
  // window's own frame buttons would have.
  m_btnMinimize->setAccessibleName(QtText(Tr(kTextMinimize)));
  m_btnMinimize->setToolTip(QtText(Tr(kTextMinimize)));
  m_btnMinimize->setAccessibleDescription(QtText(Tr(kTextMinimizeDescription)));
  m_btnClose->setAccessibleName(QtText(Tr(kTextClose)));
  m_btnClose->setToolTip(QtText(Tr(kTextClose)));
  m_btnClose->setAccessibleDescription(QtText(Tr(kTextCloseDescription)));
  m_btnUpdate->setAccessibleName(QtText(Tr(kTextSoftwareUpdates)));
  m_btnUpdate->setToolTip(QtText(Tr(kTextSoftwareUpdates)));
  m_btnUpdate->setAccessibleDescription(QtText(Tr(kTextShowUpdatePage)));
  // "IC Serial:" names the series box.
  const QString seriesName = QtText(Tr(kTextSeriesLabel));
  m_cbSeries->setAccessibleName(seriesName);
  if (QLineEdit* field = m_cbSeries->lineEdit()) field->setAccessibleName(seriesName);
  m_ctrlProgress->setAccessibleName(QtText(Tr(kTextProgress)));
  // The status label's name is its text, read out as it changes.
  GetDlgItem(IDC_STATIC_STATUS)->setAccessibleDescription(QtText(Tr(kTextConnectionStatus)));
}

namespace {

// The width a push button needs for `text`: the text and, on each side,
// the frame and the margin the style keeps.
int ButtonWidthFor(const QPushButton& button, const QString& text) {
  const int margin = button.style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, &button) / 2 + 2;
  return button.fontMetrics().horizontalAdvance(text) + 2 * margin + 2;
}

// The width a combo box needs to show `entries` whole in its edit field.
int ComboWidthFor(const QComboBox& combo, const QStringList& entries) {
  QStyleOptionComboBox option;
  option.initFrom(&combo);
  option.editable = combo.isEditable();
  const QRect field = combo.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &combo);
  int widest = 0;
  for (const QString& entry : entries) widest = std::max(widest, combo.fontMetrics().horizontalAdvance(entry));
  return widest + (combo.width() - field.width());
}

}  // namespace

void CQuorlexDlg::FitLayoutToTexts() {
  // The connection row: "Connect" is widened for the longer of its two
  // captions, the status label follows it and is widened for the longer
  // of its two texts, inside the group box.
  auto* connect = qobject_cast<QPushButton*>(GetDlgItem(IDC_BTN_CONNECT));
  QWidget* status = GetDlgItem(IDC_STATIC_STATUS);
  const QRect group = m_controls.at(IDC_STATIC_GROUP)->geometry();
  connect->resize(std::max({connect->width(), ButtonWidthFor(*connect, QtText(Tr(kTextConnect))),
                            ButtonWidthFor(*connect, QtText(Tr(kTextDisconnect)))}),
                  connect->height());
  const QFontMetrics statusMetrics = status->fontMetrics();
  const int statusX = std::max(status->x(), connect->geometry().right() + 1 + DluToPixelsX(8));
  const int statusWidth = std::max({status->width(), statusMetrics.horizontalAdvance(QtText(Tr(kTextDisconnected))) + 2,
                                    statusMetrics.horizontalAdvance(QtText(Tr(kTextConnected))) + 2});
  status->setGeometry(statusX, status->y(), std::min(statusWidth, group.right() - DluToPixelsX(4) - statusX),
                      status->height());

  // The transform row keeps its ends; "Close", "Transform" and the label
  // take what their captions need and the series box, which has room to
  // spare, gives it.
  auto* close = qobject_cast<QPushButton*>(GetDlgItem(IDCANCEL));
  auto* transform = qobject_cast<QPushButton*>(GetDlgItem(IDC_BTN_TRANSFORM));
  auto* label = qobject_cast<QLabel*>(GetDlgItem(IDC_STATIC_SERIES));
  const int right = close->geometry().right();
  const int closeWidth = std::max(close->width(), ButtonWidthFor(*close, close->text()));
  const int transformWidth = std::max(transform->width(), ButtonWidthFor(*transform, transform->text()));
  const int buttonGap = close->x() - transform->geometry().right() - 1;
  const int comboGap = transform->x() - m_cbSeries->geometry().right() - 1;
  close->setGeometry(right + 1 - closeWidth, close->y(), closeWidth, close->height());
  transform->setGeometry(close->x() - buttonGap - transformWidth, transform->y(), transformWidth, transform->height());
  const int labelWidth = std::max(label->width(), label->fontMetrics().horizontalAdvance(label->text()) + 2);
  const int labelGap = m_cbSeries->x() - label->geometry().right() - 1;
  label->resize(labelWidth, label->height());
  const int comboX = std::max(m_cbSeries->x(), label->geometry().right() + 1 + labelGap);
  QStringList entries;
  for (int i = 0; i < m_cbSeries->count(); ++i) entries << m_cbSeries->itemText(i);
  // Never narrower than its longest entry: a text that cannot fit then
  // shows as cut off (the layout tests look for it), not a series.
  const int comboWidth = std::max(transform->x() - comboGap - comboX, ComboWidthFor(*m_cbSeries, entries));
  m_cbSeries->setGeometry(comboX, m_cbSeries->y(), comboWidth, m_cbSeries->height());
}

void CQuorlexDlg::NameControls() {
  qobject_cast<QLabel*>(GetDlgItem(IDC_STATIC_SERIES))->setBuddy(m_cbSeries);

  // Tab order: the connection, the series and the transform, then the
  // banner's buttons. The order while the update page shows is
  // FocusOrder()'s.
  QWidget* order[] = {GetDlgItem(IDC_BTN_CONNECT), m_cbSeries, GetDlgItem(IDC_BTN_TRANSFORM), GetDlgItem(IDCANCEL),
                      m_btnUpdate, m_btnMinimize, m_btnClose};
  for (size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
  GetDlgItem(IDC_BTN_CONNECT)->setFocus(Qt::OtherFocusReason);
}

std::vector<QWidget*> CQuorlexDlg::FocusOrder() const {
  std::vector<QWidget*> order;
  if (m_pageUpdate != nullptr && m_pageUpdate->isVisibleTo(this)) {
    // The page covers everything below the banner: its links, then back.
    for (CHyperLink* link : m_pageUpdate->LinksOnScreen()) order.push_back(link);
  } else {
    for (int id : {IDC_BTN_CONNECT, IDC_COMBO_SERIES, IDC_BTN_TRANSFORM, IDCANCEL}) order.push_back(GetDlgItem(id));
  }
  order.insert(order.end(), {m_btnUpdate, m_btnMinimize, m_btnClose});
  std::erase_if(order, [this](QWidget* w) { return !w->isVisibleTo(this) || !w->isEnabled(); });
  return order;
}

bool CQuorlexDlg::focusNextPrevChild(bool next) {
  const std::vector<QWidget*> order = FocusOrder();
  if (order.empty()) return false;
  QWidget* current = focusWidget();
  auto at = std::find_if(order.begin(), order.end(),
                         [current](QWidget* w) { return current != nullptr && (w == current || w->isAncestorOf(current)); });
  QWidget* target;
  if (at == order.end()) {
    target = next ? order.front() : order.back();
  } else if (next) {
    target = std::next(at) == order.end() ? order.front() : *std::next(at);
  } else {
    target = at == order.begin() ? order.back() : *std::prev(at);
  }
  target->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
  return true;
}

void CQuorlexDlg::keyPressEvent(QKeyEvent* event) {
  // Escape leaves the update page; with the page hidden it ends the dialog.
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && m_pageUpdate != nullptr &&
      m_pageUpdate->isVisibleTo(this)) {
    OnBnClickedUpdate();
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

QWidget* CQuorlexDlg::GetDlgItem(int id) const {
  if (id == IDC_STATIC_GROUP) return nullptr;  // no id of its own
  const auto it = m_controls.find(id);
  return it == m_controls.end() ? nullptr : it->second;
}

void CQuorlexDlg::DoDataExchange() {
  m_ctrlProgress = qobject_cast<CTextProgressCtrl*>(GetDlgItem(IDC_PROGRESS));
  m_btnMinimize = qobject_cast<CButtonST*>(GetDlgItem(IDC_BTN_MINIMIZE));
  m_btnClose = qobject_cast<CButtonST*>(GetDlgItem(IDC_BTN_CLOSE));
  m_cbSeries = qobject_cast<QComboBox*>(GetDlgItem(IDC_COMBO_SERIES));
  m_btnUpdate = qobject_cast<CButtonST*>(GetDlgItem(IDC_BTN_UPDATE));
}

void CQuorlexDlg::BindMessageMap() {
  for (const MessageMapEntry& entry : kMessageMap) {
    QWidget* control = GetDlgItem(entry.id);
    const auto handler = entry.handler;
    // A control the user cannot see cannot be clicked; an assistive tool
    // that presses one anyway (a hidden "Transform", say) gets what a
    // click would get: nothing.
    const auto run = [this, handler, control] {
      if (control->isVisibleTo(this)) (this->*handler)();
    };
    if (entry.code == Notification::kClicked) {
      connect(qobject_cast<QAbstractButton*>(control), &QAbstractButton::clicked, this, run);
    } else {
      // A selection the user makes in the list (or types and confirms).
      connect(qobject_cast<QComboBox*>(control), &QComboBox::activated, this, run);
    }
  }
  // The window menu from the keyboard.
  auto* menuKey = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Space), this);
  connect(menuKey, &QShortcut::activated, this, [this] { ShowWindowMenu(mapToGlobal(QPoint(0, 0))); });
  // Alt+F4 where no window manager takes it: the close button's way.
  auto* closeKey = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_F4), this);
  connect(closeKey, &QShortcut::activated, this, &CQuorlexDlg::OnBnClickedClose);
}

bool CQuorlexDlg::OnInitDialog() {
  // Window icons.
  setWindowIcon(QIcon(IDR_MAINFRAME));

  // The icon buttons, transparent, each with its 16 x 16 picture.
  for (auto [button, icon] : {std::pair{m_btnClose, IDI_CLOSE}, std::pair{m_btnMinimize, IDI_MINIMIZE},
                              std::pair{m_btnUpdate, IDI_PAGE_SHOW}}) {
    button->DrawTransparent(false);
    button->SetIcon(LoadIcon16(icon));
  }

  // The series entries, in the order the firmware images are mapped to;
  // none selected.
  for (const std::string& entry : SeriesComboEntries()) m_cbSeries->addItem(QString::fromStdString(entry));
  m_cbSeries->setCurrentIndex(-1);

  m_cbSeries->setFont(ArialFont(20, QFont::Bold));
  m_cbSeries->resize(m_cbSeries->width(), m_cbSeries->sizeHint().height());
  GetDlgItem(IDC_STATIC_STATUS)->setFont(ArialFont(25, QFont::Thin));

  HideTransformControls(true);
  CreateUpdatePage();
  SetTexts();
  FitLayoutToTexts();
  NameControls();

  // The writer core with its worker.
  m_pPort = std::make_shared<QtWindowPort>(this);
  CWriterCore::Options core;
  core.backend = m_options.backend;
  core.window = m_pPort;
  core.resources = m_pImages.get();
  m_pCore = std::make_shared<CWriterCore>(std::move(core));
  m_pCore->StartWorker();

  // Device notifications: the simulated writer's plug events, or real
  // hidraw nodes through udev. The simulator may report from its own
  // thread, so its events reach OnDeviceChange by a queued call; the udev
  // monitor's notifier already runs on the UI thread.
  if (m_options.simulator) {
    QPointer<CQuorlexDlg> self(this);
    m_options.simulator->SetHotplugListener([self](unsigned event, const std::string& path) {
      QCoreApplication* app = QCoreApplication::instance();
      if (app == nullptr) return;
      QMetaObject::invokeMethod(
          app,
          [self, event, path] {
            if (self) self->OnDeviceChange(event, DBT_DEVTYP_DEVICEINTERFACE, path);
          },
          Qt::QueuedConnection);
    });
    auto* plugKey = new QShortcut(QKeySequence(Qt::Key_F8), this);
    connect(plugKey, &QShortcut::activated, this, &CQuorlexDlg::ToggleSimulatedWriter);
  }
  if (m_options.watchDevices) {
    m_pDeviceMonitor = new CDeviceMonitor(
        [this](const DeviceNotification& n) { OnDeviceChange(n.event, n.deviceType, n.path); }, this);
  }
  return true;
}

void CQuorlexDlg::CreateUpdatePage() {
  UpdatePageOptions page = m_options.updatePage;
  if (page.prompter == nullptr) page.prompter = m_pPrompter;
  if (page.beepSink == nullptr) page.beepSink = m_pBeepSink;
  if (!page.trace) page.trace = TraceMessage;
  m_pageUpdate = new CDlgUpdatePage(this, std::move(page));
  // A child page paints its own background over the controls it covers.
  m_pageUpdate->setAutoFillBackground(true);
  m_pageUpdate->setGeometry(kUpdatePageRect);
  m_pageUpdate->hide();
}

void CQuorlexDlg::HideTransformControls(bool bHide) {
  for (int id : TransformControls()) GetDlgItem(id)->setVisible(!bHide);
}

bool CQuorlexDlg::IsHintShown() const { return m_pCore->m_bConnected.load() == 0; }

// --- Painting ----------------------------------------------------------------

void CQuorlexDlg::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // Each picture is stretched to the client width at its own height.
  const QPixmap banner(IDB_BANNER);
  if (!banner.isNull()) painter.drawPixmap(QRect(0, 0, width(), banner.height()), banner);
  if (IsHintShown()) {
    const QPixmap hint(IDB_CONNECT_HINT);
    if (!hint.isNull()) painter.drawPixmap(QRect(0, kConnectHintTop, width(), hint.height()), hint);
  }
}

// --- Mouse and window menu ----------------------------------------------------

bool CQuorlexDlg::OnLButtonDown(Qt::KeyboardModifiers, const QPoint& point) {
  if (point.y() >= kBannerDragLimit) return false;
  // The window system runs the move; a platform without one ignores it.
  if (QWindow* window = windowHandle()) window->startSystemMove();
  return true;
}

void CQuorlexDlg::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && OnLButtonDown(event->modifiers(), event->position().toPoint())) {
    event->accept();
    return;
  }
  QDialog::mousePressEvent(event);
}

void CQuorlexDlg::contextMenuEvent(QContextMenuEvent* event) {
  if (event->pos().y() < kBannerDragLimit) {
    ShowWindowMenu(event->globalPos());
    return;
  }
  QDialog::contextMenuEvent(event);
}

QMenu* CQuorlexDlg::CreateWindowMenu() {
  auto* menu = new QMenu(this);
  menu->addAction(QtText(Tr(kTextMenuMinimize)), this, [this] { OnSysCommand(SC_MINIMIZE, 0); });
  menu->addAction(QtText(Tr(kTextMenuClose)), this, [this] { OnSysCommand(SC_CLOSE, 0); });
  menu->addAction(QtText(Tr(kTextMenuFirmwareFolder)), this, [this] { OnSysCommand(IDM_FIRMWARE_FOLDER, 0); });
  menu->addMenu(CreateLanguageMenu(menu));
  menu->addSeparator();
  menu->addAction(QtText(Tr(kTextMenuAbout)), this, [this] { OnSysCommand(IDM_ABOUTBOX, 0); });
  if (m_options.simulator) {
    menu->addSeparator();
    menu->addAction(QtText(Tr(m_options.simulator->IsPlugged() ? kTextMenuUnplugSimulated : kTextMenuPlugInSimulated)),
                    this, [this] { OnSysCommand(IDM_SIMULATED_WRITER, 0); });
  }
  return menu;
}

QMenu* CQuorlexDlg::CreateLanguageMenu(QWidget* parent) {
  auto* menu = new QMenu(QtText(kTextMenuLanguage), parent);
  auto* choices = new QActionGroup(menu);
  const std::string setting = i18n::NormalizeLanguage(ReadLanguageSetting());
  auto add = [&](const QString& name, const std::string& code) {
    QAction* item = menu->addAction(name, this, [this, code] { OnLanguageChosen(code); });
    item->setCheckable(true);
    item->setChecked(code == setting);
    item->setData(QString::fromStdString(code));
    choices->addAction(item);
  };
  // The system's choice, then each language in its own name, so that a
  // user finds theirs whatever the window shows now.
  add(QtText(kTextSystemLanguage), std::string());
  for (const i18n::Language& language : i18n::Languages()) {
    if (language.offered) add(QtText(language.nativeName), language.code);
  }
  return menu;
}

void CQuorlexDlg::OnLanguageChosen(const std::string& code) {
  if (m_bDestroyed) return;
  std::string error;
  if (!WriteLanguageSetting(code, &error)) {
    m_pPrompter->MessageBox(QtText(Fill(Tr(kTextLanguageNotRemembered), {error})), QString(),
                            MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  // The writer core sets some captions itself as the connection changes, in
  // the language of the moment: the window shows one language only from a
  // fresh start.
  const std::string now = i18n::CurrentLanguage();
  const std::vector<std::string> system = SystemUiLanguages();
  if (i18n::ChooseLanguage(std::string(), code, system) == now) return;
  m_pPrompter->MessageBox(QtText(kTextLanguageNextStart),
                          QString(), MB_OK);
}

void CQuorlexDlg::ShowWindowMenu(const QPoint& globalPos) {
  QMenu* menu = CreateWindowMenu();
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(globalPos);
}

void CQuorlexDlg::OnSysCommand(unsigned id, long) {
  switch (id & 0xFFF0) {
    case IDM_ABOUTBOX: {
      CAboutDlg about(this, AboutImageRows(m_pImages->Images()));
      about.exec();
      break;
    }
    case IDM_FIRMWARE_FOLDER:
      OnFirmwareFolder();
      break;
    case IDM_SIMULATED_WRITER:
      ToggleSimulatedWriter();
      break;
    case SC_MINIMIZE:
      showMinimized();
      break;
    case SC_CLOSE:
      close();
      break;
    default:
      break;
  }
}

void CQuorlexDlg::ToggleSimulatedWriter() {
  if (!m_options.simulator || m_bDestroyed) return;
  m_options.simulator->TogglePlugged();
}

// --- Handlers -----------------------------------------------------------------

void CQuorlexDlg::OnBnClickedTransform() { m_pCore->OnBnClickedTransform(); }

void CQuorlexDlg::OnBnClickedConnect() { m_pCore->OnBnClickedConnect(); }

void CQuorlexDlg::OnBnClickedMinimize() {
  QMetaObject::invokeMethod(this, [this] { OnSysCommand(SC_MINIMIZE, 0); }, Qt::QueuedConnection);
}

void CQuorlexDlg::OnBnClickedClose() { QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection); }

void CQuorlexDlg::OnCbnSelchangeSeries() {
  m_pCore->OnCbnSelchangeSeries();
  ShowPreparedImageBox();
}

void CQuorlexDlg::ShowPreparedImageBox() {
  const std::string text =
      PreparedImageBoxText(m_pCore->LoadedImageInfo(), m_pCore->ImageError(), m_pCore->m_bConnected.load() == 1,
                           m_options.backend->ReachesRealWriters());
  if (!text.empty()) m_pPrompter->MessageBox(QString::fromStdString(text), QString(), MB_OK | MB_ICONEXCLAMATION);
}

void CQuorlexDlg::OnFirmwareFolder() {
  if (m_bDestroyed) return;
  const std::optional<std::string> folder = m_options.folderChooser->ChooseFolder(FirmwareFolderDialogStart(*m_pImages));
  if (!folder) return;
  const std::string note = ApplyFirmwareFolderChoice(*folder, *m_pImages);
  if (!note.empty()) m_pPrompter->MessageBox(QString::fromStdString(note), QString(), MB_OK | MB_ICONEXCLAMATION);
  // The chosen series takes its image from the folder now in use.
  if (m_cbSeries->currentIndex() >= 0) OnCbnSelchangeSeries();
}

int CQuorlexDlg::OnDeviceChange(unsigned event, unsigned deviceType, const std::string& path) {
  if (m_bDestroyed) return 1;
  return m_pCore->OnDeviceChange(event, deviceType, path);
}

void CQuorlexDlg::OnBnClickedUpdate() {
  if (m_pageUpdate == nullptr) return;
  QWidget* focus = focusWidget();
  if (m_pageUpdate->isVisibleTo(this)) {
    m_pageUpdate->hide();
    m_btnUpdate->SetIcon(LoadIcon16(IDI_PAGE_SHOW));
    m_btnUpdate->setAccessibleDescription(QtText(Tr(kTextShowUpdatePage)));
    GetDlgItem(IDC_BTN_CONNECT)->show();
    // The focus left with the page (Escape on a link): back to the toggle.
    if (focus == nullptr || !focus->isVisibleTo(this)) m_btnUpdate->setFocus(Qt::OtherFocusReason);
  } else {
    m_pageUpdate->show();
    m_btnUpdate->SetIcon(LoadIcon16(IDI_PAGE_HIDE));
    m_btnUpdate->setAccessibleDescription(QtText(Tr(kTextHideUpdatePage)));
    GetDlgItem(IDC_BTN_CONNECT)->hide();
    // No focus stays on a control the page now covers.
    if (focus != nullptr && focus != m_btnUpdate && !m_pageUpdate->isAncestorOf(focus) &&
        focus != m_btnMinimize && focus != m_btnClose) {
      const std::vector<QWidget*> order = FocusOrder();
      if (!order.empty()) order.front()->setFocus(Qt::OtherFocusReason);
    }
  }
}

void CQuorlexDlg::done(int result) {
  OnDestroy();
  QDialog::done(result);
}

void CQuorlexDlg::OnDestroy() {
  if (m_bDestroyed) return;
  m_bDestroyed = true;
  // The worker is told to stop and let go; it sends nothing more to the
  // writer and calls the window no more.
  if (m_pCore) m_pCore->OnDestroy();
  if (m_options.simulator) m_options.simulator->SetHotplugListener(nullptr);
  delete m_pDeviceMonitor;
  m_pDeviceMonitor = nullptr;
  // The page ends its scan thread at once.
  delete m_pageUpdate;
  m_pageUpdate = nullptr;
}

}  // namespace quorlex
