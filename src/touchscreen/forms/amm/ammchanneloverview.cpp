/*
 * Draws one input's overview cell from five hidden switches and a bar. The switches serve as
 * storage: drivers write the mixer's On, Chair, Solo, Mute and Bypass into them, and a change runs
 * CheckState, which picks one row of the look table and applies its colours, text and bar style
 * together. The page adds the NOM mode through SetNOMMode and asks for CheckVisibility when the
 * input configuration changes.
 */
#include "touchscreen/forms/amm/ammchanneloverview.h"

#include "console/channels/channel.h"
#include "touchscreen/forms/amm/ammbindings.h"
#include "ui/constants/palette.h"
#include "ui/constants/styles.h"
#include "ui/constants/switchstyle.h"
#include "ui/controls/textdisplay.h"
#include "ui/controls/usercontroldriverwrapper.h"
#include "ui/images/ammimages.h"
#include "ui/images/sharedpixmaps.h"
#include "ui/managers/kivuimanagerholder.h"
#include "ui/meters/usercontrolmeter.h"
#include "ui/switches/switchcontroldriverwrapper.h"
#include "ui/switches/switchwidget.h"

namespace {

constexpr QColor kTransparent(0, 0, 0, 0);
constexpr int kCellMeterOffset = 2;

// One row of the status table: the first whose condition holds decides.
struct sStatusLook
{
    const QColor* mFrame;
    const QColor* mFill;
    const char* mLetter; // null: the input number
    const sFontAndColour* mText;
    bool mLit;
};

// The off and on looks have no letter, so the square shows the input number, grey or green. Solo
// and chair reverse the colours: a black letter on a coloured fill.
constexpr sStatusLook kOff { &COLOUR_0_0_0, &COLOUR_0_0_0, nullptr, &FC_SWIS_BLKCN_7_130_130_130, false };
constexpr sStatusLook kBypassed { &COLOUR_255_255_0, &COLOUR_0_0_0, "B", &FC_SWIS_BLKCN_7_255_255_0, false };
constexpr sStatusLook kMuted { &COLOUR_255_0_0, &COLOUR_0_0_0, "M", &FC_SWIS_BLKCN_7_255_0_0, false };
constexpr sStatusLook kOn { &COLOUR_20_224_20, &COLOUR_0_0_0, nullptr, &FC_SWIS_BLKCN_7_20_224_20, true };
constexpr sStatusLook kSolo { &COLOUR_0_0_0, &COLOUR_249_165_51, "S", &FC_SWIS_BLKCN_7_0_0_0, true };
constexpr sStatusLook kChair { &COLOUR_0_0_0, &COLOUR_20_224_20, "C", &FC_SWIS_BLKCN_7_0_0_0, true };

} // namespace

