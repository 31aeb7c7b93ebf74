// A channel as the parent of the routing points of its strip: which points it claims, the look-ups
// the routing pages use, the task lists that patch its input and insert, and the stereo link that
// keeps the right side of a stereo input or mix following the left.
#include "console/channels/channel.h"

#include "console/channels/fxunitinserttasks.h"
#include "console/routing/audiopointgroups.h"
#include "console/routing/audiorecievepoint.h"
#include "console/routing/audiosendpoint.h"
#include "console/routing/channeltypenamesource.h"
#include "net/core/errorreport.h"

namespace {

using sASRPMTask = cAudioSendRecievePointManager::sASRPMTask;

// The points of the groups, auxes and matrices; a stereo mix has a start and an insert return
// per side, its sends interleave the sides.
struct sMixPointTypes
{
    eChannelStripType mType;
    bool mStereo;
    // One source type serves both sides of a stereo mix; the side goes into the source number
    // instead.
    eAudioSourceType mOutput;
    eAudioSourceType mInsertSend;
    // Indexed by side, 0 for left and 1 for right. A mono row fills only entry 0, and mono claims
    // read only that entry.
    eAudioTargetType mStart[2];
    eAudioTargetType mInsertReturn[2];
};

// Holds one row per strip type, as ClaimAudioParentage stops at the first match. A type without a
// row goes on to the switch there.
constexpr sMixPointTypes kMixPointTypes[] = {
    { STRIP_MONO_GROUP, false, SOURCE_MONO_GROUP_OUTPUTS, SOURCE_MONO_GROUP_INSERT_SENDS,
      { TARGET_MONO_GROUP_EXT_INPUTS }, { TARGET_MONO_GROUP_INSERT_RETURNS } },
    { STRIP_STEREO_GROUP, true, SOURCE_STEREO_GROUP_OUTPUTS, SOURCE_STEREO_GROUP_INSERT_SENDS,
      { TARGET_STEREO_GROUP_EXT_INPUTS_LEFT, TARGET_STEREO_GROUP_EXT_INPUTS_RIGHT },
      { TARGET_STEREO_GROUP_INSERT_RETURNS_LEFT, TARGET_STEREO_GROUP_INSERT_RETURNS_RIGHT } },
    { STRIP_MONO_AUX, false, SOURCE_MONO_AUX_OUTPUTS, SOURCE_MONO_AUX_INSERT_SENDS,
      { TARGET_MONO_AUX_EXT_INPUTS }, { TARGET_MONO_AUX_INSERT_RETURNS } },
    { STRIP_STEREO_AUX, true, SOURCE_STEREO_AUX_OUTPUTS, SOURCE_STEREO_AUX_INSERT_SENDS,
      { TARGET_STEREO_AUX_EXT_INPUTS_LEFT, TARGET_STEREO_AUX_EXT_INPUTS_RIGHT },
      { TARGET_STEREO_AUX_INSERT_RETURNS_LEFT, TARGET_STEREO_AUX_INSERT_RETURNS_RIGHT } },
    { STRIP_MONO_MATRIX, false, SOURCE_MONO_MATRIX_OUTPUTS, SOURCE_MONO_MATRIX_INSERT_SENDS,
      { TARGET_MONO_MATRIX_EXT_INPUTS }, { TARGET_MONO_MATRIX_INSERT_RETURNS } },
    { STRIP_STEREO_MATRIX, true, SOURCE_STEREO_MATRIX_OUTPUTS, SOURCE_STEREO_MATRIX_INSERT_SENDS,
      { TARGET_STEREO_MATRIX_EXT_INPUTS_LEFT, TARGET_STEREO_MATRIX_EXT_INPUTS_RIGHT },
      { TARGET_STEREO_MATRIX_INSERT_RETURNS_LEFT, TARGET_STEREO_MATRIX_INSERT_RETURNS_RIGHT } },
};

// The empty array given for null still yields a valid empty C string, so the reports can print a
// missing point with %s.
QByteArray DescriptionOf(const cAudioSendPoint* point)
{
    return point ? point->GetDescription().toLocal8Bit() : QByteArray();
}

QByteArray DescriptionOf(const cAudioRecievePoint* point)
{
    return point ? point->GetDescription().toLocal8Bit() : QByteArray();
}

} // namespace

