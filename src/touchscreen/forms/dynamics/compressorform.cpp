/*
 * Shows and edits the compressor of the selected channel. The controls are linked once to the
 * selector object, so ChangeChannel only resets meters and renews what belongs to one channel:
 * stereo state, histogram source, library targets and permissions. The compressor type steers the
 * rest: a choice in the list and a type received from the network both end in UpdateAutoMode,
 * which shows either the standard controls or one of two skins that are made on demand. The
 * side-chain panel sits on a separate layer, and mSideChainPanelShown records whether it is there.
 */
#include "touchscreen/forms/dynamics/compressorform.h"

#include "model/processing/parametriceqparameters.h"
#include "console/channels/channel.h"
#include "model/selection/channelselectorparameters.h"
#include "net/core/errorreport.h"
#include "net/core/registryrouter.h"
#include "net/core/systembuilder.h"
#include "net/core/vxnetmessage.h"
#include "net/core/convert.h"
#include "net/identity/discovery.h"
#include "net/identity/stageboxdiscoveryobjectbase.h"
#include "net/records/librarytypes.h"
#include "net/records/meteringrepeaterparameters.h"
#include "touchscreen/pickers/libraryform.h"
#include "ui/controls/externalcontrollermanagerbase.h"
#include "ui/controls/usercontroldriverwrapper.h"
#include "ui/controls/valuewidget.h"
#include "ui/controls/vxccvalueinterpreterqobject.h"
#include "ui/controls/rotarywidget.h"
#include "ui/eqgraphs/parametricwidget.h"
#include "ui/framework/permissionblockingwidget.h"
#include "ui/lists/listboxcontroldriverwrapper.h"
#include "ui/lists/listselectionwidget.h"
#include "ui/managers/kivuimanagerholder.h"
#include "ui/meters/compstripledwidgetdriver.h"
#include "ui/meters/compthresholdmeterwidget.h"
#include "ui/meters/histogramwidget.h"
#include "ui/meters/meterwidget.h"
#include "ui/meters/stereoreadymetercontainer.h"
#include "ui/meters/vumeterwidget.h"
#include "ui/switches/switchablecolouredpanel.h"
#include "ui/switches/switchcontroldriverwrapper.h"
#include "ui/switches/switchwidget.h"
#include "ui/widgets/colouredwidget.h"
#include "ui/widgets/imagewidget.h"
#include "ui/widgets/labeledcomponent.h"
#include "ui/controls/textdisplay.h"
#include "ui/widgets/ledwidget.h"
#include "ui/widgets/styledpanel.h"

#include "touchscreen/forms/dynamics/dynamicspageparts.h"

#include <cstdio>

namespace {

// Channel Selector's compressor methods.
constexpr cParameterMethod kCompHighPass = sChannelSelectorParameters::kCompSideChainHighPass;
constexpr cParameterMethod kCompLowPass = sChannelSelectorParameters::kCompSideChainLowPass;
constexpr cParameterMethod kCompAttack = sChannelSelectorParameters::kCompAttack;
constexpr cParameterMethod kCompRelease = sChannelSelectorParameters::kCompRelease;
constexpr cParameterMethod kCompSideChainIn = sChannelSelectorParameters::kCompSideChainIn;
constexpr cParameterMethod kCompSideChainSelect = sChannelSelectorParameters::kCompSideChainSelectSwitch;
constexpr cParameterMethod kCompThreshold = sChannelSelectorParameters::kCompThreshold;
constexpr cParameterMethod kCompKnee = sChannelSelectorParameters::kCompKnee;
constexpr cParameterMethod kCompRatio = sChannelSelectorParameters::kCompRatio;
constexpr cParameterMethod kCompGain = sChannelSelectorParameters::kCompGain;
constexpr cParameterMethod kCompGainRange = sChannelSelectorParameters::kCompGainRange;
constexpr cParameterMethod kCompInOut = sChannelSelectorParameters::kCompIn;
constexpr cParameterMethod kCompType = sChannelSelectorParameters::kCompType;
constexpr cParameterMethod kCompSelect = sChannelSelectorParameters::kCompSelectSwitch;
constexpr cParameterMethod kCompParallel = sChannelSelectorParameters::kCompParallel;
constexpr cParameterMethod kCompDry = sChannelSelectorParameters::kCompDry;
constexpr cParameterMethod kCompWet = sChannelSelectorParameters::kCompWet;

// Metering repeater mirrors of the selected channel.
constexpr cParameterMethod kCompMeterGainReduction = sMeteringRepeaterParameters::kMirrorCompGR;
constexpr cParameterMethod kCompMeterSideChain = sMeteringRepeaterParameters::kMirrorPostFader;
// The skins' meters, when set to output, read this left mirror only.
constexpr cParameterMethod kCompMeterOutputLeft = sMeteringRepeaterParameters::kMirrorPostFaderLeft;
constexpr cParameterMethod kCompMeterOutputRight = sMeteringRepeaterParameters::kMirrorPostFaderRight;


// A widget counts as being within itself, and a null widget is within nothing, so callers may pass
// the result of a lookup that found none.
bool IsWithin(const QWidget* widget, const QWidget* ancestor)
{
    for (const QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
        if (w == ancestor)
            return true;
    }
    return false;
}

} // namespace

