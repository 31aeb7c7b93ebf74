/*
 * Shows and edits a four-band parametric EQ and a high-pass filter for the selected channel
 * through value fields, switches, a curve graph, an output meter and a library panel. The controls
 * are linked once, in the constructor, to parameters of the channel selector object and are not
 * relinked when the channel changes. ChangeChannel therefore handles only what depends on the
 * channel itself: meter point, high-pass visibility, library target and permissions. A field that
 * becomes connected selects its band in the graph. Whatever exists per band is indexed 0 to 3, in
 * the order LF, LM, HM, HF.
 */
#include "touchscreen/forms/processing/parametricform.h"

#include "console/channels/channel.h"
#include "model/selection/channelselectorparameters.h"
#include "net/core/registryrouter.h"
#include "net/core/switchobject.h"
#include "net/core/systembuilder.h"
#include "net/records/meteringrepeaterparameters.h"
#include "touchscreen/forms/processing/peqoptionsform.h"
#include "touchscreen/forms/processing/processingpagehelpers.h"
#include "ui/constants/styles.h"
#include "ui/constants/switchstyle.h"
#include "ui/controls/externalcontrollermanagerbase.h"
#include "ui/controls/usercontroldatarepresenter.h"
#include "ui/controls/usercontroldriverwrapper.h"
#include "ui/controls/valuewidget.h"
#include "ui/controls/visibilitymanagers.h"
#include "ui/controls/vxccvalueinterpreterqobject.h"
#include "ui/eqgraphs/eqtypeswitchdriver.h"
#include "ui/eqgraphs/equsercontrolvisibilitymanager.h"
#include "ui/eqgraphs/parametricwidget.h"
#include "ui/framework/permissionblockingwidget.h"
#include "ui/managers/kivuimanagerholder.h"
#include "ui/meters/stereoreadymetercontainer.h"
#include "ui/switches/switchcontroldriverwrapper.h"
#include "ui/switches/switchwidget.h"
#include "ui/toolbars/southtoolbarcontextmenu.h"
#include "ui/utility/kivuiutility.h"
#include "ui/widgets/labeledcomponent.h"
#include "ui/widgets/styledpanel.h"
#include "ui_parametricform.h"

#include <QCoreApplication>

namespace {

// The position here is the band number. The range and colour tables and the field getters must
// keep the same order, or a field would be set up with another band's name, limits or colour.
constexpr const char* kBandNames[cParametricForm::kNumberOfBands] = { "LF", "LM", "HM", "HF" };
// Controller ranges of the band frequencies until the selector sends the band's own range.
constexpr UWORD kFrequencyRanges[cParametricForm::kNumberOfBands][2] = {
    { 10699, 26007 }, { 14420, 36707 }, { 32098, 54709 }, { 41314, 56622 }
};
const QColor kBandColours[cParametricForm::kNumberOfBands] = { QColor(0, 255, 0), QColor(0, 255, 255),
                                                               QColor(0, 0, 255), QColor(255, 0, 0) };
// Gain limits in controller units, shared by the four bands. Unlike the frequency limits, they are
// not replaced by a range link later.
constexpr UWORD kGainLower = 28928;
constexpr UWORD kGainUpper = 36608;
using processingpage::kHPFFrequency;
using processingpage::kHPFIn;
// Width, frequency, gain and range of band b at + 4b.
constexpr cParameterMethod kFirstBand = sChannelSelectorParameters::kPEQFirst;
constexpr cParameterMethod kPEQInOut = sChannelSelectorParameters::kPEQIn;
constexpr cParameterMethod kPEQSelect = sChannelSelectorParameters::kPEQSelectSwitch;
constexpr cParameterMethod kLFType = sChannelSelectorParameters::kPEQLowBandType;
constexpr cParameterMethod kHFType = sChannelSelectorParameters::kPEQHighBandType;
constexpr cParameterMethod kPEQLeftMeterPoint = sMeteringRepeaterParameters::kMirrorSecondLeft;
constexpr cParameterMethod kPEQRightMeterPoint = sMeteringRepeaterParameters::kMirrorSecondRight;
constexpr int kBandPanelStyle = 11;

// Offsets are 0 for width, 1 for frequency, 2 for gain and 3 for the frequency range. The gain of
// the HM band, for instance, is band 2 with offset 2, which gives kFirstBand + 10.
UWORD BandMethod(int band, int offset)
{
    return UWORD(kFirstBand + 4 * band + offset);
}

QByteArray BandDriverName(const char* prefix, const char* what, int band)
{
    // Band 0 with "Freq" yields the prefix followed by "PEQ LF Freq TFT Edit Box". The returned
    // array owns the characters, so a caller that takes constData from the temporary, as SetupBand
    // does, may use the pointer only within that same full expression.
    return QStringLiteral("%1 PEQ %2 %3 TFT Edit Box")
        .arg(QLatin1String(prefix), QLatin1String(kBandNames[band]), QLatin1String(what))
        .toLatin1();
}

} // namespace

