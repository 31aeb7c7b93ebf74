/*
 * Builds the PAFL page in two stages: the Create methods set up widgets and drivers, then
 * LinkControls binds the drivers to their network objects. The option switches come from one
 * table, which both stages walk in the same order, so mSwitchDrivers[i] belongs to row i. The
 * external input's source and preamp are left to a cExtInputSourceSelection, which reports each
 * shown source to ShowExtIpSource. The mains rows stand apart: MixerConfigurationChanged deletes,
 * rebuilds and links them whenever the main mix may have changed. The delay field takes its units
 * and temperature from the context menu's form.
 */
#include "touchscreen/forms/audio/paflform.h"

#include "console/channels/channelmanager.h"
#include "model/audio/mainpaflgains.h"
#include "model/processing/channelprocessingnames.h"
#include "model/processing/delayparameters.h"
#include "model/processing/digitalattenuatorparameters.h"
#include "model/selection/channelselectorparameters.h"
#include "model/surface/bankswitchermanagerparameters.h"
#include "net/core/errorreport.h"
#include "net/core/netmethods.h"
#include "net/core/netobject.h"
#include "net/core/systembuilder.h"
#include "net/identity/discovery.h"
#include "net/identity/stageboxdiscoveryobjectbase.h"
#include "net/records/audiocoreobjectnames.h"
#include "net/records/channelmapperparameters.h"
#include "net/records/mixerparameters.h"
#include "touchscreen/forms/audio/audiopagehelpers.h"
#include "touchscreen/forms/delayunits/delayunitsform.h"
#include "ui/constants/styles.h"
#include "ui/constants/uitranslators.h"
#include "ui/controls/externalcontrollermanagerbase.h"
#include "ui/controls/textdisplay.h"
#include "ui/controls/usercontroldriverwrapper.h"
#include "ui/controls/valuewidget.h"
#include "ui/controls/vxccvalueinterpreterqobject.h"
#include "ui/framework/permissionblockingwidget.h"
#include "ui/managers/kivuimanagerholder.h"
#include "ui/meters/meterwidget.h"
#include "ui/switches/switchcontroldriverwrapper.h"
#include "ui/switches/switchwidget.h"
#include "ui/toolbars/southtoolbarcontextmenu.h"
#include "ui/widgets/labeledcomponent.h"
#include "ui/widgets/styledpanel.h"
#include "ui_paflform.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

constexpr const char* kMainPAFLGains = cMainPAFLGains::kObjectName;
constexpr auto& kExtTalkToPAFL = sAudioCoreObjectNames::kExternalTalkAttenuator;
constexpr cParameterMethod kPFLTrim = MethodOf(sMonitorMixerParameters::PFL_TRIM);
constexpr cParameterMethod kDelay = sDelayParameters::Method(sDelayParameters::P_TIME);
constexpr cParameterMethod kExtTrim = sDigitalAttenuatorParameters::Method(sDigitalAttenuatorParameters::P_GAIN);
// The talk switch works on the attenuator's mute parameter, so the parameter's sense is the
// reverse of this name; CreateSettings allows for that in the switch's display.
constexpr cParameterMethod kExtTalkOn = sDigitalAttenuatorParameters::Method(sDigitalAttenuatorParameters::P_MUTE);
constexpr cParameterMethod kLeftGains = MethodOf(cParameterIndex(cMainPAFLGains::kLeftGainParam));
constexpr cParameterMethod kRightGains = MethodOf(cParameterIndex(cMainPAFLGains::kRightGainParam));
constexpr UWORD kDelayHighest = 0x1FFC;
constexpr UBYTE kExtIpMeterType = 29;

// Numbers start at 1. The name is returned by value, so a constData() pointer taken from the
// result is valid just to the end of the calling expression.
QByteArray PFLDelayName(int number)
{
    return audiopage::PrefixedName(
        sChannelProcessingNames::Numbered(sChannelProcessingNames::kPFLDelayFormat, number).c_str());
}

// One row of the option switches.
struct sSwitchRow
{
    const char* mLabel;
    // Pointers to members let one static table serve without a page instance; they are resolved
    // with mUi->* when a page is built.
    cTextDisplay* Ui_cPAFLForm::*mLabelWidget;
    cSwitchWidget* Ui_cPAFLForm::*mSwitch;
    const char* mDriver;
    const char* mObject; // null: the prefixed channel selector
    // Kept as a plain number so that rows from different parameter sets fit one table;
    // LinkControls wraps it in a cParameterMethod.
    UWORD mParameter;
};