// Walks from each output to the targets it feeds and picks out the insert returns only, so other
// patches from the same outputs stay. Nothing is changed here: the caller has to pass the tasks to
// ActionTasks.
QList<sASRPMTask> CreateUnassignInsertReturnTasks(const cAudioSendPointParent& outputs)
{
    QList<sASRPMTask> tasks;
    for (cAudioSendPoint* output : outputs.GetSendPoints()) {
        for (cAudioRecievePoint* target : output->GetRecievePoints()) {
            if (IsInsertReturnTarget(target->GetTargetType()))
                tasks.append({ cAudioSendRecievePointManager::ASRPM_TASK_UNASSIGN_TARGET, target, nullptr });
        }
    }
    return tasks;
}

// ---------------------------------------------------------------------------------------------
// Claiming

void cChannel::ClaimAudioParentage()
{
    // Claiming again after a change of key: the points of the old key go first.
    if (!GetRecievePoints().isEmpty() || !GetSendPoints().isEmpty())
        ReleaseAudioParentage();
    // Tested after the release, so without a point manager the channel ends up holding no points.
    if (!mPointManager)
        return;

    const sChannelStripKey key = GetChannelStripKey();
    const int n = key.mStripNumber;
    const int side = IsFirstOfPair() ? 0 : 1;
    // Every channel with an insert claims its output (or direct output), its insert send, its
    // channel start and its insert return, in this order. The points claimed with repatch set are
    // those the stereo link depends on.
    const auto claim = [this](eAudioSourceType output, eAudioSourceType insertSend, eAudioTargetType start,
                              eAudioTargetType insertReturn, int sendNumber, int recieveNumber, bool repatch) {
        ClaimSendPoint(output, static_cast<UBYTE>(sendNumber), mPointManager, false);
        ClaimSendPoint(insertSend, static_cast<UBYTE>(sendNumber), mPointManager, false);
        ClaimRecievePoint(start, static_cast<UBYTE>(recieveNumber), mPointManager, repatch);
        ClaimRecievePoint(insertReturn, static_cast<UBYTE>(recieveNumber), mPointManager, repatch);
    };
    for (const sMixPointTypes& mix : kMixPointTypes) {
        if (mix.mType != key.mStripType)
            continue;
        // Both sides share the send types, while each side has its own receive types. The right
        // side of a stereo mix with strip number 3 claims sends 2 * 3 + 1 = 7, and receive points
        // number 3 of the right-hand types.
        if (mix.mStereo)
            claim(mix.mOutput, mix.mInsertSend, mix.mStart[side], mix.mInsertReturn[side], 2 * n + side, n, true);
        else
            claim(mix.mOutput, mix.mInsertSend, mix.mStart[0], mix.mInsertReturn[0], n, n, false);
        return;
    }
    switch (key.mStripType) {
    case STRIP_INPUT:
        // Repatch is set for mono inputs too; for them CreateStereoLinkTasks gives an empty list.
        claim(SOURCE_DIRECT_OUTPUTS, SOURCE_INPUT_INSERT_SENDS, TARGET_CHANNEL_INPUTS, TARGET_INPUT_INSERT_RETURNS, n,
              n, true);
        break;
    // The side is added to the strip number: number 0 claims 0 on the left and 1 on the right, and
    // number 2 on a first side claims 2.
    case STRIP_MAIN_MC:
    case STRIP_MAIN_LR:
        // The main points are numbered by side: left, right, then the mono or centre main.
        claim(SOURCE_MAIN_OUTPUTS, SOURCE_MAIN_INSERT_SENDS, TARGET_MAIN_EXT_INPUTS, TARGET_MAIN_INSERT_RETURNS,
              n + side, n + side, side == 1 || IsStereo());
        break;
    case STRIP_MONO_FX_SEND:
    case STRIP_STEREO_FX_SEND:
        // The two slots of an FX send share one send point, so only the left side claims it. The
        // slot is used rather than the strip number because mono and stereo sends are numbered in
        // one run: slot 10 claims 5 for either kind.
        if (side == 0)
            ClaimSendPoint(SOURCE_FX_SENDS, static_cast<UBYTE>(mSlotIndex / 2), mPointManager, false);
        break;
    case STRIP_FX_RETURN:
        // Unlike the stereo mixes, both sides use one target type with interleaved numbers: return
        // 3 claims 6 on the left and 7 on the right.
        ClaimRecievePoint(TARGET_FX_RETURN_INPUTS, static_cast<UBYTE>(2 * n + side), mPointManager, false);
        break;
    // These types claim no points; they are listed so that only an unknown type reaches the
    // report.
    case STRIP_NONE:
    case STRIP_DCA:
    case STRIP_MONO_WEDGE:
    case STRIP_STEREO_IEM:
    case STRIP_MIDI:
        break;
    default:
        VX_REPORT_ERROR("Unhandled Channel Type %d", static_cast<int>(key.mStripType));
        break;
    }
}

