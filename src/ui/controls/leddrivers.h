// LED drivers. cLEDDriverQObject re-emits every LED state that arrives (also a repeated one) as
// StateChanged(UBYTE); cLEDWidgetDriver sets an LED widget directly. Both are linked one way,
// from the model's state parameter, with its present state sent at once. States arrive on the
// pump: StateChanged reaches GUI receivers queued; the LED widget only stores and repaints later.
#pragma once

#include "net/core/ledbasedriver.h"
#include "net/core/parameteraddress.h"

#include <QObject>
#include <QWidget>
#include <string>

// What the LED driver needs of an LED widget: the widget library's LED derives from it.
// SetLED(UBYTE) is called on the message pump and must only store, emit and repaint later.
class cLEDControl : public QWidget
{
    Q_OBJECT

public:
    explicit cLEDControl(QWidget* parent = nullptr);
    ~cLEDControl() override;

    virtual void SetLED(UBYTE state) = 0;
};

// Queues a link from the source's parameter to an LED object's state, one way, the present
// state sent at once; a non-zero unlink removes it.
void LinkLEDObject(const cLEDBaseDriver& driver, const char* sourceObject, cParameterMethod sourceMethod, UBYTE unlink);

class cLEDDriverQObject : public QObject, public cLEDBaseDriver
{
    Q_OBJECT

public:
    cLEDDriverQObject(const std::string& objectName, QObject* parent);
    ~cLEDDriverQObject() override;

    void NewLEDState(UBYTE state) override;
    void Link(const char* sourceObject, cParameterMethod sourceMethod, UBYTE unlink)
    {
        LinkLEDObject(*this, sourceObject, sourceMethod, unlink);
    }
    UBYTE GetLastState() const { return mLastState; }

signals:
    void StateChanged(UBYTE state);

private:
    UBYTE mLastState = 0;
};

class cLEDWidgetDriver : public cLEDBaseDriver
{
public:
    // The widget takes the name as its object name.
    cLEDWidgetDriver(cLEDControl* led, const char* objectName);
    ~cLEDWidgetDriver() override;

    void NewLEDState(UBYTE state) override;
    void Link(const char* sourceObject, cParameterMethod sourceMethod, UBYTE unlink)
    {
        LinkLEDObject(*this, sourceObject, sourceMethod, unlink);
    }

private:
    cLEDControl* mLED;
};
