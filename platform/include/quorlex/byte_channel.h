// A duplex byte channel between this process and a child it starts: a
// stream socket pair on POSIX systems, on Windows a named pipe under an
// unguessable name that takes one client (this process), so that no other
// program can reach it. One end stays here; the other is handed to the
// child by the launcher (ChildCommand::channel), which tells the child the
// number it knows its end by. A channel is its system's descriptor or
// handle, as a number.
#pragma once

#include <cstddef>
#include <cstdint>

namespace quorlex {

using ByteChannel = std::intptr_t;
inline constexpr ByteChannel kNoChannel = -1;

// Makes the pair; false when the system could not.
bool OpenChannelPair(ByteChannel* here, ByteChannel* child);
// Writes or reads exactly `length` bytes; false once the other end is gone
// (a write to a closed channel fails, never ends the program).
bool ChannelWriteAll(ByteChannel channel, const void* data, size_t length);
bool ChannelReadAll(ByteChannel channel, void* data, size_t length);
void ChannelClose(ByteChannel channel);

}  // namespace quorlex
