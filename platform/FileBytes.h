#pragma once

#include <string>
#include <vector>

// A file's bytes exactly as they are; raises FileOpenError when it does not exist or cannot be read.
std::string LoadFileBytes(const std::string& fileName);

// Replaces the file only once the new bytes are wholly written and on the disk, so a failed write
// leaves the old file as it was. In a folder where no new file may be made, an existing writable
// file is written in place instead. Raises FileWriteError carrying the system's reason.
void SaveFileBytes(const std::string& fileName, const std::string& bytes);

struct FileReplacement {
    std::string FileName;
    std::string Bytes;
};

// Replaces every file or none: all new texts are wholly written before the first file is
// replaced, and should a later replacement still fail, the files replaced before it get their
// old bytes back (or are removed again when they were new). Raises FileWriteError.
void SaveFilesTogether(const std::vector<FileReplacement>& files);

// Removes what a save of the file cut off before it was put in place left beside it: a complete
// new file under a temporary name, the file's name followed by a dot and six letters.
void RemoveCutOffSaves(const std::string& fileName);
