/*
 * A newly selected channel enters through ChangeChannel, which swaps the signal connections,
 * redraws the labels and the frame, sets the permission to check and passes the channel on to the
 * popup. Later changes arrive in the three Channel...Changed slots, and the name and colour slots
 * forward them so that an open popup stays in step. A touch ends in ShowNameAndColourPopup, which
 * prepares the popup on the parent form before opening it. The labels, popup and blocker must
 * exist before the first ChangeChannel, because it uses them without testing.
 */
#include "touchscreen/names/toolbarchannelinfodisplay.h"

#include "touchscreen/names/nameandcolourpopup.h"
#include "ui/constants/styles.h"
#include "ui/controls/textdisplay.h"
#include "ui/framework/formbase.h"
#include "ui/framework/permissionblockingwidget.h"
#include "ui/framework/popupmessage.h"
#include "ui/managers/kivuimanagerholder.h"
#include "ui/toolbars/channelbadge.h"
#include "ui/widgets/styledpanel.h"

#include <QHBoxLayout>
#include <QMouseEvent>

cToolbarChannelInfoDisplay::cToolbarChannelInfoDisplay(QWidget* parent, cUIUserProfileManager* users)
    : QWidget(parent)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(5);

    mNameAndColourPanel = new cStyledPanel(this);
    mNameAndColourPanel->setObjectName(QStringLiteral("Name and Colour Panel"));
    channelbadge::StyleFrame(mNameAndColourPanel, QColor(255, 255, 255));
    layout->addWidget(mNameAndColourPanel, 1);
    auto* inner = new QHBoxLayout(mNameAndColourPanel);
    inner->setContentsMargins(0, 0, 0, 0);
    mNameLabel = new cTextDisplay(QString(), &FC_SWIS_BLKCN_13_255_255_255, nullptr);
    mNameLabel->setObjectName(QStringLiteral("Name Label"));
    inner->addWidget(mNameLabel, 1);

    mTypeLabel = new cTextDisplay(QString(), &FC_SWIS_BLKCN_12_255_255_255, this);
    mTypeLabel->setObjectName(QStringLiteral("Type Label"));
    mTypeLabel->setFixedWidth(58);
    layout->addWidget(mTypeLabel, 0, Qt::AlignCenter);

    mNameAndColourPopup = new cNameAndColourPopup(this);
    mPermissionBlocker = new cPermissionBlockingWidget(this, nullptr, PERMISSION_INPUT_NAME_AND_COLOUR, users);
    // The check stays off until ChangeChannel finds a channel whose kind has a permission.
    mPermissionBlocker->SetPermissionCheckEnabled(false);

    cKivUIManagerHolder* holder = cKivUIManagerHolder::Instance();
    connect(holder, &cKivUIManagerHolder::ChannelChanged, this, &cToolbarChannelInfoDisplay::ChangeChannel);
    // The signal reports later selections, so the channel already selected is fetched once here.
    ChangeChannel(holder->GetSelectedChannel());
}

cToolbarChannelInfoDisplay::~cToolbarChannelInfoDisplay() = default;

// The result is an int rather than the enum so that -1 can mean "nothing to check". Strip type 7,
// for example, gives PERMISSION_FX_NAME_AND_COLOUR, while type 14 falls to the default and gives
// -1.
int cToolbarChannelInfoDisplay::GuardingPermission(const cChannel* channel)
{
    if (channel == nullptr)
        return -1;
    switch (channel->GetChannelStripType()) {
    case 1:
    case 2:
    case 3:
        return PERMISSION_INPUT_NAME_AND_COLOUR;
    case 4:
    case 5:
    case 8:
    case 9:
    case 10:
    case 11:
        return PERMISSION_MIX_NAME_AND_COLOUR;
    case 6:
    case 7:
    case 12:
        return PERMISSION_FX_NAME_AND_COLOUR;
    case 13:
        return PERMISSION_DCA_NAME_AND_COLOUR;
    case 16:
        return PERMISSION_MIDI_NAME_AND_COLOUR;
    default:
        return -1;
    }
}

