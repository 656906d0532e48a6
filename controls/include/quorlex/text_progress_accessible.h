// What assistive tools see of the text progress bar: a progress bar whose
// value runs over the control's range, whose value text is the text drawn
// across it ("42%", or the text given to it), and whose name is its
// accessible name ("Progress" when none is set).
#pragma once

namespace quorlex {

// Registers the interface with Qt's accessibility once per process; the
// control's constructor calls it.
void InstallTextProgressAccessibility();

}  // namespace quorlex
