/*
 * Holds an edited MIDI channel apart from the applied one and passes it on only on Apply. The
 * channel field is linked to this page's own network object, so an edit arrives as a message, is
 * checked and becomes the edited channel. Apply copies it to the applied channel and informs the
 * manager's parameter, while a channel reported by the manager replaces both. Each of these steps
 * ends in EmitDirty, which enables or disables the two buttons. The transport buttons bypass all
 * this and are linked directly to the mediator.
 */
#include "touchscreen/forms/control/midiform.h"

#include "model/midi/midimmcmediatorparameters.h"
#include "net/core/errorreport.h"
#include "net/core/netmethods.h"
#include "net/core/registryrouter.h"
#include "net/core/systembuilder.h"
#include "net/core/vxnetmessage.h"
#include "net/records/midimanagerparameters.h"
#include "net/records/userprofile.h"
#include "touchscreen/forms/control/controlformhelpers.h"
#include "ui/constants/styles.h"
#include "ui/constants/switchstyle.h"
#include "ui/constants/uitranslators.h"
#include "ui/controls/externalcontrollermanagerbase.h"
#include "ui/controls/usercontroldriverwrapper.h"
#include "ui/controls/valuewidget.h"
#include "ui/framework/permissionblockingwidget.h"
#include "ui/switches/switchcontroldriverwrapper.h"
#include "ui/switches/switchwidget.h"
#include "ui/widgets/labeledcomponent.h"
#include "ui/widgets/styledpanel.h"
#include "ui_midiform.h"

using controlforms::kPanelStyle;
using controlforms::kSendCurrentValue;
using controlforms::kTitleHeight;

namespace {

constexpr auto& kManagerName = sStageBoxMIDIManagerParameters::kObjectName;
constexpr auto& kMediatorName = sMIDIMMCMediatorParameters::kObjectName;
// Channels are kept and exchanged with the manager 0-based; only the field's parameter adds 1.
constexpr UBYTE kHighestChannel = 15;

// One row per transport button. The button is a pointer to a member of the layout class, so the
// table can exist before any page does; the constructor applies it to its own layout.
struct sTransportButton
{
    cSwitchWidget* Ui_cMIDIForm::*mButton;
    eSwitchStyle mStyle;
    const char* mDriverName;
    UWORD mMediatorMethod;
};

// The row order is also the index order of GetTransportDriver: 0 is rewind, 5 is record.
const std::array<sTransportButton, cMIDIForm::kNumberOfTransportButtons> kTransportButtons { {
    { &Ui_cMIDIForm::mScrubBackwardButton, REWIND_STYLE, "MIDI Transport Backward Switch",
      MethodOf(sMIDIMMCMediatorParameters::P_REWIND) },
    { &Ui_cMIDIForm::mPlayButton, PLAY_STYLE, "MIDI Play Switch", MethodOf(sMIDIMMCMediatorParameters::P_PLAY) },
    { &Ui_cMIDIForm::mPauseButton, PAUSE_STYLE, "MIDI Pause Switch", MethodOf(sMIDIMMCMediatorParameters::P_PAUSE) },
    { &Ui_cMIDIForm::mStopButton, STOP_STYLE, "MIDI Stop Switch", MethodOf(sMIDIMMCMediatorParameters::P_STOP) },
    { &Ui_cMIDIForm::mScrubForwardButton, FAST_FORWARD_STYLE, "MIDI Transport Forward Switch",
      MethodOf(sMIDIMMCMediatorParameters::P_FAST_FORWARD) },
    { &Ui_cMIDIForm::mRecordButton, RECORD_STYLE, "MIDI Record Switch",
      MethodOf(sMIDIMMCMediatorParameters::P_RECORD_STROBE) },
} };

} // namespace

