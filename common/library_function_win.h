// A function of a library loaded at run time, typed as the header declares
// it: LoadFunction(module, pointer, "Name") sets pointer, or null when the
// library has no such function.
#pragma once

#include <windows.h>

namespace tivolane {

template <typename Pointer>
void LoadFunction(HMODULE module, Pointer& pointer, const char* name) {
    pointer = reinterpret_cast<Pointer>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

}  // namespace tivolane