cParametricForm::cParametricForm(QWidget* parent)
    : cFormBase(parent)
    , mUi(new Ui_cParametricForm)
{
    SetHelpLinks(QStringLiteral("PEQ"));
    // The order matters: setupUi makes the widgets that the later steps work on, SetupControls
    // makes the drivers that LinkToChannelSelector links, and the permission blockers must exist
    // before ChangeChannel updates them.
    mUi->setupUi(this);
    SetupControls();
    SetupOptionsMenu();
    LinkToChannelSelector();
    cKivUIManagerHolder* holder = cKivUIManagerHolder::Instance();
    connect(holder, &cKivUIManagerHolder::ChannelChanged, this, &cParametricForm::ChangeChannel);
    // The signal covers later selections only, so the present one is fetched here. A null
    // selection is ignored and the form then waits for the first ChannelChanged.
    ChangeChannel(holder->GetSelectedChannel());
}

cParametricForm::~cParametricForm()
{
    {
        // SetupBand creates the visibility drivers under the registry lock, and their removal
        // holds it again. The drivers go before the managers because each driver was built on a
        // pointer to its manager.
        cRegistryLocker locker;
        delete mLFTypeVisibilityDriver;
        delete mHFTypeVisibilityDriver;
        delete mLFTypeVisibilityManager;
        delete mHFTypeVisibilityManager;
    }
    // This frees only the structure of pointers; the widgets are children of the form and Qt
    // deletes them with it.
    delete mUi;
    mUi = nullptr;
}

cValueWidget* cParametricForm::GetFrequencyField(int band) const
{
    // The band indexes the array unchecked, so it must lie in 0 to 3. The width and gain getters
    // follow the same rule.
    cValueWidget* const fields[] = { mUi->mLFBandFrequencyTextField, mUi->mLMBandFrequencyTextField,
                                     mUi->mHMBandFrequencyTextField, mUi->mHFBandFrequencyTextField };
    return fields[band];
}

cValueWidget* cParametricForm::GetWidthField(int band) const
{
    cValueWidget* const fields[] = { mUi->mLFBandWidthTextField, mUi->mLMBandWidthTextField,
                                     mUi->mHMBandWidthTextField, mUi->mHFBandWidthTextField };
    return fields[band];
}

cValueWidget* cParametricForm::GetGainField(int band) const
{
    cValueWidget* const fields[] = { mUi->mLFBandGainTextField, mUi->mLMBandGainTextField,
                                     mUi->mHMBandGainTextField, mUi->mHFBandGainTextField };
    return fields[band];
}

