/*
 * Runs one channel strip of the simulated surface: display, keys, rotaries, fader and meter. The
 * constructor styles the widgets and then creates a named driver for each linked control;
 * LinkToSurface connects these names to the bank switcher's per-strip parameters and to the
 * surface's own objects, or disconnects them again. Incoming bytes reach the display through the
 * driver signals and the small Changed slots. SetChannel handles what depends on the channel
 * itself, namely the meter link and which keys are enabled. Drivers are created and deleted under
 * the registry lock, since messages can arrive from outside the GUI code.
 */
#include "editor/surfacesim/simchannelstripwidget.h"

#include "console/channels/channel.h"
#include "editor/app/kivapplication.h"
#include "editor/surfacecontrols/editorfaderstyles.h"
#include "editor/surfacecontrols/simsurfaceimages.h"
#include "editor/surfacecontrols/surfacecontrolsenvironment.h"
#include "editor/surfacesim/decoupledswitchleddriver.h"
#include "editor/surfacesim/editorguidialog.h"
#include "editor/surfacesim/simstripleddriver.h"
#include "editor/surfacesim/surfacesimnames.h"
#include "model/surface/bankswitcherparameters.h"
#include "model/surface/surfacecontrolnames.h"
#include "net/core/continuouscontroller.h"
#include "net/core/ledbasedriver.h"
#include "net/core/ledobject.h"
#include "net/core/netmethods.h"
#include "net/core/registryrouter.h"
#include "net/core/switchobject.h"
#include "net/core/systembuilder.h"
#include "net/identity/kivsurfacehardwarediscoverybase.h"
#include "ui/constants/styles.h"
#include "ui/controls/leddrivers.h"
#include "ui/controls/rotarywidget.h"
#include "ui/controls/stringdriverqobject.h"
#include "ui/controls/textdisplay.h"
#include "ui/controls/usercontrolccdriver.h"
#include "ui/meters/stereoreadymetercontainer.h"
#include "ui/rightclick/channeltitlerightclick.h"
#include "ui/rightclick/copypasteresetactionobject.h"
#include "ui/rightclick/copypasteresetrightclick.h"
#include "ui/rightclick/mouserightclicklistener.h"
#include "ui/rightclick/safefreezeinlayersrightclick.h"
#include "ui/rightclick/safesfreezeinlayersactionobject.h"
#include "ui/switches/switchcontroldriverwrapper.h"
#include "ui/switches/switchwidget.h"
#include "ui/switches/switchwidgetdriver.h"
#include "ui/utility/drawingutility.h"
#include "ui/utility/kivuiutility.h"
#include "ui/widgets/colouredwidget.h"
#include "ui/widgets/faderwidget.h"
#include "ui/widgets/ledwidget.h"
#include "ui_simchannelstripwidget.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

namespace {

// Bank switcher parameters, each the first of one per strip.
constexpr cParameterMethod kPreSwitchMethod = MethodOf(sBankSwitcherParameters::P_PRE_POST_KEY);
// The key and its light are separate parameters, for Pre as for On. A press goes out on the key
// method and the light follows the other one, so the light shows the bank switcher's answer and
// not the press.
constexpr cParameterMethod kPreLEDMethod = MethodOf(sBankSwitcherParameters::P_PRE);
constexpr cParameterMethod kPrePostModeMethod = MethodOf(sBankSwitcherParameters::P_PRE_POST_MODE);
constexpr cParameterMethod kOnSwitchMethod = MethodOf(sBankSwitcherParameters::P_ON_KEY);
constexpr cParameterMethod kOnLEDMethod = MethodOf(sBankSwitcherParameters::P_ON);
constexpr cParameterMethod kOnModeMethod = MethodOf(sBankSwitcherParameters::P_ON_MODE);
constexpr cParameterMethod kDCAIconMethod = MethodOf(sBankSwitcherParameters::P_IN_DCA_GROUP);
constexpr cParameterMethod kSafeIconMethod = MethodOf(sBankSwitcherParameters::P_SAFE);
constexpr cParameterMethod kStripTextMethod = MethodOf(sBankSwitcherParameters::P_TEXT);
constexpr cParameterMethod kColourMethod = MethodOf(sBankSwitcherParameters::P_COLOUR);
constexpr cParameterMethod kStripTypeMethod = MethodOf(sBankSwitcherParameters::P_TYPE);
constexpr cParameterMethod kPeakLEDMethod = MethodOf(sBankSwitcherParameters::P_PEAK);
constexpr cParameterMethod kLowerDisplayTypeMethod = MethodOf(sBankSwitcherParameters::P_LOWER_DISPLAY);

// The state of the surface's switches and LEDs and the value of its controllers share a method.
constexpr cParameterMethod kStateMethod = M_SWITCH_STATE;
// This equality lets kStateMethod stand for switches, LEDs and controllers throughout the links.
// If one of the three constants changed, the build would stop here.
static_assert(kStateMethod == M_LED_STATE && kStateMethod == M_CONTINUOUS_CONTROLLER_VALUE);
constexpr cParameterMethod kRangeMethod = M_CONTINUOUS_CONTROLLER_RANGE;

const QColor kLightGrey(225, 225, 225);
// The alpha of 50 out of 255 makes this a tint of about 20 per cent, so the strip's background
// still shows through.
const QColor kFreezeColour(127, 255, 255, 50);

// This has the form the base class expects of a factory; Register installs it.
cSimChannelStripBase* MakeStrip(eBank bank, UBYTE stripIndex, QWidget* parent)
{
    return new cSimChannelStripWidget(bank, stripIndex, parent);
}

} // namespace

