/*
 * Decides what a learner's file is and brings its text to UTF-8. ReadLearnerFile first refuses
 * spreadsheets and score logs, then takes valid UTF-8 as it stands, and only then tries the two
 * Russian character sets, keeping the reading with more small Cyrillic letters. IsGameWordList is
 * a separate test on the raw bytes and shares only the line splitting.
 */
#include "wordlib/LearnerFile.h"

#include "wordlib/Utf8.h"
#include "wordlib/WordListFormat.h"

#include <iconv.h>

#include <array>
#include <cerrno>

namespace {

bool IsUtf8(std::string_view text)
{
    for (std::size_t pos = 0; pos < text.size();) {
        const auto decoded = DecodeUtf8(text, pos);
        if (!decoded)
            return false;
        pos += decoded->Length;
    }
    return true;
}

// The text converted whole from the character set to UTF-8, or nothing when a byte has no
// character there.
std::optional<std::string> Converted(std::string_view text, const char* characterSet)
{
    iconv_t converter = iconv_open("UTF-8", characterSet);
    if (converter == reinterpret_cast<iconv_t>(-1))
        return std::nullopt;
    // A byte of either character set becomes at most three bytes of UTF-8, so the room cannot run
    // out and a failure means a byte that has no character.
    std::string out(text.size() * 3, '\0');
    char* in = const_cast<char*>(text.data());
    std::size_t inLeft = text.size();
    char* outAt = out.data();
    std::size_t outLeft = out.size();
    const std::size_t done = iconv(converter, &in, &inLeft, &outAt, &outLeft);
    iconv_close(converter);
    if (done == static_cast<std::size_t>(-1) || inLeft != 0)
        return std::nullopt;
    out.resize(out.size() - outLeft);
    return out;
}

// Russian text is mostly small letters; read in the wrong one of the two character sets, it comes
// out mostly capitals.
std::size_t SmallCyrillicLetters(std::string_view utf8)
{
    std::size_t count = 0;
    for (std::size_t pos = 0; pos < utf8.size();) {
        const auto decoded = DecodeUtf8(utf8, pos);
        if (!decoded)
            break;
        // ё lies outside the run а..я in Unicode, so it is tested apart.
        if ((decoded->CodePoint >= 0x0430 && decoded->CodePoint <= 0x044F) || decoded->CodePoint == 0x0451)
            ++count;
        pos += decoded->Length;
    }
    return count;
}

// The bytes of the file's lines, line ends left out.
std::vector<std::string_view> LinesOf(std::string_view text)
{
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos)
            end = text.size();
        lines.push_back(text.substr(start, end - start));
        // CR LF is stepped over as one line end, so "a\r\nb" gives two lines, not three. A line
        // end at the very end of the text adds no empty line.
        start = end < text.size() && text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? end + 2
                                                                                                       : end + 1;
    }
    return lines;
}

// Every line the game writes to its score log reads "Score = 4870             (level 3)".
bool IsScoreLog(std::string_view text)
{
    // Keeps an empty file, or one of blank lines only, from passing as a score log.
    bool any = false;
    for (const std::string_view line : LinesOf(text)) {
        if (line.empty())
            continue;
        if (!line.starts_with("Score = ") || line.find("(level ") == std::string_view::npos)
            return false;
        any = true;
    }
    return any;
}

} // namespace

bool IsGameWordList(std::string_view bytes)
{
    const std::vector<std::string_view> lines = LinesOf(bytes);
    // The count is tested first, as it guards the two indexes.
    return lines.size() >= 4 && lines[1] == NoticeLines()[1] && lines[2] == NoticeLines()[2];
}

LearnerFileText ReadLearnerFile(std::string_view bytes)
{
    LearnerFileText file;
    // .xlsx and .ods are zip files; .xls is a compound document.
    if (bytes.starts_with("PK\x03\x04") || bytes.starts_with("\xD0\xCF\x11\xE0")) {
        file.Refusal = "This is a spreadsheet: save it as CSV (UTF-8) and add that file.";
        return file;
    }
    if (IsScoreLog(bytes)) {
        file.Refusal = "This is the game's score log, which holds the scores of past games, not words: choose a "
                       "file of words and their meanings.";
        return file;
    }
    // Must come before the single-byte sets: they give a character to nearly any byte, so UTF-8
    // text would convert as well, into wrong letters.
    if (IsUtf8(bytes)) {
        file.Utf8 = bytes;
        return file;
    }
    struct Reading {
        const char* CharacterSet;
        const char* Name;
    };
    constexpr std::array<Reading, 2> Readings = {{{"CP1251", "Windows-1251"}, {"KOI8-R", "KOI8-R"}}};
    std::optional<std::string> best;
    const char* bestName = nullptr;
    for (const Reading& reading : Readings) {
        auto text = Converted(bytes, reading.CharacterSet);
        // "вода" in Windows-1251 counts 4 small letters, but the same bytes read as KOI8-R give
        // "БНДЮ" and count 0. On a tie the earlier reading, Windows-1251, stays.
        if (text && (!best || SmallCyrillicLetters(*text) > SmallCyrillicLetters(*best))) {
            best = std::move(text);
            bestName = reading.Name;
        }
    }
    // Converting without an error is not enough: a reading without a single small Russian letter
    // is refused too.
    if (!best || SmallCyrillicLetters(*best) == 0) {
        file.Refusal = "This file is not UTF-8 text, nor Russian text in Windows-1251 or KOI8-R: save it as UTF-8 "
                       "text (in a spreadsheet: CSV (UTF-8)) and add that file.";
        return file;
    }
    file.Utf8 = std::move(*best);
    file.Notes.push_back(std::string("read as ") + bestName + " text, as it is not UTF-8");
    return file;
}
