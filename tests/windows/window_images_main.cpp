// window_images_window.exe: the Windows window built from the same dialog,
// port and resources as quorlex.exe, for the test of its firmware images
// (window_images_test.sh): the simulated writer is reached as a writer
// through the system's HID would be (the backend does not know it to be
// simulated), and the folder dialog of "Firmware folder..." is answered
// with a folder given on the command line.
//
//   window_images_window.exe --trace=FILE [--through-hid] [--choose=DIR]
//
// --trace: the simulated writer's trace of every report it is sent.
// --choose: the folder the dialog answers; without it, the window's own
// folder dialog (the system's) opens.
#include <windows.h>
#include <commctrl.h>
#include <shellapi.h>

#include <memory>
#include <optional>
#include <string>

#include "quorlex/simulated_writer.h"
#include "quorlex/window_images.h"
#include "quorlex_dlg.h"
#include "wide_text.h"

namespace quorlex {
namespace {

class ThroughHid final : public IHidBackend {
 public:
  explicit ThroughHid(std::shared_ptr<IHidBackend> inner) : m_inner(std::move(inner)) {}
  std::vector<HidDeviceInfo> Enumerate() override { return m_inner->Enumerate(); }
  std::unique_ptr<IHidDevice> Open(const std::string& path, int* errorCode) override {
    return m_inner->Open(path, errorCode);
  }
  bool ReachesRealWriters() const override { return true; }

 private:
  std::shared_ptr<IHidBackend> m_inner;
};

class AnsweredChooser final : public IFolderChooser {
 public:
  std::optional<std::string> ChooseFolder(const std::string&) override { return answer; }
  // Set from the command line: the dialog is answered only then.
  std::optional<std::string> answer;
};

}  // namespace
}  // namespace quorlex

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  using namespace quorlex;
  std::string trace;
  bool throughHid = false;
  AnsweredChooser chooser;
  int count = 0;
  if (wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &count)) {
    for (int i = 1; i < count; ++i) {
      const std::string arg = NarrowText(argv[i]);
      if (arg.rfind("--trace=", 0) == 0) trace = arg.substr(8);
      else if (arg == "--through-hid") throughHid = true;
      else if (arg.rfind("--choose=", 0) == 0) chooser.answer = arg.substr(9);
    }
    LocalFree(argv);
  }
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES};
  InitCommonControlsEx(&controls);

  SimOptions sim;
  std::string error;
  if (!trace.empty() && !ParseSimOptions("trace=" + trace, &sim, &error)) return 2;
  QuorlexDlgOptions options;
  options.simulator = std::make_shared<SimulatedWriter>(sim);
  if (throughHid) options.backend = std::make_shared<ThroughHid>(options.simulator);
  if (chooser.answer) options.folderChooser = &chooser;
  CQuorlexDlg dialog(std::move(options));
  if (!dialog.Create(instance)) return 1;
  MSG msg;
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
    HWND window = dialog.Handle();
    if (window != nullptr && IsDialogMessageW(window, &msg)) continue;
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  return 0;
}
