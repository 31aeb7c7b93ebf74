/*
 * Keeps a copy of the unit's preamp flags, fed by the parameter links that the constructor
 * requests. EntrypointMessage stores an incoming flag, tells the listener, then passes the flag to
 * the subscribers. This order lets a listener read the new flag back.
 */
#include "net/identity/preampoptiondiscovery.h"

#include "net/core/convert.h"
#include "net/core/errorreport.h"
#include "net/core/systembuilder.h"

#include <cstdio>

cPreAmpOptionDiscovery::cPreAmpOptionDiscovery(const char* prefix, cPreAmpOptionListener* listener)
    : cNetObject(kObjectName, kNumberOfParameters, false, false)
    , mListener(listener)
{
    // The 48 options are values: no events.
    MarkParameterKinds();
    mOptions.fill(true);
    char source[sParameterLinkingCommand::kPathSize];
    std::snprintf(source, sizeof source, "%s%s", prefix ? prefix : "", kSourceName);
    // Option i at the source feeds option i here, as both ends use the same method number.
    for (UWORD i = 0; i < kNumberOfParameters; ++i)
        AddParameterLinkingCommand(source, MethodOf(cParameterIndex(i)), kObjectName, MethodOf(cParameterIndex(i)),
                                   false, 0, 0xFF);
}

cPreAmpOptionDiscovery::~cPreAmpOptionDiscovery()
{
    Unregister();
}

void cPreAmpOptionDiscovery::EntrypointMessage(cVXNetMessage& message)
{
    const UWORD method = message.GetMethod();
    if (method < kFirstParameterMethod || method >= MethodOf(cParameterIndex(kNumberOfParameters))) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    // An empty message leaves the stored flag as it was.
    if (message.GetLength() < 1) {
        VX_REPORT_ERROR("PreAmp Option Discovery: option 0x%X without a value dropped", method);
        return;
    }
    // The range test above limits the index to 0-47, so it fits a byte and the array.
    const UBYTE input = static_cast<UBYTE>(IndexOf(cParameterMethod(method)));
    mOptions[input] = UBYTEToBool(message.GetUBYTE(0));
    if (mListener)
        mListener->PreAmpOptionChanged(input);
    // The others are told the option as kept: one byte, 0 or 1.
    message.SetLength(1);
    message.SetUBYTE(BoolToUBYTE(mOptions[input]), 0);
    InformValue(message, &message);
}
