/*
 * Runs the four-band dynamic equaliser panel and keeps its graph in step with the parameters. The
 * constructor makes the widgets, places them, binds them to slots and then connects the signals,
 * and each step relies on the ones before. A user's change goes to a driver; the driver's value
 * interpreter reports the value, and a per-band slot converts it for the graph and the meters. Two
 * display states sit beside this: which parameter page is shown, and whether the graph is small or
 * large.
 */
#include "fxpanels/dynamics/dynamiceq4controlunit.h"

#include "console/fxunits/fxunit.h"
#include "fxpanels/anatomy/fxpanelanatomy.h"
#include "fxpanels/anatomy/fxvaluetexts.h"
#include "fxpanels/framework/fxlibraryscroller.h"
#include "fxpanels/framework/fxmeternames.h"
#include "fxpanels/framework/usercontrolswitch.h"
#include "net/core/errorreport.h"
#include "net/core/registryrouter.h"
#include "net/core/systembuilder.h"
#include "net/records/fxunittype.h"
#include "net/records/meteringrepeaterparameters.h"
#include "net/records/meteringutility.h"
#include "net/records/metertype.h"
#include "ui/constants/fonts.h"
#include "ui/constants/styles.h"
#include "ui/controls/externalcontrollermanagerbase.h"
#include "ui/controls/fxmousewidgets.h"
#include "ui/controls/rotarywidget.h"
#include "ui/controls/textdisplay.h"
#include "ui/controls/usercontroldatarepresenter.h"
#include "ui/controls/usercontroldriverwrapper.h"
#include "ui/controls/valuewidget.h"
#include "ui/controls/vxccvalueinterpreterqobject.h"
#include "ui/dyneqgraph/dyneqmeternetobject.h"
#include "ui/dyneqgraph/dyneqpanelmath.h"
#include "ui/fx/fxguiidentity.h"
#include "ui/fx/fximages.h"
#include "ui/images/switchimages.h"
#include "ui/meters/fxthresholdmeterwidget.h"
#include "ui/meters/meterwidget.h"
#include "ui/switches/radiobuttoncontainer.h"
#include "ui/switches/switchwidget.h"
#include "ui/widgets/colouredwidget.h"
#include "ui/widgets/imagewidget.h"

