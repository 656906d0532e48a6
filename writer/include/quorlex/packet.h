// Named fields of the ISP packets, over a 65-byte report (report id first).
// The tool fills packets and reads answers through these views, and the
// boot loader model reads packets and fills answers through the same ones,
// so both sides agree on every offset by construction.
//
// Packet (tool to writer), offsets within the 64-byte packet:
//   0 command code (0 in continuation packets), 4 packet number,
//   8 first parameter, 12 second parameter, 16..63 data (48 bytes);
//   continuation packets carry 56 data bytes from offset 8.
// Answer (writer to tool):
//   0 checksum echo (16 bits), 4 packet number, 8..63 payload (56 bytes).
// All fields are little-endian.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "quorlex/isp.h"

namespace quorlex {

namespace packet_offset {
constexpr size_t kCommand = 0;
constexpr size_t kNumber = 4;
constexpr size_t kParam1 = 8;
constexpr size_t kParam2 = 12;
constexpr size_t kHeaderData = 16;
constexpr size_t kContinuationData = 8;
constexpr size_t kEcho = 0;
constexpr size_t kPayload = 8;
}  // namespace packet_offset

// A packet from the tool. Byte is uint8_t for a view that fills the packet,
// const uint8_t for one that only reads it.
template <typename Byte>
class BasicPacketView {
 public:
  // `report`: the 65-byte report, report id first.
  explicit BasicPacketView(Byte* report) : m_packet(report + 1) {}

  uint32_t Command() const { return ReadLe32(m_packet + packet_offset::kCommand); }
  uint32_t Number() const { return ReadLe32(m_packet + packet_offset::kNumber); }
  uint32_t Param1() const { return ReadLe32(m_packet + packet_offset::kParam1); }
  uint32_t Param2() const { return ReadLe32(m_packet + packet_offset::kParam2); }
  // The header's 48 data bytes, and a continuation packet's 56.
  Byte* HeaderData() const { return m_packet + packet_offset::kHeaderData; }
  Byte* ContinuationData() const { return m_packet + packet_offset::kContinuationData; }
  // The packet's checksum: the sum of its 64 bytes (report id excluded).
  uint16_t Checksum() const { return ComputeChecksum(m_packet, int(PACKET_SIZE)); }
  Byte* Bytes() const { return m_packet; }

  void SetCommand(uint32_t code) const { WriteLe32(Mutable() + packet_offset::kCommand, code); }
  void SetNumber(uint32_t number) const { WriteLe32(Mutable() + packet_offset::kNumber, number); }
  void SetParam1(uint32_t value) const { WriteLe32(Mutable() + packet_offset::kParam1, value); }
  void SetParam2(uint32_t value) const { WriteLe32(Mutable() + packet_offset::kParam2, value); }

 private:
  uint8_t* Mutable() const {
    static_assert(!std::is_const_v<Byte>, "a read-only packet view cannot be filled");
    return m_packet;
  }
  Byte* m_packet;
};

using PacketView = BasicPacketView<uint8_t>;
using ConstPacketView = BasicPacketView<const uint8_t>;

// An answer from the writer, over its 65-byte report.
template <typename Byte>
class BasicAnswerView {
 public:
  explicit BasicAnswerView(Byte* report) : m_answer(report + 1) {}

  uint16_t ChecksumEcho() const { return ReadLe16(m_answer + packet_offset::kEcho); }
  uint32_t Number() const { return ReadLe32(m_answer + packet_offset::kNumber); }
  // The payload's first byte, its 32-bit words (index 0 at offset 8) and
  // its leading 16-bit value.
  uint8_t Byte0() const { return m_answer[packet_offset::kPayload]; }
  uint32_t Word(size_t index) const { return ReadLe32(m_answer + packet_offset::kPayload + 4 * index); }
  uint16_t Half() const { return ReadLe16(m_answer + packet_offset::kPayload); }
  Byte* Payload() const { return m_answer + packet_offset::kPayload; }

  void SetChecksumEcho(uint16_t value) const { WriteLe16(Mutable() + packet_offset::kEcho, value); }
  void SetNumber(uint32_t number) const { WriteLe32(Mutable() + packet_offset::kNumber, number); }
  void SetByte0(uint8_t value) const { Mutable()[packet_offset::kPayload] = value; }
  void SetWord(size_t index, uint32_t value) const {
    WriteLe32(Mutable() + packet_offset::kPayload + 4 * index, value);
  }
  void SetHalf(uint16_t value) const { WriteLe16(Mutable() + packet_offset::kPayload, value); }

 private:
  uint8_t* Mutable() const {
    static_assert(!std::is_const_v<Byte>, "a read-only answer view cannot be filled");
    return m_answer;
  }
  Byte* m_answer;
};

using AnswerView = BasicAnswerView<uint8_t>;
using ConstAnswerView = BasicAnswerView<const uint8_t>;

}  // namespace quorlex
