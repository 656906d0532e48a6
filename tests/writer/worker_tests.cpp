// The worker thread and the UI-thread handlers around it: hand-over, the
// ends of a command, the queue, disconnects and device notifications during
// exchanges, closing; and the firmware image store on real files.
#ifndef _WIN32
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>

#include "quorlex/firmware_dir.h"
#include "quorlex/image_file.h"

#include "../portable_test.h"
#include "fixture.h"

namespace quorlex::test {
namespace {

namespace fs = std::filesystem;

// Fixture with a live worker thread. The handlers run on the test's thread and the commands on the
// worker, so a test reads the count of ended commands, starts one, and waits for the count to rise
// before it checks the results.
class WorkerTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    // 147 is the resource id that selection 0 leads to, the series these tests choose.
    resources.items[147] = Pattern(1000);
    core->StartWorker();
  }

  // Runs the connect command through the worker, as the button does.
  void ConnectThroughWorker() {
    // Read before the click: a quick command may end before the wait begins, and a count taken
    // after the click would then already include it, so the wait would run into its 5 s limit.
    const uint64_t ended = core->CommandsEnded();
    core->OnBnClickedConnect();
    // In a helper, ASSERT_* returns from the helper alone. The calling test goes on after a failed
    // connect, so its later failures may only follow from this one.
    ASSERT_TRUE(core->WaitForCommandsEnded(ended + 1, 5000));
    ASSERT_EQ(core->m_bConnected.load(), 1);
  }

  // Fills the image buffer directly instead of calling the selection handler, so these tests
  // involve neither temp.bin nor its folder lock.
  void SelectFirstSeries() {
    port->selection = 0;
    LoadImage(Pattern(1000));
  }
};

TEST_F(WorkerTest, ConnectRunsOnTheWorker) {
  ConnectThroughWorker();
  EXPECT_EQ(core->m_bBusy.load(), 0);
  EXPECT_TRUE(port->Beeps() == 0);
  // Polled instead of read once, because the refresh may still be under way when the end of the
  // command has been counted.
  EXPECT_TRUE(Eventually([&] { return port->cursorRefreshes >= 1; }));
  EXPECT_EQ(core->DevicePath(), kWriterPath);
}

TEST_F(WorkerTest, ConnectWithoutWriterSaysSo) {
  // Replaces the fixture's device list with one device whose ids are not the writer's, so the
  // search has something to look at and still finds no writer.
  backend->interfaces = {{"/dev/hidraw0", 0x1234, 0x0001}};
  core->OnBnClickedConnect();
  EXPECT_FALSE(port->Enabled(IDC_BTN_CONNECT));  // disabled while connecting
  // The core is new and has run nothing, so a count of 1 means this connect has ended.
  ASSERT_TRUE(core->WaitForCommandsEnded(1, 5000));
  EXPECT_EQ(core->LastCommandEnd().outcome, Outcome::NoWriter);
  EXPECT_EQ(core->LastCommandEnd().text, "No such USB device");
  EXPECT_EQ(port->Boxes(), std::vector<std::string>{"Error|No such USB device"});
  EXPECT_TRUE(port->Enabled(IDC_BTN_CONNECT));
  EXPECT_EQ(port->Text(IDC_BTN_CONNECT), "");  // never changed from "Connect"
  EXPECT_EQ(core->m_bConnected.load(), 0);
  EXPECT_EQ(core->m_bBusy.load(), 0);
  // A failed connect reports by message box alone; the failed downloads in TransformEnds beep once
  // each.
  EXPECT_EQ(port->Beeps(), 0u);
}

