// Hard words through the whole path the game speaks them by: the marked word, the text and
// phonemes handed to the engine, and the engine's own record of what it then said. Each class of
// case asserts what a teacher would listen for.

#include "speech/SpeechEngine.h"
#include "speech/SpokenForm.h"
#include "wordlib/Utf8.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <map>
#include <numeric>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr char32_t StressMark = 0x0301;
const std::u32string Vowels = U"аеёиоуыэюя";

std::u32string Decoded(const std::string& utf8)
{
    std::u32string text;
    for (std::size_t at = 0; at < utf8.size();) {
        const DecodedCharacter c = *DecodeUtf8(utf8, at);
        at += c.Length;
        text += c.CodePoint >= U'А' && c.CodePoint <= U'Я' ? c.CodePoint + (U'а' - U'А') : c.CodePoint;
    }
    return text;
}

std::string Encoded(std::u32string_view text)
{
    std::string utf8;
    for (const char32_t c : text)
        utf8 += EncodeUtf8(c);
    return utf8;
}

// A case's letters run together as the ear hears them (не́ было as one word), without its marks.
struct Letters {
    std::u32string Text;
    std::vector<std::size_t> Vowels;
    std::size_t Stressed = 0;
};

Letters LettersOf(const std::string& marked)
{
    Letters letters;
    std::vector<std::size_t> yo;
    bool marked_ = false;
    for (const char32_t c : Decoded(marked)) {
        if (c == StressMark) {
            letters.Stressed = letters.Vowels.size() - 1;
            marked_ = true;
            continue;
        }
        if (c == U' ')
            continue;
        if (Vowels.find(c) != std::u32string::npos) {
            if (c == U'ё')
                yo.push_back(letters.Vowels.size());
            letters.Vowels.push_back(letters.Text.size());
        }
        letters.Text += c;
    }
    if (!marked_ && yo.size() == 1)
        letters.Stressed = yo.front();
    return letters;
}

// What the engine said, its words run together, and where its vowels stand.
struct Said {
    std::vector<std::string> Phonemes;
    std::vector<std::size_t> Vowels;
    std::string Text;
};

Said SaidOf(const PhonemeWords& words)
{
    Said said;
    for (const auto& word : words) {
        for (const std::string& phoneme : word) {
            if (IsVowelPhoneme(phoneme))
                said.Vowels.push_back(said.Phonemes.size());
            said.Phonemes.push_back(phoneme);
            said.Text += phoneme;
        }
        said.Text += ' ';
    }
    return said;
}

bool Soft(const std::string& phoneme)
{
    return !phoneme.empty() && phoneme.back() == ';';
}

std::string Bare(std::string phoneme)
{
    while (!phoneme.empty() && (phoneme.front() == '\'' || phoneme.front() == ','))
        phoneme.erase(0, 1);
    while (!phoneme.empty() && (phoneme.back() == ';' || phoneme.back() == ':'))
        phoneme.pop_back();
    return phoneme;
}

// The sounds a few consonant letters are said as, voiced or not.
const std::map<char32_t, std::vector<std::string>> LetterSounds = {
    {U'т', {"t", "d"}}, {U'д', {"d", "t"}}, {U'в', {"v", "f"}}, {U'л', {"l", "L"}},
    {U'н', {"n"}},      {U'р', {"r"}},      {U'с', {"s", "z"}},
};

bool SaysLetter(char32_t letter, const std::string& phoneme)
{
    const auto& sounds = LetterSounds.at(letter);
    return std::find(sounds.begin(), sounds.end(), Bare(phoneme)) != sounds.end();
}

// The consonants between vowel `next - 1` and vowel `next` (the end after the last).
struct Run {
    std::u32string Letters;
    std::vector<std::string> Phonemes;
};

