/* Preloaded into a program under test, this library makes the system calls of a file replace fail
 * the way a full disk, a failing device, a foreign mount or a read-only folder does. The variable
 * QUILLMERE_WRITE_FAULT chooses the fault, or several joined by commas:
 *   ENOSPC:<bytes>  regular files take at most <bytes> bytes, then writes fail with ENOSPC, and
 *                   so does a reservation beyond them
 *   EIO-write       writes to regular files fail with EIO, as on a failing device
 *   EIO-sync        fdatasync fails with EIO
 *   EIO-folder-sync fsync of a folder fails with EIO
 *   EIO-folder-sync-at:<n>  the n-th fsync of a folder since this fault was chosen, counted
 *                   from 1, fails with EIO
 *   EXDEV-rename    rename fails with EXDEV
 *   EXDEV-rename-at:<n>    the n-th rename since a fault was chosen, counted from 1, fails with EXDEV;
 *                   several renames may be named, joined by "+": EXDEV-rename-at:2+3
 *   EXDEV-rename-from:<n>  the n-th rename and every later one fail with EXDEV
 *   EIO-rename-at:<n>, EIO-rename-from:<n>  the same with EIO, as a failing device
 *   no-new-file     a file that does not exist yet cannot be made, and no file can be linked,
 *                   renamed or removed (EACCES), as in a read-only folder; existing files stay
 *                   writable
 *   read-only:<name>  the file of that name, in any folder, cannot be written (EACCES), as a file
 *                   the player made read-only
 *   cut-before-rename  the process is killed at the rename, leaving the new file under its
 *                   temporary name
 *   no-library:<name>  the shared library of that file name cannot be opened, as when its
 *                   package is not installed */
#define _GNU_SOURCE
#include <sys/stat.h>

#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

static const char* fault(void)
{
    const char* value = getenv("QUILLMERE_WRITE_FAULT");
    return value ? value : "";
}

/* The chosen fault that starts with the name followed by `after` or by the end of the fault, or
 * NULL. */
static const char* find_fault(const char* name, char after)
{
    const size_t length = strlen(name);
    for (const char* chosen = fault(); *chosen != '\0';) {
        const char* end = strchr(chosen, ',');
        if (end == NULL)
            end = chosen + strlen(chosen);
        if (strncmp(chosen, name, length) == 0
            && (chosen[length] == after || (after == '\0' && chosen + length == end)))
            return chosen;
        chosen = *end == ',' ? end + 1 : end;
    }
    return NULL;
}

static int is_fault(const char* name) { return find_fault(name, '\0') != NULL; }

/* The value after "<name>:", or NULL when that fault is not chosen. */
static const char* fault_value(const char* name)
{
    const char* chosen = find_fault(name, ':');
    return chosen != NULL ? chosen + strlen(name) + 1 : NULL;
}

static void* next(const char* name) { return dlsym(RTLD_NEXT, name); }

static int real_access(const char* path, int mode)
{
    int (*real)(const char*, int) = next("access");
    return real(path, mode);
}

static int is_read_only(const char* path)
{
    const char* name = fault_value("read-only");
    if (name == NULL)
        return 0;
    const char* slash = strrchr(path, '/');
    const char* base = slash ? slash + 1 : path;
    const size_t length = strcspn(name, ",");
    return strncmp(base, name, length) == 0 && base[length] == '\0';
}

