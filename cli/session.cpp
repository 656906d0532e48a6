// The command line's run of the writer core.
#include "session.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <thread>

namespace quorlex {

const char* const kRulesHint =
    "install the udev rules file 60-quorlex.rules (see the README) and plug the writer in again";

Session::Session(std::shared_ptr<IHidBackend> backend, std::shared_ptr<TerminalPort> port) : m_port(std::move(port)) {
  CWriterCore::Options options;
  options.backend = std::move(backend);
  options.window = m_port;
  m_core = std::make_shared<CWriterCore>(options);
  m_core->StartWorker();
}

Session::~Session() {
  m_port->FinishProgress();
  // Let the worker go and wait briefly until it has let go of the core,
  // so nothing runs while the process ends.
  std::weak_ptr<CWriterCore> watch = m_core;
  m_core->OnDestroy();
  m_core.reset();
  for (int i = 0; i < 200 && !watch.expired(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
}

int Session::Connect() {
  const uint64_t ended = m_core->CommandsEnded();
  m_core->OnBnClickedConnect();
  WaitForEnd(ended);
  if (m_core->m_bConnected.load() == 1) return kExitOk;
  if (m_core->LastOpenError() == EACCES) {
    std::fprintf(stderr, "quorlex-cli: a writer was found but cannot be opened: permission denied; %s\n",
                 kRulesHint);
    return kExitNoWriter;
  }
  for (const std::string& box : m_port->Boxes())
    if (box == "No such USB device") return kExitNoWriter;
  std::fprintf(stderr, "quorlex-cli: the writer's boot loader did not complete the handshake\n");
  return kExitFailed;
}

int Session::Transform(int series) {
  m_port->SetSeriesSelection(series);
  m_core->OnCbnSelchangeSeries();
  if (g_nImageLength.load() == 0) {
    std::fprintf(stderr, "quorlex-cli: the image of %s could not be prepared in %s\n",
                 SeriesTable()[size_t(series)].name,
                 AppDataFolder().empty() ? "the application-data folder" : (AppDataFolder() + "/temp.bin").c_str());
    return kExitFailed;
  }
  const uint64_t ended = m_core->CommandsEnded();
  m_core->OnBnClickedTransform();
  WaitForEnd(ended);
  m_port->FinishProgress();
  if (m_core->LastCommandResult() == 1) return kExitOk;
  bool explained = false;
  for (const std::string& box : m_port->Boxes())
    explained = explained || box.rfind("Verification failed", 0) == 0;
  if (!explained)
    std::fprintf(stderr, "quorlex-cli: the download failed at %d%%; the writer keeps its boot loader, try again\n",
                 m_core->LastProgress());
  return kExitFailed;
}

void Session::WaitForEnd(uint64_t ended) {
  while (!m_core->WaitForCommandsEnded(ended + 1, 1000)) {
  }
}

}  // namespace quorlex