Run RunBefore(const Letters& letters, const Said& said, std::size_t next)
{
    const std::size_t count = letters.Vowels.size();
    const std::size_t from = next == 0 ? 0 : letters.Vowels[next - 1] + 1;
    const std::size_t to = next == count ? letters.Text.size() : letters.Vowels[next];
    const std::size_t first = next == 0 ? 0 : said.Vowels[next - 1] + 1;
    const std::size_t end = next == count ? said.Phonemes.size() : said.Vowels[next];
    return {letters.Text.substr(from, to - from),
            {said.Phonemes.begin() + static_cast<std::ptrdiff_t>(first), said.Phonemes.begin() + static_cast<std::ptrdiff_t>(end)}};
}

// The loanwords and the е of each that stays hard, written э in the table.
std::map<std::u32string, std::u32string> Loanwords()
{
    std::map<std::u32string, std::u32string> words;
    std::ifstream table(QUILLMERE_SOURCE_DIR "/assets/HardConsonantLoanwords.tsv");
    for (std::string line; std::getline(table, line);)
        if (!line.starts_with('#') && line.find('\t') != std::string::npos)
            words[Decoded(line.substr(0, line.find('\t')))] = Decoded(line.substr(line.find('\t') + 1));
    return words;
}

using Check = std::string (*)(const Letters&, const Said&);

// Each returns what is wrong, or nothing.

std::string StressWhereMarked(const Letters& letters, const Said& said)
{
    for (std::size_t v = 0; v < letters.Vowels.size(); ++v) {
        const std::string& vowel = said.Phonemes[said.Vowels[v]];
        const bool primary = vowel.front() == '\'';
        const bool yo = letters.Text[letters.Vowels[v]] == U'ё';
        if (v == letters.Stressed && !primary)
            return "the marked vowel " + std::to_string(v + 1) + " is not stressed";
        if (v != letters.Stressed && primary && !yo)
            return "vowel " + std::to_string(v + 1) + " is stressed too";
    }
    return {};
}

std::string YoKept(const Letters& letters, const Said& said)
{
    for (std::size_t v = 0; v < letters.Vowels.size(); ++v) {
        if (letters.Text[letters.Vowels[v]] != U'ё')
            continue;
        const std::string& vowel = said.Phonemes[said.Vowels[v]];
        if (vowel.front() != '\'' && vowel.front() != ',')
            return "ё " + std::to_string(v + 1) + " carries no stress";
        if (Bare(vowel) != "8" && Bare(vowel) != "o")
            return "ё " + std::to_string(v + 1) + " is said " + vowel;
    }
    return {};
}

// The word after the particle is unstressed: StressWhereMarked already holds every other vowel
// unstressed, so a particle needs nothing more.
std::string Nothing(const Letters&, const Said&)
{
    return {};
}

std::string PretonicReduced(const Letters& letters, const Said& said)
{
    for (std::size_t v = 0; v < letters.Stressed; ++v) {
        const std::size_t at = letters.Vowels[v];
        const char32_t letter = letters.Text[at];
        const bool afterSoft = letter == U'я' || (letter == U'а' && at > 0 && (letters.Text[at - 1] == U'ч' || letters.Text[at - 1] == U'щ'));
        if (afterSoft && said.Phonemes[said.Vowels[v]] != "I")
            return "vowel " + std::to_string(v + 1) + " is said " + said.Phonemes[said.Vowels[v]];
    }
    return {};
}

const struct SilentCluster {
    std::u32string_view Cluster;
    std::size_t Silent;
} SilentClusters[] = {{U"стн", 1}, {U"здн", 1}, {U"вств", 0}, {U"лнц", 0}, {U"рдц", 1}, {U"стл", 1}, {U"ндск", 1}, {U"нтск", 1}};

