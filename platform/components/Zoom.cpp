#include "platform/components/Zoom.h"

#include "platform/components/Announcement.h"
#include "platform/system/PlayerSettings.h"

#include <QApplication>
#include <QBackingStore>
#include <QPixmapCache>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <qpa/qplatformscreen.h>
#include <qpa/qplatformwindow.h>

// Qt offers no public way to change its scale while windows exist; its own high-DPI scaling,
// which QT_SCALE_FACTOR drives, is set here per screen. Its private headers tie the build to the
// Qt version they come with.
#include <private/qguiapplication_p.h>
#include <private/qhighdpiscaling_p.h>

#include <algorithm>
#include <map>
#include <string>

namespace {
constexpr char ZoomKey[] = "Zoom";

int& CurrentZoom()
{
    static int zoom = 100;
    return zoom;
}

bool IsStep(int percent)
{
    return std::find(ZoomSteps.begin(), ZoomSteps.end(), percent) != ZoomSteps.end();
}

// Qt turns its scaling on for good with the first screen factor that is not 1, and the fonts it
// makes while scaling is on are unhinted: back at 100%, text in a font first drawn after a zoom
// would look otherwise than before it. Qt has no call that turns it off again; its two flags are
// reached the one way C++ leaves to a private member, an explicit instantiation, which access
// checking does not apply to. Fonts first drawn while zoomed stay unhinted: clearing Qt's font
// cache makes them again, but then the default font draws otherwise than at start.
bool& ScalingActive();
bool& ScreenFactorSet();
template <bool* Active, bool* FactorSet>
struct ScalingFlags {
    friend bool& ScalingActive() { return *Active; }
    friend bool& ScreenFactorSet() { return *FactorSet; }
};
template struct ScalingFlags<&QHighDpiScaling::m_active, &QHighDpiScaling::m_screenFactorSet>;

// Qt's flags as the desktop set them, taken before the first change.
struct DesktopScaling {
    bool Active;
    bool FactorSet;
};
const DesktopScaling& DesktopFlags()
{
    static const DesktopScaling flags {ScalingActive(), ScreenFactorSet()};
    return flags;
}

// A factor set on a screen takes the place of the one Qt worked out from the desktop (Xft.dpi,
// QT_SCREEN_SCALE_FACTORS), and is multiplied by QT_SCALE_FACTOR: the desktop's share of each
// screen is taken before the first change, so that the zoom multiplies it.
qreal DesktopShare(QScreen* screen)
{
    static std::map<QString, qreal> shares;
    const auto [share, fresh] = shares.try_emplace(screen->name(), 1.0);
    if (fresh) {
        const qreal global = QHighDpiScaling::factor(static_cast<const QPlatformScreen*>(nullptr));
        share->second = QHighDpiScaling::factor(screen) / global;
    }
    return share->second;
}

void ScaleWindows(int percent)
{
    const DesktopScaling desktop = DesktopFlags();
    for (QScreen* screen : QGuiApplication::screens())
        QHighDpiScaling::setScreenFactor(screen, DesktopShare(screen) * percent / 100.0);
    // At 100% every screen has the desktop's factor again, which Qt works out as it did at start.
    if (percent == 100) {
        ScalingActive() = desktop.Active;
        ScreenFactorSet() = desktop.FactorSet;
    }
    // The style draws pieces (a slider's groove and handle) at the program's largest ratio, which
    // Qt works out once; kept, they were drawn for the old one and are scaled.
    QGuiApplicationPrivate::resetCachedDevicePixelRatio();
    QPixmapCache::clear();
    // A window keeps its size in logical pixels and its place on the screen; the window system is
    // told its new size in device pixels, and the backing store is made again at the new ratio.
    // Every control repaints: an update of the window alone leaves those Qt takes for unchanged.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (QWindow* window = widget->windowHandle(); window != nullptr && window->handle() != nullptr) {
            QRect native = window->handle()->geometry();
            native.setSize(QHighDpi::toNativePixels(widget->size(), window));
            window->handle()->setGeometry(native);
        }
        if (widget->backingStore() != nullptr)
            widget->backingStore()->resize(widget->size());
        widget->update();
        for (QWidget* control : widget->findChildren<QWidget*>())
            control->update();
    }
}

void ZoomTo(int percent)
{
    if (percent == CurrentZoom())
        return;
    CurrentZoom() = percent;
    ScaleWindows(percent);
}
}

int Zoom()
{
    return CurrentZoom();
}

int NextZoomStep(int percent, int direction)
{
    if (!IsStep(percent))
        percent = 100;
    const auto at = std::find(ZoomSteps.begin(), ZoomSteps.end(), percent);
    if (direction > 0 && at + 1 != ZoomSteps.end())
        return *(at + 1);
    if (direction < 0 && at != ZoomSteps.begin())
        return *(at - 1);
    return percent;
}

void SetZoom(int percent)
{
    if (!IsStep(percent))
        percent = 100;
    PlayerSettings().setValue(ZoomKey, percent);
    ZoomTo(percent);
}

void ApplySavedZoom()
{
    const int saved = PlayerSettings().value(ZoomKey, 100).toInt();
    if (IsStep(saved))
        ZoomTo(saved);
}

bool ZoomByKey(TKey key, TShiftState shift)
{
    if ((shift & (ssCtrl | ssAlt)) != ssCtrl)
        return false;
    int percent = 0;
    if (key == '+' || key == '=')
        percent = NextZoomStep(Zoom(), 1);
    else if (key == '-')
        percent = NextZoomStep(Zoom(), -1);
    else if (key == '0')
        percent = 100;
    else
        return false;
    SetZoom(percent);
    Announce("Zoom " + std::to_string(Zoom()) + "%");
    return true;
}
