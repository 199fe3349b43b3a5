#include "platform/components/KeyRepeat.h"

#include <QGuiApplication>

#include <xcb/xcb.h>
// The C header names a field "explicit".
#define explicit explicit_
#include <xcb/xkb.h>
#undef explicit

void AskForRepeatsWithoutReleases()
{
    // The offscreen platform offers the same native interface, without a connection.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr || x11->connection() == nullptr)
        return;
    // Qt has set up the keyboard extension on its connection. The answer is not waited for.
    xcb_connection_t* connection = x11->connection();
    const xcb_xkb_per_client_flags_cookie_t cookie = xcb_xkb_per_client_flags(connection, XCB_XKB_ID_USE_CORE_KBD,
        XCB_XKB_PER_CLIENT_FLAG_DETECTABLE_AUTO_REPEAT, XCB_XKB_PER_CLIENT_FLAG_DETECTABLE_AUTO_REPEAT, 0, 0, 0);
    xcb_discard_reply(connection, cookie.sequence);
    xcb_flush(connection);
}
