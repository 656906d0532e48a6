// The pace of an exchange as the writer's answers show it: given every
// answer read from the writer (when it was seen, the packet number it
// carries), the time between consecutive answers over the longest run
// whose numbers go up by two each time (2, 4, 6, ...), that is one
// command's packets, each answered before the next was sent. The first
// gap of the run is left out: before it the sender is still setting up
// (a download's header follows its sync; a benchmark's first timed round
// trip follows its own sync). Answers outside the run (a handshake, a
// warm-up, a stale answer) are not counted.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace quorlex::bench {

struct Answer {
  double micros;    // when it was seen, on a monotonic clock
  uint32_t number;  // the packet number it carries
};

struct Pace {
  size_t first = 0;          // index of the run's first answer
  std::vector<double> gaps;  // microseconds between its answers, the first gap left out
};

inline Pace PaceOf(const std::vector<Answer>& answers) {
  size_t bestStart = 0, bestLength = 0;
  for (size_t start = 0; start < answers.size();) {
    size_t end = start + 1;
    while (end < answers.size() && answers[end].number == answers[end - 1].number + 2) ++end;
    if (end - start > bestLength) {
      bestStart = start;
      bestLength = end - start;
    }
    start = end;
  }
  Pace pace;
  pace.first = bestStart;
  for (size_t i = bestStart + 2; i < bestStart + bestLength; ++i)
    pace.gaps.push_back(answers[i].micros - answers[i - 1].micros);
  return pace;
}

}  // namespace quorlex::bench
