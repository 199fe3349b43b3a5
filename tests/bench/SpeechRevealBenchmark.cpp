// Reports how long a revealed word takes to reach the sound player: from the call that speaks it
// to the moment the speech thread has its samples made and handed over (or, without a sound
// device, refused), against the bare synthesis of the same word on the engine's thread.
//
//   speech_reveal_bench [rounds]      (default 40)
//
// Without a sound server the player refuses every word, right where it would begin to play: the
// figure then still holds all the game's own work between a reveal and its first sample.

#include "BenchSupport.h"
#include "speech/SpeechEngine.h"

#include <cstdio>
#include <cstdlib>
#include <future>
#include <string>
#include <vector>

int main(int argc, char* argv[])
{
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 40;
    const std::vector<std::string> words = {"вода́", "молоко́", "спаси́бо", "я́блоко", "хорошо́", "ёж"};

    Synthesis warmUp;
    std::string fault;
    if (!SynthesizeMarkedText(words.front(), true, warmUp, fault)) {
        std::printf("speech engine: %s\n", fault.c_str());
        return 1;
    }

    std::vector<double> reveal;
    std::vector<double> synthesis;
    int refused = 0;
    for (int round = 0; round < rounds; ++round) {
        const std::string& word = words[static_cast<std::size_t>(round) % words.size()];

        std::promise<double> handedOver;
        const BenchClock::time_point revealed = BenchClock::now();
        SpeakMarkedText(word, [&handedOver, revealed, &refused](Saying saying) {
            if (saying != Saying::Said)
                ++refused;
            handedOver.set_value(MillisecondsSince(revealed));
        });
        reveal.push_back(handedOver.get_future().get());

        Synthesis made;
        const BenchClock::time_point asked = BenchClock::now();
        SynthesizeMarkedText(word, true, made, fault);
        synthesis.push_back(MillisecondsSince(asked));
        if (round == 0)
            std::printf("%s: %zu samples at %d Hz\n", word.c_str(), made.Samples.size(), made.SampleRate);
    }
    std::printf("%d rounds, %d words refused by the player (no sound device)\n", rounds, refused);
    ReportRatio("reveal to the player", Median(reveal), Median(synthesis), "ms");
    return 0;
}
