// window_probe.exe: reads the Quorlex window's state from outside, in the
// same Wine prefix, for the window test and the start-up benchmark.
//
//   window_probe dump                  the dialog and every control
//   window_probe wait-text ID TEXT MS  until control ID (page:ID on the update
//                                      page) shows TEXT
//   window_probe wait-shown ID 0|1 MS  until control ID is hidden / shown
//   window_probe wait-box TEXT MS      until a message box's text holds TEXT
//   window_probe wait-no-box MS        until no message box is open
//   window_probe wait-window MS        until the dialog is up and painted
//   window_probe wait-gone MS          until the dialog and quorlex.exe are gone
//   window_probe end-program MS        closes the dialog; ends what is left
//   window_probe shot FILE.png         the screen under the dialog, as PNG
//   window_probe wait-iconic 0|1 MS    until the dialog is restored / minimised
//   window_probe ping MS               a WM_NULL round trip to the dialog
//                                      within MS (the program answers)
//   window_probe repaint MS            marks the whole dialog for painting,
//                                      sends it WM_PAINT, waits until it has
//                                      painted, then pings
//   window_probe restore               asks the dialog to restore itself
//   window_probe pixels X Y W H        a digest of the screen under that
//                                      client rectangle and its colour count
//   window_probe select ID INDEX       chooses entry INDEX of combo box ID as
//                                      a click in its list does: the
//                                      selection, then one CBN_SELCHANGE
//                                      (posted: a box it opens does not
//                                      hold the probe)
//   window_probe hit X Y               the control a click at client (X, Y)
//                                      meets (WindowFromPoint), as an id
//   window_probe tab-cycle             the dialog's Tab cycle from the focused
//                                      control, one id a line, as Tab walks it
//   window_probe a11y ID               what assistive tools read of control
//                                      ID (its WM_GETOBJECT answer), and the
//                                      label before it in the sibling order
//   window_probe value-events ID TEXT MS
//                                      the value-change events control ID
//                                      raises (SetWinEventHook) until a box
//                                      shows TEXT, with the position at each
//   window_probe texts-fit             every shown text of the dialog, the
//                                      page and an open box against its
//                                      control's size at the screen's font
//   window_probe unmarked              every shown text a person reads in the
//                                      dialog, the page, the About box and
//                                      the program's message boxes that does
//                                      not carry the pseudo-language's marks
//                                      (data excepted: the About box's image
//                                      cells, the boxes' title, which is the
//                                      program's name, and the system's own
//                                      buttons in its message boxes)
//   window_probe start-time MS EXE [ARGS...]
//                                      starts EXE, prints the milliseconds
//                                      until its dialog is first painted
//
// dump prints one line per item:
//   dialog X Y W H                     client area: screen origin and size
//   focus ID active 0|1                the focused control; the dialog active
//   control ID CLASS VISIBLE X Y W H "TEXT"   (client coordinates of the
//                                      main dialog; ids of the update page's
//                                      controls are prefixed with "page:")
//   box "CAPTION" "TEXT"               an open message box of the program
// A wait exits 0 when its condition holds, 1 when its limit runs out, with
// the last dump on standard error. With QUORLEX_PROBE_DESKTOP set, the
// probe looks at that Wine desktop instead of the default one.
#include <windows.h>
#include <commctrl.h>
#include <oleacc.h>
#include <tlhelp32.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {

std::string Narrow(const std::wstring& text) {
  if (text.empty()) return {};
  const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0, nullptr, nullptr);
  std::string out(size_t(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), out.data(), size, nullptr, nullptr);
  return out;
}

std::wstring WideFrom(const std::string& text) {
  if (text.empty()) return {};
  const int size = MultiByteToWideChar(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0);
  std::wstring out(size_t(size), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, text.data(), int(text.size()), out.data(), size);
  return out;
}

std::wstring TextOf(HWND window) {
  wchar_t buffer[512] = {};
  // WM_GETTEXT through a time-out, so a hung program cannot hang the probe.
  DWORD_PTR length = 0;
  SendMessageTimeoutW(window, WM_GETTEXT, 512, reinterpret_cast<LPARAM>(buffer), SMTO_ABORTIFHUNG, 2000, &length);
  return std::wstring(buffer, wcsnlen(buffer, 512));
}

std::wstring ClassOf(HWND window) {
  wchar_t name[128] = {};
  GetClassNameW(window, name, 128);
  return name;
}

std::string Quoted(const std::wstring& text) {
  std::string out = "\"";
  for (char c : Narrow(text)) {
    if (c == '\n') out += "\\n";
    else if (c == '"' || c == '\\') out += std::string("\\") + c;
    else out += c;
  }
  return out + "\"";
}

// The main dialog: a top-level dialog holding the Connect button (1003)
// and the update toggle (1009).
HWND FindMainDialog() {
  HWND found = nullptr;
  EnumWindows(
      [](HWND window, LPARAM data) -> BOOL {
        if (ClassOf(window) != L"#32770") return TRUE;
        if (GetDlgItem(window, 1003) == nullptr || GetDlgItem(window, 1009) == nullptr) return TRUE;
        *reinterpret_cast<HWND*>(data) = window;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&found));
  return found;
}

