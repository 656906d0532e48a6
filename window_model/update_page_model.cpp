// The update page's rows (their names are the window texts'), link order
// and link names, and the choice of its base address.
#include "quorlex/update_page_model.h"

#include <algorithm>
#include <array>

#include "quorlex/update_ids.h"
#include "quorlex/update_settings.h"
#include "quorlex/web_address.h"
#include "quorlex/window_texts.h"

namespace quorlex {
namespace {

constexpr std::array<UpdatePageRow, 6> kRows = {{
    {IDC_STATIC_ZK37E_WRITER, kTextRowZK37EWriter.source, IDC_STATIC_ZK37E_WRITER_VER, IDC_LINK_ZK37E_WRITER},
    {IDC_STATIC_ZK37E_IDE, kTextRowZK37EIDE.source, IDC_STATIC_ZK37E_IDE_VER, IDC_LINK_ZK37E_IDE},
    {IDC_STATIC_ZK31_IDE, kTextRowZK31IDE.source, IDC_STATIC_ZK31_IDE_VER, IDC_LINK_ZK31_IDE},
    {IDC_STATIC_ZK32_IDE, kTextRowZK32IDE.source, IDC_STATIC_ZK32_IDE_VER, IDC_LINK_ZK32_IDE},
    {IDC_STATIC_ZK33_IDE, kTextRowZK33IDE.source, IDC_STATIC_ZK33_IDE_VER, IDC_LINK_ZK33_IDE},
    {IDC_STATIC_ZK34_IDE, kTextRowZK34IDE.source, IDC_STATIC_ZK34_IDE_VER, IDC_LINK_ZK34_IDE},
}};

constexpr std::array<int, 6> kLinkIds = {IDC_LINK_ZK37E_WRITER, IDC_LINK_ZK31_IDE, IDC_LINK_ZK32_IDE,
                                         IDC_LINK_ZK33_IDE,     IDC_LINK_ZK34_IDE, IDC_LINK_ZK37E_IDE};

}  // namespace

std::span<const UpdatePageRow> UpdatePageRows() { return kRows; }

std::span<const int> UpdatePageLinkIds() { return kLinkIds; }

const UpdatePageRow* UpdatePageRowOfLink(int linkId) {
  const auto it = std::find_if(kRows.begin(), kRows.end(), [linkId](const UpdatePageRow& r) { return r.linkId == linkId; });
  return it == kRows.end() ? nullptr : &*it;
}

std::string ChooseUpdatePageBaseUrl(const std::string& requested,
                                    const std::function<void(const std::string&)>& trace) {
  std::string refusal;
  std::string address;
  if (!requested.empty()) {
    address = WithTrailingSlash(requested);
    if (!IsWebAddress(address)) {
      refusal = "the update page's base address is not an http or https address: " + requested;
      address = kDefaultUpdateSiteBaseUrl;
    }
  } else {
    BaseUrlSetting setting = ReadUpdateSiteBaseUrl();
    address = std::move(setting.address);
    refusal = std::move(setting.refusalEnglish);  // a trace line
  }
  if (!refusal.empty() && trace) trace(refusal + "; using " + address);
  return address;
}

}  // namespace quorlex
