/*
 * Loads libcanberra at run time and hands out a table of its functions. The first call to Sound()
 * opens the library, quietens ALSA and looks the functions up; later calls return the same table.
 * Create is looked up last, and only once the others were all found.
 */
#include "platform/SoundLibrary.h"

#include "platform/LibrarySymbol.h"

namespace {
void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) { }

// Without a sound device, the sound server's fallback writes a dozen lines to standard error at
// every attempt to open one; the game says once itself that it cannot play.
void QuietenAlsa()
{
    // The loader keeps one copy of a library per name, so a handler set through this handle also
    // serves code that opens ALSA later. The handle is left open to keep that copy loaded.
    void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
    if (alsa == nullptr)
        return;
    using ErrorHandler = decltype(&IgnoreAlsaError);
    const auto setHandler = LibrarySymbol<int (*)(ErrorHandler)>(alsa, "snd_lib_error_set_handler");
    if (setHandler != nullptr)
        setHandler(&IgnoreAlsaError);
}

}

const SoundLibrary& Sound()
{
    // Runs once, even with several threads calling. A failed load is remembered too, so it is not
    // tried again.
    static const SoundLibrary sound = [] {
        SoundLibrary loaded;
        void* library = dlopen("libcanberra.so.0", RTLD_LAZY | RTLD_LOCAL);
        if (library == nullptr)
            return loaded;
        QuietenAlsa();
        loaded.Play = LibrarySymbol<decltype(loaded.Play)>(library, "ca_context_play");
        loaded.PlayFull = LibrarySymbol<decltype(loaded.PlayFull)>(library, "ca_context_play_full");
        loaded.CreateProperties = LibrarySymbol<decltype(loaded.CreateProperties)>(library, "ca_proplist_create");
        loaded.SetProperty = LibrarySymbol<decltype(loaded.SetProperty)>(library, "ca_proplist_sets");
        loaded.DestroyProperties = LibrarySymbol<decltype(loaded.DestroyProperties)>(library, "ca_proplist_destroy");
        loaded.Cancel = LibrarySymbol<decltype(loaded.Cancel)>(library, "ca_context_cancel");
        loaded.Destroy = LibrarySymbol<decltype(loaded.Destroy)>(library, "ca_context_destroy");
        loaded.Describe = LibrarySymbol<decltype(loaded.Describe)>(library, "ca_strerror");
        const bool complete = loaded.Play && loaded.PlayFull && loaded.CreateProperties && loaded.SetProperty
                              && loaded.DestroyProperties && loaded.Cancel && loaded.Destroy && loaded.Describe;
        if (complete)
            loaded.Create = LibrarySymbol<decltype(loaded.Create)>(library, "ca_context_create");
        return loaded;
    }();
    return sound;
}
