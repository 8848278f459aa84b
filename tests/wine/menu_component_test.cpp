// The menu component against the real COM runtime: registration, loading
// from its file, its dispatch names and errors, persistence through a
// property bag, and the state its instances share on a thread. Each test
// runs on a thread of its own, so it starts from a fresh menu state.
#include <gtest/gtest.h>

#include <cwctype>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "tests/e2e/menu_client.h"

using namespace menuclient;

namespace {

// The component is looked for in the test executable's folder. When the path has no separator,
// find_last_of gives npos, and npos + 1 wraps to 0, leaving just the file name.
std::wstring ComponentPath() {
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring result(path);
    return result.substr(0, result.find_last_of(L"\\/") + 1) + L"kivmeacx.ocx";
}

template <typename Body>
void OnFreshThread(Body body) {
    // The body is captured by reference, which holds only because join waits for the thread. OLE
    // is set up and torn down around it, so any menu state tied to the thread starts fresh.
    std::thread thread([&] {
        OleInitialize(nullptr);
        body();
        OleUninitialize();
    });
    thread.join();
}

Ref<IDispatch> Make() {
    Ref<IDispatch> menu;
    EXPECT_EQ(CreateFromFile(ComponentPath().c_str(), menu), S_OK);
    return menu;
}

// InitNew puts the component in its default state, which the defaults table and the overflow test
// rely on.
void InitNew(IDispatch* menu) {
    Ref<IPersistPropertyBag> persist;
    ASSERT_EQ(menu->QueryInterface(IID_IPersistPropertyBag, persist.Out()), S_OK);
    ASSERT_EQ(persist->InitNew(), S_OK);
}

// A host's saved data: names matched without regard to case.
class Bag final : public IPropertyBag {
  public:
    // Names compare without regard to case, so a bag written with L"RoundItem" answers
    // L"rounditem", and the lower-case copy made in the round-trip test is found.
    struct NoCase {
        bool operator()(const std::wstring& a, const std::wstring& b) const {
            return _wcsicmp(a.c_str(), b.c_str()) < 0;
        }
    };
    std::map<std::wstring, VARIANT, NoCase> values;
    ~Bag() {
        for (auto& entry : values) VariantClear(&entry.second);
    }
    // The bag keeps the given VARIANT as it is and clears it in the destructor, so whatever it
    // holds belongs to the bag.
    void Set(const wchar_t* name, VARIANT value) { values[name] = value; }
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
        *out = iid == IID_IUnknown || iid == IID_IPropertyBag ? this : nullptr;
        return *out ? S_OK : E_NOINTERFACE;
    }
    // The bag lives on the test's stack, so reference counts are not tracked and these constant
    // answers never free it.
    ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }
    // A missing name answers E_INVALIDARG. The component then keeps that property's default, as
    // with Largeur after loading.
    HRESULT STDMETHODCALLTYPE Read(LPCOLESTR name, VARIANT* value, IErrorLog*) override {
        auto found = values.find(name);
        if (found == values.end()) return E_INVALIDARG;
        return VariantCopy(value, &found->second);
    }
    HRESULT STDMETHODCALLTYPE Write(LPCOLESTR name, VARIANT* value) override {
        // The value is copied so the component keeps its own VARIANT. Any old entry is cleared
        // before it is replaced, because the bag is saved into twice.
        VARIANT copy;
        VariantInit(&copy);
        VariantCopy(&copy, value);
        auto found = values.find(name);
        if (found != values.end()) VariantClear(&found->second);
        values[name] = copy;
        return S_OK;
    }
};

VARIANT Text(const wchar_t* text) {
    VARIANT v;
    VariantInit(&v);
    V_VT(&v) = VT_BSTR;
    V_BSTR(&v) = SysAllocString(text);
    return v;
}

