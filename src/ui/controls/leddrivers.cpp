/*
 * Brings LED states from model parameters to Qt. LinkLEDObject queues the link that feeds a
 * driver's LED object, and NewLEDState then passes the state on as a signal or to the widget.
 */
#include "ui/controls/leddrivers.h"

#include "net/core/errorreport.h"
#include "net/core/ledobject.h"
#include "net/core/systembuilder.h"

cLEDControl::cLEDControl(QWidget* parent)
    : QWidget(parent)
{
}

cLEDControl::~cLEDControl() = default;

void LinkLEDObject(const cLEDBaseDriver& driver, const char* sourceObject, cParameterMethod sourceMethod, UBYTE unlink)
{
    if (!driver.GetAudioObject()) {
        VX_REPORT_ERROR("Link: the LED driver has no LED object");
        return;
    }
    AddParameterLinkingCommand(sourceObject, sourceMethod, driver.GetAudioObject()->GetObjectName(), M_LED_STATE, false,
                               unlink, 1);
}

cLEDDriverQObject::cLEDDriverQObject(const std::string& objectName, QObject* parent)
    : QObject(parent)
    , cLEDBaseDriver(objectName.c_str())
{
}

cLEDDriverQObject::~cLEDDriverQObject()
{
    // Must happen before this class's part is gone, since NewLEDState uses its members.
    DestroyAudioObject();
}

void cLEDDriverQObject::NewLEDState(UBYTE state)
{
    // Stored before the signal, so a directly connected receiver that calls GetLastState sees the
    // new state.
    mLastState = state;
    emit StateChanged(state);
}

cLEDWidgetDriver::cLEDWidgetDriver(cLEDControl* led, const char* objectName)
    : cLEDBaseDriver(objectName)
    , mLED(led)
{
    mLED->setObjectName(QString::fromLatin1(objectName));
}

cLEDWidgetDriver::~cLEDWidgetDriver()
{
    DestroyAudioObject();
}

void cLEDWidgetDriver::NewLEDState(UBYTE state)
{
    mLED->SetLED(state);
}
