/*
 * Builds and runs the automatic mic mixer page: a top bar, an overview strip with one cell per
 * input, a row of input columns and a setup panel that covers the columns when opened. Touches on
 * the strip choose the first shown input, and SetFirstActiveInput moves the window of columns
 * there. The NOM switch holds the page's mode, which NOMModeChanged passes on to logos, setup
 * boxes, cells and columns. Only the first cells and columns are made with the page and the rest
 * follow from timers, so code that needs a later one must have it made first.
 */
#include "touchscreen/forms/amm/ammsetupform.h"

#include "console/channels/channelmanager.h"
#include "console/managers/uiuserprofilemanager.h"
#include "model/processing/parametriceqparameters.h"
#include "net/core/errorreport.h"
#include "net/core/systembuilder.h"
#include "touchscreen/forms/amm/ammbindings.h"
#include "touchscreen/forms/amm/ammchannelcontrols.h"
#include "touchscreen/forms/amm/ammchanneloverview.h"
#include "ui/constants/palette.h"
#include "ui/constants/styles.h"
#include "ui/constants/switchstyle.h"
#include "ui/constants/uitranslators.h"
#include "ui/controls/externalcontrollermanagerbase.h"
#include "ui/controls/textdisplay.h"
#include "ui/controls/usercontroldriverwrapper.h"
#include "ui/controls/vxccvalueinterpreterqobject.h"
#include "ui/controls/valuewidget.h"
#include "ui/eqgraphs/parametricwidget.h"
#include "ui/eqgraphs/parametricwidgetdriver.h"
#include "ui/framework/permissionblockingwidget.h"
#include "ui/images/ammimages.h"
#include "ui/images/sharedpixmaps.h"
#include "ui/lists/listboxcontroldriverwrapper.h"
#include "ui/lists/listselectionwidget.h"
#include "ui/managers/kivuimanagerholder.h"
#include "ui/switches/switchcontroldriverwrapper.h"
#include "ui/switches/switchwidget.h"
#include "ui/widgets/colouredwidget.h"
#include "ui/widgets/imagewidget.h"
#include "ui/widgets/labeledcomponent.h"
#include "ui/widgets/styledpanel.h"

#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <utility>

namespace {

constexpr int kPanelLook = 6;
constexpr int kFrameLook = 11;
// A 13-pixel cell and a 3-pixel gap: the cell of input index 3 starts at 7 + 16 * 3 = 55.
constexpr int kCellPitch = 16;
// A column is 92 wide, which leaves 6 pixels for the groove before the next one. Eight columns
// take 7 * 98 + 92 = 778 pixels, the width of mChannelArea.
constexpr int kColumnPitch = 98;
constexpr UBYTE kHighPassType = 4;
constexpr UBYTE kLowPassType = 3;
// The side-chain graph answers the side-chain filter numbers of the equaliser intermediate.
constexpr cParameterMethod kGraphHPF = cParameterMethod(sParametricEqIntermediateParameters::kSideChainHighPass);
constexpr cParameterMethod kGraphLPF = cParameterMethod(sParametricEqIntermediateParameters::kSideChainLowPass);
const sFontAndColour* const kTitleStyle = &FC_SWIS_BLKCN_12_255_255_255;

cImageWidget* MakeImage(QWidget* parent, const QImage& image, QPoint at)
{
    auto* widget = new cImageWidget(parent);
    widget->SetImage(image, cImageWidget::SCALE_FIXED_SIZE);
    widget->move(at);
    widget->resize(image.size());
    return widget;
}

cTextDisplay* MakeTitle(QWidget* parent, const QString& text, QRect geometry)
{
    auto* title = new cTextDisplay(text, kTitleStyle, parent);
    title->setGeometry(geometry);
    return title;
}

cStyledPanel* MakePanel(QWidget* parent, const char* name, QRect geometry, int look)
{
    auto* panel = new cStyledPanel(parent);
    panel->setObjectName(QString::fromLatin1(name));
    panel->SetStyle(look, true);
    panel->setGeometry(geometry);
    return panel;
}

} // namespace

