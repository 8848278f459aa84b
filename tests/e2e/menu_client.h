// A late-bound client of the menu control for the test programs: creates it
// by its ProgID or from its file without registration, calls it through
// IDispatch by name or DISPID, and receives its events through the source
// interface named by its class information.
#pragma once

#include <windows.h>
#include <ocidl.h>
#include <olectl.h>

#include <functional>
#include <string>
#include <vector>

#include "common/dispatch_events_win.h"

namespace menuclient {

template <typename T>
struct Ref {
    T* p = nullptr;
    Ref() = default;
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    Ref(Ref&& o) noexcept : p(o.p) { o.p = nullptr; }
    Ref& operator=(Ref&& o) noexcept {
        if (this != &o) {
            if (p) p->Release();
            p = o.p;
            o.p = nullptr;
        }
        return *this;
    }
    ~Ref() {
        if (p) p->Release();
    }
    T* operator->() const { return p; }
    void** Out() { return reinterpret_cast<void**>(&p); }
};

struct Value {
    VARIANT v;
    Value() { VariantInit(&v); }
    ~Value() { VariantClear(&v); }
    Value(const Value&) = delete;
    Value& operator=(const Value&) = delete;
};

inline HRESULT CreateByProgId(Ref<IDispatch>& out) {
    CLSID clsid{};
    HRESULT hr = CLSIDFromProgID(L"KIVmenuActiveX.KIVmenu", &clsid);
    if (FAILED(hr)) return hr;
    return CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_IDispatch, out.Out());
}

// From the component's file: its class factory, found without the registry.
// The module stays loaded for the rest of the process.
inline HRESULT CreateFromFile(const wchar_t* path, Ref<IDispatch>& out) {
    CLSID clsid{};
    CLSIDFromString(L"{DC75F893-0715-4721-835E-C6900914A961}", &clsid);
    return tivolane::ui::CreateFromModuleFile(path, clsid, IID_IDispatch, out.Out());
}

inline DISPID DispId(IDispatch* object, const wchar_t* name) {
    DISPID id = DISPID_UNKNOWN;
    LPOLESTR names[] = {const_cast<LPOLESTR>(name)};
    object->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &id);
    return id;
}

// Arguments are given first to last.
inline HRESULT Call(IDispatch* object, DISPID id, WORD flags, std::vector<VARIANT> args,
                    VARIANT* result = nullptr, EXCEPINFO* exception = nullptr) {
    std::vector<VARIANT> reversed(args.rbegin(), args.rend());
    DISPID named = DISPID_PROPERTYPUT;
    const bool put = flags & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF);
    DISPPARAMS params{reversed.data(), put ? &named : nullptr, static_cast<UINT>(reversed.size()),
                      put ? 1u : 0u};
    EXCEPINFO ignored{};
    HRESULT hr = object->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, flags, &params, result,
                                exception ? exception : &ignored, nullptr);
    if (!exception) {
        SysFreeString(ignored.bstrSource);
        SysFreeString(ignored.bstrDescription);
        SysFreeString(ignored.bstrHelpFile);
    }
    return hr;
}

inline VARIANT Long(LONG value) {
    VARIANT v;
    VariantInit(&v);
    V_VT(&v) = VT_I4;
    V_I4(&v) = value;
    return v;
}

inline VARIANT Bool(bool value) {
    VARIANT v;
    VariantInit(&v);
    V_VT(&v) = VT_BOOL;
    V_BOOL(&v) = value ? VARIANT_TRUE : VARIANT_FALSE;
    return v;
}

inline VARIANT Object(IDispatch* object) {
    VARIANT v;
    VariantInit(&v);
    V_VT(&v) = VT_DISPATCH;
    V_DISPATCH(&v) = object;  // borrowed: the caller keeps its reference
    return v;
}

inline HRESULT Put(IDispatch* object, const wchar_t* name, VARIANT value, EXCEPINFO* e = nullptr) {
    const WORD flags = V_VT(&value) == VT_DISPATCH ? DISPATCH_PROPERTYPUTREF : DISPATCH_PROPERTYPUT;
    return Call(object, DispId(object, name), flags, {value}, nullptr, e);
}

inline LONG GetLong(IDispatch* object, const wchar_t* name) {
    Value result;
    Call(object, DispId(object, name), DISPATCH_PROPERTYGET, {}, &result.v);
    Value converted;
    VariantChangeType(&converted.v, &result.v, 0, VT_I4);
    return V_I4(&converted.v);
}

