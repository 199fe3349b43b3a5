/*
 * Joins a directory and a file name into one path string.
 */
#include "wordlib/GameFiles.h"

#include <filesystem>

std::string DataFileIn(const std::string& directory, const char* name)
{
    return directory.empty() ? std::string(name) : (std::filesystem::path(directory) / name).string();
}
