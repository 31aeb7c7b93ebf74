/*
 * Makes popups on demand through one maker function and holds them by QPointer, so a popup
 * destroyed with its page reads as null here and Get makes it afresh.
 */
#include "ui/framework/popupset.h"

#include "ui/framework/popupmessage.h"

cPopupSet::cPopupSet(int count)
    : mPopups(std::size_t(count > 0 ? count : 0))
{
}

// The popups are children of their pages and go with them.
cPopupSet::~cPopupSet() = default;

void cPopupSet::Reset(tMaker maker)
{
    for (QPointer<cPopupMessage>& popup : mPopups) {
        delete popup.data();
        popup = nullptr;
    }
    mMaker = std::move(maker);
}

cPopupMessage* cPopupSet::Get(int which)
{
    if (which < 0 || std::size_t(which) >= mPopups.size())
        return nullptr;
    // A reference, so that the new popup is stored in its slot.
    QPointer<cPopupMessage>& popup = mPopups[std::size_t(which)];
    if (!popup && mMaker)
        popup = mMaker(which);
    return popup.data();
}

void cPopupSet::Display(int which)
{
    if (cPopupMessage* popup = Get(which))
        popup->Display();
}

void cPopupSet::Display(int which, const QString& message)
{
    if (cPopupMessage* popup = Get(which)) {
        // Must come before Display, because a displayed popup ignores a new message.
        popup->SetMessage(message);
        popup->Display();
    }
}
