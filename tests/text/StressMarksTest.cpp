// Which words of a text leave their stress to the speech engine's own reading.

#include "wordlib/StressMarks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Words = std::vector<std::string>;

TEST(StressMarks, WordsWithoutOrWithTooManyMarksAreFound)
{
    const struct {
        const char* Text;
        Words Unmarked;
        Words MarkedTwice;
    } cases[] = {
        {"вода́", {}, {}},
        {"замок", {"замок"}, {}},
        {"за́мо́к", {}, {"за́мо́к"}},
        // One vowel needs no mark; an ё marks itself, also beside a mark in a compound.
        {"кот", {}, {}},
        {"ёлка", {}, {}},
        {"трёхэта́жный", {}, {}},
        {"ку́рица-несу́шка", {}, {}},
        {"кто́-то", {}, {}},
        {"по-русски", {"по-русски"}, {}},
        {"ку́ри́ца-несушка", {}, {"ку́ри́ца-несушка"}},
        // A marked particle lends its stress to the next word, but not across punctuation.
        {"не́ было", {}, {}},
        {"за́ город", {}, {}},
        {"не́, было", {"было"}, {}},
        {"до свида́ния, мама!", {"мама"}, {}},
        {"Москва и Ки́ев", {"Москва"}, {}},
        {"word слово", {"слово"}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        const StressMarking marking = StressMarkingOf(c.Text);
        EXPECT_EQ(marking.Unmarked, c.Unmarked);
        EXPECT_EQ(marking.MarkedTwice, c.MarkedTwice);
    }
}

} // namespace