cSimChannelStripWidget::cSimChannelStripWidget(eBank bank, UBYTE stripIndex, QWidget* parent)
    : cSimChannelStripBase(bank, stripIndex, parent)
    , mUi(std::make_unique<Ui::cSimChannelStripWidget>())
{
    mUi->setupUi(this);
    setFixedSize(kWidth, kHeight);
    const cKivSurfaceHardwareDiscoveryBase* hardware = cSurfaceControlsEnvironment::GetHardwareDiscovery();
    // This is the strip's zero-based position on the whole surface: with a bank offset of 12,
    // strip 3 becomes 15. Without hardware discovery the offset is 0 and the switcher name stays
    // empty, which makes LinkToSurface leave out the bank switcher links.
    mSurfaceChannel = (hardware ? hardware->GetStripOffsetForBank(bank) : 0) + stripIndex;
    mBankSwitcherName = hardware ? hardware->GetBankSwitcherName(bank) : std::string();
    // The trailing space belongs to the prefix, because Name only appends: bank 1, strip 3 and
    // "Mute" give "ChannelStrip Bank 1 Strip 3 Mute".
    mNamePrefix = surfacesim::Format("ChannelStrip Bank %d Strip %d ", int(UBYTE(bank)), int(stripIndex));
    SetupControls();
    CreateDrivers();
}

cSimChannelStripWidget::~cSimChannelStripWidget()
{
    // The switch wrappers go with their buttons, the menus with the strip.
    cRegistryLocker lock;
    // The lock is held for the whole body, so no registry message can reach a strip whose drivers
    // are partly gone. The widgets they refer to still exist at this point.
    for (cUserControlCCDriver*& driver : mRotaryDrivers)
        delete std::exchange(driver, nullptr);
    delete mFaderDriver;
    mPreSwitchDriver.reset();
    mOnSwitchDriver.reset();
    delete mPrePostModeDriver;
    delete mOnModeDriver;
    delete mStripTextDriver;
    delete mPeakLEDDriver;
    delete mStripTypeDriver;
    delete mColourDriver;
    delete mLowerDisplayTypeDriver;
    delete mSafeIconDriver;
    delete mDCAIconDriver;
    delete mDCAMuteLEDDriver;
    // The pointer is shared with the safe and freeze menu, so this gives up only the strip's own
    // share. paintEvent tests for null.
    mActionObject.reset();
}

void cSimChannelStripWidget::Register()
{
    // Installing the factory lets code that knows only cSimChannelStripBase create these strips,
    // so it has to happen before the first strip is requested.
    cRegistryLocker lock;
    cSimChannelStripBase::SetFactory(&MakeStrip);
}

std::string cSimChannelStripWidget::Name(const char* suffix) const
{
    return mNamePrefix + suffix;
}

std::string cSimChannelStripWidget::SurfaceObject(const char* format) const
{
    // Surface objects are numbered from 1 across all banks, so surface channel 15 addresses object
    // 16. The bank switcher's methods, in contrast, are offset by the zero-based strip index
    // within the bank.
    return surfacesim::LocalPrefix() + sSurfaceControlNames::Numbered(format, mSurfaceChannel + 1);
}