// Declared ahead of its definition further down; the two unnamed namespace blocks are one
// namespace within this source.
const sSwitchRow* SwitchRows(int* count);

} // namespace

// The order matters at the end: the parts exist before MixerConfigurationChanged fills the mains
// panel, and the selection is started before its meter and the other drivers are linked.
cPAFLForm::cPAFLForm(QWidget* parent)
    : cFormBase(parent)
    , mUi(new Ui_cPAFLForm)
{
    SetHelpLinks(QStringLiteral("PAFL"));
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("cPAFLForm"));
    mUi->setupUi(this);
    CreateSettings();
    CreateTrimAndDelay();
    CreateExtIp();
    audiopage::SetupPanel(mUi->mMainsToPAFLPanel, audiopage::kPanelShown, tr("Mains To PAFL"));
    for (cTextDisplay* label : { mUi->mMainsToPAFLLeftLabel, mUi->mMainsToPAFLRightLabel }) {
        label->SetFontAndColour(&FC_SWIS_BLKCN_10_255_255_255);
        label->SetAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    mUi->mMainsToPAFLLeftLabel->SetText(tr("PAFL Left"));
    mUi->mMainsToPAFLRightLabel->SetText(tr("PAFL Right"));
    CreateContextMenu();
    mBlocker = new cPermissionBlockingWidget(this, this, PERMISSION_AUDIO_SETTINGS);
    // Called directly for the present configuration, because the signal connected next reports
    // just later changes.
    MixerConfigurationChanged();
    connect(cKivUIManagerHolder::Instance(), &cKivUIManagerHolder::MixerConfigurationChanged, this,
            &cPAFLForm::MixerConfigurationChanged);
    // Has to be connected before Start, which emits SourceShown for the patch it finds; otherwise
    // the Ext Ip panels would not be set up for that first source.
    connect(mSelection, &cExtInputSourceSelection::SourceShown, this, &cPAFLForm::ShowExtIpSource);
    mSelection->Start();
    LinkControls();
    mSelection->Validate();
}

cPAFLForm::~cPAFLForm()
{
    // The selection goes first, while the widgets are still alive: its destructor disconnects from
    // the type list, the keys and the socket driver. Left to the page's own child deletion, it
    // could run after they are gone.
    delete mSelection;
    mSelection = nullptr;
    delete mUi;
    mUi = nullptr;
}

