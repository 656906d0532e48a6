// quorlex-cli for scripts and benches, end to end on the simulated writer:
// the JSON documents parsed back, the progress lines, images from a folder
// of one's own, and transform --all over several writers.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "quorlex/image_file.h"
#include "quorlex/image_info.h"
#include "bus_trace.h"
#include "run_cli.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

using Result = quorlex_test::CliResult;
using quorlex_test::Slurp;

std::vector<uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

unsigned Checksum(const std::vector<uint8_t>& bytes) {
  unsigned sum = 0;
  for (uint8_t b : bytes) sum += b;
  return sum & 0xFFFF;
}

using quorlex_test::ImageFromTrace;
using quorlex_test::Lines;

class CliScriptTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = temp_.path();
  }

  // Runs the program without a shell, in the test folder, without the
  // user's image folder; `env` is added to the environment (an empty value
  // removes the variable).
  Result Run(std::vector<std::string> args, const std::map<std::string, std::string>& env = {}) {
    std::vector<std::pair<std::string, std::string>> pairs = {{"QUORLEX_FIRMWARE_DIR", ""}};
    pairs.insert(pairs.end(), env.begin(), env.end());
    return quorlex_test::RunCli(QUORLEX_CLI, std::move(args), dir, pairs, true);
  }

  void Write(const fs::path& p, const std::vector<uint8_t>& bytes) {
    std::ofstream f(p, std::ios::binary);
    f.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  }


  quorlex_test::TempFolder temp_{"quorlex-cli-script-"};
  fs::path dir;
};

