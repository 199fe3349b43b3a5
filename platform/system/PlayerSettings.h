#pragma once

#include <QSettings>

// The player's settings, kept between runs in $XDG_CONFIG_HOME/quillmere/quillmere.conf.
QSettings PlayerSettings();
