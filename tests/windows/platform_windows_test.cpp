// The Windows services under Wine: starting other programs (arguments
// arrive exactly as given, streams, exit status, limits), device arrival
// and removal as WM_DEVICECHANGE delivers them, and the image store's file
// operations on wide-character and long paths, and where DLLs are loaded
// from.
#include <gtest/gtest.h>

#include <windows.h>
#include <dbt.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <cstdio>
#include <cwchar>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "quorlex/child_process.h"
#include "quorlex/device_events.h"
#include "quorlex/image_file.h"
#include "dll_search.h"
#include "quorlex/utf8_path.h"
#include "wide_text.h"

namespace quorlex {
namespace {

using namespace std::chrono_literals;

// ---------------------------------------------------------------------------
// Child processes.

std::string HelperPath() {
  std::string self = CurrentProgramPath();
  const size_t slash = self.find_last_of("\\/");
  return self.substr(0, slash + 1) + "child_helper.exe";
}

std::string Hex(const std::wstring& text) {
  std::string hex;
  char digits[8];
  for (wchar_t c : text) {
    std::snprintf(digits, sizeof digits, "%04x", unsigned(c));
    hex += digits;
  }
  return hex;
}

// Collects a child's standard output until it ends, within a limit.
std::string OutputOf(ChildProcess& child) {
  std::string out;
  ChildProcess* const list[] = {&child};
  const auto deadline = std::chrono::steady_clock::now() + 20s;
  while (child.IsOpen(ChildStream::kOut) || child.IsOpen(ChildStream::kErr)) {
    if (std::chrono::steady_clock::now() >= deadline) {
      ADD_FAILURE() << "the child's streams did not end within 20 s";
      break;
    }
    for (ChildChunk& chunk : ReadAny(list, 1s)) {
      if (chunk.stream == ChildStream::kOut) out += chunk.bytes;
    }
  }
  return out;
}

struct ArgumentCase {
  const char* name;
  std::string utf8;
  std::wstring expected;
};

std::ostream& operator<<(std::ostream& os, const ArgumentCase& c) { return os << c.name; }

// Every argument must arrive as it was given, whatever the quoting rules of
// the command line make of its characters.
const ArgumentCase kArgumentCases[] = {
    {"plain", "abc", L"abc"},
    {"empty", "", L""},
    {"blank_inside", "two words", L"two words"},
    {"quote_inside", "say \"hi\"", L"say \"hi\""},
    {"backslashes_before_a_quote", "a\\\\\"b", L"a\\\\\"b"},
    {"trailing_backslash_in_quotes", "C:\\Program Files\\", L"C:\\Program Files\\"},
    {"lone_backslashes", "a\\b\\\\c", L"a\\b\\\\c"},
    {"tab", "a\tb", L"a\tb"},
    {"shell_characters", "&|<>^%PATH%", L"&|<>^%PATH%"},
    {"non_ascii", "J\xc3\xbcrgen \xce\xa9", L"J\u00fcrgen \u03a9"},
};

class ChildArguments : public ::testing::TestWithParam<ArgumentCase> {};

TEST_P(ChildArguments, ArriveUnchanged) {
  const ArgumentCase& c = GetParam();
  ChildProcess child;
  ChildCommand command;
  command.argv = {HelperPath(), "args", c.utf8, "end"};
  ASSERT_EQ(child.Start(command), 0);
  const std::string out = OutputOf(child);
  ASSERT_TRUE(child.WaitExit(20s));
  EXPECT_TRUE(child.Exit().exited);
  EXPECT_EQ(child.Exit().code, 0);
  EXPECT_EQ(out, Hex(c.expected) + "\n" + Hex(L"end") + "\n");
}

INSTANTIATE_TEST_SUITE_P(Arguments, ChildArguments, ::testing::ValuesIn(kArgumentCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ChildProcessWindows, StreamsAndExitStatusAreTheChilds) {
  ChildProcess streams;
  ChildCommand command;
  command.argv = {HelperPath(), "streams"};
  ASSERT_EQ(streams.Start(command), 0);
  std::string out, err;
  ChildProcess* const list[] = {&streams};
  for (int round = 0; round < 200 && (streams.IsOpen(ChildStream::kOut) || streams.IsOpen(ChildStream::kErr));
       ++round) {
    for (ChildChunk& chunk : ReadAny(list, 100ms)) (chunk.stream == ChildStream::kOut ? out : err) += chunk.bytes;
  }
  EXPECT_EQ(out, "out");
  EXPECT_EQ(err, "err");

  ChildProcess exiting;
  command.argv = {HelperPath(), "exit", "7"};
  command.captureOut = command.captureErr = false;
  ASSERT_EQ(exiting.Start(command), 0);
  EXPECT_FALSE(exiting.IsOpen(ChildStream::kOut));
  ASSERT_TRUE(exiting.WaitExit(20s));
  EXPECT_TRUE(exiting.Exit().exited);
  EXPECT_EQ(exiting.Exit().code, 7);
}

TEST(ChildProcessWindows, MissingProgramIsNoSuchFile) {
  ChildProcess child;
  ChildCommand command;
  command.argv = {HelperPath() + ".missing.exe"};
  EXPECT_EQ(child.Start(command), ENOENT);
  EXPECT_FALSE(child.Started());
  EXPECT_EQ(RunCaptured({"quorlex-no-such-program-here"}, 5s).startError, ENOENT);
}

TEST(ChildProcessWindows, RunCapturedEndsAChildThatOutlivesTheLimit) {
  const CapturedRun run = RunCaptured({HelperPath(), "sleep", "60000"}, 300ms);
  EXPECT_EQ(run.startError, 0);
  EXPECT_TRUE(run.timedOut);
  EXPECT_FALSE(run.exit.exited);
}

TEST(ChildProcessWindows, KillEndsAChildAtOnce) {
  ChildProcess child;
  ChildCommand command;
  command.argv = {HelperPath(), "sleep", "60000"};
  ASSERT_EQ(child.Start(command), 0);
  EXPECT_FALSE(child.WaitExit(0ms));
  child.Kill();
  ASSERT_TRUE(child.WaitExit(20s));
  EXPECT_FALSE(child.Exit().exited);
}

// ---------------------------------------------------------------------------
// Device arrival and removal: notifications sent to the watcher's window as
// the system sends them.

class DeviceEventsWindows : public ::testing::Test {
 protected:
  void SetUp() override {
    events_ = OpenDeviceEvents();
    // This process's watcher window (other test processes may have theirs).
    for (HWND w = nullptr; (w = FindWindowExW(HWND_MESSAGE, w, L"QuorlexDeviceEvents", nullptr)) != nullptr;) {
      DWORD process = 0;
      GetWindowThreadProcessId(w, &process);
      if (process == GetCurrentProcessId()) window_ = w;
    }
    ASSERT_NE(window_, nullptr) << "the watcher's window is missing";
  }

  // Sends one device-interface record; `room` cuts the name's room in the
  // record (0: the whole name and its terminator).
  void Send(WPARAM event, const std::wstring& path, size_t room = 0) {
    const size_t chars = room != 0 ? room : path.size() + 1;
    const size_t size = offsetof(DEV_BROADCAST_DEVICEINTERFACE_W, dbcc_name) + chars * sizeof(wchar_t);
    std::vector<unsigned char> record(size + sizeof(wchar_t), 0xEE);
    auto* iface = reinterpret_cast<DEV_BROADCAST_DEVICEINTERFACE_W*>(record.data());
    iface->dbcc_size = DWORD(size);
    iface->dbcc_devicetype = DBT_DEVTYP_DEVICEINTERFACE;
    iface->dbcc_reserved = 0;
    std::memcpy(iface->dbcc_name, path.c_str(), std::min(chars, path.size() + 1) * sizeof(wchar_t));
    SendMessageW(window_, WM_DEVICECHANGE, event, reinterpret_cast<LPARAM>(record.data()));
  }

  std::unique_ptr<IDeviceEvents> events_;
  HWND window_ = nullptr;
};

const wchar_t kWriterPath[] = L"\\\\?\\HID#VID_0416&PID_A316#7&1A2B3C4D&0&0000#{4d1e55b2-f16f-11cf-88cb-001111000030}";
const wchar_t kKeyboardPath[] =
    L"\\\\?\\HID#VID_046D&PID_C31C&MI_00#7&5E6F&0&0000#{4d1e55b2-f16f-11cf-88cb-001111000030}";

TEST_F(DeviceEventsWindows, WriterArrivalsAndEveryRemovalAreHandedOn) {
  Send(DBT_DEVICEARRIVAL, kKeyboardPath);         // not the writer: dropped
  Send(DBT_DEVICEARRIVAL, kWriterPath);           // the writer
  Send(DBT_DEVICEREMOVECOMPLETE, kKeyboardPath);  // any removal
  Send(DBT_DEVICEQUERYREMOVE, kWriterPath);       // other events: dropped
  std::wstring lower = kWriterPath;
  for (wchar_t& c : lower) c = wchar_t(towlower(c));
  Send(DBT_DEVICEARRIVAL, lower);  // the ids in lower case still name the writer

  ASSERT_NE(events_->WaitHandle(), -1);
  EXPECT_EQ(WaitForSingleObject(reinterpret_cast<HANDLE>(events_->WaitHandle()), 0), WAIT_OBJECT_0);
  const std::vector<DeviceNotification> got = events_->Wait(5s);
  ASSERT_EQ(got.size(), 3u);
  EXPECT_EQ(got[0].event, unsigned(DBT_DEVICEARRIVAL));
  EXPECT_EQ(got[0].path, NarrowText(kWriterPath));
  EXPECT_EQ(got[0].deviceType, unsigned(DBT_DEVTYP_DEVICEINTERFACE));
  EXPECT_EQ(got[1].event, unsigned(DBT_DEVICEREMOVECOMPLETE));
  EXPECT_EQ(got[1].path, NarrowText(kKeyboardPath));
  EXPECT_EQ(got[2].event, unsigned(DBT_DEVICEARRIVAL));
  EXPECT_EQ(got[2].path, NarrowText(lower));
  // Taken: nothing more is pending, and the handle is no longer set.
  EXPECT_TRUE(events_->TakePending().empty());
  EXPECT_EQ(WaitForSingleObject(reinterpret_cast<HANDLE>(events_->WaitHandle()), 0), DWORD(WAIT_TIMEOUT));
}

TEST_F(DeviceEventsWindows, NameWithoutTerminatorEndsWithItsRecord) {
  const std::wstring path = kWriterPath;
  Send(DBT_DEVICEREMOVECOMPLETE, path, path.size());  // no room for the terminator
  const std::vector<DeviceNotification> got = events_->Wait(5s);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].path, NarrowText(path));
}

// ---------------------------------------------------------------------------
// Paths for the wide-character calls.

struct WidePathCase {
  const char* name;
  std::string path;
  std::wstring expected;
};

std::ostream& operator<<(std::ostream& os, const WidePathCase& c) { return os << c.name; }

const std::string kLongTail = std::string(250, 'x') + "/temp.bin";
const std::wstring kLongTailWide = std::wstring(250, L'x') + L"\\temp.bin";

const WidePathCase kWidePathCases[] = {
    {"short_path_kept", "C:\\a/b.bin", L"C:\\a\\b.bin"},
    {"non_ascii_letters", "C:\\J\xc3\xbcrgen\\temp.bin", L"C:\\J\u00fcrgen\\temp.bin"},
    {"long_drive_path_gets_the_prefix", "C:/" + kLongTail, L"\\\\?\\C:\\" + kLongTailWide},
    {"long_share_path_gets_the_unc_prefix", "//server/share/" + kLongTail,
     L"\\\\?\\UNC\\server\\share\\" + kLongTailWide},
    {"prefixed_path_kept", "\\\\?\\C:\\" + kLongTail, L"\\\\?\\C:\\" + kLongTailWide},
    {"long_relative_path_kept", kLongTail, kLongTailWide},
};

class WidePaths : public ::testing::TestWithParam<WidePathCase> {};

TEST_P(WidePaths, FitTheWideFileCalls) { EXPECT_EQ(WidePath(GetParam().path), GetParam().expected); }

// The same paths as path objects, for the standard file streams.
TEST_P(WidePaths, FitThePathObjects) { EXPECT_EQ(PathFromUtf8(GetParam().path).native(), GetParam().expected); }

INSTANTIATE_TEST_SUITE_P(Paths, WidePaths, ::testing::ValuesIn(kWidePathCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// The image store's files.

class ImageFilesWindows : public ::testing::Test {
 protected:
  void SetUp() override {
    wchar_t temp[MAX_PATH + 1];
    GetTempPathW(MAX_PATH, temp);
    folder_ = std::filesystem::path(temp) /
              (L"quorlex-files-" + std::to_wstring(GetCurrentProcessId()) + L"-" + std::to_wstring(GetTickCount64()) +
               L"-" +
               std::wstring(WideText(::testing::UnitTest::GetInstance()->current_test_info()->name())));
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override {
    // Through the long-path form: some of the files lie past 260 characters.
    const std::filesystem::path root = L"\\\\?\\" + folder_.wstring();
    std::error_code ignored;
    for (auto it = std::filesystem::recursive_directory_iterator(root, ignored);
         it != std::filesystem::recursive_directory_iterator(); it.increment(ignored)) {
      SetFileAttributesW(it->path().c_str(), FILE_ATTRIBUTE_NORMAL);
    }
    std::filesystem::remove_all(root, ignored);
    // Wine reuses process ids from one run to the next, so the folder's
    // name also carries the time, and what the long form left is removed
    // by its ordinary name too.
    std::filesystem::remove_all(folder_, ignored);
  }
  std::string Utf8(const std::filesystem::path& p) const { return NarrowText(p.wstring()); }

  std::filesystem::path folder_;
};

const std::vector<uint8_t> kImage = {0x00, 0x10, 0x00, 0x20, 0xC1, 0x00, 0x00, 0x00, 0x0A, 0x0D, 0x1A, 0xFF};

TEST_F(ImageFilesWindows, WholeFileRoundTripsOnOddPaths) {
  // A user folder with letters outside the ANSI code page, and a path far
  // past 260 characters.
  const std::filesystem::path foreign = folder_ / L"J\u00fcrgen \u03a9\u6587";
  std::filesystem::path deep = folder_;
  for (int i = 0; i < 12; ++i) deep /= std::wstring(30, wchar_t(L'a' + i));
  ASSERT_GT(deep.wstring().size(), 300u);
  ASSERT_TRUE(CreateDirectoryW(foreign.c_str(), nullptr)) << GetLastError();
  std::filesystem::path made = folder_;
  for (int i = 0; i < 12; ++i) {
    made /= std::wstring(30, wchar_t(L'a' + i));
    ASSERT_TRUE(CreateDirectoryW(WidePath(Utf8(made)).c_str(), nullptr)) << GetLastError();
  }
  for (const std::filesystem::path& dir : {foreign, deep}) {
    const std::string path = Utf8(dir) + "\\temp.bin";
    std::string error;
    ASSERT_TRUE(WriteWholeFile(path, kImage, &error)) << error;
    // A longer old content is cut to the new one.
    std::vector<uint8_t> shorter(kImage.begin(), kImage.begin() + 4);
    ASSERT_TRUE(WriteWholeFile(path, shorter, &error)) << error;
    std::vector<uint8_t> back;
    ASSERT_TRUE(ReadWholeFile(path, 1024, FileTrust::OwnedNoLink, &back, &error)) << error;
    EXPECT_EQ(back, shorter);
  }
}

TEST_F(ImageFilesWindows, RefusalsNameTheirReason) {
  std::string error;
  const std::string readOnly = Utf8(folder_ / L"readonly.bin");
  ASSERT_TRUE(WriteWholeFile(readOnly, kImage, &error)) << error;
  ASSERT_TRUE(SetFileAttributesW(WideText(readOnly).c_str(), FILE_ATTRIBUTE_READONLY));
  EXPECT_FALSE(WriteWholeFile(readOnly, {kImage.data(), 2}, &error));
  EXPECT_NE(error.find("read-only"), std::string::npos) << error;
  std::vector<uint8_t> back;
  ASSERT_TRUE(ReadWholeFile(readOnly, 1024, FileTrust::OwnedNoLink, &back, &error)) << error;
  EXPECT_EQ(back, kImage) << "a read-only file must stay as it was";

  const std::string folderNamedLikeTheFile = Utf8(folder_ / L"temp.bin");
  ASSERT_TRUE(CreateDirectoryW(WideText(folderNamedLikeTheFile).c_str(), nullptr));
  EXPECT_FALSE(WriteWholeFile(folderNamedLikeTheFile, kImage, &error));
  EXPECT_FALSE(ReadWholeFile(folderNamedLikeTheFile, 1024, FileTrust::Any, &back, &error));

  EXPECT_FALSE(ReadWholeFile("NUL", 1024, FileTrust::Any, &back, &error));
  EXPECT_NE(error.find("not a regular file"), std::string::npos) << error;

  EXPECT_FALSE(ReadWholeFile(readOnly, kImage.size() - 1, FileTrust::Any, &back, &error));
  EXPECT_NE(error.find("more than"), std::string::npos) << error;
  EXPECT_FALSE(ReadWholeFile(Utf8(folder_ / L"missing.bin"), 1024, FileTrust::Any, &back, &error));
}

TEST_F(ImageFilesWindows, FolderLockExcludesASecondHolderUntilReleased) {
  std::string error;
  std::unique_ptr<FolderLock> first = LockFolder(Utf8(folder_), 1000, &error);
  ASSERT_NE(first, nullptr) << error;
  EXPECT_EQ(LockFolder(Utf8(folder_), 50, &error), nullptr);
  EXPECT_NE(error.find("locked"), std::string::npos) << error;
  first.reset();
  std::unique_ptr<FolderLock> second = LockFolder(Utf8(folder_), 1000, &error);
  EXPECT_NE(second, nullptr) << error;
}

// ---------------------------------------------------------------------------
// DLLs: from the system folder only. A DLL of the tests' own that leaves a
// mark when loaded lies in the current folder, once under a name no system
// DLL has and once as hid.dll; neither may load, and hid.dll comes from
// the system folder. (Beside the programs: dll_plant_test.sh.)

TEST(DllSearchTest, NothingFromTheCurrentFolder) {
  EXPECT_EQ(quorlex_dll_search_is_system_only(), 1);
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("quorlex-dll-" + std::to_string(GetCurrentProcessId()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  const std::filesystem::path planted = QUORLEX_PLANTED_DLL;
  for (const wchar_t* name : {L"quorlex_planted.dll", L"hid.dll"})
    std::filesystem::copy_file(planted, dir / name, std::filesystem::copy_options::overwrite_existing);
  wchar_t before[MAX_PATH];
  ASSERT_NE(GetCurrentDirectoryW(MAX_PATH, before), 0u);
  ASSERT_TRUE(SetCurrentDirectoryW(dir.c_str()));

  HMODULE own = LoadLibraryW(L"quorlex_planted.dll");
  EXPECT_EQ(own, nullptr) << "a DLL of the current folder was loaded";
  if (own) FreeLibrary(own);
  wchar_t system[MAX_PATH];
  const UINT length = GetSystemDirectoryW(system, MAX_PATH);
  ASSERT_GT(length, 0u);
  for (HMODULE hid : {quorlex_load_system_library(L"hid.dll"), LoadLibraryW(L"hid.dll")}) {
    ASSERT_NE(hid, nullptr);
    wchar_t path[MAX_PATH];
    ASSERT_GT(GetModuleFileNameW(hid, path, MAX_PATH), 0u);
    EXPECT_EQ(_wcsnicmp(path, system, length), 0) << NarrowText(path);
    FreeLibrary(hid);
  }
  SetCurrentDirectoryW(before);
  EXPECT_FALSE(std::filesystem::exists(dir / "quorlex_planted.dll.loaded"));
  EXPECT_FALSE(std::filesystem::exists(dir / "hid.dll.loaded"));
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
}

}  // namespace
}  // namespace quorlex
