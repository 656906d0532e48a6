// What both main windows show by the same rules: the series combo's
// entries, taken from the image store's table in its order (so a combo
// position is the series index the core loads), and the set of controls
// that show only while a writer is connected. Plain ints and UTF-8 texts:
// the header sits beside the system headers of either window.
#pragma once

#include <span>
#include <string>
#include <vector>

namespace quorlex {

// The series combo's entries, in SeriesTable() order.
std::vector<std::string> SeriesComboEntries();

// The control ids of the transform controls (the progress bar, the series
// combo and its label, the transform button and Cancel).
std::span<const int> TransformControls();
bool IsTransformControl(int id);

}  // namespace quorlex