// Takes four downloads in turn over a single connection. Each row therefore also shows that the
// end before it, failed or not, left the core able to accept and run another command.
TEST_F(WorkerTest, TransformEnds) {
  ConnectThroughWorker();
  struct Case {
    const char* name;
    std::function<void()> arrange;
    int result;
    size_t beeps;
    Outcome outcome;
    const char* box;  // the command's last box
  } cases[] = {
      {"success", [] {}, 1, 0, Outcome::Success, "Download success!"},
      {"continuation times out", [&] { device->script[9] = {Reply{Reply::Silent}}; }, 0, 1, Outcome::TimedOut,
       "Time out!"},
      {"no image", [] { LoadImage({}); }, 0, 1, Outcome::NoImage, ""},
      {"checksums differ", [&] { device->checksumOverride = 0x1234; }, 0, 1, Outcome::ChecksumMismatch,
       "Verification failed: the writer's checksum 0x1234 differs"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    port->beeps.clear();
    // -1 turns the override off, so the device answers with its real checksum unless the row sets
    // another.
    device->checksumOverride = -1;
    SelectFirstSeries();
    // Runs after SelectFirstSeries so that a row can undo part of the normal setup: the "no image"
    // row empties the buffer that was just filled.
    c.arrange();
    const uint64_t ended = core->CommandsEnded();
    // Running says only that the click has handed the command over. How it ended is known once the
    // worker has finished, and is read from LastCommandEnd() below.
    EXPECT_EQ(core->OnBnClickedTransform(), Outcome::Running);
    ASSERT_TRUE(core->WaitForCommandsEnded(ended + 1, 5000));
    EXPECT_EQ(core->LastCommandResult(), c.result);
    const CommandEnd end = core->LastCommandEnd();
    EXPECT_STREQ(OutcomeName(end.outcome), OutcomeName(c.outcome));
    // rfind with position 0 can match only at the start, so this is a prefix test. A row may give
    // just the opening of its message: the checksum row stops at "differs" and leaves the rest
    // open.
    EXPECT_EQ(end.text.rfind(c.box, 0), 0u) << end.text;
    EXPECT_EQ(port->Beeps(), c.beeps);
    EXPECT_EQ(core->CommandCount(), 0);
    EXPECT_TRUE(Eventually([&] { return core->m_bBusy.load() == 0; }));
    if (c.result) {
      EXPECT_EQ(port->pos, 100);
    }
  }
  const auto traces = Traces();
  // The traces of all four rows are gathered together, so the line is searched for and not
  // expected at a fixed place.
  EXPECT_NE(std::find(traces.begin(), traces.end(), "Send fail:progress=32%"), traces.end());
}

TEST_F(WorkerTest, TransformNeedsASelectionAndAConnection) {
  // No series chosen: a message, the queue untouched.
  port->selection = CB_ERR;
  EXPECT_EQ(core->OnBnClickedTransform(), Outcome::NoSeries);
  EXPECT_EQ(port->Boxes(), std::vector<std::string>{"|Please choose [IC Serial]!"});
  EXPECT_EQ(core->CommandCount(), 0);

  // Chosen but not connected: refused, the entry stays queued, nothing runs.
  SelectFirstSeries();
  EXPECT_EQ(core->OnBnClickedTransform(), Outcome::NotConnected);
  EXPECT_EQ(core->CommandCount(), 1);
  // The queue is read from index 1: with a count of 1, the waiting entry is at 1, not 0.
  EXPECT_EQ(core->QueuedCommand(1), CMD_UPDATE_APROM);
  EXPECT_EQ(core->m_bBusy.load(), 0);
  // Nothing signals that a command did not run, so the test allows the worker 50 ms in which a
  // wrongly started download would reach the device.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_TRUE(device->Written().empty());
}

TEST_F(WorkerTest, TransformDuringADownloadQueuesNoSecondOne) {
  ConnectThroughWorker();
  SelectFirstSeries();
  // Holds back one reply in the middle of the download, which keeps the command running for as
  // long as the test needs.
  device->script[7] = {Reply{Reply::Hold}};
  const uint64_t ended = core->CommandsEnded();
  core->OnBnClickedTransform();
  // The second click must fall inside the exchange. Without this wait it could come before the
  // worker has sent anything.
  ASSERT_TRUE(Eventually([&] { return device->holding.load(); }));
  EXPECT_EQ(core->OnBnClickedTransform(), Outcome::Busy);
  // A running command keeps its place in the queue until it ends: the count is 1 here with the
  // first download held, and 0 once it is over. A second entry would make it 2.
  EXPECT_EQ(core->CommandCount(), 1);
  device->releaseHold = true;
  ASSERT_TRUE(core->WaitForCommandsEnded(ended + 1, 5000));
  // Time for a wrongly queued second download to start, which would show as a second
  // CMD_UPDATE_APROM packet.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_EQ(Sent(CMD_UPDATE_APROM).size(), 1u);
  EXPECT_EQ(core->CommandCount(), 0);
}

TEST_F(WorkerTest, UnknownCommandTakesTheFailureEnd) {
  ConnectThroughWorker();
  const uint64_t ended = core->CommandsEnded();
  // StartCommand accepts any code here, even one the worker has no action for. The refusal comes
  // from the worker, which must still count the command as ended and remove its entry, or the
  // queue would stay blocked.
  ASSERT_EQ(core->StartCommand(0x55), 1);
  ASSERT_TRUE(core->WaitForCommandsEnded(ended + 1, 5000));
  EXPECT_EQ(core->LastCommandResult(), 0);
  EXPECT_EQ(port->Beeps(), 1u);
  EXPECT_EQ(core->CommandCount(), 0);
}

TEST_F(WorkerTest, ArrivalDuringAConnectDoesNotRestartIt) {
  // Stops the handshake partway, so that the arrival notice for the writer's own path comes while
  // a connect is already running.
  device->script[1] = {Reply{Reply::Hold}};
  core->OnBnClickedConnect();
  ASSERT_TRUE(Eventually([&] { return device->holding.load(); }));
  core->OnDeviceChange(DBT_DEVICEARRIVAL, DBT_DEVTYP_DEVICEINTERFACE, kWriterPath);
  EXPECT_EQ(g_nPacketNo.load(), 2);  // the running handshake's counter
  device->releaseHold = true;
  ASSERT_TRUE(core->WaitForCommandsEnded(1, 5000));
  EXPECT_EQ(core->m_bConnected.load(), 1);
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_EQ(core->CommandsEnded(), 1u);
  // One handshake accounts for two of these packets; a restarted connect would add more.
  EXPECT_EQ(Sent(CMD_SYNC_PACKNO).size(), 2u);
}

// The arriving device is the one the failed search has just looked at. Had the search left that
// path behind as the writer's, this notice would match it and start a second connect.
TEST_F(WorkerTest, AfterAFailedSearchNoOtherDeviceReadsAsTheWriter) {
  backend->interfaces = {{"/dev/hidraw0", 0x1234, 0x0001}};
  core->OnBnClickedConnect();
  ASSERT_TRUE(core->WaitForCommandsEnded(1, 5000));
  core->OnDeviceChange(DBT_DEVICEARRIVAL, DBT_DEVTYP_DEVICEINTERFACE, "/dev/hidraw0");
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_EQ(core->CommandsEnded(), 1u);
  EXPECT_EQ(core->DevicePath(), "");
}

// --- The image store, on real files --------------------------------------

class ImageStoreTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    // The process id keeps runs side by side apart. It also matters for the Windows rewriter
    // below, which is this program started again: its own SetUp clears a different folder, not its
    // parent's.
    folder = fs::temp_directory_path() / ("quorlex-store-" + std::to_string(quorlex_test::ProcessId()));
    fs::remove_all(folder);
    quorlex_test::SetEnv("XDG_DATA_HOME", (folder / "data").string());
    data = quorlex_test::ChildDataFolder(folder);
    RemoveTempBin();
    // The image length is a global that outlives any one core, so an image loaded by an earlier
    // test would otherwise still count as present.
    g_nImageLength.store(0);
  }
  void TearDown() override {
    CoreTest::TearDown();
    // Errors go into ec because the folder may be gone already, and the throwing overload would
    // then raise an exception during teardown.
    std::error_code ec;
    fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add, ec);
    quorlex_test::RemoveFolder(folder);
    RemoveTempBin();
    quorlex_test::UnsetEnv("XDG_DATA_HOME");
  }
  // On Windows temp.bin lies in the user's roaming folder, outside `folder`.
  void RemoveTempBin() {
    std::error_code ec;
    // symlink_status looks at the link itself. A plain exists() follows it and reports a dangling
    // link as absent, which would leave the link in place for the next test.
    if (fs::exists(fs::symlink_status(TempBin(), ec))) {
      fs::permissions(TempBin(), fs::perms::owner_all, fs::perm_options::add, ec);
      fs::remove(TempBin(), ec);
    }
  }
  // Builds a core on the fixture's backend, port and clock but with its own resource table. The
  // table is passed by address, so callers declare it before the core and it is destroyed after
  // it. No worker is started; tests call the handlers directly.
  std::shared_ptr<CWriterCore> CoreWith(const IResourceTable& table, int lockTimeoutMs = 5000) {
    CWriterCore::Options options{backend, port, &clock, &table};
    options.imageLockTimeoutMs = lockTimeoutMs;
    return std::make_shared<CWriterCore>(options);
  }
  // A file that cannot be opened gives an empty vector, so the caller's comparison fails instead
  // of an exception being thrown.
  std::vector<uint8_t> ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }
  fs::path TempBin() { return data / "temp.bin"; }
  fs::path folder;
  fs::path data;  // where the program keeps temp.bin
  // Kept in the fixture because the lock must outlast the lambda that takes it and still be held
  // when the selection is tried.
  std::unique_ptr<FolderLock> held;
};

