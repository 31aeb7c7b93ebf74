/*
 * Splits one key into two network objects. Widget signals go to the held switch driver, whose
 * state the tick reads, while state changes of the LED driver come back and set the widget's
 * light. The two paths meet only in the model, through the links made with LinkSwitch and LinkLED.
 */
#include "editor/surfacesim/decoupledswitchleddriver.h"

#include "net/core/ledobject.h"
#include "net/core/switchobject.h"
#include "net/core/registryrouter.h"
#include "net/core/systembuilder.h"
#include "ui/controls/leddrivers.h"
#include "ui/switches/switchwidget.h"
#include "ui/switches/switchwidgetdriver.h"

#include <atomic>

// The switch side: the tick reads 1 once after any press, also when the key is already up again.
class cDecoupledSwitchLEDDriver::cHeldSwitchDriver : public cSwitchWidgetDriver
{
public:
    explicit cHeldSwitchDriver(const char* name)
        : cSwitchWidgetDriver(name, nullptr, nullptr)
    {
    }

    void Press()
    {
        // The flag goes up before the state, so a tick that falls between the two lines already
        // reports the press.
        mPressPending = true;
        SetControlState(1);
    }
    void Release() { SetControlState(0); }

    UBYTE GetSwitchState() override
    {
        // Reading and clearing are one atomic step, so a press is reported by one read only.
        // Pressed and released between two ticks, the key reads 1 and then 0; two such presses
        // before a tick give a single 1.
        if (mPressPending.exchange(false))
            return 1;
        return cSwitchWidgetDriver::GetSwitchState();
    }

private:
    std::atomic<bool> mPressPending { false };
};

cDecoupledSwitchLEDDriver::cDecoupledSwitchLEDDriver(cSwitchWidget* widget, const std::string& baseName)
    : QObject(nullptr)
    , mWidget(widget)
    , mSwitchName(baseName + " Decupld Switch Drv")
    , mLEDName(baseName + " Decupld LED Drv")
{
    // The widget may be null: both drivers are still made and can be linked, and LED changes are
    // then dropped.
    if (widget) {
        widget->SetPassive(true);
        connect(widget, &cSwitchWidget::Pressed, this, &cDecoupledSwitchLEDDriver::SwitchWidgetPressed);
        connect(widget, &cSwitchWidget::Released, this, &cDecoupledSwitchLEDDriver::SwitchWidgetReleased);
    }
    {
        cRegistryLocker lock;
        mSwitchDriver = new cHeldSwitchDriver(mSwitchName.c_str());
        mLEDDriver = new cLEDDriverQObject(mLEDName, nullptr);
    }
    connect(mLEDDriver, &cLEDDriverQObject::StateChanged, this, &cDecoupledSwitchLEDDriver::LEDDriverStateChanged);
}

cDecoupledSwitchLEDDriver::~cDecoupledSwitchLEDDriver()
{
    cRegistryLocker lock;
    delete mSwitchDriver;
    delete mLEDDriver;
}

cSwitchWidgetDriver* cDecoupledSwitchLEDDriver::GetSwitchDriver() const
{
    // Defined here because the conversion to the base class needs the complete cHeldSwitchDriver,
    // which the header only declares.
    return mSwitchDriver;
}

void cDecoupledSwitchLEDDriver::LinkSwitch(const char* sourceObject, cParameterMethod sourceMethod, UBYTE unlink,
                                           UBYTE sendCurrentValue)
{
    // The true makes this link work both ways; LinkLED passes false, so the light never writes
    // back to its source.
    AddParameterLinkingCommand(sourceObject, sourceMethod, mSwitchName.c_str(), M_SWITCH_STATE, true, unlink,
                               sendCurrentValue);
}

void cDecoupledSwitchLEDDriver::LinkLED(const char* sourceObject, cParameterMethod sourceMethod, UBYTE unlink,
                                        UBYTE sendCurrentValue)
{
    AddParameterLinkingCommand(sourceObject, sourceMethod, mLEDName.c_str(), M_LED_STATE, false, unlink,
                               sendCurrentValue);
}

void cDecoupledSwitchLEDDriver::SwitchWidgetPressed()
{
    mSwitchDriver->Press();
}

void cDecoupledSwitchLEDDriver::SwitchWidgetReleased()
{
    mSwitchDriver->Release();
}

void cDecoupledSwitchLEDDriver::LEDDriverStateChanged(UBYTE state)
{
    // The widget belongs to someone else and may be deleted first; the QPointer is null from then
    // on.
    if (mWidget)
        mWidget->SetState(state);
}
