// quorlex: the window program. CQuorlexApp chooses the language (--language,
// else the Language setting, else the system's), owns the QApplication,
// runs the main dialog modally and ends the process when the dialog closes.
// With --simulate the dialog runs against the simulated writer, so the
// whole job can be tried without hardware.
#include <QApplication>
#include <QIcon>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "quorlex/about_dlg.h"
#include "quorlex/app_command_line.h"
#include "quorlex/artwork.h"
#include "quorlex/qt_language.h"
#include "quorlex/quorlex_dlg.h"
#include "quorlex/simulated_writer.h"
#include "quorlex/tr.h"
#include "quorlex/ui_languages.h"
#include "quorlex/update_settings.h"

namespace quorlex {

class CQuorlexApp {
 public:
  CQuorlexApp(int& argc, char** argv) : m_argc(argc), m_argv(argv) {}

  // Returns the process's exit code: 0 after the dialog has closed, or
  // after --help and --version; 2 for a command line that cannot be used.
  int InitInstance() {
    std::vector<std::string> args(m_argv + 1, m_argv + m_argc);
    AppCommandLine command = ParseAppCommandLine(args);
    // The language first, before any text is made.
    i18n::SetLanguage(StartLanguage(command, ReadLanguageSetting(), SystemUiLanguages()));
    // A refusal is told in that language.
    if (command.action == AppCommandLine::Action::kError) command = ParseAppCommandLine(args);
    switch (command.action) {
      case AppCommandLine::Action::kHelp:
        std::fputs(AppHelpText().c_str(), stdout);
        return 0;
      case AppCommandLine::Action::kVersion:
        std::printf("%s\n", kQuorlexVersionText);
        return 0;
      case AppCommandLine::Action::kError:
        std::fputs(AppCommandLineErrorText(command).c_str(), stderr);
        return 2;
      case AppCommandLine::Action::kRun:
        break;
    }

    QApplication application(m_argc, m_argv);
    UseQtTranslations(i18n::CurrentLanguage());  // absent ones leave Qt's texts in English
    InitArtworkResources();
    QApplication::setWindowIcon(QIcon(IDR_MAINFRAME));

    QuorlexDlgOptions options;
    if (command.simulate) {
      options.simulator = std::make_shared<SimulatedWriter>(command.simOptions);
      options.watchDevices = false;
      const std::string traceError = options.simulator->TraceError();
      if (!traceError.empty()) std::fprintf(stderr, "quorlex: %s\n", traceError.c_str());
    }
    CQuorlexDlg dialog(std::move(options));
    dialog.exec();
    return 0;
  }

 private:
  int& m_argc;
  char** m_argv;
};

}  // namespace quorlex

int main(int argc, char** argv) {
  quorlex::CQuorlexApp app(argc, argv);
  return app.InitInstance();
}
