/*
 * Lays out two graphs and two meters in one row, then binds them by network name, so that
 * parameter values reach them through links and not through calls from this class. The compressor
 * type takes a longer path: a hidden list receives it, its row change is turned into a type, and a
 * queued signal sets the panel's title. Setup has to run the steps in order, because the links are
 * made with names and drivers that exist only once the controls are set up. Since the links go to
 * the channel selector and not to one channel, a channel change makes no new links and only
 * prepares the meters.
 */
#include "touchscreen/forms/overview/compressoroverviewform.h"

#include "console/channels/channel.h"
#include "model/processing/parametriceqparameters.h"
#include "model/selection/channelselectorparameters.h"
#include "net/core/systembuilder.h"
#include "net/records/meteringrepeaterparameters.h"
#include "touchscreen/forms/dynamics/dynamicswidgetnames.h"
#include "touchscreen/forms/overview/overviewtilehelpers.h"
#include "ui/controls/externalcontrollermanagerbase.h"
#include "ui/eqgraphs/parametricwidget.h"
#include "ui/eqgraphs/parametricwidgetdriver.h"
#include "ui/lists/listboxcontroldriverwrapper.h"
#include "ui/lists/listselectionwidget.h"
#include "ui/managers/kivuimanagerholder.h"
#include "ui/meters/compressorgraphwidget.h"
#include "ui/meters/meterwidget.h"
#include "ui/meters/stereoreadymetercontainer.h"
#include "ui/widgets/styledpanel.h"

#include <QCoreApplication>
#include <QHBoxLayout>

namespace {

constexpr cParameterMethod kCompSideChainIn = sChannelSelectorParameters::kCompSideChainIn;
constexpr cParameterMethod kCompSideChainBand0 = sChannelSelectorParameters::kCompSideChainHighPass;
constexpr cParameterMethod kCompSideChainBand1 = sChannelSelectorParameters::kCompSideChainLowPass;
constexpr cParameterMethod kCompThreshold = sChannelSelectorParameters::kCompThreshold;
constexpr cParameterMethod kCompKnee = sChannelSelectorParameters::kCompKnee;
constexpr cParameterMethod kCompRatio = sChannelSelectorParameters::kCompRatio;
constexpr cParameterMethod kCompGain = sChannelSelectorParameters::kCompGain;
constexpr cParameterMethod kCompInOut = sChannelSelectorParameters::kCompIn;
constexpr cParameterMethod kCompType = sChannelSelectorParameters::kCompType;
constexpr cParameterMethod kCompReductionPoint = sMeteringRepeaterParameters::kMirrorCompGR;
constexpr cParameterMethod kCompLeftOutputPoint = sMeteringRepeaterParameters::kMirrorPostFaderLeft;
constexpr cParameterMethod kCompRightOutputPoint = sMeteringRepeaterParameters::kMirrorPostFaderRight;

// The titles of the types, in the order of the type table (translated in cUICommonTr).
constexpr const char* kCompTitles[compressortypes::kNumberOfTypes] = {
    QT_TRANSLATE_NOOP("cUICommonTr", "Compressor Manual Peak"), QT_TRANSLATE_NOOP("cUICommonTr", "Compressor Manual RMS"),
    QT_TRANSLATE_NOOP("cUICommonTr", "Compressor Auto Slow Opto"),
    QT_TRANSLATE_NOOP("cUICommonTr", "Compressor Auto Punchbag"), QT_TRANSLATE_NOOP("cUICommonTr", "Compressor 16T"),
    QT_TRANSLATE_NOOP("cUICommonTr", "Compressor 16 VU"),
};

// setSizePolicy replaces the whole policy, including the height-for-width flag a widget may have
// set for itself. The flag is copied over from the widget's present policy so that only the two
// directions change.
QSizePolicy Policy(QSizePolicy::Policy horizontal, QSizePolicy::Policy vertical, const QWidget* widget)
{
    QSizePolicy policy(horizontal, vertical);
    policy.setHeightForWidth(widget->sizePolicy().hasHeightForWidth());
    return policy;
}

} // namespace

