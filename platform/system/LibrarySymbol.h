#pragma once

#include <dlfcn.h>

// Sets a function pointer, typed as the library's header declares it, to that function of a
// library opened with dlopen; false, and the pointer null, when the library lacks it.
template <typename Function>
bool LibrarySymbol(void* library, Function& function, const char* name)
{
    function = reinterpret_cast<Function>(dlsym(library, name));
    return function != nullptr;
}
