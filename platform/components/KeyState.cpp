/*
 * Answers whether a key is down, from a probe when one is set and otherwise from the X server's
 * keymap. The probe is asked first, before the code or the platform is checked.
 */
#include "platform/components/KeyState.h"

#include <QGuiApplication>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#include <utility>

namespace {
std::function<bool(quint32)>& Probe()
{
    static std::function<bool(quint32)> probe;
    return probe;
}
}

bool KeyIsDown(quint32 nativeScanCode)
{
    if (Probe())
        return Probe()(nativeScanCode);
    // X key codes run from 8 to 255.
    if (nativeScanCode == 0 || nativeScanCode > 255)
        return false;
    // The offscreen platform offers the same interface, without a connection to ask.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return false;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr || x11->connection() == nullptr)
        return false;
    xcb_connection_t* connection = x11->connection();
    const std::unique_ptr<xcb_query_keymap_reply_t, decltype(&std::free)> keymap(
        xcb_query_keymap_reply(connection, xcb_query_keymap(connection), nullptr), &std::free);
    // The keymap holds one bit per key code, eight to a byte, lowest first: code 38 is bit 6 of
    // byte 4. A failed query gives null and counts as not down.
    return keymap != nullptr && (keymap->keys[nativeScanCode / 8] >> (nativeScanCode % 8) & 1u) != 0;
}

void SetKeyStateProbe(std::function<bool(quint32)> probe)
{
    Probe() = std::move(probe);
}
