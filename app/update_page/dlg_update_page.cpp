// CDlgUpdatePage: the template's 18 static controls placed on the page, the
// link take-over, and the delivery of the shared scan's changes. The scan
// thread changes controls only through queued calls that it waits for; the
// UI thread never waits for the scan thread. On destroy the thread is told
// to stop and left to end on its own: it holds the shared state, never the
// page.
#include "quorlex/dlg_update_page.h"

#include <QFont>
#include <QLabel>
#include <algorithm>
#include <future>

#include "quorlex/hyperlink.h"
#include "quorlex/window_texts.h"

namespace quorlex {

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

// Where each of the shared rows sits, top to bottom: its top edge and the
// width of its version label.
struct RowPlace {
  int y;
  int versionWidth;
};
constexpr RowPlace kRowPlaces[] = {{17, 39}, {33, 55}, {50, 39}, {67, 39}, {85, 39}, {102, 39}};

constexpr std::chrono::milliseconds kWaitSlice{50};

using Shared = UpdateScanShared<CDlgUpdatePage*>;

// Carries out one change on the page.
void Apply(CDlgUpdatePage& page, const UpdateScanChange& change) {
  if (change.isLink) {
    if (CHyperLink* link = page.GetLink(change.id)) link->SetURL(change.text);
  } else if (auto* label = qobject_cast<QLabel*>(page.GetDlgItem(change.id))) {
    label->setText(QString::fromLocal8Bit(change.text));
  }
}

// Runs the change on the UI thread with the page and waits until it has
// run, the page is gone, or the scan is told to stop.
void DeliverToPage(Shared& shared, UpdateScanChange change) {
  auto done = std::make_shared<std::promise<void>>();
  std::future<void> finished = done->get_future();
  const std::stop_token stop = shared.StopToken();
  const bool posted = shared.WithLivePage([&](CDlgUpdatePage* page) {
    // When the page is deleted first, Qt drops this call; the promise then
    // breaks and the wait below ends.
    QMetaObject::invokeMethod(
        page,
        [&shared, page, done, change = std::move(change)] {
          if (shared.LivePage()) Apply(*page, change);
          done->set_value();
        },
        Qt::QueuedConnection);
  });
  if (!posted) return;
  done.reset();  // the queued call holds the only promise
  while (finished.wait_for(kWaitSlice) == std::future_status::timeout) {
    if (stop.stop_requested()) return;
  }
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
  setAccessibleName(QString::fromStdString(i18n::Tr(kTextSoftwareUpdates)));

  auto place = [this](QLabel* label, int id, int x, int y, int width) {
    // Plain text: a version from a page is shown as the characters it is,
    // never read as markup.
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(DluX(x), DluY(y), DluX(width), DluY(kRowHeightDlu));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_controls[id] = label;
  };
  // Each control's caption is the shared window texts' for its id.
  auto caption = [](int id) { return QString::fromStdString(ControlCaptionText(WindowDialog::kUpdatePage, id)); };
  const RowPlace* where = kRowPlaces;
  for (const UpdatePageRow& row : UpdatePageRows()) {
    const RowPlace at = *where++;
    auto* name = new QLabel(caption(row.nameId), this);
    place(name, row.nameId, kNameX, at.y, kNameWidth);
    place(new QLabel(caption(row.versionId), this), row.versionId, kVersionX, at.y, at.versionWidth);
    auto* link = new CHyperLink(this);
    link->setText(caption(row.linkId));
    link->SetServices(m_options.prompter, m_options.beepSink, m_options.opener);
    place(link, row.linkId, kLinkX, at.y, kLinkWidth);
    name->setBuddy(link);  // assistive tools tell which row a link belongs to
    // Named after its row: "Download ZK37E Writer Software".
    link->setAccessibleName(QString::fromStdString(DownloadLinkName(name->text().toStdString())));
    m_linksOnScreen.push_back(link);
  }
  FitColumnsToTexts();
  m_linkZK37EWriter = GetLink(IDC_LINK_ZK37E_WRITER);
  m_linkZK31IDE = GetLink(IDC_LINK_ZK31_IDE);
  m_linkZK32IDE = GetLink(IDC_LINK_ZK32_IDE);
  m_linkZK33IDE = GetLink(IDC_LINK_ZK33_IDE);
  m_linkZK34IDE = GetLink(IDC_LINK_ZK34_IDE);
  m_linkZK37EIDE = GetLink(IDC_LINK_ZK37E_IDE);
}

void CDlgUpdatePage::FitColumnsToTexts() {
  // The versions' column starts after the widest row name, the links'
  // after the widest version label, each no further left than the
  // template has it.
  const int gap = DluX(4);
  int nameRight = DluX(kNameX + kNameWidth);
  int versionWidth = 0;
  for (const UpdatePageRow& row : UpdatePageRows()) {
    auto* name = qobject_cast<QLabel*>(GetDlgItem(row.nameId));
    nameRight = std::max(nameRight, name->x() + name->fontMetrics().horizontalAdvance(name->text()) + 2);
    versionWidth = std::max(versionWidth, GetDlgItem(row.versionId)->width());
  }
  const int versionX = std::max(DluX(kVersionX), nameRight + gap);
  const int linkX = std::max(DluX(kLinkX), versionX + versionWidth + gap);
  for (const UpdatePageRow& row : UpdatePageRows()) {
    auto* name = qobject_cast<QLabel*>(GetDlgItem(row.nameId));
    name->resize(std::max(name->width(), name->fontMetrics().horizontalAdvance(name->text()) + 2), name->height());
    QWidget* version = GetDlgItem(row.versionId);
    version->move(versionX, version->y());
    QWidget* link = GetDlgItem(row.linkId);
    link->move(linkX, link->y());
  }
}

bool CDlgUpdatePage::OnInitDialog() {
  for (int id : UpdatePageLinkIds()) GetLink(id)->SubclassControl();

  m_pScan = std::make_shared<Shared>(this, ChooseUpdatePageBaseUrl(m_options.baseUrl, m_options.trace),
                                     m_options.fetch, DeliverToPage, m_options.onScanThreadExit);
  // No thread: no scan; every row keeps its template texts.
  if (m_options.startScan) m_bScanThread = Shared::Start(m_pScan);
  return true;
}

const std::string& CDlgUpdatePage::BaseUrl() const {
  static const std::string none;
  return m_pScan ? m_pScan->BaseUrl() : none;
}

QWidget* CDlgUpdatePage::GetDlgItem(int id) const {
  const auto it = m_controls.find(id);
  return it == m_controls.end() ? nullptr : it->second;
}

CHyperLink* CDlgUpdatePage::GetLink(int id) const { return qobject_cast<CHyperLink*>(GetDlgItem(id)); }

int CDlgUpdatePage::ScanPending() const { return m_pScan ? m_pScan->ScanPending() : 1; }

void CDlgUpdatePage::OnDestroy() {
  if (m_bDestroyed) return;
  m_bDestroyed = true;
  // Ends waits and transfers in progress; the lock it takes is held by the
  // scan thread only while it posts a call.
  if (m_pScan) m_pScan->PageGone();
  m_bScanThread = false;
}

}  // namespace quorlex