cAMMSetupForm::cAMMSetupForm(QWidget* parent)
    : cFormBase(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("cAMMSetupForm"));
    SetHelpLinks(QStringLiteral("AMM"));
    resize(780, 460);
    cKivUIManagerHolder* holder = cKivUIManagerHolder::Instance();
    cAMMImages* images = holder->GetAMMImages();

    auto* background = new cColouredWidget(this, COLOUR_0_0_0);
    background->setGeometry(0, 0, 780, 460);
    mTopBar = MakeImage(background, images->GetTop(), QPoint(0, 0));
    mOverviewStrip = new cColouredWidget(background, COLOUR_0_0_0);
    mOverviewStrip->setGeometry(0, 62, 780, 100);
    // The strip takes the touches for what lies on it: its image, the highlight box and the cells
    // let them through, so a drag can run across cells.
    mOverviewStrip->SetMouseEventsEnabled(true);
    connect(mOverviewStrip, &cColouredWidget::Pressed, this, &cAMMSetupForm::CheckMousePosition);
    connect(mOverviewStrip, &cColouredWidget::Released, this, &cAMMSetupForm::CheckMousePosition);
    connect(mOverviewStrip, &cColouredWidget::Moved, this, &cAMMSetupForm::CheckMousePosition);
    mStripImage = MakeImage(mOverviewStrip, images->GetMid(), QPoint(0, 0));
    mStripImage->setAttribute(Qt::WA_TransparentForMouseEvents);
    mChannelArea = new cColouredWidget(background, COLOUR_165_174_189);
    mChannelArea->setGeometry(1, 161, 778, 298);
    // Has to come before BuildSetupPanel, which connects to the mSetupSwitch made here.
    BuildTopBar(background);
    // Made before the cells, which share its parent, so it is stacked behind them and doesn't
    // cover their bars and letters.
    mHighlightBox = MakeImage(mStripImage, images->GetHighlightBox(), QPoint(5, 4));
    mHighlightBox->setAttribute(Qt::WA_TransparentForMouseEvents);

    // One cell and one column per input channel the manager gives (48 on every mixer).
    const QList<cChannel*> inputs =
        holder->GetChannelManager() != nullptr ? holder->GetChannelManager()->GetInputChannels() : QList<cChannel*>();
    // Without a channel manager this is 0 and the page has no columns. The count includes inputs
    // still waiting for theirs, so the strip's range is right from the start.
    mInputCount = int(inputs.size());
    // The cells and columns of the inputs shown first come with the page; the others follow eight
    // at a time in later turns of the loop (or at once when asked for), so the first show does not
    // wait for all of them.
    for (int i = 0; i < inputs.size(); ++i) {
        if (i < amm::kShownInputs) {
            mCells.append(MakeCell(inputs[i], i));
            mControls.append(MakeColumn(inputs[i]));
        } else {
            mPendingCells.append({ inputs[i], i });
            mPendingInputs.append(inputs[i]);
        }
    }
    // This only posts a timer. MakeNextColumns reads mNOMSwitch, which BuildSetupPanel makes
    // below, so it must not be called directly here.
    MakeNextColumnsLater();
    const QPixmap groove = sharedpixmaps::FromImage(images->GetGroove());
    // Grooves stand between columns, hence one fewer than the columns shown, at x 92, 190, 288 and
    // so on. They stay in place when other columns are moved in.
    for (int k = 0; k < amm::kShownInputs - 1; ++k) {
        auto* separator = new cImageWidget(mChannelArea);
        separator->SetPixmap(groove, cImageWidget::SCALE_FIXED_SIZE);
        separator->setGeometry(QRect(QPoint(cAMMChannelControls::kWidth + kColumnPitch * k, 0), groove.size()));
    }
    BuildSetupPanel();

    connect(holder, &cKivUIManagerHolder::InputConfigurationChanged, this, &cAMMSetupForm::InputConfigurationChanged);
    connect(mGainSharingSwitch, &cSwitchWidget::StateChangedSignal, this, &cAMMSetupForm::GainSharingChanged);
    connect(mNOMSwitch, &cSwitchWidget::StateChangedSignal, this, &cAMMSetupForm::NOMModeChanged);
    connect(mGraph, &cParametricWidget::PEQBandSelected, this, &cAMMSetupForm::GraphBandSelected);
    connect(mHPFField, &cUserControl::ConnectionChanged, this, &cAMMSetupForm::GraphRepresentedTextFieldSelected);
    connect(mLPFField, &cUserControl::ConnectionChanged, this, &cAMMSetupForm::GraphRepresentedTextFieldSelected);
    connect(this, &cAMMSetupForm::RequestGraphBandSelection, mGraph, &cParametricWidget::ExternalSelectPEQBand);
    // Gives the page a complete layout for the switch's initial state before any link exists; a
    // different mode coming from the mixer then runs it again.
    NOMModeChanged();
    LinkControls();

    // A first input other than the one asked for keeps the call from being taken for a repeat.
    mFirstActiveInput = 1;
    SetFirstActiveInput(0);

    if (cUIUserProfileManager* users = holder->GetUIUserProfileManager())
        connect(users, &cUIUserProfileManager::PermissionChanged, this, &cAMMSetupForm::PermissionChanged);
    new cPermissionBlockingWidget(mTopBar, this, PERMISSION_AMM);
    new cPermissionBlockingWidget(mChannelArea, this, PERMISSION_AMM);
}

