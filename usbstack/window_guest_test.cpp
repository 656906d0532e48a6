// The main window on a real USB stack: run inside the test guest, with the
// real hidapi backend and the udev hidraw monitor, against the emulated USB
// writer. Connect; the writer pulls itself out (on request through its
// control folder) and the window shows "Disconnected" and the hint picture;
// it plugs itself back in and the window connects by itself; a transform
// then succeeds. Pulled out once more while its node is held open, it
// comes back under a new node name and the window connects to it again.
// Message boxes are recorded and answered at once.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QtTest>

#include <memory>

#include "quorlex/device_monitor.h"
#include "quorlex/messages.h"
#include "quorlex/prompter.h"
#include "quorlex/quorlex_dlg.h"
#include "quorlex/text_progress_ctrl.h"
#include "quorlex/writer_core.h"

using namespace quorlex;

namespace {

constexpr int kWaitMs = 30000;

class RecordingPrompter : public IPrompter {
 public:
  int MessageBox(const QString& text, const QString&, unsigned) override {
    boxes.append(text);
    return IDOK;
  }
  QStringList boxes;
};

class SilentBeeps : public IBeepSink {
 public:
  void Beep(unsigned) override {}
};

// One command to the emulated writer through its control folder (see
// usb_writer.cpp): write cmd by rename, wait for the reply.
QString WriterCommand(const QString& command) {
  const QString ctl = qEnvironmentVariable("QUORLEX_RUNDIR") + "/ctl";
  QFile::remove(ctl + "/reply");
  {
    QFile part(ctl + "/cmd.part");
    if (!part.open(QIODevice::WriteOnly | QIODevice::Truncate)) return "cannot write " + part.fileName();
    part.write((command + "\n").toUtf8());
  }
  if (!QFile::rename(ctl + "/cmd.part", ctl + "/cmd")) return "cannot rename the command file";
  QElapsedTimer timer;
  timer.start();
  while (timer.elapsed() < 10000) {
    if (!QFile::exists(ctl + "/cmd") && QFile::exists(ctl + "/reply")) {
      QFile reply(ctl + "/reply");
      if (reply.open(QIODevice::ReadOnly)) return QString::fromUtf8(reply.readAll()).trimmed();
    }
    QTest::qWait(50);
  }
  return "no reply from the writer";
}

QImage HintBand(CQuorlexDlg& dialog, int height) {
  return dialog.grab(QRect(0, kConnectHintTop, dialog.width(), height)).toImage().convertToFormat(QImage::Format_RGB32);
}

}  // namespace

class WindowOnUsbTest : public QObject {
  Q_OBJECT

 private slots:
  void pullOutPlugBackTransform();
  // After a failure, the boxes the window showed say what it met.
  void cleanup() {
    for (const QString& box : prompter.boxes) qInfo("message box: %s", qPrintable(box));
  }

 private:
  QString Text(int id) const {
    QWidget* item = dialog->GetDlgItem(id);
    if (auto* button = qobject_cast<QAbstractButton*>(item)) return button->text();
    return qobject_cast<QLabel*>(item)->text();
  }
  // The whole connected look has landed: the worker gives the look in
  // several calls to the window, and the status text comes before the
  // transform controls are shown, so a click right after "Connected" could
  // find the Transform button still hidden.
  bool Connected() const {
    const CWriterCore& core = dialog->Core();
    QWidget* transform = dialog->GetDlgItem(IDC_BTN_TRANSFORM);
    return core.m_bConnected.load() == 1 && !core.IsConnecting() && core.m_bBusy.load() == 0 &&
           Text(IDC_STATIC_STATUS) == "Connected" && transform->isVisibleTo(dialog.get()) &&
           transform->isEnabled();
  }
  // Where the test is, with the time since it began, so that a failure in
  // the guest's log shows which step stalled.
  void Step(const char* what) { qInfo("%6.1f s: %s", clock.elapsed() / 1000.0, what); }

  QElapsedTimer clock;

  RecordingPrompter prompter;
  SilentBeeps beeps;
  std::unique_ptr<CQuorlexDlg> dialog;
};

