// One run of the writer core for the command line's info and transform:
// connect, re-flash, and wait for each command to end.
#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "exit_codes.h"
#include "quorlex/hid_backend.h"
#include "quorlex/writer_core.h"
#include "terminal_port.h"

namespace quorlex {

// What to do when the system refuses a writer (Linux: the rules file).
std::string RulesHint();

// The combo position of a series named on the command line: its name in any
// letter case, ZK32A or ZK33A for their shared entry, or the position 0 to
// 4; nullopt when it names none.
std::optional<int> SeriesIndex(const std::string& name);

struct SessionOptions {
  // Each progress step becomes a JSON line on standard error.
  bool progressJson = false;
  // The images to use; null for the built-in ones.
  const IResourceTable* resources = nullptr;
  // The image is loaded already (a child of transform --all or watch,
  // from its parent's prepared file): a transform selects nothing and
  // takes no lock on the application-data folder.
  bool preparedImage = false;
  // Lets stand-in images go to writers reached through the system's HID;
  // for test benches only.
  bool allowStandInImages = false;
};

class Session {
 public:
  Session(std::shared_ptr<IHidBackend> backend, std::shared_ptr<TerminalPort> port, SessionOptions options = {});
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // Returns an exit status, kExitOk when connected.
  int Connect();
  // Re-flashes with the image of combo position `series`; an exit status.
  int Transform(int series);

  // The last error told to the user, in one line.
  const std::string& LastError() const { return m_lastError; }
  // The SHA-256 of the image of the last transform (the one sent when a
  // download ran); empty when no image was prepared.
  std::string ImageSha256() const;

  CWriterCore& Core() { return *m_core; }

 private:
  // Waits until the command handed over after `ended` was read has ended.
  // The count is read before the hand-over, so that a command ending at
  // once is never missed.
  void WaitForEnd(uint64_t ended);
  void Error(const std::string& text);

  std::shared_ptr<TerminalPort> m_port;
  std::shared_ptr<CWriterCore> m_core;
  std::atomic<CWriterCore*> m_rawCore{nullptr};
  std::string m_lastError;
  const IResourceTable* m_resources = nullptr;
  bool m_preparedImage = false;
  mutable std::mutex m_shaLock;
  std::string m_imageSha256;  // under m_shaLock: the progress lines read it on the worker
};

}  // namespace quorlex
