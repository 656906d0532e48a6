// The window's choice of language at start: the command line's, the
// setting's, the system's, through the one rule every front end follows
// (i18n::ChooseLanguage).
#include "window_language.h"

#include "quorlex/tr.h"
#include "quorlex/ui_languages.h"
#include "quorlex/update_settings.h"

namespace quorlex {

std::string TakeLanguageOption(std::vector<std::string>& args, std::string& error) {
  std::string code;
  std::vector<std::string> rest;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--language") {
      if (i + 1 >= args.size() || args[i + 1].empty()) {
        error = "--language needs a language code (zh_CN, zh_TW, ja, de, en)";
        return {};
      }
      code = args[++i];
    } else if (arg.rfind("--language=", 0) == 0) {
      code = arg.substr(11);
      if (code.empty()) {
        error = "--language needs a language code (zh_CN, zh_TW, ja, de, en)";
        return {};
      }
    } else {
      rest.push_back(arg);
    }
  }
  args = std::move(rest);
  return code;
}

std::string SetStartLanguage(const std::string& commandLineLanguage) {
  const std::vector<std::string> system = SystemUiLanguages();
  i18n::SetLanguage(i18n::ChooseLanguage(commandLineLanguage, ReadLanguageSetting(), system));
  return i18n::CurrentLanguage();
}

}  // namespace quorlex
