// A COM control's class made from its DLL without the registry, and the
// receiving end of its events: a sink for the control's default source
// interface, whose IID the control's class information gives. The player's
// context menu and the test programs that drive the menu component share
// these. Header only.
#pragma once

#include <windows.h>
#include <ocidl.h>
#include <olectl.h>

namespace tivolane::ui {

// An object of the class from the DLL at `path`, through its class factory.
// The DLL stays loaded for the rest of the process: the control's windows
// may still get a message after the object is released.
inline HRESULT CreateFromModuleFile(const wchar_t* path, REFCLSID classId, REFIID iid,
                                    void** out) {
    *out = nullptr;
    HMODULE module = LoadLibraryW(path);
    if (!module) return HRESULT_FROM_WIN32(GetLastError());
    using GetClassObject = HRESULT(STDAPICALLTYPE*)(REFCLSID, REFIID, void**);
    auto get = reinterpret_cast<GetClassObject>(
        reinterpret_cast<void*>(GetProcAddress(module, "DllGetClassObject")));
    if (!get) return E_NOINTERFACE;
    IClassFactory* factory = nullptr;
    HRESULT hr = get(classId, IID_IClassFactory, reinterpret_cast<void**>(&factory));
    if (FAILED(hr)) return hr;
    hr = factory->CreateInstance(nullptr, iid, out);
    factory->Release();
    return hr;
}

// The sink's side of IDispatch; a sink adds its reference counting and
// Invoke. Connect advises it on the control's default source interface.
class EventSinkBase : public IDispatch {
  public:
    // The connection point and cookie are the caller's, for Unadvise.
    HRESULT Connect(IUnknown* control, IConnectionPoint** point, DWORD* cookie) {
        IProvideClassInfo2* info = nullptr;
        HRESULT hr = control->QueryInterface(IID_IProvideClassInfo2, reinterpret_cast<void**>(&info));
        if (FAILED(hr)) return hr;
        hr = info->GetGUID(GUIDKIND_DEFAULT_SOURCE_DISP_IID, &events_);
        info->Release();
        if (FAILED(hr)) return hr;
        IConnectionPointContainer* container = nullptr;
        hr = control->QueryInterface(IID_IConnectionPointContainer,
                                     reinterpret_cast<void**>(&container));
        if (FAILED(hr)) return hr;
        hr = container->FindConnectionPoint(events_, point);
        container->Release();
        if (FAILED(hr)) return hr;
        return (*point)->Advise(this, cookie);
    }

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
        if (!out) return E_POINTER;
        const bool known = iid == IID_IUnknown || iid == IID_IDispatch || iid == events_;
        *out = known ? static_cast<IDispatch*>(this) : nullptr;
        if (!known) return E_NOINTERFACE;
        AddRef();
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
        if (count) *count = 0;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override {
        return E_NOTIMPL;
    }

  protected:
    virtual ~EventSinkBase() = default;

  private:
    IID events_{};
};

}  // namespace tivolane::ui
