/*
 * Wraps a menu component reached only through IDispatch. Ready creates it on first use, from its
 * control file in the program folder or else as a registered class, loads the player's look
 * through a property bag and connects a sink for its click events. Reset, AddItem and Show then
 * call the component's methods by dispatch id, and each does nothing once creation has failed,
 * because a failure is remembered and not retried. Clicks are posted to the PendingEvents queue,
 * so the command handler runs later. Item icons are bitmap resources turned into OLE pictures once
 * and cached per icon.
 */
#include "player/mainwindow/context_menu_control_win.h"

#include <olectl.h>

#include <atomic>
#include <string>
#include <utility>
#include <vector>

#include "common/dispatch_events_win.h"
#include "common/error_text_win.h"
#include "common/program_folder_win.h"
#include "player/core/trace.h"
#include "player/ui/guard_win.h"
#include "player/ui/text_win.h"

namespace tivolane {
namespace {

constexpr CLSID kMenuClass = {
    0xDC75F893, 0x0715, 0x4721, {0x83, 0x5E, 0xC6, 0x90, 0x09, 0x14, 0xA9, 0x61}};
// Dispatch ids of the component's methods called by Reset, AddItem and Show; kMouseClick is the
// only event id the sink acts on.
constexpr DISPID kAddItem = 0x60030014;
constexpr DISPID kReset = 0x60030015;
constexpr DISPID kShow = 0x60030018;
constexpr DISPID kMouseClick = 1;

// A VARIANT released when it goes.
struct Variant {
    VARIANT v;
    Variant() { VariantInit(&v); }
    ~Variant() { VariantClear(&v); }
    Variant(const Variant&) = delete;
    Variant& operator=(const Variant&) = delete;
    // Moving hands the VARIANT over and re-initialises the source as empty, so only the new owner
    // clears it; this is what lets Short, Colour and Font return by value.
    Variant(Variant&& other) noexcept : v(other.v) { VariantInit(&other.v); }
};

// The value is narrowed to SHORT, so only its low 16 bits are kept.
Variant Short(int value) {
    Variant result;
    V_VT(&result.v) = VT_I2;
    V_I2(&result.v) = static_cast<SHORT>(value);
    return result;
}

Variant Colour(LONG value) {
    Variant result;
    V_VT(&result.v) = VT_I4;
    V_I4(&result.v) = value;
    return result;
}

Variant Font(bool italic) {
    FONTDESC desc{};
    desc.cbSizeofstruct = sizeof(desc);
    desc.lpstrName = const_cast<LPOLESTR>(L"Arial");
    desc.cySize.int64 = 82500;  // 8.25 points, in units of 1/10000
    desc.sWeight = FW_NORMAL;
    desc.fItalic = italic;
    Variant result;
    IDispatch* font = nullptr;
    // If the font cannot be created, the result stays VT_EMPTY and Add leaves the setting out, so
    // the component keeps its own default font.
    if (SUCCEEDED(OleCreateFontIndirect(&desc, IID_IDispatch, reinterpret_cast<void**>(&font)))) {
        V_VT(&result.v) = VT_DISPATCH;
        V_DISPATCH(&result.v) = font;
    }
    return result;
}

// The settings the player keeps for its menu, read by the component as a
// form's saved properties; names are compared without case, as such bags do.
class MenuSettingsBag final : public IPropertyBag {
  public:
    MenuSettingsBag() {
        Add(L"BorderColor", Colour(0x00808080));
        Add(L"ItemBorderColor", Colour(0));
        Add(L"ItemsFont", Font(false));
        Add(L"ItemsTitleFont", Font(true));
        Add(L"ItemHeight", Short(20));
        Add(L"RoundMenu", Short(5));
        Add(L"RoundItem", Short(3));
        Add(L"TransparenceMenu", Short(220));
        Add(L"TransparenceItem", Short(150));
        Add(L"VbarColor1", Colour(0x00202020));
        Add(L"VbarColor2", Colour(0x00808080));
        Add(L"MenuTitleFontColor", Colour(0x00E0E0E0));
    }

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
        if (!out) return E_POINTER;
        *out = iid == IID_IUnknown || iid == IID_IPropertyBag ? this : nullptr;
        return *out ? S_OK : E_NOINTERFACE;
    }
    // Lives on the loader's stack; the component does not keep it.
    ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }

