// dravo-unit: a headless console for the editor's connection tests, built as a console builds
// itself from the project's own code, without windows: the engine container in unit mode (with its
// "Torv Box Identification", the discovery answerer for "Dravo Find", the "User Profile Manager" and
// the "Editor Connection Manager", here with the unit's logging and refusing policy around it), the
// local discovery object that runs the start-up enquiry, the surface model (surface root with
// "Kiv Surface Identification", bank switchers, "Surface Soft Controls", "Talkback Settings", the
// MIDI strips and "MIDI Strip Name Colour Manager"; its devices are the null ports, a console
// without surface hardware; its meters those of a console at silence), the UI managers a console holds (names and colours, the show manager
// with "Show Manager Net Object", the preset libraries with "Library Manager", custom metering,
// user profiles, the patch intermediate), the "Metering Repeater", the "Quorl Device Status
// Repeater", the network connection pool with its heartbeat, the TCP server, the message pump and
// the action tick. The engine's own "Quorl Master Node" is the status repeater's source; echoes
// print the changes of the channel mapper's parameter 76, of the soft controls' reset and of the
// show manager's parameters.
//
// Options:
//   --port N               TCP port of the object connections (0, the default: a free port; printed)
//   --listen ADDRESS       address the TCP server listens on (default 127.0.0.1; "any" for all)
//   --discovery-port N     UDP port of the discovery answerer (0, the default: a free port; printed)
//   --unit-name NAME       the unit's name (1 to 16 characters; default "Dravo Unit")
//   --version-text TEXT    version text of both identifications (default the engine's, "V1.0")
//   --surface-type TEXT    the console model, by the surface type "Kiv Surface Identification"
//                          answers: "Dravo50Surface" (the default) or "Dravo140Surface"
//   --admin-password TEXT  password of the Admin user profile (at most 16 characters; default none)
//   --mixer-config LIST    the mixer configuration, nine numbers in record order separated by commas:
//                          MG,SG,MFx,SFx,MA,SA,MC,SM,MM (default: the stored or default one)
//   --refuse-editors       answer every editor's request (0x100) with M_REPLY_FAIL
//   --hold-editors         start with requests held (parameter 0 of the manager set)
//   --no-editor-manager    build no "Editor Connection Manager" (editors are not allowed)
//   --data-dir DIR         keep the unit's data (SRAM, unit name, user profiles) in DIR; default a
//                          private temporary folder removed at exit
//
// Standard output, one line each, flushed:
//   PORT <tcp port>, DISCOVERY <udp port>, HANDLE <object name>=<handle>, READY (after the others,
//                            once the start-up enquiry built the surface and the UI managers and
//                            the model's links are made)
//   EVENT <text>             every line of the unit's event log, among them
//       "Editor Connection Manager: request 0x101 on connection <id> (<host>)"
//       "Warning: connection <id> (<host>) registered as an editor and acts with the Admin
//       profile's rights" (once per connection)
//       "Editor Connection Manager: request 0x100 from "<editor name>" on connection <id> (<host>)"
//       "Editor Connection Manager: accepted "<editor name>"" / "... held "<editor name>"" /
//       "... refused "<editor name>""
//       "Kiv Surface Identification: identification requested on connection <id>"
//       "New Mixer Configuration: MG = ..." (the box identification's own event)
//   ERROR: <text>\t(<file>:<line>)   the error reporter's console lines
//   VALUE <object> 0x<method> <hex bytes> <connection id>   a watched parameter informed: the
//                            soft controls' reset ("VALUE Surface Soft Controls 0x1000 00 1"), the
//                            show manager's recall state and last show (0x1000, 0x1001), the channel
//                            mapper's parameter 76 ("VALUE Channel Mapper 0x104c 00 0" when an
//                            editor connection closed), and what "watch" names
//   UNIT NAME <name>         the unit's name its own pages are told (its unit name manager's
//                            UnitNameChanged, which the network page follows)
//   CONNECTIONS <count>, DISCONNECTED <id> <host> <error 0/1>, LOSTCOMMS <id> <host>
//   BADCOMMAND <line>
// Standard input, one command a line:
//   mixer-config LIST        change the mixer configuration as the unit's own pages do (informs
//                            every subscriber of "Torv Box Identification" parameter 3)
//   show-recall              the show manager reports a show recall under way and then ended
//                            (parameter 0 = 1, then 0)
//   show-name NAME           the show manager names the last show recalled (parameter 1, the
//                            name and a zero byte)
//   hold 0|1                 set the editor connection manager's hold flag (1 holds requests)
//   monitor-follows-iem 0|1  set the channel mapper's parameter 99 as the unit's pages do
//   disconnect HOST          close the connection to HOST from the unit's side
//   set NAME METHOD HEX      send a parameter change (METHOD in hex, the payload as hex bytes) to
//                            the unit's object NAME (words joined by "_": "Input_Mixer"), as the
//                            unit's own pages do; the object informs its subscribers
//   watch NAME METHOD        print "VALUE NAME 0x<method> <hex bytes> 0" whenever that parameter of
//                            the unit's object NAME ("_" for blanks) is informed (by an editor too)
//   get NAME METHOD          print "CURRENT NAME 0x<method> <hex bytes> 0" with the parameter's
//                            present value, and again whenever it is informed
//   store-all N              store the unit's whole model into scene N (the patch manager's store)
//   recall N                 recall scene N as the unit's scene pages do
//   store-scene N            store "Dravo Unit Scene Object" (a status of 600 bytes that changes
//                            with every store) into scene N of the unit's patch manager
//   embed-recall N S D UNIT  add to scene N an embedded recall of scene S on UNIT ("_" for blanks:
//                            "Local_Unit") after D (1/256 s), as the embedded recall page does: the
//                            recall to "Embedded Scene Recall" (method 256), then its status into
//                            the scene (M_PATCH_STORE_OBJECTS)
//   scenes                   print "SCENES <n>,<n>,..." with the scenes the patch manager holds
//   current-scene            print "CURRENT SCENE <n>": the scene the patch intermediate names
//                            current (what the unit's scene bar shows; 65535 for none)
//   traffic-start            count the object messages the unit sends to its peers from now on
//                            (prints "TRAFFIC STARTED")
//   traffic                  print what was counted, most frames first, one line a connection,
//                            object, receiving handle and method: "TRAFFIC TCP|UDP <connection id>
//                            <destination handle> <frames> <bytes> 0x<method> <object name>",
//                            then "TRAFFIC END"
//   quit                     (also on the end of the input)
// Exit status: 0 after quit, 2 for a bad option, 1 when the TCP server cannot listen.
#include "console/managers/uiunitnamemanager.h"
#include "console/metering/ostranemeteringrepeater.h"
#include "console/show/showmanager.h"
#include "console/show/showmanagernetobject.h"
#include "editor/unit/unitstandins.h"
#include "model/audio/audiocoredm.h"
#include "model/devices/ostranemeteringdriver.h"
#include "model/devices/usbdeviceport.h"
#include "model/surface/kivsurface.h"
#include "model/surface/kivsurfaceidentification.h"
#include "model/engine/torvbox.h"
#include "model/engine/torvidentification.h"
#include "model/scenes/embeddedpatchrecall.h"
#include "model/scenes/kivpatchmanager.h"
#include "model/scenes/patchintermediate.h"
#include "net/core/actiontickdriver.h"
#include "net/core/errorreport.h"
#include "net/core/registryrouter.h"
#include "net/core/systembuilder.h"
#include "net/core/syscallthread.h"
#include "net/core/wiretally.h"
#include "net/discovery/findme.h"
#include "net/files/filemanager.h"
#include "net/files/firmwareversionsmaster.h"
#include "net/files/userprofilemanager.h"
#include "net/identity/discovery.h"
#include "net/identity/kivsurfacehardwarediscoverybase.h"
#include "net/identity/quorldevicestatusrepeater.h"
#include "net/identity/unitstageboxdiscoveryobject.h"
#include "net/records/mixerconfigurationsettings.h"
#include "net/records/passwordhash.h"
#include "net/records/userprofile.h"
#include "net/services/editorsettings.h"
#include "net/session/editorconnectionmanager.h"
#include "net/transport/networkconnection.h"
#include "net/transport/vxnettcpserver.h"
#include "support/stdinlines.h"
#include "ui/images/imagemanager.h"
#include "ui/managers/kivuimanagerholder.h"

