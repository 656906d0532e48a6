// Parsing of the simulated writer's option text ("version=34,spoil=7,...")
// as given on the command line or by a test. Every item is checked; the
// first bad one ends the parse with a one-line reason, for people, in the
// run's language (the option names and values in it are data).
#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>

#include "quorlex/isp.h"
#include "quorlex/simulated_writer.h"
#include "quorlex/tr.h"

namespace quorlex {
namespace {

using i18n::Fill;
using i18n::Tr;

// Decimal or 0x hexadecimal, no sign, no blanks, at most `max`.
bool ParseNumber(const std::string& text, uint64_t max, uint64_t* out) {
  int base = 10;
  size_t i = 0;
  // The prefix counts only with something after it: "0x" alone stays decimal and is refused at the
  // 'x'.
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    base = 16;
    i = 2;
  }
  if (i >= text.size()) return false;
  uint64_t value = 0;
  for (; i < text.size(); ++i) {
    char c = text[i];
    int digit;
    if (c >= '0' && c <= '9') {
      digit = c - '0';
    } else if (base == 16 && c >= 'a' && c <= 'f') {
      digit = c - 'a' + 10;
    } else if (base == 16 && c >= 'A' && c <= 'F') {
      digit = c - 'A' + 10;
    } else {
      return false;
    }
    value = value * base + digit;
    // Checked after each digit, so value is at most max before the next multiplication. The
    // largest max passed in this file is 0xFFFFFFFF, and 16 times that plus 15 still fits 64 bits.
    // With max 255, "256" goes 2, 25, 256 and is refused at the last digit.
    if (value > max) return false;
  }
  *out = value;
  return true;
}

// Seconds: digits with at most one decimal point ("2", "0.5", "12.25"), at
// most a day.
bool ParseSeconds(const std::string& text, double* out) {
  if (text.empty() || text.size() > 16) return false;
  // By hand rather than strtod, whose decimal point follows the locale.
  bool point = false, digit = false;
  double value = 0, scale = 1;
  for (char c : text) {
    if (c == '.') {
      if (point) return false;
      point = true;
    } else if (c >= '0' && c <= '9') {
      digit = true;
      if (point) {
        // Each digit after the point weighs a tenth of the one before: "12.25" reaches 12, then
        // adds 2 * 0.1 and 5 * 0.01.
        scale /= 10;
        value += (c - '0') * scale;
      } else {
        value = value * 10 + (c - '0');
      }
    } else {
      return false;
    }
  }
  // Refuses a lone "."; "5." and ".5" both pass, since one digit on either side is enough.
  if (!digit) return false;
  if (value > 86400) return false;
  *out = value;
  return true;
}

}  // namespace

