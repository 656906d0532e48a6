// quorlex_screenshot: renders the main window into PNG files for the
// documentation, on the simulated writer: the disconnected look right after
// start-up, and the connected look after a whole ZK37E transform (bar at
// 100). Message boxes are answered at once; the update page looks at an
// unreachable address, so nothing goes to the network.
//
//   quorlex_screenshot DISCONNECTED.png CONNECTED.png [UPDATES.png]
//
// With a third file, the update page is shown once its scan has filled every
// row from the site named by QUORLEX_UPDATE_SITE_BASE_URL (a local server in
// scripts/screenshot.sh), and rendered too.
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QPixmap>
#include <QThread>

#include <cstdio>
#include <cstdlib>
#include <functional>

#include "quorlex/prompter.h"
#include "quorlex/quorlex_dlg.h"
#include "quorlex/simulated_writer.h"
#include "quorlex/text_progress_ctrl.h"
#include "quorlex/writer_core.h"

namespace {

class AnsweringPrompter : public quorlex::IPrompter {
 public:
  int MessageBox(const QString&, const QString&, unsigned) override { return quorlex::IDOK; }
};

class SilentBeeps : public quorlex::IBeepSink {
 public:
  void Beep(unsigned) override {}
};

bool WaitFor(const std::function<bool()>& done, int timeoutMs) {
  QElapsedTimer timer;
  timer.start();
  while (!done()) {
    if (timer.elapsed() > timeoutMs) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QThread::msleep(1);
  }
  return true;
}

bool Save(QWidget& window, const char* file) {
  QCoreApplication::processEvents();
  if (!window.grab().save(file, "PNG")) {
    std::fprintf(stderr, "quorlex_screenshot: cannot write %s\n", file);
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 && argc != 4) {
    std::fprintf(stderr, "usage: quorlex_screenshot DISCONNECTED.png CONNECTED.png [UPDATES.png]\n");
    return 2;
  }
  if (argc == 3) setenv("QUORLEX_UPDATE_SITE_BASE_URL", "http://127.0.0.1:1/", 1);
  QApplication application(argc, argv);

  AnsweringPrompter prompter;
  SilentBeeps beeps;
  quorlex::QuorlexDlgOptions options;
  options.simulator = std::make_shared<quorlex::SimulatedWriter>();
  options.watchDevices = false;
  options.prompter = &prompter;
  options.beepSink = &beeps;
  quorlex::CQuorlexDlg dialog(std::move(options));
  dialog.show();
  if (!Save(dialog, argv[1])) return 1;

  quorlex::CWriterCore& core = dialog.Core();
  dialog.OnBnClickedConnect();
  if (!WaitFor([&] { return core.m_bConnected.load() == 1 && core.m_bBusy.load() == 0; }, 10000)) {
    std::fprintf(stderr, "quorlex_screenshot: the simulated writer did not connect\n");
    return 1;
  }
  QComboBox* series = dialog.SeriesCombo();
  series->setCurrentIndex(series->count() - 1);  // ZK37E
  dialog.OnCbnSelchangeSeries();
  const uint64_t ended = core.CommandsEnded();
  dialog.OnBnClickedTransform();
  if (!WaitFor([&] { return core.CommandsEnded() > ended; }, 60000) || core.LastCommandResult() != 1) {
    std::fprintf(stderr, "quorlex_screenshot: the transform did not succeed\n");
    return 1;
  }
  if (!Save(dialog, argv[2])) return 1;
  if (argc == 4) {
    if (!WaitFor([&] { return dialog.UpdatePage()->ScanPending() == 0; }, 20000)) {
      std::fprintf(stderr, "quorlex_screenshot: the update page did not fill in\n");
      return 1;
    }
    dialog.OnBnClickedUpdate();
    if (!Save(dialog, argv[3])) return 1;
  }
  dialog.close();
  return 0;
}
