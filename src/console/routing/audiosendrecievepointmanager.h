// The one registry of the routing model: it creates and owns every send point (audio source) and
// every receive point (audio target), hands them out by type and number, and is the only place
// where their links change. Every patch, unpatch and re-patch runs as a transaction of task
// records (sASRPMTask): the points record what changed, the queued point parents re-patch, and
// once the transaction is over one change event goes to the changed points and parents.
//
// The manager is also a network object, tied both ways to the mixer's "Channel Mapper" through 22
// routing parameters, one per patchable target type (the table in the source file). Routing the
// mapper reports is applied to the points and not sent back (but see below); routing that a transaction changes
// goes to the mapper on the next action tick, one message per changed target type carrying the
// whole type: two bytes per receive point in number order, the low byte of the source type and
// the source number (unpatched: 16, 0).
//
// The mapper may take writes from others while a table of ours is on its way, and it never tells
// us of our own writes, so two rules keep it and the points equal, the last write winning:
// - A change is tied to the mapper's routing it was made on. When complete routing of the same
//   type arrived before the tick that would send the change, the points already hold that newer
//   routing (and any re-patching made from it is sent as a change of its own), so the older
//   change is dropped rather than sent over the newer write.
// - Routing of a type that arrives within kAnswerTicks ticks of a table of ours (longer than a
//   message takes to the mapper and back) may have been written before or after ours. Unless it
//   is the table we sent, the next tick sends the points' table again (the newer routing with
//   whatever re-patching it needed), so a table made from older routing never stays on the
//   mapper. The repeat is a table of ours like any other, so a write that crosses it is mended
//   the same way; routing that arrives later cannot have crossed ours and is not answered.
//
// Locks. mTaskMutex (recursive) is held for a whole transaction, so that code running inside it
// (a parent's RepatchPoints) can open nested transactions; a nested transaction leaves its
// records to the outermost one. The points read their links and texts under it too, since
// transactions run on the GUI thread (pages) and on the message pump (routing messages). Change
// handlers and the points' signals run after it is released, on the transaction's thread, so
// they may start transactions of their own. Lock order: registry lock, then mTaskMutex, then
// mInformMutex. Code that runs inside a transaction on a thread other than the pump (a parent's
// RepatchPoints) never takes the registry lock. The action tick only try-locks, so the pump never
// waits for a transaction.
//
// Point parents are destroyed before the manager; the manager is destroyed before the name
// source it was given.
#pragma once

#include "console/routing/audiopointparenttype.h"
#include "net/core/netobject.h"
#include "net/core/parameteraddress.h"
#include "net/records/audiosource.h"
#include "net/records/audiotarget.h"
#include "net/records/channelmapperparameters.h"

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QRecursiveMutex>
#include <QSet>
#include <atomic>
#include <functional>

class cAudioRecievePoint;
class cAudioRecievePointParent;
class cAudioSendPoint;
class cAudioSendPointParent;
class cChannelNameSource;
class cChannelTypeNameSource;

class cAudioSendRecievePointManager : public cNetObject
{
public:
    // The name under which the UI manager holder creates the manager (no unit prefix).
    static constexpr char kObjectName[] = "Audio Send Recieve Point Manager";
    // The routing parameters, one per patchable target type (the method is
    // MethodOf(index)); the mix insert returns and external inputs take one each for the seven mix kinds
    // (mono group, stereo group, mono aux, stereo aux, main, mono matrix, stereo matrix).
    enum eParameter : UBYTE
    {
        P_CHANNEL_INPUTS = 0,
        P_LOCAL_OUTPUTS = 1,
        P_INPUT_INSERT_RETURNS = 2,
        P_MIX_INSERT_RETURNS = 3,   // + mix kind
        P_MIX_EXTERNAL_INPUTS = 10, // + mix kind
        P_REMOTE_OUTPUTS = 17,
        P_IO_PORT_OUTPUTS = 18,
        P_TALKBACK = 19,
        P_FX_UNIT_INPUTS = 20,
        P_PAFL = 21,
        NUMBER_OF_PARAMETERS = 22,
    };
    static constexpr UWORD kNumberOfParameters = NUMBER_OF_PARAMETERS;
    static constexpr cParameterMethod Method(int parameter) { return MethodOf(cParameterIndex(parameter)); }
    // Action ticks after a table of ours during which routing of its type from the mapper may
    // have been written before it (1 s).
    static constexpr ULONG kAnswerTicks = 25;
    static constexpr const char* kChannelMapperName = sChannelMapperParameters::kObjectName;

