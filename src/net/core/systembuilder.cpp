/*
 * Queues linking commands and carries them out in order. The Add functions fill in a command and
 * hand it to the builder, which stores a compact record and starts on it at once if the queue was
 * empty; later records wait for NextCommand. ProcessEvent takes a command from source seek to
 * destination seek to SendLink, driven by answers that arrive through FoundObject and
 * ObjectNotFound. The front record stays queued until its command ends, while mInHand holds its
 * full copy. The recursive mListLock guards queue, path store and state, because these methods
 * call one another while holding it.
 */
#include "net/core/systembuilder.h"

#include "net/core/errorreport.h"
#include "net/core/networktransport.h"
#include "net/core/registryrouter.h"

#include <QByteArray>
#include <QMutex>
#include <QMutexLocker>
#include <QSet>
#include <cstring>

namespace {

// Null is copied as an empty path. With kPathSize 128, 127 characters fit beside the terminator; a
// path of 128 is refused and leaves `dest` untouched.
bool CopyPath(char* dest, const char* path)
{
    const char* text = path ? path : "";
    const std::size_t length = std::strlen(text);
    if (length >= sParameterLinkingCommand::kPathSize)
        return false;
    std::memcpy(dest, text, length + 1);
    return true;
}

// The unit part of a path: the text before the first "/", or the whole path.
void UnitOfPath(const char* path, char* unit, std::size_t size)
{
    // "desk/fader" gives "desk", while "fader" has no slash and is taken whole. A unit too long
    // for the buffer is cut to size - 1 characters.
    const char* slash = std::strchr(path, '/');
    std::size_t length = slash ? static_cast<std::size_t>(slash - path) : std::strlen(path);
    if (length >= size)
        length = size - 1;
    std::memcpy(unit, path, length);
    unit[length] = '\0';
}

// Four 16-bit fields at offsets 0, 2, 4 and 6, then two single bytes at 8 and 9: ten bytes, as
// SendLink fills them.
constexpr UWORD kLinkRequestLength = 10;

// Reports a given-up optional link once per pair of paths in the process.
void OptionalLinkGivenUp(const sParameterLinkingCommand& command)
{
    static QMutex reportedLock;
    static QSet<QByteArray> reported;
    // The newline between the paths keeps pairs such as "a", "bc" and "ab", "c" apart.
    const QByteArray key = QByteArray(command.mSourcePath) + '\n' + QByteArray(command.mDestinationPath);
    {
        // Check and insert share one lock, so two threads cannot both report the same pair; it is
        // released before the report is written.
        QMutexLocker locker(&reportedLock);
        if (reported.contains(key))
            return;
        reported.insert(key);
    }
    VX_REPORT_ERROR("Links given up, object not found: \"%s\" -> \"%s\"", command.mSourcePath,
                    command.mDestinationPath);
}

// A model link whose object is gone: nothing to report.
void ModelLinkDropped(const sParameterLinkingCommand&)
{
}

// The group of the innermost open cLinkingGroupScope (model builds run on one thread).
UWORD gLinkingGroup = 0;

} // namespace

// Saving the previous group lets scopes nest: with 7 opened inside 3, commands carry 7 until the
// inner scope ends, then 3 again. Scopes must therefore end in reverse order of opening.
cLinkingGroupScope::cLinkingGroupScope(UWORD group)
    : mPrevious(gLinkingGroup)
{
    gLinkingGroup = group;
}

cLinkingGroupScope::~cLinkingGroupScope()
{
    gLinkingGroup = mPrevious;
}

// Group 0 marks commands queued outside any scope, so it is refused here; otherwise it would match
// every ungrouped command.
int DropQueuedLinkingCommands(UWORD group)
{
    cSystemBuilder* builder = GetSystemBuilder();
    return builder && group != 0 ? builder->DropCommandsOfGroup(group) : 0;
}

