/*
 * Draws the bar with cells rounded down: 55 percent of 10 cells fills five, and only 100 fills
 * them all.
 */
#include "progress_bar.h"

#include <cstdio>

namespace quorlex {

std::string ProgressBarText(int percent, int width) {
  const int p = percent < 0 ? 0 : percent > 100 ? 100 : percent;
  const int filled = p * width / 100;
  char number[8];
  std::snprintf(number, sizeof number, "%3d%%", p);
  return "[" + std::string(size_t(filled), '#') + std::string(size_t(width - filled), ' ') + "] " + number;
}

}  // namespace quorlex
