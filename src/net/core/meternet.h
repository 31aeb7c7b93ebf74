// The network side of a meter display: parameter 0x1000 carries a level (SWORD, 1/256 dB) and a
// jump byte. Each level is smoothed with the attack and release steps (the largest rise and fall
// per message) before it goes to the driver; a jump byte other than 0 sets the level at once.
#pragma once

#include "net/core/parameteraddress.h"
#include "net/core/netobject.h"

class cMeterDisplayDriverBase;

enum eMeterNetMethod : UWORD {
    // SWORD level, then UBYTE jump
    M_METER_LEVEL = 0x1000,
};

template <> inline constexpr bool kMethodEnumeration<eMeterNetMethod> = true;

inline constexpr UWORD kMeterNetParameters = 1;
// Level meaning no signal.
inline constexpr SWORD kMeterNoSignal = -32767;
// Attack step without a limit.
inline constexpr SWORD kMeterNoAttackLimit = 0x7FFF;
// Release step without a limit (0x8001).
inline constexpr SWORD kMeterNoReleaseLimit = -32767;

class cMeterNet : public cNetObject
{
public:
    cMeterNet(const char* name, cMeterDisplayDriverBase* driver, SWORD attackStep, SWORD releaseStep);
    ~cMeterNet() override;

    void EntrypointMessage(cVXNetMessage& message) override;

    // The smoothing on its own: updates the stored level from a received level and jump byte,
    // without calling the driver. Returns the new level.
    SWORD SmoothLevel(SWORD receivedLevel, UBYTE jump);

    SWORD GetLevel() const { return mLevel; }
    SWORD GetAttackStep() const { return mAttackStep; }
    SWORD GetReleaseStep() const { return mReleaseStep; }

private:
    SWORD mLevel = kMeterNoSignal;
    SWORD mAttackStep;
    SWORD mReleaseStep;
    cMeterDisplayDriverBase* mDriver;
};