namespace {

using tBandSlot = void (cDynamicEQ4ControlUnit::*)();

// Where the focused threshold meter stands inside the 51 pixels wide threshold box.
constexpr int kFocusedMeterX = 42;

// The graph's grid: 30 to 90 Hz, 100 to 900 Hz and 1 to 10 kHz, with 100 Hz, 1 kHz and 10 kHz
// stronger; +-6 and +-12 dB, 0 dB stronger.
const UWORD kGridFrequencies[] = { 13395, 15307, 16791, 18002, 19028, 19915, 20698, 21398, 26007,
                                   28702, 30615, 32098, 33310, 34335, 35223, 36005, 36707, 41314,
                                   44009, 45922, 47406, 48617, 49643, 50530, 51313, 52014 };
const int kGridGains[] = { -12, -6, 6, 12 };
// The codes are logarithmic: an octave is about 4608 and a decade about 15308, so 100 Hz at 21398
// leads to 200 Hz at 26007 and 1 kHz at 36707.
const UWORD kMajorFrequencies[] = { 21398, 36707, 52014 };
const int kMajorGains[] = { 0 };

// Built on the first call and kept for the life of the program. The line data and labels are
// static too, because the returned object is given their addresses.
const sGainFreqGraphLineDataWithLegend& GraphLines()
{
    static const sGainFreqGraphLineData kLineData(kGridFrequencies, kGridGains, kMajorFrequencies, kMajorGains,
                                                  int(std::size(kGridFrequencies)), int(std::size(kGridGains)),
                                                  int(std::size(kMajorFrequencies)), int(std::size(kMajorGains)));
    // Each label uses the code of a grid line, so its text stands at a line: 50 Hz is 16791 in
    // both tables.
    static const sGraphAxisLabel kFrequencyLabels[] = {
        { 16791, QStringLiteral("50") }, { 21398, QStringLiteral("100") }, { 26007, QStringLiteral("200") },
        { 32098, QStringLiteral("500") }, { 36707, QStringLiteral("1k") },  { 41314, QStringLiteral("2k") },
        { 47406, QStringLiteral("5k") },  { 52014, QStringLiteral("10k") },
    };
    static const sGraphAxisLabel kGainLabels[] = {
        { -12, QStringLiteral("-12") }, { -6, QStringLiteral("-6") }, { 0, QStringLiteral("0") },
        { 6, QStringLiteral("6") },     { 12, QStringLiteral("12") },
    };
    static const sGainFreqGraphLineDataWithLegend kLines(&kLineData, kFrequencyLabels, kGainLabels,
                                                         int(std::size(kFrequencyLabels)),
                                                         int(std::size(kGainLabels)));
    return kLines;
}

sGraphStyleData GraphStyle()
{
    return sGraphStyleData(FD_ARIAL_10, 0, 3, 1, 0, QColor(0, 112, 0, 255), QColor(0, 160, 80, 255),
                           QColor(0, 0, 0, 255), QColor(230, 230, 230, 255));
}

// A null prefix becomes an empty one. A format with a single unit number leaves the last argument
// unused, which printf-style formatting permits; the graph's name relies on that.
QByteArray Name(const char* format, const char* prefix, int unitNumber, int number = 0)
{
    return QString::asprintf(format, prefix ? prefix : "", unitNumber, number).toLatin1();
}

// Band 0 gives the point itself and each further band lies one kBandSpacing to the right, so a
// place is written once, for the first band.
QPoint Column(int x, int y, int band)
{
    return QPoint(x + cDynamicEQ4ControlUnit::kBandSpacing * band, y);
}

cValueWidget* MakeValueWidget(QWidget* parent, sTFTControlImages* images, QSize size)
{
    auto* widget = new cValueWidget(&FC_SWIS_BLKCN_11_0_0_0, &FC_SWIS_BLKCN_9_0_0_0, images, parent);
    widget->setFixedSize(size);
    widget->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return widget;
}

// With both texts empty no label is set, as for the above/below switches, whose pictures carry the
// words.
cUserControlSwitch* MakeSwitch(QWidget* parent, cSwitchImages* images, QSize size, const QString& offText,
                               const QString& onText)
{
    auto* button = new cUserControlSwitch(images, parent);
    button->setFixedSize(size);
    if (!offText.isEmpty() || !onText.isEmpty())
        button->SetLabel(offText, onText, &FC_SWIS_BLKCN_10_0_0_0, &FC_SWIS_BLKCN_10_0_0_0, &FC_SWIS_BLKCN_10_0_0_0);
    return button;
}

// A cut or boost meter in its black frame.
cMeterWidget* MakeFramedBar(QWidget* parent, cColouredWidget** frame)
{
    *frame = new cColouredWidget(parent, QColor(0, 0, 0));
    (*frame)->resize(48, 9);
    // The meter is a child of its frame: it is placed in frame coordinates, leaving a 2 pixel
    // border (2 + 44 + 2 = 48 and 2 + 5 + 2 = 9), and it hides with the frame.
    auto* meter = new cMeterWidget(*frame);
    meter->setGeometry(2, 2, 44, 5);
    meter->SetAlignment(1);
    return meter;
}

} // namespace

cDynamicEQ4ControlUnit::cDynamicEQ4ControlUnit(const char* namePrefix, QWidget* parent, cFXUnit* unit)
    : cFXControlUnitBase(namePrefix, parent, unit, FX_UNIT_DYNAMIC_EQ4)
{
    SetHelpLinks(QStringLiteral("FXDynamicEQ4"));
    if (cFXImages* images = cFXPanelAnatomy::Images())
        SetBackgroundImage(images->GetDynamicEQBackground());
    BuildLayout();
    PlaceWidgets();
    BindParameters();
    ConnectSignals();
}

cDynamicEQ4ControlUnit::~cDynamicEQ4ControlUnit() = default;

