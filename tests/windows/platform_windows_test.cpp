// The Windows services under Wine: the image store's file operations on
// wide-character and long paths, and where DLLs are loaded from. (The
// contract tests of the launcher, child_process_test.cpp, and of device
// arrival and removal, device_events_test.cpp, are built for every
// system.)
#include <gtest/gtest.h>

#include <windows.h>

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

#include "portable_test.h"
#include "quorlex/image_file.h"
#include "dll_search.h"
#include "quorlex/utf8_path.h"
#include "quorlex/wide_text.h"

namespace quorlex {
namespace {

using namespace std::chrono_literals;

// ---------------------------------------------------------------------------
// Paths for the wide-character calls.

struct WidePathCase {
  // A row holds a UTF-8 path and the UTF-16 form that both WidePath and PathFromUtf8 must make of
  // it.
  const char* name;
  std::string path;
  std::wstring expected;
};

std::ostream& operator<<(std::ostream& os, const WidePathCase& c) { return os << c.name; }

// 250 + 9 = 259 characters, so "C:/" in front makes 262 and passes the limit of 260. The long part
// stays below the 255 characters allowed for one name.
const std::string kLongTail = std::string(250, 'x') + "/temp.bin";
// The slash becomes a backslash because Windows does not convert slashes in paths that start with
// "\\?\".
const std::wstring kLongTailWide = std::wstring(250, L'x') + L"\\temp.bin";

// In the share row "UNC\" takes the place of the two leading slashes. The relative path gets no
// prefix, as "\\?\" works only with full paths.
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

// One instantiation serves both tests of the suite, so each row runs once through WidePath and
// once through PathFromUtf8.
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
  // Only two bytes are offered, so a write that got through would change the content, and the
  // comparison with kImage below would show it.
  EXPECT_FALSE(WriteWholeFile(readOnly, {kImage.data(), 2}, &error));
  EXPECT_NE(error.find("read-only"), std::string::npos) << error;
  std::vector<uint8_t> back;
  ASSERT_TRUE(ReadWholeFile(readOnly, 1024, FileTrust::OwnedNoLink, &back, &error)) << error;
  EXPECT_EQ(back, kImage) << "a read-only file must stay as it was";

  const std::string folderNamedLikeTheFile = Utf8(folder_ / L"temp.bin");
  // A folder with a file's name must be refused for writing and for reading, even under
  // FileTrust::Any.
  ASSERT_TRUE(CreateDirectoryW(WideText(folderNamedLikeTheFile).c_str(), nullptr));
  EXPECT_FALSE(WriteWholeFile(folderNamedLikeTheFile, kImage, &error));
  EXPECT_FALSE(ReadWholeFile(folderNamedLikeTheFile, 1024, FileTrust::Any, &back, &error));

  // Windows opens NUL as a device that reads as empty, so without a check of the file's kind this
  // would succeed with no bytes.
  EXPECT_FALSE(ReadWholeFile("NUL", 1024, FileTrust::Any, &back, &error));
  EXPECT_NE(error.find("not a regular file"), std::string::npos) << error;

  // One byte over the limit is enough: 12 bytes against 11 must be refused, not cut to fit.
  EXPECT_FALSE(ReadWholeFile(readOnly, kImage.size() - 1, FileTrust::Any, &back, &error));
  EXPECT_NE(error.find("more than"), std::string::npos) << error;
  EXPECT_FALSE(ReadWholeFile(Utf8(folder_ / L"missing.bin"), 1024, FileTrust::Any, &back, &error));
}

TEST_F(ImageFilesWindows, FolderLockExcludesASecondHolderUntilReleased) {
  std::string error;
  std::unique_ptr<FolderLock> first = LockFolder(Utf8(folder_), 1000, &error);
  ASSERT_NE(first, nullptr) << error;
  // The second attempt comes from the same process and must still fail while `first` lives, so the
  // lock belongs to the holder object and not to the process.
  EXPECT_EQ(LockFolder(Utf8(folder_), 50, &error), nullptr);
  EXPECT_NE(error.find("locked"), std::string::npos) << error;
  // Destroying the object is what releases the lock. `second` is a local too, so it is gone before
  // TearDown removes the folder.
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
  const quorlex_test::TempFolder folder("quorlex-dll-");
  const std::filesystem::path& dir = folder.path();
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
}

}  // namespace
}  // namespace quorlex
