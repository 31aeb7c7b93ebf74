// The compressor page's widget tree: the standard view, the pictures of the plain types, the two
// skins and the side-chain filter panel, with the wrappers of the controls. Geometry is fixed.
#include "touchscreen/forms/dynamics/compressorform.h"

#include "model/selection/channelselectorparameters.h"
#include "model/surface/valuelookuptable.h"
#include "net/core/registryrouter.h"
#include "net/records/librarytypes.h"
#include "net/records/valueinterpretation.h"
#include "touchscreen/forms/dynamics/dynamicswidgetnames.h"
#include "touchscreen/pickers/libraryform.h"
#include "ui/constants/styles.h"
#include "ui/constants/switchstyle.h"
#include "ui/controls/rotarywidget.h"
#include "ui/controls/textdisplay.h"
#include "ui/controls/usercontroldatarepresenter.h"
#include "ui/controls/usercontroldriverwrapper.h"
#include "ui/controls/valuewidget.h"
#include "ui/controls/vxccvalueinterpreterqobject.h"
#include "ui/eqgraphs/parametricwidget.h"
#include "ui/framework/listselectionpopup.h"
#include "ui/images/switchimages.h"
#include "ui/lists/listboxcontroldriverwrapper.h"
#include "ui/lists/listselectionwidget.h"
#include "ui/managers/kivuimanagerholder.h"
#include "ui/meters/compskinimages.h"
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
#include "ui/widgets/ledwidget.h"
#include "ui/widgets/styledpanel.h"

#include "touchscreen/forms/dynamics/dynamicspageparts.h"

#include <QCoreApplication>
#include <iterator>

using namespace dynamicspages;

namespace {

// A null name leaves the Qt object name empty. The parent owns the panel, so the pointer kept in
// mW is only for reaching it and must not be deleted by hand.
cStyledPanel* MakePanel(QWidget* parent, const char* name, QRect geometry, int look)
{
    auto* panel = new cStyledPanel(parent);
    if (name != nullptr)
        panel->setObjectName(QLatin1String(name));
    panel->setGeometry(geometry);
    panel->SetStyle(look, true);
    return panel;
}

// Makes only an empty frame. The label and the control arrive with a later Setup call on the
// holder, directly or through MakeField, so a holder has to exist before the control that goes in
// it.
cLabeledComponent* MakeHolder(QWidget* parent, const char* name, QRect geometry)
{
    auto* holder = new cLabeledComponent(parent);
    holder->setObjectName(QLatin1String(name));
    holder->setGeometry(geometry);
    return holder;
}

// Sets no position: the switch is either passed to a holder's Setup or moved by the caller.
// `momentary` is true for the two select switches and false for the switches that hold a state.
cSwitchWidget* MakeSwitch(QWidget* parent, QSize size, eSwitchStyle style, bool momentary)
{
    auto* button = new cSwitchWidget(parent);
    button->setFixedSize(size);
    button->SetStyle(style);
    button->SetMomentary(momentary);
    return button;
}

cSwitchWidget* MakeImageSwitch(QWidget* parent, QRect geometry, cSwitchImageFiles* images)
{
    auto* button = new cSwitchWidget(parent);
    button->setGeometry(geometry);
    button->SetSwitchImages(images);
    return button;
}

cImageWidget* MakePicture(QWidget* parent, QRect geometry, const QImage& image, int scaling)
{
    auto* picture = new cImageWidget(parent);
    picture->setGeometry(geometry);
    picture->SetImage(image, scaling);
    // The explicit hide matters. Qt shows a child together with its parent unless the child was
    // hidden itself, so without it every picture would appear when the page is first shown. It
    // also means that showing the parent is not enough later: the picture needs its own show().
    picture->hide();
    return picture;
}

cImageWidget* MakeBackground(QWidget* parent, const QImage& image)
{
    auto* background = new cImageWidget(parent);
    background->SetImage(image, cImageWidget::SCALE_FIXED_SIZE);
    background->move(5, 5);
    // With no image the background still gets a usable size. At offset 5, 5 the fallback of 780 by
    // 335 leaves a 5 pixel edge all round in the 790 by 345 main panel (5 + 780 + 5 and 5 + 335 +
    // 5).
    background->resize(image.isNull() ? QSize(780, 335) : image.size());
    background->hide();
    return background;
}

cRotaryWidget* MakeKnob(QWidget* parent, QPoint position, const sRotaryImages* images)
{
    auto* knob = new cRotaryWidget(parent);
    knob->move(position);
    knob->SetRotaryImage(images, true);
    return knob;
}

cLEDWidget* MakeLED(QWidget* parent, QPoint position, const cCompSkinImages::tLEDImages* images)
{
    auto* led = new cLEDWidget(parent);
    led->move(position);
    led->SetImage(images, true);
    return led;
}

} // namespace

// The order is fixed: the first step makes the panels and holders that the later steps use as
// parents. mControllers and mSelectorName must be set before this runs, because the wrappers take
// the first and the side-chain panel links with the second. The side-chain overlay is made last
// among the page's own panels, so Qt stacks it above them. The skins are left to MakeSkins.
void cCompressorForm::BuildLayout()
{
    BuildStandardView();
    BuildStandardControls();
    BuildPictures();
    BuildSideChainPanel();
}