// Message boxes: the program's other top-level dialogs.
std::vector<HWND> FindBoxes(HWND main) {
  struct Search {
    HWND main;
    DWORD process;
    std::vector<HWND> boxes;
  } search{main, 0, {}};
  GetWindowThreadProcessId(main, &search.process);
  EnumWindows(
      [](HWND window, LPARAM data) -> BOOL {
        auto& s = *reinterpret_cast<Search*>(data);
        DWORD process = 0;
        GetWindowThreadProcessId(window, &process);
        if (window != s.main && process == s.process && ClassOf(window) == L"#32770" && IsWindowVisible(window)) {
          s.boxes.push_back(window);
        }
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.boxes;
}

std::string Dump() {
  HWND main = FindMainDialog();
  if (main == nullptr) return "no dialog\n";
  std::string out;
  RECT client;
  GetClientRect(main, &client);
  POINT origin{0, 0};
  ClientToScreen(main, &origin);
  char line[1024];
  std::snprintf(line, sizeof line, "dialog %ld %ld %ld %ld\n", origin.x, origin.y, client.right, client.bottom);
  out += line;
  // The keyboard focus of the dialog's thread, by control id.
  GUITHREADINFO gui{};
  gui.cbSize = sizeof gui;
  if (GetGUIThreadInfo(GetWindowThreadProcessId(main, nullptr), &gui)) {
    std::snprintf(line, sizeof line, "focus %d active %d\n", gui.hwndFocus != nullptr ? int(GetDlgCtrlID(gui.hwndFocus)) : 0,
                  gui.hwndActive == main ? 1 : 0);
    out += line;
  }
  struct Walk {
    HWND main;
    std::string* out;
  } walk{main, &out};
  EnumChildWindows(
      main,
      [](HWND child, LPARAM data) -> BOOL {
        auto& w = *reinterpret_cast<Walk*>(data);
        HWND parent = GetParent(child);
        // The dialog's controls and the update page's; not the parts of a
        // control (the combo box's edit field).
        const bool onPage = parent != w.main && GetParent(parent) == w.main && ClassOf(parent) == L"#32770";
        if (parent != w.main && !onPage) return TRUE;
        RECT r;
        GetWindowRect(child, &r);
        MapWindowPoints(nullptr, w.main, reinterpret_cast<POINT*>(&r), 2);
        const std::string prefix = onPage ? "page:" : "";
        char line[1024];
        std::snprintf(line, sizeof line, "control %s%d %s %d %ld %ld %ld %ld %s", prefix.c_str(),
                      int(GetDlgCtrlID(child)), Narrow(ClassOf(child)).c_str(), IsWindowVisible(child) ? 1 : 0, r.left,
                      r.top, r.right - r.left, r.bottom - r.top, Quoted(TextOf(child)).c_str());
        *w.out += line;
        if (ClassOf(child) == L"ComboBox") {
          // The list's entries in order, and the selection (-1: none).
          DWORD_PTR count = 0, selection = 0;
          SendMessageTimeoutW(child, CB_GETCOUNT, 0, 0, SMTO_ABORTIFHUNG, 2000, &count);
          std::wstring items;
          for (DWORD_PTR i = 0; i < count && i < 64; ++i) {
            wchar_t item[256] = {};
            DWORD_PTR length = 0;
            SendMessageTimeoutW(child, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(item), SMTO_ABORTIFHUNG, 2000, &length);
            if (i > 0) items += L'|';
            items += item;
          }
          SendMessageTimeoutW(child, CB_GETCURSEL, 0, 0, SMTO_ABORTIFHUNG, 2000, &selection);
          *w.out += " items=" + Quoted(items) + " sel=" + std::to_string(long(LRESULT(selection)));
        }
        if (ClassOf(child) == L"msctls_progress32") {
          DWORD_PTR position = 0;
          SendMessageTimeoutW(child, PBM_GETPOS, 0, 0, SMTO_ABORTIFHUNG, 2000, &position);
          *w.out += " pos=" + std::to_string(long(position));
        }
        *w.out += "\n";
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&walk));
  for (HWND box : FindBoxes(main)) {
    std::wstring text;
    EnumChildWindows(
        box,
        [](HWND child, LPARAM data) -> BOOL {
          if (ClassOf(child) == L"Static") {
            const std::wstring t = TextOf(child);
            if (!t.empty()) *reinterpret_cast<std::wstring*>(data) += t;
          }
          return TRUE;
        },
        reinterpret_cast<LPARAM>(&text));
    out += "box " + Quoted(TextOf(box)) + " " + Quoted(text) + "\n";
  }
  return out;
}

// Polls `holds` every 50 ms until it is true or `ms` have passed.
template <typename Condition>
int WaitFor(int ms, Condition holds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  for (;;) {
    if (holds()) return 0;
    if (std::chrono::steady_clock::now() >= deadline) {
      std::fputs(Dump().c_str(), stderr);
      return 1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
}

HWND Control(int id) {
  HWND main = FindMainDialog();
  return main != nullptr ? GetDlgItem(main, id) : nullptr;
}

bool BoxShows(const std::wstring& wanted) {
  HWND main = FindMainDialog();
  if (main == nullptr) return false;
  for (HWND box : FindBoxes(main)) {
    bool found = false;
    std::pair<const std::wstring*, bool*> search(&wanted, &found);
    EnumChildWindows(
        box,
        [](HWND child, LPARAM data) -> BOOL {
          auto& w = *reinterpret_cast<std::pair<const std::wstring*, bool*>*>(data);
          if (TextOf(child).find(*w.first) != std::wstring::npos) *w.second = true;
          return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    if (found) return true;
  }
  return false;
}

// Shown and painted: visible, with nothing left to paint.
bool Painted(HWND main) {
  return main != nullptr && IsWindowVisible(main) && !GetUpdateRect(main, nullptr, FALSE);
}

// --- PNG writing (stored deflate blocks: no compression library needed) ----

unsigned long Crc(const unsigned char* data, size_t size, unsigned long crc = 0xFFFFFFFFul) {
  for (size_t i = 0; i < size; ++i) {
    crc ^= data[i];
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320ul & (0ul - (crc & 1)));
  }
  return crc;
}

void Chunk(std::string& png, const char* kind, const std::string& body) {
  auto be32 = [&png](unsigned long v) {
    for (int s = 24; s >= 0; s -= 8) png += char((v >> s) & 0xFF);
  };
  be32(body.size());
  std::string typed = std::string(kind, 4) + body;
  png += typed;
  be32(Crc(reinterpret_cast<const unsigned char*>(typed.data()), typed.size()) ^ 0xFFFFFFFFul);
}

bool WritePng(const char* path, int width, int height, const std::vector<unsigned char>& rgb) {
  std::string raw;
  for (int y = 0; y < height; ++y) {
    raw += '\0';
    raw.append(reinterpret_cast<const char*>(&rgb[size_t(y) * width * 3]), size_t(width) * 3);
  }
  std::string z = "\x78\x01";
  for (size_t pos = 0; pos < raw.size() || pos == 0;) {
    const size_t n = std::min<size_t>(65535, raw.size() - pos);
    const bool last = pos + n >= raw.size();
    z += char(last ? 1 : 0);
    z += char(n & 0xFF);
    z += char(n >> 8);
    z += char(~n & 0xFF);
    z += char((~n >> 8) & 0xFF);
    z.append(raw, pos, n);
    pos += n;
    if (last) break;
  }
  unsigned long a = 1, b = 0;
  for (unsigned char c : raw) {
    a = (a + c) % 65521;
    b = (b + a) % 65521;
  }
  const unsigned long adler = (b << 16) | a;
  for (int s = 24; s >= 0; s -= 8) z += char((adler >> s) & 0xFF);

  std::string png = "\x89PNG\r\n\x1a\n";
  std::string header;
  for (unsigned long v : {(unsigned long)width, (unsigned long)height})
    for (int s = 24; s >= 0; s -= 8) header += char((v >> s) & 0xFF);
  header += std::string("\x08\x02\x00\x00\x00", 5);
  Chunk(png, "IHDR", header);
  Chunk(png, "IDAT", z);
  Chunk(png, "IEND", "");
  FILE* file = std::fopen(path, "wb");
  if (file == nullptr) return false;
  const bool ok = std::fwrite(png.data(), 1, png.size(), file) == png.size();
  return std::fclose(file) == 0 && ok;
}

// The screen's pixels in `width` x `height` from (x, y), row by row, each
// 0x00RRGGBB.
std::vector<uint32_t> Grab(int x, int y, int width, int height) {
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  BITMAPINFO info{};
  info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ old = SelectObject(memory, bitmap);
  BitBlt(memory, 0, 0, width, height, screen, x, y, SRCCOPY);
  GdiFlush();
  const auto* px = static_cast<const uint32_t*>(bits);
  std::vector<uint32_t> out(px, px + size_t(width) * size_t(height));
  for (uint32_t& colour : out) colour &= 0xFFFFFFu;
  SelectObject(memory, old);
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  return out;
}

// The screen under the dialog's window rectangle, grown to take in any
// message box of the program.
int Shot(const char* path) {
  HWND main = FindMainDialog();
  if (main == nullptr) {
    std::fprintf(stderr, "no dialog\n");
    return 1;
  }
  RECT area;
  GetWindowRect(main, &area);
  for (HWND box : FindBoxes(main)) {
    RECT r;
    GetWindowRect(box, &r);
    UnionRect(&area, &area, &r);
  }
  const int width = area.right - area.left, height = area.bottom - area.top;
  const std::vector<uint32_t> pixels = Grab(area.left, area.top, width, height);
  std::vector<unsigned char> rgb;
  rgb.reserve(pixels.size() * 3);
  for (uint32_t colour : pixels) {
    rgb.push_back((colour >> 16) & 0xFF);
    rgb.push_back((colour >> 8) & 0xFF);
    rgb.push_back(colour & 0xFF);
  }
  if (!WritePng(path, width, height, rgb)) {
    std::fprintf(stderr, "cannot write %s\n", path);
    return 1;
  }
  return 0;
}

// The screen's pixels under a rectangle of the dialog's client area: an
// FNV-1a digest and the number of distinct colours (a blank area has one).
int Pixels(int x, int y, int width, int height) {
  HWND main = FindMainDialog();
  if (main == nullptr || width <= 0 || height <= 0) {
    std::fprintf(stderr, "no dialog\n");
    return 1;
  }
  POINT origin{x, y};
  ClientToScreen(main, &origin);
  std::vector<uint32_t> colours = Grab(origin.x, origin.y, width, height);
  unsigned long long digest = 1469598103934665603ull;
  for (uint32_t colour : colours) {
    for (int shift = 0; shift < 24; shift += 8) {
      digest ^= (colour >> shift) & 0xFFu;
      digest *= 1099511628211ull;
    }
  }
  std::sort(colours.begin(), colours.end());
  const size_t distinct = size_t(std::unique(colours.begin(), colours.end()) - colours.begin());
  std::printf("%016llx %zu\n", digest, distinct);
  return 0;
}

// A WM_NULL sent to the dialog comes back within `ms` unless its thread is
// hung, busy or gone.
bool Answers(HWND main, int ms) {
  DWORD_PTR result = 0;
  return main != nullptr && SendMessageTimeoutW(main, WM_NULL, 0, 0, SMTO_ABORTIFHUNG | SMTO_BLOCK, UINT(ms), &result) != 0;
}

int StartTime(int ms, int argc, wchar_t** argv) {
  std::wstring command;
  for (int i = 0; i < argc; ++i) {
    if (i > 0) command += L' ';
    command += L'"' + std::wstring(argv[i]) + L'"';
  }
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  const auto begin = std::chrono::steady_clock::now();
  if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process)) {
    std::fprintf(stderr, "cannot start the program (%lu)\n", GetLastError());
    return 1;
  }
  CloseHandle(process.hThread);
  HWND main = nullptr;
  const int result = WaitFor(ms, [&] {
    main = FindMainDialog();
    return Painted(main);
  });
  const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - begin);
  if (result == 0) std::printf("%lld\n", static_cast<long long>(took.count()));
  const auto closing = std::chrono::steady_clock::now();
  if (main != nullptr) PostMessageW(main, WM_CLOSE, 0, 0);
  if (WaitForSingleObject(process.hProcess, 10000) != WAIT_OBJECT_0) TerminateProcess(process.hProcess, 1);
  const auto closed =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - closing);
  std::fprintf(stderr, "closed after %lld ms\n", static_cast<long long>(closed.count()));
  CloseHandle(process.hProcess);
  return result;
}

// The processes of the program (by its file name, in this Wine prefix).
std::vector<DWORD> ProgramProcesses(const wchar_t* name) {
  std::vector<DWORD> ids;
  HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
  if (snapshot == INVALID_HANDLE_VALUE) return ids;
  PROCESSENTRY32W entry{};
  entry.dwSize = sizeof entry;
  for (BOOL more = Process32FirstW(snapshot, &entry); more; more = Process32NextW(snapshot, &entry)) {
    if (_wcsicmp(entry.szExeFile, name) == 0) ids.push_back(entry.th32ProcessID);
  }
  CloseHandle(snapshot);
  return ids;
}

// Asks the dialog to close; whatever of the program is left after `ms` is
// ended.
int EndProgram(int ms) {
  if (HWND main = FindMainDialog()) PostMessageW(main, WM_CLOSE, 0, 0);
  if (WaitFor(ms, [] { return ProgramProcesses(L"quorlex.exe").empty(); }) == 0) return 0;
  for (DWORD id : ProgramProcesses(L"quorlex.exe")) {
    if (HANDLE process = OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, id)) {
      TerminateProcess(process, 1);
      WaitForSingleObject(process, 5000);
      CloseHandle(process);
    }
  }
  return 0;
}

