// Tests of the main window, CQuorlexDlg, with real widgets on the offscreen
// platform: the start-up look, connecting and transforming on the simulated
// writer through the window, the writer pulled out and plugged back, device
// notifications for other devices, the update-page toggle, the window menu
// and the About box, closing during a download, the icon buttons' look, the
// hidraw event rules and the command line. Message boxes are recorded and
// answered at once; the update page looks at an unreachable local address;
// XDG folders point at a temporary folder.
#include <QAbstractButton>
#include <QAccessible>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include "quorlex/about_dlg.h"
#include "quorlex/app_command_line.h"
#include "quorlex/button_st.h"
#include "quorlex/device_monitor.h"
#include "quorlex/dlg_update_page.h"
#include "quorlex/hyperlink.h"
#include "quorlex/image_info.h"
#include "quorlex/isp.h"
#include "quorlex/prompter.h"
#include "quorlex/quorlex_dlg.h"
#include "quorlex/simulated_writer.h"
#include "quorlex/text_progress_ctrl.h"
#include "quorlex/tr.h"
#include "quorlex/update_settings.h"
#include "quorlex/window_images.h"
#include "quorlex/writer_core.h"
#include "window_test_fakes.h"

using namespace quorlex;

namespace {

constexpr int kWaitMs = 20000;

struct Box {
  QString text;
  QString caption;
  bool onUiThread;  // boxes from the worker must be carried over
};

bool OnUiThread() { return QThread::currentThread() == QCoreApplication::instance()->thread(); }

class RecordingPrompter : public IPrompter {
 public:
  int MessageBox(const QString& text, const QString& caption, unsigned) override {
    boxes.append({text, caption, OnUiThread()});
    return IDOK;
  }
  QList<Box> boxes;
};

class CountingBeeps : public IBeepSink {
 public:
  void Beep(unsigned) override { ++count; }
  int count = 0;
};

// The simulated writer as a writer reached through the system's HID would
// be: the same device, but the backend does not know it to be simulated.
class ThroughHid final : public IHidBackend {
 public:
  explicit ThroughHid(std::shared_ptr<IHidBackend> inner) : m_inner(std::move(inner)) {}
  std::vector<HidDeviceInfo> Enumerate() override { return m_inner->Enumerate(); }
  std::unique_ptr<IHidDevice> Open(const std::string& path, int* errorCode) override {
    return m_inner->Open(path, errorCode);
  }
  bool ReachesRealWriters() const override { return true; }

 private:
  std::shared_ptr<IHidBackend> m_inner;
};

// The folder dialog, answered with a folder set beforehand (or cancelled).
class ScriptedChooser final : public IFolderChooser {
 public:
  std::optional<std::string> ChooseFolder(const std::string& start) override {
    starts.push_back(start);
    return answer;
  }
  std::optional<std::string> answer;
  std::vector<std::string> starts;
};

// One main window on its own simulated writer; with `throughHid`, reached
// as a real writer would be.
class Window {
 public:
  explicit Window(const char* simOptions = "", bool throughHid = false, IFolderChooser* chooser = nullptr) {
    SimOptions sim;
    std::string error;
    if (!ParseSimOptions(simOptions, &sim, &error)) qFatal("bad simulator options: %s", error.c_str());
    simulator = std::make_shared<SimulatedWriter>(sim);
    writers = sim.count;
    QuorlexDlgOptions options;
    options.simulator = simulator;
    options.watchDevices = false;
    options.prompter = &prompter;
    options.beepSink = &beeps;
    options.folderChooser = chooser;
    if (throughHid) options.backend = std::make_shared<ThroughHid>(simulator);
    dialog = std::make_unique<CQuorlexDlg>(std::move(options));
    dialog->show();
    dialog->activateWindow();
    if (!QTest::qWaitForWindowExposed(dialog.get())) qFatal("window not exposed");
  }

  // Whatever the test did, the simulated boot loader refused no packet.
  ~Window() {
    for (int i = 0; i < writers; ++i) {
      for (const std::string& what : simulator->Violations(i))
        QTest::qFail(("the simulated boot loader refused a packet: " + what).c_str(), __FILE__, __LINE__);
    }
  }
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  QWidget* Item(int id) const { return dialog->GetDlgItem(id); }
  QString Text(int id) const {
    if (auto* button = qobject_cast<QAbstractButton*>(Item(id))) return button->text();
    return qobject_cast<QLabel*>(Item(id))->text();
  }
  bool Shown(int id) const { return Item(id)->isVisibleTo(dialog.get()); }
  long Position() const { return dialog->ProgressCtrl()->SendMessage(PBM_GETPOS); }
  void Click(int id) const { QTest::mouseClick(Item(id), Qt::LeftButton); }
  // Connected, with the handshake's window changes all made.
  bool Connected() const {
    const CWriterCore& core = dialog->Core();
    // The status text comes before the transform controls are shown, so
    // the connected look is complete only once the progress bar (the first
    // of them) and "Close" (the last) are shown.
    return core.m_bConnected.load() == 1 && !core.IsConnecting() && core.m_bBusy.load() == 0 &&
           Text(IDC_STATIC_STATUS) == "Connected" && Shown(IDC_PROGRESS) && Shown(IDCANCEL);
  }
  // Picks a series the way a user does: opens the list and clicks the entry.
  void ChooseSeries(int index) const {
    QComboBox* combo = dialog->SeriesCombo();
    combo->showPopup();
    QAbstractItemView* list = combo->view();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(index, 0)).center());
  }
  bool BoxShown(const QString& text) const { return BoxCount(text) > 0; }
  int BoxCount(const QString& text) const {
    int count = 0;
    for (const Box& box : prompter.boxes)
      if (box.text == text) ++count;
    return count;
  }
  // Presses "Transform" and waits until the worker has ended the command.
  // Clicks "Transform" and waits for the command it starts to end. A
  // connect's own end may still be counted after the window shows it
  // connected, so an end alone is not enough: the transform, once handed
  // over, holds the busy flag until its end is recorded.
  void TransformAndWait() const {
    const uint64_t ended = dialog->Core().CommandsEnded();
    Click(IDC_BTN_TRANSFORM);
    QTRY_VERIFY_WITH_TIMEOUT(dialog->Core().CommandsEnded() > ended && dialog->Core().m_bBusy.load() == 0, kWaitMs);
  }

  RecordingPrompter prompter;
  CountingBeeps beeps;
  std::shared_ptr<SimulatedWriter> simulator;
  int writers = 1;
  std::unique_ptr<CQuorlexDlg> dialog;
};

constexpr int kTransformControls[] = {IDC_PROGRESS, IDC_COMBO_SERIES, IDC_STATIC_SERIES, IDC_BTN_TRANSFORM, IDCANCEL};

// The client area's band where the hint picture goes, as rendered.
QImage HintBand(CQuorlexDlg& dialog, int height) {
  return dialog.grab(QRect(0, kConnectHintTop, dialog.width(), height)).toImage().convertToFormat(QImage::Format_RGB32);
}

}  // namespace

