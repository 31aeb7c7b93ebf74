/*
 * Builds the surface's processing section, with its preamp, HPF, gate, EQ, compressor, PAFL,
 * routing and GEQ parts, and ties it to the console model. Set-up has two stages: the constructor
 * makes the widgets and their named control objects, and AllEnquiriesComplete later links those
 * names to the surface model and the channel selector. The names are therefore the contract
 * between the Setup methods and LinkControls, and must be spelled alike in both. Channel changes
 * take a separate path: ChangeChannel adapts the layers and meters and passes the strip key on to
 * the right-click menus. The section keeps its own copy of the mixer configuration, which decides
 * where the mono main meter reads.
 */
#include "editor/surfacesim/processingsimform.h"

#include "console/channels/channel.h"
#include "editor/app/kivapplication.h"
#include "editor/surfacecontrols/simsurfaceimages.h"
#include "editor/surfacesim/processingsimgeqform.h"
#include "editor/surfacesim/processingsimsurfacevisibilityactuator.h"
#include "editor/surfacesim/simstripleddriver.h"
#include "editor/surfacesim/surfacesimnames.h"
#include "model/selection/channelselectorparameters.h"
#include "model/surface/channelselectorlite.h"
#include "model/surface/kivsurface.h"
#include "model/surface/kt3900channelmapperdiscovery.h"
#include "model/surface/surfacecontrolnames.h"
#include "net/core/continuouscontroller.h"
#include "net/core/ledobject.h"
#include "net/core/registryrouter.h"
#include "net/core/switchobject.h"
#include "net/core/systembuilder.h"
#include "net/identity/discovery.h"
#include "net/identity/stageboxdiscoveryobjectbase.h"
#include "net/records/meteringrepeaterparameters.h"
#include "ui/constants/styles.h"
#include "ui/constants/switchstyle.h"
#include "ui/controls/leddrivers.h"
#include "ui/controls/rotarywidget.h"
#include "ui/controls/textdisplay.h"
#include "ui/controls/usercontrolccdriver.h"
#include "ui/controls/visibilitymanagers.h"
#include "ui/managers/kivuimanagerholder.h"
#include "ui/meters/meterwidget.h"
#include "ui/meters/stereoreadymetercontainer.h"
#include "ui/rightclick/channeltitlerightclick.h"
#include "ui/rightclick/copypasteresetrightclick.h"
#include "ui/rightclick/mouserightclicklistener.h"
#include "ui/switches/switchcontroldriverwrapper.h"
#include "ui/switches/switchwidget.h"
#include "ui/toolbars/selectedchannelindicationpanel.h"
#include "ui/widgets/colouredwidget.h"
#include "ui/widgets/ledwidget.h"
#include "ui/widgets/styledpanel.h"
#include "ui_processingsimform.h"

namespace {

const QColor kProcessingSectionColour(47, 27, 54);
const QColor kProcessingBorderColour(200, 200, 200);
// The state of the surface's switches and LEDs and the value of its controllers share a method.
constexpr cParameterMethod kProcessingState = M_SWITCH_STATE;
// One default method in AddProcessingSurfaceLink serves switches, LEDs and rotaries alike, so the
// build must stop if these three values ever differ.
static_assert(kProcessingState == M_LED_STATE && kProcessingState == M_CONTINUOUS_CONTROLLER_VALUE);
constexpr cParameterMethod kProcessingRange = M_CONTINUOUS_CONTROLLER_RANGE;
constexpr UWORD kProcessingMeterStateMethod = 0x101;

// How a key behaves, as SetupSwitch applies it: momentary and next-state each set one property of
// the widget, and latching leaves both alone.
enum eProcessingSwitchMode
{
    SWITCH_LATCHING,
    SWITCH_MOMENTARY,
    SWITCH_NEXT_STATE,
};

// Positions in mSwitchWrappers. Pad and polarity are held in members of their own, and the GEQ Sel
// key has no wrapper at all, so none of the three appears here.
enum eSwitchIndex
{
    SW_GAIN_SELECT,
    SW_HPF_IN,
    SW_HPF_SELECT,
    SW_GATE_IN,
    SW_GATE_SELECT,
    SW_PEQ_IN,
    SW_PEQ_SELECT,
    SW_COMPRESSOR_IN,
    SW_COMPRESSOR_SELECT,
    SW_ROUTING_SELECT,
    SW_GEQ_IN,
};

// Positions in mLEDDrivers. The destructor and ResetIndicators pick drivers by these names, so a
// new LED needs a place here and a decision in ResetIndicators on whether it goes dark when the
// connection ends.
enum eLEDIndex
{
    LED_48V,
    LED_PREAMP_PEAK,
    LED_TRIM,
    LED_PEQ_PEAK,
    LED_COMPRESSOR_PEAK,
    LED_PAFL,
    LED_MAIN_PEAK_LEFT,
    LED_MAIN_PEAK_RIGHT,
    LED_MAIN_PEAK_MONO,
};

// Handed to the gate's reduction LED together with the count 2, which has to match the length of
// this array.
constexpr GAIN kProcessingGateReductionThresholds[2] = { -256, -10240 };

// The factory lives inside the function so that it is constructed on first use, whatever order the
// static objects of other sources are initialised in.
cProcessingSimForm::tVisibilityLogicFactory& ProcessingVisibilityLogicFactory()
{
    static cProcessingSimForm::tVisibilityLogicFactory factory;
    return factory;
}

// Chooses what decides which controls are visible. A factory that has been set takes precedence,
// even if it returns null; otherwise the logic is built on the running application's surface.
// Without an application or a surface the result is null, and that null goes on to the visibility
// manager.
std::unique_ptr<cProcessingSurfaceVisibilityLogic> MakeProcessingVisibilityLogic(cProcessingSurfaceVisibilityActuatorInterface* actuator)
{
    if (const auto& factory = ProcessingVisibilityLogicFactory())
        return factory(actuator);
    const cKivApplication* application = cKivApplication::ExistingInstance();
    if (!application || !application->GetSurface())
        return nullptr;
    const cKivSurface& surface = *application->GetSurface();
    return std::make_unique<cSurfaceProcessingVisibilityLogic>(
        actuator, surface.GetChannelMapperDiscovery(), surface.GetPreAmpOptionDiscovery(), [](eUserPermissions permission) {
            // The application is looked up again at each permission question instead of being
            // captured, so the answer follows the user of that moment and is no when no
            // application is running.
            const cKivApplication* running = cKivApplication::ExistingInstance();
            return running && running->CurrentUserHasPermission(int(permission));
        });
}

// Points into the discovery object instead of returning a copy; callers copy the settings at once
// and do not keep the pointer. Null means that nothing has been discovered, and callers then keep
// the configuration they hold.
const sMixerConfigurationSettings* ProcessingLocalMixerConfiguration()
{
    const cDiscovery* discovery = cDiscovery::Instance();
    if (!discovery || !discovery->GetDiscoveryObject())
        return nullptr;
    return &discovery->GetDiscoveryObject()->GetMixerConfiguration();
}

void ProcessingLabel(cTextDisplay* label, const QString& text, bool small = false)
{
    label->SetFontAndColour(small ? &FC_SWIS_CN_6_BOLD_225_225_225 : &FC_SWIS_CN_8_BOLD_225_225_225);
    label->SetText(text);
}

// The shared look of a titled block. The corners value differs by the block's place in the
// section, and the two narrow blocks, Routing and GEQ, also drop the side margin of the title.
void ProcessingTitledPanel(cStyledPanel* panel, const QString& title, int corners, bool noSideMargin = false)
{
    panel->SetStyle(1, true);
    panel->SetTitle(title, 16, Qt::Horizontal, Qt::AlignHCenter);
    panel->SetTitleTopMargin(2);
    if (noSideMargin)
        panel->SetTitleSideMargin(0);
    panel->SetRoundedCorners(corners);
}

// Both ends of the background gradient get the same colour, which makes the fill flat. Passing the
// background colour again as the border makes the border blend in, as the two main panels do.
void ProcessingSectionPanel(cStyledPanel* panel, int style, const QColor& background, const QColor& border, UBYTE radius)
{
    panel->SetStyle(style, true);
    panel->SetBackground(0.0, background, 0.0, background);
    panel->SetBorderColour(border);
    panel->SetCornerRadius(radius);
}

// Narrows the general linking command to what this section needs: it casts the plain method
// numbers and fixes the argument between them and the current-value flag at 0. With `both` set,
// changes travel in either direction; otherwise only from source to destination.
void AddProcessingLink(const char* source, UWORD sourceMethod, const char* destination, UWORD destinationMethod, bool both,
             UBYTE sendCurrentValue)
{
    AddParameterLinkingCommand(source, cParameterMethod(sourceMethod), destination, cParameterMethod(destinationMethod),
                               both, 0, sendCurrentValue);
}

// The surface's object and the section's object of the same control, both ways, current value sent.
void AddProcessingSurfaceLink(const std::string& surfaceObject, const char* simObject, UWORD method = kProcessingState)
{
    AddProcessingLink(surfaceObject.c_str(), method, simObject, method, true, 1);
}

} // namespace

