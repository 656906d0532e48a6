// CDlgUpdatePage: the template's 18 static controls, the link take-over, and
// the scan thread UpdateScanThread. The scan thread changes controls only
// through queued calls that it waits for; the UI thread never waits for the
// scan thread. On destroy the thread is told to stop and left to end on its
// own: it holds the shared state, never the page.
#include "quorlex/dlg_update_page.h"

#include <QFont>
#include <QLabel>
#include <future>
#include <mutex>
#include <system_error>
#include <thread>

#include "quorlex/hyperlink.h"
#include "quorlex/product_scan.h"
#include "quorlex/update_settings.h"
#include "quorlex/web_address.h"

namespace quorlex {

// Everything the scan thread uses. `page` is written on the UI thread under
// `mutex` and read by queued calls on the UI thread; null once destroyed.
struct UpdateScanShared {
  std::mutex mutex;
  CDlgUpdatePage* page = nullptr;
  std::stop_token stop;
  std::string baseUrl;
  FetchOptions fetch;
  std::atomic<int> bScanPending{1};
  std::function<void()> onExit;
};

namespace {

// Dialog units to pixels for the page's font (about 7 x 15 px a character).
int DluX(int dlu) { return (dlu * 7 + 2) / 4; }
int DluY(int dlu) { return (dlu * 15 + 4) / 8; }

constexpr int kPageWidthDlu = 316;
constexpr int kPageHeightDlu = 143;
constexpr int kRowHeightDlu = 10;
constexpr int kNameX = 21, kNameWidth = 82;
constexpr int kVersionX = 124;
constexpr int kLinkX = 189, kLinkWidth = 39;

struct TemplateRow {
  int y;
  int nameId;
  const char* name;
  int versionId;
  int versionWidth;
  int linkId;
};

constexpr TemplateRow kTemplate[] = {
    {17, IDC_STATIC_ZK37E_WRITER, "ZK37E Writer Software ", IDC_STATIC_ZK37E_WRITER_VER, 39, IDC_LINK_ZK37E_WRITER},
    {33, IDC_STATIC_ZK37E_IDE, "ZK37E IDE Software ", IDC_STATIC_ZK37E_IDE_VER, 55, IDC_LINK_ZK37E_IDE},
    {50, IDC_STATIC_ZK31_IDE, "ZK31 IDE Software ", IDC_STATIC_ZK31_IDE_VER, 39, IDC_LINK_ZK31_IDE},
    {67, IDC_STATIC_ZK32_IDE, "ZK32 IDE Software ", IDC_STATIC_ZK32_IDE_VER, 39, IDC_LINK_ZK32_IDE},
    {85, IDC_STATIC_ZK33_IDE, "ZK33 IDE Software ", IDC_STATIC_ZK33_IDE_VER, 39, IDC_LINK_ZK33_IDE},
    {102, IDC_STATIC_ZK34_IDE, "ZK34 IDE Software ", IDC_STATIC_ZK34_IDE_VER, 39, IDC_LINK_ZK34_IDE},
};

constexpr std::chrono::milliseconds kWaitSlice{50};

// Runs `change` on the UI thread with the page and waits until it has run,
// the page is gone, or the scan is told to stop.
void RunOnPage(const std::shared_ptr<UpdateScanShared>& shared, std::function<void(CDlgUpdatePage&)> change) {
  auto done = std::make_shared<std::promise<void>>();
  std::future<void> finished = done->get_future();
  {
    std::lock_guard lock(shared->mutex);
    if (shared->page == nullptr || shared->stop.stop_requested()) return;
    // When the page is deleted first, Qt drops this call; the promise then
    // breaks and the wait below ends.
    QMetaObject::invokeMethod(
        shared->page,
        [shared, done, change = std::move(change)] {
          if (shared->page != nullptr) change(*shared->page);
          done->set_value();
        },
        Qt::QueuedConnection);
  }
  done.reset();  // the queued call holds the only promise
  while (finished.wait_for(kWaitSlice) == std::future_status::timeout) {
    if (shared->stop.stop_requested()) return;
  }
}

// The page as the scan steps see it.
class PageTarget : public IScanTarget {
 public:
  explicit PageTarget(std::shared_ptr<UpdateScanShared> shared) : shared_(std::move(shared)) {}
  void SetLinkAddress(int linkId, const std::string& address) override {
    RunOnPage(shared_, [linkId, address](CDlgUpdatePage& page) {
      if (CHyperLink* link = page.GetLink(linkId)) link->SetURL(address);
    });
  }
  void SetLabelText(int labelId, const std::string& text) override {
    RunOnPage(shared_, [labelId, text](CDlgUpdatePage& page) {
      if (auto* label = qobject_cast<QLabel*>(page.GetDlgItem(labelId))) label->setText(QString::fromLocal8Bit(text));
    });
  }

