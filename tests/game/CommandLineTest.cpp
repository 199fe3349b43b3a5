#include "app/CommandLine.h"
#include "app/ProgramIdentity.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct RefusedCase {
    const char* Name;
    std::vector<std::string> Arguments;
};
void PrintTo(const RefusedCase& c, std::ostream* out)
{
    *out << c.Name;
}

class CommandLine : public testing::Test {
protected:
    std::optional<int> Answer(const std::vector<std::string>& arguments)
    {
        return AnswerCommandLine(arguments, out, err);
    }
    std::ostringstream out;
    std::ostringstream err;
};

class RefusedCommandLine : public CommandLine, public testing::WithParamInterface<RefusedCase> { };

// Without arguments the game starts, and nothing is printed.
TEST_F(CommandLine, NoArgumentsPlays)
{
    EXPECT_EQ(Answer({}), std::nullopt);
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(err.str(), "");
}

// --help tells the usage and where the files are kept, and ends with status 0.
TEST_F(CommandLine, HelpPrintsUsage)
{
    EXPECT_EQ(Answer({"--help"}), 0);
    EXPECT_EQ(out.str().rfind("Usage: quillmere [--help | --version]\n", 0), 0u) << out.str();
    EXPECT_NE(out.str().find("quillmere-words data-dir"), std::string::npos);
    EXPECT_EQ(err.str(), "");
}

TEST_F(CommandLine, VersionPrintsTheProgramVersion)
{
    EXPECT_EQ(Answer({"--version"}), 0);
    EXPECT_EQ(out.str(), std::string("quillmere ") + ProgramVersion + "\n");
    EXPECT_EQ(err.str(), "");
}

// Anything else is one line on the error stream and status 2, so that the game never starts on
// an argument it would ignore.
TEST_P(RefusedCommandLine, GetsOneLineErrorAndStatus2)
{
    EXPECT_EQ(Answer(GetParam().Arguments), 2);
    EXPECT_EQ(out.str(), "");
    const std::string error = err.str();
    EXPECT_EQ(std::count(error.begin(), error.end(), '\n'), 1) << error;
    EXPECT_EQ(error.back(), '\n');
    EXPECT_EQ(error.rfind("quillmere: ", 0), 0u) << error;
}

INSTANTIATE_TEST_SUITE_P(CommandLine, RefusedCommandLine,
                         testing::Values(RefusedCase{"ShortHelp", {"-h"}}, RefusedCase{"OtherCase", {"--Help"}},
                                         RefusedCase{"Word", {"play"}}, RefusedCase{"Empty", {""}},
                                         RefusedCase{"QtOption", {"-platform"}},
                                         RefusedCase{"HelpAndMore", {"--help", "x"}},
                                         RefusedCase{"BothQuestions", {"--version", "--help"}}),
                         [](const testing::TestParamInfo<RefusedCase>& info) { return std::string(info.param.Name); });

}
