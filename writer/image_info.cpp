// What is known of an image: its hash (libsodium's SHA-256), its layout
// check and the texts that name a refused image (in the current language
// and in English). The stand-ins' hashes are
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

// What a file that is no raw image but a well-known container of one is
// told as ("%1 is an ELF file: ..."), or null. Text formats may start after
// a byte-order mark or blanks.
const i18n::Text* ContainerProblem(std::span<const uint8_t> bytes) {
  static constexpr i18n::Text kElf = QLX_TEXT("Images", "%1 is an ELF file: give the raw binary image");
  static constexpr i18n::Text kUf2 = QLX_TEXT("Images", "%1 is a UF2 file: give the raw binary image");
  static constexpr i18n::Text kHex = QLX_TEXT("Images", "%1 is an Intel HEX file: give the raw binary image");
  static constexpr i18n::Text kSRecord =
      QLX_TEXT("Images", "%1 is a Motorola S-record file: give the raw binary image");
  if (bytes.size() >= 4 && bytes[0] == 0x7F && bytes[1] == 'E' && bytes[2] == 'L' && bytes[3] == 'F') return &kElf;
  // A UF2 block begins with its two magic words.
  if (bytes.size() >= 8 && Word(bytes, 0) == 0x0A324655u && Word(bytes, 4) == 0x9E5D5157u) return &kUf2;
  size_t start = 0;
  if (bytes.size() >= 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF) start = 3;
  while (start < bytes.size() && std::isspace(bytes[start])) ++start;
  // ":LLAAAATT" (count, address, type in hex) begins every Intel HEX record.
  if (start < bytes.size() && bytes[start] == ':' && HexDigits(bytes, start + 1, 8)) return &kHex;
  // "Sn" then the count and the address in hex begins every S-record.
  if (start + 1 < bytes.size() && bytes[start] == 'S' && bytes[start + 1] >= '0' && bytes[start + 1] <= '9' &&
      HexDigits(bytes, start + 2, 6))
    return &kSRecord;
  return nullptr;
}

std::string Hex32(uint32_t value) { return FormatText("0x%08X", unsigned(value)); }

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

std::string ImageStateLabel(ImageState state) {
  switch (state) {
    case ImageState::StandIn: return i18n::Tr("Images", "stand-in");
    case ImageState::Listed: return i18n::Tr("Images", "listed");
    case ImageState::Signed: return i18n::Tr("Images", "signed");
    case ImageState::Unverified: return i18n::Tr("Images", "unverified");
    case ImageState::Refused: return i18n::Tr("Images", "refused");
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

SaidText ImageFileProblemSaid(std::span<const uint8_t> bytes, const std::string& fileName) {
  if (bytes.empty()) return Say(QLX_TEXT("Images", "%1 is empty"), {fileName});
  if (const i18n::Text* problem = ContainerProblem(bytes)) return Say(*problem, {fileName});
  if (bytes.size() > IMAGE_BUFFER_SIZE)
    return Say(QLX_TEXT("Images", "%1 holds %2 bytes, more than the %3 an image may hold"),
               {fileName, std::to_string(bytes.size()), std::to_string(IMAGE_BUFFER_SIZE)});
  if (bytes.size() < 8)
    return Say(QLX_TEXT("Images", "%1 holds %2 bytes: too short for a flash image's vector table"),
               {fileName, std::to_string(bytes.size())});
  const uint32_t stack = Word(bytes, 0);
  if (stack < 0x20000000u || stack > 0x3FFFFFFFu)
    return Say(QLX_TEXT("Images", "%1 is no raw flash image: its first word %2 is no initial stack pointer in SRAM "
                                  "(0x20000000 and up)"),
               {fileName, Hex32(stack)});
  const uint32_t reset = Word(bytes, 4);
  if ((reset & 1u) == 0)
    return Say(QLX_TEXT("Images", "%1 is no raw flash image: its second word %2 is no reset handler (the Thumb bit "
                                  "is clear)"),
               {fileName, Hex32(reset)});
  if ((reset & ~1u) >= bytes.size())
    return Say(QLX_TEXT("Images", "%1 is no raw flash image: its reset handler %2 lies outside its %3 bytes"),
               {fileName, Hex32(reset), std::to_string(bytes.size())});
  return {};
}

std::string ImageFileProblem(std::span<const uint8_t> bytes, const std::string& fileName) {
  return ImageFileProblemSaid(bytes, fileName).shown;
}

SaidText StandInRefusal(const std::string& series) {
  return Say(QLX_TEXT("Images", "This build carries no firmware for %1: its built-in image is a stand-in. Give the "
                                "maker's images: choose their folder with \"Firmware folder...\" in the window "
                                "menu, or name it with --firmware-dir or QUORLEX_FIRMWARE_DIR."),
             {series});
}

std::string StandInRefusalText(const std::string& series) { return StandInRefusal(series).shown; }

void DescribeImageBytes(std::span<const uint8_t> bytes, ImageInfo* info) {
  info->size = uint32_t(bytes.size());
  info->sum16 = ComputeChecksum(bytes.data(), int(bytes.size()));
  info->sha256 = Sha256Hex(bytes);
  if (IsStandInSha256(info->sha256)) {
    info->state = ImageState::StandIn;
    info->keyId.clear();
    info->reason.clear();
    info->reasonEnglish.clear();
  }
}

}  // namespace quorlex
