#pragma once

#include <canberra.h>

// The desktop's sound library, opened at the first sound rather than at start: a game may end
// without one, and it brings half a dozen libraries and a megabyte along. Its functions are null
// when the library is missing.
struct SoundLibrary {
    decltype(&ca_context_create) Create = nullptr;
    decltype(&ca_context_play) Play = nullptr;
    decltype(&ca_context_play_full) PlayFull = nullptr;
    decltype(&ca_proplist_create) CreateProperties = nullptr;
    decltype(&ca_proplist_sets) SetProperty = nullptr;
    decltype(&ca_proplist_destroy) DestroyProperties = nullptr;
    decltype(&ca_context_cancel) Cancel = nullptr;
    decltype(&ca_context_destroy) Destroy = nullptr;
    decltype(&ca_strerror) Describe = nullptr;

    bool Loaded() const { return Create != nullptr; }
};

const SoundLibrary& Sound();
