// The choice of the command line's language, and messages turned between
// the run's language and English through the compiled catalogs.
#include "cli_language.h"

#include <cstring>
#include <span>
#include <vector>

#include "catalog.h"
#include "quorlex/tr.h"
#include "quorlex/ui_languages.h"
#include "quorlex/update_settings.h"

namespace quorlex {
namespace {

// Where the option's value stands: "" with `found` false when absent.
struct LanguageArgument {
  bool found = false;
  bool hasValue = false;
  std::string value;
};

LanguageArgument FindLanguageArgument(int argc, char** argv) {
  LanguageArgument out;
  const size_t length = std::strlen(kLanguageOption);
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == kLanguageOption) {
      out.found = true;
      out.hasValue = i + 1 < argc;
      out.value = out.hasValue ? argv[i + 1] : "";
      ++i;
    } else if (arg.size() > length && arg.substr(0, length) == kLanguageOption && arg[length] == '=') {
      out.found = true;
      out.hasValue = true;
      out.value = std::string(arg.substr(length + 1));
    }
  }
  return out;
}

const i18n::Catalog* CurrentCatalog() {
  const std::string code = i18n::CurrentLanguage();
  for (const i18n::Catalog& catalog : i18n::BuiltInCatalogs())
    if (code == catalog.code) return &catalog;
  return nullptr;
}

// A pattern split at its placeholders: literal, %n, literal, ... %n, literal.
struct Pattern {
  std::vector<std::string_view> literals;  // one more than `slots`
  std::vector<int> slots;                  // 0 for %1
  size_t literalBytes = 0;
};

Pattern Split(std::string_view text) {
  Pattern p;
  size_t start = 0;
  for (size_t i = 0; i + 1 < text.size(); ++i) {
    if (text[i] == '%' && text[i + 1] >= '1' && text[i + 1] <= '9') {
      p.literals.push_back(text.substr(start, i - start));
      p.slots.push_back(text[i + 1] - '1');
      start = i + 2;
      ++i;
    }
  }
  p.literals.push_back(text.substr(start));
  for (std::string_view l : p.literals) p.literalBytes += l.size();
  return p;
}

// Matches `text` against the pattern; each placeholder takes at least one
// byte, and each literal between two is taken at its first place.
bool MatchAll(const Pattern& p, std::string_view text, std::vector<std::string_view>& held) {
  if (p.slots.empty()) return text == p.literals[0];
  const std::string_view first = p.literals.front(), last = p.literals.back();
  if (text.size() < p.literalBytes + p.slots.size() || text.substr(0, first.size()) != first ||
      text.substr(text.size() - last.size()) != last)
    return false;
  held.assign(p.slots.size(), {});
  // The middle from the first literal's end to the last one's start; each
  // later literal found at its first place after one byte for the slot
  // before it, the last slot takes what remains.
  const std::string_view middle = text.substr(first.size(), text.size() - first.size() - last.size());
  size_t at = 0;
  for (size_t k = 0; k + 1 < p.slots.size(); ++k) {
    const std::string_view literal = p.literals[k + 1];
    const size_t found = literal.empty() ? std::string_view::npos : middle.find(literal, at + 1);
    if (found == std::string_view::npos) return false;
    held[k] = middle.substr(at, found - at);
    at = found + literal.size();
  }
  if (at >= middle.size()) return false;
  held.back() = middle.substr(at);
  return true;
}