TEST_F(ImageStoreTest, EachSeriesGivesItsEmbeddedImage) {
  auto store = CoreWith(EmbeddedResources());
  const uint32_t sizes[] = {56240, 57388, 56268, 58684, 59004};
  for (int i = 4; i >= 0; --i) {  // larger files first: each is overwritten whole
    SCOPED_TRACE(i);
    port->selection = i;
    store->OnCbnSelchangeSeries();
    const auto resource = EmbeddedResources().Find(SeriesTable()[size_t(i)].resourceId);
    ASSERT_TRUE(resource);
    const std::vector<uint8_t> expected(resource->begin(), resource->end());
    EXPECT_EQ(expected.size(), sizes[i]);
    // Comparing the whole file catches a missing truncation: i = 4 writes 59004 bytes and i = 3
    // then 58684, so 320 old bytes would be left at the end.
    EXPECT_EQ(ReadFile(TempBin()), expected);
    ASSERT_EQ(g_nImageLength.load(), sizes[i]);
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), g_byImage));
    // A Cortex-M vector table: stack in SRAM, reset handler in Thumb code.
    EXPECT_GE(ReadLe32(expected.data()), 0x20000000u);
    EXPECT_EQ(ReadLe32(expected.data() + 4) & 1u, 1u);
    EXPECT_EQ(expected.back(), 0);
  }
