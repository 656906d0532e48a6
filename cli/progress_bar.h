// The command line's one progress bar: "[#####     ]  50%", the bar
// `width` cells wide. A percentage outside 0..100 is shown at the nearer
// end.
#pragma once

#include <string>

namespace quorlex {

std::string ProgressBarText(int percent, int width);

}  // namespace quorlex