// Turns `message` from the run's language into English (or back): the
// entry's translation is matched and its source made, or the other way.
std::string Turn(std::string_view message, bool toEnglish, int depth) {
  const i18n::Catalog* catalog = CurrentCatalog();
  if (catalog == nullptr || message.empty() || depth > 4) return std::string(message);
  // An exact text first, then the pattern with the most literal bytes.
  const i18n::CatalogEntry* best = nullptr;
  std::vector<std::string_view> bestHeld;
  size_t bestBytes = 0;
  for (const i18n::CatalogEntry& entry : catalog->entries) {
    const std::string_view side = toEnglish ? entry.translation : entry.source;
    if (side == message) return toEnglish ? entry.source : entry.translation;
    if (side.find('%') == std::string_view::npos) continue;
    const Pattern p = Split(side);
    if (p.slots.empty() || p.literalBytes <= bestBytes) continue;
    std::vector<std::string_view> held;
    if (!MatchAll(p, message, held)) continue;
    best = &entry;
    bestBytes = p.literalBytes;
    // Held in the order of this side's placeholders: keyed by number.
    bestHeld.assign(9, {});
    for (size_t k = 0; k < p.slots.size(); ++k) bestHeld[size_t(p.slots[k])] = held[k];
  }
  if (best == nullptr) return std::string(message);
  std::vector<std::string> args;
  for (std::string_view held : bestHeld) args.push_back(Turn(held, toEnglish, depth + 1));
  const char* target = toEnglish ? best->source : best->translation;
  return i18n::Fill(target, {args[0], args[1], args[2], args[3], args[4], args[5], args[6], args[7], args[8]});
}

}  // namespace

LanguageChoice SetCliLanguage(int argc, char** argv) {
  const LanguageArgument argument = FindLanguageArgument(argc, argv);
  const std::vector<std::string> system = SystemUiLanguages();
  LanguageChoice choice;
  const bool known = argument.found && argument.hasValue && !i18n::NormalizeLanguage(argument.value).empty();
  choice.code = i18n::ChooseLanguage(known ? argument.value : "", ReadLanguageSetting(), system);
  i18n::SetLanguage(choice.code);
  if (argument.found && !argument.hasValue) {
    choice.error = i18n::Fill(i18n::Tr("Cli", "%1 needs a value"), {kLanguageOption});
  } else if (argument.found && !known) {
    choice.error = i18n::Fill(i18n::Tr("Cli", "unknown language \"%1\"; the languages are: %2"),
                              {argument.value, LanguageCodes()});
  }
  return choice;
}

std::vector<char*> WithoutLanguage(int argc, char** argv) {
  const size_t length = std::strlen(kLanguageOption);
  std::vector<char*> rest;
  for (int i = 0; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (i > 0 && arg == kLanguageOption) {
      ++i;  // and its value
      continue;
    }
    if (i > 0 && arg.size() > length && arg.substr(0, length) == kLanguageOption && arg[length] == '=') continue;
    rest.push_back(argv[i]);
  }
  rest.push_back(nullptr);
  return rest;
}

std::string LanguageCodes() {
  std::string codes;
  for (const i18n::Language& language : i18n::Languages()) {
    if (!language.offered) continue;
    codes += (codes.empty() ? "" : ", ") + language.code;
  }
  return codes;
}

std::string ResultText(std::string_view token) {
  struct Row {
    const char* token;
    i18n::Text text;
  };
  // transform's result field and watch's record: the words are the tokens.
  static const Row kRows[] = {
      {"success", QLX_TEXT("CliResult", "success")},
      {"failed", QLX_TEXT("CliResult", "failed")},
      {"error", QLX_TEXT("CliResult", "error")},
      {"no writer", QLX_TEXT("CliResult", "no writer")},
      {"no-writer", QLX_TEXT("CliResult", "no-writer")},
      {"verify-failed", QLX_TEXT("CliResult", "verify-failed")},
      {"transfer-failed", QLX_TEXT("CliResult", "transfer-failed")},
      {"unplugged", QLX_TEXT("CliResult", "unplugged")},
      {"stand-in-image", QLX_TEXT("CliResult", "stand-in-image")},
      {"image-refused", QLX_TEXT("CliResult", "image-refused")},
  };
  for (const Row& row : kRows)
    if (token == row.token) return i18n::Tr(row.text);
  return std::string(token);
}

std::string EnglishOf(std::string_view message) { return Turn(message, true, 0); }
std::string ShownOf(std::string_view english) { return Turn(english, false, 0); }

}  // namespace quorlex