class QuorlexDlgTest : public QObject {
  Q_OBJECT

 private slots:
  void startupLook();
  void layout_data();
  void layout();
  void connectFails_data();
  void connectFails();
  void connectAndTransform();
  void writerPulledOutAndPluggedBack();
  void disconnectLetsTheWriterGo_data();
  void disconnectLetsTheWriterGo();
  void otherNotificationsChangeNothing_data();
  void otherNotificationsChangeNothing();
  void updatePageToggle();
  void updatePageOnTop();
  void windowMenuAndAbout();
  void languageMenu();
  void bannerDrag_data();
  void bannerDrag();
  void closeDuringDownload();
  void waysToClose_data();
  void waysToClose();
  void minimizeIcon();
  void iconButtonLook();
  void hidrawEvents_data();
  void hidrawEvents();
  void commandLine_data();
  void commandLine();
  void imagesFromTheFirmwareFolder();
  void standInForAWriterThroughHid_data();
  void standInForAWriterThroughHid();
  void firmwareFolderFromTheWindowMenu();
  void firmwareFolderEnvironmentComesFirst();
  void firmwareFolderWithATrustedKey();
};

void QuorlexDlgTest::startupLook() {
  Window w;
  QComboBox* combo = w.dialog->SeriesCombo();
  QStringList entries;
  for (int i = 0; i < combo->count(); ++i) entries << combo->itemText(i);
  QCOMPARE(entries, QStringList({"ZK31A", "ZK32A, ZK33A", "ZK34A", "ZK36A", "ZK37E"}));
  QCOMPARE(combo->currentIndex(), -1);
  QCOMPARE(w.dialog->Core().OnDeviceChange(0, 0, ""), 1);  // the core is there and idle
  for (int id : kTransformControls) QVERIFY2(!w.Shown(id), qPrintable(QString::number(id)));
  QCOMPARE(w.Text(IDC_BTN_CONNECT), QString("Connect"));
  QVERIFY(w.Shown(IDC_BTN_CONNECT) && w.Item(IDC_BTN_CONNECT)->isEnabled());
  QCOMPARE(w.Text(IDC_STATIC_STATUS), QString("Disconnected"));

  CDlgUpdatePage* page = w.dialog->UpdatePage();
  QVERIFY(page != nullptr);
  QCOMPARE(page->parentWidget(), w.dialog.get());
  QVERIFY(page->isHidden());
  QCOMPARE(page->geometry(), QRect(0, 80, 535, 300));

  // The hint picture lies at y 180, stretched to the client width at its own height.
  const QPixmap hint(":/artwork/connect_hint.png");
  QVERIFY(!hint.isNull());
  QImage expected(w.dialog->width(), hint.height(), QImage::Format_RGB32);
  {
    QPainter painter(&expected);
    painter.drawPixmap(expected.rect(), hint);
  }
  QCOMPARE(HintBand(*w.dialog, hint.height()), expected);
}

void QuorlexDlgTest::layout_data() {
  QTest::addColumn<int>("id");
  QTest::addColumn<QRect>("rect");
  // Dialog units to pixels, worked out by hand: x * 7 / 4 and y * 15 / 8,
  // rounded, edge by edge.
  QTest::newRow("connect 18,67 57x17") << int(IDC_BTN_CONNECT) << QRect(32, 126, 99, 32);
  QTest::newRow("progress 0,183 303x15") << int(IDC_PROGRESS) << QRect(0, 343, 530, 28);
  QTest::newRow("close icon 287,1 12x11") << int(IDC_BTN_CLOSE) << QRect(502, 2, 21, 21);
  QTest::newRow("update icon 279,27 17x15") << int(IDC_BTN_UPDATE) << QRect(488, 51, 30, 28);
  QTest::newRow("transform 189,125 50x17") << int(IDC_BTN_TRANSFORM) << QRect(331, 234, 87, 32);
  QTest::newRow("dialog 304x199") << 0 << QRect(0, 0, 532, 373);
}

void QuorlexDlgTest::layout() {
  QFETCH(int, id);
  QFETCH(QRect, rect);
  Window w;
  QCOMPARE(id == 0 ? w.dialog->rect() : w.Item(id)->geometry(), rect);
}

void QuorlexDlgTest::connectFails_data() {
  QTest::addColumn<QString>("simOptions");
  QTest::addColumn<QString>("box");
  QTest::newRow("no writer") << "absent" << "No such USB device";
  // A writer is there but may not be opened (no udev rule): the box keeps
  // its caption and first line and says what to do on a second one.
  QTest::newRow("writer that cannot be opened")
      << "denied"
      << "No such USB device\nThe writer at /dev/hidraw-sim1 was found but cannot be opened: permission denied. "
         "Install 60-quorlex.rules (see the user guide) and plug the writer in again.";
}

// A connect that finds no writer it can open shows one box, from the UI
// thread, and leaves the window disconnected with Connect usable again.
void QuorlexDlgTest::connectFails() {
  QFETCH(QString, simOptions);
  QFETCH(QString, box);
  Window w(qPrintable(simOptions));
  w.Click(IDC_BTN_CONNECT);
  QTRY_VERIFY_WITH_TIMEOUT(!w.prompter.boxes.isEmpty(), kWaitMs);
  QCOMPARE(w.prompter.boxes.size(), 1);
  QCOMPARE(w.prompter.boxes[0].text, box);
  QCOMPARE(w.prompter.boxes[0].caption, QString("Error"));
  QVERIFY(w.prompter.boxes[0].onUiThread);
  QTRY_VERIFY_WITH_TIMEOUT(w.Item(IDC_BTN_CONNECT)->isEnabled(), kWaitMs);
  QCOMPARE(w.Text(IDC_BTN_CONNECT), QString("Connect"));
  QCOMPARE(w.Text(IDC_STATIC_STATUS), QString("Disconnected"));
  QVERIFY(!w.Shown(IDC_BTN_TRANSFORM));
}