// The guard tests the 16T background, which is the first thing Build16TSkin makes. From that
// moment a nested call returns at once with the rest still null, so code that runs during the
// build must use mW and mWrappers directly, not GetWidgets() or GetWrappers(). BuildLayout must
// have run, since the main panel and the punchbag panel are used here.
void cCompressorForm::MakeSkins()
{
    if (HasSkins())
        return;
    // The skins sit in the main panel right above the pictures of the plain types, as if made
    // with the page: under anything the panel gained since (its permission cover).
    const QObjectList& before = mW.mMainPanel->children();
    // children() returns a reference to the live list, in stacking order with the topmost widget
    // last. The search therefore has to finish before the skins are built: afterwards the list
    // would contain the new backgrounds, and with nothing else above the punchbag panel the 16T
    // background would be found as its own neighbour.
    const qsizetype at = before.indexOf(mW.mPunchbagPanel);
    QWidget* above = nullptr;
    // An index of -1 (panel not found) skips the loop. Children that are not widgets cast to null
    // and are passed over, so the loop stops at the first real widget above the punchbag panel, or
    // leaves `above` null.
    for (qsizetype i = at + 1; at >= 0 && i < before.size() && above == nullptr; ++i)
        above = qobject_cast<QWidget*>(before.at(i));
    Build16TSkin();
    Build16VUSkin();
    // New children start on top. With the order punchbag, cover, 16T, 16 VU, the first call gives
    // punchbag, 16T, cover, 16 VU and the second punchbag, 16T, 16 VU, cover. If nothing was above
    // the punchbag panel, the skins are already in the right place.
    if (above != nullptr) {
        mW.m16TBackground->stackUnder(above);
        mW.m16VUBackground->stackUnder(above);
    }
    connect(mWrappers.m16TThreshold->GetValueInterpreter(), &cValueInterpreterQObject::ValueChanged, this,
            &cCompressorForm::Comp16TThresholdChanged);
    connect(mWrappers.m16VUThreshold->GetValueInterpreter(), &cValueInterpreterQObject::ValueChanged, this,
            &cCompressorForm::Comp16VUThresholdChanged);
    // A new connection does not replay earlier signals, so each handler is run once by hand.
    // Linking follows last: it needs the wrappers of both skins, and any value change it causes
    // then finds the handlers connected.
    Comp16TThresholdChanged();
    Comp16VUThresholdChanged();
    LinkSkins();
}

// Makes the containers, meters and graphs but no controls; the holders for the dry and wet fields
// are left empty for BuildStandardControls. The main panel fills the top 345 pixels, and below a 5
// pixel gap the library (230 wide) and the in/out panel (555 wide, from x 235) end at the same
// right edge of 790.
void cCompressorForm::BuildStandardView()
{
    mW.mMainPanel = MakePanel(this, "mMainPanel", { 0, 0, 790, 345 }, 3);
    mW.mCompAttackReleaseComponentPanel
        = MakePanel(mW.mMainPanel, "mCompAttackReleaseComponentPanel", { 261, 10, 369, 85 }, 6);
    // The side-chain meter, the transfer graph, the reduction meter and the output meter share top
    // 105 and height 230, with 10 pixels between neighbours: 310 + 11 + 10 gives 331 for the
    // graph, and 331 + 230 + 10 gives 571 for the next meter. Changing one width means moving
    // everything to its right.
    mW.mSideChainOutputMeter = new cMeterWidget(mW.mMainPanel);
    mW.mSideChainOutputMeter->setObjectName(QStringLiteral("mSideChainOutputMeter"));
    mW.mSideChainOutputMeter->setGeometry(310, 105, 11, 230);
    mW.mCompGraph = new cCompressorGraphWidget(mW.mMainPanel);
    mW.mCompGraph->setObjectName(QStringLiteral("mCompGraph"));
    mW.mCompGraph->setGeometry(331, 105, 230, 230);
    mW.mGainReductionMeter = new cMeterWidget(mW.mMainPanel);
    mW.mGainReductionMeter->setGeometry(571, 105, 11, 230);
    mW.mCompressorOutputMeter = new cStereoReadyMeterContainer(mW.mMainPanel);
    mW.mCompressorOutputMeter->setObjectName(QStringLiteral("mCompressorOutputMeter"));
    mW.mCompressorOutputMeter->setGeometry(592, 105, 11, 230);
    mW.mCompKneeRatioThresholdGainComponentPanel
        = MakePanel(mW.mMainPanel, "mCompKneeRatioThresholdGainComponentPanel", { 640, 10, 140, 325 }, 6);

    mW.mLibraryPanel = new cLibraryForm(this);
    mW.mLibraryPanel->setObjectName(QStringLiteral("mLibraryPanel"));
    mW.mLibraryPanel->setGeometry(0, 350, 230, 160);
    mW.mInOutComponentPanel = MakePanel(this, "mInOutComponentPanel", { 235, 350, 555, 160 }, 3);
    mW.mHistogramMeter = new cHistogramWidget(mW.mInOutComponentPanel);
    mW.mHistogramMeter->setGeometry(96, 23, 230, 45);
    mW.mCompParallelPathComponentPanel
        = MakePanel(mW.mInOutComponentPanel, "mCompParallelPathComponentPanel", { 380, 10, 165, 140 }, 6);
    cStyledPanel* parallel = mW.mCompParallelPathComponentPanel;
    // The live and the greyed holder of each pair occupy the same rectangle, and the greyed one is
    // made later, so it lies on top when both are visible. Whatever switches the parallel path has
    // to show one of each pair and hide the other.
    mW.mParallelDryLabeledComponent = MakeHolder(parallel, "mParallelDryLabeledComponent", { 10, 69, 68, 71 });
    mW.mParallelWetLabeledComponent = MakeHolder(parallel, "mParallelWetLabeledComponent", { 87, 69, 68, 71 });
    mW.mParallelDryDisabledLabeledComponent
        = MakeHolder(parallel, "mParallelDryDisabledLabeledComponent", { 10, 69, 68, 71 });
    mW.mParallelWetDisabledLabeledComponent
        = MakeHolder(parallel, "mParallelWetDisabledLabeledComponent", { 87, 69, 68, 71 });

    // Meters and the histogram.
    char name[64];
    mW.mSideChainOutputMeter->Setup("Comp Side Chain Output Meter", -23040, 512, 0, nullptr, 32767, -768);
    // The buffer is refilled before each Setup that uses it. snprintf never writes past its 64
    // bytes, but it would cut a longer name to 63 characters, and the shortened text would then be
    // the meter's name.
    std::snprintf(name, sizeof name, sDynamicsWidgetNames::kCompOutputMeterFormat, kProcessing);
    mW.mCompressorOutputMeter->Setup(name, -23040, 512, 32767, -768);
    // The flag has the opposite sense to the one on the plain meter below: true here and false in
    // SetShowScaleLabels both ask for no labels.
    mW.mCompressorOutputMeter->SetHideScaleLabels(true);
    std::snprintf(name, sizeof name, sDynamicsWidgetNames::kCompReductionMeterFormat, kProcessing);
    mW.mGainReductionMeter->Setup(name, -6400, 0, 1, nullptr, 32767, -768);
    mW.mGainReductionMeter->SetShowScaleLabels(false);
    // Uses the same span as the reduction meter above, -6400 to 0. Change both together, or the
    // same gain reduction will fill a different share of each display.
    mW.mHistogramMeter->Setup("Comp GR Histogram", -6400, 0);
}

