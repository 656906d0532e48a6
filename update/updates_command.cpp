// The command line's view of the update scan: the same scan steps as the
// update page, with the controls replaced by a table of what each row got.
// What a page supplied is printed escaped (text) or JSON-encoded: nothing of
// it reaches the terminal as a control sequence.
#include "quorlex/updates_command.h"

#include <map>
#include <nlohmann/json.hpp>

#include "quorlex/product_scan.h"
#include "quorlex/terminal_text.h"
#include "quorlex/tr.h"
#include "quorlex/update_settings.h"
#include "quorlex/web_address.h"

namespace quorlex {
namespace {

// Keeps the last text each control received; a version label keeps the
// version alone.
class RecordingTarget : public IScanTarget {
 public:
  void SetLinkAddress(int linkId, const std::string& address) override { texts_[linkId] = address; }
  void SetLabelText(int labelId, const std::string& text) override { texts_[labelId] = text; }
  void SetVersion(int labelId, const std::string& version) override { texts_[labelId] = version; }
  std::string Text(int id) const {
    const auto it = texts_.find(id);
    return it == texts_.end() ? std::string() : it->second;
  }

 private:
  std::map<int, std::string> texts_;
};

}  // namespace

int RunUpdatesCommand(const UpdatesCommandOptions& options, std::ostream& out, std::ostream& err) {
  ScanContext context;
  if (options.baseUrl) {
    if (!IsWebAddress(*options.baseUrl)) {
      err << "quorlex-cli: "
          << i18n::Fill(i18n::Tr("Updates", "--base-url is not an http or https address: %1"),
                        {EscapeForTerminal(*options.baseUrl)})
          << "\n";
      return kUpdatesBadBaseUrl;
    }
    context.baseUrl = WithTrailingSlash(*options.baseUrl);
  } else {
    const BaseUrlSetting setting = ReadUpdateSiteBaseUrl();
    if (!setting.refusal.empty()) {
      err << "quorlex-cli: " << EscapeForTerminal(setting.refusal) << "\n";
      return kUpdatesBadBaseUrl;
    }
    context.baseUrl = setting.address;
  }
  RecordingTarget target;
  context.target = &target;
  context.fetch = options.fetch;
  const ScanPassResult pass = RunScanPass(context, PassMode::kEveryRow);

  const auto rows = ProductTable();
  int missing = 0;
  nlohmann::json array = nlohmann::json::array();
  for (size_t i = 0; i < rows.size(); ++i) {
    const bool found = pass.rowFilled[i];
    missing += found ? 0 : 1;
    const std::string version = target.Text(rows[i].versionLabelId);
    const std::string address = target.Text(rows[i].linkId);
    if (options.json) {
      nlohmann::json row;
      row["name"] = rows[i].name;
      row["version"] = found ? nlohmann::json(version) : nlohmann::json(nullptr);
      row["address"] = found ? nlohmann::json(address) : nlohmann::json(nullptr);
      row["found"] = found;
      array.push_back(std::move(row));
    } else if (found) {
      out << i18n::Fill(i18n::Tr("Updates", "%1: Ver %2  %3"),
                        {rows[i].name, EscapeForTerminal(version), EscapeForTerminal(address)})
          << "\n";
    } else {
      out << i18n::Fill(i18n::Tr("Updates", "%1: not found"), {rows[i].name}) << "\n";
    }
  }
  if (options.json) {
    // ASCII only, with bytes that are not UTF-8 replaced: the output is
    // valid JSON and holds no control character whatever the pages held.
    out << array.dump(2, ' ', true, nlohmann::json::error_handler_t::replace) << "\n";
  }
  out.flush();
  if (missing > 0) {
    err << "updates: "
        << i18n::Fill(i18n::Tr("Updates", "%1 of %2 packages not found under %3"),
                      {std::to_string(missing), std::to_string(rows.size()), EscapeForTerminal(context.baseUrl)})
        << "\n";
    return kUpdatesSomeMissing;
  }
  return kUpdatesAllFound;
}

int RunUpdatesCommand(const std::string& baseUrlOrEmpty, std::ostream& out, std::ostream& err) {
  UpdatesCommandOptions options;
  if (!baseUrlOrEmpty.empty()) options.baseUrl = baseUrlOrEmpty;
  return RunUpdatesCommand(options, out, err);
}

}  // namespace quorlex