 private:
  std::shared_ptr<UpdateScanShared> shared_;
};

// The scan thread: passes over the product table until every row is
// filled, then waits for the page to end it.
void UpdateScanThread(std::shared_ptr<UpdateScanShared> shared) {
  PageTarget target(shared);
  ScanContext context;
  context.baseUrl = shared->baseUrl;
  context.target = &target;
  context.fetch = shared->fetch;
  context.stop = shared->stop;
  RunScanLoop(context, [&shared] { shared->bScanPending = 0; });
  if (shared->onExit) shared->onExit();
}

}  // namespace

CDlgUpdatePage::CDlgUpdatePage(QWidget* parent, UpdatePageOptions options)
    : QWidget(parent), m_options(std::move(options)) {
  BuildTemplate();
  OnInitDialog();
}

CDlgUpdatePage::~CDlgUpdatePage() { OnDestroy(); }

void CDlgUpdatePage::BuildTemplate() {
  setVisible(false);  // the template is not visible: the main window shows it
  QFont font("Liberation Sans");
  font.setPixelSize(12);  // 9 points at 96 dots per inch
  setFont(font);
  setGeometry(0, 0, DluX(kPageWidthDlu), DluY(kPageHeightDlu));
  setAccessibleName(kUpdatePageTitle);

  auto place = [this](QLabel* label, int id, int x, int y, int width) {
    // Plain text: a version from a page is shown as the characters it is,
    // never read as markup.
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(DluX(x), DluY(y), DluX(width), DluY(kRowHeightDlu));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_controls[id] = label;
  };
  for (const TemplateRow& row : kTemplate) {
    auto* name = new QLabel(row.name, this);
    place(name, row.nameId, kNameX, row.y, kNameWidth);
    place(new QLabel("Ver 1.0", this), row.versionId, kVersionX, row.y, row.versionWidth);
    auto* link = new CHyperLink(this);
    link->setText("Download");
    link->SetServices(m_options.prompter, m_options.beepSink, m_options.opener);
    place(link, row.linkId, kLinkX, row.y, kLinkWidth);
    name->setBuddy(link);  // assistive tools tell which row a link belongs to
    // Named after its row: "Download ZK37E Writer Software".
    link->setAccessibleName("Download " + QString(row.name).trimmed());
    m_linksOnScreen.push_back(link);
  }
  m_linkZK37EWriter = GetLink(IDC_LINK_ZK37E_WRITER);
  m_linkZK31IDE = GetLink(IDC_LINK_ZK31_IDE);
  m_linkZK32IDE = GetLink(IDC_LINK_ZK32_IDE);
  m_linkZK33IDE = GetLink(IDC_LINK_ZK33_IDE);
  m_linkZK34IDE = GetLink(IDC_LINK_ZK34_IDE);
  m_linkZK37EIDE = GetLink(IDC_LINK_ZK37E_IDE);
}

bool CDlgUpdatePage::OnInitDialog() {
  for (CHyperLink* link : {m_linkZK37EWriter, m_linkZK31IDE, m_linkZK32IDE, m_linkZK33IDE, m_linkZK34IDE,
                           m_linkZK37EIDE}) {
    link->SubclassControl();
  }

  m_pScan = std::make_shared<UpdateScanShared>();
  m_pScan->page = this;
  m_pScan->stop = m_scanStop.get_token();
  m_pScan->baseUrl = ChooseBaseUrl();
  m_pScan->fetch = m_options.fetch;
  m_pScan->onExit = m_options.onScanThreadExit;
  if (m_options.startScan) {
    try {
      std::thread(UpdateScanThread, m_pScan).detach();  // never joined: it may be waiting for us
      m_bScanThread = true;
    } catch (const std::system_error&) {
      // No thread: no scan; every row keeps its template texts.
    }
  }
  return true;
}

std::string CDlgUpdatePage::ChooseBaseUrl() const {
  std::string refusal;
  std::string address;
  if (!m_options.baseUrl.empty()) {
    address = WithTrailingSlash(m_options.baseUrl);
    if (!IsWebAddress(address)) {
      refusal = "the update page's base address is not an http or https address: " + m_options.baseUrl;
      address = kDefaultUpdateSiteBaseUrl;
    }
  } else {
    BaseUrlSetting setting = ReadUpdateSiteBaseUrl();
    address = std::move(setting.address);
    refusal = std::move(setting.refusal);
  }
  // Nothing is shown to the user: the page falls back to the default and
  // says why in the trace.
  if (!refusal.empty() && m_options.trace) m_options.trace(refusal + "; using " + address);
  return address;
}

const std::string& CDlgUpdatePage::BaseUrl() const {
  static const std::string none;
  return m_pScan ? m_pScan->baseUrl : none;
}

QWidget* CDlgUpdatePage::GetDlgItem(int id) const {
  const auto it = m_controls.find(id);
  return it == m_controls.end() ? nullptr : it->second;
}

CHyperLink* CDlgUpdatePage::GetLink(int id) const { return qobject_cast<CHyperLink*>(GetDlgItem(id)); }

int CDlgUpdatePage::ScanPending() const { return m_pScan ? m_pScan->bScanPending.load() : 1; }

void CDlgUpdatePage::OnDestroy() {
  if (m_bDestroyed) return;
  m_bDestroyed = true;
  if (m_pScan) {
    std::lock_guard lock(m_pScan->mutex);  // held by the scan thread only while it posts a call
    m_pScan->page = nullptr;
  }
  m_scanStop.request_stop();  // ends waits and transfers in progress
  m_bScanThread = false;
}

}  // namespace quorlex
