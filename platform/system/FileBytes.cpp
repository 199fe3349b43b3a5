#include "platform/system/FileBytes.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// A save writes its new text under "." + the file's name + this mark + 16 hexadecimal digits: a
// hidden name of a form no person gives a file, so that the start-up can remove exactly what a
// save cut off and never a copy the player keeps beside the file.
constexpr char SaveMark[] = ".quillmere-save-";
constexpr int SaveNameDigits = 16;

QString LocalName(const std::string& fileName)
{
    return QString::fromLocal8Bit(fileName);
}

std::string SystemReason(int error)
{
    return std::generic_category().message(error);
}

// Closes the descriptor when it goes.
class Descriptor {
public:
    explicit Descriptor(int fd)
        : fd_(fd)
    {
    }
    ~Descriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int Get() const { return fd_; }
    // Closes it now, returning the errno of a failure, or 0.
    int Close()
    {
        const int result = ::close(std::exchange(fd_, -1));
        return result == 0 ? 0 : errno;
    }

private:
    int fd_;
};

// What a name that is no regular file stands for.
const char* NotAFile(mode_t mode)
{
    if (S_ISDIR(mode))
        return "a directory";
    if (S_ISFIFO(mode))
        return "a pipe";
    if (S_ISSOCK(mode))
        return "a socket";
    return "a device";
}

// The file a name stands for: symbolic links are followed, so that the file a link points to is
// replaced and the link stays a link. A link that points nowhere is replaced itself.
fs::path FinalPath(const std::string& fileName)
{
    std::error_code error;
    fs::path path = fs::weakly_canonical(fileName, error);
    return error ? fs::path(fileName) : path;
}

fs::path FolderOf(const fs::path& file)
{
    return file.has_parent_path() ? file.parent_path() : fs::path(".");
}

std::string SaveNameFor(const fs::path& file)
{
    char digits[SaveNameDigits + 1];
    std::snprintf(digits, sizeof digits, "%016llx",
                  static_cast<unsigned long long>(QRandomGenerator::global()->generate64()));
    return "." + file.filename().string() + SaveMark + digits;
}

// Writes every byte; returns the errno of a failure, or 0.
int WriteWhole(int fd, const std::string& bytes)
{
    // A disk that fills part-way takes some bytes without complaint; only the next write meets the
    // full disk and gives its reason.
    for (std::size_t written = 0; written < bytes.size();) {
        const ssize_t count = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            return count < 0 ? errno : EIO;
        written += static_cast<std::size_t>(count);
    }
    return 0;
}

// Writes every byte and waits until the disk has them; returns the errno of a failure, or 0.
int WriteSynced(int fd, const std::string& bytes)
{
    const int error = WriteWhole(fd, bytes);
    return error != 0 || ::fdatasync(fd) == 0 ? error : errno;
}

// A file that does not exist yet cannot be made beside the file, as in a read-only folder.
class NewFileRefused : public FileWriteError {
public:
    using FileWriteError::FileWriteError;
};

