// The command line's language: chosen once, before its first text, from
// --language CODE, else the Language setting, else the system's languages;
// and the two directions a message crosses between people and machines.
//
// A message is made in the run's language when it happens (the core's
// boxes, this program's errors). The documents machines read (--json,
// watch's record and events) hold every message in English, whatever the
// language, so they stay the same byte for byte: EnglishOf turns a message
// of the run's language back into its English source by the catalog, and
// ShownOf turns an English message from such a document (a child's report)
// into the run's language for a person. A pattern filled with Fill is
// matched with its placeholders as wildcards, and what they held is turned
// the same way; a text the catalog does not know passes as it is.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorlex {

// The option's name, which every child process of a run is also given.
inline constexpr const char* kLanguageOption = "--language";

struct LanguageChoice {
  std::string code;   // the language chosen ("en" when none fits)
  std::string error;  // for people: --language without a value or with a code we lack
};

// Takes --language CODE or --language=CODE from anywhere in the arguments,
// then the setting and the system's list. Sets the language, also when the
// option is wrong (the error is then shown in the language of the setting
// or the system).
LanguageChoice SetCliLanguage(int argc, char** argv);

// The arguments without the language option, for the commands' parsers;
// ends with a null pointer, as argv does.
std::vector<char*> WithoutLanguage(int argc, char** argv);

// The codes --language takes, for the error naming them: "en, zh_CN, ...".
std::string LanguageCodes();

std::string EnglishOf(std::string_view message);
std::string ShownOf(std::string_view english);

// A result token of the documents ("success", "verify-failed", ...) in the
// run's language, for a table people read; the token itself in English and
// for a token it does not know.
std::string ResultText(std::string_view token);

}  // namespace quorlex
