#pragma once

#include "speech/SpeechEngine.h"

#include <cstdint>
#include <string>
#include <vector>

struct ca_context;

// Plays the engine's samples through the desktop's sound server (libcanberra), which plays a file:
// the samples become a WAV file that lives in memory only. One word at a time; the next one, or
// Silence(), cuts off the one playing. Used on the engine's thread alone.
class SoundPlayer {
public:
    SoundPlayer() = default;
    ~SoundPlayer();
    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;

    // Hands the samples to the sound server, which plays them on a thread of its own; `ended`
    // runs there once they have been played or cut off. False, with the reason in `fault` and
    // `ended` not called, when they cannot be handed over.
    bool Play(const std::vector<std::int16_t>& samples, int sampleRate, std::string& fault, SayingEnded ended);

    void Silence();

private:
    bool WriteWav(const std::vector<std::int16_t>& samples, int sampleRate);
    bool WriteAll(const void* data, std::size_t size);

    ca_context* context_ = nullptr;
    int sound_ = -1;
};
