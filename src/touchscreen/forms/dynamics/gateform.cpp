/*
 * Builds the gate page and ties its switches, fields, graphs and meters to the network. Most
 * controls are linked once to the channel selector object, while a channel change re-links the
 * histogram and retargets the library panel. Graphs and fields select each other through paired
 * slots: picking a drag point or band asks for the matching field's connection, and a field that
 * becomes connected selects its point or band. The constructor's call order matters, because later
 * steps use widgets, drivers and blockers made by earlier ones.
 */
#include "touchscreen/forms/dynamics/gateform.h"

#include "console/channels/channel.h"
#include "model/processing/parametriceqparameters.h"
#include "model/selection/channelselectorparameters.h"
#include "net/core/systembuilder.h"
#include "net/identity/discovery.h"
#include "net/identity/stageboxdiscoveryobjectbase.h"
#include "net/records/librarytypes.h"
#include "net/records/meteringrepeaterparameters.h"
#include "net/records/valueformat.h"
#include "touchscreen/forms/dynamics/dynamicspageparts.h"
#include "touchscreen/forms/dynamics/dynamicswidgetnames.h"
#include "touchscreen/pickers/libraryform.h"
#include "ui/constants/styles.h"
#include "ui/constants/switchstyle.h"
#include "ui/controls/externalcontrollermanagerbase.h"
#include "ui/controls/usercontroldriverwrapper.h"
#include "ui/controls/valuewidget.h"
#include "ui/eqgraphs/parametricwidget.h"
#include "ui/framework/permissionblockingwidget.h"
#include "ui/managers/kivuimanagerholder.h"
#include "ui/meters/histogramwidget.h"
#include "ui/meters/meterwidget.h"
#include "ui/switches/switchcontroldriverwrapper.h"
#include "ui/switches/switchwidget.h"
#include "ui/widgets/labeledcomponent.h"
#include "ui/widgets/styledpanel.h"
#include "ui_gateform.h"

#include <QCoreApplication>
#include <cstdio>

namespace {

// Channel Selector's gate methods.
constexpr cParameterMethod kGateSideChainHighPass = sChannelSelectorParameters::kGateSideChainHighPass;
constexpr cParameterMethod kGateSideChainLowPass = sChannelSelectorParameters::kGateSideChainLowPass;
constexpr cParameterMethod kGateAttack = sChannelSelectorParameters::kGateAttack;
constexpr cParameterMethod kGateRelease = sChannelSelectorParameters::kGateRelease;
constexpr cParameterMethod kGateThreshold = sChannelSelectorParameters::kGateThreshold;
constexpr cParameterMethod kGateDepth = sChannelSelectorParameters::kGateDepth;
constexpr cParameterMethod kGateHold = sChannelSelectorParameters::kGateHold;
constexpr cParameterMethod kGateSideChainIn = sChannelSelectorParameters::kGateSideChainIn;
constexpr cParameterMethod kGateSideChainSelect = sChannelSelectorParameters::kGateSideChainSelectSwitch;
constexpr cParameterMethod kGateInOut = sChannelSelectorParameters::kGateIn;
constexpr cParameterMethod kGateSelect = sChannelSelectorParameters::kGateSelectSwitch;

// Metering repeater mirrors of the selected channel.
constexpr cParameterMethod kGateMeterGainReduction = sMeteringRepeaterParameters::kMirrorGateGR;
constexpr cParameterMethod kGateMeterSideChain = sMeteringRepeaterParameters::kMirrorPreFader;

// Builds one labelled switch. The switch is created as a child of its holder, so Qt deletes it
// with the holder and the returned pointer must not be deleted by the caller.
cSwitchWidget* MakeGateSwitch(cLabeledComponent* holder, eSwitchStyle style, bool momentary, const char* label)
{
    auto* button = new cSwitchWidget(holder);
    button->setFixedSize(60, 35);
    button->SetStyle(style);
    button->SetMomentary(momentary);
    holder->Setup(CommonText(label), kWhite, button, 2, 0);
    return button;
}

// What differs from one value field to the next: the name its driver wrapper gets, how the value
// is displayed, and the lower and upper controller values the wrapper is created with.
struct sGateFieldBinding
{
    const char* mWrapperName;
    eCCDisplayType mDisplayType;
    UBYTE mDecimals;
    UWORD mLower;
    UWORD mUpper;
};

} // namespace

using namespace dynamicspages;

