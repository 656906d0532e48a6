// What the program knows about one firmware image: where it comes from, its
// size, its 16-bit sum, its SHA-256 and how far it may be trusted. Every
// front end shows an image by these fields, and the transform refuses a
// stand-in for a writer reached through the system's HID by them.
//
// The five images built from res/firmware/make_placeholders.py are
// stand-ins: code that does nothing, of the sizes the program expects. The
// build hashes the generator's own output, so any image whose SHA-256 is a
// stand-in's is known as one, built in or copied into a firmware folder.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "quorlex/said_text.h"

namespace quorlex {

enum class ImageState {
  StandIn,     // one of the generator's stand-ins (by its SHA-256)
  Listed,      // from a folder whose SHA256SUMS lists it with this hash
  Signed,      // listed, and SHA256SUMS carries a good signature of the trusted key
  Unverified,  // a folder's file with no SHA256SUMS, or a built-in image that is no stand-in
  Refused,     // failed a check; `reason` says which file and why
};

// "stand-in", "listed", "signed", "unverified", "refused": the names that
// records and documents keep, the same in every language.
const char* ImageStateName(ImageState state);
// The same state for people (the About box's State column), in the
// current language.
std::string ImageStateLabel(ImageState state);

struct ImageInfo {
  std::string series;      // the combo text ("ZK37E", "ZK32A, ZK33A")
  int resourceId = 0;
  bool builtIn = true;     // false: taken from a firmware folder
  std::string path;        // the file's path when taken from a folder
  uint32_t size = 0;
  uint16_t sum16 = 0;      // low 16 bits of ComputeChecksum over the bytes
  std::string sha256;      // 64 lower-case hex digits; empty when refused before it was read
  ImageState state = ImageState::Unverified;
  std::string keyId;       // Signed: the key id, 16 upper-case hex digits (minisign prints it without leading zeros)
  std::string reason;         // Refused: one line naming the file and why, in the current language
  std::string reasonEnglish;  // the same in English, for records (--json)
};

// An image's refusal in both forms, and setting it.
inline SaidText RefusalOf(const ImageInfo& info) { return SaidText{info.reason, info.reasonEnglish}; }
inline void SetRefusal(ImageInfo* info, const SaidText& why) {
  info->reason = why.shown;
  info->reasonEnglish = why.english;
}

// The SHA-256 of `bytes` as 64 lower-case hex digits.
std::string Sha256Hex(std::span<const uint8_t> bytes);

// True for the SHA-256 (lower-case hex) of any stand-in image.
bool IsStandInSha256(const std::string& sha256);

// Empty when `bytes` are laid out as a raw Cortex-M flash image: 1 byte to
// IMAGE_BUFFER_SIZE, at least the two first words, the first an initial
// stack pointer in SRAM (0x20000000 to 0x3FFFFFFF), the second a reset
// handler with the Thumb bit set whose address without it lies inside the
// image. Otherwise one line naming `fileName` and what is wrong; an Intel
// HEX, Motorola S-record, ELF or UF2 file is named as such. In the current
// language; ImageFileProblemSaid keeps the English too.
std::string ImageFileProblem(std::span<const uint8_t> bytes, const std::string& fileName);
SaidText ImageFileProblemSaid(std::span<const uint8_t> bytes, const std::string& fileName);

// The box text for a series whose image is a stand-in while the writer is
// reached through the system's HID (current language; and in both forms).
std::string StandInRefusalText(const std::string& series);
SaidText StandInRefusal(const std::string& series);

// Fills size, sum16 and sha256 of `info` from `bytes`, and makes the state
// StandIn when the hash is a stand-in's.
void DescribeImageBytes(std::span<const uint8_t> bytes, ImageInfo* info);

}  // namespace quorlex
