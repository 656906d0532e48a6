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
//
//   quorlex_screenshot --images FOLDER STAND-IN-BOX.png ABOUT.png
//
// renders the firmware images' looks instead: the box shown when ZK37E (a
// stand-in) is picked while the writer is reached as through the system's
// HID, over the window; and the About box once FOLDER (holding the maker's
// images) has been chosen with "Firmware folder...". The settings file is
// written: run it with XDG_CONFIG_HOME in a scratch folder.
#include <QApplication>
#include <QComboBox>
#include <QMessageBox>
#include <QPainter>
#include <QElapsedTimer>
#include <QPixmap>
#include <QThread>

#include <cstdio>
#include <cstdlib>
#include <functional>

#include "quorlex/about_dlg.h"
#include "quorlex/prompter.h"
#include "quorlex/quorlex_dlg.h"
#include "quorlex/simulated_writer.h"
#include "quorlex/text_progress_ctrl.h"
#include "quorlex/window_images.h"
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

bool Save(QWidget& window, const char* file);

// The simulated writer, reached as a writer through the system's HID is.
class ThroughHid final : public quorlex::IHidBackend {
 public:
  explicit ThroughHid(std::shared_ptr<quorlex::IHidBackend> inner) : m_inner(std::move(inner)) {}
  std::vector<quorlex::HidDeviceInfo> Enumerate() override { return m_inner->Enumerate(); }
  std::unique_ptr<quorlex::IHidDevice> Open(const std::string& path, int* errorCode) override {
    return m_inner->Open(path, errorCode);
  }
  bool ReachesRealWriters() const override { return true; }

 private:
  std::shared_ptr<quorlex::IHidBackend> m_inner;
};

class AnsweredChooser final : public quorlex::IFolderChooser {
 public:
  explicit AnsweredChooser(std::string folder) : m_folder(std::move(folder)) {}
  std::optional<std::string> ChooseFolder(const std::string&) override { return m_folder; }

 private:
  std::string m_folder;
};

// Renders each box as the default prompter builds it, over `window`, into
// `file` (the first box only), and answers it.
class PicturingPrompter : public quorlex::IPrompter {
 public:
  explicit PicturingPrompter(std::string file) : m_file(std::move(file)) {}
  void SetWindow(QWidget* window) { m_window = window; }
  int MessageBox(const QString& text, const QString& caption, unsigned type) override {
    if (m_done || m_window == nullptr) return quorlex::IDOK;
    m_done = true;
    const std::unique_ptr<QMessageBox> box = quorlex::MakeMessageBox(text, caption, type);
    box->show();
    QCoreApplication::processEvents();
    const QPixmap picture = box->grab();
    QPixmap shot = m_window->grab();
    {
      QPainter painter(&shot);
      const QPoint at((shot.width() - picture.width()) / 2, (shot.height() - picture.height()) / 2);
      painter.drawPixmap(at, picture);
      painter.setPen(QColor(80, 80, 80));
      painter.drawRect(QRect(at, picture.size()).adjusted(-1, -1, 0, 0));
    }
    box->hide();
    saved = shot.save(QString::fromStdString(m_file), "PNG");
    return quorlex::IDOK;
  }
  bool saved = false;

 private:
  QWidget* m_window = nullptr;
  std::string m_file;
  bool m_done = false;
};

// The firmware images' looks (see the top of the file).
int RenderImages(const char* folder, const char* boxFile, const char* aboutFile) {
  SilentBeeps beeps;
  AnsweredChooser chooser(folder);
  quorlex::QuorlexDlgOptions options;
  options.simulator = std::make_shared<quorlex::SimulatedWriter>();
  options.backend = std::make_shared<ThroughHid>(options.simulator);
  options.watchDevices = false;
  options.beepSink = &beeps;
  options.folderChooser = &chooser;
  PicturingPrompter picture(boxFile);
  options.prompter = &picture;
  quorlex::CQuorlexDlg dialog(std::move(options));
  picture.SetWindow(&dialog);
  dialog.show();
  quorlex::CWriterCore& core = dialog.Core();
  dialog.OnBnClickedConnect();
  // Connected, with the transform controls shown ("Close" is the last).
  if (!WaitFor([&] { return core.m_bConnected.load() == 1 && core.m_bBusy.load() == 0 &&
                            dialog.GetDlgItem(quorlex::IDCANCEL)->isVisible(); }, 10000)) {
    std::fprintf(stderr, "quorlex_screenshot: the simulated writer did not connect\n");
    return 1;
  }
  QCoreApplication::processEvents();
  QComboBox* series = dialog.SeriesCombo();
  series->setCurrentIndex(series->count() - 1);  // ZK37E: the window shows the stand-in box
  dialog.OnCbnSelchangeSeries();
  if (!picture.saved) {
    std::fprintf(stderr, "quorlex_screenshot: cannot write %s\n", boxFile);
    return 1;
  }
  dialog.OnSysCommand(quorlex::IDM_FIRMWARE_FOLDER, 0);
  quorlex::CAboutDlg about(&dialog, quorlex::AboutImageRows(dialog.FirmwareImages().Images()));
  about.show();
  if (!Save(about, aboutFile)) return 1;
  about.close();
  dialog.close();
  return 0;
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
  if (argc == 5 && std::string(argv[1]) == "--images") {
    setenv("QUORLEX_UPDATE_SITE_BASE_URL", "http://127.0.0.1:1/", 1);
    QApplication application(argc, argv);
    QCoreApplication::setApplicationName("quorlex");
    return RenderImages(argv[2], argv[3], argv[4]);
  }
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