void WindowOnUsbTest::pullOutPlugBackTransform() {
  clock.start();
  QuorlexDlgOptions options;  // no backend given: the real hidapi backend
  options.watchDevices = true;
  options.prompter = &prompter;
  options.beepSink = &beeps;
  dialog = std::make_unique<CQuorlexDlg>(std::move(options));
  dialog->show();
  QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
  QVERIFY2(dialog->DeviceMonitor() != nullptr && dialog->DeviceMonitor()->IsWatching(),
           "the window does not follow udev's hidraw events");

  const QPixmap hint(":/artwork/connect_hint.png");
  QVERIFY(!hint.isNull());
  QImage expectedHint(dialog->width(), hint.height(), QImage::Format_RGB32);
  {
    QPainter painter(&expectedHint);
    painter.drawPixmap(expectedHint.rect(), hint);
  }

  Step("connect");
  QTest::mouseClick(dialog->GetDlgItem(IDC_BTN_CONNECT), Qt::LeftButton);
  QTRY_VERIFY_WITH_TIMEOUT(Connected(), kWaitMs);
  QVERIFY(!dialog->IsHintShown());

  // Pulled out: the removal comes through udev.
  Step("connected; pull out");
  QCOMPARE(WriterCommand("unplug"), QString("ok"));
  QTRY_COMPARE_WITH_TIMEOUT(Text(IDC_STATIC_STATUS), QString("Disconnected"), kWaitMs);
  QCOMPARE(Text(IDC_BTN_CONNECT), QString("Connect"));
  QTRY_VERIFY_WITH_TIMEOUT(dialog->IsHintShown(), kWaitMs);
  QCOMPARE(HintBand(*dialog, hint.height()), expectedHint);
  QVERIFY(!dialog->GetDlgItem(IDC_BTN_TRANSFORM)->isVisibleTo(dialog.get()));

  // Plugged back in: the window connects by itself.
  Step("disconnected; plug back");
  QCOMPARE(WriterCommand("plug"), QString("ok"));
  QTRY_VERIFY_WITH_TIMEOUT(Connected(), kWaitMs);
  QVERIFY(!dialog->IsHintShown());

  // A transform over the bus.
  Step("connected again; transform");
  QComboBox* combo = dialog->SeriesCombo();
  combo->showPopup();
  QAbstractItemView* list = combo->view();
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(4, 0)).center());
  QCOMPARE(combo->currentText(), QString("ZK37E"));
  QTest::mouseClick(dialog->GetDlgItem(IDC_BTN_TRANSFORM), Qt::LeftButton);
  QTRY_VERIFY_WITH_TIMEOUT(!prompter.boxes.isEmpty(), 60000);
  Step("message box");
  QTRY_COMPARE_WITH_TIMEOUT(dialog->ProgressCtrl()->SendMessage(PBM_GETPOS), 100L, kWaitMs);
  QCOMPARE(prompter.boxes, QStringList({"Download success!"}));
  QTRY_VERIFY_WITH_TIMEOUT(Connected(), kWaitMs);
  // What the writer received, kept before a plug-in starts its boot loader
  // afresh; the scenario compares it with the image.
  QCOMPARE(WriterCommand("save window.received"), QString("ok"));

  // Pulled out while another program holds the writer's node open: the
  // kernel names the returning writer afresh (hidraw0 comes back as
  // hidraw1), and the window still knows it and connects by itself.
  Step("hold the node open; pull out");
  QString heldNode;
  for (int n = 0; n < 16 && heldNode.isEmpty(); ++n) {
    if (QFile::exists(QString("/dev/hidraw%1").arg(n))) heldNode = QString("/dev/hidraw%1").arg(n);
  }
  QVERIFY(!heldNode.isEmpty());
  QFile held(heldNode);
  QVERIFY(held.open(QIODevice::ReadOnly | QIODevice::Unbuffered));
  QCOMPARE(WriterCommand("unplug"), QString("ok"));
  QTRY_COMPARE_WITH_TIMEOUT(Text(IDC_STATIC_STATUS), QString("Disconnected"), kWaitMs);
  Step("disconnected; plug back under a new name");
  QCOMPARE(WriterCommand("plug"), QString("ok"));
  QTRY_VERIFY_WITH_TIMEOUT(Connected(), kWaitMs);
  QVERIFY2(!QFile::exists(heldNode), qPrintable(heldNode + " came back under its own name"));
  held.close();
  Step("connected under the new name");
  QCOMPARE(prompter.boxes, QStringList({"Download success!"}));
}

QTEST_MAIN(WindowOnUsbTest)
#include "window_guest_test.moc"