// How many fewer times the silent letter of the word's first such cluster is said than written,
// or nothing when the word has none.
std::optional<std::ptrdiff_t> SilentLettersDropped(const Letters& letters, const Said& said, const SilentCluster*& found)
{
    for (std::size_t next = 0; next <= letters.Vowels.size(); ++next) {
        const Run run = RunBefore(letters, said, next);
        for (const auto& cluster : SilentClusters) {
            if (run.Letters.find(cluster.Cluster) == std::u32string::npos)
                continue;
            const char32_t silent = cluster.Cluster[cluster.Silent];
            const auto written = std::count(run.Letters.begin(), run.Letters.end(), silent);
            const auto sounded = std::count_if(run.Phonemes.begin(), run.Phonemes.end(),
                                               [&](const std::string& p) { return SaysLetter(silent, p); });
            found = &cluster;
            return written - sounded;
        }
    }
    return std::nullopt;
}

// Why the word's silent cluster does not drop `wanted` letters (one, or none), or an empty text.
std::string SilentDroppedAsWanted(const Letters& letters, const Said& said, std::ptrdiff_t wanted)
{
    const SilentCluster* cluster = nullptr;
    const auto dropped = SilentLettersDropped(letters, said, cluster);
    if (!dropped)
        return "no silent cluster in the word";
    if (*dropped == wanted)
        return {};
    const std::string letter = Encoded(cluster->Cluster.substr(cluster->Silent, 1));
    return wanted == 1 ? "the silent " + letter + " of " + Encoded(cluster->Cluster) + " is said"
                       : "the " + letter + " of " + Encoded(cluster->Cluster) + " is left out";
}

std::string SilentLeftOut(const Letters& letters, const Said& said)
{
    return SilentDroppedAsWanted(letters, said, 1);
}

// Where the letter is silent only in some stems, the words outside them say it.
std::string SaidInFull(const Letters& letters, const Said& said)
{
    return SilentDroppedAsWanted(letters, said, 0);
}

std::string SoftSignSoft(const Letters& letters, const Said& said)
{
    for (std::size_t next = 0; next <= letters.Vowels.size(); ++next) {
        const Run run = RunBefore(letters, said, next);
        const std::size_t sign = run.Letters.find(U'ь');
        if (sign == std::u32string::npos || sign == 0)
            continue;
        const char32_t letter = run.Letters[sign - 1];
        for (std::size_t i = 0; i < run.Phonemes.size(); ++i) {
            if (!SaysLetter(letter, run.Phonemes[i]))
                continue;
            // Soft by its own phoneme, by the mark ; after it, or by the glide I^ that the engine
            // puts after a consonant to soften it.
            if (Soft(run.Phonemes[i]) || (i + 1 < run.Phonemes.size() && (run.Phonemes[i + 1] == ";" || run.Phonemes[i + 1] == "I^")))
                return {};
            return Encoded(std::u32string(1, letter)) + " is said hard";
        }
        return Encoded(std::u32string(1, letter)) + " is not said";
    }
    return "no soft sign before a consonant or at the end";
}

std::string OneLongTs(const Letters& letters, const Said& said)
{
    const Run run = RunBefore(letters, said, letters.Vowels.size() - 1);
    if (run.Phonemes.size() != 1 || Bare(run.Phonemes.front()) != "ts")
        return "-т(ь)ся is said as " + std::accumulate(run.Phonemes.begin(), run.Phonemes.end(), std::string());
    return {};
}

std::string StopMergedIntoTs(const Letters& letters, const Said& said)
{
    for (std::size_t next = 0; next <= letters.Vowels.size(); ++next) {
        const Run run = RunBefore(letters, said, next);
        if (run.Letters.find(U"дц") == std::u32string::npos && run.Letters.find(U"тц") == std::u32string::npos)
            continue;
        for (std::size_t i = 0; i < run.Phonemes.size(); ++i)
            if (Bare(run.Phonemes[i]) == "ts")
                return i > 0 && SaysLetter(U'т', run.Phonemes[i - 1]) ? "the stop before ц is said" : "";
        return "no ц said";
    }
    return "no дц or тц in the word";
}