// The field is made without a parent and handed to the holder's Setup. No values are bound here:
// the wrapper needs the finished field, and only then does the caller have an interpreter to
// connect, so the order is field, wrapper, ConnectValueInterpreter.
cValueWidget* cCompressorForm::MakeField(cLabeledComponent* holder, const QString& label, QSize size)
{
    auto* field = new cValueWidget(kWhite, 1, nullptr);
    field->setFixedSize(size);
    holder->Setup(label, kWhite, field, 2, 0);
    return field;
}

// Packs the display type and the decimals into bytes, so both must lie between 0 and 255. The
// bounds are raw controller values and need the unsigned type: the low-pass limit of 56622 would
// not fit a signed 16-bit number. Controls that follow a table or a text list, such as dry, wet
// and ratio, are bound without this helper.
cUserControlDriverWrapper* cCompressorForm::MakeLinearWrapper(cUserControl* control, const char* name,
                                                              UBYTE displayType, int decimals, UWORD lower, UWORD upper)
{
    const sVXCCFormat format { eCCDisplayType(displayType), UBYTE(decimals), 0 };
    return new cUserControlDriverWrapper(format, control, name, lower, upper, 0, mControllers,
                                         eControlRepresentation::LINEAR);
}

// Fills the holders in the panels made by BuildStandardView. Each control goes through the same
// steps: make it, give it to its holder, then create the wrapper around it. Apart from the calls
// made here for the parallel path and the type list, the wrappers are only created at this point,
// not linked to a channel.
void cCompressorForm::BuildStandardControls()
{
    cStyledPanel* knee = mW.mCompKneeRatioThresholdGainComponentPanel;
    auto* kneeHolder = MakeHolder(knee, "mCompKneeLEDSwitch", { 30, 11, 80, 60 });
    auto* ratioHolder = MakeHolder(knee, "mCompRatioLabeledComponent", { 30, 90, 80, 71 });
    auto* thresholdHolder = MakeHolder(knee, "mCompThresholdLabeledComponent", { 30, 170, 80, 71 });
    auto* gainHolder = MakeHolder(knee, "mCompGainLabeledComponent", { 30, 250, 80, 71 });
    auto* attackHolder = MakeHolder(mW.mCompAttackReleaseComponentPanel, "mCompAttackLabeledComponent",
                                    { 148, 10, 80, 71 });
    auto* releaseHolder = MakeHolder(mW.mCompAttackReleaseComponentPanel, "mCompReleaseLabeledComponent",
                                     { 266, 10, 80, 71 });
    auto* selectHolder = MakeHolder(mW.mInOutComponentPanel, "mSelectSwitch", { 15, 81, 60, 60 });
    auto* inOutHolder = MakeHolder(mW.mInOutComponentPanel, "mInOutLEDSwitch", { 15, 11, 60, 60 });
    auto* typeHolder = MakeHolder(mW.mInOutComponentPanel, "mCompTypeComboLabeledComponent", { 176, 81, 150, 60 });
    auto* parallelHolder = MakeHolder(mW.mCompParallelPathComponentPanel, "mParallelSwitchLabeledComponent",
                                      { 10, 3, 145, 56 });

    // Switches.
    mW.mInOutSwitch = MakeSwitch(inOutHolder, { 60, 35 }, GREEN_BUTTON_STYLE, false);
    inOutHolder->Setup(CommonText("IN"), kWhite, mW.mInOutSwitch, 2, 0);
    mWrappers.mInOut = new cSwitchControlDriverWrapper(mW.mInOutSwitch, "Comp In Out Switch");
    mW.mSelectSwitch = MakeSwitch(selectHolder, { 60, 35 }, GREEN_ROUND_BUTTON_STYLE, true);
    selectHolder->Setup(CommonText("SEL"), kWhite, mW.mSelectSwitch, 2, 0);
    mWrappers.mSelect = new cSwitchControlDriverWrapper(mW.mSelectSwitch, "Comp Select Switch");
    mW.mKneeSwitch = MakeSwitch(kneeHolder, { 60, 35 }, GREEN_BUTTON_STYLE, false);
    kneeHolder->Setup(tr("Soft Knee"), kWhite, mW.mKneeSwitch, 2, 0);
    mWrappers.mKnee = new cSwitchControlDriverWrapper(mW.mKneeSwitch, "Comp Knee Latching Switch");

    // Fields.
    mW.mAttackField = MakeField(attackHolder, CommonText("Attack"), { 80, 40 });
    // Attack and release share one display format, so a given controller value reads the same in
    // both fields. Only the limits differ, and they overlap from 27996 to 32633.
    mWrappers.mAttack = MakeLinearWrapper(mW.mAttackField, "Comp Attack Edit Box", CC_DISPLAY_LOG_TIME_AUTO, 0, 8801, 32633);
    mW.mAttackField->ConnectValueInterpreter(mWrappers.mAttack->GetValueInterpreter());
    mW.mReleaseField = MakeField(releaseHolder, CommonText("Release"), { 80, 40 });
    mWrappers.mRelease = MakeLinearWrapper(mW.mReleaseField, "Comp Release Edit Box", CC_DISPLAY_LOG_TIME_AUTO, 0,
                                           27996, 37541);
    mW.mReleaseField->ConnectValueInterpreter(mWrappers.mRelease->GetValueInterpreter());
    mW.mRatioField = MakeField(ratioHolder, tr("Ratio"), { 80, 40 });
    mW.mRatioField->SetTextLayout(cKivUIUtility::eAlignment(2), 25);
    // The ratio chooses one of the ratio steps' texts (256 controller steps per step).
    mWrappers.mRatio = new cUserControlDataRepresenter(mW.mRatioField, "Comp Ratio Edit Box",
                                                       compressortypes::RatioDataList(), mControllers,
                                                       eControlRepresentation::LINEAR, false);
    // The other live fields take their texts from a connected value interpreter. The ratio has no
    // such connection, since its list supplies ready texts, so the units part is set empty here.
    mW.mRatioField->GetUnitsTextDisplay()->SetText(QString());
    mW.mThresholdField = MakeField(thresholdHolder, CommonText("Threshold"), { 80, 40 });
    // The bounds 20992 to 37376 are repeated for the threshold knobs of both skins, as the gain
    // bounds 28160 to 37376 are for their gain knobs. These controls move the same parameter, so
    // the three places must change together or a knob and its field would stop at different ends.
    mWrappers.mThreshold = MakeLinearWrapper(mW.mThresholdField, "Comp Threshold Gain Edit Box",
                                             CC_DISPLAY_DB_MINUS_INF, 1, 20992, 37376);
    mW.mThresholdField->ConnectValueInterpreter(mWrappers.mThreshold->GetValueInterpreter());
    mW.mGainField = MakeField(gainHolder, CommonText("Gain"), { 80, 40 });
    mWrappers.mGain = MakeLinearWrapper(mW.mGainField, "Comp Gain Edit Box", CC_DISPLAY_DB_MINUS_INF, 1, 28160, 37376);
    mW.mGainField->ConnectValueInterpreter(mWrappers.mGain->GetValueInterpreter());

    // One format serves the live dry and wet fields and the fixed texts of the greyed copies, so a
    // value looks the same whether the path is on or off. Dry and wet follow the lookup table
    // rather than a linear range.
    const sVXCCFormat decibels { CC_DISPLAY_DB_MINUS_INF, 1, 0 };
    mW.mDryField = MakeField(mW.mParallelDryLabeledComponent, CommonText("Dry"), { 68, 40 });
    mWrappers.mDry = new cUserControlDriverWrapper(decibels, mW.mDryField, "Comp Dry Control", &VALUE_LOOKUP_196,
                                                   mControllers);
    mW.mDryField->ConnectValueInterpreter(mWrappers.mDry->GetValueInterpreter());
    // The greyed copies show the texts of the fader law's ends.
    auto makeGreyed = [&](cLabeledComponent* holder, const char* label, UWORD value) {
        // No wrapper is made for a greyed field, so nothing updates it later. Its value is
        // interpreted once here and pushed into the two text displays by hand, in place of an
        // interpreter. Dry gets entry 0 and wet entry 196, the opposite ends of the table.
        auto* field = new cValueWidget(kGrey, 0, nullptr);
        field->setFixedSize(68, 40);
        field->SetToggleConnectionOnPress(true);
        holder->Setup(CommonText(label), kGrey, field, 2, 0);
        const sValueAndUnitsText texts = InterpretCCValue(value, decibels, 1.0);
        field->GetTextDisplay()->TextChanged(texts.mValueText);
        field->GetUnitsTextDisplay()->TextChanged(texts.mUnitsText);
        return field;
    };
    mW.mDryDisabledField = makeGreyed(mW.mParallelDryDisabledLabeledComponent, "Dry", VALUE_LOOKUP_196.GetEntry(0));
    mW.mWetField = MakeField(mW.mParallelWetLabeledComponent, CommonText("Wet"), { 68, 40 });
    mWrappers.mWet = new cUserControlDriverWrapper(decibels, mW.mWetField, "Comp Wet Control", &VALUE_LOOKUP_196,
                                                   mControllers);
    mW.mWetField->ConnectValueInterpreter(mWrappers.mWet->GetValueInterpreter());
    mW.mWetDisabledField = makeGreyed(mW.mParallelWetDisabledLabeledComponent, "Wet", VALUE_LOOKUP_196.GetEntry(196));

    // Parallel path.
    mW.mParallelSwitch = MakeSwitch(parallelHolder, { 145, 35 }, GREEN_BUTTON_STYLE, false);
    mW.mParallelSwitch->SetLabel(tr("Parallel"), kWhite, kBlack, kGrey);
    parallelHolder->Setup(tr("Parallel Path"), kWhite, mW.mParallelSwitch, 1, 0);
    connect(mW.mParallelSwitch, &cSwitchWidget::StateChangedSignal, this, &cCompressorForm::ParallelPathMode);
    // The connection reports only later changes, so the slot is run once with the switch's present
    // state. By now both the live and the greyed dry and wet fields exist; keep this call below
    // them. The wrapper comes after the connection, so a state it sets later also reaches the
    // slot.
    ParallelPathMode(mW.mParallelSwitch->GetState());
    mWrappers.mParallel = new cSwitchControlDriverWrapper(mW.mParallelSwitch, "Comp Parallel Switch");

    // Type list.
    mW.mTypeList = new cListSelectionWidget(static_cast<cFormBase*>(this));
    mW.mTypeList->setObjectName(QStringLiteral("mCompTypeCombo"));
    if (mW.mTypeList->GetPopup() != nullptr)
        mW.mTypeList->GetPopup()->SetHelpLinks(QStringLiteral("CompressorTypeSelect"));
    // The rows are added in type order, so the row index is also the index given to TypeName.
    // Reordering them would make a selected row stand for another type.
    for (int row = 0; row < compressortypes::kNumberOfTypes; ++row)
        mW.mTypeList->AddTextItem(compressortypes::TypeName(row), false);
    // Row 0 is selected before the signal is connected, so this starting choice does not run
    // CompressorTypeComboChanged while the page is still being built.
    mW.mTypeList->SetSelectedIndex(0);
    typeHolder->Setup(tr("Compressor Type"), kWhite, mW.mTypeList, 2, 0);
    connect(mW.mTypeList, &cListSelectionWidget::CurrentIndexChanged, this, &cCompressorForm::CompressorTypeComboChanged);
    mWrappers.mType = new cListboxControlDriverWrapper(mW.mTypeList->GetListbox(), "Comp Type Select Combo",
                                                       mControllers, LISTBOX_DRIVER_SWITCH);

    // Library.
    mW.mLibraryPanel->Setup(this);
    mW.mLibraryPanel->SetLibraryType(LIBRARY_TYPE_COMP, tr("COMP"));
}

