#pragma once

#include "wordlib/WordPack.h"

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

// Exit statuses of quillmere-words, for scripts.
enum WordsExitStatus {
    // Done; for check, the file passes.
    ExitPassed = 0,
    // Check: the file fails. Export: the file is no word list. Import, add: refused, nothing
    // written, also while the game runs beside.
    ExitFailed = 1,
    ExitUsageError = 2,
    // A file, or the standard output, cannot be read or written.
    ExitFileError = 3,
    // Add: the words were added, but their folder could not be synced, so a power cut may still
    // undo that.
    ExitNotYetOnDisk = 4,
};

struct ImportRequest {
    std::string Pack;
    std::string List;
    PackColumns Columns;
    bool Append = false;
    bool SkipBad = false;
};

struct AddRequest {
    std::string WordFile;
    // The game's data directory when unset.
    std::optional<std::string> Directory;
    bool PlayNow = false;
};

struct ExportRequest {
    std::string List;
    // Standard output when unset.
    std::optional<std::string> Output;
    PackTextOptions Text;
};

struct SayRequest {
    std::vector<std::string> Words;
    // Print what the engine is handed instead of playing it.
    bool PhonemesOnly = false;
};

// Each command writes its results to out and its faults to err, and returns its exit status.
int ImportPack(const ImportRequest& request, std::ostream& out, std::ostream& err);
int AddWordFile(const AddRequest& request, std::ostream& out, std::ostream& err);
int ExportList(const ExportRequest& request, std::ostream& out, std::ostream& err);
int CheckList(const std::string& list, std::ostream& out, std::ostream& err);
int PrintDataDirectory(std::ostream& out, std::ostream& err);
int SayWords(const SayRequest& request, std::ostream& out, std::ostream& err);