cAMMChannelOverview::cAMMChannelOverview(cChannel* channel, QWidget* parent)
    : cColouredWidget(parent, kTransparent)
    , mChannel(channel)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // The three are made in stacking order. The 11 x 11 fill lies inside the 13 x 13 frame and
    // leaves a one-pixel border, and the text comes last so that it is on top.
    mStatusFrame = new cColouredWidget(this, kTransparent);
    mStatusFrame->setGeometry(0, 66, 13, 13);
    mStatusFrame->setAttribute(Qt::WA_TransparentForMouseEvents);
    mStatusFill = new cColouredWidget(this, kTransparent);
    mStatusFill->setGeometry(1, 67, 11, 11);
    mStatusFill->setAttribute(Qt::WA_TransparentForMouseEvents);
    mStatusText = new cTextDisplay(QString(), &FC_SWIS_BLKCN_7_20_224_20, this);
    mStatusText->setGeometry(0, 65, 13, 15);
    mStatusText->setAttribute(Qt::WA_TransparentForMouseEvents);

    // The array holds the addresses of the members so that the loop can fill them in. It has to
    // run before the bindings table below, which copies the pointers.
    cSwitchWidget** switches[] = { &mOnSwitch, &mChairSwitch, &mSoloSwitch, &mMuteSwitch, &mBypassSwitch };
    for (cSwitchWidget** button : switches) {
        *button = new cSwitchWidget(this);
        (*button)->SetStyle(GREEN_LATCH_KEY_STYLE);
        (*button)->hide();
    }

    const int input = channel->GetChannelStripNumber();
    const QByteArray mixer = amm::MixerObjectName();
    const struct
    {
        cSwitchWidget* mSwitch;
        const char* mName;
        int mParameter;
    } bindings[] = {
        { mOnSwitch, "AMM Overview Input %d On Driver", amm::kOn + input },
        { mChairSwitch, "AMM Overview Input %d Chair Driver", amm::kChair + input },
        { mSoloSwitch, "AMM Overview Input %d Solo Driver", amm::kSolo + input },
        { mMuteSwitch, "AMM Overivew Mute %d Driver", amm::kMute + input },
        { mBypassSwitch, "AMM Overivew Bypass %d Driver ", amm::kBypass },
    };
    // The driver is made before the link that addresses it by name. CheckState also uses
    // mGainMeter, which is made further down, so these connections rely on driver values arriving
    // queued, after the constructor has finished.
    for (const auto& binding : bindings) {
        const QByteArray name = amm::DriverName(binding.mName, input);
        new cSwitchControlDriverWrapper(binding.mSwitch, name.constData());
        amm::LinkFromMixer(mixer, binding.mParameter, name.constData());
        connect(binding.mSwitch, &cSwitchWidget::StateChangedSignal, this, &cAMMChannelOverview::CheckState);
    }

    cAMMImages* images = cKivUIManagerHolder::Instance()->GetAMMImages();
    mGainMeter = new cUserControlMeter(this);
    mGainMeter->SetPixmaps(sharedpixmaps::FromImage(images->GetMeterTopEmpty()),
                           sharedpixmaps::FromImage(images->GetMeterTopFull()), kCellMeterOffset, kCellMeterOffset);
    mGainMeter->setGeometry(1, 0, 11, 62);
    const QByteArray gainName = amm::DriverName("AMM Overview Input %d Fader Driver", input);
    new cUserControlDriverWrapper({ CC_DISPLAY_DB_MINUS_INF, 1, false }, mGainMeter, gainName.constData(), 0x5800,
                                  0x8A00, 1, nullptr, eControlRepresentation::LINEAR);
    amm::LinkFromMixer(mixer, amm::kGain + input, gainName.constData());

    CheckVisibility();
    CheckState();
}

cAMMChannelOverview::~cAMMChannelOverview() = default;

void cAMMChannelOverview::SetNOMMode(bool nom)
{
    if (nom == mNOMMode)
        return;
    mNOMMode = nom;
    CheckState();
}

void cAMMChannelOverview::CheckVisibility()
{
    if (mChannel->GetChannelStripType() == 0) {
        hide();
        return;
    }
    // The page places cells by input index, so hiding the second of a pair leaves a gap and the
    // later cells keep their places.
    setVisible(!mChannel->IsStereo() || mChannel->IsFirstOfPair());
}

// The order of the tests is the priority. An input that is off and muted shows its grey number,
// not "M"; in NOM mode one with both solo and chair shows "S". Chair is the look that remains when
// no branch applies, and outside NOM mode solo and chair are never reached.
void cAMMChannelOverview::CheckState()
{
    const sStatusLook* look = &kChair;
    if (mOnSwitch->GetState() == 0)
        look = &kOff;
    else if (mBypassSwitch->GetState() != 0)
        look = &kBypassed;
    else if (mMuteSwitch->GetState() != 0)
        look = &kMuted;
    else if (!mNOMMode)
        look = &kOn;
    else if (mSoloSwitch->GetState() != 0)
        look = &kSolo;
    else if (mChairSwitch->GetState() == 0)
        look = &kOn;
    mStatusFrame->SetColour(*look->mFrame);
    mStatusFill->SetColour(*look->mFill);
    mStatusText->SetFontAndColour(look->mText);
    // The slot index counts from zero, so slot 11 shows "12".
    mStatusText->SetText(look->mLetter != nullptr ? QString::fromLatin1(look->mLetter)
                                                  : QStringLiteral("%1").arg(int(mChannel->GetSlotIndex()) + 1));
    mGainMeter->SetStyleIndex(look->mLit ? 0 : 1);
}
