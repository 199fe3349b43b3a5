#pragma once

#include "platform/system/PlatformError.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// The most bytes a file read whole may hold: far above any word list or score log a player keeps
// (a million entries take some 30 MB), and low enough that a file of no end is refused in time.
inline constexpr long long MostFileBytes = 256ll * 1024 * 1024;

// A file's bytes exactly as they are; a name starting with ":" is one of the program's built-in
// files. Raises FileOpenError when it does not exist or cannot be read, and, saying why, when it is
// no regular file (a directory, a device, a pipe) or holds more than MostFileBytes.
std::string LoadFileBytes(const std::string& fileName);

// Replaces the file only once the new bytes are wholly written and on the disk, so a failed write
// leaves the old file as it was; once replaced, the folder is synced too, so that a power cut
// cannot bring the old file back. The new bytes wait beside the file under a name that only a save
// gives a file (see RemoveCutOffSaves). A symbolic link is followed, and the file it points to is
// replaced. In a folder where no new file may be made, an existing writable file is written in
// place instead, once its new length is reserved on the disk and found within the size limit; a
// missing one is refused for that reason. Raises FileWriteError carrying the system's reason
// (saying so when a write in place failed half-way and may have damaged the file), FolderSyncError
// when the file was replaced but its folder could not be synced.
void SaveFileBytes(const std::string& fileName, const std::string& bytes);

// The file holds its new bytes, but its folder could not be synced: a power cut may still bring the
// old file back.
class FolderSyncError : public FileWriteError {
public:
    using FileWriteError::FileWriteError;
};

struct FileReplacement {
    std::string FileName;
    std::string Bytes;
};

// Raised by SaveFilesTogether when the files are left partly replaced: the first StillReplaced()
// files of the list hold their new bytes, the others their old ones (the one written in place
// when the failure came, perhaps neither); or when every file was replaced but a folder could not
// be synced.
class PartlySavedError : public PlatformError {
public:
    // A replacement failed, and putting back a file replaced before it failed too.
    PartlySavedError(const FileWriteError& failure, std::size_t stillReplaced, const FileWriteError& putBackFailure);
    // Written in place, the files before the one that failed hold their new bytes.
    PartlySavedError(const FileWriteError& failure, std::size_t stillReplaced);
    // Every one of the files was replaced, but the folder of one of them could not be synced.
    PartlySavedError(const FolderSyncError& failure, std::size_t files);

    std::size_t StillReplaced() const { return stillReplaced_; }
    // Every file holds its new bytes, only perhaps not yet on the disk.
    bool AllReplaced() const { return allReplaced_; }

private:
    std::size_t stillReplaced_;
    bool allReplaced_ = false;
};

// Replaces the files in the order given, every new text wholly written before the first file is
// replaced. Should a replacement fail, the files replaced before it get their old bytes back, the
// last replaced first (or are removed again when they were new), and FileWriteError is raised.
// Whatever fails, the files replaced are always the first ones of the list: a caller orders them
// so that each such state loses nothing. When a file cannot be put back, PartlySavedError says how
// many stand replaced. A folder that could not be synced after a rename stops nothing: the other
// files are replaced all the same (a file put back but not synced counts as put back), and when
// all are, PartlySavedError says so. In a folder where no new file may be made, every file is
// written in place in the order given, once each one's new length is reserved as SaveFileBytes
// does; there a failure half-way puts nothing back, and the files written before it stand new.
void SaveFilesTogether(const std::vector<FileReplacement>& files);

// From now on a write beyond the file size limit (ulimit -f) fails with "File too large" and is
// reported as any failed write is, instead of ending the program by SIGXFSZ with a save and the
// folder's lock left behind.
void FailWritesBeyondSizeLimit();

// Removes what a save of the file cut off before it was put in place left beside it (beside the
// file a symbolic link points to, where the save writes): a complete new file under the save's own
// temporary name. Every other file is left alone.
void RemoveCutOffSaves(const std::string& fileName);