void cToolbarChannelInfoDisplay::SetParentForm(cFormBase* form)
{
    mPermissionBlocker->SetParentForm(form);
    mParentForm = form;
}

QString cToolbarChannelInfoDisplay::TypeText(const QString& number) const
{
    //: %1:Channel type, %2:Channel number
    return tr("%1 %2").arg(channelbadge::ShortTypeText(mChannel), number);
}

void cToolbarChannelInfoDisplay::ChangeChannel(cChannel* channel)
{
    // This drops the old channel's connections to this widget. Without it, a rename of the old
    // channel would overwrite the new one's label, and selecting the same channel twice would
    // connect each slot twice.
    if (mChannel != nullptr)
        disconnect(mChannel, nullptr, this, nullptr);
    mChannel = channel;
    if (channel != nullptr) {
        mNameLabel->SetText(channel->GetName());
        mTypeLabel->SetText(TypeText(channel->GetNumberString()));
        mNameAndColourPanel->SetBorderColour(channel->GetColour());
    } else {
        mNameAndColourPopup->Close();
    }
    // Permission values are 0 or above, so the sign alone decides whether the check is on.
    const int permission = GuardingPermission(channel);
    if (permission >= 0) {
        mPermissionBlocker->SetPermission(eUserPermissions(permission));
        mPermissionBlocker->SetPermissionCheckEnabled(true);
    } else {
        mPermissionBlocker->SetPermissionCheckEnabled(false);
    }
    mNameAndColourPopup->ChangeChannel(channel);
    // This needs the new permission in place. A popup left open on a channel the user may edit is
    // closed when the selection moves to one the user may not.
    if (mPermissionBlocker->IsBlocking())
        mNameAndColourPopup->Close();
    if (channel != nullptr) {
        connect(channel, &cChannel::ChannelNameChanged, this, &cToolbarChannelInfoDisplay::ChannelNameChanged);
        connect(channel, &cChannel::ChannelColourChanged, this, &cToolbarChannelInfoDisplay::ChannelColourChanged);
        connect(channel, &cChannel::ChannelNumberStringChanged, this,
                &cToolbarChannelInfoDisplay::ChannelNumberStringChanged);
    }
}

void cToolbarChannelInfoDisplay::ChannelNameChanged(QString name, cChannel* channel)
{
    mNameLabel->SetText(name);
    mNameAndColourPopup->ChannelNameChanged(name, channel);
}

void cToolbarChannelInfoDisplay::ChannelColourChanged(eLCDBacklightColours colour, QColor displayColour,
                                                      cChannel* channel)
{
    mNameAndColourPanel->SetBorderColour(displayColour);
    mNameAndColourPopup->ChannelColourChanged(colour, displayColour, channel);
}

void cToolbarChannelInfoDisplay::ChannelNumberStringChanged(QString number)
{
    // TypeText reads the short type from mChannel, so a channel that has gone gives an empty text
    // instead.
    mTypeLabel->SetText(mChannel != nullptr ? TypeText(number) : QString());
}

void cToolbarChannelInfoDisplay::ShowNameAndColourPopup()
{
    if (mChannel == nullptr)
        return;
    if (mParentForm) {
        // Built once, then shown on the channel as it is now.
        mNameAndColourPopup->Setup(mParentForm);
        // Setup comes first, so the popup's form is there to take the channel's state.
        mNameAndColourPopup->ChangeChannel(mChannel);
    }
    mNameAndColourPopup->ChannelNameChanged(mChannel->GetName(), mChannel);
    mNameAndColourPopup->Open();
}

void cToolbarChannelInfoDisplay::mousePressEvent(QMouseEvent* event)
{
    // Accepting the press makes Qt send the matching release to this widget. QWidget's default
    // handler ignores the press, which would pass it to the parent, and mouseReleaseEvent would
    // not run.
    event->accept();
}

void cToolbarChannelInfoDisplay::mouseReleaseEvent(QMouseEvent*)
{
    ShowNameAndColourPopup();
}
