/*
 * The constructor builds the controls, wraps them in drivers and links those drivers by object
 * name to their sources. From then on values travel over the links, without code here for each
 * change. The form is itself a link target for the GEQ type, which it passes to the GUI thread to
 * restyle the faders. ChangeChannel handles what the links don't carry, and UpdatePermissions
 * picks the permission from the kind of the last accepted channel. Controls must exist before the
 * blockers and links that refer to them.
 */
#include "touchscreen/forms/processing/graphiceqform.h"

#include "console/channels/channel.h"
#include "model/selection/channelselectorparameters.h"
#include "model/surface/bankswitchermanagerparameters.h"
#include "model/surface/surfacecontrolnames.h"
#include "net/core/registryrouter.h"
#include "net/core/switchobject.h"
#include "net/core/systembuilder.h"
#include "net/records/librarytypes.h"
#include "net/records/meteringrepeaterparameters.h"
#include "net/records/userprofile.h"
#include "touchscreen/forms/processing/processingpagehelpers.h"
#include "ui/constants/styles.h"
#include "ui/constants/switchstyle.h"
#include "ui/controls/externalcontrollermanagerbase.h"
#include "ui/controls/usercontroldriverwrapper.h"
#include "ui/eqgraphs/graphiceqfreqresponsegraph.h"
#include "ui/eqgraphs/graphiceqwidget.h"
#include "ui/framework/permissionblockingwidget.h"
#include "ui/lists/listboxcontroldriverwrapper.h"
#include "ui/lists/listselectionwidget.h"
#include "ui/managers/kivuimanagerholder.h"
#include "ui/switches/switchcontroldriverwrapper.h"
#include "ui/switches/switchwidget.h"
#include "ui_graphiceqform.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QMetaObject>

namespace {

// These two names are used twice, in the widgets' Setup() and as link targets in LinkControls(),
// so both uses have to stay the same.
constexpr char kFadersName[] = "Processing GEQ Widget";
constexpr char kPlotName[] = "Processing";
constexpr cParameterMethod kFirstBandGain = sChannelSelectorParameters::kGEQFirstBand;
constexpr cParameterMethod kInOut = sChannelSelectorParameters::kGEQIn;
constexpr cParameterMethod kType = sChannelSelectorParameters::kGEQType;
constexpr cParameterMethod kCurveData = sChannelSelectorParameters::kGEQCurve;
constexpr cParameterMethod kRedraw = sChannelSelectorParameters::kGEQTrigger;
constexpr cParameterMethod kSelect = sChannelSelectorParameters::kGEQSelectSwitch;
constexpr cParameterMethod kLeftMeterPoint = sMeteringRepeaterParameters::kMirrorThirdLeft;
constexpr cParameterMethod kRightMeterPoint = sMeteringRepeaterParameters::kMirrorThirdRight;
constexpr cParameterMethod kAnalyserPoint = sMeteringRepeaterParameters::kBandedSummaryMethod;

cSwitchWidget* MakeSwitch(cLabeledComponent* holder, eSwitchStyle style, const QString& label)
{
    auto* button = new cSwitchWidget;
    button->setFixedSize(60, 35);
    button->SetStyle(style);
    holder->Setup(label, &FC_SWIS_BLKCN_12_255_255_255, button, 2, 0);
    return button;
}

} // namespace

cGraphicEQForm::cGraphicEQForm(QWidget* parent, int hostMode)
    : cFormBase(parent)
    , cGraphicEQTypeDriver("GEQ Form Type Driver")
    , mUi(new Ui_cGraphicEQForm)
{
    SetHelpLinks(QStringLiteral("GEQ"));
    mUi->setupUi(this);
    CreateControls(hostMode);
    mMainPanelBlocker = new cPermissionBlockingWidget(mUi->mMainPanel, this, PERMISSION_GEQ);
    mInOutPanelBlocker = new cPermissionBlockingWidget(mUi->mInOutComponentPanel, this, PERMISSION_GEQ);
    // mChannel is still null here, so the strip type is STRIP_NONE. If the selected channel is not
    // a mix channel, ChangeChannel() below returns early and this stays the state of the panels.
    UpdatePermissions();
    LinkControls();
    cKivUIManagerHolder* holder = cKivUIManagerHolder::Instance();
    connect(holder, &cKivUIManagerHolder::ChannelChanged, this, &cGraphicEQForm::ChangeChannel);
    // The signal reports only later changes, so the current selection is applied by hand.
    ChangeChannel(holder->GetSelectedChannel());
}

cGraphicEQForm::~cGraphicEQForm()
{
    {
        // No type notification may reach the page while it goes.
        cRegistryLocker locker;
        Unregister();
    }
    // This frees only the generated holder of widget pointers. The widgets are children of the
    // form and go with its QWidget base.
    delete mUi;
    mUi = nullptr;
}

