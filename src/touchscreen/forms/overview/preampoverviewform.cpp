/*
 * Shows where the selected channel gets its signal and, where they apply, the preamp values and
 * the high-pass filter. Values reach the fields through drivers that CreateControls makes and
 * LinkControls binds to the channel selector, in that order, since LinkControls uses most drivers
 * without a null test. The source text and the visible panels depend on the channel object
 * instead: ChangeChannel moves one signal connection from the old channel to the new one, and
 * RecievePointUpdated refreshes the text and the preamp panel.
 */
#include "touchscreen/forms/overview/preampoverviewform.h"

#include "console/channels/channel.h"
#include "console/routing/audiosendpoint.h"
#include "console/sockets/socket.h"
#include "model/selection/channelselectorparameters.h"
#include "net/core/registryrouter.h"
#include "net/core/systembuilder.h"
#include "net/records/valueformat.h"
#include "touchscreen/forms/overview/overviewtilehelpers.h"
#include "ui/constants/styles.h"
#include "ui/controls/externalcontrollermanagerbase.h"
#include "ui/controls/textdisplay.h"
#include "ui/controls/usercontroldriverwrapper.h"
#include "ui/controls/valuewidget.h"
#include "ui/controls/vxccexponentswitcher.h"
#include "ui/controls/vxccvalueinterpreterqobject.h"
#include "ui/eqgraphs/hpfband.h"
#include "ui/eqgraphs/parametricwidget.h"
#include "ui/eqgraphs/parametricwidgetdriver.h"
#include "ui/managers/kivuimanagerholder.h"
#include "ui/switches/switchcontroldriverwrapper.h"
#include "ui/switches/switchwidget.h"
#include "ui/widgets/labeledcomponent.h"
#include "ui/widgets/styledpanel.h"
#include "ui_preampoverviewform.h"

#include <QCoreApplication>

namespace {

constexpr cParameterMethod kPreampHPFFrequency = sChannelSelectorParameters::kHPFFrequency;
constexpr cParameterMethod kPreampGain = sChannelSelectorParameters::kPreAmpGain;
constexpr cParameterMethod kPreampTrim = sChannelSelectorParameters::kTrim;
constexpr cParameterMethod kPreamp48V = sChannelSelectorParameters::kPhantomPower;
constexpr cParameterMethod kPreampPad = sChannelSelectorParameters::kPad;
constexpr cParameterMethod kPreampPolarity = sChannelSelectorParameters::kPolarity;
// The compact value box (a translucent dark box, 60 x 25); the texts stay centred in it.
constexpr int kPreampCompactBox = 2;
// The pad's offset as the gain display takes it: exponent / 256 dB, so -20 dB.
constexpr double kPreampPadExponent = -5120.0;

// Takes its own copy, as QString::remove edits in place: "Local, 5" becomes "Local 5".
QString WithoutCommas(QString text)
{
    return text.remove(QLatin1Char(','));
}

} // namespace

cPreampOverviewForm::cPreampOverviewForm(QWidget* parent)
    : QWidget(parent)
    , mUi(new Ui_cPreampOverviewForm)
{
    mUi->setupUi(this);
}

cPreampOverviewForm::~cPreampOverviewForm()
{
    delete mUi;
    mUi = nullptr;
}

void cPreampOverviewForm::Setup(const QString& pageType, const QString& title)
{
    CreateControls(pageType, title);
    LinkControls();
    cKivUIManagerHolder* holder = cKivUIManagerHolder::Instance();
    connect(holder, &cKivUIManagerHolder::ChannelChanged, this, &cPreampOverviewForm::ChangeChannel);
    // Applies the channel selected before the connection was made; null leaves the tile unchanged.
    ChangeChannel(holder->GetSelectedChannel());
}

// Makes a value field together with the driver that feeds it. The field is returned and the driver
// goes out through `driver`, which must not be null; `lower` and `upper` are the driver's raw
// limits.
cValueWidget* cPreampOverviewForm::MakeValue(eCCDisplayType displayType, int decimals, const QByteArray& name, UWORD lower,
                                             UWORD upper, cUserControlDriverWrapper** driver)
{
    auto* field = new cValueWidget(&FC_SWIS_BLKCN_12_255_255_255, kPreampCompactBox, this);
    // The field covers part of the tile and must not take the press that is meant for the tile.
    overviewtile::PassPresses(field);
    *driver = new cUserControlDriverWrapper(sVXCCFormat { displayType, decimals, false }, field, name.constData(), lower, upper, 0,
                                            cExternalControllerManagerBase::GetInstalled(),
                                            eControlRepresentation::LINEAR);
    // The field gets its values by way of the interpreter; if the driver has none, the field stays
    // unconnected.
    if ((*driver)->GetValueInterpreter() != nullptr)
        field->ConnectValueInterpreter((*driver)->GetValueInterpreter());
    return field;
}