using namespace dynamicspages;

// The values rise through the table. The spacing is finest, 256 units, between -6144 and -4096 and
// gets wider towards both ends.
const GAIN cCompressorForm::k16TInputOutputThresholds[20] = {
    -32767, -14848, -12288, -9728, -8448, -7168, -6656, -6144, -5888, -5632,
    -5376,  -5120,  -4864,  -4608, -4352, -4096, -3584, -3072, -2048, -512,
};
// Here the steps of 256 run from -1536 up to -256, and the spacing widens only towards the low
// end.
const GAIN cCompressorForm::k16TGainReductionThresholds[13] = {
    -32767, -10240, -7680, -5120, -3840, -2560, -2048, -1536, -1280, -1024, -768, -512, -256,
};

cCompressorForm::cCompressorForm(QWidget* parent, cUIUserProfileManager* users)
    : cFormBase(parent)
    , cNetObject(kNetObjectName, 1, false, false)
{
    MarkParameterKinds();
    qRegisterMetaType<eCompressType>("eCompressType");
    SetHelpLinks(QStringLiteral("Compressor"));
    setObjectName(QStringLiteral("cCompressorForm"));
    setFixedSize(790, 520);
    const cStageBoxDiscoveryObjectBase* discovery = cDiscovery::Instance()->GetDiscoveryObject();
    // Without a discovery object, or with a null prefix, the selector is addressed by its bare
    // name.
    const char* prefix = discovery != nullptr ? discovery->GetNamePrefix() : "";
    char name[128];
    std::snprintf(name, sizeof name, "%s%s", prefix != nullptr ? prefix : "", sChannelSelectorParameters::kObjectName);
    mSelectorName = name;
    // May be null, which ChangeChannel checks before using it.
    mControllers = cExternalControllerManagerBase::GetInstalled();

    // The order matters: linking needs the widgets and wrappers to exist, and ChangeChannel at the
    // end uses the permission blockers.
    BuildLayout();
    SetupGraphs();
    CreatePermissionBlockers(users);
    // Direct, so the page has already switched to the new type when the emit returns.
    connect(this, &cCompressorForm::RequestUpdateAutoMode, this, &cCompressorForm::UpdateAutoMode,
            Qt::DirectConnection);
    // Queued, so that a network message never touches widgets from its handler: the update runs
    // later in the event loop of the form's own thread, whichever thread delivered the message.
    connect(this, &cCompressorForm::NetworkTypeReceived, this, &cCompressorForm::ApplyNetworkType,
            Qt::QueuedConnection);
    LinkControls();

    cKivUIManagerHolder* holder = cKivUIManagerHolder::Instance();
    connect(holder, &cKivUIManagerHolder::InputConfigurationChanged, this, &cCompressorForm::InputConfigurationChanged);
    connect(holder, &cKivUIManagerHolder::MixerConfigurationChanged, this, &cCompressorForm::MixerConfigurationChanged);
    connect(holder, &cKivUIManagerHolder::ChannelChanged, this, &cCompressorForm::ChangeChannel);
    // A new connection does not replay earlier signals, so the channel that is already selected
    // has to be applied by hand.
    ChangeChannel(holder->GetSelectedChannel());
}

