// The firmware transform: the image goes down as a header packet and
// 56-byte continuation packets, one exchange at a time, with the progress
// bar moving from 0 to 100; then the boot loader's checksum of what it
// received is compared with the image's own. Before the first packet the
// image is checked once more: a stand-in never goes to a writer that may be
// real, a refused image is never sent, and the bytes must still hash to
// what their description says. Where the bar stands at each step is the
// download plan's (download_plan.h).
#include <algorithm>
#include <cstring>
#include <vector>

#include "quorlex/download_plan.h"
#include "quorlex/image_info.h"
#include "quorlex/image_store.h"
#include "quorlex/messages.h"
#include "quorlex/said_text.h"
#include "quorlex/trace.h"
#include "quorlex/transform.h"

namespace quorlex {

namespace {
// A boot loader that keeps spoiling the answers to one piece does not keep
// the download going for ever.
constexpr int kMaxResendRounds = 16;
}  // namespace

Transform::Transform(IspLink& link, ICommandContext& context) : m_link(link), m_context(context) {
  m_link.OnAnswerWait([this](uint32_t command, uint64_t waitedMs) {
    if (DownloadPlan::ClimbsWhileAwaiting(command)) m_context.SetProgress(DownloadPlan::HeaderWait(waitedMs));
  });
}

int Transform::Download(uint8_t firmwareVersion) {
  // The image is copied at the start: choosing another series during the
  // download prepares the next one and never changes this one.
  std::vector<uint8_t> image;
  ImageInfo info;
  {
    std::lock_guard<std::mutex> lock(ImageLock());
    const uint32_t length = g_nImageLength.load();
    image.assign(g_byImage, g_byImage + std::min(length, IMAGE_BUFFER_SIZE));
    info = g_imageInfo;
  }
  const uint32_t L = uint32_t(image.size());
  m_nLastImageChecksum.store(-1);
  m_nLastDeviceChecksum.store(-1);
  {
    std::lock_guard<std::mutex> lock(m_shaLock);
    m_strLastImageSha256.clear();
  }
  if (L == 0 && info.state == ImageState::Refused) {
    m_context.ShowSaidBox(RefusalOf(info), "", MB_OK);
    m_outcome = Outcome::ImageRefused;
    return 0;
  }
  if (L == 0) {
    // No image loaded: nothing is sent and no position is computed.
    TraceMessage("No image loaded");
    m_outcome = Outcome::NoImage;
    return 0;
  }
  // What goes down is what was checked: the copy must hash to the
  // description's SHA-256, which was computed on the bytes when they were
  // read (by the store, from temp.bin or a firmware folder).
  const std::string sha256 = Sha256Hex(image);
  if (info.sha256.empty() || sha256 != info.sha256) {
    TraceMessage("The image buffer does not hold the image that was checked");
    m_context.ShowSaidBox(
        info.series.empty()
            ? Say(QLX_TEXT("Boxes", "The image of this series is not the one that was checked; choose the series "
                                    "again."))
            : Say(QLX_TEXT("Boxes", "The image of %1 is not the one that was checked; choose the series again."),
                  {info.series}),
        "", MB_OK);
    m_outcome = Outcome::ImageRefused;
    return 0;
  }
  if (IsStandInSha256(sha256) && !m_bStandInsAllowed) {
    m_context.ShowSaidBox(StandInRefusal(info.series), "", MB_OK);
    m_outcome = Outcome::StandInImage;
    return 0;
  }
  if (info.state == ImageState::Refused) {
    m_context.ShowSaidBox(RefusalOf(info), "", MB_OK);
    m_outcome = Outcome::ImageRefused;
    return 0;
  }
  {
    std::lock_guard<std::mutex> lock(m_shaLock);
    m_strLastImageSha256 = sha256;
  }
  const uint16_t S = ComputeChecksum(image.data(), int(L));
  m_nLastImageChecksum.store(S);

  m_link.FillPacket(CMD_SYNC_PACKNO);
  m_link.Out().SetParam1(m_link.Out().Number());
  if (!m_link.Exchange()) {
    m_outcome = m_link.ExchangeFailure();
    m_context.SetProgress(DownloadPlan::SyncFailed());
    return 0;
  }
  m_context.SetProgress(DownloadPlan::Synced());

  m_link.FillPacket(m_link.m_nCurrentCommand.load());
  m_link.Out().SetParam1(0);  // start address
  m_link.Out().SetParam2(L);
  uint32_t d = std::min(L, HEADER_DATA_BYTES);
  std::memcpy(m_link.Out().HeaderData(), image.data(), d);
  if (!m_link.Exchange()) {
    m_outcome = m_link.ExchangeFailure();
    return 0;
  }

  int position = DownloadPlan::HeaderDone(d, L);
  m_context.SetProgress(position);
  m_nLastProgress.store(position);

  int resendRounds = 0;
  while (d < L) {
    if (m_context.Stopped() || m_context.Aborted()) {
      m_outcome = Outcome::Cancelled;
      return 0;
    }
    m_link.FillPacket(CMD_CONTINUATION);
    const uint32_t n = std::min(L - d, CONTINUATION_DATA_BYTES);
    std::memcpy(m_link.Out().ContinuationData(), image.data() + d, n);
    d += n;
    if (!m_link.SendPacket()) {
      m_outcome = m_link.ExchangeFailure();
      return 0;
    }
    if (m_link.ReceiveReply()) {
      resendRounds = 0;
      position = DownloadPlan::DataSent(d, L);
      m_nLastProgress.store(position);
      if (m_context.GetProgress() != position) m_context.SetProgress(position);
      continue;
    }
    const int status = g_nTransferStatus.load();
    m_outcome = m_link.ExchangeFailure();
    if (status != TRANSFER_SHORT_REPLY && status != TRANSFER_BAD_CHECKSUM) return 0;
    if (++resendRounds > kMaxResendRounds) {
      TraceMessage(FormatText("Gave up after %d resends of one piece", kMaxResendRounds));
      return 0;
    }
    if (!m_link.SendSimpleCommand(CMD_RESEND_PACKET)) {
      m_outcome = m_link.ExchangeFailure();
      return 0;
    }
    d -= n;  // the same bytes go out again under the next packet number
  }

  uint16_t D = 0;
  int haveChecksum;
  if (firmwareVersion >= LEGACY_VERSION_LIMIT) {
    D = m_link.In().Half();
    haveChecksum = 1;
  } else {
    haveChecksum = QueryChecksum(L, &D);
  }
  // A disconnect or a close cut the download short: that is no
  // verification failure, and stays as silent as every other cut exchange.
  if (m_context.Stopped() || m_context.Aborted()) {
    m_outcome = Outcome::Cancelled;
    return 0;
  }
  if (haveChecksum) m_nLastDeviceChecksum.store(D);

  if (!haveChecksum) {
    m_context.ShowSaidBox(Say(QLX_TEXT("Boxes", "Verification failed: the writer did not report its checksum "
                                                "(image checksum %1)."),
                              {FormatText("0x%04X", unsigned(S))}),
                          i18n::Tr("Boxes", "Error"), MB_OK);
    m_outcome = Outcome::NoChecksum;
    return 0;
  }
  if (D != S) {
    TraceMessage(FormatText("Get a wrong checksum value:%X", unsigned(D)));
    m_context.ShowSaidBox(Say(QLX_TEXT("Boxes", "Verification failed: the writer's checksum %1 differs from the "
                                                "image's checksum %2."),
                              {FormatText("0x%04X", unsigned(D)), FormatText("0x%04X", unsigned(S))}),
                          i18n::Tr("Boxes", "Error"), MB_OK);
    m_outcome = Outcome::ChecksumMismatch;
    return 0;
  }
  m_context.ShowSaidBox(Say(QLX_TEXT("Boxes", "Download success!")), "", MB_OK);
  TraceMessage(FormatText("Compare checksum value again:0x%X,it's right!", unsigned(D)));
  m_outcome = Outcome::Success;
  return 1;
}

int Transform::QueryChecksum(uint32_t length, uint16_t* checksum) {
  m_link.FillPacket(CMD_READ_CHECKSUM);
  m_link.Out().SetParam1(0);
  m_link.Out().SetParam2(length);
  if (!m_link.SendPacket()) return 0;
  if (!m_link.ReceiveReply()) return 0;
  *checksum = m_link.In().Half();
  return 1;
}

}  // namespace quorlex
