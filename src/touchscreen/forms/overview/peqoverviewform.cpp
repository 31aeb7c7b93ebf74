/*
 * Shows the selected channel's EQ curve and output level without storing any EQ values itself.
 * Setup prepares the widgets and then links the graph's parameters to the channel selector, so the
 * curve follows the selection with no relinking. ChangeChannel therefore deals with the meter
 * alone and remembers the channel.
 */
#include "touchscreen/forms/overview/peqoverviewform.h"

#include "console/channels/channel.h"
#include "model/selection/channelselectorparameters.h"
#include "net/core/systembuilder.h"
#include "net/records/meteringrepeaterparameters.h"
#include "touchscreen/forms/overview/overviewtilehelpers.h"
#include "ui/eqgraphs/hpfband.h"
#include "ui/eqgraphs/parametricwidget.h"
#include "ui/eqgraphs/parametricwidgetdriver.h"
#include "ui/managers/kivuimanagerholder.h"
#include "ui/meters/stereoreadymetercontainer.h"
#include "ui/widgets/styledpanel.h"
#include "ui_peqoverviewform.h"

namespace {

constexpr int kPEQNumberOfBands = 4;
// Width, frequency, gain and range of band b at + 4b.
constexpr cParameterMethod kPEQFirstBandWidth = sChannelSelectorParameters::kPEQFirst;
constexpr cParameterMethod kPEQPEQInOut = sChannelSelectorParameters::kPEQIn;
constexpr cParameterMethod kPEQLFType = sChannelSelectorParameters::kPEQLowBandType;
constexpr cParameterMethod kPEQHFType = sChannelSelectorParameters::kPEQHighBandType;
constexpr cParameterMethod kPEQLeftMeterPoint = sMeteringRepeaterParameters::kMirrorSecondLeft;
constexpr cParameterMethod kPEQRightMeterPoint = sMeteringRepeaterParameters::kMirrorSecondRight;

} // namespace

cPEQOverviewForm::cPEQOverviewForm(QWidget* parent)
    : QWidget(parent)
    , mUi(new Ui_cPEQOverviewForm)
{
    mUi->setupUi(this);
}

cPEQOverviewForm::~cPEQOverviewForm()
{
    // Frees only the struct of pointers; the widgets made by setupUi are children of this form and
    // go with it.
    delete mUi;
    mUi = nullptr;
}

void cPEQOverviewForm::Setup(const QString& pageType)
{
    // The controls come first, because LinkToChannelSelector asks the graph for its drivers and
    // skips the links of one that is null.
    SetupControls(pageType);
    LinkToChannelSelector();
    cKivUIManagerHolder* holder = cKivUIManagerHolder::Instance();
    connect(holder, &cKivUIManagerHolder::ChannelChanged, this, &cPEQOverviewForm::ChangeChannel);
    // The signal reports later changes only, so the channel that is already selected is applied
    // here. Null is allowed and changes nothing.
    ChangeChannel(holder->GetSelectedChannel());
}

void cPEQOverviewForm::SetupControls(const QString& pageType)
{
    overviewtile::SetUpPanel(mUi->mPanel, overviewtile::CommonText("PEQ"));
    cParametricWidget* graph = mUi->mPEQGraph;
    // The temporary byte arrays live until the end of this statement, so the name pointers are
    // valid during the call only.
    graph->Setup(overviewtile::Named("%s PEQ Graph Widget", pageType).constData(), kPEQModeChannel,
                 overviewtile::Named("%s HPF Graph Widget", pageType).constData());
    graph->SetFillSeparateCurves(false);
    // The tile shows the EQ alone: its high-pass band stays flat whatever the channel's filter does.
    if (cHPFBand* hpf = graph->GetPreampHPFBand())
        hpf->SetActive(false);
    graph->SetAlternateGridColour(true);
    graph->setEnabled(false);
    // In 1/256 dB the scale runs from -12288 / 256 = -48 dB to 0 dB, and the release step is -768
    // / 256 = -3 dB.
    mUi->mOutputMeter->Setup(overviewtile::Named("%s PEQ Out Meter", pageType).constData(),
                             overviewtile::kOutputMeterBottom, overviewtile::kOutputMeterTop,
                             overviewtile::kMeterAttack, overviewtile::kMeterRelease);
}

void cPEQOverviewForm::LinkToChannelSelector()
{
    // Kept in a local variable so that `selector` points to live data for all the links below.
    const QByteArray selectorName = overviewtile::ChannelSelector();
    const char* selector = selectorName.constData();
    if (cHPFWidgetDriver* hpf = mUi->mPEQGraph->HPFDriver()) {
        hpf->LinkFromSelector(selector, false);
    }
    if (cParametricWidgetDriver* peq = mUi->mPEQGraph->ParametricDriver()) {
        const char* graph = peq->GetObjectName();
        for (int band = 0; band < kPEQNumberOfBands; ++band) {
            const UBYTE b = UBYTE(band);
            // Each band has four parameters in a row. For band 2, `first` is kPEQFirstBandWidth +
            // 8, which puts its frequency at + 9, its gain at + 10 and its range at + 11.
            const UWORD first = UWORD(kPEQFirstBandWidth + 4 * band);
            AddParameterLinkingCommand(selector, cParameterMethod(first + 3), graph,
                                       cParameterMethod(peq->RangeMethod(b)), false, 0, 1);
            AddParameterLinkingCommand(selector, cParameterMethod(first + 1), graph,
                                       cParameterMethod(peq->FrequencyMethod(b)), true, 0, 1);
            AddParameterLinkingCommand(selector, cParameterMethod(first), graph, cParameterMethod(peq->WidthMethod(b)),
                                       true, 0, 1);
            AddParameterLinkingCommand(selector, cParameterMethod(first + 2), graph,
                                       cParameterMethod(peq->GainMethod(b)), true, 0, 1);
            // Only the two outer bands get a type link: band 0 here from the low band type, band 3
            // after the loop from the high band type.
            if (band == 0)
                AddParameterLinkingCommand(selector, cParameterMethod(kPEQLFType), graph,
                                           cParameterMethod(peq->TypeMethod(0)), false, 0, 1);
        }
        AddParameterLinkingCommand(selector, cParameterMethod(kPEQHFType), graph,
                                   cParameterMethod(peq->TypeMethod(kPEQNumberOfBands - 1)), false, 0, 1);
        // One in/out parameter serves the whole EQ, so it is linked once and not per band.
        AddParameterLinkingCommand(selector, cParameterMethod(kPEQPEQInOut), graph,
                                   cParameterMethod(cParametricWidgetDriver::kBypassMethod), true, 0, 1);
    }
    // Outside the driver checks, so the meter is linked even if the graph has no drivers.
    mUi->mOutputMeter->LinkToMeteringRepeater(kPEQLeftMeterPoint, kPEQRightMeterPoint, 0, true);
}

void cPEQOverviewForm::ChangeChannel(cChannel* channel)
{
    // Null and other slot types are ignored. The tile then keeps its last input or mix channel,
    // and GetChannel() can differ from the current selection.
    if (channel == nullptr || (channel->GetSlotType() != SLOT_INPUT && channel->GetSlotType() != SLOT_MIX))
        return;
    // Clears the levels of the former channel, so that they do not stand as those of the new one.
    mUi->mOutputMeter->ResetLevels();
    mChannel = channel;
    mUi->mOutputMeter->SetStereo(channel->IsStereo());
}
