// Tests of the shared update page model without a toolkit: the scan thread
// of UpdateScanShared against a site on 127.0.0.1, delivering to a page
// that records each change, and ending once the page is gone; the base
// address choice; the rows' links and the names assistive tools read.
#include "quorlex/update_page_model.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <set>
#include <thread>

#include "quorlex/update_ids.h"
#include "quorlex/update_settings.h"
#include "quorlex/window_texts.h"
#include "update_fixtures.h"

namespace quorlex {
namespace {

// The page as a window would hold it: the changes it was handed, in
// order.
struct RecordingPage {
  test::RecordingTarget changes;
};
using Shared = UpdateScanShared<RecordingPage*>;

void Deliver(Shared& shared, UpdateScanChange change) {
  shared.WithLivePage([&](RecordingPage* page) {
    if (change.isLink) {
      page->changes.SetLinkAddress(change.id, change.text);
    } else {
      page->changes.SetLabelText(change.id, change.text);
    }
  });
}

template <class Done>
bool WaitFor(Done done) {
  for (int i = 0; i < 400; ++i) {
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return done();
}

// A site where every row has a download, a recording page and the state
// its scan would share, the thread not started yet.
class UpdateScanThread : public ::testing::Test {
 protected:
  void SetUp() override { test::ServeFullSite(server); }

  test::TestHttpServer server;
  RecordingPage page;
  std::shared_ptr<std::promise<void>> exited = std::make_shared<std::promise<void>>();
  std::future<void> threadEnded = exited->get_future();
  std::shared_ptr<Shared> shared = std::make_shared<Shared>(&page, server.BaseUrl(), FetchOptions{}, Deliver,
                                                            [exited = exited] { exited->set_value(); });
};

TEST_F(UpdateScanThread, FillsEveryRowThenEndsOnceThePageIsGone) {
  ASSERT_TRUE(Shared::Start(shared));
  ASSERT_TRUE(WaitFor([&] { return shared->ScanPending() == 0; }));
  EXPECT_EQ(page.changes.Last(IDC_STATIC_ZK37E_WRITER_VER), "Ver 1.3");
  EXPECT_EQ(page.changes.Last(IDC_STATIC_ZK31_IDE_VER), "Ver 2.0");
  EXPECT_EQ(page.changes.Last(IDC_STATIC_ZK34_IDE_VER), "Ver 4.0");
  EXPECT_EQ(page.changes.Last(IDC_LINK_ZK31_IDE), server.BaseUrl() + "attachments/MSP/ZK31A IDE/ZK31A IDE V2.0.zip");
  // Every row's link got its address.
  for (int id : UpdatePageLinkIds()) EXPECT_TRUE(page.changes.Last(id).has_value()) << id;
  EXPECT_EQ(threadEnded.wait_for(std::chrono::milliseconds(200)), std::future_status::timeout)
      << "a finished scan waits for its page";

  const size_t before = page.changes.Changes().size();
  shared->PageGone();
  EXPECT_FALSE(shared->LivePage().has_value());
  EXPECT_FALSE(shared->WithLivePage([](RecordingPage*) { ADD_FAILURE() << "reached a page that is gone"; }));
  ASSERT_EQ(threadEnded.wait_for(std::chrono::seconds(20)), std::future_status::ready);
  EXPECT_EQ(page.changes.Changes().size(), before);
}

TEST_F(UpdateScanThread, PageGoneBeforeTheFirstChangeReceivesNone) {
  shared->PageGone();
  ASSERT_TRUE(Shared::Start(shared));
  ASSERT_EQ(threadEnded.wait_for(std::chrono::seconds(20)), std::future_status::ready);
  EXPECT_TRUE(page.changes.Changes().empty());
  EXPECT_EQ(shared->ScanPending(), 1);
}

TEST(UpdatePageModel, BaseAddressIsAWebAddressOrTheDefault) {
  std::vector<std::string> traces;
  const auto trace = [&](const std::string& text) { traces.push_back(text); };
  EXPECT_EQ(ChooseUpdatePageBaseUrl("http://127.0.0.1:8080", trace), "http://127.0.0.1:8080/");
  EXPECT_TRUE(traces.empty());
  EXPECT_EQ(ChooseUpdatePageBaseUrl("file:///etc/", trace), kDefaultUpdateSiteBaseUrl);
  ASSERT_EQ(traces.size(), 1u);
  EXPECT_NE(traces[0].find("file:///etc/"), std::string::npos);
  EXPECT_EQ(ChooseUpdatePageBaseUrl("ftp://host/", {}), kDefaultUpdateSiteBaseUrl) << "no trace: still refused";
}

TEST(UpdatePageModel, EachLinkHasOneRowAndANameFromIt) {
  std::set<int> links;
  for (const UpdatePageRow& row : UpdatePageRows()) links.insert(row.linkId);
  EXPECT_EQ(links, std::set<int>(UpdatePageLinkIds().begin(), UpdatePageLinkIds().end()));
  const UpdatePageRow* row = UpdatePageRowOfLink(IDC_LINK_ZK37E_IDE);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->nameId, IDC_STATIC_ZK37E_IDE);
  EXPECT_EQ(UpdatePageRowOfLink(IDC_STATIC_ZK37E_IDE), nullptr);
  EXPECT_EQ(DownloadLinkName("ZK37E Writer Software "), "Download ZK37E Writer Software");
  EXPECT_EQ(DownloadLinkName("  "), "Download");
}

}  // namespace
}  // namespace quorlex