// Creates the widgets kind by kind. In Qt, siblings made later lie above earlier ones, so the
// order sets the layering: band controls, then fades, then the large graph's backdrop, the graph,
// and the graph toggle on top. Moving a block can cover a control or leave one above the fade that
// should grey it.
void cDynamicEQ4ControlUnit::BuildLayout()
{
    cFXImages* images = cFXPanelAnatomy::Images();
    const sFXPanelHeader header =
        cFXPanelAnatomy::CreateHeader(this, &FC_SWIS_BLKCN_11_255_255_255, &FC_SWIS_BLKCN_11_255_255_255);
    mInputName = header.mRecievePointName;
    mLibraryScroller = header.mLibraryScroller;

    mSideChain = MakeSwitch(this, images ? images->GetDynamicEQGreyButtonSwitch() : nullptr, QSize(73, 28),
                            QStringLiteral("Parallel"), QStringLiteral("Cascade"));
    for (sBand& band : mBands) {
        band.mIn = new cUserControlSwitch(images ? images->GetDynamicEQInButtonSwitch() : nullptr, this);
        band.mIn->setFixedSize(40, 29);
        band.mIn->SetLabel(QStringLiteral("In"), QStringLiteral("In"), &FC_SWIS_BLKCN_10_130_130_130,
                           &FC_SWIS_BLKCN_10_0_0_0, &FC_SWIS_BLKCN_10_0_0_0);
    }
    mBypass = MakeSwitch(this, images ? images->GetDynamicEQRedButtonSwitch() : nullptr, QSize(73, 28),
                         QStringLiteral("Bypass"), QStringLiteral("Bypass"));
    for (sBand& band : mBands)
        band.mRelease = MakeSwitch(this, images ? images->GetDynamicEQReleaseButtonSwitch() : nullptr, QSize(45, 30),
                                   QStringLiteral("Std9"), QStringLiteral("Fast9"));
    for (sBand& band : mBands)
        band.mAboveBelow =
            MakeSwitch(this, images ? images->GetDynamicEQAboveBelowSwitch() : nullptr, QSize(46, 39), {}, {});
    for (sBand& band : mBands)
        band.mPotMarks = cFXPanelAnatomy::CreatePicture(this, images ? images->GetDynamicEQPotMarks() : QImage());
    for (sBand& band : mBands)
        band.mCutBoost = cFXPanelAnatomy::CreateRotary(this, images ? images->GetDynamicEQRotaryImages() : nullptr);
    for (sBand& band : mBands)
        band.mThreshold =
            MakeValueWidget(this, images ? images->GetDynamicEQSquareControlImages() : nullptr, QSize(51, 44));
    for (sBand& band : mBands)
        cFXPanelAnatomy::KeepTextsLeftOfMeter(band.mThreshold, kFocusedMeterX);
    for (sBand& band : mBands) {
        band.mListen = MakeSwitch(this, images ? images->GetDynamicEQGreenButtonSwitch() : nullptr, QSize(73, 28),
                                  QStringLiteral("Listen"), QStringLiteral("Listen"));
        band.mListen->SetMomentary(true);
    }
    for (sBand& band : mBands) {
        band.mFrequency =
            MakeValueWidget(this, images ? images->GetDynamicEQTFTControlImages() : nullptr, QSize(73, 28));
        band.mWidth = MakeValueWidget(this, images ? images->GetDynamicEQTFTControlImages() : nullptr, QSize(73, 28));
    }

    // Without a unit the meters are named and linked as unit 0. The names count from 1, so that
    // unit reads "FX Unit 1" in a cut meter's name.
    const int unitNumber = mFXUnit ? mFXUnit->GetUnitNumber() : 0;
    {
        cRegistryLocker locker;
        for (int b = 0; b < kBands; ++b) {
            sBand& band = mBands[std::size_t(b)];
            band.mThresholdMeter = new cFXThresholdMeterWidget(
                sFXMeterNames::ThresholdMeter(mFormName, unitNumber + 1, b + 1).constData(), -18176, 512,
                this);
            // Bands 0 to 3 read meter types 41 to 44. The focused meter reads the same point over
            // a narrower range.
            band.mThresholdMeter->LinkToMeterPoint(sMeterPoint { eMeterType(41 + b), UBYTE(unitNumber) }, 0);
        }
        for (int b = 0; b < kBands; ++b) {
            sBand& band = mBands[std::size_t(b)];
            // A child of the threshold box, so it moves and hides with the box and
            // SetParamPageVisible need not name it.
            band.mFocusedMeter = new cFXThresholdFocusedMeterWidget(
                sFXMeterNames::ThresholdFocusedMeter(mFormName, unitNumber + 1, b + 1).constData(),
                -6912, -3072, band.mThreshold);
            band.mFocusedMeter->move(kFocusedMeterX, 5);
            band.mFocusedMeter->LinkToMeterPoint(sMeterPoint { eMeterType(41 + b), UBYTE(unitNumber) }, 0);
        }
        for (int b = 0; b < kBands; ++b) {
            sBand& band = mBands[std::size_t(b)];
            band.mCutMeter = MakeFramedBar(this, &band.mCutFrame);
            band.mCutMeter->Setup(Name("%s FX Unit %d Cut Meter %d", mFormName, unitNumber + 1, b + 1).constData(),
                                  -8448, -4646, 5, nullptr, 0x7FFF, -768);
            // The cut and boost bars of a band share one meter point, type 45 + b, and their
            // ranges divide it: -8448 to -4646 here, -4608 to -768 for the boost.
            band.mCutMeter->LinkToMeterPoint(sMeterPoint { eMeterType(45 + b), UBYTE(unitNumber) }, 0);
        }
        for (int b = 0; b < kBands; ++b) {
            sBand& band = mBands[std::size_t(b)];
            band.mBoostMeter = MakeFramedBar(this, &band.mBoostFrame);
            band.mBoostMeter->Setup(
                Name("%s FX Unit %d Boost Meter %d", mFormName, unitNumber + 1, b + 1).constData(), -4608, -768, 6,
                nullptr, 0x7FFF, -768);
            band.mBoostMeter->LinkToMeterPoint(sMeterPoint { eMeterType(45 + b), UBYTE(unitNumber) }, 0);
        }
    }

    mTrim = MakeValueWidget(this, images ? images->GetDynamicEQSmallControlImages() : nullptr, QSize(60, 33));

    mPageSelector = new cRadioButtonContainer(this);
    const QString pageNames[2] = { QStringLiteral("Thresh"), QStringLiteral("Filter") };
    for (int page = 0; page < 2; ++page) {
        auto* button = new cSwitchWidget(this);
        if (images)
            button->SetSwitchImages(images->GetDynamicEQGreenButtonSwitch());
        button->setFixedSize(73, 28);
        button->SetLabel(pageNames[page], &FC_SWIS_BLKCN_10_0_0_0, &FC_SWIS_BLKCN_10_0_0_0, &FC_SWIS_BLKCN_10_0_0_0);
        // The order of adding gives the page index that SetParamPageVisible receives: 0 for
        // Thresh, 1 for Filter.
        mPageSelector->AddButton(button);
        mPageButtons[std::size_t(page)] = button;
    }
    // Selected before the signal is connected, so the first page is applied by the direct call
    // below. That call touches the band controls, frames and threshold meters, so it has to come
    // after they are made.
    mPageSelector->SetSelectedButton(mPageButtons[0]);
    connect(mPageSelector, qOverload<UBYTE>(&cRadioButtonContainer::SelectedButtonChanged), this,
            &cDynamicEQ4ControlUnit::SetParamPageVisible);
    SetParamPageVisible(0);

    {
        cRegistryLocker locker;
        const char* sides[2] = { sFXMeterNames::kLeft, sFXMeterNames::kRight };
        for (int side = 0; side < 2; ++side) {
            // Unlike the cut and boost bars, this frame is a sibling of its meter: it is made
            // first so as to lie beneath it, and both are placed in panel coordinates.
            mOutputMeterFrames[std::size_t(side)] = new cColouredWidget(this, QColor(0, 0, 0));
            auto* meter = new cMeterWidget(this);
            meter->Setup(sFXMeterNames::TapMeter(mFormName, unitNumber + 1, sides[side]).constData(), -12288, 0, 3, nullptr, 0x7FFF,
                         -768);
            meter->LinkToMeterPoint(sMeterPoint { eMeterType(36 + side), UBYTE(unitNumber) }, 0);
            mOutputMeters[std::size_t(side)] = meter;
        }
    }

    // A band's fade greys it out; its controls stay on the plate, which shows through.
    for (sBand& band : mBands) {
        // Made after the band's controls so that it lies over them; BlockBand decides when it
        // shows.
        band.mFade = cFXPanelAnatomy::CreatePicture(this, images ? images->GetDynamicEQFade() : QImage());
        cFXPanelAnatomy::MarkSeeThrough(band.mFade);
    }
    mLargeGraphBackdrop = new cImageWidget(this);
    if (images) {
        const QImage backdrop = images->GetDynamicEQLargeGraphBackground();
        mLargeGraphBackdrop->SetImage(backdrop, cImageWidget::SCALE_FIXED_SIZE);
        mLargeGraphBackdrop->resize(backdrop.size());
    }
    {
        cRegistryLocker locker;
        mGraph = new cDynEQWidget(this, Name("%s DynEQ %d Meter Netobject", mFormName, unitNumber + 1).constData(),
                                  GraphStyle(), GraphLines(), this);
    }
    LinkGraphMeters();
    // Only the state is set here; PlaceWidgets gives the graph its size through ApplyGraphMode.
    mGraphLarge = false;
    mGraphToggle = new cTransparentMouseWidget(this);
}

