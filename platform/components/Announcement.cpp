/*
 * Gathers the words of game events and passes them to a screen reader together. The first text
 * schedules SayPending, later ones join it, and whoever calls TakeAnnouncement first gets them
 * all. Words nobody has taken by then go out through the notice.
 */
#include "platform/components/Announcement.h"

#include "platform/components/Application.h"

#include <QCoreApplication>

#include <utility>
#include <vector>

namespace {
std::function<void(QAccessibleEvent*)>& AnnouncementHandler()
{
    static std::function<void(QAccessibleEvent*)> handler;
    return handler;
}

std::string& Pending()
{
    static std::string pending;
    return pending;
}

int& Holds()
{
    static int holds = 0;
    return holds;
}

std::vector<std::function<void()>>& Waiting()
{
    static std::vector<std::function<void()>> waiting;
    return waiting;
}

// Deferred once more, so that whatever the handlers left to present as the focus goes first and
// takes the words along.
void SayPending()
{
    Application->WhenHandlersReturn([] {
        TellWhenNotHeld([] {
            // Checked only after both waits, since the words may have been taken meanwhile.
            if (!Pending().empty())
                TEventNotice::The().Show(TakeAnnouncement());
        });
    });
}
}

TEventNotice& TEventNotice::The()
{
    if (existing_ == nullptr)
        existing_ = new TEventNotice(QCoreApplication::instance());
    return *existing_;
}

TEventNotice::TEventNotice(QObject* parent)
    : QObject(parent)
    , statusBar_(new TEventStatusBar(this))
{
}

TEventNotice::~TEventNotice()
{
    // The application object owns the notice and deletes it; clearing the pointer lets The() make
    // a new one afterwards.
    existing_ = nullptr;
}

void TEventNotice::Show(std::string said)
{
    said_ = std::move(said);
    Announce(this, QAccessible::ObjectShow);
}

void Announce(const std::string& text)
{
    const bool first = Pending().empty();
    // "Level 2" followed by "Pair found" becomes "Level 2. Pair found".
    Pending() += (first ? "" : ". ") + text;
    if (first)
        Application->WhenHandlersReturn(SayPending);
}

std::string TakeAnnouncement()
{
    return std::exchange(Pending(), {});
}

void HoldAnnouncements()
{
    ++Holds();
}

void LetGoAnnouncements()
{
    // A call without a matching hold does nothing. With two holds, the first call leaves a count
    // of 1 and the queue waiting.
    if (Holds() == 0 || --Holds() > 0)
        return;
    // The queue is emptied before the loop, so a callback that queues more does not alter the list
    // being walked.
    for (const std::function<void()>& tell : std::exchange(Waiting(), {}))
        tell();
}

bool AnnouncementsHeld()
{
    return Holds() > 0;
}

void TellWhenNotHeld(std::function<void()> tell)
{
    if (Holds() > 0)
        Waiting().push_back(std::move(tell));
    else
        tell();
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
