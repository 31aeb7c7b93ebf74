/*
 * Shows one channel's delay time as text, with a "Bypassed" mark beside it. The time and the
 * bypass are linked straight to the channel's own processing object, so every channel change must
 * undo the old links, by the name remembered from linking, before it makes new ones. Units and
 * temperature come as network messages to a small driver object, which decodes them and hands them
 * to the tile; the tile passes them on to the value interpreter that formats the time. Setup makes
 * the controls, then the driver, then the links, and each step uses what the one before it made.
 */
#include "touchscreen/forms/overview/delayoverviewform.h"

#include "model/processing/delayparameters.h"
#include "console/channels/channel.h"
#include "model/processing/channelprocessingnames.h"
#include "model/processing/delaysettings.h"
#include "net/core/registryrouter.h"
#include "net/core/systembuilder.h"
#include "net/core/vxnetmessage.h"
#include "touchscreen/forms/delayunits/delayunitsform.h"
#include "touchscreen/forms/overview/overviewtilehelpers.h"
#include "ui/constants/styles.h"
#include "ui/controls/textdisplay.h"
#include "ui/controls/usercontroldriverwrapper.h"
#include "ui/controls/valuewidget.h"
#include "ui/controls/vxccvalueinterpreterqobject.h"
#include "ui/managers/kivuimanagerholder.h"
#include "ui/switches/switchcontroldriverwrapper.h"
#include "ui/switches/switchwidget.h"
#include "ui/widgets/styledpanel.h"
#include "ui_delayoverviewform.h"

#include <cstdio>

namespace {

constexpr cParameterMethod kDelayTemperatureParameter = cDelayOverviewFormDriver::kTemperatureMethod;
constexpr cParameterMethod kDelayUnitsParameter = cDelayOverviewFormDriver::kUnitsMethod;
constexpr cParameterMethod kDelaySettingsInputUnits = cDelaySettings::M_INPUT_UNITS;
constexpr cParameterMethod kDelaySettingsMixUnits = cDelaySettings::M_MIX_UNITS;
constexpr cParameterMethod kDelaySettingsTemperature = cDelaySettings::M_TEMPERATURE;
constexpr cParameterMethod kDelayDelay = sDelayParameters::Method(sDelayParameters::P_TIME);
constexpr cParameterMethod kDelayBypass = sDelayParameters::Method(sDelayParameters::P_BYPASS);
// The upper end of the box's range, counted in samples: at 48 kHz, 8188 samples are 8188 / 48 =
// 170.58 ms.
constexpr UWORD kDelayMostSamples = 8188;
// The value box of the plain kind: its background, no slider bar.
constexpr int kDelayFieldBoxType = 0;
// The texts stand against the box's right edge inside its frame, as right-aligned values do.
constexpr UBYTE kDelayFieldTextMargin = 6;

} // namespace

// The driver keeps a plain pointer to the tile and does not own it. This holds because the tile
// deletes the driver in its own destructor.
cDelayOverviewFormDriver::cDelayOverviewFormDriver(const char* name, cDelayOverviewForm* tile)
    : cNetObject(name, 2, false, false)
    , mTile(tile)
{
    MarkParameterKinds();
}

// Unregisters before the base destructor runs, so the object cannot be found by name while it is
// partly destroyed.
cDelayOverviewFormDriver::~cDelayOverviewFormDriver()
{
    Unregister();
}

// Handles the two methods of this tile and leaves the rest to the base class. A message that is
// too short or carries an unknown units index is dropped here and not passed on, so the last good
// setting stays.
void cDelayOverviewFormDriver::EntrypointMessage(cVXNetMessage& message)
{
    switch (message.GetMethod()) {
    case kDelayTemperatureParameter:
        // The temperature arrives as an unsigned word offset by 0x8000, in steps of 1/256 degree:
        // 0x8000 is 0, 0x9400 gives 5120 / 256 = 20 degrees, and 0x7F00 gives -1. The cast to int
        // before the subtraction makes values below zero come out negative.
        if (message.GetLength() >= 2)
            mTile->SetTemperature(float(int(message.GetUWORD(0)) - 0x8000) / 256.0f);
        return;
    case kDelayUnitsParameter:
        if (message.GetLength() >= 1 && IsDelayUnitsIndex(message.GetUBYTE(0)))
            mTile->SetUnits(message.GetUBYTE(0));
        return;
    default:
        cNetObject::EntrypointMessage(message);
        return;
    }
}