namespace {

// The table is static, so the returned pointer stays valid and the rows keep their order between
// calls. CreateSettings appends one driver per row and LinkControls finds it again by index, so a
// new switch needs one row here and its two widgets in the form. The row for "Disable PFL on Sel"
// has no object because the channel selector's name gets its prefix at run time.
const sSwitchRow* SwitchRows(int* count)
{
    static const sSwitchRow kRows[] = {
        { QT_TRANSLATE_NOOP("cPAFLForm", "Additive Mode"), &Ui_cPAFLForm::mAdditiveModeLabel,
          &Ui_cPAFLForm::mAdditiveModeSwitch, "PAFL Additive Mode Switch", sDCALevelsAndMutesParameters::kObjectName,
          MethodOf(cParameterIndex(sDCALevelsAndMutesParameters::kAdditiveParam)) },
        { QT_TRANSLATE_NOOP("cPAFLForm", "IEM Mix To Headphones"), &Ui_cPAFLForm::mIEMToHeadphonesLabel,
          &Ui_cPAFLForm::mIEMToHeadphonesSwitch, "PAFL IEM To Headphones Switch", sChannelMapperParameters::kObjectName,
          MethodOf(sChannelMapperParameters::P_MONITOR_FOLLOWS_IEM) },
        { QT_TRANSLATE_NOOP("cPAFLForm", "Mix Follows Mix PAFL"), &Ui_cPAFLForm::mMixFollowsMixPAFLLabel,
          &Ui_cPAFLForm::mMixFollowsMixPAFLSwitch, "PAFL Mix Follows Mix PAFL Switch",
          sBankSwitcherManagerParameters::kObjectName,
          MethodOf(sBankSwitcherManagerParameters::P_MIX_FOLLOWS_MIX_PAFL) },
        { QT_TRANSLATE_NOOP("cPAFLForm", "Mix Follows Input PAFL"), &Ui_cPAFLForm::mMixFollowsInputPAFLLabel,
          &Ui_cPAFLForm::mMixFollowsInputPAFLSwitch, "PAFL Mix Follows Input PAFL Switch",
          sBankSwitcherManagerParameters::kObjectName,
          MethodOf(sBankSwitcherManagerParameters::P_MIX_FOLLOWS_INPUT_PAFL) },
        { QT_TRANSLATE_NOOP("cPAFLForm", "Sel Follows PAFL"), &Ui_cPAFLForm::mSelFollowsPAFLLabel,
          &Ui_cPAFLForm::mSelFollowsPAFLSwitch, "PAFL Sel Follows PAFL Switch",
          sBankSwitcherManagerParameters::kObjectName,
          MethodOf(sBankSwitcherManagerParameters::P_SELECT_FOLLOWS_PAFL) },
        { QT_TRANSLATE_NOOP("cPAFLForm", "Output AFL"), &Ui_cPAFLForm::mOutputAFLLabel, &Ui_cPAFLForm::mOutputAFLSwitch,
          "PAFL Output AFL Switch", sDCALevelsAndMutesParameters::kObjectName,
          MethodOf(cParameterIndex(sDCALevelsAndMutesParameters::kOutputAFLParam)) },
        { QT_TRANSLATE_NOOP("cPAFLForm", "Input AFL"), &Ui_cPAFLForm::mInputAFLLabel, &Ui_cPAFLForm::mInputAFLSwitch,
          "PAFL Input AFL Switch", sDCALevelsAndMutesParameters::kObjectName,
          MethodOf(cParameterIndex(sDCALevelsAndMutesParameters::kInputAFLParam)) },
        { QT_TRANSLATE_NOOP("cPAFLForm", "Disable PFL on Sel"), &Ui_cPAFLForm::mDisablePAFLonSelLabel,
          &Ui_cPAFLForm::mDisablePAFLonSelSwitch, "PAFL Disable PFL SEL Switch", nullptr,
          sChannelSelectorParameters::kPFLOnSelectDisabled },
        { QT_TRANSLATE_NOOP("cPAFLForm", "Ext Ip Talk To PAFL"), &Ui_cPAFLForm::mExtIpToPAFLLabel,
          &Ui_cPAFLForm::mExtIpToPAFLSwitch, "PAFL Ext Ip To PAFL Switch", kExtTalkToPAFL, kExtTalkOn },
    };
    *count = int(std::size(kRows));
    return kRows;
}

} // namespace

void cPAFLForm::CreateSettings()
{
    audiopage::SetupPanel(mUi->mSettingsPanel, audiopage::kPanelShown, tr("PAFL Settings"));
    audiopage::SetupPanel(mUi->mAFLPanel, audiopage::kPanelPlain);
    audiopage::SetupPanel(mUi->mExtIpToPAFLPanel, audiopage::kPanelShown, tr("Ext Ip To PAFL Source"));
    int count = 0;
    const sSwitchRow* rows = SwitchRows(&count);
    for (int i = 0; i < count; ++i) {
        // The table holds untranslated text that is merely marked for translation; the lookup
        // happens here, when the page is built.
        audiopage::SetupOptionLabel(mUi->*rows[i].mLabelWidget, tr(rows[i].mLabel));
        cSwitchWidget* button = mUi->*rows[i].mSwitch;
        audiopage::SetupOnOffSwitch(button);
        // The append order is the link between a driver and its row, so no row may be skipped in
        // this loop.
        mSwitchDrivers.append(new cSwitchControlDriverWrapper(button, rows[i].mDriver));
    }
    // This row is bound to a mute parameter, which is set when the talk is off. Displaying the
    // next state instead of the present one turns the display round to suit the label.
    mUi->mExtIpToPAFLSwitch->SetDisplayNextState(true);
}

// Creates both fields in code and places them in the form's labelled holders. The drivers are
// still unbound here; LinkControls gives them their objects.
void cPAFLForm::CreateTrimAndDelay()
{
    audiopage::SetupPanel(mUi->mTrimDelayPanel, audiopage::kPanelHidden);
    auto makeField = [](cLabeledComponent* holder, const QString& caption) {
        auto* field = new cValueWidget(nullptr);
        audiopage::SetupValue(field, 1);
        field->setFixedSize(80, 40);
        holder->Setup(caption, &FC_SWIS_BLKCN_12_255_255_255, field, 2, 0);
        return field;
    };
    mTrimField = makeField(mUi->mTrim, tr("PFL Trim"));
    mTrimDriver = audiopage::CreateValueDriver(mTrimField, "PAFL Trim TextField", { CC_DISPLAY_DB_MINUS_INF, 1, false },
                                               0x6800, 0x8000, 0);
    mDelayField = makeField(mUi->mDelay, cUICommonTr::tr("Delay"));
    // Starts in the first format of the units table; DelayUnitsChanged later switches this same
    // driver to another format.
    mDelayDriver = new cUserControlDriverWrapper(kDelayUnitsTable[0].mFormat, mDelayField, "PAFL Delay TextField", 0,
                                                 kDelayHighest, 0, cExternalControllerManagerBase::GetInstalled(),
                                                 eControlRepresentation::DELTA);
    if (mDelayDriver->GetValueInterpreter() != nullptr)
        mDelayField->ConnectValueInterpreter(mDelayDriver->GetValueInterpreter());
}

