// The two forms, Windows and POSIX, of the test helpers in portable_test.h.
// Kept out of the header so that no test source sees the Windows headers'
// macros.

#ifdef _WIN32
#include <windows.h>
#include <knownfolders.h>
#include <shlobj.h>
#else
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "portable_test.h"

namespace quorlex_test {

long ProcessId() {
#ifdef _WIN32
  return static_cast<long>(GetCurrentProcessId());
#else
  return static_cast<long>(getpid());
#endif
}

namespace {

#ifdef _WIN32
std::wstring Wide(const std::string& utf8) {
  if (utf8.empty()) return {};
  const int n = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), int(utf8.size()), nullptr, 0);
  std::wstring out(size_t(n), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), int(utf8.size()), out.data(), n);
  return out;
}
#endif

}  // namespace

// Sets `name` for this process and the programs it starts. Both the C
// runtime's copy (getenv) and, on Windows, the system's are changed.
void SetEnv(const std::string& name, const std::string& value) {
#ifdef _WIN32
  _putenv_s(name.c_str(), value.c_str());
  SetEnvironmentVariableW(Wide(name).c_str(), Wide(value).c_str());
#else
  setenv(name.c_str(), value.c_str(), 1);
#endif
}

void UnsetEnv(const std::string& name) {
#ifdef _WIN32
  _putenv_s(name.c_str(), "");  // an empty value removes it
  SetEnvironmentVariableW(Wide(name).c_str(), nullptr);
#else
  unsetenv(name.c_str());
#endif
}

ScopedEnvVar::ScopedEnvVar(std::string name, const std::optional<std::string>& value) : name_(std::move(name)) {
  if (const char* old = std::getenv(name_.c_str())) old_ = old;
  if (value)
    SetEnv(name_, *value);
  else
    UnsetEnv(name_);
}

ScopedEnvVar::~ScopedEnvVar() {
  if (old_)
    SetEnv(name_, *old_);
  else
    UnsetEnv(name_);
}

TempFolder::TempFolder(const std::string& prefix) {
  static std::atomic<unsigned> counter{0};
  std::random_device random;
  for (int attempt = 0; attempt < 100 && path_.empty(); ++attempt) {
    const std::filesystem::path candidate =
        std::filesystem::temp_directory_path() /
        (prefix + std::to_string(ProcessId()) + "-" + std::to_string(counter++) + "-" + std::to_string(random() % 100000));
    std::error_code ec;
    if (std::filesystem::create_directory(candidate, ec)) path_ = candidate;
  }
  if (path_.empty()) std::abort();  // no temporary folder can be made: nothing can be tested
}

TempFolder::~TempFolder() { RemoveFolder(path_); }

std::string Slurp(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

bool RemoveFolder(const std::filesystem::path& folder) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  for (;;) {
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    if (!std::filesystem::exists(folder, ec)) return true;
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
}

std::string TextOutput(std::string text) {
#ifdef _WIN32
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    out += text[i];
  }
  return out;
#else
  return text;
#endif
}

bool RunningUnderWine() {
#ifdef _WIN32
  const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
  return ntdll != nullptr && GetProcAddress(ntdll, "wine_get_version") != nullptr;
#else
  return false;
#endif
}

// The path of the running test program.
std::filesystem::path SelfPath() {
#ifdef _WIN32
  std::wstring buffer(32768, L'\0');
  const DWORD n = GetModuleFileNameW(nullptr, buffer.data(), DWORD(buffer.size()));
  buffer.resize(n);
  return std::filesystem::path(buffer);
#else
  return std::filesystem::read_symlink("/proc/self/exe");
#endif
}

// The folder where a program started by RunProgram keeps its application
// data (temp.bin): `dir`/data, through XDG_DATA_HOME, on Linux; on Windows
// the user's roaming folder, which no variable moves.
std::filesystem::path ChildDataFolder(const std::filesystem::path& dir) {
#ifdef _WIN32
  (void)dir;
  PWSTR path = nullptr;
  std::filesystem::path folder;
  if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_RoamingAppData, KF_FLAG_CREATE, nullptr, &path)) && path != nullptr)
    folder = std::filesystem::path(std::wstring(path));
  CoTaskMemFree(path);
  return folder;
