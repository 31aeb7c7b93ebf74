/*
 * Turns a received state byte into one of two exponents for the interpreter. The constructor
 * requests the off exponent, Link feeds later states in, and EntrypointMessage acts only when the
 * byte changes.
 */
#include "ui/controls/vxccexponentswitcher.h"

#include "net/core/errorreport.h"
#include "net/core/netmethods.h"
#include "net/core/systembuilder.h"
#include "ui/controls/vxccvalueinterpreterqobject.h"

namespace {

constexpr cParameterMethod kStateMethod = kFirstParameterMethod;
constexpr UWORD kNumberOfParameters = 2;

} // namespace

cVXCCExponentSwitcher::cVXCCExponentSwitcher(const char* objectName, cVXCCValueInterpreterQObject* interpreter,
                                             double exponentOff, double exponentOn, QObject* parent)
    : QObject(parent)
    , cNetObject(objectName, kNumberOfParameters, false, false)
    , mInterpreter(interpreter)
    , mExponentOff(exponentOff)
    , mExponentOn(exponentOn)
{
    MarkParameterKinds();
    if (mInterpreter) {
        mInterpreter->ThreadSafeSetExponent(mExponentOff);
        // Direct, so the pointer is cleared while the interpreter is being destroyed; a queued
        // call would leave it dangling until the event loop ran.
        QObject::connect(mInterpreter, &QObject::destroyed, this, [this] { mInterpreter = nullptr; },
                         Qt::DirectConnection);
    }
}

cVXCCExponentSwitcher::~cVXCCExponentSwitcher()
{
    Unregister();
}

void cVXCCExponentSwitcher::Link(const char* sourceObjectName, cParameterMethod sourceMethod, UBYTE unlink)
{
    AddParameterLinkingCommand(sourceObjectName, sourceMethod, GetObjectName(), cParameterMethod(kStateMethod), false,
                               unlink, 1);
}

void cVXCCExponentSwitcher::EntrypointMessage(cVXNetMessage& message)
{
    if (message.GetMethod() != kStateMethod) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (message.GetLength() < 1) {
        VX_REPORT_ERROR("Exponent switcher \"%s\": state message without payload", GetObjectName());
        return;
    }
    const UBYTE state = message.GetUBYTE(0);
    // mState starts at 0 with the off exponent already requested, so a first 0 needs no action.
    // Bytes are compared raw: 1 followed by 2 requests the on exponent again.
    if (state == mState)
        return;
    mState = state;
    if (mInterpreter)
        mInterpreter->ThreadSafeSetExponent(mState != 0 ? mExponentOn : mExponentOff);
}
