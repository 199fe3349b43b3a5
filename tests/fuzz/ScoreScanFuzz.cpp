// The Scores window's scan of the log. A log the game wrote itself always scans, and announces a
// high score exactly when no logged game beat the final one; a line edited into anything at all
// ends the scan with a conversion error or scans like any other.
#include "FuzzGame.h"
#include "app/Unit1.h"
#include "platform/components/Label.h"
#include "platform/system/PlatformError.h"
#include "platform/system/RunTime.h"
#include "platform/system/StringList.h"
#include "windows/ScoreLog.h"
#include "windows/Unit2.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    TForm1& game = FuzzGame();
    ResetFuzzGame();
    FuzzedDataProvider input(data, size);
    game.Score = input.ConsumeIntegral<std::int32_t>();
    TStringList log;
    bool edited = false;
    bool beaten = false;
    while (input.remaining_bytes() > 0) {
        if (input.ConsumeBool()) {
            const std::int32_t score = input.ConsumeIntegral<std::int32_t>();
            log.Append(ScoreLogLine(IntToStr(score), IntToStr(input.ConsumeIntegral<std::int32_t>())));
            beaten = beaten || std::int64_t { score } + 10 > game.Score;
        } else {
            log.Append(input.ConsumeRandomLengthString(40));
            edited = true;
        }
    }
    log.SaveToFile(ScoreLogName);

    try {
        GameOver->FormShow();
    } catch (const DataFileError&) {
        FUZZ_ASSERT(edited);
        return 0;
    }
    if (!edited)
        FUZZ_ASSERT(GameOver->HighScore->Visible() == !beaten);
    else if (beaten)
        FUZZ_ASSERT(!GameOver->HighScore->Visible());
    return 0;
}
