// The firmware transform: the image goes down as a header packet and
// 56-byte continuation packets, one exchange at a time, with the progress
// bar moving from 0 to 100; then the boot loader's checksum of what it
// received is compared with the image's own. Worker thread only, except
// for the read-outs.
#pragma once

#include <atomic>
#include <cstdint>

#include "quorlex/command_context.h"
#include "quorlex/isp_link.h"
#include "quorlex/outcome.h"

namespace quorlex {

class Transform {
 public:
  Transform(IspLink& link, ICommandContext& context);
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  // Downloads the loaded image to a writer whose boot loader has version
  // `firmwareVersion`; 1 when the writer's checksum matched the image's.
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

 private:
  IspLink& m_link;
  ICommandContext& m_context;
  Outcome m_outcome = Outcome::None;
  std::atomic<int> m_nLastProgress{0};
  std::atomic<int> m_nLastImageChecksum{-1};
  std::atomic<int> m_nLastDeviceChecksum{-1};
};

}  // namespace quorlex
