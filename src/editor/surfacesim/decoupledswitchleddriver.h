// A switch widget whose light is not its own state: its presses and releases go to one network
// switch object ("<base> Decupld Switch Drv": 1 while held, 0 otherwise) and it shows the state of
// a separate LED object ("<base> Decupld LED Drv"). The widget is made passive, so a press never
// lights the key by itself; the key lights when the model drives the LED.
//
// A press that is released before the next action tick still reaches the model: the switch side
// holds 1 until a tick has sent it, then reports the key's real state.
//
// GUI thread. The drivers are created and deleted under the registry lock. The owner deletes the
// object (it has no Qt parent) and makes and removes the links.
#pragma once

#include "net/core/parameteraddress.h"
#include "net/core/vxtypes.h"

#include <QObject>
#include <QPointer>
#include <memory>
#include <string>

class cLEDDriverQObject;
class cSwitchWidget;
class cSwitchWidgetDriver;

class cDecoupledSwitchLEDDriver : public QObject
{
    Q_OBJECT
public:
    cDecoupledSwitchLEDDriver(cSwitchWidget* widget, const std::string& baseName);
    ~cDecoupledSwitchLEDDriver() override;

    // Both directions between the source's parameter and the switch object's state.
    void LinkSwitch(const char* sourceObject, cParameterMethod sourceMethod, UBYTE unlink, UBYTE sendCurrentValue);
    // One way, from the source's parameter to the LED object's state.
    void LinkLED(const char* sourceObject, cParameterMethod sourceMethod, UBYTE unlink, UBYTE sendCurrentValue);

    const std::string& GetSwitchName() const { return mSwitchName; }
    const std::string& GetLEDName() const { return mLEDName; }
    cSwitchWidgetDriver* GetSwitchDriver() const;
    cLEDDriverQObject* GetLEDDriver() const { return mLEDDriver; }

public slots:
    void SwitchWidgetPressed();
    void SwitchWidgetReleased();
    void LEDDriverStateChanged(UBYTE state);

private:
    class cHeldSwitchDriver;

    QPointer<cSwitchWidget> mWidget;
    cHeldSwitchDriver* mSwitchDriver = nullptr;
    cLEDDriverQObject* mLEDDriver = nullptr;
    std::string mSwitchName;
    std::string mLEDName;
};
