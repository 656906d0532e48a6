// quorlex-cli.exe watch under Wine, beside the session table that every
// system runs (watch_session_test.cpp): sessions whose first attempt's
// process this test holds before its first instruction or robs of its
// report, as watch's debugger, each checked as the table's are; and how
// this test gives watch a Ctrl-C, through a console shared with it, for
// the Ctrl-C contract test that every system runs
// (watch_interrupt_test.cpp).
#include <gtest/gtest.h>
#include <windows.h>
#include <winternl.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "cli/interruptible_watch.h"
#include "cli/run_cli.h"
#include "cli/watch_csv.h"
#include "cli/watch_session_cases.h"
#include "portable_test.h"

namespace fs = std::filesystem;
using quorlex_test::Csv;
using quorlex_test::ParseCsv;
using quorlex_test::Records;
using Record = quorlex_test::WatchRecord;

namespace {

// What a case does to the first attempt's process, which this test sees
// made before it runs its first instruction (watch runs under this test as
// its debugger).
enum class FirstAttempt {
  kLeftAlone,
  kHeld,        // its thread suspended for good, as Wine has been seen to leave a new process
  kReportLost,  // its standard output taken away: its report never comes
  // Its report comes, then it is held for good as it starts to exit (a
  // breakpoint on ExitProcess that this test never answers, with watch
  // itself let go), as Wine was once seen to hold a process in its exit.
  kHeldAtItsEnd,
};

// A session of the table's kind whose first attempt this test treats as
// `firstAttempt` says.
struct DebuggedCase {
  quorlex_test::SessionCase session;
  FirstAttempt firstAttempt;
};

const std::vector<DebuggedCase>& Cases() {
  static const std::vector<DebuggedCase> cases = {
      // Ended when it has not come up within watch's limit (15 s), and the
      // writer, never touched, started again: one attempt, a success.
      {{"AttemptThatNeverComesUpIsStartedAgain", "count=1", {"--count", "1"}, 0, {"sim-1:success"}, nullptr},
       FirstAttempt::kHeld},
      // No report: the error is the last line the attempt printed, without
      // the CR of its line end.
      {{"ReportLostErrorFromTheAttemptsLastLine", "count=1,version=34,spoil=2013", {"--count", "1"}, 1,
        {"sim-1:transfer-failed"},
        [](const std::vector<Record>& rows) {
          ASSERT_EQ(rows.size(), 1u);
          EXPECT_EQ(rows[0].at("error").rfind("Verification failed: ", 0), 0u) << rows[0].at("error");
          EXPECT_EQ(rows[0].at("error").back(), '.') << rows[0].at("error");
        }},
       FirstAttempt::kReportLost},
      // Ended a few seconds after its report, its row written from it.
      {{"AttemptThatNeverEndsAfterItsReportIsEnded", "count=1", {"--count", "1"}, 0, {"sim-1:success"},
        [](const std::vector<Record>& rows) {
          ASSERT_EQ(rows.size(), 1u);
          EXPECT_EQ(rows[0].at("writer_checksum"), rows[0].at("image_checksum"));
        }},
       FirstAttempt::kHeldAtItsEnd},
  };
  return cases;
}

// Changes the standard output the process `pid`, stopped before its first
// instruction, will find: none, so its report goes nowhere.
bool TakeStandardOutput(DWORD pid) {
  using QueryProcess = NTSTATUS(NTAPI*)(HANDLE, PROCESSINFOCLASS, PVOID, ULONG, PULONG);
  const auto query = reinterpret_cast<QueryProcess>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "NtQueryInformationProcess")));
  HANDLE process = OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ | PROCESS_VM_WRITE | PROCESS_VM_OPERATION,
                               FALSE, pid);
  if (process == nullptr) return false;
  if (query == nullptr) {
    CloseHandle(process);
    return false;
  }
  PROCESS_BASIC_INFORMATION basic{};
  PVOID parameters = nullptr;
  bool ok = query(process, ProcessBasicInformation, &basic, sizeof basic, nullptr) >= 0 &&
            ReadProcessMemory(process, reinterpret_cast<char*>(basic.PebBaseAddress) + offsetof(PEB, ProcessParameters),
                              &parameters, sizeof parameters, nullptr) &&
            parameters != nullptr;
  if (ok) {
    // The standard handles follow the console's handle and flags:
    // input, output, error.
    const HANDLE none = nullptr;
    char* output = static_cast<char*>(parameters) + offsetof(RTL_USER_PROCESS_PARAMETERS, Reserved2) + 3 * sizeof(PVOID);
    ok = WriteProcessMemory(process, output, &none, sizeof none, nullptr);
  }
  CloseHandle(process);
  return ok;
}

