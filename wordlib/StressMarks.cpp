/*
 * Strips stress marks from Russian text and finds the words whose marks leave the stress open.
 * StressMarkingOf decodes the text, cuts it into words and feeds each character to a WordMarks,
 * which counts vowels and marks. When a word ends, those counts decide whether it is reported and
 * whether the next word is excused.
 */
#include "wordlib/StressMarks.h"

#include "wordlib/Utf8.h"

namespace {

// Compared with UTF-8 text byte by byte, so this literal has to come out as the UTF-8 bytes CC 81.
constexpr std::string_view StressMark = "\u0301";
constexpr char32_t StressMarkCode = 0x0301;
constexpr std::u32string_view RussianVowels = U"аеёиоуыэюяАЕЁИОУЫЭЮЯ";

// What a word's letters say of its stress, counted as they are read.
class WordMarks {
public:
    void Add(char32_t c)
    {
        if (c == StressMarkCode) {
            ++partMarks_;
            ++marks_;
            twice_ = twice_ || partMarks_ > 1;
        } else if (c == U'-') {
            // A new part starts its own count, so ку́рица-несу́шка has two marks but is not marked
            // twice.
            partMarks_ = 0;
        } else if (RussianVowels.find(c) != std::u32string_view::npos) {
            ++vowels_;
            yo_ = yo_ || c == U'ё' || c == U'Ё';
        }
    }

    bool Unmarked() const { return vowels_ > 1 && marks_ == 0 && !yo_; }
    // A marked particle or preposition (не́ было, за́ город) takes the stress of the word after it.
    bool TakesNextStress() const { return vowels_ == 1 && marks_ == 1; }
    bool MarkedTwice() const { return twice_; }

private:
    int vowels_ = 0;
    int marks_ = 0;
    int partMarks_ = 0;
    bool yo_ = false;
    bool twice_ = false;
};

} // namespace

// Works on bytes: in valid UTF-8 the mark's first byte only ever starts a character, so no other
// letter can be cut apart.
std::string WithoutStressMarks(std::string_view utf8)
{
    std::string plain;
    plain.reserve(utf8.size());
    for (std::size_t at = 0; at < utf8.size();) {
        if (utf8.substr(at).starts_with(StressMark)) {
            at += StressMark.size();
            continue;
        }
        plain += utf8[at++];
    }
    return plain;
}

StressMarking StressMarkingOf(std::string_view utf8)
{
    const std::u32string text = DecodeUtf8Text(utf8);
    StressMarking marking;
    std::string word;
    WordMarks marks;
    bool stressTaken = false;
    // Judges the word before updating stressTaken, which still speaks of the previous word here.
    // In за́ город the first word has one vowel and one mark, so город passes without a mark.
    const auto endWord = [&] {
        if (marks.Unmarked() && !stressTaken)
            marking.Unmarked.push_back(word);
        else if (marks.MarkedTwice())
            marking.MarkedTwice.push_back(word);
        stressTaken = marks.TakesNextStress();
        word.clear();
        marks = {};
    };
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char32_t c = text[at];
        // A word runs over letters and marks, and over a hyphen between two letters.
        const bool inWord = IsCyrillic(c) || (c == StressMarkCode && !word.empty())
                            || (c == U'-' && !word.empty() && at + 1 < text.size() && IsCyrillic(text[at + 1]));
        if (inWord) {
            word += EncodeUtf8(c);
            marks.Add(c);
            continue;
        }
        if (!word.empty())
            endWord();
        // Only spaces carry the stress over; in "не́, было" the comma ends that, and было is
        // reported. This must follow endWord, which sets the flag.
        if (c != U' ')
            stressTaken = false;
    }
    // A word at the very end has no character after it to close it.
    if (!word.empty())
        endWord();
    return marking;
}
