// An LED of the simulated surface (strip or section): the state arriving on the pump is stored in
// the LED widget, which repaints later on the GUI thread. Linked one way from the model's LED,
// its present state sent at once.
#pragma once

#include "net/core/ledbasedriver.h"
#include "net/core/parameteraddress.h"
#include "ui/controls/leddrivers.h"
#include "ui/widgets/ledwidget.h"

#include <QPointer>

class cSimStripLEDDriver : public cLEDBaseDriver
{
public:
    cSimStripLEDDriver(cLEDWidget* led, const char* name)
        : cLEDBaseDriver(name)
        , mLED(led)
    {
    }
    ~cSimStripLEDDriver() override { DestroyAudioObject(); }

    void NewLEDState(UBYTE state) override
    {
        if (mLED)
            mLED->SetLED(state);
    }
    void Link(const char* sourceObject, cParameterMethod sourceMethod, UBYTE unlink)
    {
        LinkLEDObject(*this, sourceObject, sourceMethod, unlink);
    }

private:
    QPointer<cLEDWidget> mLED;
};
