/*
 * Gives a control its own name for screen readers by subclassing its window. setAccessibleName
 * stores the name under the window handle and installs answerReader, which answers WM_GETOBJECT
 * with the system's accessible object wrapped in a NamedAccessible. The wrapper replaces the name
 * and hands nearly everything else to the wrapped object. accessibleNameOf asks by the route a
 * reader takes, so it also works for controls never named here. The map of names has no lock and
 * belongs to the thread that owns the controls.
 */
#include "win32/window/accessible_name.h"

#include <commctrl.h>
#include <oleacc.h>

#include <atomic>
#include <map>

namespace rx::win32 {
namespace {

// The procedure and this number together identify the subclass, so naming a control again only
// replaces its name and installs no second hook.
constexpr UINT_PTR SubclassId = 0x7258;  // any number of ours

// Any other child id means an element inside the control, whose name stays the system's.
bool isSelf(const VARIANT& child) { return child.vt == VT_I4 && child.lVal == CHILDID_SELF; }

// The system's accessible object for a control, with another name. Everything else it
// asks of the system's object, so the reader hears the control's role, state and value
// as usual.
class NamedAccessible final : public IAccessible {
 public:
  // Takes over the caller's reference to inner: none is added here, and the destructor releases
  // it.
  NamedAccessible(IAccessible* inner, const std::wstring& name) : inner_(inner), name_(name) {}

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override {
    if (object == nullptr) return E_POINTER;
    // The three interfaces form one inheritance chain, so one pointer serves them all. Passing
    // these requests to the inner object would hand the reader an object without the given name.
    if (id == __uuidof(IUnknown) || id == __uuidof(IDispatch) || id == __uuidof(IAccessible)) {
      *object = static_cast<IAccessible*>(this);
      AddRef();
      return S_OK;
    }
    // The window behind it and the children are the system object's to tell.
    if (id == __uuidof(IOleWindow) || id == __uuidof(IEnumVARIANT)) return inner_->QueryInterface(id, object);
    *object = nullptr;
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
  ULONG STDMETHODCALLTYPE Release() override {
    // The count is kept in a local because the member is gone after the delete.
    const ULONG left = --references_;
    if (left == 0) delete this;
    return left;
  }

  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override { return inner_->GetTypeInfoCount(count); }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT n, LCID locale, ITypeInfo** info) override {
    return inner_->GetTypeInfo(n, locale, info);
  }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID id, LPOLESTR* names, UINT count, LCID locale,
                                          DISPID* ids) override {
    return inner_->GetIDsOfNames(id, names, count, locale, ids);
  }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID member, REFIID id, LCID locale, WORD flags, DISPPARAMS* parameters,
                                   VARIANT* result, EXCEPINFO* exception, UINT* wrong) override {
    return inner_->Invoke(member, id, locale, flags, parameters, result, exception, wrong);
  }