#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QHostAddress>
#include <QTemporaryDir>
#include <QTimer>
#include <cstring>
#include <memory>
#include <optional>

namespace {

// The longest the unit waits to be built and linked before it says it is ready.
constexpr qint64 kReadyLimitMs = 120000;

// What the unit's scenes hold in this program: one object whose status (600 bytes) changes with
// every store, so that each scene differs.
class cSceneObjectStandIn : public cNetObject
{
public:
    static constexpr char kObjectName[] = "Dravo Unit Scene Object";
    static constexpr UWORD kStatusSize = 600;

    cSceneObjectStandIn()
        : cNetObject(kObjectName, 1, false, false)
    {
    }
    ~cSceneObjectStandIn() override { Unregister(); }

    void EntrypointMessage(cVXNetMessage& message) override
    {
        if (message.GetMethod() == M_REPLY_OK || message.GetMethod() == M_REPLY_FAIL)
            return; // the patch manager's answer to a store this program asked for
        const UWORD method = message.GetMethod();
        if (method == M_ALL_SET_CURRENT_STORE || method == M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED)
            return; // its status recalled with a scene: nothing of it is kept
        if (message.GetMethod() != M_ALL_GET_CURRENT_STORE) {
            cNetObject::EntrypointMessage(message);
            return;
        }
        ++mStores;
        cVXNetMessage& reply = PrepareReply(message.GetConnectionId(), message.GetSource(), M_REPLY_OK, kStatusSize);
        for (UWORD i = 0; i < kStatusSize; ++i)
            reply.SetUBYTE(static_cast<UBYTE>(i * 3 + mStores), i);
        SendNetMessage(reply);
    }

private:
    int mStores = 0;
};


using vxunit::PrintLine;

QByteArray HostOf(UWORD connectionId)
{
    cNetworkConnection* pool = cNetworkConnection::ExistingInstance();
    return pool ? QByteArray::fromStdString(pool->GetHostNameOfConnection(connectionId)) : QByteArray();
}

// The editor connection manager of this unit, with the unit's policy around the manager's own
// handling: every request is logged, and a unit that refuses editors answers M_REPLY_FAIL.
class cUnitEditorConnectionManager : public cEditorConnectionManager
{
public:
    explicit cUnitEditorConnectionManager(bool refuseEditors)
        : mRefuseEditors(refuseEditors)
    {
    }