TEST(MenuComponent, RegistersAndUnregistersItself) {
    HMODULE module = LoadLibraryW(ComponentPath().c_str());
    ASSERT_NE(module, nullptr);
    using Entry = HRESULT(STDAPICALLTYPE*)();
    // Both entry points are looked up by name. Registration runs in this process; the ProgID
    // lookup runs on a fresh thread with OLE set up.
    auto registerServer = reinterpret_cast<Entry>(GetProcAddress(module, "DllRegisterServer"));
    auto unregisterServer = reinterpret_cast<Entry>(GetProcAddress(module, "DllUnregisterServer"));
    ASSERT_TRUE(registerServer && unregisterServer);
    ASSERT_EQ(registerServer(), S_OK);
    OnFreshThread([] {
        CLSID clsid{};
        ASSERT_EQ(CLSIDFromProgID(L"KIVmenuActiveX.KIVmenu", &clsid), S_OK);
        wchar_t text[40];
        StringFromGUID2(clsid, text, 40);
        EXPECT_STREQ(text, L"{DC75F893-0715-4721-835E-C6900914A961}");
        Ref<IDispatch> menu;
        EXPECT_EQ(CreateByProgId(menu), S_OK);
        // The registered type library describes the class and its two interfaces.
        GUID libid{};
        CLSIDFromString(L"{40FE6982-2249-4E78-8354-353DCBA44351}", &libid);
        Ref<ITypeLib> library;
        ASSERT_EQ(LoadRegTypeLib(libid, 2, 0, 0x409, reinterpret_cast<ITypeLib**>(library.Out())),
                  S_OK);
        EXPECT_EQ(library->GetTypeInfoCount(), 4u);  // OLE_COLOR, _KIVmenu, __KIVmenu, KIVmenu
    });
    // After unregistering, the same ProgID no longer resolves, which shows the registry entries
    // were removed.
    EXPECT_EQ(unregisterServer(), S_OK);
    CLSID clsid{};
    EXPECT_NE(CLSIDFromProgID(L"KIVmenuActiveX.KIVmenu", &clsid), S_OK);
}

TEST(MenuComponent, NamesDispidsAndDefaults) {
    OnFreshThread([] {
        Ref<IDispatch> menu = Make();
        ASSERT_TRUE(menu.p);
        InitNew(menu.p);
        const struct {
            const wchar_t* name;
            DISPID id;
            // A row marked -2 is only looked up by name, and its property is not read.
            LONG value;  // the default; -2 when not a number
        } rows[] = {
            {L"CheckPicture", 0x68030013, -2},
            {L"BorderColor", 0x68030012, 0xE0E0E0},
            {L"BackColor", 0x68030011, 0x404040},
            {L"MenuColor", 0x68030010, 0x404040},
            {L"ItemBorderColor", 0x6803000F, static_cast<LONG>(0x8000000F)},
            {L"MenuColorOver", 0x6803000E, 0xFFC0C0},
            {L"Largeur", 0x6803000D, 200},
            {L"ItemHeight", 0x6803000C, 40},
            {L"ItemsFont", 0x6803000B, -2},
            {L"ItemsTitleFont", 0x6803000A, -2},
            {L"Vbar", 0x68030009, -1},
            {L"VbarLeft", 0x68030008, 30},
            {L"VbarColor1", 0x68030007, 0x808080},
            {L"VbarColor2", 0x68030006, 0x202020},
            {L"MenuItemFontColor", 0x68030005, 0xFFFFFF},
            {L"MenuTitleFontColor", 0x68030004, 0xC0C0C0},
            {L"RoundMenu", 0x68030003, 10},
            {L"Rounditem", 0x68030002, 10},
            {L"TransparenceMenu", 0x68030001, 230},
            {L"TransparenceItem", 0x68030000, 180},
            {L"AddItem", 0x60030014, -2},
            {L"Reset", 0x60030015, -2},
            {L"Show", 0x60030018, -2},
        };
        for (const auto& row : rows) {
            EXPECT_EQ(DispId(menu.p, row.name), row.id) << row.name;
            // Values are converted to VT_I4 before comparing, so booleans and colours compare as
            // numbers. For example, Vbar's true reads as -1.
            if (row.value != -2) {
                Value result;
                ASSERT_EQ(Call(menu.p, row.id, DISPATCH_PROPERTYGET, {}, &result.v), S_OK);
                Value converted;
                VariantChangeType(&converted.v, &result.v, 0, VT_I4);
                EXPECT_EQ(V_I4(&converted.v), row.value) << row.name;
            }
        }
        // Fonts are made on first read; the check picture is the built-in 18 × 13 mark.
        Value font;
        ASSERT_EQ(Call(menu.p, 0x6803000B, DISPATCH_PROPERTYGET, {}, &font.v), S_OK);
        EXPECT_EQ(V_VT(&font.v), VT_DISPATCH);
        Value check;
        ASSERT_EQ(Call(menu.p, 0x68030013, DISPATCH_PROPERTYGET, {}, &check.v), S_OK);
        Ref<IPicture> picture;
        ASSERT_EQ(V_DISPATCH(&check.v)->QueryInterface(IID_IPicture, picture.Out()), S_OK);
        OLE_XSIZE_HIMETRIC width = 0;
        picture->get_Width(&width);
        // HIMETRIC is hundredths of a millimetre, 2540 to the inch. At 96 pixels per inch, the
        // mark's 18 pixels are about 476 units, and MulDiv turns them back into 18.
        EXPECT_EQ(MulDiv(width, 96, 2540), 18);
    });
}