// A control by the dump's id ("1003", or "page:1011" for the page's).
HWND ControlById(const std::string& id) {
  HWND main = FindMainDialog();
  if (main == nullptr) return nullptr;
  if (id.rfind("page:", 0) == 0) {
    HWND page = FindWindowExW(main, nullptr, L"#32770", nullptr);
    return page != nullptr ? GetDlgItem(page, std::atoi(id.c_str() + 5)) : nullptr;
  }
  return GetDlgItem(main, std::atoi(id.c_str()));
}

// The dump's id of a window of the dialog: "page:ID" on the update page,
// "dialog", "page", or "other".
std::string IdOf(HWND window) {
  HWND main = FindMainDialog();
  if (window == nullptr || main == nullptr) return "none";
  if (window == main) return "dialog";
  HWND parent = GetParent(window);
  if (parent == main) return ClassOf(window) == L"#32770" ? "page" : std::to_string(GetDlgCtrlID(window));
  if (parent != nullptr && GetParent(parent) == main) {
    if (ClassOf(parent) == L"#32770") return "page:" + std::to_string(GetDlgCtrlID(window));
    return std::to_string(GetDlgCtrlID(parent));  // a part of a control (the combo box's field)
  }
  return "other";
}

int Hit(int x, int y) {
  HWND main = FindMainDialog();
  if (main == nullptr) return 1;
  POINT point{x, y};
  ClientToScreen(main, &point);
  std::printf("%s\n", IdOf(WindowFromPoint(point)).c_str());
  return 0;
}