cDelayOverviewForm::cDelayOverviewForm(QWidget* parent)
    : QWidget(parent)
    , mUi(new Ui_cDelayOverviewForm)
{
    mUi->setupUi(this);
}

cDelayOverviewForm::~cDelayOverviewForm()
{
    {
        // The driver is deleted under the registry lock, and before the widgets, since a message
        // delivered to it calls into this tile. The inner block releases the lock before the rest
        // is torn down.
        cRegistryLocker locker;
        delete mDriver;
        mDriver = nullptr;
    }
    delete mUi;
    mUi = nullptr;
}

void cDelayOverviewForm::Setup(const QString& prefix)
{
    // The controls come before the driver: SetUnits and SetTemperature drop their value while
    // mDelayWrapper is null, so a message arriving earlier would be lost.
    CreateControls(prefix);
    {
        cRegistryLocker locker;
        mDriver = new cDelayOverviewFormDriver(overviewtile::Named("%s Delay Overview Form Driver", prefix).constData(),
                                               this);
    }
    LinkTemperature();
    cKivUIManagerHolder* holder = cKivUIManagerHolder::Instance();
    connect(holder, &cKivUIManagerHolder::ChannelChanged, this, &cDelayOverviewForm::ChangeChannel);
    connect(holder, &cKivUIManagerHolder::MixerConfigurationChanged, this,
            &cDelayOverviewForm::MixerConfigurationChanged);
    ChangeChannel(holder->GetSelectedChannel());
}

void cDelayOverviewForm::CreateControls(const QString& prefix)
{
    overviewtile::SetUpPanel(mUi->mPanel, overviewtile::CommonText("Delay"));
    mUi->mDelayTextField->Setup(&FC_SWIS_BLKCN_12_255_255_255, kDelayFieldBoxType);
    // In a face wider than the one the box was made for, a long delay ("170.58 ms") is drawn a
    // little smaller rather than cut at the box's left edge; the program's own face fits it whole.
    mUi->mDelayTextField->GetTextDisplay()->SetShrinkToWidth(true);
    mUi->mDelayTextField->GetUnitsTextDisplay()->SetShrinkToWidth(true);
    mUi->mDelayTextField->SetTextLayout(cKivUIUtility::ALIGN_RIGHT, kDelayFieldTextMargin);
    overviewtile::PassPresses(mUi->mDelayTextField);
    // The wrapper ties the box to a range of 0 to kDelayMostSamples. It starts with the format of
    // the first units row, which stands until a units message brings another.
    mDelayWrapper = new cUserControlDriverWrapper(kDelayUnitsTable[0].mFormat, mUi->mDelayTextField,
                                                  overviewtile::Named("%s Delay TextField", prefix).constData(), 0,
                                                  kDelayMostSamples, 0, nullptr, eControlRepresentation::LINEAR);
    if (mDelayWrapper->GetValueInterpreter() != nullptr)
        mUi->mDelayTextField->ConnectValueInterpreter(mDelayWrapper->GetValueInterpreter());

    // A hidden switch holds the bypass state: its wrapper receives the parameter, and its state
    // signal shows or hides the text.
    mBypassSwitch = new cSwitchWidget(this);
    mBypassSwitch->hide();
    connect(mBypassSwitch, &cSwitchWidget::StateChangedSignal, this, &cDelayOverviewForm::BypassChanged);
    mBypassWrapper =
        new cSwitchControlDriverWrapper(mBypassSwitch, overviewtile::Named("%s Delay Bypass", prefix).constData());

    mUi->mBypassedTextDisplay->SetFontAndColour(&FC_SWIS_BLKCN_12_200_50_50);
    mUi->mBypassedTextDisplay->SetText(overviewtile::CommonText("Bypassed", "Processing control"));
    // No state signal has come yet, so the text's visibility is set once by hand from the switch's
    // initial state.
    BypassChanged();
}

// The temperature belongs to the delay settings and not to a channel, so it is linked once and
// LinkToObject leaves it alone. The driver must exist by now, as its name is the target.
void cDelayOverviewForm::LinkTemperature()
{
    AddParameterLinkingCommand(overviewtile::ModelName(cDelaySettings::kObjectName).constData(),
                               cParameterMethod(kDelaySettingsTemperature), mDriver->GetObjectName(),
                               cParameterMethod(kDelayTemperatureParameter), false, 0, 1);
}

