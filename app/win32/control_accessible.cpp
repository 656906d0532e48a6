// The IAccessible object behind AnswerGetObject. Its own answers are the
// face's; the place on screen, the parent, navigation and hit tests are
// handed to the standard object that oleacc makes for the window. The
// object holds the control's handle and its face by value, so it outlives
// neither: a question after the control is gone gets E_FAIL.
#include "control_accessible.h"

#include <oleacc.h>

#include <new>

namespace quorlex {
namespace {

using LresultFromObjectFn = LRESULT(WINAPI*)(REFIID, WPARAM, LPUNKNOWN);
using CreateStdAccessibleObjectFn = HRESULT(WINAPI*)(HWND, LONG, REFIID, void**);

// Answers assistive tools for a control through an object made for a WM_GETOBJECT request.
// AnswerGetObject loads the oleacc entry points held here, asks for the window's standard object,
// wraps it with the face in a ControlAccessible and passes that to LresultFromObject. Name, role,
// value, description and action are fetched anew from the face at each question, and live window
// state is added to its state bits. Place, focus and hit tests are worked out from the window
// handle; parent and navigation go to the standard object. Reference counts decide when the
// wrapper and the standard object go.
struct Oleacc {
  LresultFromObjectFn lresultFromObject = nullptr;
  CreateStdAccessibleObjectFn createStd = nullptr;
};

// Loads once, on first use; later calls get the same result, a failure included, so a null pointer
// stays null for the life of the process. The module is not freed, which keeps both pointers
// valid.
const Oleacc& LoadOleacc() {
  static const Oleacc loaded = [] {
    Oleacc o;
    if (HMODULE module = LoadLibraryExW(L"oleacc.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32)) {
      o.lresultFromObject = reinterpret_cast<LresultFromObjectFn>(
          reinterpret_cast<void*>(GetProcAddress(module, "LresultFromObject")));
      o.createStd = reinterpret_cast<CreateStdAccessibleObjectFn>(
          reinterpret_cast<void*>(GetProcAddress(module, "CreateStdAccessibleObject")));
    }
    return o;
  }();
  return loaded;
}

// The object has no children, so the questions that check the id take just this one and answer
// E_INVALIDARG to others.
bool IsSelf(const VARIANT& child) { return child.vt == VT_I4 && child.lVal == CHILDID_SELF; }

// Clears *out before the allocation can fail, so the caller finds either null or a string it must
// free with SysFreeString. An empty text gives null with S_FALSE, meaning there is none to give.
HRESULT Text(const std::wstring& text, BSTR* out) {
  if (out == nullptr) return E_INVALIDARG;
  *out = nullptr;
  if (text.empty()) return S_FALSE;
  *out = SysAllocStringLen(text.data(), UINT(text.size()));
  return *out != nullptr ? S_OK : E_OUTOFMEMORY;
}

class ControlAccessible final : public IAccessible {
 public:
  // Takes over the caller's reference to standard without an AddRef; the destructor gives it back.
  // standard may be null.
  ControlAccessible(HWND control, AccessibleControl face, IAccessible* standard)
      : control_(control), face_(std::move(face)), standard_(standard) {}
  ~ControlAccessible() {
    if (standard_ != nullptr) standard_->Release();
  }

  // IUnknown
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** out) override {
    if (out == nullptr) return E_POINTER;
    if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IDispatch) || IsEqualIID(riid, IID_IAccessible)) {
      *out = static_cast<IAccessible*>(this);
      AddRef();
      return S_OK;
    }
    *out = nullptr;
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return ULONG(InterlockedIncrement(&refs_)); }
  ULONG STDMETHODCALLTYPE Release() override {
    const LONG left = InterlockedDecrement(&refs_);
    // left is a local copy because refs_ is gone once the object is deleted.
    if (left == 0) delete this;
    return ULONG(left);
  }

  // IDispatch: not offered (tools call the interface's methods directly).
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
    if (count != nullptr) *count = 0;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override {
    return E_NOTIMPL;
  }

