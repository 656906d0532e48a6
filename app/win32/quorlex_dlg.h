// CQuorlexDlg for Windows: the main dialog IDD_MAIN as a plain Win32
// dialog. It owns the writer core and implements its window port
// (Win32WindowPort); its handlers only turn a click or a notification into
// a call on the core. It paints the banner and the connection hint, drags
// the window by the banner, runs the icon buttons, the window menu with the
// firmware folder and the About box, and the update page.
#pragma once

#include <windows.h>
#undef MessageBox

#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "update_page.h"

namespace quorlex {

class CWriterCore;
class IFolderChooser;
class IHidBackend;
class SimulatedWriter;
class Win32WindowPort;
class WindowFirmwareImages;

struct QuorlexDlgOptions {
  // The simulated writer: it then also serves as the HID backend, its plug
  // events stand in for the system's, and F8 and the window menu unplug it
  // and plug it back.
  std::shared_ptr<SimulatedWriter> simulator;
  // The HID backend when there is no simulated writer (default: hidapi).
  std::shared_ptr<IHidBackend> backend;
  UpdatePageOptions updatePage;
  // The folder dialog of "Firmware folder..." (default: the system's
  // IFileOpenDialog).
  IFolderChooser* folderChooser = nullptr;
};

class CQuorlexDlg {
 public:
  explicit CQuorlexDlg(QuorlexDlgOptions options);
  ~CQuorlexDlg();
  CQuorlexDlg(const CQuorlexDlg&) = delete;
  CQuorlexDlg& operator=(const CQuorlexDlg&) = delete;

  // Creates the dialog (shown, as its template says); false when it could
  // not be created.
  bool Create(HINSTANCE instance);
  HWND Handle() const { return m_hWnd; }

  // A device notification from the system's watcher, on the UI thread.
  int OnDeviceChange(unsigned event, unsigned deviceType, const std::string& path);
  // F8: pulls the simulated writer out when it is plugged in, else plugs
  // it in; nothing without one.
  void ToggleSimulatedWriter();
  bool Simulated() const { return m_options.simulator != nullptr; }

 private:
  static INT_PTR CALLBACK DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  INT_PTR HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);

  BOOL OnInitDialog();
  void OnPaint();
  void PaintBackground(HDC dc, const RECT& area);
  void OnSysCommand(UINT id, LPARAM lParam);
  // The simulated writer's window-menu item, for its state now.
  void SetSimulatedWriterItem();
  // The window menu's Language submenu: "System language" and each
  // language offered, in its own name, the setting's one checked. A choice
  // becomes the Language setting and shows from the next start.
  HMENU MakeLanguageMenu();
  void OnLanguageChosen(size_t index);
  bool OnLButtonDown(POINT point);
  void OnCommand(int id, int code, HWND control);
  void OnBnClickedUpdate();
  // A series chosen: the core prepares its image; then the refusal of a
  // folder image, or the stand-in box while a writer reached through the
  // system's HID is connected.
  void OnCbnSelchangeSeries();
  // "Firmware folder...": a folder chosen becomes the FirmwareFolder
  // setting, the images are read again and the chosen series is prepared
  // again.
  void OnFirmwareFolder();
  // The update page: placed, hidden, over the template's controls; while
  // it is shown the controls under it are hidden and come back in the
  // connection look of the moment.
  void PlaceUpdatePage();
  bool UnderPage(HWND control) const;
  bool PageCovers(HWND control) const;
  void CoverControls();
  void UncoverControls();
  void ExcludePage(HDC dc) const;
  void EraseBackground(HDC dc);
  // `pixels` at 96 dots per inch, at the screen's.
  int Scaled(int pixels) const;
  void HideTransformControls(bool bHide);
  void OnDestroy();
  void TakeSimulatedEvents();

  QuorlexDlgOptions m_options;
  HINSTANCE m_hInstance = nullptr;
  HWND m_hWnd = nullptr;
  HWND m_pageUpdate = nullptr;
  std::vector<HWND> m_covered;  // what the shown page hid
  std::vector<std::string> m_languageCodes;  // the Language submenu's, "" for the system's
  HICON m_hIcon = nullptr;
  HICON m_hIconSmall = nullptr;
  HFONT m_fontStatus = nullptr;
  HFONT m_fontSeries = nullptr;
  int m_dpi = 96;
  std::shared_ptr<Win32WindowPort> m_pPort;
  std::shared_ptr<CWriterCore> m_pCore;
  std::shared_ptr<WindowFirmwareImages> m_pImages;
  std::unique_ptr<IFolderChooser> m_pOwnChooser;
  bool m_bDestroyed = false;

  // The simulated writer's plug events, which come from its own thread:
  // queued here and taken on the UI thread.
  struct SimulatedEvents {
    std::mutex lock;
    HWND window = nullptr;
    std::deque<std::pair<unsigned, std::string>> pending;
  };
  std::shared_ptr<SimulatedEvents> m_simEvents;
};

}  // namespace quorlex
