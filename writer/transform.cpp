// The firmware transform: the image goes down as a header packet and
// 56-byte continuation packets, one exchange at a time, with the progress
// bar moving from 0 to 100; then the boot loader's checksum of what it
// received is compared with the image's own.
#include <algorithm>
#include <cstring>
#include <vector>

#include "quorlex/messages.h"
#include "quorlex/writer_core.h"

namespace quorlex {

namespace {
// A boot loader that keeps spoiling the answers to one piece does not keep
// the download going for ever.
constexpr int kMaxResendRounds = 16;
}  // namespace

int CWriterCore::DownloadImage() {
  // The image is copied at the start: choosing another series during the
  // download prepares the next one and never changes this one.
  std::vector<uint8_t> image;
  {
    std::lock_guard<std::mutex> lock(ImageLock());
    const uint32_t length = g_nImageLength.load();
    image.assign(g_byImage, g_byImage + std::min(length, IMAGE_BUFFER_SIZE));
  }
  const uint32_t L = uint32_t(image.size());
  m_nLastImageChecksum.store(-1);
  m_nLastDeviceChecksum.store(-1);
  if (L == 0) {
    // No image loaded: nothing is sent and no position is computed.
    TraceMessage("No image loaded");
    m_downloadOutcome = Outcome::NoImage;
    return 0;
  }
  const uint16_t S = ComputeChecksum(image.data(), int(L));
  m_nLastImageChecksum.store(S);

  FillPacket(CMD_SYNC_PACKNO);
  Out().SetParam1(Out().Number());
  if (!Exchange()) {
    m_downloadOutcome = ExchangeFailure();
    SetProgress(0);
    return 0;
  }
  SetProgress(5);

  FillPacket(m_nCurrentCommand.load());
  Out().SetParam1(0);  // start address
  Out().SetParam2(L);
  uint32_t d = std::min(L, HEADER_DATA_BYTES);
  std::memcpy(Out().HeaderData(), image.data(), d);
  if (!Exchange()) {
    m_downloadOutcome = ExchangeFailure();
    return 0;
  }

  int position = std::clamp(int(d * 100 / L), 20, 100);
  SetProgress(position);
  m_nLastProgress.store(position);

  int resendRounds = 0;
  while (d < L) {
    if (m_bStop.load() || Aborted()) {
      m_downloadOutcome = Outcome::Cancelled;
      return 0;
    }
    FillPacket(CMD_CONTINUATION);
    const uint32_t n = std::min(L - d, CONTINUATION_DATA_BYTES);
    std::memcpy(Out().ContinuationData(), image.data() + d, n);
    d += n;
    if (!SendPacket()) {
      m_downloadOutcome = ExchangeFailure();
      return 0;
    }
    if (ReceiveReply()) {
      resendRounds = 0;
      position = std::min(20 + int((d * 100 / L) * 80 / 100), 100);
      m_nLastProgress.store(position);
      if (GetProgress() != position) SetProgress(position);
      continue;
    }
    const int status = g_nTransferStatus.load();
    m_downloadOutcome = ExchangeFailure();
    if (status != TRANSFER_SHORT_REPLY && status != TRANSFER_BAD_CHECKSUM) return 0;
    if (++resendRounds > kMaxResendRounds) {
      TraceMessage(FormatText("Gave up after %d resends of one piece", kMaxResendRounds));
      return 0;
    }
    if (!SendSimpleCommand(CMD_RESEND_PACKET)) {
      m_downloadOutcome = ExchangeFailure();
      return 0;
    }
    d -= n;  // the same bytes go out again under the next packet number
  }

  uint16_t D = 0;
  int haveChecksum;
  if (m_byFwVersion.load() >= LEGACY_VERSION_LIMIT) {
    D = In().Half();
    haveChecksum = 1;
  } else {
    haveChecksum = QueryChecksum(L, &D);
  }
  // A disconnect or a close cut the download short: that is no
  // verification failure, and stays as silent as every other cut exchange.
  if (m_bStop.load() || Aborted()) {
    m_downloadOutcome = Outcome::Cancelled;
    return 0;
  }
  if (haveChecksum) m_nLastDeviceChecksum.store(D);

  if (!haveChecksum) {
    ShowBox(FormatText("Verification failed: the writer did not report its checksum "
                       "(image checksum 0x%04X).",
                       unsigned(S)),
            "Error", MB_OK);
    m_downloadOutcome = Outcome::NoChecksum;
    return 0;
  }
  if (D != S) {
    TraceMessage(FormatText("Get a wrong checksum value:%X", unsigned(D)));
    ShowBox(FormatText("Verification failed: the writer's checksum 0x%04X differs from "
                       "the image's checksum 0x%04X.",
                       unsigned(D), unsigned(S)),
            "Error", MB_OK);
    m_downloadOutcome = Outcome::ChecksumMismatch;
    return 0;
  }
  ShowBox("Download success!", "", MB_OK);
  TraceMessage(FormatText("Compare checksum value again:0x%X,it's right!", unsigned(D)));
  m_downloadOutcome = Outcome::Success;
  return 1;
}

int CWriterCore::QueryChecksum(uint32_t length, uint16_t* checksum) {
  FillPacket(CMD_READ_CHECKSUM);
  Out().SetParam1(0);
  Out().SetParam2(length);
  if (!SendPacket()) return 0;
  if (!ReceiveReply()) return 0;
  *checksum = In().Half();
  return 1;
}

}  // namespace quorlex
