// CQuorlexDlg: the main window. A borderless dialog with a painted banner
// (by which it is dragged), the connection-hint picture while no writer is
// connected, the "Connection Check" group, the transform controls that show
// only while connected, three flat icon buttons and the update page. Its
// handlers are thin: each turns a click or a notification into a call on
// the writer core, which talks back through the Qt window port.
//
// Controls keep their numeric ids and are reached by id through
// GetDlgItem. The window is built and initialised by the constructor;
// OnDestroy (run when the dialog ends, or by the destructor) lets the
// worker go and destroys the update page.
#pragma once

#include <QDialog>
#include <QPointer>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "quorlex/dlg_update_page.h"
#include "quorlex/hid_backend.h"
#include "quorlex/messages.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;

namespace quorlex {

class CButtonST;
class CDeviceMonitor;
class CTextProgressCtrl;
class CWriterCore;
class IResourceTable;
class IBeepSink;
class IFolderChooser;
class IPrompter;
class QtWindowPort;
class WindowFirmwareImages;
class SimulatedWriter;

constexpr int IDD_MAIN = 102;

// Window-menu commands (the low four bits of a system command are the
// system's own).
constexpr unsigned SC_MINIMIZE = 0xF020;
constexpr unsigned SC_CLOSE = 0xF060;
constexpr unsigned IDM_SIMULATED_WRITER = 0x0020;  // only with the simulated writer
constexpr unsigned IDM_FIRMWARE_FOLDER = 0x0030;

// Client-area y below which a press drags the window.
constexpr int kBannerDragLimit = 70;
// Client-area y of the connection-hint picture's top edge.
constexpr int kConnectHintTop = 180;

// Dialog units of the window's font (about 7 x 15 pixels a character) to
// pixels, rounded.
constexpr int DluToPixelsX(int dlu) { return (dlu * 7 + 2) / 4; }
constexpr int DluToPixelsY(int dlu) { return (dlu * 15 + 4) / 8; }

struct QuorlexDlgOptions {
  // The writer's HID backend; null: the real USB backend (hidapi).
  std::shared_ptr<IHidBackend> backend;
  // Set when the window runs against the simulated writer: it is then also
  // the backend (unless one is given), its plug and unplug events become
  // device notifications, and F8 and the window menu pull it out and plug
  // it back.
  std::shared_ptr<SimulatedWriter> simulator;
  // Follow real hidraw nodes through udev (off with the simulated writer).
  bool watchDevices = true;
  // Message boxes and beeps; null: the QMessageBox prompter and
  // QApplication::beep().
  IPrompter* prompter = nullptr;
  IBeepSink* beepSink = nullptr;
  // The update page's options; its prompter and beep sink default to the
  // window's.
  UpdatePageOptions updatePage;
  // The folder dialog of "Firmware folder..."; null: the system's own
  // (QFileDialog).
  IFolderChooser* folderChooser = nullptr;
};

class CQuorlexDlg : public QDialog {
  Q_OBJECT

 public:
  explicit CQuorlexDlg(QuorlexDlgOptions options = {}, QWidget* parent = nullptr);
  ~CQuorlexDlg() override;

  // The control with this id (IDCANCEL is "Close"), or null.
  QWidget* GetDlgItem(int id) const;

  CWriterCore& Core() const { return *m_pCore; }
  std::shared_ptr<CWriterCore> CorePointer() const { return m_pCore; }
  CTextProgressCtrl* ProgressCtrl() const { return m_ctrlProgress; }
  QComboBox* SeriesCombo() const { return m_cbSeries; }
  // The update page; null once destroyed.
  CDlgUpdatePage* UpdatePage() const { return m_pageUpdate; }
  // The connection-hint picture is drawn (no writer connected).
  bool IsHintShown() const;
  bool IsDestroyed() const { return m_bDestroyed; }
  // The hidraw monitor, when one runs.
  const CDeviceMonitor* DeviceMonitor() const { return m_pDeviceMonitor; }

