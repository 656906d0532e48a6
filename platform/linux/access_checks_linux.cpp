// The Linux reasons a present writer may not be opened: the device node's
// owner, mode and ACL, the udev rules file, the uaccess tag udev gave the
// node, and the user's session at a seat (uaccess gives the node to the
// active seat session only). udevadm and loginctl are started through the
// launcher, without a shell and under a time limit.
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "quorlex/access_checks.h"
#include "quorlex/child_process.h"
#include "quorlex/open_failure_text.h"
#include "quorlex/tr.h"

namespace quorlex {
namespace {

// Gathers findings on why the user can or cannot open a writer, each marked fine, to be fixed or
// skipped. CheckWriterAccess runs the node, rules file, tag and session checks in turn on one
// Report, and a problem in one check does not stop the next. Commands are run by RunCommand and
// judged by CommandProblem before their output is split by Lines or Words; a command without a
// usable answer leads to a skipped check or an unconfirmed session. The limit below applies to
// each command by itself, so two writers and one seated session mean four commands and waits of up
// to about 20 seconds.
constexpr std::chrono::seconds kCommandLimit{5};
// doctor's lines for people are in the run's language; the commands, paths
// and the rules file's name in them stay as they are.
using i18n::Fill;
using i18n::Tr;

// Inserted after "then" in the longer messages, hence the lower-case start and no full stop.
std::string ReloadHint() {
  return Tr("CliDoctor", "run udevadm control --reload-rules && udevadm trigger, then plug the writer in again");
}

// Where udev reads rules files, in order of precedence; the variable
// QUORLEX_UDEV_RULES_DIRS (a colon-separated list) replaces the list.
std::vector<std::string> RulesDirectories() {
  std::vector<std::string> dirs;
  if (const char* env = std::getenv("QUORLEX_UDEV_RULES_DIRS"); env != nullptr) {
    std::stringstream list(env);
    // Empty items are dropped, so "/a::/b" gives /a and /b. A variable that is set replaces the
    // built-in list even when no directory comes out of it.
    for (std::string dir; std::getline(list, dir, ':');)
      if (!dir.empty()) dirs.push_back(dir);
    return dirs;
  }
  return {"/etc/udev/rules.d", "/run/udev/rules.d", "/usr/local/lib/udev/rules.d", "/usr/lib/udev/rules.d",
          "/lib/udev/rules.d"};
}

// Why a command gave no usable answer, for a SKIP line; empty when it did.
std::string CommandProblem(const std::string& name, const CapturedRun& r, const OutsideText& outside) {
  if (r.startError == ENOENT) return Fill(Tr("CliDoctor", "%1 is not installed"), {name});
  if (r.startError != 0)
    return Fill(Tr("CliDoctor", "%1 cannot be started: %2"), {name, outside(std::strerror(r.startError))});
  // The message spells out the seconds, so it must change together with kCommandLimit, as must its
  // translations.
  if (r.timedOut) return Fill(Tr("CliDoctor", "%1 did not answer within 5 seconds"), {name});
  if (!r.exit.exited) return Fill(Tr("CliDoctor", "%1 ended by signal %2"), {name, std::to_string(r.exit.signal)});
  if (r.exit.code != 0) return Fill(Tr("CliDoctor", "%1 failed (exit status %2)"), {name, std::to_string(r.exit.code)});
  return {};
}

CapturedRun RunCommand(const std::vector<std::string>& argv) { return RunCaptured(argv, kCommandLimit); }

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::stringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Splits at any run of white space, so an empty column leaves no word behind and the later columns
// move left; CheckSeatSession has to allow for that.
std::vector<std::string> Words(const std::string& line) {
  std::vector<std::string> words;
  std::stringstream in(line);
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

// An id without an account is given as its number. The name is copied into the returned string
// because getpwuid may reuse its storage at the next call.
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
  // A negative size (no such attribute, or it cannot be read) also ends here, before the size is
  // turned into an unsigned number below.
  if (size < 4) return Tr("CliDoctor", "none");
  auto le16 = [&](size_t at) { return unsigned(data[at] | data[at + 1] << 8); };
  auto le32 = [&](size_t at) { return unsigned(le16(at) | le16(at + 2) << 16); };
  std::string entries;
  // Entries of 8 bytes follow a 4-byte header: tag, rights and id, low byte first. The bytes 02 00
  // 06 00 E8 03 00 00 give tag 2, rights 6 and id 1000, shown as "user:alice:rw-" if that is
  // alice's id. An incomplete entry at the end is not read.
  for (size_t at = 4; at + 8 <= size_t(size); at += 8) {
    const unsigned tag = le16(at), perm = le16(at + 2), id = le32(at + 4);
    std::string who;
    if (tag == 0x02) who = "user:" + UserName(id);
    if (tag == 0x08) who = "group:" + GroupName(id);
    // Other tags carry no named user or group; the owner, group and others are covered by the mode
    // that CheckNode prints beside this list.
    if (who.empty()) continue;
    const std::string rights = std::string(perm & 4 ? "r" : "-") + (perm & 2 ? "w" : "-") + (perm & 1 ? "x" : "-");
    entries += (entries.empty() ? "" : ",") + who + ":" + rights;
  }
  return entries.empty() ? Tr("CliDoctor", "none") : entries;
}

// The findings, in the order of the report.
class Report {
 public:
  void Ok(const std::string& text) { Add(AccessFinding::Kind::kOk, text); }
  void Fix(const std::string& text) { Add(AccessFinding::Kind::kFix, text); }
  void Skip(const std::string& text) { Add(AccessFinding::Kind::kSkip, text); }
  std::vector<AccessFinding> Take() { return std::move(findings_); }

