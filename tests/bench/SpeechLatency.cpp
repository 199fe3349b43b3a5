// Reports how long the speech engine's thread takes from a revealed word to the start of its
// synthesis: the planning of what the engine is handed (its readings of the word and the
// pronunciation rules), which comes before the first sample, against the engine reading the plain
// word once and against synthesising the whole word.
//
//   speech_latency [rounds]      (default 5)
//
// The words are the demo list's and the hard cases of the speech tests. The first word also
// loads the engine, which the game does at the first word spoken, never at start-up.

#include "BenchSupport.h"
#include "speech/SpeechEngine.h"
#include "wordlib/StressMarks.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

std::vector<std::string> Words()
{
    std::vector<std::string> words;
    std::ifstream demo(QUILLMERE_SOURCE_DIR "/assets/DemoWords.tsv");
    for (std::string line; std::getline(demo, line);)
        words.push_back(line.substr(0, line.find('\t')));
    std::ifstream hard(QUILLMERE_SOURCE_DIR "/tests/speech/HardWords.tsv");
    for (std::string line; std::getline(hard, line);)
        if (!line.starts_with('#') && line.find('\t') != std::string::npos)
            words.push_back(line.substr(0, line.find('\t')));
    return words;
}

} // namespace

int main(int argc, char** argv)
{
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 5;
    const std::vector<std::string> words = Words();
    std::string fault;
    Synthesis synthesis;

    const BenchClock::time_point loading = BenchClock::now();
    if (!SynthesizeMarkedText(words.front(), false, synthesis, fault)) {
        std::fprintf(stderr, "speech_latency: %s\n", fault.c_str());
        return 1;
    }
    std::printf("first word, loading the engine: %.1f ms\n", MillisecondsSince(loading));

    std::vector<double> planned;
    std::vector<double> read;
    std::vector<double> synthesised;
    for (int round = 0; round < rounds; ++round) {
        for (const std::string& word : words) {
            BenchClock::time_point start = BenchClock::now();
            SynthesizeMarkedText(word, false, synthesis, fault);
            planned.push_back(MillisecondsSince(start));

            PhonemeWords reading;
            start = BenchClock::now();
            EngineReading(WithoutStressMarks(word), reading, fault);
            read.push_back(MillisecondsSince(start));

            start = BenchClock::now();
            if (!SynthesizeMarkedText(word, true, synthesis, fault) || synthesis.Samples.empty()) {
                std::fprintf(stderr, "speech_latency: no sound of %s: %s\n", word.c_str(), fault.c_str());
                return 1;
            }
            synthesised.push_back(MillisecondsSince(start) - planned.back());
        }
    }
    std::printf("%zu words, %d rounds\n", words.size(), rounds);
    // Words take microseconds.
    const auto us = [](const std::vector<double>& ms) { return Median(ms) * 1000; };
    ReportRatio("planning against one plain reading", us(planned), us(read), "us");
    ReportRatio("planning against synthesising the word", us(planned), us(synthesised), "us");
    std::printf("slowest planning: %.0f us, slowest synthesis: %.0f us\n",
                *std::max_element(planned.begin(), planned.end()) * 1000,
                *std::max_element(synthesised.begin(), synthesised.end()) * 1000);
    return 0;
}
