// The emulated writer's descriptors and endpoint-0 answers. The vendor and
// product id are the ones the tool looks for.
#include "descriptors.h"

#include <iterator>

#include "quorlex/isp.h"

namespace quorlex::emulated {
namespace {

// A vendor-page report descriptor: one 64-byte input and one 64-byte output
// report, no report ids.
const uint8_t REPORT_DESCRIPTOR[] = {
    0x06, 0x00, 0xFF,  // usage page (vendor 0xFF00)
    0x09, 0x01,        // usage 1
    0xA1, 0x01,        // collection (application)
    0x09, 0x02,        //   usage 2
    0x15, 0x00,        //   logical minimum 0
    0x26, 0xFF, 0x00,  //   logical maximum 255
    0x75, 0x08,        //   report size 8
    0x95, 0x40,        //   report count 64
    0x81, 0x02,        //   input (data, variable, absolute)
    0x09, 0x03,        //   usage 3
    0x15, 0x00,        //   logical minimum 0
    0x26, 0xFF, 0x00,  //   logical maximum 255
    0x75, 0x08,        //   report size 8
    0x95, 0x40,        //   report count 64
    0x91, 0x02,        //   output (data, variable, absolute)
    0xC0,              // end collection
};

const uint8_t DEVICE_DESCRIPTOR[] = {
    18, 0x01, 0x00, 0x02,  // bcdUSB 2.00
    0x00, 0x00, 0x00,      // class per interface
    MAX_PACKET,            // endpoint 0
    WRITER_VID & 0xFF, WRITER_VID >> 8, WRITER_PID & 0xFF, WRITER_PID >> 8,
    0x00, 0x01,  // bcdDevice 1.00
    1, 2, 3,     // manufacturer, product, serial strings
    1,           // one configuration
};

// Configuration, interface, HID and endpoint descriptors, in the order a
// GET_DESCRIPTOR(configuration) returns them.
constexpr int HID_DESCRIPTOR_OFFSET = 18;
constexpr int HID_DESCRIPTOR_LENGTH = 9;
const uint8_t CONFIG_DESCRIPTOR[] = {
    9, 0x02, 41, 0, 1, 1, 0, 0x80, 50,  // one interface, bus powered, 100 mA
    9, 0x04, 0, 0, 2, 0x03, 0, 0, 0,    // interface 0: HID, no boot protocol
    9, 0x21, 0x11, 0x01, 0, 1, 0x22, sizeof(REPORT_DESCRIPTOR), 0,  // HID 1.11
    7, 0x05, EP_IN, 0x03, MAX_PACKET, 0, 1,   // interrupt IN, every frame
    7, 0x05, EP_OUT, 0x03, MAX_PACKET, 0, 1,  // interrupt OUT, every frame
};
static_assert(sizeof CONFIG_DESCRIPTOR == 41);

const char* const STRINGS[] = {nullptr, "Quorlex test bench", "ISP boot loader (emulated)", "QX-EMU-0001"};

std::vector<uint8_t> StringDescriptor(int index) {
  if (index == 0) return {4, 0x03, 0x09, 0x04};  // English (US)
  std::vector<uint8_t> d{0, 0x03};
  for (const char* p = STRINGS[index]; *p; ++p) {
    d.push_back(uint8_t(*p));
    d.push_back(0);
  }
  d[0] = uint8_t(d.size());
  return d;
}

template <size_t N>
std::vector<uint8_t> Bytes(const uint8_t (&array)[N], size_t from = 0, size_t count = N) {
  return std::vector<uint8_t>(array + from, array + from + count);
}

}  // namespace

std::optional<std::vector<uint8_t>> AnswerControl(const SetupRequest& setup) {
  const bool in = (setup.requestType & 0x80) != 0;
  const uint8_t type = setup.requestType & 0x60, recipient = setup.requestType & 0x1F;
  const uint8_t descType = uint8_t(setup.value >> 8), descIndex = uint8_t(setup.value & 0xFF);
  std::optional<std::vector<uint8_t>> reply;

  if (type == 0x00 && setup.request == 0x06 && in) {  // GET_DESCRIPTOR
    if (recipient == 0 && descType == 0x01) {
      reply = Bytes(DEVICE_DESCRIPTOR);
    } else if (recipient == 0 && descType == 0x02 && descIndex == 0) {
      reply = Bytes(CONFIG_DESCRIPTOR);
    } else if (recipient == 0 && descType == 0x03 && descIndex < std::size(STRINGS)) {
      reply = StringDescriptor(descIndex);
    } else if (recipient == 1 && setup.index == 0 && descType == 0x22) {
      reply = Bytes(REPORT_DESCRIPTOR);
    } else if (recipient == 1 && setup.index == 0 && descType == 0x21) {
      reply = Bytes(CONFIG_DESCRIPTOR, HID_DESCRIPTOR_OFFSET, HID_DESCRIPTOR_LENGTH);
    }
  } else if (type == 0x00 && setup.request == 0x00 && in) {  // GET_STATUS
    reply = std::vector<uint8_t>{0, 0};
  } else if (type == 0x20 && recipient == 1 && setup.index == 0 && !in &&
             (setup.request == 0x0A || setup.request == 0x0B)) {  // SET_IDLE, SET_PROTOCOL
    reply = std::vector<uint8_t>{};
  }
  if (reply && (!in || reply->size() > setup.length)) reply->resize(in ? setup.length : 0);
  return reply;
}

}  // namespace quorlex::emulated