cAMMSetupForm::~cAMMSetupForm() = default;

cAMMChannelControls* cAMMSetupForm::MakeColumn(cChannel* channel)
{
    auto* column = new cAMMChannelControls(channel, mChannelArea);
    column->setFixedSize(cAMMChannelControls::kWidth, cAMMChannelControls::kHeight);
    return column;
}

cAMMChannelOverview* cAMMSetupForm::MakeCell(cChannel* channel, int input)
{
    auto* cell = new cAMMChannelOverview(channel, mStripImage);
    cell->setGeometry(7 + kCellPitch * input, 10, 13, 80);
    return cell;
}

// The two lists are emptied separately, so the longer one sets the count and one call finishes
// both.
void cAMMSetupForm::MakeRemainingColumns()
{
    MakeNextColumns(int(std::max(mPendingInputs.size(), mPendingCells.size())));
}

// Makes up to count cells and up to count columns, and returns true while any still wait. With 48
// inputs, eight come with the page and 40 wait, which takes five calls of eight. An entry whose
// channel pointer is null uses up a turn without a result, so the lists can end shorter than
// mInputCount.
bool cAMMSetupForm::MakeNextColumns(int count)
{
    const bool nom = mNOMSwitch->GetState() != 0;
    for (int made = 0; made < count && !mPendingCells.isEmpty(); ++made) {
        const auto [channel, input] = mPendingCells.takeFirst();
        if (!channel)
            continue;
        cAMMChannelOverview* cell = MakeCell(channel, input);
        // NOMModeChanged reaches only the cells that exist when it runs, so a late one is given
        // the current mode here.
        cell->SetNOMMode(nom);
        mCells.append(cell);
    }
    for (int made = 0; made < count && !mPendingInputs.isEmpty(); ++made) {
        const QPointer<cChannel> channel = mPendingInputs.takeFirst();
        if (!channel)
            continue;
        cAMMChannelControls* column = MakeColumn(channel);
        // Under the grooves and the blocking cover, as the columns made with the page are.
        column->lower();
        // This only stores the mode; the column stays hidden until SetFirstActiveInput shows it.
        column->SetNOMMode(nom);
        mControls.append(column);
    }
    return !mPendingInputs.isEmpty() || !mPendingCells.isEmpty();
}

