// A reader of watch's CSV record as RFC 4180 writes it, for the tests on
// Linux and on Windows alike.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace quorlex_test {

// A CSV file as RFC 4180 has it: fields in double quotes may hold commas,
// line ends and doubled quotes. `complete` is false when the text ends
// inside a row (no line end after the last field).
struct Csv {
  std::vector<std::vector<std::string>> rows;
  bool complete = true;
  bool wellFormed = true;
};

inline Csv ParseCsv(const std::string& text) {
  Csv csv;
  std::vector<std::string> row;
  std::string field;
  bool quoted = false, inField = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (quoted) {
      if (c == '"') {
        if (i + 1 < text.size() && text[i + 1] == '"') {
          field += '"';
          ++i;
        } else {
          quoted = false;
        }
      } else {
        field += c;
      }
      continue;
    }
    if (c == '"') {
      if (!field.empty()) csv.wellFormed = false;
      quoted = true;
      inField = true;
    } else if (c == ',') {
      row.push_back(field);
      field.clear();
      inField = true;
    } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
      continue;
    } else if (c == '\n') {
      row.push_back(field);
      field.clear();
      csv.rows.push_back(row);
      row.clear();
      inField = false;
    } else {
      field += c;
      inField = true;
    }
  }
  if (quoted) csv.wellFormed = false;
  if (inField || !field.empty() || !row.empty()) csv.complete = false;
  return csv;
}

// The data rows of a record as column name -> value.
inline std::vector<std::map<std::string, std::string>> Records(const Csv& csv) {
  std::vector<std::map<std::string, std::string>> out;
  if (csv.rows.empty()) return out;
  const std::vector<std::string>& header = csv.rows[0];
  for (size_t r = 1; r < csv.rows.size(); ++r) {
    std::map<std::string, std::string> record;
    for (size_t c = 0; c < header.size() && c < csv.rows[r].size(); ++c) record[header[c]] = csv.rows[r][c];
    out.push_back(std::move(record));
  }
  return out;
}

// The record's columns, in their order.
inline const std::vector<std::string> kRecordColumns = {
    "start",     "end",     "node",    "place",      "serial",         "boot_loader_version",
    "device_id", "config0", "config1", "series",     "image_size",     "image_checksum",
    "writer_checksum", "result", "seconds", "error", "image_sha256"};

// Seconds of the day of an ISO 8601 time as the record writes it.
inline double DayTime(const std::string& iso) {
  if (iso.size() < 23) return -1;
  return std::stoi(iso.substr(11, 2)) * 3600.0 + std::stoi(iso.substr(14, 2)) * 60.0 + std::stod(iso.substr(17, 6));
}

// The rows of one place on the bus, in the record's order.
inline std::vector<const std::map<std::string, std::string>*> RowsOf(
    const std::vector<std::map<std::string, std::string>>& rows, const std::string& place) {
  std::vector<const std::map<std::string, std::string>*> out;
  for (const auto& r : rows)
    if (r.at("place") == place) out.push_back(&r);
  return out;
}

// The simulator's options for `count` writers that all arrive at 0.3 s,
// and the place:result rows of their success.
inline std::string AtOnce(int count) {
  std::string text = "arrive=0.3";
  for (int i = 1; i < count; ++i) text += ":0.3";
  return text + ",delay=1";
}
inline std::vector<std::string> PlacesSucceeded(int count) {
  std::vector<std::string> rows;
  for (int i = 1; i <= count; ++i) rows.push_back("sim-" + std::to_string(i) + ":success");
  return rows;
}

}  // namespace quorlex_test
