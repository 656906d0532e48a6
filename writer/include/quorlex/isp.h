// The boot loader's In-System Programming protocol: identity of the writer,
// command codes, report sizes, transfer statuses and the byte-sum checksum.
#pragma once

#include <cstddef>
#include <cstdint>

namespace quorlex {

constexpr uint16_t WRITER_VID = 0x0416;
constexpr uint16_t WRITER_PID = 0xA316;

constexpr int CMD_CONTINUATION = 0x00;
constexpr int CMD_UPDATE_APROM = 0xA0;
constexpr int CMD_READ_CONFIG = 0xA2;
constexpr int CMD_SYNC_PACKNO = 0xA4;
constexpr int CMD_GET_FWVER = 0xA6;
constexpr int CMD_LEGACY_SETUP = 0xAA;
constexpr int CMD_RUN_APROM = 0xAB;
constexpr int CMD_GET_DEVICEID = 0xB1;
constexpr int CMD_READ_CHECKSUM = 0xC8;
constexpr int CMD_RESEND_PACKET = 0xFF;

// Outcome of the last exchange.
constexpr int TRANSFER_OK = 0;
constexpr int TRANSFER_SHORT_REPLY = -1;
constexpr int TRANSFER_BAD_CHECKSUM = -2;
constexpr int TRANSFER_TIMEOUT = -3;

// A report is the report id (always 0) followed by the 64-byte packet.
constexpr size_t PACKET_SIZE = 64;
constexpr size_t REPORT_SIZE = PACKET_SIZE + 1;

// Boot loaders below this version need the legacy set-up step and are asked
// for the image checksum explicitly.
constexpr uint8_t LEGACY_VERSION_LIMIT = 35;
constexpr uint32_t LEGACY_SETUP_PARAMETER = 0x00020000;

constexpr int WRITE_TIMEOUT_MS = 1000;
constexpr int REPLY_TIMEOUT_MS = 5000;
constexpr int DOWNLOAD_REPLY_TIMEOUT_MS = 20000;

// Header packet: first image bytes at packet offset 16; continuation
// packets: image bytes at packet offset 8.
constexpr uint32_t HEADER_DATA_BYTES = 48;
constexpr uint32_t CONTINUATION_DATA_BYTES = 56;

// Sum of the bytes modulo 65536; 0 for an empty range.
uint16_t ComputeChecksum(const uint8_t* data, int length);

// Little-endian field access within a packet or report.
inline uint32_t ReadLe32(const uint8_t* p) {
  return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}
inline uint16_t ReadLe16(const uint8_t* p) { return uint16_t(p[0] | (p[1] << 8)); }
inline void WriteLe32(uint8_t* p, uint32_t v) {
  p[0] = uint8_t(v);
  p[1] = uint8_t(v >> 8);
  p[2] = uint8_t(v >> 16);
  p[3] = uint8_t(v >> 24);
}
inline void WriteLe16(uint8_t* p, uint16_t v) {
  p[0] = uint8_t(v);
  p[1] = uint8_t(v >> 8);
}

}  // namespace quorlex
