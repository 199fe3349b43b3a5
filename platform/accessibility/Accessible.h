#pragma once

#include <QAccessible>

#include <functional>
#include <string>

class QObject;
class QString;

// Lets a screen reader see what the standard controls do not show by themselves: panels that
// act as push buttons or displays, pictures, and the buttons painted on them.
void InstallAccessibleInterfaces();

// Tells a screen reader, when one is listening, that something about the object changed.
void Announce(QObject* object, QAccessible::Event change);

// Tells a screen reader of a game event in words ("Level 2"). What is said while events are
// handled is said together once they have been: with the board button that a screen reader is
// then shown taking the focus, after its name, or else as a notification of the window's status
// bar, which a screen reader speaks as it comes.
void Announce(const std::string& text);
// What is still to be said; empty once taken. A button presented as taking the focus says it.
std::string TakeAnnouncement();

// Test seam: announcements go to the handler, whether or not a screen reader listens; an empty
// handler restores them.
void SetAnnouncementHandler(std::function<void(QAccessibleEvent*)> handler);
