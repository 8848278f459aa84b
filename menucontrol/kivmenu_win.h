// The KIVmenu control object: the dual interface _KIVmenu (properties and
// the methods AddItem, Reset and Show), the events of __KIVmenu through a
// connection point, the class information script hosts use to find them,
// persistence through a property bag, and the host's client site for its
// ambient font (the control is invisible at run time: it has no verbs,
// extent or data of its own). All data lives in the thread's MenuState; the object itself owns
// only its command box TxtCmd, whose text changes raise the events.
// No exception leaves a method: failures become HRESULTs with error info.
#pragma once

#include <ocidl.h>

#include "kivmeacx.h"
#include "menucontrol/connection_point_win.h"
#include "menucontrol/handles_win.h"
#include "menucontrol/menu_state_win.h"

namespace kivmenu {

// The object is reached through several base interfaces, each with its own vtable pointer;
// QueryInterface casts this to the right one, and _KIVmenu stands for IUnknown and IDispatch.
class KIVmenu final : public _KIVmenu,
                      public IConnectionPointContainer,
                      public IProvideClassInfo2,
                      public IPersistPropertyBag,
                      public IOleObject,
                      public ISupportErrorInfo {
  public:
    // The only way to make a control: the constructor is private, and Create runs Initialize
    // before any interface is handed out, returning E_POINTER for a null out and leaving *out null
    // on failure.
    static HRESULT Create(REFIID iid, void** out);

    // IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override;
    // AddRef and Release keep references_ with interlocked operations; the object deletes itself
    // when it reaches zero.
    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;

    // IDispatch
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override;
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID lcid, ITypeInfo** info) override;
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID lcid,
                                            DISPID* ids) override;
    // Method calls to Show go to InvokeShow; everything else reaches the type library with
    // references replaced by values.
    HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID iid, LCID lcid, WORD flags,
                                     DISPPARAMS* params, VARIANT* result, EXCEPINFO* exception,
                                     UINT* argError) override;

    // _KIVmenu
    HRESULT STDMETHODCALLTYPE get_CheckPicture(IPictureDisp** value) override;
    // CheckPicture and the two font properties are set by reference (putref) and stored through
    // ComPtr::Share.
    HRESULT STDMETHODCALLTYPE putref_CheckPicture(IPictureDisp* value) override;
    HRESULT STDMETHODCALLTYPE get_BorderColor(OLE_COLOR* value) override;
    HRESULT STDMETHODCALLTYPE put_BorderColor(OLE_COLOR value) override;
    HRESULT STDMETHODCALLTYPE get_BackColor(OLE_COLOR* value) override;
    HRESULT STDMETHODCALLTYPE put_BackColor(OLE_COLOR value) override;
    HRESULT STDMETHODCALLTYPE get_MenuColor(OLE_COLOR* value) override;
    HRESULT STDMETHODCALLTYPE put_MenuColor(OLE_COLOR value) override;
    HRESULT STDMETHODCALLTYPE get_ItemBorderColor(OLE_COLOR* value) override;
    HRESULT STDMETHODCALLTYPE put_ItemBorderColor(OLE_COLOR value) override;
    HRESULT STDMETHODCALLTYPE get_MenuColorOver(OLE_COLOR* value) override;
    HRESULT STDMETHODCALLTYPE put_MenuColorOver(OLE_COLOR value) override;
    // get_Largeur reads the window's inner width, not the stored value.
    HRESULT STDMETHODCALLTYPE get_Largeur(short* value) override;
    HRESULT STDMETHODCALLTYPE put_Largeur(short value) override;
    HRESULT STDMETHODCALLTYPE get_ItemHeight(short* value) override;
    HRESULT STDMETHODCALLTYPE put_ItemHeight(short value) override;
    HRESULT STDMETHODCALLTYPE get_ItemsFont(IFontDisp** value) override;
    HRESULT STDMETHODCALLTYPE putref_ItemsFont(IFontDisp* value) override;
    HRESULT STDMETHODCALLTYPE get_ItemsTitleFont(IFontDisp** value) override;
    HRESULT STDMETHODCALLTYPE putref_ItemsTitleFont(IFontDisp* value) override;
    // get_Vbar reports any nonzero stored value as VARIANT_TRUE.
    HRESULT STDMETHODCALLTYPE get_Vbar(VARIANT_BOOL* value) override;
    HRESULT STDMETHODCALLTYPE put_Vbar(VARIANT_BOOL value) override;
    HRESULT STDMETHODCALLTYPE get_VbarLeft(short* value) override;
    HRESULT STDMETHODCALLTYPE put_VbarLeft(short value) override;
    HRESULT STDMETHODCALLTYPE get_VbarColor1(OLE_COLOR* value) override;
    HRESULT STDMETHODCALLTYPE put_VbarColor1(OLE_COLOR value) override;
    HRESULT STDMETHODCALLTYPE get_VbarColor2(OLE_COLOR* value) override;
    HRESULT STDMETHODCALLTYPE put_VbarColor2(OLE_COLOR value) override;
    HRESULT STDMETHODCALLTYPE get_MenuItemFontColor(OLE_COLOR* value) override;
    HRESULT STDMETHODCALLTYPE put_MenuItemFontColor(OLE_COLOR value) override;
    HRESULT STDMETHODCALLTYPE get_MenuTitleFontColor(OLE_COLOR* value) override;
    HRESULT STDMETHODCALLTYPE put_MenuTitleFontColor(OLE_COLOR value) override;
    HRESULT STDMETHODCALLTYPE get_RoundMenu(short* value) override;
    HRESULT STDMETHODCALLTYPE put_RoundMenu(short value) override;
    HRESULT STDMETHODCALLTYPE get_Rounditem(short* value) override;
    HRESULT STDMETHODCALLTYPE put_Rounditem(short value) override;
    HRESULT STDMETHODCALLTYPE get_TransparenceMenu(short* value) override;
    HRESULT STDMETHODCALLTYPE put_TransparenceMenu(short value) override;
    HRESULT STDMETHODCALLTYPE get_TransparenceItem(short* value) override;
    HRESULT STDMETHODCALLTYPE put_TransparenceItem(short value) override;
    // pict may be omitted, empty, Nothing or an object with IPicture; anything else fails with a
    // type mismatch and adds no item.
    HRESULT STDMETHODCALLTYPE AddItem(BSTR caption, short style, VARIANT_BOOL isChecked,
                                      short retour, VARIANT pict) override;
    HRESULT STDMETHODCALLTYPE Reset() override;
    // Takes x and y by reference but only reads them; script callers may pass any value
    // convertible to a 32-bit integer.
    HRESULT STDMETHODCALLTYPE Show(LONG* x, LONG* y) override;

    // IConnectionPointContainer
    HRESULT STDMETHODCALLTYPE EnumConnectionPoints(IEnumConnectionPoints** out) override;
    // Only __KIVmenu has a connection point; EnumConnectionPoints returns E_NOTIMPL.
    HRESULT STDMETHODCALLTYPE FindConnectionPoint(REFIID iid, IConnectionPoint** out) override;

    // IProvideClassInfo2
    HRESULT STDMETHODCALLTYPE GetClassInfo(ITypeInfo** info) override;
    HRESULT STDMETHODCALLTYPE GetGUID(DWORD kind, GUID* guid) override;

    // IPersistPropertyBag
    HRESULT STDMETHODCALLTYPE GetClassID(CLSID* clsid) override;
    // InitNew, Load and Save all pass the thread's MenuState and the ambient font to the
    // persistence functions.
    HRESULT STDMETHODCALLTYPE InitNew() override;
    HRESULT STDMETHODCALLTYPE Load(IPropertyBag* bag, IErrorLog* log) override;
    HRESULT STDMETHODCALLTYPE Save(IPropertyBag* bag, BOOL clearDirty, BOOL saveAll) override;

    // IOleObject
    HRESULT STDMETHODCALLTYPE SetClientSite(IOleClientSite* site) override;
    HRESULT STDMETHODCALLTYPE GetClientSite(IOleClientSite** site) override;
    // The control has no verbs, extent, data or advise sinks: these calls succeed doing nothing or
    // refuse with the usual codes.
    HRESULT STDMETHODCALLTYPE SetHostNames(LPCOLESTR, LPCOLESTR) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE Close(DWORD) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE SetMoniker(DWORD, IMoniker*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetMoniker(DWORD, DWORD, IMoniker**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE InitFromData(IDataObject*, BOOL, DWORD) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetClipboardData(DWORD, IDataObject**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE DoVerb(LONG, LPMSG, IOleClientSite*, LONG, HWND, LPCRECT) override {
        return OLEOBJ_E_NOVERBS;
    }
    HRESULT STDMETHODCALLTYPE EnumVerbs(IEnumOLEVERB**) override { return OLEOBJ_E_NOVERBS; }
    HRESULT STDMETHODCALLTYPE Update() override { return S_OK; }
    HRESULT STDMETHODCALLTYPE IsUpToDate() override { return S_OK; }
    // The user class is the control's own CLSID, and its user type comes from the registry.
    HRESULT STDMETHODCALLTYPE GetUserClassID(CLSID* clsid) override { return GetClassID(clsid); }
    HRESULT STDMETHODCALLTYPE GetUserType(DWORD form, LPOLESTR* type) override {
        return OleRegGetUserType(CLSID_KIVmenu, form, type);
    }
    HRESULT STDMETHODCALLTYPE SetExtent(DWORD, SIZEL*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetExtent(DWORD, SIZEL*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Advise(IAdviseSink*, DWORD*) override {
        return OLE_E_ADVISENOTSUPPORTED;
    }
    HRESULT STDMETHODCALLTYPE Unadvise(DWORD) override { return OLE_E_ADVISENOTSUPPORTED; }
    HRESULT STDMETHODCALLTYPE EnumAdvise(IEnumSTATDATA**) override {
        return OLE_E_ADVISENOTSUPPORTED;
    }
    // Reports the control invisible at run time and asks for its client site before it is loaded.
    HRESULT STDMETHODCALLTYPE GetMiscStatus(DWORD, DWORD* status) override;
    HRESULT STDMETHODCALLTYPE SetColorScheme(LOGPALETTE*) override { return E_NOTIMPL; }

    // ISupportErrorInfo
    HRESULT STDMETHODCALLTYPE InterfaceSupportsErrorInfo(REFIID iid) override;

    // The command box's text changed.
    void OnCommand(const wchar_t* text);

  private:
    // Private so that only Create, which pairs the constructor with Initialize, makes an object;
    // the destructor runs only through Release.
    KIVmenu();
    ~KIVmenu();
    // Loads the type info, creates the command box and publishes it in the thread's state; must
    // succeed before any interface is handed out.
    HRESULT Initialize();
    // Looked up afresh on every call rather than cached.
    MenuState& State() const;
    HRESULT GetColour(Property property, OLE_COLOR* value);
    HRESULT GetShort(Property property, short* value);
    // Stores a value, then re-runs the layout; the value stays even if the layout fails.
    HRESULT PutScalar(Property property, int32_t value);
    HRESULT GetFont(Property property, IFontDisp** value);
    HRESULT PutFont(Property property, IFontDisp* value);
    // Reads both coordinates from the dispatch arguments, which arrive last first.
    HRESULT InvokeShow(DISPPARAMS* params, UINT* argError);
    // Empty when there is no site or the site offers no font.
    ComPtr<IFontDisp> AmbientFont() const;

    // Starts at one, the reference Create drops after QueryInterface has added the caller's.
    LONG references_ = 1;
    // Keeps the type library loaded for GetClassInfo.
    ComPtr<ITypeLib> typeLib_;
    // The _KIVmenu type info used by GetTypeInfo, GetIDsOfNames and Invoke.
    ComPtr<ITypeInfo> typeInfo_;
    // Built in the constructor with this object and the event interface's id; FindConnectionPoint
    // hands it out.
    EventConnectionPoint events_;
    // The host's site, asked for the ambient font; may be empty.
    ComPtr<IOleClientSite> site_;
    // The message-only window whose WM_SETTEXT raises events; the thread's state names it while
    // this is the latest control.
    UniqueWindow commandBox_;
};

}  // namespace kivmenu
