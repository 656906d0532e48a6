// The language the window speaks: chosen once at start, before the first
// text is made, from --language CODE on the command line, then the
// Language setting, then the user's display languages; English when none
// names a language the program has.
#pragma once

#include <string>
#include <vector>

namespace quorlex {

// Takes "--language CODE" or "--language=CODE" out of `args` (the last one
// counts) and returns its code, "" when there is none. A --language with
// no code sets `error`.
std::string TakeLanguageOption(std::vector<std::string>& args, std::string& error);

// Sets the language every text is shown in, as said above; returns it.
std::string SetStartLanguage(const std::string& commandLineLanguage);

}  // namespace quorlex
