// What the emulated writer presents on the bus: its USB descriptors (a
// full-speed HID device with one 64-byte input and one 64-byte output
// report on two interrupt endpoints, the writer's vendor and product id)
// and its answers to the standard and HID class requests on endpoint 0.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace quorlex::emulated {

constexpr uint8_t EP_IN = 0x81;
constexpr uint8_t EP_OUT = 0x01;
constexpr int MAX_PACKET = 64;

// The setup stage of a control transfer.
struct SetupRequest {
  uint8_t requestType = 0;
  uint8_t request = 0;
  uint16_t value = 0;
  uint16_t index = 0;
  uint16_t length = 0;
};

// The device's answer to a control request: the data stage of an IN
// request (cut to the length asked for), empty for an OUT request it
// accepts, or nothing when the device stalls the request.
std::optional<std::vector<uint8_t>> AnswerControl(const SetupRequest& setup);

}  // namespace quorlex::emulated
