// What the launcher does alike on every system: RunCaptured, over
// ChildProcess and ReadAny (posix/, windows/).
#include "quorlex/child_process.h"

#include <algorithm>

namespace quorlex {

using Clock = std::chrono::steady_clock;

CapturedRun RunCaptured(const std::vector<std::string>& argv, std::chrono::milliseconds limit,
                        std::size_t maxBytes) {
  CapturedRun run;
  ChildProcess child;
  ChildCommand command;
  command.argv = argv;
  command.searchPath = true;
  command.captureErr = false;
  run.startError = child.Start(command);
  if (run.startError != 0) return run;
  const auto deadline = Clock::now() + limit;
  ChildProcess* const one[] = {&child};
  while (child.IsOpen(ChildStream::kOut) && Clock::now() < deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    for (ChildChunk& chunk : ReadAny(one, left)) {
      if (run.out.size() < maxBytes) run.out.append(chunk.bytes, 0, maxBytes - run.out.size());
    }
  }
  // The output may close long before the end: the same limit holds for it.
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
  if (!child.WaitExit(std::max(left, std::chrono::milliseconds(0)))) {
    run.timedOut = true;
    child.Kill();
    child.WaitExit(std::chrono::seconds(5));
    return run;
  }
  run.exit = child.Exit();
  return run;
}

}  // namespace quorlex