TEST(MenuComponent, OverflowsReachTheCallerAndLeaveTheStateAsChanged) {
    OnFreshThread([] {
        Ref<IDispatch> menu = Make();
        InitNew(menu.p);
        EXCEPINFO error{};
        // The out-of-range value comes back as DISP_E_EXCEPTION, with the overflow code in
        // EXCEPINFO. The strings in it are freed here because the caller owns them.
        EXPECT_EQ(Put(menu.p, L"TransparenceMenu", Long(300), &error), DISP_E_EXCEPTION);
        EXPECT_EQ(error.scode, CTL_E_OVERFLOW);
        SysFreeString(error.bstrDescription);
        SysFreeString(error.bstrSource);
        EXPECT_EQ(GetLong(menu.p, L"TransparenceMenu"), 300);  // stored all the same
        EXPECT_EQ(Put(menu.p, L"TransparenceMenu", Long(220)), S_OK);

        // -1 is accepted while no item exists. The AddItem that draws the first item is then the
        // call that fails.
        EXPECT_EQ(Put(menu.p, L"TransparenceItem", Long(-1)), S_OK);  // no item drawn yet
        EXPECT_EQ(AddItem(menu.p, L"a", 0, false, 1), DISP_E_EXCEPTION);
        EXPECT_EQ(Put(menu.p, L"TransparenceItem", Long(180)), S_OK);  // redraws the item

        // (20 + 2 × 2000) × 15 twips pass 32767: the second item overflows
        // after its surface was placed.
        EXPECT_EQ(Put(menu.p, L"ItemHeight", Long(2000)), S_OK);
        EXPECT_EQ(Call(menu.p, 0x60030015, DISPATCH_METHOD, {}), S_OK);
        EXPECT_EQ(AddItem(menu.p, L"a", 0, false, 1), S_OK);
        EXPECT_EQ(AddItem(menu.p, L"b", 0, false, 2), DISP_E_EXCEPTION);
        // Both item windows exist even though the second AddItem failed.
        EXPECT_EQ(ItemWindows().size(), 2u);
        EXPECT_EQ(Put(menu.p, L"Vbar", Bool(false)), DISP_E_EXCEPTION);  // every later layout too
        EXPECT_EQ(Put(menu.p, L"ItemHeight", Long(20)), S_OK);
        EXPECT_EQ(Show(menu.p, 6000, 3000), S_OK);
        RECT rect{};
        GetWindowRect(MenuWindow(), &rect);
        // With ItemHeight back at 20, the height counts both items, the failed one included: 20 +
        // 2 × 20 = 60 pixels.
        EXPECT_EQ(rect.bottom - rect.top, 20 + 2 * 20);
        // A picture argument that is no picture is refused.
        Value notPicture;
        // A menu object is passed as the picture argument. The AddRef gives the VARIANT its own
        // reference to it.
        V_VT(&notPicture.v) = VT_DISPATCH;
        V_DISPATCH(&notPicture.v) = menu.p;
        menu->AddRef();
        EXPECT_NE(Call(menu.p, 0x60030014, DISPATCH_METHOD,
                       {Text(L"x"), Long(0), Bool(false), Long(3), notPicture.v}),
                  S_OK);
    });
}

