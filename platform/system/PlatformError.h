#pragma once

#include <stdexcept>
#include <string>

// Every error the platform raises; the application's guard reports them in a message box.
class PlatformError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A file that does not exist or cannot be read.
class FileOpenError : public PlatformError {
public:
    explicit FileOpenError(const std::string& fileName);
    // Why it cannot be read, when it is something other than a missing or unreadable file.
    FileOpenError(const std::string& fileName, const std::string& reason);

    // "it does not exist or cannot be read", or the reason given.
    const std::string& Reason() const { return reason_; }

private:
    std::string reason_;
};

// A file that cannot be created or written.
class FileWriteError : public PlatformError {
public:
    FileWriteError(const std::string& fileName, const std::string& reason);

    // The system's reason, for a caller that reports the failure in words of its own.
    const std::string& Reason() const { return reason_; }

private:
    std::string reason_;
};

// A data file that can be read but not used as it stands. The report names the file, the line
// where the fault lies in one, and the fault.
class DataFileError : public PlatformError {
public:
    DataFileError(const std::string& fileName, const std::string& fault);
    DataFileError(const std::string& fileName, long long line, const std::string& fault);
};

// A line, cell or position beyond the end of a list.
class ListIndexError : public PlatformError {
public:
    ListIndexError(long long index, long long count);
};

// A text that is not a signed 32-bit decimal number: no whole number at all, or one out of range.
class ConvertError : public PlatformError {
public:
    ConvertError(const std::string& text, bool outOfRange);
    bool OutOfRange() const { return outOfRange_; }

private:
    bool outOfRange_;
};
