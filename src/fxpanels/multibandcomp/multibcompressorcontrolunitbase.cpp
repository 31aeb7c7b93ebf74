/*
 * Builds and runs a compressor panel for as many bands as its layout names. Handlers copy values
 * from the controls' wrappers to the graph and the meters. Editing several bands at once goes
 * through two hidden controls: SelectParameter picks a kind, ConnectSelectedParameter loads the
 * pressed band's value and the kind's range into the hidden control, and LinkedControlChange or
 * RelativeControlChange spreads its movement over the bands. mEditMode and mSelectedParameter,
 * shared by all of these, decide whether a movement counts.
 */
#include "fxpanels/multibandcomp/multibcompressorcontrolunitbase.h"

#include "console/fxunits/fxunit.h"
#include "fxpanels/anatomy/fxpanelanatomy.h"
#include "fxpanels/anatomy/fxvaluetexts.h"
#include "fxpanels/framework/fxlibraryscroller.h"
#include "fxpanels/framework/fxmeternames.h"
#include "fxpanels/framework/usercontrolswitch.h"
#include "net/core/registryrouter.h"
#include "net/core/systembuilder.h"
#include "net/core/systembuilderwait.h"
#include "net/records/meteringrepeaterparameters.h"
#include "net/records/meteringutility.h"
#include "net/records/metertype.h"
#include "ui/constants/fonts.h"
#include "ui/constants/styles.h"
#include "ui/controls/externalcontrollermanagerbase.h"
#include "ui/controls/fxmousewidgets.h"
#include "ui/controls/textdisplay.h"
#include "ui/controls/usercontroldatarepresenter.h"
#include "ui/controls/usercontroldriverwrapper.h"
#include "ui/controls/vxccvalueinterpreterqobject.h"
#include "ui/fx/fxguiidentity.h"
#include "ui/fx/fximages.h"
#include "ui/fxgraphs/multibcompsplanepeqband.h"
#include "ui/fxgraphs/multibcompwidget.h"
#include "ui/images/switchimages.h"
#include "ui/meters/fxthresholdmeterwidget.h"
#include "ui/meters/graphstyle.h"
#include "ui/meters/meterwidget.h"
#include "ui/switches/switchwidget.h"
#include "ui/widgets/colouredwidget.h"
#include "ui/widgets/imagewidget.h"

#include <QMouseEvent>

namespace {

const char kFolder[] = ":/FXIMBCompDynEQ/MultiBandCompressor/";

// Where the focused threshold meter stands inside the 55 pixels wide threshold box.
constexpr int kFocusedMeterX = 45;

// The areas the pictures cover: a band panel holds its attack and release controls, the fades
// cover a band column and a band panel inside their edges, the backdrop frames the large graph.
constexpr QSize kBandPanelSize(96, 136);
// Leaves a border of 2 pixels inside the 138 by 94 column, as the fade is placed at 2, 2. The
// panel fade below leaves 3 pixels inside kBandPanelSize, from 3, 3. A change of a column's or
// panel's size has to be followed here.
constexpr QSize kColumnFadeSize(134, 90);
constexpr QSize kPanelFadeSize(90, 130);
// Frames the large graph by 4 pixels on every side: the backdrop stands at 99, 36 and the graph,
// 573 by 227, at 103, 40.
constexpr QSize kLargeGraphBackdropSize(581, 235);

// The raw ranges of the kinds (attack, release, threshold, gain, ratio).
constexpr std::array<std::pair<UWORD, UWORD>, 6> kKindRanges = {
    { { 0, 0 }, { 14759, 32633 }, { 27996, 37541 }, { 32032, 33056 }, { 32576, 33344 }, { 32768, 33600 } }
};

// The three-image backgrounds of the value controls.
enum eControlImagesKind : int
{
    THRESHOLD_IMAGES,
    SMALL_IMAGES,
    FREQUENCY_IMAGES,
    TRIM_IMAGES,
    ATTACK_RELEASE_IMAGES,
};

// Built at the first call and kept until the program ends, so all panels share one style and the
// reference stays valid.
const sGraphStyleData& GraphStyle()
{
    static const sGraphStyleData kStyle(FD_ARIAL_8, 0, 3, 1, 0, QColor(85, 85, 85), QColor(125, 125, 125), Qt::black,
                                        QColor(145, 145, 145));
    return kStyle;
}

// The last four numbers passed to kLines are the lengths of the four arrays, 27, 4, 3 and 1, and
// must change with them. The frequency codes form three rows of nine with the same spacing, each
// row about 15308 above the one before, and the labelled codes are the last of each row. The
// arrays are static, so they outlive every use of the line data.
const sGainFreqGraphLineData& GraphLines()
{
    static constexpr UWORD kFrequencies[] = { 10699, 13395, 15307, 16791, 18002, 19028, 19915, 20698, 21398,
                                              26007, 28702, 30615, 32098, 33310, 34335, 35223, 36005, 36707,
                                              41314, 44009, 45922, 47406, 48617, 49643, 50530, 51313, 52014 };
    static constexpr int kGains[] = { -12, -6, 6, 12 };
    static constexpr UWORD kLabelledFrequencies[] = { 21398, 36707, 52014 };
    static constexpr int kLabelledGains[] = { 0 };
    static const sGainFreqGraphLineData kLines(kFrequencies, kGains, kLabelledFrequencies, kLabelledGains, 27, 4, 3, 1);
    return kLines;
}

// Returns 0 when there is no wrapper or no interpreter. That lies far below the raw values of a
// stepped parameter, whose step 0 is 32768, so a 0 from here is not a neutral setting.
UWORD CurrentValue(const cUserControlDriverWrapper* wrapper)
{
    return wrapper && wrapper->GetValueInterpreter() ? wrapper->GetValueInterpreter()->GetInterpretedValue() : UWORD(0);
}

// The step number of a linear-offset raw value, truncated toward zero.
int Steps(UWORD value)
{
    return (int(value) - 32768) / 16;
}

// Takes a bare file name: the layout's background and band panel files are named without their
// folder.
QImage Picture(const char* file)
{
    return cFXPanelAnatomy::Images()->GetPicture(QString::fromLatin1(kFolder) + QString::fromLatin1(file));
}

} // namespace

// Works in long, so that adding a negative offset cannot wrap around before the limits are
// applied. With a maximum of 33056, a value of 33040 moved by 32 is posted as 33056, while 32768
// moved by the same amount becomes 32800: bands that reach a limit lose part of their distance
// from the others. A null wrapper is ignored.
void OffsetParameterValue(cUserControlDriverWrapper* wrapper, int offset, UWORD minimum, UWORD maximum)
{
    if (!wrapper)
        return;
    wrapper->PostContinuousControllerValue(
        cFXProgramDefine::LimitValue(long(CurrentValue(wrapper)) + offset, minimum, maximum));
}

// The kind is the index into kKindRanges, so the table's order must follow the kind constants.
// Kind 0, negative kinds and kinds past the table give 0. For the threshold the limits are 32032
// and 33056, which Steps turns into -46 and 18.
UWORD cMultiBCompressorControlUnitBase::KindMinimum(int kind)
{
    return kind > 0 && kind < int(kKindRanges.size()) ? kKindRanges[std::size_t(kind)].first : UWORD(0);
}