bool IsQuorlexCli(HANDLE process) {
  wchar_t name[MAX_PATH];
  DWORD size = MAX_PATH;
  if (!QueryFullProcessImageNameW(process, 0, name, &size)) return false;
  return fs::path(std::wstring(name, size)).filename() == fs::path(QUORLEX_CLI).filename();
}

// Starts `commandLine` with `flags`, its input from NUL and its output and
// error in the files named, in a new job (*job) that ends it and every
// process it starts when the job's handle is closed or terminated. Returns
// the process, or null when it could not be started.
HANDLE StartInJob(std::wstring commandLine, const fs::path& outPath, const fs::path& errPath, DWORD flags,
                  HANDLE* job) {
  SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
  HANDLE out = CreateFileW(outPath.wstring().c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit,
                           CREATE_ALWAYS, 0, nullptr);
  HANDLE err = CreateFileW(errPath.wstring().c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit,
                           CREATE_ALWAYS, 0, nullptr);
  HANDLE in = CreateFileW(L"NUL", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit, OPEN_EXISTING, 0,
                          nullptr);
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = in;
  startup.hStdOutput = out;
  startup.hStdError = err;
  PROCESS_INFORMATION info{};
  *job = CreateJobObjectW(nullptr, nullptr);
  JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
  limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
  if (*job != nullptr) SetInformationJobObject(*job, JobObjectExtendedLimitInformation, &limits, sizeof limits);
  const BOOL started = CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, TRUE, flags | CREATE_SUSPENDED,
                                      nullptr, nullptr, &startup, &info);
  for (HANDLE h : {in, out, err})
    if (h != INVALID_HANDLE_VALUE) CloseHandle(h);
  if (!started) return nullptr;
  if (*job != nullptr) AssignProcessToJobObject(*job, info.hProcess);
  ResumeThread(info.hThread);
  CloseHandle(info.hThread);
  return info.hProcess;
}

