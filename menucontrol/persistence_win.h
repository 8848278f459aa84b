// ReadProperties and WriteProperties: the control's properties through a
// property bag under their saved names. Reading takes each value by name
// (the bag matches names without regard to case), falls back to the default
// for a missing value or one of the wrong type or range, and reads
// CheckPicture last. Writing leaves out values equal to their defaults
// unless the host asks for all. Both end with ApplyLayout, whose result
// they return.
#pragma once

#include <ocidl.h>

#include "menucontrol/menu_state_win.h"

namespace kivmenu {

// bag may be null: every property takes its default.
HRESULT ReadProperties(MenuState& state, IPropertyBag* bag, IErrorLog* log, IFontDisp* ambientFont);
HRESULT WriteProperties(MenuState& state, IPropertyBag* bag, bool saveAll, IFontDisp* ambientFont);

}  // namespace kivmenu