// A path that is too long is reported and left empty, but the command is still returned. The UDP
// flag, callback and group keep their defaults and are for the caller to set.
sParameterLinkingCommand CreateParameterLinkingCommand(const char* sourcePath, cParameterMethod sourceMethod,
                                                       const char* destinationPath, cParameterMethod destinationMethod,
                                                       bool bothDirections, UBYTE unlink, UBYTE sendCurrentValue)
{
    sParameterLinkingCommand command;
    command.mSourceMethod = sourceMethod;
    command.mDestinationMethod = destinationMethod;
    if (!CopyPath(command.mSourcePath, sourcePath))
        VX_REPORT_ERROR("Linking path too long: %.127s...", sourcePath);
    if (!CopyPath(command.mDestinationPath, destinationPath))
        VX_REPORT_ERROR("Linking path too long: %.127s...", destinationPath);
    command.mUnlink = unlink;
    command.mSendCurrentValue = sendCurrentValue;
    command.mBothDirections = bothDirections ? 1 : 0;
    return command;
}

namespace {

void QueueParameterLinkingCommand(const char* sourcePath, cParameterMethod sourceMethod, const char* destinationPath,
                                  cParameterMethod destinationMethod, bool bothDirections, UBYTE unlink,
                                  UBYTE sendCurrentValue, UBYTE udp, tLinkingCallback givenUp)
{
    // Tested before the command is built, because CreateParameterLinkingCommand would still return
    // one, with the long path empty.
    if (std::strlen(sourcePath ? sourcePath : "") >= sParameterLinkingCommand::kPathSize
        || std::strlen(destinationPath ? destinationPath : "") >= sParameterLinkingCommand::kPathSize) {
        VX_REPORT_ERROR("Linking path too long, command not queued: %.127s -> %.127s",
                        sourcePath ? sourcePath : "", destinationPath ? destinationPath : "");
        return;
    }
    sParameterLinkingCommand command = CreateParameterLinkingCommand(
        sourcePath, sourceMethod, destinationPath, destinationMethod, bothDirections, unlink, sendCurrentValue);
    command.mUDP = udp;
    command.mCallBackFunction = givenUp;
    // The group is read at queueing time, so closing the scope later does not change commands
    // already queued.
    command.mGroup = gLinkingGroup;
    if (cSystemBuilder* builder = GetSystemBuilder())
        builder->AddLinkCommandToList(command, bothDirections);
    else
        VX_REPORT_ERROR("No system builder for link %s -> %s", command.mSourcePath, command.mDestinationPath);
}

} // namespace

// Without a callback, a link whose object is missing is sought again until it is found, and the
// commands behind it wait that long. An unlink still ends at the first miss.
void AddParameterLinkingCommand(const char* sourcePath, cParameterMethod sourceMethod, const char* destinationPath,
                                cParameterMethod destinationMethod, bool bothDirections, UBYTE unlink,
                                UBYTE sendCurrentValue)
{
    QueueParameterLinkingCommand(sourcePath, sourceMethod, destinationPath, destinationMethod, bothDirections, unlink,
                                 sendCurrentValue, 0, nullptr);
}

void AddOptionalParameterLinkingCommand(const char* sourcePath, cParameterMethod sourceMethod,
                                        const char* destinationPath, cParameterMethod destinationMethod,
                                        bool bothDirections, UBYTE unlink, UBYTE sendCurrentValue, UBYTE udp)
{
    QueueParameterLinkingCommand(sourcePath, sourceMethod, destinationPath, destinationMethod, bothDirections, unlink,
                                 sendCurrentValue, udp, &OptionalLinkGivenUp);
}

// ModelLinkDropped does nothing, yet it has to be passed: a callback that is not null is what
// makes ObjectNotFound end the command instead of seeking again.
void AddModelParameterLinkingCommand(const char* sourcePath, cParameterMethod sourceMethod, const char* destinationPath,
                                     cParameterMethod destinationMethod, bool bothDirections, UBYTE unlink,
                                     UBYTE sendCurrentValue)
{
    QueueParameterLinkingCommand(sourcePath, sourceMethod, destinationPath, destinationMethod, bothDirections, unlink,
                                 sendCurrentValue, 0, &ModelLinkDropped);
}