    void EntrypointMessage(cVXNetMessage& message) override
    {
        const UWORD connectionId = message.GetConnectionId();
        if (message.GetMethod() == M_REGISTER_EDITOR_CONNECTION) {
            VX_REPORT_EVENT("Editor Connection Manager: request 0x101 on connection %u (%s)", connectionId,
                            HostOf(connectionId).constData());
        } else if (message.GetMethod() == M_REQUEST_CONNECTION && message.GetLength() >= 1) {
            const auto* bytes = reinterpret_cast<const char*>(message.GetPayloadPointer(0));
            const QByteArray name(bytes, static_cast<qsizetype>(message.StringLength(0)));
            VX_REPORT_EVENT("Editor Connection Manager: request 0x100 from \"%s\" on connection %u (%s)",
                            name.constData(), connectionId, HostOf(connectionId).constData());
            if (mRefuseEditors) {
                VX_REPORT_EVENT("Editor Connection Manager: refused \"%s\"", name.constData());
                SendNetMessage(PrepareReply(connectionId, message.GetSource(), M_REPLY_FAIL, 0));
                return;
            }
            cEditorConnectionManager::EntrypointMessage(message);
            VX_REPORT_EVENT("Editor Connection Manager: %s \"%s\"", IsHoldingRequests() ? "held" : "accepted",
                            name.constData());
            return;
        }
        cEditorConnectionManager::EntrypointMessage(message);
    }

private:
    bool mRefuseEditors;
};

// The 40 ms step: the engine's and the surface's USB managers count down their poll periods.
class cUnitTickParent : public cActionTickParent
{
public:
    void ActionTickCallback() override
    {
        if (cTorvBox* box = mTorvBox.load())
            box->TimerTick();
        if (cKivSurface* surface = mSurface.load())
            surface->TimerTick();
    }
    std::atomic<cTorvBox*> mTorvBox { nullptr };
    std::atomic<cKivSurface*> mSurface { nullptr };
};

// What the local discovery object tells the console, as the console's application handles it: once
// the start-up enquiry of the engine is complete the surface builds its second phase, the engine
// takes its safes and the UI managers are made (on the GUI thread, where they live); a new input or
// mixer configuration reaches the surface and the UI managers.
class cUnitConsole : public cDiscoveryApplicationInterface
{
public:
    cUnitConsole(QObject* guiContext, eApplicationMode mode)
        : mGuiContext(guiContext)
        , mMode(mode)
    {
    }

    // Pump.
    void InitialEnquiryComplete() override
    {
        {
            cRegistryLocker locker;
            if (mSurface)
                mSurface->InitialEnquiryComplete();
            if (mTorvBox)
                mTorvBox->InitialiseSafes();
        }
        const eApplicationMode mode = mMode;
        QMetaObject::invokeMethod(
            mGuiContext,
            [this, mode] {
                cKivUIManagerHolder::Instance()->InitialEnquiryComplete(mode);
                mUIManagersMade = true;
            },
            Qt::QueuedConnection);
    }
    void InputConfigurationChanged() override
    {
        if (mSurface) {
            cRegistryLocker locker;
            mSurface->InputConfigurationChanged();
        }
        QMetaObject::invokeMethod(
            mGuiContext,
            [] {
                if (cKivUIManagerHolder* holder = cKivUIManagerHolder::ExistingInstance())
                    holder->HandleInputConfigurationChange();
            },
            Qt::QueuedConnection);
    }
    void MixerConfigurationChanged(bool fromUnit) override
    {
        if (mSurface) {
            cRegistryLocker locker;
            mSurface->MixerConfigurationChanged(fromUnit ? 1 : 0);
        }
        QMetaObject::invokeMethod(
            mGuiContext,
            [fromUnit] {
                if (cKivUIManagerHolder* holder = cKivUIManagerHolder::ExistingInstance())
                    holder->HandleMixerConfigurationChange(fromUnit);
            },
            Qt::QueuedConnection);
    }

    // GUI thread.
    bool AreUIManagersMade() const { return mUIManagersMade; }

