#include "speech/SpokenForm.h"

#include "speech/HardConsonantLoanwords.h"
#include "wordlib/Utf8.h"

#include <algorithm>
#include <array>

namespace {

using Phonemes = std::vector<std::string>;

constexpr char32_t StressMark = 0x0301;
constexpr char32_t Hyphen = U'-';
constexpr char32_t SmallYo = U'ё';
constexpr char32_t CapitalYo = U'Ё';
constexpr std::u32string_view RussianVowels = U"аеёиоуыэюяАЕЁИОУЫЭЮЯ";

bool IsRussianVowel(char32_t c)
{
    return RussianVowels.find(c) != std::u32string_view::npos;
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

    char32_t VowelLetter(std::size_t vowel) const { return Lower(Letters[Vowels[vowel]]); }
};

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

bool CarriesStress(std::string_view phoneme)
{
    return !phoneme.empty() && (phoneme.front() == '\'' || phoneme.front() == ',');
}

bool IsSoft(std::string_view phoneme)
{
    return !phoneme.empty() && phoneme.back() == ';';
}

Phonemes Flatten(const PhonemeWords& words)
{
    Phonemes out;
    for (const auto& word : words)
        out.insert(out.end(), word.begin(), word.end());
    return out;
}

std::vector<std::size_t> VowelPhonemes(const Phonemes& phonemes)
{
    std::vector<std::size_t> at;
    for (std::size_t i = 0; i < phonemes.size(); ++i)
        if (IsVowelPhoneme(phonemes[i]))
            at.push_back(i);
    return at;
}

std::string Joined(const Phonemes& phonemes)
{
    std::string out;
    for (const std::string& phoneme : phonemes)
        out += phoneme;
    return out;
}

// The engine's readings of the word, matched vowel for vowel with its letters.
struct Reading {
    Phonemes Said;
    std::vector<std::size_t> Vowels;
};

std::optional<Reading> ReadMatched(const std::u32string& text, std::size_t vowels, const ReadPhonemes& read)
{
    Reading reading{Flatten(read(Utf8(text))), {}};
    reading.Vowels = VowelPhonemes(reading.Said);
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
        const Phonemes phonemes = Flatten(read(Utf8(probe.Text)));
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

std::optional<Phonemes> Restressed(const Word& word, std::size_t stressed, const Reading& own, const ReadPhonemes& read)
{
    const std::size_t vowels = word.Vowels.size();
    const std::optional<Reading> around = ReadMatched(YoProbe(word, stressed), vowels, read);
    if (!around)
        return std::nullopt;
    for (std::size_t v = 0; v < vowels; ++v)
        if (IsStressed(around->Said[around->Vowels[v]]) != (v == stressed))
            return std::nullopt;
    const std::optional<std::string> stressedVowel = StressedVowel(word, stressed, read);
    if (!stressedVowel)
        return std::nullopt;
    Phonemes phonemes = own.Said;
    for (std::size_t v = 0; v < vowels; ++v)
        phonemes[own.Vowels[v]] = v == stressed ? *stressedVowel : around->Said[around->Vowels[v]];
    return phonemes;
}

// The stress the engine's own reading gives the word: the vowel, when exactly one is stressed.
std::optional<std::size_t> EngineStress(const Phonemes& said)
{
    const std::vector<std::size_t> vowels = VowelPhonemes(said);
    std::optional<std::size_t> found;
    for (std::size_t v = 0; v < vowels.size(); ++v) {
        if (!IsStressed(said[vowels[v]]))
            continue;
        if (found)
            return std::nullopt;
        found = v;
    }
    return found;
}

// The word as the engine should read it: a loanword of the table with a hard consonant before
// its е written э, which the engine reads hard. Its vowels stand where they stood.
Word Respelled(const Word& word)
{
    const auto& table = HardConsonantLoanwords();
    const auto row = table.find(Utf8(Lowered(word.Letters)));
    if (row == table.end())
        return word;
    Word respelled = word;
    respelled.Letters = DecodeUtf8Text(row->second);
    if (respelled.Letters.size() != word.Letters.size())
        return word;
    return respelled;
}

// ---- The pronunciation rules. Each puts right what the engine says otherwise than standard
// Russian as the orthoepic dictionaries give it, from the letters alone; where the engine already
// says it so, a rule changes nothing.

// A consonant's sound without the engine's marks of softness and length: t; and t are one sound.
std::string_view SoundOf(std::string_view phoneme)
{
    while (!phoneme.empty() && (phoneme.back() == ';' || phoneme.back() == ':'))
        phoneme.remove_suffix(1);
    return phoneme;
}

// The sounds the engine reads a consonant letter as, voiced or devoiced by its neighbours.
struct LetterSounds {
    char32_t Letter;
    std::array<std::string_view, 3> Sounds;
};
constexpr LetterSounds ConsonantSounds[] = {
    {U'б', {"b", "p"}}, {U'в', {"v", "f"}}, {U'г', {"g", "k", "x"}}, {U'д', {"d", "t"}}, {U'з', {"z", "s"}},
    {U'к', {"k", "g"}}, {U'л', {"l", "L"}}, {U'м', {"m"}},           {U'н', {"n"}},      {U'п', {"p", "b"}},
    {U'р', {"r"}},      {U'с', {"s", "z"}}, {U'т', {"t", "d"}},      {U'ф', {"f", "v"}}, {U'х', {"x"}},
    {U'ц', {"ts"}},
};

bool Sounds(char32_t letter, std::string_view phoneme)
{
    const auto row = std::find_if(std::begin(ConsonantSounds), std::end(ConsonantSounds),
                                  [&](const LetterSounds& sounds) { return sounds.Letter == letter; });
    const std::string_view sound = SoundOf(phoneme);
    return row != std::end(ConsonantSounds) && !sound.empty()
           && std::find(row->Sounds.begin(), row->Sounds.end(), sound) != row->Sounds.end();
}

// The consonants between two vowels: their letters, and the engine's phonemes for them, each
// with the softness mark ; that the engine writes apart after some.
struct ConsonantRun {
    std::u32string Letters;
    struct Sound {
        std::size_t At;
        std::size_t Size;
    };
    std::vector<Sound> Said;
};

// The run before vowel `next`; with `next` the number of vowels, the one after the last.
ConsonantRun RunBefore(const Word& word, const Phonemes& phonemes, std::size_t next)
{
    const std::vector<std::size_t> vowels = VowelPhonemes(phonemes);
    const std::size_t count = word.Vowels.size();
    const std::size_t firstLetter = next == 0 ? 0 : word.Vowels[next - 1] + 1;
    const std::size_t endLetter = next == count ? word.Letters.size() : word.Vowels[next];
    const std::size_t first = next == 0 ? 0 : vowels[next - 1] + 1;
    const std::size_t end = next == count ? phonemes.size() : vowels[next];
    ConsonantRun run{Lowered(word.Letters.substr(firstLetter, endLetter - firstLetter)), {}};
    for (std::size_t i = first; i < end; ++i) {
        if (phonemes[i] == ";" && !run.Said.empty() && run.Said.back().At + run.Said.back().Size == i)
            ++run.Said.back().Size;
        else if (phonemes[i] != "@-")
            run.Said.push_back({i, 1});
    }
    return run;
}

// Which of the run's sounds says its letter `at`: counted in order when every letter but the
// signs has one sound, else the only sound the letter can be.
std::optional<std::size_t> SoundOfLetter(const ConsonantRun& run, const Phonemes& phonemes, std::size_t at)
{
    const auto sounded = [](char32_t c) { return c != U'ь' && c != U'ъ' && c != Hyphen; };
    const std::size_t letters = static_cast<std::size_t>(std::count_if(run.Letters.begin(), run.Letters.end(), sounded));
    const char32_t letter = run.Letters[at];
    if (letters == run.Said.size()) {
        const auto index = static_cast<std::size_t>(std::count_if(run.Letters.begin(), run.Letters.begin() + static_cast<std::ptrdiff_t>(at), sounded));
        if (Sounds(letter, phonemes[run.Said[index].At]))
            return index;
        return std::nullopt;
    }
    std::optional<std::size_t> found;
    for (std::size_t s = 0; s < run.Said.size(); ++s) {
        if (!Sounds(letter, phonemes[run.Said[s].At]))
            continue;
        if (found)
            return std::nullopt;
        found = s;
    }
    return found;
}

// The clusters whose middle consonant standard Russian leaves unsaid (and the letter of it), as
// the engine does not: ле́стница [ле́сница], пра́здник [пра́зник], здра́вствуйте [здра́ствуйте],
// со́лнце [со́нце], се́рдце [се́рце], счастли́вый [щасли́вый], голла́ндский and гига́нтский [нск].
// Two are lexical: the в of вств is silent only in the stems чувств- and здравств- (in -овство
// and лука́вство it is said: воровство́ [вървафство́]), and бе́здна keeps its д.
struct SilentConsonant {
    std::u32string_view Cluster;
    std::size_t Silent;
    // The stems the letter is silent in, where it is said elsewhere; none for everywhere.
    std::array<std::u32string_view, 2> OnlyIn;
    // A stem in which the letter is said.
    std::u32string_view ExceptIn;
};
constexpr SilentConsonant SilentConsonants[] = {
    {U"стн", 1, {}, {}},  {U"здн", 1, {}, U"бездн"}, {U"вств", 0, {U"чувств", U"здравств"}, {}},
    {U"лнц", 0, {}, {}},  {U"рдц", 1, {}, {}},       {U"стл", 1, {}, {}},
    {U"ндск", 1, {}, {}}, {U"нтск", 1, {}, {}},
};

bool SilentIn(const SilentConsonant& silent, std::u32string_view letters)
{
    const auto holds = [&](std::u32string_view stem) { return !stem.empty() && letters.find(stem) != std::u32string_view::npos; };
    if (holds(silent.ExceptIn))
        return false;
    return silent.OnlyIn.front().empty() || std::any_of(silent.OnlyIn.begin(), silent.OnlyIn.end(), holds);
}

void LeaveSilentConsonantsOut(const Word& word, std::size_t, Phonemes& phonemes, const ReadPhonemes&)
{
    const std::u32string letters = Lowered(word.Letters);
    for (std::size_t next = 0; next <= word.Vowels.size(); ++next) {
        for (const SilentConsonant& silent : SilentConsonants) {
            if (!SilentIn(silent, letters))
                continue;
            const ConsonantRun run = RunBefore(word, phonemes, next);
            const std::size_t at = run.Letters.find(silent.Cluster);
            if (at == std::u32string::npos)
                continue;
            // Every letter of the cluster is said by the sound after the one before it.
            std::optional<std::size_t> previous;
            bool matched = true;
            std::size_t silentSound = 0;
            for (std::size_t i = 0; i < silent.Cluster.size() && matched; ++i) {
                const auto sound = SoundOfLetter(run, phonemes, at + i);
                matched = sound && (!previous || *sound == *previous + 1);
                previous = sound;
                if (matched && i == silent.Silent)
                    silentSound = *sound;
            }
            if (!matched)
                continue;
            const auto begin = phonemes.begin() + static_cast<std::ptrdiff_t>(run.Said[silentSound].At);
            phonemes.erase(begin, begin + static_cast<std::ptrdiff_t>(run.Said[silentSound].Size));
        }
    }
}

// д and т before ц merge with it into one long [ц]: два́дцать [два́ццать], отцы́ [аццы́],
// молодцы́. The engine says the stop and then the ц.
void MergeStopIntoTs(const Word& word, std::size_t, Phonemes& phonemes, const ReadPhonemes&)
{
    for (std::size_t next = 0; next <= word.Vowels.size(); ++next) {
        const ConsonantRun run = RunBefore(word, phonemes, next);
        for (const std::u32string_view pair : {std::u32string_view(U"дц"), std::u32string_view(U"тц")}) {
            const std::size_t at = run.Letters.find(pair);
            if (at == std::u32string::npos)
                continue;
            const auto stop = SoundOfLetter(run, phonemes, at);
            const auto ts = SoundOfLetter(run, phonemes, at + 1);
            if (!stop || !ts || *ts != *stop + 1)
                continue;
            const ConsonantRun::Sound first = run.Said[*stop];
            const ConsonantRun::Sound last = run.Said[*ts];
            phonemes.erase(phonemes.begin() + static_cast<std::ptrdiff_t>(first.At),
                           phonemes.begin() + static_cast<std::ptrdiff_t>(last.At + last.Size));
            phonemes.insert(phonemes.begin() + static_cast<std::ptrdiff_t>(first.At), "ts:");
            break;
        }
    }
}

// Unstressed а and я before the stress after a soft consonant, and я at the start, are said as a
// short и in standard speech (ikanye): поняла́ [пън’ɪла́], часы́ [чɪсы́], язы́к [jɪзы́к]. The engine
// says [a] or [ʌ] there; its reduced vowel I is the one it gives an а after a soft consonant
// when it is handed phonemes.
void ReduceSoftPretonicA(const Word& word, std::size_t stressed, Phonemes& phonemes, const ReadPhonemes&)
{
    for (std::size_t v = 0; v < stressed; ++v) {
        const char32_t letter = word.VowelLetter(v);
        if (letter != U'а' && letter != U'я')
            continue;
        const std::size_t at = VowelPhonemes(phonemes)[v];
        std::string& vowel = phonemes[at];
        if (vowel == "ja") {
            vowel = "I";
            phonemes.insert(phonemes.begin() + static_cast<std::ptrdiff_t>(at), "j");
        } else if ((vowel == "a" || vowel == "V") && at > 0 && IsSoft(phonemes[at - 1])) {
            vowel = "I";
        }
    }
}

// The letters that the soft sign leaves hard or soft as they are: ж, ш, ч, щ, ц and й.
constexpr std::u32string_view HardOrSoftAlways = U"жшчщцй";

// A consonant written with ь keeps its softness before another consonant and at the end: боль,
// пальто́, то́лько, день. The engine's mark of softness counts only before a vowel, so where it
// has no soft phoneme of its own (as it has t; and s;) it says the consonant hard; its short
// non-syllabic I^, which it puts after a consonant to soften it, makes the mark count.
void KeepSoftSignSoft(const Word& word, std::size_t, Phonemes& phonemes, const ReadPhonemes&)
{
    for (std::size_t next = 0; next <= word.Vowels.size(); ++next) {
        const ConsonantRun run = RunBefore(word, phonemes, next);
        // From the end, so that a sound put in leaves those before it where they are.
        for (std::size_t at = run.Letters.size(); at-- > 1;) {
            const bool beforeVowel = at + 1 == run.Letters.size() && next < word.Vowels.size();
            if (run.Letters[at] != U'ь' || beforeVowel || HardOrSoftAlways.find(run.Letters[at - 1]) != std::u32string_view::npos)
                continue;
            const auto sound = SoundOfLetter(run, phonemes, at - 1);
            if (!sound || IsSoft(phonemes[run.Said[*sound].At]))
                continue;
            const ConsonantRun::Sound said = run.Said[*sound];
            // Some it softens itself so (дверь).
            if (said.At + said.Size < phonemes.size() && phonemes[said.At + said.Size] == "I^")
                continue;
            auto end = phonemes.begin() + static_cast<std::ptrdiff_t>(said.At + said.Size);
            if (said.Size == 1)
                end = phonemes.insert(end, ";") + 1;
            phonemes.insert(end, "I^");
        }
    }
}

// The reflexive endings -тся and -ться are both said with one long [ц]: у́чится and учи́ться
// [учи́цца]. The engine says -тся [ц] but -ться [т’с’].
void JoinReflexiveEnding(const Word& word, std::size_t, Phonemes& phonemes, const ReadPhonemes&)
{
    const std::u32string letters = Lowered(word.Letters);
    if (word.Vowels.size() < 2 || !(letters.ends_with(U"тся") || letters.ends_with(U"ться")))
        return;
    const ConsonantRun run = RunBefore(word, phonemes, word.Vowels.size() - 1);
    if (run.Said.empty())
        return;
    const ConsonantRun::Sound last = run.Said.back();
    if (SoundOf(phonemes[last.At]) == "ts") {
        phonemes.erase(phonemes.begin() + static_cast<std::ptrdiff_t>(last.At),
                       phonemes.begin() + static_cast<std::ptrdiff_t>(last.At + last.Size));
        phonemes.insert(phonemes.begin() + static_cast<std::ptrdiff_t>(last.At), "ts:");
        return;
    }
    if (run.Said.size() < 2)
        return;
    const ConsonantRun::Sound t = run.Said[run.Said.size() - 2];
    if (!Sounds(U'т', phonemes[t.At]) || !Sounds(U'с', phonemes[last.At]))
        return;
    phonemes.erase(phonemes.begin() + static_cast<std::ptrdiff_t>(t.At),
                   phonemes.begin() + static_cast<std::ptrdiff_t>(last.At + last.Size));
    phonemes.insert(phonemes.begin() + static_cast<std::ptrdiff_t>(t.At), "ts:");
}

// An ё is always said [o]. Where the stress falls elsewhere, as in the compounds трёхэта́жный and
// четырёхко́мнатный, it keeps its vowel with a secondary stress, which the engine would reduce.
void KeepYoWithSecondaryStress(const Word& word, std::size_t stressed, Phonemes& phonemes, const ReadPhonemes& read)
{
    for (const std::size_t v : word.YoVowels) {
        std::string& vowel = phonemes[VowelPhonemes(phonemes)[v]];
        if (v == stressed || CarriesStress(vowel))
            continue;
        if (const auto yo = StressedVowel(word, v, read))
            vowel = "," + yo->substr(1);
    }
}

using Rule = void (*)(const Word&, std::size_t stressed, Phonemes&, const ReadPhonemes&);
// The silent consonants go first: се́рдце loses its д before д and ц could merge.
constexpr Rule Rules[] = {LeaveSilentConsonantsOut, MergeStopIntoTs, ReduceSoftPretonicA, KeepSoftSignSoft,
                          JoinReflexiveEnding, KeepYoWithSecondaryStress};

// The phonemes the game has the word said by, or nothing to leave it to the engine.
std::optional<Phonemes> Built(const Word& word, const ReadPhonemes& read)
{
    const Word spelled = Respelled(word);
    const std::size_t vowels = spelled.Vowels.size();
    const std::optional<Reading> own = ReadMatched(spelled.Letters, vowels, read);
    if (!own || vowels == 0)
        return std::nullopt;
    Phonemes phonemes = own->Said;
    std::optional<std::size_t> stressed = spelled.Stressed();
    if (!stressed && vowels == 1 && !spelled.MarkedVowels.empty())
        stressed = 0;
    if (stressed && EngineStress(own->Said) != stressed) {
        const std::optional<Phonemes> restressed = Restressed(spelled, *stressed, *own, read);
        if (!restressed)
            return std::nullopt;
        phonemes = *restressed;
    }
    // An unmarked word is stressed where the engine stresses it.
    if (!stressed)
        stressed = EngineStress(phonemes);
    for (const Rule rule : Rules)
        rule(spelled, stressed.value_or(0), phonemes, read);
    return phonemes;
}

// Latin letters and digits, which the engine reads too; the rest of what the glyphs hold between
// words is punctuation.
bool IsSpelled(char32_t c)
{
    return (c >= U'0' && c <= U'9') || (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z') || (c >= 0xC0 && c <= 0x24F);
}

// Whether each part between hyphens is stressed by itself, by a mark or an ё: ку́рица-несу́шка,
// тёмно-си́ний. Such a compound is said part by part.
bool StressedPartByPart(std::u32string_view marked)
{
    if (marked.find(Hyphen) == std::u32string_view::npos)
        return false;
    std::size_t start = 0;
    while (true) {
        const std::size_t hyphen = marked.find(Hyphen, start);
        const Word part = ParseWord(marked.substr(start, hyphen - start));
        if (!part.Stressed())
            return false;
        if (hyphen == std::u32string_view::npos)
            return true;
        start = hyphen + 1;
    }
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
        if (StressedPartByPart(marked)) {
            AddHyphenParts(marked);
            return;
        }
        const Word word = ParseWord(marked);
        const Phonemes own = Flatten(read_(Utf8(word.Letters)));
        const std::optional<Phonemes> built = Built(word, read_);
        if (built && *built != own) {
            const std::string input = PhonemeInput(*built);
            form_.Utterance += "[[" + input + "]]";
            AddMnemonics(input);
            return;
        }
        form_.Utterance += Utf8(word.Letters);
        AddMnemonics(Joined(own));
    }

    SpokenForm Result() && { return std::move(form_); }

private:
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

// A marked word of one vowel, a preposition or particle that takes the stress of the word after
// it (не́ было, за́ город, по́ полю): the two are one word to the ear, the second unstressed.
bool TakesStressOf(std::u32string_view word, std::u32string_view next)
{
    const Word first = ParseWord(word);
    const Word host = ParseWord(next);
    return first.Vowels.size() == 1 && first.MarkedVowels.size() == 1 && host.MarkedVowels.empty()
           && host.YoVowels.empty() && !host.Vowels.empty() && next.find(Hyphen) == std::u32string_view::npos;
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

std::optional<std::vector<std::string>> SpokenPhonemes(std::string_view markedWord, const ReadPhonemes& read)
{
    return Built(ParseWord(DecodeUtf8Text(markedWord)), read);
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

std::string EngineNotation(const PhonemeWords& said)
{
    std::string notation;
    for (const auto& word : said) {
        if (!notation.empty())
            notation += ' ';
        for (const std::string& phoneme : word)
            notation += phoneme == "V#" ? "V" : phoneme;
    }
    return notation;
}

SpokenForm SpokenFormOf(std::string_view markedText, const ReadPhonemes& read)
{
    const std::u32string text = DecodeUtf8Text(markedText);
    // The text in turns of words and what stands between them.
    struct Piece {
        std::u32string_view Text;
        bool IsWord;
    };
    std::vector<Piece> pieces;
    for (std::size_t at = 0; at < text.size();) {
        std::size_t end = at;
        // A word runs over letters and marks, and over a hyphen between two letters.
        while (end < text.size()
               && (IsWordLetter(text[end])
                   || (text[end] == Hyphen && end > at && end + 1 < text.size() && IsCyrillic(text[end + 1]))))
            ++end;
        const bool isWord = end > at;
        while (!isWord && end < text.size() && !IsCyrillic(text[end]))
            ++end;
        pieces.push_back({std::u32string_view(text).substr(at, end - at), isWord});
        at = end;
    }
    Speaker speaker(read);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (!pieces[i].IsWord) {
            speaker.AddText(pieces[i].Text);
            continue;
        }
        if (i + 2 < pieces.size() && pieces[i + 1].Text == U" " && pieces[i + 2].IsWord
            && TakesStressOf(pieces[i].Text, pieces[i + 2].Text)) {
            speaker.AddWord(std::u32string(pieces[i].Text) + std::u32string(pieces[i + 2].Text));
            i += 2;
            continue;
        }
        speaker.AddWord(pieces[i].Text);
    }
    return std::move(speaker).Result();
}
