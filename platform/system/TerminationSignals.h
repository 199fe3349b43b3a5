#pragma once

#include <functional>

// From now on SIGTERM (a logout, a kill) and SIGHUP (a closed terminal) run the handler on the
// event loop, never inside the signal handler. A signal that the program was started with ignored
// (under nohup, say) stays ignored. Only the first call installs a handler.
void OnTerminationSignals(std::function<void()> handler);
