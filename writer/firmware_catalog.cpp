// The firmware catalog: a folder's images read once and checked (kind of
// file, layout, SHA256SUMS, its minisign signature), the built-in images
// for the series the folder does not hold, and an ImageInfo for each.
#include "quorlex/firmware_catalog.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <sstream>

#include "quorlex/image_file.h"
#include "quorlex/image_store.h"
#include "quorlex/display_path.h"
#include "quorlex/utf8_path.h"

namespace quorlex {
namespace {

// A checksum list or a signature larger than this is no such file.
constexpr size_t kListLimit = 64 * 1024;

// A file of the folder, as every message names it (the system's own
// separator, once).
std::string FileName(const std::string& folder, const char* name) { return DisplayPath(PathInFolder(folder, name)); }

// Reads the folder's SHA256SUMS (sha256sum's format: 64 hex digits, a blank,
// ' ' or '*', the name; a line that starts with '\' has the name escaped;
// the --tag form "SHA256 (name) = hash" too; '#' lines are comments). Empty
// when it parses, with names mapped to lower-case hashes; else why not.
SaidText ParseChecksumList(const std::vector<uint8_t>& bytes, const std::string& path,
                           std::map<std::string, std::string>* hashes) {
  const std::string text(bytes.begin(), bytes.end());
  std::istringstream in(text);
  std::string line;
  int number = 0;
  // "PATH is malformed: line N ..." with what is wrong with the line.
  auto malformed = [&](const i18n::Text& why, std::string_view detail = {}) {
    return Say(why, {path, std::to_string(number), detail});
  };
  auto isHash = [](const std::string& h) {
    return h.size() == 64 && std::all_of(h.begin(), h.end(), [](unsigned char c) { return std::isxdigit(c); });
  };
  while (std::getline(in, line)) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty() && line[0] == '#') continue;
    std::string hash;
    std::string name;
    if (line.rfind("SHA256 (", 0) == 0) {
      const size_t close = line.rfind(") = ");
      if (close == std::string::npos || close < 8)
        return malformed(QLX_TEXT("Images", "%1 is malformed: line %2 is not \"SHA256 (name) = hash\""));
      name = line.substr(8, close - 8);
      hash = line.substr(close + 4);
    } else {
      bool escaped = false;
      if (!line.empty() && line[0] == '\\') {
        escaped = true;
        line.erase(0, 1);
      }
      if (line.size() < 67 || line[64] != ' ' || (line[65] != ' ' && line[65] != '*'))
        return malformed(
            QLX_TEXT("Images", "%1 is malformed: line %2 is not \"hash  name\" as sha256sum writes it"));
      hash = line.substr(0, 64);
      name = line.substr(66);
      if (escaped) {
        std::string plain;
        for (size_t i = 0; i < name.size(); ++i) {
          if (name[i] != '\\') {
            plain += name[i];
            continue;
          }
          if (++i == name.size())
            return malformed(QLX_TEXT("Images", "%1 is malformed: line %2 ends in a lone backslash"));
          if (name[i] == '\\') plain += '\\';
          else if (name[i] == 'n') plain += '\n';
          else if (name[i] == 'r') plain += '\r';
          else
            return malformed(QLX_TEXT("Images", "%1 is malformed: line %2 has an unknown escape in its name"));
        }
        name = plain;
      }
    }
    if (!isHash(hash))
      return malformed(QLX_TEXT("Images", "%1 is malformed: line %2 has no SHA-256 of 64 hex digits"));
    if (name.empty()) return malformed(QLX_TEXT("Images", "%1 is malformed: line %2 names no file"));
    if (name.rfind("./", 0) == 0) name.erase(0, 2);
    std::transform(hash.begin(), hash.end(), hash.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    auto [it, added] = hashes->emplace(name, hash);
    if (!added && it->second != hash)
      return malformed(QLX_TEXT("Images", "%1 is malformed: line %2 lists %3 a second time with another hash"), name);
  }
  return {};
}

// What lies at `path` without following a link: absent, or present in any form.
bool Present(const std::string& path) {
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::symlink_status(PathFromUtf8(path), error);
  return status.type() != std::filesystem::file_type::not_found && status.type() != std::filesystem::file_type::none;
}

}  // namespace

