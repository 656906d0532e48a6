// One scan step per product row (ScanProductPage: fetch the page, scan its
// text, hand the address to the row's link and the version to its label),
// the product table those steps walk, a pass over that table, and the scan
// loop that repeats failing passes with a growing pause. The controls are
// reached through IScanTarget, so the Qt page and the command line share
// every step.
#pragma once

#include <chrono>
#include <functional>
#include <span>
#include <stop_token>
#include <string>
#include <vector>

#include "quorlex/page_fetch.h"

namespace quorlex {

// What a scan step changes on the page. Called from the scanning thread.
class IScanTarget {
 public:
  virtual ~IScanTarget() = default;
  virtual void SetLinkAddress(int linkId, const std::string& address) = 0;
  virtual void SetLabelText(int labelId, const std::string& text) = 0;
  // A version found for the label: it shows VersionLabelText(version).
  virtual void SetVersion(int labelId, const std::string& version) {
    SetLabelText(labelId, VersionLabelText(version));
  }
  // "Ver " and the version, in the current language.
  static std::string VersionLabelText(const std::string& version);
};

struct ProductRow {
  const char* name;  // the row's name caption, without its trailing blank
  const char* pageName;
  const char* firstPrefix;
  const char* secondPrefix;
  int versionLabelId;
  int linkId;
};

// The six rows, in the order they are scanned and shown.
std::span<const ProductRow> ProductTable();

struct ScanContext {
  std::string baseUrl;  // ends in "/"
  IScanTarget* target = nullptr;
  FetchOptions fetch;
  std::stop_token stop;
};

// One scan step. Fetches pageAddress and scans it for prefix; when the
// prefix is found the link receives the download address at once, and when
// a version follows the label receives "Ver " and the version. Returns 1
// when the label was set, else 0.
int ScanProductPage(const ScanContext& context, const std::string& pageAddress, int versionLabelId,
                    const std::string& prefix, int linkId);

struct ScanPassResult {
  std::vector<bool> rowFilled;  // one entry per row of the table
  bool complete = false;        // every row filled
};

enum class PassMode {
  kStopAtFailure,  // the page's pass: a row that fails both prefixes ends it
  kEveryRow,       // the command line: every row is tried
};

// Runs each row's step with its first prefix, then, when that fails, with
// its second. Stops early when the stop token is raised.
ScanPassResult RunScanPass(const ScanContext& context, PassMode mode);

// Pause before the next pass: 10 ms after the first failing pass, doubling
// after each further one, never above five minutes.
class ScanBackoff {
 public:
  static constexpr std::chrono::milliseconds kFirst{10};
  static constexpr std::chrono::milliseconds kLongest{5 * 60 * 1000};
  // The pause after one more failing pass.
  std::chrono::milliseconds Next();

 private:
  std::chrono::milliseconds next_ = kFirst;
};

// The update page's scan: passes until one fills every row (then onComplete
// is called), pausing by ScanBackoff between failing passes; afterwards it
// only waits for the stop token. Returns when the token is raised; a pause
// or that wait sees the stop within kStopSlice (stop_wait.h).
void RunScanLoop(const ScanContext& context, const std::function<void()>& onComplete);

}  // namespace quorlex