  // IAccessible: the face's answers.
  HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
    // Checked before Face(), so that describe is not called with the handle of a destroyed
    // control. The other getters that read the face keep this order.
    if (!IsWindow(control_)) return E_FAIL;
    if (!IsSelf(child)) return E_INVALIDARG;
    return Text(Face().name, name);
  }
  HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override {
    if (!IsWindow(control_)) return E_FAIL;
    if (!IsSelf(child)) return E_INVALIDARG;
    return Text(Face().value, value);
  }
  HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override {
    if (!IsWindow(control_)) return E_FAIL;
    if (!IsSelf(child)) return E_INVALIDARG;
    return Text(Face().description, description);
  }
  HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
    if (!IsWindow(control_)) return E_FAIL;
    if (!IsSelf(child) || role == nullptr) return E_INVALIDARG;
    role->vt = VT_I4;
    role->lVal = Face().role;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
    if (!IsWindow(control_)) return E_FAIL;
    if (!IsSelf(child) || state == nullptr) return E_INVALIDARG;
    // The face's bits come first and the window's are added: with a face state of 0, a visible,
    // enabled tab stop that has the focus gives 0x4 | 0x100000 = 0x100004.
    long bits = Face().state;
    if (!IsWindowVisible(control_)) bits |= STATE_SYSTEM_INVISIBLE;
    if (!IsWindowEnabled(control_)) bits |= STATE_SYSTEM_UNAVAILABLE;
    if (GetFocus() == control_) bits |= STATE_SYSTEM_FOCUSED;
    if ((GetWindowLongW(control_, GWL_STYLE) & WS_TABSTOP) != 0) bits |= STATE_SYSTEM_FOCUSABLE;
    state->vt = VT_I4;
    state->lVal = bits;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override {
    if (!IsWindow(control_)) return E_FAIL;
    if (!IsSelf(child)) return E_INVALIDARG;
    return Text(Face().defaultAction, action);
  }
  HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
    if (!IsWindow(control_)) return E_FAIL;
    if (!IsSelf(child)) return E_INVALIDARG;
    // As a click: only on a control the user can see and use.
    if (Face().defaultAction.empty() || !face_.act) return DISP_E_MEMBERNOTFOUND;
    if (!IsWindowVisible(control_) || !IsWindowEnabled(control_)) return E_FAIL;
    // Runs inside the tool's call, which returns when act does. S_OK says that act ran, not that
    // it succeeded.
    face_.act(control_);
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override {
    if (count == nullptr) return E_INVALIDARG;
    *count = 0;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_accChild(VARIANT, IDispatch** child) override {
    if (child != nullptr) *child = nullptr;
    return E_INVALIDARG;
  }
  HRESULT STDMETHODCALLTYPE put_accName(VARIANT, BSTR) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE put_accValue(VARIANT, BSTR) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE accSelect(long, VARIANT) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT, long* topic) override {
    if (file != nullptr) *file = nullptr;
    if (topic != nullptr) *topic = 0;
    return S_FALSE;
  }
  HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT, BSTR* help) override {
    if (help != nullptr) *help = nullptr;
    return S_FALSE;
  }
  HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT, BSTR* shortcut) override {
    if (shortcut != nullptr) *shortcut = nullptr;
    return S_FALSE;
  }

  // The standard object's answers.
  HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override {
    if (standard_ == nullptr) return E_NOTIMPL;
    return standard_->get_accParent(parent);
  }
  HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* focus) override {
    if (focus == nullptr) return E_INVALIDARG;
    focus->vt = VT_EMPTY;
    if (GetFocus() == control_) {
      focus->vt = VT_I4;
      focus->lVal = CHILDID_SELF;
    }
    return focus->vt == VT_EMPTY ? S_FALSE : S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* selection) override {
    if (selection != nullptr) selection->vt = VT_EMPTY;
    return S_FALSE;
  }
  HRESULT STDMETHODCALLTYPE accLocation(long* x, long* y, long* width, long* height, VARIANT child) override {
    if (!IsWindow(control_)) return E_FAIL;
    if (!IsSelf(child) || x == nullptr || y == nullptr || width == nullptr || height == nullptr) return E_INVALIDARG;
    // The rectangle is in screen coordinates, but the caller wants a size rather than the far
    // corner: left 100 and right 180 give a width of 80.
    RECT r;
    GetWindowRect(control_, &r);
    *x = r.left;
    *y = r.top;
    *width = r.right - r.left;
    *height = r.bottom - r.top;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override {
    // standard_ is null when oleacc lacks the function or its call failed; the answers taken from
    // the face work without it.
    if (standard_ == nullptr) return E_NOTIMPL;
    return standard_->accNavigate(direction, start, end);
  }
  HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, VARIANT* child) override {
    if (child == nullptr) return E_INVALIDARG;
    RECT r;
    GetWindowRect(control_, &r);
    const POINT point{x, y};
    child->vt = VT_EMPTY;
    if (!PtInRect(&r, point)) return S_FALSE;
    child->vt = VT_I4;
    child->lVal = CHILDID_SELF;
    return S_OK;
  }

 private:
  // An absent describe gives an empty face: no texts, role 0 and state 0.
  AccessibleFace Face() const { return face_.describe ? face_.describe(control_) : AccessibleFace{}; }

  // Starts at 1 for the creator, so AnswerGetObject must call Release once after handing the
  // object over.
  LONG refs_ = 1;
  HWND control_;
  AccessibleControl face_;
  IAccessible* standard_;
};

}  // namespace

LRESULT AnswerGetObject(HWND control, WPARAM wParam, LPARAM lParam, const AccessibleControl& face) {
  // Object ids are 32 bits wide, so the upper half of a 64-bit lParam is dropped: 0xFFFFFFFC and
  // 0xFFFFFFFFFFFFFFFC both compare as -4, which is OBJID_CLIENT.
  if (static_cast<LONG>(lParam) != static_cast<LONG>(OBJID_CLIENT)) return 0;
  const Oleacc& oleacc = LoadOleacc();
  if (oleacc.lresultFromObject == nullptr) return 0;
  // The answer is handed over through COM, whose apartment the window's
  // thread joins when a tool first asks; it stays for the thread's life.
  static thread_local const bool comReady = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
  // Also false when the thread is already in a multithreaded apartment. The outcome is remembered
  // per thread and not tried again.
  if (!comReady) return 0;
  IAccessible* standard = nullptr;
  if (oleacc.createStd != nullptr &&
      FAILED(oleacc.createStd(control, OBJID_CLIENT, IID_IAccessible, reinterpret_cast<void**>(&standard)))) {
    standard = nullptr;
  }
  auto* object = new (std::nothrow) ControlAccessible(control, face, standard);
  if (object == nullptr) {
    // With no wrapper to own it, the standard object must be released here.
    if (standard != nullptr) standard->Release();
    return 0;
  }
  const LRESULT result = oleacc.lresultFromObject(IID_IAccessible, wParam, static_cast<IAccessible*>(object));
  // Drops the creator's reference. LresultFromObject keeps its own on success; after a failure
  // this deletes the object and releases the standard one with it.
  object->Release();
  // A negative result is a failed HRESULT, which must not reach the tool as if it were an object.
  return result < 0 ? 0 : result;
}

}  // namespace quorlex
