// Words come out of the speech engine stressed where their mark says, through the same path that
// the game speaks them by: the real engine, synthesising into memory.

#include "speech/HardConsonantLoanwords.h"
#include "speech/SpeechEngine.h"
#include "speech/SpokenForm.h"
#include "wordlib/Utf8.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

namespace {

struct StressCase {
    const char* Word;
    const char* Why;
};

// Words beside the demo list, each with its reason to be here.
constexpr StressCase FurtherWords[] = {
    {"за́мок", "homograph: castle"},
    {"замо́к", "homograph: lock"},
    {"му́ка", "homograph: torment"},
    {"мука́", "homograph: flour"},
    {"до́ма", "homograph: at home"},
    {"дома́", "homograph: houses"},
    {"а́тлас", "homograph: atlas"},
    {"атла́с", "homograph: satin"},
    {"пла́чу", "homograph: I cry"},
    {"плачу́", "homograph: I pay"},
    {"сто́ит", "homograph: costs"},
    {"стои́т", "homograph: stands, a vowel after a vowel"},
    {"о́рган", "homograph: organ of the body"},
    {"орга́н", "homograph: pipe organ"},
    {"хло́пок", "homograph: cotton"},
    {"хлопо́к", "homograph: a clap"},
    {"сло́ва", "homograph: of the word"},
    {"слова́", "homograph: words"},
    {"со́рок", "the engine says сорóк"},
    {"уже́", "the engine says ýже"},
    {"глаза́", "the engine stresses the first syllable"},
    {"душа́", "the engine stresses the first syllable"},
    {"то́рты", "the engine stresses the last syllable"},
    {"ша́рфы", "the engine stresses the last syllable"},
    {"щаве́ль", "the engine stresses the first syllable; a after a soft consonant"},
    {"включи́т", "the engine says вклю́чит"},
    {"моя́", "the engine says мóя; a vowel after a vowel"},
    {"свои́", "a stressed и after a vowel, at the end"},
    {"поэ́т", "a stressed э after a vowel"},
    {"ёлка", "ё unmarked"},
    {"её", "ё after a vowel"},
    {"жёлтый", "ё after ж"},
    {"четвёртый", "ё in a longer word"},
    {"самолёт", "ё at the end"},
    {"кот", "one syllable"},
    {"пять", "one syllable, soft ending"},
    {"что", "one syllable the engine calls unstressed"},
    {"кто́-то", "hyphen: the engine stresses both parts"},
    {"что́-нибудь", "hyphen: the engine stresses the second part"},
    {"по-ру́сски", "hyphen: the engine stresses по"},
    {"когда́-нибудь", "hyphen, four syllables"},
    {"ку́рица-несу́шка", "hyphen: a stress in each part"},
};

// The vowels of a marked word, in order: whether each is stressed.
std::vector<bool> MarkedStresses(const std::string& word)
{
    const std::u32string vowels = U"аеёиоуыэюяАЕЁИОУЫЭЮЯ";
    std::vector<bool> stressed;
    std::vector<std::size_t> yo;
    bool marked = false;
    for (std::size_t at = 0; at < word.size();) {
        const DecodedCharacter c = *DecodeUtf8(word, at);
        at += c.Length;
        if (c.CodePoint == 0x0301 && !stressed.empty()) {
            stressed.back() = true;
            marked = true;
        } else if (vowels.find(c.CodePoint) != std::u32string::npos) {
            if (c.CodePoint == U'ё' || c.CodePoint == U'Ё')
                yo.push_back(stressed.size());
            stressed.push_back(false);
        }
    }
    if (!marked && yo.size() == 1)
        stressed[yo.front()] = true;
    if (stressed.size() == 1)
        stressed.front() = true;
    return stressed;
}

std::vector<std::string> Flat(const PhonemeWords& words)
{
    std::vector<std::string> flat;
    for (const auto& word : words)
        flat.insert(flat.end(), word.begin(), word.end());
    return flat;
}

std::vector<bool> SpokenStresses(const std::vector<std::string>& phonemes)
{
    std::vector<bool> stressed;
    for (const std::string& phoneme : phonemes)
        if (IsVowelPhoneme(phoneme))
            stressed.push_back(phoneme.front() == '\'');
    return stressed;
}

std::string Text(const std::vector<std::string>& phonemes)
{
    std::string text;
    for (const std::string& phoneme : phonemes)
        text += phoneme + " ";
    return text;
}

PhonemeWords Read(const std::string& text)
{
    PhonemeWords words;
    std::string fault;
    EXPECT_TRUE(EngineReading(text, words, fault)) << fault;
    return words;
}

std::u32string Letters(const std::string& word)
{
    std::u32string letters;
    for (std::size_t at = 0; at < word.size();) {
        const DecodedCharacter c = *DecodeUtf8(word, at);
        at += c.Length;
        letters += c.CodePoint;
    }
    return letters;
}

std::string WithoutStressMarks(std::string word)
{
    for (std::size_t at; (at = word.find("\u0301")) != std::string::npos;)
        word.erase(at, 2);
    return word;
}

// The demo list's words, then the further ones.
std::vector<std::string> TableWords()
{
    std::vector<std::string> words;
    std::ifstream demo(QUILLMERE_SOURCE_DIR "/assets/DemoWords.tsv");
    for (std::string line; std::getline(demo, line);)
        words.push_back(line.substr(0, line.find('\t')));
    for (const StressCase& c : FurtherWords)
        words.push_back(c.Word);
    return words;
}

// Every word, as the engine says it from what the game hands it, has its stress on the marked
// vowel and on no other; and the engine made sound of it.
TEST(SpokenForm, EveryWordIsSpokenStressedWhereItsMarkSays)
{
    for (const std::string& word : TableWords()) {
        SCOPED_TRACE(word);
        Synthesis synthesis;
        std::string fault;
        ASSERT_TRUE(SynthesizeMarkedText(word, true, synthesis, fault)) << fault;
        EXPECT_GT(synthesis.SampleRate, 0);
        const auto loudest = std::max_element(synthesis.Samples.begin(), synthesis.Samples.end(),
                                              [](std::int16_t a, std::int16_t b) { return std::abs(a) < std::abs(b); });
        ASSERT_NE(loudest, synthesis.Samples.end()) << "no audio";
        EXPECT_GT(std::abs(*loudest), 1000) << "silence only";

        PhonemeWords said;
        ASSERT_TRUE(SynthesizedPhonemes(synthesis.Form.Utterance, said, fault)) << fault;
        EXPECT_EQ(SpokenStresses(Flat(said)), MarkedStresses(word))
            << "handed \"" << synthesis.Form.Utterance << "\", said " << Text(Flat(said));
    }
}

// Whether the letters hold anything that a pronunciation rule may say otherwise than the engine:
// a soft sign, я or ча, ща (reduced before the stress), a reflexive ending, a cluster with a
// silent consonant, an ё, or a loanword of the table. Every other е is the engine's.
bool MayBePutRight(const std::string& word)
{
    for (const char* letters : {"ь", "я", "ча", "ща", "тся", "ться", "стн", "здн", "вств", "лнц", "рдц", "стл", "ндск",
                                "нтск", "ё"})
        if (word.find(letters) != std::string::npos)
            return true;
    return HardConsonantLoanwords().contains(WithoutStressMarks(word));
}

// Where the engine's own reading already stresses the marked vowel and no rule has anything to
// put right, the phonemes built are exactly the engine's own reading.
TEST(SpokenForm, BuiltPhonemesAreTheEnginesOwnWhereItStressesRightly)
{
    int agreeing = 0;
    for (const std::string& word : TableWords()) {
        SCOPED_TRACE(word);
        const std::vector<bool> marked = MarkedStresses(word);
        if (marked.size() < 2 || std::count(marked.begin(), marked.end(), true) != 1 || MayBePutRight(word))
            continue;
        const std::vector<std::string> own = Flat(Read(WithoutStressMarks(word)));
        if (SpokenStresses(own) != marked)
            continue;
        ++agreeing;
        const auto built = SpokenPhonemes(word, Read);
        ASSERT_TRUE(built.has_value());
        EXPECT_EQ(Text(*built), Text(own));
    }
    EXPECT_GE(agreeing, 20) << "the table should hold many words that the engine stresses rightly";
}

// Where the engine would stress another vowel, the game hands it phonemes, and the engine says
// exactly the phonemes built (its V# being the same vowel as V, kept by its phoneme input).
TEST(SpokenForm, HandedPhonemesAreSaidAsBuilt)
{
    int handed = 0;
    for (const std::string& word : TableWords()) {
        SCOPED_TRACE(word);
        Synthesis synthesis;
        std::string fault;
        ASSERT_TRUE(SynthesizeMarkedText(word, false, synthesis, fault)) << fault;
        if (synthesis.Form.Utterance.find("[[") == std::string::npos)
            continue;
        ++handed;
        const auto built = SpokenPhonemes(word, Read);
        ASSERT_TRUE(built.has_value());
        EXPECT_EQ(synthesis.Form.Mnemonics, PhonemeInput(*built));
        PhonemeWords said;
        ASSERT_TRUE(SynthesizedPhonemes(synthesis.Form.Utterance, said, fault)) << fault;
        std::vector<std::string> spoken = Flat(said);
        std::replace(spoken.begin(), spoken.end(), std::string("V#"), std::string("V"));
        EXPECT_EQ(Text(spoken), Text(*built));
    }
    EXPECT_GE(handed, 20) << "the table should hold many words that the engine stresses wrongly";
}

// Each loanword of the table is respelled with э only where it has е, so that its vowels stand
// where the word's do and the engine reads the consonant before it hard.
TEST(SpokenForm, LoanwordTableOnlyHardensE)
{
    ASSERT_FALSE(HardConsonantLoanwords().empty());
    for (const auto& [word, respelled] : HardConsonantLoanwords()) {
        SCOPED_TRACE(word);
        const std::u32string from = Letters(word);
        const std::u32string to = Letters(respelled);
        ASSERT_EQ(from.size(), to.size());
        bool hardened = false;
        for (std::size_t i = 0; i < from.size(); ++i) {
            if (from[i] == to[i])
                continue;
            EXPECT_TRUE(from[i] == U'е' && to[i] == U'э') << "letter " << i + 1;
            hardened = true;
        }
        EXPECT_TRUE(hardened) << "nothing respelled";
    }
}

// A word spoken as the engine reads it goes as its plain text, marks taken out; unmarked words,
// one-syllable words and the text between words are never turned into phonemes.
TEST(SpokenForm, TextTheEngineReadsRightlyGoesAsText)
{
    const struct {
        const char* Marked;
        const char* Utterance;
    } cases[] = {
        {"вода́", "вода"},
        {"сорок", "сорок"},
        {"кот", "кот"},
        {"до свида́ния!", "до свидания!"},
        {"тёплый", "тёплый"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Marked);
        EXPECT_EQ(SpokenFormOf(c.Marked, Read).Utterance, c.Utterance);
    }
    const SpokenForm mixed = SpokenFormOf("со́рок лет", Read);
    EXPECT_TRUE(mixed.Utterance.starts_with("[[")) << mixed.Utterance;
    EXPECT_TRUE(mixed.Utterance.ends_with("]] лет")) << mixed.Utterance;
}

} // namespace