cCompressorOverviewForm::cCompressorOverviewForm(QWidget* parent)
    : QWidget(parent)
{
    // At this size the row just fits: 312 less 20 of side margins and 30 for three gaps leaves
    // 262, and the minimum widths 100 + 130 + 11 + 11 take 252. A wider meter or a larger gap soon
    // uses up the 10 that remain. In height, 252 less the margins of 40 and 10 leaves 202 for
    // items of at least 130.
    resize(312, 252);
    horizontalLayout = new QHBoxLayout(this);
    horizontalLayout->setSpacing(5);
    horizontalLayout->setContentsMargins(0, 0, 0, 0);
    mPanel = new cStyledPanel(this);
    horizontalLayout->addWidget(mPanel);
    horizontalLayout_2 = new QHBoxLayout(mPanel);
    horizontalLayout_2->setSpacing(10);
    horizontalLayout_2->setContentsMargins(10, 40, 10, 10);

    mSCFGraph = new cParametricWidget(mPanel);
    mSCFGraph->setSizePolicy(Policy(QSizePolicy::Preferred, QSizePolicy::Fixed, mSCFGraph));
    mSCFGraph->setMinimumSize(100, 100);
    mCompressorGraph = new cCompressorGraphWidget(mPanel);
    mCompressorGraph->setSizePolicy(Policy(QSizePolicy::Fixed, QSizePolicy::Fixed, mCompressorGraph));
    mCompressorGraph->setMinimumSize(130, 130);
    mGRMeter = new cMeterWidget(mPanel);
    mGRMeter->setSizePolicy(Policy(QSizePolicy::Fixed, QSizePolicy::Fixed, mGRMeter));
    mGRMeter->setMinimumSize(11, 130);
    mOutputMeter = new cStereoReadyMeterContainer(mPanel);
    mOutputMeter->setSizePolicy(Policy(QSizePolicy::Fixed, QSizePolicy::Fixed, mOutputMeter));
    mOutputMeter->setMinimumSize(11, 130);
    for (QWidget* widget : { static_cast<QWidget*>(mSCFGraph), static_cast<QWidget*>(mCompressorGraph),
                             static_cast<QWidget*>(mGRMeter), static_cast<QWidget*>(mOutputMeter) })
        horizontalLayout_2->addWidget(widget);
    // Both graphs get a stretch, but the compressor graph has a Fixed horizontal policy that holds
    // it to its size hint, so spare width goes to the side-chain graph.
    horizontalLayout_2->setStretch(0, 1);
    horizontalLayout_2->setStretch(1, 1);
}

cCompressorOverviewForm::~cCompressorOverviewForm() = default;

// The signal reports only later changes, so the channel selected now is fetched and applied by
// hand at the end. A second call would connect the slots again and make a second type list.
void cCompressorOverviewForm::Setup(const QString& pageType)
{
    CreateControls(pageType);
    LinkControls();
    cKivUIManagerHolder* holder = cKivUIManagerHolder::Instance();
    connect(holder, &cKivUIManagerHolder::ChannelChanged, this, &cCompressorOverviewForm::ChangeChannel);
    ChangeChannel(holder->GetSelectedChannel());
}

// Gives each graph and meter its name, which LinkControls reads back afterwards, and makes the
// type list with its driver. Nothing is linked to the selector yet.
void cCompressorOverviewForm::CreateControls(const QString& pageType)
{
    overviewtile::SetUpPanel(mPanel, overviewtile::CommonText("Compressor"));
    mSCFGraph->Setup(overviewtile::Named(sDynamicsWidgetNames::kCompSideChainGraphFormat, pageType).constData(), kPEQModeSideChain, nullptr);
    mSCFGraph->SetEQType(0, 4);
    mSCFGraph->SetEQType(1, 3);
    mSCFGraph->SetAlternateGridColour(true);
    mSCFGraph->setEnabled(false);
    mSCFGraph->SetFillSeparateCurves(false);
    mCompressorGraph->Setup(overviewtile::Named(sDynamicsWidgetNames::kCompGraphFormat, pageType).constData());
    mCompressorGraph->setEnabled(false);
    mGRMeter->Setup(overviewtile::Named(sDynamicsWidgetNames::kCompReductionMeterFormat, pageType).constData(), -6400, 0, 1, nullptr,
                    overviewtile::kMeterAttack, overviewtile::kMeterRelease);
    mOutputMeter->Setup(overviewtile::Named(sDynamicsWidgetNames::kCompOutputMeterFormat, pageType).constData(), -23040, 332,
                        overviewtile::kMeterAttack, overviewtile::kMeterRelease);

    // This list is never shown: it is the receiving end for the type parameter, and its index
    // change is what tells the tile that the type is another one. It is a child of the form and is
    // deleted with it.
    mTypeSelector = new cListSelectionWidget(static_cast<QWidget*>(this));
    mTypeSelector->hide();
    for (const sCompressTypeRow& row : compressortypes::kTypeTable)
        mTypeSelector->AddTextItem(QCoreApplication::translate("Compressor Types", row.mName), false);
    // Row 0 is selected before the signal is connected, so this first selection does not reach
    // CompressorTypeComboChanged and cannot change the title.
    mTypeSelector->SetSelectedIndex(0);
    connect(mTypeSelector, &cListSelectionWidget::CurrentIndexChanged, this,
            &cCompressorOverviewForm::CompressorTypeComboChanged);
    mTypeDriver = new cListboxControlDriverWrapper(mTypeSelector->GetListbox(),
                                                   overviewtile::Named("%s Comp Overview Type Widget", pageType).constData(),
                                                   cExternalControllerManagerBase::GetInstalled(), LISTBOX_DRIVER_SWITCH);
    // Queued, so the title is set from the event loop and not in the middle of the list's own
    // change signal. Qt copies the argument of a queued call through its meta-type system, so
    // eCompressType must be a type that system knows.
    connect(this, &cCompressorOverviewForm::RequestUpdateAutoMode, this, &cCompressorOverviewForm::UpdateAutoMode,
            Qt::QueuedConnection);
    // Called directly, because the title must be there at once and not wait for the event loop or
    // for a first type.
    UpdateAutoMode(COMPRESS_MANUAL_RMS);
}

