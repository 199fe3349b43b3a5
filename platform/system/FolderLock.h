#pragma once

#include <chrono>
#include <memory>
#include <string>

class QLockFile;

// A lock file in the current directory, held while this object lives, so that two copies of the
// program never work on the same data files. A lock left behind by a copy that ended without
// letting go of it (a crash, a kill) is taken over.
class TFolderLock {
public:
    explicit TFolderLock(const std::string& fileName);
    ~TFolderLock();
    TFolderLock(const TFolderLock&) = delete;
    TFolderLock& operator=(const TFolderLock&) = delete;

    // Another running copy holds the lock. A folder where no lock file can be made at all
    // (a read-only one) is no reason to refuse: there is simply no lock. Nor is a lock left by a
    // copy that has ended, where the folder does not let it be taken over.
    bool HeldElsewhere() const { return heldElsewhere_; }
    // While another program holds the lock: the file name of that program, which the lock records;
    // empty when it is not known.
    const std::string& Holder() const { return holder_; }
    // While another copy holds the lock, waits up to the time for it to let go, and takes it then.
    void WaitFor(std::chrono::milliseconds time);

private:
    // Tries for up to the time.
    void Take(std::chrono::milliseconds time);

    std::unique_ptr<QLockFile> lock_;
    bool heldElsewhere_ = false;
    std::string holder_;
};
