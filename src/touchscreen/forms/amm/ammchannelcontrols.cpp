/*
 * Builds one input's column and keeps its look in step with the mixer. The constructor makes the
 * widgets, ties switches, fader and bar to mixer parameters by driver name, then runs the check
 * slots once so that the column starts from a consistent state. After that, changes arrive as
 * switch signals: On enables Chair and Solo, while mute, bypass and the hidden network On decide
 * whether the bar is lit and what lies over it. CheckStereo chooses between the stereo, NOM and
 * gain-sharing layouts from the values the setters stored in mShown and mNOMMode.
 */
#include "touchscreen/forms/amm/ammchannelcontrols.h"

#include "console/channels/channel.h"
#include "touchscreen/forms/amm/ammbindings.h"
#include "touchscreen/forms/amm/ammfaderstyle.h"
#include "ui/constants/palette.h"
#include "ui/constants/styles.h"
#include "ui/controls/externalcontrollermanagerbase.h"
#include "ui/controls/textdisplay.h"
#include "ui/controls/twintextwidget.h"
#include "ui/controls/usercontroldriverwrapper.h"
#include "ui/controls/vxccvalueinterpreterqobject.h"
#include "ui/images/ammimages.h"
#include "ui/images/sharedpixmaps.h"
#include "ui/images/switchimages.h"
#include "ui/managers/kivuimanagerholder.h"
#include "ui/meters/usercontrolmeter.h"
#include "ui/switches/switchcontroldriverwrapper.h"
#include "ui/switches/switchwidget.h"
#include "ui/widgets/faderwidget.h"
#include "ui/widgets/imagewidget.h"

namespace {

// The bar is 29 x 165. In NOM mode it spans x 31 to 60, near the middle of the column, and ends at
// y 235, just above the Solo switch at 239. In gain-sharing mode it moves right to x 55 to leave
// room for the fader at x 9.
constexpr QPoint kNOMMeter(31, 70);
constexpr QPoint kGainSharingMeter(55, 70);
// In NOM mode the 24 x 24 speaker stands right of the bar. In gain-sharing mode it takes the place
// of the Solo switch, which CheckStereo hides there.
constexpr QPoint kNOMSpeaker(65, 140);
constexpr QPoint kGainSharingSpeaker(34, 239);
constexpr int kColumnMeterOffset = 9;
constexpr UWORD kPriorityLowest = 0x7100;
constexpr UWORD kPriorityHighest = 0x8F00;
// The overview cell passes the same two limits as literals. Change them together, or the two bars
// of one input will stand at different heights for the same gain.
constexpr UWORD kGainLowest = 0x5800;
constexpr UWORD kGainHighest = 0x8A00;
constexpr sFontAndColour kPriorityValueStyle { &FD_SWIS_CN_9, &COLOUR_41_199_255 };
constexpr sFontAndColour kPriorityUnitStyle { &FD_SWIS_CN_6, &COLOUR_41_199_255 };

cAMMImages* Images()
{
    return cKivUIManagerHolder::Instance()->GetAMMImages();
}

} // namespace

