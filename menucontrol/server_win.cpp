// The library's entry points: the class factory, unloading, and the
// registration of the class, its ProgID and its type library.
#include "menucontrol/server_win.h"

#include <olectl.h>

#include <string>

#include "kivmeacx.h"
#include "menucontrol/kivmenu_win.h"
#include "menucontrol/menu_state_win.h"

namespace kivmenu {

namespace {

// Set once at DLL_PROCESS_ATTACH; ModulePath and therefore registration and LoadOwnTypeLib depend
// on it.
HINSTANCE moduleInstance = nullptr;
// Raised and lowered through ObjectCreated and ObjectDestroyed; zero is one condition of
// DllCanUnloadNow.
LONG liveObjects = 0;
// Changed by LockServer, which the factory's AddRef and Release also call, so each outstanding
// factory reference holds the server loaded.
LONG serverLocks = 0;

constexpr wchar_t kProgId[] = L"KIVmenuActiveX.KIVmenu";

// GetModuleFileNameW returns the buffer size when it truncates, so a full buffer doubles it and
// the call repeats (MAX_PATH 260, then 520, and so on); a result of 0 gives an empty path.
std::wstring ModulePath() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            GetModuleFileNameW(moduleInstance, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0) return {};
        if (length < path.size()) {
            path.resize(length);
            return path;
        }
        path.resize(path.size() * 2);
    }
}

// A braced GUID needs 38 characters plus the terminator, which fits in 40; the call's result is
// not checked.
std::wstring GuidText(const GUID& guid) {
    wchar_t text[40] = {};
    StringFromGUID2(guid, text, 40);
    return text;
}

// Creates the key if needed and writes a string value; a null name writes the key's default value.
// The byte count includes the terminating null: "2.0" is (3 + 1) * 2 = 8 bytes. UniqueRegistryKey
// closes the key on every return.
HRESULT SetValue(HKEY root, const std::wstring& key, const wchar_t* name,
                 const std::wstring& value) {
    HKEY opened = nullptr;
    LSTATUS status =
        RegCreateKeyExW(root, key.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &opened, nullptr);
    if (status != ERROR_SUCCESS) return HRESULT_FROM_WIN32(status);
    UniqueRegistryKey owner(opened);
    status = RegSetValueExW(opened, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                            static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
    return HRESULT_FROM_WIN32(status);
}

// A single static instance serves every request; it never deletes itself, and its reference counts
// only feed serverLocks.
class ClassFactory final : public IClassFactory {
  public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
        if (!out) return E_POINTER;
        if (iid == IID_IUnknown || iid == IID_IClassFactory) {
            *out = static_cast<IClassFactory*>(this);
            AddRef();
            return S_OK;
        }
        *out = nullptr;
        return E_NOINTERFACE;
    }
    // The factory is static; its references only keep the server loaded.
    ULONG STDMETHODCALLTYPE AddRef() override {
        LockServer(TRUE);
        // The returned counts are fixed values, since nothing is freed when they reach zero.
        return 2;
    }
    ULONG STDMETHODCALLTYPE Release() override {
        LockServer(FALSE);
        return 1;
    }
    HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* outer, REFIID iid, void** out) override {
        if (!out) return E_POINTER;
        *out = nullptr;
        // Aggregation is refused before any object is made; otherwise KIVmenu::Create answers for
        // the requested interface.
        if (outer) return CLASS_E_NOAGGREGATION;
        // *out was cleared first, so a failing Create leaves the caller with null.
        return KIVmenu::Create(iid, out);
    }
    HRESULT STDMETHODCALLTYPE LockServer(BOOL lock) override {
        if (lock)
            InterlockedIncrement(&serverLocks);
        else
            InterlockedDecrement(&serverLocks);
        return S_OK;
    }
};

// Static storage: the factory exists before DllGetClassObject can be called and lasts until the
// module unloads.
ClassFactory factory;

}  // namespace

HINSTANCE ModuleInstance() { return moduleInstance; }
void ObjectCreated() { InterlockedIncrement(&liveObjects); }
void ObjectDestroyed() { InterlockedDecrement(&liveObjects); }