  // The string is a fresh BSTR that the caller must free, as COM expects of an out parameter. Its
  // length is passed on, so the name needs no terminator.
  HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
    if (!isSelf(child)) return inner_->get_accName(child, name);
    if (name == nullptr) return E_POINTER;
    *name = ::SysAllocStringLen(name_.data(), static_cast<UINT>(name_.size()));
    return *name != nullptr ? S_OK : E_OUTOFMEMORY;
  }

  // From here on calls are forwarded with their arguments unchanged, child ids included, except
  // for put_accName.
  HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override { return inner_->get_accParent(parent); }
  HRESULT STDMETHODCALLTYPE get_accChildCount(LONG* count) override { return inner_->get_accChildCount(count); }
  HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override {
    return inner_->get_accChild(child, object);
  }
  HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override {
    return inner_->get_accValue(child, value);
  }
  HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* text) override {
    return inner_->get_accDescription(child, text);
  }
  HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
    return inner_->get_accRole(child, role);
  }
  HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
    return inner_->get_accState(child, state);
  }
  HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override { return inner_->get_accHelp(child, help); }
  HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, LONG* topic) override {
    return inner_->get_accHelpTopic(file, child, topic);
  }
  HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* keys) override {
    return inner_->get_accKeyboardShortcut(child, keys);
  }
  HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* child) override { return inner_->get_accFocus(child); }
  HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* children) override {
    return inner_->get_accSelection(children);
  }
  HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override {
    return inner_->get_accDefaultAction(child, action);
  }
  HRESULT STDMETHODCALLTYPE accSelect(LONG how, VARIANT child) override { return inner_->accSelect(how, child); }
  HRESULT STDMETHODCALLTYPE accLocation(LONG* left, LONG* top, LONG* width, LONG* height, VARIANT child) override {
    return inner_->accLocation(left, top, width, height, child);
  }
  HRESULT STDMETHODCALLTYPE accNavigate(LONG direction, VARIANT from, VARIANT* to) override {
    return inner_->accNavigate(direction, from, to);
  }
  HRESULT STDMETHODCALLTYPE accHitTest(LONG x, LONG y, VARIANT* child) override {
    return inner_->accHitTest(x, y, child);
  }
  HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override { return inner_->accDoDefaultAction(child); }
  // Clients cannot rename the control; its name comes from setAccessibleName alone.
  HRESULT STDMETHODCALLTYPE put_accName(VARIANT, BSTR) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override {
    return inner_->put_accValue(child, value);
  }

 private:
  // Private, so that the object can end only through Release and never on the stack or by an
  // outside delete.
  ~NamedAccessible() { inner_->Release(); }

  IAccessible* inner_;
  std::wstring name_;
  // Starts at 1, the creator's own reference, which answerReader gives back. Atomic because COM
  // clients may count from other threads.
  std::atomic<ULONG> references_{1};
};

// The names given, by control: a control is named once and keeps its name.
std::map<HWND, std::wstring>& names() {
  static std::map<HWND, std::wstring> given;
  return given;
}

LRESULT CALLBACK answerReader(HWND control, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR) {
  // The object id is negative and may arrive in a 64-bit lParam without its sign extended. The
  // cast compares the low 32 bits only, so both forms match.
  if (message == WM_GETOBJECT && static_cast<LONG>(lParam) == OBJID_CLIENT) {
    IAccessible* standard = nullptr;
    // If the system's object cannot be made, the message falls through to the control's ordinary
    // answer.
    if (SUCCEEDED(::CreateStdAccessibleObject(control, OBJID_CLIENT, __uuidof(IAccessible),
                                              reinterpret_cast<void**>(&standard)))) {
      auto* named = new NamedAccessible(standard, names()[control]);
      const LRESULT result = ::LresultFromObject(__uuidof(IAccessible), wParam, named);
      // LresultFromObject secures the references the reader needs, so only the creator's is
      // dropped here. Without this the wrapper and the object in it would leak.
      named->Release();
      return result;
    }
  }
  // The last message a window gets. The hook has to come off before the window is gone, and the
  // entry must go because Windows reuses handles. The message itself is still passed on below.
  if (message == WM_NCDESTROY) {
    ::RemoveWindowSubclass(control, answerReader, SubclassId);
    names().erase(control);
  }
  return ::DefSubclassProc(control, message, wParam, lParam);
}

}  // namespace

void setAccessibleName(HWND control, const std::wstring& name) {
  // Stored before the hook goes in, so answerReader finds a name from its first message.
  names()[control] = name;
  ::SetWindowSubclass(control, answerReader, SubclassId, 0);
}

std::wstring accessibleNameOf(HWND control) {
  IAccessible* object = nullptr;
  if (FAILED(::AccessibleObjectFromWindow(control, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                          reinterpret_cast<void**>(&object))))
    return {};
  // A VT_I4 holding CHILDID_SELF asks about the control itself; it is the form isSelf recognises.
  VARIANT self{};
  self.vt = VT_I4;
  self.lVal = CHILDID_SELF;
  BSTR name = nullptr;
  std::wstring text;
  // An object without a name may report success with a null string, hence both tests. Freeing a
  // null BSTR afterwards does nothing.
  if (SUCCEEDED(object->get_accName(self, &name)) && name != nullptr) text.assign(name, ::SysStringLen(name));
  ::SysFreeString(name);
  object->Release();
  return text;
}

}  // namespace rx::win32
