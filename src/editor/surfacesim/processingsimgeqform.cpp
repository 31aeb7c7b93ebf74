/*
 * Builds the graphic-EQ panel and ties its widgets by name to parameters elsewhere in the
 * registry. The constructor styles the panel, gives the faders, plot and meter their registry
 * names, and then calls Link, whose commands use those same names as targets. After that, fader,
 * curve, analyser and meter data flow through the links without passing through this class. Only
 * the EQ type comes back into the form: GEQTypeChanged queues it and ApplyGEQType turns it into a
 * fader style. SetChannel leaves the links alone and just clears what the previous mix left on the
 * displays.
 */
#include "editor/surfacesim/processingsimgeqform.h"

#include "console/channels/channel.h"
#include "editor/surfacesim/surfacesimnames.h"
#include "model/selection/channelselectorparameters.h"
#include "model/surface/bankswitchermanagerparameters.h"
#include "net/core/registryrouter.h"
#include "net/core/systembuilder.h"
#include "net/records/meteringrepeaterparameters.h"
#include "ui/controls/usercontroldriverwrapper.h"
#include "ui/constants/graphicstypes.h"
#include "ui/eqgraphs/graphiceqfreqresponsegraph.h"
#include "ui/eqgraphs/graphiceqwidget.h"
#include "ui/meters/stereoreadymetercontainer.h"
#include "ui/widgets/styledpanel.h"
#include "ui_processingsimgeqform.h"

namespace {

constexpr cParameterMethod kGEQFirstBandMethod = sChannelSelectorParameters::kGEQFirstBand;
constexpr cParameterMethod kGEQInMethod = sChannelSelectorParameters::kGEQIn;
constexpr cParameterMethod kGEQTypeMethod = sChannelSelectorParameters::kGEQType;
constexpr cParameterMethod kGEQFilterDataMethod = sChannelSelectorParameters::kGEQCurve;
constexpr cParameterMethod kGEQRedrawMethod = sChannelSelectorParameters::kGEQTrigger;
constexpr cParameterMethod kGEQAnalyserPoint = sMeteringRepeaterParameters::kBandedSummaryMethod;
constexpr cParameterMethod kGEQLeftMeterPoint = sMeteringRepeaterParameters::kMirrorThirdLeft;
constexpr cParameterMethod kGEQRightMeterPoint = sMeteringRepeaterParameters::kMirrorThirdRight;
const QColor kGEQPanelColour(47, 27, 54);

} // namespace

cProcessingSimGEQForm::cProcessingSimGEQForm(QWidget* parent)
    : cColouredWidget(parent, QColor(0, 0, 0, 0))
    , cGraphicEQTypeDriver(kTypeDriverName)
    , mUi(std::make_unique<Ui::cProcessingSimGEQForm>())
{
    mUi->setupUi(this);
    cStyledPanel* panel = mUi->mPanel;
    panel->SetStyle(3, true);
    panel->SetBackground(0.0, kGEQPanelColour, 0.0, kGEQPanelColour);
    panel->SetBorderColour(QColor(200, 200, 200));
    panel->SetCornerRadius(7);
    panel->SetBorderWidth(2);
    panel->SetRoundedCorners(7);

    // Setup names the band faders, and Link asks for these names through
    // GetBandFaderNetObjectName, so it has to come first. Style 4 is a starting value that holds
    // until the first type message reaches ApplyGEQType.
    mUi->mGEQWidget->Setup(kFadersName, kNumberOfBands, eFaderStyle(4), true);
    mUi->mGEQWidget->SetStyle(eFaderStyle(4));
    mUi->mGEQPlot->Setup(QString::fromLatin1(kGraphName), kNumberOfBands);
    mUi->mGEQPlot->SetMinimumFrequency(21.5f);
    mUi->mGEQPlot->SetMaximumFrequency(23700.0f);
    mUi->mGEQPlot->SetSmallLabelFont(true);
    mUi->mOutputMeter->Setup(kMeterName, -12288, 0, 0x7FFF, -768);
    Link();
}

cProcessingSimGEQForm::~cProcessingSimGEQForm()
{
    {
        // No type message may reach the form while it goes.
        cRegistryLocker locker;
        // This happens in the body, while GEQTypeChanged still resolves to this class; once the
        // base destructors run, the override is gone. The inner scope releases the registry lock
        // before mUi and the child widgets are destroyed.
        Unregister();
    }
}

