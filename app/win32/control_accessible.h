// What an assistive tool reads of a control the window draws itself (the
// progress bar, the update page's links): the control's answer to
// WM_GETOBJECT, an IAccessible object whose name, role, state, value and
// default action come from the control, and whose place, parent and
// neighbours are the system's standard ones for the window. oleacc.dll is
// loaded from the system folder only, when a tool first asks.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

namespace quorlex {

struct AccessibleFace {
  std::wstring name;
  long role = 0;   // ROLE_SYSTEM_...
  long state = 0;  // STATE_SYSTEM_... beyond the invisible, unavailable and focus states of the window
  std::wstring value;
  std::wstring description;
  std::wstring defaultAction;  // empty: none
};

struct AccessibleControl {
  // Read at each question, on the control's thread.
  std::function<AccessibleFace(HWND control)> describe;
  // The default action (only asked for when defaultAction is not empty);
  // it must not wait for the user (post what needs a box).
  std::function<void(HWND control)> act;
};

// The control's answer to WM_GETOBJECT(wParam, lParam): the object for
// OBJID_CLIENT; 0 (the system's own answer) for anything else or when the
// object cannot be made.
LRESULT AnswerGetObject(HWND control, WPARAM wParam, LPARAM lParam, const AccessibleControl& face);

}  // namespace quorlex