cGateForm::cGateForm(QWidget* parent, cUIUserProfileManager* users)
    : cFormBase(parent)
    , mUi(std::make_unique<Ui_cGateForm>())
{
    SetHelpLinks(QStringLiteral("Gate"));
    // Creates the widgets behind mUi; every following step dereferences them, so nothing that
    // touches mUi's widgets can move above this call.
    mUi->setupUi(this);
    CreateControls();
    SetupSideChainGraph();
    SetupGateGraph();
    // Must come before the first ChangeChannel, which ends in UpdatePermissionChecks and
    // dereferences both blockers.
    CreatePermissionBlockers(users);
    LinkControls();
    cKivUIManagerHolder* holder = cKivUIManagerHolder::Instance();
    connect(holder, &cKivUIManagerHolder::ChannelChanged, this, &cGateForm::ChangeChannel);
    // The signal reports later changes only, so the channel already selected is applied by hand. A
    // null selection is harmless here, because ChangeChannel returns at once for it.
    ChangeChannel(holder->GetSelectedChannel());
}

// Defined here, where ui_gateform.h makes Ui_cGateForm a complete type; the unique_ptr needs that
// to delete it.
cGateForm::~cGateForm() = default;

void cGateForm::CreateControls()
{
    mUi->mMainPanel->SetStyle(3, true);
    mUi->mGateAttackReleaseHoldComponentPanel->SetStyle(6, true);
    mUi->mGateThresholdDepthComponentPanel->SetStyle(6, true);
    mUi->mInOutComponentPanel->SetStyle(3, true);
    mUi->mSCFHPPanel->SetStyle(11, true);
    mUi->mSCFHPPanel->SetBorderColour(QColor(0, 255, 0));
    mUi->mSCFLPPanel->SetStyle(11, true);
    mUi->mSCFLPPanel->SetBorderColour(QColor(255, 0, 0));

    // The in/out switches are made non-momentary and the two select switches momentary. Each
    // switch has to exist before its driver wrapper below is constructed around it.
    mInOutSwitch = MakeGateSwitch(mUi->mInOutLEDSwitch, GREEN_BUTTON_STYLE, false, "IN");
    mSelectSwitch = MakeGateSwitch(mUi->mSelectSwitch, GREEN_ROUND_BUTTON_STYLE, true, "SEL");
    mSideChainInOutSwitch = MakeGateSwitch(mUi->mSCInOutLEDSwitch, GREEN_BUTTON_STYLE, false, "IN");
    mSideChainInOutSwitch->SetDisplayNextState(true);
    mSideChainSelectSwitch = MakeGateSwitch(mUi->mSCFSelectSwitch, GREEN_ROUND_BUTTON_STYLE, true, "SEL");
    mInOutSwitchDriver = new cSwitchControlDriverWrapper(mInOutSwitch, "Gate In Out Switch");
    mSelectSwitchDriver = new cSwitchControlDriverWrapper(mSelectSwitch, "Gate Select Switch");
    mSideChainInOutSwitchDriver = new cSwitchControlDriverWrapper(mSideChainInOutSwitch, "Gate Side Chain In Out Switch");
    mSideChainSelectSwitchDriver = new cSwitchControlDriverWrapper(mSideChainSelectSwitch, "Gate Side Chain Select Switch");

    cExternalControllerManagerBase* controllers = cExternalControllerManagerBase::GetInstalled();
    // Puts a driver wrapper around a field and hands the wrapper's value interpreter back to the
    // field, so the display type and decimals of the binding govern how the field interprets its
    // value. The side chain fields use this directly; the others reach it through the next lambda.
    auto wrap = [controllers](cValueWidget* field, const sGateFieldBinding& binding) {
        const sVXCCFormat format { binding.mDisplayType, binding.mDecimals, 0 };
        auto* wrapper = new cUserControlDriverWrapper(format, field, binding.mWrapperName, binding.mLower, binding.mUpper, 0,
                                                      controllers, eControlRepresentation::LINEAR);
        field->ConnectValueInterpreter(wrapper->GetValueInterpreter());
        return wrapper;
    };
    // Creates a field, places it in its labelled holder and wraps it. Two results come back: the
    // widget as the return value and the driver through the last argument. Capturing by reference
    // is fine because the lambda is used only within this function.
    auto field = [&](cLabeledComponent* holder, const QString& label, const sGateFieldBinding& binding,
                     cUserControlDriverWrapper** wrapper) {
        auto* widget = new cValueWidget(kWhite, kWhite, 1, nullptr);
        widget->setFixedSize(80, 40);
        holder->Setup(label, kWhite, widget, 2, 0);
        *wrapper = wrap(widget, binding);
        return widget;
    };
    mAttackWidget = field(mUi->mGateAttackTextField, CommonText("Attack"),
                          { "Gate Attack Edit Box", CC_DISPLAY_LOG_TIME_AUTO, 0, 10123, 32633 }, &mAttackDriver);
    mReleaseWidget = field(mUi->mGateReleaseTextField, CommonText("Release"),
                           { "Gate Release Edit Box", CC_DISPLAY_LOG_TIME_AUTO, 0, 23832, 35747 }, &mReleaseDriver);
    mHoldWidget = field(mUi->mGateHoldTextField, tr("Hold"),
                        { "Gate Hold Edit Box", CC_DISPLAY_LOG_TIME_AUTO, 0, 23832, 39912 }, &mHoldDriver);
    mThresholdWidget = field(mUi->mGateThresholdTextField, CommonText("Threshold"),
                             { "Gate Threshold Gain Edit Box", CC_DISPLAY_DB_MINUS_INF, 1, 14336, 35840 },
                             &mThresholdDriver);
    mDepthWidget = field(mUi->mGateDepthTextField, tr("Depth"),
                         { "Gate Gain Edit Box", CC_DISPLAY_DB_MINUS_INF, 1, 32768, 48128 }, &mDepthDriver);

    // These two fields already come from the UI form, so they are styled and sized here instead of
    // being created, with the same 80 by 40 size as the others.
    for (cValueWidget* sideChain : { mUi->mSCFHPTextField, mUi->mSCFLPTextField }) {
        sideChain->Setup(kWhite, kWhite, 1, nullptr);
        sideChain->setFixedSize(80, 40);
    }
    mSideChainHPFDriver = wrap(mUi->mSCFHPTextField,
                               { "Gate Side Chain HPF TFT Edit Box", CC_DISPLAY_LOG_FREQUENCY, 0, 10699, 47406 });
    mSideChainLPFDriver = wrap(mUi->mSCFLPTextField,
                               { "Gate Side Chain LPF TFT Edit Box", CC_DISPLAY_LOG_FREQUENCY, 0, 22611, 56622 });

    mUi->mLibraryPanel->Setup(this);
    mUi->mLibraryPanel->SetLibraryType(LIBRARY_TYPE_GATE, tr("GATE"));

    mUi->mSideChainOutputMeter->Setup("Gate Side Chain Output Meter", -23040, 512, 0, nullptr, 0x7FFF, -768);
    char name[64];
    // Expands to "Processing Gate GR Meter". The formats are shared, so a name built elsewhere
    // from the same format and prefix matches this one exactly.
    std::snprintf(name, sizeof name, sDynamicsWidgetNames::kGateReductionMeterFormat, kProcessing);
    mUi->mGainReductionMeter->Setup(name, -6400, 0, 1, nullptr, 0x7FFF, -768);
    mUi->mGainReductionMeter->SetShowScaleLabels(false);
    mUi->mHistogramMeter->Setup("Gate GR Histogram", -6400, 0);
}

