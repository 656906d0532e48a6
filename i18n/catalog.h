// The compiled catalogs: one sorted table of translations per shipped
// language, generated at build time from i18n/quorlex_<code>.ts by
// make_catalogs.py (never written by hand).
#pragma once

#include <cstddef>
#include <span>

namespace quorlex::i18n {

struct CatalogEntry {
  const char* context;
  const char* source;
  const char* translation;  // UTF-8, never empty
};

struct Catalog {
  const char* code;        // "zh_CN"
  const char* nativeName;  // "简体中文"
  bool offered;            // false for the pseudo-language
  std::span<const CatalogEntry> entries;  // sorted by (context, source), bytewise
};

// Every catalog built into the program, in the order the window offers them.
std::span<const Catalog> BuiltInCatalogs();

}  // namespace quorlex::i18n
