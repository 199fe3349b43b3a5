#pragma once

#include <espeak-ng/espeak_ng.h>

#include <string>

// The speech engine's library, opened on the engine's thread at its first use: it brings its sound
// libraries along, and reads its voice data when it starts.
struct EspeakLibrary {
    decltype(&espeak_ng_InitializePath) InitializePath = nullptr;
    decltype(&espeak_ng_Initialize) Initialize = nullptr;
    decltype(&espeak_ng_InitializeOutput) InitializeOutput = nullptr;
    decltype(&espeak_ng_GetSampleRate) SampleRate = nullptr;
    decltype(&espeak_ng_SetVoiceByName) SetVoice = nullptr;
    decltype(&espeak_ng_Synthesize) Synthesize = nullptr;
    decltype(&espeak_ng_GetStatusCodeMessage) Describe = nullptr;
    decltype(&espeak_ng_ClearErrorContext) ClearErrorContext = nullptr;
    decltype(&espeak_ng_Terminate) Terminate = nullptr;
    decltype(&espeak_SetSynthCallback) SetSynthCallback = nullptr;
    decltype(&espeak_SetPhonemeTrace) SetPhonemeTrace = nullptr;
    decltype(&espeak_TextToPhonemes) TextToPhonemes = nullptr;
    decltype(&espeak_Info) Info = nullptr;

    // Finds every function, or fails with the reason in `fault`.
    bool Open(std::string& fault);
};