// Hands the form's widgets and this page's names to the selection object. Every sWidgets entry is
// filled because the selection's constructor uses them without a null test. The settings are
// copied but hold bare pointers, so the names must outlive the selection, as string literals do.
void cPAFLForm::CreateExtIp()
{
    audiopage::SetupPanel(mUi->mExtIpSourcePanel, audiopage::kPanelPlain);
    cExtInputSourceSelection::sWidgets widgets;
    widgets.mTypeList = mUi->mExtIpSourceSelect;
    widgets.mSocketFrame = mUi->mExtIpSocketFrame;
    widgets.mSocketLabel = mUi->mExtIpSocketLabel;
    widgets.mSocketField = mUi->mExtIpSocket;
    widgets.mSocketDescription = mUi->mExtIpSocketDescription;
    widgets.mApply = mUi->mExtIpApplyButton;
    widgets.mCancel = mUi->mExtIpCancelButton;
    widgets.m48V = mUi->mExtIp48VSwitch;
    widgets.mGain = mUi->mExtIpGainValue;
    widgets.mPad = mUi->mExtIpPadSwitch;
    widgets.mSceneSafe = mUi->mExtIpSceneSafeSwitch;
    widgets.mTrimMeter = mUi->mExtIpMeter;
    cExtInputSourceSelection::sSettings settings;
    settings.mTarget = TARGET_PAFL;
    settings.mMeterType = kExtIpMeterType;
    settings.mTypeListHelpLink = "SocketTypeSelect";
    settings.mTypeListDriver = "PAFL Ext Ip Source Combo";
    settings.mSocketFieldDriver = "PAFL Ext Ip Source Socket Textfield";
    settings.m48VDriver = "PAFL Ext Ip Source Phantom Power Switch";
    settings.mGainDriver = "PAFL Ext Ip Source Gain Textfield";
    settings.mPadDriver = "PAFL Ext Ip Source Pad Switch";
    settings.mPadExponentSwitcher = "PAFL Ext Ip Source Pad Exponent Switcher";
    settings.mSceneSafeDriver = "PAFL Ext Ip Scene Safe Switch";
    settings.mTrimMeter = "PAFL Ext Ip Source Trim Meter";
    mSelection = new cExtInputSourceSelection(this, widgets, settings);

    // The trim stays with the page and is not part of the selection's widgets. It acts on the
    // external input's attenuator, which is the same for each source, so it is linked once and not
    // rebound when the patch changes.
    audiopage::SetupValue(mUi->mExtIpTrimValue, 1);
    audiopage::Caption(mUi->mExtIpTrimValue, cUICommonTr::tr("Trim", "Processing control"), QSize(80, 40));
    mExtIpTrimDriver = audiopage::CreateValueDriver(mUi->mExtIpTrimValue, "PAFL Ext Ip Source Trim Textfield",
                                                    { CC_DISPLAY_DB_MINUS_INF_CLEAN_ZERO, 1, false }, 0x6800, 0x9800, 0);
}

// The menu's form does not touch the delay field itself; its two signals are turned into format
// changes by DelayUnitsChanged and SetTemperature.
void cPAFLForm::CreateContextMenu()
{
    mDelayUnitsForm = CreateDelayUnitsMenu(this, DELAY_UNITS_PAFL, &mContextMenu);
    connect(mDelayUnitsForm, &cDelayUnitsForm::DelayUnitsChanged, this, &cPAFLForm::DelayUnitsChanged);
    connect(mDelayUnitsForm, &cDelayUnitsForm::TemperatureChanged, this, &cPAFLForm::SetTemperature);
}

