// Why a writer cannot be opened, on Linux: hidapi's open of the hidraw
// node sets errno itself, so nothing is asked beforehand.
#include "quorlex/hid_open_check.h"

namespace quorlex {

int HidOpenBlocker(const std::string&) { return 0; }

}  // namespace quorlex
