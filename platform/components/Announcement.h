#pragma once

#include <QAccessible>
#include <QObject>

#include <functional>
#include <string>

class QObject;

// Tells a screen reader, when one is listening, that something about the object changed.
void Announce(QObject* object, QAccessible::Event change);

// Tells a screen reader of a game event in words ("Level 2"). What is said while events are
// handled is said together once they have been, since whatever a screen reader is told cuts short
// what it was saying: with the board button that a screen reader is then shown taking the focus,
// after its name, or else as a notice of the window's status bar, which it speaks as it comes.
void Announce(const std::string& text);
// What is still to be said; empty once taken. A button presented as taking the focus says it.
std::string TakeAnnouncement();

// While the program's own voice says something, what a screen reader is to be told waits for it
// (a button presented as taking the focus, a notice), so that the two voices never talk at once.
// Holds nest; what waited is told, in order, when the last one is let go.
void HoldAnnouncements();
void LetGoAnnouncements();
bool AnnouncementsHeld();
// Runs `tell` now, or once announcements are let go while they are held.
void TellWhenNotHeld(std::function<void()> tell);

// The status bar of the notice; it stands in no window's list of controls, so that a window's
// tree holds only what the player sees.
class TEventStatusBar : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
};

// The notice that says a game event apart from the focus, made by the first one said.
class TEventNotice : public QObject {
    Q_OBJECT
public:
    static TEventNotice& The();

    const std::string& Said() const { return said_; }
    TEventStatusBar* StatusBar() const { return statusBar_; }
    // Shows the words to a screen reader, which speaks a notice as it appears.
    void Show(std::string said);

private:
    explicit TEventNotice(QObject* parent);
    ~TEventNotice() override;

    std::string said_;
    TEventStatusBar* statusBar_;
    static inline TEventNotice* existing_ = nullptr;
};

// Test seam: announcements go to the handler, whether or not a screen reader listens; an empty
// handler restores them.
void SetAnnouncementHandler(std::function<void(QAccessibleEvent*)> handler);