    HRESULT STDMETHODCALLTYPE Read(LPCOLESTR name, VARIANT* value, IErrorLog*) override {
        if (!name || !value) return E_POINTER;
        // A linear, case-insensitive search. VariantCopy gives the caller its own copy, taking a
        // new reference on a font instead of handing over the stored one. A name the bag lacks
        // returns E_INVALIDARG, which leaves that property at the component's default.
        for (const auto& [key, stored] : values_)
            if (_wcsicmp(key, name) == 0)
                return VariantCopy(value, const_cast<VARIANT*>(&stored.v));
        return E_INVALIDARG;
    }
    HRESULT STDMETHODCALLTYPE Write(LPCOLESTR, VARIANT*) override { return E_NOTIMPL; }

  private:
    void Add(const wchar_t* name, Variant value) {
        if (V_VT(&value.v) != VT_EMPTY) values_.emplace_back(name, std::move(value));
    }
    std::vector<std::pair<const wchar_t*, Variant>> values_;
};

// The bitmap resource of each MenuIcon, in the enumeration's order.
constexpr const wchar_t* kIconResources[] = {nullptr,           L"MENUREDUCTION", L"MENUPECRAN",
                                             L"MENUCOURBEVERT", L"MENUVEILLE",    L"MENUREVEIL",
                                             L"MENUFERMETURE"};

// Arguments come last-first, the order DISPPARAMS holds them in. The VARIANTs are shallow copies,
// so the caller's Variant objects keep ownership and clear them after the call. No result is
// requested.
HRESULT Invoke(IDispatch* control, DISPID id, std::vector<VARIANT> argumentsLastFirst) {
    DISPPARAMS params{argumentsLastFirst.data(), nullptr,
                      static_cast<UINT>(argumentsLastFirst.size()), 0};
    EXCEPINFO exception{};
    const HRESULT hr = control->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &params,
                                       nullptr, &exception, nullptr);
    // On failure Invoke may fill EXCEPINFO with strings; they are freed here, and only the HRESULT
    // is reported.
    SysFreeString(exception.bstrSource);
    SysFreeString(exception.bstrDescription);
    SysFreeString(exception.bstrHelpFile);
    return hr;
}

void TraceFailure(const char* what, HRESULT hr) {
    TraceEvent("error", std::string("menu control ") + what + " " + ui::Narrow(HresultText(hr)));
}

}  // namespace

// The component's events: a click hands its command number on, later.
class ContextMenuControl::ClickSink final : public ui::EventSinkBase {
  public:
    ClickSink(PendingEvents& queue, std::function<void(int)> onClick)
        : queue_(queue), onClick_(std::move(onClick)) {}

    ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
    ULONG STDMETHODCALLTYPE Release() override {
        const ULONG left = --references_;
        if (left == 0) delete this;
        return left;
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS* params, VARIANT*,
                                     EXCEPINFO*, UINT*) override {
        return ui::Guarded(
            "menu click",
            [&] {
                // Other events, and a click without exactly one argument, are accepted and
                // ignored.
                if (id != kMouseClick || !params || params->cArgs != 1) return S_OK;
                Variant index;
                // The argument is coerced to a 32-bit integer, so a command sent as a 16-bit or
                // other numeric variant still arrives; one that cannot be converted is dropped.
                if (FAILED(VariantChangeType(&index.v, &params->rgvarg[0], 0, VT_I4))) return S_OK;
                const int command = V_I4(&index.v);
                // The handler is copied into the posted call, so it stays usable even if the sink
                // is released before the queue runs it.
                queue_.Post([onClick = onClick_, command] { onClick(command); });
                return S_OK;
            },
            [] { return S_OK; });
    }

  private:
    // Starts at 1 for the reference ContextMenuControl keeps in sink_; the last Release deletes
    // the sink.
    std::atomic<ULONG> references_{1};
    PendingEvents& queue_;
    std::function<void(int)> onClick_;
};

ContextMenuControl::ContextMenuControl(HINSTANCE icons, PendingEvents& queue,
                                       std::function<void(int)> onClick)
    : icons_(icons), queue_(queue), onClick_(std::move(onClick)) {}

// Unadvise comes first, so the component stops calling the sink before the player drops its own
// reference.
ContextMenuControl::~ContextMenuControl() {
    if (events_ && cookie_) events_->Unadvise(cookie_);
    if (sink_) sink_->Release();
}

