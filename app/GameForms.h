#pragma once

// Creates the game's windows in start-up order; the first, the main window, is Form1.
void CreateGameForms();