// Binds the controls that stay on one object for the page's lifetime. It needs the drivers from
// the Create methods; the mains fields are linked where they are built.
void cPAFLForm::LinkControls()
{
    int count = 0;
    const sSwitchRow* rows = SwitchRows(&count);
    // Held in a local variable because the loop passes on a pointer into it.
    const QByteArray selector = audiopage::PrefixedName(sChannelSelectorParameters::kObjectName);
    for (int i = 0; i < count && i < mSwitchDrivers.size(); ++i)
        mSwitchDrivers[i]->Link(rows[i].mObject != nullptr ? rows[i].mObject : selector.constData(),
                                cParameterMethod(rows[i].mParameter), 0, 1);
    mTrimDriver->Link(audiopage::kMonitorMixer, kPFLTrim, 0);
    mDelayDriver->Link(PFLDelayName(1).constData(), cParameterMethod(kDelay), 0);
    // The further PFL delays follow the one field.
    cChannelManager* channels = cKivUIManagerHolder::Instance()->GetChannelManager();
    // Without a channel manager the count is 0, so the loop below does not run and just the first
    // delay is bound.
    const int monitors = channels != nullptr ? int(channels->GetMonitorChannels().size()) : 0;
    // Null when the driver has no object after Link; there is then no source for the further
    // delays to follow.
    if (cNetObject* delay = mDelayDriver->GetNetObject()) {
        // Starts at 1 because delay 1 is the field's own. With three monitor channels, i = 1 and i
        // = 2 link delays 2 and 3 to delay 1.
        for (int i = 1; i < monitors; ++i)
            AddParameterLinkingCommand(delay->GetObjectName(), cParameterMethod(kDelay),
                                       PFLDelayName(i + 1).constData(), cParameterMethod(kDelay), false, 0, 1);
    }
    mExtIpTrimDriver->Link(kExtTalkToPAFL, cParameterMethod(kExtTrim), 0);
    mSelection->LinkMeter();
}

// Rebuilds the mains to PAFL fields for the current main mix: a row of channel names above one row
// of gains to the left and one to the right. It runs from the constructor and again on each
// configuration change, so it must cope with both no earlier rows and existing ones.
void cPAFLForm::MixerConfigurationChanged()
{
    // Null on the first run, which delete accepts. The names and fields are children of this
    // widget and go with it.
    delete mMainsToPAFLRows;
    // Replaced straight away, before any return, so the member does not keep the deleted pointer;
    // with no main mix the new container simply stays empty for the next run to delete.
    mMainsToPAFLRows = new QWidget;
    mMainsToPAFLRows->setObjectName(QStringLiteral("mMainsToPAFLRows"));
    mUi->mMainsToPAFLHolder->addWidget(mMainsToPAFLRows);
    auto* rows = new QVBoxLayout(mMainsToPAFLRows);
    rows->setSpacing(1);
    rows->setContentsMargins(0, 0, 60, 0);
    auto* names = new QHBoxLayout;
    auto* left = new QHBoxLayout;
    auto* right = new QHBoxLayout;
    for (QHBoxLayout* row : { names, left, right })
        row->setSpacing(5);
    rows->addLayout(names);
    rows->addLayout(left, 1);
    rows->addSpacing(5);
    rows->addLayout(right, 1);

    const cStageBoxDiscoveryObjectBase* discovery = cDiscovery::Instance()->GetDiscoveryObject();
    // Without a discovery object the mode stays MAIN_MIX_NONE, so that case hides the labels and
    // leaves through the same return as a unit without a main mix.
    int mode = MAIN_MIX_NONE;
    if (discovery != nullptr)
        mode = discovery->GetMainMixMode();
    else
        VX_REPORT_ERROR("No discovery object: the mains to PAFL rows are left empty");
    const bool labels = mode != MAIN_MIX_NONE;
    mUi->mMainsToPAFLLeftLabel->setVisible(labels);
    mUi->mMainsToPAFLRightLabel->setVisible(labels);
    if (!labels)
        return;
    // Indexed by the mode's distance from MAIN_MIX_LR, so the rows must keep the order of the mode
    // values. A null third name marks a mix of two channels. "Left" and "Right" are marked for
    // translation once, in the first row, which is enough for the same text below.
    static const char* const kNames[][3] = {
        { QT_TRANSLATE_NOOP("cUICommonTr", "Left"), QT_TRANSLATE_NOOP("cUICommonTr", "Right"), nullptr },
        { "Left", "Right", QT_TRANSLATE_NOOP("cUICommonTr", "Mono Sum") },
        { "Left", "Right", QT_TRANSLATE_NOOP("cUICommonTr", "Mono") },
        { "Left", "Right", QT_TRANSLATE_NOOP("cUICommonTr", "Center") },
    };
    // Keeps the index inside the table of four rows; this relies on MAIN_MIX_LCR being three above
    // MAIN_MIX_LR.
    if (mode < MAIN_MIX_LR || mode > MAIN_MIX_LCR) {
        VX_REPORT_ERROR("Unhandled eMainMixMode");
        return;
    }
    const auto& channelNames = kNames[mode - MAIN_MIX_LR];
    const sVXCCFormat format { CC_DISPLAY_DB_MINUS_INF, 1, false };
    // One pass per channel, ending at the null name: the first table row makes two columns, the
    // others three.
    for (int c = 0; c < 3 && channelNames[c] != nullptr; ++c) {
        auto* name = new cTextDisplay(mMainsToPAFLRows);
        name->SetFontAndColour(&FC_SWIS_BLKCN_10_255_255_255);
        name->SetText(cUICommonTr::tr(channelNames[c]));
        names->addWidget(name, 0, Qt::AlignHCenter | Qt::AlignBottom);
        // The gain parameters of a side are taken as consecutive, one per channel. For the third
        // channel, c = 2 gives kLeftGains + 2 and kRightGains + 2.
        const struct
        {
            QHBoxLayout* mRow;
            const char* mFormat;
            UWORD mParameter;
        } sides[] = { { left, "Mains Ch%d To Left PAFL Textfield", UWORD(kLeftGains + c) },
                      { right, "Mains Ch%d To Right PAFL Textfield", UWORD(kRightGains + c) } };
        for (const auto& side : sides) {
            auto* field = new cValueWidget(mMainsToPAFLRows);
            audiopage::SetupValue(field, 1);
            field->setFixedSize(80, 40);
            side.mRow->addWidget(field, 1, Qt::AlignCenter);
            // Channel numbers in the names start at 0, so the first field is "Mains Ch0 To Left
            // PAFL Textfield". The field and its driver share the name, and a rebuild uses the
            // same names again.
            const QByteArray driverName = QString::asprintf(side.mFormat, c).toLatin1();
            field->setObjectName(QString::fromLatin1(driverName));
            cUserControlDriverWrapper* driver =
                audiopage::CreateValueDriver(field, driverName.constData(), format, 0x5800, 0x8000, 1);
            // Linked on the spot, since LinkControls runs once in the constructor and would not
            // see the fields of a later rebuild.
            driver->Link(kMainPAFLGains, cParameterMethod(side.mParameter), 0);
        }
    }
}

