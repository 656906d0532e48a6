// One script of progress-bar messages with the answer each must give, run
// against every message entry point of the bar: the shared model, the Qt
// control's SendMessage and the Win32 control's window procedure. Each
// step's answer depends on the state the earlier steps left. Texts travel
// as UTF-8 (const char*) in lParam; an entry point that takes another
// encoding converts them.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "quorlex/text_progress_model.h"

namespace quorlex::progress_script {

struct MessageStep {
  const char* what;
  unsigned msg;
  std::uintptr_t wParam;
  std::intptr_t lParam;
  long long expected;
  // The answer comes from the system's standard control underneath, which
  // only the Qt control and the model stand in for.
  bool standardControlAnswers = false;
};

inline std::intptr_t Text(const char* text) { return reinterpret_cast<std::intptr_t>(text); }
inline std::uintptr_t Int(int value) { return static_cast<std::uintptr_t>(static_cast<std::intptr_t>(value)); }
inline std::intptr_t MakeRange(unsigned low, unsigned high) {
  return static_cast<std::intptr_t>((low & 0xFFFF) | ((high & 0xFFFF) << 16));
}

inline const std::vector<MessageStep>& Script() {
  namespace m = progress_message;
  static const std::vector<MessageStep> script = {
      {"fresh position", m::kGetPos, 0, 0, 0},
      {"fresh upper limit", m::kGetRange, 0, 0, 100},
      {"fresh lower limit", m::kGetRange, 1, 0, 0},
      {"set position returns the old one", m::kSetPos, 40, 0, 0},
      {"position stored", m::kGetPos, 0, 0, 40},
      {"delta returns the old position", m::kDeltaPos, Int(5), 0, 40},
      {"delta applied", m::kGetPos, 0, 0, 45},
      {"negative delta", m::kDeltaPos, Int(-50), 0, 45},
      {"below the range is kept", m::kGetPos, 0, 0, -5},
      {"set step returns the old step", m::kSetStep, 10, 0, 1},
      {"step-it returns the old position", m::kStepIt, 0, 0, -5},
      {"step applied", m::kGetPos, 0, 0, 5},
      {"back to step 1", m::kSetStep, 1, 0, 10},
      {"to the top", m::kSetPos, 100, 0, 5},
      {"step-it at the top", m::kStepIt, 0, 0, 100},
      {"no wrap-around past the top", m::kGetPos, 0, 0, 101},
      {"16-bit range returns min low, max high", m::kSetRange, 0, MakeRange(10, 200), 100 << 16},
      {"new lower limit", m::kGetRange, 1, 0, 10},
      {"new upper limit", m::kGetRange, 0, 0, 200},
      {"32-bit range returns the packed old range", m::kSetRange32, Int(-5), 70000, 10 | (200 << 16)},
      {"32-bit lower limit", m::kGetRange, 1, 0, -5},
      {"32-bit upper limit", m::kGetRange, 0, 0, 70000},
      {"old 32-bit range comes back as low words", m::kSetRange, 0, MakeRange(0, 100), 0x1170FFFB},
      {"16-bit limits are unsigned", m::kSetRange, 0, MakeRange(0xFFFF, 0x8000), 100 << 16},
      {"lower limit not sign-extended", m::kGetRange, 1, 0, 0xFFFF},
      {"bar colour starts at default", m::kSetBarColor, 0, 0x0000FF, 0xFF000000LL},
      {"bar colour returns the previous one", m::kSetBarColor, 0, 0x00FF00, 0x0000FF},
      {"background colour starts at default", m::kSetBkColor, 0, 0x123456, 0xFF000000LL},
      {"background colour returns the previous one", m::kSetBkColor, 0, 0, 0x123456},
      {"text colour starts at default", m::kSetTextColor, 0, 0x00FFFF, 0xFF000000LL},
      {"text colour returns the previous one", m::kSetTextColor, 0, 0x0000FF, 0x00FFFF},
      {"show-text answers what the plain control answers", m::kShowText, 0, 0, 0},
      {"set text succeeds", m::kSetText, 0, Text("PASS"), 1},
      {"clearing the text succeeds", m::kSetText, 0, 0, 1},
      // Positions wrap at the ends of a 32-bit int instead of overflowing.
      {"to the largest position", m::kSetPos, Int(0x7FFFFFFF), 0, 101},
      {"delta past the largest position", m::kDeltaPos, Int(1), 0, 0x7FFFFFFF},
      {"wrapped to the smallest", m::kGetPos, 0, 0, -0x7FFFFFFF - 1},
      {"messages it does not know", 0x0410, 7, 7, 0, true},
  };
  return script;
}

// Runs the script through `send(msg, wParam, lParam)`; `standardControl`
// says whether the entry point has the system's control underneath (whose
// answers to the messages it does not know are its own).
template <class Send>
void Run(Send send, bool standardControl) {
  for (const MessageStep& step : Script()) {
    if (step.standardControlAnswers && standardControl) continue;
    EXPECT_EQ(static_cast<long long>(send(step.msg, step.wParam, step.lParam)), static_cast<long long>(step.expected))
        << step.what;
  }
}

}  // namespace quorlex::progress_script
