#include "../words/WordListFixture.h"
#include "WordsToolRun.h"
#include "support/TempDirTest.h"
#include "tools/words/WordsCommands.h"
#include "wordlib/GlyphCode.h"
#include "wordlib/GameFiles.h"

#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// The files a learner has, each as it comes, and what add makes of it in a fresh folder: what it
// says, and the words (as the game shows them) that reach the end of the new words.
struct LearnerFileCase {
    const char* File;
    int Status;
    std::vector<std::string> Said;
    std::vector<std::string> Added;
};
void PrintTo(const LearnerFileCase& c, std::ostream* out)
{
    *out << c.File;
}

const LearnerFileCase LearnerFileCases[] = {
    {"header-row.csv",
     ExitPassed,
     {"holds 2 entries: 2 new",
      "note: line 1 (\"Russian\", \"English\") reads as column titles, so it was left out as a header row."},
     {"окно́", "стул"}},
    {"header-only.tsv",
     ExitFailed,
     {"note: line 1 (\"word\", \"meaning\") reads as column titles", "Nothing added: the file holds no entry."},
     {}},
    // The game has оте́ц, семья́ and сестра́ with these meanings.
    {"near-duplicates.tsv",
     ExitPassed,
     {"holds 4 entries: 1 new, 3 already present", "skipped as already present: line 1: отец - father",
      "3 of 4 words carry no stress mark: they are shown without one and spoken with the speech engine's own "
      "stress."},
     {"ка́рта"}},
    // кот has one vowel, ёлка its ё: neither needs a mark.
    {"no-marks.tsv", ExitPassed, {"note: 2 of 5 words carry no stress mark"}, {"карандаш", "кот", "ёлка", "улица", "о́зеро"}},
    // The unmarked замок is the same as замо́к with its meaning, not as за́мок.
    {"homographs.tsv",
     ExitPassed,
     {"holds 3 entries: 2 new, 1 already present", "skipped as already present: line 3: замок - lock"},
     {"за́мок", "замо́к"}},
    {"latin-letters.tsv",
     ExitPassed,
     {"note: line 1: word \"pека\": the Latin letter p read as Cyrillic, so it is река.",
      "note: line 3: word \"зим\u00e1\": the Latin letter \u00e1 read as Cyrillic, so it is зима\u0301.", "refused: line 4: word \"кniга\" mixes scripts: the Latin letter 'n'"},
     {"река", "ле́то", "зима́"}},
    {"windows-1251.csv", ExitPassed, {"note: read as Windows-1251 text, as it is not UTF-8."}, {"мост", "зима"}},
    {"koi8-r.tsv", ExitPassed, {"note: read as KOI8-R text, as it is not UTF-8."}, {"мост", "лес"}},
    {"spreadsheet.xlsx", ExitFailed, {"This is a spreadsheet: save it as CSV (UTF-8) and add that file."}, {}},
    {"Quillmere new.txt", ExitPassed, {"note: read as one of the game's own word lists"}, {"гора́", "мо́ре"}},
    {"Quillmere log.txt", ExitFailed, {"This is the game's score log, which holds the scores of past games, not words"}, {}},
};

class LearnerFile : public TempDirTest, public testing::WithParamInterface<LearnerFileCase> { };

TEST_P(LearnerFile, IsReadAsWhatItIs)
{
    const LearnerFileCase& c = GetParam();
    const std::string file = std::string(QUILLMERE_SOURCE_DIR "/tests/tools/data/learner-files/") + c.File;
    const ToolRun run = Tool({"add", file, "--dir", "game"});
    EXPECT_EQ(run.Status, c.Status) << run.Out << run.Err;
    for (const std::string& part : c.Said)
        EXPECT_TRUE(Holds(run.Out + run.Err, part));
    std::vector<std::string> added;
    if (std::filesystem::exists(std::string("game/") + NewWordsList)) {
        for (const Entry& entry : LoadWordList(std::string("game/") + NewWordsList).Entries)
            added.push_back(DecodeGlyphs(entry.Word));
    }
    EXPECT_EQ(added, c.Added);
}

INSTANTIATE_TEST_SUITE_P(WhatToShow, LearnerFile, testing::ValuesIn(LearnerFileCases),
                         [](const auto& info) {
                             std::string name;
                             for (const char ch : std::string(info.param.File))
                                 name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                             return name;
                         });

} // namespace
