/*
 * Builds each error's full message in its constructor, and keeps the bare reason beside it for the
 * two file errors whose callers may word the failure themselves.
 */
#include "platform/system/PlatformError.h"

FileOpenError::FileOpenError(const std::string& fileName)
    : PlatformError("Cannot open file \"" + fileName + "\". The file does not exist or cannot be read.")
    , reason_("it does not exist or cannot be read")
{
}

// Pass the reason without a final full stop, because the message adds one.
FileOpenError::FileOpenError(const std::string& fileName, const std::string& reason)
    : PlatformError("Cannot open file \"" + fileName + "\": " + reason + ".")
    , reason_(reason)
{
}

// Unlike FileOpenError, nothing is added after the reason, so it ends the message as given.
FileWriteError::FileWriteError(const std::string& fileName, const std::string& reason)
    : PlatformError("Cannot write file \"" + fileName + "\": " + reason)
    , reason_(reason)
{
}

DataFileError::DataFileError(const std::string& fileName, const std::string& fault)
    : PlatformError(fileName + ": " + fault)
{
}

DataFileError::DataFileError(const std::string& fileName, long long line, const std::string& fault)
    : PlatformError(fileName + ", line " + std::to_string(line) + ": " + fault)
{
}

// Index 3 in a list of 1 gives "List index out of bounds (3): the list holds 1 item."
ListIndexError::ListIndexError(long long index, long long count)
    : PlatformError("List index out of bounds (" + std::to_string(index) + "): the list holds "
                    + std::to_string(count) + (count == 1 ? " item." : " items."))
{
}

// The text is quoted as given, and the flag only picks the wording.
ConvertError::ConvertError(const std::string& text, bool outOfRange)
    : PlatformError("'" + text
                    + (outOfRange ? "' is out of range for a 32-bit integer" : "' is not a valid integer value"))
    , outOfRange_(outOfRange)
{
}