void cSimChannelStripWidget::SetupControls()
{
    Ui::cSimChannelStripWidget& ui = *mUi;
    ui.mLCDPanel->SetColour(QColor(0, 0, 0, 0));
    // The filter makes the display panel act as a second Sel key; eventFilter holds the details.
    ui.mLCDPanel->installEventFilter(this);
    const struct
    {
        cTextDisplay* label;
        const sFontAndColour* style;
        QString text;
        Qt::Alignment alignment;
    } lcdLabels[] = {
        { ui.mChannelTypeLabel, &FC_ARIAL_7_BOLD_50_50_50, QString(), Qt::AlignCenter },
        { ui.mChannelNameLabel, &FC_ARIAL_8_DEMIBOLD_50_50_50, QString(), Qt::AlignCenter },
        { ui.mDCALabel, &FC_ARIAL_6_BOLD_50_50_50, QStringLiteral("DCA"), Qt::AlignLeft | Qt::AlignVCenter },
        { ui.mSafeLabel, &FC_ARIAL_6_BOLD_50_50_50, QStringLiteral("Safe"), Qt::AlignRight | Qt::AlignVCenter },
    };
    for (const auto& entry : lcdLabels) {
        entry.label->SetFontAndColour(entry.style);
        entry.label->SetAlignment(entry.alignment);
        entry.label->SetText(entry.text);
        // StripColourChanged later sets the active colour of these labels, so they are made active
        // here.
        entry.label->SetActive(true);
    }
    // Both captions stay hidden until their icon drivers report a state other than 0.
    ui.mDCALabel->hide();
    ui.mSafeLabel->hide();

    // Black captions on the pale unlit keys, light grey ones on the deep lit keys.
    ui.mPreSwitch->SetStyle(SURFACE_PRE_POST_STYLE);
    ui.mPreSwitch->SetLabel(QStringLiteral("Pre"), &FC_SWIS_CN_7_BOLD_0_0_0, &FC_SWIS_CN_7_BOLD_225_225_225,
                            &FC_SWIS_CN_7_BOLD_0_0_0);
    ui.mPreSwitch->SetLabelOffset(3);
    ui.mOnSwitch->SetStyle(SURFACE_MIX_ASSIGN_STYLE);
    ui.mOnSwitch->SetLabel(QStringLiteral("On"), &FC_SWIS_CN_7_BOLD_0_0_0, &FC_SWIS_CN_7_BOLD_225_225_225,
                           &FC_SWIS_CN_7_BOLD_0_0_0);
    ui.mOnSwitch->SetLabelOffset(1);

    cSimSurfaceImages* images = cSimSurfaceImages::Instance();
    for (cRotaryWidget* rotary : { ui.mGainRotary, ui.mPanRotary, ui.mCustom2Rotary, ui.mCustom1Rotary })
        rotary->SetRotaryImage(images->GetRotaryImages(), true);
    ui.mPeakLed->SetImage(images->GetRedLEDImages(), true);
    ui.mDCAMuteLed->SetImage(images->GetRedLEDImages(), true);

    ui.mMuteButton->SetStyle(SURFACE_MUTE_STYLE);
    ui.mMuteButton->SetLabel(QStringLiteral("Mute"), &FC_SWIS_CN_8_BOLD_225_225_225, &FC_SWIS_CN_8_BOLD_0_0_0,
                             &FC_SWIS_CN_8_BOLD_225_225_225);
    ui.mDCAMuteLabel->SetFontAndColour(&FC_SWIS_CN_6_BOLD_225_225_225);
    ui.mDCAMuteLabel->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    ui.mDCAMuteLabel->SetText(QStringLiteral("DCA"));
    const struct
    {
        cSwitchWidget* button;
        eSwitchStyle style;
        QString label;
        const sFontAndColour* offStyle;
        const sFontAndColour* onStyle;
    } buttons[] = {
        { ui.mSelButton, SURFACE_CHANNEL_SEL_STYLE, QStringLiteral("Sel"), &FC_SWIS_CN_8_BOLD_225_225_225,
          &FC_SWIS_CN_8_BOLD_0_0_0 },
        { ui.mMixButton, SURFACE_MIX_STYLE, QStringLiteral("Mix"), &FC_SWIS_CN_8_BOLD_225_225_225,
          &FC_SWIS_CN_8_BOLD_0_0_0 },
        { ui.mPAFLButton, SURFACE_PAFL_STYLE, QStringLiteral("PAFL"), &FC_SWIS_CN_7_BOLD_225_225_225,
          &FC_SWIS_CN_7_BOLD_0_0_0 },
    };
    for (const auto& entry : buttons) {
        entry.button->SetStyle(entry.style);
        // The third font repeats the unlit one, as in the direct SetLabel calls above.
        entry.button->SetLabel(entry.label, entry.offStyle, entry.onStyle, entry.offStyle);
    }
    // A click on the display panel does not pass through this connection; eventFilter calls
    // SelButtonPressed itself.
    connect(ui.mSelButton, &cSwitchWidget::Pressed, this, &cSimChannelStripWidget::SelButtonPressed);

    cEditorFaderStyles::ApplyTo(ui.mFader, EDITOR_FADER_STYLE_SURFACE);
    ui.mFader->SetPositionFromUser(0.0f);
}

