/*
 * Edits the name and backlight colour of one channel through a popup on a page's local layer.
 * Setup must come first, because it creates the widgets that the other methods use; ChangeChannel
 * then picks the channel. Edits are written to the channel only, and the widgets follow when the
 * channel's change notices arrive through ChannelNameChanged and ChannelColourChanged.
 */
#include "touchscreen/names/nameandcolourpopup.h"

#include "console/channels/channel.h"
#include "touchscreen/names/nameeditwidget.h"
#include "ui/constants/styles.h"
#include "ui/constants/uitranslators.h"
#include "ui/framework/formbase.h"
#include "ui/utility/kivuiutility.h"
#include "ui_nameandcolourpopup.h"

namespace {

// The monitor strips, whose names are not edited here.
bool IsMonitorStrip(eChannelStripType type)
{
    return type == STRIP_MONO_WEDGE || type == STRIP_STEREO_IEM;
}

} // namespace

cNameAndColourPopup::cNameAndColourPopup(QWidget* parent)
    : QWidget(parent)
    , mUi(std::make_unique<Ui::cNameAndColourPopup>())
{
    SetHelpLinks(QStringLiteral("NameAndColourPopup"));
    hide();
}

cNameAndColourPopup::~cNameAndColourPopup() = default;

void cNameAndColourPopup::Setup(cFormBase* form)
{
    // A second call would build the widgets and connections again, so the first page stays in use.
    if (mSetUp)
        return;
    mForm = form;
    mUi->setupUi(this);
    mUi->mMainPanel->SetStyle(3, true);
    mUi->mNameAndColourPanel->SetStyle(7, true);
    mUi->mNameAndColourPanel->SetCornerRadius(6);
    mUi->mNameAndColourPanel->SetBorderColour(QColor(255, 255, 255));
    mUi->mColourBackground->SetStyle(3, true);
    mUi->mNameDisplay->SetFontAndColour(&FC_SWIS_BLKCN_13_255_255_255);
    mUi->mColourSelect->SetButtonSize(50);
    mUi->mBackSwitch->SetStyle(RED_KEY_STYLE);
    mUi->mBackSwitch->SetMomentary(true);
    mUi->mBackSwitch->SetLabel(cUICommonTr::tr("Close", "Button label"), &FC_SWIS_BLKCN_12_255_255_255,
                               &FC_SWIS_BLKCN_12_0_0_0, &FC_SWIS_BLKCN_12_128_128_128);
    mUi->mChannelNameWidget->SetQuickNameType(QUICK_NAME_CHANNEL);
    mUi->mNameDisplay->SetText(QString());

    connect(mUi->mColourSelect, &cChannelColourSelectWidget::UserColourSelection, this,
            &cNameAndColourPopup::ColourSelectionChange);
    connect(mUi->mBackSwitch, &cSwitchWidget::Released, this, &cNameAndColourPopup::BackSwitchPressed);
    connect(mUi->mChannelNameWidget, &cNameEditWidget::NameApplied, this, &cNameAndColourPopup::Apply);
    connect(mUi->mChannelNameWidget, &cNameEditWidget::Close, this, &cNameAndColourPopup::Close);
    // Qt delays the resize event of a hidden widget until it is shown, but Open needs the
    // rectangle before that, so it is worked out here.
    CentreGeometry();
    mSetUp = true;
}

void cNameAndColourPopup::CentreGeometry()
{
    // Centres the popup on the point (400, 300): a size of 500 x 400 gives the top left corner
    // (150, 100).
    mGeometry = QRect(400 - width() / 2, 300 - height() / 2, width(), height());
}

void cNameAndColourPopup::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    CentreGeometry();
}

void cNameAndColourPopup::Open()
{
    if (!mForm)
        return;
    // The layer gets the rectangle as it is now; a later resize updates mGeometry but does not
    // place the popup again.
    mForm->AddToLocalLayer(this, mGeometry, eUILayer(kLayer), true);
    show();
}

void cNameAndColourPopup::Close()
{
    if (!mForm)
        return;
    hide();
    mForm->RemoveFromLocalLayer(this);
}

QString cNameAndColourPopup::GetTitleText() const
{
    if (!mChannel)
        return QString();
    const eChannelStripType type = mChannel->GetChannelStripType();
    const int number = mChannel->GetChannelStripNumber();
    QString text = mChannel->GetName() + QLatin1Char('\n');
    text += QStringLiteral("%1 ").arg(cKivUIUtility::GetShortChannelTypeName(type, true));
    // Strip numbers count from 0 and are shown from 1. A stereo input covers two channel numbers,
    // so strip number 4 reads "5/6", while a mono one reads "5". The pattern is translatable so
    // that a language can reorder the two numbers.
    if (mChannel->IsStereo() && type == STRIP_INPUT)
        text += cUIArgumentOrderTr::tr("%1/%2",
                                       "Stereo channel separator - %1:Left channel number, %2:Right channel number")
                    .arg(number + 1)
                    .arg(number + 2);
    else
        text += QStringLiteral("%1").arg(number + 1);
    return text;
}

void cNameAndColourPopup::UpdateTitle()
{
    if (mSetUp)
        mUi->mNameDisplay->SetText(GetTitleText());
}

void cNameAndColourPopup::ChangeChannel(cChannel* channel)
{
    // A null channel leaves the previous one selected. Since mChannel is set only after Setup, a
    // non-null mChannel also tells the notice handlers that the widgets exist.
    if (!channel || !mSetUp)
        return;
    // Set before UpdateTitle, which reads the title from mChannel.
    mChannel = channel;
    UpdateTitle();
    mUi->mNameAndColourPanel->SetBorderColour(channel->GetColour());
    mUi->mColourSelect->SetSelectedColour(channel->GetLCDBacklightColour());
    mUi->mChannelNameWidget->SetName(channel->GetName());
    mUi->mChannelNameWidget->setVisible(!IsMonitorStrip(channel->GetChannelStripType()));
}

void cNameAndColourPopup::ChannelNameChanged(QString, cChannel* channel)
{
    // Notices about channels other than the selected one are dropped.
    if (!mChannel || channel != mChannel)
        return;
    UpdateTitle();
    // This replaces the text on the keyboard, including a name that is typed but not yet applied.
    mUi->mChannelNameWidget->SetName(mChannel->GetName());
}

void cNameAndColourPopup::ChannelColourChanged(eLCDBacklightColours colour, QColor qcolour, cChannel* channel)
{
    if (!mChannel || channel != mChannel)
        return;
    mUi->mNameAndColourPanel->SetBorderColour(qcolour);
    mUi->mColourSelect->SetSelectedColour(colour);
}

void cNameAndColourPopup::ColourSelectionChange(eLCDBacklightColours colour)
{
    // The choice is remembered even when no channel is selected.
    mLastColour = colour;
    if (mChannel)
        mChannel->SetLCDBacklightColour(colour);
}

void cNameAndColourPopup::Apply(QString name)
{
    // Limits the name for direct callers too: "Kick Drum" becomes "Kick Dru".
    if (mChannel)
        mChannel->SetName(name.left(cNameEditWidget::kMaximumNameLength));
}

void cNameAndColourPopup::ResetName()
{
    if (mChannel)
        mChannel->ResetName();
}

void cNameAndColourPopup::BackSwitchPressed()
{
    Close();
}

void cNameAndColourPopup::ExternalCloseRequest(QPoint point)
{
    // Presses inside the popup's own rectangle are ignored, so only one outside it closes the
    // popup.
    if (!mGeometry.contains(point))
        Close();
}