cMIDIForm::cMIDIForm(QWidget* parent)
    : cFormBase(parent)
    , cNetObject(kObjectName, 3, false, false)
    , mUi(std::make_unique<Ui_cMIDIForm>())
{
    // The off-node parameter passes MIDI data on, a stream; the two channels are values.
    MarkParameterKinds({ { IndexOf(kOffNodeMethod) } });
    SetHelpLinks(QStringLiteral("MIDI"));
    mUi->setupUi(this);

    mUi->mMIDIControlsPanel->SetStyle(kPanelStyle, true);
    mUi->mMIDIControlsPanel->SetTitle(tr("MIDI Controls"), kTitleHeight, Qt::Vertical, Qt::AlignHCenter);
    for (std::size_t i = 0; i < kTransportButtons.size(); ++i) {
        cSwitchWidget* button = mUi.get()->*kTransportButtons[i].mButton;
        button->SetStyle(kTransportButtons[i].mStyle);
        button->SetMomentary(true);
        mTransportDrivers[i] = new cSwitchControlDriverWrapper(button, kTransportButtons[i].mDriverName);
    }

    mChannelField = new cValueWidget(&FC_SWIS_BLKCN_12_255_255_255, 0, nullptr);
    mChannelField->setObjectName(QStringLiteral("mMIDIChannelEdit"));
    mChannelDriver = new cUserControlDriverWrapper(CC_FORMAT_0_0, mChannelField, "MIDI Form Channel TextField", 1, 16,
                                                   0, cExternalControllerManagerBase::GetInstalled(),
                                                   eControlRepresentation::DELTA);
    // The driver becomes a child of the field and is deleted with it.
    mChannelDriver->setParent(mChannelField);
    if (mChannelDriver->GetValueInterpreter() != nullptr)
        mChannelField->ConnectValueInterpreter(mChannelDriver->GetValueInterpreter());
    mUi->mMIDIChannelTextField->Setup(tr("MIDI Channel"), &FC_SWIS_BLKCN_12_255_255_255, mChannelField, 2, 0);

    mUi->mApplyButton->SetStyle(GREEN_KEY_STYLE);
    controlforms::SetButtonLabel(mUi->mApplyButton, cUICommonTr::tr("Apply", "Button label"));
    connect(mUi->mApplyButton, &cSwitchWidget::Released, this, &cMIDIForm::ApplyPressed);
    mUi->mCancelButton->SetStyle(RED_KEY_STYLE);
    controlforms::SetButtonLabel(mUi->mCancelButton, cUICommonTr::tr("Cancel", "Button label"));
    connect(mUi->mCancelButton, &cSwitchWidget::Released, this, &cMIDIForm::CancelPressed);

    connect(this, &cMIDIForm::IsDirty, mUi->mApplyButton, &QWidget::setEnabled);
    connect(this, &cMIDIForm::IsDirty, mUi->mCancelButton, &QWidget::setEnabled);
    // Must follow the two connections above, or the buttons would miss it. Both channels start at
    // 0, so there is nothing to apply or cancel yet.
    emit IsDirty(false);

    mBlockers[0] = new cPermissionBlockingWidget(mUi->mMIDIChannelTextField, this, PERMISSION_CONTROL_SETUP);
    mBlockers[1] = new cPermissionBlockingWidget(mUi->mApplyButton, this, PERMISSION_CONTROL_SETUP);
    mBlockers[2] = new cPermissionBlockingWidget(mUi->mCancelButton, this, PERMISSION_CONTROL_SETUP);

    // Carries the channel both ways: the manager's reports reach NewManagerChannel, and the inform
    // made by ApplyPressed reaches the manager. Asking for the current value replaces the initial
    // 0 with the channel really in use.
    AddParameterLinkingCommand(kManagerName, sMIDIManagerParameters::kChannelMethod, kObjectName, kManagerChannelMethod,
                               true, 0, kSendCurrentValue);
    AddParameterLinkingCommand(kObjectName, kOffNodeMethod, kManagerName, sMIDIManagerParameters::kMIDIDataMethod,
                               false, 0, 0);
    // Linked to this object rather than to the manager; this is what holds an edit back until
    // Apply.
    mChannelDriver->Link(kObjectName, kFieldChannelMethod, 0);
    for (std::size_t i = 0; i < kTransportButtons.size(); ++i)
        mTransportDrivers[i]->Link(kMediatorName, cParameterMethod(kTransportButtons[i].mMediatorMethod), 0, 0);
}

cMIDIForm::~cMIDIForm()
{
    // Comes first, while the members still exist, because messages arrive on another thread and
    // use the channels and the inform message.
    Unregister();
}

// Gives null for an index outside 0 to 5.
cSwitchControlDriverWrapper* cMIDIForm::GetTransportDriver(int index) const
{
    return index >= 0 && index < kNumberOfTransportButtons ? mTransportDrivers[std::size_t(index)] : nullptr;
}