    enum eASRPMTaskKind : ULONG
    {
        ASRPM_TASK_ASSIGN = 0,          // patch the receive point to the send point
        ASRPM_TASK_UNASSIGN_TARGET = 1, // patch the receive point to the no-source point
        ASRPM_TASK_UNASSIGN_SOURCE = 2, // unpatch every receive point the send point feeds
    };

    struct sASRPMTask
    {
        eASRPMTaskKind mKind = ASRPM_TASK_ASSIGN;
        cAudioRecievePoint* mRecievePoint = nullptr; // null for kind 2
        cAudioSendPoint* mSendPoint = nullptr;       // null for kind 1
    };

    // What one transaction changed, handed out after the task mutex is released.
    struct sASRPMChangeEvent
    {
        QList<cAudioRecievePoint*> mChangedRecievePoints;
        QList<cAudioSendPoint*> mChangedSendPoints;
        QList<cAudioSendPointParent*> mChangedSendPointParents;
        QList<cAudioRecievePointParent*> mChangedRecievePointParents;

        bool IsEmpty() const
        {
            return mChangedRecievePoints.isEmpty() && mChangedSendPoints.isEmpty()
                && mChangedSendPointParents.isEmpty() && mChangedRecievePointParents.isEmpty();
        }
    };

    // Creates every point, leaves every target unpatched and queues the links with the Channel
    // Mapper of the local unit. Null sources give empty channel names and type words.
    cAudioSendRecievePointManager(const char* name, cChannelNameSource* names,
                                  const cChannelTypeNameSource* typeNames);
    ~cAudioSendRecievePointManager() override;

    void EntrypointMessage(cVXNetMessage& message) override;
    // Sends the routing of every target type that changed since the last tick.
    void ActionTick() override;

    // Queues the 22 links with "<unit prefix>Channel Mapper" (both directions, the mapper sends
    // its current routing once linked; given up with one report when there is no such object).
    void LinkToChannelMapper();

    // Look-up (no lock; never null: an unknown type or number is reported and answered with the
    // no-source or no-target point).
    cAudioSendPoint* GetSendPoint(eAudioSourceType type, UBYTE number) const;
    cAudioSendPoint* GetSendPoint(const sAudioSource& source) const
    {
        return GetSendPoint(source.mSourceType, source.mSourceNumber);
    }
    cAudioRecievePoint* GetRecievePoint(eAudioTargetType type, UBYTE number) const;
    UBYTE GetNumberOfSendPoints(eAudioSourceType type) const;
    UBYTE GetNumberOfRecievePoints(eAudioTargetType type) const;
    cAudioSendPoint* GetNoSourcePoint() const { return mNoSourcePoint; }
    cAudioRecievePoint* GetNoTargetPoint() const { return mNoTargetPoint; }

    // Task records (no transaction).
    sASRPMTask CreateAssignTask(eAudioTargetType targetType, UBYTE targetNumber, eAudioSourceType sourceType,
                                UBYTE sourceNumber) const;
    sASRPMTask CreateUnassignTargetTask(eAudioTargetType targetType, UBYTE targetNumber) const;
    sASRPMTask CreateUnassignSourceTask(eAudioSourceType sourceType, UBYTE sourceNumber) const;

    // Transactions, each complete; any thread.
    // Runs the tasks in list order and leaves the list empty.
    void ActionTasks(QList<sASRPMTask>& tasks);
    void RunTask(sASRPMTask task);
    void Assign(eAudioTargetType targetType, UBYTE targetNumber, eAudioSourceType sourceType, UBYTE sourceNumber);
    void UnassignTarget(eAudioTargetType targetType, UBYTE targetNumber);
    void UnassignSource(eAudioSourceType sourceType, UBYTE sourceNumber);
    void AssignSendPoint(const cAudioRecievePoint* recievePoint, const cAudioSendPoint* sendPoint);
    // A transaction whose work is the parent's RepatchPoints.
    void RunRepatch(cAudioRecievePointParent* parent);
    void RunRepatch(cAudioSendPointParent* parent);
    // Sees the tasks of every outermost transaction that runs tasks, as it starts and inside it:
    // the whole list of ActionTasks, the one task of the others. Null for none. Records batches
    // for tests and diagnostics; it must not start transactions.
    using tBatchObserver = std::function<void(const QList<sASRPMTask>& tasks)>;
    void SetBatchObserver(tBatchObserver observer);

    // Change recording, called by the points inside transactions; each skips duplicates.
    void AddChangedRecievePoint(cAudioRecievePoint* point);
    void AddChangedSendPoint(cAudioSendPoint* point);
    void AddChangedSendPointParent(cAudioSendPointParent* parent);
    void AddChangedRecievePointParent(cAudioRecievePointParent* parent);
    void QueueSendPointParentForRepatch(cAudioSendPointParent* parent);
    void QueueRecievePointParentForRepatch(cAudioRecievePointParent* parent);
    // Called by a parent that goes: it is taken off every record and queue.
    void ForgetParent(cAudioSendPointParent* parent);
    void ForgetParent(cAudioRecievePointParent* parent);

