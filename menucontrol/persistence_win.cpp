/*
 * Loads and saves the control's properties through a COM property bag, walking PropertyTable: each
 * entry's kind picks the variant type it is stored as, scalars go to and from state.values, the
 * two fonts to state.itemsFont and state.titleFont, and the check picture to element 1 of the
 * window's check pictures. Reading converts what the bag returns and falls back to defaults;
 * writing builds each variant by hand.
 */
#include "menucontrol/persistence_win.h"

#include <string>

namespace kivmenu {

namespace {

// Each char becomes one wchar_t, so saved names are taken as single-byte text.
std::wstring Wide(std::string_view text) { return std::wstring(text.begin(), text.end()); }

VARTYPE StoredType(PropertyKind kind) {
    switch (kind) {
        case PropertyKind::Colour:
            return VT_I4;
        case PropertyKind::Int16:
            return VT_I2;
        case PropertyKind::Boolean:
            return VT_BOOL;
        default:
            return VT_DISPATCH;
    }
}

// The bag's value for the name, converted to the type; false when missing
// or not convertible (the default applies).
bool ReadValue(IPropertyBag* bag, IErrorLog* log, const PropertyInfo& info, VARTYPE type,
               VARIANT* out) {
    if (!bag) return false;
    Variant raw;
    if (FAILED(bag->Read(Wide(info.savedName).c_str(), &raw, log))) return false;
    // A system colour such as 0x8000000F exceeds the VT_I4 range, so VariantChangeType would fail;
    // its bits are reinterpreted instead, giving -2147483633.
    if (type == VT_I4 && V_VT(&raw) == VT_UI4) {
        // Colours such as &H8000000F& may come back unsigned.
        V_VT(out) = VT_I4;
        V_I4(out) = static_cast<LONG>(V_UI4(&raw));
        return true;
    }
    // Any other mismatch, such as an Int16 value outside the VT_I2 range, fails here and the
    // caller uses the default.
    return SUCCEEDED(VariantChangeType(out, &raw, 0, type));
}

template <typename T>
ComPtr<T> ObjectFrom(const VARIANT& value, REFIID iid) {
    ComPtr<T> object;
    // Empty when the variant is not a non-null dispatch or the object lacks the interface.
    if (V_VT(&value) == VT_DISPATCH && V_DISPATCH(&value))
        V_DISPATCH(&value)->QueryInterface(iid, reinterpret_cast<void**>(object.Put()));
    return object;
}

int32_t ScalarOf(const VARIANT& value) {
    switch (V_VT(&value)) {
        case VT_I4:
            return V_I4(&value);
        case VT_I2:
            return V_I2(&value);
        // Values arrive already converted to VT_I4, VT_I2 or VT_BOOL; a true boolean is
        // VARIANT_TRUE and is stored as -1.
        default:
            return V_BOOL(&value);
    }
}

HRESULT WriteObject(IPropertyBag* bag, const PropertyInfo& info, IDispatch* object) {
    // The variant borrows object without a reference of its own, so it is not cleared afterwards.
    VARIANT value;
    V_VT(&value) = VT_DISPATCH;
    V_DISPATCH(&value) = object;
    return bag->Write(Wide(info.savedName).c_str(), &value);
}

}  // namespace

HRESULT ReadProperties(MenuState& state, IPropertyBag* bag, IErrorLog* log,
                       IFontDisp* ambientFont) {
    for (const PropertyInfo& info : PropertyTable()) {
        if (info.kind == PropertyKind::Picture) continue;  // read last
        const VARTYPE type = StoredType(info.kind);
        Variant value;
        const bool found = ReadValue(bag, log, info, type, &value);
        if (info.kind == PropertyKind::Font) {
            // A missing font, or one that is not a font object, becomes the host's ambient font.
            ComPtr<IFontDisp> font = found ? ObjectFrom<IFontDisp>(*value, IID_IFontDisp)
                                           : ComPtr<IFontDisp>::Share(ambientFont);
            if (!font) font = ComPtr<IFontDisp>::Share(ambientFont);
            (info.id == Property::ItemsFont ? state.itemsFont : state.titleFont) = std::move(font);
        } else {
            state.values.Store(info.id, found ? ScalarOf(*value) : info.defaultValue);
        }
    }
    // When CheckPicture is missing or not a picture, element 0's built-in mark becomes element 1.
    const PropertyInfo& check = Info(Property::CheckPicture);
    Variant value;
    ComPtr<IPictureDisp> picture;
    if (ReadValue(bag, log, check, VT_DISPATCH, &value))
        picture = ObjectFrom<IPictureDisp>(*value, IID_IPictureDisp);
    MenuWindow& window = state.Window();
    window.SetCheckPicture(picture ? std::move(picture)
                                   : ComPtr<IPictureDisp>::Share(window.CheckPicture(0)));
    return state.ApplyLayout();
}

HRESULT WriteProperties(MenuState& state, IPropertyBag* bag, bool saveAll, IFontDisp* ambientFont) {
    if (!bag) return E_POINTER;
    for (const PropertyInfo& info : PropertyTable()) {
        HRESULT hr = S_OK;
        if (info.kind == PropertyKind::Font) {
            IFontDisp* font =
                info.id == Property::ItemsFont ? state.itemsFont.Get() : state.titleFont.Get();
            // The ambient object itself is left out unless saveAll, since reading a missing font
            // yields it again.
            if (font && (saveAll || font != ambientFont)) hr = WriteObject(bag, info, font);
        } else if (info.kind == PropertyKind::Picture) {
            IPictureDisp* picture = state.Window().CheckPicture(1);
            // Likewise the built-in mark is left out, being what reading installs by default.
            if (picture && (saveAll || picture != state.Window().CheckPicture(0)))
                hr = WriteObject(bag, info, picture);
        } else {
            const int32_t stored = state.values.Read(info.id);
            if (!saveAll && stored == info.defaultValue) continue;
            VARIANT value;
            V_VT(&value) = StoredType(info.kind);
            if (info.kind == PropertyKind::Colour) V_I4(&value) = stored;
            if (info.kind == PropertyKind::Int16) V_I2(&value) = static_cast<SHORT>(stored);
            if (info.kind == PropertyKind::Boolean)
                V_BOOL(&value) = stored ? VARIANT_TRUE : VARIANT_FALSE;
            hr = bag->Write(Wide(info.savedName).c_str(), &value);
        }
        // The first failing write ends the save with its result, skipping later properties and
        // ApplyLayout.
        if (FAILED(hr)) return hr;
    }
    return state.ApplyLayout();
}

}  // namespace kivmenu