cCompressorForm::~cCompressorForm()
{
    // Unregistering comes first, so the object can no longer be found by name while its parts are
    // being deleted.
    Unregister();
    // Held while the two meter drivers are deleted. Deleting a null driver does nothing, so a page
    // without skins needs no special case.
    cRegistryLocker locker;
    delete m16TInputOutputDriver;
    m16TInputOutputDriver = nullptr;
    delete m16TGainReductionDriver;
    m16TGainReductionDriver = nullptr;
}

// The side-chain overlay needs a blocker of its own because it is moved to another layer and is
// then not covered by the main panel's. The permission given here is only the starting value, as
// ChangeChannel sets it for each kind of strip.
void cCompressorForm::CreatePermissionBlockers(cUIUserProfileManager* users)
{
    mMainPanelBlocker = new cPermissionBlockingWidget(mW.mMainPanel, this, kDynamicsPermission, users);
    mInOutPanelBlocker = new cPermissionBlockingWidget(mW.mInOutComponentPanel, this, kDynamicsPermission, users);
    mSideChainBlocker = new cPermissionBlockingWidget(mW.mSideChainOverlay, this, kDynamicsPermission, users);
}

// Everything is bound to the selector and the metering repeater, not to a channel object, which is
// why a change of channel needs no relinking here.
void cCompressorForm::LinkControls()
{
    const char* selector = mSelectorName.c_str();
    // Switches.
    mWrappers.mInOut->Link(selector, kCompInOut, 0, 1);
    mWrappers.mKnee->Link(selector, kCompKnee, 0, 1);
    mWrappers.mParallel->Link(selector, kCompParallel, 0, 1);
    mWrappers.mSelect->Link(selector, kCompSelect, 0, 0);
    mWrappers.mSideChainSelect->Link(selector, kCompSideChainSelect, 0, 0);
    // The type list, then the fields.
    mWrappers.mType->Link(selector, kCompType, 0);
    mWrappers.mAttack->Link(selector, kCompAttack, 0);
    mWrappers.mRelease->Link(selector, kCompRelease, 0);
    mWrappers.mRatio->Link(selector, kCompRatio, 0);
    mWrappers.mThreshold->Link(selector, kCompThreshold, 0);
    // The range is linked before the value, so the limits are already bound when the gain first
    // arrives. LinkSkins keeps the same order.
    mWrappers.mGain->LinkRange(selector, kCompGainRange, 0);
    mWrappers.mGain->Link(selector, kCompGain, 0);
    mWrappers.mDry->Link(selector, kCompDry, 0);
    mWrappers.mWet->Link(selector, kCompWet, 0);
    mWrappers.mHighPass->Link(selector, kCompHighPass, 0);
    mWrappers.mLowPass->Link(selector, kCompLowPass, 0);
    mWrappers.mSideChainIn->Link(selector, kCompSideChainIn, 0, 1);

    // Graphs.
    const std::string graph = mW.mCompGraph->GetDriver() ? mW.mCompGraph->GetDriver()->GetObjectName() : "";
    // Each pair is a selector parameter and the graph driver's method that receives it. The graph
    // is therefore moved by these links, and no code of the page has to pass values on to it.
    static constexpr cParameterMethod kGraphLinks[][2] = { { kCompInOut, cCompressorGraphDriver::M_IN },
                                                           { kCompGain, cCompressorGraphDriver::M_GAIN },
                                                           { kCompThreshold, cCompressorGraphDriver::M_THRESHOLD },
                                                           { kCompRatio, cCompressorGraphDriver::M_RATIO },
                                                           { kCompKnee, cCompressorGraphDriver::M_SOFT_KNEE },
                                                           { kCompType, cCompressorGraphDriver::M_TYPE } };
    for (const auto& link : kGraphLinks)
        AddParameterLinkingCommand(selector, link[0], graph.c_str(), link[1], true, 0, 1);
    // Kept in a named variable because constData points into it, and the pointer has to stay valid
    // for all three links below.
    const QByteArray filter = mW.mSCFDisplayWin->objectName().toLatin1();
    AddParameterLinkingCommand(selector, kCompSideChainIn, filter.constData(),
                               sParametricEqIntermediateParameters::M_BYPASS, false, 0, 1);
    AddParameterLinkingCommand(selector, kCompHighPass, filter.constData(),
                               cParameterMethod(sParametricEqIntermediateParameters::kSideChainHighPass), true, 0, 1);
    AddParameterLinkingCommand(selector, kCompLowPass, filter.constData(),
                               cParameterMethod(sParametricEqIntermediateParameters::kSideChainLowPass), true, 0, 1);

    // Meters.
    mW.mSideChainOutputMeter->LinkToMeteringRepeater(kCompMeterSideChain, 0);
    mW.mGainReductionMeter->LinkToMeteringRepeater(kCompMeterGainReduction, 0);
    const QByteArray reduction = mW.mGainReductionMeter->objectName().toLatin1();
    const QByteArray histogram = mW.mHistogramMeter->objectName().toLatin1();
    // The meter's state follows the in/out parameter, as does the histogram's in the next link.
    AddParameterLinkingCommand(selector, kCompInOut, reduction.constData(), cParameterMethod(kMeterState), false, 0, 1);
    AddParameterLinkingCommand(selector, kCompInOut, histogram.constData(), cParameterMethod(kMeterState), false, 0, 1);
    mW.mCompressorOutputMeter->LinkToMeteringRepeater(kCompMeterOutputLeft, kCompMeterOutputRight, 0, false);
}

