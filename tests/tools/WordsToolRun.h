#pragma once

#include "tools/words/WordsTool.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

// What one run of quillmere-words, called in process, printed and returned.
struct ToolRun {
    int Status;
    std::string Out;
    std::string Err;
};

inline ToolRun Tool(const std::vector<std::string>& arguments)
{
    std::ostringstream out;
    std::ostringstream err;
    const int status = RunWordsTool(arguments, out, err);
    return {status, out.str(), err.str()};
}

// Every text holds the empty text, so an empty part is refused: it would check nothing.
inline ::testing::AssertionResult Holds(const std::string& text, const std::string& part)
{
    if (part.empty())
        return ::testing::AssertionFailure() << "an empty part is held by any text; check what the text must say";
    if (text.find(part) != std::string::npos)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "\"" << part << "\" is not in:\n" << text;
}

template <class Item>
std::vector<Item> Concat(std::vector<Item> a, const std::vector<Item>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