// Makes a driver whose only job is to turn an incoming byte into a call of the given slot. No
// widget is attached to it. The suffix must be the one LinkToSurface uses, since the link finds
// the driver by its name.
cSwitchWidgetDriver* cSimChannelStripWidget::CreateStateDriver(const char* suffix,
                                                                 void (cSimChannelStripWidget::*slot)(UBYTE))
{
    cSwitchWidgetDriver* driver = new cSwitchWidgetDriver(Name(suffix).c_str(), nullptr, nullptr);
    connect(driver, &cSwitchWidgetDriver::StateChanged, this, slot);
    return driver;
}

void cSimChannelStripWidget::CreateDrivers()
{
    Ui::cSimChannelStripWidget& ui = *mUi;
    cRegistryLocker lock;
    mStripTextDriver = new cStringDriverQObject(Name("Strip Text").c_str());
    connect(mStripTextDriver, &cStringDriverQObject::StringChanged, this, &cSimChannelStripWidget::StripTextChanged);
    mStripTypeDriver = CreateStateDriver("Strip Type", &cSimChannelStripWidget::ChannelStripTypeChanged);
    // The slot is called directly with 0 so that the label has a defined state before any message
    // arrives. Colour and lower display type are started in the same way below.
    ChannelStripTypeChanged(0);
    mColourDriver = CreateStateDriver("Colour", &cSimChannelStripWidget::StripColourChanged);
    StripColourChanged(0);
    mDCAIconDriver = new cLEDDriverQObject(Name("DCA Icon"), nullptr);
    connect(mDCAIconDriver, &cLEDDriverQObject::StateChanged, this, &cSimChannelStripWidget::InDCAGroupChanged);
    mSafeIconDriver = new cLEDDriverQObject(Name("Safe Icon"), nullptr);
    connect(mSafeIconDriver, &cLEDDriverQObject::StateChanged, this, &cSimChannelStripWidget::SafeChanged);
    // This driver has separate links for the key and for its light, which the one-link wrappers
    // used for Mute, Sel, Mix and PAFL do not offer here.
    mPreSwitchDriver = std::make_unique<cDecoupledSwitchLEDDriver>(ui.mPreSwitch, Name("Pre Switch"));
    mPrePostModeDriver = CreateStateDriver("Pre Post Mode", &cSimChannelStripWidget::PrePostModeChanged);
    mOnSwitchDriver = std::make_unique<cDecoupledSwitchLEDDriver>(ui.mOnSwitch, Name("On Switch"));
    mOnModeDriver = CreateStateDriver("On Mode", &cSimChannelStripWidget::OnModeChanged);
    mPeakLEDDriver = new cSimStripLEDDriver(ui.mPeakLed, Name("Peak Led").c_str());
    mLowerDisplayTypeDriver = CreateStateDriver("Lower Display Type", &cSimChannelStripWidget::LowerDisplayTypeChanged);
    // Type 0 starts the strip with its rotaries disabled until the bank switcher reports another
    // type.
    LowerDisplayTypeChanged(0);
    mMuteWrapper = new cSwitchControlDriverWrapper(ui.mMuteButton, Name("Mute").c_str());
    mDCAMuteLEDDriver = new cSimStripLEDDriver(ui.mDCAMuteLed, Name("DCA Led").c_str());
    mSelWrapper = new cSwitchControlDriverWrapper(ui.mSelButton, Name("Sel").c_str());
    // This also creates mActionObject under a strip name, so it runs while the registry lock is
    // held.
    CreateContextMenus();
    mMixWrapper = new cSwitchControlDriverWrapper(ui.mMixButton, Name("Mix").c_str());
    mPAFLWrapper = new cSwitchControlDriverWrapper(ui.mPAFLButton, Name("PAFL").c_str());
    // The fader keeps this range of 0 to 255, as LinkToSurface links only its value. The ranges of
    // the four rotaries are starting values, because each also gets a range link.
    mFaderDriver = new cUserControlCCDriver(ui.mFader, Name("Fader").c_str(), 0, 255, 0);
    // The index in mRotaryDrivers decides which child of the surface rotary is linked: 0 to 3
    // become children 1 to 4. Changing the order here would attach a rotary to the wrong
    // controller.
    mRotaryDrivers[0] = new cUserControlCCDriver(ui.mGainRotary, Name("GainRotary").c_str(), 0x6800, 0x9800, 1);
    mRotaryDrivers[1] = new cUserControlCCDriver(ui.mPanRotary, Name("PanRotary").c_str(), 0, 74, 0);
    mRotaryDrivers[2] = new cUserControlCCDriver(ui.mCustom1Rotary, Name("Custom1Rotary").c_str(), 0, 1, 0);
    mRotaryDrivers[3] = new cUserControlCCDriver(ui.mCustom2Rotary, Name("Custom2Rotary").c_str(), 0, 1, 0);
    ui.mMeter->Setup(surfacesim::Format("Control Surface Sim Channel Meter %02d", mSurfaceChannel + 1).c_str(), -12288,
                     0, 32767, -768);
}

