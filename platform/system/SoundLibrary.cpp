#include "platform/system/SoundLibrary.h"

#include "platform/system/LibrarySymbol.h"

namespace {
void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) { }

// Without a sound device, the sound server's fallback writes a dozen lines to standard error at
// every attempt to open one; the game says once itself that it cannot play.
void QuietenAlsa()
{
    void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
    if (alsa == nullptr)
        return;
    using ErrorHandler = decltype(&IgnoreAlsaError);
    int (*setHandler)(ErrorHandler) = nullptr;
    if (LibrarySymbol(alsa, setHandler, "snd_lib_error_set_handler"))
        setHandler(&IgnoreAlsaError);
}

}

const SoundLibrary& Sound()
{
    static const SoundLibrary sound = [] {
        void* library = dlopen("libcanberra.so.0", RTLD_LAZY | RTLD_LOCAL);
        if (library == nullptr)
            return SoundLibrary {};
        QuietenAlsa();
        SoundLibrary found;
        const bool complete = LibrarySymbol(library, found.Play, "ca_context_play")
                              && LibrarySymbol(library, found.PlayFull, "ca_context_play_full")
                              && LibrarySymbol(library, found.CreateProperties, "ca_proplist_create")
                              && LibrarySymbol(library, found.SetProperty, "ca_proplist_sets")
                              && LibrarySymbol(library, found.DestroyProperties, "ca_proplist_destroy")
                              && LibrarySymbol(library, found.Cancel, "ca_context_cancel")
                              && LibrarySymbol(library, found.Destroy, "ca_context_destroy")
                              && LibrarySymbol(library, found.Describe, "ca_strerror")
                              && LibrarySymbol(library, found.Create, "ca_context_create");
        // A library that lacks one function is used for none.
        return complete ? found : SoundLibrary {};
    }();
    return sound;
}
