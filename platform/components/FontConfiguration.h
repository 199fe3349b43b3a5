#pragma once

// Loads the system's font configuration, fontconfig's, which Qt's font database is made from. It is
// most of what the program's first text costs, and unlike Qt's font database it may be loaded off
// the GUI thread, even before the application object exists.
void LoadFontConfiguration();