// Needs the skins' widgets, wrappers and drivers to exist already. The knobs bind to the same
// selector parameters as the standard fields, so both sets show the same values whichever is
// visible.
void cCompressorForm::LinkSkins()
{
    const char* selector = mSelectorName.c_str();
    mWrappers.m16TKnee->Link(selector, kCompKnee, 0, 1);
    // 16T skin.
    for (cUserControlDriverWrapper* knob : { mWrappers.m16TThreshold, mWrappers.m16VUThreshold })
        knob->Link(selector, kCompThreshold, 0);
    mWrappers.m16TRatio->Link(selector, kCompRatio, 0);
    mWrappers.m16TGain->LinkRange(selector, kCompGainRange, 0);
    mWrappers.m16TGain->Link(selector, kCompGain, 0);
    mW.m16TThresholdMeter->LinkToMeteringRepeater(kCompMeterSideChain, 0);
    mW.m16TMeterSourceSwitch->SetState(0);
    // Called directly so that the meter source and both indicators match state 0 even if setting
    // the switch reports no change.
    Comp16TInputStateChanged(0);
    m16TGainReductionDriver->LinkToMeteringRepeater(kCompMeterGainReduction, 0);
    // 16 VU skin.
    mWrappers.m16VURatio->Link(selector, kCompRatio, 0);
    mWrappers.m16VUGain->LinkRange(selector, kCompGainRange, 0);
    mWrappers.m16VUGain->Link(selector, kCompGain, 0);
    // The VU meter starts on gain reduction.
    Comp16VUGainPressed();
    mW.m16VUThresholdMeter->LinkToMeteringRepeater(kCompMeterSideChain, 0);
}

