// The record of one watch attempt, defined once: the fields of a finished
// attempt and the one list of its columns, each with its name and its
// formatter. The list makes the CSV header and the CSV row of the record
// file, the fields of the JSON "end" event, and the report an attempt's
// process hands to watch (the columns that process knows) together with
// the reading of that report. A new column is one entry in the list (and a
// field in AttemptRecord); the CSV keeps the list's order.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace quorlex {

// The results of an attempt as the record names them.
inline constexpr const char* kResultSuccess = "success";
inline constexpr const char* kResultVerifyFailed = "verify-failed";
inline constexpr const char* kResultTransferFailed = "transfer-failed";
inline constexpr const char* kResultUnplugged = "unplugged";
inline constexpr const char* kResultNoWriter = "no-writer";
// Nothing sent: the image is a stand-in for a writer reached through HID,
// or it is not the one the session checked.
inline constexpr const char* kResultStandIn = "stand-in-image";
inline constexpr const char* kResultImageRefused = "image-refused";

// One attempt. Numbers are -1 while unknown (the writer was not reached,
// or it did not say).
struct AttemptRecord {
  std::string start, end;   // ISO 8601 with the zone
  std::string node;         // the device node, e.g. /dev/hidraw3
  std::string place;        // the USB port path, e.g. 1-1.2
  std::string serial;       // the USB serial number, empty when none
  long long version = -1;   // boot loader version byte
  long long deviceId = -1;
  long long config0 = -1, config1 = -1;
  std::string series;
  long long imageSize = 0;
  long long imageChecksum = -1, writerChecksum = -1;
  std::string result = kResultTransferFailed;  // one of the kResult... names
  double seconds = 0;
  std::string error;
  std::string imageSha256;  // empty when no image was loaded
};

// The column names, in order: the CSV header.
const std::vector<std::string>& LogColumns();

// One field quoted as RFC 4180 asks (in double quotes, a quote doubled).
// Control characters and bytes outside printable ASCII become '?', and a
// leading = + - @ gets a ' in front, so that neither a line-based tool nor
// a spreadsheet takes a device's text for rows or a formula.
std::string CsvText(const std::string& text);

// The row of one record, with its line end.
std::string CsvRow(const AttemptRecord& record);

// A number as 0x and `digits` upper-case hex digits at least; empty when
// it is unknown (below 0).
std::string HexField(long long value, int digits);

// The JSON fields of the "end" event, after its "event".
nlohmann::ordered_json EndEventFields(const AttemptRecord& record);

// The report of an attempt's process: the columns it knows.
nlohmann::ordered_json OutcomeJson(const AttemptRecord& outcome);
// Reads those columns into *outcome and leaves the others; false (and
// *outcome untouched) when the document is not one OutcomeJson wrote.
bool OutcomeFromJson(const nlohmann::json& value, AttemptRecord* outcome);

}  // namespace quorlex