// Feeds the graph from the same points as the cut and boost bars: type 45 + b on the metering
// repeater is linked to method NON_PARAMETER_BASE + b of the graph's meter, so band 2 joins type
// 47 to offset 2. The graph must exist by now. With no unit, or no meter in the graph, nothing is
// linked.
void cDynamicEQ4ControlUnit::LinkGraphMeters()
{
    if (!mFXUnit || !mGraph->GetMeter())
        return;
    const char* meterName = mGraph->GetMeter()->GetObjectName();
    for (int b = 0; b < kBands; ++b)
        AddParameterLinkingCommand(
            sMeteringRepeaterParameters::kObjectName,
            cParameterMethod(cMeteringUtility::GetParamPoint(eMeterType(45 + b), mFXUnit->GetUnitNumber())), meterName,
            cParameterMethod(static_cast<UWORD>(NON_PARAMETER_BASE + b)), false, 0, 0);
}

// Sets the fixed places and then applies the two display states. The two parameter pages use the
// same area of each band, for example the release switch at (141, 158) and the frequency box at
// (144, 161), so they must not be shown together.
void cDynamicEQ4ControlUnit::PlaceWidgets()
{
    mInputName->setGeometry(5, 61, 124, 20);
    mLibraryScroller->setGeometry(5, 86, 124, 30);
    mPageButtons[0]->move(30, 190);
    mPageButtons[1]->move(30, 230);
    mTrim->move(676, 154);
    mSideChain->move(30, 143);
    // The In buttons stand two by two with bands 0 and 1 in the upper row, not in the band
    // columns.
    const QPoint inPlaces[kBands] = { QPoint(672, 17), QPoint(733, 17), QPoint(672, 66), QPoint(733, 66) };
    for (int b = 0; b < kBands; ++b) {
        sBand& band = mBands[std::size_t(b)];
        band.mIn->move(inPlaces[b]);
        band.mFade->move(Column(137, 153, b));
        band.mRelease->move(Column(141, 158, b));
        band.mCutBoost->move(Column(216, 160, b));
        band.mPotMarks->move(Column(206, 155, b));
        band.mAboveBelow->move(Column(210, 223, b));
        // Its pictures read ABOVE and BELOW.
        cFXPanelAnatomy::MarkCaptionInPicture(band.mAboveBelow);
        band.mThreshold->move(Column(139, 219, b));
        // Only sized here: its place depends on the page and is set by SetParamPageVisible below.
        band.mThresholdMeter->resize(15, 73);
        band.mFocusedMeter->resize(4, 34);
        band.mCutFrame->move(Column(140, 207, b));
        band.mBoostFrame->move(Column(209, 207, b));
        band.mFrequency->move(Column(144, 161, b));
        band.mWidth->move(Column(144, 196, b));
        band.mListen->move(Column(144, 231, b));
    }
    mBypass->move(687, 226);
    // The frames touch at x 756. Each bar is 7 wide in a 10 pixel frame, 2 in from the outer edge
    // and 1 from the shared one, so the gap between the bars is 2 as well.
    mOutputMeterFrames[0]->setGeometry(746, 137, 10, 59);
    mOutputMeterFrames[1]->setGeometry(756, 137, 10, 59);
    mOutputMeters[0]->setGeometry(748, 139, 7, 55);
    mOutputMeters[1]->setGeometry(757, 139, 7, 55);
    mLargeGraphBackdrop->move(133, 3);
    // The press area is the panel's top left corner, left of the graph, which starts at x 137.
    mGraphToggle->setGeometry(0, 0, 130, 80);
    SetParamPageVisible(mPageSelector->GetSelectedButtonIndex());
    ApplyGraphMode();
}

