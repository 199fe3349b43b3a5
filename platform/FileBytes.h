#pragma once

#include <string>
#include <vector>

// A file's bytes exactly as they are; raises FileOpenError when it does not exist or cannot be read.
std::string LoadFileBytes(const std::string& fileName);

// Replaces the file only once the new bytes are wholly written, so a failed write leaves the old
// file as it was; raises FileWriteError.
void SaveFileBytes(const std::string& fileName, const std::string& bytes);

struct FileReplacement {
    std::string FileName;
    std::string Bytes;
};

// Replaces every file or none: all new texts are wholly written before the first file is
// replaced, and should a later replacement still fail, the files replaced before it get their
// old bytes back (or are removed again when they were new). Raises FileWriteError.
void SaveFilesTogether(const std::vector<FileReplacement>& files);
