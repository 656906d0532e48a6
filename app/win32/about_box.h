// The About box (IDD_ABOUTBOX) with the firmware images in use: its texts
// in the current language, one row of cells a series, the headings in a
// bold face of the box's font.
#pragma once

#include <windows.h>

#include <vector>

#include "quorlex/window_images.h"

namespace quorlex {

// The box's dialog procedure; its parameter is the rows to show, a
// const std::vector<AboutImageRow>* that outlives the box.
INT_PTR CALLBACK AboutBoxProc(HWND about, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace quorlex