void cGraphicEQForm::CreateControls(int hostMode)
{
    mUi->mMainPanel->SetStyle(3, true);
    mUi->mInOutComponentPanel->SetStyle(3, true);

    mInOutSwitch = MakeSwitch(mUi->mInOutLEDSwitch, GREEN_BUTTON_STYLE,
                              QCoreApplication::translate("cUICommonTr", "IN", "Processing control"));
    mInOutSwitch->SetDisplayNextState(true);
    mInOutSwitchWrapper = new cSwitchControlDriverWrapper(mInOutSwitch, "GEQ In Out Switch");

    mSelectSwitchWidget = MakeSwitch(mUi->mSelectSwitch, GREEN_ROUND_BUTTON_STYLE,
                                     QCoreApplication::translate("cUICommonTr", "SEL", "Processing control"));
    mSelectSwitchWidget->SetMomentary(true);
    mSelectSwitchWrapper = new cSwitchControlDriverWrapper(mSelectSwitchWidget, "GEQ Select Switch");

    mFaderFlipSwitchWidget = MakeSwitch(mUi->mFaderFlipSwitch, GREEN_ROUND_BUTTON_STYLE, tr("GEQ\nFader Flip"));
    mFaderFlipSwitchWrapper = new cSwitchControlDriverWrapper(mFaderFlipSwitchWidget, "GEQ Fader Flip Switch");
    // Only the holder is hidden. The switch and its wrapper exist in both modes, so LinkControls()
    // needs no case for the mode.
    if (hostMode == 1)
        mUi->mFaderFlipSwitch->hide();

    mUi->mGEQOutputMeter->Setup("Processing GEQ Out Meter", -12288, 0, 32767, -768);
    mUi->mGEQOutputMeter->SetHideScaleLabels(true);
    // Has to run before LinkControls(), which asks this widget for the object name of each band's
    // fader.
    mUi->mGEQWidget->Setup(kFadersName, kNumberOfBands, FADER_STYLE_MODERN_LARGE, true);
    mUi->mGEQWidget->SetStyle(FADER_STYLE_MODERN_LARGE);
    mUi->mGEQPlot->Setup(QString::fromLatin1(kPlotName), kNumberOfBands);

    mTypeList = new cListSelectionWidget(static_cast<cFormBase*>(this));
    mUi->mGEQTypeCombo->Setup(tr("GEQ Type"), &FC_SWIS_BLKCN_12_255_255_255, mTypeList, 2, 0);
    // Keep the order of the rows: the list is linked straight to the GEQ type parameter, and no
    // table here maps rows to types.
    for (const QString& row : { tr("Constant-Q"), tr("Proportional-Q"), tr("Digi-GEQ"), tr("Hybrid") })
        mTypeList->AddTextItem(row, false);
    mTypeList->SetSelectedIndex(0);
    cExternalControllerManagerBase* external = cExternalControllerManagerBase::GetInstalled();
    mGEQTypeComboWrapper = new cListboxControlDriverWrapper(mTypeList->GetListbox(), "GEQ Type Select Combo", external, 0);

    mUi->mLibraryPanel->Setup(this);
    mUi->mLibraryPanel->SetLibraryType(LIBRARY_TYPE_GEQ, tr("GEQ"));
}

