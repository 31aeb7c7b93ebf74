// Fetches the name of the scene chosen on the embedded recall page from the chosen unit's patch
// manager and hands it to the page: on every tick, once the manager is found and no request is
// outstanding, a changed valid scene number is requested (method 0x104 with a BE16 scene for this
// console and consoles, 0x4005 with one byte for desktop simulators); the name is the text at the
// start of the answer's header ("No Name" when refused). The page makes a new one for every unit
// chosen. Stage boxes (unit type 2) announce their names through linked managers, which this
// object does not follow yet: for them it reports and stays silent.
//
// Threads: made and deleted on the page's thread under the registry lock; ticks and answers on the
// pump.
#pragma once

#include "net/core/seekobject.h"

#include <atomic>
#include <string>

class cEmbeddedPatchRecallPage;

class cEmbeddedPatchRecallPatchNameInt : public cSeekObject
{
public:
    static constexpr char kObjectName[] = "Embedded Patch Recall Patch Naming Intermediate";

    cEmbeddedPatchRecallPatchNameInt(cEmbeddedPatchRecallPage* page, const std::string& unitName, int unitType,
                                     const std::string& namePrefix = std::string());
    ~cEmbeddedPatchRecallPatchNameInt() override;

    void FoundObject(const char* name, UWORD connectionId, UWORD handle) override;
    void ActionTick() override;
    void EntrypointMessage(cVXNetMessage& message) override;

    bool IsValidPatchNumber(UWORD patch) const;
    // The next tick asks for the name again.
    void Refetch() { mLastShown.store(0); }
    int GetUnitType() const { return mUnitType; }

private:
    void FindPatchManager(const std::string& unitName);
    void EndRequest();

    cEmbeddedPatchRecallPage* mPage;
    int mUnitType;
    std::string mNamePrefix;
    UWORD mManagerConnection = kNoConnection;
    UWORD mManagerHandle = kNoHandle;
    std::atomic<bool> mFound { false };
    std::atomic<bool> mWaiting { false };
    std::atomic<UWORD> mLastShown { 0xFFFF };
    UBYTE mReplyCount = 0;
    ULONG mExpectedBytes = 0;
    ULONG mReceivedBytes = 0;
};