// Null and slots other than input or mix are ignored, and the page stays on the channel it had.
void cCompressorForm::ChangeChannel(cChannel* channel)
{
    if (channel == nullptr)
        return;
    const eChannelSlotType kind = channel->GetSlotType();
    if (kind != SLOT_INPUT && kind != SLOT_MIX)
        return;

    // Clears the levels left over from the previous channel before the new one's arrive.
    mW.mSideChainOutputMeter->ResetLevel();
    mW.mCompressorOutputMeter->ResetLevels();
    mW.mGainReductionMeter->ResetLevel();
    // The skins' meters and drivers exist only once a skin has been needed.
    if (HasSkins()) {
        mW.m16TThresholdMeter->ResetLevel();
        m16TInputOutputDriver->ResetLevel();
        m16TGainReductionDriver->ResetLevel();
        mW.m16VUMeter->ResetMeterBallistics();
        mW.m16VUThresholdMeter->ResetLevel();
    }

    mChannel = channel;
    mW.mCompressorOutputMeter->SetStereo(channel->IsStereo());
    // Unlike the meters on the repeater, the histogram reads the channel's own meter point and so
    // has to be linked again for each channel.
    mW.mHistogramMeter->LinkToMeterPoint(channel->GetCompGRMeterPoint(), 0);
    // Two targets, because the side-chain filter is a separate object from the compressor.
    mW.mLibraryPanel->SetTargetObjectNames({ channel->GetCompAudioObjectName(), channel->GetCompSCFAudioObjectName() });

    // Strip types 1 to 3 need the dynamics permission; 4, 5 and 8 to 11 the compressor permission.
    // The rest are not checked: type 9 asks for the compressor permission, while type 6 turns the
    // check off.
    const int strip = channel->GetChannelStripType();
    bool check = true;
    eUserPermissions permission = kDynamicsPermission;
    if (strip >= 1 && strip <= 3)
        permission = kDynamicsPermission;
    else if (strip == 4 || strip == 5 || (strip >= 8 && strip <= 11))
        permission = kCompressorPermission;
    else
        check = false;
    for (cPermissionBlockingWidget* blocker : { mMainPanelBlocker, mInOutPanelBlocker, mSideChainBlocker }) {
        // With the check off, the blocker keeps its previous permission, which has no effect until
        // a later channel turns the check on and sets it again.
        if (check)
            blocker->SetPermission(permission);
        blocker->SetPermissionCheckEnabled(check);
    }

    // All three blockers have just been given the same settings, so the main panel's answer stands
    // for the others.
    const bool blocked = mMainPanelBlocker->IsBlockingInput();
    // The side-chain panel lives on the holder's layer while it is shown: it counts as the page's.
    const QWidget* connected = mControllers != nullptr ? mControllers->GetConnectedWidget() : nullptr;
    // A controller still connected to a field of this page could go on changing it behind the
    // blocker. One connected to a widget elsewhere is left alone.
    if (blocked && (IsWithin(connected, this) || IsWithin(connected, mW.mSideChainOverlay)))
        mControllers->DisconnectCurrentWidget();
    // A list that was opened before the change would otherwise stay open for a choice.
    if (blocked)
        mW.mTypeList->ClosePopup();
}

// Only the stored pointer is dropped, and the controls stay as they are until ChangeChannel
// delivers a channel. The slot type is read through the old pointer, so that channel must still
// exist when the signal arrives.
void cCompressorForm::InputConfigurationChanged()
{
    if (mChannel != nullptr && mChannel->GetSlotType() == SLOT_INPUT)
        mChannel = nullptr;
}

// The counterpart for mix channels; a selected input channel is kept.
void cCompressorForm::MixerConfigurationChanged()
{
    if (mChannel != nullptr && mChannel->GetSlotType() == SLOT_MIX)
        mChannel = nullptr;
}

// The graph-to-field direction: picking a point on the graph asks the matching field to take the
// controller. The array is in the order of drag points 0 to 2, and other values are ignored.
void cCompressorForm::GraphDragPointSelected(cCompressorGraphWidget::eCompDragPoint point)
{
    cValueWidget* fields[] = { mW.mThresholdField, mW.mRatioField, mW.mGainField };
    if (point >= 0 && point < 3)
        fields[point]->PublicRequestConnection();
}

