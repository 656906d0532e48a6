// The system's languages on POSIX, read from the environment as gettext
// reads it, for a table of environments: what SystemUiLanguages lists and
// which language the programs then choose from it.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "portable_test.h"
#include "quorlex/tr.h"
#include "quorlex/ui_languages.h"

namespace quorlex {
namespace {

using quorlex_test::ScopedEnvVar;
using Value = std::optional<std::string>;

TEST(SystemUiLanguagesPosixTest, ReadsTheEnvironmentInGettextsOrder) {
  const Value unset;
  struct Case {
    Value language, lcAll, lcMessages, lang;
    std::vector<std::string> listed;
    const char* chosen;
  };
  const Case cases[] = {
      {unset, unset, unset, unset, {}, "en"},
      {unset, unset, unset, "zh_CN.UTF-8", {"zh_CN.UTF-8"}, "zh_CN"},
      {unset, unset, unset, "de_AT@euro", {"de_AT@euro"}, "de"},
      // LANGUAGE's list first, empty entries skipped, the locale last.
      {"ja:de", unset, unset, "zh_TW.UTF-8", {"ja", "de", "zh_TW.UTF-8"}, "ja"},
      {":fr::de:", unset, unset, "ja_JP.UTF-8", {"fr", "de", "ja_JP.UTF-8"}, "de"},
      {"", unset, unset, "ja_JP.UTF-8", {"ja_JP.UTF-8"}, "ja"},
      // LANGUAGE is ignored where the locale is C or POSIX, or none is set.
      {"de", unset, unset, "C.UTF-8", {"C.UTF-8"}, "en"},
      {"de", unset, unset, "C", {"C"}, "en"},
      {"de", "POSIX", unset, "zh_CN.UTF-8", {"POSIX"}, "en"},
      {"de", unset, unset, unset, {}, "en"},
      // LC_ALL over LC_MESSAGES over LANG; an empty one counts as unset.
      {unset, "ja_JP.UTF-8", "de_DE.UTF-8", "zh_CN.UTF-8", {"ja_JP.UTF-8"}, "ja"},
      {unset, unset, "de_DE.UTF-8", "zh_CN.UTF-8", {"de_DE.UTF-8"}, "de"},
      {unset, "", "", "zh_HK.UTF-8", {"zh_HK.UTF-8"}, "zh_TW"},
      {"de", "C", unset, "zh_CN.UTF-8", {"C"}, "en"},
      {"zh_CN", unset, "fr_FR.UTF-8", unset, {"zh_CN", "fr_FR.UTF-8"}, "zh_CN"},
      // A language without a catalog lists as it is; English is chosen.
      {unset, unset, unset, "fr_FR.UTF-8", {"fr_FR.UTF-8"}, "en"},
  };
  for (const Case& c : cases) {
    ScopedEnvVar language("LANGUAGE", c.language);
    ScopedEnvVar lcAll("LC_ALL", c.lcAll);
    ScopedEnvVar lcMessages("LC_MESSAGES", c.lcMessages);
    ScopedEnvVar lang("LANG", c.lang);
    const std::vector<std::string> listed = SystemUiLanguages();
    const std::string where = "LANGUAGE=" + c.language.value_or("(unset)") + " LC_ALL=" + c.lcAll.value_or("(unset)") +
                              " LC_MESSAGES=" + c.lcMessages.value_or("(unset)") +
                              " LANG=" + c.lang.value_or("(unset)");
    EXPECT_EQ(listed, c.listed) << where;
    EXPECT_EQ(i18n::ChooseLanguage("", "", listed), c.chosen) << where;
  }
}

}  // namespace
}  // namespace quorlex
