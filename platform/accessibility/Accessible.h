#pragma once

#include "platform/components/Announcement.h"

// Lets a screen reader see what the standard controls do not show by themselves: panels that
// act as push buttons or displays, pictures, and the buttons painted on them.
void InstallAccessibleInterfaces();
