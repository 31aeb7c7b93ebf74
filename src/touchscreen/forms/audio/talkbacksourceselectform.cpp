/*
 * Builds the talkback source page and ties its controls to parameter objects, while the choice of
 * source itself is left to a cExtInputSourceSelection working on this form's widgets.
 * CreateControls sets up the widgets and drivers and makes the selection; LinkControls then binds
 * the drivers, the filter graph and the trim meter. The constructor fixes that order, because
 * linking dereferences drivers and a selection that creation sets. Control comes back through
 * ShowSource, which shows or hides the preamp panel to suit the source the selection reports.
 */
#include "touchscreen/forms/audio/talkbacksourceselectform.h"

#include "model/processing/parametriceqparameters.h"
#include "model/surface/talkbacksettingsparameters.h"
#include "net/core/systembuilder.h"
#include "touchscreen/forms/audio/audiopagehelpers.h"
#include "ui/constants/switchstyle.h"
#include "ui/constants/uitranslators.h"
#include "ui/controls/textdisplay.h"
#include "ui/controls/usercontroldriverwrapper.h"
#include "ui/controls/valuewidget.h"
#include "ui/eqgraphs/parametricwidget.h"
#include "ui/eqgraphs/parametricwidgetdriver.h"
#include "ui/meters/meterwidget.h"
#include "ui/switches/switchcontroldriverwrapper.h"
#include "ui/switches/switchwidget.h"
#include "ui/widgets/styledpanel.h"
#include "ui_talkbacksourceselectform.h"
#include "net/records/audiocoreobjectnames.h"
#include "net/records/mixerparameters.h"
#include "net/core/netmethods.h"

namespace {

constexpr auto& kTalkbackSettings = sTalkbackSettingsParameters::kObjectName;
constexpr auto& kTalkbackHPF = sAudioCoreObjectNames::kTalkbackHighpassFilterIntermediate;
constexpr char kGraphName[] = "Talkback Source HPF Graph";
constexpr cParameterMethod kLatching = MethodOf(sTalkbackSettingsParameters::P_LATCHING);
constexpr cParameterMethod kDimPAFL = MethodOf(sMonitorMixerParameters::DIM_ON_TALKBACK);
constexpr cParameterMethod kHPFIn = sParametricEqIntermediateParameters::M_BYPASS;
// Band index 0 must agree with the band that CreateControls gives the high-pass type on the graph;
// otherwise the frequency would go to one band and the drawn shape to another.
constexpr cParameterMethod kHPFFrequency = cParameterMethod(sParametricEqIntermediateParameters::BandMethod(
    sParametricEqIntermediateParameters::kTalkbackBands, sParametricEqIntermediateParameters::BAND_FREQUENCY, 0));
constexpr UBYTE kHighPassBandType = 4;
constexpr UBYTE kTalkbackMeterType = 27;

} // namespace

cTalkbackSourceSelectForm::cTalkbackSourceSelectForm(QWidget* parent)
    : cFormBase(parent)
    , mUi(new Ui_cTalkbackSourceSelectForm)
{
    SetHelpLinks(QStringLiteral("TalkbackSourceSelect"));
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("cTalkbackSourceSelectForm"));
    // The pointers in mUi are set here, so code that uses the widgets has to come after this call.
    mUi->setupUi(this);
    CreateControls();
    // CreateControls has made mSelection by now. Connecting before Start lets a source announced
    // from inside Start reach ShowSource, which settles whether the preamp panel is visible.
    connect(mSelection, &cExtInputSourceSelection::SourceShown, this, &cTalkbackSourceSelectForm::ShowSource);
    mSelection->Start();
    LinkControls();
    mSelection->Validate();
}

cTalkbackSourceSelectForm::~cTalkbackSourceSelectForm()
{
    // The selection goes while the widgets it was handed still exist: Qt deletes the form's child
    // widgets in the base destructor, after this body.
    delete mSelection;
    mSelection = nullptr;
    // This frees just the struct of pointers; the widgets belong to the form through Qt parentage.
    delete mUi;
    mUi = nullptr;
}

