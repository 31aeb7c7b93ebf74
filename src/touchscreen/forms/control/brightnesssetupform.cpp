/*
 * Builds two rotaries, ties each to a driver holding a continuous controller value, and links the
 * drivers to the brightness parameters by object name. From then on values travel through the
 * links, with no change handler here. The one operation on request sends the touch-screen rotary's
 * present value again and then asks for its connection to the external controller. The constructor
 * must make rotaries, drivers and links in that order, since each step uses what the one before it
 * made.
 */
#include "touchscreen/forms/control/brightnesssetupform.h"

#include "model/surface/ledbrightnessparameters.h"
#include "net/core/continuouscontroller.h"
#include "net/core/continuouscontrollerdriver.h"
#include "net/core/netobject.h"
#include "net/core/registryrouter.h"
#include "net/core/systembuilder.h"
#include "touchscreen/forms/control/controlformhelpers.h"
#include "ui/constants/styles.h"
#include "ui/controls/externalcontrollermanagerbase.h"
#include "ui/controls/rotarywidget.h"
#include "ui/controls/usercontroldriverwrapper.h"
#include "ui/controls/vxccvalueinterpreterqobject.h"
#include "ui/widgets/labeledcomponent.h"
#include "ui_brightnesssetupform.h"

#include <QByteArray>

using controlforms::kSendCurrentValue;

namespace {

using brightness = sLEDBrightnessParameters;
constexpr auto& kBrightnessName = brightness::kObjectName;
constexpr cParameterMethod kControllerValueMethod = M_CONTINUOUS_CONTROLLER_VALUE;
// Both lower limits are above zero, so neither rotary reaches 0; the touch screen already stops at
// 5.
constexpr UWORD kLowestLEDBrightness = 1;
constexpr UWORD kLowestTouchscreenBrightness = 5;
constexpr UWORD kHighestBrightness = 99;

cRotaryWidget* MakeRotary(QWidget* page, cLabeledComponent* component, const QString& caption)
{
    auto* rotary = new cRotaryWidget(page);
    rotary->SetSizeClass(0);
    component->Setup(caption, &FC_SWIS_BLKCN_12_255_255_255, rotary, 2, 0);
    return rotary;
}

cUserControlDriverWrapper* MakeDriver(cRotaryWidget* rotary, const char* which, UWORD lowest)
{
    // The local array keeps the joined text alive during the constructor call below. "TFT" gives
    // "TFT LED Brightness Rotary"; the two names must differ because the links tell the drivers
    // apart by name.
    const QByteArray name = QByteArray(which) + " LED Brightness Rotary";
    auto* driver = new cUserControlDriverWrapper(CC_FORMAT_0_0, rotary, name.constData(), lowest, kHighestBrightness, 0,
                                                 cExternalControllerManagerBase::GetInstalled(),
                                                 eControlRepresentation::LINEAR);
    // The rotary becomes the driver's parent, so the driver is deleted with it and the page needs
    // no delete of its own.
    driver->setParent(rotary);
    return driver;
}

const char* NameOf(const cUserControlDriverWrapper* driver)
{
    const cNetObject* object = driver->GetNetObject();
    return object != nullptr ? object->GetObjectName() : "";
}

} // namespace

cBrightnessSetupForm::cBrightnessSetupForm(QWidget* parent)
    : cFormBase(parent)
    , mUi(std::make_unique<Ui_cBrightnessSetupForm>())
{
    SetHelpLinks(QStringLiteral("Brightness"));
    mUi->setupUi(this);
    mLEDLCDRotary = MakeRotary(this, mUi->mLEDLCDRotary, tr("LEDs / Strip LCDs"));
    mTFTRotary = MakeRotary(this, mUi->mTFTRotary, tr("Touchscreen"));
    mLEDLCDDriver = MakeDriver(mLEDLCDRotary, "LED LCD", kLowestLEDBrightness);
    mTFTDriver = MakeDriver(mTFTRotary, "TFT", kLowestTouchscreenBrightness);

    const char* ledLCD = NameOf(mLEDLCDDriver);
    const char* tft = NameOf(mTFTDriver);
    // One rotary serves three LED parameters. The link that starts from the stored P_LED_1 is made
    // first, so the rotary has that value before the links that start from the rotary pass it to
    // P_LED_0 and P_LED_2.
    AddParameterLinkingCommand(kBrightnessName, brightness::Method(brightness::P_LED_1), ledLCD,
                               cParameterMethod(kControllerValueMethod), true, 0, kSendCurrentValue);
    AddParameterLinkingCommand(ledLCD, cParameterMethod(kControllerValueMethod), kBrightnessName,
                               brightness::Method(brightness::P_LED_0), true, 0, kSendCurrentValue);
    AddParameterLinkingCommand(ledLCD, cParameterMethod(kControllerValueMethod), kBrightnessName,
                               brightness::Method(brightness::P_LED_2), true, 0, kSendCurrentValue);
    AddParameterLinkingCommand(kBrightnessName, brightness::Method(brightness::P_TOUCH_SCREEN), tft,
                               cParameterMethod(kControllerValueMethod), true, 0, kSendCurrentValue);
}

cBrightnessSetupForm::~cBrightnessSetupForm() = default;

void cBrightnessSetupForm::ActivateTouchscreenRotary()
{
    cVXCCValueInterpreterQObject* interpreter = mTFTDriver->GetValueInterpreter();
    cContinuousControllerDriver* driver = mTFTDriver->GetCCDriver();
    // With either part absent nothing is posted and no connection is requested.
    if (interpreter == nullptr || driver == nullptr)
        return;
    UWORD value = 0;
    {
        // The driver's value is what the rotary shows, also before the GUI thread has caught up.
        cRegistryLocker locker;
        value = driver->GetValue();
    }
    // The registry lock ended with the block above and is not held while posting. A rotary at 40
    // posts 40 again, so its position does not change.
    mTFTDriver->PostContinuousControllerValue(value);
    interpreter->ConnectionRequested();
}