// The opposite direction: a field that gets connected asks the graph to select its point. Losing
// the connection leaves the graph's selection alone.
void cCompressorForm::GraphRepresentedTextFieldSelected(bool connected)
{
    if (!connected)
        return;
    // Tells the three fields apart. It is set only while the slot runs from a signal, so a plain
    // call matches no field and emits nothing.
    QObject* from = sender();
    if (from == mW.mThresholdField)
        emit RequestGraphDragPointSelection(cCompressorGraphWidget::DRAG_THRESHOLD);
    else if (from == mW.mRatioField)
        emit RequestGraphDragPointSelection(cCompressorGraphWidget::DRAG_RATIO);
    else if (from == mW.mGainField)
        emit RequestGraphDragPointSelection(cCompressorGraphWidget::DRAG_GAIN);
}

// Band 0 is the high pass and band 1 the low pass; SideChainGraphRepresentedTextFieldSelected uses
// the same numbers for the way back.
void cCompressorForm::SideChainGraphBandSelected(SBYTE band)
{
    if (band == 0)
        mW.mSCFHPTextField->PublicRequestConnection();
    else if (band == 1)
        mW.mSCFLPTextField->PublicRequestConnection();
}

void cCompressorForm::SideChainGraphRepresentedTextFieldSelected(bool connected)
{
    if (!connected)
        return;
    QObject* from = sender();
    if (from == mW.mSCFHPTextField)
        emit RequestSideChainGraphBandSelection(0);
    else if (from == mW.mSCFLPTextField)
        emit RequestSideChainGraphBandSelection(1);
}

void cCompressorForm::CompressorTypeComboChanged(int index)
{
    eCompressType type = COMPRESS_MANUAL_PEAK;
    if (!compressortypes::TypeOfRow(index, &type))
        return; // no row selected: nothing to apply
    // The page switches before listeners are told, because the connection is direct.
    emit RequestUpdateAutoMode(type);
    InformType(type);
}

// Reports a type chosen on this page to the listeners of the form's own net object. The list has
// its own link to the selector, separate from this.
void cCompressorForm::InformType(eCompressType type)
{
    cVXNetMessage message;
    // Taken before the message is prepared and held until it has been sent.
    cRegistryLocker locker;
    PrepareInform(message, kCompTypeMethod, 1);
    // Names this object as the origin of the message.
    message.SetSource(GetHandle());
    message.SetUBYTE(type, 0);
    InformValue(message);
}

// Handles only the type and leaves every other method to the base class. Widgets are not touched
// here: the type goes to ApplyNetworkType through the queued signal, while the listeners are
// informed straight away.
void cCompressorForm::EntrypointMessage(cVXNetMessage& message)
{
    if (message.GetMethod() != kCompTypeMethod) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    // The type is one byte, so an empty message has nothing to read.
    if (message.GetLength() < 1)
        return;
    emit NetworkTypeReceived(message.GetUBYTE(0));
    InformValue(cParameterMethod(message.GetMethod()), message.GetPayloadPointer(0), 1, &message);
}

void cCompressorForm::ApplyNetworkType(int type)
{
    const int row = compressortypes::RowOfType(type);
    if (row >= 0) {
        // Blocks the list's signals so that moving the row does not run
        // CompressorTypeComboChanged, which would send the received type out again as if chosen
        // here.
        const QSignalBlocker blocker(mW.mTypeList);
        mW.mTypeList->SetSelectedIndex(row);
    }
    // Also emitted for a type without a row, so that UpdateAutoMode can report one it does not
    // handle.
    emit RequestUpdateAutoMode(eCompressType(type));
}