// Builds two right-click menus, one for the Sel key and one for the Mix key. The title entry is a
// single object shared by both. Everything made with this strip as its parent is deleted by Qt
// along with it, which is why the destructor does not mention the menus.
void cSimChannelStripWidget::CreateContextMenus()
{
    mChannelCopyPaste = new cCopyPasteResetRightClick(this);
    mChannelCopyPaste->OnChannelTargetChanged(COPY_PASTE_RESET_TARGET_CHANNEL);
    mChannelCopyPaste->SetItemName(QStringLiteral("Channel"));
    mChannelTitle = new cChannelTitleRightClick(this);
    // These connections keep the menus on the strip's current channel; without them a copy or
    // reset would go on addressing the channel the strip had before.
    connect(this, &cSimChannelStripBase::StripChannelChanged, mChannelCopyPaste,
            &cCopyPasteResetRightClick::OnChannelKeyChanged);
    connect(this, &cSimChannelStripBase::StripChannelChanged, mChannelTitle,
            &cChannelTitleRightClick::ChannelKeyChanged);
    mChannelListener = new cMouseRightClickListener(this);
    mChannelListener->AddRightClickFunctionality(mChannelTitle);
    mChannelListener->AddRightClickFunctionality(mChannelCopyPaste);
    mUi->mSelButton->installEventFilter(mChannelListener);

    mMixAssignmentsCopyPaste = new cCopyPasteResetRightClick(this);
    mMixAssignmentsCopyPaste->OnChannelTargetChanged(COPY_PASTE_RESET_TARGET_MIX_ASSIGNMENTS);
    mMixAssignmentsCopyPaste->SetItemName(QStringLiteral("Mix Assignments"));
    mSafeFreeze = new cSafeFreezeInLayersRightClick(this);
    connect(this, &cSimChannelStripBase::StripChannelChanged, mMixAssignmentsCopyPaste,
            &cCopyPasteResetRightClick::OnChannelKeyChanged);
    connect(this, &cSimChannelStripBase::StripChannelChanged, mSafeFreeze,
            &cSafeFreezeInLayersRightClick::OnChannelKeyChanged);
    mActionObject = std::make_shared<cSafesFreezeInLayersActionObject>(
        Name(cSafesFreezeInLayersActionObject::kNameSuffix).c_str(), GetStripIndex());
    // A change of the freeze state only requests a repaint; paintEvent then asks the object for
    // the state. QWidget::update has several overloads, so qOverload picks the one without
    // arguments.
    connect(mActionObject.get(), &cSafesFreezeInLayersActionObject::FreezeInLayerChanged, this,
            qOverload<>(&QWidget::update));
    mSafeFreeze->SetActionObject(mActionObject);
    mMixListener = new cMouseRightClickListener(this);
    mMixListener->AddRightClickFunctionality(mChannelTitle);
    mMixListener->AddRightClickFunctionality(mMixAssignmentsCopyPaste);
    mMixListener->AddRightClickFunctionality(mSafeFreeze);
    mUi->mMixButton->installEventFilter(mMixListener);
}