// Changes how the delay is displayed; the field's link to the delay parameter stays as it is.
void cPAFLForm::DelayUnitsChanged(UBYTE units)
{
    if (mDelayFormat.SetUnits(units))
        mDelayFormat.ApplyUnits(mDelayDriver);
}

void cPAFLForm::SetTemperature(float celsius)
{
    // Stored before it is applied, because the next call works from mDelayFormat. The speed of
    // sound depends on the air temperature, which matters where a delay is given as a distance.
    mDelayFormat.SetTemperature(celsius);
    mDelayFormat.ApplySpeedOfSound(mDelayDriver);
}

// Sets the Ext Ip panel to suit the patched source. An FX output is assigned but has no preamp:
// panel, trim and meter are shown under "Ext Ip To PAFL Trim". A socket with a preamp gets the
// "Preamp / Trim" title, and with no source the panel, trim and meter are hidden.
void cPAFLForm::ShowExtIpSource(cExtInputSourceSelection::sShownSource source, bool partial)
{
    // A partial report carries mAssigned as false whatever is patched, so acting on it would hide
    // the controls of a source that may still be there. The title below depends on mPreamp alone
    // and is updated either way.
    if (!partial) {
        audiopage::SetupPanel(mUi->mExtIpPreampPanel, source.mAssigned ? audiopage::kPanelShown
                                                                        : audiopage::kPanelHidden);
        audiopage::ContainerOf(mUi->mExtIpTrimValue)->setVisible(source.mAssigned);
        mUi->mExtIpMeter->setVisible(source.mAssigned);
    }
    mUi->mExtIpPreampPanel->SetTitle(source.mPreamp ? tr("Ext Ip To PAFL Preamp / Trim") : tr("Ext Ip To PAFL Trim"),
                                     audiopage::kTitleBand, Qt::Horizontal, Qt::AlignHCenter);
}