// The peak and RMS pictures share one rectangle, and so do the slow opto and punchbag panels, so
// only one of each pair should be visible at a time. The punchbag panel doubles as the stacking
// mark for MakeSkins: a widget added to the main panel after it will lie above the skins.
void cCompressorForm::BuildPictures()
{
    cCompSkinImages* images = cKivUIManagerHolder::Instance()->GetCompSkinImages();
    mW.mManualPeakPicture = MakePicture(mW.mCompAttackReleaseComponentPanel, { 25, 12, 85, 60 },
                                        images->GetManualPeakImage(), cImageWidget::SCALE_STRETCH);
    mW.mManualRMSPicture = MakePicture(mW.mCompAttackReleaseComponentPanel, { 25, 12, 85, 60 },
                                       images->GetManualRMSImage(), cImageWidget::SCALE_STRETCH);
    mW.mSlowOptoPanel = MakePanel(mW.mMainPanel, "mSlowOptoPanel", { 363, 26, 166, 55 }, 6);
    // MakePicture hides what it makes, so the picture is shown at once and its panel hidden
    // instead; showing the panel later is then enough. The picture is centred: 18 + 130 + 18 is
    // the panel's width of 166, and 11 + 33 + 11 its height of 55.
    MakePicture(mW.mSlowOptoPanel, { 18, 11, 130, 33 }, images->GetSlowOptoImage(), cImageWidget::SCALE_STRETCH)->show();
    mW.mSlowOptoPanel->hide();
    mW.mPunchbagPanel = MakePanel(mW.mMainPanel, "mPunchbagPanel", { 363, 26, 166, 55 }, 6);
    MakePicture(mW.mPunchbagPanel, { 17, 11, 132, 33 }, images->GetPunchbagImage(), cImageWidget::SCALE_STRETCH)->show();
    mW.mPunchbagPanel->hide();
}