// Slot indices count from 0 and the object names from 1, so slot index 0 gives number 1. Whatever
// is not an input is named as a mix, so callers must have ruled out other slot types, as
// ChangeChannel does.
QByteArray cDelayOverviewForm::IntermediateName(const cChannel* channel)
{
    const bool input = channel->GetSlotType() == SLOT_INPUT;
    const int number = channel->GetSlotIndex() + 1;
    using names = sChannelProcessingNames;
    const std::string name = input ? names::InputIntermediateName(names::kInputDelay, number)
                                   : names::MixIntermediateName(names::kDelayKind, number);
    return overviewtile::ModelName("") + QByteArray::fromStdString(name);
}

// Selecting the same channel again returns early and keeps its links. Otherwise the order is
// unlink, remember, link: going from an input to a mix, the units link is removed with
// M_INPUT_UNITS before M_MIX_UNITS is stored and linked.
void cDelayOverviewForm::ChangeChannel(cChannel* channel)
{
    if (channel == nullptr || (channel->GetSlotType() != SLOT_INPUT && channel->GetSlotType() != SLOT_MIX)
        || channel == mChannel)
        return;
    // The old links go by the name they were made with: a mix channel may since stand for another slot.
    if (!mLinkedObjectName.isEmpty())
        LinkToObject(mLinkedObjectName, mLinkedUnitsParameter, 1);
    mChannel = channel;
    mLinkedObjectName = IntermediateName(channel);
    mLinkedUnitsParameter = channel->GetSlotType() == SLOT_INPUT ? kDelaySettingsInputUnits : kDelaySettingsMixUnits;
    LinkToObject(mLinkedObjectName, mLinkedUnitsParameter, 0);
}

// Makes the three links of a channel (time, bypass and units) when unlink is 0 and removes the
// same three when it is 1. Using one routine for both keeps the two sets alike.
void cDelayOverviewForm::LinkToObject(const QByteArray& name, UWORD unitsParameter, UBYTE unlink)
{
    mDelayWrapper->Link(name.constData(), cParameterMethod(kDelayDelay), unlink);
    mBypassWrapper->Link(name.constData(), cParameterMethod(kDelayBypass), unlink, 1);
    AddParameterLinkingCommand(overviewtile::ModelName(cDelaySettings::kObjectName).constData(),
                               cParameterMethod(unitsParameter), mDriver->GetObjectName(),
                               cParameterMethod(kDelayUnitsParameter), false, unlink, 1);
    // Clearing marks that nothing is linked, so the same links are not removed twice. It must come
    // last: callers pass mLinkedObjectName itself by reference, so clearing it empties `name` too.
    if (unlink != 0)
        mLinkedObjectName.clear();
}

void cDelayOverviewForm::BypassChanged()
{
    mUi->mBypassedTextDisplay->setVisible(mBypassSwitch->GetState() != 0);
}

void cDelayOverviewForm::MixerConfigurationChanged()
{
    // The mix channel may now stand for another slot: its old intermediate is unlinked by the name
    // it was linked with, and the selected channel is linked afresh.
    if (mChannel == nullptr || mChannel->GetSlotType() != SLOT_MIX)
        return;
    if (!mLinkedObjectName.isEmpty())
        LinkToObject(mLinkedObjectName, mLinkedUnitsParameter, 1);
    // ChangeChannel ignores the channel it already has, so the pointer is cleared to force the new
    // link. If no input or mix channel is selected, the tile stays unlinked until the next channel
    // change.
    mChannel = nullptr;
    ChangeChannel(cKivUIManagerHolder::Instance()->GetSelectedChannel());
}

// Changes only how the time is written; the link goes on carrying samples. The index is tested
// here as well as in the driver, because it picks a row of the table.
void cDelayOverviewForm::SetUnits(UBYTE units)
{
    if (!IsDelayUnitsIndex(units) || mDelayWrapper == nullptr || mDelayWrapper->GetValueInterpreter() == nullptr)
        return;
    mDelayWrapper->GetValueInterpreter()->ThreadSafeSetFormat(kDelayUnitsTable[units].mFormat);
}

void cDelayOverviewForm::SetTemperature(float celsius)
{
    if (mDelayWrapper == nullptr || mDelayWrapper->GetValueInterpreter() == nullptr)
        return;
    // The interpreter's exponent carries the speed of sound for this box. It is set whatever the
    // current units are, and SetUnits does not set it again.
    mDelayWrapper->GetValueInterpreter()->ThreadSafeSetExponent(SpeedOfSound(celsius));
}
