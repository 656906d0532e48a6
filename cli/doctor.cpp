// quorlex-cli doctor. Each check prints one line that starts with
//   OK    the check passed,
//   FIX   it failed, followed by what to do,
//   SKIP  it could not be made (a command missing, no node to look at),
//   INFO  a fact worth having in a report (library versions).
// The writers are checked here; the system's own reasons (device node,
// rules, session) come from the platform's access checks. Whatever the
// system or other programs say is escaped before it goes into a line; the
// lines themselves are in the run's language and printed as they are.
#include "doctor.h"

#include <hidapi/hidapi.h>

#include <cerrno>
#include <memory>
#include <string>
#include <vector>

#ifdef QUORLEX_DOCTOR_QT
#include <QtGlobal>
#endif

#include "quorlex/access_checks.h"
#include "quorlex/open_failure_text.h"
#include "quorlex/terminal_text.h"
#include "quorlex/tr.h"
#include "quorlex/writer_core.h"
#include "writer_filter.h"

namespace quorlex {
namespace {

using i18n::Fill;
using i18n::Tr;

class Report {
 public:
  explicit Report(std::ostream& out) : out_(out) {}
  void Ok(const std::string& text) { Line("OK  ", text); }
  void Fix(const std::string& text) { Line("FIX ", text); }
  void Skip(const std::string& text) { Line("SKIP", text); }
  void Info(const std::string& text) { Line("INFO", text); }
  void Add(const AccessFinding& finding) {
    static const char* const kMarks[] = {"OK  ", "FIX ", "SKIP", "INFO"};
    Line(kMarks[int(finding.kind)], finding.text);
  }

 private:
  void Line(const char* mark, const std::string& text) { out_ << mark << "  " << text << "\n"; }
  std::ostream& out_;
};

struct Writer {
  std::string path;
  int openError = 0;  // 0: it opened
};

}  // namespace

int RunDoctor(IHidBackend& backend, bool simulated, std::ostream& out) {
  Report report(out);
  std::vector<Writer> writers;
  for (const HidDeviceInfo& info : FindWriters(backend)) {
    Writer writer{info.path, 0};
    std::unique_ptr<IHidDevice> device = backend.Open(info.path, &writer.openError);
    if (device) writer.openError = 0;
    else if (writer.openError == 0) writer.openError = EIO;
    writers.push_back(writer);
  }
  bool anyOpens = false;
  if (writers.empty()) {
    report.Fix(Tr("Cli", "no writer found (0416:a316): check the cable, and tie the update pin to ground before "
                         "plugging the writer in"));
  }
  for (const Writer& writer : writers) {
    const std::string path = EscapeForTerminal(writer.path);
    if (writer.openError == 0) {
      anyOpens = true;
      report.Ok(Fill(Tr("Cli", "writer %1 can be opened"), {path}));
#ifdef _WIN32
    } else if (writer.openError == EBUSY) {
      report.Fix(Fill(Tr("Cli", "writer %1 was found but cannot be opened: %2; close that program and try again"),
                      {path, EscapeForTerminal(OpenErrorReason(writer.openError))}));
#else
    } else if (writer.openError == EACCES || writer.openError == EPERM) {
      report.Fix(Fill(Tr("Cli", "writer %1 was found but cannot be opened: permission denied; install %2 (see the "
                              "user guide) and plug the writer in again"),
                      {path, kRulesFileName}));
#endif
    } else {
      report.Fix(Fill(Tr("Cli", "writer %1 was found but cannot be opened: %2; plug the writer in again"),
                      {path, EscapeForTerminal(OpenErrorReason(writer.openError))}));
    }
  }
  std::vector<std::string> paths;
  for (const Writer& writer : writers) paths.push_back(writer.path);
  for (const AccessFinding& finding :
       CheckWriterAccess(paths, simulated, [](std::string_view text) { return EscapeForTerminal(text); }))
    report.Add(finding);

  const char* hidapi = hid_version_str();
  report.Info(hidapi != nullptr ? "hidapi " + EscapeForTerminal(hidapi) : "hidapi " + Tr("Cli", "(unknown)"));
#ifdef QUORLEX_DOCTOR_QT
  report.Info(Fill(Tr("Cli", "Qt %1 (the window's toolkit)"), {qVersion()}));
#else
  report.Info(Tr("Cli", "Qt not used: built without the window"));
#endif
  out.flush();
  if (anyOpens) return kDoctorWriterOpens;
  return writers.empty() ? kDoctorNoWriter : kDoctorCannotOpen;
}

}  // namespace quorlex