void cGateForm::SetupSideChainGraph()
{
    char name[64];
    std::snprintf(name, sizeof name, sDynamicsWidgetNames::kGateSideChainGraphFormat, kProcessing);
    cParametricWidget* graph = mUi->mSCFDisplayWin;
    graph->Setup(name, kPEQModeSideChain, nullptr);
    // Band 0 stands for the high-pass field and band 1 for the low-pass field. The two side chain
    // slots rely on these same numbers, so they have to change together.
    graph->SetEQType(0, 4);
    graph->SetEQType(1, 3);
    graph->SetFillSeparateCurves(true);
    connect(graph, &cParametricWidget::PEQBandSelected, this, &cGateForm::SideChainGraphBandSelected);
    // Both fields report to one slot, which tells them apart by sender(). Together with the band
    // signal above and the request signal below, this keeps graph and field selection in step in
    // both directions.
    connect(mUi->mSCFHPTextField, &cUserControl::ConnectionChanged, this,
            &cGateForm::SideChainGraphRepresentedTextFieldSelected);
    connect(mUi->mSCFLPTextField, &cUserControl::ConnectionChanged, this,
            &cGateForm::SideChainGraphRepresentedTextFieldSelected);
    connect(this, &cGateForm::RequestSideChainGraphBandSelection, graph, &cParametricWidget::ExternalSelectPEQBand);
}