// Makes one batch per pass and posts itself again while any wait. If MakeRemainingColumns empties
// the lists in between, the pending pass finds nothing to do and the chain ends.
void cAMMSetupForm::MakeNextColumnsLater()
{
    if (mPendingInputs.isEmpty() && mPendingCells.isEmpty())
        return;
    // A zero timer posted while the page is built runs with its first paint; the second hop comes
    // after that paint.
    QTimer::singleShot(0, this, [this] {
        // The form is the context object of both timers, so Qt drops the calls if it is destroyed
        // first.
        QTimer::singleShot(0, this, [this] {
            if (MakeNextColumns(amm::kShownInputs))
                MakeNextColumnsLater();
        });
    });
}

// Not const, because it first makes the waiting columns so that the caller gets the complete list.
// Code within the form reads mControls directly and so doesn't force that work.
const QList<cAMMChannelControls*>& cAMMSetupForm::GetChannelControls()
{
    MakeRemainingColumns();
    return mControls;
}

const QList<cAMMChannelOverview*>& cAMMSetupForm::GetOverviewCells()
{
    MakeRemainingColumns();
    return mCells;
}

void cAMMSetupForm::BuildTopBar(QWidget*)
{
    cAMMImages* images = cKivUIManagerHolder::Instance()->GetAMMImages();
    // The two logos share one place in the bar, and NOMModeChanged shows one of them at a time.
    mNOMLogo = MakeImage(mTopBar, images->GetNOMLogo(), QPoint(180, 20));
    mDClassicLogo = MakeImage(mTopBar, images->GetDClassicLogo(), QPoint(180, 16));
    mBestMicSwitch = new cSwitchWidget(mTopBar);
    mBestMicSwitch->SetSwitchImages(images->GetBestMicSwitchImages());
    mBestMicSwitch->setGeometry(300, 19, 89, 24);
    // LinkControls ties this switch to kBypass, the same parameter that the hidden bypass switches
    // of the cells and columns follow.
    mInOutSwitch = new cSwitchWidget(mTopBar);
    mInOutSwitch->SetSwitchImages(images->GetInOutSwitchImages());
    mInOutSwitch->SetDisplayNextState(true);
    mInOutSwitch->setGeometry(499, 16, 100, 30);
    mSetupSwitch = new cSwitchWidget(mTopBar);
    mSetupSwitch->SetSwitchImages(images->GetSetupSwitchImages());
    mSetupSwitch->setGeometry(655, 16, 100, 30);
}

cSwitchWidget* cAMMSetupForm::MakeModeSwitch(QWidget* parent, QRect geometry, const QString& offText,
                                             const QString& onText)
{
    auto* button = new cSwitchWidget(parent);
    button->SetStyle(GREEN_LATCH_KEY_STYLE);
    button->SetLabel(offText, onText, &FC_SWIS_BLKCN_12_255_255_255, &FC_SWIS_BLKCN_12_0_0_0,
                     &FC_SWIS_BLKCN_12_128_128_128);
    button->setGeometry(geometry);
    return button;
}

// The field starts without a parent, so the caller has to place it: the two filter fields go into
// their frames with setParent, the others are handed to MakeBox.
cValueWidget* cAMMSetupForm::MakeField()
{
    auto* field = new cValueWidget(nullptr);
    field->Setup(kTitleStyle, 1);
    field->setFixedSize(80, 40);
    return field;
}

cLabeledComponent* cAMMSetupForm::MakeBox(const QString& label, QWidget* component, QRect geometry)
{
    auto* box = new cLabeledComponent(mSetupPanel);
    box->Setup(label, kTitleStyle, component, 2, 0);
    box->setGeometry(geometry);
    return box;
}