// Runs quorlex-cli `args` with this test as its debugger, its output in
// files in `dir`, and does to the first process it starts what `what` says.
// Every process it starts is in a job that ends them all on the way out.
quorlex_test::CliResult RunDebugged(const std::vector<std::string>& args, const fs::path& dir, FirstAttempt what,
                                    std::chrono::seconds limit) {
  quorlex_test::CliResult result;
  std::wstring commandLine = L"\"" + fs::path(QUORLEX_CLI).wstring() + L"\"";
  for (const std::string& a : args) commandLine += L" \"" + fs::path(a).wstring() + L"\"";
  const fs::path outPath = dir / "out.txt", errPath = dir / "err.txt";
  HANDLE job = nullptr;
  const HANDLE process = StartInJob(commandLine, outPath, errPath, DEBUG_PROCESS | CREATE_NO_WINDOW, &job);
  if (process == nullptr) {
    ADD_FAILURE() << "quorlex-cli did not start under this test (error " << GetLastError() << ")";
    if (job != nullptr) CloseHandle(job);
    return result;
  }
  const DWORD watchId = GetProcessId(process);

  DWORD firstAttempt = 0;
  bool held = false;
  bool watchEnded = false;
  bool watchLetGo = false;  // no longer debugged: its end is no debug event
  HANDLE attemptProcess = nullptr;
  void* exitAt = nullptr;  // ExitProcess in the first attempt, with a breakpoint
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (!watchEnded && std::chrono::steady_clock::now() < deadline) {
    if (watchLetGo && WaitForSingleObject(process, 0) == WAIT_OBJECT_0) {
      watchEnded = true;
      break;
    }
    DEBUG_EVENT event{};
    if (!WaitForDebugEvent(&event, 200)) continue;
    if (what == FirstAttempt::kHeldAtItsEnd && event.dwProcessId == firstAttempt &&
        event.dwDebugEventCode == EXCEPTION_DEBUG_EVENT &&
        event.u.Exception.ExceptionRecord.ExceptionCode == EXCEPTION_BREAKPOINT) {
      if (event.u.Exception.ExceptionRecord.ExceptionAddress == exitAt && exitAt != nullptr) {
        // Left unanswered: the process stays in its exit, its report
        // written and its pipes open, until it is ended.
        held = true;
        continue;
      }
      // The loader's first breakpoint: the system's DLLs are in, at the
      // same places as in this process; ExitProcess gets a breakpoint.
      if (exitAt == nullptr && attemptProcess != nullptr) {
        void* at = reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "ExitProcess"));
        const unsigned char breakpoint = 0xCC;
        DWORD old = 0;
        if (at != nullptr && VirtualProtectEx(attemptProcess, at, 1, PAGE_EXECUTE_READWRITE, &old) &&
            WriteProcessMemory(attemptProcess, at, &breakpoint, 1, nullptr)) {
          FlushInstructionCache(attemptProcess, at, 1);
          exitAt = at;
        }
        EXPECT_NE(exitAt, nullptr) << "no breakpoint on ExitProcess (error " << GetLastError() << ")";
      }
    }
    DWORD how = DBG_CONTINUE;
    switch (event.dwDebugEventCode) {
      case CREATE_PROCESS_DEBUG_EVENT:
        if (event.u.CreateProcessInfo.hFile != nullptr) CloseHandle(event.u.CreateProcessInfo.hFile);
        // Watch's processes also include Wine's console host: an attempt
        // is quorlex-cli.exe.
        if (event.dwProcessId != watchId && firstAttempt == 0 &&
            IsQuorlexCli(event.u.CreateProcessInfo.hProcess)) {
          firstAttempt = event.dwProcessId;
          attemptProcess = event.u.CreateProcessInfo.hProcess;
          // Its one thread stopped before it runs the program's code; the
          // event itself is let go, since the debugger hears of no other
          // process while one waits.
          if (what == FirstAttempt::kHeld) held = SuspendThread(event.u.CreateProcessInfo.hThread) != DWORD(-1);
          if (what == FirstAttempt::kReportLost) {
            EXPECT_TRUE(TakeStandardOutput(event.dwProcessId)) << "error " << GetLastError();
          }
        }
        break;
      case LOAD_DLL_DEBUG_EVENT:
        if (event.u.LoadDll.hFile != nullptr) CloseHandle(event.u.LoadDll.hFile);
        break;
      case EXCEPTION_DEBUG_EVENT:
        // The programs' own exceptions are theirs to handle.
        if (event.u.Exception.ExceptionRecord.ExceptionCode != EXCEPTION_BREAKPOINT) how = DBG_EXCEPTION_NOT_HANDLED;
        break;
      case EXIT_PROCESS_DEBUG_EVENT:
        watchEnded = event.dwProcessId == watchId;
        break;
      default:
        break;
    }
    ContinueDebugEvent(event.dwProcessId, event.dwThreadId, how);
    if (what == FirstAttempt::kHeldAtItsEnd && firstAttempt != 0 && !watchLetGo) {
      // While the attempt's exit is held no other debug event comes, so
      // watch, which goes on making threads, must not wait on this test.
      watchLetGo = DebugActiveProcessStop(watchId) != 0;
      EXPECT_TRUE(watchLetGo) << "error " << GetLastError();
    }
  }
  EXPECT_NE(firstAttempt, 0u) << "watch started no attempt";
  if (what == FirstAttempt::kHeld || what == FirstAttempt::kHeldAtItsEnd) {
    EXPECT_TRUE(held) << "the first attempt could not be held";
  }
  DWORD code = 0;
  if (watchEnded && WaitForSingleObject(process, 10000) == WAIT_OBJECT_0 &&
      GetExitCodeProcess(process, &code))
    result.status = int(code);
  if (job != nullptr) {
    TerminateJobObject(job, 1);
    CloseHandle(job);
  }
  if (!watchLetGo) DebugActiveProcessStop(watchId);
  CloseHandle(process);
  result.out = quorlex_test::TextOutput(quorlex_test::Slurp(outPath));
  result.err = quorlex_test::TextOutput(quorlex_test::Slurp(errPath));
  return result;
}

class WatchWindowsTest : public ::testing::TestWithParam<size_t> {
 protected:
  quorlex_test::TempFolder dir_{"quorlex-watch-"};
};

// The table's checks, and the word of the attempt that was ended.
TEST_P(WatchWindowsTest, DebuggedSession) {
  const DebuggedCase& c = Cases()[GetParam()];
  const fs::path log = dir_.path() / "line.csv";
  quorlex_test::PrepareRecord(c.session, log);
  const quorlex_test::CliResult run =
      RunDebugged(quorlex_test::SessionArguments(c.session, log), dir_.path(), c.firstAttempt, std::chrono::seconds(60));
  quorlex_test::CheckSession(c.session, run, log, quorlex_test::Slurp(fs::path(QUORLEX_FIRMWARE_SOURCE) / "zk34a.bin"));
  if (c.firstAttempt == FirstAttempt::kHeldAtItsEnd) {
    EXPECT_NE(run.err.find("had not ended 5 s after its report; it was ended"), std::string::npos) << run.err;
  }
}

