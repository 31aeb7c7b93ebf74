// A network object that follows a boolean model parameter (a preamp pad, for one) and switches a
// value interpreter between two exponents, so that a shown value follows the switch: with the
// dB-with-offset format, exponents 0 and -5120 show a gain 20 dB lower while the pad is in.
// Its parameter 0x1000 takes the state (one byte); 0 selects the "off" exponent, anything else
// the "on" one. It answers nothing. An interpreter that goes first (a page's children go one by
// one, the control with its driver may go before the switcher) is forgotten: it is deleted under
// the registry lock, and the switcher reads it only under that lock, on the message pump.
#pragma once

#include "net/core/netobject.h"
#include "net/core/parameteraddress.h"

#include <QObject>

class cVXCCValueInterpreterQObject;

class cVXCCExponentSwitcher : public QObject, public cNetObject
{
public:
    // Registers the object under the name and sets the interpreter's exponent to `exponentOff`.
    // Made like every network object of the pages: under the registry lock.
    cVXCCExponentSwitcher(const char* objectName, cVXCCValueInterpreterQObject* interpreter, double exponentOff,
                          double exponentOn, QObject* parent);
    ~cVXCCExponentSwitcher() override;

    // Queues a link from the source object's parameter to the switcher's 0x1000, with the
    // source's current value sent once linked; a non-zero `unlink` removes that link.
    void Link(const char* sourceObjectName, cParameterMethod sourceMethod, UBYTE unlink);

    void EntrypointMessage(cVXNetMessage& message) override;

    UBYTE GetState() const { return mState; }
    cVXCCValueInterpreterQObject* GetInterpreter() const { return mInterpreter; }

private:
    cVXCCValueInterpreterQObject* mInterpreter;
    UBYTE mState = 0;
    double mExponentOff;
    double mExponentOn;
};