TEST(MenuComponent, PropertyBagRoundTrip) {
    // The bag is declared outside the thread, so the saved values outlive the first thread and can
    // be loaded on the second.
    Bag saved;
    OnFreshThread([&] {
        Ref<IDispatch> menu = Make();
        InitNew(menu.p);
        Ref<IPersistPropertyBag> persist;
        ASSERT_EQ(menu->QueryInterface(IID_IPersistPropertyBag, persist.Out()), S_OK);
        ASSERT_EQ(persist->Save(&saved, TRUE, FALSE), S_OK);
        EXPECT_TRUE(saved.values.empty()) << "defaults are not written";
        Put(menu.p, L"BorderColor", Long(0x808080));
        Put(menu.p, L"ItemHeight", Long(20));
        Put(menu.p, L"Rounditem", Long(3));
        Put(menu.p, L"Vbar", Bool(false));
        Put(menu.p, L"TransparenceMenu", Long(220));
        Ref<IPictureDisp> mark = MakePicture(12, 9, [](int, int) { return RGB(1, 2, 3); });
        Put(menu.p, L"CheckPicture", Object(mark.p));
        ASSERT_EQ(persist->Save(&saved, TRUE, FALSE), S_OK);
    });
    std::set<std::wstring> names;
    for (const auto& entry : saved.values) names.insert(entry.first);
    // The bag holds exactly the six changed properties. Rounditem is saved under the name
    // RoundItem, which the case-blind lookup still matches.
    EXPECT_EQ(names, (std::set<std::wstring>{L"BorderColor", L"CheckPicture", L"ItemHeight",
                                             L"RoundItem", L"TransparenceMenu", L"Vbar"}));

    // Loaded on another thread, with lower-case names, a value of the wrong
    // type and one out of range (both fall back to their defaults).
    Bag lower;
    for (const auto& entry : saved.values) {
        std::wstring name = entry.first;
        // Every name is lowered to check that loading matches names without regard to case.
        for (wchar_t& c : name) c = static_cast<wchar_t>(towlower(c));
        VARIANT copy;
        VariantInit(&copy);
        VariantCopy(&copy, const_cast<VARIANT*>(&entry.second));
        lower.Set(name.c_str(), copy);
    }
    lower.Set(L"transparenceitem", Text(L"abc"));
    lower.Set(L"vbarleft", Long(100000));
    OnFreshThread([&] {
        Ref<IDispatch> menu = Make();
        Ref<IPersistPropertyBag> persist;
        ASSERT_EQ(menu->QueryInterface(IID_IPersistPropertyBag, persist.Out()), S_OK);
        ASSERT_EQ(persist->Load(&lower, nullptr), S_OK);
        EXPECT_EQ(GetLong(menu.p, L"BorderColor"), 0x808080);
        EXPECT_EQ(GetLong(menu.p, L"ItemHeight"), 20);
        EXPECT_EQ(GetLong(menu.p, L"Rounditem"), 3);
        EXPECT_EQ(GetLong(menu.p, L"Vbar"), 0);
        EXPECT_EQ(GetLong(menu.p, L"TransparenceMenu"), 220);
        // 180 and 30 are the defaults from the table, which shows the wrong-type and out-of-range
        // entries were ignored.
        EXPECT_EQ(GetLong(menu.p, L"TransparenceItem"), 180);
        EXPECT_EQ(GetLong(menu.p, L"VbarLeft"), 30);
        EXPECT_EQ(GetLong(menu.p, L"Largeur"), 200);  // missing: the default width
        Value check;
        Call(menu.p, 0x68030013, DISPATCH_PROPERTYGET, {}, &check.v);
        // The loaded picture is the very object held in the bag, compared by pointer.
        EXPECT_EQ(V_DISPATCH(&check.v), V_DISPATCH(&lower.values[L"checkpicture"]));
    });
}

