// Prints what this system says the user's languages are, one a line as
// SystemUiLanguages gives them, then "chosen: CODE", the language the
// programs would start in with no --language and no setting. The system
// test (ui_languages_test.sh) runs it in a table of environments, under
// Wine for the Windows implementation.
#include <cstdio>
#include <string>
#include <vector>

#include "quorlex/tr.h"
#include "quorlex/ui_languages.h"

int main() {
  const std::vector<std::string> languages = quorlex::SystemUiLanguages();
  for (const std::string& language : languages) std::printf("%s\n", language.c_str());
  std::printf("chosen: %s\n", quorlex::i18n::ChooseLanguage("", "", languages).c_str());
  return 0;
}