cSwitchWidget* cParametricForm::MakeSwitch(QWidget* container, const QString& label, bool displayNext, bool momentary)
{
    auto* button = new cSwitchWidget;
    button->setFixedSize(60, 35);
    button->SetStyle(momentary ? GREEN_ROUND_BUTTON_STYLE : GREEN_BUTTON_STYLE);
    button->SetDisplayNextState(displayNext);
    button->SetMomentary(momentary);
    // The container must really be a cLabeledComponent, because the cast is not checked at run
    // time. It receives the finished button along with the label, so style, size and mode are set
    // beforehand.
    static_cast<cLabeledComponent*>(container)->Setup(label, &FC_SWIS_BLKCN_12_255_255_255, button, 2, 0);
    return button;
}

void cParametricForm::SetupControls()
{
    Ui_cParametricForm& ui = *mUi;
    cExternalControllerManagerBase* external = cExternalControllerManagerBase::GetInstalled();
    ui.mMainPanel->SetStyle(3, true);
    ui.mInOutComponentPanel->SetStyle(3, true);
    ui.mHPFPanel->SetStyle(kBandPanelStyle, true);
    ui.mHPFPanel->SetBorderColour(QColor(255, 0, 255));

    ui.mHPFFrequencyTextField->Setup(&FC_SWIS_BLKCN_12_255_255_255, 1);
    ui.mHPFFrequencyTextField->setFixedSize(80, 40);
    // LinkToChannelSelector makes no LinkRange call for this driver, so it keeps the limits given
    // here, whereas the band frequencies get theirs from the selector.
    mHPFFrequencyDriver =
        new cUserControlDriverWrapper({ CC_DISPLAY_LOG_FREQUENCY, 0, false }, ui.mHPFFrequencyTextField,
                                      "PEQ HPF Frequency Textfield", 10699, 41314, 0, external,
                                      eControlRepresentation::LINEAR);
    // A driver can come without a value interpreter; the field is then simply not connected to
    // one. SetupBand makes the same test for the band fields.
    if (mHPFFrequencyDriver->GetValueInterpreter() != nullptr)
        ui.mHPFFrequencyTextField->ConnectValueInterpreter(mHPFFrequencyDriver->GetValueInterpreter());

    for (int band = 0; band < kNumberOfBands; ++band)
        SetupBand(band);

    // The graph takes two object names, one for the EQ and one for the high-pass. The local arrays
    // keep the characters alive until Setup has returned.
    const QByteArray graph = QStringLiteral("%1 PEQ Graph Widget").arg(QLatin1String(mObjectNamePrefix)).toLatin1();
    const QByteArray hpf = QStringLiteral("%1 HPF Graph Widget").arg(QLatin1String(mObjectNamePrefix)).toLatin1();
    ui.mPEQGraph->Setup(graph.constData(), kPEQModeChannel, hpf.constData());

    // The high-pass field and the twelve band fields all report to one slot, which tells them
    // apart by the signal's sender. A field added to the page needs this connection too, or the
    // graph will not follow it.
    connect(ui.mHPFFrequencyTextField, &cUserControl::ConnectionChanged, this,
            &cParametricForm::GraphRepresentedTextFieldSelected);
    for (int band = 0; band < kNumberOfBands; ++band) {
        for (cValueWidget* field : { GetFrequencyField(band), GetWidthField(band), GetGainField(band) })
            connect(field, &cUserControl::ConnectionChanged, this, &cParametricForm::GraphRepresentedTextFieldSelected);
    }
    // GraphRepresentedTextFieldSelected emits these two signals, which carry the choice of a field
    // on to the graph.
    connect(this, &cParametricForm::RequestHPFGraphBandSelection, ui.mPEQGraph, &cParametricWidget::ExternalSelectHPFBand);
    connect(this, &cParametricForm::RequestPEQGraphBandSelection, ui.mPEQGraph, &cParametricWidget::ExternalSelectPEQBand);

    const QByteArray meter = QStringLiteral("%1 PEQ Out Meter").arg(QLatin1String(mObjectNamePrefix)).toLatin1();
    ui.mPEQOutputMeter->Setup(meter.constData(), -12288, 0, 32767, -768);
    ui.mPEQOutputMeter->SetHideScaleLabels(true);

    ui.mLibraryPanel->Setup(this);
    ui.mLibraryPanel->SetLibraryType(QStringLiteral("PEQ"), tr("PEQ"));

    // IN and HPF are set to display their next state and are not momentary; SEL is the reverse,
    // which also gives it the round style in MakeSwitch.
    mInOutSwitch = MakeSwitch(ui.mInOutLEDSwitch, QCoreApplication::translate("cUICommonTr", "IN", "Processing control"),
                              true, false);
    mInOutDriver = new cSwitchControlDriverWrapper(mInOutSwitch, "PEQ In Out Switch");
    mSelectSwitch = MakeSwitch(ui.mSelectSwitch, QCoreApplication::translate("cUICommonTr", "SEL", "Processing control"),
                               false, true);
    mSelectDriver = new cSwitchControlDriverWrapper(mSelectSwitch, "PEQ Select Switch");
    mHPFSwitch = MakeSwitch(ui.mPreampHPFInOutSwitch,
                            QCoreApplication::translate("cUICommonTr", "HPF", "Processing control"), true, false);
    mHPFInOutDriver = new cSwitchControlDriverWrapper(mHPFSwitch, "PEQ HPF In Out Switch");

    // Both blockers must exist before UpdatePermissions hands them to GuardPanels. PERMISSION_EQ
    // is just the starting value; from then on the strip type of the channel decides.
    mMainPanelBlocker = new cPermissionBlockingWidget(ui.mMainPanel, this, PERMISSION_EQ);
    mBandPanelBlocker = new cPermissionBlockingWidget(ui.mInOutComponentPanel, this, PERMISSION_EQ);
    UpdatePermissions();
}

