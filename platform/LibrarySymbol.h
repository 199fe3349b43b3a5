#pragma once

#include <dlfcn.h>

// A function of a library opened with dlopen, typed as its header declares it; null when missing.
template <typename Function>
Function LibrarySymbol(void* library, const char* name)
{
    return reinterpret_cast<Function>(dlsym(library, name));
}