// A band's slot is the first slot of its kind plus the band index. Drivers are stored where a
// later method reads or posts values through them; ConnectSignals uses them without a null test,
// so this has to run first.
void cDynamicEQ4ControlUnit::BindParameters()
{
    const auto bind = [this](cUserControl* control, int slot, bool fixedAware) {
        return cFXPanelAnatomy::BindControl(this, control, UWORD(slot), fixedAware);
    };
    for (int b = 0; b < kBands; ++b)
        bind(mBands[std::size_t(b)].mRelease, kReleaseSlot + b, false);
    for (int b = 0; b < kBands; ++b)
        mBands[std::size_t(b)].mAboveBelowDriver =
            bind(mBands[std::size_t(b)].mAboveBelow, kAboveBelowSlot + b, false);
    for (int b = 0; b < kBands; ++b)
        mBands[std::size_t(b)].mCutBoostDriver = bind(mBands[std::size_t(b)].mCutBoost, kCutBoostSlot + b, true);
    for (int b = 0; b < kBands; ++b) {
        sBand& band = mBands[std::size_t(b)];
        band.mThresholdDriver = bind(band.mThreshold, kThresholdSlot + b, false);
        // The threshold reads in dB from its step, not as the bare step its value format gives.
        band.mThreshold->ConnectValueInterpreter(
            new cFXValueTexts(band.mThresholdDriver->GetValueInterpreter(),
                              cFXProgramDefine::GetParameter(kProgram, UWORD(kThresholdSlot + b)), band.mThreshold));
    }
    for (int b = 0; b < kBands; ++b) {
        sBand& band = mBands[std::size_t(b)];
        band.mFrequencyDriver = bind(band.mFrequency, kFrequencySlot + b, false);
        band.mFrequency->ConnectValueInterpreter(band.mFrequencyDriver->GetValueInterpreter());
    }
    cUserControlDriverWrapper* trim = bind(mTrim, kTrimSlot, false);
    mTrim->ConnectValueInterpreter(trim->GetValueInterpreter());
    bind(mSideChain, kSideChainSlot, false);
    for (int b = 0; b < kBands; ++b)
        bind(mBands[std::size_t(b)].mIn, kBandInSlot + b, false);
    for (int b = 0; b < kBands; ++b)
        bind(mBands[std::size_t(b)].mListen, kListenSlot + b, false);
    bind(mBypass, kBypassSlot, false);

    // The widths choose an item of the band's width list (the outer bands' widest is "Shelf").
    for (int b = 0; b < kBands; ++b) {
        sBand& band = mBands[std::size_t(b)];
        // Bands 0 and 3 take the shelf list, bands 1 and 2 the bell list.
        const sDataList* list = (b == 0 || b == kBands - 1) ? cFXGUIIdentity::GetDynEQShelfWidthTable()
                                                            : cFXGUIIdentity::GetDynEQBellWidthTable();
        // The widths are driven from a list, so their driver is made here and not by BindControl,
        // and it is linked to the slot and entered for it by explicit calls.
        auto* representer = new cUserControlDataRepresenter(
            band.mWidth, cFXPanelAnatomy::ControlDriverName(this, UWORD(kWidthSlot + b)).constData(), list,
            cExternalControllerManagerBase::GetInstalled(), eControlRepresentation::LINEAR, true);
        cFXPanelAnatomy::LinkToSlot(this, representer, UWORD(kWidthSlot + b), true);
        band.mWidth->ConnectValueInterpreter(representer->GetValueInterpreter());
        band.mWidthDriver = representer;
        AddSlotControl(UWORD(kWidthSlot + b), band.mWidth);
    }
    cFXPanelAnatomy::PrintPlateLegends(this);
}

