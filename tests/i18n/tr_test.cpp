// The lookup every front end calls, against a fixture catalog compiled by
// the build's own catalog compiler (fixture/, not the shipped catalogs, so
// the results do not move as translations are written): placeholders filled
// after the lookup in the translation's order, the system's spellings of a
// language mapped onto a shipped code, the order of the choice at start, and
// the lookup itself (finished entries only, by context, parts read with the
// catalog, English where there is none, a toolkit's translator routed in).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "quorlex/tr.h"

namespace quorlex::i18n {
namespace {

// Each test leaves the language as it found it: English, built-in tables.
class LookupTest : public ::testing::Test {
 protected:
  void TearDown() override {
    SetLookup(nullptr);
    SetLanguage("en");
  }
};

TEST(FillTest, FillsPlaceholdersInTheOrderThePatternGives) {
  struct Case {
    const char* pattern;
    std::vector<std::string_view> args;
    const char* filled;
  };
  const Case cases[] = {
      {"%1 of %2", {"3", "7"}, "3 of 7"},
      {"%2 Bytes, davon %1", {"3", "7"}, "7 Bytes, davon 3"},  // a translation reorders
      {"%1 and %1", {"x"}, "x and x"},
      {"%1 of %2", {"3"}, "3 of %2"},          // a missing argument: kept as written
      {"100% done", {"x"}, "100% done"},        // '%' before no digit stays
      {"at 100%", {}, "at 100%"},               // '%' at the end
      {"%%1", {"x"}, "%x"},
      {"%0 and %1", {"x"}, "%0 and x"},         // %0 is no placeholder
      {"%9", {"1", "2", "3", "4", "5", "6", "7", "8", "nine"}, "nine"},
      {"%10", {"one"}, "one0"},                 // one digit: %1 then "0"
      {"", {"x"}, ""},
  };
  for (const Case& c : cases) {
    std::string out;
    switch (c.args.size()) {
      case 0: out = Fill(c.pattern, {}); break;
      case 1: out = Fill(c.pattern, {c.args[0]}); break;
      case 2: out = Fill(c.pattern, {c.args[0], c.args[1]}); break;
      default:
        out = Fill(c.pattern, {c.args[0], c.args[1], c.args[2], c.args[3], c.args[4], c.args[5], c.args[6],
                               c.args[7], c.args[8]});
    }
    EXPECT_EQ(out, c.filled) << "pattern \"" << c.pattern << "\"";
  }
}

TEST(FillTest, AnArgumentHoldingAPlaceholderIsNotFilledAgain) {
  EXPECT_EQ(Fill("%1 then %2", {"%2", "b"}), "%2 then b");
  EXPECT_EQ(Fill("file %1", {"100%1.bin"}), "file 100%1.bin");
}

TEST(NormalizeLanguageTest, MapsTheSystemsSpellingsOntoAShippedCode) {
  struct Case {
    const char* name;
    const char* code;
  };
  const Case cases[] = {
      // Simplified Chinese: POSIX locales, Windows and BCP 47 names.
      {"zh_CN.UTF-8", "zh_CN"}, {"zh_CN", "zh_CN"}, {"zh-CN", "zh_CN"}, {"zh", "zh_CN"},
      {"zh-Hans", "zh_CN"}, {"zh-Hans-CN", "zh_CN"}, {"zh_SG", "zh_CN"}, {"zh_CN.GB18030", "zh_CN"},
      // Traditional Chinese: Taiwan, Hong Kong, Macao, the script alone.
      {"zh_TW.UTF-8", "zh_TW"}, {"zh-TW", "zh_TW"}, {"zh_HK", "zh_TW"}, {"zh_MO", "zh_TW"},
      {"zh-Hant", "zh_TW"}, {"zh-Hant-TW", "zh_TW"}, {"zh-Hant-HK", "zh_TW"},
      // Japanese and German, with and without region, codeset, modifier.
      {"ja-JP", "ja"}, {"ja_JP.UTF-8", "ja"}, {"ja", "ja"},
      {"de_AT@euro", "de"}, {"de_DE.UTF-8", "de"}, {"de-CH", "de"}, {"DE_de", "de"},
      // English and the plain locales.
      {"C", "en"}, {"POSIX", "en"}, {"C.UTF-8", "en"}, {"en_US.UTF-8", "en"}, {"en-GB", "en"},
      // No catalog, or no name: none fits.
      {"fr_FR", ""}, {"pt-BR", ""}, {"", ""}, {".UTF-8", ""},
      // The pseudo-language by its code.
      {"qps", "qps"},
  };
  for (const Case& c : cases) EXPECT_EQ(NormalizeLanguage(c.name), c.code) << "name \"" << c.name << "\"";
}

TEST(ChooseLanguageTest, TakesTheCommandLineThenTheSettingThenTheSystemsList) {
  struct Case {
    const char* explicitChoice;
    const char* setting;
    std::vector<std::string> system;
    const char* chosen;
  };
  const Case cases[] = {
      {"de", "ja", {"zh-CN"}, "de"},                    // --language first
      {"", "ja", {"zh-CN"}, "ja"},                      // then the setting
      {"", "", {"zh-CN", "de-DE"}, "zh_CN"},            // then the system's first
      {"", "", {"fr-FR", "pt-BR", "de-DE"}, "de"},      // skipping what we lack
      {"fr", "xx", {"ja_JP.UTF-8"}, "ja"},              // an unknown choice is skipped
      {"", "", {"fr-FR"}, "en"},                        // nothing fits: English
      {"", "", {}, "en"},
      {"en", "de", {"zh-CN"}, "en"},                    // English chosen is kept
      {"", "", {"en-US", "de-DE"}, "en"},               // English first in the system's list
      {"", "", {"C", "de-DE"}, "en"},                   // the plain locale means English
      {"zh-Hant", "", {}, "zh_TW"},                     // any spelling the system would use
  };
  for (const Case& c : cases)
    EXPECT_EQ(ChooseLanguage(c.explicitChoice, c.setting, c.system), c.chosen)
        << "explicit \"" << c.explicitChoice << "\", setting \"" << c.setting << "\"";
}

TEST_F(LookupTest, ShowsFinishedTranslationsByContextAndEnglishOtherwise) {
  ASSERT_TRUE(SetLanguage("de_DE.UTF-8"));
  EXPECT_EQ(CurrentLanguage(), "de");
  EXPECT_EQ(Tr("Fixture", "Connect"), "Verbinden");
  EXPECT_EQ(Tr("Other", "Connect"), "Anschließen");                 // same text, other context
  EXPECT_EQ(Tr(QLX_TEXT("Fixture", "Connect")), "Verbinden");
  EXPECT_EQ(Tr("Fixture", "Not yet translated"), "Not yet translated");  // unfinished: English
  EXPECT_EQ(Tr("Fixture", "Gone"), "Gone");                         // vanished: English
  EXPECT_EQ(Tr("Fixture", "Never in a catalog"), "Never in a catalog");
  EXPECT_EQ(Tr("Nowhere", "Connect"), "Connect");
  EXPECT_EQ(Tr("Part", "From a part"), "Aus einem Teil");           // a part not yet folded in
  EXPECT_EQ(Fill(Tr("Fixture", "%1 of %2 bytes"), {"3", "7"}), "7 Bytes, davon 3");

  ASSERT_TRUE(SetLanguage("zh-Hans-CN"));
  EXPECT_EQ(Tr("Fixture", "Connect"), "连接");
  EXPECT_EQ(Tr("Part", "From a part"), "From a part");  // the German part is German's only

  ASSERT_TRUE(SetLanguage("C"));
  EXPECT_EQ(CurrentLanguage(), "en");
  EXPECT_EQ(Tr("Fixture", "Connect"), "Connect");

  EXPECT_FALSE(SetLanguage("fr_FR"));  // unknown: English, and said so
  EXPECT_EQ(CurrentLanguage(), "en");
  EXPECT_EQ(Tr("Fixture", "Connect"), "Connect");
}

TEST_F(LookupTest, ThePseudoLanguageMarksAndLengthensEveryText) {
  ASSERT_TRUE(SetLanguage("qps"));
  const std::string text = Tr("Fixture", "Connect");
  EXPECT_EQ(text, "\u27e6Connect~~~\u27e7");
  const std::string pattern = Tr("Fixture", "%1 of %2 bytes");
  EXPECT_NE(pattern.find("%1"), std::string::npos);
  EXPECT_NE(pattern.find("%2"), std::string::npos);
}

TEST_F(LookupTest, OffersEnglishAndTheShippedLanguagesButNotThePseudoLanguage) {
  std::vector<std::string> offered;
  bool pseudo = false;
  for (const Language& language : Languages()) {
    if (language.offered) offered.push_back(language.code);
    if (language.code == "qps") pseudo = !language.offered;
  }
  EXPECT_EQ(offered, (std::vector<std::string>{"en", "zh_CN", "zh_TW", "ja", "de"}));
  EXPECT_TRUE(pseudo);
}

bool ToolkitLookup(const char* context, const char* source, std::string& out) {
  if (std::string(context) == "Fixture" && std::string(source) == "Connect") {
    out = "from the toolkit";
    return true;
  }
  return false;
}

TEST_F(LookupTest, ALookupFunctionTakesOverAndFallsBackToEnglish) {
  ASSERT_TRUE(SetLanguage("de"));
  SetLookup(&ToolkitLookup);
  EXPECT_EQ(Tr("Fixture", "Connect"), "from the toolkit");
  EXPECT_EQ(Tr("Other", "Connect"), "Connect");  // the toolkit has none: English, not the table
  SetLookup(nullptr);
  EXPECT_EQ(Tr("Other", "Connect"), "Anschließen");
}

}  // namespace
}  // namespace quorlex::i18n
