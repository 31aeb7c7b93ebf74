// Fetches the name of the scene chosen on the embedded recall page from the chosen unit's patch
// manager and hands it to the page: on every tick, once the manager is found and no request is
// outstanding, a changed valid scene number is requested (method 0x104 with a BE16 scene for this
// console and consoles, 0x4005 with one byte for desktop simulators); the name is the text at the
// start of the answer's header ("No Name" when refused). The page makes a new one for every unit
// chosen. A stage box (unit type 2) has no patch manager to ask: this object is linked to the
// box's "Patch Order Manager" (the 250-entry scene order table, to parameter 0x1001) and "Patch
// Name Description Manager" (its scene names in blocks, to 0x1000); once all 250 names are in, a
// changed valid scene number n shows the name at the position the order table gives for n. A box
// whose managers cannot be linked is reported ("Could not Connect to Unit").
//
// Threads: made and deleted on the page's thread under the registry lock; ticks and answers on the
// pump.
#pragma once

#include "net/core/parameteraddress.h"
#include "net/core/seekobject.h"

#include <QString>
#include <array>
#include <atomic>
#include <string>
#include <vector>

struct sParameterLinkingCommand;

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
    static constexpr int kStageBoxScenes = 250;
    static constexpr cParameterMethod kNamesParameter = MethodOf(cParameterIndex(0));
    static constexpr cParameterMethod kOrderParameter = MethodOf(cParameterIndex(1));
    // All of a stage box's scene names are in.
    bool AreNamesComplete() const { return mNamesComplete.load(); }
    // The next tick asks for the name again.
    void Refetch() { mLastShown.store(0); }
    int GetUnitType() const { return mUnitType; }

private:
    void FindPatchManager(const std::string& unitName);
    void LinkToStageBoxManagers(const std::string& unitName);
    static void CallBackFunction(const sParameterLinkingCommand& command);
    void OrderTableReceived(const cVXNetMessage& message);
    void NamesReceived(const cVXNetMessage& message);
    void ShowStageBoxName(UWORD patch);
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
    // Stage boxes (pump only): the scene names in list order and the scene order table.
    std::vector<QString> mNames;
    std::array<UBYTE, kStageBoxScenes> mOrder {};
    std::atomic<bool> mNamesComplete { false };
};