void cAMMSetupForm::BuildSetupPanel()
{
    // The panel has the same rectangle as mChannelArea and is made after the background, so it
    // covers the columns while it is visible.
    mSetupPanel = new cColouredWidget(this, COLOUR_60_60_60);
    mSetupPanel->setGeometry(1, 161, 778, 298);
    mSetupPanel->hide();
    connect(mSetupSwitch, &cSwitchWidget::StateChangedSignal, this, &cAMMSetupForm::SetupState);

    cStyledPanel* mode = MakePanel(mSetupPanel, "ModePanel", QRect(8, 19, 120, 167), kPanelLook);
    MakeTitle(mode, tr("Mode"), QRect(0, 7, 120, 20));
    mNOMSwitch = MakeModeSwitch(mode, QRect(10, 39, 100, 30), tr("NOM", "Button label"), tr("NOM", "Button label"));
    mGainSharingSwitch = MakeModeSwitch(mode, QRect(10, 107, 100, 30), tr("Z-Eravadu", "Button label"),
                                        tr("Z-Eravadu", "Button label"));
    cStyledPanel* follow = MakePanel(mSetupPanel, "FollowFaderPanel", QRect(8, 196, 120, 83), kPanelLook);
    MakeTitle(follow, tr("Follow Fader"), QRect(0, 7, 120, 20));
    mFollowFaderSwitch =
        MakeModeSwitch(follow, QRect(10, 35, 100, 30), tr("Off", "Button label"), tr("On", "Button label"));

    mSideChainTitle = MakeTitle(mSetupPanel, tr("AMM Side Chain Filter"), QRect(185, 21, 160, 30));
    mGraph = new cParametricWidget(mSetupPanel);
    mGraph->setGeometry(160, 51, 211, 141);
    mGraph->Setup("AMM Parametric Widget", kPEQModeSideChain, nullptr);
    // Band 0 is the high pass and band 1 the low pass. GraphBandSelected and
    // GraphRepresentedTextFieldSelected depend on these numbers.
    mGraph->SetEQType(0, kHighPassType);
    mGraph->SetEQType(1, kLowPassType);
    mGraph->SetFillSeparateCurves(true);
    mGraph->SetBypassed(false);
    cStyledPanel* hpfFrame = MakePanel(mSetupPanel, "HPFFrame", QRect(165, 211, 90, 50), kFrameLook);
    hpfFrame->SetBorderColour(QColor(0, 255, 0));
    mHPFField = MakeField();
    mHPFField->setParent(hpfFrame);
    // An 80 x 40 field at (5, 5) in a 90 x 50 frame leaves five pixels on each side, where the
    // coloured frame shows.
    mHPFField->move(5, 5);
    cStyledPanel* lpfFrame = MakePanel(mSetupPanel, "LPFFrame", QRect(276, 211, 90, 50), kFrameLook);
    lpfFrame->SetBorderColour(QColor(255, 0, 0));
    mLPFField = MakeField();
    mLPFField->setParent(lpfFrame);
    mLPFField->move(5, 5);

    mDepthField = MakeField();
    mHoldField = MakeField();
    mChairOverrideField = MakeField();
    mChairThresholdField = MakeField();
    mDepthBox = MakeBox(tr("Off Attenuation"), mDepthField, QRect(395, 60, 120, 62));
    mHoldBox = MakeBox(tr("On Hold Time"), mHoldField, QRect(520, 60, 120, 62));
    mNOMAttenuationList = new cListSelectionWidget(static_cast<cFormBase*>(this));
    mNOMAttenuationList->CreatePopup(this);
    // QT_TR_NOOP only marks the texts for translation and leaves them unchanged; tr(row) looks
    // them up when the list is filled.
    for (const char* row : { QT_TR_NOOP("3 dB"), QT_TR_NOOP("4.5 dB"), QT_TR_NOOP("6 dB") })
        mNOMAttenuationList->AddTextItem(tr(row), false);
    mNOMAttenuationList->SetSelectedIndex(0);
    mNOMAttenuationList->setFixedSize(120, 30);
    mNOMAttenuationBox = MakeBox(tr("NOM Attenuation"), mNOMAttenuationList, QRect(458, 168, 120, 52));
    mNOMAttenuationDriver =
        new cListboxControlDriverWrapper(mNOMAttenuationList->GetListbox(), "AMM NOM Attenuation Combo",
                                         cExternalControllerManagerBase::GetInstalled(), 0);
    // Made before the two chair boxes, which are its siblings and overlap it, so that they are
    // drawn on top.
    mChairPanel = MakePanel(mSetupPanel, "mChairPanel", QRect(650, 19, 120, 260), kPanelLook);
    MakeTitle(mChairPanel, tr("Chair Settings"), QRect(0, 7, 120, 20));
    mChairOverrideBox = MakeBox(tr("Chair Duck Level"), mChairOverrideField, QRect(650, 168, 120, 62));
    mChairThresholdBox = MakeBox(tr("Chair Sensitivity"), mChairThresholdField, QRect(650, 60, 120, 62));
}

