// Ctrl-C for a command that starts children and decides itself what they
// do, and the children's side of it.
//
// The parent counts each Ctrl-C (on POSIX systems SIGINT and SIGTERM, on
// Windows the console's Ctrl-C and Ctrl-Break) instead of ending, and its
// event loop waits on InterruptWaitHandle() with everything else. A child
// started `detached` (child_process.h) gets no Ctrl-C from the terminal;
// it ignores Ctrl-C anyway, and is asked to give up by its parent alone:
// ChildProcess::GiveUp() sends SIGTERM on POSIX systems and one byte on its
// standard input on Windows (a console's Ctrl-C would reach every child at
// once, and a process cannot be sent anything gentler than its end). The
// end of that input alone, as when the parent is killed, gives nothing up.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>

namespace quorlex {

// Parent side: from now on Ctrl-C is counted. False with the reason when
// the system could not set it up.
bool CatchInterrupts(std::string* error);
// What a wait takes to wake on a Ctrl-C: a descriptor that is readable
// (POSIX) or an event that is set (Windows).
std::intptr_t InterruptWaitHandle();
// The Ctrl-Cs since the last call.
int TakeInterrupts();
// Ctrl-C ends the program again (Windows; nothing elsewhere).
void ReleaseInterrupts();

// Child side: Ctrl-C is ignored, and `giveUp` turns true when the parent
// asks this process to give up.
void ListenForGiveUp(std::atomic<bool>* giveUp);

}  // namespace quorlex
