#include "touchscreen/forms/overview/gateoverviewform.h"

#include "console/channels/channel.h"
#include "model/processing/parametriceqparameters.h"
#include "model/selection/channelselectorparameters.h"
#include "net/core/systembuilder.h"
#include "net/records/meteringrepeaterparameters.h"
#include "touchscreen/forms/dynamics/dynamicswidgetnames.h"
#include "touchscreen/forms/overview/overviewtilehelpers.h"
#include "ui/eqgraphs/parametricwidget.h"
#include "ui/eqgraphs/parametricwidgetdriver.h"
#include "ui/managers/kivuimanagerholder.h"
#include "ui/meters/gategraphwidget.h"
#include "ui/meters/meterwidget.h"
#include "ui/widgets/styledpanel.h"
#include "ui_gateoverviewform.h"

namespace {

constexpr char kGateNames[] = "Input Overview";
constexpr cParameterMethod kGateGateReductionPoint = sMeteringRepeaterParameters::kMirrorGateGR;

} // namespace

cGateOverviewForm::cGateOverviewForm(QWidget* parent)
    : QWidget(parent)
    , mUi(new Ui_cGateOverviewForm)
{
    mUi->setupUi(this);
    const QString names = QString::fromLatin1(kGateNames);

    overviewtile::SetUpPanel(mUi->mPanel, overviewtile::CommonText("Gate"));
    const QByteArray filter = overviewtile::Named(sDynamicsWidgetNames::kGateSideChainGraphFormat, names);
    cParametricWidget* graph = mUi->mSCFGraph;
    graph->Setup(filter.constData(), kPEQModeSideChain, nullptr);
    graph->SetEQType(0, 4);
    graph->SetEQType(1, 3);
    graph->SetAlternateGridColour(true);
    graph->setEnabled(false);
    graph->SetFillSeparateCurves(false);
    const QByteArray gate = overviewtile::Named(sDynamicsWidgetNames::kGateGraphFormat, names);
    mUi->mGateGraph->Setup(gate.constData());
    mUi->mGateGraph->setEnabled(false);
    const QByteArray meter = overviewtile::Named(sDynamicsWidgetNames::kGateReductionMeterFormat, names);
    mUi->mGRMeter->Setup(meter.constData(), -6400, 0, 1, nullptr, overviewtile::kMeterAttack,
                         overviewtile::kMeterRelease);

    const QByteArray selectorName = overviewtile::ChannelSelector();
    const char* selector = selectorName.constData();
    const char* filterObject = graph->ParametricDriver() != nullptr ? graph->ParametricDriver()->GetObjectName()
                                                                    : filter.constData();
    AddParameterLinkingCommand(selector, cParameterMethod(sChannelSelectorParameters::kGateSideChainIn), filterObject,
                               sParametricEqIntermediateParameters::M_BYPASS, false, 0, 1);
    AddParameterLinkingCommand(selector, cParameterMethod(sChannelSelectorParameters::kGateSideChainHighPass),
                               filterObject, cParameterMethod(sParametricEqIntermediateParameters::kSideChainHighPass),
                               true, 0, 1);
    AddParameterLinkingCommand(selector, cParameterMethod(sChannelSelectorParameters::kGateSideChainLowPass),
                               filterObject, cParameterMethod(sParametricEqIntermediateParameters::kSideChainLowPass),
                               true, 0, 1);
    AddParameterLinkingCommand(selector, cParameterMethod(sChannelSelectorParameters::kGateIn), gate.constData(),
                               cGateGraphDriver::M_IN, true, 0, 1);
    AddParameterLinkingCommand(selector, cParameterMethod(sChannelSelectorParameters::kGateDepth), gate.constData(),
                               cGateGraphDriver::M_DEPTH, true, 0, 1);
    AddParameterLinkingCommand(selector, cParameterMethod(sChannelSelectorParameters::kGateThreshold), gate.constData(),
                               cGateGraphDriver::M_THRESHOLD, true, 0, 1);
    mUi->mGRMeter->LinkToMeteringRepeater(kGateGateReductionPoint, 0);
    AddParameterLinkingCommand(selector, cParameterMethod(sChannelSelectorParameters::kGateIn),
                               mUi->mGRMeter->objectName().toLatin1().constData(),
                               cParameterMethod(overviewtile::kMeterState), false, 0, 1);

    cKivUIManagerHolder* holder = cKivUIManagerHolder::Instance();
    connect(holder, &cKivUIManagerHolder::ChannelChanged, this, &cGateOverviewForm::ChangeChannel);
    ChangeChannel(holder->GetSelectedChannel());
}

cGateOverviewForm::~cGateOverviewForm()
{
    delete mUi;
    mUi = nullptr;
}

void cGateOverviewForm::ChangeChannel(cChannel* channel)
{
    if (channel == nullptr || channel->GetSlotType() != SLOT_INPUT)
        return;
    mUi->mGRMeter->ResetLevel();
    mChannel = channel;
}
