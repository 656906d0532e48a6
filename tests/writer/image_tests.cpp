// What the program knows of an image and what it refuses: the SHA-256 and
// the stand-ins, the layout check, firmware folders through the catalog
// (kinds of file, SHA256SUMS, minisign signatures made by the real minisign
// program), and the transform, which sends a stand-in to no writer that may
// be real and never sends bytes other than the ones checked.
#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <thread>

#include "quorlex/firmware_catalog.h"
#include "quorlex/image_info.h"
#include "quorlex/simulated_writer.h"

#include "../portable_test.h"
#include "fixture.h"

namespace quorlex::test {
namespace {

namespace fs = std::filesystem;

// An image of the test's own, laid out as a Cortex-M flash image (stack in
// SRAM, reset handler in Thumb code inside it); `seed` makes it differ.
std::vector<uint8_t> OwnImage(size_t size, uint32_t seed) {
  std::vector<uint8_t> bytes(size);
  // The generator runs on 32-bit unsigned arithmetic, which wraps by definition, so a given size
  // and seed yield the same bytes on every platform. The added 1 keeps seed 0 from starting at
  // state 0.
  uint32_t state = seed * 2246822519u + 1;
  for (size_t i = 0; i < size; ++i) {
    state = state * 1664525u + 1013904223u;
    // The top byte is taken because the low bits of such a generator repeat quickly: with an odd
    // factor and an odd increment, the lowest bit merely alternates.
    bytes[i] = uint8_t(state >> 24);
  }
  // Below eight bytes there is no room for the two vector words, so a shorter image stays plain
  // filler.
  if (size >= 8) {
    WriteLe32(bytes.data(), 0x20001000u);
    // The handler address is capped to stay inside a small image. A size of 4096 gives 0x101; a
    // size of 8 gives min(7, 0x101) | 1 = 7, which is address 6 with the Thumb bit set.
    WriteLe32(bytes.data() + 4, uint32_t(std::min<size_t>(size - 1, 0x101)) | 1u);
  }
  return bytes;
}

std::vector<uint8_t> Bytes(const std::string& text) { return std::vector<uint8_t>(text.begin(), text.end()); }

void WriteFile(const fs::path& path, const std::vector<uint8_t>& bytes) {
  // The stream is a temporary, so the file is flushed and closed when this statement ends and a
  // catalog built next reads all of it. The parent folder must exist already; an existing file is
  // replaced.
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

std::string ReadText(const fs::path& path) {
  // Binary mode keeps line ends as they are on Windows too, which matters for the signed checksum
  // list: its signature covers the exact bytes. A file that cannot be opened reads as an empty
  // string.
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::vector<uint8_t> BuiltIn(int id) {
  // An id the table does not carry gives an empty vector, so a caller that needs an image has to
  // check for that first.
  const auto span = EmbeddedResources().Find(id);
  return span ? std::vector<uint8_t>(span->begin(), span->end()) : std::vector<uint8_t>();
}

// --- SHA-256 and the stand-ins -------------------------------------------

TEST(ImageHash, Sha256OfKnownTexts) {
  // The three lengths exercise the padding differently: no input at all, a text that fits one
  // 64-byte block, and a million bytes, which are exactly 15625 blocks, so that the padding needs
  // a block of its own.
  EXPECT_EQ(Sha256Hex({}), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
  EXPECT_EQ(Sha256Hex(Bytes("abc")), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  const std::vector<uint8_t> million(1000000, 'a');
  EXPECT_EQ(Sha256Hex(million), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");
}

// The built-in images are the generator's output, and the build knows each
// by its hash; so does a copy of the source tree's files. Images of one's
// own, and a stand-in with one byte changed, are no stand-ins.
TEST(ImageHash, StandInsAreKnownByTheirHash) {
  for (const SeriesEntry& entry : SeriesTable()) {
    SCOPED_TRACE(entry.name);
    const std::vector<uint8_t> bytes = BuiltIn(entry.resourceId);
    // This has to be fatal: the lines below index byte 100 and would read past an empty image.
    ASSERT_FALSE(bytes.empty());
    EXPECT_TRUE(IsStandInSha256(Sha256Hex(bytes)));
    std::vector<uint8_t> changed = bytes;
    changed[100] ^= 1;
    EXPECT_FALSE(IsStandInSha256(Sha256Hex(changed)));
    ImageInfo info;
    // No series, path or state is filled in beforehand: the state, size and checksum expected
    // below come from the bytes alone.
    DescribeImageBytes(bytes, &info);
    EXPECT_EQ(info.state, ImageState::StandIn);
    EXPECT_EQ(info.size, bytes.size());
    EXPECT_EQ(info.sum16, ComputeChecksum(bytes.data(), int(bytes.size())));
  }
  EXPECT_FALSE(IsStandInSha256(Sha256Hex(OwnImage(59004, 37))));
  EXPECT_FALSE(IsStandInSha256(""));
  EXPECT_STREQ(ImageStateName(ImageState::StandIn), "stand-in");
  EXPECT_STREQ(ImageStateName(ImageState::Signed), "signed");
}

// --- The layout check ----------------------------------------------------

TEST(ImageLayout, NamesWhatIsWrong) {
  // Overwrites the first two words of an otherwise good image, so that a case fails for exactly
  // the word it names. The size must be at least 8, since both words are written unconditionally.
  auto withWords = [](uint32_t stack, uint32_t reset, size_t size = 4096) {
    std::vector<uint8_t> bytes = OwnImage(size, 5);
    WriteLe32(bytes.data(), stack);
    WriteLe32(bytes.data() + 4, reset);
    return bytes;
  };
  std::vector<uint8_t> elf = OwnImage(4096, 6);
  elf[0] = 0x7F, elf[1] = 'E', elf[2] = 'L', elf[3] = 'F';
  std::vector<uint8_t> uf2(512, 0);
  WriteLe32(uf2.data(), 0x0A324655u);
  WriteLe32(uf2.data() + 4, 0x9E5D5157u);
  // One byte over the limit and with valid vector words, so only its size can be the reason for
  // refusal.
  std::vector<uint8_t> oversize = OwnImage(IMAGE_BUFFER_SIZE + 1, 7);
  // The cases pin both edges of each range. Stack pointers 0x20000400 and 0x3FFFFFFF pass, while
  // 0x1FFFFFFC and 0x40000000 do not. In the smallest image the handler word 0x7 means address 6,
  // inside 8 bytes; in a 4096-byte image 4096 | 1 = 0x1001 means address 4096, the first one past
  // the end.
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
    const char* problem;  // "" for none
  } cases[] = {
      {"a flash image", OwnImage(4096, 1), ""},
      {"the smallest one", withWords(0x20000400, 0x7, 8), ""},
      {"a stack at the top of SRAM's range", withWords(0x3FFFFFFF, 0x101), ""},
      {"empty", {}, "zk37e.bin is empty"},
      {"one byte", {0x20}, "zk37e.bin holds 1 bytes: too short"},
      {"seven bytes", std::vector<uint8_t>(7, 0x20), "too short"},
      {"an ELF file", elf, "zk37e.bin is an ELF file: give the raw binary image"},
      {"a UF2 file", uf2, "zk37e.bin is a UF2 file: give the raw binary image"},
      {"an Intel HEX file", Bytes(":020000040000FA\r\n:1000000000100020C1000000C3000000C5000000AE\r\n"),
       "zk37e.bin is an Intel HEX file: give the raw binary image"},
      {"an Intel HEX file after a byte-order mark", Bytes("\xEF\xBB\xBF:10000000001000200101000003010000050100002E\n"),
       "is an Intel HEX file"},
      {"an S-record file", Bytes("S00F000068656C6C6F202020202000003C\nS11F00007C0802A6900100049421FFF07C6C1B787C8C23783C6000003863000026\n"),
       "zk37e.bin is a Motorola S-record file: give the raw binary image"},
      {"past the image buffer", oversize, "more than the 2080768"},
      {"a stack below SRAM", withWords(0x1FFFFFFC, 0x101), "first word 0x1FFFFFFC is no initial stack pointer"},
      {"a stack above SRAM", withWords(0x40000000, 0x101), "first word 0x40000000"},
      {"a reset handler without the Thumb bit", withWords(0x20001000, 0x100), "second word 0x00000100 is no reset handler"},
      {"a reset handler outside the image", withWords(0x20001000, 0x1001), "reset handler 0x00001001 lies outside"},
      {"a reset handler just past the end", withWords(0x20001000, 4096 | 1), "lies outside"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string problem = ImageFileProblem(c.bytes, "zk37e.bin");
    // The good case needs an exact comparison: searching a message for an empty text succeeds
    // whatever the message says, and a wrong refusal would pass unseen.
    if (c.problem[0] == '\0') {
      EXPECT_EQ(problem, "");
    } else {
      EXPECT_NE(problem.find(c.problem), std::string::npos) << problem;
      // The reason is also checked to hold no line break, whatever the content of the file that
      // caused it.
      EXPECT_EQ(problem.find('\n'), std::string::npos) << "one line";
    }
  }
  // Every stand-in is laid out as an image too: only its hash tells it.
  for (const SeriesEntry& entry : SeriesTable()) EXPECT_EQ(ImageFileProblem(BuiltIn(entry.resourceId), "x"), "");
}

// --- Firmware folders ----------------------------------------------------

// What a case expects of one series: its state, where it comes from, and a
// part of its refusal's reason.
struct Expect {
  ImageState state;
  bool builtIn;
  // Left empty, this matches whatever reason is found; CheckImage separately demands that an image
  // which is not refused has no reason at all.
  std::string reason = "";
};

// Checks that the catalog's description of an image and the bytes it hands out agree with each
// other as well as with the expectation. The ASSERT leaves only this function, so the calling test
// goes on with its next image.
void CheckImage(const FirmwareCatalog& catalog, int id, const Expect& expect, const fs::path& folder) {
  const ImageInfo* info = catalog.InfoFor(id);
  ASSERT_NE(info, nullptr);
  SCOPED_TRACE(info->series);
  // The states are compared by name so that a failure prints words instead of enum numbers, with
  // the refusal's reason beside them.
  EXPECT_STREQ(ImageStateName(info->state), ImageStateName(expect.state)) << info->reason;
  EXPECT_EQ(info->builtIn, expect.builtIn);
  EXPECT_NE(info->reason.find(expect.reason), std::string::npos) << info->reason;
  // Holds in both directions: a refused image must give a reason, and any other must give none.
  EXPECT_EQ(info->reason.empty(), expect.state != ImageState::Refused) << info->reason;
  const auto bytes = catalog.Find(id);
  // A refused image gives no bytes; any other gives exactly what was hashed.
  EXPECT_EQ(bytes.has_value(), expect.state != ImageState::Refused);
  if (bytes) {
    // Hash, size and checksum are computed afresh from the bytes handed out, so a description that
    // belongs to other bytes is caught here.
    EXPECT_EQ(Sha256Hex(*bytes), info->sha256);
    EXPECT_EQ(info->size, bytes->size());
    EXPECT_EQ(info->sum16, ComputeChecksum(bytes->data(), int(bytes->size())));
  }
  if (!expect.builtIn) {
    // Compared as paths, not as strings, so a different style of separator on Windows makes no
    // difference.
    EXPECT_EQ(fs::path(info->path), folder / FirmwareFileName(id));
    // The reason has to carry the path of the file, so that a reader of the message knows which
    // file to replace.
    if (expect.state == ImageState::Refused) EXPECT_NE(info->reason.find(info->path), std::string::npos);
  } else {
    // A built-in image has no file, and the folder argument plays no part; callers without a
    // folder pass an empty path.
    EXPECT_EQ(info->path, "");
  }
}

TEST(FirmwareFolder, EachKindOfFolder) {
  quorlex_test::TempFolder temp;
  // The images live one level below the temporary folder, so that each case can wipe them whole
  // while a link's target can lie outside the firmware folder.
  const fs::path dir = temp.path() / "images";
  const std::vector<uint8_t> own31 = OwnImage(3000, 31);
  const std::vector<uint8_t> own37 = OwnImage(4096, 37);
  auto both = [&] {
    WriteFile(dir / "zk31a.bin", own31);
    WriteFile(dir / "zk37e.bin", own37);
  };
  auto sums = [&](const std::string& text) { WriteFile(dir / kChecksumListName, Bytes(text)); };
  // Builds one line as sha256sum prints it: the hash, a blank, a mode character and the name. The
  // default mode is a second blank, which makes two in a row; the case with a single blank is
  // therefore written out by hand.
  auto line = [](const std::vector<uint8_t>& bytes, const std::string& name, char mode = ' ') {
    return Sha256Hex(bytes) + " " + mode + name + "\n";
  };
  const Expect standIn{ImageState::StandIn, true};
  const Expect unverified{ImageState::Unverified, false};
  const Expect listed{ImageState::Listed, false};
  struct Case {
    const char* name;
    std::function<void()> arrange;
    Expect zk31a;
    Expect zk37e;
    Expect others = {ImageState::StandIn, true};
  } cases[] = {
      {"complete", [&] {
         // The id serves as both seed and extra length, so no two series share an image: id 136,
         // for example, gets 2136 bytes. A mix-up between series would show in the hash or the
         // size.
         for (const SeriesEntry& e : SeriesTable())
           WriteFile(dir / FirmwareFileName(e.resourceId), OwnImage(2000 + size_t(e.resourceId), uint32_t(e.resourceId)));
       }, unverified, unverified, unverified},
      {"partial: the others are built in", [&] { WriteFile(dir / "zk37e.bin", own37); }, standIn, unverified},
      {"empty folder", [] {}, standIn, standIn},
      {"a stand-in copied in", [&] { WriteFile(dir / "zk37e.bin", BuiltIn(136)); },
       standIn, {ImageState::StandIn, false}},
      {"a stand-in copied in under another series' name", [&] { WriteFile(dir / "zk31a.bin", BuiltIn(136)); },
       {ImageState::StandIn, false}, standIn},
      {"an ELF file", [&] {
         std::vector<uint8_t> elf = own37;
         // Only the four magic bytes differ from an image that passes elsewhere in this table, so
         // the file kind alone causes the refusal.
         elf[0] = 0x7F, elf[1] = 'E', elf[2] = 'L', elf[3] = 'F';
         WriteFile(dir / "zk37e.bin", elf);
       }, standIn, {ImageState::Refused, false, "zk37e.bin is an ELF file: give the raw binary image"}},
      {"an Intel HEX file", [&] { WriteFile(dir / "zk37e.bin", Bytes(":10000000001000200101000003010000050100002E\n")); },
       standIn, {ImageState::Refused, false, "is an Intel HEX file"}},
      {"an S-record file", [&] { WriteFile(dir / "zk37e.bin", Bytes("S00F000068656C6C6F202020202000003C\n")); },
       standIn, {ImageState::Refused, false, "is a Motorola S-record file"}},
      {"a UF2 file", [&] {
         std::vector<uint8_t> uf2 = own37;
         WriteLe32(uf2.data(), 0x0A324655u);
         WriteLe32(uf2.data() + 4, 0x9E5D5157u);
         WriteFile(dir / "zk37e.bin", uf2);
       }, standIn, {ImageState::Refused, false, "is a UF2 file"}},
      {"an empty file", [&] { WriteFile(dir / "zk37e.bin", {}); }, standIn,
       {ImageState::Refused, false, "zk37e.bin is empty"}},
      {"one past the image buffer", [&] { WriteFile(dir / "zk37e.bin", OwnImage(IMAGE_BUFFER_SIZE + 1, 9)); },
       standIn, {ImageState::Refused, false, "more than the 2080768"}},
      {"a wrong vector table", [&] {
         std::vector<uint8_t> bad = own37;
         // The reset handler keeps its valid value 0x101; the stack pointer 0x1000 is the one
         // thing wrong.
         WriteLe32(bad.data(), 0x00001000u);
         WriteFile(dir / "zk37e.bin", bad);
       }, standIn, {ImageState::Refused, false, "is no initial stack pointer"}},
      {"a folder in the image's place", [&] { fs::create_directories(dir / "zk37e.bin"); }, standIn,
       {ImageState::Refused, false, "is not a regular file"}},
#ifndef _WIN32
      {"a FIFO", [&] { ASSERT_EQ(mkfifo((dir / "zk37e.bin").c_str(), 0600), 0); }, standIn,
       {ImageState::Refused, false, "is not a regular file"}},
      {"a symbolic link to a good image", [&] {
         // The target would pass every check under its own name, so the refusal has to come from
         // the link and not from what it leads to.
         WriteFile(temp.path() / "elsewhere.bin", own37);
         fs::create_symlink(temp.path() / "elsewhere.bin", dir / "zk37e.bin");
       }, standIn, {ImageState::Refused, false, "is a symbolic link"}},
      {"a symbolic link that leads nowhere", [&] { fs::create_symlink(temp.path() / "none.bin", dir / "zk37e.bin"); },
       standIn, {ImageState::Refused, false, "is a symbolic link"}},
#endif
      {"SHA256SUMS lists both", [&] {
         both();
         sums(line(own31, "zk31a.bin") + line(own37, "zk37e.bin"));
       }, listed, listed},
      {"SHA256SUMS in binary mode, upper-case, with CRLF, a comment and ./", [&] {
         both();
         std::string upper = Sha256Hex(own37);
         // The cast matters: toupper is undefined for a negative char, and plain char may be
         // signed.
         for (char& c : upper) c = char(std::toupper(static_cast<unsigned char>(c)));
         // Several liberties of the format in one list: a comment, CRLF line ends, the binary mark
         // `*`, upper-case digits and a leading `./`. Both files must still count as listed.
         sums("# made by hand\r\n" + Sha256Hex(own31) + " *zk31a.bin\r\n" + upper + "  ./zk37e.bin\r\n");
       }, listed, listed},
      {"SHA256SUMS in the tagged form", [&] {
         both();
         sums("SHA256 (zk31a.bin) = " + Sha256Hex(own31) + "\nSHA256 (zk37e.bin) = " + Sha256Hex(own37) + "\n");
       }, listed, listed},
      {"SHA256SUMS missing a line", [&] {
         both();
         // The file left out is refused alone; the listed one beside it keeps its state.
         sums(line(own31, "zk31a.bin"));
       }, listed, {ImageState::Refused, false, "zk37e.bin is not listed in"}},
      {"SHA256SUMS with a wrong hash", [&] {
         both();
         // The line for zk37e.bin is well formed but carries the hash of the other image. The
         // reason must quote the hash that was found, so it can be compared with the list.
         sums(line(own31, "zk31a.bin") + line(own31, "zk37e.bin"));
       }, listed, {ImageState::Refused, false, "has the SHA-256 " + Sha256Hex(own37)}},
      {"SHA256SUMS malformed", [&] {
         both();
         // The first line is sound, yet zk31a.bin is refused along with the other: a list that
         // cannot be read in full vouches for nothing in the folder.
         sums(line(own31, "zk31a.bin") + "deadbeef zk37e.bin\n");
       }, {ImageState::Refused, false, "SHA256SUMS is malformed: line 2"},
       {ImageState::Refused, false, "SHA256SUMS is malformed: line 2"}},
      {"SHA256SUMS with one blank for two", [&] {
         both();
         sums(Sha256Hex(own31) + " zk31a.bin\n" + line(own37, "zk37e.bin"));
       }, {ImageState::Refused, false, "is malformed: line 1"}, {ImageState::Refused, false, "is malformed"}},
      {"SHA256SUMS listing a file twice with two hashes", [&] {
         both();
         // Two different hashes for one name leave no way to choose between them, so the whole
         // list is rejected, including the entry for zk31a.bin that is listed once.
         sums(line(own31, "zk31a.bin") + line(own37, "zk37e.bin") + line(own31, "zk37e.bin"));
       }, {ImageState::Refused, false, "a second time"}, {ImageState::Refused, false, "a second time"}},
      {"a stand-in listed in SHA256SUMS is still a stand-in", [&] {
         WriteFile(dir / "zk37e.bin", BuiltIn(136));
         sums(line(BuiltIn(136), "zk37e.bin"));
       }, standIn, {ImageState::StandIn, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Files left by the previous case would change the outcome of the next. The link's target lies
    // outside this folder, hence its separate removal; removing a file that does not exist is no
    // error.
    fs::remove_all(dir);
    fs::remove(temp.path() / "elsewhere.bin");
    fs::create_directories(dir);
    c.arrange();
    // An ASSERT inside `arrange` returns only from that lambda, so the test has to look for the
    // failure itself before it builds a catalog on a half-made folder.
    if (HasFatalFailure()) return;
    // The catalog is built on a thread of its own: a read that waits (on a
    // FIFO, say) fails the case instead of holding the test.
    auto built = std::async(std::launch::async, [&] {
      return std::make_unique<FirmwareCatalog>(dir.string(), "", EmbeddedResources());
    });
    if (built.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
      ADD_FAILURE() << "the firmware folder's read still waits";
      std::fflush(nullptr);
      // Returning would hang, because a future from std::async waits in its destructor for the
      // thread that is stuck. _Exit runs no destructors and need not flush output either, hence
      // the explicit flush before it.
      std::_Exit(1);
    }
    const std::unique_ptr<FirmwareCatalog> catalog = built.get();
    // Fatal because the loop below indexes Images() by positions in the series table.
    ASSERT_EQ(catalog->Images().size(), SeriesTable().size());
    for (size_t i = 0; i < SeriesTable().size(); ++i) {
      const int id = SeriesTable()[i].resourceId;
      // Images() has to follow the order of the series table, also when some images come from the
      // folder and others are built in.
      EXPECT_EQ(catalog->Images()[i].resourceId, id);
      EXPECT_EQ(catalog->Images()[i].series, SeriesTable()[i].name);
      CheckImage(*catalog, id, id == 147 ? c.zk31a : id == 136 ? c.zk37e : c.others, dir);
    }
    // `others` is left out because no case expects a refusal there.
    const bool anyRefused = c.zk31a.state == ImageState::Refused || c.zk37e.state == ImageState::Refused;
    EXPECT_EQ(catalog->AnyRefused(), anyRefused);
  }
}

TEST(FirmwareFolder, MissingFolderRefusesEveryImage) {
  quorlex_test::TempFolder temp;
  const fs::path dir = temp.path() / "not-there";
  FirmwareCatalog catalog(dir.string(), "", EmbeddedResources());
  for (const SeriesEntry& e : SeriesTable())
    CheckImage(catalog, e.resourceId, {ImageState::Refused, false, "is not a folder that can be read"}, dir);
}

TEST(FirmwareFolder, NoFolderMeansTheBuiltInImages) {
  FirmwareCatalog catalog("", "", EmbeddedResources());
  for (const SeriesEntry& e : SeriesTable()) {
    CheckImage(catalog, e.resourceId, {ImageState::StandIn, true}, {});
    // Equal addresses, not just equal contents: the catalog hands out the resource table's own
    // bytes without copying them.
    EXPECT_EQ(catalog.Find(e.resourceId)->data(), EmbeddedResources().Find(e.resourceId)->data());
  }
  // A built-in image that is no stand-in (a build made with the maker's
  // images) is unverified.
  MapResources own;
  // The table holds one image only. The other series must come out refused, still marked as built
  // in, since there is neither a file nor a resource for them.
  own.items[136] = OwnImage(4096, 37);
  FirmwareCatalog ownCatalog("", "", own);
  CheckImage(ownCatalog, 136, {ImageState::Unverified, true}, {});
  CheckImage(ownCatalog, 147, {ImageState::Refused, true, "this build carries no image for ZK31A"}, {});
}

// The bytes kept are the bytes read: a file changed after the catalog read
// it changes nothing the catalog gives.
TEST(FirmwareFolder, FilesAreReadOnce) {
  quorlex_test::TempFolder temp;
  const std::vector<uint8_t> own37 = OwnImage(4096, 37);
  WriteFile(temp.path() / "zk37e.bin", own37);
  FirmwareCatalog catalog(temp.path().string(), "", EmbeddedResources());
  // Same name and same length, different seed: only the contents can show whether the catalog went
  // back to the file.
  WriteFile(temp.path() / "zk37e.bin", OwnImage(4096, 38));
  const auto bytes = catalog.Find(136);
  ASSERT_TRUE(bytes);
  EXPECT_EQ(std::vector<uint8_t>(bytes->begin(), bytes->end()), own37);
  EXPECT_EQ(catalog.InfoFor(136)->sha256, Sha256Hex(own37));
}

// --- Signed folders ------------------------------------------------------

// The folders of tests/writer/make_signed_folders.sh, signed by minisign.
// On Linux the script runs here; the Windows tests read what the build's
// CTest fixture wrote with it on the Linux side.
class SignedFolders : public ::testing::Test {
 protected:
  void SetUp() override {
#ifdef _WIN32
    root_ = QUORLEX_SIGNED_FOLDERS;
    // This marker is looked for before `done`, so a machine without minisign skips these tests
    // instead of failing them.
    if (fs::exists(root_ / "minisign-missing")) GTEST_SKIP() << "minisign is not installed (scripts/install-deps.sh installs it)";
    ASSERT_TRUE(fs::exists(root_ / "done")) << "the signing fixture wrote no folders to " << root_;
#else
    temp_ = std::make_unique<quorlex_test::TempFolder>();
    root_ = temp_->path() / "signed";
    // The script's output goes to files beside the signed folders, so that its error text can be
    // shown if it fails.
    const int status = quorlex_test::RunProgram({"/bin/bash", QUORLEX_SIGNING_SCRIPT, root_.string()}, {}, std::nullopt,
                                                temp_->path() / "out.txt", temp_->path() / "err.txt",
                                                std::chrono::seconds(60));
    // Status 77 is how the script reports that minisign is missing, kept apart from a real
    // failure. A skip or a fatal failure in SetUp keeps the test body from running.
    if (status == 77) GTEST_SKIP() << "minisign is not installed (scripts/install-deps.sh installs it)";
    ASSERT_EQ(status, 0) << ReadText(temp_->path() / "err.txt");
#endif
  }
  // Gives the whole .pub file, comment line included. The catalog accepts this form as well as the
  // bare base64 line of KeyLine.
  std::string Key(const char* name) { return ReadText(root_ / "keys" / (std::string(name) + ".pub")); }
  // The key id minisign printed in the key's comment, as 16 hex digits
  // (minisign leaves out leading zeros there).
  std::string KeyId(const char* name) {
    const std::string text = Key(name);
    const size_t at = text.find("public key ");
    if (at == std::string::npos) return {};
    // "public key " is 11 characters long, so the id starts at `at` + 11 and runs to the end of
    // that line. An id printed with 15 digits gets one zero put in front.
    std::string id = text.substr(at + 11, text.find_first_of("\r\n", at) - at - 11);
    return id.size() < 16 ? std::string(16 - id.size(), '0') + id : id;
  }
  // The key's base64 line alone.
  std::string KeyLine(const char* name) {
    const std::string text = Key(name);
    // The key is the second line of the file. If no line end follows it, substr simply takes the
    // rest of the text.
    const size_t start = text.find('\n') + 1;
    return text.substr(start, text.find('\n', start) - start);
  }
  // Owns the folder that the script writes to and that root_ points into, so it has to last as
  // long as the test. It stays null on Windows, where the folders come from the build.
  std::unique_ptr<quorlex_test::TempFolder> temp_;
  fs::path root_;
};

TEST_F(SignedFolders, VerifyWithMinisignsOwnSignatures) {
  const std::string trusted = Key("trusted");
  // Checked first because an empty id would weaken the cases below: a reason contains the empty
  // text whatever it says.
  ASSERT_EQ(KeyId("trusted").size(), 16u) << trusted;
  const Expect standIn{ImageState::StandIn, true};
  const Expect good{ImageState::Signed, false};
  const Expect listed{ImageState::Listed, false};
  // The same folder ends differently by key: `good` is signed with the trusted key, merely listed
  // with none, and refused with another or a malformed one. The signature covers the list, not the
  // images, so a changed image is refused alone, while a changed list or trusted comment refuses
  // both files.
  struct Case {
    const char* folder;
    std::string key;
    Expect zk31a;
    Expect zk37e;
  } cases[] = {
      {"good", trusted, good, good},
      {"good", KeyLine("trusted"), good, good},
      {"good", "", listed, listed},  // no key configured: the list alone counts
      {"legacy", trusted, good, good},
      {"image-changed", trusted, good, {ImageState::Refused, false, "has the SHA-256"}},
      {"sums-changed", trusted, {ImageState::Refused, false, "does not verify: its signature does not match"},
       {ImageState::Refused, false, "SHA256SUMS.minisig does not verify"}},
      {"comment-changed", trusted, {ImageState::Refused, false, "its trusted comment was changed"},
       {ImageState::Refused, false, "its trusted comment was changed"}},
      {"other-key", trusted, {ImageState::Refused, false, "it was made with key " + KeyId("other")},
       {ImageState::Refused, false, "not with the trusted key " + KeyId("trusted")}},
      {"good", Key("other"), {ImageState::Refused, false, "it was made with key"},
       {ImageState::Refused, false, "it was made with key"}},
      {"unsigned", trusted, {ImageState::Refused, false, "SHA256SUMS.minisig is missing"},
       {ImageState::Refused, false, "SHA256SUMS.minisig is missing"}},
      {"unsigned", "", listed, listed},
      {"good", "RWQnot-a-key", {ImageState::Refused, false, "not a minisign public key"},
       {ImageState::Refused, false, "not a minisign public key"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.folder) + " with key " + c.key);
    const fs::path dir = root_ / c.folder;
    FirmwareCatalog catalog(dir.string(), c.key, EmbeddedResources());
    CheckImage(catalog, 147, c.zk31a, dir);
    CheckImage(catalog, 136, c.zk37e, dir);
    // Holds even in the rows where both files are refused: a failed signature counts against the
    // folder's own files, not against a series that has none there.
    CheckImage(catalog, 146, standIn, dir);  // not in the folder: built in
    for (int id : {147, 136}) {
      const ImageInfo* info = catalog.InfoFor(id);
      // The key id is given only where the signature verified. A refused image carries none, even
      // though its reason may name the key that made the signature.
      EXPECT_EQ(info->keyId, info->state == ImageState::Signed ? KeyId("trusted") : "");
    }
  }
}

// With a key configured, a folder without SHA256SUMS is refused whole;
// without one, its images are unverified.
TEST_F(SignedFolders, KeyConfiguredWithoutChecksumList) {
  quorlex_test::TempFolder temp;
  // The folder is unrelated to the signed ones; the fixture is used here only for a real public
  // key.
  WriteFile(temp.path() / "zk37e.bin", OwnImage(4096, 37));
  FirmwareCatalog keyed(temp.path().string(), Key("trusted"), EmbeddedResources());
  CheckImage(keyed, 136, {ImageState::Refused, false, "SHA256SUMS and its signature are missing"}, temp.path());
  FirmwareCatalog plain(temp.path().string(), "", EmbeddedResources());
  CheckImage(plain, 136, {ImageState::Unverified, false}, temp.path());
}

TEST_F(SignedFolders, SignatureFileItself) {
  const std::string sums = ReadText(root_ / "good" / kChecksumListName);
  const std::string signature = ReadText(root_ / "good" / kChecksumSignatureName);
  const std::vector<uint8_t> message = Bytes(sums);
  std::string keyId;
  // An empty result means the signature verified; anything else is the reason, worded to follow
  // the name of the signature file.
  EXPECT_EQ(VerifyMinisign(message, signature, Key("trusted"), &keyId), "");
  EXPECT_EQ(keyId, KeyId("trusted"));
  // The signature's line damaged, the lines cut, or an unknown algorithm.
  std::string damaged = signature;
  const size_t second = damaged.find('\n') + 1;
  // Swapping one base64 letter for another keeps the line decodable, so the signature check itself
  // has to fail. Character 20 begins byte 15 of the decoded line, which lies past the 2 bytes of
  // algorithm and 8 of key id, in the signature proper.
  damaged[second + 20] = damaged[second + 20] == 'A' ? 'B' : 'A';
  EXPECT_NE(VerifyMinisign(message, damaged, Key("trusted"), &keyId), "");
  // The search runs from the end because the first line's "untrusted comment" contains the same
  // words; a forward search would cut the file inside its first line.
  EXPECT_EQ(VerifyMinisign(message, signature.substr(0, signature.rfind("trusted comment")), Key("trusted"), &keyId),
            "it is not a minisign signature file");
  EXPECT_EQ(VerifyMinisign(message, "", Key("trusted"), &keyId), "it is not a minisign signature file");
  std::vector<uint8_t> changed = message;
  // One bit changes and the length stays the same, so only the signature can reveal it.
  changed.back() ^= 1;
  EXPECT_EQ(VerifyMinisign(changed, signature, Key("trusted"), &keyId), "its signature does not match the signed file");
}

// --- The transform -------------------------------------------------------

class ImageTransformTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    data_ = std::make_unique<quorlex_test::TempFolder>();
    // Keeps what the cores write to their data folder inside a folder of the test's own. It is set
    // before any core of CoreWith exists.
    quorlex_test::SetEnv("XDG_DATA_HOME", (data_->path() / "data").string());
  }
  void TearDown() override {
    // The fixture's core is shut down first, while the variable still points to the test's folder.
    CoreTest::TearDown();
    quorlex_test::UnsetEnv("XDG_DATA_HOME");
#ifdef _WIN32
    std::error_code ec;
    // The error_code form is used because many tests leave no such file, and its absence must not
    // throw in the teardown.
    fs::remove(quorlex_test::ChildDataFolder(data_->path()) / "temp.bin", ec);
#endif
  }
  // Cores made here share the window, the clock and, unless `through` is given, the scripted
  // device. The tests therefore compare packet counts with one taken just before, or clear the
  // device's image, instead of expecting a fresh device.
  std::shared_ptr<CWriterCore> CoreWith(const IResourceTable& table, bool allowStandIns,
                                        std::shared_ptr<IHidBackend> through = nullptr) {
    // The table is passed by address, not copied, so it has to outlive the core.
    CWriterCore::Options options{through ? through : backend, port, &clock, &table};
    options.allowStandInImages = allowStandIns;
    auto made = std::make_shared<CWriterCore>(options);
    cores_.push_back(made);
    return made;
  }
  // Chooses the series at `position` and runs the download on this thread.
  int SelectAndDownload(CWriterCore& writer, int position) {
    // The position goes into the window first, because the selection handler reads it from there.
    // Position 0 is ZK31A and position 4 is ZK37E.
    port->selection = position;
    writer.OnCbnSelchangeSeries();
    return DownloadWith(writer);
  }
  int DownloadWith(CWriterCore& writer) {
    // The packet number is a global shared by all cores, so it is reset before each direct
    // download; an earlier transfer would otherwise leave its count behind.
    g_nPacketNo.store(1);
    writer.SetCurrentCommand(CMD_UPDATE_APROM);
    return writer.DownloadImage();
  }
  void ConnectWith(CWriterCore& writer) {
    ASSERT_EQ(writer.FindWriterDevice(), 1);
    ASSERT_EQ(writer.ConnectHandshake(), 1);
  }
  // Runs a transform through the worker, as the button does, and gives its end.
  CommandEnd TransformThroughWorker(CWriterCore& writer) {
    // Read before the click: a fast worker could finish the command before a later read, and the
    // wait would then be for one end too many. The worker must have been started already.
    const uint64_t ended = writer.CommandsEnded();
    EXPECT_EQ(writer.OnBnClickedTransform(), Outcome::Running);
    EXPECT_TRUE(writer.WaitForCommandsEnded(ended + 1, 10000));
    return writer.LastCommandEnd();
  }
  // Called at the end of the test body, not from TearDown: by then the catalogs and tables local
  // to the test would be gone while the cores still point to them.
  void TearDownCores() {
    for (auto& c : cores_) c->OnDestroy();
  }
  std::unique_ptr<quorlex_test::TempFolder> data_;
  std::vector<std::shared_ptr<CWriterCore>> cores_;
};

// A stand-in with a backend that reaches real writers: the command ends
// before any packet, not even the sync, with the box that says why.
TEST_F(ImageTransformTest, StandInGoesToNoWriterThatMayBeReal) {
  auto writer = CoreWith(EmbeddedResources(), false);
  writer->StartWorker();
  const uint64_t ended = writer->CommandsEnded();
  writer->OnBnClickedConnect();
  ASSERT_TRUE(writer->WaitForCommandsEnded(ended + 1, 5000));
  ASSERT_EQ(writer->m_bConnected.load(), 1);
  // Counted after the connect, so whatever goes out beyond the handshake belongs to the transform.
  const size_t handshake = device->Written().size();
  port->selection = 4;  // ZK37E
  writer->OnCbnSelchangeSeries();
  EXPECT_EQ(writer->LoadedImageInfo().state, ImageState::StandIn);
  EXPECT_EQ(writer->LoadedImageInfo().series, "ZK37E");
  const CommandEnd end = TransformThroughWorker(*writer);
  EXPECT_STREQ(OutcomeName(end.outcome), "stand-in-image");
  EXPECT_EQ(end.text, StandInRefusalText("ZK37E"));
  // The wording is spelled out as well, since comparing with StandInRefusalText alone would accept
  // any change made in that function.
  EXPECT_EQ(end.text,
            "This build carries no firmware for ZK37E: its built-in image is a stand-in. Give the maker's images: "
            "choose their folder with \"Firmware folder...\" in the window menu, or name it with --firmware-dir or "
            "QUORLEX_FIRMWARE_DIR.");
  EXPECT_EQ(device->Written().size(), handshake) << "a packet went out";
  // The hash of the last image speaks of what was sent, so a command that ended before its first
  // packet must leave it empty.
  EXPECT_EQ(writer->LastImageSha256(), "");
  EXPECT_EQ(writer->LastCommandResult(), 0);
  // So is a stand-in copied into a firmware folder.
  quorlex_test::TempFolder folder;
  WriteFile(folder.path() / "zk31a.bin", BuiltIn(147));
  FirmwareCatalog catalog(folder.path().string(), "", EmbeddedResources());
  auto second = CoreWith(catalog, false);
  // This core has no worker: connect and download run on the test's thread, so the refusal is
  // shown to sit in the download itself and not only in the button's path.
  ConnectWith(*second);
  const size_t before = device->Written().size();
  EXPECT_EQ(SelectAndDownload(*second, 0), 0);
  EXPECT_EQ(device->Written().size(), before);
  ASSERT_FALSE(port->Boxes().empty());
  // The recording window joins title and text with a bar; this box has an empty title.
  EXPECT_EQ(port->Boxes().back(), "|" + StandInRefusalText("ZK31A"));
  TearDownCores();
}

// The simulated writer takes a stand-in; so does a scripted writer on a
// test bench that says so; and any writer takes an image of one's own.
TEST_F(ImageTransformTest, WhoTakesAStandIn) {
  auto sim = std::make_shared<SimulatedWriter>();
  auto simulated = CoreWith(EmbeddedResources(), false, sim);
  ConnectWith(*simulated);
  EXPECT_EQ(SelectAndDownload(*simulated, 4), 1);
  EXPECT_EQ(sim->StoredImage(), BuiltIn(136));
  EXPECT_EQ(simulated->LastImageSha256(), Sha256Hex(BuiltIn(136)));

  auto bench = CoreWith(EmbeddedResources(), true);
  ConnectWith(*bench);
  EXPECT_EQ(SelectAndDownload(*bench, 0), 1);
  EXPECT_EQ(device->image, BuiltIn(147));
  EXPECT_EQ(bench->LastImageSha256(), Sha256Hex(BuiltIn(147)));

  MapResources own;
  own.items[136] = OwnImage(5000, 37);
  auto real = CoreWith(own, false);
  ConnectWith(*real);
  // Empties what the bench transfer left in the shared device, so the comparison below can only
  // succeed through this download.
  device->image.clear();
  EXPECT_EQ(SelectAndDownload(*real, 4), 1);
  EXPECT_EQ(device->image, own.items[136]);
  EXPECT_EQ(real->LastImageSha256(), Sha256Hex(own.items[136]));
  // Unverified does not block a transfer; it only records that nothing vouched for the image.
  EXPECT_EQ(real->LoadedImageInfo().state, ImageState::Unverified);
  TearDownCores();
}

// A folder's image that failed its checks loads nothing; the transform ends
// with its reason before any packet.
TEST_F(ImageTransformTest, RefusedImageIsNeverSent) {
  quorlex_test::TempFolder folder;
  std::vector<uint8_t> elf = OwnImage(4096, 37);
  elf[0] = 0x7F, elf[1] = 'E', elf[2] = 'L', elf[3] = 'F';
  WriteFile(folder.path() / "zk37e.bin", elf);
  FirmwareCatalog catalog(folder.path().string(), "", EmbeddedResources());
  auto writer = CoreWith(catalog, true);  // even on a test bench
  ConnectWith(*writer);
  const size_t before = device->Written().size();
  port->selection = 4;
  writer->OnCbnSelchangeSeries();
  EXPECT_NE(writer->ImageError().find("zk37e.bin is an ELF file"), std::string::npos) << writer->ImageError();
  EXPECT_EQ(writer->LoadedImageInfo().state, ImageState::Refused);
  // The selection must stop before it writes its data file, so no refused bytes are left on disk.
  EXPECT_FALSE(fs::exists(quorlex_test::ChildDataFolder(data_->path()) / "temp.bin"));
  EXPECT_EQ(DownloadWith(*writer), 0);
  EXPECT_EQ(device->Written().size(), before);
  ASSERT_FALSE(port->Boxes().empty());
  EXPECT_NE(port->Boxes().back().find("zk37e.bin is an ELF file: give the raw binary image"), std::string::npos);
  // The worker starts only now, after the direct calls, so two threads never work on the core's
  // exchange at once. The second run shows that the button's path ends the same way, with an
  // outcome of its own.
  writer->StartWorker();
  const CommandEnd end = TransformThroughWorker(*writer);
  EXPECT_STREQ(OutcomeName(end.outcome), "image-refused");
  // The command ends with the catalog's reason word for word.
  EXPECT_EQ(end.text, catalog.InfoFor(136)->reason);
  EXPECT_EQ(device->Written().size(), before);
  TearDownCores();
}

// Bytes put into the image buffer after their check are not the checked
// ones: nothing is sent. A folder's file rewritten after it was read is not
// sent either: what goes down is what was read and checked.
TEST_F(ImageTransformTest, ImageRewrittenAfterItsCheckIsNeverSent) {
  MapResources own;
  own.items[136] = OwnImage(5000, 37);
  auto writer = CoreWith(own, false);
  ConnectWith(*writer);
  port->selection = 4;
  writer->OnCbnSelchangeSeries();
  // Proves that the selection loaded the image and that index 4000, changed below, lies inside it;
  // a change past the end would test nothing.
  ASSERT_EQ(g_nImageLength.load(), 5000u);
  {
    // The image buffer is shared between threads and guarded by this lock. The inner block
    // releases it before the download runs on this same thread.
    std::lock_guard<std::mutex> lock(ImageLock());
    // Flipping all eight bits changes the byte whatever its value was. The recorded description
    // stays as it is, so buffer and hash now disagree.
    g_byImage[4000] ^= 0xFF;
  }
  const size_t before = device->Written().size();
  EXPECT_EQ(DownloadWith(*writer), 0);
  EXPECT_EQ(device->Written().size(), before) << "a packet went out";
  ASSERT_FALSE(port->Boxes().empty());
  EXPECT_EQ(port->Boxes().back(), "|The image of ZK37E is not the one that was checked; choose the series again.");

  quorlex_test::TempFolder folder;
  const std::vector<uint8_t> checked = OwnImage(4096, 37);
  WriteFile(folder.path() / "zk37e.bin", checked);
  FirmwareCatalog catalog(folder.path().string(), "", EmbeddedResources());
  // The rewrite comes after the catalog was built but before the series is chosen, so a second
  // read at selection time would send the new bytes.
  WriteFile(folder.path() / "zk37e.bin", OwnImage(4096, 38));
  auto fromFolder = CoreWith(catalog, false);
  ConnectWith(*fromFolder);
  device->image.clear();
  EXPECT_EQ(SelectAndDownload(*fromFolder, 4), 1);
  EXPECT_EQ(device->image, checked);
  EXPECT_EQ(fromFolder->LastImageSha256(), Sha256Hex(checked));
  TearDownCores();
}

// A child of `transform --all` loads the bytes its parent checked: their
// SHA-256 must be the one it was given.
TEST_F(ImageTransformTest, LoadPreparedChecksTheHash) {
  // The table is empty, so an image can reach this core only through LoadPreparedImage.
  MapResources none;
  auto writer = CoreWith(none, false);
  ConnectWith(*writer);
  const std::vector<uint8_t> bytes = OwnImage(3000, 31);
  ImageInfo info;
  info.series = "ZK31A";
  info.resourceId = 147;
  info.builtIn = false;
  info.path = "/images/zk31a.bin";
  info.state = ImageState::Signed;
  info.keyId = "ADF929A2DB851F12";
  // Comes last because it computes the hash, size and checksum from the bytes; the path and key id
  // set above are kept, as the expectations below show.
  DescribeImageBytes(bytes, &info);
  ASSERT_TRUE(writer->LoadPreparedImage(bytes, info)) << writer->ImageError();
  EXPECT_EQ(writer->LoadedImageInfo().sha256, Sha256Hex(bytes));
  EXPECT_EQ(writer->LoadedImageInfo().path, "/images/zk31a.bin");
  EXPECT_EQ(writer->LoadedImageInfo().keyId, "ADF929A2DB851F12");
  device->image.clear();
  EXPECT_EQ(DownloadWith(*writer), 1);
  EXPECT_EQ(device->image, bytes);

  // Other bytes than the checked ones, or no hash to compare with: nothing
  // is loaded, and nothing would be sent.
  std::vector<uint8_t> other = bytes;
  other[2000] ^= 1;
  // The description still holds the hash of the original bytes. The error names the path and the
  // hash actually found.
  EXPECT_FALSE(writer->LoadPreparedImage(other, info));
  EXPECT_NE(writer->ImageError().find("/images/zk31a.bin has the SHA-256 " + Sha256Hex(other)), std::string::npos)
      << writer->ImageError();
  // A failed load also drops the image loaded before it, so a later download cannot send the old
  // one by mistake.
  EXPECT_EQ(g_nImageLength.load(), 0u);
  ImageInfo noHash = info;
  noHash.sha256.clear();
  // The bytes are the right ones, but with no hash to compare them with the load fails instead of
  // passing unchecked.
  EXPECT_FALSE(writer->LoadPreparedImage(bytes, noHash));
  ImageInfo refused = info;
  refused.state = ImageState::Refused;
  refused.reason = "zk31a.bin is not listed";
  // Bytes and hash agree here; the refused state alone stops the load, and the reason handed over
  // becomes the core's error.
  EXPECT_FALSE(writer->LoadPreparedImage(bytes, refused));
  EXPECT_EQ(writer->ImageError(), "zk31a.bin is not listed");
  const size_t before = device->Written().size();
  // With nothing loaded, the download ends with 0 before any packet.
  EXPECT_EQ(DownloadWith(*writer), 0);
  EXPECT_EQ(device->Written().size(), before);
  // A stand-in handed over by a parent is still a stand-in.
  ImageInfo standIn;
  standIn.series = "ZK37E";
  DescribeImageBytes(BuiltIn(136), &standIn);
  EXPECT_TRUE(writer->LoadPreparedImage(BuiltIn(136), standIn));
  EXPECT_EQ(DownloadWith(*writer), 0);
  EXPECT_EQ(device->Written().size(), before);
  TearDownCores();
}

}  // namespace
}  // namespace quorlex::test
