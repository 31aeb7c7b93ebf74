/*
 * Builds a signal generator panel in two stages: the constructor only lays out the form, and Setup
 * creates the controls, gives each a driver named after the host's prefix and then links them to
 * the model. From then on values pass between controls and model through the drivers, and the one
 * piece of logic kept here is hiding the frequency when the signal type does not use it. A
 * registration function lets the analyser page create the same panel through a callback.
 */
#include "touchscreen/forms/audio/siggensettingsform.h"
#include "touchscreen/forms/meters/rtaform.h"

#include "net/core/errorreport.h"
#include "net/records/meteringutility.h"
#include "touchscreen/forms/audio/audiopagehelpers.h"
#include "ui/constants/styles.h"
#include "ui/constants/switchstyle.h"
#include "ui/constants/uitranslators.h"
#include "ui/controls/externalcontrollermanagerbase.h"
#include "ui/controls/usercontroldriverwrapper.h"
#include "ui/controls/valuewidget.h"
#include "ui/framework/listselectionpopup.h"
#include "ui/framework/permissionblockingwidget.h"
#include "ui/lists/listboxcontroldriverwrapper.h"
#include "ui/lists/listselectionwidget.h"
#include "ui/meters/meterwidget.h"
#include "ui/switches/switchcontroldriverwrapper.h"
#include "ui/switches/switchwidget.h"
#include "ui/widgets/labeledcomponent.h"
#include "ui/widgets/styledpanel.h"
#include "ui_siggensettingsform.h"

#include <QCoreApplication>

namespace {

constexpr cParameterMethod kSignalType = MethodOf(sSignalGeneratorParameters::P_SIGNAL_TYPE);
constexpr cParameterMethod kFrequency = MethodOf(sSignalGeneratorParameters::P_FREQUENCY);
constexpr cParameterMethod kLevel = MethodOf(sSignalGeneratorParameters::P_LEVEL);
constexpr cParameterMethod kMute = MethodOf(sSignalGeneratorParameters::P_MUTE);
constexpr UBYTE kMeterType = 28;

// Index = the model's signal type.
const char* const kSignalTypes[cSigGenSettingsForm::kNumberOfSignalTypes] = {
    QT_TRANSLATE_NOOP("Signal types", "Sine"), QT_TRANSLATE_NOOP("Signal types", "White Noise"),
    QT_TRANSLATE_NOOP("Signal types", "Pink Noise"), QT_TRANSLATE_NOOP("Signal types", "Band Pass Noise") };

// Puts the host's prefix into a driver name: "SetupScreen" with "%s SigGen Meter" gives
// "SetupScreen SigGen Meter". The result is a temporary at each call below, so its constData() is
// valid only until that statement ends.
QByteArray ObjectName(const QString& prefix, const char* format)
{
    return QString::asprintf(format, prefix.toLocal8Bit().constData()).toLatin1();
}

} // namespace

cSigGenSettingsForm::cSigGenSettingsForm(QWidget* parent)
    : cFormBase(parent)
    , mUi(new Ui_cSigGenSettingsForm)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("cSigGenSettingsForm"));
    mUi->setupUi(this);
}

cSigGenSettingsForm::~cSigGenSettingsForm()
{
    // SignalTypeComboChanged dereferences mUi, so the list must no longer reach this form once mUi
    // is deleted. The list is null if Setup never ran.
    if (mSignalTypeList != nullptr)
        mSignalTypeList->disconnect(this);
    delete mUi;
    mUi = nullptr;
}

