// The command line's run of the writer core.
#include "session.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <thread>

#include "json_output.h"
#include "quorlex/same_no_case.h"
#include "quorlex/tr.h"

namespace quorlex {

std::string RulesHint() {
  return i18n::Tr("Cli", "install the udev rules file 60-quorlex.rules (see the README) and plug the writer in again");
}

// The whole entry is tried first, then either half of the shared entry, then one digit, so "zk33a"
// gives 1 and "3" gives 3. The length test keeps "12" from passing as 1.
std::optional<int> SeriesIndex(const std::string& name) {
  const auto& table = SeriesTable();
  for (size_t i = 0; i < table.size(); ++i)
    if (SameNoCase(name, table[i].name)) return int(i);
  if (SameNoCase(name, "ZK32A") || SameNoCase(name, "ZK33A")) return 1;
  if (name.size() == 1 && name[0] >= '0' && name[0] <= '4') return name[0] - '0';
  return std::nullopt;
}

Session::Session(std::shared_ptr<IHidBackend> backend, std::shared_ptr<TerminalPort> port, SessionOptions sessionOptions)
    : m_port(std::move(port)), m_resources(sessionOptions.resources), m_preparedImage(sessionOptions.preparedImage) {
  CWriterCore::Options options;
  options.backend = std::move(backend);
  options.window = m_port;
  options.resources = sessionOptions.resources;
  options.allowStandInImages = sessionOptions.allowStandInImages;
  if (sessionOptions.progressJson) {
    options.window = std::make_shared<ProgressStepPort>(m_port, [this](int percent) {
      // Called on the worker, which co-owns the core while it runs.
      std::fprintf(stderr, "%s\n", ProgressLine(m_rawCore.load()->DevicePath(), percent, ImageSha256()).c_str());
      std::fflush(stderr);
    });
  }
  m_core = std::make_shared<CWriterCore>(options);
  m_rawCore.store(m_core.get());
  m_core->StartWorker();
}

Session::~Session() {
  m_port->FinishProgress();
  // Let the worker go and wait briefly until it has let go of the core,
  // so nothing runs while the process ends.
  std::weak_ptr<CWriterCore> watch = m_core;
  // The order matters: while m_core is held, the weak pointer cannot expire, so this reference is
  // dropped before the wait. The wait ends after 200 turns of 5 ms, about a second, even if the
  // worker still holds the core.
  m_core->OnDestroy();
  m_core.reset();
  for (int i = 0; i < 200 && !watch.expired(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
}

int Session::Connect() {
  const uint64_t ended = m_core->CommandsEnded();
  m_core->OnBnClickedConnect();
  WaitForEnd(ended);
  const CommandEnd end = m_core->LastCommandEnd();
  switch (end.outcome) {
    case Outcome::Success: break;
    case Outcome::NoPermission:
#ifdef _WIN32
      Error(i18n::Tr("Cli", "a writer was found but cannot be opened: access denied"));
#else
      Error(i18n::Fill(i18n::Tr("Cli", "a writer was found but cannot be opened: permission denied; %1"),
                       {RulesHint()}));
#endif
      break;
    case Outcome::NoWriter: m_lastError = end.text; break;
    default: Error(i18n::Tr("Cli", "the writer's boot loader did not complete the handshake")); break;
  }
  return ExitCodeFor(end.outcome);
}

std::string Session::ImageSha256() const {
  std::lock_guard<std::mutex> lock(m_shaLock);
  return m_imageSha256;
}

int Session::Transform(int series) {
  m_port->SetSeriesSelection(series);
  if (!m_preparedImage) m_core->OnCbnSelchangeSeries();
  if (g_nImageLength.load() == 0) {
    const ImageInfo* info = m_resources ? m_resources->Info(SeriesTable()[size_t(series)].resourceId) : nullptr;
    if (info && info->state == ImageState::Refused) {
      Error(info->reason);
      return ExitCodeFor(Outcome::ImageRefused);
    }
    Error(i18n::Fill(i18n::Tr("Cli", "the image of %1 could not be prepared: %2"),
                     {SeriesTable()[size_t(series)].name, m_core->ImageError()}));
    return ExitCodeFor(Outcome::NoImage);
  }
  {
    std::lock_guard<std::mutex> lock(m_shaLock);
    m_imageSha256 = m_core->LoadedImageInfo().sha256;
  }
  const uint64_t ended = m_core->CommandsEnded();
  const Outcome handed = m_core->OnBnClickedTransform();
  if (handed != Outcome::Running) {
    // The outcome's name is the stable token the documents use.
    Error(i18n::Fill(i18n::Tr("Cli", "the transform was refused: %1"), {OutcomeName(handed)}));
    return ExitCodeFor(handed);
  }
  WaitForEnd(ended);
  m_port->FinishProgress();
  const CommandEnd end = m_core->LastCommandEnd();
  if (const std::string sent = m_core->LastImageSha256(); !sent.empty()) {
    std::lock_guard<std::mutex> lock(m_shaLock);
    m_imageSha256 = sent;
  }
  switch (end.outcome) {
    case Outcome::Success: break;
    case Outcome::NoChecksum:
    case Outcome::ChecksumMismatch: m_lastError = end.text; break;
    case Outcome::StandInImage:
    case Outcome::ImageRefused: {
      // Nothing was sent; the core's box says why, once.
      const std::vector<std::string> boxes = m_port->Boxes();
      if (!boxes.empty() && boxes.back() == end.text) m_lastError = end.text;
      else Error(end.text);
      break;
    }
    default: {
      const std::string percent = std::to_string(m_core->LastProgress());
      Error(i18n::Fill(i18n::Tr("Cli", "the download failed at %1%; the writer keeps its boot loader, try again"),
                       {percent}));
      if (!end.text.empty())
        m_lastError = i18n::Fill(i18n::Tr("Cli", "%1 (the download failed at %2%)"), {end.text, percent});
      break;
    }
  }
  return ExitCodeFor(end.outcome);
}

void Session::WaitForEnd(uint64_t ended) {
  // Repeats until the count is reached, with no overall limit: a count of 7 read before the
  // hand-over waits for 8.
  while (!m_core->WaitForCommandsEnded(ended + 1, 1000)) {
  }
}

void Session::Error(const std::string& text) {
  m_lastError = text;
  std::fprintf(stderr, "quorlex-cli: %s\n", text.c_str());
}

}  // namespace quorlex
