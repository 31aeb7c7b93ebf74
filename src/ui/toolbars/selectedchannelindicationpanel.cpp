/*
 * Keeps a small badge in step with the holder's selected channel. ChannelChanged makes the slot
 * fetch that channel and pass it to SetChannel, which moves the signal connections from the old
 * channel to the new one and refreshes frame and text. From then on the channel's own colour and
 * name signals refresh one half each.
 */
#include "ui/toolbars/selectedchannelindicationpanel.h"

#include "console/channels/channel.h"
#include "ui/constants/styles.h"
#include "ui/managers/kivuimanagerholder.h"
#include "ui/toolbars/channelbadge.h"
#include "ui_selectedchannelindicationpanel.h"

// The constructor only subscribes; the badge is filled by the first ChannelChanged or by a direct
// SetChannel.
cSelectedChannelIndicationPanel::cSelectedChannelIndicationPanel(QWidget* parent)
    : QWidget(parent)
    , mUi(std::make_unique<Ui::cSelectedChannelIndicationPanel>())
{
    mUi->setupUi(this);
    channelbadge::StyleFrame(mUi->mSelectedChannelPanel);
    SetFontAndColours(&FC_SWIS_BLKCN_12_255_255_255, &FC_SWIS_BLKCN_8_255_255_255);
    mUi->mSelectedChannelTypeTextDisplay->SetAlignment(Qt::AlignCenter);
    mUi->mSelectedChannelTextDisplay->SetAlignment(Qt::AlignCenter);
    // The panel is shown with the badge: showing it here would lay it out at once, with the fonts
    // set above, which the owner usually replaces before the window is shown.
    connect(cKivUIManagerHolder::Instance(), &cKivUIManagerHolder::ChannelChanged, this,
            &cSelectedChannelIndicationPanel::SelectedChannelChanged);
}

cSelectedChannelIndicationPanel::~cSelectedChannelIndicationPanel() = default;

void cSelectedChannelIndicationPanel::SetFontAndColours(const sFontAndColour* nameStyle,
                                                        const sFontAndColour* typeStyle)
{
    mUi->mSelectedChannelTypeTextDisplay->SetFontAndColour(typeStyle);
    mUi->mSelectedChannelTextDisplay->SetFontAndColour(nameStyle);
}

void cSelectedChannelIndicationPanel::SelectedChannelChanged()
{
    SetChannel(cKivUIManagerHolder::Instance()->GetSelectedChannel());
}

void cSelectedChannelIndicationPanel::SetChannel(cChannel* channel)
{
    // Drops every connection from the old channel to this badge. Without it, setting the same
    // channel twice would run each slot twice per change.
    if (mChannel != nullptr)
        disconnect(mChannel, nullptr, this, nullptr);
    mChannel = channel;
    if (channel != nullptr) {
        connect(channel, &cChannel::ChannelColourChanged, this,
                &cSelectedChannelIndicationPanel::SelectedChannelColourChanged);
        connect(channel, &cChannel::ChannelNameChanged, this, &cSelectedChannelIndicationPanel::SelectedChannelNameChanged);
    }
    UpdateColour();
    UpdateText();
}

void cSelectedChannelIndicationPanel::SelectedChannelColourChanged()
{
    UpdateColour();
}

void cSelectedChannelIndicationPanel::SelectedChannelNameChanged()
{
    UpdateText();
}

void cSelectedChannelIndicationPanel::UpdateColour()
{
    // Alpha 0 leaves the frame without a visible border when there is no channel.
    mUi->mSelectedChannelPanel->SetBorderColour(mChannel != nullptr ? mChannel->GetColour() : QColor(0, 0, 0, 0));
}

void cSelectedChannelIndicationPanel::UpdateText()
{
    if (mChannel == nullptr) {
        // The old text stays in the hidden displays; the next channel overwrites it.
        mUi->mSelectedChannelWidget->hide();
        return;
    }
    mUi->mSelectedChannelWidget->show();
    // arg() applies to the " %1" literal alone, so a percent sign in the type text is not taken as
    // a placeholder.
    mUi->mSelectedChannelTypeTextDisplay->SetText(channelbadge::ShortTypeText(mChannel)
                                                  + QStringLiteral(" %1").arg(mChannel->GetNumberString()));
    // left() returns a shorter name whole; "Guitar" becomes "Guita".
    mUi->mSelectedChannelTextDisplay->SetText(mChannel->GetName().left(channelbadge::kNameLength));
}