#ifndef _WIN32
  struct stat st;
  ASSERT_EQ(stat((folder / "data").c_str(), &st), 0);
  // The mask drops the file type and keeps the permission bits: only the owner may list or enter
  // the folder.
  EXPECT_EQ(st.st_mode & 0777, 0700u);
#endif
  EXPECT_TRUE(port->Boxes().empty());
}

TEST_F(ImageStoreTest, NoSelectionDoesNothing) {
  auto store = CoreWith(EmbeddedResources());
  port->selection = CB_ERR;
  LoadImage(Pattern(10));
  store->OnCbnSelchangeSeries();
  EXPECT_FALSE(fs::exists(TempBin()));
  // Without a selection the handler leaves the loaded image alone, whereas a selection that fails
  // sets the length to 0.
  EXPECT_EQ(g_nImageLength.load(), 10u);
}

// Every way temp.bin can fail to give the series' image loads no image and
// sends nothing; none of them may write through a link, touch another
// user's file, or hold the caller.
TEST_F(ImageStoreTest, FailuresLeaveNoImage) {
  const fs::path victim = folder / "victim";
  struct Case {
    const char* name;
    std::function<void(MapResources&, const fs::path&)> arrange;
    std::vector<std::string> boxes;  // each box starts with this text
    const char* reason;              // part of ImageError()
  } cases[] = {
      {"absent resource, old temp.bin present",
       [](MapResources&, const fs::path& bin) { std::ofstream(bin) << "old image"; },
       {"No Source"},
       "no image with resource id 147"},
      {"read-only temp.bin",
       [](MapResources& r, const fs::path& bin) {
         r.items[147] = std::vector<uint8_t>(100, 1);
         std::ofstream(bin) << "old image";
         fs::permissions(bin, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
       },
       {},
       "read-only"},
      {"image longer than the buffer",
       [](MapResources& r, const fs::path&) { r.items[147] = std::vector<uint8_t>(IMAGE_BUFFER_SIZE + 1, 1); },
       {},
       "more than the"},
#ifndef _WIN32
      {"temp.bin a link to another file",
       [&](MapResources& r, const fs::path& bin) {
         r.items[147] = std::vector<uint8_t>(100, 1);
         std::ofstream(victim) << "keep";
         fs::create_symlink(victim, bin);
       },
       {},
       "symbolic link"},
      {"temp.bin owned by another user",
       [](MapResources& r, const fs::path& bin) {
         r.items[147] = std::vector<uint8_t>(100, 1);
         std::ofstream(bin) << "theirs";
         ASSERT_EQ(chown(bin.c_str(), 65534, 65534), 0);
       },
       {},
       "another user"},
      {"temp.bin a FIFO",
       [](MapResources& r, const fs::path& bin) {
         r.items[147] = std::vector<uint8_t>(100, 1);
         ASSERT_EQ(mkfifo(bin.c_str(), 0600), 0);
       },
       {},
       "not a regular file"},
#endif
      {"folder kept locked by another program",
       [&](MapResources& r, const fs::path&) {
         r.items[147] = std::vector<uint8_t>(100, 1);
         std::string error;
         held = LockFolder(data.string(), 0, &error);
         ASSERT_TRUE(held) << error;
       },
       {"The image could not be prepared: another program has kept"},
       "locked for 0.2 s"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::create_directories(data);
    MapResources table;
    c.arrange(table, TempBin());
    if (HasFatalFailure()) return;
    auto store = CoreWith(table, 200);
    port->boxes.clear();
    port->selection = 0;
    LoadImage(Pattern(10));
    // A selection that waits on the file would hang the window: it must
    // come back on its own.
    auto done = std::async(std::launch::async, [&] { store->OnCbnSelchangeSeries(); });
    if (done.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
      ADD_FAILURE() << "the series selection still waits";
      std::fflush(nullptr);
      std::_Exit(1);
    }
    EXPECT_EQ(g_nImageLength.load(), 0u);
    const std::vector<std::string> boxes = port->Boxes();
    ASSERT_EQ(boxes.size(), c.boxes.size());
    for (size_t i = 0; i < boxes.size(); ++i) EXPECT_EQ(boxes[i].rfind("|" + c.boxes[i], 0), 0u) << boxes[i];
    EXPECT_NE(store->ImageError().find(c.reason), std::string::npos) << store->ImageError();
    if (std::string(c.reason) == "read-only") {
      // Named as the system writes its paths: one separator of its own.
      EXPECT_EQ(store->ImageError().rfind(TempBin().string() + " ", 0), 0u) << store->ImageError();
    }
    if (fs::exists(victim)) {
      EXPECT_EQ(ReadFile(victim), std::vector<uint8_t>({'k', 'e', 'e', 'p'}));
    }
    held.reset();
    fs::remove(victim);
    if (fs::exists(fs::symlink_status(TempBin()))) {
      if (!fs::is_symlink(fs::symlink_status(TempBin())))
        fs::permissions(TempBin(), fs::perms::owner_all, fs::perm_options::add);
      fs::remove(TempBin());
    }
  }
}

// Firmware folders: a file that is no image is refused with its reason,
// without waiting on it.
TEST_F(ImageStoreTest, FirmwareFolderRefusesWhatIsNoImage) {
  const fs::path dir = folder / "firmware";
  // The name under which the firmware folder looks for resource 147, the id requested below.
  const fs::path file = dir / "zk31a.bin";
  struct Case {
    const char* name;
    std::function<void()> arrange;
    const char* reason;  // empty: loads
  } cases[] = {
      {"an image", [&] { std::ofstream(file) << "image"; }, ""},
#ifdef _WIN32
      {"missing", [] {}, "File not found"},  // the system's own words
#else
      {"missing", [] {}, "No such file"},
#endif
      {"empty", [&] { std::ofstream{file}; }, "is empty"},
#ifndef _WIN32
      {"a FIFO", [&] { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); }, "not a regular file"},
#endif
      {"a folder", [&] { fs::create_directory(file); }, "not a regular file"},
      {"larger than the buffer", [&] { fs::resize_file((std::ofstream(file), file), IMAGE_BUFFER_SIZE + 1); },
       "more than the"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each row starts from an empty folder; the "missing" row relies on this, as the row before it
    // has created the file.
    fs::remove_all(dir);
    fs::create_directories(dir);
    c.arrange();
    if (HasFatalFailure()) return;
    FirmwareDirectory images(dir.string());
    std::string error;
    auto loaded = std::async(std::launch::async, [&] { return images.Load(147, &error); });
    if (loaded.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
      ADD_FAILURE() << "the firmware folder's read still waits";
      std::fflush(nullptr);
      std::_Exit(1);
    }
    const bool ok = loaded.get();
    EXPECT_EQ(ok, c.reason[0] == '\0') << error;
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    // Load and Find must agree: after a refused load, Find has no image to offer either.
    EXPECT_EQ(images.Find(147).has_value(), ok);
  }
}

// Another process rewrites temp.bin with another series' image, as a window
// without the folder lock would, while this one prepares and sends ZK37E:
// a run may find no image, but none may send anything but ZK37E. The
// images are the test's own (a writer that may be real takes no stand-in).
// The store works in a folder of the test's own (on Windows the program's temp.bin
// lies in the user's roaming folder, where other tests and programs read
// it), so the rewriter disturbs nobody else.
TEST_F(ImageStoreTest, ImageRewrittenByAnotherProcessIsNeverSent) {
  MapResources resources;
  resources.items[136] = Pattern(59004);                  // ZK37E
  resources.items[147] = std::vector<uint8_t>(56240, 0x5A);  // ZK31A
  const auto own = resources.Find(136);
  const auto other = resources.Find(147);
  ASSERT_TRUE(own && other);
  const std::vector<uint8_t> expected(own->begin(), own->end());
  struct QuietContext final : ICommandContext {
    bool Stopped() const override { return false; }
    bool Aborted() const override { return false; }
    void SetProgress(int) override {}
    int GetProgress() override { return 0; }
    int ShowBox(const std::string&, const std::string&, unsigned) override { return 1; }
  } context;
  ImageStore images(resources, 5000, context);
  const fs::path ownFolder = folder / "own-data";
  fs::create_directories(ownFolder);
  const std::string bin = (ownFolder / "temp.bin").string();
  images.Select(ownFolder.string(), 4);
  ASSERT_EQ(g_nImageLength.load(), expected.size()) << images.ImageError();
  auto store = CoreWith(resources);

#ifdef _WIN32
  // The other process is this program again, rewriting until a stop file
  // appears (or a minute has passed).
  if (const char* target = std::getenv("QUORLEX_REWRITE_TEMP_BIN")) {
    const fs::path stop = std::getenv("QUORLEX_REWRITE_STOP");
    for (int i = 0; i < 20000 && !fs::exists(stop); ++i) {
      std::ofstream(target, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(other->data()),
                                                                      std::streamsize(other->size()));
      std::this_thread::sleep_for(std::chrono::milliseconds(3));
    }
    std::exit(0);
  }
  const fs::path stop = folder / "stop";
  auto rewriter = std::async(std::launch::async, [&] {
    return quorlex_test::RunProgram(
        {quorlex_test::SelfPath().string(), "--gtest_filter=ImageStoreTest.ImageRewrittenByAnotherProcessIsNeverSent"},
        {{"QUORLEX_REWRITE_TEMP_BIN", bin}, {"QUORLEX_REWRITE_STOP", stop.string()}}, std::nullopt,
        folder / "rewriter-out.txt", folder / "rewriter-err.txt", std::chrono::seconds(90));
  });
  struct StopRewriter {
    fs::path stop;
    std::future<int>& rewriter;
    ~StopRewriter() {
      std::ofstream{stop};
      rewriter.wait();
    }
  } stopRewriter{stop, rewriter};
  // The rewriter has started once temp.bin holds its image.
  std::error_code ec;
  for (int i = 0; i < 2000 && fs::file_size(bin, ec) != other->size(); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
#else
  const pid_t rewriter = fork();
  ASSERT_GE(rewriter, 0);
  if (rewriter == 0) {
    for (;;) {
      const int fd = open(bin.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      if (fd >= 0) {
        ssize_t ignored = write(fd, other->data(), other->size());
        (void)ignored;
        close(fd);
      }
      usleep(3000);
    }
  }
#endif
  ASSERT_TRUE(store->FindWriterDevice());
  ASSERT_EQ(store->ConnectHandshake(), 1);
  int sent = 0;
  for (int run = 0; run < 40; ++run) {
    SCOPED_TRACE(run);
    images.Select(ownFolder.string(), 4);
    if (g_nImageLength.load() == 0) continue;
    device->image.clear();
    g_nPacketNo.store(1);
    store->SetCurrentCommand(CMD_UPDATE_APROM);
    if (store->DownloadImage() == 1) {
      ++sent;
      EXPECT_EQ(device->image, expected) << "a run sent another image than ZK37E";
    }
  }
#ifndef _WIN32
  kill(rewriter, SIGKILL);
  waitpid(rewriter, nullptr, 0);
#endif
  RecordProperty("runs_sent", sent);
  // Nothing reached the program's own temp.bin, which others may be reading.
  EXPECT_FALSE(fs::exists(TempBin())) << TempBin();
}

}  // namespace
}  // namespace quorlex::test