const char* cLinkingPathStore::Keep(const char* path)
{
    const std::string_view text(path ? path : "", path ? strnlen(path, sParameterLinkingCommand::kPathSize - 1) : 0);
    const auto kept = mPaths.find(text);
    if (kept != mPaths.end())
        return kept->data();
    // mUsed starts at kChunkSize, so the first path opens the first chunk. With 16380 bytes used,
    // a path of 10 characters needs 11 and would reach 16391, past 16384, so it goes into a new
    // chunk and the last 4 bytes stay unused.
    if (mUsed + text.size() + 1 > kChunkSize) {
        mChunks.push_back(std::make_unique<char[]>(kChunkSize));
        mUsed = 0;
    }
    char* copy = mChunks.back().get() + mUsed;
    std::memcpy(copy, text.data(), text.size());
    copy[text.size()] = '\0';
    mUsed += text.size() + 1;
    // The set must hold a view of the kept copy, not of `text`, which points into the caller's
    // buffer. Chunks do not move when mChunks grows, so earlier views and returned pointers stay
    // valid.
    mPaths.insert(std::string_view(copy, text.size()));
    return copy;
}

// Ends the life of every pointer Keep has returned: the chunk that stays is written again from its
// start. No queued record may still refer to the store.
void cLinkingPathStore::Clear()
{
    mPaths.clear();
    // One chunk stays for the next commands.
    if (mChunks.size() > 1)
        mChunks.erase(mChunks.begin() + 1, mChunks.end());
    mUsed = 0;
    // With no chunk to write into, mUsed has to read as full, or the next Keep would call back()
    // on an empty vector.
    if (mChunks.empty())
        mUsed = kChunkSize;
}

sQueuedLinkingCommand cSystemBuilder::Compact(const sParameterLinkingCommand& command)
{
    sQueuedLinkingCommand queued;
    queued.mSourcePath = mPaths.Keep(command.mSourcePath);
    queued.mDestinationPath = mPaths.Keep(command.mDestinationPath);
    // Copies just the shared base part; the paths differ in type between the two structs and are
    // set separately.
    static_cast<sLinkingCommandFields&>(queued) = command;
    return queued;
}

// The result owns its path text, so it outlives the store's Clear. CopyPath cannot fail here,
// since Keep has already cut each path to 127 characters.
sParameterLinkingCommand cSystemBuilder::Expand(const sQueuedLinkingCommand& queued)
{
    sParameterLinkingCommand command;
    CopyPath(command.mSourcePath, queued.mSourcePath);
    CopyPath(command.mDestinationPath, queued.mDestinationPath);
    static_cast<sLinkingCommandFields&>(command) = queued;
    return command;
}

// Call it only once mCommands is empty, because the records point into mPaths. mInHand has its own
// copies and is not affected.
void cSystemBuilder::QueueEmptied()
{
    mPaths.Clear();
}

// `mode` decides what RemoveConnection does with the queue: 0 keeps it, 1 may discard it, and
// other values ignore a closed connection.
cSystemBuilder::cSystemBuilder(const char* name, UWORD numberOfParameters, bool inTickList, UWORD cacheSize,
                               int mode)
    : cSeekObject(name, numberOfParameters, inTickList, cacheSize)
    , mMode(mode)
{
    // No events: whatever parameters a builder is given are values.
    MarkParameterKinds();
}

cSystemBuilder::~cSystemBuilder()
{
    // Called here while the queue and its lock still exist; members are destroyed before the base
    // class destructor runs.
    Unregister();
}

void cSystemBuilder::AddLinkCommandToList(const sParameterLinkingCommand& command, bool bothDirections)
{
    QMutexLocker locker(&mListLock);
    ++mPendingCount;
    ++mAddedCount;
    ++mListedCount;
    // Read before the push: only the command that ends an empty queue has to start the builder.
    // The others are reached by NextCommand.
    const bool wasEmpty = mCommands.empty();
    sQueuedLinkingCommand queued = Compact(command);
    // The parameter wins over the flag already in `command`.
    queued.mBothDirections = bothDirections ? 1 : 0;
    queued.mQueuedAt = GetRegistrationCount();
    mCommands.push_back(queued);
    if (!wasEmpty)
        return;
    mInHand = Expand(queued);
    if (mState != IDLE) {
        VX_REPORT_ERROR("Empty linking list but not idle");
        return;
    }
    ClearNameCache();
    // Nothing was in hand: a drop meant for an earlier command never carries over to this one.
    mCurrentDropped = false;
    // Set before the first event: if a seek were answered within this call, NextCommand could
    // finish the queue and clear the flag, and setting it afterwards would leave an empty builder
    // busy.
    mBusy = true;
    LinkingStarted();
    ProcessEvent(SB_START_NEXT, kNoConnection, kNoHandle);
}