// Everything visible is a child of the background picture, so it is shown, hidden and restacked by
// acting on that one widget. The page-wide mW and mWrappers receive the pointers, and LinkSkins,
// called by MakeSkins, follows once both skins exist.
void cCompressorForm::Build16TSkin()
{
    cCompSkinImages* images = cKivUIManagerHolder::Instance()->GetCompSkinImages();
    mW.m16TBackground = MakeBackground(mW.mMainPanel, images->Get16TBackground());
    mW.m16TBackground->setObjectName(QStringLiteral("m16TBackground"));
    QWidget* skin = mW.m16TBackground;

    mW.m16TKneeSwitch = MakeImageSwitch(skin, { 230, 246, 89, 64 }, images->Get16TKneeSwitchImages());
    mWrappers.m16TKnee = new cSwitchControlDriverWrapper(mW.m16TKneeSwitch, "Comp 16T Knee Latching Switch");
    mW.m16TThresholdKnob = MakeKnob(skin, { 88, 192 }, images->Get16TRedKnob());
    mWrappers.m16TThreshold = MakeLinearWrapper(mW.m16TThresholdKnob, "Comp 16T Threshold Rotary",
                                                CC_DISPLAY_DB_MINUS_INF, 1, 20992, 37376);
    mW.m16TRatioKnob = MakeKnob(skin, { 413, 192 }, images->Get16TBlueKnob());
    // Counting 256 controller steps to a ratio step, as the ratio field does, the range 0 to 10240
    // covers 40 steps.
    mWrappers.m16TRatio = MakeLinearWrapper(mW.m16TRatioKnob, "Comp 16T Ratio Rotary", CC_DISPLAY_INTEGER, 0, 0, 10240);
    mW.m16TGainKnob = MakeKnob(skin, { 634, 192 }, images->Get16TGreenKnob());
    mWrappers.m16TGain = MakeLinearWrapper(mW.m16TGainKnob, "Comp 16T Gain Rotary", CC_DISPLAY_DB_MINUS_INF, 1,
                                           28160, 37376);

    mW.m16TThresholdLamps = { MakeLED(skin, { 233, 187 }, images->Get16TGreenLEDImages()),
                              MakeLED(skin, { 259, 187 }, images->Get16TYellowLEDImages()),
                              MakeLED(skin, { 285, 187 }, images->Get16TRedLEDImages()) };
    // Serves as a signal source only: it belongs to the page, stays hidden, and its LED signals
    // drive the three lamps on the skin.
    mW.m16TThresholdMeter = new cCompThresholdMeterWidget("Comp 16T Threshold Meter", this);
    mW.m16TThresholdMeter->hide();
    mW.m16TInputIndicator = MakeLED(skin, { 316, 31 }, images->Get16TRedLEDImages());
    mW.m16TOutputIndicator = MakeLED(skin, { 316, 54 }, images->Get16TRedLEDImages());
    mW.m16TMeterSourceSwitch = MakeImageSwitch(skin, { 334, 95, 48, 45 }, images->Get16TInOutSwitchImages());
    // Lamps stand 18 pixels apart. The first twelve are yellow and the remaining seven red: k = 11
    // is yellow at x 600, k = 12 is the first red at 618, and the last, k = 18, is at 726.
    for (int k = 0; k < int(mW.m16TInputOutputLadder.size()); ++k)
        mW.m16TInputOutputLadder[std::size_t(k)] = MakeLED(
            skin, { 402 + 18 * k, 44 }, k < 12 ? images->Get16TYellowLEDImages() : images->Get16TRedLEDImages());
    for (int k = 0; k < int(mW.m16TGainReductionLadder.size()); ++k) {
        cLEDWidget* led = MakeLED(skin, { 402 + 18 * k, 80 }, images->Get16TRedLEDImages());
        // Flips each lamp, which the ladder above does not need. Gain reduction runs downward from
        // 0, as the range of the reduction meter shows, so stronger reduction is a lower level.
        led->SetInverted(true);
        mW.m16TGainReductionLadder[std::size_t(k)] = led;
    }
    {
        // The lock covers the creation of both drivers and the setting of their steps, and the
        // braces release it before the connections below. The LED arrays must be filled before
        // this block, as the drivers are given their addresses.
        cRegistryLocker locker;
        // Each threshold table has one entry more than its ladder has lamps: 20 for 19 here and 13
        // for 12 below. A change of ladder length therefore also needs a change of its table.
        m16TInputOutputDriver = new cCompStripLEDWidgetDriver(
            mW.m16TInputOutputLadder.data(), UBYTE(mW.m16TInputOutputLadder.size()), k16TInputOutputThresholds,
            int(std::size(k16TInputOutputThresholds)), "Comp 16T Input Output Strip Meter");
        m16TInputOutputDriver->SetAttackStep(4096);
        m16TInputOutputDriver->SetReleaseStep(-588);
        m16TGainReductionDriver = new cCompStripLEDWidgetDriver(
            mW.m16TGainReductionLadder.data(), UBYTE(mW.m16TGainReductionLadder.size()), k16TGainReductionThresholds,
            int(std::size(k16TGainReductionThresholds)), "Comp 16T Gain Reduction Strip Meter");
        // The large and small steps are swapped against the input/output ladder. That one rises by
        // 4096 and falls by 588; this one falls by 2636 and rises by only 230. As more reduction
        // means a lower level, both ladders react quickly to a stronger signal and recover slowly.
        m16TGainReductionDriver->SetAttackStep(230);
        m16TGainReductionDriver->SetReleaseStep(-2636);
    }

    // Runs one way, from the skin to the standard knee switch. The threshold meter needs the knee
    // as well, so the same signal feeds it.
    connect(mW.m16TKneeSwitch, &cSwitchWidget::StateChangedSignal, mW.mKneeSwitch, &cSwitchWidget::SetState);
    connect(mW.m16TKneeSwitch, &cSwitchWidget::StateChangedSignal, mW.m16TThresholdMeter,
            &cCompThresholdMeterWidget::SetKnee);
    connect(mW.m16TThresholdMeter, &cCompThresholdMeterWidget::GreenLEDState, mW.m16TThresholdLamps[0],
            qOverload<bool>(&cLEDWidget::SetLED));
    // The meter calls its middle state orange; the lamp that shows it is the yellow one, index 1.
    connect(mW.m16TThresholdMeter, &cCompThresholdMeterWidget::OrangeLEDState, mW.m16TThresholdLamps[1],
            qOverload<bool>(&cLEDWidget::SetLED));
    connect(mW.m16TThresholdMeter, &cCompThresholdMeterWidget::RedLEDState, mW.m16TThresholdLamps[2],
            qOverload<bool>(&cLEDWidget::SetLED));
    connect(mW.m16TMeterSourceSwitch, &cSwitchWidget::StateChangedSignal, this,
            &cCompressorForm::Comp16TInputStateChanged);
}

