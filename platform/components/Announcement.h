#pragma once

#include <QAccessible>

#include <functional>

class QObject;

// Tells a screen reader, when one is listening, that something about the object changed.
void Announce(QObject* object, QAccessible::Event change);

// Test seam: announcements go to the handler, whether or not a screen reader listens; an empty
// handler restores them.
void SetAnnouncementHandler(std::function<void(QAccessibleEvent*)> handler);