// Each record is expanded, so the caller's list does not depend on the path store after the lock
// is released. A command in hand that was dropped is still listed.
std::vector<sParameterLinkingCommand> cSystemBuilder::GetQueuedCommands() const
{
    QMutexLocker locker(&mListLock);
    std::vector<sParameterLinkingCommand> commands;
    commands.reserve(mCommands.size());
    for (const sQueuedLinkingCommand& queued : mCommands)
        commands.push_back(Expand(queued));
    return commands;
}

template <typename Predicate>
int cSystemBuilder::DropCommands(Predicate matches)
{
    QMutexLocker locker(&mListLock);
    int dropped = 0;
    // The front command is in hand: the builder starts it as soon as it is at the front. It runs to
    // its end without a link, so that an answer to its seek still finds the builder where it left it.
    if (mCommands.empty())
        return 0;
    // The flag test keeps a second drop from counting the same command again. mInHand is matched
    // in place of the front record.
    if (!mCurrentDropped && matches(mInHand)) {
        mCurrentDropped = true;
        ++dropped;
    }
    // Starting at index 1 spares the front record, which NextCommand removes when the command
    // ends.
    const int erased = static_cast<int>(mCommands.EraseIf(1, matches));
    dropped += erased;
    // Only erased records are subtracted; a dropped command in hand is counted off when it ends.
    // Listed minus processed thus equals pending: 5 queued, 2 finished and 1 erased give listed 4,
    // processed 2, pending 2.
    mPendingCount -= static_cast<UWORD>(erased);
    mListedCount -= erased;
    return dropped;
}

int cSystemBuilder::DropCommandsOfGroup(UWORD group)
{
    // The lambda is generic because DropCommands applies it both to the full command in hand and
    // to the compact records.
    return DropCommands([group](const auto& command) { return command.mGroup == group; });
}

int cSystemBuilder::ObjectUnregistered(const char* name, std::uint64_t registrationStamp)
{
    // A path with a "/" names an object of a unit, never a local one.
    if (!name || !*name || std::strchr(name, '/'))
        return 0;
    QMutexLocker locker(&mListLock);
    if (mCommands.empty())
        return 0;
    ForgetCachedName(name);
    return DropCommands([&](const auto& command) {
        // For an object registered at stamp 40, a link queued at 42 is dropped and one queued at
        // 39 stays.
        return !command.mUnlink && command.mQueuedAt >= registrationStamp
               && (std::strcmp(command.mSourcePath, name) == 0 || std::strcmp(command.mDestinationPath, name) == 0);
    });
}

// The lock is held through the whole base class handling, so a callback from there into
// FoundObject locks again on the same thread, and no other thread changes the queue in between.
void cSystemBuilder::EntrypointMessage(cVXNetMessage& message)
{
    QMutexLocker locker(&mListLock);
    cSeekObject::EntrypointMessage(message);
}

void cSystemBuilder::SeekCurrent(const char* path)
{
    if (Seek(path))
        VX_REPORT_ERROR("System builder seek already pending for %s", path);
}

void cSystemBuilder::ProcessEvent(eSystemBuilderEvent event, UWORD connectionId, UWORD handle)
{
    QMutexLocker locker(&mListLock);
    if (mCommands.empty()) {
        VX_REPORT_ERROR("ACTION_ERROR");
        return;
    }
    // This refers to mInHand, which NextCommand overwrites with the following command, so it must
    // not be used after that call.
    const sParameterLinkingCommand& command = mInHand;
    switch (mState) {
    case IDLE:
        if (event == SB_START_NEXT) {
            // The state changes before the seek starts, so an answer given within the call already
            // meets the new state.
            mState = SEEKING_SOURCE;
            mNotFoundReported = false;
            SeekCurrent(command.mSourcePath);
        } else {
            VX_REPORT_ERROR("ACTION_ERROR");
        }
        break;
    case SEEKING_SOURCE:
        if (event == SB_OBJECT_FOUND) {
            mState = SEEKING_DESTINATION;
            mSourceConnection = connectionId;
            mSourceHandle = handle;
            SeekCurrent(command.mDestinationPath);
        } else {
            // Any event other than a find repeats the source seek.
            SeekCurrent(command.mSourcePath);
        }
        break;
    case SEEKING_DESTINATION:
        if (event == SB_OBJECT_FOUND) {
            // NextCommand raises SB_START_NEXT, which is accepted only in IDLE, so the state has
            // to be reset first.
            mState = IDLE;
            mDestinationConnection = connectionId;
            mDestinationHandle = handle;
            if (!mCurrentDropped)
                SendLink(command);
            --mPendingCount;
            ++mProcessedCount;
            NextCommand();
        } else if (event == SB_OBJECT_NOT_FOUND) {
            // Only the destination is sought again; the source address found earlier is kept.
            SeekCurrent(command.mDestinationPath);
        } else {
            mState = SEEKING_SOURCE;
            SeekCurrent(command.mSourcePath);
        }
        break;
    default:
        VX_REPORT_ERROR("Unhandle action in system builder, %d", mState);
        break;
    }
}