// Has to be called before AllEnquiriesComplete runs, because each form makes its logic once,
// there. A form that is already linked keeps the logic it has.
void cProcessingSimForm::SetVisibilityLogicFactory(tVisibilityLogicFactory factory)
{
    ProcessingVisibilityLogicFactory() = std::move(factory);
}

// Makes all widgets and control objects, then the actuator, then applies the selected channel, and
// links to the model last. AllEnquiriesComplete may run before the constructor returns, so
// whatever LinkControls touches must exist by then.
cProcessingSimForm::cProcessingSimForm(QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags)
    , mUi(std::make_unique<Ui::cProcessingSimForm>())
{
    mUi->setupUi(this);
    // A copy is taken so that MixerConfigChangedSlot can still work out the old meter point after
    // the discovery object has changed.
    if (const sMixerConfigurationSettings* mixer = ProcessingLocalMixerConfiguration())
        mMixerConfiguration = *mixer;

    cKivUIManagerHolder* holder = cKivUIManagerHolder::ExistingInstance();
    if (holder)
        connect(holder, &cKivUIManagerHolder::MixerConfigurationChanged, this, &cProcessingSimForm::MixerConfigChangedSlot);
    if (cRemoteConnectionManager* manager = cRemoteConnectionManager::ExistingInstance())
        connect(manager, &cRemoteConnectionManager::ConnectionStateChanged, this,
                &cProcessingSimForm::ConnectionStateChanged);

    {
        // Held over the whole group of Setup calls, which create the named drivers and meters, and
        // released at the end of the block, before the actuator is built.
        cRegistryLocker lock;
        SetupMainPanels();
        SetupPreamp();
        SetupHPF();
        SetupGate();
        if (holder)
            connect(holder, &cKivUIManagerHolder::ChannelChanged, this, &cProcessingSimForm::ChangeChannel);
        SetupPEQ();
        SetupCompressor();
        SetupPAFL();
        SetupSelectedChannel();
        SetupRoutingAndGEQ();
    }
    connect(mUi->mGEQSelButton, &cSwitchWidget::Pressed, this, &cProcessingSimForm::GEQButtonPressed);

    Ui::cProcessingSimForm& ui = *mUi;
    // The actuator has no parent and is deleted in the destructor. It is told which layer or
    // widget belongs to each group of controls; the visibility logic receives it later and works
    // through it.
    mVisibilityActuator = new cProcessingSimSurfaceVisibilityActuator();
    mVisibilityActuator->Set48VControls(ui.m48VPanel);
    mVisibilityActuator->SetRotaryPreAmpControls(ui.mPreampComponentsLayer);
    mVisibilityActuator->SetRotaryHPFControls(ui.mHPFComponentsLayer);
    mVisibilityActuator->SetRotaryGateControls(ui.mGateComponentsLayer);
    mVisibilityActuator->SetRotaryPEQControls(ui.mPEQComponentsLayer);
    mVisibilityActuator->SetRotaryPEQLFGainControls(ui.mLFGainWidget);
    mVisibilityActuator->SetRotaryPEQLFWidthControls(ui.mLFWidthWidget);
    mVisibilityActuator->SetRotaryPEQHFGainControls(ui.mHFGainWidget);
    mVisibilityActuator->SetRotaryPEQHFWidthControls(ui.mHFWidthWidget);
    mVisibilityActuator->SetRotaryCompressorControls(ui.mCompressorComponentsLayer);
    // The layers start hidden, and this class does not show them again itself: that is left to the
    // visibility logic, which exists only after AllEnquiriesComplete.
    for (QWidget* layer : { ui.mPreampComponentsLayer, ui.mHPFComponentsLayer, ui.mGateComponentsLayer,
                            ui.mPEQComponentsLayer, ui.mCompressorComponentsLayer })
        layer->hide();

    // The channel already selected reaches the section once every meter and menu listens.
    if (holder)
        ChangeChannel(holder->GetSelectedChannel());

    cKivApplication* application = cKivApplication::ExistingInstance();
    // When the enquiries ended before this form was made, their signal has already passed, so the
    // linking has to be started directly.
    if (application && application->AreAllEnquiriesComplete())
        AllEnquiriesComplete();
    else if (application)
        connect(application, &cKivApplication::AllEnquiriesComplete, this, &cProcessingSimForm::AllEnquiriesComplete);
}

