// The command line's terminal: whether a stream reaches one, and what a
// reader that went away does to a writer.
#pragma once

#include <cstdio>

namespace quorlex {

// True when `stream` is connected to a terminal (or console).
bool IsTerminal(std::FILE* stream);

// A write to a pipe whose reader has gone fails with an error instead of
// ending the program.
void IgnoreBrokenPipes();

}  // namespace quorlex
