// The system builder links objects named by path: for each queued linking command it seeks the
// source, then the destination, then subscribes the destination to the source's parameter (and,
// in both directions, the source to the destination's). A path is an object name, or a unit's
// host, "/" and an object name, so local and remote objects are linked alike. One builder per run.
#pragma once

#include "net/core/blockqueue.h"
#include "net/core/parameteraddress.h"
#include "net/core/seekobject.h"

#include <QMutex>
#include <atomic>
#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_set>
#include <vector>

struct sParameterLinkingCommand;
using tLinkingCallback = void (*)(const sParameterLinkingCommand& command);

// What a linking command holds besides the two paths.
struct sLinkingCommandFields
{
    UWORD mSourceMethod = 0;
    UWORD mDestinationMethod = 0;
    UBYTE mUDP = 0;
    UBYTE mSendCurrentValue = 0;
    UBYTE mUnlink = 0;
    UBYTE mBothDirections = 0;
    // The group the command was queued in (0 none), see cLinkingGroupScope.
    UWORD mGroup = 0;
    // GetRegistrationCount() when the command was queued: the objects registered up to then are
    // the ones it names (see cSystemBuilder::ObjectUnregistered).
    std::uint64_t mQueuedAt = 0;
    void* mCallBackObject = nullptr;
    // Called instead of retrying when an object of the command cannot be found.
    tLinkingCallback mCallBackFunction = nullptr;
};

struct sParameterLinkingCommand : sLinkingCommandFields
{
    static constexpr int kPathSize = 128; // paths of up to 127 characters

    char mSourcePath[kPathSize] {};
    char mDestinationPath[kPathSize] {};
};

// A command as the builder's queue keeps it: the fields of the command, with its paths kept once
// per distinct path (cLinkingPathStore) instead of in two 128-byte fields; a model queues thousands
// of commands that name a few thousand objects.
struct sQueuedLinkingCommand : sLinkingCommandFields
{
    const char* mSourcePath = "";
    const char* mDestinationPath = "";
};

// One copy of every distinct path of the queued commands, kept in large chunks; the copies stay
// in place until Clear.
class cLinkingPathStore
{
public:
    // A kept copy of `path` (of at most 127 characters: longer is cut there).
    const char* Keep(const char* path);
    void Clear();
    std::size_t GetCount() const { return mPaths.size(); }

private:
    static constexpr std::size_t kChunkSize = 16384;
    std::vector<std::unique_ptr<char[]>> mChunks;
    std::size_t mUsed = kChunkSize;
    std::unordered_set<std::string_view> mPaths;
};

enum eSystemBuilderEvent {
    SB_OBJECT_FOUND = 0,
    SB_OBJECT_NOT_FOUND = 1,
    SB_START_NEXT = 2,
};

// Queues a link with the current builder (UDP off, no callback). Paths longer than 127
// characters are reported and the command is not queued.
void AddParameterLinkingCommand(const char* sourcePath, cParameterMethod sourceMethod, const char* destinationPath,
                                cParameterMethod destinationMethod, bool bothDirections, UBYTE unlink,
                                UBYTE sendCurrentValue);
// The same for a link to an object that a build may lack (a model object that comes with a part not
// built in this program): when an object of the command cannot be found, the command is given up
// instead of being sought again for good, with one report per pair of paths in the process.
void AddOptionalParameterLinkingCommand(const char* sourcePath, cParameterMethod sourceMethod,
                                        const char* destinationPath, cParameterMethod destinationMethod,
                                        bool bothDirections, UBYTE unlink, UBYTE sendCurrentValue, UBYTE udp = 0);
// The same for a link between objects of the local model, which are made together: a command whose
// object is gone by the time the builder reaches it (the part of the model it named was rebuilt
// under other names, as a mixer configuration change does) is dropped without a report, so that it
// never holds up the links after it.
void AddModelParameterLinkingCommand(const char* sourcePath, cParameterMethod sourceMethod, const char* destinationPath,
                                     cParameterMethod destinationMethod, bool bothDirections, UBYTE unlink,
                                     UBYTE sendCurrentValue);
sParameterLinkingCommand CreateParameterLinkingCommand(const char* sourcePath, cParameterMethod sourceMethod,
                                                       const char* destinationPath, cParameterMethod destinationMethod,
                                                       bool bothDirections, UBYTE unlink, UBYTE sendCurrentValue);