void cGateForm::SetupGateGraph()
{
    char name[64];
    std::snprintf(name, sizeof name, sDynamicsWidgetNames::kGateGraphFormat, kProcessing);
    // The name given here is the one LinkControls builds again as the target of its linking
    // commands; if the two differ, the in/out, depth and threshold values no longer address this
    // graph.
    mUi->mGateGraph->Setup(name);
    connect(mUi->mGateGraph, &cGateGraphWidget::DragPointSelected, this, &cGateForm::GraphDragPointSelected);
    // The threshold and depth widgets are created in CreateControls, so that must have run before
    // these connections are made.
    connect(mThresholdWidget, &cUserControl::ConnectionChanged, this, &cGateForm::GraphRepresentedTextFieldSelected);
    connect(mDepthWidget, &cUserControl::ConnectionChanged, this, &cGateForm::GraphRepresentedTextFieldSelected);
    connect(this, &cGateForm::RequestGraphDragPointSelection, mUi->mGateGraph,
            &cGateGraphWidget::ExternalSetCurrentDragpoint);
}

void cGateForm::CreatePermissionBlockers(cUIUserProfileManager* users)
{
    mMainPanelBlocker = new cPermissionBlockingWidget(mUi->mMainPanel, this, kDynamicsPermission, users);
    mInOutPanelBlocker = new cPermissionBlockingWidget(mUi->mInOutComponentPanel, this, kDynamicsPermission, users);
    // Sets the starting state of both blockers; ChangeChannel calls it again for each channel it
    // accepts.
    UpdatePermissionChecks();
}

void cGateForm::UpdatePermissionChecks()
{
    // The check is enabled only while a channel is held and its strip type is STRIP_INPUT.
    // ChangeChannel filters on the slot type instead, so a channel accepted there can still have
    // the check switched off here.
    const bool check = mChannel != nullptr && mChannel->GetChannelStripType() == STRIP_INPUT;
    mMainPanelBlocker->SetPermissionCheckEnabled(check);
    mInOutPanelBlocker->SetPermissionCheckEnabled(check);
}

void cGateForm::LinkControls()
{
    const cStageBoxDiscoveryObjectBase* discovery = cDiscovery::Instance()->GetDiscoveryObject();
    // Both a missing discovery object and a null prefix end up as an empty string, because passing
    // null to a %s format is undefined. The selector is then addressed by its bare object name.
    const char* prefix = discovery != nullptr ? discovery->GetNamePrefix() : "";
    char selectorName[128];
    std::snprintf(selectorName, sizeof selectorName, "%s%s", prefix != nullptr ? prefix : "",
                  sChannelSelectorParameters::kObjectName);
    mSelectorName = selectorName;
    // Points into mSelectorName, so that member must not be reassigned while the calls below still
    // use the pointer.
    const char* selector = mSelectorName.c_str();

    mInOutSwitchDriver->Link(selector, kGateInOut, 0, 1);
    mSideChainInOutSwitchDriver->Link(selector, kGateSideChainIn, 0, 1);
    mSelectSwitchDriver->Link(selector, kGateSelect, 0, 0);
    mSideChainSelectSwitchDriver->Link(selector, kGateSideChainSelect, 0, 0);

    mAttackDriver->Link(selector, kGateAttack, 0);
    mReleaseDriver->Link(selector, kGateRelease, 0);
    mHoldDriver->Link(selector, kGateHold, 0);
    mThresholdDriver->Link(selector, kGateThreshold, 0);
    mDepthDriver->Link(selector, kGateDepth, 0);
    mSideChainLPFDriver->Link(selector, kGateSideChainLowPass, 0);
    mSideChainHPFDriver->Link(selector, kGateSideChainHighPass, 0);

    char name[64];
    std::snprintf(name, sizeof name, sDynamicsWidgetNames::kGateGraphFormat, kProcessing);
    // These commands pass the selector's gate values on to the graphs by name, so the drawn curves
    // follow the same parameters as the switches and fields linked above.
    AddParameterLinkingCommand(selector, kGateInOut, name, cGateGraphDriver::M_IN, true, 0, 1);
    AddParameterLinkingCommand(selector, kGateDepth, name, cGateGraphDriver::M_DEPTH, true, 0, 1);
    AddParameterLinkingCommand(selector, kGateThreshold, name, cGateGraphDriver::M_THRESHOLD, true, 0, 1);
    std::snprintf(name, sizeof name, sDynamicsWidgetNames::kGateSideChainGraphFormat, kProcessing);
    AddParameterLinkingCommand(selector, kGateSideChainIn, name, sParametricEqIntermediateParameters::M_BYPASS, false,
                               0, 1);
    AddParameterLinkingCommand(selector, kGateSideChainHighPass, name,
                               cParameterMethod(sParametricEqIntermediateParameters::kSideChainHighPass), true, 0, 1);
    AddParameterLinkingCommand(selector, kGateSideChainLowPass, name,
                               cParameterMethod(sParametricEqIntermediateParameters::kSideChainLowPass), true, 0, 1);

    // These two meters read repeater mirrors of the selected channel, so one link is enough and
    // ChangeChannel only resets their levels.
    mUi->mSideChainOutputMeter->LinkToMeteringRepeater(kGateMeterSideChain, 0);
    mUi->mGainReductionMeter->LinkToMeteringRepeater(kGateMeterGainReduction, 0);
    // The byte arrays are kept in named variables because constData() is valid only while its
    // array lives; both are used in the calls below.
    const QByteArray reduction = mUi->mGainReductionMeter->objectName().toLatin1();
    const QByteArray histogram = mUi->mHistogramMeter->objectName().toLatin1();
    // The gate's in/out value also drives the meter state of the reduction meter and the
    // histogram.
    AddParameterLinkingCommand(selector, kGateInOut, reduction.constData(), cParameterMethod(kMeterState), false, 0, 1);
    AddParameterLinkingCommand(selector, kGateInOut, histogram.constData(), cParameterMethod(kMeterState), false, 0, 1);
}