// Removes the control objects by hand under the registry lock, since they are not left to Qt's
// parent and child clean-up. The drivers and wrappers were given pointers to widgets, so they go
// while the widgets still exist, and the Ui object goes last.
cProcessingSimForm::~cProcessingSimForm()
{
    cRegistryLocker lock;
    // The manager goes before the actuator because the logic handed to it was built around the
    // actuator's pointer.
    delete mVisibilityManager;
    mVisibilityManager = nullptr;
    delete mVisibilityActuator;
    mVisibilityActuator = nullptr;
    // These three go ahead of the other LED drivers. Their slots are set to null so that the loop
    // over the whole array below does not delete them again; deleting a null pointer does nothing.
    for (int led : { LED_MAIN_PEAK_LEFT, LED_MAIN_PEAK_RIGHT, LED_MAIN_PEAK_MONO }) {
        delete mLEDDrivers[std::size_t(led)];
        mLEDDrivers[std::size_t(led)] = nullptr;
    }
    // These two are not in mSwitchWrappers, so the loop below does not reach them.
    delete mPadWrapper;
    delete mPolarityWrapper;
    for (cSwitchControlDriverWrapper*& wrapper : mSwitchWrappers) {
        delete wrapper;
        wrapper = nullptr;
    }
    for (cSimStripLEDDriver*& driver : mLEDDrivers) {
        delete driver;
        driver = nullptr;
    }
    for (cUserControlCCDriver*& driver : mRotaryDrivers) {
        delete driver;
        driver = nullptr;
    }
    // The GEQ view (a child) goes before the layout it lies on.
    delete mGEQForm;
    mGEQForm = nullptr;
    mUi.reset();
}

// Styles a key and, when a name is given, makes the wrapper that exposes it under that name. The
// caller owns the result and must store it for the destructor. A null name gives a key without a
// control object and returns null.
cSwitchControlDriverWrapper* cProcessingSimForm::SetupSwitch(cSwitchWidget* button, int style, int mode, const char* name)
{
    button->SetStyle(eSwitchStyle(style));
    button->SetMomentary(mode == SWITCH_MOMENTARY);
    if (mode == SWITCH_NEXT_STATE)
        button->SetDisplayNextState(true);
    return name ? new cSwitchControlDriverWrapper(button, name) : nullptr;
}

// The driver's name is what LinkControls refers to, and the caller owns the driver. Of the
// section's LEDs only Trim uses the yellow images; the others are red.
cSimStripLEDDriver* cProcessingSimForm::SetupLED(cLEDWidget* led, bool yellow, const char* name)
{
    cSimSurfaceImages* images = cSimSurfaceImages::Instance();
    led->SetImage(yellow ? images->GetYellowLEDImages() : images->GetRedLEDImages(), true);
    return new cSimStripLEDDriver(led, name);
}

// `lower` and `upper` are the limits of the raw controller value. They hold until a range arrives
// over a link; rotaries that have no range link in LinkControls keep the limits given here.
cUserControlCCDriver* cProcessingSimForm::SetupRotary(cRotaryWidget* rotary, const char* name, UWORD lower, UWORD upper)
{
    rotary->SetRotaryImage(cSimSurfaceImages::Instance()->GetRotaryImages(), true);
    return new cUserControlCCDriver(rotary, name, lower, upper, 0);
}

void cProcessingSimForm::SetupMainPanels()
{
    Ui::cProcessingSimForm& ui = *mUi;
    ProcessingSectionPanel(ui.mMainLeftPanel, 4, kProcessingSectionColour, kProcessingSectionColour, 11);
    ui.mMainLeftPanel->SetRoundedCorners(7);
    ProcessingSectionPanel(ui.mMainRightPanel, 4, kProcessingSectionColour, kProcessingSectionColour, 11);
    ui.mMainRightPanel->SetBorderWidth(0);
    ui.mMainRightPanel->SetRoundedCorners(10);
}

void cProcessingSimForm::SetupPreamp()
{
    Ui::cProcessingSimForm& ui = *mUi;
    ProcessingTitledPanel(ui.mPreampPanel, QStringLiteral("Preamp"), 1);
    ProcessingLabel(ui.mGainLabel, QStringLiteral("Gain"));
    // Slots 0 to 2 of mRotaryDrivers are preamp gain, HPF frequency and gate threshold; the EQ
    // fills 3 to 14 and the compressor 15 to 17. The gain limits here are starting values, since
    // LinkControls also links this rotary's range.
    mRotaryDrivers[0] = SetupRotary(ui.mGainRotary, "Control Surface Sim Preamp Gain Rotary", 0x8500, 0xBC00);
    ProcessingLabel(ui.mPadLabel, QStringLiteral("Pad"));
    mPadWrapper = SetupSwitch(ui.mPadButton, SURFACE_GRAY_GREEN_LED_STYLE, SWITCH_LATCHING, "Control Surface Sim Pad Switch");
    ProcessingLabel(ui.mPreampSelLabel, QStringLiteral("Sel"));
    mSwitchWrappers[SW_GAIN_SELECT] = SetupSwitch(ui.mPreAmpSelButton, SURFACE_GREEN_OVAL_STYLE, SWITCH_MOMENTARY,
                                                  "Control Surface Sim Gain Select Switch");
    // The layer and the Sel key each get a menu with the same target, so a right click on either
    // offers the same action. The other blocks follow this pattern.
    AddRightClickMenu(ui.mPreampComponentsLayer, COPY_PASTE_RESET_TARGET_PREAMP_AND_TRIM, "Preamp and Trim");
    AddRightClickMenu(ui.mPreAmpSelButton, COPY_PASTE_RESET_TARGET_PREAMP_AND_TRIM, "Preamp and Trim");
    ProcessingLabel(ui.mPolarityLabel, QStringLiteral("Polarity"));
    mPolarityWrapper = SetupSwitch(ui.mPolButton, SURFACE_GRAY_YELLOW_LED_STYLE, SWITCH_LATCHING,
                                   "Control Surface Sim Processing Sim Form Preamp Polarity Switch");
    ProcessingLabel(ui.m48VLabel, QStringLiteral("48V"));
    mLEDDrivers[LED_48V] = SetupLED(ui.m48VLED, false, "Control Surface Sim 48V LED");
    ProcessingLabel(ui.mPeakLabel, QStringLiteral("Pk"), true);
    mLEDDrivers[LED_PREAMP_PEAK] = SetupLED(ui.mPreAmpPKLED, false, "Control Surface Sim DeAtten Peak LED");
    ProcessingLabel(ui.mTrimLabel, QStringLiteral("Trim"));
    mLEDDrivers[LED_TRIM] = SetupLED(ui.mTrimLED, true, "Control Surface Sim Trim LED");
}

void cProcessingSimForm::SetupHPF()
{
    Ui::cProcessingSimForm& ui = *mUi;
    ProcessingTitledPanel(ui.mHPFPanel, QStringLiteral("HPF"), 4);
    ProcessingLabel(ui.mHPFFreqLabel, QStringLiteral("Freq"));
    mRotaryDrivers[1] = SetupRotary(ui.mHPFRotary, "Control Surface Sim HPF Rotary", 0x29CB, 0xA162);
    ProcessingLabel(ui.mHPFInLabel, QStringLiteral("In"));
    // The HPF, PEQ and GEQ In keys use the next-state mode, while the gate and compressor In keys
    // latch.
    mSwitchWrappers[SW_HPF_IN] = SetupSwitch(ui.mHPFInButton, SURFACE_WHITE_GREEN_LED_STYLE, SWITCH_NEXT_STATE,
                                             "Control Surface Sim HPF In Switch");
    ProcessingLabel(ui.mHPFSelLabel, QStringLiteral("Sel"));
    mSwitchWrappers[SW_HPF_SELECT] = SetupSwitch(ui.mHPFSelButton, SURFACE_GREEN_OVAL_STYLE, SWITCH_MOMENTARY,
                                                 "Control Surface Sim HPF Select Switch");
    AddRightClickMenu(ui.mHPFComponentsLayer, COPY_PASTE_RESET_TARGET_HIGH_PASS_FILTER, "HPF");
    AddRightClickMenu(ui.mHPFSelButton, COPY_PASTE_RESET_TARGET_HIGH_PASS_FILTER, "HPF");
}