    cKivSurface* mSurface = nullptr;
    cTorvBox* mTorvBox = nullptr;

private:
    QObject* mGuiContext;
    eApplicationMode mMode;
    bool mUIManagersMade = false;
};

// The console model by the surface type its identification answers; 0 for an unknown type.
int ConsoleIDOfSurfaceType(const QByteArray& surfaceType)
{
    if (surfaceType == "Dravo50Surface")
        return 2;
    if (surfaceType == "Dravo140Surface")
        return 3;
    return 0;
}

// Nine numbers in record order; nothing when the list is malformed or the configuration invalid.
std::optional<sMixerConfigurationSettings> ParseMixerConfiguration(const QByteArray& text)
{
    const QList<QByteArray> parts = text.split(',');
    if (parts.size() != sMixerConfigurationSettings::kMessageSize)
        return std::nullopt;
    UBYTE values[sMixerConfigurationSettings::kMessageSize];
    for (int i = 0; i < parts.size(); ++i) {
        bool ok = false;
        const uint value = parts[i].trimmed().toUInt(&ok);
        if (!ok || value > 255)
            return std::nullopt;
        values[i] = static_cast<UBYTE>(value);
    }
    sMixerConfigurationSettings configuration;
    configuration.mNumberOfMonoGroups = values[0];
    configuration.mNumberOfStereoGroups = values[1];
    configuration.mNumberOfMonoFXSends = values[2];
    configuration.mNumberOfStereoFXSends = values[3];
    configuration.mNumberOfMonoAuxes = values[4];
    configuration.mNumberOfStereoAuxes = values[5];
    configuration.mMainMixMode = values[6];
    configuration.mNumberOfStereoMatrices = values[7];
    configuration.mNumberOfMonoMatrices = values[8];
    if (configuration.mMainMixMode > MAIN_MIX_LCR || !configuration.IsValid())
        return std::nullopt;
    return configuration;
}

// Changes the unit's mixer configuration as the unit's own configuration page does: through the
// identification's method.
void SendMixerConfiguration(UWORD identificationHandle, const sMixerConfigurationSettings& configuration)
{
    cVXNetMessage change(cTorvIdentification::kMixerConfigurationMessageLength);
    change.SetConnectionId(kLocalConnection);
    change.SetDestination(identificationHandle);
    change.SetSource(0);
    change.SetMethod(cTorvIdentification::M_SET_MIXER_CONFIGURATION);
    configuration.PackMessage(change, 0);
    change.SetUBYTE(0, sMixerConfigurationSettings::kMessageSize);
    SendNetMessage(change);
}

// The show manager's network object of the console's UI managers (null before they are made).
cShowManagerNetObject* UnitShowNetObject()
{
    const cKivUIManagerHolder* holder = cKivUIManagerHolder::ExistingInstance();
    const cShowManager* shows = holder ? holder->GetShowManager() : nullptr;
    return shows ? shows->GetNetObject() : nullptr;
}

int BadOption(const QString& text)
{
    PrintLine("BADOPTION " + text.toLocal8Bit());
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    // The unit's data lives apart from any editor's on the same machine: the data folders derive
    // from these locations. They are chosen before anything reads a standard location.
    QByteArray dataDir;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--data-dir") == 0 && i + 1 < argc)
            dataDir = argv[i + 1];
        else if (std::strncmp(argv[i], "--data-dir=", 11) == 0)
            dataDir = argv[i] + 11;
    }
    std::unique_ptr<QTemporaryDir> temporaryData;
    if (dataDir.isEmpty()) {
        temporaryData = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/dravo-unit-XXXXXX"));
        if (!temporaryData->isValid())
            return BadOption(QStringLiteral("no temporary data folder"));
        dataDir = QFile::encodeName(temporaryData->path());
    }
    qputenv("XDG_DATA_HOME", dataDir + "/data");
    qputenv("XDG_CACHE_HOME", dataDir + "/cache");
    // The console's settings (its model among them) live there too.
    qputenv("XDG_CONFIG_HOME", dataDir + "/config");
    // The UI managers' images need a GUI application; the unit shows no window.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption portOption("port", "TCP port (0: a free one)", "port", "0");
    const QCommandLineOption listenOption("listen", "address to listen on", "address", "127.0.0.1");
    const QCommandLineOption discoveryPortOption("discovery-port", "UDP port of the answerer", "port", "0");
    const QCommandLineOption unitNameOption("unit-name", "the unit's name", "name", "Dravo Unit");
    const QCommandLineOption versionOption("version-text", "version text of the identifications", "text");
    const QCommandLineOption surfaceOption("surface-type", "surface type", "text", "Dravo50Surface");
    const QCommandLineOption passwordOption("admin-password", "Admin password", "text");
    const QCommandLineOption mixerOption("mixer-config", "mixer configuration MG,SG,MFx,SFx,MA,SA,MC,SM,MM", "list");
    const QCommandLineOption refuseOption("refuse-editors", "refuse every editor");
    const QCommandLineOption holdOption("hold-editors", "hold editors' requests");
    const QCommandLineOption noManagerOption("no-editor-manager", "no editor connection manager");
    const QCommandLineOption dataDirOption("data-dir", "folder of the unit's data", "folder");
    parser.addOptions({ portOption, listenOption, discoveryPortOption, unitNameOption, versionOption, surfaceOption,
                        passwordOption, mixerOption, refuseOption, holdOption, noManagerOption, dataDirOption });
    if (!parser.parse(app.arguments()))
        return BadOption(parser.errorText());

