#include "speech/SpokenForm.h"

#include "wordlib/Utf8.h"

#include <algorithm>

namespace {

constexpr char32_t StressMark = 0x0301;
constexpr char32_t Hyphen = U'-';
constexpr char32_t SmallYo = U'ё';
constexpr char32_t CapitalYo = U'Ё';
constexpr std::u32string_view RussianVowels = U"аеёиоуыэюяАЕЁИОУЫЭЮЯ";

bool IsRussianVowel(char32_t c)
{
    return RussianVowels.find(c) != std::u32string_view::npos;
}

bool IsCyrillic(char32_t c)
{
    return c >= 0x0400 && c <= 0x04FF;
}

char32_t Lower(char32_t c)
{
    if (c >= U'А' && c <= U'Я')
        return c + (U'а' - U'А');
    return c == CapitalYo ? SmallYo : c;
}

std::string Utf8(std::u32string_view text)
{
    std::string out;
    for (const char32_t c : text)
        out += EncodeUtf8(c);
    return out;
}

std::u32string Lowered(std::u32string_view text)
{
    std::u32string out(text);
    std::transform(out.begin(), out.end(), out.begin(), Lower);
    return out;
}

// A word of the text: its letters (hyphens kept, stress marks taken out) and which of its vowels
// is stressed.
struct Word {
    std::u32string Letters;
    // Where the vowels stand in Letters.
    std::vector<std::size_t> Vowels;
    // Which of the vowels, counted in Vowels, carry a mark, and which are ё.
    std::vector<std::size_t> MarkedVowels;
    std::vector<std::size_t> YoVowels;