// An answer without a handle counts as not found, whatever connection it names.
void cSystemBuilder::FoundObject(const char* name, UWORD connectionId, UWORD handle)
{
    if (handle != kNoHandle)
        ProcessEvent(SB_OBJECT_FOUND, connectionId, handle);
    else
        ObjectNotFound(name, connectionId, kNoHandle);
}

void cSystemBuilder::ObjectNotFound(const char* path, UWORD connectionId, UWORD handle)
{
    QMutexLocker locker(&mListLock);
    // An answer that comes after the queue was emptied is ignored here, before ProcessEvent could
    // report it as an error.
    if (mCommands.empty())
        return;
    const sParameterLinkingCommand& command = mInHand;
    // An unlink whose object is gone has nothing left to undo: it ends here instead of being sought
    // again without end (a page unlinking its own controls as it is destroyed would otherwise hold
    // back every command queued after it).
    if (mCurrentDropped || command.mCallBackFunction || command.mUnlink) {
        // A dropped command ends without its callback. The callback runs under mListLock and
        // receives a reference to mInHand, so it must copy whatever it needs later.
        if (!mCurrentDropped && command.mCallBackFunction)
            command.mCallBackFunction(command);
        mState = IDLE;
        --mPendingCount;
        ++mProcessedCount;
        NextCommand();
        return;
    }
    if (!mNotFoundReported) {
        mNotFoundReported = true;
        VX_REPORT_ERROR("Can't find = %s", path);
        VX_REPORT_ERROR("mSourcePath = %s, mDestinationPath = %s", command.mSourcePath, command.mDestinationPath);
    }
    ProcessEvent(SB_OBJECT_NOT_FOUND, connectionId, handle);
}

// Each end is sent the other end's address, then the receiver's method for the value, then its
// own. For source method 0x1000 and destination method 0x1001, the source gets 0x1001 at offset 4
// and 0x1000 at 6; the destination gets them swapped.
void cSystemBuilder::SendLink(const sParameterLinkingCommand& command)
{
    const UWORD method = command.mUnlink ? M_OBJECT_REMOVE_FROM_INFORM_LIST : M_OBJECT_ADD_TO_INFORM_LIST;

    cVXNetMessage& toSource = PrepareReply(mSourceConnection, mSourceHandle, method, kLinkRequestLength);
    toSource.SetUWORD(mDestinationConnection, 0);
    toSource.SetUWORD(mDestinationHandle, 2);
    toSource.SetUWORD(command.mDestinationMethod, 4);
    toSource.SetUWORD(command.mSourceMethod, 6);
    toSource.SetUBYTE(command.mUnlink ? 0 : command.mUDP, 8);
    toSource.SetUBYTE(command.mUnlink ? 0 : command.mSendCurrentValue, 9);
    SendNetMessage(toSource);

    if (!command.mBothDirections)
        return;
    cVXNetMessage& toDestination = PrepareReply(mDestinationConnection, mDestinationHandle, method, kLinkRequestLength);
    toDestination.SetUWORD(mSourceConnection, 0);
    toDestination.SetUWORD(mSourceHandle, 2);
    toDestination.SetUWORD(command.mSourceMethod, 4);
    toDestination.SetUWORD(command.mDestinationMethod, 6);
    toDestination.SetUBYTE(command.mUnlink ? 0 : command.mUDP, 8);
    // The reverse request never asks for the current value, so a link in both directions starts by
    // passing the source's value on, not by overwriting it with the destination's.
    toDestination.SetUBYTE(0, 9);
    SendNetMessage(toDestination);
}