    bool portOk = false;
    bool discoveryOk = false;
    const uint port = parser.value(portOption).toUInt(&portOk);
    const uint discoveryPort = parser.value(discoveryPortOption).toUInt(&discoveryOk);
    if (!portOk || port > 65535 || !discoveryOk || discoveryPort > 65535)
        return BadOption(QStringLiteral("port"));
    QHostAddress listenAddress(QHostAddress::AnyIPv4);
    if (parser.value(listenOption) != QStringLiteral("any") && !listenAddress.setAddress(parser.value(listenOption)))
        return BadOption(QStringLiteral("listen address"));
    const int consoleID = ConsoleIDOfSurfaceType(parser.value(surfaceOption).toLatin1());
    if (consoleID == 0)
        return BadOption(QStringLiteral("surface type"));
    SetConsoleID(consoleID);
    const QByteArray unitName = parser.value(unitNameOption).toLatin1();
    if (unitName.isEmpty() || unitName.size() > cTorvBoxIdentificationBase::kNameLength)
        return BadOption(QStringLiteral("unit name"));
    std::optional<sMixerConfigurationSettings> mixerConfiguration;
    if (parser.isSet(mixerOption)) {
        mixerConfiguration = ParseMixerConfiguration(parser.value(mixerOption).toLatin1());
        if (!mixerConfiguration)
            return BadOption(QStringLiteral("mixer configuration"));
    }
    std::optional<ULONG> adminPasswordHash;
    if (parser.isSet(passwordOption)) {
        const QByteArray password = parser.value(passwordOption).toLatin1();
        if (password.size() > vxpasswordhash::kPasswordLength)
            return BadOption(QStringLiteral("admin password longer than 16 characters"));
        adminPasswordHash =
            HashPassword(std::string_view(password.constData(), static_cast<std::size_t>(password.size())));
    }

    vxtest::PrintEventLogLines();
    cNetworkConnection::SetNetworkConnectionAccessAllowed(true);
    CreateRegistryRouterAndSystemBuilder(1);
    cNetworkConnection* pool = cNetworkConnection::Instance();
    pool->CreateLostCommsControllers();
    vxtest::PrintConnectionLines(pool, &app);

    cSyscallThread pump;
    cUnitTickParent tickParent;
    std::unique_ptr<cTorvBox> torvBox;
    std::unique_ptr<cKivSurface> surface;
    // A console without an editor connection manager has nothing to tell of its show recalls.
    cUnitConsole console(&app, parser.isSet(noManagerOption) ? APPLICATION_MODE_AUTOMATIC_CONNECTION
                                                             : APPLICATION_MODE_LOCAL);
    cEditorConnectionManager* editorConnectionManager = nullptr;
    std::vector<std::unique_ptr<cNetObject>> objects;
    std::vector<std::unique_ptr<cNetObject>> watches;
    cSceneObjectStandIn* sceneObject = nullptr;
    cTorvIdentification* identification = nullptr;

    {
        cRegistryLocker locker;
        sTorvBoxOptions options;
        options.mDiscoveryPort = static_cast<quint16>(discoveryPort);
        options.mMIDIOverTCPAddress = QHostAddress::LocalHost;
        options.mMIDIOverTCPPort = 0;
        if (parser.isSet(versionOption))
            options.mVersionText = parser.value(versionOption).toLatin1();
        // The engine makes the editor connection manager: this unit's, or none.
        const bool noEditorManager = parser.isSet(noManagerOption);
        const bool refuseEditors = parser.isSet(refuseOption);
        options.mCreateEditorConnectionManager = [noEditorManager, refuseEditors]() -> cEditorConnectionManager* {
            return noEditorManager ? nullptr : new cUnitEditorConnectionManager(refuseEditors);
        };
        cTorvBoxIdentificationBase::SetNetworkConnectionCounter(&cNetworkConnection::GetNumberOfNetworkConnections);
        torvBox = std::make_unique<cTorvBox>(nullptr, cTorvBox::kUnitMode, std::move(options));
        identification = torvBox->GetIdentification();
        if (!identification || !torvBox->GetUserProfileManager() || !torvBox->GetFindMe()) {
            PrintLine("BUILDFAILED");
            return 1;
        }
        // A console at silence: no gain reduction, every level at the floor.
        if (cAudioCoreDM* audioCore = torvBox->GetAudioCoreDM())
            if (cOstraneMeteringDriver* meters = audioCore->GetMeteringDriver())
                vxunit::SortSilentMeterBlock(*meters);
        identification->SetName(unitName.constData(), static_cast<int>(unitName.size()));
        // Through the identification's method, as the unit's configuration page does, so that the
        // mix side is built again for it (the message waits in the ring until the pump starts).
        if (mixerConfiguration)
            SendMixerConfiguration(identification->GetHandle(), *mixerConfiguration);
        if (adminPasswordHash) {
            cUserProfile admin = torvBox->GetUserProfileManager()->GetUserProfile(cUserProfileManager::kAdminUserId);
            admin.SetPasswordHash(*adminPasswordHash);
            torvBox->GetUserProfileManager()->SetUserProfile(admin, cUserProfileManager::kAdminUserId);
        }

        auto scene = std::make_unique<cSceneObjectStandIn>();
        sceneObject = scene.get();
        objects.push_back(std::move(scene));
        objects.push_back(std::make_unique<cOstraneMeteringRepeater>());
        objects.push_back(std::make_unique<cQuorlDeviceStatusRepeater>("Quorl Device Status Repeater"));
        // The surface model's first phase; the second follows the start-up enquiry.
        surface = std::make_unique<cKivSurface>();
        if (surface->GetBuildStatus() != cKivSurface::kBuildOK) {
            PrintLine("BUILDFAILED");
            return 1;
        }
        objects.push_back(std::make_unique<cFirmwareVersionsMaster>(torvBox.get(), surface.get()));
        console.mSurface = surface.get();
        console.mTorvBox = torvBox.get();
        const cKivSurfaceHardwareDiscoveryBase* hardware = surface->GetSurfaceHardwareDiscovery();
        cKivUIManagerHolder::SetApplicationHooks({ [hardware] { return hardware; }, {} });
        // The local discovery object runs the start-up enquiry of the engine once the pump runs.
        cDiscovery::Instance()->Create("", &console);
        objects.push_back(std::make_unique<vxunit::cParameterEcho>(
            "Channel Mapper Echo", vxunit::kChannelMapperName,
            std::vector<UWORD> { vxunit::kChannelMapperTalkbackMethod }));

        editorConnectionManager = torvBox->GetEditorConnectionManager();
        if (!parser.isSet(noManagerOption) && !editorConnectionManager) {
            PrintLine("BUILDFAILED");
            return 1;
        }
    }

