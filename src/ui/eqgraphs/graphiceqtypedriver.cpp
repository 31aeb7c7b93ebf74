/*
 * Hands the one-byte type parameter to GEQTypeChanged, leaves other messages to cNetObject, and
 * maps a type to a fader style through one formula shared by three static functions.
 */
#include "ui/eqgraphs/graphiceqtypedriver.h"

#include "net/core/errorreport.h"

namespace {

// The touch-screen style of a type; the editor's is one more, the overview's two more.
UBYTE FaderStyle(eGEQType type, int screen)
{
    int typeIndex = type;
    if (typeIndex > GEQ_HYBRID) {
        VX_REPORT_ERROR("UnhandledGEQType");
        typeIndex = GEQ_CONSTANT_Q;
    }
    // Each type owns three consecutive styles, starting at 3: type 3 with screen 2 gives 3 + 9 + 2
    // = 14.
    return UBYTE(3 + 3 * typeIndex + screen);
}

} // namespace

cGraphicEQTypeDriver::cGraphicEQTypeDriver(const char* name)
    : cNetObject(name, 1, false, false)
{
    MarkParameterKinds();
}

cGraphicEQTypeDriver::~cGraphicEQTypeDriver()
{
    Unregister();
}

void cGraphicEQTypeDriver::EntrypointMessage(cVXNetMessage& message)
{
    if (message.GetMethod() != kTypeMethod) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    // Byte 0 is read below, so an empty message is reported and dropped first.
    if (message.GetLength() < 1) {
        VX_REPORT_ERROR("\"%s\": type message of %d bytes", GetObjectName(), message.GetLength());
        return;
    }
    GEQTypeChanged(eGEQType(message.GetUBYTE(0)));
}

UBYTE cGraphicEQTypeDriver::GetFaderStyleFromGEQType(eGEQType type)
{
    return FaderStyle(type, 0);
}

UBYTE cGraphicEQTypeDriver::GetEditorFaderStyleFromGEQType(eGEQType type)
{
    return FaderStyle(type, 1);
}

UBYTE cGraphicEQTypeDriver::GetOverviewFaderStyleFromGEQType(eGEQType type)
{
    return FaderStyle(type, 2);
}
