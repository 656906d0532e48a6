// The control ids the windows share, checked at compile time: the Qt
// window and the page scan name them as constants (quorlex/messages.h,
// quorlex/update_ids.h), the Win32 window's resource script as macros
// (win32/resource.h). The constants are taken first, the macros after, and
// every pair must agree; built into both windows, so either build stops on
// a mismatch. No code.
#include "quorlex/messages.h"
#include "quorlex/update_ids.h"

// Every id both sides name.
#define QUORLEX_SHARED_CONTROL_IDS(X)                                                                  \
  X(IDC_COMBO_SERIES) X(IDC_BTN_TRANSFORM) X(IDC_PROGRESS) X(IDC_BTN_CONNECT) X(IDC_STATIC_STATUS)     \
  X(IDC_BTN_MINIMIZE) X(IDC_BTN_CLOSE) X(IDC_STATIC_SERIES) X(IDC_BTN_UPDATE) X(IDD_UPDATE_PAGE)       \
  X(IDC_STATIC_ZK37E_WRITER) X(IDC_STATIC_ZK37E_WRITER_VER) X(IDC_LINK_ZK37E_WRITER)                   \
  X(IDC_STATIC_ZK37E_IDE) X(IDC_STATIC_ZK37E_IDE_VER) X(IDC_LINK_ZK37E_IDE)                            \
  X(IDC_STATIC_ZK31_IDE) X(IDC_STATIC_ZK31_IDE_VER) X(IDC_LINK_ZK31_IDE)                               \
  X(IDC_STATIC_ZK32_IDE) X(IDC_STATIC_ZK32_IDE_VER) X(IDC_LINK_ZK32_IDE)                               \
  X(IDC_STATIC_ZK33_IDE) X(IDC_STATIC_ZK33_IDE_VER) X(IDC_LINK_ZK33_IDE)                               \
  X(IDC_STATIC_ZK34_IDE) X(IDC_STATIC_ZK34_IDE_VER) X(IDC_LINK_ZK34_IDE)

namespace quorlex::control_ids {

// The constants, under names the macros below do not reach.
#define QUORLEX_TAKE_CONSTANT(name) constexpr int kShared_##name = ::quorlex::name;
QUORLEX_SHARED_CONTROL_IDS(QUORLEX_TAKE_CONSTANT)
#undef QUORLEX_TAKE_CONSTANT

}  // namespace quorlex::control_ids

#include "win32/resource.h"

namespace quorlex::control_ids {

#define QUORLEX_CHECK_ID(name) \
  static_assert(kShared_##name == (name), #name " differs between win32/resource.h and the shared headers");
QUORLEX_SHARED_CONTROL_IDS(QUORLEX_CHECK_ID)
#undef QUORLEX_CHECK_ID

}  // namespace quorlex::control_ids
