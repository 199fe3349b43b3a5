#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "wordlib/GlyphCode.h"
#include "wordlib/GlyphStripTable.h"

namespace {

// The room a word has on a button: face columns 4..307.
constexpr std::int32_t ButtonTextWidth = 304;

struct DemoEntry {
    int Line;
    std::string Word;
    std::string Meaning;
};

class DemoWords : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        std::ifstream file(QUILLMERE_SOURCE_DIR "/assets/DemoWords.tsv", std::ios::binary);
        ASSERT_TRUE(file) << "assets/DemoWords.tsv cannot be opened";
        std::string line;
        for (int number = 1; std::getline(file, line); ++number) {
            const auto tab = line.find('\t');
            ASSERT_NE(tab, std::string::npos) << "line " << number << " has no tab";
            entries_.push_back({number, line.substr(0, tab), line.substr(tab + 1)});
        }
    }

    static inline std::vector<DemoEntry> entries_;
};

::testing::AssertionResult FitsOnAButton(const DemoEntry& entry, const std::string& text)
{
    if (text.empty())
        return ::testing::AssertionFailure() << "line " << entry.Line << ": empty text";
    const GlyphEncoding encoded = EncodeGlyphs(text);
    if (encoded.Fault)
        return ::testing::AssertionFailure() << "line " << entry.Line << ": '" << text << "': "
                                             << encoded.Fault->Describe();
    const std::int32_t width = GlyphWordWidth(encoded.Bytes);
    if (width > ButtonTextWidth)
        return ::testing::AssertionFailure() << "line " << entry.Line << ": '" << text << "' is " << width
                                             << " px wide, a button holds " << ButtonTextWidth;
    return ::testing::AssertionSuccess();
}

int CountOf(const std::string& text, std::string_view what)
{
    int count = 0;
    for (auto pos = text.find(what); pos != std::string::npos; pos = text.find(what, pos + what.size()))
        ++count;
    return count;
}

int VowelCount(const std::string& word)
{
    int count = 0;
    for (const std::string_view vowel : {"а", "е", "ё", "и", "о", "у", "ы", "э", "ю", "я",
                                         "А", "Е", "Ё", "И", "О", "У", "Ы", "Э", "Ю", "Я"})
        count += CountOf(word, vowel);
    return count;
}

// The game deals from a working list of at least 49 entries, each pair drawn once; two
// entries that read alike on the board would make a right pick look wrong.
TEST_F(DemoWords, HoldsFiftyDistinctWordsAndMeanings)
{
    EXPECT_EQ(entries_.size(), 50u);
    std::map<std::string, int> lineOfWord;
    std::map<std::string, int> lineOfMeaning;
    for (const DemoEntry& entry : entries_) {
        const auto [word, isNewWord] = lineOfWord.emplace(EncodeGlyphs(entry.Word).Bytes, entry.Line);
        EXPECT_TRUE(isNewWord) << "line " << entry.Line << " repeats the word of line " << word->second;
        const auto [meaning, isNewMeaning] = lineOfMeaning.emplace(EncodeGlyphs(entry.Meaning).Bytes, entry.Line);
        EXPECT_TRUE(isNewMeaning) << "line " << entry.Line << " repeats the meaning of line " << meaning->second;
    }
}

// Every word and meaning is in the glyph code and lies wholly on its button.
TEST_F(DemoWords, EveryEntryEncodesAndFitsItsButton)
{
    for (const DemoEntry& entry : entries_) {
        EXPECT_TRUE(FitsOnAButton(entry, entry.Word));
        EXPECT_TRUE(FitsOnAButton(entry, entry.Meaning));
    }
}

// A learner needs the stress of every word of two or more syllables; ё is always stressed.
TEST_F(DemoWords, PolysyllabicWordsCarryOneStressMark)
{
    for (const DemoEntry& entry : entries_) {
        const int marks = CountOf(entry.Word, "\u0301");
        const bool needsMark = VowelCount(entry.Word) >= 2 && CountOf(entry.Word, "ё") == 0;
        EXPECT_EQ(marks, needsMark ? 1 : 0) << "line " << entry.Line << ": " << entry.Word;
    }
}

} // namespace