// REGKIND_NONE loads the type library from the module file without writing it to the registry;
// DllRegisterServer registers it separately.
HRESULT LoadOwnTypeLib(ITypeLib** library) {
    return LoadTypeLibEx(ModulePath().c_str(), REGKIND_NONE, library);
}

}  // namespace kivmenu

using namespace kivmenu;

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
    if (reason == DLL_PROCESS_ATTACH) moduleInstance = instance;
    // The thread's menu goes with the thread.
    if (reason == DLL_THREAD_DETACH) MenuState::EndThisThread();
    return TRUE;
}

STDAPI DllGetClassObject(REFCLSID clsid, REFIID iid, LPVOID* out) {
    if (!out) return E_POINTER;
    *out = nullptr;
    // Only the one class is served; any other CLSID is refused before the factory is touched.
    if (clsid != CLSID_KIVmenu) return CLASS_E_CLASSNOTAVAILABLE;
    return factory.QueryInterface(iid, out);
}

// The thread states hold windows of this module: it stays loaded while any
// exists.
STDAPI DllCanUnloadNow() {
    // All three must hold at once: no live objects, no locks (including factory references), and
    // no thread's menu state still alive.
    return liveObjects == 0 && serverLocks == 0 && !MenuState::AnyAlive() ? S_OK : S_FALSE;
}

// Writes the class and ProgID keys in the table's order and stops at the first write that fails,
// then registers the type library from this module's path. Entries written before a failure are
// left in place.
STDAPI DllRegisterServer() {
    const std::wstring path = ModulePath();
    const std::wstring clsidKey = L"CLSID\\" + GuidText(CLSID_KIVmenu);
    const std::wstring progKey = kProgId;
    const struct {
        std::wstring key;
        const wchar_t* name;
        std::wstring value;
    } values[] = {
        {clsidKey, nullptr, L"KIVmenu"},
        {clsidKey + L"\\InprocServer32", nullptr, path},
        {clsidKey + L"\\InprocServer32", L"ThreadingModel", L"Apartment"},
        {clsidKey + L"\\ProgID", nullptr, kProgId},
        {clsidKey + L"\\TypeLib", nullptr, GuidText(LIBID_KIVmenuActiveX)},
        {clsidKey + L"\\Version", nullptr, L"2.0"},
        {clsidKey + L"\\Control", nullptr, L""},
        {progKey, nullptr, L"KIVmenu"},
        {progKey + L"\\CLSID", nullptr, GuidText(CLSID_KIVmenu)},
    };
    for (const auto& entry : values) {
        const HRESULT hr = SetValue(HKEY_CLASSES_ROOT, entry.key, entry.name, entry.value);
        // Every registry failure maps to the one class error code, whatever the underlying status
        // was.
        if (FAILED(hr)) return SELFREG_E_CLASS;
    }
    ComPtr<ITypeLib> library;
    if (FAILED(LoadOwnTypeLib(library.Put()))) return SELFREG_E_TYPELIB;
    if (FAILED(RegisterTypeLib(library.Get(), const_cast<LPOLESTR>(path.c_str()), nullptr)))
        return SELFREG_E_TYPELIB;
    return S_OK;
}

STDAPI DllUnregisterServer() {
    // Unregisters the type library version 2.0 for the locale and platform given here; its result
    // is judged only after both key trees are deleted.
    const HRESULT typeLib = UnRegisterTypeLib(LIBID_KIVmenuActiveX, 2, 0, 0x0409, SYS_WIN64);
    const LSTATUS clsid =
        RegDeleteTreeW(HKEY_CLASSES_ROOT, (L"CLSID\\" + GuidText(CLSID_KIVmenu)).c_str());
    const LSTATUS progId = RegDeleteTreeW(HKEY_CLASSES_ROOT, kProgId);
    // A key that is already missing counts as removed, so a second unregister succeeds.
    const auto gone = [](LSTATUS status) {
        return status == ERROR_SUCCESS || status == ERROR_FILE_NOT_FOUND;
    };
    if (!gone(clsid) || !gone(progId)) return SELFREG_E_CLASS;
    // TYPE_E_REGISTRYACCESS is accepted as success along with the success codes; any other type
    // library failure gives SELFREG_E_TYPELIB.
    return SUCCEEDED(typeLib) || typeLib == TYPE_E_REGISTRYACCESS ? S_OK : SELFREG_E_TYPELIB;
}
