// quorlex.exe: the window program for Windows. CQuorlexApp prepares the
// common controls, runs the main dialog until it closes and ends the
// process. With --simulate the dialog runs against the simulated writer, so
// the whole job can be tried without hardware; otherwise the system's
// device notifications follow the writer's arrival and removal. The
// command line is the Linux window's (app_command_line.h): the language is
// chosen before anything is shown (--language CODE, the Language setting,
// the display language), and a code Quorlex lacks is refused.
#include <windows.h>
#include <commctrl.h>
#include <shellapi.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "quorlex/app_command_line.h"
#include "quorlex/device_events.h"
#include "quorlex/simulated_writer.h"
#include "quorlex_dlg.h"
#include "quorlex/tr.h"
#include "quorlex/ui_languages.h"
#include "quorlex/update_settings.h"
#include "quorlex/wide_text.h"

namespace quorlex {
namespace {

// Text for --help and --version: to standard output when there is one (a
// console or a pipe), else in a box.
void Say(const std::string& text, bool error) {
  HANDLE out = GetStdHandle(error ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE);
  DWORD written = 0;
  if (out != nullptr && out != INVALID_HANDLE_VALUE && WriteFile(out, text.data(), DWORD(text.size()), &written, nullptr)) {
    return;
  }
  MessageBoxW(nullptr, WideText(text).c_str(), L"quorlex", error ? MB_ICONHAND : MB_OK);
}

class CQuorlexApp {
 public:
  // Returns the process's exit code: 0 after the dialog has closed, or
  // after --help and --version; 2 for a command line that cannot be used.
  int InitInstance(HINSTANCE instance) {
    std::vector<std::string> args;
    int count = 0;
    if (wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &count)) {
      for (int i = 1; i < count; ++i) args.push_back(NarrowText(argv[i]));
      LocalFree(argv);
    }
    AppCommandLine command = ParseAppCommandLine(args);
    // The language first, before any text is made.
    i18n::SetLanguage(StartLanguage(command, ReadLanguageSetting(), SystemUiLanguages()));
    // A refusal is told in that language.
    if (command.action == AppCommandLine::Action::kError) command = ParseAppCommandLine(args);
    switch (command.action) {
      case AppCommandLine::Action::kHelp:
        Say(AppHelpText(), false);
        return 0;
      case AppCommandLine::Action::kVersion:
        Say(std::string(kQuorlexVersionText) + "\n", false);
        return 0;
      case AppCommandLine::Action::kError:
        Say(AppCommandLineErrorText(command), true);
        return 2;
      case AppCommandLine::Action::kRun:
        break;
    }

    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES};
    InitCommonControlsEx(&controls);

    QuorlexDlgOptions options;
    std::unique_ptr<IDeviceEvents> devices;
    if (command.simulate) {
      options.simulator = std::make_shared<SimulatedWriter>(command.simOptions);
    } else {
      devices = OpenDeviceEvents();
    }
    CQuorlexDlg dialog(std::move(options));
    if (!dialog.Create(instance)) return 0;
    RunDialog(dialog, devices.get());
    return 0;
  }

 private:
  // The dialog's message loop: the dialog keys (Tab, Enter, Escape, the
  // mnemonics), F8 for the simulated writer, and the device notifications
  // as they come.
  static void RunDialog(CQuorlexDlg& dialog, IDeviceEvents* devices) {
    HANDLE deviceEvent = nullptr;
    if (devices != nullptr && devices->IsWatching()) deviceEvent = reinterpret_cast<HANDLE>(devices->WaitHandle());
    for (;;) {
      const DWORD handles = deviceEvent != nullptr ? 1 : 0;
      const DWORD woke = MsgWaitForMultipleObjectsEx(handles, &deviceEvent, INFINITE, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
      if (handles == 1 && woke == WAIT_OBJECT_0) {
        for (const DeviceNotification& n : devices->TakePending()) dialog.OnDeviceChange(n.event, n.deviceType, n.path);
        continue;
      }
      MSG msg;
      while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT) return;
        HWND window = dialog.Handle();
        // With no control focused (the focused one was hidden), keys come as
        // system keys.
        if ((msg.message == WM_KEYDOWN || msg.message == WM_SYSKEYDOWN) && msg.wParam == VK_F8 && dialog.Simulated() && window != nullptr &&
            (msg.hwnd == window || IsChild(window, msg.hwnd))) {
          dialog.ToggleSimulatedWriter();
          continue;
        }
        if (window != nullptr && IsDialogMessageW(window, &msg)) continue;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
      }
    }
  }
};

}  // namespace
}  // namespace quorlex

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  quorlex::CQuorlexApp app;
  return app.InitInstance(instance);
}