void cProcessingSimGEQForm::Link()
{
    const std::string selector = surfacesim::LocalPrefix() + sChannelSelectorParameters::kObjectName;
    // This points into selector, which therefore has to stay alive and unchanged until the last
    // command below.
    const char* source = selector.c_str();
    // The band parameters are consecutive methods, so band 0 uses kGEQFirstBandMethod and band 27
    // uses kGEQFirstBandMethod + 27. The links run both ways: a moved fader writes its band, and a
    // changed band moves its fader.
    for (UBYTE band = 0; band < kNumberOfBands; ++band)
        AddParameterLinkingCommand(source, cParameterMethod(kGEQFirstBandMethod + band),
                                   mUi->mGEQWidget->GetBandFaderNetObjectName(band),
                                   cParameterMethod(cUserControlDriverWrapper::kValueMethod), true, 0, 1);
    // Both names start with the name given to mGEQPlot->Setup, and the suffixes have to match the
    // plot's own drivers exactly, as the links find their targets by text alone.
    const std::string graph = std::string(kGraphName) + " GEQ Freq Response Graph";
    const std::string analyser = std::string(kGraphName) + " RTA Widget Driver";
    // The same In parameter feeds the bypass method of the faders here and of the graph below, so
    // the two change together. Both links are one-way: neither widget writes the parameter back.
    AddParameterLinkingCommand(source, cParameterMethod(kGEQInMethod), kFadersName,
                               cParameterMethod(cGraphicEQWidgetDriver::kBypassMethod), false, 0, 1);
    // The target is this form itself, registered under kTypeDriverName through its
    // cGraphicEQTypeDriver base; a type arriving here ends up in GEQTypeChanged.
    AddParameterLinkingCommand(source, cParameterMethod(kGEQTypeMethod), kTypeDriverName, cParameterMethod(kTypeMethod),
                               true, 0, 1);
    AddParameterLinkingCommand(source, cParameterMethod(kGEQInMethod), graph.c_str(),
                               cParameterMethod(cGraphicEQWidgetDriver::kBypassMethod), false, 0, 1);
    AddParameterLinkingCommand(source, cParameterMethod(kGEQFilterDataMethod), graph.c_str(),
                               cParameterMethod(cGraphicEQWidgetDriver::kGraphDataMethod), false, 0, 1);
    AddParameterLinkingCommand(source, cParameterMethod(kGEQRedrawMethod), graph.c_str(),
                               cParameterMethod(cGraphicEQWidgetDriver::kInvalidateGraphMethod), false, 0, 1);
    AddParameterLinkingCommand(sBankSwitcherManagerParameters::kObjectName,
                               MethodOf(sBankSwitcherManagerParameters::P_RTA_OPTION), analyser.c_str(),
                               cRTAWidgetDriver::kShowPeakBandMethod, false, 0, 1);
    AddParameterLinkingCommand(sMeteringRepeaterParameters::kObjectName, kGEQAnalyserPoint, analyser.c_str(),
                               cRTAWidgetDriver::kLevelsMethod, false, 0, 0);
    mUi->mOutputMeter->LinkToMeteringRepeater(kGEQLeftMeterPoint, kGEQRightMeterPoint, 0, true);
}

void cProcessingSimGEQForm::SetChannel(cChannel* channel)
{
    // The null test comes first, so GetSlotType is not called without a channel. On this early
    // return the meter and analyser keep the levels they were showing.
    if (!channel || channel->GetSlotType() != SLOT_MIX)
        return;
    mUi->mOutputMeter->ResetLevels();
    mUi->mOutputMeter->SetStereo(channel->IsStereo());
    mUi->mGEQPlot->ResetRTALevels();
}

void cProcessingSimGEQForm::GEQTypeChanged(eGEQType type)
{
    // The slot is looked up by its text name at run time, so renaming ApplyGEQType without
    // changing this string still compiles. The type travels as an int because a queued argument
    // needs a type known to Qt's meta-object system. Qt discards the pending call if the form is
    // destroyed first.
    QMetaObject::invokeMethod(this, "ApplyGEQType", Qt::QueuedConnection, Q_ARG(int, int(type)));
}

void cProcessingSimGEQForm::ApplyGEQType(int type)
{
    mUi->mGEQWidget->SetStyle(eFaderStyle(GetEditorFaderStyleFromGEQType(eGEQType(type))));
}