void QuorlexDlgTest::connectAndTransform() {
  Window w;
  const QImage disconnectedBand = HintBand(*w.dialog, 50);
  w.Click(IDC_BTN_CONNECT);
  QTRY_VERIFY_WITH_TIMEOUT(w.Connected(), kWaitMs);

  // The connected look.
  QCOMPARE(w.Text(IDC_BTN_CONNECT), QString("Disconnect"));
  QVERIFY(w.Item(IDC_BTN_CONNECT)->isEnabled());
  for (int id : kTransformControls) QVERIFY2(w.Shown(id), qPrintable(QString::number(id)));
  QVERIFY(w.Item(IDC_BTN_TRANSFORM)->isEnabled() && w.Item(IDC_PROGRESS)->isEnabled());
  QVERIFY(w.prompter.boxes.isEmpty());
  // The hint picture is gone: its top band (above the transform controls)
  // shows the plain background.
  QTRY_VERIFY_WITH_TIMEOUT(HintBand(*w.dialog, 50) != disconnectedBand, kWaitMs);
  const QImage band = HintBand(*w.dialog, 50);
  const QRgb background = w.dialog->palette().color(QPalette::Window).rgb();
  for (int y = 0; y < band.height(); y += 7)
    for (int x = 0; x < band.width(); x += 13) QCOMPARE(band.pixel(x, y), background);

  w.ChooseSeries(4);  // ZK37E, 59,004 bytes
  QCOMPARE(w.dialog->SeriesCombo()->currentText(), QString("ZK37E"));
  w.Click(IDC_BTN_TRANSFORM);
  QTRY_VERIFY_WITH_TIMEOUT(w.BoxShown("Download success!"), kWaitMs);
  QTRY_COMPARE_WITH_TIMEOUT(w.Position(), 100L, kWaitMs);
  QCOMPARE(w.prompter.boxes.last().caption, QString("quorlex"));  // the application's name
  QVERIFY(w.prompter.boxes.last().onUiThread);
  QCOMPARE(w.beeps.count, 0);
  const std::vector<uint8_t> stored = w.simulator->StoredImage();
  QCOMPARE(stored.size(), size_t(59004));
  QTRY_COMPARE_WITH_TIMEOUT(w.dialog->Core().LastCommandResult(), 1, kWaitMs);
  QTRY_VERIFY_WITH_TIMEOUT(w.Connected(), kWaitMs);  // the state stays Connected
}

void QuorlexDlgTest::writerPulledOutAndPluggedBack() {
  Window w;
  w.Click(IDC_BTN_CONNECT);
  QTRY_VERIFY_WITH_TIMEOUT(w.Connected(), kWaitMs);

  // F8 pulls the simulated writer out; its removal reaches the window.
  QVERIFY(QTest::qWaitForWindowActive(w.dialog.get()));
  QTest::keyClick(w.dialog.get(), Qt::Key_F8);
  QVERIFY(!w.simulator->IsPlugged());
  QTRY_COMPARE_WITH_TIMEOUT(w.Text(IDC_STATIC_STATUS), QString("Disconnected"), kWaitMs);
  QCOMPARE(w.Text(IDC_BTN_CONNECT), QString("Connect"));
  QVERIFY(w.Item(IDC_BTN_CONNECT)->isEnabled());
  // The connect's last window calls (showing the transform controls) may
  // still be on their way when the removal comes; the look settles on the
  // disconnected one.
  for (int id : kTransformControls)
    QTRY_VERIFY2_WITH_TIMEOUT(!w.Shown(id), qPrintable(QString::number(id)), kWaitMs);
  QCOMPARE(w.Text(IDC_STATIC_STATUS), QString("Disconnected"));
  QCOMPARE(w.dialog->Core().m_bConnected.load(), 0);

  // Plugged back in, the same writer is connected again by itself.
  QTest::keyClick(w.dialog.get(), Qt::Key_F8);
  QVERIFY(w.simulator->IsPlugged());
  QTRY_VERIFY_WITH_TIMEOUT(w.Connected(), kWaitMs);
  QVERIFY(w.prompter.boxes.isEmpty());
}

void QuorlexDlgTest::disconnectLetsTheWriterGo_data() {
  QTest::addColumn<bool>("downloading");
  QTest::newRow("connected") << false;
  QTest::newRow("in the middle of a download") << true;
}

// "Disconnect" sends one farewell packet that the boot loader takes (it
// carries the number the boot loader expects), and a cut download stays
// silent.
void QuorlexDlgTest::disconnectLetsTheWriterGo() {
  QFETCH(bool, downloading);
  Window w(downloading ? "delay=2" : "");
  w.Click(IDC_BTN_CONNECT);
  QTRY_VERIFY_WITH_TIMEOUT(w.Connected(), kWaitMs);
  if (downloading) {
    w.ChooseSeries(4);
    w.Click(IDC_BTN_TRANSFORM);
    QTRY_VERIFY_WITH_TIMEOUT(w.Position() >= 30, kWaitMs);
  }
  w.Click(IDC_BTN_CONNECT);
  QCOMPARE(w.Text(IDC_STATIC_STATUS), QString("Disconnected"));
  QCOMPARE(w.Text(IDC_BTN_CONNECT), QString("Connect"));
  QTRY_COMPARE_WITH_TIMEOUT(w.simulator->RunApromCount(), 1, kWaitMs);
  QVERIFY(w.simulator->Violations().empty());
  QVERIFY(w.prompter.boxes.isEmpty());
  QTRY_VERIFY_WITH_TIMEOUT(!w.dialog->Core().IsDeviceOpen(), kWaitMs);
}

void QuorlexDlgTest::otherNotificationsChangeNothing_data() {
  QTest::addColumn<uint>("event");
  QTest::addColumn<uint>("deviceType");
  QTest::addColumn<QString>("path");
  const QString writer = QString::fromStdString(SimulatedWriter::WriterPath(0));
  QTest::newRow("removal of another node") << DBT_DEVICEREMOVECOMPLETE << DBT_DEVTYP_DEVICEINTERFACE
                                           << QString("/dev/hidraw-sim7");
  QTest::newRow("removal of the unrelated interface")
      << DBT_DEVICEREMOVECOMPLETE << DBT_DEVTYP_DEVICEINTERFACE
      << QString::fromStdString(SimulatedWriter::UnrelatedPath());
  QTest::newRow("removal of the writer as another device type") << DBT_DEVICEREMOVECOMPLETE << 3u << writer;
  QTest::newRow("another event for the writer") << 0x8001u << DBT_DEVTYP_DEVICEINTERFACE << writer;
  QTest::newRow("arrival of the writer while connected") << DBT_DEVICEARRIVAL << DBT_DEVTYP_DEVICEINTERFACE << writer;
}

void QuorlexDlgTest::otherNotificationsChangeNothing() {
  QFETCH(uint, event);
  QFETCH(uint, deviceType);
  QFETCH(QString, path);
  Window w;
  w.Click(IDC_BTN_CONNECT);
  QTRY_VERIFY_WITH_TIMEOUT(w.Connected(), kWaitMs);
  const size_t reports = w.simulator->ReceivedReports().size();

  QCOMPARE(w.dialog->OnDeviceChange(event, deviceType, path.toStdString()), 1);
  QTest::qWait(100);  // a wrongly started command would be under way by now
  QVERIFY(w.Connected());
  QCOMPARE(w.Text(IDC_BTN_CONNECT), QString("Disconnect"));
  QVERIFY(w.Shown(IDC_BTN_TRANSFORM));
  QCOMPARE(w.simulator->ReceivedReports().size(), reports);
  QCOMPARE(w.simulator->RunApromCount(), 0);
}