// The per-band slots take no argument, so each band has its own set, and the tables turn a band
// index into the slot to connect. Their entries must stay in band order, or one band's control
// would update another band's curve.
void cDynamicEQ4ControlUnit::ConnectSignals()
{
    connect(mGraphToggle, &cTransparentMouseWidget::Pressed, this, &cDynamicEQ4ControlUnit::ToggleGraphMode);
    static constexpr tBandSlot kBlock[kBands] = { &cDynamicEQ4ControlUnit::BlockBand0,
                                                  &cDynamicEQ4ControlUnit::BlockBand1,
                                                  &cDynamicEQ4ControlUnit::BlockBand2,
                                                  &cDynamicEQ4ControlUnit::BlockBand3 };
    static constexpr tBandSlot kAboveBelow[kBands] = { &cDynamicEQ4ControlUnit::Band0AboveBelowChanged,
                                                       &cDynamicEQ4ControlUnit::Band1AboveBelowChanged,
                                                       &cDynamicEQ4ControlUnit::Band2AboveBelowChanged,
                                                       &cDynamicEQ4ControlUnit::Band3AboveBelowChanged };
    static constexpr tBandSlot kCutBoost[kBands] = { &cDynamicEQ4ControlUnit::Band0CutBoostChanged,
                                                     &cDynamicEQ4ControlUnit::Band1CutBoostChanged,
                                                     &cDynamicEQ4ControlUnit::Band2CutBoostChanged,
                                                     &cDynamicEQ4ControlUnit::Band3CutBoostChanged };
    static constexpr tBandSlot kFrequency[kBands] = { &cDynamicEQ4ControlUnit::Band0FrequencyChanged,
                                                      &cDynamicEQ4ControlUnit::Band1FrequencyChanged,
                                                      &cDynamicEQ4ControlUnit::Band2FrequencyChanged,
                                                      &cDynamicEQ4ControlUnit::Band3FrequencyChanged };
    static constexpr tBandSlot kWidth[kBands] = { &cDynamicEQ4ControlUnit::Band0WidthChanged,
                                                  &cDynamicEQ4ControlUnit::Band1WidthChanged,
                                                  &cDynamicEQ4ControlUnit::Band2WidthChanged,
                                                  &cDynamicEQ4ControlUnit::Band3WidthChanged };
    static constexpr tBandSlot kThreshold[kBands] = { &cDynamicEQ4ControlUnit::Band0ThresholdChanged,
                                                      &cDynamicEQ4ControlUnit::Band1ThresholdChanged,
                                                      &cDynamicEQ4ControlUnit::Band2ThresholdChanged,
                                                      &cDynamicEQ4ControlUnit::Band3ThresholdChanged };
    for (int b = 0; b < kBands; ++b)
        connect(mBands[std::size_t(b)].mIn, &cUserControlSwitch::StateChangedSignal, this, kBlock[b]);
    // The bypass greys all four bands, so it runs every block slot as well as its own.
    for (int b = 0; b < kBands; ++b)
        connect(mBypass, &cUserControlSwitch::StateChangedSignal, this, kBlock[b]);
    connect(mBypass, &cUserControlSwitch::StateChangedSignal, this, &cDynamicEQ4ControlUnit::Bypass);
    for (int b = 0; b < kBands; ++b) {
        const sBand& band = mBands[std::size_t(b)];
        // Follows the driver's value interpreter, not the control, because the slots read the
        // value back from that interpreter.
        const auto follow = [this](cUserControlDriverWrapper* driver, tBandSlot slot) {
            connect(driver->GetValueInterpreter(), &cValueInterpreterQObject::ValueChanged, this, slot);
        };
        follow(band.mAboveBelowDriver, kAboveBelow[b]);
        follow(band.mCutBoostDriver, kCutBoost[b]);
        follow(band.mFrequencyDriver, kFrequency[b]);
        follow(band.mWidthDriver, kWidth[b]);
        follow(band.mThresholdDriver, kThreshold[b]);
    }

    // The graph starts in step with the controls.
    for (tBandSlot slot : kBlock)
        (this->*slot)();
    Bypass();
    for (const tBandSlot* kind : { kAboveBelow, kCutBoost, kFrequency, kWidth, kThreshold })
        for (int b = 0; b < kBands; ++b)
            (this->*kind[b])();
}