// Ties the page's controls to the mixer by object name. The gain-sharing switch is absent from the
// table: it has no parameter of its own and is kept opposite to the NOM switch by the two mode
// slots.
void cAMMSetupForm::LinkControls()
{
    const QByteArray mixer = amm::MixerObjectName();
    const struct
    {
        cSwitchWidget* mSwitch;
        const char* mName;
        int mParameter;
    } switches[] = {
        { mNOMSwitch, "AMM NOM Mode Driver", amm::kNOMMode },
        { mBestMicSwitch, "AMM NOM Best Mic On Driver", amm::kBestMic },
        { mInOutSwitch, "AMM Global Bypass Driver", amm::kBypass },
        { mFollowFaderSwitch, "AMM follow fader driver", amm::kFollowFader },
    };
    for (const auto& binding : switches) {
        auto* wrapper = new cSwitchControlDriverWrapper(binding.mSwitch, binding.mName);
        wrapper->Link(mixer.constData(), amm::Method(binding.mParameter), 0, 1);
    }

    cExternalControllerManagerBase* external = cExternalControllerManagerBase::GetInstalled();
    // The limits are raw parameter values. The two filter ranges overlap from 22611 to 47406, so
    // the limits alone don't keep the high pass below the low pass.
    const struct
    {
        cValueWidget* mField;
        const char* mName;
        int mParameter;
        UWORD mLowest;
        UWORD mHighest;
        sVXCCFormat mFormat;
        eControlRepresentation mRepresentation;
    } fields[] = {
        { mHPFField, "AMM HPF TextField", amm::kHPF, 10699, 47406, { CC_DISPLAY_LOG_FREQUENCY, 0, false },
          eControlRepresentation::LINEAR },
        { mLPFField, "AMM LPF TextField", amm::kLPF, 22611, 56622, { CC_DISPLAY_LOG_FREQUENCY, 0, false },
          eControlRepresentation::LINEAR },
        { mChairThresholdField, "AMM Chair Threshold TextField", amm::kChairThreshold, 0x8010, 0x80A0,
          { CC_DISPLAY_SIXTEENTHS, 0, false }, eControlRepresentation::LINEAR },
        { mDepthField, "AMM Depth TextField", amm::kDepth, 0x2600, 0x7600, { CC_DISPLAY_DB_MINUS_INF, 1, false },
          eControlRepresentation::LINEAR },
        { mHoldField, "AMM Hold TextField", amm::kHold, 100, 500, { CC_DISPLAY_FIXED_SECONDS, 2, false },
          eControlRepresentation::DELTA },
        { mChairOverrideField, "AMM Chair Override TextField", amm::kChairOverride, 0x5800, 0x7D00,
          { CC_DISPLAY_DB_MINUS_INF, 1, false }, eControlRepresentation::LINEAR },
    };
    for (const auto& binding : fields) {
        auto* wrapper = new cUserControlDriverWrapper(binding.mFormat, binding.mField, binding.mName,
                                                      binding.mLowest, binding.mHighest, 0, external,
                                                      binding.mRepresentation);
        // A driver without an interpreter is still linked below; only this connection is left out.
        if (wrapper->GetValueInterpreter() != nullptr)
            binding.mField->ConnectValueInterpreter(wrapper->GetValueInterpreter());
        wrapper->Link(mixer.constData(), amm::Method(binding.mParameter), 0);
    }
    mNOMAttenuationDriver->Link(mixer.constData(), amm::Method(amm::kNOMAttenuation), 0);
    // The graph is tied to the same two mixer parameters as the filter fields, so both work from
    // the mixer's values.
    if (cParametricWidgetDriver* graph = mGraph->ParametricDriver()) {
        AddParameterLinkingCommand(mixer.constData(), amm::Method(amm::kHPF), graph->GetObjectName(),
                                   cParameterMethod(kGraphHPF), true, 0, 1);
        AddParameterLinkingCommand(mixer.constData(), amm::Method(amm::kLPF), graph->GetObjectName(),
                                   cParameterMethod(kGraphLPF), true, 0, 1);
    }
}

