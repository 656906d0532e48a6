// CDlgUpdatePage: the main window's child page that lists six software
// packages with a version label and a "Download" link each. Creating it
// starts its scan thread, which fills the rows from the maker's product
// pages; destroying it ends that thread at once, even in the middle of a
// fetch, without waiting for it.
#pragma once

#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <stop_token>
#include <string>
#include <vector>

#include "quorlex/page_fetch.h"
#include "quorlex/update_ids.h"
#include "quorlex/update_page_model.h"

namespace quorlex {

class CHyperLink;
class IPrompter;
class IBeepSink;
class IUrlOpener;

struct UpdatePageOptions {
  std::string baseUrl;  // empty: the UpdateSiteBaseUrl setting
  FetchOptions fetch;
  IPrompter* prompter = nullptr;  // null: the defaults
  IBeepSink* beepSink = nullptr;
  IUrlOpener* opener = nullptr;
  bool startScan = true;
  // Called on the scan thread as it ends (after the page may be gone).
  std::function<void()> onScanThreadExit;
  // Receives the diagnostic texts of the page (a refused base address).
  std::function<void(const std::string&)> trace;
};

class CDlgUpdatePage : public QWidget {
  Q_OBJECT

 public:
  // Builds the page from its template, hidden, as a child of `parent`, and
  // runs OnInitDialog (which starts the scan thread).
  explicit CDlgUpdatePage(QWidget* parent = nullptr, UpdatePageOptions options = {});
  ~CDlgUpdatePage() override;

  // The template's control with this id, or null.
  QWidget* GetDlgItem(int id) const;
  // The link control with this id, or null.
  CHyperLink* GetLink(int id) const;
  // The six links from the top row to the bottom one.
  const std::vector<CHyperLink*>& LinksOnScreen() const { return m_linksOnScreen; }

  // The base address the scan uses.
  const std::string& BaseUrl() const;

  // 1 until one pass has filled every row.
  int ScanPending() const;
  bool HasScanThread() const { return m_bScanThread; }

  // WM_DESTROY: ends the scan thread at once. Runs from the destructor; may
  // be called earlier, and only the first call acts.
  void OnDestroy();

 private:
  bool OnInitDialog();
  void BuildTemplate();
  // The rows' columns moved right where a language's row names need more
  // room than the template gives.
  void FitColumnsToTexts();

  // The six link controls, in member order.
  CHyperLink* m_linkZK37EWriter = nullptr;
  CHyperLink* m_linkZK31IDE = nullptr;
  CHyperLink* m_linkZK32IDE = nullptr;
  CHyperLink* m_linkZK33IDE = nullptr;
  CHyperLink* m_linkZK34IDE = nullptr;
  CHyperLink* m_linkZK37EIDE = nullptr;

  // State co-owned with the scan thread, which may outlive the page.
  std::shared_ptr<UpdateScanShared<CDlgUpdatePage*>> m_pScan;
  bool m_bScanThread = false;
  bool m_bDestroyed = false;

  UpdatePageOptions m_options;
  std::map<int, QWidget*> m_controls;
  std::vector<CHyperLink*> m_linksOnScreen;
};

}  // namespace quorlex
