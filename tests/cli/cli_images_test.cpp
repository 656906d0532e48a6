// The images a session sends, through the real quorlex-cli: a table of
// firmware folders shown by `images` and sent (or refused) by `transform`
// on the simulated writer with the traffic traced, the stand-in refusal on
// the system's own HID backend, and the exit codes. The images of these
// tests are their own, laid out as Cortex-M flash images.
#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "quorlex/display_path.h"
#include "quorlex/image_info.h"
#include "bus_trace.h"
#include "run_cli.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using quorlex_test::Slurp;

constexpr uint32_t kBufferSize = 0x1FC000;
const char* const kFiles[] = {"zk31a.bin", "zk32a.bin", "zk34a.bin", "zk36a.bin", "zk37e.bin"};
const char* const kSeries[] = {"ZK31A", "ZK32A, ZK33A", "ZK34A", "ZK36A", "ZK37E"};

std::vector<uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

// An image of one's own: a vector table (stack pointer in SRAM, reset
// handler with the Thumb bit inside the image), then bytes of its seed.
std::vector<uint8_t> OwnImage(size_t size, unsigned seed) {
  std::vector<uint8_t> image(size);
  uint32_t x = 0x9E3779B9u * (seed + 1);
  for (uint8_t& b : image) {
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    b = uint8_t(x);
  }
  const uint32_t words[2] = {0x20004000u, 0x00000101u};
  for (int w = 0; w < 2; ++w)
    for (int i = 0; i < 4; ++i) image[size_t(w * 4 + i)] = uint8_t(words[w] >> (8 * i));
  return image;
}

std::string Sha256(const std::vector<uint8_t>& bytes) { return quorlex::Sha256Hex(bytes); }

using quorlex_test::Lines;

// The number of download packets (the header, command 0xA0) in a trace;
// a trace that was never written holds none.
int DownloadPackets(const fs::path& trace) {
  int count = 0;
  for (const std::string& line : Lines(Slurp(trace)))
    if (line.rfind("OUT 00a0000000", 0) == 0) ++count;
  return count;
}

using quorlex_test::ImageFromTrace;

class CliImagesTest : public ::testing::Test {
 public:  // the cases of a table build their folders through it
  void SetUp() override {
    dir = temp_.path();
    fs::create_directories(dir / "config");
    folder = dir / "images";
  }
  void TearDown() override { EXPECT_TRUE(quorlex_test::RemoveFolder(dir)) << dir; }

  // Runs the program without the user's firmware folder and settings.
  quorlex_test::CliResult Run(std::vector<std::string> args,
                              std::vector<std::pair<std::string, std::string>> env = {}) {
    env.insert(env.begin(), {{"QUORLEX_FIRMWARE_DIR", ""}, {"XDG_CONFIG_HOME", (dir / "config").string()}});
    return quorlex_test::RunCli(QUORLEX_CLI, std::move(args), dir, env, false, std::chrono::seconds(60));
  }

