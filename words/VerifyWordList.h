#pragma once

#include "platform/system/StringList.h"

#include <string>

// Removes the check line and makes both integrity tests; a failed test shows nothing but asks the
// program to quit once the current event handler has returned, and the caller goes on either way.
// A list too short to hold the notice lines and a check line, or one holding a NUL byte, raises
// DataFileError naming fileName.
void VerifyWordList(TStringList& list, const std::string& fileName);

// What a failed integrity test does: it asks the program to quit once the current event handler
// has returned.
void QuitForFailedTest();