// Making and removing links share one path, with only the unlink byte differing. A removal
// therefore names the same sources, targets and methods as the link it undoes, and a link added
// here is covered in both directions.
void cSimChannelStripWidget::LinkToSurface(bool unlinkFlag)
{
    const UBYTE unlink = unlinkFlag ? 1 : 0;
    // With no application running, the menus keep the clipboard they already have.
    if (cKivApplication* application = cKivApplication::ExistingInstance())
        SetClipboard(application->GetCopyPasteResetActionObject());
    const std::string dcaMuteLED = SurfaceObject(sSurfaceControlNames::kChannelDCAMuteLEDFormat);
    AddParameterLinkingCommand(dcaMuteLED.c_str(), cParameterMethod(kStateMethod), Name("DCA Led").c_str(),
                               cParameterMethod(kStateMethod), true, unlink, 1);

    // Without a bank switcher name only this block is left out; the keys, rotaries and fader are
    // still linked to the surface objects below.
    if (!mBankSwitcherName.empty()) {
        const char* switcher = mBankSwitcherName.c_str();
        const UWORD s = GetStripIndex();
        // The strip index selects the strip's parameter within each group: for strip 5, "Colour"
        // is linked to kColourMethod + 5.
        const auto linkFrom = [&](const char* suffix, UWORD method, bool bothDirections) {
            AddParameterLinkingCommand(switcher, cParameterMethod(method + s), Name(suffix).c_str(),
                                       cParameterMethod(kStateMethod), bothDirections, unlink, 1);
        };
        mStripTextDriver->Link(switcher, cParameterMethod(kStripTextMethod + s), unlink, 1);
        // Type, colour, modes and lower display are linked both ways. The icons and the peak LED
        // only display, so their links run one way.
        linkFrom("Strip Type", kStripTypeMethod, true);
        linkFrom("Colour", kColourMethod, true);
        linkFrom("DCA Icon", kDCAIconMethod, false);
        linkFrom("Peak Led", kPeakLEDMethod, false);
        linkFrom("Safe Icon", kSafeIconMethod, false);
        // The key and light links are made separately, each with its own method for this strip.
        mPreSwitchDriver->LinkSwitch(switcher, cParameterMethod(kPreSwitchMethod + s), unlink, 0);
        mPreSwitchDriver->LinkLED(switcher, cParameterMethod(kPreLEDMethod + s), unlink, 1);
        linkFrom("Pre Post Mode", kPrePostModeMethod, true);
        mOnSwitchDriver->LinkSwitch(switcher, cParameterMethod(kOnSwitchMethod + s), unlink, 0);
        mOnSwitchDriver->LinkLED(switcher, cParameterMethod(kOnLEDMethod + s), unlink, 1);
        linkFrom("On Mode", kOnModeMethod, true);
        linkFrom("Lower Display Type", kLowerDisplayTypeMethod, true);
    }

    mMuteWrapper->Link(SurfaceObject(sSurfaceControlNames::kChannelMuteSwitchFormat).c_str(),
                       cParameterMethod(kStateMethod), unlink, 1);
    mSelWrapper->Link(SurfaceObject(sSurfaceControlNames::kChannelSelectSwitchFormat).c_str(),
                      cParameterMethod(kStateMethod), unlink, 1);
    mMixWrapper->Link(SurfaceObject(sSurfaceControlNames::kChannelMixSwitchFormat).c_str(),
                      cParameterMethod(kStateMethod), unlink, 1);
    mPAFLWrapper->Link(SurfaceObject(sSurfaceControlNames::kChannelPAFLSwitchFormat).c_str(),
                       cParameterMethod(kStateMethod), unlink, 1);

    // The four rotaries are children of one surface object. Their numbers start at 1, so driver 0,
    // the gain, belongs to child 1.
    const std::string rotary = SurfaceObject(sSurfaceControlNames::kChannelRotaryFormat);
    for (int child = 0; child < 4; ++child) {
        const std::string childName = sSurfaceControlNames::RotaryChild(rotary.c_str(), child + 1);
        // The range link is made ahead of the value link, since a value has meaning only within
        // its range.
        mRotaryDrivers[child]->LinkRangeFrom(childName.c_str(), cParameterMethod(kRangeMethod), unlink);
        mRotaryDrivers[child]->LinkValueFrom(childName.c_str(), cParameterMethod(kStateMethod), unlink, true);
    }
    mFaderDriver->LinkValueFrom(SurfaceObject(sSurfaceControlNames::kMotorFaderFormat).c_str(),
                                cParameterMethod(kStateMethod), unlink, true);

    // The safe and freeze links stay whatever the byte says.
    if (!mBankSwitcherName.empty())
        mActionObject->LinkToBankSwitcher(mBankSwitcherName.c_str());
}

// Both copying menus get the same clipboard object. LinkToSurface takes it from the application,
// so strips linked this way share what was copied.
void cSimChannelStripWidget::SetClipboard(const std::shared_ptr<cCopyPasteResetActionObject>& clipboard)
{
    mChannelCopyPaste->SetClipboard(clipboard);
    mMixAssignmentsCopyPaste->SetClipboard(clipboard);
}