  static void Write(const fs::path& p, const std::vector<uint8_t>& bytes) {
    std::ofstream f(p, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  }

  // A folder that holds an own image for each series in `series` (indexes).
  void OwnFolder(std::initializer_list<int> series) {
    fs::remove_all(folder);
    fs::create_directories(folder);
    for (int i : series) Write(folder / kFiles[i], OwnImage(4096 + size_t(i) * 100, unsigned(i)));
  }

  // SHA256SUMS as sha256sum writes it, for the files named.
  void Sums(std::initializer_list<int> series) {
    std::string text;
    for (int i : series) text += Sha256(Bytes(Slurp(folder / kFiles[i]))) + "  " + kFiles[i] + "\n";
    Write(folder / "SHA256SUMS", Bytes(text));
  }

  json Images(const quorlex_test::CliResult& r) {
    json doc = json::parse(r.out, nullptr, false);
    EXPECT_TRUE(doc.is_object()) << r.out << r.err;
    return doc;
  }

  quorlex_test::TempFolder temp_{"quorlex-cli-images-"};
  fs::path dir, folder;
};

struct FolderCase {
  const char* name;
  std::function<void(CliImagesTest&)> make;
  int series;                 // the series looked at
  const char* state;          // its state in `images`
  const char* reason;         // part of its reason when refused
  bool fromFolder;            // its source is the folder's file
};

TEST_F(CliImagesTest, FoldersThroughImagesAndTransform) {
  const fs::path standIns = QUORLEX_FIRMWARE_SOURCE;
  std::vector<FolderCase> cases = {
      {"complete", [](CliImagesTest& t) { t.OwnFolder({0, 1, 2, 3, 4}); }, 4, "unverified", nullptr, true},
      {"partial: the file of the series", [](CliImagesTest& t) { t.OwnFolder({2}); }, 2, "unverified", nullptr,
       true},
      {"partial: a series without its file", [](CliImagesTest& t) { t.OwnFolder({2}); }, 0, "stand-in", nullptr,
       false},
      {"a stand-in copied in",
       [&](CliImagesTest& t) {
         t.OwnFolder({});
         fs::copy_file(standIns / "zk37e.bin", t.folder / "zk37e.bin");
       },
       4, "stand-in", nullptr, true},
      {"an ELF file",
       [](CliImagesTest& t) {
         t.OwnFolder({});
         std::vector<uint8_t> elf = OwnImage(4096, 9);
         elf[0] = 0x7F, elf[1] = 'E', elf[2] = 'L', elf[3] = 'F';
         Write(t.folder / "zk31a.bin", elf);
       },
       0, "refused", "zk31a.bin is an ELF file: give the raw binary image", true},
      {"an Intel HEX file",
       [](CliImagesTest& t) {
         t.OwnFolder({});
         Write(t.folder / "zk34a.bin", Bytes(":10000000000400200101000000000000000000004B\n:00000001FF\n"));
       },
       2, "refused", "zk34a.bin is an Intel HEX file", true},
      {"an empty file",
       [](CliImagesTest& t) {
         t.OwnFolder({});
         Write(t.folder / "zk36a.bin", {});
       },
       3, "refused", "empty", true},
      {"past the buffer size",
       [](CliImagesTest& t) {
         t.OwnFolder({});
         Write(t.folder / "zk36a.bin", OwnImage(kBufferSize + 1, 3));
       },
       3, "refused", "more than", true},
      {"a wrong vector table",
       [](CliImagesTest& t) {
         t.OwnFolder({});
         std::vector<uint8_t> image = OwnImage(4096, 1);
         image[3] = 0x08;  // the stack pointer 0x08004000 lies in flash
         Write(t.folder / "zk32a.bin", image);
       },
       1, "refused", "no initial stack pointer", true},
      {"SHA256SUMS lists it",
       [](CliImagesTest& t) {
         t.OwnFolder({0, 2});
         t.Sums({0, 2});
       },
       2, "listed", nullptr, true},
      {"SHA256SUMS missing its line",
       [](CliImagesTest& t) {
         t.OwnFolder({0, 2});
         t.Sums({0});
       },
       2, "refused", "is not listed in", true},
      {"SHA256SUMS with a wrong hash",
       [](CliImagesTest& t) {
         t.OwnFolder({0, 2});
         t.Sums({0, 2});
         Write(t.folder / "zk34a.bin", OwnImage(4296, 7));  // changed after listing
       },
       2, "refused", "lists", true},
      {"SHA256SUMS malformed",
       [](CliImagesTest& t) {
         t.OwnFolder({0, 2});
         t.Sums({0, 2});
         std::ofstream(t.folder / "SHA256SUMS", std::ios::app) << "not a line of sha256sum\n";
       },
       0, "refused", "is malformed", true},
#ifndef _WIN32
      {"a FIFO",
       [](CliImagesTest& t) {
         t.OwnFolder({});
         ASSERT_EQ(mkfifo((t.folder / "zk37e.bin").c_str(), 0600), 0);
       },
       4, "refused", "not a regular file", true},
      {"a symbolic link",
       [](CliImagesTest& t) {
         t.OwnFolder({});
         Write(t.dir / "elsewhere.bin", OwnImage(4096, 5));
         fs::create_symlink(t.dir / "elsewhere.bin", t.folder / "zk37e.bin");
       },
       4, "refused", "symbolic link", true},
#endif
  };

  for (const FolderCase& c : cases) {
    SCOPED_TRACE(c.name);
    c.make(*this);
    // The catalog names a folder's file as the folder, "/" and its name.
    // Shown as the system writes paths (its own separator, once).
    const std::string path = quorlex::DisplayPath(folder.string() + "/" + kFiles[c.series]);
    const bool refused = std::string(c.state) == "refused";

    // images --json: the state, the source and the reason.
    quorlex_test::CliResult r = Run({"images", "--firmware-dir", folder.string(), "--json"});
    json doc = Images(r);
    ASSERT_TRUE(doc.contains("images")) << r.out;
    ASSERT_EQ(doc["images"].size(), 5u);
    const json& image = doc["images"][size_t(c.series)];
    EXPECT_EQ(image["series"], kSeries[c.series]);
    EXPECT_EQ(image["state"], c.state) << image.dump();
    EXPECT_EQ(image["built_in"], !c.fromFolder);
    EXPECT_EQ(image["source"], c.fromFolder ? path : std::string("built in"));
    bool anyRefused = false;
    for (const json& i : doc["images"]) anyRefused = anyRefused || i["state"] == "refused";
    EXPECT_EQ(r.status, anyRefused ? 5 : 0) << r.err;
    if (refused) {
      ASSERT_TRUE(image["reason"].is_string()) << image.dump();
      EXPECT_NE(image["reason"].get<std::string>().find(c.reason), std::string::npos) << image.dump();
      EXPECT_NE(image["reason"].get<std::string>().find(kFiles[c.series]), std::string::npos) << image.dump();
      EXPECT_TRUE(image["sha256"].is_null() || image["sha256"].get<std::string>().size() == 64);
    } else {
      EXPECT_TRUE(image["reason"].is_null());
      const std::vector<uint8_t> bytes =
          Bytes(Slurp(c.fromFolder ? fs::path(path) : standIns / kFiles[c.series]));
      EXPECT_EQ(image["sha256"], Sha256(bytes));
      EXPECT_EQ(image["size"], bytes.size());
    }

    // The text shows the same, and the reason on a line of its own.
    r = Run({"images", "--firmware-dir", folder.string()});
    EXPECT_EQ(r.status, anyRefused ? 5 : 0);
    EXPECT_NE(r.out.find(c.state), std::string::npos) << r.out;
    if (refused) {
      EXPECT_NE(r.out.find(std::string("refused: ") + image["reason"].get<std::string>()), std::string::npos)
          << r.out;
    }

    // transform on the simulated writer: sent as shown, or nothing sent.
    const fs::path trace = dir / "trace.txt";
    fs::remove(trace);
    r = Run({"transform", "--simulate", "--series", kSeries[c.series], "--firmware-dir", folder.string(), "--json",
             "--trace", trace.string()});
    json t = json::parse(r.out, nullptr, false);
    ASSERT_TRUE(t.is_object()) << r.out << r.err;
    if (refused) {
      EXPECT_EQ(r.status, 5) << r.err;
      EXPECT_EQ(t["result"], "image-refused");
      EXPECT_EQ(t["exit_code"], 5);
      EXPECT_EQ(t["error"], image["reason"]);
      EXPECT_NE(r.err.find(image["reason"].get<std::string>()), std::string::npos) << r.err;
      // Refused before the writer was even opened.
      EXPECT_EQ(Slurp(trace).find("OUT "), std::string::npos);
    } else {
      EXPECT_EQ(r.status, 0) << r.err;
      EXPECT_EQ(t["result"], "success");
      EXPECT_EQ(t["image_sha256"], image["sha256"]);
      EXPECT_EQ(Sha256(ImageFromTrace(trace)), image["sha256"].get<std::string>());
    }
  }
}

// A stand-in never goes to a writer reached through the system's HID: the
// real backend (no writer is plugged in here) is refused before anything
// is opened, with its own exit code and the sentence; the test-bench
// option lets it through to the search, which finds no writer. The
// simulated writer takes it.
TEST_F(CliImagesTest, StandInsAreRefusedForTheSystemsHid) {
  const fs::path trace = dir / "hid.txt";
  quorlex_test::CliResult r = Run({"transform", "--series", "ZK37E", "--trace", trace.string()});
  EXPECT_EQ(r.status, 4) << r.out << r.err;
  EXPECT_EQ(r.err,
            "quorlex-cli: This build carries no firmware for ZK37E: its built-in image is a stand-in. Give the "
            "maker's images: choose their folder with \"Firmware folder...\" in the window menu, or name it with "
            "--firmware-dir or QUORLEX_FIRMWARE_DIR.\n");
  EXPECT_EQ(DownloadPackets(trace), 0);
  EXPECT_EQ(Slurp(trace), "");

  r = Run({"transform", "--series", "ZK32A", "--json"});
  EXPECT_EQ(r.status, 4);
  json t = json::parse(r.out, nullptr, false);
  ASSERT_TRUE(t.is_object()) << r.out;
  EXPECT_EQ(t["result"], "stand-in-image");
  EXPECT_EQ(t["exit_code"], 4);
  EXPECT_EQ(t["series"], "ZK32A, ZK33A");
  EXPECT_EQ(t["image_sha256"], Sha256(Bytes(Slurp(fs::path(QUORLEX_FIRMWARE_SOURCE) / "zk32a.bin"))));
  EXPECT_NE(t["error"].get<std::string>().find("ZK32A, ZK33A: its built-in image is a stand-in"), std::string::npos);

  // Copied into a folder it is a stand-in all the same.
  fs::create_directories(folder);
  fs::copy_file(fs::path(QUORLEX_FIRMWARE_SOURCE) / "zk34a.bin", folder / "zk34a.bin");
  r = Run({"transform", "--series", "ZK34A"}, {{"QUORLEX_FIRMWARE_DIR", folder.string()}});
  EXPECT_EQ(r.status, 4) << r.err;
  r = Run({"transform", "--all", "--series", "ZK34A", "--firmware-dir", folder.string()});
  EXPECT_EQ(r.status, 4) << r.err;

  // The test-bench option: past the image, to the search for a writer.
  r = Run({"transform", "--series", "ZK37E", "--allow-stand-in-images"});
  EXPECT_EQ(r.status, 3) << r.err;
  EXPECT_NE(r.err.find("No such USB device"), std::string::npos) << r.err;
  r = Run({"transform", "--all", "--series", "ZK37E", "--allow-stand-in-images"});
  EXPECT_EQ(r.status, 3) << r.err;

  // An image of one's own goes on to the search too.
  Write(folder / "zk37e.bin", OwnImage(4096, 4));
  r = Run({"transform", "--series", "ZK37E", "--firmware-dir", folder.string()});
  EXPECT_EQ(r.status, 3) << r.err;

  // The simulated writer takes the stand-in.
  r = Run({"transform", "--simulate", "--series", "ZK37E"});
  EXPECT_EQ(r.status, 0) << r.err;
}

// The built-in set: every image a stand-in, exit 0; a folder that cannot
// be read refuses its images; the folder's precedence.
TEST_F(CliImagesTest, BuiltInSetAndTheFoldersPrecedence) {
  quorlex_test::CliResult r = Run({"images", "--json"});
  EXPECT_EQ(r.status, 0) << r.err;
  json doc = Images(r);
  EXPECT_TRUE(doc["folder"].is_null());
  for (size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(doc["images"][i]["state"], "stand-in");
    EXPECT_EQ(doc["images"][i]["source"], "built in");
    EXPECT_EQ(doc["images"][i]["sha256"], Sha256(Bytes(Slurp(fs::path(QUORLEX_FIRMWARE_SOURCE) / kFiles[i]))));
  }
  r = Run({"images"});
  EXPECT_EQ(r.status, 0);
  EXPECT_NE(r.out.find("Firmware folder: none (the built-in images)"), std::string::npos) << r.out;

  // --firmware-dir, then QUORLEX_FIRMWARE_DIR, then the setting.
  OwnFolder({0});
  const fs::path other = dir / "other";
  fs::create_directories(other);
  Write(other / "zk31a.bin", OwnImage(5000, 11));
  fs::create_directories(dir / "config" / "Quorlex");
  std::ofstream(dir / "config" / "Quorlex" / "Quorlex.conf")
      << "[General]\nFirmwareFolder=" << (dir / "config-images").generic_string() << "\n";
  fs::create_directories(dir / "config-images");
  Write(dir / "config-images" / "zk31a.bin", OwnImage(6000, 12));
  struct {
    std::vector<std::string> args;
    std::vector<std::pair<std::string, std::string>> env;
    fs::path expected;
    const char* from;
  } precedence[] = {
      {{"--firmware-dir", folder.string()}, {{"QUORLEX_FIRMWARE_DIR", other.string()}}, folder, "--firmware-dir"},
      {{}, {{"QUORLEX_FIRMWARE_DIR", other.string()}}, other, "QUORLEX_FIRMWARE_DIR"},
#ifndef _WIN32
      {{}, {}, dir / "config-images", "the FirmwareFolder setting"},
#endif
  };
  for (const auto& p : precedence) {
    SCOPED_TRACE(p.from);
    std::vector<std::string> args = {"images", "--json"};
    args.insert(args.end(), p.args.begin(), p.args.end());
    r = Run(args, p.env);
    EXPECT_EQ(r.status, 0) << r.err;
    doc = Images(r);
    EXPECT_EQ(doc["folder_from"], p.from);
    EXPECT_EQ(doc["images"][0]["sha256"], Sha256(Bytes(Slurp(p.expected / "zk31a.bin"))));
  }

  // A folder that is not there refuses the images it was to hold.
  r = Run({"images", "--firmware-dir", (dir / "missing").string(), "--json"});
  EXPECT_EQ(r.status, 5);
  doc = Images(r);
  EXPECT_EQ(doc["images"][0]["state"], "refused");

  // images takes no writer options.
  for (const char* option : {"--simulate", "--device=/dev/hidraw0", "--trace=t.txt"}) {
    r = Run({"images", option});
    EXPECT_EQ(r.status, 2) << option;
  }
}

#ifndef _WIN32
// A folder signed as a distributor signs it, with Debian's own minisign
// (sha256sum *.bin > SHA256SUMS; minisign -S -m SHA256SUMS), the public key
// configured through the FirmwareTrustedPublicKey setting: the images are
// "signed" with the key's id and go down; a folder the key does not sign
// is refused whole.
TEST_F(CliImagesTest, SignedFolderWithTheRealMinisign) {
  // Runs a tool in the image folder (the keys are made before it exists).
  auto run = [&](const std::vector<std::string>& argv) {
    return quorlex_test::RunProgram(argv, {}, fs::exists(folder) ? folder : dir, dir / "tool-out.txt",
                                    dir / "tool-err.txt", std::chrono::seconds(30));
  };
  const std::string minisign = "/usr/bin/minisign";
  if (!fs::exists(minisign)) GTEST_SKIP() << "minisign is not installed (bash scripts/install-deps.sh installs it)";
  fs::create_directories(dir / "keys");
  const fs::path pub = dir / "keys" / "distributor.pub", key = dir / "keys" / "distributor.key";
  const fs::path otherPub = dir / "keys" / "other.pub", otherKey = dir / "keys" / "other.key";
  ASSERT_EQ(run({minisign, "-G", "-W", "-p", pub.string(), "-s", key.string()}), 0);
  ASSERT_EQ(run({minisign, "-G", "-W", "-p", otherPub.string(), "-s", otherKey.string()}), 0);
  // "untrusted comment: minisign public key 5E6A690613D502C0", then the key.
  const std::vector<std::string> pubLines = Lines(Slurp(pub));
  ASSERT_EQ(pubLines.size(), 2u);
  // minisign prints the id without its leading zeros; Quorlex shows all 16 digits.
  std::string keyId = pubLines[0].substr(pubLines[0].rfind(' ') + 1);
  ASSERT_LE(keyId.size(), 16u);
  keyId.insert(0, 16 - keyId.size(), '0');
  fs::create_directories(dir / "config" / "Quorlex");
  std::ofstream(dir / "config" / "Quorlex" / "Quorlex.conf")
      << "[General]\nFirmwareTrustedPublicKey=" << pubLines[1] << "\n";

  auto sign = [&](const fs::path& secret, std::vector<std::string> extra) {
    OwnFolder({0, 1, 2, 3, 4});
    ASSERT_EQ(quorlex_test::RunProgram({"/bin/sh", "-c", "sha256sum *.bin > SHA256SUMS"}, {}, folder, dir / "o.txt",
                                       dir / "e.txt", std::chrono::seconds(30)),
              0);
    std::vector<std::string> argv = {minisign, "-S", "-s", secret.string(), "-m", "SHA256SUMS"};
    argv.insert(argv.end(), extra.begin(), extra.end());
    ASSERT_EQ(run(argv), 0) << Slurp(dir / "tool-err.txt");
  };

  struct Case {
    const char* name;
    std::function<void()> make;
    const char* state;
    const char* reason;
  } cases[] = {
      {"signed (prehashed, minisign's default)", [&] { sign(key, {}); }, "signed", nullptr},
      {"signed, legacy", [&] { sign(key, {"-l"}); }, "signed", nullptr},
      {"an image changed after signing",
       [&] {
         sign(key, {});
         Write(folder / "zk37e.bin", OwnImage(4096, 40));
       },
       "refused", "not the"},
      {"SHA256SUMS changed after signing",
       [&] {
         sign(key, {});
         std::ofstream(folder / "SHA256SUMS", std::ios::app) << "# a comment added\n";
       },
       "refused", "does not verify"},
      {"the trusted comment changed",
       [&] {
         sign(key, {"-t", "release 1"});
         std::string text = Slurp(folder / "SHA256SUMS.minisig");
         text.replace(text.find("release 1"), 9, "release 2");
         Write(folder / "SHA256SUMS.minisig", Bytes(text));
       },
       "refused", "does not verify"},
      {"signed by another key", [&] { sign(otherKey, {}); }, "refused", "does not verify"},
      {"no signature",
       [&] {
         sign(key, {});
         fs::remove(folder / "SHA256SUMS.minisig");
       },
       "refused", "SHA256SUMS.minisig is missing"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.make();
    quorlex_test::CliResult r = Run({"images", "--firmware-dir", folder.string(), "--json"});
    json doc = Images(r);
    ASSERT_TRUE(doc.contains("images")) << r.out << r.err;
    EXPECT_EQ(doc["trusted_key"], true);
    const bool good = std::string(c.state) == "signed";
    EXPECT_EQ(r.status, good ? 0 : 5) << r.err;
    const json& image = doc["images"][4];
    EXPECT_EQ(image["state"], c.state) << image.dump();
    if (good) {
      for (const json& i : doc["images"]) {
        EXPECT_EQ(i["state"], "signed");
        EXPECT_EQ(i["key_id"], keyId);
      }
      r = Run({"images", "--firmware-dir", folder.string()});
      EXPECT_NE(r.out.find("signed (key " + keyId + ")"), std::string::npos) << r.out;
    } else {
      EXPECT_NE(image["reason"].get<std::string>().find(c.reason), std::string::npos) << image.dump();
    }
    const fs::path trace = dir / "signed-trace.txt";
    fs::remove(trace);
    r = Run({"transform", "--simulate", "--series", "ZK37E", "--firmware-dir", folder.string(), "--trace",
             trace.string()});
    EXPECT_EQ(r.status, good ? 0 : 5) << r.err;
    if (good) {
      EXPECT_EQ(ImageFromTrace(trace), Bytes(Slurp(folder / "zk37e.bin")));
    } else {
      EXPECT_EQ(DownloadPackets(trace), 0);
    }
  }
}
#endif

}  // namespace