void cProcessingSimForm::SetupGate()
{
    Ui::cProcessingSimForm& ui = *mUi;
    ProcessingTitledPanel(ui.mGatePanel, QStringLiteral("Gate"), 0);
    ProcessingLabel(ui.mGateGainReductionLabel, QStringLiteral("GR"), true);
    const auto* pair = cSimSurfaceImages::Instance()->GetGainReductionLEDImages();
    // The meter is given a raw pointer to this object, so it is kept in a member rather than in a
    // local variable. When there are no images both entries stay unset, and the meter is still set
    // up.
    mGateReductionImages = std::make_unique<sMeterImages>();
    if (pair) {
        mGateReductionImages->mOffImage = pair->first;
        mGateReductionImages->mOnImage = pair->second;
    }
    ui.mGateGainReductionLED->Setup("Control Surface Sim Gate GR LED", -6400, 0, 1, mGateReductionImages.get(), 0x7FFF,
                                    -32767);
    // Replaces a continuous display with two lit steps, using the thresholds defined at the top.
    ui.mGateGainReductionLED->SetLEDStepThresholds(2, kProcessingGateReductionThresholds, 0);
    ui.mGateGainReductionLED->SetHideScale(true);
    ProcessingLabel(ui.mGateThresholdLabel, QStringLiteral("Thresh"));
    mRotaryDrivers[2] = SetupRotary(ui.mGateThresholdRotary, "Control Surface Sim Gate Threshold Rotary", 0x3800, 0x8C00);
    ProcessingLabel(ui.mGateInLabel, QStringLiteral("In"));
    mSwitchWrappers[SW_GATE_IN] = SetupSwitch(ui.mGateInButton, SURFACE_WHITE_GREEN_LED_STYLE, SWITCH_LATCHING,
                                              "Control Surface Sim Gate In Switch");
    ProcessingLabel(ui.mGateSelLabel, QStringLiteral("Sel"));
    mSwitchWrappers[SW_GATE_SELECT] = SetupSwitch(ui.mGateSelButton, SURFACE_GREEN_OVAL_STYLE, SWITCH_MOMENTARY,
                                                  "Control Surface Sim Gate Select Switch");
    AddRightClickMenu(ui.mGateComponentsLayer, COPY_PASTE_RESET_TARGET_GATE, "Gate");
    AddRightClickMenu(ui.mGateSelButton, COPY_PASTE_RESET_TARGET_GATE, "Gate");
    ui.mGateSideChainOutputMeter->Setup("Control Surface Sim Gate Side Chain Output Meter", -23040, 512, 0, nullptr,
                                        0x7FFF, -768);
}

// Sets up the EQ's peak LED, keys and output meter, then builds its four bands from a table, so
// that a band's labels, rotaries and frequency limits stand in one row.
void cProcessingSimForm::SetupPEQ()
{
    Ui::cProcessingSimForm& ui = *mUi;
    ProcessingTitledPanel(ui.mPEQPanel, QStringLiteral("Parametric EQ"), 0);
    ProcessingLabel(ui.mPEQPeakLabel, QStringLiteral("Pk"), true);
    mLEDDrivers[LED_PEQ_PEAK] = SetupLED(ui.mPEQPKLED, false, "Control Surface Sim PEQ Peak LED");
    ProcessingLabel(ui.mPEQInLabel, QStringLiteral("In"));
    mSwitchWrappers[SW_PEQ_IN] = SetupSwitch(ui.mPEQInButton, SURFACE_WHITE_GREEN_LED_STYLE, SWITCH_NEXT_STATE,
                                             "Control Surface Sim PEQ In Switch");
    ProcessingLabel(ui.mPEQSelLabel, QStringLiteral("Sel"));
    mSwitchWrappers[SW_PEQ_SELECT] = SetupSwitch(ui.mPEQSelButton, SURFACE_GREEN_OVAL_STYLE, SWITCH_MOMENTARY,
                                                 "Control Surface Sim PEQ Select Switch");
    AddRightClickMenu(ui.mPEQComponentsLayer, COPY_PASTE_RESET_TARGET_PEQ, "Parametric EQ");
    AddRightClickMenu(ui.mPEQSelButton, COPY_PASTE_RESET_TARGET_PEQ, "Parametric EQ");
    ui.mPEQOutputMeter->Setup("Control Surface Sim Processing Sim Form PEQ Out Meter", -12288, 0, 0x7FFF, -768);
    ui.mPEQOutputMeter->SetHideScaleLabels(true);

    // The band text is used twice: as the visible label and as the part of the control names that
    // LinkControls rebuilds with the same format. Changing it in one place alone would break the
    // links. Only the frequency limits differ by band; width and gain share one pair each.
    const struct
    {
        const char* band;
        cTextDisplay* frequencyLabel;
        cRotaryWidget* frequency;
        UWORD lower;
        UWORD upper;
        cTextDisplay* widthLabel;
        cRotaryWidget* width;
        cTextDisplay* gainLabel;
        cRotaryWidget* gain;
        cTextDisplay* bandLabel;
    } bands[] = {
        { "LF", ui.mLFFrequencyLabel, ui.mLFFrequencyRotary, 0x29CB, 0x6597, ui.mLFWidthLabel, ui.mLFWidthRotary,
          ui.mLFGainLabel, ui.mLFGainRotary, ui.mLFLabel },
        { "LM", ui.mLMFrequencyLabel, ui.mLMFrequencyRotary, 0x3854, 0x8F63, ui.mLMWidthLabel, ui.mLMWidthRotary,
          ui.mLMGainLabel, ui.mLMGainRotary, ui.mLMLabel },
        { "HM", ui.mHMFrequencyLabel, ui.mHMFrequencyRotary, 0x7D62, 0xD5B5, ui.mHMWidthLabel, ui.mHMWidthRotary,
          ui.mHMGainLabel, ui.mHMGainRotary, ui.mHMLabel },
        { "HF", ui.mHFFrequencyLabel, ui.mHFFrequencyRotary, 0xA162, 0xDD2E, ui.mHFWidthLabel, ui.mHFWidthRotary,
          ui.mHFGainLabel, ui.mHFGainRotary, ui.mHFLabel },
    };
    // Continues after slots 0 to 2 and advances by three per band, in the order frequency, width,
    // gain. LF takes 3, 4 and 5, and HM, the third band, takes 9, 10 and 11. After HF the counter
    // stands at 15, the first compressor slot, so a further band or rotary would have to move the
    // fixed numbers in SetupCompressor.
    std::size_t rotary = 3;
    for (const auto& band : bands) {
        ProcessingLabel(band.frequencyLabel, QStringLiteral("Freq"));
        mRotaryDrivers[rotary++] = SetupRotary(
            band.frequency, surfacesim::Format("Control Surface Sim PEQ %s Freq Rotary", band.band).c_str(), band.lower,
            band.upper);
        ProcessingLabel(band.widthLabel, QStringLiteral("Width"));
        mRotaryDrivers[rotary++] = SetupRotary(
            band.width, surfacesim::Format("Control Surface Sim PEQ %s Width Rotary", band.band).c_str(), 0, 0x1880);
        ProcessingLabel(band.gainLabel, QStringLiteral("Gain"));
        mRotaryDrivers[rotary++] = SetupRotary(
            band.gain, surfacesim::Format("Control Surface Sim PEQ %s Gain Rotary", band.band).c_str(), 0x7100, 0x8F00);
        ProcessingLabel(band.bandLabel, QString::fromLatin1(band.band));
    }
}