#else
  return dir / "data";
#endif
}

namespace {

#ifdef _WIN32
// One argument quoted for CommandLineToArgvW and the C runtime's parser.
std::wstring QuoteArgument(const std::wstring& arg) {
  if (!arg.empty() && arg.find_first_of(L" \t\n\v\"") == std::wstring::npos) return arg;
  std::wstring out = L"\"";
  size_t backslashes = 0;
  for (wchar_t c : arg) {
    if (c == L'\\') {
      ++backslashes;
      continue;
    }
    if (c == L'"') {
      out.append(backslashes * 2 + 1, L'\\');
    } else {
      out.append(backslashes, L'\\');
    }
    backslashes = 0;
    out += c;
  }
  out.append(backslashes * 2, L'\\');
  out += L'"';
  return out;
}

// The environment block with the changes made; names compare without
// regard to case, and the block is sorted, as Windows wants it.
std::wstring EnvironmentBlock(const EnvChanges& changes) {
  struct NoCase {
    bool operator()(const std::wstring& a, const std::wstring& b) const {
      return CompareStringOrdinal(a.c_str(), int(a.size()), b.c_str(), int(b.size()), TRUE) == CSTR_LESS_THAN;
    }
  };
  std::map<std::wstring, std::wstring, NoCase> vars;
  std::vector<std::wstring> hidden;  // "=C:=C:\..." entries keep their place
  if (wchar_t* block = GetEnvironmentStringsW()) {
    for (const wchar_t* p = block; *p != L'\0'; p += wcslen(p) + 1) {
      const std::wstring entry(p);
      const size_t eq = entry.find(L'=', 1);
      if (entry[0] == L'=' || eq == std::wstring::npos)
        hidden.push_back(entry);
      else
        vars[entry.substr(0, eq)] = entry.substr(eq + 1);
    }
    FreeEnvironmentStringsW(block);
  }
  for (const auto& [name, value] : changes) {
    if (value.empty())
      vars.erase(Wide(name));
    else
      vars[Wide(name)] = Wide(value);
  }
  std::wstring out;
  for (const std::wstring& h : hidden) out += h + L'\0';
  for (const auto& [name, value] : vars) out += name + L'=' + value + L'\0';
  out += L'\0';
  return out;
}
#endif

}  // namespace

