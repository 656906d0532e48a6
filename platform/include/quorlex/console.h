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

#ifdef _WIN32
// The command line's start on Windows: its standard output and error that
// reach a console show the program's UTF-8 as the characters themselves
// (written to the console as UTF-16), whatever the console's code page;
// they still count as a terminal. False when that could not be set up.
bool WriteConsoleInUtf16();
// Whether that relay carries the output to a console, which then shows
// every character.
bool ConsoleRelayed();
#endif

}  // namespace quorlex
