#include "platform/system/FolderLock.h"

#include <QLockFile>
#include <QSysInfo>

#include <cerrno>
#include <signal.h>

namespace {

// The lock file names a process on this machine that no longer runs. Its lock is stale, but only
// QLockFile's removal of it makes that count, and a read-only folder does not allow the removal.
bool OwnerGone(const QLockFile& lock)
{
    qint64 pid = 0;
    QString hostName;
    QString application;
    if (!lock.getLockInfo(&pid, &hostName, &application) || pid <= 0)
        return false;
    if (hostName != QSysInfo::machineHostName())
        return false;
    return ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

} // namespace

TFolderLock::TFolderLock(const std::string& fileName)
    : lock_(std::make_unique<QLockFile>(QString::fromLocal8Bit(fileName)))
{
    // A game runs for hours: only the end of its process makes its lock stale, never its age.
    lock_->setStaleLockTime(0);
    Take(std::chrono::milliseconds(0));
}

void TFolderLock::WaitFor(std::chrono::milliseconds time)
{
    if (heldElsewhere_)
        Take(time);
}

void TFolderLock::Take(std::chrono::milliseconds time)
{
    heldElsewhere_ = !lock_->tryLock(time) && lock_->error() == QLockFile::LockFailedError && !OwnerGone(*lock_);
    holder_.clear();
    qint64 pid = 0;
    QString hostName;
    QString application;
    if (heldElsewhere_ && lock_->getLockInfo(&pid, &hostName, &application))
        holder_ = application.toStdString();
}

TFolderLock::~TFolderLock() = default;