std::string HardBeforeE(const Letters& letters, const Said& said)
{
    static const auto table = Loanwords();
    const auto row = table.find(letters.Text);
    if (row == table.end())
        return "not in the table";
    for (std::size_t v = 0; v < letters.Vowels.size(); ++v) {
        if (row->second[letters.Vowels[v]] != U'э' || letters.Text[letters.Vowels[v]] != U'е' || letters.Vowels[v] == 0)
            continue;
        const std::string& before = said.Phonemes[said.Vowels[v] - 1];
        if (Soft(before))
            return "the consonant before е " + std::to_string(v + 1) + " is said soft";
    }
    return {};
}

const std::map<std::string, Check> ClassChecks = {
    {"stress", Nothing},        {"yo", YoKept},         {"particle", Nothing},        {"ikanye", PretonicReduced},
    {"silent", SilentLeftOut},  {"softsign", SoftSignSoft}, {"reflexive", OneLongTs}, {"loanword", HardBeforeE},
    {"longts", StopMergedIntoTs}, {"said", SaidInFull},
};

// What is wrong with the engine's saying of a case, or nothing.
std::string Fault(const std::string& marked, const std::string& kind, const Said& said)
{
    const Letters letters = LettersOf(marked);
    if (said.Vowels.size() != letters.Vowels.size())
        return std::to_string(said.Vowels.size()) + " vowels said for " + std::to_string(letters.Vowels.size());
    std::string fault = StressWhereMarked(letters, said);
    if (fault.empty())
        fault = ClassChecks.at(kind)(letters, said);
    return fault;
}

std::string WithoutMarks(std::string text)
{
    for (std::size_t at; (at = text.find("\u0301")) != std::string::npos;)
        text.erase(at, 2);
    return text;
}

struct Case {
    std::string Word;
    std::string Kind;
};

std::vector<Case> HardWords()
{
    std::vector<Case> cases;
    std::ifstream file(QUILLMERE_SOURCE_DIR "/tests/speech/HardWords.tsv");
    for (std::string line; std::getline(file, line);)
        if (!line.starts_with('#') && line.find('\t') != std::string::npos)
            cases.push_back({line.substr(0, line.find('\t')), line.substr(line.find('\t') + 1)});
    return cases;
}

Said Spoken(const std::string& utterance)
{
    PhonemeWords words;
    std::string fault;
    EXPECT_TRUE(SynthesizedPhonemes(utterance, words, fault)) << fault;
    return SaidOf(words);
}

// Every hard case is said right: stressed where marked, and right in what its class tests. The
// table printed compares what the engine says of the plain words by itself.
TEST(HardWords, AreSaidAsATeacherSaysThem)
{
    const std::vector<Case> cases = HardWords();
    ASSERT_GE(cases.size(), 150U);
    struct Tally {
        int Words = 0;
        int EngineAlone = 0;
        int Built = 0;
    };
    std::map<std::string, Tally> tallies;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Word + " (" + c.Kind + ")");
        ASSERT_TRUE(ClassChecks.contains(c.Kind)) << "unknown class";
        Synthesis synthesis;
        std::string engineFault;
        ASSERT_TRUE(SynthesizeMarkedText(c.Word, false, synthesis, engineFault)) << engineFault;
        const Said said = Spoken(synthesis.Form.Utterance);
        const std::string fault = Fault(c.Word, c.Kind, said);
        EXPECT_TRUE(fault.empty()) << fault << ": handed \"" << synthesis.Form.Utterance << "\", said " << said.Text;
        Tally& tally = tallies[c.Kind];
        ++tally.Words;
        tally.Built += fault.empty();
        tally.EngineAlone += Fault(c.Word, c.Kind, Spoken(WithoutMarks(c.Word))).empty();
    }
    std::cout << "class       words  engine alone  built\n";
    for (const auto& [kind, tally] : tallies)
        std::cout << std::left << std::setw(12) << kind << std::right << std::setw(5) << tally.Words
                  << std::setw(14) << tally.EngineAlone << std::setw(7) << tally.Built << '\n';
}

} // namespace