INSTANTIATE_TEST_SUITE_P(Sessions, WatchWindowsTest, ::testing::Range<size_t>(0, Cases().size()),
                         [](const ::testing::TestParamInfo<size_t>& info) {
                           return std::string(Cases()[info.param].session.name);
                         });

}  // namespace

// Ctrl-C at watch on Windows (interruptible_watch.h): watch started in this
// test's own console, so that a console Ctrl-C reaches it, its output in
// files, in a job object that ends it and its attempts on every way out.
namespace quorlex_test {

namespace {
// This program lets a console Ctrl-C pass; only watch acts on it.
BOOL WINAPI LetCtrlCPass(DWORD type) { return type == CTRL_C_EVENT ? TRUE : FALSE; }
}  // namespace

struct InterruptibleWatch::Process {
  fs::path out, err;
  HANDLE job = nullptr;
  HANDLE process = nullptr;
};

bool InterruptibleWatch::PrepareThisProcess(std::string* why) {
  // A console of this test's own, shared with the watch it starts.
  FreeConsole();
  if (!AllocConsole()) {
    *why = "no console to deliver Ctrl-C through (error " + std::to_string(GetLastError()) + ")";
    return false;
  }
  SetConsoleCtrlHandler(LetCtrlCPass, TRUE);
  return true;
}

void InterruptibleWatch::RestoreThisProcess() {
  SetConsoleCtrlHandler(LetCtrlCPass, FALSE);
  FreeConsole();
}

InterruptibleWatch::InterruptibleWatch(const fs::path& dir, const std::vector<std::string>& args)
    : m_process(new Process{dir / "out.txt", dir / "err.txt"}) {
  std::wstring commandLine = L"\"" + fs::path(QUORLEX_CLI).wstring() + L"\" watch";
  for (const std::string& a : args) commandLine += L" \"" + fs::path(a).wstring() + L"\"";
  m_process->process = StartInJob(commandLine, m_process->out, m_process->err, 0, &m_process->job);
}

InterruptibleWatch::~InterruptibleWatch() {
  if (m_process->job != nullptr) {
    TerminateJobObject(m_process->job, 1);
    CloseHandle(m_process->job);
  }
  if (m_process->process == nullptr) return;
  if (WaitForSingleObject(m_process->process, 0) != WAIT_OBJECT_0) {
    TerminateProcess(m_process->process, 1);
    WaitForSingleObject(m_process->process, 10000);
  }
  CloseHandle(m_process->process);
}

bool InterruptibleWatch::Started() const { return m_process->process != nullptr; }
std::string InterruptibleWatch::Out() const { return Slurp(m_process->out); }
std::string InterruptibleWatch::Err() const { return Slurp(m_process->err); }

bool InterruptibleWatch::WaitForOutput(const std::function<bool(const std::string&)>& ready, double seconds) const {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (std::chrono::steady_clock::now() < end) {
    if (ready(Out())) return true;
    Sleep(20);
  }
  return false;
}

// The processes in watch's job, watch's own and its attempts', each
// counted from the moment it is made, before the system starts it.
bool InterruptibleWatch::WaitForAttempts(size_t attempts, double seconds) const {
  const auto count = [this]() -> size_t {
    struct {
      JOBOBJECT_BASIC_PROCESS_ID_LIST list;
      ULONG_PTR more[63];
    } ids{};
    ids.list.NumberOfAssignedProcesses = 64;
    if (!QueryInformationJobObject(m_process->job, JobObjectBasicProcessIdList, &ids, sizeof ids, nullptr)) return 0;
    return size_t(ids.list.NumberOfProcessIdsInList);
  };
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (count() < attempts + 1) {
    if (std::chrono::steady_clock::now() >= end) return false;
    SwitchToThread();
  }
  return true;
}

bool InterruptibleWatch::Interrupt() const { return GenerateConsoleCtrlEvent(CTRL_C_EVENT, 0) != 0; }

std::optional<int> InterruptibleWatch::Wait(double seconds) {
  if (WaitForSingleObject(m_process->process, DWORD(seconds * 1000)) != WAIT_OBJECT_0) {
    TerminateJobObject(m_process->job, 1);
    return std::nullopt;
  }
  DWORD code = 0;
  GetExitCodeProcess(m_process->process, &code);
  return int(code);
}

}  // namespace quorlex_test