void cPreampOverviewForm::CreateControls(const QString& pageType, const QString& title)
{
    Ui_cPreampOverviewForm& ui = *mUi;
    overviewtile::SetUpPanel(ui.mPanel, title);

    // The graph gets no name for a parametric part, only one for its high-pass part, and
    // LinkControls accordingly asks for its HPF driver alone.
    ui.mHPFGraph->Setup(nullptr, kPEQModePreamp, overviewtile::Named("%s Preamp HPF Graph", pageType).constData());
    ui.mHPFGraph->SetAlternateGridColour(true);
    ui.mHPFGraph->setEnabled(false);
    ui.mHPFGraph->SetFillSeparateCurves(false);
    // This field already exists in the layout, so MakeValue, which creates a new one, cannot be
    // used; the steps are the same.
    ui.mHPFValue->Setup(&FC_SWIS_BLKCN_12_255_255_255, kPreampCompactBox);
    overviewtile::PassPresses(ui.mHPFValue);
    mFreqDriver = new cUserControlDriverWrapper({ CC_DISPLAY_LOG_FREQUENCY, 0, false }, ui.mHPFValue,
                                                overviewtile::Named("%s Preamp Freq Textfield", pageType).constData(),
                                                0x29CB, 0xA162, 0, cExternalControllerManagerBase::GetInstalled(),
                                                eControlRepresentation::LINEAR);
    if (mFreqDriver->GetValueInterpreter() != nullptr)
        ui.mHPFValue->ConnectValueInterpreter(mFreqDriver->GetValueInterpreter());

    // The raw trim range is even around 0x8000: 0x8000 - 0x1800 = 0x6800 and 0x8000 + 0x1800 =
    // 0x9800.
    mTrimField = MakeValue(CC_DISPLAY_DB_MINUS_INF_CLEAN_ZERO, 1,
                           overviewtile::Named("%s Preamp Trim Textfield", pageType), 0x6800, 0x9800, &mTrimDriver);
    ui.mTrimValue->Setup(overviewtile::CommonText("Trim", "Processing control"), &FC_SWIS_BLKCN_12_255_255_255,
                         mTrimField, 2, 0);
    // These limits leave the pad out; it is handled by the switcher below.
    mGainField = MakeValue(CC_DISPLAY_DB_WITH_OFFSET, 0, overviewtile::Named("%s Preamp Gain Textfield", pageType),
                           0x8500, 0xBC00, &mGainDriver);
    ui.mGainValue->Setup(overviewtile::CommonText("Gain", "Processing control"), &FC_SWIS_BLKCN_12_255_255_255,
                         mGainField, 2, 0);
    // The pad changes how the gain is displayed, through the exponent of the gain's interpreter:
    // 0.0 without the pad and -5120 / 256 = -20 dB with it, so a gain shown as 30 dB reads 10 dB.
    // Without an interpreter mPadSwitcher stays null.
    if (mGainDriver->GetValueInterpreter() != nullptr) {
        // Held until the end of this block, so it covers the whole construction of the switcher.
        cRegistryLocker locker;
        mPadSwitcher =
            new cVXCCExponentSwitcher(overviewtile::Named("%s Preamp Pad Exponent Switcher", pageType).constData(),
                                      mGainDriver->GetValueInterpreter(), 0.0, kPreampPadExponent, this);
    }

    // All three label styles are the same, so the text keeps its colour whichever of them the
    // switch uses.
    ui.mPolaritySwitch->SetLabel(QString(), overviewtile::CommonText("Pol -", "Processing control"),
                                 &FC_SWIS_BLKCN_12_225_200_0, &FC_SWIS_BLKCN_12_225_200_0, &FC_SWIS_BLKCN_12_225_200_0);
    overviewtile::PassPresses(ui.mPolaritySwitch);
    mPolarityDriver = new cSwitchControlDriverWrapper(
        ui.mPolaritySwitch, overviewtile::Named("%s Preamp Polarity Switch", pageType).constData());
    ui.m48VSwitch->SetLabel(QString(), overviewtile::CommonText("48V", "Processing control"),
                            &FC_SWIS_BLKCN_12_200_50_50, &FC_SWIS_BLKCN_12_200_50_50, &FC_SWIS_BLKCN_12_200_50_50);
    overviewtile::PassPresses(ui.m48VSwitch);
    m48VDriver =
        new cSwitchControlDriverWrapper(ui.m48VSwitch, overviewtile::Named("%s Preamp 48V Switch", pageType).constData());
    ui.mSourceDescription->SetFontAndColour(&FC_SWIS_BLKCN_12_255_255_255);
}