void cSimChannelStripWidget::UnlinkMeter()
{
    // A type of METER_TYPE_NONE means that no link is recorded, so repeated calls do nothing.
    if (mLinkedMeterPoint.mMeterType == METER_TYPE_NONE)
        return;
    // The link is removed with the point that was stored when it was made, because the channel's
    // present meter point may be a different one. Clearing the record afterwards prevents a second
    // removal.
    mUi->mMeter->LinkToMeterPoint(mLinkedMeterPoint, 1, false);
    mLinkedMeterPoint = sMeterPoint {};
}

void cSimChannelStripWidget::SetChannel(cChannel* channel)
{
    // The old link goes before the levels are cleared; otherwise the previous channel could fill
    // the meter again after the reset.
    UnlinkMeter();
    mUi->mMeter->ResetLevels();
    mUi->mMeter->SetStereo(false);
    // A null channel yields an empty key, so an unassigned strip takes the same way through the
    // code below and ends with its keys disabled.
    const sChannelStripKey key = channel != nullptr ? channel->GetChannelStripKey() : sChannelStripKey {};
    // DCA and MIDI slots get no meter link, yet their keys are still enabled below as long as
    // their key is not empty.
    if (channel && !key.IsEmpty() && channel->GetSlotType() != SLOT_DCA && channel->GetSlotType() != SLOT_MIDI) {
        const sMeterPoint point = channel->GetMainMeterPoint();
        if (point.mMeterType != METER_TYPE_NONE) {
            // The width is set before linking, so the meter already has the right number of sides
            // when levels arrive.
            mUi->mMeter->SetStereo(channel->IsStereo());
            mUi->mMeter->LinkToMeterPoint(point, 0, false);
            mLinkedMeterPoint = point;
        }
    }
    // The key decides and not the pointer: a channel with an empty key counts as no channel.
    const bool hasChannel = !key.IsEmpty();
    mUi->mMuteButton->setEnabled(hasChannel);
    mUi->mSelButton->setEnabled(hasChannel);
    mUi->mMixButton->setEnabled(hasChannel);
    // PAFL has a further condition: it stays disabled for mono wedge and stereo IEM strips even
    // when a channel is assigned.
    mUi->mPAFLButton->setEnabled(hasChannel && key.mStripType != STRIP_MONO_WEDGE && key.mStripType != STRIP_STEREO_IEM);
    cSimChannelStripBase::SetChannel(channel);
}

void cSimChannelStripWidget::SetRotaryFunction(UBYTE function)
{
    // The numbering is that of cRotaryFunctionSelectForm: 0 gain, 1 pan, 2 custom 1, 3 custom 2.
    // The rotaries share one place and one at most is visible; a number above 3 hides all four.
    // Hidden rotaries keep their links.
    mUi->mGainRotary->setVisible(function == 0);
    mUi->mPanRotary->setVisible(function == 1);
    mUi->mCustom1Rotary->setVisible(function == 2);
    mUi->mCustom2Rotary->setVisible(function == 3);
}

void cSimChannelStripWidget::SwitchPeakLEDOff()
{
    // Only the widget is switched off. The bank switcher's parameter is not touched, so its next
    // peak message can light the LED again.
    mUi->mPeakLed->SetLED(UBYTE(0));
}

void cSimChannelStripWidget::StripTextChanged(std::string text)
{
    // The bytes are read as Latin-1 and end at the first null character, because c_str is passed.
    // Longer names are cut to kNameCharacters.
    mUi->mChannelNameLabel->SetText(QString::fromLatin1(text.c_str()).left(kNameCharacters));
}

void cSimChannelStripWidget::ChannelStripTypeChanged(UBYTE type)
{
    mUi->mChannelTypeLabel->SetText(
        QString(cKivUIUtility::GetShortChannelTypeName(eChannelStripType(type), true)).left(kTypeCharacters));
}

void cSimChannelStripWidget::StripColourChanged(UBYTE colour)
{
    QColor fill;
    QColor text = kLightGrey;
    // Colour 0 is no backlight: a faint white with alpha 32 and light grey text. For the other
    // values the text follows the backlight: 4, 5 and 6 keep light grey, the rest take black.
    // Colour 3 thus gets black text and colour 5 light grey.
    if (colour == 0) {
        fill = QColor(255, 255, 255, 32);
    } else {
        fill = cKivUIUtility::GetLCDBacklightQColor(eLCDBacklightColours(colour));
        if (colour < 4 || colour > 6)
            text = QColor(0, 0, 0);
    }
    mUi->mLCDPanel->SetColour(fill);
    // The DCA and Safe captions are recoloured even while hidden, so they have the right colour
    // when they appear.
    for (cTextDisplay* label : { mUi->mChannelTypeLabel, mUi->mChannelNameLabel, mUi->mDCALabel, mUi->mSafeLabel })
        label->SetActiveColour(text);
}

