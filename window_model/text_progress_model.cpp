// The progress model's message codes checked against the codes the Qt
// window's callers send (quorlex/messages.h); the Win32 window checks them
// against the system's headers.
#include "quorlex/text_progress_model.h"

#include "quorlex/messages.h"

namespace quorlex {
namespace m = progress_message;
static_assert(m::kSetText == WM_SETTEXT && m::kGetText == WM_GETTEXT);
static_assert(m::kSetRange == PBM_SETRANGE && m::kSetPos == PBM_SETPOS && m::kDeltaPos == PBM_DELTAPOS);
static_assert(m::kSetStep == PBM_SETSTEP && m::kStepIt == PBM_STEPIT && m::kSetRange32 == PBM_SETRANGE32);
static_assert(m::kGetRange == PBM_GETRANGE && m::kGetPos == PBM_GETPOS);
static_assert(m::kSetBarColor == PBM_SETBARCOLOR && m::kSetBkColor == PBM_SETBKCOLOR);
static_assert(m::kSetTextColor == WM_TPC_SETTEXTCOLOR && m::kShowText == WM_TPC_SHOWTEXT);
}  // namespace quorlex
