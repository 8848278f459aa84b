/*
 * Implements the KIVmenu control object on top of the calling thread's MenuState. Property
 * accessors read or store values there and re-run ApplyLayout; AddItem, Reset and Show forward to
 * it; Load, Save and InitNew pass it to the persistence functions with the site's ambient font.
 * Invoke unwraps by-reference arguments before the type library sees them and routes Show to
 * InvokeShow. Events start at a message-only window: each WM_SETTEXT on it reaches OnCommand,
 * which parses the text and fires MouseClick or MouseLeave. Calls that may throw run through
 * Guarded, which turns exceptions and failures into HRESULTs with error info.
 */
#include "menucontrol/kivmenu_win.h"

#include <olectl.h>

#include <new>
#include <string>
#include <vector>

#include "common/error_text_win.h"
#include "menucontrol/command_channel.h"
#include "menucontrol/persistence_win.h"
#include "menucontrol/picture_win.h"
#include "menucontrol/server_win.h"

namespace kivmenu {

namespace {

// Class of the message-only window whose text carries commands; its window text starts as Text1.
constexpr wchar_t kCommandBoxClass[] = L"KIVmenuTxtCmd";
// Method calls with this id bypass the type library and go to InvokeShow.
constexpr DISPID kDispidShow = 0x60030018;
constexpr DISPID kEventMouseClick = 1;
constexpr DISPID kEventMouseLeave = 2;

// The control's own run-time errors by their usual names; any other failure
// in the system's words.
std::wstring Describe(HRESULT hr) {
    // Three codes get fixed texts, so a script sees Overflow rather than the system's wording for
    // CTL_E_OVERFLOW; every other code, E_UNEXPECTED included, gets HresultText.
    switch (hr) {
        case CTL_E_OVERFLOW:
            return L"Overflow";
        case E_OUTOFMEMORY:
            return L"Out of memory";
        case DISP_E_TYPEMISMATCH:
            return L"Type mismatch";
        default:
            return tivolane::HresultText(hr);
    }
}

// Publishes a failure as the thread's error info, which dispatch callers get
// in their exception record.
HRESULT Report(HRESULT hr) {
    if (SUCCEEDED(hr)) return hr;
    ComPtr<ICreateErrorInfo> create;
    // When CreateErrorInfo fails the failure code is still returned, only without a description.
    if (SUCCEEDED(CreateErrorInfo(create.Put()))) {
        create->SetGUID(IID__KIVmenu);
        create->SetSource(const_cast<LPOLESTR>(L"KIVmenuActiveX.KIVmenu"));
        create->SetDescription(Describe(hr).data());
        ComPtr<IErrorInfo> info = create.As<IErrorInfo>(IID_IErrorInfo);
        SetErrorInfo(0, info.Get());
    }
    return hr;
}

// Wraps a body that returns an HRESULT: its result and any exception both pass through Report,
// bad_alloc as E_OUTOFMEMORY and anything else as E_UNEXPECTED, so nothing is thrown across the
// COM boundary.
template <typename Body>
HRESULT Guarded(Body&& body) noexcept {
    try {
        return Report(body());
    } catch (const std::bad_alloc&) {
        return Report(E_OUTOFMEMORY);
    } catch (...) {
        return Report(E_UNEXPECTED);
    }
}

LRESULT CALLBACK CommandBoxProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // The KIVmenu that Initialize passed as the creation parameter, as WindowObject finds it; null
    // is checked before use.
    auto* control = WindowObject<KIVmenu>(window, message, lParam);
    if (message == WM_SETTEXT) {
        // The default procedure stores the text first, so the box already holds the command when
        // the events run, and its result goes back to the sender.
        const LRESULT stored = DefWindowProcW(window, message, wParam, lParam);
        // A null lParam carries no text, so nothing is parsed.
        if (control && lParam) control->OnCommand(reinterpret_cast<const wchar_t*>(lParam));
        return stored;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

// The picture an AddItem caller passed: none when omitted, empty or Nothing.
HRESULT PictureArgument(const VARIANT& argument, std::shared_ptr<const PictureSource>* out) {
    Variant value;
    // VariantCopyInd follows a VT_BYREF argument to its value, so a script variable holding a
    // picture works; a failed copy is reported as a type mismatch.
    if (FAILED(VariantCopyInd(&value, const_cast<VARIANT*>(&argument)))) return DISP_E_TYPEMISMATCH;
    switch (V_VT(&value)) {
        case VT_EMPTY:
        case VT_NULL:
        // An omitted optional argument arrives as VT_ERROR, so it means no picture, like empty and
        // null.
        case VT_ERROR:
            return S_OK;
        case VT_DISPATCH:
        case VT_UNKNOWN: {
            IUnknown* object = V_UNKNOWN(&value);
            if (!object) return S_OK;
            ComPtr<IPicture> picture;
            // An object without IPicture is refused, and AddItem then adds no item.
            if (FAILED(
                    object->QueryInterface(IID_IPicture, reinterpret_cast<void**>(picture.Put()))))
                return DISP_E_TYPEMISMATCH;
            *out = std::make_shared<HostPicture>(std::move(picture));
            return S_OK;
        }
        default:
            return DISP_E_TYPEMISMATCH;
    }
}

}  // namespace

HRESULT KIVmenu::Create(REFIID iid, void** out) {
    if (!out) return E_POINTER;
    *out = nullptr;
    // The object starts with one reference. QueryInterface adds the caller's and Release drops the
    // first, so on success the count goes 1, 2, 1; when Initialize or QueryInterface fails,
    // Release reaches 0, deletes the object and *out stays null.
    return Guarded([&] {
        auto* control = new KIVmenu();
        HRESULT hr = control->Initialize();
        if (SUCCEEDED(hr)) hr = control->QueryInterface(iid, out);
        control->Release();
        return hr;
    });
}

KIVmenu::KIVmenu() : events_(*this, DIID___KIVmenu) { ObjectCreated(); }

KIVmenu::~KIVmenu() {
    // Terminate: the item surfaces go; the window, items and values stay.
    MenuState& state = State();
    // Clears the thread's command box only while it is still this object's: a control created
    // later on the thread has put its own there.
    if (state.commandBox == commandBox_.Get()) state.commandBox = nullptr;
    state.Window().DestroyItems();
    ObjectDestroyed();
}

MenuState& KIVmenu::State() const { return MenuState::OfThisThread(ModuleInstance()); }

HRESULT KIVmenu::Initialize() {
    // The type info of _KIVmenu serves GetTypeInfo, GetIDsOfNames and Invoke; without it creation
    // fails before any window exists.
    HRESULT hr = LoadOwnTypeLib(typeLib_.Put());
    if (SUCCEEDED(hr)) hr = typeLib_->GetTypeInfoOfGuid(IID__KIVmenu, typeInfo_.Put());
    if (FAILED(hr)) return hr;

    WNDCLASSEXW boxClass{};
    boxClass.cbSize = sizeof(boxClass);
    boxClass.lpfnWndProc = CommandBoxProc;
    boxClass.hInstance = ModuleInstance();
    boxClass.lpszClassName = kCommandBoxClass;
    // The result is not checked: once the class exists, as for a second control, RegisterClassExW
    // fails and CreateWindowExW uses the existing class.
    RegisterClassExW(&boxClass);
    // The HWND_MESSAGE parent makes a message-only window that is never shown; this goes in as the
    // creation parameter CommandBoxProc reads back.
    commandBox_.Reset(CreateWindowExW(0, kCommandBoxClass, L"Text1", 0, 0, 0, 0, 0, HWND_MESSAGE,
                                      nullptr, ModuleInstance(), this));
    if (!commandBox_) return HRESULT_FROM_WIN32(GetLastError());

    MenuState& state = State();
    // Creating a control empties the thread's items; the stored values are kept.
    state.items.Reset();
    MenuWindow& window = state.Window();
    window.PlacePanel(ResolveColour(state.values.ColourOf(Property::BackColor)));
    // An opacity outside a byte leaves the window as it is until the next layout.
    if (const auto opacity = ToByte(state.values.Stored(Property::TransparenceMenu)))
        window.SetOpacity(*opacity);
    // Published last, so the state only names the box of a control whose initialisation succeeded.
    state.commandBox = commandBox_.Get();
    return S_OK;
}

void KIVmenu::OnCommand(const wchar_t* text) {
    std::string narrow;
    // Each character outside ASCII becomes '?', so for example L"2é" is parsed as "2?".
    for (const wchar_t* c = text; *c; ++c) narrow += *c < 0x80 ? static_cast<char>(*c) : '?';
    const MenuCommand command = ParseMenuCommand(narrow);
    // Text the parser does not recognise raises no event.
    if (command.kind == CommandKind::Ignored) return;
    // The matching Release comes after the events, so the object outlives the handlers even when
    // they drop their last reference.
    AddRef();  // a handler may let go of the control
    try {
        if (command.kind == CommandKind::Click) {
            events_.Fire(kEventMouseClick, command.index);
            // A click hides the menu after its handler returns; leaving fires only the event.
            State().Window().Hide();
        } else {
            events_.Fire(kEventMouseLeave, command.index);
        }
    } catch (...) {
        // Nothing escapes into the window procedure.
    }
    Release();
}

// --- IUnknown ---------------------------------------------------------------

HRESULT KIVmenu::QueryInterface(REFIID iid, void** out) {
    if (!out) return E_POINTER;
    // IUnknown, IDispatch and _KIVmenu all answer with the same pointer, so the object's identity
    // does not depend on which is asked; IPersist answers through IPersistPropertyBag.
    if (iid == IID_IUnknown || iid == IID_IDispatch || iid == IID__KIVmenu)
        *out = static_cast<_KIVmenu*>(this);
    else if (iid == IID_IConnectionPointContainer)
        *out = static_cast<IConnectionPointContainer*>(this);
    else if (iid == IID_IProvideClassInfo || iid == IID_IProvideClassInfo2)
        *out = static_cast<IProvideClassInfo2*>(this);
    else if (iid == IID_IPersist || iid == IID_IPersistPropertyBag)
        *out = static_cast<IPersistPropertyBag*>(this);
    else if (iid == IID_IOleObject)
        *out = static_cast<IOleObject*>(this);
    else if (iid == IID_ISupportErrorInfo)
        *out = static_cast<ISupportErrorInfo*>(this);
    else {
        *out = nullptr;
        return E_NOINTERFACE;
    }
    AddRef();
    return S_OK;
}

ULONG KIVmenu::AddRef() { return static_cast<ULONG>(InterlockedIncrement(&references_)); }

ULONG KIVmenu::Release() {
    // The count returned is the local one, since the object may already be deleted.
    const LONG left = InterlockedDecrement(&references_);
    if (left == 0) delete this;
    return static_cast<ULONG>(left);
}

// --- IDispatch --------------------------------------------------------------

HRESULT KIVmenu::GetTypeInfoCount(UINT* count) {
    if (!count) return E_POINTER;
    *count = 1;
    return S_OK;
}

HRESULT KIVmenu::GetTypeInfo(UINT index, LCID, ITypeInfo** info) {
    if (!info) return E_POINTER;
    *info = nullptr;
    if (index != 0) return DISP_E_BADINDEX;
    *info = typeInfo_.Copy().Detach();
    return S_OK;
}

HRESULT KIVmenu::GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) {
    return DispGetIDsOfNames(typeInfo_.Get(), names, count, ids);
}

HRESULT KIVmenu::Invoke(DISPID id, REFIID iid, LCID, WORD flags, DISPPARAMS* params,
                        VARIANT* result, EXCEPINFO* exception, UINT* argError) {
    if (iid != IID_NULL) return DISP_E_UNKNOWNINTERFACE;
    if (!params) return E_INVALIDARG;
    // Only a method call takes this path; any other flags with the same id go through the type
    // library below.
    if (id == kDispidShow && (flags & DISPATCH_METHOD)) return InvokeShow(params, argError);
    // Script hosts pass variables as references to variants, which the type
    // library's Invoke refuses: hand it the values instead. Every parameter
    // but Show's is passed by value, so nothing needs writing back.
    try {
        std::vector<VARIANT> values(params->cArgs);
        // Every copy starts empty, so the clearing loop below can clear all of them after a
        // partial failure: if the second copy fails, the first is cleared and the rest are still
        // empty.
        for (VARIANT& value : values) VariantInit(&value);
        HRESULT hr = S_OK;
        for (UINT i = 0; i < params->cArgs && SUCCEEDED(hr); ++i)
            hr = VariantCopyInd(&values[i], &params->rgvarg[i]);
        if (SUCCEEDED(hr)) {
            // The named-argument ids are the caller's, since only the values changed and their
            // order is kept.
            DISPPARAMS copy{values.data(), params->rgdispidNamedArgs, params->cArgs,
                            params->cNamedArgs};
            hr = typeInfo_->Invoke(static_cast<_KIVmenu*>(this), id, flags, &copy, result,
                                   exception, argError);
        }
        for (VARIANT& value : values) VariantClear(&value);
        return hr;
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    }
}

// Show takes its coordinates by reference; any value convertible to a
// 32-bit integer is accepted, and neither is changed.
HRESULT KIVmenu::InvokeShow(DISPPARAMS* params, UINT* argError) {
    if (params->cNamedArgs != 0) return DISP_E_NONAMEDARGS;
    if (params->cArgs != 2) return DISP_E_BADPARAMCOUNT;
    LONG coordinates[2] = {};
    for (UINT i = 0; i < 2; ++i) {
        Variant value;
        Variant converted;
        HRESULT hr = VariantCopyInd(&value, &params->rgvarg[i]);
        // VariantChangeType converts any type it can to a 32-bit integer, so the string "120"
        // gives 120.
        if (SUCCEEDED(hr)) hr = VariantChangeType(&converted, &value, 0, VT_I4);
        if (FAILED(hr)) {
            if (argError) *argError = i;
            // A value too large, such as 3e9, keeps DISP_E_OVERFLOW; any other failure becomes a
            // type mismatch. argError is the rgvarg index, which counts from the last argument.
            return hr == DISP_E_OVERFLOW ? hr : DISP_E_TYPEMISMATCH;
        }
        // rgvarg[0] holds y and rgvarg[1] holds x, so i = 0 fills coordinates[1].
        coordinates[1 - i] = V_I4(&converted);  // arguments arrive last first
    }
    // Show gets pointers to the local copies, so the caller's variables are never written.
    return Show(&coordinates[0], &coordinates[1]);
}

// --- properties -------------------------------------------------------------

HRESULT KIVmenu::GetColour(Property property, OLE_COLOR* value) {
    if (!value) return E_POINTER;
    *value = State().values.ColourOf(property);
    return S_OK;
}

HRESULT KIVmenu::GetShort(Property property, short* value) {
    if (!value) return E_POINTER;
    *value = static_cast<short>(State().values.Read(property));
    return S_OK;
}

HRESULT KIVmenu::PutScalar(Property property, int32_t value) {
    return Guarded([&] {
        State().values.Store(property, value);
        // The value stays stored even when ApplyLayout fails; that failure is still returned.
        return State().ApplyLayout();
    });
}

HRESULT KIVmenu::GetFont(Property property, IFontDisp** value) {
    if (!value) return E_POINTER;
    return Guarded([&] {
        *value = ComPtr<IFontDisp>::Share(State().Font(property)).Detach();
        return *value ? S_OK : E_OUTOFMEMORY;
    });
}

HRESULT KIVmenu::PutFont(Property property, IFontDisp* value) {
    return Guarded([&] {
        // Any property but ItemsFont sets the title font.
        MenuState& state = State();
        (property == Property::ItemsFont ? state.itemsFont : state.titleFont) =
            ComPtr<IFontDisp>::Share(value);
        return state.ApplyLayout();
    });
}

HRESULT KIVmenu::get_CheckPicture(IPictureDisp** value) {
    if (!value) return E_POINTER;
    *value = ComPtr<IPictureDisp>::Share(State().Window().CheckPicture(1)).Detach();
    return S_OK;
}

HRESULT KIVmenu::putref_CheckPicture(IPictureDisp* value) {
    return Guarded([&] {
        State().Window().SetCheckPicture(ComPtr<IPictureDisp>::Share(value));
        return State().ApplyLayout();
    });
}

// clang-format off
HRESULT KIVmenu::get_BorderColor(OLE_COLOR* v) { return GetColour(Property::BorderColor, v); }
// The OLE_COLOR keeps its 32 bits in the int32_t, so a system colour such as 0x80000005 is stored
// as a negative number.
HRESULT KIVmenu::put_BorderColor(OLE_COLOR v) { return PutScalar(Property::BorderColor, static_cast<int32_t>(v)); }
HRESULT KIVmenu::get_BackColor(OLE_COLOR* v) { return GetColour(Property::BackColor, v); }
HRESULT KIVmenu::put_BackColor(OLE_COLOR v) { return PutScalar(Property::BackColor, static_cast<int32_t>(v)); }
HRESULT KIVmenu::get_MenuColor(OLE_COLOR* v) { return GetColour(Property::MenuColor, v); }
HRESULT KIVmenu::put_MenuColor(OLE_COLOR v) { return PutScalar(Property::MenuColor, static_cast<int32_t>(v)); }
HRESULT KIVmenu::get_ItemBorderColor(OLE_COLOR* v) { return GetColour(Property::ItemBorderColor, v); }
HRESULT KIVmenu::put_ItemBorderColor(OLE_COLOR v) { return PutScalar(Property::ItemBorderColor, static_cast<int32_t>(v)); }
HRESULT KIVmenu::get_MenuColorOver(OLE_COLOR* v) { return GetColour(Property::MenuColorOver, v); }
HRESULT KIVmenu::put_MenuColorOver(OLE_COLOR v) { return PutScalar(Property::MenuColorOver, static_cast<int32_t>(v)); }
HRESULT KIVmenu::put_Largeur(short v) { return PutScalar(Property::Largeur, v); }
HRESULT KIVmenu::get_ItemHeight(short* v) { return GetShort(Property::ItemHeight, v); }
HRESULT KIVmenu::put_ItemHeight(short v) { return PutScalar(Property::ItemHeight, v); }
HRESULT KIVmenu::get_ItemsFont(IFontDisp** v) { return GetFont(Property::ItemsFont, v); }
HRESULT KIVmenu::putref_ItemsFont(IFontDisp* v) { return PutFont(Property::ItemsFont, v); }
HRESULT KIVmenu::get_ItemsTitleFont(IFontDisp** v) { return GetFont(Property::ItemsTitleFont, v); }
HRESULT KIVmenu::putref_ItemsTitleFont(IFontDisp* v) { return PutFont(Property::ItemsTitleFont, v); }
// VARIANT_TRUE is stored as -1; get_Vbar turns any nonzero value back into VARIANT_TRUE.
HRESULT KIVmenu::put_Vbar(VARIANT_BOOL v) { return PutScalar(Property::Vbar, v); }
HRESULT KIVmenu::get_VbarLeft(short* v) { return GetShort(Property::VbarLeft, v); }
HRESULT KIVmenu::put_VbarLeft(short v) { return PutScalar(Property::VbarLeft, v); }
HRESULT KIVmenu::get_VbarColor1(OLE_COLOR* v) { return GetColour(Property::VbarColor1, v); }
HRESULT KIVmenu::put_VbarColor1(OLE_COLOR v) { return PutScalar(Property::VbarColor1, static_cast<int32_t>(v)); }
HRESULT KIVmenu::get_VbarColor2(OLE_COLOR* v) { return GetColour(Property::VbarColor2, v); }
HRESULT KIVmenu::put_VbarColor2(OLE_COLOR v) { return PutScalar(Property::VbarColor2, static_cast<int32_t>(v)); }
HRESULT KIVmenu::get_MenuItemFontColor(OLE_COLOR* v) { return GetColour(Property::MenuItemFontColor, v); }
HRESULT KIVmenu::put_MenuItemFontColor(OLE_COLOR v) { return PutScalar(Property::MenuItemFontColor, static_cast<int32_t>(v)); }
HRESULT KIVmenu::get_MenuTitleFontColor(OLE_COLOR* v) { return GetColour(Property::MenuTitleFontColor, v); }
HRESULT KIVmenu::put_MenuTitleFontColor(OLE_COLOR v) { return PutScalar(Property::MenuTitleFontColor, static_cast<int32_t>(v)); }
HRESULT KIVmenu::get_RoundMenu(short* v) { return GetShort(Property::RoundMenu, v); }
HRESULT KIVmenu::put_RoundMenu(short v) { return PutScalar(Property::RoundMenu, v); }
HRESULT KIVmenu::get_Rounditem(short* v) { return GetShort(Property::Rounditem, v); }
HRESULT KIVmenu::put_Rounditem(short v) { return PutScalar(Property::Rounditem, v); }
HRESULT KIVmenu::get_TransparenceMenu(short* v) { return GetShort(Property::TransparenceMenu, v); }
HRESULT KIVmenu::put_TransparenceMenu(short v) { return PutScalar(Property::TransparenceMenu, v); }
HRESULT KIVmenu::get_TransparenceItem(short* v) { return GetShort(Property::TransparenceItem, v); }
HRESULT KIVmenu::put_TransparenceItem(short v) { return PutScalar(Property::TransparenceItem, v); }
// clang-format on

// Largeur reads back the window's inner width.
HRESULT KIVmenu::get_Largeur(short* value) {
    // The width comes from the window, so it can differ from the last value put.
    if (!value) return E_POINTER;
    *value = static_cast<short>(State().Window().InnerWidth());
    return S_OK;
}

HRESULT KIVmenu::get_Vbar(VARIANT_BOOL* value) {
    if (!value) return E_POINTER;
    *value = State().values.Read(Property::Vbar) ? VARIANT_TRUE : VARIANT_FALSE;
    return S_OK;
}

// --- methods ----------------------------------------------------------------

HRESULT KIVmenu::AddItem(BSTR caption, short style, VARIANT_BOOL isChecked, short retour,
                         VARIANT pict) {
    return Guarded([&] {
        MenuItem item;
        // SysStringLen keeps embedded null characters; a null BSTR, which COM uses for an empty
        // string, gives an empty caption.
        item.caption = caption ? std::wstring(caption, SysStringLen(caption)) : std::wstring();
        item.isChecked = isChecked != VARIANT_FALSE;
        item.retour = retour;
        item.style = style;
        // The picture is resolved before anything is stored, so a refused picture adds no item.
        const HRESULT hr = PictureArgument(pict, &item.pict);
        if (FAILED(hr)) return hr;
        return State().AddItem(std::move(item));
    });
}

HRESULT KIVmenu::Reset() {
    return Guarded([&] { return State().Reset(); });
}

HRESULT KIVmenu::Show(LONG* x, LONG* y) {
    if (!x || !y) return E_POINTER;
    // Only the values are read; the pointers are never written.
    return Guarded([&] { return State().Show(*x, *y); });
}

// --- events and class information -------------------------------------------

HRESULT KIVmenu::EnumConnectionPoints(IEnumConnectionPoints** out) {
    // No enumerator is offered; hosts find the single event source through FindConnectionPoint.
    if (out) *out = nullptr;
    return E_NOTIMPL;
}

HRESULT KIVmenu::FindConnectionPoint(REFIID iid, IConnectionPoint** out) {
    if (!out) return E_POINTER;
    *out = nullptr;
    if (iid != DIID___KIVmenu) return CONNECT_E_NOCONNECTION;
    *out = &events_;
    events_.AddRef();
    return S_OK;
}

HRESULT KIVmenu::GetClassInfo(ITypeInfo** info) {
    if (!info) return E_POINTER;
    return typeLib_->GetTypeInfoOfGuid(CLSID_KIVmenu, info);
}

HRESULT KIVmenu::GetGUID(DWORD kind, GUID* guid) {
    if (!guid) return E_POINTER;
    if (kind != GUIDKIND_DEFAULT_SOURCE_DISP_IID) return E_INVALIDARG;
    *guid = DIID___KIVmenu;
    return S_OK;
}

// --- persistence and site ---------------------------------------------------

HRESULT KIVmenu::GetClassID(CLSID* clsid) {
    if (!clsid) return E_POINTER;
    *clsid = CLSID_KIVmenu;
    return S_OK;
}

HRESULT KIVmenu::InitNew() {
    // A new control reads its properties with no bag and no log, only the ambient font.
    return Guarded([&] { return ReadProperties(State(), nullptr, nullptr, AmbientFont().Get()); });
}

HRESULT KIVmenu::Load(IPropertyBag* bag, IErrorLog* log) {
    if (!bag) return E_POINTER;
    return Guarded([&] { return ReadProperties(State(), bag, log, AmbientFont().Get()); });
}

HRESULT KIVmenu::Save(IPropertyBag* bag, BOOL, BOOL saveAll) {
    // saveAll becomes a bool for WriteProperties; clearDirty is not used.
    return Guarded(
        [&] { return WriteProperties(State(), bag, saveAll != FALSE, AmbientFont().Get()); });
}

HRESULT KIVmenu::SetClientSite(IOleClientSite* site) {
    site_ = ComPtr<IOleClientSite>::Share(site);
    return S_OK;
}

HRESULT KIVmenu::GetClientSite(IOleClientSite** site) {
    if (!site) return E_POINTER;
    *site = site_.Copy().Detach();
    return S_OK;
}

HRESULT KIVmenu::GetMiscStatus(DWORD, DWORD* status) {
    if (!status) return E_POINTER;
    *status = OLEMISC_INVISIBLEATRUNTIME | OLEMISC_SETCLIENTSITEFIRST | OLEMISC_ACTIVATEWHENVISIBLE;
    return S_OK;
}

// The host's ambient font, asked of its site; nothing without a site.
ComPtr<IFontDisp> KIVmenu::AmbientFont() const {
    ComPtr<IDispatch> ambient = site_.As<IDispatch>(IID_IDispatch);
    ComPtr<IFontDisp> font;
    if (!ambient) return font;
    Variant value;
    DISPPARAMS none{nullptr, nullptr, 0, 0};
    // The font stays empty when the call fails, the value is no object, or the object has no
    // IFontDisp.
    if (SUCCEEDED(ambient->Invoke(DISPID_AMBIENT_FONT, IID_NULL, LOCALE_USER_DEFAULT,
                                  DISPATCH_PROPERTYGET, &none, &value, nullptr, nullptr)) &&
        (V_VT(&value) == VT_DISPATCH || V_VT(&value) == VT_UNKNOWN) && V_UNKNOWN(&value))
        V_UNKNOWN(&value)->QueryInterface(IID_IFontDisp, reinterpret_cast<void**>(font.Put()));
    return font;
}

HRESULT KIVmenu::InterfaceSupportsErrorInfo(REFIID iid) {
    // Error info is vouched for only on _KIVmenu; other interfaces answer S_FALSE.
    return iid == IID__KIVmenu ? S_OK : S_FALSE;
}

}  // namespace kivmenu
