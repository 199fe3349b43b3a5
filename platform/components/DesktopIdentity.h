#pragma once

#include <string>

// Gives every window the program's own icon, compiled in at each size under ":/icons", and tells
// the desktop which entry the windows belong to, so that task bars and docks show that icon.
// The icon is made when a window first needs it (TApplication::SetWindowIcon). Needs the
// QApplication to exist already.
void ShowAsDesktopProgram(const std::string& applicationId);