// Follows the pattern of the 16T skin, with the background as parent and a hidden threshold meter
// as signal source. There are only two lamps here, so the meter's orange signal is not connected,
// and there is no knee switch to feed it.
void cCompressorForm::Build16VUSkin()
{
    cCompSkinImages* images = cKivUIManagerHolder::Instance()->GetCompSkinImages();
    mW.m16VUBackground = MakeBackground(mW.mMainPanel, images->Get16VUBackground());
    mW.m16VUBackground->setObjectName(QStringLiteral("m16VUBackground"));
    QWidget* skin = mW.m16VUBackground;

    mW.m16VUThresholdKnob = MakeKnob(skin, { 50, 122 }, images->Get16VUSmallRotary());
    mWrappers.m16VUThreshold = MakeLinearWrapper(mW.m16VUThresholdKnob, "Comp 16 VU Threshold Rotary",
                                                 CC_DISPLAY_DB_MINUS_INF, 1, 20992, 37376);
    mW.m16VURatioKnob = MakeKnob(skin, { 192, 109 }, images->Get16VULargeRotary());
    mWrappers.m16VURatio = MakeLinearWrapper(mW.m16VURatioKnob, "Comp 16 VU Ratio Rotary", CC_DISPLAY_INTEGER, 0, 0,
                                             10240);
    mW.m16VUGainKnob = MakeKnob(skin, { 359, 122 }, images->Get16VUSmallRotary());
    mWrappers.m16VUGain = MakeLinearWrapper(mW.m16VUGainKnob, "Comp 16 VU Gain Rotary", CC_DISPLAY_DB_MINUS_INF, 1,
                                            28160, 37376);

    mW.m16VUMeter = new cVUMeterWidget(skin);
    mW.m16VUMeter->move(514, 107);
    mW.m16VUMeter->Setup("Comp 16 VU Meter", images->Get16VUMeterImages(), true, 768, -64, 4608);
    mW.m16VUMeter->SetMeterType(0);
    mW.m16VUGreenLamp = MakeLED(skin, { 50, 66 }, images->Get16VULEDImages());
    mW.m16VURedLamp = MakeLED(skin, { 100, 66 }, images->Get16VULEDImages());
    mW.m16VUThresholdMeter = new cCompThresholdMeterWidget("Comp 16VU Threshold Meter", this);
    mW.m16VUThresholdMeter->hide();
    // The three buttons adjoin without a gap: 514 + 67 is 581, and 581 + 67 is 648.
    mW.m16VUInputButton = MakeImageSwitch(skin, { 514, 254, 67, 42 }, images->Get16VULeftButtonImages());
    mW.m16VUOutputButton = MakeImageSwitch(skin, { 581, 254, 67, 42 }, images->Get16VUMidButtonImages());
    mW.m16VUGainButton = MakeImageSwitch(skin, { 648, 254, 67, 42 }, images->Get16VURightButtonImages());

    connect(mW.m16VUThresholdMeter, &cCompThresholdMeterWidget::GreenLEDState, mW.m16VUGreenLamp,
            qOverload<bool>(&cLEDWidget::SetLED));
    connect(mW.m16VUThresholdMeter, &cCompThresholdMeterWidget::RedLEDState, mW.m16VURedLamp,
            qOverload<bool>(&cLEDWidget::SetLED));
    // These listen to Pressed, not to state changes as the 16T source switch does, so a slot may
    // set the state of the other buttons without a state change starting their slots in turn.
    connect(mW.m16VUInputButton, &cSwitchWidget::Pressed, this, &cCompressorForm::Comp16VUInputPressed);
    connect(mW.m16VUOutputButton, &cSwitchWidget::Pressed, this, &cCompressorForm::Comp16VUOutputPressed);
    connect(mW.m16VUGainButton, &cSwitchWidget::Pressed, this, &cCompressorForm::Comp16VUGainPressed);
}

