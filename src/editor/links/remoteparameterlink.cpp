/*
 * Builds linking commands from object names and methods and hands each one to a collector or to
 * the system builder. QueueLinks stores the prefix and direction first, because the path helpers
 * that a kind calls read both. The queueing helpers all end in QueueCommand, which copies the
 * command, so a kind can reuse one command for many methods. Link commands that the builder gives
 * up later land in a mutex-guarded list shared by all kinds, from which RelinkGivenUpCommands
 * takes them for another attempt.
 */
#include "editor/links/remoteparameterlink.h"

#include "editor/app/kivapplication.h"
#include "net/core/errorreport.h"
#include "net/core/registryrouter.h"

#include <QByteArray>
#include <QMutex>
#include <QMutexLocker>
#include <QSet>
#include <cstdio>
#include <cstring>
#include <utility>

namespace {

cRemoteParameterLink::tCommandObserver& RemoteParameterLinkObserver()
{
    static cRemoteParameterLink::tCommandObserver observer;
    return observer;
}

// Per thread: a collection on one thread (a mixer configuration change arrives on the pump) takes
// nothing another thread queues.
cRemoteParameterLink::cCommandCollector*& RemoteParameterLinkCollector()
{
    // Null while no collector lives on this thread.
    static thread_local cRemoteParameterLink::cCommandCollector* collector = nullptr;
    return collector;
}

cRemoteParameterLink::tSurfaceHardwareDiscoverySource& RemoteParameterLinkSurfaceSource()
{
    static cRemoteParameterLink::tSurfaceHardwareDiscoverySource source;
    return source;
}

// The commands the system builder gave up because an object was missing, and the pairs of paths
// already reported.
struct sGivenUpRemoteLinks
{
    // Guards both containers: the pump adds to them while other threads read, take or clear.
    QMutex mLock;
    std::vector<sParameterLinkingCommand> mCommands;
    // Survives a relink, so a pair that fails again is kept again but not reported again.
    QSet<QByteArray> mReported;
};

sGivenUpRemoteLinks& GivenUpRemoteLinks()
{
    static sGivenUpRemoteLinks links;
    return links;
}

// The system builder's call for a command whose object it cannot find (on the pump, with the
// builder's list lock held): the command is kept for a later attempt and reported once.
void RemoteLinkGivenUp(const sParameterLinkingCommand& command)
{
    sGivenUpRemoteLinks& links = GivenUpRemoteLinks();
    // Decided under the lock and acted on after it is released, so that reporting never runs with
    // the lock held.
    bool report = false;
    {
        QMutexLocker locker(&links.mLock);
        // Kept even when the pair is already reported: a missing object with three linked methods
        // gives three entries and one report.
        links.mCommands.push_back(command);
        // The newline keeps the paths apart; without it "a" with "bc" and "ab" with "c" would
        // share a key.
        const QByteArray key = QByteArray(command.mSourcePath) + '\n' + QByteArray(command.mDestinationPath);
        if (!links.mReported.contains(key)) {
            links.mReported.insert(key);
            report = true;
        }
    }
    if (report)
        VX_REPORT_ERROR("Link given up, object not found: \"%s\" -> \"%s\"", command.mSourcePath,
                        command.mDestinationPath);
}

// Copies a path into a 128-character field of a command by the length rule of the links.
void RemoteParameterLinkCopyPath(char* field, const std::string& path, bool source)
{
    std::size_t length = path.size();
    if (length > cRemoteParameterLink::kReportedPathLength) {
        if (source)
            VX_REPORT_ERROR("Source Path name truncated due to a possible buffer overflow");
        else
            VX_REPORT_ERROR("Destination Path name truncated due to a possible buffer overflow");
        // Leaves room for the terminator below, which lands at kMaxPathLength at the furthest, the
        // last byte of the field.
        if (length > cRemoteParameterLink::kMaxPathLength)
            length = cRemoteParameterLink::kMaxPathLength;
    }
    std::memcpy(field, path.data(), length);
    field[length] = '\0';
}

} // namespace

void cRemoteParameterLink::SetCommandObserver(tCommandObserver observer)
{
    RemoteParameterLinkObserver() = std::move(observer);
}

void cRemoteParameterLink::SetSurfaceHardwareDiscoverySource(tSurfaceHardwareDiscoverySource source)
{
    RemoteParameterLinkSurfaceSource() = std::move(source);
}