// Lists the boxes and not the fields in them, so that the labels disappear too. The side-chain
// graph, its fields and Follow Fader are left out because they stay in both modes.
QList<QWidget*> cAMMSetupForm::GetNOMOnlyWidgets() const
{
    return { mDepthBox, mHoldBox, mNOMAttenuationBox, mChairOverrideBox, mChairThresholdBox, mChairPanel };
}

// 48 inputs with eight shown give 40. With fewer inputs than places the result is 0, not a
// negative number.
int cAMMSetupForm::GetLastFirstInput() const
{
    return std::max(0, mInputCount - amm::kShownInputs);
}

// Repeats SetShown(true) on the columns in the window to make them lay themselves out again after
// a change of mode or configuration. Columns outside it catch up when they are next shown.
void cAMMSetupForm::ShowControls()
{
    const int end = std::min(int(mFirstActiveInput) + amm::kShownInputs, int(mControls.size()));
    for (int i = mFirstActiveInput; i < end; ++i)
        mControls[i]->SetShown(true);
}

void cAMMSetupForm::SetFirstActiveInput(UBYTE first)
{
    if (first == mFirstActiveInput)
        return;
    if (first > GetLastFirstInput()) {
        VX_REPORT_ERROR("First input out of range: %d", int(first));
        return;
    }
    // Reached when the user scrolls before the timers are done: with eight columns made, a first
    // input of 4 needs twelve, so the rest are made at once.
    if (first + amm::kShownInputs > mControls.size())
        MakeRemainingColumns();
    // The widget tied to the console may sit in a column about to be hidden, so the tie is dropped
    // before anything moves.
    if (cExternalControllerManagerBase* external = cExternalControllerManagerBase::GetInstalled())
        external->DisconnectCurrentWidget();
    // This loop hides the old window, so mFirstActiveInput must not change until it has run.
    const int end = std::min(int(mFirstActiveInput) + amm::kShownInputs, int(mControls.size()));
    for (int i = mFirstActiveInput; i < end; ++i)
        mControls[i]->SetShown(false);
    mFirstActiveInput = first;
    // Each column is moved before it is shown, so it doesn't appear at an earlier position. The
    // size test covers a page with fewer columns than places.
    for (int i = 0; i < amm::kShownInputs && first + i < mControls.size(); ++i) {
        mControls[first + i]->move(kColumnPitch * i, 0);
        mControls[first + i]->SetShown(true);
    }
    // The box starts two pixels left of the first shown cell: for first = 3 it is at 53 and the
    // cell at 55.
    mHighlightBox->move(kCellPitch * first + 5, 4);
}

