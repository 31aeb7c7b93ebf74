/*
 * Holds the safe and frozen flags of one strip and keeps them in step with the bank switcher. A
 * user's choice enters through SetSafe or SetFreezeInLayer and is sent, stored and signalled; a
 * value from the network enters through EntrypointMessage and is stored and signalled too.
 * ResetFrozenStrips sends a bare command and leaves the frozen flag as it is.
 */
#include "ui/rightclick/safesfreezeinlayersactionobject.h"

#include "net/core/convert.h"
#include "net/core/registryrouter.h"
#include "net/core/systembuilder.h"

cSafesFreezeInLayersActionObject::cSafesFreezeInLayersActionObject(const char* name, UBYTE stripIndex)
    : QObject(nullptr)
    , cNetObject(name, kNumberOfParameters, false, false)
    , mStripIndex(stripIndex)
{
    // Resetting the frozen strips is a command; the safe and frozen flags are values.
    MarkParameterKinds({ { IndexOf(kResetFrozenMethod) } });
}

cSafesFreezeInLayersActionObject::~cSafesFreezeInLayersActionObject()
{
    // Unregistering is done under the registry lock, while the members and bases still exist.
    cRegistryLocker locker;
    Unregister();
}

void cSafesFreezeInLayersActionObject::Send(cParameterMethod method, const UBYTE* value)
{
    cRegistryLocker locker;
    cVXNetMessage message;
    PrepareInform(message, method, value != nullptr ? 1 : 0);
    message.SetSource(kNoHandle);
    // No value means a command, which goes out as an event with an empty payload; a flag goes out
    // as a value of one byte.
    if (value == nullptr) {
        InformEvent(message);
        return;
    }
    message.SetUBYTE(*value, 0);
    InformValue(message);
}

void cSafesFreezeInLayersActionObject::SetSafe(bool safe)
{
    const UBYTE value = BoolToUBYTE(safe);
    Send(kSafeMethod, &value);
    mSafe.store(safe);
    emit SafesChanged(safe);
}

void cSafesFreezeInLayersActionObject::SetFreezeInLayer(bool frozen)
{
    const UBYTE value = BoolToUBYTE(frozen);
    Send(kFreezeMethod, &value);
    mFrozen.store(frozen);
    emit FreezeInLayerChanged(frozen);
}

void cSafesFreezeInLayersActionObject::ResetFrozenStrips()
{
    Send(kResetFrozenMethod, nullptr);
}

void cSafesFreezeInLayersActionObject::LinkToBankSwitcher(const char* bankSwitcherName)
{
    // Without a name the reset link to the manager is not made either.
    if (bankSwitcherName == nullptr)
        return;
    // The bank switcher's methods are counted up from a base by strip: strip index 3 is linked to
    // kBankSwitcherSafeMethod + 3.
    AddParameterLinkingCommand(bankSwitcherName, kBankSwitcherSafeMethod + mStripIndex, mObjectName, kSafeMethod, true,
                               0, 1);
    AddParameterLinkingCommand(bankSwitcherName, kBankSwitcherFreezeMethod + mStripIndex, mObjectName, kFreezeMethod,
                               true, 0, 1);
    AddParameterLinkingCommand(mObjectName, kResetFrozenMethod, kManagerName, kManagerResetFrozenMethod, false, 0, 0);
}

void cSafesFreezeInLayersActionObject::EntrypointMessage(cVXNetMessage& message)
{
    const UWORD method = message.GetMethod();
    if (method != kSafeMethod && method != kFreezeMethod) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    // A message without its one byte changes no flag and emits nothing.
    if (!message.HasBytes(0, 1))
        return;
    // Kept as the value last told, so that the user's next choice is told even when it goes back
    // to what this object told before.
    InformValue(cParameterMethod(message.GetMethod()), message.GetPayloadPointer(0), 1, &message);
    const bool value = UBYTEToBool(message.GetUBYTE(0));
    if (method == kSafeMethod) {
        mSafe.store(value);
        emit SafesChanged(value);
    } else {
        mFrozen.store(value);
        emit FreezeInLayerChanged(value);
    }
}