void cSimChannelStripWidget::InDCAGroupChanged(UBYTE state)
{
    mUi->mDCALabel->setVisible(state != 0);
}

void cSimChannelStripWidget::SafeChanged(UBYTE state)
{
    mUi->mSafeLabel->setVisible(state != 0);
}

namespace {

// Mode 0 the normal key, 1 "All", 2 disabled without a label; other modes change nothing.
void ApplyKeyMode(cSwitchWidget* key, UBYTE mode, const QString& normalLabel, eSwitchStyle normalStyle,
                  eSwitchStyle allStyle)
{
    // Modes can follow one another in any order, so each known mode sets the enabled state,
    // caption and style together and leaves nothing from the mode before. Going from 1 to 2, for
    // instance, also takes the "All" style away.
    switch (mode) {
    case 0:
        key->setEnabled(true);
        key->SetLabelText(normalLabel);
        key->SetStyle(normalStyle);
        break;
    case 1:
        key->setEnabled(true);
        key->SetLabelText(QStringLiteral("All"));
        key->SetStyle(allStyle);
        break;
    case 2:
        key->setEnabled(false);
        key->SetLabelText(QString());
        key->SetStyle(normalStyle);
        break;
    default:
        break;
    }
}

} // namespace

void cSimChannelStripWidget::PrePostModeChanged(UBYTE mode)
{
    // Only the caption, style and enabled state change here; whether the key is lit still comes
    // through mPreSwitchDriver.
    ApplyKeyMode(mUi->mPreSwitch, mode, QStringLiteral("Pre"), SURFACE_PRE_POST_STYLE, SURFACE_PRE_POST_ON_STYLE);
    update();
}

void cSimChannelStripWidget::OnModeChanged(UBYTE mode)
{
    ApplyKeyMode(mUi->mOnSwitch, mode, QStringLiteral("On"), SURFACE_MIX_ASSIGN_STYLE, SURFACE_MIX_ASSIGN_ON_STYLE);
    update();
}

void cSimChannelStripWidget::LowerDisplayTypeChanged(UBYTE type)
{
    // Disabling the container disables the rotaries inside it as well. Which of them is visible
    // remains the decision of SetRotaryFunction.
    mUi->mMultiRotaryContainer->setEnabled(type != 0);
}

void cSimChannelStripWidget::SelButtonPressed()
{
    // The state is read after the press has changed it, so 0 means that the press switched Sel
    // off, and the window is told only about a selection.
    if (mUi->mSelButton->GetState() == 0)
        return;
    if (cEditorGUIDialog* window = cEditorGUIDialog::Current())
        window->SurfaceSelButtonPressed();
}

bool cSimChannelStripWidget::eventFilter(QObject* watched, QEvent* event)
{
    // Qt delivers the second press of a quick pair as a double click. Without that type in the
    // test, every other click of a fast series on the display would be lost.
    if (watched != mUi->mLCDPanel
        || (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonDblClick))
        return cSimChannelStripBase::eventFilter(watched, event);
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() == Qt::LeftButton) {
        cSwitchWidget* sel = mUi->mSelButton;
        // With Sel disabled the click changes nothing, but it is still consumed by the return
        // below.
        if (sel->isEnabled()) {
            // The display toggles the key itself: 0 becomes 1 and any other state becomes 0.
            // SelButtonPressed must come afterwards, as it reads the new state.
            sel->SetState(sel->GetState() == 0 ? 1 : 0);
            SelButtonPressed();
        }
        return true;
    }
    // Right clicks go to the listener of the Sel key, so the display opens the same channel menu.
    if (mouse->button() == Qt::RightButton)
        return mChannelListener->eventFilter(watched, event);
    return cSimChannelStripBase::eventFilter(watched, event);
}

void cSimChannelStripWidget::paintEvent(QPaintEvent*)
{
    // The strip paints nothing of its own unless its layer is frozen; a change of that state
    // triggers the repaint through FreezeInLayerChanged.
    if (!mActionObject || !mActionObject->IsFrozen())
        return;
    QPainter painter(this);
    cDrawingUtility::SetHighQualityRenderHints(&painter);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kFreezeColour);
    // The tint leaves one pixel free at each side and covers y 42 to 457. Qt paints a parent
    // before its children, so it lies behind the keys and rotaries and does not cover them.
    painter.drawRoundedRect(QRectF(1, 42, width() - 2, 415), 5, 5, Qt::AbsoluteSize);
}