cAMMChannelControls::cAMMChannelControls(cChannel* channel, QWidget* parent)
    : cColouredWidget(parent, COLOUR_165_174_189)
    , mChannel(channel)
{
    const int input = channel->GetChannelStripNumber();
    cAMMImages* images = Images();
    cSwitchImages* onOff = images->GetOnOffSwitchImages();

    mOnSwitch = MakeSwitch(QPoint(25, 6), QSize(42, 28), onOff, false);
    // Nothing shows this switch again, so it can't be pressed and changes only through its driver.
    // It receives the same On parameter as mOnSwitch and feeds the bar through NetworkCheckOn.
    mNetworkOnSwitch = MakeSwitch(QPoint(1, 1), QSize(42, 28), onOff, true);
    mMuteSwitch = MakeSwitch(QPoint(1, 1), QSize(42, 28), onOff, true);
    mMuteIndicator = new cImageWidget(this);
    mMuteIndicator->setGeometry(QRect(kNOMSpeaker, QSize(24, 24)));
    mMuteIndicator->SetImage(images->GetSpeakerOff(), cImageWidget::SCALE_TOP_LEFT);
    mMuteIndicator->hide();
    mBypassSwitch = MakeSwitch(QPoint(1, 1), QSize(42, 28), onOff, true);
    mChairSwitch = MakeSwitch(QPoint(16, 40), QSize(60, 25), images->GetChairSwitchImages(), false);

    mGainMeter = new cUserControlMeter(this);
    mGainMeter->setGeometry(QRect(kNOMMeter, QSize(29, 165)));
    mGainMeter->SetPixmaps(sharedpixmaps::FromImage(images->GetMeterMainEmpty()),
                           sharedpixmaps::FromImage(images->GetMeterMainFull()), kColumnMeterOffset, kColumnMeterOffset);
    // Made after the bar and given its geometry, so it lies exactly over it.
    mBypassedOverlay = new cImageWidget(this);
    mBypassedOverlay->setGeometry(mGainMeter->geometry());
    mBypassedOverlay->SetImage(images->GetMeterMainBypassed(), cImageWidget::SCALE_TOP_LEFT);
    mBypassedOverlay->hide();

    mPriorityFader = new cFaderWidget(this);
    cAMMFaderStyle::Apply(mPriorityFader);
    mPriorityFader->move(9, 72);
    mPriorityValue = new cTwinTextWidget(&kPriorityValueStyle, &kPriorityUnitStyle, mPriorityFader);
    mPriorityValue->setGeometry(5, 11, 28, 20);
    // The value text is a child of the fader and lies on top of it; without this attribute it
    // would take touches meant for the fader.
    mPriorityValue->setAttribute(Qt::WA_TransparentForMouseEvents);

    mPriorityLabel = MakeLabel(tr("Priority"), QRect(9, 43, 40, 15), &FC_SWIS_BLKCN_8_0_0_0);
    mLevelLabel = MakeLabel(tr("Level"), QRect(9, 57, 40, 15), &FC_SWIS_BLKCN_8_0_0_0);
    mFaderLabel = MakeLabel(tr("Fader"), QRect(52, 43, 40, 15), &FC_SWIS_BLKCN_8_0_0_0);
    mGainLabel = MakeLabel(tr("Gain"), QRect(52, 57, 40, 15), &FC_SWIS_BLKCN_8_0_0_0);
    mStereoInputsLabel = MakeLabel(tr("Stereo Inputs"), QRect(5, 120, 82, 15), &FC_SWIS_BLKCN_10_0_0_0);
    mCannotBeLabel = MakeLabel(tr("cannot be"), QRect(5, 135, 82, 15), &FC_SWIS_BLKCN_10_0_0_0);
    mControlledLabel = MakeLabel(tr("controlled"), QRect(5, 150, 82, 15), &FC_SWIS_BLKCN_10_0_0_0);

    mSoloSwitch = MakeSwitch(QPoint(16, 239), QSize(60, 25), images->GetSoloSwitchImages(), false);
    auto* nameBox = new cImageWidget(this);
    nameBox->SetImage(images->GetChannelNameBox(), cImageWidget::SCALE_FIXED_SIZE);
    nameBox->move(6, 270);
    mDescription = MakeLabel(QString(), QRect(10, 270, 72, 22), &FC_SWIS_BLKCN_9_20_224_20);

    // Drivers, in the order the mixer is linked.
    const QByteArray mixer = amm::MixerObjectName();
    // The parameter is passed separately from the input because not all of them are offset by the
    // input: the bypass is one parameter for the whole mixer.
    const auto linkSwitch = [&mixer](cSwitchWidget* control, const char* format, int input, int parameter) {
        const QByteArray name = amm::DriverName(format, input);
        auto* wrapper = new cSwitchControlDriverWrapper(control, name.constData());
        wrapper->Link(mixer.constData(), amm::Method(parameter), 0, 1);
    };
    linkSwitch(mOnSwitch, "AMMChannelControls Input %d On Driver", input, amm::kOn + input);
    linkSwitch(mNetworkOnSwitch, "AMMChannelControls Invisible Input %d On Driver", input, amm::kOn + input);
    linkSwitch(mChairSwitch, "AMMChannelControls Input %d Chair Driver", input, amm::kChair + input);
    const QByteArray priorityName = amm::DriverName("AMMChannelControls Input %d Priority Driver", input);
    // The fader is given the installed controller manager so that a console control can be tied to
    // it. The gain bar further down gets nullptr, as it only displays.
    auto* priority = new cUserControlDriverWrapper({ CC_DISPLAY_DB_MINUS_INF, 0, true }, mPriorityFader,
                                                   priorityName.constData(), kPriorityLowest, kPriorityHighest, 0,
                                                   cExternalControllerManagerBase::GetInstalled(),
                                                   eControlRepresentation::LINEAR);
    priority->Link(mixer.constData(), amm::Method(amm::kPriority + input), 0);
    if (priority->GetValueInterpreter() != nullptr)
        mPriorityValue->ConnectValueInterpreter(priority->GetValueInterpreter());
    linkSwitch(mSoloSwitch, "AMMChannelControls Input %d Solo Driver", input, amm::kSolo + input);
    const QByteArray gainName = amm::DriverName("AMMChannelControls Input %d Fader Driver", input);
    new cUserControlDriverWrapper({ CC_DISPLAY_DB_MINUS_INF, 1, false }, mGainMeter, gainName.constData(),
                                  kGainLowest, kGainHighest, 1, nullptr, eControlRepresentation::LINEAR);
    // The link addresses the driver by name, so the driver has to be made first.
    amm::LinkFromMixer(mixer, amm::kGain + input, gainName.constData());
    linkSwitch(mMuteSwitch, "AMMChannelControls Mute %d Driver", input, amm::kMute + input);
    // The columns share this parameter, yet the driver name still carries the input number so that
    // the names differ.
    linkSwitch(mBypassSwitch, "AMMChannelControls Bypass %d Driver ", input, amm::kBypass);

    connect(channel, &cChannel::ChannelNameChanged, this, &cAMMChannelControls::SetDescription);
    connect(mOnSwitch, &cSwitchWidget::StateChangedSignal, this, &cAMMChannelControls::CheckOn);
    connect(mNetworkOnSwitch, &cSwitchWidget::StateChangedSignal, this, &cAMMChannelControls::NetworkCheckOn);
    // CheckStereo changes only the visibility of the Chair switch and not its state, so this
    // connection can't trigger itself.
    connect(mChairSwitch, &cSwitchWidget::StateChangedSignal, this, &cAMMChannelControls::CheckStereo);
    connect(mMuteSwitch, &cSwitchWidget::StateChangedSignal, this, &cAMMChannelControls::CheckMuteVisbility);
    connect(mBypassSwitch, &cSwitchWidget::StateChangedSignal, this, &cAMMChannelControls::BypassedChanged);

    // Signals report only changes, so the starting state is applied by hand. mShown is still
    // false, which keeps the column hidden until SetShown(true).
    SetDescription();
    CheckStereo();
    CheckOn();
    NetworkCheckOn();
}

