// What assistive tools read of the controls the Win32 window draws itself,
// in the program's own process (Wine's accessibility layer does not carry
// these objects to another process): the update page's six links, named
// after their rows, and the progress bar, named, with its value and a
// value-change event for every change of it; and the names and the
// action in the window's language.
#include <windows.h>
#include <commctrl.h>
#include <oleacc.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "quorlex/tr.h"
#include "resource.h"
#include "text_progress_ctrl.h"
#include "update_page.h"

namespace quorlex {
namespace {

void Pump() {
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
}

std::wstring Take(BSTR text) {
  std::wstring out = text != nullptr ? std::wstring(text, SysStringLen(text)) : std::wstring();
  SysFreeString(text);
  return out;
}

struct Read {
  HRESULT got = E_FAIL;
  std::wstring name, value, description, action;
  long role = -1, state = -1;
};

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

// The control's object as a tool gets it (WM_GETOBJECT through oleacc).
IAccessible* ObjectOf(HWND control) {
  IAccessible* object = nullptr;
  if (FAILED(ObjectFromWindow(control, &object))) {
    return nullptr;
  }
  return object;
}

Read ReadObject(HWND control) {
  Read r;
  IAccessible* object = ObjectOf(control);
  if (object == nullptr) return r;
  r.got = S_OK;
  VARIANT self{};
  self.vt = VT_I4;
  self.lVal = CHILDID_SELF;
  BSTR text = nullptr;
  object->get_accName(self, &text);
  r.name = Take(text);
  text = nullptr;
  object->get_accValue(self, &text);
  r.value = Take(text);
  text = nullptr;
  object->get_accDescription(self, &text);
  r.description = Take(text);
  text = nullptr;
  object->get_accDefaultAction(self, &text);
  r.action = Take(text);
  VARIANT role{}, state{};
  if (SUCCEEDED(object->get_accRole(self, &role)) && role.vt == VT_I4) r.role = role.lVal;
  if (SUCCEEDED(object->get_accState(self, &state)) && state.vt == VT_I4) r.state = state.lVal;
  object->Release();
  return r;
}

class AccessibleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES};
    InitCommonControlsEx(&controls);
    parent_ = CreateWindowExW(0, L"STATIC", L"parent", WS_OVERLAPPEDWINDOW, 0, 0, 600, 400, nullptr, nullptr,
                              GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(parent_, nullptr);
  }
  void TearDown() override {
    DestroyWindow(parent_);
    Pump();
    CoUninitialize();
  }
  HWND parent_ = nullptr;
};

TEST_F(AccessibleTest, LinksAreLinksNamedAfterTheirRows) {
  std::vector<std::wstring> opened;
  UpdatePageOptions options;
  options.baseUrl = "http://127.0.0.1:9/";  // nothing answers: the rows keep their template texts
  options.openAddress = [&opened](const std::wstring& address) {
    opened.push_back(address);
    return 33;
  };
  HWND page = CreateUpdatePage(parent_, options);
  ASSERT_NE(page, nullptr);
  struct Case {
    int id;
    const wchar_t* name;
  };
  const Case cases[] = {
      {IDC_LINK_ZK37E_WRITER, L"Download ZK37E Writer Software"},
      {IDC_LINK_ZK37E_IDE, L"Download ZK37E IDE Software"},
      {IDC_LINK_ZK31_IDE, L"Download ZK31 IDE Software"},
      {IDC_LINK_ZK32_IDE, L"Download ZK32 IDE Software"},
      {IDC_LINK_ZK33_IDE, L"Download ZK33 IDE Software"},
      {IDC_LINK_ZK34_IDE, L"Download ZK34 IDE Software"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    HWND link = GetDlgItem(page, c.id);
    ASSERT_NE(link, nullptr);
    const Read r = ReadObject(link);
    ASSERT_EQ(r.got, S_OK);
    EXPECT_EQ(r.name, c.name);
    EXPECT_EQ(r.role, ROLE_SYSTEM_LINK);
    EXPECT_EQ(r.value, L"Download");  // the address of a row not yet filled
    EXPECT_EQ(r.action, L"Jump");
    EXPECT_TRUE(r.state & STATE_SYSTEM_LINKED);
    EXPECT_TRUE(r.state & STATE_SYSTEM_FOCUSABLE);
    EXPECT_TRUE(r.state & STATE_SYSTEM_INVISIBLE);  // the page is hidden
    EXPECT_FALSE(r.state & STATE_SYSTEM_TRAVERSED);
  }

  // The default action follows a link as a click does, and only one the
  // user can see.
  HWND first = GetDlgItem(page, IDC_LINK_ZK37E_WRITER);
  IAccessible* object = ObjectOf(first);
  ASSERT_NE(object, nullptr);
  VARIANT self{};
  self.vt = VT_I4;
  self.lVal = CHILDID_SELF;
  EXPECT_EQ(object->accDoDefaultAction(self), E_FAIL);
  Pump();
  EXPECT_TRUE(opened.empty());
  ShowWindow(parent_, SW_SHOWNOACTIVATE);
  ShowWindow(page, SW_SHOWNOACTIVATE);
  EXPECT_EQ(object->accDoDefaultAction(self), S_OK);
  Pump();
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], L"Download");
  const Read visited = ReadObject(first);
  EXPECT_TRUE(visited.state & STATE_SYSTEM_TRAVERSED);
  EXPECT_FALSE(visited.state & STATE_SYSTEM_INVISIBLE);
  object->Release();
  DestroyWindow(page);
}

