// Measures the main window on the simulated writer:
//  1. the time from the program's start to the first painted window (cold),
//     and from building a window to its first paint (warm, median of 15);
//  2. the paints of the progress bar during a whole ZK37E transform
//     (59,004 bytes) run through the window: connect, choose the series,
//     "Transform", with the worker moving the bar through the Qt window
//     port. The goal is one paint per visible step of the bar (a change of
//     its filled width), no more. Visible steps are worked out from the
//     download plan's positions: the sync's, the header's, one after each
//     continuation packet, then the success's.
// Runs on the offscreen platform unless QT_QPA_PLATFORM says otherwise.
// Exit status 0 when the paint goal is met.
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

#include "quorlex/download_plan.h"
#include "quorlex/prompter.h"
#include "quorlex/quorlex_dlg.h"
#include "quorlex/simulated_writer.h"
#include "quorlex/text_progress_ctrl.h"
#include "quorlex/writer_core.h"

namespace {

using Clock = std::chrono::steady_clock;
const Clock::time_point g_start = Clock::now();

double MsSince(Clock::time_point from) {
  return std::chrono::duration<double, std::milli>(Clock::now() - from).count();
}

class QuietPrompter : public quorlex::IPrompter {
 public:
  int MessageBox(const QString& text, const QString&, unsigned) override {
    last = text;
    return quorlex::IDOK;
  }
  QString last;
};

class QuietBeeps : public quorlex::IBeepSink {
 public:
  void Beep(unsigned) override { ++count; }
  int count = 0;
};

// Notes the first paint of a widget.
class FirstPaint : public QObject {
 public:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint && !painted) {
      painted = true;
      at = Clock::now();
    }
    return false;
  }
  bool painted = false;
  Clock::time_point at;
};

// The filled width of the bar at every paint.
class BarPaints : public QObject {
 public:
  explicit BarPaints(quorlex::CTextProgressCtrl* bar) : bar_(bar) {}
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) widths.push_back(FilledWidth(bar_->SendMessage(quorlex::PBM_GETPOS)));
    return false;
  }
  int FilledWidth(long pos) const { return int(bar_->width() * (double(pos) / 100.0)); }
  std::vector<int> widths;

 private:
  quorlex::CTextProgressCtrl* bar_;
};

bool WaitFor(const std::function<bool()>& done, int timeoutMs) {
  QElapsedTimer timer;
  timer.start();
  while (!done()) {
    if (timer.elapsed() > timeoutMs) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QThread::usleep(200);
  }
  return true;
}

struct Window {
  QuietPrompter prompter;
  QuietBeeps beeps;
  std::shared_ptr<quorlex::SimulatedWriter> simulator = std::make_shared<quorlex::SimulatedWriter>();
  std::unique_ptr<quorlex::CQuorlexDlg> dialog;
  Window() {
    quorlex::QuorlexDlgOptions options;
    options.simulator = simulator;
    options.watchDevices = false;
    options.prompter = &prompter;
    options.beepSink = &beeps;
    dialog = std::make_unique<quorlex::CQuorlexDlg>(std::move(options));
  }
};

// Builds and shows a window; returns the ms from `from` to its first paint.
double ShowAndTimeFirstPaint(Window& w, Clock::time_point from) {
  FirstPaint first;
  w.dialog->installEventFilter(&first);
  w.dialog->show();
  WaitFor([&] { return first.painted; }, 10000);
  w.dialog->removeEventFilter(&first);
  return first.painted ? std::chrono::duration<double, std::milli>(first.at - from).count() : -1.0;
}

// The visible steps of a download of `length` bytes on a bar `barWidth`
// pixels wide that starts out at `startPos`.
int ExpectedVisibleSteps(int length, int barWidth, long startPos) {
  auto width = [barWidth](int pos) { return int(barWidth * (double(pos) / 100.0)); };
  using quorlex::DownloadPlan;
  int sent = std::min(48, length);
  std::vector<int> positions = {DownloadPlan::HandedOver(), DownloadPlan::Synced(),
                                DownloadPlan::HeaderDone(uint32_t(sent), uint32_t(length))};
  while (sent < length) {
    sent = std::min(sent + 56, length);
    positions.push_back(DownloadPlan::DataSent(uint32_t(sent), uint32_t(length)));
  }
  positions.push_back(DownloadPlan::Succeeded());
  int steps = 0;
  int shown = width(int(startPos));
  for (int pos : positions) {
    if (width(pos) != shown) {
      ++steps;
      shown = width(pos);
    }
  }
  return steps;
}