void cParametricForm::SetupBand(int band)
{
    Ui_cParametricForm& ui = *mUi;
    cExternalControllerManagerBase* external = cExternalControllerManagerBase::GetInstalled();
    // Only the LF and HF bands have a selectable type, so bands 0 and 3 alone get a type panel, a
    // type switch and a visibility manager for their fields.
    const bool outer = band == 0 || band == kNumberOfBands - 1;
    if (outer) {
        const bool low = band == 0;
        cStyledPanel* panel = low ? ui.mLFBandTypePanel : ui.mHFBandTypePanel;
        cSwitchWidget* typeSwitch = low ? ui.mLFBandTypeSwitch : ui.mHFBandTypeSwitch;
        panel->SetStyle(kBandPanelStyle, true);
        panel->SetBorderColour(kBandColours[band]);
        typeSwitch->SetStyle(low ? EQ_LF_TYPE_STYLE : EQ_HF_TYPE_STYLE);
        (low ? mLFTypeDriver : mHFTypeDriver) = cEQTypeSwitchDriver::CreateWrapper(
            typeSwitch, low ? "PEQ Low Shelf Switch" : "PEQ High Shelf Switch", low ? 0 : 1);
        auto* manager = new cEQUserControlVisibilityManager(nullptr);
        manager->SetControls(GetFrequencyField(band), GetWidthField(band), GetGainField(band));
        // The locker holds the registry until the end of this outer-band block, which covers the
        // creation of the visibility driver. Manager and driver are kept in members because the
        // destructor has to delete them.
        cRegistryLocker locker;
        if (low) {
            mLFTypeVisibilityManager = manager;
            mLFTypeVisibilityDriver = new cUserControlVisibilityDriver(manager, "PEQ Low Shelf Visibility Manager");
        } else {
            mHFTypeVisibilityManager = manager;
            mHFTypeVisibilityDriver = new cUserControlVisibilityDriver(manager, "PEQ High Shelf Visibility Manager");
        }
    }
    cStyledPanel* const panels[] = { ui.mLFBandControlPanel, ui.mLMBandControlPanel, ui.mHMBandControlPanel,
                                     ui.mHFBandControlPanel };
    panels[band]->SetStyle(kBandPanelStyle, true);
    panels[band]->SetBorderColour(kBandColours[band]);
    for (cValueWidget* field : { GetFrequencyField(band), GetWidthField(band), GetGainField(band) }) {
        field->Setup(&FC_SWIS_BLKCN_12_255_255_255, 1);
        field->setFixedSize(80, 40);
    }
    mFrequencyDrivers[std::size_t(band)] = new cUserControlDriverWrapper(
        { CC_DISPLAY_LOG_FREQUENCY, 0, false }, GetFrequencyField(band),
        BandDriverName(mObjectNamePrefix, "Freq", band).constData(), kFrequencyRanges[band][0],
        kFrequencyRanges[band][1], 0, external, eControlRepresentation::LINEAR);
    // Width chooses from the values of GetPEQWidthList instead of moving between two limits, hence
    // the different driver class.
    mWidthDrivers[std::size_t(band)] = new cUserControlDataRepresenter(
        GetWidthField(band), BandDriverName(mObjectNamePrefix, "Width", band).constData(),
        cKivUIUtility::GetPEQWidthList(), external, eControlRepresentation::LINEAR, false);
    mGainDrivers[std::size_t(band)] = new cUserControlDriverWrapper(
        { CC_DISPLAY_DB_MINUS_INF, 1, false }, GetGainField(band),
        BandDriverName(mObjectNamePrefix, "Gain", band).constData(), kGainLower, kGainUpper, 0, external,
        eControlRepresentation::LINEAR);
    // Both arrays run frequency, width, gain. Index i must mean the same control in each, or a
    // field would show its value through another control's interpreter.
    const cUserControlDriverWrapper* drivers[] = { mFrequencyDrivers[std::size_t(band)],
                                                   mWidthDrivers[std::size_t(band)], mGainDrivers[std::size_t(band)] };
    cValueWidget* fields[] = { GetFrequencyField(band), GetWidthField(band), GetGainField(band) };
    for (int i = 0; i < 3; ++i) {
        if (drivers[i]->GetValueInterpreter() != nullptr)
            fields[i]->ConnectValueInterpreter(drivers[i]->GetValueInterpreter());
    }
}