TEST(MenuComponent, InstancesOnAThreadShareOneMenu) {
    OnFreshThread([] {
        Ref<IDispatch> first = Make();
        Ref<IDispatch> second = Make();
        InitNew(first.p);
        // The second instance is never given InitNew, yet its ItemHeight applies to items added
        // through the first instance, because both work on the one menu of this thread.
        Put(second.p, L"ItemHeight", Long(20));
        for (short i = 1; i <= 3; ++i) ASSERT_EQ(AddItem(first.p, L"item", 0, false, i), S_OK);
        ASSERT_EQ(Show(second.p, 3000, 1500), S_OK);
        EXPECT_TRUE(IsWindowVisible(MenuWindow()));
        EXPECT_EQ(ItemWindows().size(), 3u);
        RECT rect{};
        GetWindowRect(MenuWindow(), &rect);
        // Three items at 20 each, plus 20: 20 + 3 × 20 = 80 pixels.
        EXPECT_EQ(rect.bottom - rect.top, 20 + 3 * 20);
        // Reset through either instance: no items, the window's created height.
        ASSERT_EQ(Call(second.p, 0x60030015, DISPATCH_METHOD, {}), S_OK);
        ASSERT_EQ(Show(first.p, 3000, 1500), S_OK);
        EXPECT_EQ(ItemWindows(true).size(), 0u);
        GetWindowRect(MenuWindow(), &rect);
        // After Reset the window returns to its created height, 5460 twips at 15 twips a pixel,
        // which is 364 pixels. Its width is Largeur's default of 200.
        EXPECT_EQ(rect.bottom - rect.top, 5460 / 15);
        EXPECT_EQ(rect.right - rect.left, 200);
    });
}

// Leaving an item released the pointer before the host heard of it: the
// host's MouseLeave came with the capture already gone.
TEST(MenuComponent, LeavingAnItemIsReportedWhileTheItemStillHoldsThePointer) {
    OnFreshThread([] {
        Ref<IDispatch> menu = Make();
        InitNew(menu.p);
        Put(menu.p, L"ItemHeight", Long(20));
        ASSERT_EQ(AddItem(menu.p, L"item", 0, false, 5), S_OK);
        std::vector<HWND> capturedAtLeave;
        EventSink sink([&](DISPID event, short index) {
            // This records who held the capture when event 2 reached the host for the item added
            // with index 5.
            if (event == 2 && index == 5) capturedAtLeave.push_back(GetCapture());
        });
        ASSERT_EQ(sink.Connect(menu.p), S_OK);
        ASSERT_EQ(Show(menu.p, 3000, 1500), S_OK);
        ASSERT_EQ(ItemWindows().size(), 1u);
        const HWND item = ItemWindows()[0];
        RECT rect{};
        GetWindowRect(item, &rect);
        SetCursorPos(rect.left + 5, rect.top + 5);
        // The cursor is moved to match each message's point: first 5 pixels inside the item, then
        // 40 pixels past its right edge. The message coordinates are client-relative, so the width
        // plus 40 lands beyond the item.
        SendMessageW(item, WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
        ASSERT_EQ(GetCapture(), item) << "the item keeps the pointer while it is over it";
        SetCursorPos(rect.right + 40, rect.top + 5);
        SendMessageW(item, WM_MOUSEMOVE, 0, MAKELPARAM(rect.right - rect.left + 40, 5));
        EXPECT_EQ(capturedAtLeave, std::vector<HWND>{item});
        EXPECT_EQ(GetCapture(), nullptr) << "released once the host has heard";
        sink.Disconnect();
    });
}

TEST(MenuComponent, EmptyCheckPictureBringsBackTheBuiltInMark) {
    OnFreshThread([] {
        Ref<IDispatch> menu = Make();
        InitNew(menu.p);
        PICTDESC none{};
        none.cbSizeofstruct = sizeof(none);
        none.picType = PICTYPE_NONE;
        Ref<IPictureDisp> empty;
        // A picture of type PICTYPE_NONE has no image. Putting it must bring back the built-in
        // mark, seen as a different object with a non-zero handle.
        ASSERT_EQ(OleCreatePictureIndirect(&none, IID_IPictureDisp, TRUE, empty.Out()), S_OK);
        ASSERT_EQ(Put(menu.p, L"CheckPicture", Object(empty.p)), S_OK);
        Value check;
        ASSERT_EQ(Call(menu.p, 0x68030013, DISPATCH_PROPERTYGET, {}, &check.v), S_OK);
        EXPECT_NE(V_DISPATCH(&check.v), static_cast<IDispatch*>(empty.p));
        Ref<IPicture> picture;
        ASSERT_EQ(V_DISPATCH(&check.v)->QueryInterface(IID_IPicture, picture.Out()), S_OK);
        OLE_HANDLE handle = 0;
        picture->get_Handle(&handle);
        EXPECT_NE(handle, 0u);
    });
}

}  // namespace