// The channel manager calls this on all affected channels before it configures any of them.
// Afterwards the point look-ups find nothing until points are claimed again.
void cChannel::ReleaseAudioParentage()
{
    ReleaseRecievePoints();
    ReleaseSendPoints();
}

// ---------------------------------------------------------------------------------------------
// Look-ups

cAudioRecievePoint* cChannel::FirstRecievePoint(bool (*isOfGroup)(eAudioTargetType)) const
{
    // A missing point gives null without a report, which lets the task builders and the stereo
    // link test for it themselves.
    for (cAudioRecievePoint* point : GetRecievePoints()) {
        if (isOfGroup(point->GetTargetType()))
            return point;
    }
    return nullptr;
}

// When no start is claimed the caller gets the manager's no-target point, or null if there is no
// manager, so a non-null result does not prove that the channel has a start.
cAudioRecievePoint* cChannel::GetChannelStart() const
{
    if (cAudioRecievePoint* point = FirstRecievePoint(&IsChannelStartTarget))
        return point;
    VX_REPORT_ERROR("no channel start found");
    return mPointManager ? mPointManager->GetNoTargetPoint() : nullptr;
}

cAudioRecievePoint* cChannel::GetInsertReturnPoint() const
{
    if (cAudioRecievePoint* point = FirstRecievePoint(&IsInsertReturnTarget))
        return point;
    VX_REPORT_ERROR("no insert return point found");
    return mPointManager ? mPointManager->GetNoTargetPoint() : nullptr;
}

cAudioSendPoint* cChannel::GetInsertSendPoint() const
{
    for (cAudioSendPoint* point : GetSendPoints()) {
        if (IsInsertSendSource(point->GetSourceType()))
            return point;
    }
    VX_REPORT_ERROR("no insert send point found");
    return mPointManager ? mPointManager->GetNoSourcePoint() : nullptr;
}

// A missing start and a start without a source are treated alike: both are reported and give the
// no-source point.
cAudioSendPoint* cChannel::GetInputSource() const
{
    if (const cAudioRecievePoint* start = FirstRecievePoint(&IsChannelStartTarget)) {
        if (cAudioSendPoint* source = start->GetSendPoint())
            return source;
    }
    VX_REPORT_ERROR("no input source found");
    return mPointManager ? mPointManager->GetNoSourcePoint() : nullptr;
}

// ---------------------------------------------------------------------------------------------
// Task lists

QList<sASRPMTask> cChannel::CreateSetInputTask(cAudioSendPoint* source) const
{
    // GetChannelStart would answer a missing start with the no-target point, which would pass the
    // null test and end up in a task. The plain search keeps that case an error with an empty
    // list.
    cAudioRecievePoint* start = FirstRecievePoint(&IsChannelStartTarget);
    if (!start || !source) {
        VX_REPORT_ERROR("Input source not set. %s", DescriptionOf(source).constData());
        return {};
    }
    return { { cAudioSendRecievePointManager::ASRPM_TASK_ASSIGN, start, source } };
}

QList<sASRPMTask> cChannel::CreateSetInsertReturnSourceTask(cAudioSendPoint* source) const
{
    cAudioRecievePoint* insertReturn = FirstRecievePoint(&IsInsertReturnTarget);
    if (!insertReturn || !source) {
        VX_REPORT_ERROR("Insert Return source not set. %s", DescriptionOf(source).constData());
        return {};
    }
    return { { cAudioSendRecievePointManager::ASRPM_TASK_ASSIGN, insertReturn, source } };
}

QList<sASRPMTask> cChannel::CreateSetInsertSendTargetTask(cAudioRecievePoint* target) const
{
    // Searched by hand for the same reason: GetInsertSendPoint could give the no-source point, and
    // the unassign task would then be made for that point.
    cAudioSendPoint* insertSend = nullptr;
    for (cAudioSendPoint* point : GetSendPoints()) {
        if (IsInsertSendSource(point->GetSourceType())) {
            insertSend = point;
            break;
        }
    }
    if (!insertSend || !target) {
        VX_REPORT_ERROR("Insert Send target not set. %s", DescriptionOf(target).constData());
        return {};
    }
    // The send's old targets are cleared first; the no-target point stands for none and is not patched.
    QList<sASRPMTask> tasks { { cAudioSendRecievePointManager::ASRPM_TASK_UNASSIGN_SOURCE, nullptr, insertSend } };
    // The manager needs no null test here, since ClaimAudioParentage claims no insert send without
    // one. With the no-target point the list holds just the unassign task, which is how an insert
    // send is cleared.
    if (target != mPointManager->GetNoTargetPoint())
        tasks.append({ cAudioSendRecievePointManager::ASRPM_TASK_ASSIGN, target, insertSend });
    return tasks;
}