int TabCycle() {
  HWND main = FindMainDialog();
  if (main == nullptr) return 1;
  GUITHREADINFO gui{};
  gui.cbSize = sizeof gui;
  GetGUIThreadInfo(GetWindowThreadProcessId(main, nullptr), &gui);
  HWND start = gui.hwndFocus != nullptr ? gui.hwndFocus : GetNextDlgTabItem(main, nullptr, FALSE);
  HWND at = start;
  for (int i = 0; i < 64 && at != nullptr; ++i) {
    std::printf("%s\n", IdOf(at).c_str());
    at = GetNextDlgTabItem(main, at, FALSE);
    if (at == start) break;
  }
  return 0;
}

std::string FromBstr(BSTR text) {
  std::string out = text != nullptr ? Narrow(std::wstring(text, SysStringLen(text))) : std::string();
  SysFreeString(text);
  return out;
}

// oleacc's AccessibleObjectFromWindow, taken from the system folder (the
// import library's identifiers clash with the uuid library's).
HRESULT ObjectFromWindow(HWND window, IAccessible** object) {
  using Fn = HRESULT(WINAPI*)(HWND, DWORD, REFIID, void**);
  static const Fn fn = [] {
    HMODULE module = LoadLibraryExW(L"oleacc.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    return module != nullptr ? reinterpret_cast<Fn>(reinterpret_cast<void*>(GetProcAddress(module, "AccessibleObjectFromWindow")))
                             : nullptr;
  }();
  *object = nullptr;
  if (fn == nullptr) return E_NOTIMPL;
  return fn(window, DWORD(OBJID_CLIENT), IID_IAccessible, reinterpret_cast<void**>(object));
}

int A11y(const std::string& id) {
  HWND control = ControlById(id);
  if (control == nullptr) {
    std::fprintf(stderr, "no control %s\n", id.c_str());
    return 1;
  }
  // The label rule of the system's proxies: the static text just before a
  // control in the sibling order names it.
  HWND before = GetWindow(control, GW_HWNDPREV);
  std::string label;
  if (before != nullptr && ClassOf(before) == L"Static" && (GetWindowLongW(before, GWL_STYLE) & SS_TYPEMASK) <= SS_RIGHT) {
    label = Narrow(TextOf(before));
  }
  std::printf("label %s\n", Quoted(WideFrom(label)).c_str());
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  IAccessible* object = nullptr;
  const HRESULT hr = ObjectFromWindow(control, &object);
  if (FAILED(hr) || object == nullptr) {
    std::printf("object none %08lx\n", static_cast<unsigned long>(hr));
    return 0;
  }
  VARIANT self{};
  self.vt = VT_I4;
  self.lVal = CHILDID_SELF;
  BSTR text = nullptr;
  object->get_accName(self, &text);
  std::printf("name %s\n", Quoted(WideFrom(FromBstr(text))).c_str());
  text = nullptr;
  object->get_accValue(self, &text);
  std::printf("value %s\n", Quoted(WideFrom(FromBstr(text))).c_str());
  text = nullptr;
  object->get_accDescription(self, &text);
  std::printf("description %s\n", Quoted(WideFrom(FromBstr(text))).c_str());
  text = nullptr;
  object->get_accDefaultAction(self, &text);
  std::printf("action %s\n", Quoted(WideFrom(FromBstr(text))).c_str());
  VARIANT role{}, state{};
  object->get_accRole(self, &role);
  object->get_accState(self, &state);
  std::printf("role %ld\nstate %08lx\n", role.vt == VT_I4 ? role.lVal : -1L, state.vt == VT_I4 ? state.lVal : -1L);
  object->Release();
  return 0;
}

// The value-change events of one window, taken by an out-of-context hook.
HWND g_watched = nullptr;
std::vector<long> g_values;

void CALLBACK OnWinEvent(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG child, DWORD, DWORD) {
  if (event != EVENT_OBJECT_VALUECHANGE || window != g_watched || object != OBJID_CLIENT || child != CHILDID_SELF) return;
  // -1: the position could not be read in time (the event still counts).
  // SMTO_BLOCK: no later event is taken while this one waits, or its value
  // would be recorded before this one's.
  DWORD_PTR position = 0;
  if (!SendMessageTimeoutW(window, PBM_GETPOS, 0, 0, SMTO_ABORTIFHUNG | SMTO_BLOCK, 2000, &position)) {
    position = DWORD_PTR(-1);
  }
  g_values.push_back(long(LONG_PTR(position)));
}

int ValueEvents(const std::string& id, const std::wstring& until, int ms) {
  g_watched = ControlById(id);
  if (g_watched == nullptr) return 1;
  DWORD process = 0;
  GetWindowThreadProcessId(g_watched, &process);
  HWINEVENTHOOK hook = SetWinEventHook(EVENT_OBJECT_VALUECHANGE, EVENT_OBJECT_VALUECHANGE, nullptr, OnWinEvent, process, 0,
                                       WINEVENT_OUTOFCONTEXT);
  if (hook == nullptr) {
    std::fprintf(stderr, "no event hook (%lu)\n", GetLastError());
    return 1;
  }
  // Ready: the caller starts what raises the events once this line is out.
  std::printf("hooked\n");
  std::fflush(stdout);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  bool shown = false;
  while (std::chrono::steady_clock::now() < deadline) {
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
    if (BoxShows(until)) {
      if (shown) break;
      shown = true;  // one more round for the events already on their way
    }
  }
  UnhookWinEvent(hook);
  for (long value : g_values) std::printf("value %ld\n", value);
  return shown ? 0 : 1;
}

// Whether each shown text of the windows fits its control: the text's
// extent in the control's font against the control's client area. A font
// handle of another process cannot be read here, so the font is the one the
// program gives the control: its template's (the dialog's and the page's
// "Microsoft Sans Serif" 9 pt, a box's "MS Shell Dlg" 8 pt) unless the
// control has a font of its own, which only the status label has (Arial,
// a 25-pixel cell at 96 dots per inch). Prints one line for each text that
// does not fit, and "fit N" with the number of texts that do.
int TextsFit() {
  HWND main = FindMainDialog();
  if (main == nullptr) return 1;
  HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  auto font = [dpi](const wchar_t* face, int points, int pixels96, int weight) {
    LOGFONTW lf{};
    lf.lfHeight = points != 0 ? -MulDiv(points, dpi, 72) : MulDiv(pixels96, dpi, 96);
    lf.lfWeight = weight;
    lf.lfCharSet = DEFAULT_CHARSET;
    wcsncpy(lf.lfFaceName, face, LF_FACESIZE - 1);
    return CreateFontIndirectW(&lf);
  };
  HFONT dialogFont = font(L"Microsoft Sans Serif", 9, 0, FW_NORMAL);
  HFONT boxFont = font(L"MS Shell Dlg", 8, 0, FW_NORMAL);
  HFONT statusFont = font(L"Arial", 0, 25, FW_THIN);
  std::vector<std::pair<HWND, HFONT>> roots{{main, dialogFont}};
  if (HWND page = FindWindowExW(main, nullptr, L"#32770", nullptr); page != nullptr && IsWindowVisible(page)) {
    roots.push_back({page, dialogFont});
  }
  for (HWND box : FindBoxes(main)) roots.push_back({box, boxFont});
  int checked = 0, cut = 0;
  for (const auto& [root, rootFont] : roots) {
    for (HWND child = GetWindow(root, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
      if (!IsWindowVisible(child)) continue;
      const std::wstring cls = ClassOf(child);
      const std::wstring text = TextOf(child);
      if (text.empty() || (cls != L"Static" && cls != L"Button")) continue;
      const LONG style = GetWindowLongW(child, GWL_STYLE);
      if (cls == L"Static" && (style & SS_TYPEMASK) > SS_RIGHT) continue;  // pictures
      if (cls == L"Button" && (style & BS_TYPEMASK) == BS_OWNERDRAW) continue;
      const HFONT used = root == main && GetDlgCtrlID(child) == 1004 ? statusFont : rootFont;
      std::wstring shown = text;
      if ((cls == L"Static" && (style & SS_NOPREFIX) == 0) || cls == L"Button") {
        shown.erase(std::remove(shown.begin(), shown.end(), L'&'), shown.end());
      }
      while (!shown.empty() && shown.back() == L' ') shown.pop_back();  // a trailing blank may be cut
      RECT client;
      GetClientRect(child, &client);
      HDC dc = GetDC(nullptr);
      HGDIOBJ old = SelectObject(dc, used);
      SIZE need{};
      const bool lines = text.find(L'\n') != std::wstring::npos;
      if (lines) {
        RECT r{0, 0, client.right, 0};
        DrawTextW(dc, shown.c_str(), int(shown.size()), &r, DT_CALCRECT | DT_NOPREFIX | DT_WORDBREAK);
        need = {r.right, r.bottom};
      } else {
        GetTextExtentPoint32W(dc, shown.c_str(), int(shown.size()), &need);
      }
      SelectObject(dc, old);
      ReleaseDC(nullptr, dc);
      // Buttons and group boxes keep a frame around their text.
      int roomX = client.right, roomY = client.bottom;
      if (cls == L"Button" && (style & BS_TYPEMASK) != BS_GROUPBOX) {
        roomX -= 4;
        roomY -= 2;
      }
      if (cls == L"Button" && (style & BS_TYPEMASK) == BS_GROUPBOX) roomX -= 16;
      if (need.cx > roomX || need.cy > roomY) {
        ++cut;
        std::printf("cut %s %s needs %ldx%ld in %dx%d\n", IdOf(child).c_str(), Quoted(text).c_str(), need.cx, need.cy, roomX,
                    roomY);
      } else {
        ++checked;
      }
    }
  }
  DeleteObject(dialogFont);
  DeleteObject(boxFont);
  DeleteObject(statusFont);
  std::printf("fit %d at %d dpi\n", checked, dpi);
  return cut == 0 && checked > 0 ? 0 : 1;
}

// Whether `text` carries the pseudo-language's marks: it opens with U+27E6
// and holds a U+27E7.
bool Marked(const std::wstring& text) {
  return !text.empty() && text.front() == L'\u27E6' && text.find(L'\u27E7') != std::wstring::npos;
}

int Unmarked() {
  HWND main = FindMainDialog();
  if (main == nullptr) return 1;
  int marked = 0, unmarked = 0;
  auto check = [&](const std::string& where, const std::wstring& text) {
    if (text.empty()) return;
    if (Marked(text)) {
      ++marked;
      return;
    }
    ++unmarked;
    std::printf("unmarked %s %s\n", where.c_str(), Quoted(text).c_str());
  };
  auto captions = [&](HWND root, const std::string& name, bool skipButtons, bool skipCells) {
    for (HWND child = GetWindow(root, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
      if (!IsWindowVisible(child)) continue;
      const std::wstring cls = ClassOf(child);
      const LONG style = GetWindowLongW(child, GWL_STYLE);
      const int id = short(GetDlgCtrlID(child));
      if (cls == L"Static" && (style & SS_TYPEMASK) > SS_RIGHT) continue;  // pictures
      if (cls == L"Button" && ((style & BS_TYPEMASK) == BS_OWNERDRAW || skipButtons)) continue;
      if (cls != L"Static" && cls != L"Button") continue;
      if (skipCells && id >= 1210 && id < 1230) continue;
      check(name + " " + std::to_string(id), TextOf(child));
    }
  };
  captions(main, "dialog", false, false);
  if (HWND page = FindWindowExW(main, nullptr, L"#32770", nullptr); page != nullptr && IsWindowVisible(page)) {
    captions(page, "page", false, false);
  }
  for (HWND box : FindBoxes(main)) {
    // The About box holds the image list's first heading (1200); any other
    // box is the system's message box, whose title is the program's name.
    const bool about = GetDlgItem(box, 1200) != nullptr;
    if (about) check("about title", TextOf(box));
    captions(box, about ? "about" : "box", !about, about);
  }
  std::printf("marked %d\n", marked);
  return unmarked == 0 && marked > 0 ? 0 : 1;
}

int Usage() {
  std::fputs("usage: window_probe dump | wait-text ID TEXT MS | wait-shown ID 0|1 MS | wait-box TEXT MS |\n"
             "       wait-no-box MS | wait-window MS | wait-gone MS | end-program MS | shot FILE.png |\n"
             "       wait-iconic 0|1 MS | ping MS | repaint MS | restore | pixels X Y W H |\n"
             "       select ID INDEX | hit X Y | tab-cycle | a11y ID | value-events ID TEXT MS |\n"
             "       texts-fit | unmarked | start-time MS EXE [ARGS...]\n",
             stderr);
  return 2;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc < 2) return Usage();
  // The window may live on a desktop of its own (named by the test).
  if (const wchar_t* desktop = _wgetenv(L"QUORLEX_PROBE_DESKTOP"); desktop != nullptr && *desktop != L'\0') {
    // It may still be in the making: up to 20 s.
    HDESK handle = nullptr;
    for (int tries = 0; tries < 200 && handle == nullptr; ++tries) {
      handle = OpenDesktopW(desktop, 0, FALSE, GENERIC_ALL);
      if (handle == nullptr) Sleep(100);
    }
    if (handle == nullptr || !SetThreadDesktop(handle)) {
      std::fprintf(stderr, "cannot reach the desktop (%lu)\n", GetLastError());
      return 2;
    }
  }
  const std::string verb = Narrow(argv[1]);
  auto arg = [&](int i) { return i < argc ? Narrow(argv[i]) : std::string(); };
  if (verb == "dump") {
    std::fputs(Dump().c_str(), stdout);
    return 0;
  }
  if (verb == "wait-text" && argc == 5) {
    const std::string id = arg(2);
    const std::wstring text = argv[3];
    return WaitFor(std::atoi(arg(4).c_str()), [&] {
      HWND c = ControlById(id);
      return c != nullptr && TextOf(c) == text;
    });
  }
  if (verb == "wait-shown" && argc == 5) {
    const int id = std::atoi(arg(2).c_str());
    const bool shown = arg(3) == "1";
    return WaitFor(std::atoi(arg(4).c_str()), [&] {
      HWND c = Control(id);
      return c != nullptr && (IsWindowVisible(c) != FALSE) == shown;
    });
  }
  if (verb == "wait-box" && argc == 4) {
    const std::wstring text = argv[2];
    return WaitFor(std::atoi(arg(3).c_str()), [&] { return BoxShows(text); });
  }
  if (verb == "wait-no-box" && argc == 3) {
    return WaitFor(std::atoi(arg(2).c_str()), [] {
      HWND main = FindMainDialog();
      return main != nullptr && FindBoxes(main).empty();
    });
  }
  if (verb == "wait-window" && argc == 3) {
    return WaitFor(std::atoi(arg(2).c_str()), [] { return Painted(FindMainDialog()); });
  }
  if (verb == "wait-gone" && argc == 3) {
    return WaitFor(std::atoi(arg(2).c_str()),
                   [] { return FindMainDialog() == nullptr && ProgramProcesses(L"quorlex.exe").empty(); });
  }
  if (verb == "end-program" && argc == 3) return EndProgram(std::atoi(arg(2).c_str()));
  if (verb == "shot" && argc == 3) return Shot(arg(2).c_str());
  if (verb == "wait-iconic" && argc == 4) {
    const bool iconic = arg(2) == "1";
    return WaitFor(std::atoi(arg(3).c_str()), [&] {
      HWND main = FindMainDialog();
      return main != nullptr && (IsIconic(main) != FALSE) == iconic;
    });
  }
  if (verb == "ping" && argc == 3) {
    const int ms = std::atoi(arg(2).c_str());
    if (Answers(FindMainDialog(), ms)) return 0;
    std::fprintf(stderr, "the dialog did not answer within %d ms\n", ms);
    return 1;
  }
  if (verb == "repaint" && argc == 3) {
    // A program that keeps failing to paint leaves its update region set
    // (and, spinning on WM_PAINT, may still answer a ping): both are checked.
    // A minimised dialog has no client area to invalidate, so its painting
    // is asked for with WM_PAINT itself, which must come back in time.
    const int ms = std::atoi(arg(2).c_str());
    HWND main = FindMainDialog();
    if (main == nullptr || !InvalidateRect(main, nullptr, TRUE)) {
      std::fprintf(stderr, "no dialog to repaint\n");
      return 1;
    }
    DWORD_PTR painted = 0;
    if (!SendMessageTimeoutW(main, WM_PAINT, 0, 0, SMTO_ABORTIFHUNG, UINT(ms), &painted)) {
      std::fprintf(stderr, "WM_PAINT did not come back within %d ms\n", ms);
      return 1;
    }
    if (WaitFor(ms, [&] { return IsWindow(main) && !GetUpdateRect(main, nullptr, FALSE); }) != 0) {
      std::fprintf(stderr, "the dialog did not paint within %d ms\n", ms);
      return 1;
    }
    if (!Answers(main, ms)) {
      std::fprintf(stderr, "the dialog did not answer after painting\n");
      return 1;
    }
    return 0;
  }
  if (verb == "restore" && argc == 2) {
    HWND main = FindMainDialog();
    return main != nullptr && PostMessageW(main, WM_SYSCOMMAND, SC_RESTORE, 0) ? 0 : 1;
  }
  if (verb == "pixels" && argc == 6) {
    return Pixels(std::atoi(arg(2).c_str()), std::atoi(arg(3).c_str()), std::atoi(arg(4).c_str()),
                  std::atoi(arg(5).c_str()));
  }
  if (verb == "select" && argc == 4) {
    const int id = std::atoi(arg(2).c_str());
    HWND main = FindMainDialog();
    HWND combo = Control(id);
    DWORD_PTR result = 0;
    if (main == nullptr || combo == nullptr ||
        !SendMessageTimeoutW(combo, CB_SETCURSEL, WPARAM(std::atoi(arg(3).c_str())), 0, SMTO_ABORTIFHUNG, 2000,
                             &result) ||
        LRESULT(result) == CB_ERR) {
      std::fprintf(stderr, "cannot choose entry %s of control %d\n", arg(3).c_str(), id);
      return 1;
    }
    return PostMessageW(main, WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), reinterpret_cast<LPARAM>(combo)) ? 0 : 1;
  }
  if (verb == "hit" && argc == 4) return Hit(std::atoi(arg(2).c_str()), std::atoi(arg(3).c_str()));
  if (verb == "tab-cycle" && argc == 2) return TabCycle();
  if (verb == "a11y" && argc == 3) return A11y(arg(2));
  if (verb == "value-events" && argc == 5) return ValueEvents(arg(2), argv[3], std::atoi(arg(4).c_str()));
  if (verb == "texts-fit" && argc == 2) return TextsFit();
  if (verb == "unmarked" && argc == 2) return Unmarked();
  if (verb == "start-time" && argc >= 4) return StartTime(std::atoi(arg(2).c_str()), argc - 3, argv + 3);
  return Usage();
}
