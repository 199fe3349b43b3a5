#pragma once

// From now on SIGTERM (a logout, a kill) and SIGHUP (a closed terminal) end the program as Quit
// does: an open dialog (a message box, the file dialog) is closed as Cancel, the main window
// closes once the current event handler has returned, the event loop ends,
// and what the program holds till its end, such as the lock on its folder, is let go. A signal
// that the program was started with ignored (under nohup, say) stays ignored.
void CloseOnTerminationSignals();