// Posts a frequency to one band's driver. The graph is not touched here; FrequencyChanged sets it
// when the interpreter reports the new value. A band of -1 or 4 is reported and dropped before it
// can index the array.
void cDynamicEQ4ControlUnit::FrequencyDraged(int band, UWORD code)
{
    if (band < 0 || band >= kBands) {
        VX_REPORT_ERROR("Unhandled Band Index: %d", band);
        return;
    }
    mBands[std::size_t(band)].mFrequencyDriver->PostContinuousControllerValue(code);
}

// Growing the graph first releases the value controls of both pages from the external controller,
// whichever page is showing, so that none of them keeps its connection as the graph becomes large.
// Shrinking it does not connect them again.
void cDynamicEQ4ControlUnit::ToggleGraphMode()
{
    mGraphLarge = !mGraphLarge;
    if (mGraphLarge) {
        for (sBand& band : mBands) {
            band.mCutBoost->PublicRequestDisconnection();
            band.mThreshold->PublicRequestDisconnection();
            band.mFrequency->PublicRequestDisconnection();
            band.mWidth->PublicRequestDisconnection();
        }
    }
    ApplyGraphMode();
}

// Works from mGraphLarge alone, so repeated calls give the same result; it needs the widgets from
// BuildLayout. The graph's top left corner stays at (137, 5) and only its size changes.
void cDynamicEQ4ControlUnit::ApplyGraphMode()
{
    mLargeGraphBackdrop->setVisible(mGraphLarge);
    mGraph->setGeometry(QRect(QPoint(137, 5), mGraphLarge ? kLargeGraph : kSmallGraph));
}

