#include "platform/FolderLock.h"

#include <QLockFile>

TFolderLock::TFolderLock(const std::string& fileName)
    : lock_(std::make_unique<QLockFile>(QString::fromLocal8Bit(fileName)))
{
    // A game runs for hours: only the end of its process makes its lock stale, never its age.
    lock_->setStaleLockTime(0);
    heldElsewhere_ = !lock_->tryLock(0) && lock_->error() == QLockFile::LockFailedError;
}

TFolderLock::~TFolderLock() = default;
