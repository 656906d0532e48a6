// Shared pieces of the update tests: the six product pages of a site where
// every row has a download, a recording scan target, a temporary folder and
// a scoped environment variable.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "../portable_test.h"
#include "http_test_server.h"
#include "quorlex/product_scan.h"

namespace quorlex::test {

// Path on the server, body.
inline std::vector<std::pair<std::string, std::string>> FullSite() {
  return {
      {"/page2-ZK37E.html",
       "<html>\n<a href=\"attachments/MSP/ZK37E_Writer/ZK37E_Writer_V1.3.zip\">Writer</a>\r\n"
       "<a href=\"attachments/MSP/AndeSight/AndeSight_STD_v5.1.1.zip\">IDE</a>\n</html>"},
      {"/page2-ZK31A.html", "<a href=\"attachments/MSP/ZK31A%20IDE/ZK31A%20IDE%20V2.0.zip\">IDE</a>"},
      {"/page2-ZK32A.html", "<a href=\"attachments/MSP/ZK32A_IDE/ZK32A_IDE_V3.0.rar\">IDE</a>"},
      {"/page2-ZK33A.html", "<a href=\"attachments/DMM/ZK33A IDE V1.1.zip\">IDE</a>"},
      {"/page2-ZK34A.html", "<a href=\"attachments/MSP/ZK34A_IDE_V4.0.zip\">IDE</a>"},
  };
}

inline void ServeFullSite(TestHttpServer& server) {
  for (const auto& [path, body] : FullSite()) server.SetPage(path, body);
}

// Records every control change, in order.
class RecordingTarget : public IScanTarget {
 public:
  struct Change {
    bool link;
    int id;
    std::string text;
  };
  void SetLinkAddress(int linkId, const std::string& address) override { Add({true, linkId, address}); }
  void SetLabelText(int labelId, const std::string& text) override { Add({false, labelId, text}); }
  std::vector<Change> Changes() const {
    std::lock_guard lock(mutex_);
    return changes_;
  }
  std::optional<std::string> Last(int id) const {
    std::lock_guard lock(mutex_);
    std::optional<std::string> last;
    for (const Change& c : changes_) {
      if (c.id == id) last = c.text;
    }
    return last;
  }

 private:
  void Add(Change c) {
    std::lock_guard lock(mutex_);
    changes_.push_back(std::move(c));
  }
  mutable std::mutex mutex_;
  std::vector<Change> changes_;
};

// The tests' one temporary folder, and a variable set for one scope.
using TempDir = quorlex_test::TempFolder;
using ScopedEnv = quorlex_test::ScopedEnvVar;

}  // namespace quorlex::test
