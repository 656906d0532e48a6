// The progress bar's message script through the Win32 control's window
// procedure: a standard progress control taken over by
// AttachTextProgress, driven with SendMessageW, texts sent as UTF-16.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <string>

#include "progress_message_script.h"
#include "text_progress_ctrl.h"

namespace quorlex {
namespace {

TEST(TextProgressWin32, AnswersTheMessageScript) {
  INITCOMMONCONTROLSEX init{sizeof init, ICC_PROGRESS_CLASS};
  ASSERT_TRUE(InitCommonControlsEx(&init));
  HWND parent = CreateWindowExW(0, L"STATIC", L"parent", WS_OVERLAPPEDWINDOW, 0, 0, 400, 100, nullptr, nullptr,
                                GetModuleHandleW(nullptr), nullptr);
  ASSERT_NE(parent, nullptr);
  HWND bar = CreateWindowExW(0, PROGRESS_CLASSW, L"", WS_CHILD | WS_VISIBLE, 0, 0, 300, 20, parent, nullptr,
                             GetModuleHandleW(nullptr), nullptr);
  ASSERT_NE(bar, nullptr);
  ASSERT_TRUE(AttachTextProgress(bar));
  progress_script::Run(
      [&](unsigned msg, std::uintptr_t w, std::intptr_t l) -> long long {
        if (msg == WM_SETTEXT && l != 0) {
          const std::string text(reinterpret_cast<const char*>(l));
          const std::wstring wide(text.begin(), text.end());  // the script's texts are ASCII
          return SendMessageW(bar, msg, w, reinterpret_cast<LPARAM>(wide.c_str()));
        }
        return SendMessageW(bar, msg, w, l);
      },
      true);
  DestroyWindow(parent);
}

}  // namespace
}  // namespace quorlex
