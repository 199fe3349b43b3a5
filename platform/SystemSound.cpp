#include "platform/SystemSound.h"

#include <QApplication>

#include <canberra.h>

namespace {
ca_context* SoundContext()
{
    static ca_context* context = [] {
        ca_context* created = nullptr;
        if (ca_context_create(&created) != CA_SUCCESS)
            return static_cast<ca_context*>(nullptr);
        return created;
    }();
    return context;
}
}

void PlaySystemBell()
{
    ca_context* context = SoundContext();
    if (context == nullptr
        || ca_context_play(context, 0, CA_PROP_EVENT_ID, "bell", CA_PROP_EVENT_DESCRIPTION, "Pair found",
                           nullptr)
            != CA_SUCCESS)
        QApplication::beep();
}