void QuorlexDlgTest::updatePageToggle() {
  Window w;
  CButtonST* toggle = qobject_cast<CButtonST*>(w.Item(IDC_BTN_UPDATE));
  const QImage showArrow = QPixmap(":/artwork/page_show_16.png").toImage();
  const QImage hideArrow = QPixmap(":/artwork/page_hide_16.png").toImage();
  QVERIFY(showArrow != hideArrow);
  auto arrow = [toggle] { return toggle->icon().pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32); };
  QCOMPARE(arrow(), showArrow.convertToFormat(QImage::Format_ARGB32));

  w.Click(IDC_BTN_UPDATE);
  QVERIFY(w.dialog->UpdatePage()->isVisible());
  QVERIFY(!w.Shown(IDC_BTN_CONNECT));
  QVERIFY(w.Shown(IDC_STATIC_STATUS));  // left as it is, under the page
  QCOMPARE(arrow(), hideArrow.convertToFormat(QImage::Format_ARGB32));
  // The page covers the "Connection Check" area: a click there meets the page.
  QCOMPARE(w.dialog->childAt(QPoint(60, 140)) == w.Item(IDC_BTN_CONNECT), false);

  w.Click(IDC_BTN_UPDATE);
  QVERIFY(!w.dialog->UpdatePage()->isVisible());
  QVERIFY(w.Shown(IDC_BTN_CONNECT));
  QCOMPARE(w.Text(IDC_BTN_CONNECT), QString("Connect"));
  QCOMPARE(arrow(), showArrow.convertToFormat(QImage::Format_ARGB32));
  QCOMPARE(w.dialog->childAt(QPoint(60, 140)), w.Item(IDC_BTN_CONNECT));
}

// With the page shown, the cases both windows share: each link's centre
// meets the link, each covered control's centre meets the page, and no
// covered control is reached by Tab; pulling the writer out and plugging it
// back under the page leaves the page's pixels as they were.
void QuorlexDlgTest::updatePageOnTop() {
  QFile table(QUORLEX_PAGE_COVER_CASES);
  QVERIFY2(table.open(QIODevice::ReadOnly | QIODevice::Text), QUORLEX_PAGE_COVER_CASES);
  Window w;
  w.Click(IDC_BTN_CONNECT);
  QTRY_VERIFY_WITH_TIMEOUT(w.Connected(), kWaitMs);
  w.Click(IDC_BTN_UPDATE);
  CDlgUpdatePage* page = w.dialog->UpdatePage();
  QVERIFY(page->isVisible());
  QVERIFY(QTest::qWaitForWindowActive(w.dialog.get()));

  // Tab round the whole cycle (and more) from the toggle.
  w.Item(IDC_BTN_UPDATE)->setFocus(Qt::TabFocusReason);
  QSet<QWidget*> tabbed;
  for (int i = 0; i < 24; ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    tabbed.insert(QApplication::focusWidget());
  }

  int cases = 0;
  while (!table.atEnd()) {
    const QString line = QString::fromUtf8(table.readLine()).trimmed();
    if (line.isEmpty() || line.startsWith('#')) continue;
    const QStringList fields = line.split(' ', Qt::SkipEmptyParts);
    QVERIFY2(fields.size() >= 2, qPrintable(line));
    ++cases;
    if (fields[0] == "link") {
      QWidget* link = page->GetLink(fields[1].toInt());
      QVERIFY2(link != nullptr, qPrintable(line));
      QAccessibleInterface* face = QAccessible::queryAccessibleInterface(link);
      QVERIFY2(face != nullptr && face->role() == QAccessible::Link, qPrintable(line));
      QCOMPARE(face->text(QAccessible::Name), QStringList(fields.mid(2)).join(' '));
      const QPoint centre = link->mapTo(w.dialog.get(), link->rect().center());
      QVERIFY2(w.dialog->childAt(centre) == link, qPrintable(line));
      QVERIFY2(tabbed.contains(link), qPrintable(line + ": not reached by Tab"));
    } else {
      QCOMPARE(fields[0], QString("covered"));
      QWidget* control = fields[1] == "group" ? w.dialog->findChild<QGroupBox*>() : w.Item(fields[1].toInt());
      QVERIFY2(control != nullptr, qPrintable(line));
      QWidget* met = w.dialog->childAt(control->geometry().center());
      QVERIFY2(met == page || page->isAncestorOf(met), qPrintable(line + ": the point meets another control"));
      for (QWidget* reached : tabbed) {
        QVERIFY2(reached != control && !control->isAncestorOf(reached), qPrintable(line + ": reached by Tab"));
      }
    }
  }
  QVERIFY(cases >= 14);

  const QRect under = page->geometry().intersected(w.dialog->rect());
  const QImage before = w.dialog->grab(under).toImage();
  QTest::keyClick(w.dialog.get(), Qt::Key_F8);
  QTRY_COMPARE_WITH_TIMEOUT(w.Text(IDC_STATIC_STATUS), QString("Disconnected"), kWaitMs);
  QCOMPARE(w.dialog->grab(under).toImage(), before);
  QTest::keyClick(w.dialog.get(), Qt::Key_F8);
  QTRY_VERIFY_WITH_TIMEOUT(w.Connected(), kWaitMs);
  QCOMPARE(w.dialog->grab(under).toImage(), before);
  // Hidden again: the connected look of the moment.
  w.Click(IDC_BTN_UPDATE);
  QVERIFY(w.Shown(IDC_BTN_TRANSFORM) && w.Shown(IDC_BTN_CONNECT));
  QCOMPARE(w.Text(IDC_BTN_CONNECT), QString("Disconnect"));
}

void QuorlexDlgTest::windowMenuAndAbout() {
  Window w;
  std::unique_ptr<QMenu> menu(w.dialog->CreateWindowMenu());
  QStringList items;
  for (QAction* action : menu->actions()) items << (action->isSeparator() ? QString("-") : action->text());
  QCOMPARE(items, QStringList({"Mi&nimize", "&Close", "&Firmware folder...", "&Language", "-", "&About Quorlex...",
                               "-", "Unplug simulated writer"}));

  // The simulated writer's item follows its state and works.
  menu->actions().last()->trigger();
  QVERIFY(!w.simulator->IsPlugged());
  menu.reset(w.dialog->CreateWindowMenu());
  QCOMPARE(menu->actions().last()->text(), QString("Plug in simulated writer"));

  // Without the simulated writer the menu ends with the About item.
  QuorlexDlgOptions plain;
  plain.backend = std::make_shared<SimulatedWriter>();
  plain.watchDevices = false;
  plain.prompter = &w.prompter;
  {
    CQuorlexDlg other(std::move(plain));
    QMenu* plainMenu = other.CreateWindowMenu();  // owned by `other`
    QCOMPARE(plainMenu->actions().size(), 6);
    QVERIFY(plainMenu->actions()[4]->isSeparator());
    QCOMPARE(plainMenu->actions()[5]->text(), QString("&About Quorlex..."));
  }

  // "&About Quorlex..." opens the About box modally; OK closes it.
  QString title;
  QStringList texts;
  QTimer::singleShot(0, [&] {
    auto* about = qobject_cast<CAboutDlg*>(QApplication::activeModalWidget());
    if (about == nullptr) return;
    title = about->windowTitle();
    for (QLabel* label : about->findChildren<QLabel*>()) texts << label->text();
    QTest::mouseClick(about->OkButton(), Qt::LeftButton);
  });
  w.dialog->OnSysCommand(IDM_ABOUTBOX, 0);
  QCOMPARE(title, QString("About Quorlex"));
  QVERIFY(texts.contains("Quorlex, Version 1.2"));
  QVERIFY(w.dialog->isVisible());
}