cAMMChannelControls::~cAMMChannelControls() = default;

cSwitchWidget* cAMMChannelControls::MakeSwitch(QPoint at, QSize size, cSwitchImages* images, bool hidden)
{
    auto* button = new cSwitchWidget(this);
    button->SetSwitchImages(images);
    button->setGeometry(QRect(at, size));
    if (hidden)
        button->hide();
    return button;
}

cTextDisplay* cAMMChannelControls::MakeLabel(const QString& text, QRect geometry, const sFontAndColour* style)
{
    auto* label = new cTextDisplay(text, style, this);
    label->setGeometry(geometry);
    return label;
}

// CheckStereo addresses this list by position, so adding or moving a label here also means
// changing the loop limits 0 to 3 and 4 to 6 there.
QList<cTextDisplay*> cAMMChannelControls::GetLabels() const
{
    return { mPriorityLabel, mLevelLabel, mFaderLabel, mGainLabel, mStereoInputsLabel, mCannotBeLabel,
             mControlledLabel };
}

// The layout is worked out again even when the value is unchanged. The form relies on this to
// apply a new mode or input configuration to columns already on show.
void cAMMChannelControls::SetShown(bool shown)
{
    mShown = shown;
    CheckStereo();
}

// A stereo pair takes one column: the first input keeps it and the second counts as hidden.
bool cAMMChannelControls::IsHiddenStrip() const
{
    return mChannel->GetChannelStripType() == 0 || (mChannel->IsStereo() && !mChannel->IsFirstOfPair());
}

