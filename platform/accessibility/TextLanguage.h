#pragma once

#include <QString>

// The language a screen reader should read a text in, run by run, so that a reader with voices
// for both switches to its Russian one for the Russian words of a mixed name ("школа, left 3")
// and back for the rest. A run of Russian is Cyrillic letters and what stands between them
// within a phrase (spaces, hyphens, stress marks); everything else is in the program's English.
struct LanguageRun {
    int Start = 0;
    int End = 0;
    QString Language;
};

// The run holding the character at `offset`; an offset outside the text gets an empty run there.
LanguageRun LanguageRunAt(const QString& text, int offset);