FirmwareCatalog::FirmwareCatalog(std::string folder, std::string trustedPublicKey, const IResourceTable& builtIn)
    : m_folder(std::move(folder)), m_builtIn(builtIn) {
  while (m_folder.size() > 1 && (m_folder.back() == '/' || m_folder.back() == '\\')) m_folder.pop_back();

  // What holds for the whole folder: it can be read, its SHA256SUMS parses,
  // and with a trusted key, its signature verifies.
  SaidText folderRefusal;
  bool haveList = false;
  std::map<std::string, std::string> listed;
  std::string keyId;
  bool folderReadable = true;
  const std::string listPath = FileName(m_folder, kChecksumListName);
  const std::string signaturePath = FileName(m_folder, kChecksumSignatureName);
  if (!m_folder.empty()) {
    std::error_code error;
    if (!std::filesystem::is_directory(PathFromUtf8(m_folder), error)) {
      folderReadable = false;
      folderRefusal = Say(QLX_TEXT("Images", "the firmware folder %1 is not a folder that can be read"), {m_folder});
    } else if (Present(listPath)) {
      std::vector<uint8_t> list;
      SaidText reason;
      if (!ReadWholeFile(listPath, kListLimit, FileTrust::NoLink, &list, &reason)) {
        folderRefusal = reason;
      } else if (SaidText problem = ParseChecksumList(list, listPath, &listed); !problem.empty()) {
        folderRefusal = problem;
      } else {
        haveList = true;
        if (!trustedPublicKey.empty()) {
          std::vector<uint8_t> signature;
          if (!Present(signaturePath)) {
            folderRefusal =
                Say(QLX_TEXT("Images", "%1 is missing: this build takes only signed image folders"), {signaturePath});
          } else if (!ReadWholeFile(signaturePath, kListLimit, FileTrust::NoLink, &signature, &reason)) {
            folderRefusal = reason;
          } else if (SaidText why = VerifyMinisignSaid(list, std::string(signature.begin(), signature.end()),
                                                       trustedPublicKey, &keyId);
                     !why.empty()) {
            folderRefusal = Say(QLX_TEXT("Images", "%1 does not verify: %2"), {signaturePath, why});
          }
        }
      }
    } else if (!trustedPublicKey.empty()) {
      folderRefusal = Say(QLX_TEXT("Images", "%1 and its signature are missing: this build takes only signed image "
                                             "folders"),
                          {listPath});
    }
  }

  for (const SeriesEntry& entry : SeriesTable()) {
    ImageInfo info;
    info.series = entry.name;
    info.resourceId = entry.resourceId;
    const std::string name = FirmwareFileName(entry.resourceId);
    const std::string path = m_folder.empty() ? std::string() : FileName(m_folder, name.c_str());
    if (path.empty() || (folderReadable && !Present(path))) {
      // Not in the folder: the built-in image.
      const std::optional<std::span<const uint8_t>> bytes = m_builtIn.Find(entry.resourceId);
      if (!bytes) {
        info.state = ImageState::Refused;
        SetRefusal(&info, Say(QLX_TEXT("Images", "this build carries no image for %1"), {info.series}));
      } else {
        DescribeImageBytes(*bytes, &info);
      }
      m_infos.push_back(std::move(info));
      continue;
    }
    info.builtIn = false;
    info.path = path;
    std::vector<uint8_t> bytes;
    SaidText reason;
    if (!folderReadable) {
      info.state = ImageState::Refused;
      SetRefusal(&info, Say(QLX_TEXT("Images", "%1 is refused: %2"), {path, folderRefusal}));
      m_infos.push_back(std::move(info));
      continue;
    }
    if (!ReadWholeFile(path, IMAGE_BUFFER_SIZE, FileTrust::NoLink, &bytes, &reason)) {
      info.state = ImageState::Refused;
      SetRefusal(&info, reason);
      m_infos.push_back(std::move(info));
      continue;
    }
    DescribeImageBytes(bytes, &info);
    if (info.state != ImageState::StandIn) {
      auto it = listed.find(name);
      if (SaidText problem = ImageFileProblemSaid(bytes, path); !problem.empty()) {
        SetRefusal(&info, problem);
      } else if (!folderRefusal.empty()) {
        SetRefusal(&info, Say(QLX_TEXT("Images", "%1 is refused: %2"), {path, folderRefusal}));
      } else if (haveList && it == listed.end()) {
        SetRefusal(&info, Say(QLX_TEXT("Images", "%1 is not listed in %2"), {path, listPath}));
      } else if (haveList && it->second != info.sha256) {
        SetRefusal(&info, Say(QLX_TEXT("Images", "%1 has the SHA-256 %2, not the %3 that %4 lists"),
                              {path, info.sha256, it->second, listPath}));
      } else if (haveList && !keyId.empty()) {
        info.state = ImageState::Signed;
        info.keyId = keyId;
      } else if (haveList) {
        info.state = ImageState::Listed;
      }
      if (!info.reason.empty()) info.state = ImageState::Refused;
    }
    if (info.state != ImageState::Refused) m_folderImages[entry.resourceId] = std::move(bytes);
    m_infos.push_back(std::move(info));
  }
}

const ImageInfo* FirmwareCatalog::InfoFor(int resourceId) const {
  for (const ImageInfo& info : m_infos) {
    if (info.resourceId == resourceId) return &info;
  }
  return nullptr;
}

bool FirmwareCatalog::AnyRefused() const {
  return std::any_of(m_infos.begin(), m_infos.end(), [](const ImageInfo& i) { return i.state == ImageState::Refused; });
}

std::optional<std::span<const uint8_t>> FirmwareCatalog::Find(int id) const {
  const ImageInfo* info = InfoFor(id);
  if (!info || info->state == ImageState::Refused) return std::nullopt;
  if (info->builtIn) return m_builtIn.Find(id);
  auto it = m_folderImages.find(id);
  if (it == m_folderImages.end()) return std::nullopt;
  return std::span<const uint8_t>(it->second.data(), it->second.size());
}

}  // namespace quorlex
