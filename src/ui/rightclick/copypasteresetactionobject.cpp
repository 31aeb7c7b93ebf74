#include "ui/rightclick/copypasteresetactionobject.h"

#include "net/core/registryrouter.h"
#include "net/core/systembuilder.h"

cCopyPasteResetActionObject::cCopyPasteResetActionObject(const char* name)
    : cNetObject(name, kNumberOfParameters, false, false)
{
    // Copy, paste and reset are commands, each one acts again; the manager's answer that a copy was
    // done is its reply.
    MarkParameterKinds({ { IndexOf(kCopyMethod), kNumberOfParameters } });
    for (cParameterMethod method : { kCopyMethod, kPasteMethod, kResetMethod })
        AddParameterLinkingCommand(mObjectName, method, kManagerName, method, false, 0, 0);
    AddParameterLinkingCommand(kManagerName, kCopiedMethod, mObjectName, kCopiedMethod, false, 0, 0);
}

cCopyPasteResetActionObject::~cCopyPasteResetActionObject()
{
    cRegistryLocker locker;
    Unregister();
}

void cCopyPasteResetActionObject::Command(cParameterMethod method, eCopyPasteResetTarget target, sChannelStripKey key)
{
    mLastKey.store(key);
    cRegistryLocker locker;
    cVXNetMessage message;
    PrepareInform(message, method, 3);
    message.SetSource(kNoHandle);
    message.SetUBYTE(UBYTE(target), 0);
    message.SetUBYTE(UBYTE(key.mStripType), 1);
    message.SetUBYTE(key.mStripNumber, 2);
    InformEvent(message);
}

void cCopyPasteResetActionObject::EntrypointMessage(cVXNetMessage& message)
{
    if (message.GetMethod() != kCopiedMethod) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    // A short answer, or one that reports anything but a copy, leaves the copied target alone.
    if (message.HasBytes(0, 2) && message.GetUBYTE(0) == 1)
        mCopiedTarget.store(message.GetUBYTE(1));
}
