/*
 * Drives the eSpeak NG engine: loads it once with its Russian voice, asks it for the phonemes of
 * plain text, and gathers the samples it makes of an utterance. Samples arrive through a callback:
 * while Synthesize runs, the engine calls TakeSamples, which finds the object through the static
 * current_ and appends to the vector that sink_ points at. Plan goes through Read and makes no
 * sound, whereas TracePhonemes runs a whole synthesis and throws its samples away. Load has to
 * succeed before text is planned, read or synthesized.
 */
#include "speech/Synthesizer.h"

#include "speech/PhonemeText.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string_view>

Synthesizer::Synthesizer(const std::atomic<bool>& cutOff)
    : cutOff_(cutOff)
{
}

Synthesizer::~Synthesizer()
{
    // An empty loaded_ means Load was never called; false means Start failed and has already
    // called Terminate where that was due.
    if (loaded_ && *loaded_)
        espeak_.Terminate();
}

bool Synthesizer::Load(std::string& fault)
{
    // A failure is kept too: later calls do not try again, but return false with the same
    // loadFault_.
    if (!loaded_)
        loaded_ = Start();
    if (!*loaded_)
        fault = loadFault_;
    return *loaded_;
}

SpokenForm Synthesizer::Plan(const std::string& markedText)
{
    return SpokenFormOf(markedText, [this](const std::string& text) { return Read(text); });
}

bool Synthesizer::Synthesize(const std::string& utterance, std::vector<std::int16_t>& samples, std::string& fault)
{
    samples.clear();
    sink_ = &samples;
    // The size counts the terminating zero. Output is synchronous, so the callbacks are over when
    // this returns, and sink_ points at the caller's vector no longer than the call lasts.
    const espeak_ng_STATUS status = espeak_.Synthesize(utterance.c_str(), utterance.size() + 1, 0, POS_CHARACTER, 0,
                                                       espeakCHARS_UTF8 | espeakPHONEMES, nullptr, nullptr);
    sink_ = nullptr;
    if (status == ENS_OK && !cutOff_)
        return true;
    samples.clear();
    if (cutOff_)
        fault = "cut off by another word";
    else
        fault = "the speech engine made no sound of \"" + utterance + "\": " + Describe(status);
    return false;
}

bool Synthesizer::TracePhonemes(const std::string& utterance, PhonemeWords& words, std::string& fault)
{
    char* text = nullptr;
    std::size_t size = 0;
    FILE* trace = open_memstream(&text, &size);
    if (trace == nullptr) {
        fault = "the engine's phonemes cannot be kept in memory";
        return false;
    }
    espeak_.SetPhonemeTrace(espeakPHONEMES_SHOW | PhonemesSeparated, trace);
    std::vector<std::int16_t> samples;
    const bool made = Synthesize(utterance, samples, fault);
    // The trace is detached before its stream is closed, so the engine is not left writing to a
    // closed file. Closing brings text and size up to date; the buffer is then ours to free,
    // whether or not synthesis succeeded.
    espeak_.SetPhonemeTrace(0, nullptr);
    std::fclose(trace);
    if (made)
        AddPhonemeWords(std::string_view(text, size), words);
    std::free(text);
    return made;
}

PhonemeWords Synthesizer::Read(const std::string& text)
{
    PhonemeWords words;
    const void* rest = text.c_str();
    // Each call reads one clause and moves rest past it, to null once the text is used up, so a
    // text of two clauses takes two turns.
    while (rest != nullptr) {
        const char* clause = espeak_.TextToPhonemes(&rest, espeakCHARS_UTF8, PhonemesSeparated);
        if (clause == nullptr)
            break;
        AddPhonemeWords(clause, words);
    }
    return words;
}

bool Synthesizer::Start()
{
    if (!espeak_.Open(loadFault_))
        return false;
    espeak_.InitializePath(nullptr);
    espeak_ng_ERROR_CONTEXT context = nullptr;
    espeak_ng_STATUS status = espeak_.Initialize(&context);
    espeak_.ClearErrorContext(&context);
    if (status != ENS_OK)
        return Failed("the speech engine cannot start", status);
    // From here on a failure gives back what the engine took.
    status = espeak_.InitializeOutput(ENOUTPUT_MODE_SYNCHRONOUS, 0, nullptr);
    if (status != ENS_OK)
        return Terminated("the speech engine cannot start", status);
    // Without its dictionary the voice would be taken, and read every word letter by letter.
    const char* data = nullptr;
    espeak_.Info(&data);
    const std::string dictionary = std::string(data != nullptr ? data : "") + "/ru_dict";
    if (access(dictionary.c_str(), R_OK) != 0) {
        // Terminated does not fit here: the failure comes from access, and there is no engine
        // status to describe.
        espeak_.Terminate();
        loadFault_ = "the speech engine has no Russian dictionary " + dictionary;
        return false;
    }
    status = espeak_.SetVoice("ru");
    if (status != ENS_OK)
        return Terminated("the speech engine has no Russian voice", status);
    sampleRate_ = espeak_.SampleRate();
    // Set before the callback is registered, because TakeSamples uses current_ without checking it
    // for null.
    current_ = this;
    espeak_.SetSynthCallback(&Synthesizer::TakeSamples);
    return true;
}

std::string Synthesizer::Describe(espeak_ng_STATUS status) const
{
    char message[256] = {};
    espeak_.Describe(status, message, sizeof message);
    return message;
}

bool Synthesizer::Failed(const char* what, espeak_ng_STATUS status)
{
    loadFault_ = std::string(what) + ": " + Describe(status);
    return false;
}

bool Synthesizer::Terminated(const char* what, espeak_ng_STATUS status)
{
    Failed(what, status);
    espeak_.Terminate();
    return false;
}

int Synthesizer::TakeSamples(short* samples, int count, espeak_EVENT*)
{
    Synthesizer* synthesizer = current_;
    // A nonzero result tells the engine to stop, zero to carry on.
    if (synthesizer->cutOff_)
        return 1;
    // The engine also calls with null samples to mark the end of synthesis.
    if (synthesizer->sink_ != nullptr && samples != nullptr && count > 0)
        synthesizer->sink_->insert(synthesizer->sink_->end(), samples, samples + count);
    return 0;
}