 private:
  void Add(AccessFinding::Kind kind, const std::string& text) { findings_.push_back({kind, text}); }
  std::vector<AccessFinding> findings_;
};

void CheckNode(Report& report, const std::string& node, bool simulated, const OutsideText& outside) {
  const std::string path = outside(node);
  if (simulated) {
    report.Skip(Fill(Tr("CliDoctor", "node %1: a simulated writer has no device node"), {path}));
    return;
  }
  struct stat st {};
  if (stat(node.c_str(), &st) != 0) {
    report.Skip(Fill(Tr("CliDoctor", "node %1 cannot be examined: %2"), {path, outside(std::strerror(errno))}));
    return;
  }
  char mode[8];
  std::snprintf(mode, sizeof mode, "%04o", unsigned(st.st_mode & 07777));
  const std::string owner = outside(UserName(st.st_uid) + ":" + GroupName(st.st_gid)),
                    acl = outside(AclEntries(node)), user = outside(UserName(geteuid()));
  // The system is asked instead of working it out from the mode, so ACL entries count too. Both
  // rights are needed: read access alone still leads to the fix.
  if (access(node.c_str(), R_OK | W_OK) == 0) {
    report.Ok(Fill(Tr("CliDoctor", "node %1: owner %2, mode %3, ACL %4; %5 may read and write it"),
                   {path, owner, mode, acl, user}));
  } else {
    report.Fix(Fill(Tr("CliDoctor", "node %1: owner %2, mode %3, ACL %4; %5 may not read and write it: install %6 "
                                    "so that udev gives the user at the desk access, and plug the writer in again"),
                    {path, owner, mode, acl, user, kRulesFileName}));
  }
}

void CheckRulesFile(Report& report, const OutsideText& outside) {
  for (const std::string& dir : RulesDirectories()) {
    const std::string path = dir + "/" + kRulesFileName;
    struct stat st {};
    // stat follows links, so a link to /dev/null shows up as a device, not a regular file, and
    // counts as masking below. A directory without the file passes the search on to the next one.
    if (stat(path.c_str(), &st) != 0) continue;
    // The first file of that name wins; an empty one (or /dev/null) masks
    // the rule.
    if (!S_ISREG(st.st_mode) || st.st_size == 0) {
      report.Fix(Fill(Tr("CliDoctor", "%1 masks the rule (empty file or link to /dev/null): remove it, then %2"),
                      {outside(path), ReloadHint()}));
      return;
    }
    report.Ok(Fill(Tr("CliDoctor", "%1 is installed: %2"), {kRulesFileName, outside(path)}));
    return;
  }
  std::string where;
  for (const std::string& dir : RulesDirectories()) where += (where.empty() ? "" : ", ") + dir;
  report.Fix(Fill(Tr("CliDoctor", "%1 is not installed where udev reads it (%2): copy it to /etc/udev/rules.d/ (see "
                                  "the user guide), then %3"),
                  {kRulesFileName, outside(where), ReloadHint()}));
}

// Each writer gets its own finding, and a failed query for one does not keep the others from being
// asked. udevadm receives the path unchanged; only the text for the report goes through `outside`.
void CheckUaccessTag(Report& report, const std::vector<std::string>& writers, const OutsideText& outside) {
  if (writers.empty()) {
    report.Skip(Tr("CliDoctor", "uaccess tag: no writer node to ask udev about"));
    return;
  }
  for (const std::string& path : writers) {
    const CapturedRun r = RunCommand({"udevadm", "info", "--query=property", "--name=" + path});
    if (const std::string problem = CommandProblem("udevadm", r, outside); !problem.empty()) {
      report.Skip(Fill(Tr("CliDoctor", "uaccess tag of %1 not checked: %2"), {outside(path), problem}));
      continue;
    }
    bool tagged = false;
    for (const std::string& line : Lines(r.out)) {
      for (const char* key : {"TAGS=", "CURRENT_TAGS="}) {
        // The key must start the line, which is why CURRENT_TAGS= needs an entry of its own. The
        // colons on both sides match the whole tag: ":seat:uaccess:" counts, ":uaccess2:" does
        // not.
        if (line.rfind(key, 0) == 0 && line.find(":uaccess:") != std::string::npos) tagged = true;
      }
    }
    if (tagged) {
      report.Ok(Fill(Tr("CliDoctor", "udev gave %1 the uaccess tag"), {outside(path)}));
    } else {
      report.Fix(Fill(Tr("CliDoctor", "udev did not give %1 the uaccess tag: install %2, then %3"),
                      {outside(path), kRulesFileName, ReloadHint()}));
    }
  }
}

// One active session at a seat is enough and ends the search. Otherwise the advice depends on
// whether any seated session was found: switch to it, or log in at the machine.
void CheckSeatSession(Report& report, const OutsideText& outside) {
  const CapturedRun list = RunCommand({"loginctl", "list-sessions", "--no-legend", "--no-pager"});
  if (const std::string problem = CommandProblem("loginctl", list, outside); !problem.empty()) {
    report.Skip(Fill(Tr("CliDoctor", "seat session not checked: %1"), {problem}));
    return;
  }
  const std::string uid = std::to_string(getuid()), user = outside(UserName(getuid()));
  std::vector<std::string> seated;
  for (const std::string& line : Lines(list.out)) {
    // SESSION UID USER SEAT TTY; the seat column is empty for remote logins.
    const std::vector<std::string> w = Words(line);
    // With an empty seat column the terminal moves into its place: "3 1000 alice pts/0" has four
    // words, but the fourth does not begin with "seat", so the line is passed over.
    if (w.size() < 4 || w[1] != uid || w[3].rfind("seat", 0) != 0) continue;
    // The "--" ends the options, so a session name read from the listing cannot be taken for one.
    const CapturedRun show =
        RunCommand({"loginctl", "show-session", "--property=Active", "--value", "--no-pager", "--", w[0]});
    if (CommandProblem("loginctl", show, outside).empty() && Words(show.out) == std::vector<std::string>{"yes"}) {
      report.Ok(Fill(Tr("CliDoctor", "session %1 of %2 is active at %3"), {outside(w[0]), user, outside(w[3])}));
      return;
    }
    // A session whose state could not be read also lands here and counts as not active.
    seated.push_back(w[0]);
  }
  if (!seated.empty()) {
    report.Fix(Fill(Tr("CliDoctor", "the sessions of %1 at a seat are not in the foreground: switch to it (uaccess "
                                    "gives the writer to the active session only)"),
                    {user}));
  } else {
    report.Fix(Fill(Tr("CliDoctor", "%1 has no session at a seat (a remote login does not count): log in at the "
                                    "machine itself, where uaccess gives the writer to the user at the desk"),
                    {user}));
  }
}

}  // namespace

// Without writer paths there are no node findings and the tag check is skipped with one line,
// while the rules file and the session are still examined.
std::vector<AccessFinding> CheckWriterAccess(const std::vector<std::string>& writerPaths, bool simulated,
                                             const OutsideText& outside) {
  Report report;
  for (const std::string& path : writerPaths) CheckNode(report, path, simulated, outside);
  CheckRulesFile(report, outside);
  CheckUaccessTag(report, writerPaths, outside);
  CheckSeatSession(report, outside);
  return report.Take();
}

}  // namespace quorlex