const cKivSurfaceHardwareDiscoveryBase* cRemoteParameterLink::GetSurfaceHardwareDiscovery()
{
    // A source that is set decides alone: if it returns null, the application is not asked.
    if (const tSurfaceHardwareDiscoverySource& source = RemoteParameterLinkSurfaceSource())
        return source();
    const cKivApplication* application = cKivApplication::ExistingInstance();
    return application ? application->GetSurfaceHardwareDiscovery() : nullptr;
}

std::vector<sParameterLinkingCommand> cRemoteParameterLink::GetGivenUpCommands()
{
    sGivenUpRemoteLinks& links = GivenUpRemoteLinks();
    QMutexLocker locker(&links.mLock);
    // A copy made under the lock, so the caller can walk it while the pump adds more.
    return links.mCommands;
}

int cRemoteParameterLink::RelinkGivenUpCommands()
{
    std::vector<sParameterLinkingCommand> commands;
    {
        sGivenUpRemoteLinks& links = GivenUpRemoteLinks();
        QMutexLocker locker(&links.mLock);
        // Taking the whole list first means a command that fails again goes into the emptied list,
        // not into the one being walked. It also frees this lock before the builder's list lock is
        // taken: RemoteLinkGivenUp takes the two in the opposite order, so holding both here could
        // deadlock.
        commands.swap(links.mCommands);
    }
    cSystemBuilder* builder = GetSystemBuilder();
    if (!builder)
        return 0;
    // Goes straight to the builder, past collector and observer. The direction comes from
    // mBothDirections, which QueueCommand stored in the command.
    for (const sParameterLinkingCommand& command : commands)
        builder->AddLinkCommandToList(command, command.mBothDirections != 0);
    return int(commands.size());
}

void cRemoteParameterLink::ForgetGivenUpCommands()
{
    sGivenUpRemoteLinks& links = GivenUpRemoteLinks();
    QMutexLocker locker(&links.mLock);
    links.mCommands.clear();
    // Lets the next connection report its missing objects afresh.
    links.mReported.clear();
}

// Installs itself and remembers the collector it displaces, so collectors nest: the inner one
// takes the commands until it is destroyed.
cRemoteParameterLink::cCommandCollector::cCommandCollector()
    : mOuter(std::exchange(RemoteParameterLinkCollector(), this))
{
}

cRemoteParameterLink::cCommandCollector::~cCommandCollector()
{
    // Relies on the collectors of a thread being destroyed on that thread in reverse order of
    // creation, as scoped locals are.
    RemoteParameterLinkCollector() = mOuter;
}

// The builder is looked up once, here. A null one is no error until a command is queued.
cRemoteParameterLink::cRemoteParameterLink()
    : mSystemBuilder(GetSystemBuilder())
{
}

cRemoteParameterLink::~cRemoteParameterLink() = default;

void cRemoteParameterLink::CreateLinks(const std::string& pathPrefix, bool master)
{
    QueueLinks(pathPrefix, master);
}

void cRemoteParameterLink::QueueLinks(const std::string& pathPrefix, bool master)
{
    mPathPrefix = pathPrefix;
    mMaster = master;
    LinkParameters(false);
    LinkConfigurationParameters();
}

void cRemoteParameterLink::ConnectionClosed()
{
}

void cRemoteParameterLink::LinkConfigurationParameters()
{
}

void cRemoteParameterLink::UnlinkConfigurationParameters()
{
}

// With the prefix "unit/" a slave links "unit/Monitor Mixer" to "Monitor Mixer", a master the
// reverse. A null name counts as empty, which leaves the bare prefix on the unit's side.
void cRemoteParameterLink::SetLinkPaths(const char* objectName, sParameterLinkingCommand& command)
{
    const char* name = objectName ? objectName : "";
    std::string source = mPathPrefix + name;
    std::string destination = name;
    StringToParamLinkingCommand(source, destination, command);
}

sParameterLinkingCommand cRemoteParameterLink::ObjectCommand(const char* objectName, bool unlink)
{
    sParameterLinkingCommand command;
    SetLinkPaths(objectName, command);
    command.mSendCurrentValue = 1;
    command.mUnlink = unlink ? 1 : 0;
    return command;
}