void cParametricForm::SetupOptionsMenu()
{
    // The menu and the form placed in it share the size 270 by 290; change the two together.
    mOptionsMenu = new cSouthToolbarContextMenu(270, 290, this);
    SetSouthToolbarContextMenu(mOptionsMenu);
    mOptionsMenu->SetHelpLinks(QStringLiteral("PEQOptions"));
    SetContextMenuCaption(QCoreApplication::translate("cUICommonTr", "OPTIONS", "Context menu label"));
    mOptionsForm = new cPEQOptionsForm(mOptionsMenu->GetContentPanel());
    AddSubForm(mOptionsForm);
    mOptionsForm->setGeometry(0, 0, 270, 290);
    mOptionsForm->show();
    // FillCurvesOptionChanged tells of later changes only, so the graph is given the present
    // setting by hand.
    mUi->mPEQGraph->SetFillSeparateCurves(mOptionsForm->GetFillCurves());
    connect(mOptionsForm, &cPEQOptionsForm::FillCurvesOptionChanged, mUi->mPEQGraph,
            &cParametricWidget::SetFillSeparateCurves);
}

void cParametricForm::LinkToChannelSelector()
{
    // selectorName owns the characters that selector points to, so it has to stay alive until the
    // last link call of this method.
    const QByteArray selectorName = processingpage::ChannelSelectorName();
    const char* selector = selectorName.constData();
    mInOutDriver->Link(selector, cParameterMethod(kPEQInOut), 0, 1);
    mSelectDriver->Link(selector, cParameterMethod(kPEQSelect), 0, 1);
    mHPFInOutDriver->Link(selector, cParameterMethod(kHPFIn), 0, 1);
    mLFTypeDriver->Link(selector, cParameterMethod(kLFType), 0, 1);
    mHFTypeDriver->Link(selector, cParameterMethod(kHFType), 0, 1);

    mHPFFrequencyDriver->Link(selector, cParameterMethod(kHPFFrequency), 0);
    for (int band = 0; band < kNumberOfBands; ++band) {
        // The offsets run width, frequency, gain, while SetupBand creates the drivers as
        // frequency, width, gain. Swapping offsets 0 and 1 would feed widths to the frequency
        // field.
        mWidthDrivers[std::size_t(band)]->Link(selector, cParameterMethod(BandMethod(band, 0)), 0);
        mFrequencyDrivers[std::size_t(band)]->Link(selector, cParameterMethod(BandMethod(band, 1)), 0);
        mGainDrivers[std::size_t(band)]->Link(selector, cParameterMethod(BandMethod(band, 2)), 0);
    }
    // Offset 3 carries the band's frequency range, which takes over from the starting limits in
    // kFrequencyRanges.
    for (int band = 0; band < kNumberOfBands; ++band)
        mFrequencyDrivers[std::size_t(band)]->LinkRange(selector, cParameterMethod(BandMethod(band, 3)), 0);

    // The type of an outer band goes to three receivers: the type switch linked above, the
    // visibility manager that holds the band's three fields, and the graph further down. This link
    // is left out when the driver has no switch object.
    if (cSwitchObject* visibility = mLFTypeVisibilityDriver->GetSwitchObject())
        AddParameterLinkingCommand(selector, cParameterMethod(kLFType), visibility->GetObjectName(), M_SWITCH_STATE,
                                   false, 0, 1);
    if (cSwitchObject* visibility = mHFTypeVisibilityDriver->GetSwitchObject())
        AddParameterLinkingCommand(selector, cParameterMethod(kHFType), visibility->GetObjectName(), M_SWITCH_STATE,
                                   false, 0, 1);

    // Each of the graph's two drivers may be null; its links are then skipped and the fields still
    // work.
    if (cHPFWidgetDriver* hpf = mUi->mPEQGraph->HPFDriver()) {
        hpf->LinkFromSelector(selector, true);
    }
    // The graph is linked to the same selector parameters as the fields, so curve and numbers
    // follow one source. Its own method numbers come from the driver's functions and must not be
    // derived from the selector's four-per-band layout.
    if (cParametricWidgetDriver* peq = mUi->mPEQGraph->ParametricDriver()) {
        const char* graph = peq->GetObjectName();
        for (int band = 0; band < kNumberOfBands; ++band) {
            const UBYTE b = UBYTE(band);
            AddParameterLinkingCommand(selector, cParameterMethod(BandMethod(band, 3)), graph,
                                       cParameterMethod(peq->RangeMethod(b)), false, 0, 1);
            AddParameterLinkingCommand(selector, cParameterMethod(BandMethod(band, 1)), graph,
                                       cParameterMethod(peq->FrequencyMethod(b)), true, 0, 1);
            AddParameterLinkingCommand(selector, cParameterMethod(BandMethod(band, 0)), graph,
                                       cParameterMethod(peq->WidthMethod(b)), true, 0, 1);
            AddParameterLinkingCommand(selector, cParameterMethod(BandMethod(band, 2)), graph,
                                       cParameterMethod(peq->GainMethod(b)), true, 0, 1);
        }
        // Only the outer bands have a type parameter, so types 0 and 3 are linked outside the
        // loop.
        AddParameterLinkingCommand(selector, cParameterMethod(kLFType), graph, cParameterMethod(peq->TypeMethod(0)),
                                   false, 0, 1);
        AddParameterLinkingCommand(selector, cParameterMethod(kHFType), graph,
                                   cParameterMethod(peq->TypeMethod(kNumberOfBands - 1)), false, 0, 1);
        AddParameterLinkingCommand(selector, cParameterMethod(kPEQInOut), graph,
                                   cParameterMethod(cParametricWidgetDriver::kBypassMethod), true, 0, 1);
    }
    // The repeater link is made once here; ChangeChannel sets the meter point of the channel each
    // time.
    mUi->mPEQOutputMeter->LinkToMeteringRepeater(kPEQLeftMeterPoint, kPEQRightMeterPoint, 0, true);
}

