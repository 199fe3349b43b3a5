#pragma once

#include <string>

// A file's bytes exactly as they are; raises FileOpenError when it does not exist or cannot be read.
std::string LoadFileBytes(const std::string& fileName);

// Replaces the file only once the new bytes are wholly written, so a failed write leaves the old
// file as it was; raises FileWriteError.
void SaveFileBytes(const std::string& fileName, const std::string& bytes);
