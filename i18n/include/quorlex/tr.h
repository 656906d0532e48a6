// Quorlex in the user's language. Every text a person reads is written in
// English in the code, the source of every translation, and goes through
// this header on its way to the screen; one catalog per language
// (i18n/quorlex_<code>.ts) holds the translations of all three front ends,
// compiled into every program at build time. A text with no translation in
// the chosen language is shown in English.
//
// How a text is marked so that the catalogs find it (the extraction tool
// reads these three forms, with literal strings only):
//   Tr("Context", "English text")           translated now
//   QLX_TEXT("Context", "English text")     a Text kept in a table, translated
//                                           where it is shown: Tr(text)
//   Fill(Tr("Context", "%1 of %2"), {a, b}) placeholders %1..%9 filled after
//                                           the lookup, so a translation may
//                                           reorder them
// The context names the place the text belongs to ("Window", "UpdatePage",
// "Boxes", "Cli", ...); the same context and text in two front ends is one
// catalog entry, translated once.
//
// What machines read (--json, --progress=json, watch's record and events,
// traces, setting names, exit codes) never goes through here.
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quorlex::i18n {

// A text kept for later: its context and its English source.
struct Text {
  const char* context;
  const char* source;
};

#define QLX_TEXT(context, source) (::quorlex::i18n::Text{context, source})

// The text in the current language (UTF-8); the English source when the
// language has no translation of it.
std::string Tr(const char* context, const char* source);
inline std::string Tr(const Text& text) { return Tr(text.context, text.source); }

// Replaces %1..%9 in a translated pattern by args[0]..args[8], in one pass
// (an argument holding "%1" is not filled again). A '%' not followed by a
// digit stays as it is, so texts holding "100%" need no escaping; a
// placeholder with no argument is kept as written.
std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> args);

// The language every Tr() answers in: a code from Languages(), or "en".
// SetLanguage takes any spelling NormalizeLanguage() understands; an
// unknown language selects English and returns false.
bool SetLanguage(std::string_view code);
std::string CurrentLanguage();

// A language the programs can show: its code ("zh_CN"), its name in its
// own language ("简体中文"), and whether the window offers it (the
// pseudo-language, for layout tests, is built but not offered).
struct Language {
  std::string code;
  std::string nativeName;
  bool offered;
};
// English first, then the shipped catalogs.
std::vector<Language> Languages();

// Maps the ways systems name a language onto a shipped code, or "" when
// none fits: "zh_CN.UTF-8", "zh-Hans", "zh_SG", "zh" -> "zh_CN";
// "zh_TW", "zh-Hant", "zh_HK", "zh_MO" -> "zh_TW"; "ja_JP" -> "ja";
// "de_DE@euro", "de-AT" -> "de"; "en_US", "C", "POSIX" -> "en".
std::string NormalizeLanguage(std::string_view name);

// The language to use: the first of `explicitChoice` (--language), the
// setting, then the system's list (most preferred first) that names a
// language the programs have; "en" when none does. An explicit choice or
// setting that names no language we have is skipped, not an error here.
std::string ChooseLanguage(std::string_view explicitChoice, std::string_view setting,
                           std::span<const std::string> systemPreferences);

// The window's front end may route lookups through its toolkit's own
// translator (loaded from the same catalogs); nullptr restores the
// built-in tables. The function sets `out` and returns true when it has a
// translation, and returns false for "none" (the English text is shown).
using LookupFunction = bool (*)(const char* context, const char* source, std::string& out);
void SetLookup(LookupFunction lookup);

}  // namespace quorlex::i18n
