#include "platform/components/FontConfiguration.h"

#include <fontconfig/fontconfig.h>

void LoadFontConfiguration()
{
    // A configuration that cannot be loaded is left for Qt to find and report as it always does.
    FcInit();
}