bool ContextMenuControl::Ready() {
    if (control_) return true;
    if (failed_) return false;
    // Set before the attempt, so every early return below leaves the control marked failed, and
    // later calls return false without retrying.
    failed_ = true;  // until every step below has worked
    HRESULT hr =
        ui::CreateFromModuleFile((ui::ProgramFolder() + L"kivmeacx.ocx").c_str(), kMenuClass,
                                 IID_IDispatch, reinterpret_cast<void**>(control_.Put()));
    if (FAILED(hr)) {
        TraceFailure("from file", hr);
        // The failure from the file is traced and the registered class is tried next; creation
        // stops only when both fail.
        hr = CoCreateInstance(kMenuClass, nullptr, CLSCTX_INPROC_SERVER, IID_IDispatch,
                              reinterpret_cast<void**>(control_.Put()));
        if (FAILED(hr)) {
            TraceFailure("registered", hr);
            return false;
        }
    }
    // The bag lives in this stack frame, which its fixed reference counts rely on; Load reads the
    // settings through it during the call.
    MenuSettingsBag bag;
    auto persist = control_.As<IPersistPropertyBag>(IID_IPersistPropertyBag);
    hr = persist ? persist->Load(&bag, nullptr) : E_NOINTERFACE;
    if (FAILED(hr)) TraceFailure("settings", hr);  // the component's own defaults then
    sink_ = new ClickSink(queue_, onClick_);
    hr = sink_->Connect(control_.Get(), events_.Put(), &cookie_);
    if (FAILED(hr)) {
        // A menu whose clicks never arrive is worse than none.
        TraceFailure("events", hr);
        // The created control is dropped, but failed_ stays true, so no later call tries again.
        control_.Reset();
        return false;
    }
    failed_ = false;
    return true;
}

IDispatch* ContextMenuControl::Icon(MenuIcon icon) {
    const wchar_t* name = kIconResources[static_cast<size_t>(icon)];
    // The entry at index 0 is null, so that icon gives no picture.
    if (!name) return nullptr;
    ui::ComPtr<IDispatch>& picture = pictures_[static_cast<size_t>(icon)];
    if (picture) return picture.Get();
    // A bitmap that fails to load is not cached, so the next call for the same icon tries again.
    auto bitmap = static_cast<HBITMAP>(LoadImageW(icons_, name, IMAGE_BITMAP, 0, 0, 0));
    if (!bitmap) return nullptr;
    PICTDESC desc{};
    desc.cbSizeofstruct = sizeof(desc);
    desc.picType = PICTYPE_BITMAP;
    desc.bmp.hbitmap = bitmap;
    // The picture owns the bitmap from here on.
    if (FAILED(OleCreatePictureIndirect(&desc, IID_IDispatch, TRUE,
                                        reinterpret_cast<void**>(picture.Put()))))
        DeleteObject(bitmap);
    // After a failed picture creation the bitmap has been deleted and the slot stays empty, so
    // this returns null.
    return picture.Get();
}

void ContextMenuControl::Reset() {
    if (!Ready()) return;
    const HRESULT hr = Invoke(control_.Get(), kReset, {});
    if (FAILED(hr)) TraceFailure("Reset", hr);
}

void ContextMenuControl::AddItem(const MenuItem& item) {
    if (!Ready()) return;
    Variant caption;
    V_VT(&caption.v) = VT_BSTR;
    V_BSTR(&caption.v) = SysAllocString(ui::Widen(item.caption).c_str());
    Variant checked;
    V_VT(&checked.v) = VT_BOOL;
    V_BOOL(&checked.v) = item.checked ? VARIANT_TRUE : VARIANT_FALSE;
    Variant style = Short(item.style);
    Variant command = Short(item.command);
    // Listed last-first, so the component receives caption, style, checked and command. When the
    // item has an icon, the picture inserted at the front becomes a fifth, last argument.
    std::vector<VARIANT> arguments = {command.v, checked.v, style.v, caption.v};
    if (IDispatch* picture = Icon(item.icon)) {
        VARIANT pict;
        V_VT(&pict) = VT_DISPATCH;
        V_DISPATCH(&pict) = picture;  // borrowed for the call
        arguments.insert(arguments.begin(), pict);
    }
    // The Variants above clear the caption's string once this returns; the picture is not cleared,
    // because pictures_ keeps its reference.
    const HRESULT hr = Invoke(control_.Get(), kAddItem, std::move(arguments));
    if (FAILED(hr)) TraceFailure("AddItem", hr);
}

bool ContextMenuControl::Show(int xTwips, int yTwips) {
    if (!Ready()) return false;
    LONG x = xTwips;
    LONG y = yTwips;
    VARIANT byX, byY;
    V_VT(&byX) = VT_BYREF | VT_I4;
    V_I4REF(&byX) = &x;
    V_VT(&byY) = VT_BYREF | VT_I4;
    V_I4REF(&byY) = &y;
    // The coordinates go by reference, so the component may write back into x and y; given
    // last-first, the call sees x and then y, both in twips.
    const HRESULT hr = Invoke(control_.Get(), kShow, {byY, byX});
    if (FAILED(hr)) TraceFailure("Show", hr);
    return SUCCEEDED(hr);
}

}  // namespace tivolane
