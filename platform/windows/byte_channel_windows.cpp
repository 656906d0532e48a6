// The child's byte channel on Windows: a duplex byte-mode named pipe with
// one instance, rejecting remote clients, under a name made of this
// process's id and 128 random bits; this process connects the client end
// itself before the child gets it.
#include "quorlex/byte_channel.h"

#include <windows.h>

#include <cwchar>
#include <random>

namespace quorlex {
namespace {

HANDLE AsHandle(ByteChannel channel) { return reinterpret_cast<HANDLE>(channel); }

}  // namespace

bool OpenChannelPair(ByteChannel* here, ByteChannel* child) {
  std::random_device random;
  wchar_t name[96];
  std::swprintf(name, 96, L"\\\\.\\pipe\\quorlex-watch-%lu-%08x%08x%08x%08x", GetCurrentProcessId(), random(),
                random(), random(), random());
  HANDLE server = CreateNamedPipeW(name, PIPE_ACCESS_DUPLEX | FILE_FLAG_FIRST_PIPE_INSTANCE,
                                   PIPE_TYPE_BYTE | PIPE_READMODE_BYTE | PIPE_WAIT | PIPE_REJECT_REMOTE_CLIENTS, 1,
                                   65536, 65536, 0, nullptr);
  if (server == INVALID_HANDLE_VALUE) return false;
  HANDLE client = CreateFileW(name, GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  if (client == INVALID_HANDLE_VALUE) {
    CloseHandle(server);
    return false;
  }
  if (!ConnectNamedPipe(server, nullptr) && GetLastError() != ERROR_PIPE_CONNECTED) {
    CloseHandle(server);
    CloseHandle(client);
    return false;
  }
  *here = reinterpret_cast<ByteChannel>(server);
  *child = reinterpret_cast<ByteChannel>(client);
  return true;
}

bool ChannelWriteAll(ByteChannel channel, const void* data, size_t length) {
  const char* p = static_cast<const char*>(data);
  while (length > 0) {
    DWORD n = 0;
    if (!WriteFile(AsHandle(channel), p, DWORD(length), &n, nullptr) || n == 0) return false;
    p += n;
    length -= n;
  }
  return true;
}

bool ChannelReadAll(ByteChannel channel, void* data, size_t length) {
  char* p = static_cast<char*>(data);
  while (length > 0) {
    DWORD n = 0;
    if (!ReadFile(AsHandle(channel), p, DWORD(length), &n, nullptr) || n == 0) return false;
    p += n;
    length -= n;
  }
  return true;
}

void ChannelClose(ByteChannel channel) {
  if (channel != kNoChannel && channel != 0) CloseHandle(AsHandle(channel));
}

}  // namespace quorlex
