// The command line's view of the update scan: the same scan steps as the
// update page, with the controls replaced by a table of what each row got.
#include "quorlex/updates_command.h"

#include <map>

#include "quorlex/product_scan.h"
#include "quorlex/update_settings.h"

namespace quorlex {
namespace {

// Keeps the last text each control received.
class RecordingTarget : public IScanTarget {
 public:
  void SetLinkAddress(int linkId, const std::string& address) override { texts_[linkId] = address; }
  void SetLabelText(int labelId, const std::string& text) override { texts_[labelId] = text; }
  std::string Text(int id) const {
    const auto it = texts_.find(id);
    return it == texts_.end() ? std::string() : it->second;
  }

 private:
  std::map<int, std::string> texts_;
};

}  // namespace

int RunUpdatesCommand(const std::string& baseUrlOrEmpty, std::ostream& out, std::ostream& err) {
  RecordingTarget target;
  ScanContext context;
  context.baseUrl = baseUrlOrEmpty.empty() ? UpdateSiteBaseUrl() : WithTrailingSlash(baseUrlOrEmpty);
  context.target = &target;
  const ScanPassResult pass = RunScanPass(context, PassMode::kEveryRow);

  const auto rows = ProductTable();
  int missing = 0;
  for (size_t i = 0; i < rows.size(); ++i) {
    out << rows[i].name << ": ";
    if (pass.rowFilled[i]) {
      out << target.Text(rows[i].versionLabelId) << "  " << target.Text(rows[i].linkId) << "\n";
    } else {
      out << "not found\n";
      ++missing;
    }
  }
  out.flush();
  if (missing > 0) {
    err << "updates: " << missing << " of " << rows.size() << " packages not found under " << context.baseUrl
        << "\n";
    return 1;
  }
  return 0;
}

}  // namespace quorlex