sParameterLinkingCommand cRemoteParameterLink::NumberedObjectCommand(const char* format, UBYTE index, bool unlink)
{
    sParameterLinkingCommand command;
    SetNumberedLinkPaths(format, command, index);
    command.mSendCurrentValue = 1;
    command.mUnlink = unlink ? 1 : 0;
    return command;
}

void cRemoteParameterLink::SetNumberedLinkPaths(const char* format, sParameterLinkingCommand& command, UBYTE index)
{
    // As large as a command's path field; snprintf cuts a longer name and still terminates it.
    char name[sParameterLinkingCommand::kPathSize];
    // The formats are the kinds' own constants; the number counts from 1.
    std::snprintf(name, sizeof name, format ? format : "", index + 1);
    SetLinkPaths(name, command);
}

void cRemoteParameterLink::StringToParamLinkingCommand(std::string& source, std::string& destination,
                                                       sParameterLinkingCommand& command)
{
    // Swaps the caller's own strings, so they are not to be relied on afterwards. Since it happens
    // before the copying, a length report names the role a path has after the exchange.
    if (mMaster)
        std::swap(source, destination);
    RemoteParameterLinkCopyPath(command.mSourcePath, source, true);
    RemoteParameterLinkCopyPath(command.mDestinationPath, destination, false);
}

void cRemoteParameterLink::SetUnitSourceLinkPaths(const char* objectName, sParameterLinkingCommand& command)
{
    const char* name = objectName ? objectName : "";
    RemoteParameterLinkCopyPath(command.mSourcePath, mPathPrefix + name, true);
    RemoteParameterLinkCopyPath(command.mDestinationPath, name, false);
}

void cRemoteParameterLink::QueueMethod(sParameterLinkingCommand& command, cParameterMethod method,
                                       bool bothDirections)
{
    command.mSourceMethod = method;
    command.mDestinationMethod = method;
    QueueCommand(command, bothDirections);
}

void cRemoteParameterLink::QueueMethodRange(sParameterLinkingCommand& command, cParameterMethod first,
                                            cParameterMethod last, bool bothDirections)
{
    // The counter is wider than a method number, so a range ending at 0xFFFF still stops instead
    // of wrapping to 0. A first method above the last queues nothing.
    for (ULONG method = first.Value(); method <= last.Value(); ++method)
        QueueMethod(command, cParameterMethod(static_cast<UWORD>(method)), bothDirections);
}

void cRemoteParameterLink::QueueMethodWithoutValue(sParameterLinkingCommand& command, cParameterMethod method,
                                                   bool bothDirections)
{
    // Restored below because the same command goes on to other methods: in the parametric-EQ
    // pattern the second and third must still send their values.
    const UBYTE send = command.mSendCurrentValue;
    command.mSendCurrentValue = 0;
    QueueMethod(command, method, bothDirections);
    command.mSendCurrentValue = send;
}

void cRemoteParameterLink::QueueParametricEQMethods(sParameterLinkingCommand& command)
{
    QueueMethodWithoutValue(command, MethodOf(cParameterIndex(0)));
    QueueMethod(command, MethodOf(cParameterIndex(1)));
    QueueMethod(command, MethodOf(cParameterIndex(2)));
}

void cRemoteParameterLink::QueueCommand(const sParameterLinkingCommand& command, bool bothDirections)
{
    // The direction and callback are set on a copy, so the caller's command stays as it was for
    // its next method.
    sParameterLinkingCommand queued = command;
    queued.mBothDirections = bothDirections ? 1 : 0;
    // A missing object gives up this command alone (an unlink of a missing object ends anyway).
    if (!queued.mUnlink)
        queued.mCallBackFunction = &RemoteLinkGivenUp;
    // Comes before the observer and the builder check, so collecting works without a builder and
    // the observer is not told.
    if (cCommandCollector* collector = RemoteParameterLinkCollector()) {
        collector->mCommands.push_back(queued);
        return;
    }
    // Told before the builder check, so it also sees commands that no builder takes.
    if (const tCommandObserver& observer = RemoteParameterLinkObserver())
        observer(queued);
    if (!mSystemBuilder) {
        VX_REPORT_ERROR("No system builder for link %s -> %s", queued.mSourcePath, queued.mDestinationPath);
        return;
    }
    mSystemBuilder->AddLinkCommandToList(queued, bothDirections);
}
