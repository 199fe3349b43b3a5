#include "platform/accessibility/TextLanguage.h"

namespace {
bool IsCyrillic(QChar c)
{
    return c.script() == QChar::Script_Cyrillic;
}

bool IsMark(QChar c)
{
    return c.category() == QChar::Mark_NonSpacing;
}

// A space or a hyphen joins the words of a phrase.
bool IsJoiner(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('-');
}

// Whether the character belongs to a Russian run: a Cyrillic letter, a mark (a stress mark) on
// one, or a joiner with Cyrillic letters on both sides.
bool InRussian(const QString& text, int at)
{
    if (IsCyrillic(text[at]))
        return true;
    if (IsMark(text[at]))
        return at > 0 && InRussian(text, at - 1);
    if (!IsJoiner(text[at]))
        return false;
    int before = at;
    while (before > 0 && (IsJoiner(text[before - 1]) || IsMark(text[before - 1])))
        --before;
    int after = at + 1;
    while (after < text.size() && IsJoiner(text[after]))
        ++after;
    return before > 0 && IsCyrillic(text[before - 1]) && after < text.size() && IsCyrillic(text[after]);
}
}

LanguageRun LanguageRunAt(const QString& text, int offset)
{
    if (offset < 0 || offset >= text.size())
        return {offset, offset, {}};
    const bool russian = InRussian(text, offset);
    int start = offset;
    while (start > 0 && InRussian(text, start - 1) == russian)
        --start;
    int end = offset + 1;
    while (end < text.size() && InRussian(text, end) == russian)
        ++end;
    return {start, end, russian ? QStringLiteral("ru") : QStringLiteral("en")};
}
