// The main window's shared lists: the series entries from the image
// store's table and the transform controls by their ids.
#include "quorlex/main_window_model.h"

#include <algorithm>
#include <array>

#include "quorlex/image_store.h"
#include "quorlex/messages.h"

namespace quorlex {
namespace {

constexpr std::array<int, 5> kTransformControls = {IDC_PROGRESS, IDC_COMBO_SERIES, IDC_STATIC_SERIES,
                                                   IDC_BTN_TRANSFORM, IDCANCEL};

}  // namespace

std::vector<std::string> SeriesComboEntries() {
  std::vector<std::string> entries;
  for (const SeriesEntry& entry : SeriesTable()) entries.emplace_back(entry.name);
  return entries;
}

std::span<const int> TransformControls() { return kTransformControls; }

bool IsTransformControl(int id) {
  return std::find(kTransformControls.begin(), kTransformControls.end(), id) != kTransformControls.end();
}

}  // namespace quorlex