void cGraphicEQForm::LinkControls()
{
    // `source` points into this array, so the array must live as long as the links are being made.
    // The same holds for the two name arrays below.
    const QByteArray selector = processingpage::ChannelSelectorName();
    const char* source = selector.constData();
    // Band 0 takes kFirstBandGain itself and band 27 the method 27 above it, so the selector's
    // gain parameters must be consecutive and in band order.
    for (UBYTE band = 0; band < kNumberOfBands; ++band)
        AddParameterLinkingCommand(source, cParameterMethod(kFirstBandGain + band),
                                   mUi->mGEQWidget->GetBandFaderNetObjectName(band),
                                   cParameterMethod(cUserControlDriverWrapper::kValueMethod), true, 0, 0xFF);
    // The bank's driver is named as the bank; the plot's drivers after the plot's name.
    const char* faders = kFadersName;
    // With the plot named "Processing" the targets are "Processing GEQ Freq Response Graph" and
    // "Processing RTA Widget Driver". A change to either suffix must match the name its driver
    // has.
    const QByteArray plotName = QByteArray(kPlotName) + " GEQ Freq Response Graph";
    const QByteArray analyserName = QByteArray(kPlotName) + " RTA Widget Driver";
    const char* plot = plotName.constData();
    const char* analyser = analyserName.constData();
    // One in/out parameter feeds the fader bank, the plot and, further down, the switch, so all
    // three follow the same state.
    AddParameterLinkingCommand(source, cParameterMethod(kInOut), faders,
                               cParameterMethod(cGraphicEQWidgetDriver::kBypassMethod), false, 0, 0xFF);
    AddParameterLinkingCommand(source, cParameterMethod(kInOut), plot,
                               cParameterMethod(cGraphicEQWidgetDriver::kBypassMethod), false, 0, 0xFF);
    AddParameterLinkingCommand(source, cParameterMethod(kCurveData), plot,
                               cParameterMethod(cGraphicEQWidgetDriver::kGraphDataMethod), false, 0, 0xFF);
    AddParameterLinkingCommand(source, cParameterMethod(kRedraw), plot,
                               cParameterMethod(cGraphicEQWidgetDriver::kInvalidateGraphMethod), false, 0, 0xFF);
    AddParameterLinkingCommand(sBankSwitcherManagerParameters::kObjectName,
                               MethodOf(sBankSwitcherManagerParameters::P_RTA_OPTION), analyser,
                               cRTAWidgetDriver::kShowPeakBandMethod, false, 0, 0xFF);
    AddParameterLinkingCommand(sMeteringRepeaterParameters::kObjectName, cParameterMethod(kAnalyserPoint), analyser,
                               cRTAWidgetDriver::kLevelsMethod, false, 0, 0);
    mGEQTypeComboWrapper->Link(source, cParameterMethod(kType), 0);
    // The type goes to two places: the list above, which shows it, and this form, which turns it
    // into a fader style.
    AddParameterLinkingCommand(source, cParameterMethod(kType), GetObjectName(), cParameterMethod(kTypeMethod), true, 0,
                               0xFF);
    mInOutSwitchWrapper->Link(source, cParameterMethod(kInOut), 0, 0xFF);
    mSelectSwitchWrapper->Link(source, cParameterMethod(kSelect), 0, 0);
    // The source is the surface's own flip switch, not the channel selector, so the state shown
    // does not depend on the selected channel.
    mFaderFlipSwitchWrapper->Link(sSurfaceControlNames::kGEQFaderFlipSwitch, M_SWITCH_STATE, 0, 0xFF);
    mUi->mGEQOutputMeter->LinkToMeteringRepeater(kLeftMeterPoint, kRightMeterPoint, 0, false);
}

void cGraphicEQForm::GEQTypeChanged(eGEQType type)
{
    // The slot is found by its name and argument type at run time, so renaming ApplyGEQType or
    // changing its int parameter still compiles but breaks the call. The type travels as an int,
    // which needs no metatype registration. Qt discards calls still queued when the form is
    // destroyed.
    QMetaObject::invokeMethod(this, "ApplyGEQType", Qt::QueuedConnection, Q_ARG(int, int(type)));
}

void cGraphicEQForm::ApplyGEQType(int type)
{
    // Until the first call the faders keep the FADER_STYLE_MODERN_LARGE given in CreateControls().
    mUi->mGEQWidget->SetStyle(eFaderStyle(GetFaderStyleFromGEQType(eGEQType(type))));
}

void cGraphicEQForm::ChangeChannel(cChannel* channel)
{
    // After this return the page stays on the last mix channel: mChannel, the library target and
    // the permissions are left as they were.
    if (channel == nullptr || channel->GetSlotType() != SLOT_MIX)
        return;
    // Levels received for the previous channel would otherwise remain on display under the new
    // one.
    mUi->mGEQOutputMeter->ResetLevels();
    mUi->mGEQPlot->ResetRTALevels();
    mChannel = channel;
    mUi->mGEQOutputMeter->SetStereo(channel->IsStereo());
    mUi->mLibraryPanel->SetTargetObjectNames({ channel->GetGEQAudioObjectName() });
    // Reads mChannel, so it must follow the assignment above. The call after it takes the main
    // panel's blocker and therefore needs the blocker's new state.
    UpdatePermissions();
    processingpage::DisconnectBlockedControl(this, mMainPanelBlocker);
}

void cGraphicEQForm::FillCurvesSwitchStateChanged(UBYTE state)
{
    mUi->mGEQPlot->SetFillSeparateCurves(state != 0);
}

void cGraphicEQForm::UpdatePermissions()
{
    const eChannelStripType type = mChannel != nullptr ? mChannel->GetChannelStripType() : STRIP_NONE;
    // Stays empty unless a case below matches. A mono group gives PERMISSION_EQ although both
    // blockers were created with PERMISSION_GEQ, while an aux, main or matrix strip gives
    // PERMISSION_GEQ. GuardPanels() gets the same result for both panels.
    std::optional<eUserPermissions> permission;
    if (type == STRIP_MONO_GROUP || type == STRIP_STEREO_GROUP)
        permission = PERMISSION_EQ;
    else if (processingpage::IsAuxMainOrMatrix(type))
        permission = PERMISSION_GEQ;
    processingpage::GuardPanels({ mMainPanelBlocker, mInOutPanelBlocker }, permission);
}
