/*
 * Converts between numbers and text, trims strings, tests for files and sounds the two beeps. Each
 * beep first looks for a handler kept in a function-local static and turns to the desktop's sound
 * when that is empty.
 */
#include "platform/system/RunTime.h"

#include "platform/system/PlatformError.h"
#include "platform/system/SystemSound.h"

#include <QFileInfo>

#include <charconv>

std::string IntToStr(std::int32_t value)
{
    return std::to_string(value);
}

std::int32_t StrToInt(const std::string& text)
{
    const char* first = text.data();
    const char* last = first + text.size();
    // from_chars knows no plus sign, so it is skipped here. The flag is kept to refuse "+-5",
    // which would otherwise read as -5.
    const bool plus = first != last && *first == '+';
    if (plus)
        ++first;
    // from_chars takes a "-" only where a digit follows, and no blanks.
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(first, last, value);
    // Malformed text is sorted out before range: "12x" leaves here, while "2147483648" is consumed
    // to its end and reaches the next test as out of range.
    if (first == last || (plus && *first == '-') || end != last)
        throw ConvertError(text, false);
    if (error != std::errc())
        throw ConvertError(text, error == std::errc::result_out_of_range);
    return value;
}

std::string Trim(const std::string& text)
{
    // Without the cast, bytes above 127 would be negative where char is signed and be trimmed as
    // blanks.
    const auto isBlank = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
    std::size_t first = 0;
    std::size_t last = text.size();
    while (first < last && isBlank(text[first]))
        ++first;
    while (last > first && isBlank(text[last - 1]))
        --last;
    return text.substr(first, last - first);
}

bool FileExists(const std::string& fileName)
{
    const QFileInfo info(QString::fromLocal8Bit(fileName));
    return info.exists() && !info.isDir();
}

namespace {
std::function<void()>& BeepHandler()
{
    static std::function<void()> handler;
    return handler;
}

std::function<void()>& SoftBeepHandler()
{
    static std::function<void()> handler;
    return handler;
}
}

void Beep()
{
    if (BeepHandler())
        BeepHandler()();
    else
        PlaySystemBell();
}

void SoftBeep()
{
    if (SoftBeepHandler())
        SoftBeepHandler()();
    else
        PlaySoftChime();
}

void SetBeepHandler(std::function<void()> handler)
{
    BeepHandler() = std::move(handler);
}

void SetSoftBeepHandler(std::function<void()> handler)
{
    SoftBeepHandler() = std::move(handler);
}