StartedProgram::StartedProgram(const ProgramStart& start) {
#ifdef _WIN32
  std::wstring commandLine;
  for (const std::string& a : start.argv) {
    if (!commandLine.empty()) commandLine += L' ';
    commandLine += QuoteArgument(Wide(a));
  }
  SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
  auto open = [&](const std::filesystem::path& p, DWORD access, DWORD disposition) {
    return CreateFileW(p.wstring().c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, &inherit,
                       disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
  };
  HANDLE in = open(L"NUL", GENERIC_READ, OPEN_EXISTING);
  HANDLE o = open(start.out, GENERIC_WRITE, CREATE_ALWAYS);
  HANDLE e = open(start.err, GENERIC_WRITE, CREATE_ALWAYS);
  auto closeAll = [&] {
    for (HANDLE h : {in, o, e})
      if (h != INVALID_HANDLE_VALUE) CloseHandle(h);
  };
  if (in == INVALID_HANDLE_VALUE || o == INVALID_HANDLE_VALUE || e == INVALID_HANDLE_VALUE) {
    closeAll();
    return;
  }
  STARTUPINFOW si{};
  si.cb = sizeof si;
  si.dwFlags = STARTF_USESTDHANDLES;
  si.hStdInput = in;
  si.hStdOutput = o;
  si.hStdError = e;
  PROCESS_INFORMATION pi{};
  std::wstring block = EnvironmentBlock(start.env);
  const std::wstring dir = start.cwd ? start.cwd->wstring() : std::wstring();
  const BOOL started = CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, TRUE,
                                      CREATE_UNICODE_ENVIRONMENT | CREATE_NO_WINDOW, block.data(),
                                      start.cwd ? dir.c_str() : nullptr, &si, &pi);
  closeAll();
  if (!started) return;
  CloseHandle(pi.hThread);
  process_ = pi.hProcess;
  pid_ = long(pi.dwProcessId);
#else
  const pid_t pid = fork();
  if (pid < 0) return;
  if (pid == 0) {
    if (start.cwd && chdir(start.cwd->c_str()) != 0) _exit(126);
    for (const auto& [key, value] : start.env) {
      if (value.empty())
        unsetenv(key.c_str());
      else
        setenv(key.c_str(), value.c_str(), 1);
    }
    if (!std::freopen("/dev/null", "r", stdin) || !std::freopen(start.out.c_str(), "w", stdout) ||
        !std::freopen(start.err.c_str(), "w", stderr))
      _exit(126);
    if (start.fileLimit > 0) {
      signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails instead
      struct rlimit limit = {rlim_t(start.fileLimit), rlim_t(start.fileLimit)};
      setrlimit(RLIMIT_FSIZE, &limit);
    }
    std::vector<std::string> args = start.argv;
    std::vector<char*> raw;
    for (std::string& a : args) raw.push_back(a.data());
    raw.push_back(nullptr);
    execv(raw[0], raw.data());
    _exit(127);
  }
  pid_ = long(pid);
#endif
}

StartedProgram::~StartedProgram() {
  if (Started() && !status_) Kill();
#ifdef _WIN32
  if (process_ != nullptr) CloseHandle(static_cast<HANDLE>(process_));
#endif
}

bool StartedProgram::Started() const { return pid_ > 0; }

std::optional<int> StartedProgram::Wait(std::chrono::milliseconds limit) {
  if (status_ || !Started()) return status_;
#ifdef _WIN32
  const HANDLE process = static_cast<HANDLE>(process_);
  if (WaitForSingleObject(process, DWORD(limit.count())) != WAIT_OBJECT_0) return std::nullopt;
  DWORD code = 0;
  status_ = GetExitCodeProcess(process, &code) ? int(code) : -1;
#else
  const auto deadline = std::chrono::steady_clock::now() + limit;
  for (;;) {
    int status = 0;
    const pid_t got = waitpid(pid_t(pid_), &status, WNOHANG);
    if (got == pid_t(pid_)) {
      status_ = WIFEXITED(status) ? WEXITSTATUS(status) : WIFSIGNALED(status) ? 128 + WTERMSIG(status) : -1;
      break;
    }
    if (got < 0 && errno != EINTR) {
      status_ = -1;
      break;
    }
    if (std::chrono::steady_clock::now() >= deadline) return std::nullopt;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
#endif
  return status_;
}

void StartedProgram::Kill() {
  if (!Started() || status_) return;
#ifdef _WIN32
  const HANDLE process = static_cast<HANDLE>(process_);
  TerminateProcess(process, 1);
  WaitForSingleObject(process, 10000);
#else
  kill(pid_t(pid_), SIGKILL);
  waitpid(pid_t(pid_), nullptr, 0);
#endif
  status_ = -1;
}

#ifndef _WIN32
void StartedProgram::Signal(int signal) const {
  if (Started() && !status_) kill(pid_t(pid_), signal);
}
#endif

int RunProgram(const std::vector<std::string>& argv, const EnvChanges& env,
               const std::optional<std::filesystem::path>& cwd, const std::filesystem::path& out,
               const std::filesystem::path& err, std::chrono::milliseconds limit) {
  StartedProgram program({argv, env, cwd, out, err});
  if (!program.Started()) return -1;
  const std::optional<int> status = program.Wait(limit);
  if (!status) {
    program.Kill();
    return -1;
  }
  return *status;
}

}  // namespace quorlex_test