// Needs CreateControls to have run: the target names come from the widgets and their driver, and
// mTypeDriver is used without a null test.
void cCompressorOverviewForm::LinkControls()
{
    // The selector and filter names are held in local byte arrays because the pointers taken from
    // them are used by several calls below. A pointer into a temporary would dangle after its own
    // statement.
    const QByteArray selectorName = overviewtile::ChannelSelector();
    const char* selector = selectorName.constData();
    const QByteArray filterName = mSCFGraph->ParametricDriver() != nullptr
                                      ? QByteArray(mSCFGraph->ParametricDriver()->GetObjectName())
                                      : QByteArray();
    const char* filter = filterName.constData();
    AddParameterLinkingCommand(selector, kCompSideChainIn, filter, sParametricEqIntermediateParameters::M_BYPASS, false,
                               0, 1);
    AddParameterLinkingCommand(selector, kCompSideChainBand0, filter,
                               cParameterMethod(sParametricEqIntermediateParameters::kSideChainHighPass), true, 0, 1);
    AddParameterLinkingCommand(selector, kCompSideChainBand1, filter,
                               cParameterMethod(sParametricEqIntermediateParameters::kSideChainLowPass), true, 0, 1);
    // The graph's Qt object name serves as its network name here, so renaming the widget between
    // its Setup and this point would send the links to a name nobody answers to.
    const QByteArray graphName = mCompressorGraph->objectName().toLatin1();
    // Each row pairs a selector parameter with the graph parameter it feeds. The methods are kept
    // as plain UWORD and turned back into cParameterMethod in the loop, so a further link takes
    // one more row.
    const struct
    {
        UWORD mSelector;
        UWORD mGraph;
    } graphLinks[] = { { kCompInOut, cCompressorGraphDriver::M_IN },
                       { kCompGain, cCompressorGraphDriver::M_GAIN },
                       { kCompThreshold, cCompressorGraphDriver::M_THRESHOLD },
                       { kCompRatio, cCompressorGraphDriver::M_RATIO },
                       { kCompKnee, cCompressorGraphDriver::M_SOFT_KNEE },
                       { kCompType, cCompressorGraphDriver::M_TYPE } };
    for (const auto& link : graphLinks)
        AddParameterLinkingCommand(selector, cParameterMethod(link.mSelector), graphName.constData(),
                                   cParameterMethod(link.mGraph), true, 0, 1);
    mGRMeter->LinkToMeteringRepeater(kCompReductionPoint, 0);
    // The in/out parameter feeds the reduction meter's state as well as the graph's M_IN, so both
    // follow the same switch. The temporary name lives until the end of this statement, which is
    // long enough for the call.
    AddParameterLinkingCommand(selector, kCompInOut, mGRMeter->objectName().toLatin1().constData(),
                               cParameterMethod(overviewtile::kMeterState), false, 0, 1);
    // Left and right points are both linked whatever the channel is; ChangeChannel later chooses
    // mono or stereo without touching these links.
    mOutputMeter->LinkToMeteringRepeater(kCompLeftOutputPoint, kCompRightOutputPoint, 0, true);
    // The type is linked a second time here: the row in graphLinks shapes the curve, while this
    // link moves the hidden list and through it the title.
    mTypeDriver->Link(selector, kCompType, 0);
}

// The range test comes before the table is indexed, so any int may be passed: 1 gives "Compressor
// Manual RMS", while -1 or kNumberOfTypes gives plain "Compressor", each in its translation.
QString cCompressorOverviewForm::TitleOfType(int type)
{
    if (type < 0 || type >= compressortypes::kNumberOfTypes)
        return overviewtile::CommonText("Compressor");
    return overviewtile::CommonText(kCompTitles[type]);
}

void cCompressorOverviewForm::UpdateAutoMode(eCompressType type)
{
    overviewtile::SetTitle(mPanel, TitleOfType(int(type)));
}

void cCompressorOverviewForm::CompressorTypeComboChanged(int row)
{
    // Only the six rows of the list stand for a type; no selection (-1) changes nothing.
    eCompressType type;
    // The variable has no initial value and is read only after TypeOfRow has returned true, so the
    // early return must stay ahead of the emit.
    if (!compressortypes::TypeOfRow(row, &type))
        return;
    emit RequestUpdateAutoMode(type);
}

// A null channel or one of another slot type leaves the tile on the channel it had. The same
// channel is not filtered out, so selecting it again resets the meters and reads IsStereo afresh.
// The pointer is kept but not owned.
void cCompressorOverviewForm::ChangeChannel(cChannel* channel)
{
    if (channel == nullptr || (channel->GetSlotType() != SLOT_INPUT && channel->GetSlotType() != SLOT_MIX))
        return;
    // Levels are cleared first so that the former channel's reading does not stay on the meters
    // under the new channel.
    mGRMeter->ResetLevel();
    mOutputMeter->ResetLevels();
    mChannel = channel;
    mOutputMeter->SetStereo(channel->IsStereo());
}