// AddItem by its DISPID, as the player calls it; a null picture omits Pict.
inline HRESULT AddItem(IDispatch* object, const wchar_t* caption, short style, bool checked,
                       short retour, IDispatch* picture = nullptr) {
    BSTR text = SysAllocString(caption);
    VARIANT textArg;
    VariantInit(&textArg);
    V_VT(&textArg) = VT_BSTR;
    V_BSTR(&textArg) = text;
    std::vector<VARIANT> args = {textArg, Long(style), Bool(checked), Long(retour)};
    if (picture) args.push_back(Object(picture));
    const HRESULT hr = Call(object, 0x60030014, DISPATCH_METHOD, args);
    SysFreeString(text);
    return hr;
}

inline HRESULT Show(IDispatch* object, LONG x, LONG y) {
    VARIANT vx, vy;
    VariantInit(&vx);
    VariantInit(&vy);
    V_VT(&vx) = VT_BYREF | VT_I4;
    V_I4REF(&vx) = &x;
    V_VT(&vy) = VT_BYREF | VT_I4;
    V_I4REF(&vy) = &y;
    return Call(object, 0x60030018, DISPATCH_METHOD, {vx, vy});
}

// An event sink for the control's source interface, whose IID comes from the
// control's class information. Each event calls back with its DISPID and Index.
class EventSink final : public tivolane::ui::EventSinkBase {
  public:
    using Handler = std::function<void(DISPID event, short index)>;
    explicit EventSink(Handler handler) : handler_(std::move(handler)) {}

    HRESULT Connect(IDispatch* control) {
        return EventSinkBase::Connect(control, &point_.p, &cookie_);
    }
    void Disconnect() {
        if (point_.p && cookie_) point_->Unadvise(cookie_);
        cookie_ = 0;
    }

    // Lives on the caller's stack, outliving its connection.
    ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS* params, VARIANT*,
                                     EXCEPINFO*, UINT*) override {
        short index = -32768;
        if (params && params->cArgs == 1 && V_VT(&params->rgvarg[0]) == (VT_BYREF | VT_I2)) {
            index = *V_I2REF(&params->rgvarg[0]);
            *V_I2REF(&params->rgvarg[0]) = 999;  // ignored by the control
        }
        handler_(id, index);
        return S_OK;
    }

  private:
    Handler handler_;
    Ref<IConnectionPoint> point_;
    DWORD cookie_ = 0;
};

// The menu window and its item surfaces, as any program sees them.
inline HWND MenuWindow() { return FindWindowW(L"KIVmenuFrmMenu", nullptr); }

// The item surfaces; with shownOnly, those shown (the menu keeps the
// surfaces of removed items hidden for later ones).
inline std::vector<HWND> ItemWindows(bool shownOnly = false) {
    std::vector<HWND> items;
    HWND panel = FindWindowExW(MenuWindow(), nullptr, L"KIVmenuSurface", nullptr);
    for (HWND child = FindWindowExW(panel, nullptr, L"KIVmenuSurface", nullptr); child;
         child = FindWindowExW(panel, child, L"KIVmenuSurface", nullptr))
        if (!shownOnly || (GetWindowLongW(child, GWL_STYLE) & WS_VISIBLE)) items.push_back(child);
    return items;
}

// A 32-bit picture object made from a callback giving each pixel's colour
// (0x00BBGGRR).
inline Ref<IPictureDisp> MakePicture(int width, int height,
                                     const std::function<COLORREF(int, int)>& colour) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    auto* pixels = static_cast<BYTE*>(bits);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const COLORREF c = colour(x, y);
            BYTE* p = pixels + (y * width + x) * 4;
            p[0] = GetBValue(c);
            p[1] = GetGValue(c);
            p[2] = GetRValue(c);
        }
    }
    PICTDESC desc{};
    desc.cbSizeofstruct = sizeof(desc);
    desc.picType = PICTYPE_BITMAP;
    desc.bmp.hbitmap = bitmap;
    Ref<IPictureDisp> picture;
    if (FAILED(OleCreatePictureIndirect(&desc, IID_IPictureDisp, TRUE, picture.Out())))
        DeleteObject(bitmap);
    return picture;
}

}  // namespace menuclient
