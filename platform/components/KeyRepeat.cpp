#include "platform/components/KeyRepeat.h"

#include <QGuiApplication>

#include <xcb/xcb.h>
// The C header names a field "explicit".
#define explicit explicit_
#include <xcb/xkb.h>
#undef explicit

#include <cstdlib>
#include <memory>
#include <utility>

namespace {
// The X connection; none on the offscreen platform, which offers the same native interface.
xcb_connection_t* XConnection()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 == nullptr ? nullptr : x11->connection();
}

std::function<std::optional<bool>(quint32)>& Probe()
{
    static std::function<std::optional<bool>(quint32)> probe;
    return probe;
}
}

void AskForRepeatsWithoutReleases()
{
    xcb_connection_t* connection = XConnection();
    if (connection == nullptr)
        return;
    // Qt has set up the keyboard extension on its connection. The answer is not waited for.
    const xcb_xkb_per_client_flags_cookie_t cookie = xcb_xkb_per_client_flags(connection, XCB_XKB_ID_USE_CORE_KBD,
        XCB_XKB_PER_CLIENT_FLAG_DETECTABLE_AUTO_REPEAT, XCB_XKB_PER_CLIENT_FLAG_DETECTABLE_AUTO_REPEAT, 0, 0, 0);
    xcb_discard_reply(connection, cookie.sequence);
    xcb_flush(connection);
}

std::optional<bool> KeyIsDown(quint32 nativeScanCode)
{
    if (Probe())
        return Probe()(nativeScanCode);
    xcb_connection_t* connection = XConnection();
    // X key codes run from 8 to 255.
    if (connection == nullptr || nativeScanCode < 8 || nativeScanCode > 255)
        return std::nullopt;
    const std::unique_ptr<xcb_query_keymap_reply_t, decltype(&std::free)> keymap(
        xcb_query_keymap_reply(connection, xcb_query_keymap(connection), nullptr), &std::free);
    if (keymap == nullptr)
        return std::nullopt;
    return (keymap->keys[nativeScanCode / 8] >> (nativeScanCode % 8) & 1u) != 0;
}

void SetKeyStateProbe(std::function<std::optional<bool>(quint32)> probe)
{
    Probe() = std::move(probe);
}