void cAMMChannelControls::CheckStereo()
{
    // The children can stay as they are, since they disappear with the column; a later call for a
    // usable strip sets them again.
    if (IsHiddenStrip()) {
        hide();
        return;
    }
    setVisible(mShown);
    const QList<cTextDisplay*> labels = GetLabels();
    if (mChannel->IsStereo()) {
        for (int i = 4; i < 7; ++i)
            labels[i]->show();
        mOnSwitch->hide();
        mGainMeter->hide();
        mChairSwitch->hide();
        // The fader gives up its controller connection before it disappears, so that no console
        // control stays tied to something the user can't see.
        mPriorityFader->PublicRequestDisconnection();
        mPriorityFader->hide();
        for (int i = 0; i < 4; ++i)
            labels[i]->hide();
        mSoloSwitch->hide();
        mBypassedOverlay->hide();
        return;
    }
    for (int i = 4; i < 7; ++i)
        labels[i]->hide();
    mOnSwitch->show();
    mGainMeter->show();
    if (mNOMMode) {
        mChairSwitch->show();
        mPriorityFader->PublicRequestDisconnection();
        mPriorityFader->hide();
        for (int i = 0; i < 4; ++i)
            labels[i]->hide();
        mSoloSwitch->show();
        mGainMeter->move(kNOMMeter);
        mMuteIndicator->move(kNOMSpeaker);
    } else {
        mChairSwitch->hide();
        mPriorityFader->show();
        for (int i = 0; i < 4; ++i)
            labels[i]->show();
        mSoloSwitch->hide();
        mGainMeter->move(kGainSharingMeter);
        mMuteIndicator->move(kGainSharingSpeaker);
    }
    // Copied only now, after the move; taken earlier, the overlay would stay at the other mode's
    // position.
    mBypassedOverlay->setGeometry(mGainMeter->geometry());
}

// Style index 0 is the lit bar and 1 the unlit one. The bar is lit only when the input is on, not
// muted and the mixer is not bypassed: on but muted gives 1, on with neither gives 0.
void cAMMChannelControls::CheckMuteVisbility()
{
    const bool muted = mMuteSwitch->GetState() != 0;
    // A stereo column shows no bar, so the speaker stays hidden there even while the input is
    // muted.
    mMuteIndicator->setVisible(muted && !mChannel->IsStereo());
    bool unlit = false;
    if (muted)
        unlit = true;
    else if (mBypassSwitch->GetState() != 0)
        unlit = true;
    else
        unlit = mOnSwitch->GetState() == 0;
    mGainMeter->SetStyleIndex(unlit ? 1 : 0);
}

void cAMMChannelControls::BypassedChanged()
{
    mBypassedOverlay->setVisible(mBypassSwitch->GetState() != 0 && !mChannel->IsStereo());
    // The bar's look depends on the bypass too: a bypass that arrives after the input's On would
    // otherwise leave it lit.
    CheckMuteVisbility();
}

void cAMMChannelControls::SetDescription()
{
    // The name is cut to five characters: number "12" and name "Guitar" give "12: Guita". The
    // two-argument arg replaces both markers in one pass, so a name containing "%1" appears as
    // typed.
    mDescription->SetText(QStringLiteral("%1: %2").arg(mChannel->GetNumberString(), mChannel->GetName().left(5)));
}

void cAMMChannelControls::CheckOn()
{
    const bool on = mOnSwitch->GetState() != 0;
    mChairSwitch->setEnabled(on);
    mSoloSwitch->setEnabled(on);
}

// While muted or bypassed, the look is left to CheckMuteVisbility, which keeps the bar unlit
// whatever On says. Otherwise the hidden switch decides: state 0 gives index 1, any other state
// index 0.
void cAMMChannelControls::NetworkCheckOn()
{
    if (mMuteSwitch->GetState() != 0 || mBypassSwitch->GetState() != 0) {
        CheckMuteVisbility();
        return;
    }
    mGainMeter->SetStyleIndex(mNetworkOnSwitch->GetState() == 0 ? 1 : 0);
}