    cVXNetTCPServer server(&app, listenAddress, static_cast<quint16>(port));
    if (!server.isListening()) {
        PrintLine("LISTENFAILED " + server.errorString().toLocal8Bit());
        return 1;
    }
    cNetworkConnection::SetTCPPort(server.serverPort());

    // The UI managers' first phase on the GUI thread, before the pump and the tick run.
    cKivUIManagerHolder::Instance();
    auto tickDriver = std::make_unique<cActionTickDriver>(&tickParent);
    tickParent.mTorvBox = torvBox.get();
    tickParent.mSurface = surface.get();
    SetActionTicksEnabled(true);
    tickDriver->Start();
    pump.Start();

    // The unit calls itself ready once the start-up enquiry has built the surface's second phase and
    // the UI managers and the model's own links (thousands, queued as the model was built) are made,
    // so that a link queued after them (an echo's) is in place when tests start. Checked on a timer:
    // the GUI thread makes the UI managers meanwhile.
    QElapsedTimer starting;
    starting.start();
    bool echoesQueued = false;
    QTimer readiness;
    readiness.setInterval(10);
    QObject::connect(&readiness, &QTimer::timeout, &app, [&] {
        const bool built = console.AreUIManagersMade() && surface->IsPhase2Built();
        if (built && !echoesQueued) {
            echoesQueued = true;
            cRegistryLocker locker;
            objects.push_back(std::make_unique<vxunit::cParameterEcho>(
                "Soft Controls Echo", vxunit::kSoftControlsName, std::vector<UWORD> { kFirstParameterMethod }));
            objects.push_back(std::make_unique<vxunit::cParameterEcho>(
                "Show Manager Echo", cShowManagerNetObject::kObjectName,
                std::vector<UWORD> { cShowManagerNetObject::M_SHOW_RECALL_STATE,
                                     cShowManagerNetObject::M_LAST_SHOW_RECALLED }));
            // What the unit's own pages show as its name (its network page follows this signal).
            if (const cKivUIManagerHolder* holder = cKivUIManagerHolder::ExistingInstance())
                if (cUIUnitNameManager* names = holder->GetUIUnitNameManager())
                    QObject::connect(names, &cUIUnitNameManager::UnitNameChanged, &app,
                                     [](const QString& name) { PrintLine("UNIT NAME " + name.toLatin1()); });
        }
        const bool linked = !GetSystemBuilder() || !GetSystemBuilder()->IsBusy();
        // Ready as soon as it is built and linked; the limit leaves room for a loaded machine.
        if (!(built && linked) && starting.elapsed() < kReadyLimitMs)
            return;
        readiness.stop();
        // The show manager's recall state holds the requests from its link on: the option's hold
        // comes after it.
        if (editorConnectionManager && parser.isSet(holdOption)) {
            cVXNetMessage hold(1);
            hold.SetConnectionId(kLocalConnection);
            hold.SetDestination(editorConnectionManager->GetHandle());
            hold.SetSource(0);
            hold.SetMethod(cEditorConnectionManager::M_HOLD_REQUESTS);
            hold.SetUBYTE(1, 0);
            SendNetMessage(hold);
        }
        if (!built)
            VX_REPORT_ERROR("The start-up enquiry did not complete: no surface second phase or UI managers");
        PrintLine("PORT " + QByteArray::number(server.serverPort()));
        PrintLine("DISCOVERY " + QByteArray::number(torvBox->GetFindMe()->GetLocalPort()));
        cRegistryLocker locker;
        for (const char* name : { cEditorConnectionManager::kObjectName, cTorvIdentification::kObjectName,
                                  "User Profile Manager", cKivSurfaceIdentification::kObjectName,
                                  vxunit::kSoftControlsName, cShowManagerNetObject::kObjectName })
            if (cNetObject* object = GetRegistryRouter()->FindObject(name))
                PrintLine(QByteArray("HANDLE ") + name + "=" + QByteArray::number(object->GetHandle()));
        PrintLine("READY");
    });
    readiness.start();

