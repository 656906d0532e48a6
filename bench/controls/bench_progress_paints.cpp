// Counts the paints of the main window's progress bar during a download.
// A 303-dialog-unit bar (530 x 28 px) is driven through the exact PBM_SETPOS
// sequence the transform sends for a 59,004-byte image, by the download
// plan: 0, 5, 20, then one position per continuation packet (set only when
// it differs from PBM_GETPOS), then 100. The goal is one paint per visible step (a change of
// the filled width), no more. The figures are printed first; Google
// Benchmark then times one full sequence.
#include <QApplication>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "quorlex/download_plan.h"
#include "quorlex/text_progress_ctrl.h"

namespace {

using quorlex::CTextProgressCtrl;
using quorlex::PBM_GETPOS;
using quorlex::PBM_SETPOS;

constexpr int kImageLength = 59004;
constexpr int kHeaderData = 48;        // image bytes in the header packet
constexpr int kContinuationData = 56;  // image bytes in each later packet
constexpr int kBarWidth = 303 * 7 / 4;
constexpr int kBarHeight = 28;

struct RunFigures {
  int setPosCalls = 0;
  int visibleSteps = 0;  // changes of the filled width
  int paints = 0;
};

// Drives one download's positions; `lastWidth` carries the filled width
// shown before the run (-1: none yet).
RunFigures DriveDownload(CTextProgressCtrl& bar, int& lastWidth) {
  RunFigures figures;
  const int paintsBefore = bar.PaintCount();
  auto setPos = [&](int pos) {
    ++figures.setPosCalls;
    bar.SendMessage(PBM_SETPOS, static_cast<std::uintptr_t>(pos));
    const int width = static_cast<int>(bar.width() * (pos / 100.0));
    if (width != lastWidth) {
      ++figures.visibleSteps;
      lastWidth = width;
    }
  };
  using quorlex::DownloadPlan;
  setPos(DownloadPlan::HandedOver());
  setPos(DownloadPlan::Synced());
  setPos(DownloadPlan::HeaderDone(kHeaderData, kImageLength));
  for (int k = 1;; ++k) {
    const int done = std::min(kHeaderData + kContinuationData * k, kImageLength);
    const int pos = DownloadPlan::DataSent(uint32_t(done), kImageLength);
    if (pos != bar.SendMessage(PBM_GETPOS)) {
      setPos(pos);
    }
    if (done == kImageLength) {
      break;
    }
  }
  setPos(DownloadPlan::Succeeded());
  figures.paints = bar.PaintCount() - paintsBefore;
  return figures;
}

CTextProgressCtrl* g_bar = nullptr;
int g_lastWidth = -1;

void BM_DownloadProgress(benchmark::State& state) {
  RunFigures figures;
  for (auto _ : state) {
    figures = DriveDownload(*g_bar, g_lastWidth);
  }
  state.counters["setpos"] = figures.setPosCalls;
  state.counters["visible_steps"] = figures.visibleSteps;
  state.counters["paints"] = figures.paints;
}
BENCHMARK(BM_DownloadProgress)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  QApplication app(argc, argv);
  CTextProgressCtrl bar;
  bar.resize(kBarWidth, kBarHeight);
  bar.show();
  QApplication::processEvents();
  g_bar = &bar;

  const RunFigures first = DriveDownload(bar, g_lastWidth);
  const RunFigures again = DriveDownload(bar, g_lastWidth);
  QApplication::processEvents();
  for (const auto& [label, f] : {std::pair{"first download", first}, std::pair{"second download", again}}) {
    std::printf("%s: %d PBM_SETPOS, %d visible steps, %d paints -> %s\n", label, f.setPosCalls,
                f.visibleSteps, f.paints,
                f.paints == f.visibleSteps ? "one paint per visible step" : "GOAL MISSED");
  }

  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return first.paints == first.visibleSteps && again.paints == again.visibleSteps ? 0 : 1;
}
