/*
 * Keeps a page, a name and an open flag without drawing anything; opening needs a page, and
 * reported colours are ignored.
 */
#include "ui/toolbars/southtoolbarseams.h"

#include "ui/framework/formbase.h"
#include "ui/images/switchimages.h"

cToolbarNameAndColourPopup::cToolbarNameAndColourPopup(QWidget* parent)
    : QWidget(parent)
{
    hide();
}

cToolbarNameAndColourPopup::~cToolbarNameAndColourPopup() = default;

void cToolbarNameAndColourPopup::Open()
{
    // The QPointer turns null when its page is destroyed, so a dead page counts as none.
    if (mForm != nullptr)
        mOpen = true;
}

void cToolbarNameAndColourPopup::ChannelNameChanged(QString name, cChannel*)
{
    mName = name;
}

void cToolbarNameAndColourPopup::ChannelColourChanged(eLCDBacklightColours, QColor, cChannel*)
{
}
