// minisign signatures checked with libsodium: the public key and the
// signature file in minisign's own formats, Ed25519 over the BLAKE2b-512 of
// the file ("ED", what minisign writes by default) or over the file itself
// ("Ed", older signatures), and the global signature over the signature and
// the trusted comment, which binds the comment to the file.
#include <sodium.h>

#include <array>
#include <cstring>
#include <sstream>
#include <vector>

#include "quorlex/firmware_catalog.h"
#include "quorlex/trace.h"

namespace quorlex {
namespace {

constexpr size_t kKeyIdBytes = 8;
constexpr const char* kUntrustedPrefix = "untrusted comment:";
constexpr const char* kTrustedPrefix = "trusted comment: ";

std::string TrimLine(std::string line) {
  while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) line.pop_back();
  size_t first = 0;
  while (first < line.size() && (line[first] == ' ' || line[first] == '\t')) ++first;
  return line.substr(first);
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

// Decodes standard base64 with its padding; false for anything else.
bool FromBase64(const std::string& text, std::vector<uint8_t>* bytes) {
  bytes->assign(text.size() * 3 / 4 + 3, 0);
  size_t length = 0;
  const char* end = nullptr;
  if (sodium_base642bin(bytes->data(), bytes->size(), text.data(), text.size(), nullptr, &length, &end,
                        sodium_base64_VARIANT_ORIGINAL) != 0 ||
      end != text.data() + text.size())
    return false;
  bytes->resize(length);
  return true;
}

// minisign prints a key id as the 64-bit little-endian number it is.
std::string KeyIdText(const uint8_t* id) {
  uint64_t value = 0;
  for (size_t i = kKeyIdBytes; i-- > 0;) value = value << 8 | id[i];
  return FormatText("%016llX", static_cast<unsigned long long>(value));
}

struct PublicKey {
  std::array<uint8_t, kKeyIdBytes> id{};
  std::array<uint8_t, crypto_sign_PUBLICKEYBYTES> key{};
};

// A key given as its base64 line alone or as a whole .pub file.
SaidText ParsePublicKey(const std::string& text, PublicKey* key) {
  std::string line;
  for (const std::string& raw : Lines(text)) {
    const std::string t = TrimLine(raw);
    if (t.empty() || t.rfind(kUntrustedPrefix, 0) == 0) continue;
    if (!line.empty()) return Say(QLX_TEXT("Images", "the trusted public key has more than one key line"));
    line = t;
  }
  std::vector<uint8_t> bytes;
  if (line.empty() || !FromBase64(line, &bytes) || bytes.size() != 2 + kKeyIdBytes + crypto_sign_PUBLICKEYBYTES)
    return Say(QLX_TEXT("Images", "the trusted public key is not a minisign public key"));
  if (bytes[0] != 'E' || bytes[1] != 'd') return Say(QLX_TEXT("Images", "the trusted public key is not an Ed25519 minisign key"));
  std::memcpy(key->id.data(), bytes.data() + 2, kKeyIdBytes);
  std::memcpy(key->key.data(), bytes.data() + 2 + kKeyIdBytes, crypto_sign_PUBLICKEYBYTES);
  return {};
}

}  // namespace

SaidText VerifyMinisignSaid(std::span<const uint8_t> message, const std::string& signatureText,
                            const std::string& publicKey, std::string* keyId) {
  if (sodium_init() < 0) return Say(QLX_TEXT("Images", "the signature library could not start"));
  PublicKey key;
  if (SaidText problem = ParsePublicKey(publicKey, &key); !problem.empty()) return problem;

  // Four lines: untrusted comment, signature, trusted comment, global signature.
  std::vector<std::string> lines = Lines(signatureText);
  while (!lines.empty() && TrimLine(lines.back()).empty()) lines.pop_back();
  if (lines.size() != 4 || lines[0].rfind(kUntrustedPrefix, 0) != 0 || lines[2].rfind(kTrustedPrefix, 0) != 0)
    return Say(QLX_TEXT("Images", "it is not a minisign signature file"));
  std::vector<uint8_t> signature;
  std::vector<uint8_t> global;
  if (!FromBase64(TrimLine(lines[1]), &signature) || signature.size() != 2 + kKeyIdBytes + crypto_sign_BYTES ||
      !FromBase64(TrimLine(lines[3]), &global) || global.size() != crypto_sign_BYTES)
    return Say(QLX_TEXT("Images", "it is not a minisign signature file"));
  const bool prehashed = signature[0] == 'E' && signature[1] == 'D';
  const bool legacy = signature[0] == 'E' && signature[1] == 'd';
  if (!prehashed && !legacy) return Say(QLX_TEXT("Images", "its signature algorithm is unknown"));
  const uint8_t* id = signature.data() + 2;
  const uint8_t* sig = id + kKeyIdBytes;
  if (std::memcmp(id, key.id.data(), kKeyIdBytes) != 0)
    return Say(QLX_TEXT("Images", "it was made with key %1, not with the trusted key %2"),
               {KeyIdText(id), KeyIdText(key.id.data())});

  int verified;
  if (prehashed) {
    uint8_t digest[crypto_generichash_BYTES_MAX];
    crypto_generichash(digest, sizeof digest, message.data(), message.size(), nullptr, 0);
    verified = crypto_sign_verify_detached(sig, digest, sizeof digest, key.key.data());
  } else {
    verified = crypto_sign_verify_detached(sig, message.data(), message.size(), key.key.data());
  }
  if (verified != 0) return Say(QLX_TEXT("Images", "its signature does not match the signed file"));

  // The global signature covers the signature and the trusted comment.
  const std::string comment = lines[2].substr(std::strlen(kTrustedPrefix));
  std::vector<uint8_t> signedComment(sig, sig + crypto_sign_BYTES);
  signedComment.insert(signedComment.end(), comment.begin(), comment.end());
  if (crypto_sign_verify_detached(global.data(), signedComment.data(), signedComment.size(), key.key.data()) != 0)
    return Say(QLX_TEXT("Images", "its trusted comment was changed after signing"));
  if (keyId) *keyId = KeyIdText(id);
  return {};
}

std::string VerifyMinisign(std::span<const uint8_t> message, const std::string& signatureText,
                           const std::string& publicKey, std::string* keyId) {
  return VerifyMinisignSaid(message, signatureText, publicKey, keyId).shown;
}

}  // namespace quorlex
