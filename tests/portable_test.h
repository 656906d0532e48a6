// Small helpers that let one test source run on Linux and on Windows: the
// process id, setting and removing environment variables, a temporary
// folder of its own, reading a whole file, this program's path, the folder
// where a program keeps temp.bin, and running a program with its output in
// files. Their Windows
// and POSIX forms are in portable_test.cpp.
#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace quorlex_test {

long ProcessId();

// Sets `name` for this process and the programs it starts. Both the C
// runtime's copy (getenv) and, on Windows, the system's are changed.
void SetEnv(const std::string& name, const std::string& value);
void UnsetEnv(const std::string& name);

// Sets (or, with nullopt, removes) a variable for one scope.
class ScopedEnvVar {
 public:
  ScopedEnvVar(std::string name, const std::optional<std::string>& value);
  ~ScopedEnvVar();
  ScopedEnvVar(const ScopedEnvVar&) = delete;
  ScopedEnvVar& operator=(const ScopedEnvVar&) = delete;

 private:
  std::string name_;
  std::optional<std::string> old_;
};

// A new, empty folder under the system's temporary folder, removed with
// everything in it when the object goes.
class TempFolder {
 public:
  explicit TempFolder(const std::string& prefix = "quorlex-test-");
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// The whole of the file at `path`, byte for byte; empty when it cannot be
// read.
std::string Slurp(const std::filesystem::path& path);

// Removes `folder` and everything in it. On Windows a program that has
// just ended may hold its files a moment longer, so a failed removal is
// tried again for up to five seconds. True when the folder is gone.
bool RemoveFolder(const std::filesystem::path& folder);

// True when this Windows program runs under Wine.
bool RunningUnderWine();

// The path of the running test program.
std::filesystem::path SelfPath();

// The folder where a program started by RunProgram keeps its application
// data (temp.bin): `dir`/data, through XDG_DATA_HOME, on Linux; on Windows
// the user's roaming folder, which no variable moves.
std::filesystem::path ChildDataFolder(const std::filesystem::path& dir);

// A program's text output as the tests compare it: Windows programs end
// their lines in "\r\n" (the C runtime's text mode); those become "\n".
std::string TextOutput(std::string text);

// The environment a started program gets: the current one with `changes`
// applied in order (an empty value removes the variable).
using EnvChanges = std::vector<std::pair<std::string, std::string>>;

// How a test starts a program: `argv` (argv[0] a path to the program)
// without a shell, standard input empty, standard output and error written
// to the files `out` and `err`, in `cwd` when given. With `fileLimit` > 0
// (POSIX) the program may write no file beyond that many bytes: a write
// past it fails.
struct ProgramStart {
  std::vector<std::string> argv;
  EnvChanges env;
  std::optional<std::filesystem::path> cwd;
  std::filesystem::path out, err;
  long fileLimit = 0;
};

// One started program; one still running when the object goes is killed
// and collected.
class StartedProgram {
 public:
  explicit StartedProgram(const ProgramStart& start);
  ~StartedProgram();
  StartedProgram(const StartedProgram&) = delete;
  StartedProgram& operator=(const StartedProgram&) = delete;

  bool Started() const;
  long Pid() const { return pid_; }
  // Its exit status (128 + the signal's number when a signal ended it),
  // once it has ended within `limit`; nullopt while it still runs.
  std::optional<int> Wait(std::chrono::milliseconds limit);
  // Ends it at once and collects it.
  void Kill();
#ifndef _WIN32
  void Signal(int signal) const;
#endif

 private:
  long pid_ = -1;
  void* process_ = nullptr;  // the process's handle, on Windows
  std::optional<int> status_;
};

// Runs a program to its end (see ProgramStart). Returns its exit status, or
// -1 when it could not start or did not end within `limit` (it is then
// killed).
int RunProgram(const std::vector<std::string>& argv, const EnvChanges& env,
               const std::optional<std::filesystem::path>& cwd, const std::filesystem::path& out,
               const std::filesystem::path& err, std::chrono::milliseconds limit);

}  // namespace quorlex_test
