/*
 * Picks its answer at each call, from the stored probe if one is set, otherwise from Qt.
 */
#include "platform/accessibility/ScreenReader.h"

#include <QAccessible>

#include <utility>

namespace {
std::function<bool()>& Probe()
{
    static std::function<bool()> probe;
    return probe;
}
}

bool ScreenReaderRunning()
{
    return Probe() ? Probe()() : QAccessible::isActive();
}

void SetScreenReaderProbe(std::function<bool()> probe)
{
    Probe() = std::move(probe);
}