// Page 0 shows the threshold controls; any other index shows the filter page.
void cDynamicEQ4ControlUnit::SetParamPageVisible(UBYTE page)
{
    // The controls going out of sight are released from the external controller first.
    const bool thresholdPage = page == 0;
    for (int b = 0; b < kBands; ++b) {
        sBand& band = mBands[std::size_t(b)];
        cFXPanelAnatomy::SetControlVisible(band.mFrequency, !thresholdPage);
        cFXPanelAnatomy::SetControlVisible(band.mWidth, !thresholdPage);
        band.mListen->setVisible(!thresholdPage);
        band.mRelease->setVisible(thresholdPage);
        cFXPanelAnatomy::SetControlVisible(band.mCutBoost, thresholdPage);
        band.mPotMarks->setVisible(thresholdPage);
        band.mAboveBelow->setVisible(thresholdPage);
        band.mCutFrame->setVisible(thresholdPage);
        band.mBoostFrame->setVisible(thresholdPage);
        cFXPanelAnatomy::SetControlVisible(band.mThreshold, thresholdPage);
        // The threshold meter is not hidden on either page and only moves: for band 0 from (192,
        // 190) to (230, 174) when the filter page is chosen.
        band.mThresholdMeter->move(thresholdPage ? Column(192, 190, b) : Column(230, 174, b));
    }
}

// A band is clear only when it is in and the unit is not bypassed. In on with bypass on gives a
// faded band that the graph still holds as active, because the graph learns of the bypass
// separately through Bypass.
void cDynamicEQ4ControlUnit::BlockBand(int b)
{
    sBand& band = mBands[std::size_t(b)];
    const bool in = band.mIn->GetState() != 0;
    band.mFade->setVisible(!(in && mBypass->GetState() == 0));
    mGraph->SetBandActive(b, in);
}

void cDynamicEQ4ControlUnit::Bypass()
{
    mGraph->SetBypass(mBypass->GetState() != 0);
}

// State 0 reaches the graph as true and any other state as false.
void cDynamicEQ4ControlUnit::AboveBelowChanged(int b)
{
    const UWORD value = mBands[std::size_t(b)].mAboveBelowDriver->GetValueInterpreter()->GetInterpretedValue();
    mGraph->SetAboveBelow(b, cDynEQPanelMath::StateIndex(value) == 0);
}

// Takes two conversions: the parameter value to a step index, then that index to the ratio value
// the graph wants.
void cDynamicEQ4ControlUnit::CutBoostChanged(int b)
{
    const UWORD value = mBands[std::size_t(b)].mCutBoostDriver->GetValueInterpreter()->GetInterpretedValue();
    mGraph->SetRatioG(b, cDynEQPanelMath::CutBoostG(cDynEQPanelMath::StateIndex(value)));
}

// The value goes to the graph as it is, without the step index that the other band values are
// reduced to.
void cDynamicEQ4ControlUnit::FrequencyChanged(int b)
{
    mGraph->SetFreq(b, mBands[std::size_t(b)].mFrequencyDriver->GetValueInterpreter()->GetInterpretedValue());
}

// The step alone does not fix the shape: the band goes in as well, since the outer bands choose
// from another width list. Type and Q are handed over in one call because both come from the same
// step.
void cDynamicEQ4ControlUnit::WidthChanged(int b)
{
    const UWORD value = mBands[std::size_t(b)].mWidthDriver->GetValueInterpreter()->GetInterpretedValue();
    const sDynEQBandShape shape = cDynEQPanelMath::WidthShape(b, cDynEQPanelMath::StateIndex(value));
    mGraph->SetEQTypeAndQ(b, shape.mType, shape.mQ);
}

// One step index gives two forms of the threshold: a signed word for the two threshold meters and
// a dBFS value for the graph. Deriving both from the same index keeps the meters and the graph in
// agreement.
void cDynamicEQ4ControlUnit::ThresholdChanged(int b)
{
    sBand& band = mBands[std::size_t(b)];
    const int index = cDynEQPanelMath::StateIndex(band.mThresholdDriver->GetValueInterpreter()->GetInterpretedValue());
    const SWORD threshold = cDynEQPanelMath::ThresholdWord(index);
    band.mThresholdMeter->SetThreshold(threshold);
    band.mFocusedMeter->SetThreshold(threshold);
    mGraph->SetThreshdBFS(b, cDynEQPanelMath::ThresholdDBFS(index));
}
