// The lookup behind Tr(): the chosen language's compiled catalog, searched
// by (context, source); the English source when it has no entry. The
// language is chosen once at start and may be changed by the window; the
// catalog pointer is swapped atomically, so a worker thread formatting a
// box meanwhile reads one catalog or the other, never a torn one.
#include "quorlex/tr.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstring>

#include "catalog.h"

namespace quorlex::i18n {
namespace {

std::atomic<const Catalog*> g_catalog{nullptr};  // nullptr: English
std::atomic<LookupFunction> g_lookup{nullptr};

int Compare(const CatalogEntry& entry, const char* context, const char* source) {
  if (int c = std::strcmp(entry.context, context); c != 0) return c;
  return std::strcmp(entry.source, source);
}

const Catalog* FindCatalog(std::string_view code) {
  for (const Catalog& catalog : BuiltInCatalogs())
    if (code == catalog.code) return &catalog;
  return nullptr;
}

std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace

std::string Tr(const char* context, const char* source) {
  if (LookupFunction lookup = g_lookup.load(std::memory_order_acquire)) {
    std::string out;
    if (lookup(context, source, out) && !out.empty()) return out;
    return source;
  }
  const Catalog* catalog = g_catalog.load(std::memory_order_acquire);
  if (catalog == nullptr) return source;
  const auto& entries = catalog->entries;
  auto it = std::lower_bound(entries.begin(), entries.end(), 0, [&](const CatalogEntry& entry, int) {
    return Compare(entry, context, source) < 0;
  });
  if (it != entries.end() && Compare(*it, context, source) == 0) return it->translation;
  return source;
}

std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> args) {
  std::string out;
  out.reserve(pattern.size());
  for (size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    if (c == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
      const size_t index = static_cast<size_t>(pattern[i + 1] - '1');
      if (index < args.size()) {
        out.append(args.begin()[index]);
        ++i;
        continue;
      }
    }
    out.push_back(c);
  }
  return out;
}

bool SetLanguage(std::string_view code) {
  const std::string normal = NormalizeLanguage(code);
  const Catalog* catalog = normal.empty() || normal == "en" ? nullptr : FindCatalog(normal);
  g_catalog.store(catalog, std::memory_order_release);
  return normal == "en" || catalog != nullptr;
}

std::string CurrentLanguage() {
  const Catalog* catalog = g_catalog.load(std::memory_order_acquire);
  return catalog == nullptr ? "en" : catalog->code;
}

std::vector<Language> Languages() {
  std::vector<Language> out{{"en", "English", true}};
  for (const Catalog& catalog : BuiltInCatalogs()) out.push_back({catalog.code, catalog.nativeName, catalog.offered});
  return out;
}

std::string NormalizeLanguage(std::string_view name) {
  // "de_DE.UTF-8@euro" -> "de_de"; "zh-Hant-TW" -> "zh_hant_tw".
  std::string text = Lower(name.substr(0, std::min(name.find('.'), name.find('@'))));
  std::replace(text.begin(), text.end(), '-', '_');
  if (text.empty()) return "";
  if (text == "c" || text == "posix") return "en";
  // An exact shipped code first ("qps", "zh_tw").
  for (const Catalog& catalog : BuiltInCatalogs())
    if (text == Lower(catalog.code)) return catalog.code;
  const std::string language = text.substr(0, text.find('_'));
  const std::string rest = text.size() > language.size() ? text.substr(language.size() + 1) : "";
  std::string code;
  if (language == "en") return "en";
  if (language == "zh") {
    const bool traditional = rest.starts_with("hant") || rest == "tw" || rest == "hk" || rest == "mo" ||
                             rest.ends_with("_tw") || rest.ends_with("_hk") || rest.ends_with("_mo");
    code = traditional ? "zh_TW" : "zh_CN";
  } else {
    code = language;
  }
  return FindCatalog(code) != nullptr ? code : "";
}

std::string ChooseLanguage(std::string_view explicitChoice, std::string_view setting,
                           std::span<const std::string> systemPreferences) {
  for (std::string_view choice : {explicitChoice, setting}) {
    if (choice.empty()) continue;
    if (std::string code = NormalizeLanguage(choice); !code.empty()) return code;
  }
  for (const std::string& preference : systemPreferences)
    if (std::string code = NormalizeLanguage(preference); !code.empty()) return code;
  return "en";
}

void SetLookup(LookupFunction lookup) { g_lookup.store(lookup, std::memory_order_release); }

}  // namespace quorlex::i18n