void cSigGenSettingsForm::Setup(const QString& prefix, cFormBase* host)
{
    // The list pointer doubles as the "already set up" mark. A second call reports an error and
    // changes nothing, so the first prefix and host remain in force.
    if (mSignalTypeList != nullptr) {
        VX_REPORT_ERROR("The signal generator panel is already set up");
        return;
    }
    cExternalControllerManagerBase* external = cExternalControllerManagerBase::GetInstalled();
    Ui_cSigGenSettingsForm& ui = *mUi;
    ui.mSettingsPanel->SetStyle(audiopage::kPanelShown, true);
    ui.mSettingsPanel->SetTitle(tr("SigGen Settings"), audiopage::kTitleBand, Qt::Vertical, Qt::AlignHCenter);
    new cPermissionBlockingWidget(ui.mSettingsPanel, this, PERMISSION_AUDIO_SETTINGS);

    mSignalTypeList = new cListSelectionWidget(static_cast<cFormBase*>(this));
    // Without a host the popup is shown by this panel itself.
    mSignalTypeList->CreatePopup(host != nullptr ? host : this);
    if (mSignalTypeList->GetPopup() != nullptr)
        mSignalTypeList->GetPopup()->SetHelpLinks(QStringLiteral("SignalTypeSelect"));
    // The items must be added in array order, because the row index is the signal type the model
    // uses. QT_TRANSLATE_NOOP only marks the texts, so the translation happens here, in the
    // language active when Setup runs.
    for (const char* type : kSignalTypes)
        mSignalTypeList->AddTextItem(QCoreApplication::translate("Signal types", type), false);
    ui.mSignalTypeCombo->Setup(tr("Signal Type"), &FC_SWIS_BLKCN_12_255_255_255, mSignalTypeList, 2, 0);
    mSignalTypeDriver = new cListboxControlDriverWrapper(
        mSignalTypeList->GetListbox(), ObjectName(prefix, "%s SigGen Signal Type ListBox").constData(), external, 0);
    // Connected before the first selection and before the driver is linked, so index changes from
    // either one also update the frequency field's visibility.
    connect(mSignalTypeList, &cListSelectionWidget::CurrentIndexChanged, this,
            &cSigGenSettingsForm::SignalTypeComboChanged);
    mSignalTypeList->SetSelectedIndex(0);

    auto makeField = [](cLabeledComponent* holder, const QString& caption) {
        auto* field = new cValueWidget(nullptr);
        audiopage::SetupValue(field, 1);
        field->setFixedSize(80, 40);
        holder->Setup(caption, &FC_SWIS_BLKCN_12_255_255_255, field, 2, 0);
        return field;
    };
    mLevelField = makeField(ui.mLevelTextField, cUICommonTr::tr("Level", "Processing control"));
    // With the range flag the bottom is off: it sends 0, the model's off value, and a level below
    // -72 dB (an off generator) shows as off.
    mLevelDriver = audiopage::CreateValueDriver(mLevelField, ObjectName(prefix, "%s SigGen Level TextField").constData(),
                                                { CC_DISPLAY_DB_MINUS_INF, 1, false }, 0x3800, 0x9200, 1);
    // The last driver argument is 0 here, unlike the level's 1, so the bottom of this range is an
    // ordinary frequency and not an off position.
    mFrequencyField = makeField(ui.mFrequencyTextField, cUICommonTr::tr("Frequency", "Processing control"));
    mFrequencyDriver =
        audiopage::CreateValueDriver(mFrequencyField, ObjectName(prefix, "%s SigGen Frequency TextField").constData(),
                                     { CC_DISPLAY_LOG_FREQUENCY, 0, false }, 0x29CB, 0xDD2E, 0);

    mMuteSwitch = new cSwitchWidget(ui.mMuteButton);
    mMuteSwitch->setFixedSize(60, 35);
    mMuteSwitch->SetStyle(RED_BUTTON_STYLE);
    ui.mMuteButton->Setup(cUICommonTr::tr("Mute"), &FC_SWIS_BLKCN_12_255_255_255, mMuteSwitch, 2, 0);
    mMuteDriver = new cSwitchControlDriverWrapper(mMuteSwitch, ObjectName(prefix, "%s SigGen Mute Button").constData());

    ui.mOutputMeter->Setup(ObjectName(prefix, "%s SigGen Meter").constData(), -0x3000, 0, 0, nullptr, 0x7FFF, -768);
    // Has to come last, because it uses all four drivers without null checks.
    LinkControls();
}

// Every control links to index 0 of the same model object. The host prefix therefore separates
// only the driver names: two panels on different pages still show and change one and the same
// generator.
void cSigGenSettingsForm::LinkControls()
{
    mSignalTypeDriver->Link(kModelObject, kSignalType, 0);
    mLevelDriver->Link(kModelObject, kLevel, 0);
    mFrequencyDriver->Link(kModelObject, kFrequency, 0);
    mMuteDriver->Link(kModelObject, kMute, 0, 1);
    // The meter only displays, so it has no driver and is linked straight to the metering point
    // looked up for its meter type.
    mUi->mOutputMeter->LinkToMeteringRepeater(
        cParameterMethod(cMeteringUtility::GetParamPoint(eMeterType(kMeterType), 0)), 0);
}

// Adjusts the display only; the list's own driver carries the type to the model. Index 3 (band
// pass noise) shows the frequency together with its caption, index 1 (white noise) hides both. Any
// other index, such as -1 for no selection, leaves the visibility as it was. Hiding does not
// unlink the driver, so the field goes on following the model. A new signal type needs a case here
// as well as a text in kSignalTypes.
void cSigGenSettingsForm::SignalTypeComboChanged(int index)
{
    switch (index) {
    case 0:
    case 3:
        mUi->mFrequencyTextField->setVisible(true);
        break;
    case 1:
    case 2:
        mUi->mFrequencyTextField->setVisible(false);
        break;
    default:
        break;
    }
}

void RegisterSigGenPanelOnAnalyserPage()
{
    // The dependency runs from this panel to the analyser page, which gets back a plain cFormBase
    // and need not know this class. Setup runs inside the maker, so the page receives a finished
    // panel and must not set it up again. The panel is a child of the given parent, which destroys
    // it.
    cRTAForm::SetSigGenPanelMaker([](QWidget* parent, const QString& prefix, cFormBase* host) -> cFormBase* {
        auto* panel = new cSigGenSettingsForm(parent);
        panel->Setup(prefix, host);
        return panel;
    });
}
