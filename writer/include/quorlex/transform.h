// The firmware transform: the image goes down as a header packet and
// 56-byte continuation packets, one exchange at a time, with the progress
// bar moving from 0 to 100; then the boot loader's checksum of what it
// received is compared with the image's own. The bar follows the download
// plan (download_plan.h); the transform tells the link it owns how to turn
// the waits for the header's answer into the plan's climb. Worker thread
// only, except for the read-outs.
#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>

#include "quorlex/command_context.h"
#include "quorlex/isp_link.h"
#include "quorlex/outcome.h"

namespace quorlex {

class Transform {
 public:
  Transform(IspLink& link, ICommandContext& context);
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  // Whether stand-in images may go down: only to a writer that cannot be a
  // real one (the simulated writer), or on a test bench that says so.
  void AllowStandIns(bool allowed) { m_bStandInsAllowed = allowed; }

  // Downloads the loaded image to a writer whose boot loader has version
  // `firmwareVersion`; 1 when the writer's checksum matched the image's.
  // The bytes and their description are taken together at the start; a
  // stand-in that may not go down, a refused image, or bytes that are no
  // longer the ones checked end it before the first packet.
  int Download(uint8_t firmwareVersion);
  // Asks the writer for the checksum of the first `length` bytes it holds.
  int QueryChecksum(uint32_t length, uint16_t* checksum);

  // How the last download ended; TransferFailed until one says otherwise.
  Outcome LastOutcome() const { return m_outcome; }
  void ResetOutcome() { m_outcome = Outcome::TransferFailed; }
  // The last progress position.
  int LastProgress() const { return m_nLastProgress.load(); }
  // The checksums of the last download, the image's own and the one the
  // writer reported; -1 while not known.
  int LastImageChecksum() const { return m_nLastImageChecksum.load(); }
  int LastDeviceChecksum() const { return m_nLastDeviceChecksum.load(); }
  // The SHA-256 of the image of the last download (empty when none).
  std::string LastImageSha256() const {
    std::lock_guard<std::mutex> lock(m_shaLock);
    return m_strLastImageSha256;
  }

 private:
  IspLink& m_link;
  ICommandContext& m_context;
  Outcome m_outcome = Outcome::None;
  bool m_bStandInsAllowed = false;
  mutable std::mutex m_shaLock;
  std::string m_strLastImageSha256;
  std::atomic<int> m_nLastProgress{0};
  std::atomic<int> m_nLastImageChecksum{-1};
  std::atomic<int> m_nLastDeviceChecksum{-1};
};

}  // namespace quorlex
