// The states of the connection to the writer.
#pragma once

namespace quorlex {

// Disconnected: no device open or about to be. Connecting: a connect was
// handed to the worker and has not ended. Connected: the handshake
// succeeded and the device is open. Releasing: the window shows the
// disconnected look and the worker has yet to close the device.
enum class ConnState { Disconnected, Connecting, Connected, Releasing };
const char* ConnStateName(ConnState state);

}  // namespace quorlex