    // The vowel that its mark, or else its only ё, says is stressed.
    std::optional<std::size_t> Stressed() const
    {
        if (MarkedVowels.size() == 1)
            return MarkedVowels.front();
        if (MarkedVowels.empty() && YoVowels.size() == 1)
            return YoVowels.front();
        return std::nullopt;
    }
};

std::u32string Decode(std::string_view utf8)
{
    std::u32string out;
    for (std::size_t at = 0; at < utf8.size();) {
        const auto c = DecodeUtf8(utf8, at);
        if (!c) {
            out += U'\uFFFD';
            ++at;
            continue;
        }
        out += c->CodePoint;
        at += c->Length;
    }
    return out;
}

Word ParseWord(std::u32string_view marked)
{
    Word word;
    for (const char32_t c : marked) {
        if (c == StressMark) {
            if (!word.Vowels.empty() && word.Vowels.back() + 1 == word.Letters.size()
                && std::find(word.MarkedVowels.begin(), word.MarkedVowels.end(), word.Vowels.size() - 1)
                       == word.MarkedVowels.end())
                word.MarkedVowels.push_back(word.Vowels.size() - 1);
            continue;
        }
        if (IsRussianVowel(c)) {
            if (c == SmallYo || c == CapitalYo)
                word.YoVowels.push_back(word.Vowels.size());
            word.Vowels.push_back(word.Letters.size());
        }
        word.Letters += c;
    }
    return word;
}

bool IsStressed(std::string_view phoneme)
{
    return !phoneme.empty() && phoneme.front() == '\'';
}

bool IsSoft(std::string_view phoneme)
{
    return !phoneme.empty() && phoneme.back() == ';';
}

std::vector<std::string> Flatten(const PhonemeWords& words)
{
    std::vector<std::string> out;
    for (const auto& word : words)
        out.insert(out.end(), word.begin(), word.end());
    return out;
}

std::vector<std::size_t> VowelPhonemes(const std::vector<std::string>& phonemes)
{
    std::vector<std::size_t> at;
    for (std::size_t i = 0; i < phonemes.size(); ++i)
        if (IsVowelPhoneme(phonemes[i]))
            at.push_back(i);
    return at;
}

std::string Joined(const std::vector<std::string>& phonemes)
{
    std::string out;
    for (const std::string& phoneme : phonemes)
        out += phoneme;
    return out;
}

// The engine's readings of the word, matched vowel for vowel with its letters.
struct Reading {
    std::vector<std::string> Phonemes;
    std::vector<std::size_t> Vowels;
};

std::optional<Reading> ReadMatched(const std::u32string& text, std::size_t vowels, const ReadPhonemes& read)
{
    Reading reading{Flatten(read(Utf8(text))), {}};
    reading.Vowels = VowelPhonemes(reading.Phonemes);
    if (reading.Vowels.size() != vowels)
        return std::nullopt;
    return reading;
}

bool IsConsonantLetter(char32_t c)
{
    return c != Hyphen && !IsRussianVowel(c);
}

// The stressed vowel as the engine says its syllable alone: the consonants before and after it,
// up to the neighbouring vowels. A vowel straight after another is tried with the syllable before
// it first, since the engine reads some vowels differently at the start of a word; a syllable that
// the engine takes for an unstressed little word is tried again closed by a т.
std::optional<std::string> StressedVowel(const Word& word, std::size_t stressed, const ReadPhonemes& read)
{
    const std::u32string& letters = word.Letters;
    const std::size_t vowel = word.Vowels[stressed];
    std::size_t first = vowel;
    while (first > 0 && IsConsonantLetter(letters[first - 1]))
        --first;
    std::size_t last = vowel + 1;
    while (last < letters.size() && IsConsonantLetter(letters[last]))
        ++last;
    const std::u32string syllable = Lowered(letters.substr(first, last - first));

    struct Probe {
        std::u32string Text;
        std::size_t Vowel;
    };
    std::vector<Probe> probes;
    if (stressed > 0 && first == vowel && word.Vowels[stressed - 1] + 1 == vowel) {
        std::size_t before = vowel - 1;
        while (before > 0 && IsConsonantLetter(letters[before - 1]))
            --before;
        probes.push_back({Lowered(letters.substr(before, vowel - before)) + syllable, 1});
    }
    probes.push_back({syllable, 0});
    probes.push_back({syllable + U'т', 0});
    for (const Probe& probe : probes) {
        const std::vector<std::string> phonemes = Flatten(read(Utf8(probe.Text)));
        const std::vector<std::size_t> vowels = VowelPhonemes(phonemes);
        if (vowels.size() != probe.Vowel + 1)
            continue;
        const auto stressedAt = std::find_if(vowels.begin(), vowels.end(),
                                             [&](std::size_t i) { return IsStressed(phonemes[i]); });
        if (stressedAt == vowels.end() - 1)
            return phonemes[vowels.back()];
    }
    return std::nullopt;
}

// The word as one, its stressed vowel an ё and any other ё an е: the engine stresses an ё, and
// reads the other vowels as it does around that stress.
std::u32string YoProbe(const Word& word, std::size_t stressed)
{
    std::u32string probe;
    for (std::size_t i = 0; i < word.Letters.size(); ++i) {
        const char32_t c = Lower(word.Letters[i]);
        if (c == Hyphen)
            continue;
        if (i == word.Vowels[stressed])
            probe += SmallYo;
        else
            probe += c == SmallYo ? U'е' : c;
    }
    return probe;
}

std::optional<std::vector<std::string>> Restressed(const Word& word, std::size_t stressed, const ReadPhonemes& read)
{
    const std::size_t vowels = word.Vowels.size();
    const std::optional<Reading> own = ReadMatched(word.Letters, vowels, read);
    const std::optional<Reading> around = ReadMatched(YoProbe(word, stressed), vowels, read);
    if (!own || !around)
        return std::nullopt;
    for (std::size_t v = 0; v < vowels; ++v)
        if (IsStressed(around->Phonemes[around->Vowels[v]]) != (v == stressed))
            return std::nullopt;
    const std::optional<std::string> stressedVowel = StressedVowel(word, stressed, read);
    if (!stressedVowel)
        return std::nullopt;
    std::vector<std::string> phonemes = own->Phonemes;
    for (std::size_t v = 0; v < vowels; ++v)
        phonemes[own->Vowels[v]] = v == stressed ? *stressedVowel : around->Phonemes[around->Vowels[v]];
    return phonemes;
}

// The stress the engine's own reading gives the word: the vowel, when exactly one is stressed.
std::optional<std::size_t> EngineStress(const Reading& reading)
{
    std::optional<std::size_t> found;
    for (std::size_t v = 0; v < reading.Vowels.size(); ++v) {
        if (!IsStressed(reading.Phonemes[reading.Vowels[v]]))
            continue;
        if (found)
            return std::nullopt;
        found = v;
    }
    return found;
}

// Latin letters and digits, which the engine reads too; the rest of what the glyphs hold between
// words is punctuation.
bool IsSpelled(char32_t c)
{
    return (c >= U'0' && c <= U'9') || (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z') || (c >= 0xC0 && c <= 0x24F);
}

class Speaker {
public:
    explicit Speaker(const ReadPhonemes& read)
        : read_(read)
    {
    }

    void AddText(std::u32string_view text)
    {
        form_.Utterance += Utf8(text);
        if (std::any_of(text.begin(), text.end(), IsSpelled))
            AddMnemonics(Joined(Flatten(read_(Utf8(text)))));
    }

    void AddWord(std::u32string_view marked)
    {
        const Word word = ParseWord(marked);
        if (word.MarkedVowels.size() > 1 && word.Letters.find(Hyphen) != std::u32string::npos) {
            AddHyphenParts(marked);
            return;
        }
        const std::optional<std::size_t> stressed = word.Stressed();
        std::optional<Reading> own;
        if (stressed && word.Vowels.size() > 1)
            own = ReadMatched(word.Letters, word.Vowels.size(), read_);
        if (own && EngineStress(*own) != stressed) {
            if (const auto phonemes = Restressed(word, *stressed, read_)) {
                const std::string input = PhonemeInput(*phonemes);
                form_.Utterance += "[[" + input + "]]";
                AddMnemonics(input);
                return;
            }
        }
        form_.Utterance += Utf8(word.Letters);
        AddMnemonics(own ? Joined(own->Phonemes) : Joined(Flatten(read_(Utf8(word.Letters)))));
    }

    SpokenForm Result() && { return std::move(form_); }

private:
    // A compound with a stress in each part, such as ку́рица-несу́шка, is said part by part.
    void AddHyphenParts(std::u32string_view marked)
    {
        std::size_t start = 0;
        while (true) {
            const std::size_t hyphen = marked.find(Hyphen, start);
            AddWord(marked.substr(start, hyphen - start));
            if (hyphen == std::u32string_view::npos)
                return;
            form_.Utterance += '-';
            start = hyphen + 1;
        }
    }

    void AddMnemonics(const std::string& phonemes)
    {
        if (phonemes.empty())
            return;
        if (!form_.Mnemonics.empty())
            form_.Mnemonics += ' ';
        form_.Mnemonics += phonemes;
    }

    const ReadPhonemes& read_;
    SpokenForm form_;
};

bool IsWordLetter(char32_t c)
{
    return IsCyrillic(c) || c == StressMark;
}

} // namespace

// The Russian voice's vowels start with one of these letters of its notation, and its iotated
// vowels with a j before one of them. I^ (the glide of the soft sign) and @- (the glide before r)
// are no syllables.
bool IsVowelPhoneme(std::string_view phoneme)
{
    while (!phoneme.empty() && (phoneme.front() == '\'' || phoneme.front() == ','))
        phoneme.remove_prefix(1);
    if (phoneme.empty() || phoneme == "I^")
        return false;
    constexpr std::string_view vowelLetters = "aeiouyAEIOUVY8";
    if (phoneme.front() == 'j' && phoneme.size() > 1)
        phoneme.remove_prefix(1);
    return vowelLetters.find(phoneme.front()) != std::string_view::npos;
}

std::optional<std::vector<std::string>> StressedPhonemes(std::string_view markedWord, const ReadPhonemes& read)
{
    const Word word = ParseWord(Decode(markedWord));
    const std::optional<std::size_t> stressed = word.Stressed();
    if (!stressed || word.Vowels.size() < 2)
        return std::nullopt;
    return Restressed(word, *stressed, read);
}

std::string PhonemeInput(const std::vector<std::string>& phonemes)
{
    std::string input;
    for (std::size_t i = 0; i < phonemes.size(); ++i) {
        const std::string& phoneme = phonemes[i];
        const auto next = std::find_if(phonemes.begin() + static_cast<std::ptrdiff_t>(i) + 1, phonemes.end(),
                                       [](const std::string& p) { return IsVowelPhoneme(p); });
        const bool beforeStress = next != phonemes.end() && IsStressed(*next);
        if (beforeStress && phoneme == "V")
            input += "V#";
        else if (beforeStress && phoneme == "a" && i > 0 && IsSoft(phonemes[i - 1]))
            input += "V";
        else
            input += phoneme;
    }
    return input;
}

SpokenForm SpokenFormOf(std::string_view markedText, const ReadPhonemes& read)
{
    const std::u32string text = Decode(markedText);
    Speaker speaker(read);
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = at;
        // A word runs over letters and marks, and over a hyphen between two letters.
        while (end < text.size()
               && (IsWordLetter(text[end])
                   || (text[end] == Hyphen && end > at && end + 1 < text.size() && IsCyrillic(text[end + 1]))))
            ++end;
        if (end > at) {
            speaker.AddWord(std::u32string_view(text).substr(at, end - at));
            at = end;
            continue;
        }
        while (end < text.size() && !IsCyrillic(text[end]))
            ++end;
        speaker.AddText(std::u32string_view(text).substr(at, end - at));
        at = end;
    }
    return std::move(speaker).Result();
}