struct TransformFigures {
  bool succeeded = false;
  double ms = 0;
  int barWidth = 0;
  long startPos = 0, endPos = 0;
  int steps = 0, paints = 0, redundant = 0;
};

// Presses "Transform" and counts the bar's paints until the command ends.
TransformFigures RunTransform(Window& w, int length) {
  TransformFigures f;
  quorlex::CWriterCore& core = w.dialog->Core();
  quorlex::CTextProgressCtrl* bar = w.dialog->ProgressCtrl();
  WaitFor([] { return false; }, 100);  // let earlier repaints settle
  f.barWidth = bar->width();
  f.startPos = bar->SendMessage(quorlex::PBM_GETPOS);
  BarPaints paints(bar);
  bar->installEventFilter(&paints);
  const int paintCountBefore = bar->PaintCount();
  const uint64_t ended = core.CommandsEnded();
  const Clock::time_point start = Clock::now();
  qobject_cast<QPushButton*>(w.dialog->GetDlgItem(quorlex::IDC_BTN_TRANSFORM))->click();
  f.succeeded = WaitFor([&] { return core.CommandsEnded() > ended; }, 120000) && core.LastCommandResult() == 1;
  f.ms = MsSince(start);
  QCoreApplication::processEvents();
  bar->removeEventFilter(&paints);
  f.endPos = bar->SendMessage(quorlex::PBM_GETPOS);
  f.paints = bar->PaintCount() - paintCountBefore;
  int previous = paints.FilledWidth(f.startPos);
  for (int width : paints.widths) {
    if (width == previous) ++f.redundant;
    previous = width;
  }
  f.steps = ExpectedVisibleSteps(length, f.barWidth, f.startPos);
  return f;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
      qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  qputenv("QUORLEX_UPDATE_SITE_BASE_URL", "http://127.0.0.1:1/");
  QTemporaryDir home;
  qputenv("XDG_DATA_HOME", home.path().toUtf8());
  qputenv("XDG_CONFIG_HOME", home.path().toUtf8());

  QApplication app(argc, argv);
  const double appReady = MsSince(g_start);
  auto cold = std::make_unique<Window>();
  const double coldFirstPaint = ShowAndTimeFirstPaint(*cold, g_start);
  std::printf("start to first painted window (cold): %.1f ms (QApplication ready at %.1f ms)\n", coldFirstPaint,
              appReady);

  // A whole transform through the window.
  Window& w = *cold;
  quorlex::CWriterCore& core = w.dialog->Core();
  qobject_cast<QPushButton*>(w.dialog->GetDlgItem(quorlex::IDC_BTN_CONNECT))->click();
  if (!WaitFor([&] { return core.m_bConnected.load() == 1 && core.m_bBusy.load() == 0; }, 10000)) {
    std::printf("the simulated writer did not connect\n");
    return 2;
  }
  QComboBox* series = w.dialog->SeriesCombo();
  series->setCurrentIndex(4);  // ZK37E
  w.dialog->OnCbnSelchangeSeries();
  const int length = int(quorlex::g_nImageLength.load());

  bool goalMet = true;
  for (const char* run : {"first transform after connecting", "second transform"}) {
    const TransformFigures f = RunTransform(w, length);
    if (!f.succeeded) {
      std::printf("%s: the transform did not succeed\n", run);
      return 2;
    }
    const bool met = f.paints == f.steps && f.redundant == 0;
    goalMet = goalMet && met;
    std::printf("%s: %d bytes in %.0f ms, bar %d px from %ld to %ld, box \"%s\"\n", run, length, f.ms, f.barWidth,
                f.startPos, f.endPos, qPrintable(w.prompter.last));
    std::printf("  %d visible steps, %d paints, %d paints showing no change -> %s\n", f.steps, f.paints, f.redundant,
                met ? "one paint per visible step" : "GOAL MISSED");
  }
  w.dialog->close();
  cold.reset();

  // Windows shown and closed before the transform would expose the one
  // below them and add paints of their own making; they come last.
  std::vector<double> warm;
  for (int i = 0; i < 15; ++i) {
    const Clock::time_point built = Clock::now();
    Window w;
    warm.push_back(ShowAndTimeFirstPaint(w, built));
    w.dialog->close();
  }
  std::sort(warm.begin(), warm.end());
  std::printf("window built to first paint (warm): median %.1f ms, min %.1f ms, max %.1f ms over %zu\n",
              warm[warm.size() / 2], warm.front(), warm.back(), warm.size());

  return goalMet ? 0 : 1;
}
