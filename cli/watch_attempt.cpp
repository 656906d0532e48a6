// The child side of watch: one writer, one transform, one document.
#include "watch_attempt.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <memory>
#include <thread>

#include "json_output.h"
#include "quorlex/hidapi_backend.h"
#include "quorlex/interrupts.h"
#include "quorlex/isp.h"
#include "quorlex/outcome.h"
#include "quorlex/tr.h"
#include "session.h"
#include "session_image.h"
#include "terminal_port.h"
#include "watch_sim_bus.h"
#include "writer_filter.h"

namespace quorlex {
namespace {

std::atomic<bool> g_giveUp{false};

// Whether the writer is gone from the bus. A removal fails the read at
// once; the bus may list the node a moment longer, so it is asked again
// for up to a second.
bool Gone(IHidBackend& backend, const std::string& path) {
  for (int i = 0; i < 20; ++i) {
    bool listed = false;
    for (const HidDeviceInfo& info : backend.Enumerate())
      if (info.path == path && IsWriter(info)) listed = true;
    if (!listed) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return false;
}

// Disconnects a connected writer with nothing handed to the worker: the
// worker sends the farewell and closes it at its next poll, which is waited
// for (briefly) so that the farewell goes out before the session ends.
void LeaveWriter(CWriterCore& core) {
  core.Disconnect();
  for (int i = 0; i < 200 && core.State() == ConnState::Releasing; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
}

}  // namespace

int RunAttempt(const AttemptOptions& options) {
  // Ctrl-C belongs to the watch process; SIGTERM from it gives up (on
  // Windows a byte on standard input).
  ListenForGiveUp(&g_giveUp);
#ifdef _WIN32
  // Tells watch that this process has come up (see watch_wait.cpp).
  std::fputs("{\"event\":\"started\"}\n", stderr);
  std::fflush(stderr);
#endif

  std::shared_ptr<IHidBackend> bus;
  if (options.simFd >= 0) {
    bus = std::make_shared<SimBusBackend>(options.simFd);
  } else {
    bus = std::make_shared<HidapiBackend>();
  }
  auto backend = std::make_shared<OnePathBackend>(bus, options.device);

  // The session's image, as watch checked it; no lock, no temp.bin.
  AttemptRecord outcome;
  {
    std::string error;
    if (!LoadPreparedImage(options.preparedImage, options.preparedSha256, options.series, &error)) {
      outcome.result = kResultImageRefused;
      outcome.error = error;
      std::printf("%s\n", DumpJson(OutcomeJson(outcome)).c_str());
      return kExitFailed;
    }
  }

  SessionOptions sessionOptions;
  sessionOptions.progressJson = true;
  sessionOptions.preparedImage = true;
  sessionOptions.allowStandInImages = options.allowStandIns;
  int status;
  {
    Session session(backend, std::make_shared<TerminalPort>(stderr, stderr, false), sessionOptions);
    // A give-up disconnects the writer (with the farewell once connected),
    // but never while the connect or the download is handed to the writer's
    // worker and not yet taken by it: a disconnect then drops the command,
    // whose end this process would wait for for ever (a give-up that comes
    // as the process starts, before its first packet, meets exactly that).
    // So it is carried out by this thread between the two commands, and by
    // the watcher below only once the download has begun on the worker
    // (its image checksum is known from then on); one during the connect's
    // handshake waits for the handshake's end, a few packets at most.
    CWriterCore& core = session.Core();
    std::atomic<bool> done{false};
    std::atomic<bool> downloading{false};
    std::atomic<bool> gaveUp{false};
    std::thread watcher([&] {
      while (!done.load()) {
        if (g_giveUp && downloading.load() && core.LastImageChecksum() != -1 && !gaveUp.exchange(true))
          core.Disconnect();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
      }
    });
    if (g_giveUp) {
      // Given up before the writer was touched.
      gaveUp = true;
      status = kExitFailed;
    } else {
      status = session.Connect();
    }
    if (status == kExitOk) {
      outcome.version = core.m_byFwVersion.load();
      outcome.deviceId = core.m_dwDeviceId.load();
      outcome.config0 = core.m_dwConfig0.load();
      outcome.config1 = core.m_dwConfig1.load();
      if (g_giveUp) {
        gaveUp = true;
        status = kExitFailed;
        LeaveWriter(core);
      } else {
        downloading = true;
        status = session.Transform(options.series);
      }
      outcome.imageSize = g_nImageLength.load();
      outcome.imageChecksum = core.LastImageChecksum();
      outcome.writerChecksum = core.LastDeviceChecksum();
      outcome.imageSha256 = session.ImageSha256();
    }
    done.store(true);
    watcher.join();
    const Outcome ended = core.LastCommandEnd().outcome;
    outcome.error = session.LastError();
    if (status == kExitOk) {
      outcome.result = kResultSuccess;
      outcome.error.clear();
    } else if (status == kExitNoWriter) {
      outcome.result = Gone(*bus, options.device) ? kResultUnplugged : kResultNoWriter;
    } else if (gaveUp.load()) {
      outcome.result = kResultTransferFailed;
      outcome.error = i18n::Tr("Cli", "given up on a second interrupt; re-flash this writer");
    } else if (ended == Outcome::StandInImage) {
      outcome.result = kResultStandIn;
    } else if (ended == Outcome::ImageRefused) {
      outcome.result = kResultImageRefused;
    } else if (ended == Outcome::NoChecksum || ended == Outcome::ChecksumMismatch) {
      outcome.result = kResultVerifyFailed;
    } else if (Gone(*bus, options.device)) {
      outcome.result = kResultUnplugged;
      outcome.error = i18n::Tr("Cli", "the writer was pulled out during the transform");
    } else {
      outcome.result = kResultTransferFailed;
    }
  }
  std::printf("%s\n", DumpJson(OutcomeJson(outcome)).c_str());
  std::fflush(stdout);
  return status == kExitOk ? kExitOk : kExitFailed;
}

}  // namespace quorlex
