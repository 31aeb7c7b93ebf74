#include "editor/unit/unitstandins.h"

#include "net/core/errorreport.h"
#include "net/core/systembuilder.h"

namespace vxunit {

cParameterEcho::cParameterEcho(const char* name, const char* watchedName, const std::vector<UWORD>& methods,
                               const char* label)
    : cNetObject(name, 0, false, false)
    , mWatchedName(watchedName)
    , mLabel(label)
{
    const UBYTE sendCurrentValue = mLabel == "CURRENT" ? 1 : 0;
    for (UWORD method : methods)
        AddOptionalParameterLinkingCommand(watchedName, cParameterMethod(method), name, cParameterMethod(method), false,
                                           0, sendCurrentValue);
}

cParameterEcho::~cParameterEcho()
{
    Unregister();
}

void cParameterEcho::EntrypointMessage(cVXNetMessage& message)
{
    if (message.GetMethod() < kFirstParameterMethod) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    const QByteArray value(reinterpret_cast<const char*>(message.GetPayloadPointer(0)), message.GetLength());
    PrintLine(mLabel + ' ' + mWatchedName.c_str() + " 0x" + QByteArray::number(message.GetMethod(), 16) + " "
              + value.toHex() + " " + QByteArray::number(message.GetConnectionId()));
}

} // namespace vxunit