void cChannel::SetInputSources(cAudioSendPoint* left, cAudioSendPoint* right)
{
    if (!mPointManager)
        return;
    // Both sides go into one list for a single ActionTasks call. A null source on one side is
    // reported and adds no task, but does not hold back the other side.
    QList<sASRPMTask> tasks = CreateSetInputTask(left);
    if (cChannel* partner = GetStereoPartner())
        tasks += partner->CreateSetInputTask(right);
    mPointManager->ActionTasks(tasks);
}

void cChannel::SetInserts(sChannelInsertTargetAndSourcePoints points)
{
    if (!mPointManager)
        return;
    QList<sASRPMTask> tasks;
    cChannel* partner = GetStereoPartner();
    cAudioRecievePoint* left = points.mLeftInsertSendTarget;
    cAudioRecievePoint* right = points.mRightInsertSendTarget;
    // Equal targets are only reported; the tasks below are still built and run.
    if (IsStereo() && left && left->GetTargetType() != INVALID_TARGET && left == right) {
        const sChannelStripKey key = GetChannelStripKey();
        const cChannelTypeNameSource* types = mPointManager->GetChannelTypeNameSource();
        const QString type = types ? types->GetChannelTypeName(key.mStripType, true, true) : QString();
        VX_REPORT_ERROR("Attempt to setup insert for %s :  %d,  with LHS == RHS", type.toLocal8Bit().constData(),
                        key.mStripNumber + 1);
    }

    // An FX unit is inserted in one place only: the inserts it fed before lose it.
    bool intoFXUnit = false;
    if (left && left->GetParentType() == PARENT_FX_UNIT) {
        intoFXUnit = true;
        // These tasks must come before the assignments below. If the unit already feeds this
        // channel, the channel's own insert return is among the targets to clear, and clearing it
        // later would undo the new patch.
        if (const auto* unit = dynamic_cast<const cFXUnitInsertTasks*>(left->GetParent()))
            tasks += unit->CreateUnassignInsertReturnTasks();
        else
            VX_REPORT_ERROR("FX unit of %s gives no insert tasks", DescriptionOf(left).constData());
    }
    // A null target is reported and adds nothing, and the other parts of the insert are still
    // patched.
    tasks += CreateSetInsertSendTargetTask(left);
    if (partner) {
        tasks += partner->CreateSetInsertSendTargetTask(right);
    } else if (intoFXUnit) {
        // A mono insert send feeds both inputs of the unit.
        cAudioSendPoint* insertSend = GetInsertSendPoint();
        // Has to follow the left side's tasks: they begin by clearing the targets of this same
        // insert send, so a right input assigned earlier would be lost again. The no-source point
        // is excluded because GetInsertSendPoint gives it when the channel has no insert send.
        if (right && insertSend != mPointManager->GetNoSourcePoint())
            tasks.append({ cAudioSendRecievePointManager::ASRPM_TASK_ASSIGN, right, insertSend });
    }
    tasks += CreateSetInsertReturnSourceTask(points.mLeftInsertReturnSource);
    if (partner)
        tasks += partner->CreateSetInsertReturnSourceTask(points.mRightInsertReturnSource);
    mPointManager->ActionTasks(tasks);
}

// ---------------------------------------------------------------------------------------------
// Stereo link

cAudioSendPoint* cChannel::PatchedSendPoint(cAudioSendPoint* current, eAudioSourceType type, UBYTE number) const
{
    // A left side on the last source of its type leaves nothing for the right: it is muted.
    if (number >= mPointManager->GetNumberOfSendPoints(type))
        return mPointManager->GetNoSourcePoint();
    // Handing back the current point when it already matches lets the caller see from the pointers
    // alone that nothing has to change.
    return current && current->GetSourceType() == type && current->GetSourceNumber() == number
             ? current
             : mPointManager->GetSendPoint(type, number);
}