// Commands queued while a scope is open carry its group. A part of the model that is destroyed and
// built again under the same object names (the mix side on a mixer configuration change) drops the
// commands of its group that the builder has not carried out yet before it goes: a link still queued
// for the old objects would otherwise be made to the new objects of the same name as well.
class cLinkingGroupScope
{
public:
    explicit cLinkingGroupScope(UWORD group);
    ~cLinkingGroupScope();
    cLinkingGroupScope(const cLinkingGroupScope&) = delete;
    cLinkingGroupScope& operator=(const cLinkingGroupScope&) = delete;

private:
    UWORD mPrevious;
};
// Drops the queued commands of `group` (a command whose objects are being sought is carried on to
// its end but sends no link). Returns how many were dropped.
int DropQueuedLinkingCommands(UWORD group);

class cSystemBuilder : public cSeekObject
{
public:
    static constexpr std::size_t kLinkingCommandsPerBlock = 256;

public:
    enum eState { IDLE = 0, SEEKING_SOURCE = 1, SEEKING_DESTINATION = 2 };

    cSystemBuilder(const char* name, UWORD numberOfParameters, bool inTickList, UWORD cacheSize, int mode);
    ~cSystemBuilder() override;

    void AddLinkCommandToList(const sParameterLinkingCommand& command, bool bothDirections);
    int DropCommandsOfGroup(UWORD group);
    // A local object named `name`, registered at `registrationStamp`, is gone (the router calls this
    // under the registry lock). The links queued for it since it registered are dropped, as it
    // would have dropped them itself had they been made before it went; a command in hand ends
    // without a link. Links queued before it registered wait on for a later object of that name.
    // Unlinks are kept: one whose object cannot be found ends by itself.
    // Returns how many were dropped.
    int ObjectUnregistered(const char* name, std::uint64_t registrationStamp);

    void EntrypointMessage(cVXNetMessage& message) override;
    void RemoveConnection(UWORD connectionId) override;
    void FoundObject(const char* name, UWORD connectionId, UWORD handle) override;
    // Hooks called when the builder becomes busy and when it becomes idle again.
    virtual void LinkingStarted() {}
    virtual void LinkingFinished() {}

    void ProcessEvent(eSystemBuilderEvent event, UWORD connectionId, UWORD handle);
    void ObjectNotFound(const char* path, UWORD connectionId, UWORD handle);

    bool IsBusy() const { return mBusy.load(); }
    int GetListedCount() const { return mListedCount.load(); }
    int GetProcessedCount() const { return mProcessedCount.load(); }
    int GetAddedCount() const { return mAddedCount.load(); }
    UWORD GetPendingCount() const { return mPendingCount.load(); }
    int GetState() const { return mState; }
    // A copy of the commands still queued (the one in hand first), in queue order.
    std::vector<sParameterLinkingCommand> GetQueuedCommands() const;
    int GetMode() const { return mMode; }

private:
    // Drops the queued commands `matches` picks; the command in hand runs to its end without a link.
    template <typename Predicate>
    int DropCommands(Predicate matches);
    void SendLink(const sParameterLinkingCommand& command);
    void NextCommand();
    void SeekCurrent(const char* path);
    // True when closing the connection leaves queued commands without their unit.
    bool QueueDependsOnConnection(UWORD connectionId) const;
    // The queue's record of a command and back.
    sQueuedLinkingCommand Compact(const sParameterLinkingCommand& command);
    static sParameterLinkingCommand Expand(const sQueuedLinkingCommand& queued);
    // The queue is empty: the kept paths go.
    void QueueEmptied();

    mutable QRecursiveMutex mListLock;
    int mState = IDLE;
    // The queue in blocks of records: the model queues thousands of commands at the start and the
    // pump thread works through them, so one allocation per command (made on one thread, freed on
    // the other, contending for the heap) became one per block, and none once the queue runs steadily.
    // The front command is the one in hand, of which mInHand is the whole record.
    cBlockQueue<sQueuedLinkingCommand, kLinkingCommandsPerBlock> mCommands;
    cLinkingPathStore mPaths;
    sParameterLinkingCommand mInHand;
    UWORD mSourceConnection = kNoConnection;
    UWORD mSourceHandle = kNoHandle;
    UWORD mDestinationConnection = kNoConnection;
    UWORD mDestinationHandle = kNoHandle;
    int mMode;
    std::atomic<UWORD> mPendingCount { 0 };
    std::atomic<bool> mBusy { false };
    std::atomic<int> mAddedCount { 0 };
    std::atomic<int> mListedCount { 0 };
    std::atomic<int> mProcessedCount { 0 };
    // A missing object is reported once per command, not on every retry.
    bool mNotFoundReported = false;
    // The command being sought was dropped: it ends without a link.
    bool mCurrentDropped = false;
};