void cTalkbackSourceSelectForm::CreateControls()
{
    Ui_cTalkbackSourceSelectForm& ui = *mUi;
    audiopage::SetupPanel(ui.mSettingsPanel, audiopage::kPanelShown, cUICommonTr::tr("Settings"));
    // The preamp panel gets no title yet, since ShowSource decides later whether it is shown and
    // titles it then.
    audiopage::SetupPanel(ui.mPreampPanel, audiopage::kPanelPlain);
    audiopage::SetupOptionLabel(ui.mEnableLatchingTalkbackLabel, tr("Enable Latching"));
    audiopage::SetupOnOffSwitch(ui.mEnableLatchingTalkbackSwitch);
    mLatchingDriver = new cSwitchControlDriverWrapper(ui.mEnableLatchingTalkbackSwitch, "Talkback latching enable switch");
    audiopage::SetupOptionLabel(ui.mDimPAFLonTalkLabel, tr("Enable Dim PAFL on Talkback"));
    audiopage::SetupOnOffSwitch(ui.mDimPAFLonTalkSwitch);
    mDimDriver = new cSwitchControlDriverWrapper(ui.mDimPAFLonTalkSwitch, "Dim PAFL on Talkback switch");

    audiopage::SetupPanel(ui.mSourceSelectPanel, audiopage::kPanelShown,
                          cUICommonTr::tr("Source Select", "Processing control"));
    // The selection works directly on these widgets, so a control added to the page for it must
    // also be passed on here.
    cExtInputSourceSelection::sWidgets widgets;
    widgets.mTypeList = ui.mSourceSelect;
    widgets.mSocketFrame = ui.mSocketFrame;
    widgets.mSocketLabel = ui.mSocketLabel;
    widgets.mSocketField = ui.mSocketField;
    widgets.mSocketDescription = ui.mSocketDescription;
    widgets.mApply = ui.mApplyButton;
    widgets.mCancel = ui.mCancelButton;
    widgets.m48V = ui.m48VSwitch;
    widgets.mGain = ui.mGainValue;
    widgets.mPad = ui.mPadSwitch;
    widgets.mSceneSafe = ui.mSceneSafeSwitch;
    widgets.mTrimMeter = ui.mTrimMeter;
    cExtInputSourceSelection::sSettings settings;
    // The target and the names below are what make the shared selection serve the talkback input
    // rather than another one.
    settings.mTarget = TARGET_TALKBACK;
    settings.mMeterType = kTalkbackMeterType;
    settings.mTypeListDriver = "Talkback Source Combo";
    settings.mSocketFieldDriver = "Talkback Source Socket Textfield";
    settings.m48VDriver = "Talkback Source Phantom Power Switch";
    settings.mGainDriver = "Talkback Source Gain Textfield";
    settings.mPadDriver = "Talkback Source Pad Switch";
    settings.mPadExponentSwitcher = "Talkback Source Pad Exponent Switcher";
    settings.mSceneSafeDriver = "Talkback Source Scene Safe Switch";
    settings.mTrimMeter = "Talkback Source Trim Meter";

    // The high-pass filter.
    audiopage::SetupPanel(ui.mHPFPanel, audiopage::kPanelShown, cUICommonTr::tr("HPF"));
    ui.mHPFInSwitch->SetStyle(GREEN_BUTTON_STYLE);
    ui.mHPFInSwitch->SetDisplayNextState(true);
    audiopage::Caption(ui.mHPFInSwitch, cUICommonTr::tr("IN", "Processing control"), QSize(60, 35));
    mHPFInDriver = new cSwitchControlDriverWrapper(ui.mHPFInSwitch, "Talkback Source HPF InOut Switch");
    audiopage::SetupValue(ui.mHPFValue, 1);
    audiopage::Caption(ui.mHPFValue, cUICommonTr::tr("Freq", "Processing control"), QSize(80, 40));
    mHPFFrequencyDriver = audiopage::CreateValueDriver(ui.mHPFValue, "Talkback Source HPF Freq Textfield",
                                                       { CC_DISPLAY_LOG_FREQUENCY, 0, false }, 0x29CB, 0xA162, 0);
    ui.mHPFGraph->Setup(kGraphName, kPEQModeTalkback, nullptr);
    // Band 0 is the one whose frequency kHPFFrequency addresses.
    ui.mHPFGraph->SetEQType(0, kHighPassBandType);
    ui.mHPFGraph->SetFillSeparateCurves(true);

    // The selection builds the preamp controls and sets up the trim meter.
    mSelection = new cExtInputSourceSelection(this, widgets, settings);
}

void cTalkbackSourceSelectForm::LinkControls()
{
    if (mLatchingDriver != nullptr)
        mLatchingDriver->Link(kTalkbackSettings, kLatching, 0, 1);
    // Unlike its neighbour in the same panel, this option lives in the monitor mixer object, not
    // in the talkback settings.
    if (mDimDriver != nullptr)
        mDimDriver->Link(audiopage::kMonitorMixer, kDimPAFL, 0, 1);
    mHPFInDriver->Link(kTalkbackHPF, cParameterMethod(kHPFIn), 0, 1);
    mHPFFrequencyDriver->Link(kTalkbackHPF, cParameterMethod(kHPFFrequency), 0);
    // The graph has its own links to the two parameters that the switch and the field use, with
    // the same method on both sides. The curve thus follows the filter object itself and needs no
    // signal from the widgets. Without a driver the graph is left unlinked and the other controls
    // still work.
    if (cParametricWidgetDriver* graph = mUi->mHPFGraph->ParametricDriver()) {
        AddParameterLinkingCommand(kTalkbackHPF, cParameterMethod(kHPFIn), graph->GetObjectName(),
                                   cParameterMethod(kHPFIn), true, 0, 1);
        AddParameterLinkingCommand(kTalkbackHPF, cParameterMethod(kHPFFrequency), graph->GetObjectName(),
                                   cParameterMethod(kHPFFrequency), true, 0, 1);
    }
    mSelection->LinkMeter();
}

void cTalkbackSourceSelectForm::ShowSource(cExtInputSourceSelection::sShownSource source, bool)
{
    audiopage::SetupPanel(mUi->mPreampPanel, source.mPreamp ? audiopage::kPanelShown : audiopage::kPanelHidden);
    // The title is set again at each showing, because the SetupPanel call above passes none. A
    // source without a preamp leaves the panel hidden and skips this.
    if (source.mPreamp)
        mUi->mPreampPanel->SetTitle(cUICommonTr::tr("Socket Preamp"), audiopage::kTitleBand, Qt::Horizontal,
                                    Qt::AlignHCenter);
}