void cMIDIForm::EntrypointMessage(cVXNetMessage& message)
{
    switch (message.GetMethod()) {
    case kFieldChannelMethod:
        NewCCMidiChannelNumber(message);
        return;
    case kManagerChannelMethod:
        NewManagerChannel(message);
        return;
    case kOffNodeMethod:
        VX_REPORT_ERROR("M_MIDI_FORM_OFF_NODE_MESSAGE not implemented");
        return;
    default:
        cNetObject::EntrypointMessage(message);
    }
}

// Takes an edit from the field. The length is checked before the two bytes are read, and a refused
// message leaves the edited channel as it was. For example 16 is stored as 15, while 0 and 17 are
// reported and dropped.
void cMIDIForm::NewCCMidiChannelNumber(const cVXNetMessage& message)
{
    if (message.GetLength() < 2) {
        VX_REPORT_ERROR("MIDI channel message too short (%d bytes)", int(message.GetLength()));
        return;
    }
    const UWORD channel = message.GetUWORD(0);
    if (channel < 1 || channel > kHighestChannel + 1) {
        VX_REPORT_ERROR("MIDI channel out of range");
        return;
    }
    // Kept as the value last told, so that a cancel that goes back to the applied channel is told.
    InformValue(cParameterMethod(message.GetMethod()), message.GetPayloadPointer(0), 2, &message);
    mEditedChannel = UBYTE(channel - 1);
    EmitDirty();
}

// The manager's report wins over a pending edit. With channel 5 edited and 9 reported, both
// channels become 9, the field is told 10 and the buttons are disabled.
void cMIDIForm::NewManagerChannel(const cVXNetMessage& message)
{
    if (message.GetLength() < 1) {
        VX_REPORT_ERROR("MIDI Manager channel message is empty");
        return;
    }
    const UBYTE channel = message.GetUBYTE(0);
    if (channel > kHighestChannel) {
        VX_REPORT_ERROR("MIDI Manager channel %d out of range", int(channel));
        return;
    }
    // Kept as the value last told, so that an apply is told even when it goes back to the channel
    // applied here before.
    InformValue(cParameterMethod(message.GetMethod()), message.GetPayloadPointer(0), 1, &message);
    mAppliedChannel = channel;
    mEditedChannel = channel;
    InformFieldChannel(channel);
    EmitDirty();
}

// Takes no lock itself: on the GUI thread the caller holds the registry lock around it, as
// CancelPressed does.
void cMIDIForm::InformFieldChannel(UBYTE channel)
{
    PrepareInform(mInformMessage, kFieldChannelMethod, 2);
    mInformMessage.SetUWORD(UWORD(channel + 1), 0);
    InformValue(mInformMessage);
}

void cMIDIForm::EmitDirty()
{
    emit IsDirty(mEditedChannel.load() != mAppliedChannel.load());
}

// Answers a new subscriber of the field's channel with the edited channel, not the applied one, so
// a field that links during a pending edit shows that edit. Other parameters are left to the base
// class.
void cMIDIForm::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod, cParameterMethod parameterMethod)
{
    if (parameterMethod != kFieldChannelMethod) {
        cNetObject::UpdateNewObject(connectionId, handle, informMethod, parameterMethod);
        return;
    }
    cVXNetMessage& reply = PrepareReply(connectionId, handle, informMethod, 2);
    reply.SetUWORD(UWORD(mEditedChannel.load() + 1), 0);
    SendNetMessage(reply);
}

void cMIDIForm::ApplyPressed()
{
    // Read once, so that the same channel is stored and sent even if the message pump changes the
    // edited one meanwhile.
    const UBYTE channel = mEditedChannel.load();
    // Set without waiting for an answer from the manager, so the buttons are disabled as soon as
    // the edit is applied.
    mAppliedChannel = channel;
    {
        // The inform message is a member that the message pump's path fills too, so preparing,
        // filling and sending it stay together under the lock. The block ends before EmitDirty,
        // which keeps the signal outside the lock.
        cRegistryLocker locker;
        PrepareInform(mInformMessage, kManagerChannelMethod, 1);
        mInformMessage.SetUBYTE(channel, 0);
        InformValue(mInformMessage);
    }
    EmitDirty();
}

// Only the field is informed, as the manager never heard of the edit. With 3 applied and 7 edited,
// the edited channel returns to 3 and the field is told 4.
void cMIDIForm::CancelPressed()
{
    const UBYTE channel = mAppliedChannel.load();
    mEditedChannel = channel;
    {
        cRegistryLocker locker;
        InformFieldChannel(channel);
    }
    EmitDirty();
}