    // Refreshes asked for by the UI manager holder (no transaction).
    // The input points' texts after the input stereo links changed.
    void RefreshInputPointDescriptions();
    // The channels of the FX send points after the mixer configuration changed.
    void UpdateFXSendPointKeys();

    // Every point with its links, one report a line.
    void PrintAllPoints() const;

    // For the points.
    QRecursiveMutex& GetTaskMutex() const { return mTaskMutex; }
    cChannelNameSource* GetChannelNameSource() const { return mNames; }
    const cChannelTypeNameSource* GetChannelTypeNameSource() const { return mTypeNames; }

    // The routing parameter of a target type (0 when the type has none) and the Channel Mapper
    // parameter it is linked with.
    static UWORD GetRoutingParameter(eAudioTargetType type);
    static UWORD GetChannelMapperParameter(eAudioTargetType type);

private:
    template <typename tWork>
    void RunTransaction(tWork&& work);
    void ActionTask(const sASRPMTask& task);
    // Inside a transaction: hands the tasks to the batch observer when it is the outermost one.
    void ObserveBatch(const QList<sASRPMTask>& tasks);
    void RepatchQueuedParents();
    void RepatchParents(eAudioPointParentType type);
    sASRPMChangeEvent CollectChanges();
    sASRPMChangeEvent CreateASRPMChangeEvent();
    void DispatchChangeEvent(sASRPMChangeEvent& event);
    void HandleRoutingMessage(const cVXNetMessage& message, eAudioTargetType type);
    // The routing of a target type as the routing parameter carries it (task mutex held).
    QByteArray RoutingTable(eAudioTargetType type) const;
    // False when the type has no routing parameter or the parameter no subscriber.
    // `again`: the table goes to the mapper again, told to everybody, unchanged too.
    bool InformRoutingParameter(eAudioTargetType type, const QByteArray& table, bool again);

    cChannelNameSource* mNames;
    const cChannelTypeNameSource* mTypeNames;
    QList<cAudioSendPoint*> mSendPoints[kNumberOfAudioSourceTypes];
    QList<cAudioRecievePoint*> mRecievePoints[kNumberOfAudioTargetTypes];
    cAudioSendPoint* mNoSourcePoint = nullptr;
    cAudioRecievePoint* mNoTargetPoint = nullptr;

    // Guards a transaction, the points' links and texts, and the records below.
    mutable QRecursiveMutex mTaskMutex;
    UBYTE mNestingLevel = 0;
    tBatchObserver mBatchObserver;
    bool mTrackParentChanges = false;
    bool mTrackPointChanges = false;
    bool mTrackInformChanges = false;
    QList<cAudioRecievePoint*> mChangedRecievePoints;
    QList<cAudioRecievePoint*> mRecievePointsToInform;
    QList<cAudioSendPoint*> mChangedSendPoints;
    // The members of the three lists above, so that a transaction over many points records each
    // one in constant time.
    QSet<const void*> mChangedRecievePointSet;
    QSet<const void*> mRecievePointToInformSet;
    QSet<const void*> mChangedSendPointSet;
    QList<cAudioSendPointParent*> mChangedSendPointParents;
    QList<cAudioRecievePointParent*> mChangedRecievePointParents;
    QList<cAudioSendPointParent*> mSendPointParentsToRepatch;
    QList<cAudioRecievePointParent*> mRecievePointParentsToRepatch;

    // Hands the changed target types from a committing transaction to the action tick.
    QMutex mInformMutex;
    std::atomic<bool> mInformPending { false };
    bool mTargetTypeNeedsInform[kNumberOfAudioTargetTypes] = {};

    // Action ticks so far (counted by the tick, read under the task mutex).
    std::atomic<ULONG> mTicks { 0 };
    // Per target type, under the task mutex: the complete routing messages from the mapper so
    // far; the count a marked change was made on; the last table we sent (empty: none) and the
    // tick it went on; and whether the next tick sends the table again whatever changed.
    ULONG mRoutingReceived[kNumberOfAudioTargetTypes] = {};
    ULONG mChangeMadeOn[kNumberOfAudioTargetTypes] = {};
    QByteArray mLastSent[kNumberOfAudioTargetTypes];
    ULONG mLastSentTick[kNumberOfAudioTargetTypes] = {};
    bool mSendAgain[kNumberOfAudioTargetTypes] = {};
};