// Uses the fixed rotary slots 15, 16 and 17, which follow directly on the twelve EQ rotaries. The
// output meter is a stereo container whose width ChangeChannel sets; the gain reduction meter is a
// single one.
void cProcessingSimForm::SetupCompressor()
{
    Ui::cProcessingSimForm& ui = *mUi;
    ProcessingTitledPanel(ui.mCompressorPanel, QStringLiteral("Compressor"), 2);
    ProcessingLabel(ui.mCompressorPeakLabel, QStringLiteral("Pk"), true);
    mLEDDrivers[LED_COMPRESSOR_PEAK] = SetupLED(ui.mCompressorPeakLED, false, "Control Surface Sim Compressor Peak LED");
    ProcessingLabel(ui.mCompressorRatioLabel, QStringLiteral("Ratio"));
    mRotaryDrivers[15] = SetupRotary(ui.mCompressorRatioRotary, "Control Surface Sim Comp Ratio Rotary", 0, 0x2880);
    ProcessingLabel(ui.mCompressorGainLabel, QStringLiteral("Gain"));
    mRotaryDrivers[16] = SetupRotary(ui.mCompressorGainRotary, "Control Surface Sim Comp Gain Rotary", 0x6E00, 0x9200);
    ProcessingLabel(ui.mCompressorThresholdLabel, QStringLiteral("Thresh"));
    mRotaryDrivers[17] =
        SetupRotary(ui.mCompressorThresholdRotary, "Control Surface Sim Comp Threshold Rotary", 0x5200, 0x9200);
    ProcessingLabel(ui.mCompressorInLabel, QStringLiteral("In"));
    mSwitchWrappers[SW_COMPRESSOR_IN] = SetupSwitch(ui.mCompressorInButton, SURFACE_WHITE_GREEN_LED_STYLE,
                                                    SWITCH_LATCHING, "Control Surface Sim Compressor In Switch");
    ProcessingLabel(ui.mCompressorSelLabel, QStringLiteral("Sel"));
    mSwitchWrappers[SW_COMPRESSOR_SELECT] = SetupSwitch(ui.mCompressorSelButton, SURFACE_GREEN_OVAL_STYLE,
                                                        SWITCH_MOMENTARY, "Control Surface Sim Compressor Select Switch");
    AddRightClickMenu(ui.mCompressorComponentsLayer, COPY_PASTE_RESET_TARGET_COMPRESSOR, "Compressor");
    AddRightClickMenu(ui.mCompressorSelButton, COPY_PASTE_RESET_TARGET_COMPRESSOR, "Compressor");
    ui.mCompressorOutputMeter->Setup("Control Surface Sim Processing Sim Form Comp Out Meter", -23040, 512, 0x7FFF, -768);
    ui.mCompressorOutputMeter->SetHideScaleLabels(true);
    ui.mCompressorGainReductionMeter->Setup("Control Surface Sim Processing Sim Form Comp GR Meter", -6400, 0, 1,
                                            nullptr, 0x7FFF, -768);
    ui.mCompressorGainReductionMeter->SetShowScaleLabels(false);
}

// Builds the monitor block: the PAFL LED and the left, right and mono main meters with their peak
// LEDs. The three meters share one scale and differ only in name and label. What the mono meter
// reads is decided later, by LinkMonoMainMeter.
void cProcessingSimForm::SetupPAFL()
{
    Ui::cProcessingSimForm& ui = *mUi;
    ProcessingSectionPanel(ui.mPAFLOuterPanel, 4, kProcessingSectionColour, kProcessingSectionColour, 11);
    ProcessingSectionPanel(ui.mPAFLPanel, 3, QColor(0, 0, 0), kProcessingBorderColour, 7);
    ui.mPAFLPanel->SetBorderWidth(2);
    ProcessingLabel(ui.mPAFLMeterLabel, QStringLiteral("PAFL"));
    ui.mPAFLMeterLine->SetColour(QColor(230, 230, 230, 200));
    mLEDDrivers[LED_PAFL] = SetupLED(ui.mPAFLLED, false, "Control Surface Sim PAFL LED");
    const struct
    {
        cMeterWidget* meter;
        const char* name;
        cTextDisplay* label;
        const char* text;
    } meters[] = {
        { ui.mMainMeterLeft, "Control Surface Sim Main Meter Left", ui.mMainMeterLeftLabel, "L" },
        { ui.mMainMeterRight, "Control Surface Sim Main Meter Right", ui.mMainMeterRightLabel, "R" },
        { ui.mMainMeterM, "Control Surface Sim Main Meter Mono", ui.mMainMeterMLabel, "M" },
    };
    for (const auto& entry : meters) {
        entry.meter->Setup(entry.name, -12288, 0, 0, nullptr, 0x7FFF, -768);
        entry.meter->SetShowScaleLabels(false);
        ProcessingLabel(entry.label, QString::fromLatin1(entry.text));
    }
    mLEDDrivers[LED_MAIN_PEAK_LEFT] = SetupLED(ui.mMainMeterPeakLEDLeft, false, "Control Surface Sim Main Peak Left LED");
    mLEDDrivers[LED_MAIN_PEAK_RIGHT] =
        SetupLED(ui.mMainMeterPeakLEDRight, false, "Control Surface Sim Main Peak Right LED");
    mLEDDrivers[LED_MAIN_PEAK_MONO] = SetupLED(ui.mMainMeterPeakLEDM, false, "Control Surface Sim Main Peak M LED");
}

// The title is empty but still takes a height of 40, against 16 in the other blocks. The
// right-click menu here acts on the whole channel, not on one processing block.
void cProcessingSimForm::SetupSelectedChannel()
{
    Ui::cProcessingSimForm& ui = *mUi;
    ui.mSelectedChannelPanel->SetStyle(1, true);
    ui.mSelectedChannelPanel->SetTitle(QString(), 40, Qt::Horizontal, Qt::AlignHCenter);
    ui.mSelectedChannelPanel->SetRoundedCorners(2);
    ui.mSelectedChannelIndicationPanel->SetFontAndColours(&FC_SWIS_BLKCN_9_255_255_255, &FC_SWIS_BLKCN_7_255_255_255);
    AddRightClickMenu(ui.mSelectedChannelPanel, COPY_PASTE_RESET_TARGET_CHANNEL, "Channel");
}

