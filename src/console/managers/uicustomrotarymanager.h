// "UI Custom Rotary Manager": the user interface's copy of the settings of the surface's two
// custom rotaries, which the surface's "Bank Switcher Manager" keeps (its parameters 0x100E and
// 0x100F, linked both ways with this object's 0x1000 and 0x1001). A setting is a mode 0 to 5 and,
// for mode 2, the channel strip the rotary addresses: 3 bytes (mode, strip type, strip number) in
// mode 2, 1 byte (mode) otherwise. The default is mode 1 with the key (0, 0); keys count only in
// mode 2 when settings are compared.
//
// A change made by the custom-rotary page is sent on the next action tick; one from the surface is
// stored, announced and passed on, never sent back. The setting lock comes before the send lock;
// the tick only try-locks.
#pragma once

#include "model/surface/bankswitchermanagerparameters.h"
#include "model/surface/surfacetypes.h"
#include "net/core/netmethods.h"
#include "net/core/netobject.h"
#include "net/records/channelstripkey.h"

#include <QMetaType>
#include <QMutex>
#include <QObject>
#include <array>
#include <atomic>

struct sCustomRotarySetting
{
    eCustomRotaryMode mMode = CUSTOM_ROTARY_MODE_1;
    sChannelStripKey mKey;

    bool operator==(const sCustomRotarySetting& other) const
    {
        return mMode == other.mMode && (mMode != CUSTOM_ROTARY_MODE_CHANNEL || mKey == other.mKey);
    }
};

Q_DECLARE_METATYPE(sCustomRotarySetting)

class cUICustomRotaryManager : public QObject, public cNetObject
{
    Q_OBJECT
public:
    static constexpr char kObjectName[] = "UI Custom Rotary Manager";
    static constexpr auto& kBankSwitcherManagerName = sBankSwitcherManagerParameters::kObjectName;
    static constexpr UWORD kNumberOfRotaries = 2;
    static constexpr cParameterMethod kFirstMethod = MethodOf(cParameterIndex(0));
    static constexpr cParameterMethod kBankSwitcherManagerFirstMethod
        = MethodOf(sBankSwitcherManagerParameters::P_CUSTOM_ROTARY_1);
    static constexpr int kLastMode = CUSTOM_ROTARY_MODE_5;

    explicit cUICustomRotaryManager(const char* name = kObjectName);
    ~cUICustomRotaryManager() override;

    // Another id is reported ("Unknown Custom Rotary ID %d"): the default setting, nothing done.
    sCustomRotarySetting GetCustomRotarySetting(eCustomRotaryId id) const;
    void SetCustomRotarySetting(eCustomRotaryId id, const sCustomRotarySetting& setting);

    void EntrypointMessage(cVXNetMessage& message) override;
    void ActionTick() override;

signals:
    void CustomRotarySetingChanged(eCustomRotaryId id, sCustomRotarySetting setting);

private:
    static bool IsValidId(eCustomRotaryId id);
    // Send lock taken inside.
    void SignalChangesToNetwork(eCustomRotaryId id);
    void SendCustomRotarySettingMessage(eCustomRotaryId id);
    void NewCustomRotarySettingMessage(cVXNetMessage& message, eCustomRotaryId id);

    std::array<sCustomRotarySetting, kNumberOfRotaries> mSettings {};
    std::array<bool, kNumberOfRotaries> mSend {};
    std::atomic<bool> mSendPending { false };
    mutable QMutex mSettingsLock; // mSettings
    QMutex mSendLock;             // mSend, mSendPending
    cVXNetMessage mOutgoing;
};
