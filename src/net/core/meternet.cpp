#include "net/core/meternet.h"

#include "net/core/errorreport.h"
#include "net/core/meterdisplaydriverbase.h"

#include <algorithm>

namespace {

// The level is required; a message that ends before the jump byte is taken as "no jump".
constexpr UWORD kMeterNetLevelLength = 2;
constexpr UWORD kMeterNetJumpOffset = 2;

} // namespace

cMeterNet::cMeterNet(const char* name, cMeterDisplayDriverBase* driver, SWORD attackStep, SWORD releaseStep)
    : cNetObject(name, kMeterNetParameters, false, false)
    , mAttackStep(attackStep)
    , mReleaseStep(releaseStep)
    , mDriver(driver)
{
    // A level is a step of the smoothing, told each time it comes.
    MarkParameterKinds({ { IndexOf(M_METER_LEVEL) } });
}

cMeterNet::~cMeterNet()
{
    Unregister();
}

SWORD cMeterNet::SmoothLevel(SWORD receivedLevel, UBYTE jump)
{
    const int received = receivedLevel;
    const int stored = mLevel;
    int level;
    if (jump != 0)
        level = received;
    else if (received > stored)
        level = mAttackStep == kMeterNoAttackLimit ? received : std::min(received, stored + mAttackStep);
    else
        level = mReleaseStep == kMeterNoReleaseLimit ? received : std::max(received, stored + mReleaseStep);
    // In int, so a step past the SWORD range cannot wrap: the result always lies between the
    // stored and the received level.
    mLevel = static_cast<SWORD>(level);
    return mLevel;
}

void cMeterNet::EntrypointMessage(cVXNetMessage& message)
{
    if (message.GetMethod() != M_METER_LEVEL) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (message.GetLength() < kMeterNetLevelLength) {
        VX_REPORT_ERROR("Meter \"%s\": level message too short (%d bytes)", mObjectName, message.GetLength());
        return;
    }
    const UBYTE jump = message.HasBytes(kMeterNetJumpOffset, 1) ? message.GetUBYTE(kMeterNetJumpOffset) : UBYTE { 0 };
    const SWORD level = SmoothLevel(message.GetSWORD(0), jump);
    if (mDriver)
        mDriver->NewMeterValue(level);
    // Subscribers get the raw level, not the smoothed one: the level and, when it came, the jump.
    // Each level is told as it comes, the same one again too: a level is a step of the smoothing
    // (a subscriber that smooths moves on every one), not a state told once.
    if (message.GetLength() > kMeterNetJumpOffset + 1)
        message.SetLength(kMeterNetJumpOffset + 1);
    InformEvent(message);
}
