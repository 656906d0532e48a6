// The hidapi backend against stand-ins of the hidapi functions it calls:
// what it hands to hid_write, how hidapi's input report (without its report
// id byte) becomes the 65-byte report the link expects, and how a refused
// open is told. The backend's own source is linked against this file
// instead of the hidapi library.
#include <gtest/gtest.h>
#include <hidapi.h>

#ifdef _WIN32
#include <windows.h>
#endif

#include <cerrno>
#include <string>
#include <cstring>
#include <vector>

#include "quorlex/hidapi_backend.h"

namespace {

// What the stand-ins saw and what they answer.
struct HidStandIn {
  std::vector<unsigned char> written;
  int writeResult = 65;
  std::vector<unsigned char> report;  // what a read delivers (hidapi's view)
  int readResult = 0;                 // -1 for an error, else report.size()
  size_t readCapacity = 0;
  int readTimeout = -2;
  int openErrno = 0;
  int opened = 0, closed = 0;
} g_hid;

hid_device* const kDevice = reinterpret_cast<hid_device*>(0x1000);

}  // namespace

extern "C" {
int hid_init(void) { return 0; }
int hid_exit(void) { return 0; }
struct hid_device_info* hid_enumerate(unsigned short, unsigned short) { return nullptr; }
void hid_free_enumeration(struct hid_device_info*) {}
hid_device* hid_open_path(const char*) {
  if (g_hid.openErrno) {
    errno = g_hid.openErrno;
    return nullptr;
  }
  ++g_hid.opened;
  return kDevice;
}
int hid_write(hid_device*, const unsigned char* data, size_t length) {
  g_hid.written.assign(data, data + length);
  return g_hid.writeResult;
}
int hid_read_timeout(hid_device*, unsigned char* data, size_t length, int milliseconds) {
  g_hid.readCapacity = length;
  g_hid.readTimeout = milliseconds;
  if (g_hid.readResult > 0) std::memcpy(data, g_hid.report.data(), size_t(g_hid.readResult));
  return g_hid.readResult;
}
void hid_close(hid_device*) { ++g_hid.closed; }
}

namespace quorlex {
namespace {

TEST(HidapiBackendTest, WriteHandsTheWholeReportWithItsIdToHidapi) {
  g_hid = {};
  HidapiBackend backend;
  int error = -1;
  auto device = backend.Open("/dev/hidraw7", &error);
  ASSERT_NE(device, nullptr);
  EXPECT_EQ(error, 0);
  std::vector<uint8_t> report(65, 0);
  report[1] = 0xA6;
  report[5] = 1;
  EXPECT_EQ(device->Write(report.data(), report.size(), 1000), 65);
  EXPECT_EQ(g_hid.written, report);  // 65 bytes, report id 0 first
  g_hid.writeResult = -1;
  EXPECT_EQ(device->Write(report.data(), report.size(), 1000), -1);
  device.reset();
  EXPECT_EQ(g_hid.closed, 1);
}

TEST(HidapiBackendTest, ReadPutsTheReportIdBackInFront) {
  struct Case {
    const char* name;
    int hidResult;  // what hid_read_timeout returns
    int expected;   // what the backend's Read returns
  } cases[] = {
      {"a full report: 64 bytes become 65", 64, 65},
      {"a short report stays short: 63 become 64", 63, 64},
      {"nothing in time", 0, 0},
      {"an error", -1, -1},
  };
  HidapiBackend backend;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    g_hid = {};
    g_hid.readResult = c.hidResult;
    for (int i = 0; i < std::max(c.hidResult, 0); ++i) g_hid.report.push_back(uint8_t(i + 1));
    auto device = backend.Open("/dev/hidraw7", nullptr);
    ASSERT_NE(device, nullptr);
    uint8_t buffer[66];
    std::memset(buffer, 0xEE, sizeof buffer);
    EXPECT_EQ(device->Read(buffer, sizeof buffer, 10), c.expected);
    EXPECT_EQ(g_hid.readCapacity, sizeof buffer - 1);  // room after the id byte
    EXPECT_EQ(g_hid.readTimeout, 10);
    if (c.expected > 0) {
      EXPECT_EQ(buffer[0], 0);
      for (int i = 1; i < c.expected; ++i) ASSERT_EQ(buffer[i], uint8_t(i)) << i;
    }
  }
}

TEST(HidapiBackendTest, RefusedOpenTellsWhy) {
  g_hid = {};
  g_hid.openErrno = EACCES;
  HidapiBackend backend;
  int error = 0;
  EXPECT_EQ(backend.Open("/dev/hidraw7", &error), nullptr);
  EXPECT_EQ(error, EACCES);
  EXPECT_EQ(backend.Open("/dev/hidraw7", nullptr), nullptr);  // no place for the reason: no crash
}

#ifdef _WIN32
// On Windows a writer another program holds is told as such (hidapi alone
// would open it without the access to send anything). A real file stands
// for the device: held without sharing, it cannot be opened.
TEST(HidapiBackendTest, WriterHeldByAnotherProgramIsToldAsBusy) {
  g_hid = {};
  wchar_t folder[MAX_PATH + 1] = {};
  ASSERT_GT(GetTempPathW(MAX_PATH, folder), 0u);
  const std::wstring wide = std::wstring(folder) + L"quorlex-held-" + std::to_wstring(GetCurrentProcessId());
  const std::string path(wide.begin(), wide.end());  // the temporary folder's path is ASCII here
  HANDLE holder = CreateFileW(wide.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_FLAG_DELETE_ON_CLOSE, nullptr);
  ASSERT_NE(holder, INVALID_HANDLE_VALUE);
  HidapiBackend backend;
  int error = 0;
  EXPECT_EQ(backend.Open(path, &error), nullptr);
  EXPECT_EQ(error, EBUSY);
  EXPECT_EQ(g_hid.opened, 0);
  CloseHandle(holder);

  // A path the system does not know is left to hidapi, whose open tells.
  error = -1;
  EXPECT_NE(backend.Open(path, &error), nullptr);
  EXPECT_EQ(error, 0);
  EXPECT_EQ(g_hid.opened, 1);
}
#endif

}  // namespace
}  // namespace quorlex