// Runs on press, move and release, so a drag scrolls the columns. Repeats within the same 16
// pixels end at the early return in SetFirstActiveInput.
void cAMMSetupForm::CheckMousePosition(QPoint point)
{
    const int x = point.x();
    const int last = GetLastFirstInput();
    // With 48 inputs, x = 70 gives 0 + 1 = 1, x = 200 gives 131 / 16 + 1 = 9 and x = 693 gives 39
    // + 1 = 40, which meets the fixed end from 694 on. The min matters with fewer inputs, where
    // the sum could pass the last valid start.
    if (x <= 69)
        SetFirstActiveInput(0);
    else if (x < 694)
        SetFirstActiveInput(UBYTE(std::min((x - 69) / kCellPitch + 1, last)));
    else
        SetFirstActiveInput(UBYTE(last));
}

void cAMMSetupForm::NOMModeChanged()
{
    const bool nom = mNOMSwitch->GetState() != 0;
    mNOMLogo->setVisible(nom);
    mDClassicLogo->setVisible(!nom);
    mBestMicSwitch->setVisible(nom);
    for (QWidget* widget : GetNOMOnlyWidgets())
        widget->setVisible(nom);
    // The other switch is set only when both agree, and GainSharingChanged keeps the same rule, so
    // the two slots can't keep toggling each other. Pressing gain sharing in NOM mode makes both
    // 1, so NOM is set to 0; this slot then finds them opposed and leaves them.
    if (nom && mGainSharingSwitch->GetState() != 0)
        mGainSharingSwitch->SetState(0);
    else if (!nom && mGainSharingSwitch->GetState() == 0)
        mGainSharingSwitch->SetState(1);
    for (cAMMChannelOverview* cell : mCells)
        cell->SetNOMMode(nom);
    for (cAMMChannelControls* column : mControls)
        column->SetNOMMode(nom);
    // Has to follow the loop above, because the columns only store the mode there and apply it
    // when SetShown runs.
    ShowControls();
}

// Switching gain sharing off counts as choosing NOM: with both at 0, NOM is set to 1, so one mode
// stays selected.
void cAMMSetupForm::GainSharingChanged()
{
    const bool gainSharing = mGainSharingSwitch->GetState() != 0;
    const bool nom = mNOMSwitch->GetState() != 0;
    if (gainSharing && nom)
        mNOMSwitch->SetState(0);
    else if (!gainSharing && !nom)
        mNOMSwitch->SetState(1);
}

// Selecting a band in the graph asks the matching field to connect. Once connected, the field
// reports back through GraphRepresentedTextFieldSelected, which selects its band in the graph.
// Other band numbers are ignored.
void cAMMSetupForm::GraphBandSelected(SBYTE band)
{
    if (band == 0)
        mHPFField->PublicRequestConnection();
    else if (band == 1)
        mLPFField->PublicRequestConnection();
}

void cAMMSetupForm::GraphRepresentedTextFieldSelected(bool connected)
{
    // Losing the connection leaves the graph's selection as it is.
    if (!connected)
        return;
    // sender() is set only while a signal is calling the slot; in a direct call it is null and no
    // band is selected.
    if (sender() == mHPFField)
        emit RequestGraphBandSelection(0);
    else if (sender() == mLPFField)
        emit RequestGraphBandSelection(1);
}

void cAMMSetupForm::SetupState(UBYTE state)
{
    // Done on opening and on closing, since either way the widget tied to the console may end up
    // covered or hidden.
    if (cExternalControllerManagerBase* external = cExternalControllerManagerBase::GetInstalled())
        external->DisconnectCurrentWidget();
    mSetupPanel->setVisible(state != 0);
}

void cAMMSetupForm::InputConfigurationChanged()
{
    // The strip shows the cells of all inputs at once, so those already made are checked here; a
    // cell made later checks itself in its constructor.
    for (cAMMChannelOverview* cell : mCells)
        cell->CheckVisibility();
    ShowControls();
}

void cAMMSetupForm::PermissionChanged(bool allowed, eUserPermissions permission)
{
    // The permission covers are given the top bar and the channel area, not the setup panel, so
    // losing the permission also has to close the panel. Going through the switch keeps its state
    // and the panel in step.
    if (permission == PERMISSION_AMM && !allowed)
        mSetupSwitch->SetState(0);
}
