// The core's texts in another language: the boxes of a connect and a
// transform, the connection look and a folder's refusals read in the chosen
// language, while the command's end and the image's record keep them in
// English; in the pseudo-language every text the core makes for people is
// marked, so none bypasses the catalog.
#include <cerrno>
#include <filesystem>
#include <fstream>

#include "../portable_test.h"
#include "fixture.h"
#include "quorlex/firmware_catalog.h"
#include "quorlex/image_info.h"
#include "quorlex/isp.h"
#include "quorlex/open_failure_text.h"
#include "quorlex/tr.h"
#include "quorlex/trace.h"

namespace quorlex::test {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kMark = "\u27e6";  // the pseudo-language's opening mark

bool Marked(const std::string& text) { return text.rfind(kMark, 0) == 0; }

class CoreTextsTest : public CoreTest {
 protected:
  void TearDown() override {
    CoreTest::TearDown();
    i18n::SetLanguage("en");
  }
};

TEST_F(CoreTextsTest, BoxesAndLookInTheLanguageTheEndKeptInEnglish) {
  ASSERT_TRUE(i18n::SetLanguage("de"));
  resources.items[147] = Pattern(1000);
  core->StartWorker();

  // No writer: the box in German, the command's end in both.
  backend->interfaces = {{"/dev/hidraw0", 0x1234, 0x0001}};
  core->OnBnClickedConnect();
  ASSERT_TRUE(core->WaitForCommandsEnded(1, 5000));
  EXPECT_EQ(port->Boxes(), std::vector<std::string>{"Fehler|USB-Gerät nicht gefunden"});
  EXPECT_EQ(core->LastCommandEnd().text, "USB-Gerät nicht gefunden");
  EXPECT_EQ(core->LastCommandEnd().english, "No such USB device");

  // Connected: the button and the status label.
  backend->interfaces = {{kWriterPath, WRITER_VID, WRITER_PID}};
  core->OnBnClickedConnect();
  ASSERT_TRUE(core->WaitForCommandsEnded(2, 5000));
  ASSERT_EQ(core->m_bConnected.load(), 1);
  EXPECT_TRUE(Eventually([&] { return port->Text(IDC_STATIC_STATUS) == "Verbunden"; })) << port->Text(IDC_STATIC_STATUS);
  EXPECT_EQ(port->Text(IDC_BTN_CONNECT), "Trennen");

  // The checksums differ: the sentence with both sums, in each form.
  port->selection = 0;
  LoadImage(Pattern(1000));
  device->checksumOverride = 0x1234;
  const uint64_t ended = core->CommandsEnded();
  ASSERT_EQ(core->OnBnClickedTransform(), Outcome::Running);
  ASSERT_TRUE(core->WaitForCommandsEnded(ended + 1, 5000));
  const CommandEnd end = core->LastCommandEnd();
  const std::string sum = FormatText("0x%04X", unsigned(ComputeChecksum(Pattern(1000).data(), 1000)));
  EXPECT_EQ(end.text, "Prüfung fehlgeschlagen: Die Prüfsumme 0x1234 des Programmiergeräts weicht von der Prüfsumme " +
                          sum + " des Abbilds ab.");
  EXPECT_EQ(end.english, "Verification failed: the writer's checksum 0x1234 differs from the image's checksum " + sum + ".");
  EXPECT_EQ(port->Boxes().back(), "Fehler|" + end.text);

  // No series chosen.
  port->selection = CB_ERR;
  EXPECT_EQ(core->OnBnClickedTransform(), Outcome::NoSeries);
  EXPECT_EQ(port->Boxes().back(), "|Bitte wählen Sie die [Baureihe]!");
}

// A raw image the layout check passes: a stack pointer in SRAM, a Thumb
// reset handler inside the image.
std::vector<uint8_t> RawImage() {
  std::vector<uint8_t> bytes(4096, 0);
  const uint32_t words[] = {0x20001000u, 0x00000101u};
  for (int w = 0; w < 2; ++w)
    for (int b = 0; b < 4; ++b) bytes[size_t(w * 4 + b)] = uint8_t(words[w] >> (8 * b));
  return bytes;
}

void Write(const fs::path& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

TEST(CoreTexts, FolderRefusalsInTheLanguageAndInEnglish) {
  quorlex_test::TempFolder folder;
  std::vector<uint8_t> elf = RawImage();
  elf[0] = 0x7F, elf[1] = 'E', elf[2] = 'L', elf[3] = 'F';
  Write(folder.path() / "zk37e.bin", elf);
  Write(folder.path() / "zk31a.bin", RawImage());
  ASSERT_TRUE(i18n::SetLanguage("zh_CN"));
  // A trusted key and no checksum list: every sound image of the folder is
  // refused for the folder's sake, one sentence inside another.
  const FirmwareCatalog catalog(folder.path().string(), "a trusted key", EmbeddedResources());
  i18n::SetLanguage("en");

  const ImageInfo* elfInfo = catalog.InfoFor(136);
  ASSERT_NE(elfInfo, nullptr);
  EXPECT_EQ(elfInfo->state, ImageState::Refused);
  EXPECT_EQ(elfInfo->reason, elfInfo->path + " 是 ELF 文件：请提供原始二进制映像");
  EXPECT_EQ(elfInfo->reasonEnglish, elfInfo->path + " is an ELF file: give the raw binary image");

  const ImageInfo* raw = catalog.InfoFor(147);
  ASSERT_NE(raw, nullptr);
  // The list lies beside the image, named as every message names a file.
  const std::string list = raw->path.substr(0, raw->path.size() - std::string("zk31a.bin").size()) + "SHA256SUMS";
  EXPECT_EQ(raw->reason, raw->path + " 被拒绝：缺少 " + list + " 及其签名：此版本只接受已签名的映像文件夹");
  EXPECT_EQ(raw->reasonEnglish, raw->path + " is refused: " + list +
                                    " and its signature are missing: this build takes only signed image folders");
}

// Every text the core makes for people, in the pseudo-language: marked
// where it is shown, the English kept unmarked.
TEST(CoreTexts, NoTextForPeopleBypassesTheCatalog) {
  std::vector<uint8_t> elf = RawImage();
  elf[0] = 0x7F, elf[1] = 'E', elf[2] = 'L', elf[3] = 'F';
  const std::vector<uint8_t> noStack(4096, 0);
  const struct {
    const char* name;
    std::function<SaidText()> make;
  } cases[] = {
      {"no writer", [] { return NoWriterBox(0, ""); }},
      {"writer refused", [] { return NoWriterBox(EACCES, "/dev/hidraw3"); }},
      {"writer not opened", [] { return NoWriterBox(EIO, "/dev/hidraw3"); }},
      {"refusal reason", [] { return OpenErrorReasonSaid(EACCES); }},
      {"stand-in", [] { return StandInRefusal("ZK37E"); }},
      {"ELF file", [&] { return ImageFileProblemSaid(elf, "zk37e.bin"); }},
      {"empty file", [] { return ImageFileProblemSaid({}, "zk37e.bin"); }},
      {"no stack pointer", [&] { return ImageFileProblemSaid(noStack, "zk37e.bin"); }},
      {"bad signature", [] {
         std::string keyId;
         const std::vector<uint8_t> message = {1, 2, 3};
         return VerifyMinisignSaid(message, "", "RWQf6LRCGA9i53mlYecO4IzT51TGPpvWucNSCh1CBM0QTaLn73Y7GFO3", &keyId);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    i18n::SetLanguage("en");
    const SaidText english = c.make();
    ASSERT_FALSE(english.english.empty());
    EXPECT_EQ(english.shown, english.english);
    ASSERT_TRUE(i18n::SetLanguage("qps"));
    const SaidText pseudo = c.make();
    EXPECT_TRUE(Marked(pseudo.shown)) << pseudo.shown;
    EXPECT_EQ(pseudo.english, english.english);
  }
  for (ImageState state : {ImageState::StandIn, ImageState::Listed, ImageState::Signed, ImageState::Unverified,
                           ImageState::Refused}) {
    EXPECT_TRUE(Marked(ImageStateLabel(state))) << ImageStateName(state);
  }
  i18n::SetLanguage("en");
  EXPECT_EQ(ImageStateLabel(ImageState::StandIn), ImageStateName(ImageState::StandIn));
}

}  // namespace
}  // namespace quorlex::test