// Prepares two blocks that partly take each other's place: ShowGEQView shows either the routing
// panel or the GEQ In panel.
void cProcessingSimForm::SetupRoutingAndGEQ()
{
    Ui::cProcessingSimForm& ui = *mUi;
    ProcessingTitledPanel(ui.mRoutingPanel, QStringLiteral("Routing"), 0, true);
    ProcessingLabel(ui.mRoutingSelLabel, QStringLiteral("Sel"));
    mSwitchWrappers[SW_ROUTING_SELECT] = SetupSwitch(ui.mRoutingSelButton, SURFACE_GREEN_OVAL_STYLE, SWITCH_MOMENTARY,
                                                     "Control Surface Sim Routing Select Switch");
    AddRightClickMenu(ui.mRoutingComponentsLayer, COPY_PASTE_RESET_TARGET_MIX_ASSIGNMENTS, "Mix Assignments");
    AddRightClickMenu(ui.mRoutingSelButton, COPY_PASTE_RESET_TARGET_MIX_ASSIGNMENTS, "Mix Assignments");

    ProcessingSectionPanel(ui.mGEQInPanel, 3, kProcessingSectionColour, kProcessingBorderColour, 7);
    ui.mGEQInPanel->SetBorderWidth(2);
    ui.mGEQInPanel->SetRoundedCorners(0);
    ProcessingLabel(ui.mGEQInLabel, QStringLiteral("In"));
    mSwitchWrappers[SW_GEQ_IN] = SetupSwitch(ui.mGEQInSwitch, SURFACE_WHITE_GREEN_LED_STYLE, SWITCH_NEXT_STATE,
                                             "Control Surface Sim GEQ In Switch");
    // Starts hidden because the GEQ view is closed at first; ShowGEQView brings it up together
    // with the view.
    ui.mGEQInPanel->hide();

    ProcessingTitledPanel(ui.mGEQPanel, QStringLiteral("GEQ"), 8, true);
    ProcessingLabel(ui.mGEQSelLabel, QStringLiteral("Sel"));
    // No name is passed, so there is no wrapper and nothing to store or delete. The key acts
    // inside this form only, through its Pressed signal and GEQButtonPressed.
    SetupSwitch(ui.mGEQSelButton, SURFACE_GREEN_OVAL_STYLE, SWITCH_MOMENTARY, nullptr);
    AddRightClickMenu(ui.mGEQComponentsLayer, COPY_PASTE_RESET_TARGET_GEQ, "GEQ");
    AddRightClickMenu(ui.mGEQSelButton, COPY_PASTE_RESET_TARGET_GEQ, "GEQ");
}

// Gives a widget a right-click menu made of the channel title and the copy, paste and reset items.
// The objects are children of the form and are deleted with it. Both menu parts learn the channel
// from StripChannelChanged, so this must run before the constructor's call of ChangeChannel, or a
// menu would miss the channel already selected.
void cProcessingSimForm::AddRightClickMenu(QWidget* widget, int target, const std::string& itemName)
{
    auto* title = new cChannelTitleRightClick(this);
    auto* copyPaste = new cCopyPasteResetRightClick(this);
    connect(this, &cProcessingSimForm::StripChannelChanged, title, &cChannelTitleRightClick::ChannelKeyChanged);
    connect(this, &cProcessingSimForm::StripChannelChanged, copyPaste, &cCopyPasteResetRightClick::OnChannelKeyChanged);
    // The target is fixed for the life of the menu; only the channel changes.
    copyPaste->OnChannelTargetChanged(eCopyPasteResetTarget(target));
    copyPaste->SetItemName(QString::fromStdString(itemName));
    // Collected so that AllEnquiriesComplete can hand each of them the application's clipboard
    // object.
    mRightClicks.append(copyPaste);
    auto* listener = new cMouseRightClickListener(this);
    listener->AddRightClickFunctionality(title);
    listener->AddRightClickFunctionality(copyPaste);
    widget->installEventFilter(listener);
}

// The second stage of set-up: it takes the current mixer configuration, makes the visibility
// manager and links the controls, all once.
void cProcessingSimForm::AllEnquiriesComplete()
{
    // A second run would add the links again and replace the visibility manager without deleting
    // the first.
    if (mLinked)
        return;
    mLinked = true;
    // The copy from the constructor may predate the enquiries. It has to be up to date before
    // LinkControls, which picks the mono meter's point from it.
    if (const sMixerConfigurationSettings* mixer = ProcessingLocalMixerConfiguration())
        mMixerConfiguration = *mixer;
    {
        cRegistryLocker lock;
        // Made before LinkControls, since the last links there name this manager as their
        // destination.
        mVisibilityManager =
            new cProcessingSimSurfaceVisibilityManager(kVisibilityManagerName, MakeProcessingVisibilityLogic(mVisibilityActuator));
        LinkControls();
    }
    if (cKivApplication* application = cKivApplication::ExistingInstance())
        for (cCopyPasteResetRightClick* rightClick : mRightClicks)
            rightClick->SetClipboard(application->GetCopyPasteResetActionObject());
}

