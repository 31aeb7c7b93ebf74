// The network side of one simulated strip's "Safe" and "Freeze Strip" menu entries, named by the
// strip's name prefix + "SafesFreeze Action Object". Linked with the strip's bank switcher
// (LinkToBankSwitcher) and the "Bank Switcher Manager":
//
// | method | payload      | meaning                                                   |
// | 0x1000 | one byte 0/1 | the strip is safe (both ways with 0x12A8 + strip)          |
// | 0x1001 | one byte 0/1 | the strip is frozen in all layers (both ways, 0x12C4 + s)  |
// | 0x1002 | none         | reset every frozen strip (sent to the manager's 0x1008)    |
//
// Threads: the GUI thread sets (registry lock taken for the send); the bank switcher's changes
// arrive on the pump, are stored (atomics) and announced through the signals, which reach GUI
// receivers queued. A payload shorter than one byte is ignored.
#pragma once

#include "model/surface/bankswitchermanagerparameters.h"
#include "model/surface/bankswitcherparameters.h"
#include "net/core/netmethods.h"
#include "net/core/netobject.h"

#include <QObject>
#include <atomic>

class cSafesFreezeInLayersActionObject : public QObject, public cNetObject
{
    Q_OBJECT
public:
    static constexpr UWORD kNumberOfParameters = 3;
    static constexpr cParameterMethod kSafeMethod = MethodOf(cParameterIndex(0));
    static constexpr cParameterMethod kFreezeMethod = MethodOf(cParameterIndex(1));
    static constexpr cParameterMethod kResetFrozenMethod = MethodOf(cParameterIndex(2));
    static constexpr cParameterMethod kBankSwitcherSafeMethod = MethodOf(sBankSwitcherParameters::P_SAFE);
    static constexpr cParameterMethod kBankSwitcherFreezeMethod = MethodOf(sBankSwitcherParameters::P_FROZEN);
    static constexpr cParameterMethod kManagerResetFrozenMethod
        = MethodOf(sBankSwitcherManagerParameters::P_CLEAR_ALL_FREEZES);
    static constexpr auto& kManagerName = sBankSwitcherManagerParameters::kObjectName;
    static constexpr char kNameSuffix[] = "SafesFreeze Action Object";

    cSafesFreezeInLayersActionObject(const char* name, UBYTE stripIndex);
    ~cSafesFreezeInLayersActionObject() override;

    UBYTE GetStripIndex() const { return mStripIndex; }
    bool IsSafe() const { return mSafe.load(); }
    bool IsFrozen() const { return mFrozen.load(); }

    void SetSafe(bool safe);
    void SetFreezeInLayer(bool frozen);
    void ResetFrozenStrips();
    // Queues the links with the bank switcher of that name ("Channel Left Bank Switcher", ...).
    void LinkToBankSwitcher(const char* bankSwitcherName);

    void EntrypointMessage(cVXNetMessage& message) override;

signals:
    void SafesChanged(bool safe);
    void FreezeInLayerChanged(bool frozen);

private:
    void Send(cParameterMethod method, const UBYTE* value);

    const UBYTE mStripIndex;
    std::atomic<bool> mSafe { false };
    std::atomic<bool> mFrozen { false };
};
