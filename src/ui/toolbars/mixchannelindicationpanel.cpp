/*
 * Follows the selected mix and shows its type, number, name and colour. A change of mix reaches
 * SetChannel, which moves the signal connections to the new channel and then redraws colour and
 * texts; a colour or name change of that channel redraws just its own part. Main mixes swap the
 * two-line display for a single word.
 */
#include "ui/toolbars/mixchannelindicationpanel.h"

#include "console/channels/channel.h"
#include "ui/constants/styles.h"
#include "ui/managers/kivuimanagerholder.h"
#include "ui/managers/kivuichanneltypenames.h"
#include "ui/toolbars/channelbadge.h"
#include "ui_mixchannelindicationpanel.h"

cMixChannelIndicationPanel::cMixChannelIndicationPanel(QWidget* parent)
    : QWidget(parent)
    , mUi(std::make_unique<Ui::cMixChannelIndicationPanel>())
{
    mUi->setupUi(this);
    channelbadge::StyleFrame(mUi->mMixChannelPanel);
    SetFontAndColours(&FC_SWIS_BLKCN_12_255_255_255, &FC_SWIS_BLKCN_8_255_255_255);
    for (cTextDisplay* display :
         { mUi->mMainChannelTextDisplay, mUi->mMixChannelTypeTextDisplay, mUi->mMixChannelTextDisplay })
        display->SetAlignment(Qt::AlignCenter);
    // Set once, as UpdateText only shows or hides this word and does not rewrite it.
    mUi->mMainChannelTextDisplay->SetText(cKivUIChannelTypeNames().GetShortChannelTypeName(eChannelStripType(8), false));
    mUi->mMixChannelPanel->show();
    connect(cKivUIManagerHolder::Instance(), &cKivUIManagerHolder::MixChannelChanged, this,
            &cMixChannelIndicationPanel::MixChannelChanged);
}

cMixChannelIndicationPanel::~cMixChannelIndicationPanel() = default;

void cMixChannelIndicationPanel::SetFontAndColours(const sFontAndColour* nameStyle, const sFontAndColour* typeStyle)
{
    mUi->mMixChannelTypeTextDisplay->SetFontAndColour(typeStyle);
    mUi->mMixChannelTextDisplay->SetFontAndColour(nameStyle);
    mUi->mMainChannelTextDisplay->SetFontAndColour(nameStyle);
}

void cMixChannelIndicationPanel::MixChannelChanged()
{
    // The signal serves only as a notice; the mix itself is read from the holder.
    SetChannel(cKivUIManagerHolder::Instance()->GetSelectedMixChannel());
}

void cMixChannelIndicationPanel::SetChannel(cChannel* channel)
{
    // Drops the old channel's connections to this panel. It also keeps a repeated call with the
    // same channel from connecting twice, which would run each update twice.
    if (mChannel != nullptr)
        disconnect(mChannel, nullptr, this, nullptr);
    mChannel = channel;
    if (channel != nullptr) {
        connect(channel, &cChannel::ChannelColourChanged, this, &cMixChannelIndicationPanel::MixChannelColourChanged);
        connect(channel, &cChannel::ChannelNameChanged, this, &cMixChannelIndicationPanel::MixChannelNameChanged);
    }
    // Both updates read mChannel, so they come after it is set; for null they clear the border and
    // hide the texts.
    UpdateColour();
    UpdateText();
}

void cMixChannelIndicationPanel::MixChannelColourChanged()
{
    UpdateColour();
}

void cMixChannelIndicationPanel::MixChannelNameChanged()
{
    UpdateText();
}

void cMixChannelIndicationPanel::UpdateColour()
{
    // A main mix gets the same transparent border as no mix, whatever its own colour is.
    const bool coloured = mChannel != nullptr && !channelbadge::IsMain(mChannel);
    mUi->mMixChannelPanel->SetBorderColour(coloured ? mChannel->GetColour() : QColor(0, 0, 0, 0));
}

// Strip numbers count from zero and are shown from one, so strip 0 reads as 1. A name such as
// "Drums Left" is cut to "Drums".
void cMixChannelIndicationPanel::UpdateText()
{
    if (mChannel == nullptr) {
        mUi->mMainChannelTextDisplay->hide();
        mUi->mMixChannelWidget->hide();
        return;
    }
    //: %1:Channel type, %2:Channel number
    mUi->mMixChannelTypeTextDisplay->SetText(
        tr("%1 %2").arg(channelbadge::ShortTypeText(mChannel)).arg(mChannel->GetChannelStripNumber() + 1));
    mUi->mMixChannelTextDisplay->SetText(mChannel->GetName().left(channelbadge::kNameLength));
    const bool main = channelbadge::IsMain(mChannel);
    // Exactly one of the two is visible while there is a mix. Setting both each time also undoes
    // the hiding done when there was none.
    mUi->mMainChannelTextDisplay->setVisible(main);
    mUi->mMixChannelWidget->setVisible(!main);
}
