// What is known of an image: its hash (libsodium's SHA-256), its layout
// check and the texts that name a refused image. The stand-ins' hashes are
// the build's own (stand_in_hashes.cpp, generated in the build folder).
#include "quorlex/image_info.h"

#include <sodium.h>

#include <cctype>

#include "quorlex/image_store.h"
#include "quorlex/isp.h"
#include "quorlex/trace.h"

namespace quorlex {
namespace {

uint32_t Word(std::span<const uint8_t> bytes, size_t offset) {
  return uint32_t(bytes[offset]) | uint32_t(bytes[offset + 1]) << 8 | uint32_t(bytes[offset + 2]) << 16 |
         uint32_t(bytes[offset + 3]) << 24;
}

bool HexDigits(std::span<const uint8_t> bytes, size_t from, size_t count) {
  if (bytes.size() < from + count) return false;
  for (size_t i = from; i < from + count; ++i) {
    if (!std::isxdigit(bytes[i])) return false;
  }
  return true;
}

// The kind of a file that is no raw image but a well-known container of
// one, or null. Text formats may start after a byte-order mark or blanks.
const char* ContainerKind(std::span<const uint8_t> bytes) {
  if (bytes.size() >= 4 && bytes[0] == 0x7F && bytes[1] == 'E' && bytes[2] == 'L' && bytes[3] == 'F')
    return "an ELF file";
  // A UF2 block begins with its two magic words.
  if (bytes.size() >= 8 && Word(bytes, 0) == 0x0A324655u && Word(bytes, 4) == 0x9E5D5157u) return "a UF2 file";
  size_t start = 0;
  if (bytes.size() >= 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF) start = 3;
  while (start < bytes.size() && std::isspace(bytes[start])) ++start;
  // ":LLAAAATT" (count, address, type in hex) begins every Intel HEX record.
  if (start < bytes.size() && bytes[start] == ':' && HexDigits(bytes, start + 1, 8)) return "an Intel HEX file";
  // "Sn" then the count and the address in hex begins every S-record.
  if (start + 1 < bytes.size() && bytes[start] == 'S' && bytes[start + 1] >= '0' && bytes[start + 1] <= '9' &&
      HexDigits(bytes, start + 2, 6))
    return "a Motorola S-record file";
  return nullptr;
}

}  // namespace

const char* ImageStateName(ImageState state) {
  switch (state) {
    case ImageState::StandIn: return "stand-in";
    case ImageState::Listed: return "listed";
    case ImageState::Signed: return "signed";
    case ImageState::Unverified: return "unverified";
    case ImageState::Refused: return "refused";
  }
  return "?";
}

std::string Sha256Hex(std::span<const uint8_t> bytes) {
  unsigned char digest[crypto_hash_sha256_BYTES];
  crypto_hash_sha256(digest, bytes.data(), bytes.size());
  static const char kHex[] = "0123456789abcdef";
  std::string hex;
  hex.reserve(2 * sizeof digest);
  for (unsigned char b : digest) {
    hex.push_back(kHex[b >> 4]);
    hex.push_back(kHex[b & 15]);
  }
  return hex;
}

std::string ImageFileProblem(std::span<const uint8_t> bytes, const std::string& fileName) {
  if (bytes.empty()) return fileName + " is empty";
  if (const char* kind = ContainerKind(bytes)) return fileName + " is " + kind + ": give the raw binary image";
  if (bytes.size() > IMAGE_BUFFER_SIZE)
    return FormatText("%s holds %zu bytes, more than the %u an image may hold", fileName.c_str(), bytes.size(),
                      unsigned(IMAGE_BUFFER_SIZE));
  if (bytes.size() < 8)
    return FormatText("%s holds %zu bytes: too short for a flash image's vector table", fileName.c_str(),
                      bytes.size());
  const uint32_t stack = Word(bytes, 0);
  if (stack < 0x20000000u || stack > 0x3FFFFFFFu)
    return FormatText("%s is no raw flash image: its first word 0x%08X is no initial stack pointer in SRAM "
                      "(0x20000000 and up)",
                      fileName.c_str(), unsigned(stack));
  const uint32_t reset = Word(bytes, 4);
  if ((reset & 1u) == 0)
    return FormatText("%s is no raw flash image: its second word 0x%08X is no reset handler (the Thumb bit is clear)",
                      fileName.c_str(), unsigned(reset));
  if ((reset & ~1u) >= bytes.size())
    return FormatText("%s is no raw flash image: its reset handler 0x%08X lies outside its %zu bytes",
                      fileName.c_str(), unsigned(reset), bytes.size());
  return {};
}

std::string StandInRefusalText(const std::string& series) {
  return "This build carries no firmware for " + series +
         ": its built-in image is a stand-in. Give the maker's images: choose their folder with \"Firmware "
         "folder...\" in the window menu, or name it with --firmware-dir or QUORLEX_FIRMWARE_DIR.";
}

void DescribeImageBytes(std::span<const uint8_t> bytes, ImageInfo* info) {
  info->size = uint32_t(bytes.size());
  info->sum16 = ComputeChecksum(bytes.data(), int(bytes.size()));
  info->sha256 = Sha256Hex(bytes);
  if (IsStandInSha256(info->sha256)) {
    info->state = ImageState::StandIn;
    info->keyId.clear();
    info->reason.clear();
  }
}

}  // namespace quorlex
