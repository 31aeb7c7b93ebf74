// "Metering Sources": the levels of the mix rack's meters in 1/256 dB, published on every action
// tick in twelve blocks (parameters 0-11) to whoever subscribed; parameter 12 (method 0x100C)
// switches publishing on and off.
//
// A meter value becomes a level through the log lookup of the mixing model. Until the audio core
// builds its table, a level lookup of the same law computed directly stands in; the audio core
// installs its own with SetLevelLookup.
#pragma once

#include "net/core/netobject.h"
#include "net/core/parameteraddress.h"
#include "net/core/vxtypes.h"

class cOstraneMeteringDriver;
class cUSBManager;

class cOstraneMeteringSources : public cNetObject
{
public:
    static constexpr UWORD kNumberOfParameters = 13;
    static constexpr UWORD kNumberOfLevelBlocks = 12;
    static constexpr cParameterMethod kEnableMethod = MethodOf(cParameterIndex(12));
    static constexpr UWORD kNumberOfLevels = 1087;

    // Maps a (shifted) meter value to a level in 1/256 dB: above 0x7FFF gives 0, otherwise the
    // table entry value / 2, entry 0 being off (0x8001).
    using tLevelLookup = SWORD (*)(ULONG value);
    static void SetLevelLookup(tLevelLookup lookup);
    static SWORD DefaultLevelLookup(ULONG value);

    cOstraneMeteringSources(const char* name, cOstraneMeteringDriver* driver, cUSBManager* manager);
    ~cOstraneMeteringSources() override;

    void EntrypointMessage(cVXNetMessage& message) override;
    void ActionTick() override;

    bool IsEnabled() const { return mEnabled; }
    SWORD GetLevel(UWORD index) const;

private:
    void ComputeLevels();
    void InformBlock(UWORD block);

    cOstraneMeteringDriver* mDriver;
    bool mEnabled = true;
    SWORD mLevels[kNumberOfLevels];
    cVXNetMessage mBlockMessage;
};