// The overlay is only sized here, to the size in kSideChainPanelGeometry, and stays hidden; the
// inner panel leaves a 5 pixel coloured edge. The button that opens it sits on the in/out panel
// instead. At the position in that constant the overlay ends at x 240, while the button's backdrop
// starts at 331, so the button stays reachable with the overlay open.
void cCompressorForm::BuildSideChainPanel()
{
    mW.mSideChainOverlay = new cColouredWidget(this, QColor(138, 251, 132));
    mW.mSideChainOverlay->setObjectName(QStringLiteral("mSideChainOverlay"));
    mW.mSideChainOverlay->setFixedSize(230, 325);
    mW.mSideChainOverlay->hide();
    mW.mSideChainInnerPanel = MakePanel(mW.mSideChainOverlay, "mSideChainInnerPanel", { 5, 5, 220, 315 }, 3);
    QWidget* inner = mW.mSideChainInnerPanel;

    mW.mSCFBackdrop = new cSwitchableColouredPanel(mW.mInOutComponentPanel, QColor(255, 255, 0), QColor(180, 180, 180));
    mW.mSCFBackdrop->setObjectName(QStringLiteral("mSCFBackdrop"));
    mW.mSCFBackdrop->setGeometry(96, 104, 60, 37);
    mWrappers.mSCFPanel = new cSwitchControlDriverWrapper(mW.mSCFBackdrop, "Comp SCF In Panel");
    mW.mSCFButton = MakeSwitch(mW.mSCFBackdrop, { 56, 33 }, GREEN_BUTTON_STYLE, false);
    // Centres the button on its backdrop with a 2 pixel rim, 2 + 56 + 2 by 2 + 33 + 2, which
    // leaves the backdrop's colour visible around it.
    mW.mSCFButton->move(2, 2);
    mW.mSCFButton->SetLabel(tr("SCF", "Side Chain Filter"), kWhite, kBlack, kGrey);
    connect(mW.mSCFButton, &cSwitchWidget::Pressed, this, &cCompressorForm::SCFButtonPressed);

    mW.mSideChainTitleLabel = new cTextDisplay(tr("Side Chain Filter"), &FC_SWIS_BLKCN_13_255_255_255, inner);
    mW.mSideChainTitleLabel->setObjectName(QStringLiteral("mSideChainTitleLabel"));
    mW.mSideChainTitleLabel->setGeometry(0, 5, 211, 20);
    auto* inHolder = MakeHolder(inner, "mSCInOutLEDLabeledComponent", { 30, 30, 61, 61 });
    auto* selectHolder = MakeHolder(inner, "mSCFSelectLabeledComponent", { 120, 30, 61, 61 });
    mW.mSCFDisplayWin = new cParametricWidget(inner);
    mW.mSCFDisplayWin->setGeometry(10, 100, 201, 141);
    // The filter frequency fields sit on panels edged in their band's colour.
    auto makeFilterField = [inner](const char* panelName, int x, const QColor& colour, const char* fieldName,
                                   cStyledPanel** panel) {
        *panel = MakePanel(inner, panelName, { x, 255, 90, 50 }, 11);
        (*panel)->SetBorderColour(colour);
        auto* field = new cValueWidget(*panel);
        field->setObjectName(QLatin1String(fieldName));
        field->setGeometry(5, 5, 80, 41);
        // The fixed size has the last word: the field ends up 80 by 40, and of the geometry above
        // only the position 5, 5 remains in effect.
        field->setFixedSize(80, 40);
        field->Setup(kWhite, 1);
        return field;
    };
    mW.mSCFHPTextField = makeFilterField("mSCFHPPanel", 10, QColor(0, 255, 0), "mSCFHPTextField", &mW.mSCFHPPanel);
    mW.mSCFLPTextField = makeFilterField("mSCFLPPanel", 121, QColor(255, 0, 0), "mSCFLPTextField", &mW.mSCFLPPanel);
    mW.mSideChainInSwitch = MakeSwitch(inHolder, { 60, 35 }, GREEN_BUTTON_STYLE, false);
    mW.mSideChainInSwitch->SetDisplayNextState(true);
    inHolder->Setup(CommonText("IN"), kWhite, mW.mSideChainInSwitch, 2, 0);
    mW.mSideChainSelectSwitch = MakeSwitch(selectHolder, { 60, 35 }, GREEN_ROUND_BUTTON_STYLE, true);
    selectHolder->Setup(CommonText("SEL"), kWhite, mW.mSideChainSelectSwitch, 2, 0);
    mWrappers.mSideChainIn = new cSwitchControlDriverWrapper(mW.mSideChainInSwitch, "Comp Side Chain In Out Switch");
    mWrappers.mSideChainSelect
        = new cSwitchControlDriverWrapper(mW.mSideChainSelectSwitch, "Comp Side Chain Select Switch");
    mSideChainPanelShown = false;
    // Binds the backdrop, not the button, to the side-chain in/out parameter, so the rim shows the
    // filter's state even while the overlay is closed. The button has no wrapper and only calls
    // its slot. Unlike the other wrappers made by BuildLayout, this one is linked on the spot.
    mWrappers.mSCFPanel->Link(mSelectorName.c_str(), sChannelSelectorParameters::kCompSideChainIn, 0, 1);

    mWrappers.mHighPass = MakeLinearWrapper(mW.mSCFHPTextField, "Comp Side Chain HPF TFT Edit Box",
                                            CC_DISPLAY_LOG_FREQUENCY, 0, 10699, 47406);
    mW.mSCFHPTextField->ConnectValueInterpreter(mWrappers.mHighPass->GetValueInterpreter());
    // The two frequency ranges overlap from 22611 to 47406 and are limited separately, so a
    // high-pass value above the low-pass value is within both.
    mWrappers.mLowPass = MakeLinearWrapper(mW.mSCFLPTextField, "Comp Side Chain LPF TFT Edit Box",
                                           CC_DISPLAY_LOG_FREQUENCY, 0, 22611, 56622);
    mW.mSCFLPTextField->ConnectValueInterpreter(mWrappers.mLowPass->GetValueInterpreter());
}

