// What both update pages share, without a toolkit: the six rows (name
// label, version label, "Download" link) with their ids and names, the
// links' member order and the name assistive tools read for a link, the
// choice of the base address, and the scan thread's plumbing. The scan
// runs the shared page scan (RunScanLoop) on a thread of its own that is
// never joined; it reaches the page only through UpdateScanShared, which
// the page clears as it is destroyed, so the thread may outlive the page.
// Each window supplies the one step that needs its toolkit: carrying a
// change over to its UI thread and waiting until it has run there.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <stop_token>
#include <string>
#include <string_view>

#include "quorlex/page_fetch.h"

namespace quorlex {

struct UpdatePageRow {
  int nameId;
  const char* name;  // the name label's text, as the template has it
  int versionId;
  int linkId;
};

// The six rows, from the top one to the bottom one.
std::span<const UpdatePageRow> UpdatePageRows();
// The six link ids in the page's member order, the order the links are
// taken over in.
std::span<const int> UpdatePageLinkIds();
// The row of the link `linkId`; null for any other id.
const UpdatePageRow* UpdatePageRowOfLink(int linkId);
// A link's name for assistive tools is DownloadLinkName (window_texts.h).

// The base address the page scans: `requested` (with its "/") when it is
// an http or https address, the UpdateSiteBaseUrl setting when it is
// empty, the default otherwise. A refused address or setting is told to
// `trace` (may be empty); the user sees nothing.
std::string ChooseUpdatePageBaseUrl(const std::string& requested,
                                    const std::function<void(const std::string&)>& trace);

// One change the scan hands to the page: a link's address or a label's
// text, as the bytes the product page had.
struct UpdateScanChange {
  bool isLink;
  int id;
  std::string text;
};

// The state the scan thread co-owns with its page; `Page` is the window's
// handle of the page.
template <class Page>
class UpdateScanShared {
 public:
  // Called on the scan thread for each change; returns once the change has
  // run on the UI thread, the page is gone, or the scan is told to stop.
  using Deliver = std::function<void(UpdateScanShared&, UpdateScanChange)>;

  UpdateScanShared(Page page, std::string baseUrl, FetchOptions fetch, Deliver deliver,
                   std::function<void()> onExit)
      : m_page(page), m_baseUrl(std::move(baseUrl)), m_fetch(std::move(fetch)), m_deliver(std::move(deliver)),
        m_onExit(std::move(onExit)) {}

  // Runs `post(page)` under the lock while the page lives and the scan is
  // not told to stop; false otherwise. For a window that must use the page
  // itself to post a call (the page cannot be destroyed meanwhile).
  template <class Post>
  bool WithLivePage(Post&& post) {
    std::lock_guard lock(m_mutex);
    if (!m_alive || m_stop.stop_requested()) return false;
    post(m_page);
    return true;
  }
  // The page's handle while it lives, taken under the lock; for a window
  // whose call to a destroyed page fails at once.
  std::optional<Page> LivePage() {
    std::lock_guard lock(m_mutex);
    if (!m_alive) return std::nullopt;
    return m_page;
  }
  std::stop_token StopToken() const { return m_stop.get_token(); }
  const std::string& BaseUrl() const { return m_baseUrl; }
  // 1 until one pass has filled every row.
  int ScanPending() const { return m_bScanPending.load(); }

  // The page is being destroyed: no change reaches it any more, and waits
  // and transfers in progress end. Holds the lock only as long as the scan
  // thread holds it to post a call.
  void PageGone() {
    {
      std::lock_guard lock(m_mutex);
      m_alive = false;
    }
    m_stop.request_stop();
  }

  // Starts the detached scan thread; false when no thread could be made
  // (the rows then keep their template texts).
  static bool Start(const std::shared_ptr<UpdateScanShared>& shared);

 private:
  class Target;
  void Run();

  std::mutex m_mutex;
  Page m_page;
  bool m_alive = true;
  std::stop_source m_stop;
  std::string m_baseUrl;
  FetchOptions m_fetch;
  Deliver m_deliver;
  std::function<void()> m_onExit;  // called on the scan thread as it ends
  std::atomic<int> m_bScanPending{1};
};

}  // namespace quorlex

#include "quorlex/update_page_scan.inc"