// Binds to the selector and not to a channel, so ChangeChannel has no links to renew.
void cPreampOverviewForm::LinkControls()
{
    const QByteArray selectorName = overviewtile::ChannelSelector();
    const char* selector = selectorName.constData();
    if (cHPFWidgetDriver* hpf = mUi->mHPFGraph->HPFDriver()) {
        hpf->LinkFromSelector(selector, false);
    }
    mFreqDriver->Link(selector, cParameterMethod(kPreampHPFFrequency), 0);
    mTrimDriver->Link(selector, cParameterMethod(kPreampTrim), 0);
    mGainDriver->Link(selector, cParameterMethod(kPreampGain), 0);
    // Null if the gain driver had no value interpreter.
    if (mPadSwitcher != nullptr)
        mPadSwitcher->Link(selector, cParameterMethod(kPreampPad), 0);
    mPolarityDriver->Link(selector, cParameterMethod(kPreampPolarity), 0, 1);
    m48VDriver->Link(selector, cParameterMethod(kPreamp48V), 0, 1);
}

void cPreampOverviewForm::ChangeChannel(cChannel* channel)
{
    // An ignored channel leaves the former one shown and its signal connected.
    if (channel == nullptr || (channel->GetSlotType() != SLOT_INPUT && channel->GetSlotType() != SLOT_MIX))
        return;
    mUi->mHPFPanel->setVisible(channel->GetSlotType() == SLOT_INPUT);
    // RecievePointUpdated would ignore the old channel anyway, but without the disconnect each
    // return to a channel would add another connection, and one re-patch would then run the update
    // several times.
    if (mChannel != nullptr)
        disconnect(mChannel, &cChannel::ChannelStartRecievePointUpdated, this, &cPreampOverviewForm::RecievePointUpdated);
    mChannel = channel;
    // A direct connection runs the slot inside the emit, so the tile is up to date when the emit
    // returns.
    connect(mChannel, &cChannel::ChannelStartRecievePointUpdated, this, &cPreampOverviewForm::RecievePointUpdated,
            Qt::DirectConnection);
    // Shows the present source, which the signal would not report. mChannel must be set before
    // this, because the slot drops any other channel.
    RecievePointUpdated(channel);
}

QString cPreampOverviewForm::SourceText(const cChannel* channel)
{
    const cAudioSendPoint* source = channel->GetInputSource();
    if (source == nullptr)
        return QString();
    const cChannel* partner = channel->GetStereoPartner();
    const cAudioSendPoint* partnerSource = partner != nullptr ? partner->GetInputSource() : nullptr;
    // The partner counts only if it has a source itself, and a source of type SOURCE_MUTED_CHANNEL
    // counts as none; in both cases the channel's own name stands alone.
    return SourceText(source->GetDescription(), channel->IsStereo() && partnerSource != nullptr,
                      source->GetSourceType() == SOURCE_MUTED_CHANNEL,
                      partnerSource != nullptr ? partnerSource->GetDescription() : QString());
}

// For a stereo pair with "Local, 5" and "Local, 6", `left` is "Local 5", the comma is at index 5
// and mid(7) gives "6", so the text is "Local 5/6".
QString cPreampOverviewForm::SourceText(const QString& own, bool stereo, bool none, const QString& partner)
{
    const QString left = WithoutCommas(own);
    if (!stereo || none)
        return left;
    const int comma = partner.indexOf(QLatin1Char(','));
    // A partner name without a comma has no separate number to add.
    if (comma < 0)
        return left;
    // comma + 2 skips the comma and the one character after it. The two-argument arg() fills both
    // places in one pass, so a "%2" inside a source name is not replaced, and a translation may
    // swap the order.
    return QCoreApplication::translate("cUIArgumentOrderTr", "%1/%2",
                                       "Stereo channel separator - %1:Left channel number, %2:Right channel number")
        .arg(left, partner.mid(comma + 2));
}

void cPreampOverviewForm::RecievePointUpdated(cChannel* channel)
{
    // Drops null and any channel other than the one shown.
    if (channel == nullptr || channel != mChannel)
        return;
    mUi->mSourceDescription->SetText(SourceText(channel));
    // The parent type is tested first, and the cast gives null if the parent is not a cSocket
    // after all. No source, another kind of parent and a socket without a preamp thus all hide the
    // panel.
    const cAudioSendPoint* source = channel->GetInputSource();
    const cSocket* socket = source != nullptr && source->GetParentType() == PARENT_SOCKET
                                ? dynamic_cast<const cSocket*>(source->GetParent())
                                : nullptr;
    mUi->mPreampPanel->setVisible(socket != nullptr && socket->HasPreamp());
}