bool ParseSimOptions(const std::string& text, SimOptions* out, std::string* error) {
  SimOptions options;
  bool countGiven = false;
  auto fail = [error](const std::string& reason) {
    if (error) *error = reason;
    return false;
  };
  size_t start = 0;
  while (!text.empty() && start <= text.size()) {
    size_t comma = text.find(',', start);
    if (comma == std::string::npos) comma = text.size();
    std::string item = text.substr(start, comma - start);
    start = comma + 1;
    if (item.empty()) return fail(Fill(Tr("Simulator", "empty item in simulator options \"%1\""), {text}));

    size_t eq = item.find('=');
    std::string key = item.substr(0, eq);
    bool hasValue = eq != std::string::npos;
    std::string value = hasValue ? item.substr(eq + 1) : std::string();
    auto bad = [&]() {
      return fail(Fill(Tr("Simulator", "bad value \"%1\" for simulator option \"%2\""), {value, key}));
    };
    uint64_t n = 0;
    auto number = [&](uint64_t max) { return hasValue && ParseNumber(value, max, &n); };

    if (key == "version") {
      if (!number(0xFF)) return bad();
      options.version = uint8_t(n);
    } else if (key == "devid") {
      if (!number(0xFFFFFFFFu)) return bad();
      options.devid = uint32_t(n);
    } else if (key == "config0") {
      if (!number(0xFFFFFFFFu)) return bad();
      options.config0 = uint32_t(n);
    } else if (key == "config1") {
      if (!number(0xFFFFFFFFu)) return bad();
      options.config1 = uint32_t(n);
    } else if (key == "delay") {
      if (!number(INT_MAX)) return bad();
      options.delayMs = int(n);
    } else if (key == "spoil" || key == "short" || key == "stale" || key == "silent" ||
               key == "unplug") {
      if (!number(INT_MAX)) return bad();
      std::vector<int>& list = key == "spoil"    ? options.spoil
                               : key == "short"  ? options.shortReply
                               : key == "stale"  ? options.stale
                               : key == "silent" ? options.silent
                                                 : options.unplug;
      list.push_back(int(n));
    } else if (key == "absent" || key == "denied") {
      bool& flag = key == "absent" ? options.absent : options.denied;
      if (!hasValue) {
        flag = true;
      } else {
        if (!number(1)) return bad();
        flag = n == 1;
      }
    } else if (key == "writer") {
      if (!number(64) || n < 1) return bad();
      options.faultWriter = int(n);
    } else if (key == "count") {
      if (!number(64) || n < 1) return bad();
      options.count = int(n);
      countGiven = true;
    } else if (key == "arrive") {
      if (!hasValue) return bad();
      std::vector<double> times;
      size_t from = 0;
      for (;;) {
        const size_t colon = value.find(':', from);
        double seconds = 0;
        if (!ParseSeconds(value.substr(from, colon == std::string::npos ? std::string::npos : colon - from),
                          &seconds))
          return bad();
        times.push_back(seconds);
        if (colon == std::string::npos) break;
        from = colon + 1;
      }
      if (times.size() > 64) return bad();
      options.arrive = std::move(times);
    } else if (key == "leave") {
      if (!number(64) || n < 1) return bad();
      options.leave.push_back(int(n));
    } else if (key == "replug") {
      if (!hasValue || !ParseSeconds(value, &options.replugSeconds)) return bad();
    } else if (key == "trace") {
      if (value.empty()) return bad();
      options.traceFile = value;
    } else {
      return fail(Fill(Tr("Simulator", "unknown simulator option \"%1\""), {key}));
    }
  }
  if (!options.arrive.empty()) {
    if (!countGiven) options.count = int(options.arrive.size());
    if (size_t(options.count) != options.arrive.size())
      return fail(Fill(Tr("Simulator", "simulator option \"arrive\" gives %1 times for count=%2 writers"),
                       {std::to_string(options.arrive.size()), std::to_string(options.count)}));
  }
  // The option's name and number are data in the pattern ("leave=3").
  const auto namesNoWriter = [&](const char* key, int k) {
    return fail(Fill(Tr("Simulator", "simulator option \"%1=%2\" names no writer (count=%3)"),
                     {key, std::to_string(k), std::to_string(options.count)}));
  };
  for (int k : options.leave)
    if (k > options.count) return namesNoWriter("leave", k);
  if (options.faultWriter > options.count) return namesNoWriter("writer", options.faultWriter);
  // Faults are matched against packet numbers. The tool's packets carry
  // odd numbers (1, 3, 5, ...), since every answer taken advances the
  // counter by one more; only a time-out of the first sync, which is then
  // repeated under the next number, shifts a connection to even numbers. A
  // fault that can never fire would let a run pass that tested nothing.
  const bool evenReachable = options.delayMs >= REPLY_TIMEOUT_MS ||
                             std::find(options.silent.begin(), options.silent.end(), 1) != options.silent.end();
  const std::pair<const char*, const std::vector<int>*> faults[] = {
      {"spoil", &options.spoil}, {"short", &options.shortReply}, {"stale", &options.stale},
      {"silent", &options.silent}, {"unplug", &options.unplug}};
  for (const auto& [key, list] : faults) {
    for (int number : *list) {
      if (number == 0)
        return fail(Fill(Tr("Simulator", "simulator option \"%1=0\" can never fire: packet numbers start at 1"), {key}));
      if (number % 2 == 0 && !evenReachable)
        return fail(Fill(Tr("Simulator",
                            "simulator option \"%1=%2\" can never fire: the tool's packets carry odd numbers "
                            "(even ones only after the first sync timed out, as with silent=1)"),
                         {key, std::to_string(number)}));
    }
  }
  *out = options;
  return true;
}

}  // namespace quorlex