    const UWORD identificationHandle = identification->GetHandle();
    const UWORD managerHandle = editorConnectionManager ? editorConnectionManager->GetHandle() : kNoHandle;
    UWORD mapperHandle = kNoHandle;
    {
        cRegistryLocker locker;
        if (cNetObject* mapper = GetRegistryRouter()->FindObject(vxunit::kChannelMapperName))
            mapperHandle = mapper->GetHandle();
    }
    // A one-byte message to a local object, as the unit's own pages send it.
    auto SendByte = [](UWORD handle, UWORD method, UBYTE value) {
        cVXNetMessage message(1);
        message.SetConnectionId(kLocalConnection);
        message.SetDestination(handle);
        message.SetSource(0);
        message.SetMethod(method);
        message.SetUBYTE(value, 0);
        SendNetMessage(message);
    };
    // The named object's status into a scene (M_PATCH_STORE_OBJECTS), from the scene object, which
    // takes the patch manager's answer.
    auto StoreObject = [&](UWORD patch, const char* objectName) {
        const UWORD nameLength = static_cast<UWORD>(std::strlen(objectName) + 1);
        cVXNetMessage store(static_cast<UWORD>(2 + nameLength + 2));
        store.SetConnectionId(kLocalConnection);
        store.SetDestination(torvBox->GetPatchManager()->GetHandle());
        store.SetSource(sceneObject->GetHandle());
        store.SetMethod(cPatchManager::M_PATCH_STORE_OBJECTS);
        store.SetUWORD(patch, 0);
        store.SetString(objectName, 2);
        store.SetUBYTE(0, static_cast<UWORD>(2 + nameLength));     // no key bytes
        store.SetUBYTE(0, static_cast<UWORD>(2 + nameLength + 1)); // not an update
        SendNetMessage(store);
    };
    vxtest::cStdinLines input([&](const QByteArray& line) {
        const QList<QByteArray> words = line.split(' ');
        const QByteArray command = words.value(0);
        if (command == "quit") {
            QCoreApplication::quit();
        } else if (command == "mixer-config" && words.size() == 2) {
            const std::optional<sMixerConfigurationSettings> configuration = ParseMixerConfiguration(words[1]);
            if (!configuration) {
                PrintLine("BADCOMMAND " + line);
                return;
            }
            SendMixerConfiguration(identificationHandle, *configuration);
        } else if (command == "show-recall" && UnitShowNetObject()) {
            // A recall that runs and ends, as on the console: connections made later find none under way.
            UnitShowNetObject()->ShowRecallStarted();
            UnitShowNetObject()->ShowRecallFinished();
        } else if (command == "show-name" && words.size() == 2 && UnitShowNetObject()) {
            UnitShowNetObject()->LocalLastShowRecalled(QString::fromLatin1(words[1]));
        } else if (command == "hold" && words.size() == 2 && (words[1] == "0" || words[1] == "1")
                   && managerHandle != kNoHandle) {
            SendByte(managerHandle, cEditorConnectionManager::M_HOLD_REQUESTS, words[1] == "1" ? 1 : 0);
        } else if (command == "monitor-follows-iem" && words.size() == 2 && (words[1] == "0" || words[1] == "1")
                   && mapperHandle != kNoHandle) {
            SendByte(mapperHandle, MethodOf(cParameterIndex(99)), words[1] == "1" ? 1 : 0);
        } else if (command == "set" && words.size() == 4) {
            bool ok = false;
            const UWORD method = static_cast<UWORD>(words[2].toUInt(&ok, 16));
            const QByteArray payload = QByteArray::fromHex(words[3]);
            const QByteArray name = QByteArray(words[1]).replace('_', ' ');
            UWORD handle = kNoHandle;
            {
                cRegistryLocker locker;
                if (cNetObject* object = GetRegistryRouter()->FindObject(name.constData()))
                    handle = object->GetHandle();
            }
            if (!ok || method < kFirstParameterMethod || handle == kNoHandle || payload.isEmpty()) {
                PrintLine("BADCOMMAND " + line);
                return;
            }
            cVXNetMessage message(static_cast<UWORD>(payload.size()));
            message.SetConnectionId(kLocalConnection);
            message.SetDestination(handle);
            message.SetSource(0);
            message.SetMethod(method);
            for (int i = 0; i < payload.size(); ++i)
                message.SetUBYTE(static_cast<UBYTE>(payload[i]), static_cast<UWORD>(i));
            SendNetMessage(message);
        } else if ((command == "watch" || command == "get") && words.size() == 3) {
            bool ok = false;
            const UWORD method = static_cast<UWORD>(words[2].toUInt(&ok, 16));
            if (!ok || method < kFirstParameterMethod) {
                PrintLine("BADCOMMAND " + line);
                return;
            }
            const QByteArray name = QByteArray(words[1]).replace('_', ' ');
            const QByteArray echo = "Unit Watch " + QByteArray::number(static_cast<int>(watches.size()) + 1);
            cRegistryLocker locker;
            watches.push_back(std::make_unique<vxunit::cParameterEcho>(echo.constData(), name.constData(),
                                                                       std::vector<UWORD> { method },
                                                                       command == "get" ? "CURRENT" : "VALUE"));
        } else if ((command == "store-all" || command == "recall") && words.size() == 2 && words[1].toUInt() >= 1
                   && words[1].toUInt() <= cPatchManager::kNumberOfPatches && torvBox->GetPatchManager() && sceneObject) {
            cVXNetMessage message(2);
            message.SetConnectionId(kLocalConnection);
            message.SetDestination(torvBox->GetPatchManager()->GetHandle());
            // From the scene object, which takes the patch manager's answer (an answer to no object
            // would go to the router).
            message.SetSource(sceneObject->GetHandle());
            message.SetMethod(command == "recall" ? UWORD(cPatchManager::P_RECALL) : UWORD(cPatchManager::M_PATCH_STORE));
            message.SetUWORD(static_cast<UWORD>(words[1].toUInt()), 0);
            SendNetMessage(message);
        } else if (command == "store-scene" && words.size() == 2 && words[1].toUInt() >= 1
                   && words[1].toUInt() <= cPatchManager::kNumberOfPatches && torvBox->GetPatchManager()) {
            StoreObject(static_cast<UWORD>(words[1].toUInt()), cSceneObjectStandIn::kObjectName);
        } else if (command == "embed-recall" && words.size() == 5 && words[1].toUInt() >= 1
                   && words[1].toUInt() <= cPatchManager::kNumberOfPatches && torvBox->GetPatchManager()
                   && torvBox->GetEmbeddedPatchRecall() && sceneObject) {
            const QByteArray unit = QByteArray(words[4]).replace('_', ' ');
            cVXNetMessage recall(static_cast<UWORD>(4 + unit.size() + 1));
            recall.SetConnectionId(kLocalConnection);
            recall.SetDestination(torvBox->GetEmbeddedPatchRecall()->GetHandle());
            recall.SetSource(sceneObject->GetHandle());
            recall.SetMethod(cEmbeddedPatchRecall::M_SET_EMBEDDED_RECALL);
            recall.SetUWORD(static_cast<UWORD>(words[2].toUInt()), 0);
            recall.SetUWORD(static_cast<UWORD>(words[3].toUInt()), 2);
            recall.SetString(unit.constData(), 4);
            SendNetMessage(recall);
            StoreObject(static_cast<UWORD>(words[1].toUInt()), cEmbeddedPatchRecall::kObjectName);
        } else if (command == "scenes" && torvBox->GetPatchManager()) {
            QByteArray list;
            {
                cRegistryLocker locker;
                for (UWORD patch = 1; patch <= cPatchManager::kNumberOfPatches; ++patch)
                    if (torvBox->GetPatchManager()->IsPatchAllocated(patch))
                        list += (list.isEmpty() ? "" : ",") + QByteArray::number(patch);
            }
            PrintLine("SCENES " + list);
        } else if (command == "current-scene") {
            const cKivUIManagerHolder* holder = cKivUIManagerHolder::ExistingInstance();
            const cPatchIntermediate* intermediate = holder ? holder->GetPatchIntermediate() : nullptr;
            if (!intermediate) {
                PrintLine("BADCOMMAND " + line);
                return;
            }
            PrintLine("CURRENT SCENE " + QByteArray::number(intermediate->GetCurrentPatch()));
        } else if (command == "disconnect" && words.size() == 2) {
            pool->DisconnectFromHost(words[1].toStdString());
        } else if (command == "traffic-start") {
            vxwiretally::Start();
            PrintLine("TRAFFIC STARTED");
        } else if (command == "traffic") {
            for (const sWireTallyRow& row : vxwiretally::Rows())
                PrintLine(QByteArray("TRAFFIC ") + (row.mUDP ? "UDP " : "TCP ") + QByteArray::number(row.mConnectionId)
                          + " " + QByteArray::number(row.mDestination) + " " + QByteArray::number(row.mFrames) + " " + QByteArray::number(row.mBytes) + " 0x"
                          + QByteArray::number(row.mMethod, 16) + " " + QByteArray(row.mObjectName.c_str()));
            PrintLine("TRAFFIC END");
        } else {
            PrintLine("BADCOMMAND " + line);
        }
    });

    const int result = QCoreApplication::exec();

    // Teardown: the tick first, then the connections, the pump, the UI managers, the model.
    readiness.stop();
    tickParent.mTorvBox = nullptr;
    tickParent.mSurface = nullptr;
    {
        cRegistryLocker locker;
        tickDriver.reset();
    }
    cNetworkConnection::DestroyInstance();
    pump.Stop();
    cKivUIManagerHolder::DestroyInstance();
    cKivUIManagerHolder::SetApplicationHooks({});
    cDiscovery::DestroyInstance();
    {
        cRegistryLocker locker;
        editorConnectionManager = nullptr;
        watches.clear();
        objects.clear();
        console.mSurface = nullptr;
        console.mTorvBox = nullptr;
        surface.reset();
        torvBox.reset();
    }
    cImageManager::DestroyInstance();
    DestroyRegistryRouterAndSystemBuilder();
    cFileManager::DestroyInstance();
    SetEventLogHooks(nullptr, nullptr);
    return result;
}