UWORD cMultiBCompressorControlUnitBase::KindMaximum(int kind)
{
    return kind > 0 && kind < int(kKindRanges.size()) ? kKindRanges[std::size_t(kind)].second : UWORD(0);
}

cMultiBCompressorControlUnitBase::cMultiBCompressorControlUnitBase(const char* namePrefix, QWidget* parent,
                                                                   cFXUnit* unit, const sLayout& layout)
    : cFXControlUnitBase(namePrefix, parent, unit, layout.mFXType)
    , mLayout(layout)
{
    SetHelpLinks(QString::fromLatin1(layout.mHelpName));
    SetBackgroundImage(Picture(layout.mBackgroundFile));
    // The four stages depend on each other. PlaceWidgets already sizes the graph through
    // UpdateGraphMode, BindParameters needs the finished controls and prints the legends once they
    // stand in place, and Wire connects to the wrappers and calls the handlers that read them.
    BuildLayout();
    PlaceWidgets();
    BindParameters();
    Wire();
}

cMultiBCompressorControlUnitBase::~cMultiBCompressorControlUnitBase() = default;

// Counts from 0, as the meter points do; names add 1. A panel without a unit uses index 0.
int cMultiBCompressorControlUnitBase::UnitIndex() const
{
    return mFXUnit ? mFXUnit->GetUnitNumber() : 0;
}

// The format must hold a string field and then an integer field, for the form name and the unit
// number counted from 1. A missing form name becomes an empty text, since a null pointer may not
// be passed for a string field.
QByteArray cMultiBCompressorControlUnitBase::UnitName(const char* format) const
{
    return QString::asprintf(format, mFormName ? mFormName : "", UnitIndex() + 1).toLatin1();
}

// Any kind not named in the switch gets the attack and release pictures. The fixed size keeps the
// control at the size of its place on the background.
cFXMouseRedirectingValueWidget* cMultiBCompressorControlUnitBase::CreateValueControl(QWidget* parent, int imagesKind,
                                                                                     QSize size)
{
    cFXImages* images = cFXPanelAnatomy::Images();
    sTFTControlImages* set = nullptr;
    switch (imagesKind) {
    case THRESHOLD_IMAGES: set = images->GetMultiBandThresholdControlImages(); break;
    case SMALL_IMAGES: set = images->GetMultiBandSmallControlImages(); break;
    case FREQUENCY_IMAGES: set = images->GetMultiBandFrequencyControlImages(); break;
    case TRIM_IMAGES: set = images->GetMultiBandTrimControlImages(); break;
    default: set = images->GetMultiBandAttackReleaseControlImages(); break;
    }
    auto* control = new cFXMouseRedirectingValueWidget(parent);
    control->Setup(&FC_SWIS_BLKCN_11_0_0_0, &FC_SWIS_BLKCN_9_0_0_0, 0, set);
    control->setFixedSize(size);
    control->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return control;
}

// Create a fade after the controls it covers, since later siblings lie on top. It is transparent
// for the mouse, so presses still reach the controls beneath it, and stays hidden until BlockBand
// shows it.
cImageWidget* cMultiBCompressorControlUnitBase::CreateFade(QWidget* parent, const QImage& image, QRect area)
{
    auto* fade = new cImageWidget(parent);
    fade->SetImage(image, cImageWidget::SCALE_STRETCH);
    fade->setGeometry(area);
    fade->setAttribute(Qt::WA_TransparentForMouseEvents);
    fade->hide();
    return fade;
}

