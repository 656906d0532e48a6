// The columns of watch's record, each with its name, its name in the JSON
// events, whether the attempt's process reports it, and how it is written
// and read. Everything that lists the record's fields walks this list.
#include "attempt_record.h"

#include <cstdio>

#include "cli_language.h"

namespace quorlex {

namespace {

using json = nlohmann::ordered_json;

// How a column is written (in the CSV, in JSON) and read back from JSON.
enum class Format {
  kRaw,      // as it is; a JSON string (times, which hold no quote or comma)
  kText,     // CsvText; a JSON string
  kMessage,  // as kText, a message for people written in English (EnglishOf)
  kResult,   // as it is; a JSON string that must be one of the results
  kHex,      // HexField, empty when unknown; a JSON integer, null when unknown
  kCount,    // decimal; a JSON integer
  kSeconds,  // three decimals; a JSON number rounded to milliseconds
  kDigest,   // as it is; a JSON string, null when empty
};

struct Column {
  const char* name;       // in the CSV header
  const char* eventName;  // in the JSON events; nullptr: not in the end event
  bool reported;          // in the attempt process's report
  Format format;
  int digits = 0;  // kHex
  std::string AttemptRecord::*text = nullptr;
  long long AttemptRecord::*number = nullptr;
  double AttemptRecord::*real = nullptr;
};

constexpr Column Text(const char* name, const char* eventName, bool reported, Format format,
                      std::string AttemptRecord::*field) {
  return Column{name, eventName, reported, format, 0, field, nullptr, nullptr};
}

constexpr Column Number(const char* name, const char* eventName, bool reported, Format format, int digits,
                        long long AttemptRecord::*field) {
  return Column{name, eventName, reported, format, digits, nullptr, field, nullptr};
}

constexpr Column Real(const char* name, const char* eventName, Format format, double AttemptRecord::*field) {
  return Column{name, eventName, false, format, 0, nullptr, nullptr, field};
}

using R = AttemptRecord;
using F = Format;

// The record, in the order of its CSV columns (image_sha256 came last and
// stays last, so that older tools that read by position still work).
const Column kColumns[] = {
    Text("start", nullptr, false, F::kRaw, &R::start),
    Text("end", "time", false, F::kRaw, &R::end),
    Text("node", "path", false, F::kText, &R::node),
    Text("place", "place", false, F::kText, &R::place),
    Text("serial", "serial", false, F::kText, &R::serial),
    Number("boot_loader_version", "version", true, F::kHex, 2, &R::version),
    Number("device_id", "device_id", true, F::kHex, 8, &R::deviceId),
    Number("config0", "config0", true, F::kHex, 8, &R::config0),
    Number("config1", "config1", true, F::kHex, 8, &R::config1),
    Text("series", "series", false, F::kText, &R::series),
    Number("image_size", "image_size", true, F::kCount, 0, &R::imageSize),
    Number("image_checksum", "image_checksum", true, F::kHex, 4, &R::imageChecksum),
    Number("writer_checksum", "writer_checksum", true, F::kHex, 4, &R::writerChecksum),
    Text("result", "result", true, F::kResult, &R::result),
    Real("seconds", "seconds", F::kSeconds, &R::seconds),
    Text("error", "error", true, F::kMessage, &R::error),
    Text("image_sha256", "image_sha256", true, F::kDigest, &R::imageSha256),
};

bool KnownResult(const std::string& result) {
  for (const char* known : {kResultSuccess, kResultVerifyFailed, kResultTransferFailed, kResultUnplugged,
                            kResultNoWriter, kResultStandIn, kResultImageRefused})
    if (result == known) return true;
  return false;
}

std::string CsvField(const Column& c, const AttemptRecord& r) {
  switch (c.format) {
    case F::kText:
      return CsvText(r.*c.text);
    case F::kMessage:
      return CsvText(EnglishOf(r.*c.text));
    case F::kRaw:
    case F::kResult:
    case F::kDigest:
      return r.*c.text;
    case F::kHex:
      return HexField(r.*c.number, c.digits);
    case F::kCount:
      return std::to_string(r.*c.number);
    case F::kSeconds: {
      char seconds[32];
      std::snprintf(seconds, sizeof seconds, "%.3f", r.*c.real);
      return seconds;
    }
  }
  return {};
}

json JsonField(const Column& c, const AttemptRecord& r) {
  switch (c.format) {
    case F::kRaw:
    case F::kText:
    case F::kResult:
      return r.*c.text;
    case F::kMessage:
      return EnglishOf(r.*c.text);
    case F::kDigest:
      return (r.*c.text).empty() ? json(nullptr) : json(r.*c.text);
    case F::kHex:
      return r.*c.number < 0 ? json(nullptr) : json(r.*c.number);
    case F::kCount:
      return r.*c.number;
    case F::kSeconds:
      return double(int64_t(r.*c.real * 1000 + 0.5)) / 1000;
  }
  return nullptr;
}

// Reads one column as JsonField wrote it; false when the value is not one
// it writes.
bool ReadField(const Column& c, const nlohmann::json& value, AttemptRecord* r) {
  switch (c.format) {
    case F::kRaw:
    case F::kText:
    case F::kMessage:
    case F::kResult:
      if (!value.is_string()) return false;
      r->*c.text = value.get<std::string>();
      return c.format != F::kResult || KnownResult(r->*c.text);
    case F::kDigest:
      if (value.is_null()) {
        (r->*c.text).clear();
        return true;
      }
      if (!value.is_string()) return false;
      r->*c.text = value.get<std::string>();
      return true;
    case F::kHex:
    case F::kCount:
      if (value.is_null()) {
        r->*c.number = -1;
        return true;
      }
      if (!value.is_number_integer()) return false;
      r->*c.number = value.get<long long>();
      return true;
    case F::kSeconds:
      if (!value.is_number()) return false;
      r->*c.real = value.get<double>();
      return true;
  }
  return false;
}

}  // namespace

const std::vector<std::string>& LogColumns() {
  static const std::vector<std::string> columns = [] {
    std::vector<std::string> names;
    for (const Column& c : kColumns) names.emplace_back(c.name);
    return names;
  }();
  return columns;
}

std::string CsvText(const std::string& text) {
  std::string out = "\"";
  if (!text.empty() && (text[0] == '=' || text[0] == '+' || text[0] == '-' || text[0] == '@')) out += '\'';
  for (char c : text) {
    const unsigned char u = static_cast<unsigned char>(c);
    if (c == '"') {
      out += "\"\"";
    } else if (u < 0x20 || u >= 0x7f) {
      out += '?';
    } else {
      out += c;
    }
  }
  out += '"';
  return out;
}

std::string HexField(long long value, int digits) {
  if (value < 0) return {};
  char text[24];
  std::snprintf(text, sizeof text, "0x%0*llX", digits, value);
  return text;
}

std::string CsvRow(const AttemptRecord& record) {
  std::string row;
  bool first = true;
  for (const Column& c : kColumns) {
    if (!first) row += ',';
    first = false;
    row += CsvField(c, record);
  }
  row += "\r\n";
  return row;
}

json EndEventFields(const AttemptRecord& record) {
  json fields = json::object();
  for (const Column& c : kColumns)
    if (c.eventName != nullptr) fields[c.eventName] = JsonField(c, record);
  return fields;
}

json OutcomeJson(const AttemptRecord& outcome) {
  json report = json::object();
  for (const Column& c : kColumns)
    if (c.reported) report[c.eventName] = JsonField(c, outcome);
  return report;
}

bool OutcomeFromJson(const nlohmann::json& value, AttemptRecord* outcome) {
  if (!value.is_object()) return false;
  AttemptRecord read = *outcome;
  for (const Column& c : kColumns) {
    if (!c.reported) continue;
    auto it = value.find(c.eventName);
    if (it == value.end() || !ReadField(c, *it, &read)) return false;
  }
  *outcome = std::move(read);
  return true;
}

}  // namespace quorlex