namespace {

// The "&Language" submenu of a fresh window menu, opened on the screen.
QMenu* OpenLanguageMenu(CQuorlexDlg& dialog, std::unique_ptr<QMenu>& menu) {
  menu.reset(dialog.CreateWindowMenu());
  for (QAction* action : menu->actions()) {
    if (action->menu() != nullptr && action->text() == "&Language") return action->menu();
  }
  return nullptr;
}

// The submenu's entries: "*" before the checked one.
QStringList Entries(QMenu* languages) {
  QStringList entries;
  for (QAction* action : languages->actions()) entries << (action->isChecked() ? "*" : "") + action->text();
  return entries;
}

}  // namespace

// "&Language" offers the system's choice and each language in its own name;
// a choice becomes the Language setting, checked from then on, and a box
// says that it shows from the next start (none when it is the language
// shown now).
void QuorlexDlgTest::languageMenu() {
  std::string error;
  QVERIFY(WriteLanguageSetting("", &error));
  Window w;
  std::unique_ptr<QMenu> menu;
  QMenu* languages = OpenLanguageMenu(*w.dialog, menu);
  QVERIFY(languages != nullptr);
  QCOMPARE(Entries(languages),
           QStringList({"*System language", "English", "简体中文", "繁體中文", "日本語", "Deutsch"}));

  // Chosen as a user does: the submenu open on the screen, the entry clicked.
  menu->popup(w.dialog->mapToGlobal(QPoint(10, 10)));
  menu->setActiveAction(menu->actions()[3]);
  languages->popup(w.dialog->mapToGlobal(QPoint(40, 40)));
  QVERIFY(QTest::qWaitForWindowExposed(languages));
  QAction* german = languages->actions()[5];
  QTest::mouseClick(languages, Qt::LeftButton, {}, languages->actionGeometry(german).center());
  QTRY_COMPARE_WITH_TIMEOUT(ReadLanguageSetting(), std::string("de"), kWaitMs);
  QCOMPARE(w.prompter.boxes.size(), 1);
  QCOMPARE(w.prompter.boxes[0].text, QString("Quorlex shows the language you chose the next time it starts."));
  QCOMPARE(QString::fromStdString(i18n::CurrentLanguage()), QString("en"));  // not before the next start
  languages = OpenLanguageMenu(*w.dialog, menu);
  QCOMPARE(Entries(languages),
           QStringList({"System language", "English", "简体中文", "繁體中文", "日本語", "*Deutsch"}));

  // English, the language shown now: stored, no box.
  languages->actions()[1]->trigger();
  QCOMPARE(ReadLanguageSetting(), std::string("en"));
  QCOMPARE(w.prompter.boxes.size(), 1);

  // The system's language again: the setting goes.
  OpenLanguageMenu(*w.dialog, menu)->actions()[0]->trigger();
  QCOMPARE(ReadLanguageSetting(), std::string());
  QCOMPARE(Entries(OpenLanguageMenu(*w.dialog, menu)).first(), QString("*System language"));
}

void QuorlexDlgTest::bannerDrag_data() {
  QTest::addColumn<int>("y");
  QTest::addColumn<bool>("drags");
  QTest::newRow("top edge") << 0 << true;
  QTest::newRow("last banner row") << 69 << true;
  QTest::newRow("first row below") << 70 << false;
  QTest::newRow("hint picture") << 250 << false;
}

void QuorlexDlgTest::bannerDrag() {
  QFETCH(int, y);
  QFETCH(bool, drags);
  Window w;
  QCOMPARE(w.dialog->OnLButtonDown(Qt::NoModifier, QPoint(200, y)), drags);
}

void QuorlexDlgTest::closeDuringDownload() {
  Window w("delay=3");
  w.Click(IDC_BTN_CONNECT);
  QTRY_VERIFY_WITH_TIMEOUT(w.Connected(), kWaitMs);
  w.ChooseSeries(4);
  w.Click(IDC_BTN_TRANSFORM);
  QTRY_VERIFY_WITH_TIMEOUT(w.Position() >= 30, kWaitMs);

  const std::weak_ptr<const void> core = w.dialog->CorePointer()->WorkerLifetime();
  const size_t sent = w.simulator->ReceivedReports().size();
  QTest::keyClick(w.dialog.get(), Qt::Key_Escape);
  QVERIFY(!w.dialog->isVisible());
  QVERIFY(w.dialog->IsDestroyed());
  QVERIFY(w.dialog->UpdatePage() == nullptr);
  w.dialog.reset();

  // The worker lets go once it has stopped.
  QTRY_VERIFY_WITH_TIMEOUT(core.expired(), kWaitMs);
  QVERIFY(w.simulator->ReceivedReports().size() <= sent + 1);  // at most the packet in flight
  QCOMPARE(w.simulator->RunApromCount(), 0);
  QVERIFY(w.prompter.boxes.isEmpty());
  QCOMPARE(w.beeps.count, 0);
}

void QuorlexDlgTest::waysToClose_data() {
  QTest::addColumn<QString>("way");
  QTest::newRow("Escape") << "escape";
  QTest::newRow("Close button") << "close";
  QTest::newRow("close icon") << "icon";
  QTest::newRow("window menu") << "menu";
}

void QuorlexDlgTest::waysToClose() {
  QFETCH(QString, way);
  Window w;
  w.Click(IDC_BTN_CONNECT);
  QTRY_VERIFY_WITH_TIMEOUT(w.Connected(), kWaitMs);  // "Close" shows only while connected
  if (way == "escape") {
    QTest::keyClick(w.dialog.get(), Qt::Key_Escape);
  } else if (way == "close") {
    w.Click(IDCANCEL);
  } else if (way == "icon") {
    w.Click(IDC_BTN_CLOSE);
  } else {
    std::unique_ptr<QMenu> menu(w.dialog->CreateWindowMenu());
    menu->actions()[1]->trigger();
  }
  QTRY_VERIFY_WITH_TIMEOUT(!w.dialog->isVisible(), kWaitMs);
  QVERIFY(w.dialog->IsDestroyed());
  QVERIFY(w.dialog->UpdatePage() == nullptr);
  QCOMPARE(w.simulator->RunApromCount(), 0);  // closing does not disconnect
}