// Ties each simulated control to its source. Controls with an object in the surface model are
// linked to that object both ways with the current value sent, while the Sel keys are linked to
// the channel selector. Meters read metering points instead, and the final links feed the
// visibility manager. The objects made by the Setup methods and the visibility manager must exist
// first.
void cProcessingSimForm::LinkControls()
{
    Ui::cProcessingSimForm& ui = *mUi;
    const std::string prefix = surfacesim::LocalPrefix();
    using cs = sChannelSelectorParameters;
    const std::string selectorName = prefix + cs::kObjectName;
    const char* selector = selectorName.c_str();
    // The surface model's objects carry the editor's empty prefix.
    const auto inSwitch = [](const char* section) {
        return sSurfaceControlNames::Worded(sSurfaceControlNames::kInSwitchFormat, section);
    };

    AddProcessingSurfaceLink(sSurfaceControlNames::kPadSwitch, "Control Surface Sim Pad Switch");
    // Polarity and GEQ In are linked through their wrappers directly to the channel selector, not
    // through a surface object as the pad and the other In keys are.
    mPolarityWrapper->Link(selector, cs::kPolarity, 0, 1);
    // The Sel key links work both ways but pass 0 for the current value, unlike the surface links,
    // which pass 1.
    AddProcessingLink(selector, cs::kTrimSelect, "Control Surface Sim Gain Select Switch", kProcessingState, true, 0);
    AddProcessingSurfaceLink(inSwitch("HPF"), "Control Surface Sim HPF In Switch");
    AddProcessingLink(selector, cs::kHPFSelectSwitch, "Control Surface Sim HPF Select Switch", kProcessingState, true, 0);
    AddProcessingSurfaceLink(inSwitch("Gate"), "Control Surface Sim Gate In Switch");
    AddProcessingLink(selector, cs::kGateSelectSwitch, "Control Surface Sim Gate Select Switch", kProcessingState, true, 0);
    AddProcessingSurfaceLink(inSwitch("PEQ"), "Control Surface Sim PEQ In Switch");
    AddProcessingLink(selector, cs::kPEQSelectSwitch, "Control Surface Sim PEQ Select Switch", kProcessingState, true, 0);
    AddProcessingSurfaceLink(inSwitch("Compressor"), "Control Surface Sim Compressor In Switch");
    AddProcessingLink(selector, cs::kCompSelectSwitch, "Control Surface Sim Compressor Select Switch", kProcessingState, true, 0);
    AddProcessingLink(selector, cs::kRoutingSelectSwitch, "Control Surface Sim Routing Select Switch", kProcessingState, true, 0);
    AddProcessingSurfaceLink(sSurfaceControlNames::k48VLED, "Control Surface Sim 48V LED");
    AddProcessingSurfaceLink(sSurfaceControlNames::kDeAttenPeakLED, "Control Surface Sim DeAtten Peak LED");
    AddProcessingSurfaceLink(sSurfaceControlNames::kTrimLED, "Control Surface Sim Trim LED");
    AddProcessingSurfaceLink(sSurfaceControlNames::kPEQPeakLED, "Control Surface Sim PEQ Peak LED");
    AddProcessingSurfaceLink(sSurfaceControlNames::kCompressorPeakLED, "Control Surface Sim Compressor Peak LED");
    AddProcessingSurfaceLink(sSurfaceControlNames::kPAFLLED, "Control Surface Sim PAFL LED");

    // For rotaries whose limits can change. The range is linked ahead of the value, and both links
    // send their current value, so the limits are passed on before the position that is read
    // against them.
    const auto rotaryWithRange = [](const std::string& source, const char* sim) {
        AddProcessingSurfaceLink(source, sim, kProcessingRange);
        AddProcessingSurfaceLink(source, sim, kProcessingState);
    };
    rotaryWithRange(sSurfaceControlNames::kPreampGainRotary, "Control Surface Sim Preamp Gain Rotary");
    // This rotary and the gate threshold have only their value linked, so the limits given in
    // SetupHPF and SetupGate stay in force.
    AddProcessingSurfaceLink(sSurfaceControlNames::kHPFRotary, "Control Surface Sim HPF Rotary");
    AddProcessingSurfaceLink(sSurfaceControlNames::kGateThresholdRotary, "Control Surface Sim Gate Threshold Rotary");
    ui.mGateGainReductionLED->LinkToMeteringRepeater(sMeteringRepeaterParameters::kMirrorGateGR, 0);
    ui.mGateSideChainOutputMeter->LinkToMeteringRepeater(sMeteringRepeaterParameters::kMirrorPreFader, 0);

    // Frequency and width are two children of one surface rotary, number 1 and number 2, while
    // gain is an object of its own. For LF that means child 1 drives "Control Surface Sim PEQ LF
    // Freq Rotary" and child 2 the Width one. Only the frequency has its range linked.
    for (const char* band : { "LF", "LM", "HM", "HF" }) {
        const std::string base = sSurfaceControlNames::Worded(sSurfaceControlNames::kPEQFreqWidthRotaryFormat, band);
        const auto child = [&](int number) { return sSurfaceControlNames::RotaryChild(base.c_str(), number); };
        rotaryWithRange(child(1), surfacesim::Format("Control Surface Sim PEQ %s Freq Rotary", band).c_str());
        AddProcessingSurfaceLink(child(2), surfacesim::Format("Control Surface Sim PEQ %s Width Rotary", band).c_str());
        AddProcessingSurfaceLink(sSurfaceControlNames::Worded(sSurfaceControlNames::kPEQGainRotaryFormat, band),
                       surfacesim::Format("Control Surface Sim PEQ %s Gain Rotary", band).c_str());
    }
    ui.mPEQOutputMeter->LinkToMeteringRepeater(sMeteringRepeaterParameters::kMirrorSecondLeft,
                                               sMeteringRepeaterParameters::kMirrorSecondRight, 0, false);

    // One surface rotary carries both values: child 1 is the ratio and child 2 the gain. The
    // gain's range is linked as well; the ratio and the threshold keep the limits from
    // SetupCompressor.
    const char* compressor = sSurfaceControlNames::kCompRatioGainRotary;
    AddProcessingSurfaceLink(sSurfaceControlNames::RotaryChild(compressor, 1), "Control Surface Sim Comp Ratio Rotary");
    rotaryWithRange(sSurfaceControlNames::RotaryChild(compressor, 2), "Control Surface Sim Comp Gain Rotary");
    AddProcessingSurfaceLink(sSurfaceControlNames::kCompThresholdRotary, "Control Surface Sim Comp Threshold Rotary");
    ui.mCompressorGainReductionMeter->LinkToMeteringRepeater(sMeteringRepeaterParameters::kMirrorCompGR, 0);
    // One way only: the compressor's In state is passed to the reduction meter's state method, and
    // nothing goes back from the meter.
    AddProcessingLink(selector, cs::kCompIn, "Control Surface Sim Processing Sim Form Comp GR Meter", kProcessingMeterStateMethod, false, 1);
    ui.mCompressorOutputMeter->LinkToMeteringRepeater(sMeteringRepeaterParameters::kMirrorPostFaderLeft,
                                                      sMeteringRepeaterParameters::kMirrorPostFaderRight, 0, false);
    ui.mMainMeterLeft->LinkToMeteringRepeater(cParameterMethod(4877), 0);
    ui.mMainMeterRight->LinkToMeteringRepeater(cParameterMethod(4878), 0);
    // The left and right meters have fixed points; the mono meter's depends on the main mix mode,
    // so it is linked through a helper that can also undo the link.
    LinkMonoMainMeter(false);

    // The three main peak LEDs are linked through their drivers rather than by name, unlike the
    // section's other LEDs.
    mLEDDrivers[LED_MAIN_PEAK_LEFT]->Link(sSurfaceControlNames::kPAFLLeftPeakLED, cParameterMethod(kProcessingState),
                                          0);
    mLEDDrivers[LED_MAIN_PEAK_RIGHT]->Link(sSurfaceControlNames::kPAFLRightPeakLED, cParameterMethod(kProcessingState),
                                           0);
    mLEDDrivers[LED_MAIN_PEAK_MONO]->Link(sSurfaceControlNames::kPAFLMonoPeakLED, cParameterMethod(kProcessingState),
                                          0);
    // These links run one way into the visibility manager. The two band types and the channel are
    // sent at once, so that the first decision has real values. The refresh link from the lite
    // selector passes 0 instead, so it reacts to updates still to come.
    AddProcessingLink(selector, cs::kPEQLowBandType, kVisibilityManagerName, M_PROCESSING_SIM_VISIBILITY_FIRST_EQ_TYPE, false, 1);
    AddProcessingLink(selector, cs::kPEQHighBandType, kVisibilityManagerName, M_PROCESSING_SIM_VISIBILITY_SECOND_EQ_TYPE, false, 1);
    AddProcessingLink(selector, cs::kChannelSelect, kVisibilityManagerName, M_PROCESSING_SIM_VISIBILITY_CHANNEL, false, 1);
    const std::string lite = prefix + cChannelSelectorLite::kObjectName;
    AddProcessingLink(lite.c_str(), MethodOf(cChannelSelectorLite::P_UPDATED), kVisibilityManagerName,
                      M_PROCESSING_SIM_VISIBILITY_REFRESH, false, 0);
    mSwitchWrappers[SW_GEQ_IN]->Link(selector, cs::kGEQIn, 0, 1);
}

