/*
 * Owns all send and receive points and changes the links between them in transactions. A
 * transaction runs its tasks under the task mutex, lets queued parents restore their own patching,
 * and collects what changed; the points and parents are told once the outermost transaction has
 * ended. Changes made here also mark their target type, and ActionTick later sends that type's
 * whole routing table to the channel mapper. Tables from the mapper arrive through
 * EntrypointMessage and are applied as a transaction of their own. The task mutex guards links and
 * queues, the inform mutex the marks for sending.
 */
#include "console/routing/audiosendrecievepointmanager.h"

#include "console/routing/audiorecievepoint.h"
#include "console/routing/audiorecievepointparent.h"
#include "console/routing/audiosendpoint.h"
#include "console/routing/audiosendpointparent.h"
#include "console/routing/discoveredunit.h"
#include "net/core/errorreport.h"
#include "net/core/systembuilder.h"

#include <QMutexLocker>
#include <algorithm>
#include <string>

namespace {

// Ties one target type to the two parameters that carry its routing table, one on each side of the
// link. Linking, sending and receiving all go through these rows, so a target type without a row
// is patched locally but never exchanged with the mapper.
struct sPointManagerRoutingParameter
{
    cParameterMethod mParameter; // the manager's parameter method
    eAudioTargetType mTargetType;
    cParameterMethod mMapperParameter; // the channel mapper's parameter method
};

using own = cAudioSendRecievePointManager;
using mapper = sChannelMapperParameters;

// The method of a channel mapper parameter and of one of the manager's own.
constexpr cParameterMethod Mapper(UWORD parameter)
{
    return MethodOf(cParameterIndex(parameter));
}
constexpr cParameterMethod Own(int parameter)
{
    return own::Method(parameter);
}

// One routing parameter per patchable target type, in the order the links are queued. The right
// sides of the stereo insert returns and external inputs and the FX return inputs have none.
constexpr sPointManagerRoutingParameter kPointManagerRoutingParameters[cAudioSendRecievePointManager::kNumberOfParameters] = {
    { Own(own::P_CHANNEL_INPUTS), TARGET_CHANNEL_INPUTS, Mapper(mapper::P_INPUT_CHANNELS) },
    { Own(own::P_INPUT_INSERT_RETURNS), TARGET_INPUT_INSERT_RETURNS, Mapper(mapper::P_INPUT_INSERT_RETURNS) },
    { Own(own::P_LOCAL_OUTPUTS), TARGET_LOCAL_OUTPUTS, Mapper(mapper::P_LOCAL_OUTPUTS) },
    { Own(own::P_MIX_INSERT_RETURNS + 0), TARGET_MONO_GROUP_INSERT_RETURNS, Mapper(mapper::P_MIX_INSERT_RETURNS + 0) },
    { Own(own::P_MIX_INSERT_RETURNS + 1), TARGET_STEREO_GROUP_INSERT_RETURNS_LEFT, Mapper(mapper::P_MIX_INSERT_RETURNS + 1) },
    { Own(own::P_MIX_INSERT_RETURNS + 2), TARGET_MONO_AUX_INSERT_RETURNS, Mapper(mapper::P_MIX_INSERT_RETURNS + 2) },
    { Own(own::P_MIX_INSERT_RETURNS + 3), TARGET_STEREO_AUX_INSERT_RETURNS_LEFT, Mapper(mapper::P_MIX_INSERT_RETURNS + 3) },
    { Own(own::P_MIX_INSERT_RETURNS + 4), TARGET_MAIN_INSERT_RETURNS, Mapper(mapper::P_MIX_INSERT_RETURNS + 4) },
    { Own(own::P_MIX_INSERT_RETURNS + 5), TARGET_MONO_MATRIX_INSERT_RETURNS, Mapper(mapper::P_MIX_INSERT_RETURNS + 5) },
    { Own(own::P_MIX_INSERT_RETURNS + 6), TARGET_STEREO_MATRIX_INSERT_RETURNS_LEFT, Mapper(mapper::P_MIX_INSERT_RETURNS + 6) },
    { Own(own::P_MIX_EXTERNAL_INPUTS + 0), TARGET_MONO_GROUP_EXT_INPUTS, Mapper(mapper::P_MIX_EXTERNAL_INPUTS + 0) },
    { Own(own::P_MIX_EXTERNAL_INPUTS + 1), TARGET_STEREO_GROUP_EXT_INPUTS_LEFT, Mapper(mapper::P_MIX_EXTERNAL_INPUTS + 1) },
    { Own(own::P_MIX_EXTERNAL_INPUTS + 2), TARGET_MONO_AUX_EXT_INPUTS, Mapper(mapper::P_MIX_EXTERNAL_INPUTS + 2) },
    { Own(own::P_MIX_EXTERNAL_INPUTS + 3), TARGET_STEREO_AUX_EXT_INPUTS_LEFT, Mapper(mapper::P_MIX_EXTERNAL_INPUTS + 3) },
    { Own(own::P_MIX_EXTERNAL_INPUTS + 4), TARGET_MAIN_EXT_INPUTS, Mapper(mapper::P_MIX_EXTERNAL_INPUTS + 4) },
    { Own(own::P_MIX_EXTERNAL_INPUTS + 5), TARGET_MONO_MATRIX_EXT_INPUTS, Mapper(mapper::P_MIX_EXTERNAL_INPUTS + 5) },
    { Own(own::P_MIX_EXTERNAL_INPUTS + 6), TARGET_STEREO_MATRIX_EXT_INPUTS_LEFT, Mapper(mapper::P_MIX_EXTERNAL_INPUTS + 6) },
    { Own(own::P_REMOTE_OUTPUTS), TARGET_REMOTE_OUTPUTS, Mapper(mapper::P_REMOTE_OUTPUTS) },
    { Own(own::P_IO_PORT_OUTPUTS), TARGET_IO_PORT_OUTPUTS, Mapper(mapper::P_IO_PORT_OUTPUTS) },
    { Own(own::P_TALKBACK), TARGET_TALKBACK, Mapper(mapper::P_WEDGE_INPUT) },
    { Own(own::P_FX_UNIT_INPUTS), TARGET_FX_UNIT_INPUTS, Mapper(mapper::P_EFFECT_INPUTS) },
    { Own(own::P_PAFL), TARGET_PAFL, Mapper(mapper::P_IEM_INPUTS) },
};

// Null means that the type has no routing table of its own, which callers treat as a normal case:
// the getters turn it into 0 and ActionTick skips the type.
const sPointManagerRoutingParameter* PointManagerRoutingRowOfTarget(eAudioTargetType type)
{
    for (const sPointManagerRoutingParameter& row : kPointManagerRoutingParameters) {
        if (row.mTargetType == type)
            return &row;
    }
    return nullptr;
}

const sPointManagerRoutingParameter* PointManagerRoutingRowOfMethod(UWORD method)
{
    for (const sPointManagerRoutingParameter& row : kPointManagerRoutingParameters) {
        if (row.mParameter == method)
            return &row;
    }
    return nullptr;
}

// Compares pointers in a linear search, which keeps the order of first entry. It serves the parent
// lists; the point lists use the overload with a set.
template <typename tElement>
void PointManagerAppendUnlessListed(QList<tElement*>& list, tElement* element)
{
    if (!list.contains(element))
        list.append(element);
}

// The set mirrors the list so that a large batch does not search the list for every change. Both
// must be cleared together: a pointer left in the set alone would keep that point from being
// recorded in the next transaction.
template <typename tElement>
void PointManagerAppendUnlessListed(QList<tElement*>& list, QSet<const void*>& members, tElement* element)
{
    if (!members.contains(element)) {
        members.insert(element);
        list.append(element);
    }
}

// Empties the source but keeps the order, so points are later told of their change in the order in
// which they were first touched.
template <typename tElement>
void PointManagerMoveAllToEnd(QList<tElement*>& from, QList<tElement*>& to)
{
    to.append(from);
    from.clear();
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Construction

cAudioSendRecievePointManager::cAudioSendRecievePointManager(const char* name, cChannelNameSource* names,
                                                             const cChannelTypeNameSource* typeNames)
    : cNetObject(name, kNumberOfParameters, true, false)
    , mNames(names)
    , mTypeNames(typeNames)
{
    // Every parameter is a value: the routing table of each target type.
    MarkParameterKinds();
    // Only reported, not refused: the manager is still built and can patch without the names.
    if (!mNames || !mTypeNames)
        VX_REPORT_ERROR("%s: built without %s; the point texts leave them empty", mObjectName,
                        !mNames ? "channel names" : "channel type names");

    for (int type = 0; type < kNumberOfAudioSourceTypes; ++type)
        mSendPoints[type].reserve(AudioSourceCount(static_cast<eAudioSourceType>(type)));
    for (int type = 0; type < kNumberOfAudioTargetTypes; ++type)
        mRecievePoints[type].reserve(AudioTargetCount(static_cast<eAudioTargetType>(type)));

    // Points are appended in number order, so a point's index in its list equals its number.
    // GetSendPoint, GetRecievePoint and the routing tables all index by number and rely on this;
    // the lists must not be reordered or shortened later.
    for (int type = 0; type < kNumberOfAudioSourceTypes; ++type) {
        const int count = AudioSourceCount(static_cast<eAudioSourceType>(type));
        for (int number = 0; number < count; ++number)
            mSendPoints[type].append(new cAudioSendPoint(UBYTE(type), UBYTE(number), this));
    }
    for (int type = 0; type < kNumberOfAudioTargetTypes; ++type) {
        const int count = AudioTargetCount(static_cast<eAudioTargetType>(type));
        for (int number = 0; number < count; ++number)
            mRecievePoints[type].append(new cAudioRecievePoint(UBYTE(type), UBYTE(number), this));
    }
    // The look-ups fall back to these two placeholders, so they are set before any link is made.
    // Both types need a count of at least one, since first() requires a list that is not empty.
    mNoSourcePoint = mSendPoints[SOURCE_MUTED_CHANNEL].first();
    mNoTargetPoint = mRecievePoints[INVALID_TARGET].first();

    // Every target starts unpatched, every source with the placeholder; no transaction is open,
    // so nothing is recorded.
    for (const QList<cAudioSendPoint*>& points : mSendPoints) {
        for (cAudioSendPoint* point : points)
            point->AddInvalidTargetIfEmpty();
    }
    for (const QList<cAudioRecievePoint*>& points : mRecievePoints) {
        for (cAudioRecievePoint* point : points)
            point->UnassignSendPoint();
    }

    LinkToChannelMapper();
}

// Unregisters before the points are deleted, because both the message handler and the tick read
// them. The points are owned here alone; parents merely list them.
cAudioSendRecievePointManager::~cAudioSendRecievePointManager()
{
    Unregister();
    for (QList<cAudioSendPoint*>& points : mSendPoints) {
        qDeleteAll(points);
        points.clear();
    }
    for (QList<cAudioRecievePoint*>& points : mRecievePoints) {
        qDeleteAll(points);
        points.clear();
    }
}

// Adds one link per row, from the mapper's parameter to the manager's own. The full mapper name is
// held in a local string because the pointer passed to each call points into it.
void cAudioSendRecievePointManager::LinkToChannelMapper()
{
    const std::string mapper = DiscoveredNamePrefix() + kChannelMapperName;
    for (const sPointManagerRoutingParameter& row : kPointManagerRoutingParameters)
        AddOptionalParameterLinkingCommand(mapper.c_str(), row.mMapperParameter, mObjectName,
                                           row.mParameter, true, 0, 0xFF);
}

// Returns 0 for a target type without a routing row, such as the right side of a stereo insert
// return.
UWORD cAudioSendRecievePointManager::GetRoutingParameter(eAudioTargetType type)
{
    const sPointManagerRoutingParameter* row = PointManagerRoutingRowOfTarget(type);
    return row ? row->mParameter.Value() : UWORD(0);
}

UWORD cAudioSendRecievePointManager::GetChannelMapperParameter(eAudioTargetType type)
{
    const sPointManagerRoutingParameter* row = PointManagerRoutingRowOfTarget(type);
    return row ? row->mMapperParameter.Value() : UWORD(0);
}

// ---------------------------------------------------------------------------------------------
// Look-up

cAudioSendPoint* cAudioSendRecievePointManager::GetSendPoint(eAudioSourceType type, UBYTE number) const
{
    // The type and number bytes of a routing message reach this look-up unchecked, so the range
    // tests here are what keep a bad pair from indexing past the arrays. Callers get the no-source
    // point instead of null: with 8 points in a type, numbers 0 to 7 find a point and 8 gives the
    // placeholder.
    if (type >= kNumberOfAudioSourceTypes) {
        VX_REPORT_ERROR("SourceType out of range: %d", static_cast<int>(type));
        return mNoSourcePoint;
    }
    if (number >= mSendPoints[type].size()) {
        VX_REPORT_ERROR("SourceType out of range: Type %d, Num: %d", static_cast<int>(type), number);
        return mNoSourcePoint;
    }
    return mSendPoints[type].at(number);
}

// Falls back to the no-target point, which ActionTask refuses to patch or unpatch. A task for an
// unknown target is therefore reported and dropped, and no other target is touched.
cAudioRecievePoint* cAudioSendRecievePointManager::GetRecievePoint(eAudioTargetType type, UBYTE number) const
{
    if (type >= kNumberOfAudioTargetTypes) {
        VX_REPORT_ERROR("TargetType out of range: %d", static_cast<int>(type));
        return mNoTargetPoint;
    }
    if (number >= mRecievePoints[type].size()) {
        VX_REPORT_ERROR("TargetNumber out of range: Type %d, Num: %d", static_cast<int>(type), number);
        return mNoTargetPoint;
    }
    return mRecievePoints[type].at(number);
}

UBYTE cAudioSendRecievePointManager::GetNumberOfSendPoints(eAudioSourceType type) const
{
    return AudioSourceCount(type);
}

UBYTE cAudioSendRecievePointManager::GetNumberOfRecievePoints(eAudioTargetType type) const
{
    return AudioTargetCount(type);
}

// ---------------------------------------------------------------------------------------------
// Tasks

cAudioSendRecievePointManager::sASRPMTask cAudioSendRecievePointManager::CreateAssignTask(
    eAudioTargetType targetType, UBYTE targetNumber, eAudioSourceType sourceType, UBYTE sourceNumber) const
{
    // Building a task changes nothing and needs no transaction. Unknown numbers do not fail here:
    // an unknown source becomes the no-source point, so running the task gives the target that
    // placeholder, while an unknown target becomes the no-target point, which is refused when the
    // task runs.
    return { ASRPM_TASK_ASSIGN, GetRecievePoint(targetType, targetNumber), GetSendPoint(sourceType, sourceNumber) };
}

cAudioSendRecievePointManager::sASRPMTask cAudioSendRecievePointManager::CreateUnassignTargetTask(
    eAudioTargetType targetType, UBYTE targetNumber) const
{
    return { ASRPM_TASK_UNASSIGN_TARGET, GetRecievePoint(targetType, targetNumber), nullptr };
}

// The receive point stays null because the task covers everything the source feeds, however many
// targets that is.
cAudioSendRecievePointManager::sASRPMTask cAudioSendRecievePointManager::CreateUnassignSourceTask(
    eAudioSourceType sourceType, UBYTE sourceNumber) const
{
    return { ASRPM_TASK_UNASSIGN_SOURCE, nullptr, GetSendPoint(sourceType, sourceNumber) };
}

// ---------------------------------------------------------------------------------------------
// Transactions

template <typename tWork>
void cAudioSendRecievePointManager::RunTransaction(tWork&& work)
{
    // Declared outside the locked block so that the collected changes outlive the lock. In a
    // nested transaction it stays empty and the dispatch at the end does nothing.
    sASRPMChangeEvent event;
    {
        QMutexLocker lock(&mTaskMutex);
        // Counts how deep transactions are nested on the thread that holds the mutex. An outermost
        // one goes from 0 to 1 and back to 0; one started from RepatchPoints goes from 1 to 2 and
        // back to 1. The mutex must therefore allow the same thread to lock it again.
        ++mNestingLevel;
        // A nested transaction sets the three flags again without effect, as they are cleared only
        // when the outermost one collects its changes.
        mTrackParentChanges = true;
        mTrackPointChanges = true;
        mTrackInformChanges = true;
        work();
        // Runs before the level drops, so the links that parents restore belong to the same
        // transaction and are reported together with the change that caused them.
        RepatchQueuedParents();
        --mNestingLevel;
        // A nested transaction leaves its records to the outermost one.
        if (mNestingLevel == 0)
            event = CollectChanges();
    }
    // The handlers run after this transaction has let go of the mutex, so a receiver may start a
    // transaction of its own, and its changes then form a new event.
    DispatchChangeEvent(event);
}

// Runs the whole list as one transaction: a point touched by several tasks is recorded once and
// told once, with its final links. The caller's list is used up and is empty on return.
void cAudioSendRecievePointManager::ActionTasks(QList<sASRPMTask>& tasks)
{
    RunTransaction([&] {
        // Has to come before the loop, which takes the tasks off the list; afterwards the observer
        // would be given an empty one.
        ObserveBatch(tasks);
        while (!tasks.isEmpty())
            ActionTask(tasks.takeFirst());
    });
}

void cAudioSendRecievePointManager::RunTask(sASRPMTask task)
{
    RunTransaction([&] {
        ObserveBatch({ task });
        ActionTask(task);
    });
}

// Takes the task mutex so that the observer is not swapped while a batch on another thread is
// calling it. An empty function turns observing off.
void cAudioSendRecievePointManager::SetBatchObserver(tBatchObserver observer)
{
    QMutexLocker lock(&mTaskMutex);
    mBatchObserver = std::move(observer);
}

// Level 1 means that the tasks were handed in from outside a transaction. Tasks which parents run
// while repatching are at level 2 or deeper and are not shown, because they follow from the batch
// already observed. The observer is called with the task mutex held.
void cAudioSendRecievePointManager::ObserveBatch(const QList<sASRPMTask>& tasks)
{
    if (mNestingLevel == 1 && mBatchObserver)
        mBatchObserver(tasks);
}

void cAudioSendRecievePointManager::Assign(eAudioTargetType targetType, UBYTE targetNumber,
                                           eAudioSourceType sourceType, UBYTE sourceNumber)
{
    RunTask(CreateAssignTask(targetType, targetNumber, sourceType, sourceNumber));
}

void cAudioSendRecievePointManager::UnassignTarget(eAudioTargetType targetType, UBYTE targetNumber)
{
    RunTask(CreateUnassignTargetTask(targetType, targetNumber));
}

void cAudioSendRecievePointManager::UnassignSource(eAudioSourceType sourceType, UBYTE sourceNumber)
{
    RunTask(CreateUnassignSourceTask(sourceType, sourceNumber));
}

void cAudioSendRecievePointManager::AssignSendPoint(const cAudioRecievePoint* recievePoint,
                                                    const cAudioSendPoint* sendPoint)
{
    if (!recievePoint || !sendPoint) {
        VX_REPORT_ERROR("AssignSendPoint without %s point", !recievePoint ? "a receive" : "a send");
        return;
    }
    // The points arrive as const, while a task needs pointers it can change. Looking them up again
    // by type and number gives this manager's own modifiable points.
    RunTask(CreateAssignTask(recievePoint->GetTargetType(), recievePoint->GetTargetNumber(),
                             sendPoint->GetSourceType(), sendPoint->GetSourceNumber()));
}

// Runs the parent's repatching directly instead of through the queue. A null parent leaves the
// work empty, but parents already queued are still served. Tasks run by the parent are nested and
// so stay hidden from the batch observer.
void cAudioSendRecievePointManager::RunRepatch(cAudioRecievePointParent* parent)
{
    RunTransaction([&] {
        if (parent)
            parent->RepatchPoints();
    });
}

void cAudioSendRecievePointManager::RunRepatch(cAudioSendPointParent* parent)
{
    RunTransaction([&] {
        if (parent)
            parent->RepatchPoints();
    });
}

// Carries out one task inside an open transaction. A task that cannot be done is reported and
// skipped, so the rest of its batch still runs. The methods of the points make the link changes
// and record them through the AddChanged and Queue methods.
void cAudioSendRecievePointManager::ActionTask(const sASRPMTask& task)
{
    switch (task.mKind) {
    case ASRPM_TASK_ASSIGN:
        if (!task.mRecievePoint || !task.mSendPoint) {
            VX_REPORT_ERROR("Assign task without %s point", !task.mRecievePoint ? "a receive" : "a send");
            return;
        }
        if (task.mRecievePoint == mNoTargetPoint) {
            // The no-target point stands for "nothing" in the source lists; it is never patched.
            VX_REPORT_ERROR("Attempt to assign INVALID_TARGET");
            return;
        }
        task.mRecievePoint->SetSendPoint(task.mSendPoint);
        return;
    case ASRPM_TASK_UNASSIGN_TARGET:
        if (!task.mRecievePoint) {
            VX_REPORT_ERROR("Unassign task without a receive point");
            return;
        }
        if (task.mRecievePoint->GetTargetType() == INVALID_TARGET) {
            VX_REPORT_ERROR("Attempt to unassign INVALID_TARGET");
            return;
        }
        task.mRecievePoint->UnassignSendPoint();
        return;
    case ASRPM_TASK_UNASSIGN_SOURCE:
        if (!task.mSendPoint) {
            VX_REPORT_ERROR("Unassign task without a send point");
            return;
        }
        if (task.mSendPoint->GetSourceType() == SOURCE_MUTED_CHANNEL) {
            VX_REPORT_ERROR("Attempt to unassign SOURCE_MUTED_CHANNEL");
            return;
        }
        task.mSendPoint->UnassignAllRecievePoints();
        return;
    default:
        return;
    }
}

// Serves the queued parents type by type in a fixed order, from channels to sockets. A nested
// transaction started by a parent passes through here too, so whatever its changes queue is served
// before that nested transaction ends.
void cAudioSendRecievePointManager::RepatchQueuedParents()
{
    RepatchParents(PARENT_CHANNEL);
    RepatchParents(PARENT_CHANNEL_MANAGER);
    RepatchParents(PARENT_FX_UNIT);
    RepatchParents(PARENT_SOCKET);
}

// Within one type the send point parents go first, then the receive point parents. An object that
// is both can stand in both queues, and its RepatchPoints is then called twice. The loops end only
// when no parent of the type is queued, so RepatchPoints must make no further change once the
// patching is as it wants it.
void cAudioSendRecievePointManager::RepatchParents(eAudioPointParentType type)
{
    // RepatchPoints may run nested transactions that queue further parents, so each queue is
    // searched again from the front after every call.
    for (;;) {
        auto it = std::find_if(mSendPointParentsToRepatch.begin(), mSendPointParentsToRepatch.end(),
                               [type](const cAudioSendPointParent* parent) { return parent->GetParentType() == type; });
        if (it == mSendPointParentsToRepatch.end())
            break;
        cAudioSendPointParent* parent = *it;
        // Removed before the call, so the parent can be queued again by changes made during its
        // own repatching, and no iterator is held while the queue may change.
        mSendPointParentsToRepatch.erase(it);
        parent->RepatchPoints();
    }
    for (;;) {
        auto it = std::find_if(mRecievePointParentsToRepatch.begin(), mRecievePointParentsToRepatch.end(),
                               [type](const cAudioRecievePointParent* parent) { return parent->GetParentType() == type; });
        if (it == mRecievePointParentsToRepatch.end())
            break;
        cAudioRecievePointParent* parent = *it;
        mRecievePointParentsToRepatch.erase(it);
        parent->RepatchPoints();
    }
}

// Turns the changed receive points into one mark per target type, since a table is always sent
// whole: three changed channel inputs leave a single mark. Runs with the task mutex held and takes
// the inform mutex second, the same order as in ActionTick; the reverse order could deadlock.
cAudioSendRecievePointManager::sASRPMChangeEvent cAudioSendRecievePointManager::CollectChanges()
{
    {
        QMutexLocker lock(&mInformMutex);
        while (!mRecievePointsToInform.isEmpty()) {
            const eAudioTargetType type = mRecievePointsToInform.takeFirst()->GetTargetType();
            if (type < kNumberOfAudioTargetTypes) {
                mTargetTypeNeedsInform[type] = true;
                // Notes on which received routing the change was made. ActionTick compares this
                // count with the current one to tell whether a newer table from the mapper has
                // arrived since.
                mChangeMadeOn[type] = mRoutingReceived[type];
            }
        }
        mRecievePointToInformSet.clear();
        mTrackInformChanges = false;
        mInformPending = true;
    }
    return CreateASRPMChangeEvent();
}

// Moves the records into an event and closes the recording, so that the next transaction starts
// with empty lists. The event holds plain pointers and owns none of the points or parents.
cAudioSendRecievePointManager::sASRPMChangeEvent cAudioSendRecievePointManager::CreateASRPMChangeEvent()
{
    sASRPMChangeEvent event;
    event.mChangedRecievePoints.reserve(mChangedRecievePoints.size());
    event.mChangedSendPoints.reserve(mChangedSendPoints.size());
    event.mChangedSendPointParents.reserve(mChangedSendPointParents.size());
    event.mChangedRecievePointParents.reserve(mChangedRecievePointParents.size());
    PointManagerMoveAllToEnd(mChangedRecievePoints, event.mChangedRecievePoints);
    PointManagerMoveAllToEnd(mChangedSendPoints, event.mChangedSendPoints);
    // Cleared together with the lists they mirror; otherwise a point changed in this transaction
    // would go unnoticed in the next.
    mChangedRecievePointSet.clear();
    mChangedSendPointSet.clear();
    mTrackPointChanges = false;
    if (!mTrackParentChanges)
        VX_REPORT_ERROR("Not tracking changes");
    PointManagerMoveAllToEnd(mChangedSendPointParents, event.mChangedSendPointParents);
    PointManagerMoveAllToEnd(mChangedRecievePointParents, event.mChangedRecievePointParents);
    mTrackParentChanges = false;
    return event;
}

// Points are told before parents, so by the time a parent looks at its points in SendPointsChanged
// or RecievePointsChanged, each changed point has already handled its own change.
void cAudioSendRecievePointManager::DispatchChangeEvent(sASRPMChangeEvent& event)
{
    while (!event.mChangedRecievePoints.isEmpty())
        event.mChangedRecievePoints.takeFirst()->HandleSendPointChanged();
    while (!event.mChangedSendPoints.isEmpty())
        event.mChangedSendPoints.takeFirst()->HandleRecievePointsChanged();
    while (!event.mChangedSendPointParents.isEmpty())
        event.mChangedSendPointParents.takeFirst()->SendPointsChanged();
    while (!event.mChangedRecievePointParents.isEmpty())
        event.mChangedRecievePointParents.takeFirst()->RecievePointsChanged();
}

// ---------------------------------------------------------------------------------------------
// Change recording

void cAudioSendRecievePointManager::AddChangedRecievePoint(cAudioRecievePoint* point)
{
    // Two separate records with separate flags. While a table from the mapper is being applied,
    // only the first is on: points and parents still learn of the change, but the target type is
    // not marked for sending.
    if (mTrackPointChanges)
        PointManagerAppendUnlessListed(mChangedRecievePoints, mChangedRecievePointSet, point);
    if (mTrackInformChanges)
        PointManagerAppendUnlessListed(mRecievePointsToInform, mRecievePointToInformSet, point);
}

void cAudioSendRecievePointManager::AddChangedSendPoint(cAudioSendPoint* point)
{
    if (mTrackPointChanges)
        PointManagerAppendUnlessListed(mChangedSendPoints, mChangedSendPointSet, point);
}

void cAudioSendRecievePointManager::AddChangedSendPointParent(cAudioSendPointParent* parent)
{
    if (mTrackParentChanges)
        PointManagerAppendUnlessListed(mChangedSendPointParents, parent);
}

void cAudioSendRecievePointManager::AddChangedRecievePointParent(cAudioRecievePointParent* parent)
{
    if (mTrackParentChanges)
        PointManagerAppendUnlessListed(mChangedRecievePointParents, parent);
}

// Not tied to a tracking flag, unlike the change lists. A parent queued while no transaction is
// open stays in the queue until the next one serves it.
void cAudioSendRecievePointManager::QueueSendPointParentForRepatch(cAudioSendPointParent* parent)
{
    PointManagerAppendUnlessListed(mSendPointParentsToRepatch, parent);
}

void cAudioSendRecievePointManager::QueueRecievePointParentForRepatch(cAudioRecievePointParent* parent)
{
    PointManagerAppendUnlessListed(mRecievePointParentsToRepatch, parent);
}

// Takes the parent out of both the change list and the repatch queue, so that neither is left with
// a pointer to a destroyed object. Waits for a transaction on another thread to finish first.
void cAudioSendRecievePointManager::ForgetParent(cAudioSendPointParent* parent)
{
    QMutexLocker lock(&mTaskMutex);
    mChangedSendPointParents.removeAll(parent);
    mSendPointParentsToRepatch.removeAll(parent);
}

void cAudioSendRecievePointManager::ForgetParent(cAudioRecievePointParent* parent)
{
    QMutexLocker lock(&mTaskMutex);
    mChangedRecievePointParents.removeAll(parent);
    mRecievePointParentsToRepatch.removeAll(parent);
}

// ---------------------------------------------------------------------------------------------
// Refreshes

void cAudioSendRecievePointManager::RefreshInputPointDescriptions()
{
    // Reuses the entry point for name changes, called with each point's own key and a null name.
    // Only the four point types of the input channels are covered: direct outputs, insert sends,
    // channel inputs and insert returns.
    for (cAudioSendPoint* point : mSendPoints[SOURCE_DIRECT_OUTPUTS])
        point->NameChanged(point->GetChannelStripKey(), QString());
    for (cAudioSendPoint* point : mSendPoints[SOURCE_INPUT_INSERT_SENDS])
        point->NameChanged(point->GetChannelStripKey(), QString());
    for (cAudioRecievePoint* point : mRecievePoints[TARGET_CHANNEL_INPUTS])
        point->NameChanged(point->GetChannelStripKey(), QString());
    for (cAudioRecievePoint* point : mRecievePoints[TARGET_INPUT_INSERT_RETURNS])
        point->NameChanged(point->GetChannelStripKey(), QString());
}

void cAudioSendRecievePointManager::UpdateFXSendPointKeys()
{
    for (cAudioSendPoint* point : mSendPoints[SOURCE_FX_SENDS])
        point->UpdateChannelStripKey();
}

// ---------------------------------------------------------------------------------------------
// The Channel Mapper

void cAudioSendRecievePointManager::EntrypointMessage(cVXNetMessage& message)
{
    // Methods found in the routing rows carry tables from the mapper and are handled here;
    // everything else goes to the base class.
    if (const sPointManagerRoutingParameter* row = PointManagerRoutingRowOfMethod(message.GetMethod())) {
        HandleRoutingMessage(message, row->mTargetType);
        return;
    }
    cNetObject::EntrypointMessage(message);
}

// The message holds one byte pair per target, source type then source number, in target order:
// target 3 has its type in byte 6 and its number in byte 7. The steps are those of RunTransaction,
// written out because the marking for the mapper must stay off while the table is applied.
void cAudioSendRecievePointManager::HandleRoutingMessage(const cVXNetMessage& message, eAudioTargetType type)
{
    sASRPMChangeEvent event;
    {
        QMutexLocker lock(&mTaskMutex);
        ++mNestingLevel;
        mTrackParentChanges = true;
        mTrackPointChanges = true;
        // The mapper's own routing is not sent back to it.

        const int count = mRecievePoints[type].size();
        // A short message changes only the targets it covers. With 8 targets 16 bytes are
        // expected; 10 or 11 bytes give 5 pairs and leave the last 3 targets as they were. A
        // longer message is cut to the target count.
        const int pairs = std::min<int>(count, message.GetLength() / 2);
        if (pairs < count)
            VX_REPORT_ERROR("%s: routing of target type %d with %u bytes, %d expected; %d pairs applied",
                            mObjectName, static_cast<int>(type), message.GetLength(), 2 * count, pairs);
        for (int n = 0; n < pairs; ++n) {
            const UWORD offset = static_cast<UWORD>(2 * n);
            cAudioSendPoint* source = GetSendPoint(static_cast<eAudioSourceType>(message.GetUBYTE(offset)),
                                                   message.GetUBYTE(static_cast<UWORD>(offset + 1)));
            // Sets the link directly instead of running a task, so the batch observer is not told
            // of routing that comes from the mapper. An unknown source pair has been turned into
            // the no-source point by the look-up.
            mRecievePoints[type].at(n)->SetSendPoint(source);
        }
        // Changes marked before this routing were made on older routing (see the header).
        if (pairs == count)
            ++mRoutingReceived[type];
        // So soon after a table of ours this may have been written before it: unless it is that
        // table, the mapper may hold ours over this newer routing, so the points' table goes again.
        if (!mLastSent[type].isEmpty() && mTicks.load() - mLastSentTick[type] <= kAnswerTicks
            && RoutingTable(type) != mLastSent[type])
            mSendAgain[type] = true;
        if (message.GetLength() > 2 * count) {
            // The others are told the table as applied, not what came after it.
            cVXNetMessage applied(message);
            applied.SetLength(static_cast<UWORD>(2 * count));
            InformValue(applied, &applied);
        } else {
            InformValue(message, &message);
        }
        // Turned on before the parents are repatched: links they change in answer to the new table
        // are this side's own and have to reach the mapper. The count of received tables has
        // already gone up for a complete table, so these changes pass the age check in ActionTick.
        mTrackInformChanges = true;

        RepatchQueuedParents();
        --mNestingLevel;
        if (mNestingLevel == 0)
            event = CollectChanges();
    }
    DispatchChangeEvent(event);
}

// Sends the marked routing tables, at most one per target type and tick, so many changes between
// two ticks cost a single message. It takes both mutexes without waiting and keeps the pending
// flag when either is busy, which makes the next tick try again.
void cAudioSendRecievePointManager::ActionTick()
{
    // Counted even when nothing is pending, because HandleRoutingMessage measures the age of the
    // last sent table in these ticks.
    ++mTicks;
    if (!mInformPending.load())
        return;
    // The point links are read under the task mutex; a transaction in progress on another thread
    // leaves the informing to a later tick, so the pump never waits.
    if (!mTaskMutex.try_lock())
        return;
    if (!mInformMutex.try_lock()) {
        mTaskMutex.unlock();
        return;
    }
    // Cleared while the inform mutex is held, under which CollectChanges also sets it, so marks
    // added after this pass raise the flag again.
    mInformPending = false;
    // For example, a change marked when 4 tables had been received is dropped if a fifth complete
    // one has arrived since, as 4 no longer equals 5. A type marked for sending again goes out
    // regardless of that comparison.
    for (int type = 0; type < kNumberOfAudioTargetTypes; ++type) {
        // A change made on routing that newer routing has since replaced is not sent.
        const bool changed = mTargetTypeNeedsInform[type] && mChangeMadeOn[type] == mRoutingReceived[type];
        const bool again = mSendAgain[type];
        // Both marks are cleared before the skips below, so a type that is outdated or has no
        // routing row does not come up again on every tick.
        mTargetTypeNeedsInform[type] = false;
        mSendAgain[type] = false;
        const auto target = static_cast<eAudioTargetType>(type);
        if ((!changed && !again) || !PointManagerRoutingRowOfTarget(target))
            continue;
        const QByteArray table = RoutingTable(target);
        // Before the link to the mapper is made the table goes to no one.
        if (!InformRoutingParameter(target, table, again))
            continue;
        // Recorded only for a table that was really told. HandleRoutingMessage compares an
        // incoming table with this one, and the tick beside it starts the period in which the
        // mapper's message may have crossed with ours.
        mLastSent[type] = table;
        mLastSentTick[type] = mTicks.load();
    }
    // Released in the reverse order of locking.
    mInformMutex.unlock();
    mTaskMutex.unlock();
}

// Writes the current links in the layout that HandleRoutingMessage reads, so the two can be
// compared byte for byte. Four targets give 8 bytes, with the source of target 2 in bytes 4 and 5.
// The caller must hold the task mutex, as the links may otherwise change during the loop.
QByteArray cAudioSendRecievePointManager::RoutingTable(eAudioTargetType type) const
{
    const QList<cAudioRecievePoint*>& points = mRecievePoints[type];
    QByteArray table(2 * points.size(), '\0');
    for (int n = 0; n < points.size(); ++n) {
        const cAudioSendPoint* source = points.at(n)->GetSendPoint();
        // A receive point without a send point is written as a default source, which keeps the
        // later pairs at their places.
        const sAudioSource audio = source ? source->GetAudioSource() : sAudioSource {};
        table[2 * n] = static_cast<char>(static_cast<UBYTE>(audio.mSourceType));
        table[2 * n + 1] = static_cast<char>(audio.mSourceNumber);
    }
    return table;
}

// Returns false when the type has no row or nobody is on the parameter's inform list; the caller
// then does not note the table as sent, which would otherwise start the answer period for a
// message that never left.
bool cAudioSendRecievePointManager::InformRoutingParameter(eAudioTargetType type, const QByteArray& table, bool again)
{
    const sPointManagerRoutingParameter* row = PointManagerRoutingRowOfTarget(type);
    if (!row || GetNumberOfInformListItems(row->mParameter) == 0)
        return false;
    cVXNetMessage message(static_cast<UWORD>(table.size()));
    message.SetConnectionId(kNoConnection);
    message.SetDestination(kNoHandle);
    message.SetSource(GetHandle());
    message.SetMethod(row->mParameter);
    // The cast to UBYTE undoes the storage as char, which may be signed: a source number of 200 is
    // held as -56 on such a platform and goes out as 200 again.
    for (int i = 0; i < table.size(); ++i)
        message.SetUBYTE(static_cast<UBYTE>(table[i]), static_cast<UWORD>(i));
    // A table sent again is told whether or not it is the one told last: the mapper may hold ours
    // over the routing it told since (it never tells us our own writes), so it must take it again.
    if (again)
        RetellValue(message);
    else
        InformValue(message, nullptr);
    return true;
}

// ---------------------------------------------------------------------------------------------
// Diagnostics

void cAudioSendRecievePointManager::PrintAllPoints() const
{
    // Lists every point with its links through the error report, the same channel as the other
    // diagnostics. Numbers are printed from 1, so the point with source number 0 appears as
    // SendPoint 1. The links are read without taking the task mutex.
    VX_REPORT_ERROR("PrintAllPoints() -- SendPoints:");
    for (const QList<cAudioSendPoint*>& points : mSendPoints) {
        VX_REPORT_ERROR("Number of Send Points: %d", static_cast<int>(points.size()));
        for (const cAudioSendPoint* point : points) {
            VX_REPORT_ERROR("SendPoint %d, Desc: %s", point->GetSourceNumber() + 1,
                            point->GetDescription().toLocal8Bit().constData());
            point->PrintRecievePoints();
        }
    }
    VX_REPORT_ERROR("PrintAllPoints() -- RecievePoints:");
    for (const QList<cAudioRecievePoint*>& points : mRecievePoints) {
        VX_REPORT_ERROR("Number of Recieve Points: %d", static_cast<int>(points.size()));
        for (const cAudioRecievePoint* point : points) {
            VX_REPORT_ERROR("RecievePoint %d, Desc: %s", point->GetTargetNumber() + 1,
                            point->GetDescription().toLocal8Bit().constData());
            point->PrintSendPoint();
        }
    }
}
