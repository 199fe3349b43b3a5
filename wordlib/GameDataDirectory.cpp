#include "wordlib/GameDataDirectory.h"

#include <cstdlib>
#include <filesystem>

namespace {

// An unset or empty variable counts as unset, and so does a relative path, which the XDG base
// directory rules tell programs to ignore.
std::filesystem::path AbsoluteFromEnvironment(const char* name)
{
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0')
        return {};
    std::filesystem::path path(value);
    return path.is_absolute() ? path : std::filesystem::path();
}

} // namespace

std::string GameDataDirectory()
{
    std::filesystem::path base = AbsoluteFromEnvironment("XDG_DATA_HOME");
    if (base.empty())
        base = AbsoluteFromEnvironment("HOME") / ".local" / "share";
    return (base / "quillmere").string();
}

std::string EnsureGameDataDirectory()
{
    const std::string directory = GameDataDirectory();
    std::filesystem::create_directories(directory);
    return directory;
}