void QuorlexDlgTest::minimizeIcon() {
  Window w;
  w.Click(IDC_BTN_MINIMIZE);
  QTRY_VERIFY_WITH_TIMEOUT(w.dialog->isMinimized(), kWaitMs);
  QVERIFY(!w.dialog->IsDestroyed());
}

void QuorlexDlgTest::iconButtonLook() {
  QWidget host;
  host.setAutoFillBackground(true);
  QPalette palette = host.palette();
  palette.setColor(QPalette::Window, Qt::white);
  host.setPalette(palette);
  host.resize(40, 40);
  QPixmap square(16, 16);
  square.fill(Qt::red);
  CButtonST button(&host);
  button.setGeometry(0, 0, 30, 28);
  button.DrawTransparent(false);
  button.SetIcon(QIcon(square));
  host.show();
  QVERIFY(QTest::qWaitForWindowExposed(&host));

  struct Look {
    QRect iconBox;
    bool red;
  };
  // The button as it shows on its parent.
  auto shot = [&host, &button] { return host.grab(button.geometry()).toImage(); };
  auto look = [&shot] {
    const QImage image = shot();
    Look result{QRect(), false};
    QRegion covered;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) {
        const QColor c = image.pixelColor(x, y);
        if (c != Qt::white && qAbs(c.red() - c.green()) > 40) {
          covered += QRect(x, y, 1, 1);
          result.red = true;
        } else if (c != Qt::white && c.red() == c.green() && c.green() == c.blue() && c.red() > 60 &&
                   c.red() < 250 && x > 1 && y > 1 && x < image.width() - 2 && y < image.height() - 2) {
          covered += QRect(x, y, 1, 1);  // a greyed icon pixel
        }
      }
    result.iconBox = covered.boundingRect();
    return result;
  };

  const Look rest = look();
  QCOMPARE(rest.iconBox, QRect(7, 6, 16, 16));  // centred in 30 x 28
  QVERIFY(rest.red);
  // The background is the parent's: no fill of the button's own.
  QCOMPARE(shot().pixelColor(1, 1), QColor(Qt::white));

  button.setDown(true);
  const Look pressed = look();
  QCOMPARE(pressed.iconBox, rest.iconBox.translated(1, 1));
  button.setDown(false);

  button.setEnabled(false);
  const Look disabled = look();
  QVERIFY(!disabled.red);
  QCOMPARE(disabled.iconBox, rest.iconBox);
}

void QuorlexDlgTest::hidrawEvents_data() {
  QTest::addColumn<QString>("action");
  QTest::addColumn<QString>("devnode");
  QTest::addColumn<QString>("hidId");  // "-" for none
  QTest::addColumn<uint>("event");     // 0: no notification
  QTest::newRow("writer added") << "add" << "/dev/hidraw3" << "0003:00000416:0000A316" << DBT_DEVICEARRIVAL;
  QTest::newRow("lower-case ids") << "add" << "/dev/hidraw3" << "0003:00000416:0000a316" << DBT_DEVICEARRIVAL;
  QTest::newRow("keyboard added") << "add" << "/dev/hidraw3" << "0003:0000046D:0000C31C" << 0u;
  QTest::newRow("same vendor, other product") << "add" << "/dev/hidraw3" << "0003:00000416:00005020" << 0u;
  QTest::newRow("ids swapped") << "add" << "/dev/hidraw3" << "0003:0000A316:00000416" << 0u;
  QTest::newRow("vendor beyond 16 bits") << "add" << "/dev/hidraw3" << "0003:00010416:0000A316" << 0u;
  QTest::newRow("no parent ids") << "add" << "/dev/hidraw3" << "-" << 0u;
  QTest::newRow("garbled ids") << "add" << "/dev/hidraw3" << "0003:0416" << 0u;
  QTest::newRow("trailing text") << "add" << "/dev/hidraw3" << "0003:00000416:0000A316x" << 0u;
  QTest::newRow("writer added without node") << "add" << "" << "0003:00000416:0000A316" << 0u;
  QTest::newRow("any node removed") << "remove" << "/dev/hidraw5" << "-" << DBT_DEVICEREMOVECOMPLETE;
  QTest::newRow("other device removed") << "remove" << "/dev/hidraw5" << "0003:0000046D:0000C31C"
                                        << DBT_DEVICEREMOVECOMPLETE;
  QTest::newRow("change") << "change" << "/dev/hidraw3" << "0003:00000416:0000A316" << 0u;
  QTest::newRow("bind") << "bind" << "/dev/hidraw3" << "0003:00000416:0000A316" << 0u;
}

void QuorlexDlgTest::hidrawEvents() {
  QFETCH(QString, action);
  QFETCH(QString, devnode);
  QFETCH(QString, hidId);
  QFETCH(uint, event);
  const std::string node = devnode.toStdString(), ids = hidId.toStdString();
  const std::optional<DeviceNotification> n =
      ClassifyHidrawEvent(action.toStdString(), node.c_str(), hidId == "-" ? nullptr : ids.c_str());
  QCOMPARE(n.has_value(), event != 0);
  if (!n) return;
  QCOMPARE(n->event, event);
  QCOMPARE(n->deviceType, DBT_DEVTYP_DEVICEINTERFACE);
  QCOMPARE(QString::fromStdString(n->path), devnode);
}

void QuorlexDlgTest::commandLine_data() {
  QTest::addColumn<QStringList>("args");
  QTest::addColumn<int>("action");
  QTest::addColumn<bool>("simulate");
  QTest::addColumn<int>("version");  // the simulated boot loader's version byte
  using A = AppCommandLine::Action;
  QTest::newRow("nothing") << QStringList() << int(A::kRun) << false << 0x40;
  QTest::newRow("simulate") << QStringList({"--simulate"}) << int(A::kRun) << true << 0x40;
  QTest::newRow("simulate with options") << QStringList({"--simulate=version=34,delay=2"}) << int(A::kRun) << true
                                         << 34;
  QTest::newRow("bad simulator option") << QStringList({"--simulate=colour=blue"}) << int(A::kError) << false << 0;
  QTest::newRow("help") << QStringList({"--simulate", "--help"}) << int(A::kHelp) << true << 0x40;
  QTest::newRow("version") << QStringList({"--version"}) << int(A::kVersion) << false << 0;
  QTest::newRow("unknown option") << QStringList({"--frobnicate"}) << int(A::kError) << false << 0;
  QTest::newRow("Qt's own option") << QStringList({"-platform", "offscreen"}) << int(A::kRun) << false << 0x40;
}

void QuorlexDlgTest::commandLine() {
  QFETCH(QStringList, args);
  QFETCH(int, action);
  QFETCH(bool, simulate);
  QFETCH(int, version);
  std::vector<std::string> list;
  for (const QString& arg : args) list.push_back(arg.toStdString());
  const AppCommandLine line = ParseAppCommandLine(list);
  QCOMPARE(int(line.action), action);
  if (line.action == AppCommandLine::Action::kError) {
    QVERIFY(!line.error.empty());
    return;
  }
  QCOMPARE(line.simulate, simulate);
  if (simulate) QCOMPARE(int(line.simOptions.version), version);
}

