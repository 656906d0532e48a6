// The child's byte channel on POSIX systems: a Unix stream socket pair,
// close-on-exec (the launcher places the child's end), written with
// MSG_NOSIGNAL so that a child gone fails the write instead of raising
// SIGPIPE.
#include "quorlex/byte_channel.h"

#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

namespace quorlex {

bool OpenChannelPair(ByteChannel* here, ByteChannel* child) {
  int pair[2];
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair) != 0) return false;
  *here = pair[0];
  *child = pair[1];
  return true;
}

bool ChannelWriteAll(ByteChannel channel, const void* data, size_t length) {
  const char* p = static_cast<const char*>(data);
  while (length > 0) {
    ssize_t n = send(int(channel), p, length, MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    p += n;
    length -= size_t(n);
  }
  return true;
}

bool ChannelReadAll(ByteChannel channel, void* data, size_t length) {
  char* p = static_cast<char*>(data);
  while (length > 0) {
    ssize_t n = read(int(channel), p, length);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    p += n;
    length -= size_t(n);
  }
  return true;
}

void ChannelClose(ByteChannel channel) {
  if (channel >= 0) close(int(channel));
}

}  // namespace quorlex