ssize_t write(int fd, const void* buffer, size_t count)
{
    ssize_t (*real)(int, const void*, size_t) = next("write");
    struct stat status;
    if (is_fault("EIO-write") && fstat(fd, &status) == 0 && S_ISREG(status.st_mode)) {
        errno = EIO;
        return -1;
    }
    const char* room_text = fault_value("ENOSPC");
    if (room_text != NULL && fstat(fd, &status) == 0 && S_ISREG(status.st_mode)) {
        const off_t room = atoll(room_text);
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

int fsync(int fd)
{
    static int folder_syncs = 0;
    int (*real)(int) = next("fsync");
    struct stat status;
    if (fstat(fd, &status) == 0 && S_ISDIR(status.st_mode)) {
        const char* failing = fault_value("EIO-folder-sync-at");
        if (failing != NULL)
            ++folder_syncs;
        if (is_fault("EIO-folder-sync") || (failing != NULL && folder_syncs == atoi(failing))) {
            errno = EIO;
            return -1;
        }
    }
    return real(fd);
}

/* Whether the rename counted `renames` is one that the fault names with this error's name. */
static int rename_fails(const char* error_name, int renames)
{
    char name[32];
    strcpy(name, error_name);
    strcat(name, "-rename-from");
    const char* first_failing = fault_value(name);
    if (first_failing != NULL && renames >= atoi(first_failing))
        return 1;
    strcpy(name, error_name);
    strcat(name, "-rename-at");
    for (const char* at = fault_value(name); at != NULL && *at != '\0' && *at != ',';) {
        char* end;
        if (strtol(at, &end, 10) == renames)
            return 1;
        at = *end == '+' ? end + 1 : end;
    }
    return 0;
}

int rename(const char* from, const char* to)
{
    static int renames = 0;
    int (*real)(const char*, const char*) = next("rename");
    if (*fault() != '\0')
        ++renames;
    if (is_fault("EXDEV-rename") || rename_fails("EXDEV", renames)) {
        errno = EXDEV;
        return -1;
    }
    if (rename_fails("EIO", renames)) {
        errno = EIO;
        return -1;
    }
    if (is_fault("cut-before-rename"))
        raise(SIGKILL);
    if (is_fault("no-new-file") || is_read_only(to)) {
        errno = EACCES;
        return -1;
    }
    return real(from, to);
}

int fallocate(int fd, int mode, off_t offset, off_t length)
{
    int (*real)(int, int, off_t, off_t) = next("fallocate");
    const char* room_text = fault_value("ENOSPC");
    if (room_text != NULL && offset + length > atoll(room_text)) {
        errno = ENOSPC;
        return -1;
    }
    return real(fd, mode, offset, length);
}

int unlink(const char* path)
{
    int (*real)(const char*) = next("unlink");
    if (is_fault("no-new-file")) {
        errno = EACCES;
        return -1;
    }
    return real(path);
}

int access(const char* path, int mode)
{
    if ((mode & W_OK) && is_read_only(path)) {
        errno = EACCES;
        return -1;
    }
    return real_access(path, mode);
}

static int refuses_open(const char* path, int flags)
{
    if (is_fault("no-new-file")
        && ((flags & O_TMPFILE) == O_TMPFILE || ((flags & O_CREAT) && real_access(path, F_OK) != 0)))
        return 1;
    return (flags & O_ACCMODE) != O_RDONLY && is_read_only(path);
}

static int open_with(const char* name, const char* path, int flags, va_list arguments)
{
    const mode_t mode = (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE ? va_arg(arguments, mode_t) : 0;
    if (refuses_open(path, flags)) {
        errno = EACCES;
        return -1;
    }
    int (*real)(const char*, int, ...) = next(name);
    return real(path, flags, mode);
}

/* Qt opens files through open64, the game's own file code through open. */
int open64(const char* path, int flags, ...)
{
    va_list arguments;
    va_start(arguments, flags);
    const int fd = open_with("open64", path, flags, arguments);
    va_end(arguments);
    return fd;
}

int open(const char* path, int flags, ...)
{
    va_list arguments;
    va_start(arguments, flags);
    const int fd = open_with("open", path, flags, arguments);
    va_end(arguments);
    return fd;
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

/* The reason dlerror gives, once, for the last dlopen the chosen fault refused; empty when none. */
static char refused_reason[256];

void* dlopen(const char* file, int mode)
{
    void* (*real)(const char*, int) = next("dlopen");
    const char* name = fault_value("no-library");
    const size_t length = name != NULL ? strcspn(name, ",") : 0;
    if (name != NULL && file != NULL && strlen(file) == length && strncmp(file, name, length) == 0) {
        snprintf(refused_reason, sizeof refused_reason, "%s: cannot open shared object file: No such file or directory",
                 file);
        return NULL;
    }
    return real(file, mode);
}

char* dlerror(void)
{
    static char reason[sizeof refused_reason];
    char* (*real)(void) = next("dlerror");
    if (refused_reason[0] == '\0')
        return real();
    strcpy(reason, refused_reason);
    refused_reason[0] = '\0';
    return reason;
}
