// quorlex-cli doctor. Each check prints one line that starts with
//   OK    the check passed,
//   FIX   it failed, followed by what to do,
//   SKIP  it could not be made (a command missing, no node to look at),
//   INFO  a fact worth having in a report (library versions).
// External programs (udevadm, loginctl) are started without a shell, with
// their answers read through a pipe under a time limit; whatever they or
// the system say is escaped before it is printed.
#include "doctor.h"

#include <fcntl.h>
#include <grp.h>
#include <hidapi/hidapi.h>
#include <poll.h>
#include <pwd.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#ifdef QUORLEX_DOCTOR_QT
#include <QtGlobal>
#endif

#include "quorlex/messages.h"
#include "quorlex/open_failure_text.h"
#include "quorlex/terminal_text.h"
#include "quorlex/writer_core.h"

extern char** environ;

namespace quorlex {
namespace {

constexpr std::chrono::seconds kCommandLimit{5};
constexpr const char* kReloadHint =
    "run udevadm control --reload-rules && udevadm trigger, then plug the writer in again";

// Where udev reads rules files, in order of precedence; the variable
// QUORLEX_UDEV_RULES_DIRS (a colon-separated list) replaces the list.
std::vector<std::string> RulesDirectories() {
  std::vector<std::string> dirs;
  if (const char* env = std::getenv("QUORLEX_UDEV_RULES_DIRS"); env != nullptr) {
    std::stringstream list(env);
    for (std::string dir; std::getline(list, dir, ':');)
      if (!dir.empty()) dirs.push_back(dir);
    return dirs;
  }
  return {"/etc/udev/rules.d", "/run/udev/rules.d", "/usr/local/lib/udev/rules.d", "/usr/lib/udev/rules.d",
          "/lib/udev/rules.d"};
}

struct CommandResult {
  int spawnError = 0;  // errno of a failed start (ENOENT: not installed)
  bool timedOut = false;
  int exitCode = -1;   // -1 when it did not exit normally
  std::string out;
};

// Runs a program (searched in PATH) with the arguments, standard input and
// error closed to /dev/null, and collects its standard output.
CommandResult RunCommand(const std::vector<std::string>& args) {
  CommandResult result;
  int pipeFds[2];
  if (pipe2(pipeFds, O_CLOEXEC) != 0) {
    result.spawnError = errno;
    return result;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 1);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  result.spawnError = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(pipeFds[1]);
  if (result.spawnError != 0) {
    close(pipeFds[0]);
    return result;
  }
  const auto deadline = std::chrono::steady_clock::now() + kCommandLimit;
  char buffer[4096];
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) {
      result.timedOut = true;
      kill(pid, SIGKILL);
      break;
    }
    pollfd p{pipeFds[0], POLLIN, 0};
    if (poll(&p, 1, int(left.count())) < 0 && errno != EINTR) break;
    if (p.revents == 0) continue;
    const ssize_t n = read(pipeFds[0], buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    if (result.out.size() < (1u << 20)) result.out.append(buffer, size_t(n));
  }
  close(pipeFds[0]);
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  if (!result.timedOut && WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
  return result;
}

// Why a command gave no usable answer, for a SKIP line; empty when it did.
std::string CommandProblem(const std::string& name, const CommandResult& r) {
  if (r.spawnError == ENOENT) return name + " is not installed";
  if (r.spawnError != 0) return name + " cannot be started: " + std::strerror(r.spawnError);
  if (r.timedOut) return name + " did not answer within 5 seconds";
  if (r.exitCode != 0) return name + " failed (exit status " + std::to_string(r.exitCode) + ")";
  return {};
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::stringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::vector<std::string> Words(const std::string& line) {
  std::vector<std::string> words;
  std::stringstream in(line);
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

std::string UserName(uid_t uid) {
  if (const passwd* pw = getpwuid(uid); pw != nullptr) return pw->pw_name;
  return std::to_string(uid);
}

std::string GroupName(gid_t gid) {
  if (const group* gr = getgrgid(gid); gr != nullptr) return gr->gr_name;
  return std::to_string(gid);
}

// The named entries of a file's access ACL ("user:alice:rw-"), read from
// its extended attribute; "none" when it has none.
std::string AclEntries(const std::string& path) {
  std::vector<unsigned char> data(1024);
  const ssize_t size = getxattr(path.c_str(), "system.posix_acl_access", data.data(), data.size());
  if (size < 4) return "none";
  auto le16 = [&](size_t at) { return unsigned(data[at] | data[at + 1] << 8); };
  auto le32 = [&](size_t at) { return unsigned(le16(at) | le16(at + 2) << 16); };
  std::string entries;
  for (size_t at = 4; at + 8 <= size_t(size); at += 8) {
    const unsigned tag = le16(at), perm = le16(at + 2), id = le32(at + 4);
    std::string who;
    if (tag == 0x02) who = "user:" + UserName(id);
    if (tag == 0x08) who = "group:" + GroupName(id);
    if (who.empty()) continue;
    const std::string rights = std::string(perm & 4 ? "r" : "-") + (perm & 2 ? "w" : "-") + (perm & 1 ? "x" : "-");
    entries += (entries.empty() ? "" : ",") + who + ":" + rights;
  }
  return entries.empty() ? "none" : entries;
}

class Report {
 public:
  explicit Report(std::ostream& out) : out_(out) {}
  void Ok(const std::string& text) { Line("OK  ", text); }
  void Fix(const std::string& text) { Line("FIX ", text); }
  void Skip(const std::string& text) { Line("SKIP", text); }
  void Info(const std::string& text) { Line("INFO", text); }

 private:
  void Line(const char* mark, const std::string& text) { out_ << mark << "  " << EscapeForTerminal(text) << "\n"; }
  std::ostream& out_;
};

struct Writer {
  std::string path;
  int openError = 0;  // 0: it opened
};

void CheckNode(Report& report, const Writer& writer, bool simulated) {
  if (simulated) {
    report.Skip("node " + writer.path + ": a simulated writer has no device node");
    return;
  }
  struct stat st {};
  if (stat(writer.path.c_str(), &st) != 0) {
    report.Skip("node " + writer.path + " cannot be examined: " + std::strerror(errno));
    return;
  }
  char mode[8];
  std::snprintf(mode, sizeof mode, "%04o", unsigned(st.st_mode & 07777));
  const std::string facts = "node " + writer.path + ": owner " + UserName(st.st_uid) + ":" + GroupName(st.st_gid) +
                            ", mode " + mode + ", ACL " + AclEntries(writer.path);
  if (access(writer.path.c_str(), R_OK | W_OK) == 0) {
    report.Ok(facts + "; " + UserName(geteuid()) + " may read and write it");
  } else {
    report.Fix(facts + "; " + UserName(geteuid()) + " may not read and write it: install " + kRulesFileName +
               " so that udev gives the user at the desk access, and plug the writer in again");
  }
}

void CheckRulesFile(Report& report) {
  for (const std::string& dir : RulesDirectories()) {
    const std::string path = dir + "/" + kRulesFileName;
    struct stat st {};
    if (stat(path.c_str(), &st) != 0) continue;
    // The first file of that name wins; an empty one (or /dev/null) masks
    // the rule.
    if (!S_ISREG(st.st_mode) || st.st_size == 0) {
      report.Fix(path + " masks the rule (empty file or link to /dev/null): remove it, then " + kReloadHint);
      return;
    }
    report.Ok(std::string(kRulesFileName) + " is installed: " + path);
    return;
  }
  std::string where;
  for (const std::string& dir : RulesDirectories()) where += (where.empty() ? "" : ", ") + dir;
  report.Fix(std::string(kRulesFileName) + " is not installed where udev reads it (" + where + "): copy it to " +
             "/etc/udev/rules.d/ (see the user guide), then " + kReloadHint);
}

void CheckUaccessTag(Report& report, const std::vector<Writer>& writers) {
  if (writers.empty()) {
    report.Skip("uaccess tag: no writer node to ask udev about");
    return;
  }
  for (const Writer& writer : writers) {
    const CommandResult r = RunCommand({"udevadm", "info", "--query=property", "--name=" + writer.path});
    if (const std::string problem = CommandProblem("udevadm", r); !problem.empty()) {
      report.Skip("uaccess tag of " + writer.path + " not checked: " + problem);
      continue;
    }
    bool tagged = false;
    for (const std::string& line : Lines(r.out)) {
      for (const char* key : {"TAGS=", "CURRENT_TAGS="}) {
        if (line.rfind(key, 0) == 0 && line.find(":uaccess:") != std::string::npos) tagged = true;
      }
    }
    if (tagged) {
      report.Ok("udev gave " + writer.path + " the uaccess tag");
    } else {
      report.Fix("udev did not give " + writer.path + " the uaccess tag: install " + kRulesFileName + ", then " +
                 kReloadHint);
    }
  }
}

void CheckSeatSession(Report& report) {
  const CommandResult list = RunCommand({"loginctl", "list-sessions", "--no-legend", "--no-pager"});
  if (const std::string problem = CommandProblem("loginctl", list); !problem.empty()) {
    report.Skip("seat session not checked: " + problem);
    return;
  }
  const std::string uid = std::to_string(getuid());
  std::vector<std::string> seated;
  for (const std::string& line : Lines(list.out)) {
    // SESSION UID USER SEAT TTY; the seat column is empty for remote logins.
    const std::vector<std::string> w = Words(line);
    if (w.size() < 4 || w[1] != uid || w[3].rfind("seat", 0) != 0) continue;
    const CommandResult show =
        RunCommand({"loginctl", "show-session", w[0], "--property=Active", "--value", "--no-pager"});
    if (CommandProblem("loginctl", show).empty() && Words(show.out) == std::vector<std::string>{"yes"}) {
      report.Ok("session " + w[0] + " of " + UserName(getuid()) + " is active at " + w[3]);
      return;
    }
    seated.push_back(w[0]);
  }
  if (!seated.empty()) {
    report.Fix("the sessions of " + UserName(getuid()) + " at a seat are not in the foreground: switch to it " +
               "(uaccess gives the writer to the active session only)");
  } else {
    report.Fix(UserName(getuid()) + " has no session at a seat (a remote login does not count): log in at the " +
               "machine itself, where uaccess gives the writer to the user at the desk");
  }
}

}  // namespace

int RunDoctor(IHidBackend& backend, bool simulated, std::ostream& out) {
  Report report(out);
  std::vector<Writer> writers;
  for (const HidDeviceInfo& info : backend.Enumerate()) {
    if (info.vendorId != WRITER_VID || info.productId != WRITER_PID) continue;
    Writer writer{info.path, 0};
    std::unique_ptr<IHidDevice> device = backend.Open(info.path, &writer.openError);
    if (device) writer.openError = 0;
    else if (writer.openError == 0) writer.openError = EIO;
    writers.push_back(writer);
  }
  bool anyOpens = false;
  if (writers.empty()) {
    report.Fix("no writer found (0416:a316): check the cable, and tie the update pin to ground before plugging "
               "the writer in");
  }
  for (const Writer& writer : writers) {
    if (writer.openError == 0) {
      anyOpens = true;
      report.Ok("writer " + writer.path + " can be opened");
    } else if (writer.openError == EACCES || writer.openError == EPERM) {
      report.Fix("writer " + writer.path + " was found but cannot be opened: permission denied; install " +
                 kRulesFileName + " (see the user guide) and plug the writer in again");
    } else {
      report.Fix("writer " + writer.path + " was found but cannot be opened: " + OpenErrorReason(writer.openError) +
                 "; plug the writer in again");
    }
  }
  for (const Writer& writer : writers) CheckNode(report, writer, simulated);
  CheckRulesFile(report);
  CheckUaccessTag(report, writers);
  CheckSeatSession(report);

  const char* hidapi = hid_version_str();
  report.Info(std::string("hidapi ") + (hidapi != nullptr ? hidapi : "(unknown)"));
#ifdef QUORLEX_DOCTOR_QT
  report.Info(std::string("Qt ") + qVersion() + " (the window's toolkit)");
#else
  report.Info("Qt not used: built without the window");
#endif
  out.flush();
  if (anyOpens) return kDoctorWriterOpens;
  return writers.empty() ? kDoctorNoWriter : kDoctorCannotOpen;
}

}  // namespace quorlex
