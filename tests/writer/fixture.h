// A core wired to a scripted writer, a fake clock and a recording window.
#pragma once

#include <gtest/gtest.h>

#include "support.h"

namespace quorlex::test {

class CoreTest : public ::testing::Test {
 protected:
  static constexpr const char* kWriterPath = "/dev/hidraw2";

  void SetUp() override {
    g_nPacketNo.store(1);
    g_nTransferStatus.store(TRANSFER_OK);
    device = std::make_shared<ScriptedDevice>(&clock);
    backend = std::make_shared<ScriptedBackend>();
    backend->interfaces = {{"/dev/hidraw0", 0x1234, 0x0001}, {kWriterPath, WRITER_VID, WRITER_PID}};
    backend->devices[kWriterPath] = device;
    port = std::make_shared<RecordingPort>();
    CWriterCore::Options options;
    options.backend = backend;
    options.window = port;
    options.clock = &clock;
    options.resources = &resources;
    core = std::make_shared<CWriterCore>(options);
    SetTraceSink([this](const std::string& text) {
      std::lock_guard<std::mutex> lock(traceLock);
      traces.push_back(text);
    });
  }

  void TearDown() override {
    core->OnDestroy();
    SetTraceSink(nullptr);
  }

  // Opens the writer and runs the handshake on the test thread.
  void Connect() {
    ASSERT_EQ(core->FindWriterDevice(), 1);
    ASSERT_EQ(core->ConnectHandshake(), 1);
  }

  // Puts an image into the buffer as the series selection would: the
  // bytes with their description, computed on them.
  static void LoadImage(const std::vector<uint8_t>& bytes) {
    ImageInfo info;
    info.series = "ZK31A";
    info.resourceId = 147;
    DescribeImageBytes(bytes, &info);
    PublishImage(bytes, info);
  }

  static std::vector<uint8_t> Pattern(size_t length) {
    std::vector<uint8_t> bytes(length);
    for (size_t i = 0; i < length; ++i) bytes[i] = uint8_t(i * 7 + 3);
    return bytes;
  }

  // Runs DownloadImage on the test thread as the worker would after the
  // hand-over.
  int Download() {
    g_nPacketNo.store(1);
    core->SetCurrentCommand(CMD_UPDATE_APROM);
    return core->DownloadImage();
  }

  std::vector<Report> Sent(int command) {
    std::vector<Report> out;
    for (const Report& r : device->Written())
      if (int(ReadLe32(r.data() + 1)) == command) out.push_back(r);
    return out;
  }

  std::vector<std::string> Traces() {
    std::lock_guard<std::mutex> lock(traceLock);
    return traces;
  }

  FakeClock clock;
  std::shared_ptr<ScriptedDevice> device;
  std::shared_ptr<ScriptedBackend> backend;
  std::shared_ptr<RecordingPort> port;
  MapResources resources;
  std::shared_ptr<CWriterCore> core;
  std::mutex traceLock;
  std::vector<std::string> traces;
};

inline uint32_t Number(const Report& r) { return ReadLe32(r.data() + 5); }
inline uint32_t Command(const Report& r) { return ReadLe32(r.data() + 1); }

}  // namespace quorlex::test
