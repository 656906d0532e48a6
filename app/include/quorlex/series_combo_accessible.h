// What assistive tools see of the window's drop-down lists (the IC series
// box): a combo box named by its accessible name, its current entry as the
// value, and each entry as a list item, selected when it is the current
// one, with a Press action that chooses it exactly as a click in the open
// list does (the selection is made and reported as the user's). The list
// opens and closes with the box's own Press or ShowMenu action.
#pragma once

namespace quorlex {

// Registers the interface with Qt's accessibility once per process.
void InstallSeriesComboAccessibility();

}  // namespace quorlex
