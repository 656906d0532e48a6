// Scan steps, passes and the scan loop of the update page, over the product
// table of the maker's pages.
#include "quorlex/product_scan.h"

#include <algorithm>

#include "quorlex/page_scan.h"
#include "quorlex/stop_wait.h"
#include "quorlex/tr.h"
#include "quorlex/update_ids.h"

namespace quorlex {
namespace {

// Rows 3 to 5 try the blank form first, rows 1 and 6 the underscore form.
// Row 2's two prefixes are the same, so its step is simply tried twice.
constexpr ProductRow kProducts[] = {
    {"ZK37E Writer Software", "page2-ZK37E.html", "attachments/MSP/ZK37E_Writer",
     "attachments/MSP/ZK37E Writer", IDC_STATIC_ZK37E_WRITER_VER, IDC_LINK_ZK37E_WRITER},
    {"ZK37E IDE Software", "page2-ZK37E.html", "attachments/MSP/AndeSight", "attachments/MSP/AndeSight",
     IDC_STATIC_ZK37E_IDE_VER, IDC_LINK_ZK37E_IDE},
    {"ZK31 IDE Software", "page2-ZK31A.html", "attachments/MSP/ZK31A IDE", "attachments/MSP/ZK31A_IDE",
     IDC_STATIC_ZK31_IDE_VER, IDC_LINK_ZK31_IDE},
    {"ZK32 IDE Software", "page2-ZK32A.html", "attachments/MSP/ZK32A IDE", "attachments/MSP/ZK32A_IDE",
     IDC_STATIC_ZK32_IDE_VER, IDC_LINK_ZK32_IDE},
    {"ZK33 IDE Software", "page2-ZK33A.html", "attachments/DMM/ZK33A IDE", "attachments/DMM/ZK33A_IDE",
     IDC_STATIC_ZK33_IDE_VER, IDC_LINK_ZK33_IDE},
    {"ZK34 IDE Software", "page2-ZK34A.html", "attachments/MSP/ZK34A_IDE", "attachments/MSP/ZK34A IDE",
     IDC_STATIC_ZK34_IDE_VER, IDC_LINK_ZK34_IDE},
};

}  // namespace

std::span<const ProductRow> ProductTable() { return kProducts; }

std::string IScanTarget::VersionLabelText(const std::string& version) {
  return i18n::Fill(i18n::Tr("UpdatePage", "Ver %1"), {version});
}

// The link and the label are filled separately: an address with no version marker or archive
// extension still reaches the link, although the step then returns 0. With a null target nothing
// is shown, but the return value is the same.
int ScanProductPage(const ScanContext& context, const std::string& pageAddress, int versionLabelId,
                    const std::string& prefix, int linkId) {
  const FetchResult page = FetchPageText(pageAddress, context.fetch, context.stop);
  if (page.status != FetchStatus::kOk) return 0;
  const ScanResult scan = ScanPageText(page.text, context.baseUrl, prefix);
  if (scan.addressFound && context.target != nullptr) context.target->SetLinkAddress(linkId, scan.address);
  if (scan.failure != ScanFailure::kNone) return 0;
  if (context.target != nullptr) context.target->SetVersion(versionLabelId, scan.version);
  return 1;
}

// rowFilled gets its full length before the first step, so a pass cut short reports the rows it
// never reached as false and leaves complete false.
ScanPassResult RunScanPass(const ScanContext& context, PassMode mode) {
  ScanPassResult result;
  result.rowFilled.assign(std::size(kProducts), false);
  for (size_t i = 0; i < std::size(kProducts); ++i) {
    if (context.stop.stop_requested()) return result;
    const ProductRow& row = kProducts[i];
    const std::string pageAddress = context.baseUrl + row.pageName;
    int ok = ScanProductPage(context, pageAddress, row.versionLabelId, row.firstPrefix, row.linkId);
    if (!ok && !context.stop.stop_requested()) {
      // A step keeps nothing between calls, so this try fetches the page again. When both prefixes
      // give an address but no version, the link ends up with the one from the second.
      ok = ScanProductPage(context, pageAddress, row.versionLabelId, row.secondPrefix, row.linkId);
    }
    result.rowFilled[i] = ok != 0;
    if (!ok && mode == PassMode::kStopAtFailure) return result;
  }
  // Reached only once the last row has been tried; under kEveryRow some entries can still be false
  // here.
  result.complete = std::all_of(result.rowFilled.begin(), result.rowFilled.end(), [](bool b) { return b; });
  return result;
}

std::chrono::milliseconds ScanBackoff::Next() {
  const std::chrono::milliseconds pause = next_;
  // Capping at each doubling keeps the value from growing without bound. The pauses run 10, 20, 40
  // ms and so on; the 15th is 163840 ms, and the next doubling, 327680, is cut to 300000, where it
  // stays.
  next_ = std::min(next_ * 2, kLongest);
  return pause;
}

void RunScanLoop(const ScanContext& context, const std::function<void()>& onComplete) {
  ScanBackoff backoff;
  while (!context.stop.stop_requested()) {
    // Each pass starts again at the first row, so rows filled by an earlier pass are fetched and
    // set anew. A stop raised while the last row is being filled does not cancel onComplete, which
    // runs on this thread.
    if (RunScanPass(context, PassMode::kStopAtFailure).complete) {
      if (onComplete) onComplete();
      break;
    }
    SleepUnlessStopped(context.stop, backoff.Next());
  }
  // Done: there is nothing more to scan; stay, asleep, until the owner lets go.
  SleepUntilStopped(context.stop);
}

}  // namespace quorlex
