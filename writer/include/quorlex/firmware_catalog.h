// The images a session may send, one per series: the maker's images from a
// firmware folder where the folder holds them, the built-in ones otherwise,
// each with its ImageInfo (source, size, sum, SHA-256, state).
//
// A folder's files are read once, when the catalog is built: the bytes that
// are hashed and checked are the bytes kept, and the only bytes Find()
// gives. A file is taken only when it is a regular file (a FIFO, a device,
// a directory or a symbolic link is refused, never waited on) laid out as a
// raw flash image (ImageFileProblem). When the folder carries SHA256SUMS
// (the format sha256sum writes), every image taken from it must be listed
// there with its hash; a malformed SHA256SUMS refuses every image of the
// folder. With a trusted public key (minisign's public-key format), the
// folder must carry SHA256SUMS.minisig, a minisign signature of SHA256SUMS
// by that key with a good signature of its trusted comment; otherwise every
// image of the folder is refused. A refused image gives no bytes, and its
// reason names the file and says why.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "quorlex/firmware_dir.h"
#include "quorlex/image_info.h"
#include "quorlex/resources.h"

namespace quorlex {

constexpr const char* kChecksumListName = "SHA256SUMS";
constexpr const char* kChecksumSignatureName = "SHA256SUMS.minisig";

class FirmwareCatalog final : public IResourceTable {
 public:
  // `folder`: empty for the built-in images alone. `trustedPublicKey`: the
  // base64 key line alone or a whole minisign .pub file; empty for none.
  FirmwareCatalog(std::string folder, std::string trustedPublicKey, const IResourceTable& builtIn);

  const std::string& Folder() const { return m_folder; }
  // One entry per series, in SeriesTable() order.
  const std::vector<ImageInfo>& Images() const { return m_infos; }
  // The entry of a resource id; null for an unknown id.
  const ImageInfo* InfoFor(int resourceId) const;
  // Whether any image is refused.
  bool AnyRefused() const;

  // The bytes of every image that is not refused.
  std::optional<std::span<const uint8_t>> Find(int id) const override;
  const ImageInfo* Info(int id) const override { return InfoFor(id); }

 private:
  std::string m_folder;
  const IResourceTable& m_builtIn;
  std::vector<ImageInfo> m_infos;
  std::map<int, std::vector<uint8_t>> m_folderImages;
};

// Checks a minisign signature file (`signatureText`, the whole .minisig)
// of `message` with the public key `publicKey` (minisign's format). Empty
// when it verifies, with the key id in *keyId; else why not, in one line
// (in the current language; VerifyMinisignSaid keeps the English too).
std::string VerifyMinisign(std::span<const uint8_t> message, const std::string& signatureText,
                           const std::string& publicKey, std::string* keyId);
SaidText VerifyMinisignSaid(std::span<const uint8_t> message, const std::string& signatureText,
                            const std::string& publicKey, std::string* keyId);

}  // namespace quorlex