// Works in two steps: it first hides the pictures, panels and skin backgrounds of every type, then
// shows what the new type needs. This way it does not have to know which type was shown before.
void cCompressorForm::UpdateAutoMode(eCompressType type)
{
    // Comes before anything is shown, because the switch below uses the skin's background without
    // a null check.
    if (type == COMPRESS_16T || type == COMPRESS_16VU)
        MakeSkins();
    // The skin backgrounds are null until the skins have been made, hence the test in the loop.
    for (QWidget* widget : std::initializer_list<QWidget*> { mW.m16TBackground, mW.m16VUBackground,
                                                             mW.mManualPeakPicture, mW.mManualRMSPicture,
                                                             mW.mSlowOptoPanel, mW.mPunchbagPanel })
        if (widget != nullptr)
            widget->hide();
    // Releases the knobs on a change between the two skins as well, since the knob in use may
    // belong to the one being hidden.
    if (HasSkins())
        for (cRotaryWidget* knob : { mW.m16TThresholdKnob, mW.m16TRatioKnob, mW.m16TGainKnob, mW.m16VUThresholdKnob,
                                     mW.m16VURatioKnob, mW.m16VUGainKnob })
            knob->PublicRequestDisconnection();

    QWidget* standard[] = { mW.mSideChainOutputMeter, mW.mGainReductionMeter, mW.mCompressorOutputMeter,
                            mW.mCompGraph, mW.mCompKneeRatioThresholdGainComponentPanel };
    switch (type) {
    case COMPRESS_MANUAL_PEAK:
    case COMPRESS_MANUAL_RMS:
    case COMPRESS_AUTO_SLOW_OPTO:
    case COMPRESS_AUTO_PUNCHBAG:
        if (type == COMPRESS_MANUAL_PEAK)
            mW.mManualPeakPicture->show();
        else if (type == COMPRESS_MANUAL_RMS)
            mW.mManualRMSPicture->show();
        else if (type == COMPRESS_AUTO_SLOW_OPTO)
            mW.mSlowOptoPanel->show();
        else
            mW.mPunchbagPanel->show();
        for (QWidget* widget : standard)
            widget->show();
        // Attack and release are offered for the two manual types only. The comparison relies on
        // their enum values being lower than those of the two automatic types.
        mW.mCompAttackReleaseComponentPanel->setVisible(type <= COMPRESS_MANUAL_RMS);
        mW.mSCFBackdrop->hide();
        // The standard types always show the side-chain panel. The flag keeps it from being added
        // to the layer twice.
        if (!mSideChainPanelShown)
            ShowSideChainPanel();
        return;
    case COMPRESS_16T:
    case COMPRESS_16VU:
        (type == COMPRESS_16T ? mW.m16TBackground : mW.m16VUBackground)->show();
        // These fields are about to be hidden, so a controller must not stay connected to them.
        for (cValueWidget* field : { mW.mAttackField, mW.mReleaseField, mW.mRatioField, mW.mThresholdField,
                                     mW.mGainField })
            field->PublicRequestDisconnection();
        for (QWidget* widget : standard)
            widget->hide();
        mW.mCompAttackReleaseComponentPanel->hide();
        mW.mSCFBackdrop->show();
        // In a skin the button decides about the side-chain panel. Coming from a standard type
        // with the button off, this call takes the panel away.
        SCFButtonPressed();
        return;
    }
    // Reached only by a value outside the six types. The pictures and backgrounds are hidden by
    // then, and the standard controls are left as they were.
    VX_REPORT_ERROR("Unhandled compressor type: %d", int(type));
}

void cCompressorForm::ShowSideChainPanel()
{
    AddToLocalLayer(mW.mSideChainOverlay, kSideChainPanelGeometry, eUILayer(2), false);
    mSideChainPanelShown = true;
}

// The two filter fields disappear with the panel, so they also give up the controller.
void cCompressorForm::HideSideChainPanel()
{
    RemoveFromLocalLayer(mW.mSideChainOverlay);
    mSideChainPanelShown = false;
    mW.mSCFHPTextField->PublicRequestDisconnection();
    mW.mSCFLPTextField->PublicRequestDisconnection();
}

// Compares the button with what is shown and acts only on a difference, so it can be called at any
// time to bring the panel in line.
void cCompressorForm::SCFButtonPressed()
{
    const bool on = mW.mSCFButton->GetState() != 0;
    if (!on && mSideChainPanelShown)
        HideSideChainPanel();
    else if (on && !mSideChainPanelShown)
        ShowSideChainPanel();
}

