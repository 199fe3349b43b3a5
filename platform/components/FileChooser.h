#pragma once

#include <functional>
#include <optional>
#include <string>

// Asks for a file to open with the desktop's file dialog, filtered by a name pattern such as
// "Word files (*.txt *.tsv *.csv)"; nothing when the dialog is cancelled.
std::optional<std::string> ChooseFileToOpen(const std::string& caption, const std::string& filter);

// Tests answer in place of the dialog; an empty handler restores it.
void SetFileChooserHandler(std::function<std::optional<std::string>()> handler);
