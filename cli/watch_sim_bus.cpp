// Requests and answers of the simulated bus. A request is an operation
// byte, two 32-bit numbers and a payload with its 32-bit length; an answer
// is a 32-bit result and a payload with its length (all little-endian):
//   'E' enumerate: result = number of interfaces; payload = for each, vendor
//       and product id (16 bits each), path length (16 bits), path
//   'O' open the path in the payload: result 0, or an errno value
//   'W' write the payload, a = time-out: result as IHidDevice::Write
//   'R' read, a = capacity, b = time-out: result as IHidDevice::Read, the
//       report in the payload
//   'C' close the open device: result 0
#include "watch_sim_bus.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <string>

#include "quorlex/byte_channel.h"
#include "quorlex/simulated_writer.h"

namespace quorlex {
namespace {

constexpr uint32_t kMaxPayload = 4096;

// Lowest byte first, whatever the machine's own order: 0x01020304 goes out as 04 03 02 01.
void Put32(std::string& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(char((v >> (8 * i)) & 0xFF));
}
void Put16(std::string& out, uint16_t v) {
  out.push_back(char(v & 0xFF));
  out.push_back(char(v >> 8));
}
// The top byte is widened to unsigned before its shift, because 0x80 or more shifted by 24 does
// not fit a signed int; the lower three bytes do fit.
uint32_t Get32(const unsigned char* p) { return p[0] | p[1] << 8 | p[2] << 16 | uint32_t(p[3]) << 24; }
uint16_t Get16(const unsigned char* p) { return uint16_t(p[0] | p[1] << 8); }

// Stands for the one device open at the far end. It holds no state of its own beyond the bus
// pointer, and destroying it sends the close request.
class SimBusDevice final : public IHidDevice {
 public:
  explicit SimBusDevice(SimBusBackend* bus) : m_bus(bus) {}
  ~SimBusDevice() override {
    int32_t result;
    std::string answer;
    m_bus->Call('C', 0, 0, {}, &result, &answer);
  }
  int Write(const uint8_t* data, size_t length, int timeoutMs) override {
    // A longer payload would make ServeSimBus drop the whole connection, so it is refused here and
    // the bus stays usable.
    if (data == nullptr || length > kMaxPayload) return -1;
    int32_t result;
    std::string answer;
    if (!m_bus->Call('W', timeoutMs, 0, std::string(reinterpret_cast<const char*>(data), length), &result, &answer))
      return -1;
    return result;
  }
  int Read(uint8_t* buffer, size_t capacity, int timeoutMs) override {
    if (buffer == nullptr) return -1;
    int32_t result;
    std::string answer;
    if (!m_bus->Call('R', int32_t(std::min<size_t>(capacity, kMaxPayload)), timeoutMs, {}, &result, &answer))
      return -1;
    // The copy is limited by both sizes, so an answer longer than the caller's buffer cannot run
    // past its end.
    if (result > 0) std::memcpy(buffer, answer.data(), std::min(answer.size(), capacity));
    return result;
  }

 private:
  SimBusBackend* m_bus;  // outlives its devices: the core closes them first
};

}  // namespace

SimBusBackend::SimBusBackend(std::intptr_t fd) : m_fd(fd) {}

SimBusBackend::~SimBusBackend() {
  if (m_fd >= 0) ChannelClose(m_fd);
}

bool SimBusBackend::Call(char op, int32_t a, int32_t b, const std::string& payload, int32_t* result,
                         std::string* answer) {
  std::lock_guard<std::mutex> lock(m_lock);
  if (m_broken) return false;
  std::string request(1, op);
  Put32(request, uint32_t(a));
  Put32(request, uint32_t(b));
  Put32(request, uint32_t(payload.size()));
  request += payload;
  unsigned char head[8];
  if (!ChannelWriteAll(m_fd, request.data(), request.size()) || !ChannelReadAll(m_fd, head, sizeof head)) {
    m_broken = true;
    return false;
  }
  const uint32_t length = Get32(head + 4);
  if (length > kMaxPayload * 4) {
    m_broken = true;
    return false;
  }
  answer->assign(length, '\0');
  if (length > 0 && !ChannelReadAll(m_fd, answer->data(), length)) {
    m_broken = true;
    return false;
  }
  *result = int32_t(Get32(head));
  return true;
}

std::vector<HidDeviceInfo> SimBusBackend::Enumerate() {
  int32_t count = 0;
  std::string answer;
  std::vector<HidDeviceInfo> list;
  if (!Call('E', 0, 0, {}, &count, &answer)) return list;
  const auto* p = reinterpret_cast<const unsigned char*>(answer.data());
  size_t at = 0;
  // Each entry has 6 fixed bytes and then its path. Both parts are checked against the answer's
  // size, so a count that is too high or a cut entry ends the list with the complete ones before
  // it.
  for (int32_t i = 0; i < count && at + 6 <= answer.size(); ++i) {
    HidDeviceInfo info;
    info.vendorId = Get16(p + at);
    info.productId = Get16(p + at + 2);
    const size_t length = Get16(p + at + 4);
    at += 6;
    if (at + length > answer.size()) break;
    info.path = answer.substr(at, length);
    at += length;
    list.push_back(std::move(info));
  }
  return list;
}

std::unique_ptr<IHidDevice> SimBusBackend::Open(const std::string& path, int* errorCode) {
  int32_t result = 0;
  std::string answer;
  // A lost connection looks to the caller like a device that is gone.
  if (!Call('O', 0, 0, path, &result, &answer)) result = ENODEV;
  if (errorCode) *errorCode = result;
  if (result != 0) return nullptr;
  return std::make_unique<SimBusDevice>(this);
}

void ServeSimBus(std::intptr_t fd, std::shared_ptr<SimulatedWriter> sim) {
  std::unique_ptr<IHidDevice> device;
  for (;;) {
    unsigned char head[13];
    if (!ChannelReadAll(fd, head, sizeof head)) break;
    const char op = char(head[0]);
    const int32_t a = int32_t(Get32(head + 1)), b = int32_t(Get32(head + 5));
    const uint32_t length = Get32(head + 9);
    if (length > kMaxPayload) break;
    std::string payload(length, '\0');
    if (length > 0 && !ChannelReadAll(fd, payload.data(), length)) break;

    int32_t result = 0;
    std::string answer;
    if (op == 'E') {
      std::vector<HidDeviceInfo> list = sim->Enumerate();
      for (const HidDeviceInfo& info : list) {
        Put16(answer, info.vendorId);
        Put16(answer, info.productId);
        Put16(answer, uint16_t(info.path.size()));
        answer += info.path;
      }
      result = int32_t(list.size());
    } else if (op == 'O') {
      int error = 0;
      device = sim->Open(payload, &error);
      result = device ? 0 : (error != 0 ? error : ENODEV);
    } else if (op == 'W') {
      result = device ? device->Write(reinterpret_cast<const uint8_t*>(payload.data()), payload.size(), a) : -1;
    } else if (op == 'R') {
      std::string buffer(size_t(a > 0 ? a : 0), '\0');
      result = device ? device->Read(reinterpret_cast<uint8_t*>(buffer.data()), buffer.size(), b) : -1;
      if (result > 0) answer = buffer.substr(0, size_t(result));
    } else if (op == 'C') {
      device.reset();
    } else {
      break;
    }
    std::string reply;
    Put32(reply, uint32_t(result));
    Put32(reply, uint32_t(answer.size()));
    reply += answer;
    if (!ChannelWriteAll(fd, reply.data(), reply.size())) break;
  }
  ChannelClose(fd);
}

}  // namespace quorlex
