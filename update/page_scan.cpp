// The text scan of a product page: "%20" as a blank, the first match of the
// prefix, the link text up to the next double quote, and the version between
// a "V" marker and the archive extension of the upper-case address.
//
// How it stays linear: the page is not decoded as a whole. The prefix is
// looked for on the raw page, in its raw forms (its first blank written " "
// or "%20"), by one forward pass that rules out sixteen places at a time
// from their first, second and last characters; only a place where a form
// stands is decoded, from there and only as far as the prefix reaches; then
// the link text alone is decoded, after its raw length has been held to the
// address bound. A page of "%20"s, of partial prefixes or of one letter
// costs what a plain page of the same size costs. Failing candidates are
// counted, and when they would cost more than an eighth of the page's
// length the scan decodes the whole page and searches that with one
// substring search instead, which gives the same result. Prefixes that may
// begin inside an encoded blank (first character "%", "2", "0" or a blank)
// always take that path.
#include "quorlex/page_scan.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace quorlex {
namespace {

// True when text holds "%20" at `at`.
bool IsEncodedBlank(std::string_view text, size_t at) {
  return text.size() - at >= 3 && text[at] == '%' && text[at + 1] == '2' && text[at + 2] == '0';
}

// First occurrence of `needle` in `text` at or after `from`, or npos.
size_t Find(std::string_view text, std::string_view needle, size_t from = 0) {
  if (from > text.size()) return std::string_view::npos;
  if (needle.empty()) return from;
  return text.find(needle, from);
}

// Copies text with every "%20" turned into one blank, left to right, without
// looking again at what a replacement produced. Stretches without a "%" are
// found with memchr and copied whole; where "%" signs come thick (a page of
// encoded blanks), the copy goes byte by byte until 64 bytes pass without
// one.
std::string ReplaceEncodedBlanks(std::string_view text) {
  std::string out(text.size(), '\0');
  char* o = out.data();
  const char* p = text.data();
  const char* const end = p + text.size();
  while (p < end) {
    const auto* percent = static_cast<const char*>(memchr(p, '%', static_cast<size_t>(end - p)));
    const char* stop = percent != nullptr ? percent : end;
    std::memcpy(o, p, static_cast<size_t>(stop - p));
    o += stop - p;
    p = stop;
    const char* lastPercent = p;
    while (p < end && p - lastPercent < 64) {
      if (*p == '%') {
        lastPercent = p;
        if (IsEncodedBlank(text, static_cast<size_t>(p - text.data()))) {
          *o++ = ' ';
          p += 3;
          continue;
        }
      }
      *o++ = *p++;
    }
  }
  out.resize(static_cast<size_t>(o - out.data()));
  return out;
}

// Whether the raw prefix search applies: the prefix must start with a
// character that no "%20" can cover and that no decoding produces (not "%",
// "2", "0" or a blank). Its raw occurrences then all lie where the decoding
// of the whole page starts a character.
bool StartsOnBoundary(std::string_view prefix) {
  return !prefix.empty() && prefix[0] != '%' && prefix[0] != '2' && prefix[0] != '0' && prefix[0] != ' ';
}

// Decodes `text` from `at`, a place where the decoding of the whole text
// starts a character, and compares it with `want`. Returns the raw position
// just past the decoded `want`, or npos on the first difference; `steps`
// grows by the characters compared.
size_t MatchDecoded(std::string_view text, size_t at, std::string_view want, size_t& steps) {
  for (const char c : want) {
    ++steps;
    if (at >= text.size()) return std::string_view::npos;
    if (IsEncodedBlank(text, at)) {
      if (c != ' ') return std::string_view::npos;
      at += 3;
    } else {
      if (text[at] != c) return std::string_view::npos;
      ++at;
    }
  }
  return at;
}

// The raw forms a decoded match of the prefix must start with: the prefix up
// to its second blank, with the first blank written " " and "%20" ("a b c"
// gives "a b" and "a%20b"). A prefix without a blank is its own one form.
struct RawForms {
  std::string forms[2];
  size_t count = 1;
};

RawForms FormsOf(std::string_view prefix) {
  RawForms raw;
  const size_t blank = prefix.find(' ');
  if (blank == std::string_view::npos) {
    raw.forms[0] = prefix;
    return raw;
  }
  const std::string_view head = prefix.substr(0, blank);
  const size_t nextBlank = prefix.find(' ', blank + 1);
  const std::string_view next =
      prefix.substr(blank + 1, nextBlank == std::string_view::npos ? std::string_view::npos : nextBlank - blank - 1);
  raw.forms[0].append(head).append(" ").append(next);
  raw.forms[1].append(head).append("%20").append(next);
  raw.count = 2;
  return raw;
}

// True when one of the forms stands in `text` at `at`.
bool FormAt(std::string_view text, size_t at, const RawForms& raw) {
  for (size_t k = 0; k < raw.count; ++k) {
    const std::string& form = raw.forms[k];
    if (text.size() - at >= form.size() && std::memcmp(text.data() + at, form.data(), form.size()) == 0) return true;
  }
  return false;
}

// First place at or after `from` where one of the forms stands in `text`, or
// npos. The forms share their first character; sixteen places at a time are
// ruled out when none holds it together with a form's second and last
// characters where that form would have them. The cost does not depend on
// what the page holds, unlike a substring search's, whose skips shrink on
// some pages (a page of "x" searched for "attachments/MSP/ZK31A IDE" takes
// six to seven times as long as a plain page). Each place that passes that filter and is compared
// in full adds the longer form's length to `spent`; past `budget` the search
// stops and returns kTooCostly.
constexpr size_t kTooCostly = std::string_view::npos - 1;

size_t FindForm(std::string_view text, const RawForms& raw, size_t from, size_t& spent, size_t budget) {
  const char* const t = text.data();
  const std::string& shorter = raw.forms[0];
  const std::string& longer = raw.forms[raw.count - 1];
  // Offsets of the second character (the first again for a one-character
  // form) and of the last one.
  const size_t shortSecond = shorter.size() > 1 ? 1 : 0;
  const size_t longSecond = longer.size() > 1 ? 1 : 0;
  const size_t shortLast = shorter.size() - 1;
  const size_t longLast = longer.size() - 1;
  const auto passes = [&](size_t i) {
    return t[i] == shorter[0] && ((t[i + shortSecond] == shorter[shortSecond] && t[i + shortLast] == shorter.back()) ||
                                  (t[i + longSecond] == longer[longSecond] && t[i + longLast] == longer.back()));
  };
  using Block = char __attribute__((vector_size(16)));
  Block firsts;
  Block shortSeconds;
  Block shortLasts;
  Block longSeconds;
  Block longLasts;
  for (int i = 0; i < 16; ++i) {
    firsts[i] = shorter[0];
    shortSeconds[i] = shorter[shortSecond];
    shortLasts[i] = shorter.back();
    longSeconds[i] = longer[longSecond];
    longLasts[i] = longer.back();
  }
  size_t at = from;
  // Whole blocks while the longer form fits after each of their places.
  for (; text.size() >= longer.size() + 16 && at <= text.size() - longer.size() - 16; at += 16) {
    Block starts;
    Block shortSecondsHere;
    Block shortEnds;
    Block longSecondsHere;
    Block longEnds;
    std::memcpy(&starts, t + at, 16);
    std::memcpy(&shortSecondsHere, t + at + shortSecond, 16);
    std::memcpy(&shortEnds, t + at + shortLast, 16);
    std::memcpy(&longSecondsHere, t + at + longSecond, 16);
    std::memcpy(&longEnds, t + at + longLast, 16);
    const Block hits = (starts == firsts) & (((shortSecondsHere == shortSeconds) & (shortEnds == shortLasts)) |
                                             ((longSecondsHere == longSeconds) & (longEnds == longLasts)));
    uint64_t halves[2];
    std::memcpy(halves, &hits, sizeof halves);
    if ((halves[0] | halves[1]) == 0) continue;
    for (size_t i = at; i < at + 16; ++i) {
      if (!passes(i)) continue;
      if (FormAt(text, i, raw)) return i;
      spent += longer.size();
      if (spent > budget) return kTooCostly;
    }
  }
  for (; at < text.size(); ++at) {
    if (FormAt(text, at, raw)) return at;
  }
  return std::string_view::npos;
}

// The first match of the prefix in the page as if the whole page were
// decoded, found on the raw page. Where a decoded match starts, the raw page
// holds one of the prefix's raw forms; every raw occurrence of the prefix's
// first character starts a character of the whole decoding (see
// StartsOnBoundary), so decoding from there gives what the whole decoding
// gives, and raw places keep their order once decoded. The first raw form
// that decodes to the whole prefix is therefore the first match. The forms
// reach past the first blank so that a page repeating the text before it
// ("attachments/MSP/ZK31A ID" over and over) makes no candidates.
struct RawMatch {
  size_t begin = std::string_view::npos;  // where the match starts, raw
  size_t end = std::string_view::npos;    // just past it, raw
  // Set when failing candidates cost more than an eighth of the page's
  // length (a form, or its first, second and last characters, repeated all
  // over the page, each time followed by a mismatch): the caller then
  // decodes the whole page instead.
  bool tooCostly = false;
};

RawMatch FindInRaw(std::string_view page, std::string_view prefix) {
  const RawForms raw = FormsOf(prefix);
  // What failing candidates may cost, in characters compared, before the
  // whole page is decoded instead.
  const size_t budget = page.size() / 8 + 4 * prefix.size();
  size_t spent = 0;
  RawMatch match;
  for (size_t at = FindForm(page, raw, 0, spent, budget); at != std::string_view::npos;
       at = FindForm(page, raw, at + 1, spent, budget)) {
    if (at == kTooCostly) {
      match.tooCostly = true;
      return match;
    }
    const size_t end = MatchDecoded(page, at, prefix, spent);
    if (end != std::string_view::npos) {
      match.begin = at;
      match.end = end;
      return match;
    }
    spent += raw.forms[raw.count - 1].size();
    if (spent > budget) {
      match.tooCostly = true;
      return match;
    }
  }
  return match;
}

// ASCII upper case; bytes above 0x7F are kept as they are.
std::string UpperCopy(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return out;
}

// Position just past the version marker, or npos. A marker at the very start
// of the copy does not count; the next kind of marker is tried instead.
size_t VersionStart(std::string_view upper) {
  for (std::string_view marker : {std::string_view("_V"), std::string_view(" V"), std::string_view("V")}) {
    const size_t at = Find(upper, marker);
    if (at != std::string_view::npos && at > 0) return at + marker.size();
  }
  return std::string_view::npos;
}

ScanResult Refused(ScanFailure failure) {
  ScanResult result;
  result.failure = failure;
  return result;
}

}  // namespace