  // --- Handlers ------------------------------------------------------------
  void OnSysCommand(unsigned id, long lParam);
  // A left press at `point` (client coordinates): a press above the
  // banner's drag limit starts a system move of the window. Returns true
  // when the press was taken as a drag.
  bool OnLButtonDown(Qt::KeyboardModifiers flags, const QPoint& point);
  void OnBnClickedTransform();
  void OnBnClickedConnect();
  void OnBnClickedMinimize();
  void OnBnClickedClose();
  void OnCbnSelchangeSeries();
  // A device notification; always 1. Ignored once the window is destroyed.
  int OnDeviceChange(unsigned event, unsigned deviceType, const std::string& path);
  void OnBnClickedUpdate();
  // "Firmware folder...": the folder dialog; a folder chosen becomes the
  // FirmwareFolder setting, the images are read again from the folder in
  // use and the chosen series, if any, is prepared again.
  void OnFirmwareFolder();
  // WM_DESTROY: the worker is let go first (nothing more is sent to the
  // writer), then the update page is destroyed. Only the first call acts.
  void OnDestroy();

  // Hides (true) or shows the five transform controls.
  void HideTransformControls(bool bHide);

  // The images the series box offers (the folder in use, else built in).
  const WindowFirmwareImages& FirmwareImages() const { return *m_pImages; }

  // The window menu: Minimize, Close, "&Firmware folder...", the
  // "&Language" submenu, a separator and "&About Quorlex...", with the
  // simulated writer's plug item after another separator. The caller owns
  // the menu.
  QMenu* CreateWindowMenu();
  // A language chosen in the "&Language" submenu (empty: the system's):
  // it becomes the Language setting, and a box says that the window shows
  // it from the next start unless that is the language shown now.
  void OnLanguageChosen(const std::string& code);
  // Pulls the simulated writer out when it is plugged in, else plugs it in.
  void ToggleSimulatedWriter();

  IPrompter& Prompter() const { return *m_pPrompter; }
  IBeepSink& BeepSink() const { return *m_pBeepSink; }

  // The dialog ends (IDOK, IDCANCEL, Escape, WM_CLOSE): OnDestroy runs first.
  void done(int result) override;

  // The controls Tab visits now, in order: "Connect", the series box,
  // "Transform", "Close", the update-page toggle, minimise and close; with
  // the update page shown, its six links from the top, then the toggle,
  // minimise and close. Hidden and disabled controls are left out.
  std::vector<QWidget*> FocusOrder() const;

 protected:
  bool focusNextPrevChild(bool next) override;
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  friend class QtWindowPort;

  void BuildTemplate();
  // Every text of the window in the current language: the captions, the
  // names and descriptions for assistive tools, the tool tips.
  void SetTexts();
  // The controls whose captions need more room than the template gives
  // are widened within the window's fixed size, their neighbours moved or
  // narrowed where they have room to spare (a longer language).
  void FitLayoutToTexts();
  // The series label's buddy and the Tab order.
  void NameControls();
  // "&Language": "System language", then each offered language in its own
  // name, the Language setting's checked.
  QMenu* CreateLanguageMenu(QWidget* parent);
  void DoDataExchange();
  bool OnInitDialog();
  void BindMessageMap();
  void ShowWindowMenu(const QPoint& globalPos);
  // The update page's place: the page as a child at (0,80), 535 x 300.
  void CreateUpdatePage();
  // After a series was prepared: the refusal of its image, or the stand-in
  // box while a writer reached through the system's HID is connected.
  void ShowPreparedImageBox();

  QuorlexDlgOptions m_options;
  IPrompter* m_pPrompter = nullptr;
  IBeepSink* m_pBeepSink = nullptr;
  std::unique_ptr<IFolderChooser> m_pOwnChooser;
  std::shared_ptr<WindowFirmwareImages> m_pImages;

  // Controls, bound by id.
  CTextProgressCtrl* m_ctrlProgress = nullptr;
  CButtonST* m_btnMinimize = nullptr;
  CButtonST* m_btnClose = nullptr;
  QComboBox* m_cbSeries = nullptr;
  CButtonST* m_btnUpdate = nullptr;
  CDlgUpdatePage* m_pageUpdate = nullptr;
  std::map<int, QWidget*> m_controls;

  std::shared_ptr<CWriterCore> m_pCore;
  std::shared_ptr<QtWindowPort> m_pPort;
  CDeviceMonitor* m_pDeviceMonitor = nullptr;
  bool m_bDestroyed = false;
};

}  // namespace quorlex