// A raw flash image of `size` bytes as a folder holds it: the vector table
// first (stack pointer in SRAM, reset handler inside the image with the
// Thumb bit), then a pattern of its own.
QByteArray FlashImage(int size, int seed) {
  QByteArray image(size, Qt::Uninitialized);
  for (int i = 0; i < size; ++i) image[i] = char((i * 37 + seed) & 0xFF);
  const uint32_t words[] = {0x20002000u, 0x000000C1u};
  for (int w = 0; w < 2; ++w)
    for (int b = 0; b < 4; ++b) image[w * 4 + b] = char((words[w] >> (8 * b)) & 0xFF);
  return image;
}

bool WriteFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray Bytes(const std::vector<uint8_t>& bytes) {
  return QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
}

// The About box's cells, row by row (series, source, SHA-256, state), as
// it opens from the window menu.
QStringList AboutCells(CQuorlexDlg& dialog) {
  QStringList cells;
  QTimer::singleShot(0, [&] {
    auto* about = qobject_cast<CAboutDlg*>(QApplication::activeModalWidget());
    if (about == nullptr) return;
    for (QLabel* cell : about->ImageCells()) cells << cell->accessibleName();
    about->accept();
  });
  dialog.OnSysCommand(IDM_ABOUTBOX, 0);
  return cells;
}

// Makes sure no FirmwareFolder setting is left for the next window.
struct SettingReset {
  SettingReset() { WriteFirmwareFolderSetting("", nullptr); }
  ~SettingReset() { WriteFirmwareFolderSetting("", nullptr); }
};

// QUORLEX_FIRMWARE_DIR: the window takes its images from that folder. A
// series with a file of its own goes down byte for byte; a series whose file
// is missing falls back to its built-in image.
void QuorlexDlgTest::imagesFromTheFirmwareFolder() {
  QTemporaryDir folder;
  QVERIFY(folder.isValid());
  const QByteArray image = FlashImage(1000, 11);
  QVERIFY(WriteFile(folder.path() + "/zk34a.bin", image));
  qputenv("QUORLEX_FIRMWARE_DIR", folder.path().toUtf8());
  Window w;
  qunsetenv("QUORLEX_FIRMWARE_DIR");
  w.Click(IDC_BTN_CONNECT);
  QTRY_VERIFY_WITH_TIMEOUT(w.Connected(), kWaitMs);

  w.ChooseSeries(2);  // ZK34A, from the folder
  w.Click(IDC_BTN_TRANSFORM);
  QTRY_VERIFY_WITH_TIMEOUT(w.BoxShown("Download success!"), kWaitMs);
  QTRY_COMPARE_WITH_TIMEOUT(w.dialog->Core().LastCommandResult(), 1, kWaitMs);
  QCOMPARE(Bytes(w.simulator->StoredImage()), image);

  w.ChooseSeries(0);  // ZK31A: no zk31a.bin in the folder, the built-in image
  const ImageInfo loaded = w.dialog->Core().LoadedImageInfo();
  QVERIFY(loaded.builtIn);
  QCOMPARE(loaded.size, 56240u);
  QCOMPARE(w.prompter.boxes.size(), 1);  // "Download success!" alone
}

// A stand-in picked while the writer is reached through the system's HID:
// the box says so at once, and "Transform" sends nothing, with the same box
// once more (the core's refusal), not twice. A writer that is known to be
// the simulated one takes the stand-in as before.
void QuorlexDlgTest::standInForAWriterThroughHid_data() {
  QTest::addColumn<bool>("throughHid");
  QTest::newRow("writer through HID") << true;
  QTest::newRow("simulated writer") << false;
}

void QuorlexDlgTest::standInForAWriterThroughHid() {
  QFETCH(bool, throughHid);
  SettingReset reset;
  ScriptedChooser chooser;
  Window w("", throughHid, &chooser);
  w.Click(IDC_BTN_CONNECT);
  QTRY_VERIFY_WITH_TIMEOUT(w.Connected(), kWaitMs);
  const QString refusal = QString::fromStdString(StandInRefusalText("ZK37E"));

  w.ChooseSeries(4);  // ZK37E: the built-in stand-in
  QCOMPARE(w.dialog->Core().LoadedImageInfo().state, ImageState::StandIn);
  const size_t sent = w.simulator->ReceivedReports().size();
  w.TransformAndWait();
  if (!throughHid) {
    QStringList shown;
    for (const Box& box : w.prompter.boxes) shown << box.text;
    QVERIFY2(w.prompter.boxes.size() == 1 && w.BoxShown("Download success!"),
             qPrintable("the boxes shown: " + shown.join(" | ")));
    QCOMPARE(w.simulator->StoredImage().size(), size_t(59004));
    return;
  }
  // Picked: one box, with the caption of the window's own boxes.
  QCOMPARE(w.prompter.boxes.size(), 2);
  QCOMPARE(w.prompter.boxes[0].text, refusal);
  QCOMPARE(w.prompter.boxes[0].caption, QString());
  QVERIFY(w.prompter.boxes[0].onUiThread);
  // "Transform": the core's refusal, once; no packet, not even a sync.
  QCOMPARE(w.prompter.boxes[1].text, refusal);
  QCOMPARE(w.dialog->Core().LastCommandEnd().outcome, Outcome::StandInImage);
  QCOMPARE(w.simulator->ReceivedReports().size(), sent);
  QVERIFY(w.simulator->StoredImage().empty());
  QCOMPARE(w.Position(), 0L);
  QTRY_VERIFY_WITH_TIMEOUT(w.Connected(), kWaitMs);

  // The maker's image of another series still goes down through HID.
  QTemporaryDir folder;
  QVERIFY(folder.isValid());
  const QByteArray image = FlashImage(2000, 5);
  QVERIFY(WriteFile(folder.path() + "/zk36a.bin", image));
  chooser.answer = folder.path().toStdString();
  w.dialog->OnSysCommand(IDM_FIRMWARE_FOLDER, 0);
  // ZK37E, prepared again, is still the built-in stand-in: the box again.
  QCOMPARE(w.prompter.boxes.size(), 3);
  QCOMPARE(w.prompter.boxes[2].text, refusal);
  w.ChooseSeries(3);  // ZK36A from the folder
  QCOMPARE(w.prompter.boxes.size(), 3);
  w.TransformAndWait();
  QVERIFY(w.BoxShown("Download success!"));
  QCOMPARE(Bytes(w.simulator->StoredImage()), image);
}