std::vector<HWND> g_changed;
void CALLBACK OnValueChange(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG child, DWORD, DWORD) {
  if (event == EVENT_OBJECT_VALUECHANGE && object == OBJID_CLIENT && child == CHILDID_SELF) g_changed.push_back(window);
}

TEST_F(AccessibleTest, ProgressBarIsNamedAndTellsEveryChange) {
  HWND bar = CreateWindowExW(0, PROGRESS_CLASSW, L"", WS_CHILD | WS_VISIBLE, 0, 0, 300, 20, parent_, nullptr,
                             GetModuleHandleW(nullptr), nullptr);
  ASSERT_NE(bar, nullptr);
  ASSERT_TRUE(AttachTextProgress(bar));
  HWINEVENTHOOK hook = SetWinEventHook(EVENT_OBJECT_VALUECHANGE, EVENT_OBJECT_VALUECHANGE, nullptr, OnValueChange,
                                       GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
  ASSERT_NE(hook, nullptr);
  g_changed.clear();
  // Each message with the number of events it must raise: one for a
  // change of the value, none for the same value again.
  struct Step {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    size_t events;
    const wchar_t* value;
  };
  const Step steps[] = {
      {PBM_SETPOS, 5, 0, 1, L"5%"},         {PBM_SETPOS, 5, 0, 0, L"5%"},
      {PBM_DELTAPOS, 15, 0, 1, L"20%"},     {PBM_STEPIT, 0, 0, 1, L"21%"},
      {PBM_SETPOS, 100, 0, 1, L"100%"},     {PBM_SETRANGE32, 0, 200, 1, L"50%"},
      {PBM_SETRANGE32, 0, 200, 0, L"50%"},  {PBM_SETPOS, 0, 0, 1, L"0%"},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.value);
    g_changed.clear();
    SendMessageW(bar, step.message, step.wParam, step.lParam);
    Pump();
    EXPECT_EQ(g_changed.size(), step.events);
    for (HWND window : g_changed) EXPECT_EQ(window, bar);
    const Read r = ReadObject(bar);
    ASSERT_EQ(r.got, S_OK);
    EXPECT_EQ(r.name, L"Progress");
    EXPECT_EQ(r.role, ROLE_SYSTEM_PROGRESSBAR);
    EXPECT_EQ(r.value, step.value);
    EXPECT_TRUE(r.state & STATE_SYSTEM_READONLY);
  }
  UnhookWinEvent(hook);
  DestroyWindow(bar);
}

// What tools read is in the window's language: the links' names, their
// action and the bar's name come from the catalog (German here), the
// roles and the addresses stay as they are.
TEST_F(AccessibleTest, NamesAndActionsAreInTheWindowsLanguage) {
  ASSERT_TRUE(i18n::SetLanguage("de"));
  UpdatePageOptions options;
  options.baseUrl = "http://127.0.0.1:9/";
  HWND page = CreateUpdatePage(parent_, options);
  ASSERT_NE(page, nullptr);
  const Read link = ReadObject(GetDlgItem(page, IDC_LINK_ZK37E_WRITER));
  HWND bar = CreateWindowExW(0, PROGRESS_CLASSW, L"", WS_CHILD | WS_VISIBLE, 0, 0, 200, 20, parent_, nullptr,
                             GetModuleHandleW(nullptr), nullptr);
  ASSERT_TRUE(AttachTextProgress(bar));
  const Read progress = ReadObject(bar);
  i18n::SetLanguage("en");
  EXPECT_EQ(link.name, L"ZK37E-Writer-Software herunterladen");
  EXPECT_EQ(link.action, L"Springen");
  EXPECT_EQ(link.role, ROLE_SYSTEM_LINK);
  EXPECT_EQ(progress.name, L"Fortschritt");
  EXPECT_EQ(progress.role, ROLE_SYSTEM_PROGRESSBAR);
  DestroyWindow(page);
}

}  // namespace
}  // namespace quorlex