void cGateForm::ChangeChannel(cChannel* channel)
{
    // With no channel, or one outside the input slots, the page keeps its previous channel,
    // histogram link and library targets unchanged.
    if (channel == nullptr || channel->GetSlotType() != SLOT_INPUT)
        return;
    // Clears the readings left from the previous channel, so they do not linger on the new one.
    mUi->mSideChainOutputMeter->ResetLevel();
    mUi->mGainReductionMeter->ResetLevel();
    mChannel = channel;
    // Unlike the two mirrored meters, the histogram is linked to the channel's own meter point and
    // therefore has to be linked again on every change.
    mUi->mHistogramMeter->LinkToMeterPoint(channel->GetGateGRMeterPoint(), 0);
    // The library panel gets two targets, the gate and its side chain filter, both belonging to
    // the new channel.
    mUi->mLibraryPanel->SetTargetObjectNames({ channel->GetGateAudioObjectName(), channel->GetGateSCFAudioObjectName() });
    // Has to follow the assignment of mChannel, whose strip type it reads.
    UpdatePermissionChecks();
}

void cGateForm::GraphDragPointSelected(cGateGraphWidget::eGateDragPoint point)
{
    // Selecting a point on the graph requests the connection of its field, as if the field itself
    // had been chosen. Any other drag point leaves the current connection alone.
    if (point == cGateGraphWidget::DRAG_DEPTH)
        mDepthWidget->PublicRequestConnection();
    else if (point == cGateGraphWidget::DRAG_THRESHOLD)
        mThresholdWidget->PublicRequestConnection();
}

void cGateForm::GraphRepresentedTextFieldSelected(bool connected)
{
    // Losing a connection is ignored, so the graph keeps its last selected point until the other
    // field becomes connected.
    if (!connected)
        return;
    // sender() is set only while the slot runs in response to a signal; called directly, neither
    // comparison matches and nothing is emitted.
    if (sender() == mThresholdWidget)
        emit RequestGraphDragPointSelection(cGateGraphWidget::DRAG_THRESHOLD);
    else if (sender() == mDepthWidget)
        emit RequestGraphDragPointSelection(cGateGraphWidget::DRAG_DEPTH);
}

void cGateForm::SideChainGraphBandSelected(SBYTE band)
{
    // Uses the band numbering of SetupSideChainGraph: 0 goes to the high-pass field, 1 to the
    // low-pass field, and other bands are ignored.
    if (band == 0)
        mUi->mSCFHPTextField->PublicRequestConnection();
    else if (band == 1)
        mUi->mSCFLPTextField->PublicRequestConnection();
}

void cGateForm::SideChainGraphRepresentedTextFieldSelected(bool connected)
{
    if (!connected)
        return;
    // The reverse of the band mapping above: connecting the low-pass field, for example, requests
    // band 1 on the graph.
    if (sender() == mUi->mSCFHPTextField)
        emit RequestSideChainGraphBandSelection(0);
    else if (sender() == mUi->mSCFLPTextField)
        emit RequestSideChainGraphBandSelection(1);
}