// Chooses the metering point for the mono main meter. In the three modes with a separate third
// main mix the point is the first main mix point plus the number the configuration gives for that
// channel: if it gives 2, the result is kFirstMainMixMeterPoint + 2. Other modes use the fixed
// mono point.
UWORD cProcessingSimForm::MonoMainMeterPoint() const
{
    switch (mMixerConfiguration.mMainMixMode) {
    case MAIN_MIX_LR_MSUM:
    case MAIN_MIX_LR_M:
    case MAIN_MIX_LCR:
        return UWORD(kFirstMainMixMeterPoint + mMixerConfiguration.GetNumberOfMixChannel(STRIP_MAIN_MC, 2));
    default:
        return kMonoMainMeterPoint;
    }
}

// The point is worked out from mMixerConfiguration at each call, so removing a link finds the
// right one only while the configuration is the same as when the link was made.
void cProcessingSimForm::LinkMonoMainMeter(bool remove)
{
    mUi->mMainMeterM->LinkToMeteringRepeater(cParameterMethod(MonoMainMeterPoint()), remove ? 1 : 0);
}

// The order matters: the old link is removed while the old configuration is still held, then the
// copy is replaced, and then the new link is made. With the copy replaced first, the removal would
// name the new point and the old link would remain. Before the first linking only the copy is
// refreshed.
void cProcessingSimForm::MixerConfigChangedSlot()
{
    if (mLinked)
        LinkMonoMainMeter(true);
    if (const sMixerConfigurationSettings* mixer = ProcessingLocalMixerConfiguration())
        mMixerConfiguration = *mixer;
    if (mLinked)
        LinkMonoMainMeter(false);
}

void cProcessingSimForm::ConnectionStateChanged(cRemoteConnectionManager::eState state)
{
    // The display is cleared once the connection is fully down; the connecting and disconnecting
    // states leave it as it is.
    if (state == cRemoteConnectionManager::IDLE_STATE)
        ResetIndicators();
}

// Clears what would otherwise stay frozen at its last reading when no more metering arrives: the
// peak LEDs and all the meters. The 48V, Trim and PAFL LEDs are left out, as they show settings
// rather than levels.
void cProcessingSimForm::ResetIndicators()
{
    for (int led : { LED_PREAMP_PEAK, LED_PEQ_PEAK, LED_COMPRESSOR_PEAK, LED_MAIN_PEAK_LEFT, LED_MAIN_PEAK_RIGHT,
                     LED_MAIN_PEAK_MONO })
        mLEDDrivers[std::size_t(led)]->NewLEDState(0);
    Ui::cProcessingSimForm& ui = *mUi;
    for (cMeterWidget* meter : { ui.mMainMeterLeft, ui.mMainMeterRight, ui.mMainMeterM, ui.mGateGainReductionLED,
                                 ui.mGateSideChainOutputMeter, ui.mCompressorGainReductionMeter })
        meter->ResetLevelAndRefresh();
    ui.mPEQOutputMeter->ResetLevelsAndRecalculate();
    ui.mCompressorOutputMeter->ResetLevelsAndRecalculate();
}

// Swaps between the routing panel and the GEQ view with its In panel. It can be called before the
// GEQ form exists; the panels are then still set, which is how ChangeChannel returns to routing.
void cProcessingSimForm::ShowGEQView(bool show)
{
    Ui::cProcessingSimForm& ui = *mUi;
    if (mGEQForm)
        mGEQForm->setVisible(show);
    ui.mGEQInPanel->setVisible(show);
    ui.mRoutingPanel->setVisible(!show);
}

// Adapts the section to the selected channel and is also called once by the constructor. The
// channel is remembered even when the GEQ form does not exist yet, because GEQButtonPressed needs
// it when it makes the form.
void cProcessingSimForm::ChangeChannel(cChannel* channel)
{
    Ui::cProcessingSimForm& ui = *mUi;
    mChannel = channel;
    // With no channel selected, the routing and GEQ layers are hidden, the GEQ view is closed, and
    // no strip key is sent out.
    if (!channel) {
        ui.mRoutingComponentsLayer->hide();
        ShowGEQView(false);
        ui.mGEQComponentsLayer->hide();
        return;
    }
    const eChannelSlotType kind = channel->GetSlotType();
    // A MIDI strip has no routing: its key goes even when the channel before it had one.
    ui.mRoutingComponentsLayer->setVisible(kind != SLOT_MIDI);
    // An open GEQ view stays open from one mix to another and simply shows the new channel; moving
    // to any other kind of strip closes it.
    if (mGEQForm) {
        mGEQForm->SetChannel(channel);
        if (kind != SLOT_MIX)
            ShowGEQView(false);
    }
    ui.mGEQComponentsLayer->setVisible(kind == SLOT_MIX);
    // Drops the levels of the channel before, so that they are not shown as the new channel's
    // until its own readings arrive.
    ui.mGateSideChainOutputMeter->ResetLevelAndRefresh();
    ui.mCompressorOutputMeter->ResetLevelsAndRecalculate();
    ui.mCompressorGainReductionMeter->ResetLevelAndRefresh();
    ui.mPEQOutputMeter->ResetLevelsAndRecalculate();
    // Only inputs and mixes set the width of the two output meters and move the EQ meter to the
    // channel's own point after its EQ. A stereo mix, for example, turns both into two-bar meters.
    if (kind == SLOT_INPUT || kind == SLOT_MIX) {
        ui.mCompressorOutputMeter->SetStereo(channel->IsStereo());
        ui.mPEQOutputMeter->SetStereo(channel->IsStereo());
        ui.mPEQOutputMeter->LinkToMeterPoint(channel->GetPostPEQMeterPoint(), 0, false);
    }
    // Comes last, when the section already shows the new channel; it gives each right-click menu
    // the strip it will act on.
    emit StripChannelChanged(channel->GetChannelStripKey());
}

// Opens or closes the GEQ view. The form is made on the first press and then kept, so a run in
// which the key is not used does not build it.
void cProcessingSimForm::GEQButtonPressed()
{
    if (!mGEQForm) {
        {
            // Covers only the construction of the form; the sizing and the channel call below run
            // without the lock.
            cRegistryLocker lock;
            mGEQForm = new cProcessingSimGEQForm(this);
        }
        mGEQForm->setFixedSize(511, 213);
        mGEQForm->move(4, 5);
        mGEQForm->hide();
        // The new form missed the earlier channel changes, so it is given the remembered channel
        // here. Later changes reach it through ChangeChannel.
        mGEQForm->SetChannel(mChannel);
    }
    // isVisibleTo asks whether the form would be seen if this section were shown, so the toggle
    // also works while the surface window itself is hidden, where isVisible would answer false.
    // After the hide above the first press finds false and opens the view; the second finds true
    // and closes it.
    ShowGEQView(!mGEQForm->isVisibleTo(this));
}
