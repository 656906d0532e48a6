// Fuzz target for the writer's answers: a scripted backend feeds arbitrary
// answers (any length, any bytes, any packet number, silence, a failing
// read) to the connection handshake and then to a download. No input may
// crash, overrun a buffer, wait past the link's time-outs, or end in
// "Download success!" without the writer's checksum matching the image's.
//
// Input: an image length byte, then one step per read of the link (the
// handshake's answers decide the boot loader's version, and so whether the
// checksum is asked for):
//   0  nothing arrives in this slice
//   1  a raw answer: one length byte (0 to 80), then that many bytes
//   2  the fitting answer (right number and echo) with a 56-byte payload
//      taken from the input, so that the fuzzer gets deep into a download
//   3  the read fails
// When the input runs out, the device is gone (every read fails).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "quorlex/messages.h"
#include "quorlex/writer_core.h"

namespace quorlex {

// No embedded images in this target: the download's image is set below.
const IResourceTable& EmbeddedResources() {
  struct None final : IResourceTable {
    std::optional<std::span<const uint8_t>> Find(int) const override { return std::nullopt; }
  };
  static None none;
  return none;
}

}  // namespace quorlex

namespace {

using namespace quorlex;

constexpr int kSliceMs = 10;
// Each exchange waits at most 20 s of clock time; a run sends at most a few
// thousand packets. Far more reads than that is a loop that does not end.
constexpr uint64_t kReadLimit = 2'000'000;

class Clock final : public IClock {
 public:
  uint64_t NowMs() override { return now; }
  void SleepMs(int ms) override { now += uint64_t(ms > 0 ? ms : 0); }
  uint64_t now = 1'000'000;
};

class Input {
 public:
  Input(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}
  bool Empty() const { return m_pos >= m_size; }
  uint8_t Byte() { return m_pos < m_size ? m_data[m_pos++] : 0; }

 private:
  const uint8_t* m_data;
  size_t m_size;
  size_t m_pos = 0;
};

class FuzzDevice final : public IHidDevice {
 public:
  FuzzDevice(Input* input, Clock* clock) : m_input(input), m_clock(clock) {}

  int Write(const uint8_t* data, size_t length, int) override {
    if (length != REPORT_SIZE) std::abort();  // the link always writes whole reports
    std::memcpy(m_last, data, REPORT_SIZE);
    return int(length);
  }

  int Read(uint8_t* buffer, size_t capacity, int timeoutMs) override {
    if (++m_reads > kReadLimit) std::abort();  // the wait does not end
    if (m_input->Empty()) return -1;
    switch (m_input->Byte() % 4) {
      case 0:
        m_clock->SleepMs(timeoutMs > 0 ? timeoutMs : kSliceMs);
        return 0;
      case 1: {
        const size_t length = m_input->Byte() % 81;
        uint8_t answer[81];
        for (size_t i = 0; i < length; ++i) answer[i] = m_input->Byte();
        const size_t n = length < capacity ? length : capacity;
        std::memcpy(buffer, answer, n);
        return int(n);
      }
      case 2: {
        uint8_t answer[REPORT_SIZE] = {};
        WriteLe16(answer + 1, ComputeChecksum(m_last + 1, int(PACKET_SIZE)));
        WriteLe32(answer + 5, ReadLe32(m_last + 5) + 1);
        for (size_t i = 9; i < REPORT_SIZE; ++i) answer[i] = m_input->Byte();
        const size_t n = REPORT_SIZE < capacity ? REPORT_SIZE : capacity;
        std::memcpy(buffer, answer, n);
        return int(n);
      }
      default:
        return -1;
    }
  }

 private:
  Input* m_input;
  Clock* m_clock;
  uint8_t m_last[REPORT_SIZE] = {};
  uint64_t m_reads = 0;
};

class FuzzBackend final : public IHidBackend {
 public:
  FuzzBackend(Input* input, Clock* clock) : m_input(input), m_clock(clock) {}
  std::vector<HidDeviceInfo> Enumerate() override { return {{"/dev/hidraw-fuzz", WRITER_VID, WRITER_PID}}; }
  std::unique_ptr<IHidDevice> Open(const std::string&, int* error) override {
    if (error) *error = 0;
    return std::make_unique<FuzzDevice>(m_input, m_clock);
  }

 private:
  Input* m_input;
  Clock* m_clock;
};

// Boxes are answered at once and remembered.
class Window final : public IWindowPort {
 public:
  long SendProgressMessage(unsigned message, long wParam) override {
    if (message == PBM_SETPOS) {
      if (wParam < 0 || wParam > 100) std::abort();  // the bar's range
      m_pos = wParam;
      return 0;
    }
    return message == PBM_GETPOS ? m_pos : 0;
  }
  void SetControlText(int, const std::string&) override {}
  void EnableControl(int, bool) override {}
  void ShowControl(int, bool) override {}
  void InvalidateWindow() override {}
  int MessageBox(const std::string& text, const std::string&, unsigned) override {
    if (text == "Download success!") success = true;
    return IDOK;
  }
  void Beep(unsigned) override {}
  void RefreshCursor() override {}
  int GetSeriesSelection() override { return 0; }
  bool success = false;

 private:
  long m_pos = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  Input input(data, size);
  const uint32_t length = 1 + input.Byte() * 3u;  // 1 to 766 bytes

  Clock clock;
  auto window = std::make_shared<Window>();
  CWriterCore::Options options;
  options.backend = std::make_shared<FuzzBackend>(&input, &clock);
  options.window = window;
  options.clock = &clock;
  auto core = std::make_shared<CWriterCore>(options);

  std::string verdict;
  SetTraceSink([&verdict](const std::string& text) {
    if (text.rfind("Compare checksum value again:", 0) == 0) verdict = text;
  });

  g_nPacketNo.store(1);
  if (core->FindWriterDevice() != 1) std::abort();
  core->SetCurrentCommand(CMD_GET_FWVER);
  const int connected = core->ConnectHandshake();
  if (connected != core->m_bConnected.load()) std::abort();
  if (!connected) {
    SetTraceSink(nullptr);
    return 0;
  }

  std::vector<uint8_t> image(length);
  for (uint32_t i = 0; i < length; ++i) image[i] = uint8_t(i * 31 + 7);
  {
    // Loaded with its description, as a selection loads it.
    ImageInfo info;
    info.series = "ZK31A";
    DescribeImageBytes(image, &info);
    PublishImage(image, info);
  }
  const uint16_t S = ComputeChecksum(image.data(), int(length));
  g_nPacketNo.store(1);
  core->SetCurrentCommand(CMD_UPDATE_APROM);
  const int result = core->DownloadImage();

  // Success only with the image's own checksum confirmed.
  char expected[64];
  std::snprintf(expected, sizeof expected, "Compare checksum value again:0x%X,it's right!", unsigned(S));
  if (result == 1 && verdict != expected) std::abort();
  if (window->success && (result != 1 || verdict != expected)) std::abort();
  SetTraceSink(nullptr);
  return 0;
}
