// One embedded scene recall under way: seeks the target unit's patch manager ("Patch Manager",
// or "<address>/Patch Manager" of a console or desktop simulator, "<address>/Stage Box Patch
// Manager" of a stage box), counts the delay down in action ticks (25 a second; a delay of 256 is
// one second) and, once both the delay has run out and the patch manager is known, sends it the
// recall and is done; the owner deletes it on its next tick. A target that is not found ends the
// worker without a recall; a seek that stays unanswered is waited for (there is no time-out).
// When the connection to the target's unit goes away (with the patch manager found there, or while
// its seek waits for an answer that can no longer come), the worker forgets what it found and
// seeks the patch manager again, once a second while the unit cannot be reached, so that a unit
// that drops and comes back gets its recall when it answers; nothing is sent on the closed
// connection's id, which another unit may take next. Message pump only.
#pragma once

#include "model/scenes/embeddedpatchrecall.h"
#include "model/scenes/patchmanagerparameters.h"
#include "net/core/seekobject.h"

#include <QHostAddress>
#include <string>

class cEmbeddedPatchRecallWorker : public cSeekObject
{
public:
    static constexpr auto& kPatchManagerName = sPatchManagerParameters::kObjectName;
    static constexpr auto& kStageBoxPatchManagerName = sPatchManagerParameters::kStageBoxObjectName;
    // The recall methods of the patch managers of each kind of unit.
    static constexpr cParameterMethod kLocalRecallMethod = sPatchManagerParameters::P_RECALL_2;
    static constexpr cParameterMethod kDesktopSimulatorRecallMethod = MethodOf(cParameterIndex(12290));
    static constexpr cParameterMethod kStageBoxRecallMethod = MethodOf(cParameterIndex(28672));
    static constexpr cParameterMethod kConsoleRecallMethod = sPatchManagerParameters::P_RECALL_3;

    // `delay` in 1/256 s.
    cEmbeddedPatchRecallWorker(const char* name, const QHostAddress& address, eEmbeddedRecallBoxType type,
                               UWORD sceneNumber, UWORD delay);
    ~cEmbeddedPatchRecallWorker() override;

    // Ticks between the seeks of a target whose unit went away and cannot be reached yet.
    static constexpr UWORD kSeekAgainTicks = 25;

    void EntrypointMessage(cVXNetMessage& message) override;
    void ActionTick() override;
    void FoundObject(const char* name, UWORD connectionId, UWORD handle) override;
    // The connection to the target's unit went away: the patch manager found over it is forgotten
    // (its connection id may go to another unit next) and sought again on the next tick.
    void RemoveConnection(UWORD connectionId) override;

    // The path of a kind of unit's patch manager (empty, reported, for an unknown kind).
    static std::string PatchManagerPath(eEmbeddedRecallBoxType type, const QHostAddress& address);
    // Method and payload of the recall for a kind of unit; false, reported, for an unknown kind.
    static bool FillRecallMessage(eEmbeddedRecallBoxType type, UWORD sceneNumber, cVXNetMessage& message);

    bool IsDone() const { return mDone; }
    UWORD GetDelayTicks() const { return mDelayTicks; }
    // Under way and still without the answer of its target's patch manager.
    bool IsWaitingForTarget() const { return !mDone && mPatchManagerConnection == kNoConnection; }
    // Whether this worker recalls on that target.
    bool HasTarget(eEmbeddedRecallBoxType type, const QHostAddress& address) const
    {
        return mType == type && mAddress == address;
    }

private:
    void FindPatchManager();
    // Whether `connectionId` is the connection to the target's unit (by its host).
    bool IsConnectionToTarget(UWORD connectionId) const;

    QHostAddress mAddress;
    eEmbeddedRecallBoxType mType;
    UWORD mSceneNumber;
    UWORD mDelayTicks;
    bool mDone = false;
    bool mWaitReported = false;
    // The target's unit went away since the worker started: a seek the router cannot carry to the
    // unit (it cannot be reached yet) is made again after kSeekAgainTicks.
    bool mTargetWentAway = false;
    bool mLossReported = false;
    bool mSeekAgain = false;
    UWORD mSeekAgainTicks = 0;
    // Set while a find answer is handled that the router gave itself: the unit was not reached.
    bool mUnitNotReached = false;
    UWORD mPatchManagerConnection = kNoConnection;
    UWORD mPatchManagerHandle = kNoHandle;
};