ScanResult ScanPageText(std::string_view pageText, std::string_view baseUrl, std::string_view prefix) {
  constexpr size_t npos = std::string_view::npos;
  if (pageText.empty()) return Refused(ScanFailure::kEmptyText);

  // The link text runs over [begin, quote) of `text`: the raw page, or a
  // decoded copy of it.
  std::string_view text = pageText;
  bool raw = StartsOnBoundary(prefix);
  size_t begin = npos;
  size_t end = npos;
  if (raw) {
    const RawMatch match = FindInRaw(pageText, prefix);
    if (match.tooCostly) {
      raw = false;
    } else if (match.begin == npos) {
      return Refused(ScanFailure::kNoPrefix);
    } else {
      begin = match.begin;
      end = match.end;
    }
  }
  std::string decoded;
  if (!raw) {
    decoded = ReplaceEncodedBlanks(pageText);
    text = decoded;
    begin = Find(text, prefix);
    if (begin == npos) return Refused(ScanFailure::kNoPrefix);
    end = begin + prefix.size();
  }
  // Decoding neither makes nor takes a double quote.
  const size_t quote = text.find('"', end);

  // Measured before anything is copied: a page can make the link text as
  // long as itself. Decoded, a raw stretch keeps at least a third of its
  // length.
  if (baseUrl.size() > kMaxAddressLength) return Refused(ScanFailure::kBadAddress);
  const size_t room = kMaxAddressLength - baseUrl.size();
  ScanResult result;
  if (quote != npos) {
    const std::string_view link = text.substr(begin, quote - begin);
    if (link.size() > (raw ? 3 * room : room)) return Refused(ScanFailure::kBadAddress);
    result.linkText = raw ? ReplaceEncodedBlanks(link) : std::string(link);
    if (result.linkText.size() > room) return Refused(ScanFailure::kBadAddress);
  }
  if (std::any_of(baseUrl.begin(), baseUrl.end(), IsControlByte) ||
      std::any_of(result.linkText.begin(), result.linkText.end(), IsControlByte)) {
    return Refused(ScanFailure::kBadAddress);
  }

  result.address.reserve(baseUrl.size() + result.linkText.size());
  result.address.append(baseUrl);
  result.address.append(result.linkText);
  result.addressFound = true;

  const std::string upper = UpperCopy(result.address);
  const size_t versionStart = VersionStart(upper);
  if (versionStart == std::string::npos) {
    result.failure = ScanFailure::kNoMarker;
    return result;
  }
  size_t extension = Find(upper, ".ZIP", versionStart);
  if (extension == std::string::npos) extension = Find(upper, ".RAR", versionStart);
  if (extension == std::string::npos) {
    result.failure = ScanFailure::kNoExtension;
    return result;
  }
  // The version is a piece of the address, so it holds no control
  // character; only its length is left to check.
  if (extension - versionStart > kMaxVersionLength) return Refused(ScanFailure::kBadVersion);
  result.version = upper.substr(versionStart, extension - versionStart);
  result.failure = ScanFailure::kNone;
  return result;
}

}  // namespace quorlex