QList<sASRPMTask> cChannel::CreateStereoLinkTasks() const
{
    // Only inputs and mixes are linked, and only while they are stereo; other channels add no
    // tasks.
    if ((mSlotType != SLOT_INPUT && mSlotType != SLOT_MIX) || !IsStereo() || !mPointManager)
        return {};
    if (IsFirstOfPair())
        return CreateStereoLinkTasksAsLeft();
    // A right side passes the work to its left partner, so a re-patch started from either side
    // gives the same tasks. The partner must really be a first side, or the link would run in the
    // wrong direction.
    const cChannel* partner = GetStereoPartner();
    if (!partner || !partner->IsFirstOfPair())
        return {};
    return partner->CreateStereoLinkTasksAsLeft();
}

QList<sASRPMTask> cChannel::CreateStereoLinkTasksAsLeft() const
{
    QList<sASRPMTask> tasks;
    const cChannel* partner = GetStereoPartner();
    // Both channels have to be stereo, otherwise a mono neighbour would have its source
    // overwritten.
    if (!partner || !partner->IsStereo())
        return tasks;

    // The right side takes the next source of the left's type; a muted left, and for the channel
    // input the signal generator, give the right the same source.
    const auto link = [&](cAudioRecievePoint* left, cAudioRecievePoint* right, bool generatorKeepsNumber) {
        // A side without the point in question, or a left without a source, leaves the right as it
        // is.
        if (!left || !right)
            return;
        const cAudioSendPoint* source = left->GetSendPoint();
        if (!source)
            return;
        const eAudioSourceType type = source->GetSourceType();
        const UBYTE number = source->GetSourceNumber();
        // Number 9 of the utility outputs is shared only when the flag is set, that is for the
        // channel start; on an insert return the right side would look for number 10.
        const bool sameNumber = type == SOURCE_MUTED_CHANNEL
                             || (generatorKeepsNumber && type == SOURCE_UTILITY_OUTPUTS && number == 9);
        cAudioSendPoint* current = right->GetSendPoint();
        // With the left on source 4 the right should have 5 of the same type. If it is on 7 a task
        // moves it to 5; if it is already on 5 no task is added.
        cAudioSendPoint* wanted = PatchedSendPoint(current, type, static_cast<UBYTE>(sameNumber ? number : number + 1));
        if (wanted != current)
            tasks.append({ cAudioSendRecievePointManager::ASRPM_TASK_ASSIGN, right, wanted });
    };
    // Start and insert return are linked separately, so one can need a task while the other is
    // already right.
    link(FirstRecievePoint(&IsChannelStartTarget), partner->FirstRecievePoint(&IsChannelStartTarget), true);
    link(FirstRecievePoint(&IsInsertReturnTarget), partner->FirstRecievePoint(&IsInsertReturnTarget), false);
    return tasks;
}

void cChannel::RepatchPoints()
{
    if (!mPointManager)
        return;
    // Mono channels come through here too and hand over an empty list.
    QList<sASRPMTask> tasks = CreateStereoLinkTasks();
    mPointManager->ActionTasks(tasks);
}

// ---------------------------------------------------------------------------------------------
// Change reports

void cChannel::RecievePointsChanged()
{
    bool channelStartChanged = false;
    bool insertReturnChanged = false;
    // All points are examined before the first signal goes out, so the signals below rest on one
    // complete pass over the points.
    for (cAudioRecievePoint* point : GetRecievePoints()) {
        const eAudioTargetType type = point->GetTargetType();
        if (IsChannelStartTarget(type)) {
            if (point->HasChanged(this))
                channelStartChanged = true;
        } else if (IsInsertReturnTarget(type)) {
            if (point->HasChanged(this))
                insertReturnChanged = true;
        }
    }
    // The general signal goes out on each call, even if neither the start nor the insert return
    // has changed, and before the specific ones.
    emit RecievePointUpdated(this);
    if (channelStartChanged)
        emit ChannelStartRecievePointUpdated(this);
    if (insertReturnChanged)
        emit InsertReturnRecievePointUpdated(this);
}

void cChannel::SendPointsChanged()
{
    bool insertSendChanged = false;
    for (cAudioSendPoint* point : GetSendPoints()) {
        // HasChanged is asked for insert sends only, so a change at an output or direct output
        // shows up in the general signal alone.
        if (IsInsertSendSource(point->GetSourceType()) && point->HasChanged(this))
            insertSendChanged = true;
    }
    emit SendPointUpdated(this);
    if (insertSendChanged)
        emit InsertSendPointUpdated(this);
}
