#pragma once

#include "speech/EspeakLibrary.h"
#include "speech/SpokenForm.h"

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The speech engine with its Russian voice: what it makes of a marked text, and its samples. It
// lives on the engine's thread, which alone calls into the engine; the engine is loaded at the
// first Load().
class Synthesizer {
public:
    // Synthesis stops as soon as `cutOff` is set.
    explicit Synthesizer(const std::atomic<bool>& cutOff);
    ~Synthesizer();
    Synthesizer(const Synthesizer&) = delete;
    Synthesizer& operator=(const Synthesizer&) = delete;

    // Loads the engine and its voice the first time; false, with the reason, when they cannot be.
    bool Load(std::string& fault);

    SpokenForm Plan(const std::string& markedText);

    // Nothing when cut off or failed: part of a word would be heard as another word.
    bool Synthesize(const std::string& utterance, std::vector<std::int16_t>& samples, std::string& fault);

    // The phonemes the engine says for an utterance, as its trace records them.
    bool TracePhonemes(const std::string& utterance, PhonemeWords& words, std::string& fault);

    // How the engine reads a plain text.
    PhonemeWords Read(const std::string& text);

    bool CutOff() const { return cutOff_; }
    int SampleRate() const { return sampleRate_; }

private:
    bool Start();
    std::string Describe(espeak_ng_STATUS status) const;
    bool Failed(const char* what, espeak_ng_STATUS status);
    bool Terminated(const char* what, espeak_ng_STATUS status);

    static int TakeSamples(short* samples, int count, espeak_EVENT*);

    // The engine calls back without a pointer of ours; there is one engine, on one thread.
    static inline Synthesizer* current_ = nullptr;

    const std::atomic<bool>& cutOff_;
    EspeakLibrary espeak_;
    std::optional<bool> loaded_;
    std::string loadFault_;
    int sampleRate_ = 0;
    std::vector<std::int16_t>* sink_ = nullptr;
};
