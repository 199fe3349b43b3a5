/* Preloaded into a program under test, this library makes the system calls of a file replace fail
 * the way a full disk, a failing device, a foreign mount or a read-only folder does. The variable
 * QUILLMERE_WRITE_FAULT chooses the fault:
 *   ENOSPC:<bytes>  regular files take at most <bytes> bytes, then writes fail with ENOSPC
 *   EIO-sync        fdatasync fails with EIO
 *   EXDEV-rename    rename fails with EXDEV
 *   no-new-file     a file that does not exist yet cannot be made (EACCES), as in a read-only
 *                   folder; existing files stay writable
 *   cut-before-rename  the process is killed at the rename, leaving the new file under its
 *                   temporary name */
#define _GNU_SOURCE
#include <sys/stat.h>

#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <stdarg.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

static const char* fault(void)
{
    const char* value = getenv("QUILLMERE_WRITE_FAULT");
    return value ? value : "";
}

static int is_fault(const char* name) { return strcmp(fault(), name) == 0; }

static void* next(const char* name) { return dlsym(RTLD_NEXT, name); }

ssize_t write(int fd, const void* buffer, size_t count)
{
    ssize_t (*real)(int, const void*, size_t) = next("write");
    struct stat status;
    if (strncmp(fault(), "ENOSPC:", 7) == 0 && fstat(fd, &status) == 0 && S_ISREG(status.st_mode)) {
        const off_t room = atoll(fault() + 7);
        const off_t at = lseek(fd, 0, SEEK_CUR);
        if (at >= room) {
            errno = ENOSPC;
            return -1;
        }
        if ((off_t)count > room - at)
            count = (size_t)(room - at);
    }
    return real(fd, buffer, count);
}

int fdatasync(int fd)
{
    int (*real)(int) = next("fdatasync");
    if (is_fault("EIO-sync")) {
        errno = EIO;
        return -1;
    }
    return real(fd);
}

int rename(const char* from, const char* to)
{
    int (*real)(const char*, const char*) = next("rename");
    if (is_fault("EXDEV-rename")) {
        errno = EXDEV;
        return -1;
    }
    if (is_fault("cut-before-rename"))
        raise(SIGKILL);
    if (is_fault("no-new-file")) {
        errno = EACCES;
        return -1;
    }
    return real(from, to);
}

static int refuses_new_file(const char* path, int flags)
{
    if (!is_fault("no-new-file"))
        return 0;
    if ((flags & O_TMPFILE) == O_TMPFILE)
        return 1;
    return (flags & O_CREAT) && access(path, F_OK) != 0;
}

/* Qt opens files through open64 only. */
int open64(const char* path, int flags, ...)
{
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE ? va_arg(arguments, mode_t) : 0;
    va_end(arguments);
    if (refuses_new_file(path, flags)) {
        errno = EACCES;
        return -1;
    }
    int (*real)(const char*, int, ...) = next("open64");
    return real(path, flags, mode);
}

int linkat(int fromDirectory, const char* from, int toDirectory, const char* to, int flags)
{
    int (*real)(int, const char*, int, const char*, int) = next("linkat");
    if (is_fault("no-new-file")) {
        errno = EACCES;
        return -1;
    }
    return real(fromDirectory, from, toDirectory, to, flags);
}
