/*
 * Gives a painted button a succession of faces, so that a rename under the focus ring looks like a
 * new object to a screen reader. SetName decides whether the current face takes the new name or is
 * retired for another, which NewFace adds. The way from face to button to picture is the QObject
 * parent, so neither may be given another parent.
 */
#include "platform/components/PictureButton.h"

#include "platform/components/Announcement.h"
#include "platform/components/Application.h"
#include "platform/components/Image.h"

#include <QAccessible>

#include <utility>

TPictureButtonFace::TPictureButtonFace(TPictureButton* button)
    : QObject(button)
{
}

TPictureButton* TPictureButtonFace::Button() const
{
    return static_cast<TPictureButton*>(parent());
}

bool TPictureButtonFace::Current() const
{
    return Button()->Face() == this;
}

std::string TPictureButtonFace::Name() const
{
    return lastName_ ? *lastName_ : Button()->Name();
}

void TPictureButtonFace::MarkPresented(std::string remark)
{
    presented_ = true;
    remark_ = std::move(remark);
}

void TPictureButtonFace::Retire()
{
    // The first name kept wins: SetName retires the face before it changes the name, and NewFace
    // then retires it again, when the button already has the new one.
    if (!lastName_)
        lastName_ = Button()->Name();
}

TPictureButton::TPictureButton(TImage* picture, const TRect& rect)
    : QObject(picture)
    , rect_(rect)
    , faces_ {new TPictureButtonFace(this)}
{
    picture->setFocusPolicy(Qt::StrongFocus);
}

TImage* TPictureButton::Picture() const
{
    return static_cast<TImage*>(parent());
}

void TPictureButton::SetName(const std::string& utf8)
{
    if (utf8 == name_)
        return;
    if (Picture()->FocusedButton() != this) {
        name_ = utf8;
        Announce(Face(), QAccessible::NameChanged);
        return;
    }
    // The face a screen reader presented under the ring keeps the name it was presented with, and
    // the new name goes on a new face; one not yet presented simply takes the new name.
    const bool renew = Face()->Presented();
    if (renew)
        Face()->Retire();
    name_ = utf8;
    if (renew)
        NewFace();
    Picture()->PresentFocusAgain();
}

void TPictureButton::Press()
{
    if (OnPress)
        Application->Guard(OnPress);
}

void TPictureButton::NewFace()
{
    Face()->Retire();
    if (faces_.size() == 2) {
        // With faces A and B kept, a third sends A away, announced while it still exists; B stays
        // as the one before.
        Announce(faces_.front(), QAccessible::ObjectDestroyed);
        delete faces_.front();
        faces_.erase(faces_.begin());
    }
    faces_.push_back(new TPictureButtonFace(this));
    Announce(Face(), QAccessible::ObjectCreated);
}
