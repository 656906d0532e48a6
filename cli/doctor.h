// `quorlex-cli doctor`: why a writer can or cannot be opened, one line per
// check, each with OK or what to do.
#pragma once

#include <ostream>

#include "exit_codes.h"
#include "quorlex/hid_backend.h"

namespace quorlex {

// Exit statuses of doctor: those of the other commands, and one of its own.
constexpr int kDoctorWriterOpens = kExitOk;
constexpr int kDoctorNoWriter = kExitNoWriter;
constexpr int kDoctorCannotOpen = 4;  // writers found, none of them opens

// Runs every check against `backend` and prints one line each to `out`:
// the writers present and whether each opens; each writer node's owner,
// mode and ACL; whether 60-quorlex.rules lies where udev reads it; whether
// udev gave each node the uaccess tag (udevadm); whether the user has an
// active session at a seat (loginctl); the hidapi and Qt versions. Every
// external command is optional: a missing one is reported and its check
// skipped. `simulated` says the backend is the simulated writer, whose
// nodes do not exist as files. Needs no display.
int RunDoctor(IHidBackend& backend, bool simulated, std::ostream& out);

}  // namespace quorlex