void cParametricForm::ChangeChannel(cChannel* channel)
{
    // A null channel or a slot of another type is ignored, and the form stays on the previous
    // channel.
    if (channel == nullptr)
        return;
    const int kind = channel->GetSlotType();
    if (kind != SLOT_INPUT && kind != SLOT_MIX && kind != SLOT_FX_RETURN)
        return;
    // Levels are cleared before the meter moves on, so that readings of the old channel do not
    // linger under the new one.
    mUi->mPEQOutputMeter->ResetLevels();
    mChannel = channel;
    mUi->mPEQOutputMeter->SetStereo(channel->IsStereo());
    mUi->mPEQOutputMeter->LinkToMeterPoint(channel->GetPostPEQMeterPoint(), 0, false);
    // Only input slots show the high-pass. Its panel and its band in the graph are switched by the
    // same flag, since otherwise the graph could offer a filter whose controls are hidden.
    const bool input = kind == SLOT_INPUT;
    mUi->mHPFPanel->setVisible(input);
    if (cHPFBand* hpf = mUi->mPEQGraph->GetPreampHPFBand())
        hpf->SetActive(input);
    // The library panel is aimed at the channel's own audio object, not at the selector, so it
    // needs a new target on each change.
    mUi->mLibraryPanel->SetTargetObjectNames({ channel->GetPEQAudioObjectName() });
    // UpdatePermissions reads mChannel, which is already the new one. It runs before
    // DisconnectBlockedField because that step goes by the blocker just updated.
    UpdatePermissions();
    DisconnectBlockedField();
}