// Dry and wet each have a live and a disabled component, and exactly one of each pair is made
// visible.
void cCompressorForm::ParallelPathMode(UBYTE state)
{
    const bool parallel = state != 0;
    mW.mParallelDryDisabledLabeledComponent->setVisible(!parallel);
    mW.mParallelWetDisabledLabeledComponent->setVisible(!parallel);
    mW.mParallelDryLabeledComponent->setVisible(parallel);
    mW.mParallelWetLabeledComponent->setVisible(parallel);
    // Without the parallel path the dry and wet fields must not keep a controller.
    if (!parallel) {
        mW.mDryField->PublicRequestDisconnection();
        mW.mWetField->PublicRequestDisconnection();
    }
}

// Showing the side-chain panel needs the holder's layer, so the current type is applied again once
// the holder is set. UpdateAutoMode is called directly, since the type has not changed and nobody
// has to be informed.
void cCompressorForm::SetFormHolder(cFormHolder* holder)
{
    cFormBase::SetFormHolder(holder);
    eCompressType type = COMPRESS_MANUAL_PEAK;
    if (compressortypes::TypeOfRow(mW.mTypeList->GetSelectedIndex(), &type))
        UpdateAutoMode(type);
}

void cCompressorForm::Comp16TThresholdChanged()
{
    const UWORD value = mWrappers.m16TThreshold->GetValueInterpreter()->GetInterpretedValue();
    // The interpreter delivers an unsigned word, while the meter takes a signed threshold.
    mW.m16TThresholdMeter->SetThreshold(UWORDToSWORD(value));
}

void cCompressorForm::Comp16VUThresholdChanged()
{
    const UWORD value = mWrappers.m16VUThreshold->GetValueInterpreter()->GetInterpretedValue();
    mW.m16VUThresholdMeter->SetThreshold(UWORDToSWORD(value));
}

// State 0 selects the input and any other state the output.
void cCompressorForm::Comp16TInputStateChanged(UBYTE state)
{
    const bool input = state == 0;
    m16TInputOutputDriver->LinkToMeteringRepeater(cParameterMethod(input ? kCompMeterSideChain : kCompMeterOutputLeft),
                                                  0);
    // Drops the level of the source that was shown before.
    m16TInputOutputDriver->ResetLevel();
    mW.m16TInputIndicator->SetLED(input);
    mW.m16TOutputIndicator->SetLED(!input);
}

// Points the VU meter at one source and sets the movement that suits it. `pressed` is 0 for input,
// 1 for output and 2 for gain, and the three buttons act as a group: with 2, input and output go
// to 0 and gain to 1.
void cCompressorForm::Set16VUSource(UWORD meterIndex, int ballistics, GAIN releaseStep, GAIN attackStep, int pressed)
{
    mW.m16VUMeter->LinkToMeteringRepeater(cParameterMethod(meterIndex), 0);
    mW.m16VUMeter->SetMeterType(ballistics);
    mW.m16VUMeter->SetReleaseStep(releaseStep);
    mW.m16VUMeter->SetAttackStep(attackStep);
    // Done after the type and both steps are set, so the meter starts afresh with the new source.
    mW.m16VUMeter->ResetMeterBallistics();
    mW.m16VUInputButton->SetState(pressed == 0 ? 1 : 0);
    mW.m16VUOutputButton->SetState(pressed == 1 ? 1 : 0);
    mW.m16VUGainButton->SetState(pressed == 2 ? 1 : 0);
}

void cCompressorForm::Comp16VUInputPressed()
{
    // Input and output share the same movement: a large step up of 1920 and a smaller one down of
    // 460.
    Set16VUSource(kCompMeterSideChain, 0, -460, 1920, 0);
}

void cCompressorForm::Comp16VUOutputPressed()
{
    Set16VUSource(kCompMeterOutputLeft, 0, -460, 1920, 1);
}

void cCompressorForm::Comp16VUGainPressed()
{
    // For gain reduction the proportions are reversed: the step down, 2636, is far larger than the
    // step up, 230.
    Set16VUSource(kCompMeterGainReduction, 1, -2636, 230, 2);
}
