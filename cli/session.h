// One run of the writer core for the command line's info and transform:
// connect, re-flash, and wait for each command to end.
#pragma once

#include <memory>

#include "quorlex/hid_backend.h"
#include "quorlex/writer_core.h"
#include "terminal_port.h"

namespace quorlex {

constexpr int kExitOk = 0;
constexpr int kExitFailed = 1;
constexpr int kExitUsage = 2;
constexpr int kExitNoWriter = 3;

extern const char* const kRulesHint;

class Session {
 public:
  Session(std::shared_ptr<IHidBackend> backend, std::shared_ptr<TerminalPort> port);
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // Returns an exit status, kExitOk when connected.
  int Connect();
  // Re-flashes with the image of combo position `series`; an exit status.
  int Transform(int series);

  CWriterCore& Core() { return *m_core; }

 private:
  // Waits until the command handed over after `ended` was read has ended.
  // The count is read before the hand-over, so that a command ending at
  // once is never missed.
  void WaitForEnd(uint64_t ended);

  std::shared_ptr<TerminalPort> m_port;
  std::shared_ptr<CWriterCore> m_core;
};

}  // namespace quorlex