// Runs after BuildLayout, whose widgets it connects. Each graph is wired in both directions:
// picking a band or drag point calls a slot of the page, and a field gaining or losing its
// connection calls another slot, while the page's Request signals carry a selection back to the
// graph. A change here should keep both directions, or field and graph will show different
// selections.
void cCompressorForm::SetupGraphs()
{
    char name[64];
    std::snprintf(name, sizeof name, sDynamicsWidgetNames::kCompSideChainGraphFormat, kProcessing);
    mW.mSCFDisplayWin->setObjectName(QLatin1String(name));
    mW.mSCFDisplayWin->Setup(name, kPEQModeSideChain, nullptr);
    mW.mSCFDisplayWin->SetEQType(0, 4);
    mW.mSCFDisplayWin->SetEQType(1, 3);
    mW.mSCFDisplayWin->SetFillSeparateCurves(true);
    connect(mW.mSCFDisplayWin, &cParametricWidget::PEQBandSelected, this, &cCompressorForm::SideChainGraphBandSelected);
    // Both fields share one slot, whose bool says only whether a field is connected, not which
    // one.
    for (cValueWidget* field : { mW.mSCFHPTextField, mW.mSCFLPTextField })
        connect(field, &cUserControl::ConnectionChanged, this,
                &cCompressorForm::SideChainGraphRepresentedTextFieldSelected);
    connect(this, &cCompressorForm::RequestSideChainGraphBandSelection, mW.mSCFDisplayWin,
            &cParametricWidget::ExternalSelectPEQBand);

    std::snprintf(name, sizeof name, sDynamicsWidgetNames::kCompGraphFormat, kProcessing);
    mW.mCompGraph->Setup(name);
    connect(mW.mCompGraph, &cCompressorGraphWidget::DragPointSelected, this, &cCompressorForm::GraphDragPointSelected);
    // Only threshold, ratio and gain take part, since these have a place on the transfer curve;
    // attack and release are times and have no drag point to select.
    for (cValueWidget* field : { mW.mThresholdField, mW.mRatioField, mW.mGainField })
        connect(field, &cUserControl::ConnectionChanged, this, &cCompressorForm::GraphRepresentedTextFieldSelected);
    connect(this, &cCompressorForm::RequestGraphDragPointSelection, mW.mCompGraph,
            &cCompressorGraphWidget::ExternalSetCurrentDragpoint);
}
