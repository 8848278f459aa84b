// The in-process server's module: its instance handle, the count of live
// objects and locks that DllCanUnloadNow looks at, and the type library
// loaded from the module's own file.
#pragma once

#include <windows.h>
#include <oaidl.h>

namespace kivmenu {

HINSTANCE ModuleInstance();
void ObjectCreated();
void ObjectDestroyed();
// The type library embedded in this module, not registered by loading it.
HRESULT LoadOwnTypeLib(ITypeLib** library);

}  // namespace kivmenu
