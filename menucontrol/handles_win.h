// The component's scoped owners: the project's own handle and COM pointer
// owners (common/handles_win.h), and a VARIANT cleared on destruction.
#pragma once

#include <windows.h>
#include <oleauto.h>

#include "common/handles_win.h"

namespace kivmenu {

using tivolane::ui::ComPtr;
using tivolane::ui::SelectedObject;
using tivolane::ui::UniqueBitmap;
using tivolane::ui::UniqueBrush;
using tivolane::ui::UniqueFont;
using tivolane::ui::UniqueMemoryDC;
using tivolane::ui::UniqueRegion;
using tivolane::ui::UniqueRegistryKey;
using tivolane::ui::UniqueWindow;
using tivolane::ui::WindowDc;
using tivolane::ui::WindowObject;

// A VARIANT cleared on destruction.
class Variant {
  public:
    Variant() { VariantInit(&v_); }
    ~Variant() { VariantClear(&v_); }
    Variant(const Variant&) = delete;
    Variant& operator=(const Variant&) = delete;
    VARIANT* operator&() { return &v_; }
    VARIANT& operator*() { return v_; }
    const VARIANT& operator*() const { return v_; }

  private:
    VARIANT v_;
};

}  // namespace kivmenu
