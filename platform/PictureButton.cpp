/*
 * Keeps a painted button's place, name and action; its picture is its QObject parent, which also
 * destroys it.
 */
#include "platform/PictureButton.h"

#include "platform/Accessible.h"
#include "platform/Application.h"
#include "platform/Image.h"

#include <QAccessible>

TPictureButton::TPictureButton(TImage* picture, const TRect& rect)
    : QObject(picture)
    , rect_(rect)
{
}

TImage* TPictureButton::Picture() const
{
    return static_cast<TImage*>(parent());
}

void TPictureButton::SetName(const std::string& utf8)
{
    // An unchanged name is not announced again.
    if (utf8 == name_)
        return;
    name_ = utf8;
    Announce(this, QAccessible::NameChanged);
}

void TPictureButton::Press()
{
    // Calling an empty std::function would throw.
    if (OnPress)
        Application->Guard(OnPress);
}
