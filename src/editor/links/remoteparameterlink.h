// The base of every parameter-link kind. While the editor is connected to a unit, each piece of
// the local model that the unit also has is tied to the unit's object of the same name by linking
// commands of the system builder. A kind knows one area of the model: which objects, which
// parameters (methods), with which flags. This base knows the rest: the unit's path prefix (its
// host address and "/"), the direction by the master flag, path lengths and queueing.
//
// Direction. As slave (master false) the unit's object is the source of a command and the
// editor's the destination, so the unit's present values reach the editor at link time; as master
// the two paths are exchanged. Commands filled with SetUnitSourceLinkPaths keep the unit as source
// in both modes.
//
// Paths. A path of more than 126 characters is reported ("Source Path name truncated due to a
// possible buffer overflow" or the destination's) and cut to its first 127 characters; the command
// is still queued. (A path of exactly 127 characters is reported and kept whole.)
//
// Missing objects. A command whose object does not exist on either side (a unit of another
// software version, a part of the model that the present configuration leaves out) is given up
// alone by the system builder, with one report per pair of paths and connection, so that it never
// holds up the commands behind it. The given-up commands are kept: RelinkGivenUpCommands queues them
// again once the object may have come (the link manager calls it after a configuration change or a
// show recall), and a new connection forgets them (its CreateLinks queues everything anew).
//
// Threads: the GUI thread only (the connection manager's steps). Queueing takes the system
// builder's list lock; the builder works through the commands on the message pump, where a command
// is given up.
#pragma once

#include "net/core/parameteraddress.h"
#include "net/core/systembuilder.h"
#include "net/core/vxtypes.h"

#include <functional>
#include <string>
#include <vector>

class cKivSurfaceHardwareDiscoveryBase;

class cRemoteParameterLink
{
public:
    // Paths of more than this many characters are reported.
    static constexpr std::size_t kReportedPathLength = 126;
    // The longest path a command holds.
    static constexpr std::size_t kMaxPathLength = sParameterLinkingCommand::kPathSize - 1;

    // Called with every command a kind queues (mBothDirections as queued), just before it goes to
    // the system builder; tests and diagnostics watch the commands through it. Empty: none.
    using tCommandObserver = std::function<void(const sParameterLinkingCommand& command)>;
    static void SetCommandObserver(tCommandObserver observer);

    // Where the kinds that follow the console model (bank switchers, soft keys) find the surface
    // hardware discovery object. Empty (the default): the application's.
    using tSurfaceHardwareDiscoverySource = std::function<const cKivSurfaceHardwareDiscoveryBase*()>;
    static void SetSurfaceHardwareDiscoverySource(tSurfaceHardwareDiscoverySource source);
    static const cKivSurfaceHardwareDiscoveryBase* GetSurfaceHardwareDiscovery();

    // The commands given up since the last ForgetGivenUpCommands (any thread), in the order given up.
    static std::vector<sParameterLinkingCommand> GetGivenUpCommands();
    // Queues the given-up commands again, each with its own flags; returns how many.
    static int RelinkGivenUpCommands();
    // Forgets the given-up commands and which were reported (a new or closed connection).
    static void ForgetGivenUpCommands();

    // While one lives, every command a kind queues on its thread goes to it instead of the system
    // builder: what a connection would tie, with nothing tied.
    class cCommandCollector
    {
    public:
        cCommandCollector();
        ~cCommandCollector();
        cCommandCollector(const cCommandCollector&) = delete;
        cCommandCollector& operator=(const cCommandCollector&) = delete;
        const std::vector<sParameterLinkingCommand>& Commands() const { return mCommands; }

    private:
        friend class cRemoteParameterLink;
        std::vector<sParameterLinkingCommand> mCommands;
        cCommandCollector* mOuter;
    };

    // Takes the system builder of the current run; every command goes to it.
    cRemoteParameterLink();
    virtual ~cRemoteParameterLink();
    cRemoteParameterLink(const cRemoteParameterLink&) = delete;
    cRemoteParameterLink& operator=(const cRemoteParameterLink&) = delete;

    // QueueLinks; kinds that change local state around the links (the ganging) add that.
    virtual void CreateLinks(const std::string& pathPrefix, bool master);
    // Stores the prefix and the flag, then LinkParameters(false) and LinkConfigurationParameters.
    void QueueLinks(const std::string& pathPrefix, bool master);
    // The connection to the unit closed. Nothing here: the subscriptions of a closed connection
    // vanish with it.
    virtual void ConnectionClosed();
    // Queues the kind's fixed commands with mUnlink set to `unlink`.
    virtual void LinkParameters(bool unlink) = 0;
    // Kinds whose links depend on the mixer configuration queue them here; nothing by default.
    virtual void LinkConfigurationParameters();
    // The same commands as LinkConfigurationParameters with mUnlink set; nothing by default.
    virtual void UnlinkConfigurationParameters();
    // The input configuration changed while connected (on either side): kinds whose links depend on
    // it link what it now needs; nothing by default.
    virtual void InputConfigurationChanged() {}

    const std::string& GetPathPrefix() const { return mPathPrefix; }
    bool IsMaster() const { return mMaster; }
    cSystemBuilder* GetLinkSystemBuilder() const { return mSystemBuilder; }

protected:
    // Source: prefix + object name, destination: object name (exchanged when master).
    void SetLinkPaths(const char* objectName, sParameterLinkingCommand& command);
    // The object name from the printf format and index + 1 (names count from 1), then SetLinkPaths.
    void SetNumberedLinkPaths(const char* format, sParameterLinkingCommand& command, UBYTE index);
    // Exchanges the two paths when master, then copies each into the command by the length rule.
    void StringToParamLinkingCommand(std::string& source, std::string& destination,
                                     sParameterLinkingCommand& command);
    // A command filled by hand: the unit's object is the source whatever the master flag. Paths
    // follow the same length rule.
    void SetUnitSourceLinkPaths(const char* objectName, sParameterLinkingCommand& command);

    // A command of the kind's defaults for one object: paths by SetLinkPaths, the present value
    // sent, mUnlink from `unlink`.
    sParameterLinkingCommand ObjectCommand(const char* objectName, bool unlink);
    // The same for the object named by a printf format with one number (index + 1).
    sParameterLinkingCommand NumberedObjectCommand(const char* format, UBYTE index, bool unlink);
    // Sets both methods of the command to `method` and queues it.
    void QueueMethod(sParameterLinkingCommand& command, cParameterMethod method, bool bothDirections = true);
    // QueueMethod for every method from `first` to `last`, in order.
    void QueueMethodRange(sParameterLinkingCommand& command, cParameterMethod first, cParameterMethod last,
                          bool bothDirections = true);
    // QueueMethod with the present value not sent; the command's own send flag is kept.
    void QueueMethodWithoutValue(sParameterLinkingCommand& command, cParameterMethod method,
                                 bool bothDirections = true);
    // The parametric-EQ pattern: 0x1000 without the present value, then 0x1001 and 0x1002 with it.
    void QueueParametricEQMethods(sParameterLinkingCommand& command);
    // Hands the command to the system builder (reported when there is none).
    void QueueCommand(const sParameterLinkingCommand& command, bool bothDirections);

    std::string mPathPrefix;
    bool mMaster = false;
    cSystemBuilder* mSystemBuilder;
};
