#include "platform/components/Announcement.h"

#include <utility>

namespace {
std::function<void(QAccessibleEvent*)>& AnnouncementHandler()
{
    static std::function<void(QAccessibleEvent*)> handler;
    return handler;
}
}

void Announce(QObject* object, QAccessible::Event change)
{
    QAccessibleEvent event(object, change);
    if (AnnouncementHandler())
        AnnouncementHandler()(&event);
    else if (QAccessible::isActive())
        QAccessible::updateAccessibility(&event);
}

void SetAnnouncementHandler(std::function<void(QAccessibleEvent*)> handler)
{
    AnnouncementHandler() = std::move(handler);
}