// Callers hold mListLock and have set mState to IDLE. The drop flag belongs to the command just
// ended and is cleared before the next one is loaded.
void cSystemBuilder::NextCommand()
{
    mCurrentDropped = false;
    if (!mCommands.empty())
        mCommands.pop_front();
    if (!mCommands.empty()) {
        mInHand = Expand(mCommands.front());
        ProcessEvent(SB_START_NEXT, kNoConnection, kNoHandle);
        return;
    }
    QueueEmptied();
    LinkingFinished();
    // Cleared last, so IsBusy still returns true while LinkingFinished runs.
    mBusy = false;
}

void cSystemBuilder::RemoveConnection(UWORD connectionId)
{
    QMutexLocker locker(&mListLock);
    if (mMode == 0) {
        // An idle builder keeps its cache: the next command queued clears it before its first seek.
        if (mCommands.empty())
            return;
        ClearNameCache();
        cNetworkTransport* transport = GetNetworkTransport();
        char host[sParameterLinkingCommand::kPathSize];
        if (!transport || !transport->GetHostNameOfConnection(connectionId, host, sizeof host))
            return;
        const sParameterLinkingCommand& command = mInHand;
        char unit[sParameterLinkingCommand::kPathSize];
        UnitOfPath(command.mSourcePath, unit, sizeof unit);
        if (std::strcmp(unit, host) == 0) {
            // Cancelled first, because ObjectNotFound may start another seek at once, which
            // SeekCurrent would report as already pending.
            CancelSeek();
            ObjectNotFound(command.mSourcePath, connectionId, kNoHandle);
            // After ObjectNotFound, mInHand may already be the next command, so the destination
            // test below must not run on it.
            return;
        }
        UnitOfPath(command.mDestinationPath, unit, sizeof unit);
        if (std::strcmp(unit, host) == 0) {
            CancelSeek();
            ObjectNotFound(command.mDestinationPath, connectionId, kNoHandle);
        }
        return;
    }
    if (mMode == 1) {
        ClearNameCache();
        if (!QueueDependsOnConnection(connectionId))
            return;
        // The size has to be read before the queue is cleared.
        mListedCount -= static_cast<int>(mCommands.size());
        mCommands.clear();
        QueueEmptied();
        // The command in hand went with the queue: the next one queued starts whole.
        mCurrentDropped = false;
        // AddLinkCommandToList starts a new command only from IDLE; in any other state it reports
        // an error and returns.
        mState = IDLE;
        mSourceConnection = mSourceHandle = kNoConnection;
        mDestinationConnection = mDestinationHandle = kNoConnection;
        mPendingCount = 0;
        mBusy = false;
        CancelSeek();
    }
}

bool cSystemBuilder::QueueDependsOnConnection(UWORD connectionId) const
{
    if (mCommands.empty())
        return false;
    // The command in hand found its source over the closed connection.
    if (mState == SEEKING_DESTINATION && mSourceConnection == connectionId)
        return true;
    // A queued path names the closed connection's unit ("host/object"). Connections of hosts no
    // command names (a peer that connected to this program) leave the queue alone: any host on
    // the network could otherwise throw away the links of the model being built.
    cNetworkTransport* transport = GetNetworkTransport();
    char host[sParameterLinkingCommand::kPathSize];
    if (!transport || !transport->GetHostNameOfConnection(connectionId, host, sizeof host))
        return false;
    const std::size_t hostLength = std::strlen(host);
    auto namesHost = [&](const char* path) {
        // The slash test needs the host name to end there: "desk1" matches "desk1/fader" but not
        // "desk10/fader". Equal prefixes mean the path has at least hostLength characters, so
        // reading the next one stays within the string or its terminator.
        return std::strncmp(path, host, hostLength) == 0 && path[hostLength] == '/';
    };
    for (const sQueuedLinkingCommand& command : mCommands)
        if (namesHost(command.mSourcePath) || namesHost(command.mDestinationPath))
            return true;
    return false;
}
