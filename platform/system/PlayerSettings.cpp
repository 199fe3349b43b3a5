/*
 * Builds a fresh QSettings object on each call.
 */
#include "platform/system/PlayerSettings.h"

QSettings PlayerSettings()
{
    // QSettings cannot be copied, so the temporary itself is returned.
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, "quillmere", "quillmere");
}