TEST_F(CliScriptTest, JsonDocumentsParseBack) {
  Result r = Run({"list", "--simulate=count=2", "--json"});
  ASSERT_EQ(r.status, 0) << r.err;
  json list = json::parse(r.out);
  ASSERT_EQ(list["writers"].size(), 2u);
  EXPECT_EQ(list["writers"][1]["path"], "/dev/hidraw-sim2");
  EXPECT_EQ(list["writers"][1]["vendor_id"], "0416");
  EXPECT_EQ(list["writers"][1]["product_id"], "a316");
  EXPECT_EQ(list["writers"][1]["can_open"], true);

  r = Run({"list", "--simulate=denied", "--json"});
  EXPECT_EQ(r.status, 0);
  list = json::parse(r.out);
  EXPECT_EQ(list["writers"][0]["can_open"], false);
  EXPECT_EQ(list["writers"][0]["open_error"], "Permission denied");

  r = Run({"list", "--simulate=absent", "--json"});
  EXPECT_EQ(r.status, 3);
  EXPECT_EQ(json::parse(r.out), json::parse(R"({"writers":[]})"));

  r = Run({"info", "--simulate=version=0x22,devid=0x100,config0=0x12345678,config1=7", "--json"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(json::parse(r.out),
            json::parse(R"({"path":"/dev/hidraw-sim1","version":34,"device_id":256,"config0":305419896,"config1":7})"));

  // The transform: only the document on standard output.
  const std::vector<uint8_t> zk31a = Bytes(Slurp(fs::path(QUORLEX_FIRMWARE_SOURCE) / "zk31a.bin"));
  ASSERT_EQ(zk31a.size(), 56240u);
  r = Run({"transform", "--simulate=version=34", "--series", "ZK31A", "--json"});
  ASSERT_EQ(r.status, 0) << r.err;
  json t = json::parse(r.out);
  EXPECT_EQ(t["result"], "success");
  EXPECT_EQ(t["exit_code"], 0);
  EXPECT_EQ(t["path"], "/dev/hidraw-sim1");
  EXPECT_EQ(t["series"], "ZK31A");
  EXPECT_EQ(t["image_size"], 56240);
  EXPECT_EQ(t["image_checksum"], Checksum(zk31a));
  EXPECT_EQ(t["device_checksum"], Checksum(zk31a));
  EXPECT_EQ(t["progress"], 100);
  EXPECT_TRUE(t["error"].is_null());
  EXPECT_NE(r.err.find("Download success!"), std::string::npos);  // the text goes to standard error

  // A failed transform still gives its document, without a writer's checksum.
  r = Run({"transform", "--simulate=unplug=41", "--series", "ZK34A", "--json"});
  EXPECT_EQ(r.status, 1);
  t = json::parse(r.out);
  EXPECT_EQ(t["result"], "failed");
  EXPECT_EQ(t["exit_code"], 1);
  EXPECT_EQ(t["image_size"], 56268);
  EXPECT_TRUE(t["device_checksum"].is_null());
  EXPECT_LT(t["progress"].get<int>(), 100);
  EXPECT_FALSE(t["error"].get<std::string>().empty());

  r = Run({"transform", "--simulate=absent", "--series", "ZK34A", "--json"});
  EXPECT_EQ(r.status, 3);
  t = json::parse(r.out);
  EXPECT_EQ(t["result"], "no writer");
  EXPECT_TRUE(t["path"].is_null());
}

TEST_F(CliScriptTest, ProgressLinesOnStandardError) {
  Result r = Run({"transform", "--simulate", "--series", "ZK37E", "--progress=json"});
  ASSERT_EQ(r.status, 0) << r.err;
  std::vector<int> steps;
  for (const std::string& line : Lines(r.err)) {
    json step = json::parse(line, nullptr, false);
    ASSERT_TRUE(step.is_object()) << line;
    EXPECT_EQ(step["event"], "progress");
    EXPECT_EQ(step["path"], "/dev/hidraw-sim1");
    // Each step names the image it sends.
    EXPECT_EQ(step["image_sha256"], quorlex::Sha256Hex(Bytes(Slurp(fs::path(QUORLEX_FIRMWARE_SOURCE) / "zk37e.bin"))));
    steps.push_back(step["percent"].get<int>());
  }
  ASSERT_GE(steps.size(), 3u);
  EXPECT_EQ(steps.front(), 5);
  EXPECT_EQ(steps[1], 20);
  EXPECT_EQ(steps.back(), 100);
  for (size_t i = 1; i < steps.size(); ++i) EXPECT_GT(steps[i], steps[i - 1]) << "step " << i;
  // The bar itself is not drawn; the result stays on standard output.
  EXPECT_EQ(r.out, "Download success!\n");
}

TEST_F(CliScriptTest, ImagesFromAFolderOfOnesOwn) {
  const fs::path images = dir / "images";
  fs::create_directories(images);
  // Laid out as a flash image: stack pointer in SRAM, reset handler inside.
  std::vector<uint8_t> own(1000);
  for (size_t i = 0; i < own.size(); ++i) own[i] = uint8_t(i * 7 + 3);
  const uint8_t vectors[8] = {0x00, 0x40, 0x00, 0x20, 0x41, 0x00, 0x00, 0x00};
  std::copy(std::begin(vectors), std::end(vectors), own.begin());
  Write(images / "zk32a.bin", own);

  // By option and by the environment: the writer receives exactly the file.
  for (bool byEnvironment : {false, true}) {
    SCOPED_TRACE(byEnvironment ? "QUORLEX_FIRMWARE_DIR" : "--firmware-dir");
    const fs::path trace = dir / "trace.txt";
    std::vector<std::string> args = {"transform", "--simulate", "--series", "ZK33A", "--json", "--trace",
                                     trace.string()};
    std::map<std::string, std::string> env;
    if (byEnvironment) {
      env["QUORLEX_FIRMWARE_DIR"] = images.string();
    } else {
      args.insert(args.end(), {"--firmware-dir", images.string()});
      env["QUORLEX_FIRMWARE_DIR"] = (dir / "elsewhere").string();  // the option wins
    }
    Result r = Run(args, env);
    ASSERT_EQ(r.status, 0) << r.err;
    json t = json::parse(r.out);
    EXPECT_EQ(t["image_size"], 1000);
    EXPECT_EQ(t["device_checksum"], Checksum(own));
    EXPECT_EQ(ImageFromTrace(trace), own);
  }

  // The largest image that fits goes down whole.
  std::vector<uint8_t> largest(0x1FC000, 0x55);
  std::copy(std::begin(vectors), std::end(vectors), largest.begin());
  Write(images / "zk36a.bin", largest);
  Result r = Run({"transform", "--simulate", "--series", "ZK36A", "--firmware-dir", images.string(), "--json"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(json::parse(r.out)["image_size"], 0x1FC000);
}

// Three writers at once, the second one failing: the summary says which,
// and the run fails.
TEST_F(CliScriptTest, TransformAllWithOneWriterFailing) {
  const std::vector<uint8_t> zk37e = Bytes(Slurp(fs::path(QUORLEX_FIRMWARE_SOURCE) / "zk37e.bin"));
  char checksum[16];
  std::snprintf(checksum, sizeof checksum, "0x%04X", Checksum(zk37e));
  const std::string simulate = "--simulate=count=3,writer=2,unplug=41";

  Result r = Run({"transform", "--all", simulate, "--series", "ZK37E"});
  EXPECT_EQ(r.status, 1) << r.out << r.err;
  std::vector<std::string> lines = Lines(r.out);
  ASSERT_EQ(lines.size(), 5u) << r.out;  // heading, three writers, the total
  EXPECT_EQ(lines[0].rfind("PATH", 0), 0u);
  const char* results[] = {"success", "failed", "success"};
  for (int i = 0; i < 3; ++i) {
    std::istringstream row(lines[size_t(i + 1)]);
    std::string path, result, image, device;
    row >> path >> result >> image >> device;
    EXPECT_EQ(path, "/dev/hidraw-sim" + std::to_string(i + 1));
    EXPECT_EQ(result, results[i]) << lines[size_t(i + 1)];
    EXPECT_EQ(image, checksum);
    EXPECT_EQ(device, i == 1 ? "-" : checksum);
    EXPECT_NE(lines[size_t(i + 1)].find(" s"), std::string::npos);  // the time
  }
  EXPECT_NE(lines[2].find("download failed"), std::string::npos) << lines[2];
  EXPECT_EQ(lines[4], "2 of 3 writers succeeded.");

  // As JSON: an array with one document per writer.
  r = Run({"transform", "--all", simulate, "--series", "ZK37E", "--json"});
  EXPECT_EQ(r.status, 1);
  json all = json::parse(r.out);
  ASSERT_EQ(all.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(all[i]["path"], "/dev/hidraw-sim" + std::to_string(i + 1));
    EXPECT_EQ(all[i]["result"], results[i]);
    EXPECT_EQ(all[i]["exit_code"], i == 1 ? 1 : 0);
    EXPECT_EQ(all[i]["image_size"], 59004);
    EXPECT_EQ(all[i]["image_checksum"], Checksum(zk37e));
    EXPECT_EQ(all[i]["device_checksum"], i == 1 ? json(nullptr) : json(Checksum(zk37e)));
  }

  // Every writer well: exit 0. No writer: exit 3.
  r = Run({"transform", "--all", "--simulate=count=3", "--series", "ZK37E", "--json"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(json::parse(r.out).size(), 3u);
  r = Run({"transform", "--all", "--simulate=absent", "--series", "ZK37E", "--json"});
  EXPECT_EQ(r.status, 3);
  EXPECT_EQ(json::parse(r.out), json::array());
}

// The writers' processes share one temp.bin: none may read it while another
// rewrites it, or a writer gets a cut image that verifies as "success". The
// race is likely but not certain in one round, so a few rounds are run.
TEST_F(CliScriptTest, TransformAllNeverReadsAHalfWrittenScratchFile) {
  for (int round = 0; round < 4; ++round) {
    Result r = Run({"transform", "--all", "--simulate=count=8", "--series", "ZK37E", "--json"});
    ASSERT_EQ(r.status, 0) << r.out << r.err;
    for (const json& writer : json::parse(r.out)) {
      EXPECT_EQ(writer["image_size"], 59004) << writer.dump();
      EXPECT_EQ(writer["result"], "success") << writer.dump();
    }
  }
}

// One image per session: the parent checks it once and hands each writer's
// process the checked bytes, so the processes take no lock on the
// application-data folder and never wait on each other. Here another
// program holds that lock for the whole session, and all 16 still succeed
// with the very image that was checked.
TEST_F(CliScriptTest, TransformAllTakesNoLockOnTheDataFolder) {
  const fs::path data = dir / "data";
  fs::create_directories(data);
  std::string error;
  std::unique_ptr<quorlex::FolderLock> held = quorlex::LockFolder(data.string(), 0, &error);
  ASSERT_TRUE(held) << error;
  const std::vector<uint8_t> zk37e = Bytes(Slurp(fs::path(QUORLEX_FIRMWARE_SOURCE) / "zk37e.bin"));
  fs::create_directories(dir / "tmp");
  Result r = Run({"transform", "--all", "--simulate=count=16", "--series", "ZK37E", "--json"},
                 {{"TMPDIR", (dir / "tmp").string()}});
  ASSERT_EQ(r.status, 0) << r.out << r.err;
  const json all = json::parse(r.out);
  ASSERT_EQ(all.size(), 16u);
  for (const json& writer : all) {
    EXPECT_EQ(writer["result"], "success") << writer.dump();
    EXPECT_EQ(writer["image_sha256"], quorlex::Sha256Hex(zk37e)) << writer.dump();
  }
  // The private copy is gone with the session.
  EXPECT_TRUE(fs::is_empty(dir / "tmp"));
}

// A writer's process refuses bytes that are not the ones its parent checked,
// before anything is sent.
TEST_F(CliScriptTest, APreparedImageWithAnotherHashIsRefused) {
  const fs::path prepared = dir / "prepared.bin";
  const std::vector<uint8_t> zk34a = Bytes(Slurp(fs::path(QUORLEX_FIRMWARE_SOURCE) / "zk34a.bin"));
  Write(prepared, zk34a);
  std::string other = quorlex::Sha256Hex(zk34a);
  other[0] = other[0] == '0' ? '1' : '0';
  const fs::path trace = dir / "trace.txt";
  Result r = Run({"transform", "--simulate", "--device", "/dev/hidraw-sim1", "--series", "ZK34A", "--prepared-image",
                  prepared.string(), "--prepared-sha256", other, "--json", "--trace", trace.string()});
  EXPECT_EQ(r.status, 5) << r.err;
  EXPECT_EQ(json::parse(r.out)["result"], "image-refused");
  EXPECT_NE(r.err.find(prepared.string()), std::string::npos) << r.err;
  EXPECT_EQ(Slurp(trace).find("OUT "), std::string::npos);
  // With its own hash it goes down.
  r = Run({"transform", "--simulate", "--device", "/dev/hidraw-sim1", "--series", "ZK34A", "--prepared-image",
           prepared.string(), "--prepared-sha256", quorlex::Sha256Hex(zk34a), "--json", "--trace", trace.string()});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(ImageFromTrace(trace), zk34a);
}

TEST_F(CliScriptTest, NewOptionsInTheWrongPlace) {
  const std::vector<std::vector<std::string>> cases = {
      {"transform", "--simulate", "--series", "0", "--progress=xml"},
      {"info", "--simulate", "--progress=json"},
      {"doctor", "--json"},
      {"info", "--simulate", "--firmware-dir", "/tmp"},
      {"list", "--simulate", "--all"},
      {"transform", "--simulate", "--series", "0", "--all", "--device", "/dev/hidraw-sim1"},
      {"transform", "--simulate", "--series", "0", "--all", "--trace", "t.txt"},
      {"transform", "--simulate=count=2,trace=t.txt", "--series", "0", "--all"},
  };
  for (const auto& args : cases) {
    Result r = Run(args);
    EXPECT_EQ(r.status, 2) << args[0] << " " << args.back();
    EXPECT_EQ(r.err.rfind("quorlex-cli: ", 0), 0u) << r.err;
  }
  EXPECT_FALSE(fs::exists(dir / "t.txt"));  // refused before anything was opened
}

}  // namespace
