#include "platform/accessibility/TextLanguage.h"
#include "platform/components/Image.h"
#include "platform/components/PictureButton.h"

#include <QAccessible>

#include <gtest/gtest.h>

namespace {

struct RunCase {
    const char* Text;
    int Offset;
    int Start, End;
    const char* Language;
};

void PrintTo(const RunCase& c, std::ostream* out)
{
    *out << "\"" << c.Text << "\" at " << c.Offset;
}

class TextLanguage : public testing::TestWithParam<RunCase> { };

// Only the Russian part of a mixed text is Russian: the Cyrillic letters, a stress mark on one,
// and a space or hyphen between two Russian words; a comma, a digit or a Latin letter is not.
TEST_P(TextLanguage, RunsOfRussianStandApart)
{
    const RunCase& c = GetParam();
    const LanguageRun run = LanguageRunAt(QString::fromUtf8(c.Text), c.Offset);
    EXPECT_EQ(run.Start, c.Start);
    EXPECT_EQ(run.End, c.End);
    EXPECT_EQ(run.Language, QString::fromUtf8(c.Language));
}

INSTANTIATE_TEST_SUITE_P(Texts, TextLanguage,
    testing::Values(
        //       text                      offset start end language
        RunCase {"школа, left 3", 0, 0, 5, "ru"},
        RunCase {"школа, left 3", 4, 0, 5, "ru"},
        RunCase {"школа, left 3", 5, 5, 13, "en"},
        RunCase {"школа, left 3", 12, 5, 13, "en"},
        RunCase {"добрый день, left 2", 6, 0, 11, "ru"},
        RunCase {"по-русски, left 1", 2, 0, 9, "ru"},
        RunCase {"молоко\u0301, left 4", 6, 0, 7, "ru"},
        RunCase {"шко\u0301ла", 3, 0, 6, "ru"},
        RunCase {"good, well, right 7", 4, 0, 19, "en"},
        RunCase {"hidden, left 1", 0, 0, 14, "en"},
        RunCase {"a дом b", 1, 0, 2, "en"},
        RunCase {"a дом b", 5, 5, 7, "en"},
        RunCase {"a дом b", 2, 2, 5, "ru"},
        RunCase {"я", 0, 0, 1, "ru"},
        RunCase {"я, left 6", 1, 1, 9, "en"},
        RunCase {"left 3", 6, 6, 6, ""},
        RunCase {"", 0, 0, 0, ""}));

// A picture button's name is its text for a screen reader, whose attributes give each run's
// language, as the reader asks for it, offset by offset.
TEST(TextLanguageOfAButton, TheFaceTellsTheLanguageOfEachRun)
{
    TImage picture(nullptr);
    auto* button = new TPictureButton(&picture, TRect {0, 0, 10, 10});
    button->SetName("школа, left 3");
    QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(button->Face())->textInterface();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->characterCount(), 13);
    EXPECT_EQ(text->text(0, 5), QString::fromUtf8("школа"));
    int start = -1;
    int end = -1;
    EXPECT_EQ(text->attributes(2, &start, &end), "language:ru;");
    EXPECT_EQ(std::make_pair(start, end), std::make_pair(0, 5));
    EXPECT_EQ(text->attributes(7, &start, &end), "language:en;");
    EXPECT_EQ(std::make_pair(start, end), std::make_pair(5, 13));

    button->SetName("hidden, left 3");
    EXPECT_EQ(text->attributes(2, &start, &end), "language:en;");
    EXPECT_EQ(std::make_pair(start, end), std::make_pair(0, 14));
}

}