// The new text of a file, wholly written and on the disk under a save's name beside it, not yet
// in its place; removed again unless it is put there.
class PendingReplacement {
public:
    // Raises NewFileRefused when the folder holds no new file, and FileWriteError for any other
    // failure, among them an existing file that is not writable.
    PendingReplacement(const std::string& fileName, const std::string& bytes)
        : fileName_(fileName)
        , file_(FinalPath(fileName))
    {
        struct stat old {};
        const bool exists = ::stat(file_.c_str(), &old) == 0;
        // Replacing is no way round a file the player made read-only.
        if (exists && ::access(file_.c_str(), W_OK) != 0)
            throw FileWriteError(fileName_, SystemReason(errno));
        int fd = -1;
        // A name already taken, however unlikely, is no failure: another one is drawn.
        for (int attempt = 0; fd < 0 && attempt < 8; ++attempt) {
            saveName_ = FolderOf(file_) / SaveNameFor(file_);
            fd = ::open(saveName_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (fd < 0 && errno != EEXIST)
                break;
        }
        if (fd < 0) {
            const int error = errno;
            saveName_.clear();
            if (error == EACCES || error == EPERM)
                throw NewFileRefused(fileName_, "no new file can be made in its folder: " + SystemReason(error));
            throw FileWriteError(fileName_, SystemReason(error));
        }
        Descriptor saved(fd);
        int error = exists ? (::fchmod(fd, old.st_mode & 0777) == 0 ? 0 : errno) : 0;
        if (error == 0)
            error = WriteSynced(fd, bytes);
        if (error == 0)
            error = saved.Close();
        if (error != 0) {
            // No destructor runs for an object whose constructor fails.
            ::unlink(saveName_.c_str());
            throw FileWriteError(fileName_, SystemReason(error));
        }
    }

    ~PendingReplacement()
    {
        if (!saveName_.empty() && !replaced_)
            ::unlink(saveName_.c_str());
    }
    PendingReplacement(PendingReplacement&&) = delete;

    // Puts the new text in the file's place, then syncs the folder. Raises FileWriteError, and
    // FolderSyncError when only the sync failed.
    void Replace()
    {
        if (std::rename(saveName_.c_str(), file_.c_str()) != 0)
            throw FileWriteError(fileName_, SystemReason(errno));
        replaced_ = true;
        SyncFolderOf(fileName_, file_);
    }

    // Raises FolderSyncError, naming the file whose renaming or removal the folder did not take to
    // the disk.
    static void SyncFolderOf(const std::string& fileName, const fs::path& file)
    {
        Descriptor folder(::open(FolderOf(file).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        // A file system that cannot sync a folder (EINVAL) offers nothing more to wait for.
        if (folder.Get() < 0 || (::fsync(folder.Get()) != 0 && errno != EINVAL))
            throw FolderSyncError(fileName, "its folder could not be synced: " + SystemReason(errno));
    }

private:
    std::string fileName_;
    fs::path file_;
    fs::path saveName_;
    bool replaced_ = false;
};

// An existing file about to be written in place, as where its folder holds no new file: its new
// length is checked against the size limit and reserved on the disk before a byte of it changes,
// so that a full disk or the limit refuses the write while the file is still whole.
class InPlaceWrite {
public:
    // Raises FileWriteError, the file as it was.
    InPlaceWrite(const std::string& fileName, const std::string& bytes)
        : fileName_(fileName)
        , bytes_(bytes)
        , fd_(::open(FinalPath(fileName).c_str(), O_WRONLY | O_CLOEXEC))
    {
        if (fd_.Get() < 0)
            throw FileWriteError(fileName_, SystemReason(errno));
        rlimit limit {};
        if (::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY && bytes_.size() > limit.rlim_cur)
            throw FileWriteError(fileName_, SystemReason(EFBIG));
        // Keeping the size leaves the file's bytes and length as they are until it is written.
        if (!bytes_.empty()
            && ::fallocate(fd_.Get(), FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(bytes_.size())) != 0
            && errno != EOPNOTSUPP && errno != ENOSYS)
            throw FileWriteError(fileName_, SystemReason(errno));
    }

    // Raises FileWriteError saying that the file may now be damaged.
    void Write()
    {
        // Cut to its new length only once the new bytes are there: a shorter file until then would
        // lose more of the old one.
        int error = WriteWhole(fd_.Get(), bytes_);
        if (error == 0 && ::ftruncate(fd_.Get(), static_cast<off_t>(bytes_.size())) != 0)
            error = errno;
        if (error == 0)
            error = ::fdatasync(fd_.Get()) == 0 ? 0 : errno;
        if (error == 0)
            error = fd_.Close();
        if (error != 0)
            throw FileWriteError(fileName_, SystemReason(error)
                                     + "; no new file can be made in its folder, so it was written in place and may now be damaged");
    }

private:
    std::string fileName_;
    const std::string& bytes_;
    Descriptor fd_;
};

// Where the folder holds no new file, each file is written in place in the order given, once every
// one of them has its new length reserved; a file still to be made is refused for the folder.
void WriteTogetherInPlace(const std::vector<FileReplacement>& files, const NewFileRefused& refusal)
{
    std::vector<std::optional<InPlaceWrite>> writes(files.size());
    for (std::size_t i = 0; i < files.size(); ++i) {
        std::error_code error;
        if (!fs::exists(FinalPath(files[i].FileName), error))
            throw NewFileRefused(files[i].FileName, refusal.Reason());
        writes[i].emplace(files[i].FileName, files[i].Bytes);
    }
    for (std::size_t i = 0; i < files.size(); ++i) {
        try {
            writes[i]->Write();
        } catch (const FileWriteError& failure) {
            if (i == 0)
                throw;
            throw PartlySavedError(failure, i);
        }
    }
}

// Gives a file replaced by SaveFilesTogether its old bytes back, or removes it when it was new.
void PutBack(const std::string& fileName, const std::optional<std::string>& oldBytes)
{
    if (oldBytes) {
        SaveFileBytes(fileName, *oldBytes);
        return;
    }
    const fs::path file = FinalPath(fileName);
    if (::unlink(file.c_str()) != 0)
        throw FileWriteError(fileName, SystemReason(errno));
    PendingReplacement::SyncFolderOf(fileName, file);
}

} // namespace

PartlySavedError::PartlySavedError(const FileWriteError& failure, std::size_t stillReplaced,
                                   const FileWriteError& putBackFailure)
    : PlatformError(std::string(failure.what()) + "; putting back what was replaced before failed too: "
                    + putBackFailure.what())
    , stillReplaced_(stillReplaced)
{
}

PartlySavedError::PartlySavedError(const FileWriteError& failure, std::size_t stillReplaced)
    : PlatformError(failure.what())
    , stillReplaced_(stillReplaced)
{
}

PartlySavedError::PartlySavedError(const FolderSyncError& failure, std::size_t files)
    : PlatformError(std::string(failure.what()) + "; every file was replaced all the same, but is not yet sure to be on the disk")
    , stillReplaced_(files)
    , allReplaced_(true)
{
}

std::string LoadFileBytes(const std::string& fileName)
{
    if (fileName.starts_with(':')) {
        QFile resource(LocalName(fileName));
        if (!resource.open(QIODevice::ReadOnly))
            throw FileOpenError(fileName);
        const QByteArray bytes = resource.readAll();
        return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    }
    // Not blocking, so that a pipe with no writer is refused rather than waited on.
    Descriptor fd(::open(fileName.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    struct stat status {};
    if (fd.Get() < 0 || ::fstat(fd.Get(), &status) != 0)
        throw FileOpenError(fileName);
    if (!S_ISREG(status.st_mode))
        throw FileOpenError(fileName, std::string("it is ") + NotAFile(status.st_mode) + ", not a file");
    const auto tooLarge = [&fileName] {
        return FileOpenError(fileName, "it holds more than " + std::to_string(MostFileBytes / (1024 * 1024))
                                           + " MiB, the most the program reads of a file");
    };
    if (status.st_size > MostFileBytes)
        throw tooLarge();
    // Read straight into the result: word lists can be megabytes, and a copy doubles that for
    // nothing. One byte more than the size shows a file that grew since.
    std::string bytes(static_cast<std::size_t>(status.st_size) + 1, '\0');
    std::size_t read = 0;
    for (;;) {
        if (read == bytes.size()) {
            if (bytes.size() > static_cast<std::size_t>(MostFileBytes))
                throw tooLarge();
            bytes.resize(std::min(2 * bytes.size(), static_cast<std::size_t>(MostFileBytes) + 1));
        }
        const ssize_t count = ::read(fd.Get(), bytes.data() + read, bytes.size() - read);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            throw FileOpenError(fileName);
        if (count == 0)
            break;
        read += static_cast<std::size_t>(count);
    }
    bytes.resize(read);
    return bytes;
}

namespace {

// SaveFilesTogether, but for a folder that could not be synced after a rename: that failure is
// returned, not raised, once every file is replaced.
std::optional<FolderSyncError> ReplaceTogether(const std::vector<FileReplacement>& files)
{
    std::vector<std::optional<PendingReplacement>> pending(files.size());
    try {
        for (std::size_t i = 0; i < files.size(); ++i)
            pending[i].emplace(files[i].FileName, files[i].Bytes);
    } catch (const NewFileRefused& refusal) {
        pending.clear();
        WriteTogetherInPlace(files, refusal);
        return std::nullopt;
    }
    // Only a file replaced before another can need its old bytes back, so the last one's are not read.
    std::vector<std::optional<std::string>> oldBytes;
    for (std::size_t i = 0; i + 1 < files.size(); ++i) {
        const std::string& fileName = files[i].FileName;
        oldBytes.push_back(QFile::exists(LocalName(fileName)) ? std::optional(LoadFileBytes(fileName)) : std::nullopt);
    }
    // A folder that would not sync leaves its file replaced all the same, and putting it back
    // would need the same sync: the other files are replaced too, so that all stand in step.
    std::optional<FolderSyncError> unsynced;
    for (std::size_t i = 0; i < files.size(); ++i) {
        try {
            pending[i]->Replace();
        } catch (const FolderSyncError& failure) {
            if (!unsynced)
                unsynced = failure;
        } catch (const FileWriteError& failure) {
            for (std::size_t j = i; j-- > 0;) {
                try {
                    PutBack(files[j].FileName, oldBytes[j]);
                } catch (const FolderSyncError&) {
                    // Put back, only not yet sure to be on the disk.
                } catch (const FileWriteError& putBackFailure) {
                    throw PartlySavedError(failure, j + 1, putBackFailure);
                }
            }
            throw;
        }
    }
    return unsynced;
}

} // namespace

void SaveFileBytes(const std::string& fileName, const std::string& bytes)
{
    if (auto unsynced = ReplaceTogether({{fileName, bytes}}))
        throw *unsynced;
}

void SaveFilesTogether(const std::vector<FileReplacement>& files)
{
    if (auto unsynced = ReplaceTogether(files))
        throw PartlySavedError(*unsynced, files.size());
}

void FailWritesBeyondSizeLimit()
{
    std::signal(SIGXFSZ, SIG_IGN);
}

void RemoveCutOffSaves(const std::string& fileName)
{
    // A save waits beside the file it replaces, which for a symbolic link is the file it points to.
    const fs::path file = FinalPath(fileName);
    QDir folder(LocalName(FolderOf(file).string()));
    // Matched by hand: a regular expression would bring its compiler into every start.
    const QString saveMark = "." + LocalName(file.filename().string()) + SaveMark;
    const auto isSaveName = [&saveMark](const QString& name) {
        return name.size() == saveMark.size() + SaveNameDigits && name.startsWith(saveMark)
               && std::all_of(name.begin() + saveMark.size(), name.end(), [](QChar c) {
                      return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f');
                  });
    };
    // A leftover that cannot be removed harms nothing, so a failure here does not stop the start.
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks)) {
        if (isSaveName(name))
            folder.remove(name);
    }
}
