#include "platform/SystemSound.h"

#include <QApplication>

#include <canberra.h>
#include <dlfcn.h>

namespace {
// The sound library and the sound server's context are taken at the first beep, not at start:
// a game may end without one, and they bring half a dozen libraries and a megabyte along.
struct SoundLibrary {
    decltype(&ca_context_create) Create = nullptr;
    decltype(&ca_context_play) Play = nullptr;
    ca_context* Context = nullptr;
};

const SoundLibrary& Sound()
{
    static const SoundLibrary sound = [] {
        SoundLibrary loaded;
        void* library = dlopen("libcanberra.so.0", RTLD_LAZY | RTLD_LOCAL);
        if (library == nullptr)
            return loaded;
        loaded.Create = reinterpret_cast<decltype(&ca_context_create)>(dlsym(library, "ca_context_create"));
        loaded.Play = reinterpret_cast<decltype(&ca_context_play)>(dlsym(library, "ca_context_play"));
        if (loaded.Create == nullptr || loaded.Play == nullptr || loaded.Create(&loaded.Context) != CA_SUCCESS)
            loaded.Context = nullptr;
        return loaded;
    }();
    return sound;
}
}

void PlaySystemBell()
{
    const SoundLibrary& sound = Sound();
    if (sound.Context == nullptr
        || sound.Play(sound.Context, 0, CA_PROP_EVENT_ID, "bell", CA_PROP_EVENT_DESCRIPTION, "Pair found", nullptr)
            != CA_SUCCESS)
        QApplication::beep();
}
