#include "wordlib/StressMarks.h"

namespace {
constexpr std::string_view StressMark = "\u0301";
}

std::string WithoutStressMarks(std::string_view utf8)
{
    std::string plain;
    plain.reserve(utf8.size());
    for (std::size_t at = 0; at < utf8.size();) {
        if (utf8.substr(at).starts_with(StressMark)) {
            at += StressMark.size();
            continue;
        }
        plain += utf8[at++];
    }
    return plain;
}
