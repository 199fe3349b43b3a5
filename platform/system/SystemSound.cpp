/*
 * Plays the two beeps through one shared sound context. The bell turns to the window system's beep
 * when there is no context or the play call reports an error; the chime ignores both.
 */
#include "platform/system/SystemSound.h"

#include "platform/system/SoundLibrary.h"

namespace {
void (*WindowSystemBeep)() = nullptr;

// The sound server's context for the beeps, taken at the first one.
ca_context* BellContext()
{
    // The result is kept even when it is null, so a failed first attempt is not repeated for later
    // beeps.
    static ca_context* const context = [] {
        ca_context* made = nullptr;
        const SoundLibrary& sound = Sound();
        if (!sound.Loaded() || sound.Create(&made) != CA_SUCCESS)
            return static_cast<ca_context*>(nullptr);
        return made;
    }();
    return context;
}
}

void PlaySystemBell()
{
    ca_context* context = BellContext();
    if (context == nullptr
        || Sound().Play(context, 0, CA_PROP_EVENT_ID, "bell", CA_PROP_EVENT_DESCRIPTION, "Pair found", nullptr)
            != CA_SUCCESS) {
        if (WindowSystemBeep != nullptr)
            WindowSystemBeep();
    }
}

void PlaySoftChime()
{
    if (ca_context* context = BellContext())
        Sound().Play(context, 0, CA_PROP_EVENT_ID, "message", CA_PROP_EVENT_DESCRIPTION, "No pair", nullptr);
}

void SetWindowSystemBeep(void (*beep)())
{
    WindowSystemBeep = beep;
}