// "Firmware folder..." with the dialog answered: the setting is written, the
// images are read again at once and the chosen series is prepared again
// from the folder; the About box lists each series' source and SHA-256; a
// refused image of the folder says why when picked and sends nothing.
void QuorlexDlgTest::firmwareFolderFromTheWindowMenu() {
  SettingReset reset;
  QTemporaryDir folder;
  QVERIFY(folder.isValid());
  const QByteArray image = FlashImage(1500, 3);
  QVERIFY(WriteFile(folder.path() + "/zk34a.bin", image));
  QByteArray elf(200, '\0');
  elf.replace(0, 4, "\x7f" "ELF");
  QVERIFY(WriteFile(folder.path() + "/zk31a.bin", elf));
  const std::string path = folder.path().toStdString();

  ScriptedChooser chooser;
  Window w("", true, &chooser);
  w.Click(IDC_BTN_CONNECT);
  QTRY_VERIFY_WITH_TIMEOUT(w.Connected(), kWaitMs);
  w.ChooseSeries(2);  // ZK34A: built in (a stand-in) before a folder is chosen
  QCOMPARE(w.prompter.boxes.size(), 1);
  w.prompter.boxes.clear();

  // Cancelled: nothing changes.
  std::unique_ptr<QMenu> menu(w.dialog->CreateWindowMenu());
  QAction* item = menu->actions()[2];
  QCOMPARE(item->text(), QString("&Firmware folder..."));
  item->trigger();
  QCOMPARE(chooser.starts.size(), size_t(1));
  QCOMPARE(ReadFirmwareFolderSetting(), std::string());
  QVERIFY(w.dialog->Core().LoadedImageInfo().builtIn);

  chooser.answer = path;
  item->trigger();
  QCOMPARE(ReadFirmwareFolderSetting(), path);
  QCOMPARE(w.dialog->FirmwareImages().Folder(), path);
  // ZK34A is prepared again, from the folder, without a box.
  const ImageInfo loaded = w.dialog->Core().LoadedImageInfo();
  QVERIFY(!loaded.builtIn);
  QCOMPARE(loaded.path, path + "/zk34a.bin");
  QVERIFY(w.prompter.boxes.isEmpty());
  // The next dialog opens in the chosen folder.
  chooser.answer.reset();
  item->trigger();
  QCOMPARE(chooser.starts.back(), path);

  // The About box: per series the source, 16 hex digits of the SHA-256 and
  // the state.
  auto sha16 = [](const QByteArray& bytes) {
    return QString::fromStdString(
        Sha256Hex(std::span(reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size()))).substr(0, 16));
  };
  const QStringList cells = AboutCells(*w.dialog);
  QCOMPARE(cells.size(), 20);
  QCOMPARE(cells.mid(0, 4), QStringList({"ZK31A", QString::fromStdString(path + "/zk31a.bin"), sha16(elf), "refused"}));
  QCOMPARE(cells.mid(4, 2), QStringList({"ZK32A, ZK33A", "built in"}));
  QCOMPARE(cells[7], QString("stand-in"));
  QCOMPARE(cells.mid(8, 4), QStringList({"ZK34A", QString::fromStdString(path + "/zk34a.bin"),
                                         sha16(image), "unverified"}));
  QCOMPARE(cells[6].size(), 16);

  // The ELF file is refused when picked, naming the file, and "Transform"
  // sends nothing.
  w.ChooseSeries(0);
  QCOMPARE(w.prompter.boxes.size(), 1);
  QVERIFY2(w.prompter.boxes[0].text.contains(QString::fromStdString(path + "/zk31a.bin")) &&
               w.prompter.boxes[0].text.contains("is an ELF file"),
           qPrintable(w.prompter.boxes[0].text));
  QCOMPARE(w.prompter.boxes[0].caption, QString());
  const size_t sent = w.simulator->ReceivedReports().size();
  w.TransformAndWait();
  QCOMPARE(w.dialog->Core().LastCommandEnd().outcome, Outcome::ImageRefused);
  QCOMPARE(w.prompter.boxes.size(), 2);
  QCOMPARE(w.simulator->ReceivedReports().size(), sent);

  // The folder's own image goes down through HID.
  w.ChooseSeries(2);
  w.TransformAndWait();
  QVERIFY(w.BoxShown("Download success!"));
  QCOMPARE(Bytes(w.simulator->StoredImage()), image);

  // A window opened later starts with the folder remembered.
  Window later("", true);
  QCOMPARE(later.dialog->FirmwareImages().Folder(), path);
}

// QUORLEX_FIRMWARE_DIR comes before the setting: a folder chosen while it is
// set is remembered, but the window says which folder stays in use.
void QuorlexDlgTest::firmwareFolderEnvironmentComesFirst() {
  SettingReset reset;
  QTemporaryDir byEnvironment, chosen;
  QVERIFY(byEnvironment.isValid() && chosen.isValid());
  qputenv("QUORLEX_FIRMWARE_DIR", byEnvironment.path().toUtf8());
  ScriptedChooser chooser;
  chooser.answer = chosen.path().toStdString();
  Window w("", false, &chooser);
  w.dialog->OnSysCommand(IDM_FIRMWARE_FOLDER, 0);
  qunsetenv("QUORLEX_FIRMWARE_DIR");
  QCOMPARE(ReadFirmwareFolderSetting(), chosen.path().toStdString());
  QCOMPARE(w.dialog->FirmwareImages().Folder(), byEnvironment.path().toStdString());
  QCOMPARE(w.prompter.boxes.size(), 1);
  QVERIFY2(w.prompter.boxes[0].text.startsWith("QUORLEX_FIRMWARE_DIR names the firmware folder " + byEnvironment.path()),
           qPrintable(w.prompter.boxes[0].text));
}

// With a trusted key configured, the window takes only signed folders: a
// folder without SHA256SUMS and its signature has every image refused.
void QuorlexDlgTest::firmwareFolderWithATrustedKey() {
  QTemporaryDir folder;
  QVERIFY(folder.isValid());
  QVERIFY(WriteFile(folder.path() + "/zk34a.bin", FlashImage(1000, 7)));
  QVERIFY(WriteFirmwareFolderSetting(folder.path().toStdString(), nullptr));
  {
    QFile settings(QString::fromStdString(UpdateSettingsPath()));
    QVERIFY(settings.open(QIODevice::Append));
    const QByteArray key = (QByteArray("Ed") + QByteArray(40, '\x01')).toBase64();
    settings.write("FirmwareTrustedPublicKey=" + key + "\n");
  }
  QVERIFY(!TrustedPublicKey().empty());
  Window w;
  QFile::remove(QString::fromStdString(UpdateSettingsPath()));
  const ImageInfo* info = w.dialog->FirmwareImages().Info(145);  // ZK34A
  QVERIFY(info != nullptr);
  QCOMPARE(info->state, ImageState::Refused);
  QVERIFY2(QString::fromStdString(info->reason).contains("signed"), info->reason.c_str());
}

int main(int argc, char** argv) {
  // Before any window or page exists: no display, no network, no files
  // outside a temporary folder.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QUORLEX_UPDATE_SITE_BASE_URL", "http://127.0.0.1:1/");
  return quorlex::test::RunWindowTests<QuorlexDlgTest>(argc, argv);
}

#include "quorlex_dlg_test.moc"