// The label starts in the grey of its font style; the active colour is used once TypeStateChanged
// marks it active. Presses pass through it to the panel below.
cTextDisplay* cMultiBCompressorControlUnitBase::CreateBandLabel(QWidget* parent, const QString& text,
                                                                const QColor& active, QRect geometry)
{
    auto* label = new cTextDisplay(text, &FC_SWIS_BLKCN_10_80_80_80, parent);
    label->SetAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    label->SetActiveColour(active);
    label->setGeometry(geometry);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

void cMultiBCompressorControlUnitBase::BuildLayout()
{
    cFXImages* images = cFXPanelAnatomy::Images();
    const int unitIndex = UnitIndex();
    const QByteArray displayName = UnitName("%s MultiBandComp4 %d Meter Netobject");
    {
        // The lock is held only while the graph is constructed and is released at the end of this
        // block, before the linking commands are added.
        cRegistryLocker locker;
        mMultiBandWidget = new cMultiBCompWidget(displayName.constData(), mLayout.mDisplayLayout, GraphStyle(),
                                                 GraphLines(), this);
    }
    // The meter point is the program band's; the display counts its own bands, so the three-band
    // display's high band (program band 3) reads its gain reduction at 256 + 2.
    for (int band = 0; band < mLayout.mBandCount; ++band) {
        const UBYTE programBand = mLayout.mProgramBands[std::size_t(band)];
        // The cast relies on the gain reduction meter types following each other by program band,
        // as the threshold and tap meter casts further down rely on 41 and 36. On a three-band
        // panel the high band links meter type 48 to the display's method 258.
        const sMeterPoint point { eMeterType(45 + programBand), UBYTE(unitIndex) };
        AddParameterLinkingCommand(sMeteringRepeaterParameters::kObjectName,
                                   cParameterMethod(cMeteringUtility::GetParamPoint(point)), displayName.constData(),
                                   cParameterMethod(256 + band), false, 0, 0);
    }
    // Hidden at first: UpdateGraphMode shows it only in the large mode.
    mLargeGraphBackground = new cImageWidget(this);
    const QImage backdrop = images->GetMultiBandCompressorLargeGraphBackground();
    mLargeGraphBackground->SetImage(backdrop, cImageWidget::SCALE_STRETCH);
    mLargeGraphBackground->resize(kLargeGraphBackdropSize);
    mLargeGraphBackground->hide();
    mLargeGraph = false;
    mGraphToggleArea = new cTransparentMouseWidget(this);

    const sFXPanelHeader header = cFXPanelAnatomy::CreateHeader(this, &FC_SWIS_BLKCN_11_0_0_0, &FC_SWIS_BLKCN_11_0_0_0);
    mInputNameDisplay = header.mRecievePointName;
    mLibraryScroller = header.mLibraryScroller;
    mLibraryScrollerWrapper = header.mLibraryScrollerDriver;

    for (int side = 0; side < 2; ++side) {
        mMeterBackdrops[std::size_t(side)] = new cColouredWidget(this, Qt::black);
        auto* meter = new cMeterWidget(this);
        const QByteArray name = sFXMeterNames::TapMeter(mFormName, UnitIndex() + 1,
                                                        side == 0 ? sFXMeterNames::kLeft : sFXMeterNames::kRight);
        // Held to the end of the loop pass, so setting up the meter and linking it happen under
        // one lock.
        cRegistryLocker locker;
        meter->Setup(name.constData(), -12288, 0, 3, nullptr, 32767, -768);
        meter->LinkToMeterPoint({ eMeterType(36 + side), UBYTE(unitIndex) }, 0);
        (side == 0 ? mLeftTapMeter : mRightTapMeter) = meter;
    }

    mTrimControl = CreateValueControl(this, TRIM_IMAGES, QSize(57, 27));
    // Momentary, so the button holds no state of its own. The slope and type buttons are made
    // without a label because their text is the current setting, written by SlopeStateChanged and
    // TypeStateChanged.
    const auto pushButton = [this, images](const QString& label) {
        auto* button = new cSwitchWidget(this);
        button->SetSwitchImages(images->GetMultiBandCompressorGreenPushButtonSwitch());
        button->SetMomentary(true);
        button->SetLabel(label, &FC_SWIS_BLKCN_10_0_0_0, &FC_SWIS_BLKCN_10_0_0_0);
        button->setFixedSize(75, 27);
        return button;
    };
    mSlopeButton = pushButton(QString());
    // The hidden switch holds the bound value and the visible button merely advances it. The count
    // of 3 states, like the 6 of the type switch, has to fit the parameter behind it.
    mSlopeSwitch = new cUserControlSwitch(3, this);
    mSlopeSwitch->hide();
    mTypeButton = pushButton(QString());
    mTypeSwitch = new cUserControlSwitch(6, this);
    mTypeSwitch->hide();
    mKneeSwitch =
        cFXPanelAnatomy::CreateSwitch(this, images->GetMultiBandCompressorGreenButtonSwitch(), QSize(75, 27));
    mKneeSwitch->SetLabel(QStringLiteral("Hard Knee"), QStringLiteral("Soft Knee"), &FC_SWIS_BLKCN_10_0_0_0,
                          &FC_SWIS_BLKCN_10_0_0_0, &FC_SWIS_BLKCN_10_0_0_0);

    for (int crossover = 0; crossover < CrossoverCount(); ++crossover)
        mCrossoverControls[std::size_t(crossover)] = CreateValueControl(this, FREQUENCY_IMAGES, QSize(65, 27));

    // Owns just the array of pointers. The band panels themselves are children of this widget and
    // are deleted by Qt.
    mBandPanels = std::make_unique<cImageWidget*[]>(std::size_t(mLayout.mBandCount));
    const QImage columnFade = images->GetMultiBandCompressorBandPanelFade();
    const QImage panelFade = images->GetMultiBandCompressorAttackRelPanelFade();
    for (int b = 0; b < mLayout.mBandCount; ++b) {
        sBand& band = mBands[std::size_t(b)];
        const UBYTE programBand = mLayout.mProgramBands[std::size_t(b)];
        // The listen switch is a child of this area, and the other band controls are children of
        // the column, so their positions are relative to these. A press beside a control lands on
        // the area or column and still selects the band.
        band.mSelectArea = new cTransparentMouseWidget(this);
        band.mColumn = new cTransparentMouseWidget(this);
        band.mListen =
            cFXPanelAnatomy::CreateSwitch(band.mSelectArea, images->GetMultiBandCompressorPFLButtonSwitch(), QSize(30, 17));
        band.mListen->SetMomentary(true);
        // Its pictures read PFL.
        cFXPanelAnatomy::MarkCaptionInPicture(band.mListen);
        band.mIn = cFXPanelAnatomy::CreateSwitch(band.mColumn, images->GetMultiBandCompressorInButtonSwitch(),
                                                 QSize(50, 29));
        band.mIn->SetImageMargins(10, 10, 2, 10);
        // Its pictures read IN.
        cFXPanelAnatomy::MarkCaptionInPicture(band.mIn);
        band.mGain = CreateValueControl(band.mColumn, SMALL_IMAGES, QSize(54, 27));
        band.mThreshold = CreateValueControl(band.mColumn, THRESHOLD_IMAGES, QSize(55, 44));
        // Keeps the value's text within the left 45 pixels of the 55 pixel box, clear of the
        // focused meter placed at the same x inside it.
        cFXPanelAnatomy::KeepTextsLeftOfMeter(band.mThreshold, kFocusedMeterX);
        band.mRatio = CreateValueControl(band.mColumn, SMALL_IMAGES, QSize(54, 27));
        {
            const QByteArray meterName = sFXMeterNames::ThresholdMeter(mFormName, unitIndex + 1, programBand + 1);
            const QByteArray focusedName =
                sFXMeterNames::ThresholdFocusedMeter(mFormName, unitIndex + 1, programBand + 1);
            // Both meters show the same point over different ranges. The focused one is a child of
            // the threshold control itself and moves with it. The point counts program bands from
            // 0, the names above count them from 1.
            const sMeterPoint point { eMeterType(41 + programBand), UBYTE(unitIndex) };
            cRegistryLocker locker;
            band.mThresholdMeter = new cFXThresholdMeterWidget(meterName.constData(), -18688, 512, band.mColumn);
            band.mThresholdMeter->LinkToMeterPoint(point, 0);
            band.mFocusedMeter =
                new cFXThresholdFocusedMeterWidget(focusedName.constData(), -6912, -3072, band.mThreshold);
            band.mFocusedMeter->LinkToMeterPoint(point, 0);
        }
        band.mColumnFade = CreateFade(band.mColumn, columnFade, QRect(QPoint(2, 2), kColumnFadeSize));

        // All band panels are placed on the same spot, so no more than one may be visible. They
        // start hidden and SelectBand shows the current one.
        band.mPanel = new cImageWidget(this);
        const QImage box = Picture(mLayout.mBandPanelFiles[std::size_t(b)]);
        band.mPanel->SetImage(box, cImageWidget::SCALE_STRETCH);
        band.mPanel->resize(kBandPanelSize);
        band.mPanel->hide();
        mBandPanels[std::size_t(b)] = band.mPanel;
        band.mLinkLabel = CreateBandLabel(band.mPanel, QStringLiteral("Link"), QColor(255, 200, 0), QRect(5, 12, 25, 15));
        band.mAttackLabel = CreateBandLabel(band.mPanel, QStringLiteral("Attack"), Qt::white, QRect(9, 35, 75, 15));
        band.mReleaseLabel = CreateBandLabel(band.mPanel, QStringLiteral("Release"), Qt::white, QRect(9, 84, 75, 15));
        band.mAttack = CreateValueControl(band.mPanel, ATTACK_RELEASE_IMAGES, QSize(75, 27));
        band.mRelease = CreateValueControl(band.mPanel, ATTACK_RELEASE_IMAGES, QSize(75, 27));
        band.mPanelFade = CreateFade(band.mPanel, panelFade, QRect(QPoint(3, 3), kPanelFadeSize));
    }

    mBypassSwitch = cFXPanelAnatomy::CreateSwitch(this, images->GetMultiBandCompressorRedButtonSwitch(), QSize(75, 27));
    mBypassSwitch->SetLabel(QStringLiteral("Bypass"), &FC_SWIS_BLKCN_10_0_0_0, &FC_SWIS_BLKCN_10_0_0_0,
                            &FC_SWIS_BLKCN_10_0_0_0);

    mLinkButton = new cSwitchWidget(this);
    mLinkButton->SetSwitchImages(images->GetMultiBandCompressorLinkButtonSwitch());
    mLinkButton->SetImageMargins(5, 5);
    cFXPanelAnatomy::MarkCaptionInPicture(mLinkButton);
    mRelativeButton = new cSwitchWidget(this);
    mRelativeButton->SetSwitchImages(images->GetMultiBandCompressorRelativeButtonSwitch());
    mRelativeButton->SetImageMargins(5, 5);
    cFXPanelAnatomy::MarkCaptionInPicture(mRelativeButton);

    // Makes a control that is never seen and is tied to no effect parameter. Its wrapper, returned
    // through the pointer argument, starts with the full range of 0 to 65535;
    // ConnectSelectedParameter narrows it to the range of the chosen kind. The control is moved by
    // the external controller or, without one, by mouse events redirected from the band controls.
    const auto hiddenControl = [this](const char* format, cUserControlDriverWrapper** wrapper) {
        auto* control = new cFXMouseRedirectingValueWidget(this);
        control->hide();
        const QByteArray name = UnitName(format);
        *wrapper = new cUserControlDriverWrapper(sVXCCFormat {}, control, name.constData(), 0, 65535, 0,
                                                 cExternalControllerManagerBase::GetInstalled(),
                                                 eControlRepresentation::LINEAR);
        return control;
    };
    mLinkedControl = hiddenControl("%s FXUnit %d Linked TFT Control", &mLinkedWrapper);
    mRelativeControl = hiddenControl("%s FXUnit %d Relative TFT Control", &mRelativeWrapper);
    mLinkExpectedValue = 0;
    mLinkExpectPending = false;
    mRelativeLastValue = 0;
}

void cMultiBCompressorControlUnitBase::PlaceWidgets()
{
    mLargeGraphBackground->move(99, 36);
    mGraphToggleArea->setGeometry(684, 0, 106, 40);
    mLibraryScroller->setGeometry(685, 180, 99, 20);
    mInputNameDisplay->setGeometry(685, 209, 99, 20);
    mMeterBackdrops[0]->setGeometry(757, 101, 10, 59);
    mMeterBackdrops[1]->setGeometry(767, 101, 10, 59);
    mLeftTapMeter->setGeometry(759, 103, 7, 55);
    mRightTapMeter->setGeometry(768, 103, 7, 55);
    mTrimControl->move(691, 118);
    mSlopeButton->move(12, 5);
    mTypeButton->move(12, 48);
    mKneeSwitch->move(12, 90);
    mBypassSwitch->move(698, 238);
    mLinkButton->setGeometry(687, 41, 47, 35);
    mRelativeButton->setGeometry(736, 41, 47, 35);
    for (int crossover = 0; crossover < CrossoverCount(); ++crossover)
        mCrossoverControls[std::size_t(crossover)]->move(mLayout.mCrossoverX[std::size_t(crossover)], 5);
    for (int b = 0; b < mLayout.mBandCount; ++b) {
        sBand& band = mBands[std::size_t(b)];
        band.mSelectArea->setGeometry(mLayout.mSelectAreaX[std::size_t(b)], 0, 63, 35);
        band.mColumn->setGeometry(mLayout.mColumnX[std::size_t(b)], 175, 138, 94);
        band.mListen->move(30, 10);
        band.mIn->move(6, 14);
        band.mGain->move(80, 15);
        band.mRatio->move(80, 63);
        band.mThreshold->move(5, 46);
        band.mThresholdMeter->setGeometry(62, 15, 15, 75);
        band.mFocusedMeter->setGeometry(kFocusedMeterX, 5, 4, 34);
        band.mPanel->move(2, 132);
        band.mAttack->move(9, 50);
        band.mRelease->move(9, 99);
    }
    // Gives the graph its geometry, which is set nowhere else.
    UpdateGraphMode();
}

void cMultiBCompressorControlUnitBase::BindParameters()
{
    // The flag is true for value controls and false for switches, worked out from the control's
    // type so that callers need not pass it.
    const auto bind = [this](cUserControl* control, UWORD slot) {
        return cFXPanelAnatomy::BindControl(this, control, slot, !qobject_cast<cUserControlSwitch*>(control));
    };
    // Besides binding, makes the control show the value its own wrapper interprets.
    const auto bindValue = [this, &bind](cValueWidget* control, UWORD slot) {
        cUserControlDriverWrapper* wrapper = bind(control, slot);
        control->ConnectValueInterpreter(wrapper->GetValueInterpreter());
        return wrapper;
    };
    const int count = mLayout.mBandCount;
    // Slots count the panel's bands; the slot's band sub-parameter is the program band.
    const auto slotOf = [](UWORD base, int band) { return UWORD(base + band); };

    for (int b = 0; b < count; ++b)
        mBands[std::size_t(b)].mListenWrapper = bind(mBands[std::size_t(b)].mListen, slotOf(kListenSlot, b));
    for (int c = 0; c < CrossoverCount(); ++c)
        mCrossoverWrappers[std::size_t(c)] = bindValue(mCrossoverControls[std::size_t(c)], UWORD(kCrossoverSlot + c));
    for (int b = 0; b < count; ++b)
        mBands[std::size_t(b)].mInWrapper = bind(mBands[std::size_t(b)].mIn, slotOf(kInSlot, b));
    for (int b = 0; b < count; ++b)
        mBands[std::size_t(b)].mGainWrapper = bindValue(mBands[std::size_t(b)].mGain, slotOf(kGainSlot, b));
    for (int b = 0; b < count; ++b) {
        sBand& band = mBands[std::size_t(b)];
        const UWORD slot = slotOf(kRatioSlot, b);
        const QByteArray name = cFXPanelAnatomy::ControlDriverName(this, slot);
        // The ratio is shown through a table of ratios, so it gets a representer of its own
        // instead of going through bind. What bind would do has to be done by hand here: linking
        // to the unit's parameter and registering the slot.
        band.mRatioRepresenter =
            new cUserControlDataRepresenter(band.mRatio, name.constData(), cFXGUIIdentity::GetMBCRatioTable(),
                                            cExternalControllerManagerBase::GetInstalled(),
                                            eControlRepresentation::LINEAR, true);
        // Without a unit, or with a slot that has no object name, the ratio stays unlinked. The
        // representer exists all the same, which Wire relies on when it connects to its
        // interpreter.
        if (mFXUnit) {
            const QByteArray objectName = mFXUnit->GetParameterObjectName(slot);
            if (!objectName.isEmpty()) {
                // The range is linked before the value, so that it is known first.
                band.mRatioRepresenter->LinkRange(objectName.constData(), mFXUnit->GetParameterRangeMethod(slot), 0);
                band.mRatioRepresenter->Link(objectName.constData(), mFXUnit->GetParameterMethod(slot), 0);
            }
        }
        AddSlotControl(slot, band.mRatio);
    }
    // The thresholds read in dB from their step, not as the bare step their value format gives.
    for (int b = 0; b < count; ++b) {
        sBand& band = mBands[std::size_t(b)];
        const UWORD slot = slotOf(kThresholdSlot, b);
        band.mThresholdWrapper = bind(band.mThreshold, slot);
        band.mThreshold->ConnectValueInterpreter(new cFXValueTexts(band.mThresholdWrapper->GetValueInterpreter(),
                                                                   cFXProgramDefine::GetParameter(mLayout.mProgram, slot),
                                                                   band.mThreshold));
    }
    mSlopeWrapper = bind(mSlopeSwitch, kSlopeSlot);
    mTrimWrapper = bindValue(mTrimControl, kTrimSlot);
    mTypeWrapper = bind(mTypeSwitch, kTypeSlot);
    mKneeWrapper = bind(mKneeSwitch, kKneeSlot);
    mBypassWrapper = bind(mBypassSwitch, kBypassSlot);
    for (int b = 0; b < count; ++b)
        mBands[std::size_t(b)].mAttackWrapper = bindValue(mBands[std::size_t(b)].mAttack, slotOf(kAttackSlot, b));
    for (int b = 0; b < count; ++b)
        mBands[std::size_t(b)].mReleaseWrapper = bindValue(mBands[std::size_t(b)].mRelease, slotOf(kReleaseSlot, b));
    // Printed last, when all slots have their controls.
    cFXPanelAnatomy::PrintPlateLegends(this);
}

void cMultiBCompressorControlUnitBase::Wire()
{
    connect(mGraphToggleArea, &cTransparentMouseWidget::Pressed, this, &cMultiBCompressorControlUnitBase::ToggleGraphMode);
    // A press goes from the button to the hidden switch, whose state change then updates the
    // button's text and the graph. A value arriving from the unit enters at the switch and takes
    // the same second half of the path.
    connect(mSlopeButton, &cSwitchWidget::Pressed, mSlopeSwitch, &cUserControlSwitch::AdvanceState);
    // Queued, so the handler runs from the event loop after the switch has finished its change,
    // and reads the settled state.
    connect(mSlopeSwitch, &cUserControlSwitch::StateChangedSignal, this,
            &cMultiBCompressorControlUnitBase::SlopeStateChanged, Qt::QueuedConnection);
    connect(mTypeButton, &cSwitchWidget::Pressed, mTypeSwitch, &cUserControlSwitch::AdvanceState);
    connect(mTypeSwitch, &cUserControlSwitch::StateChangedSignal, this,
            &cMultiBCompressorControlUnitBase::TypeStateChanged, Qt::QueuedConnection);

    const int count = mLayout.mBandCount;
    for (int b = 0; b < count; ++b) {
        sBand& band = mBands[std::size_t(b)];
        // Captures the band index by value, as the loop variable is gone when a press arrives.
        // Attack and release are not connected to it: they stand on the band's own panel, which is
        // visible only while that band is current.
        const auto select = [this, b] { SelectBand(UBYTE(b)); };
        connect(band.mSelectArea, &cTransparentMouseWidget::Pressed, this, select);
        connect(band.mListen, &cUserControlSwitch::Pressed, this, select);
        connect(band.mColumn, &cTransparentMouseWidget::Pressed, this, select);
        connect(band.mIn, &cUserControlSwitch::Pressed, this, select);
        connect(band.mGain, &cDraggedUserControl::Pressed, this, select);
        connect(band.mRatio, &cDraggedUserControl::Pressed, this, select);
        connect(band.mThreshold, &cDraggedUserControl::Pressed, this, select);
    }
    for (int b = 0; b < count; ++b) {
        sBand& band = mBands[std::size_t(b)];
        // These presses also choose the kind for the edit modes. Qt calls slots in the order of
        // connection, so for gain, ratio and threshold the band is selected before the parameter.
        const std::array<std::pair<cFXMouseRedirectingValueWidget*, int>, 5> pressed = {
            { { band.mAttack, KIND_ATTACK },
              { band.mRelease, KIND_RELEASE },
              { band.mGain, KIND_GAIN },
              { band.mThreshold, KIND_THRESHOLD },
              { band.mRatio, KIND_RATIO } }
        };
        // The kind is copied into the lambda by an explicit initialiser, because C++17 does not
        // let a lambda capture a structured binding directly.
        for (const auto& [control, kind] : pressed)
            connect(control, &cDraggedUserControl::Pressed, this, [this, kind = kind, b] { SelectParameter(kind, UBYTE(b)); });
    }
    for (int b = 0; b < count; ++b)
        connect(mBands[std::size_t(b)].mIn, &cUserControlSwitch::StateChangedSignal, this, [this, b] { BlockBand(b); });
    // Bypass affects the fades of all bands, so every band is worked out again.
    connect(mBypassSwitch, &cUserControlSwitch::StateChangedSignal, this, [this] {
        for (int b = 0; b < mLayout.mBandCount; ++b)
            BlockBand(b);
    });
    for (int b = 0; b < count; ++b)
        BlockBand(b);

    // The order of these two connections matters: the edit mode has changed, and the hidden
    // controls have been disconnected, before the press toggles the hidden control's connection.
    // The relative button follows the same order.
    connect(mLinkButton, &cSwitchWidget::Pressed, this, &cMultiBCompressorControlUnitBase::LinkPressed);
    connect(mLinkButton, &cSwitchWidget::Pressed, mLinkedControl, &cUserControl::PublicToggleConnection);
    connect(mRelativeButton, &cSwitchWidget::Pressed, this, &cMultiBCompressorControlUnitBase::RelativePressed);
    connect(mRelativeButton, &cSwitchWidget::Pressed, mRelativeControl, &cUserControl::PublicToggleConnection);
    // Both hidden controls report to one slot, which reacts to the loss of a connection.
    connect(mLinkedControl, &cUserControl::ConnectionChanged, this,
            &cMultiBCompressorControlUnitBase::LinkRelConectionChanged);
    connect(mRelativeControl, &cUserControl::ConnectionChanged, this,
            &cMultiBCompressorControlUnitBase::LinkRelConectionChanged);
    connect(mLinkedWrapper->GetValueInterpreter(), &cValueInterpreterQObject::ValueChanged, this,
            &cMultiBCompressorControlUnitBase::LinkedControlChange);
    connect(mRelativeWrapper->GetValueInterpreter(), &cValueInterpreterQObject::ValueChanged, this,
            &cMultiBCompressorControlUnitBase::RelativeControlChange);

    // With no external controller the mouse takes its part: events on a band control are passed on
    // to a hidden control. The connections are made once here, and SetEditMode turns the
    // redirecting on and off for each control.
    if (!ExternalControlAvailable()) {
        const auto redirect = [](cFXMouseRedirectingValueWidget* from, cFXMouseRedirectingValueWidget* to) {
            connect(from, &cFXMouseRedirectingValueWidget::RedirectingMousePressEvent, to,
                    &cFXMouseRedirectingValueWidget::RedirectedMousePressEvent);
            connect(from, &cFXMouseRedirectingValueWidget::RedirectingMouseMoveEvent, to,
                    &cFXMouseRedirectingValueWidget::RedirectedMouseMoveEvent);
            connect(from, &cFXMouseRedirectingValueWidget::RedirectingMouseReleaseEvent, to,
                    &cFXMouseRedirectingValueWidget::RedirectedMouseReleaseEvent);
        };
        for (int b = 0; b < count; ++b) {
            const sBand& band = mBands[std::size_t(b)];
            for (cFXMouseRedirectingValueWidget* control :
                 { band.mAttack, band.mRelease, band.mGain, band.mThreshold, band.mRatio })
                redirect(control, mLinkedControl);
        }
        // Attack and release are left out, as the relative mode does not move them. Gain,
        // threshold and ratio are thus wired to both hidden controls, and the mode check at the
        // top of each change handler lets just one of them act.
        for (int b = 0; b < count; ++b) {
            const sBand& band = mBands[std::size_t(b)];
            for (cFXMouseRedirectingValueWidget* control : { band.mGain, band.mThreshold, band.mRatio })
                redirect(control, mRelativeControl);
        }
    }

    SlopeStateChanged();
    TypeStateChanged();
    // SelectBand returns at once for the band that is already current, so a different number is
    // set first to make it show the panel of band 0.
    mCurrentBand = 1;
    SelectBand(0);
    mSelectedParameter = KIND_NONE;
    // The same device: SetEditMode ignores a mode already set, so starting from the link mode
    // makes the call run in full and bring buttons, labels and redirecting into their resting
    // state.
    mEditMode = EDIT_LINK;
    SetEditMode(EDIT_NONE);

    // For each group below, the handler is connected and then called once for every band or
    // crossover, so the graph and meters start from the values already present and not from the
    // next change.
    const auto follow = [this](cUserControlDriverWrapper* wrapper, auto slot) {
        connect(wrapper->GetValueInterpreter(), &cValueInterpreterQObject::ValueChanged, this, slot);
    };
    for (int b = 0; b < count; ++b)
        follow(mBands[std::size_t(b)].mThresholdWrapper, [this, b] { BandThresholdChanged(b); });
    for (int b = 0; b < count; ++b)
        BandThresholdChanged(b);
    for (int c = 0; c < CrossoverCount(); ++c)
        follow(mCrossoverWrappers[std::size_t(c)], [this, c] { CrossoverChanged(c); });
    for (int c = 0; c < CrossoverCount(); ++c)
        CrossoverChanged(c);
    for (int b = 0; b < count; ++b)
        follow(mBands[std::size_t(b)].mGainWrapper, [this, b] { BandGainChanged(b); });
    for (int b = 0; b < count; ++b)
        BandGainChanged(b);
    // The representer is passed where a driver wrapper is expected, so it serves as one here and
    // in GetKindWrapper.
    for (int b = 0; b < count; ++b)
        follow(mBands[std::size_t(b)].mRatioRepresenter, [this, b] { BandRatioChanged(b); });
    for (int b = 0; b < count; ++b)
        BandRatioChanged(b);
}

// Returns null for a band outside the layout or for a kind that is not one of the five, which
// includes KIND_NONE.
cFXMouseRedirectingValueWidget* cMultiBCompressorControlUnitBase::GetKindControl(int kind, int band) const
{
    if (band < 0 || band >= mLayout.mBandCount)
        return nullptr;
    const sBand& b = mBands[std::size_t(band)];
    switch (kind) {
    case KIND_ATTACK: return b.mAttack;
    case KIND_RELEASE: return b.mRelease;
    case KIND_THRESHOLD: return b.mThreshold;
    case KIND_GAIN: return b.mGain;
    case KIND_RATIO: return b.mRatio;
    default: return nullptr;
    }
}

// Must accept the same kinds and bands as GetKindControl: ConnectSelectedParameter takes a wrapper
// found here as proof that the kind has a control in every band.
cUserControlDriverWrapper* cMultiBCompressorControlUnitBase::GetKindWrapper(int kind, int band) const
{
    if (band < 0 || band >= mLayout.mBandCount)
        return nullptr;
    const sBand& b = mBands[std::size_t(band)];
    switch (kind) {
    case KIND_ATTACK: return b.mAttackWrapper;
    case KIND_RELEASE: return b.mReleaseWrapper;
    case KIND_THRESHOLD: return b.mThresholdWrapper;
    case KIND_GAIN: return b.mGainWrapper;
    case KIND_RATIO: return b.mRatioRepresenter;
    default: return nullptr;
    }
}

// False also when no manager is installed. Where it is true, the installed manager can be used
// without a further null check, as SelectParameter does.
bool cMultiBCompressorControlUnitBase::ExternalControlAvailable()
{
    const cExternalControllerManagerBase* manager = cExternalControllerManagerBase::GetInstalled();
    return manager && manager->IsExternalControlAvailable();
}

// Compares first, so that a connection held by another widget is left alone. Does nothing without
// a manager or a widget.
void cMultiBCompressorControlUnitBase::DisconnectIfConnected(QWidget* widget)
{
    cExternalControllerManagerBase* manager = cExternalControllerManagerBase::GetInstalled();
    if (manager && widget && manager->GetConnectedWidget() == widget)
        manager->DisconnectWidget(widget);
}

// Hides all panels before showing the new one, which keeps a single panel visible on the shared
// spot. The current band and numbers past the layout's count are ignored.
void cMultiBCompressorControlUnitBase::SelectBand(UBYTE band)
{
    if (band == mCurrentBand || band >= mLayout.mBandCount)
        return;
    for (int b = 0; b < mLayout.mBandCount; ++b)
        mBandPanels[std::size_t(b)]->hide();
    mCurrentBand = band;
    mBandPanels[band]->show();
}

// The large graph covers the band columns, which were created later and would otherwise lie above
// it. The backdrop is raised first and the graph second; the other way round the backdrop would
// hide the graph. The small graph ends at y 168, above the columns at 175, so it needs no change
// of stacking on the way back.
void cMultiBCompressorControlUnitBase::UpdateGraphMode()
{
    mLargeGraphBackground->setVisible(mLargeGraph);
    if (mLargeGraph) {
        mLargeGraphBackground->raise();
        mMultiBandWidget->raise();
        mMultiBandWidget->setGeometry(103, 40, 573, 227);
    } else {
        mMultiBandWidget->setGeometry(103, 40, 573, 128);
    }
}

// Entering the large mode takes the external controller away from the controls the graph is about
// to cover, and from the two hidden controls. Attack and release keep theirs, since the band panel
// at the left edge stays in view. Leaving the mode restores no connection.
void cMultiBCompressorControlUnitBase::ToggleGraphMode()
{
    mLargeGraph = !mLargeGraph;
    if (mLargeGraph) {
        for (int b = 0; b < mLayout.mBandCount; ++b) {
            const sBand& band = mBands[std::size_t(b)];
            band.mGain->PublicRequestDisconnection();
            band.mThreshold->PublicRequestDisconnection();
            band.mRatio->PublicRequestDisconnection();
        }
        mLinkedControl->PublicRequestDisconnection();
        mRelativeControl->PublicRequestDisconnection();
    }
    UpdateGraphMode();
}

// Reads the hidden switch, and keeps the button's text and the shape of the graph in step with it.
void cMultiBCompressorControlUnitBase::SlopeStateChanged()
{
    const auto slope = eMBCompSlopeMode(mSlopeSwitch->GetState());
    mSlopeButton->SetLabelText(cFXGUIIdentity::GetMBCSlopeName(slope));
    mMultiBandWidget->SetSlopeMode(slope);
}

// Attack and release can be set by hand only for a type marked manual; for the others both
// controls are disabled and their labels turn inactive. The link label follows the type in colour,
// while SetEditMode decides whether it is visible at all.
void cMultiBCompressorControlUnitBase::TypeStateChanged()
{
    const sMBCompAttackReleaseType type = cFXGUIIdentity::GetMBCompAttackReleaseType(mTypeSwitch->GetState());
    const bool manual = type.mManual != 0;
    mTypeButton->SetLabelText(type.mName);
    for (int b = 0; b < mLayout.mBandCount; ++b) {
        const sBand& band = mBands[std::size_t(b)];
        band.mLinkLabel->SetActive(manual);
        band.mAttackLabel->SetActive(manual);
        band.mReleaseLabel->SetActive(manual);
        cFXPanelAnatomy::SetControlEnabled(band.mAttack, manual);
        cFXPanelAnatomy::SetControlEnabled(band.mRelease, manual);
    }
}

// One step is 1 dB and the meters and the graph take 256 units per dB. A raw 32608 is (32608 -
// 32768) / 16 = -10 steps, which is passed on as -2560. Both meters and the graph get the same
// number, so their threshold marks agree.
void cMultiBCompressorControlUnitBase::BandThresholdChanged(int band)
{
    const sBand& b = mBands[std::size_t(band)];
    const auto threshold = SWORD(Steps(CurrentValue(b.mThresholdWrapper)) * 256);
    b.mThresholdMeter->SetThreshold(threshold);
    b.mFocusedMeter->SetThreshold(threshold);
    mMultiBandWidget->SetThreshold(UBYTE(band), threshold);
}

// The graph takes the gain in the form ParameterValueToDB returns, not as a step number like the
// ratio.
void cMultiBCompressorControlUnitBase::BandGainChanged(int band)
{
    mMultiBandWidget->SetGain(UBYTE(band),
                              cFXProgramDefine::ParameterValueToDB(CurrentValue(mBands[std::size_t(band)].mGainWrapper)));
}

void cMultiBCompressorControlUnitBase::BandRatioChanged(int band)
{
    // A raw 32768 is step 0 and 33600, the upper limit of the ratio's range, is step 52.
    const int step = Steps(CurrentValue(mBands[std::size_t(band)].mRatioRepresenter));
    // The unit's parameter slots are shared by its programs: while another program is loaded, the
    // slot carries a word of that program, which is no ratio step. The graph keeps its ratio.
    if (step < 0 || step >= kMBCompRatioCount)
        return;
    mMultiBandWidget->SetRatio(UBYTE(band), UWORD(step));
}

// Passes the index of the crossover that moved together with the values of all of them, since the
// graph needs the neighbours as well. Two crossovers are always read, so a layout needs at least
// three bands; a third is read only where there is one.
void cMultiBCompressorControlUnitBase::CrossoverChanged(int crossover)
{
    const UWORD code0 = CurrentValue(mCrossoverWrappers[0]);
    const UWORD code1 = CurrentValue(mCrossoverWrappers[1]);
    if (CrossoverCount() == 2)
        mMultiBandWidget->SetCrossoverFrequencies(UBYTE(crossover), code0, code1);
    else
        mMultiBandWidget->SetCrossoverFrequencies(UBYTE(crossover), code0, code1, CurrentValue(mCrossoverWrappers[2]));
}

// The fades show when the band is out or the whole unit is bypassed. The graph receives the two
// states separately, so a band that is in stays marked active during a bypass and needs no
// restoring when the bypass ends.
void cMultiBCompressorControlUnitBase::BlockBand(int band)
{
    const sBand& b = mBands[std::size_t(band)];
    const bool in = b.mIn->GetState() != 0;
    const bool bypassed = mBypassSwitch->GetState() != 0;
    b.mColumnFade->setVisible(!in || bypassed);
    b.mPanelFade->setVisible(!in || bypassed);
    mMultiBandWidget->SetBypass(bypassed);
    mMultiBandWidget->SetBandActive(UBYTE(band), in);
}

// Pressing the button of the active mode returns to no mode. Coming from the relative mode, it
// switches straight over to link, so the two are never active together.
void cMultiBCompressorControlUnitBase::LinkPressed()
{
    SetEditMode(mEditMode != EDIT_LINK ? EDIT_LINK : EDIT_NONE);
}

void cMultiBCompressorControlUnitBase::RelativePressed()
{
    SetEditMode(mEditMode != EDIT_RELATIVE ? EDIT_RELATIVE : EDIT_NONE);
}

// Lets go of the old mode's hidden control before the new mode is stored, then sets every band
// control for the new mode. With a controller, the band controls affected are closed to it so that
// the hidden control can take their place; without one, they pass their mouse events on. Link
// affects all five kinds, relative leaves attack and release working by themselves.
void cMultiBCompressorControlUnitBase::SetEditMode(int mode)
{
    if (mode == mEditMode)
        return;
    DisconnectIfConnected(mLinkedControl);
    DisconnectIfConnected(mRelativeControl);
    const bool external = ExternalControlAvailable();
    // With no controller there is no connection whose loss could be signalled, so the reset is
    // called directly.
    if (!external)
        LinkRelConectionChanged(false);
    mSelectedParameter = KIND_NONE;
    mEditMode = mode;
    const bool link = mode == EDIT_LINK;
    const bool relative = mode == EDIT_RELATIVE;
    for (int b = 0; b < mLayout.mBandCount; ++b) {
        const sBand& band = mBands[std::size_t(b)];
        for (cFXMouseRedirectingValueWidget* control : { band.mAttack, band.mRelease }) {
            if (external)
                control->SetExternalControlDisabled(link);
            else
                control->SetRedirecting(link);
        }
        for (cFXMouseRedirectingValueWidget* control : { band.mGain, band.mThreshold, band.mRatio }) {
            if (external)
                control->SetExternalControlDisabled(link || relative);
            else
                control->SetRedirecting(link || relative);
        }
    }
    // The crossovers and the trim take no part in either mode, so they give up the controller when
    // one begins.
    if (link || relative) {
        for (int c = 0; c < CrossoverCount(); ++c)
            DisconnectIfConnected(mCrossoverControls[std::size_t(c)]);
        DisconnectIfConnected(mTrimControl);
    }
    // Attack and release are not closed to the controller in the relative mode, so a connection
    // one of them still holds has to be ended here.
    if (relative) {
        for (int b = 0; b < mLayout.mBandCount; ++b) {
            DisconnectIfConnected(mBands[std::size_t(b)].mAttack);
            DisconnectIfConnected(mBands[std::size_t(b)].mRelease);
        }
    }
    mLinkButton->SetState(link ? 1 : 0);
    mRelativeButton->SetState(relative ? 1 : 0);
    for (int b = 0; b < mLayout.mBandCount; ++b)
        mBands[std::size_t(b)].mLinkLabel->setVisible(link);
}

// Called for every press on a band control, in any mode. Outside the edit modes, and for attack or
// release in the relative mode, the press counts as choosing nothing: the kind becomes KIND_NONE
// and the band 255, which no layout reaches. A hidden control still holding the controller is
// released even then.
void cMultiBCompressorControlUnitBase::SelectParameter(int kind, UBYTE band)
{
    if (mEditMode == EDIT_NONE || (mEditMode == EDIT_RELATIVE && (kind == KIND_ATTACK || kind == KIND_RELEASE))) {
        kind = KIND_NONE;
        band = 255;
    }
    cFXMouseRedirectingValueWidget* hidden = HiddenControl();
    bool waitForBuilder = false;
    if (ExternalControlAvailable()) {
        cExternalControllerManagerBase* manager = cExternalControllerManagerBase::GetInstalled();
        if (hidden && manager->GetConnectedWidget() == hidden) {
            manager->DisconnectWidget(hidden);
            // Waiting makes sense only if a new parameter is to be connected; otherwise the
            // selection is simply cleared at once.
            waitForBuilder = kind != KIND_NONE;
        }
    } else {
        LinkRelConectionChanged(false);
    }
    // Numbers this press. The delayed call compares its copy with the counter, so if a second
    // control is pressed during the wait, the first call finds a higher number and does nothing.
    const quint64 selection = ++mSelections;
    if (!waitForBuilder) {
        ConnectSelectedParameter(kind, band);
        return;
    }
    // The new links wait for the builder to finish the old ones, for a second at most so that a
    // stuck builder never holds the page; a later selection wins over one still waiting.
    WhenSystemBuilderIdle(this, kSelectionBuilderWaitMs, "external control connected regardless",
                          SystemBuilderIsIdle, [this, kind, band, selection](bool) {
                              if (selection == mSelections)
                                  ConnectSelectedParameter(kind, band);
                          });
}

// Null outside the two edit modes, which callers read as nothing to connect.
cFXMouseRedirectingValueWidget* cMultiBCompressorControlUnitBase::HiddenControl() const
{
    if (mEditMode == EDIT_LINK)
        return mLinkedControl;
    if (mEditMode == EDIT_RELATIVE)
        return mRelativeControl;
    return nullptr;
}

// May run later than the press, so the hidden control is looked up again from the mode in force
// now. If the mode has been left meanwhile, there is none and nothing is connected.
void cMultiBCompressorControlUnitBase::ConnectSelectedParameter(int kind, UBYTE band)
{
    cFXMouseRedirectingValueWidget* hidden = HiddenControl();
    cUserControlDriverWrapper* hiddenWrapper = mEditMode == EDIT_LINK ? mLinkedWrapper : mRelativeWrapper;
    // Null for KIND_NONE. When it is not null the kind is one of the five, so GetKindControl below
    // finds a control in every band.
    cUserControlDriverWrapper* source = GetKindWrapper(kind, band);
    if (kind != KIND_NONE && hidden && source) {
        const UWORD value = CurrentValue(source);
        // The value is noted before it is posted, because posting can come back as a change of the
        // hidden control. In the link mode that echo equals the expected value and is skipped; in
        // the relative mode it gives an offset of 0. Without this, merely touching a control would
        // already write to the bands.
        if (mEditMode == EDIT_LINK) {
            mLinkExpectedValue = value;
            mLinkExpectPending = true;
        } else {
            mRelativeLastValue = value;
        }
        // Gives the hidden control the limits of the chosen kind and starts it at the pressed
        // band's value, so that its first movement continues from there.
        hiddenWrapper->PostContinuousControllerRangeAndValue(KindMinimum(kind), KindMaximum(kind), value);
        hidden->PublicRequestConnection();
        // The whole row of this kind is shown as connected, as all bands will follow the one
        // hidden control.
        for (int b = 0; b < mLayout.mBandCount; ++b)
            GetKindControl(kind, b)->DisplayAsConnectedToExternalControl();
    }
    mSelectedParameter = kind;
}

// Writes one and the same value to the selected kind in every band, so the bands become equal at
// the first real movement. With gains of 32768 and 32832 and the first band pressed, nothing
// changes until the control reaches, say, 32784; then both bands get 32784.
void cMultiBCompressorControlUnitBase::LinkedControlChange()
{
    if (mEditMode != EDIT_LINK)
        return;
    const UWORD value = CurrentValue(mLinkedWrapper);
    // Skips the echo of the starting value however often it arrives. The first different value
    // clears the flag, so moving back to the starting value later is written like any other.
    if (mLinkExpectPending && value == mLinkExpectedValue)
        return;
    mLinkExpectPending = false;
    const UWORD limited =
        cFXProgramDefine::LimitValue(long(value), KindMinimum(mSelectedParameter), KindMaximum(mSelectedParameter));
    // Without a selected kind both limits are 0 and so is the limited value, which must not be
    // posted.
    if (mSelectedParameter == KIND_NONE)
        return;
    for (int b = 0; b < mLayout.mBandCount; ++b) {
        if (cUserControlDriverWrapper* wrapper = GetKindWrapper(mSelectedParameter, b))
            wrapper->PostContinuousControllerValue(limited);
    }
}

// Adds the control's movement since the last call to every band, so the bands keep their distances
// until one meets a limit. From 32768 to 32800 the offset is 32, two steps, and a band at 32640
// moves to 32672. The subtraction is done in int, so a movement downwards gives a negative offset.
void cMultiBCompressorControlUnitBase::RelativeControlChange()
{
    if (mEditMode != EDIT_RELATIVE)
        return;
    const UWORD value = CurrentValue(mRelativeWrapper);
    const int offset = int(value) - int(mRelativeLastValue);
    if (offset == 0)
        return;
    // Stored before the kind is checked, so a movement made while nothing is selected is forgotten
    // and does not jump into the bands later.
    mRelativeLastValue = value;
    if (mSelectedParameter != KIND_THRESHOLD && mSelectedParameter != KIND_GAIN && mSelectedParameter != KIND_RATIO)
        return;
    for (int b = 0; b < mLayout.mBandCount; ++b)
        OffsetParameterValue(GetKindWrapper(mSelectedParameter, b), offset, KindMinimum(mSelectedParameter),
                             KindMaximum(mSelectedParameter));
}

// Only the loss of a connection matters here; a new one is displayed by ConnectSelectedParameter.
// Clearing the selected kind also stops the change handlers from posting to the bands.
void cMultiBCompressorControlUnitBase::LinkRelConectionChanged(bool connected)
{
    if (connected)
        return;
    mSelectedParameter = KIND_NONE;
    ShowAllDisconnected();
}

// Covers all five kinds in every band and not just the selected one, so it does not depend on
// mSelectedParameter, which its caller has already cleared.
void cMultiBCompressorControlUnitBase::ShowAllDisconnected()
{
    for (int kind : { KIND_ATTACK, KIND_RELEASE, KIND_GAIN, KIND_THRESHOLD, KIND_RATIO }) {
        for (int b = 0; b < mLayout.mBandCount; ++b)
            GetKindControl(kind, b)->DisplayAsDisconnectedFromExternalControl();
    }
}