void cParametricForm::UpdatePermissions()
{
    // Inputs, groups and FX returns need PERMISSION_EQ; auxes, mains and matrices need
    // PERMISSION_PEQ. Without a channel the type is STRIP_NONE. A type that fits neither case
    // leaves the optional empty, and GuardPanels receives it that way.
    const eChannelStripType type = mChannel != nullptr ? mChannel->GetChannelStripType() : STRIP_NONE;
    std::optional<eUserPermissions> permission;
    if (type == STRIP_INPUT || type == STRIP_MONO_GROUP || type == STRIP_STEREO_GROUP || type == STRIP_FX_RETURN)
        permission = PERMISSION_EQ;
    else if (processingpage::IsAuxMainOrMatrix(type))
        permission = PERMISSION_PEQ;
    processingpage::GuardPanels({ mMainPanelBlocker, mBandPanelBlocker }, permission);
}

void cParametricForm::DisconnectBlockedField()
{
    // UpdatePermissions gives both blockers the same permission, so the main panel's blocker is
    // the one consulted.
    processingpage::DisconnectBlockedControl(this, mMainPanelBlocker);
}

void cParametricForm::GraphRepresentedTextFieldSelected(bool connected)
{
    // A field that loses its connection leaves the graph's selection alone; DeactivateForm is what
    // resets it.
    if (!connected)
        return;
    // sender() is valid only while a signal is being delivered. Called directly, the slot would
    // find no matching field and do nothing.
    QObject* field = sender();
    if (field == mUi->mHPFFrequencyTextField) {
        emit RequestHPFGraphBandSelection();
        return;
    }
    for (int band = 0; band < kNumberOfBands; ++band) {
        // Any of a band's three fields selects that band. The HM gain field, for example, matches
        // at band 2, and the signal carries 2.
        if (field == GetFrequencyField(band) || field == GetWidthField(band) || field == GetGainField(band)) {
            emit RequestPEQGraphBandSelection(UBYTE(band));
            return;
        }
    }
}

void cParametricForm::DeactivateForm()
{
    // The options page is the current sub-form: the base deactivates it too.
    mUi->mPEQGraph->ExternalResetSelectedBand();
    cFormBase::DeactivateForm();
}
