// The surface root: what each phase builds for both console models, failed devices, the link
// tables in order, the mono meter links following the main mix mode, the lock, the surface store
// across re-creation, the surface identification's answers and the user identification.
#include "model/audio/namecolourmanager.h"
#include "model/devices/analogueinputparameters.h"
#include "model/selection/copypasteresetmanager.h"
#include "model/devices/nullusbport.h"
#include "model/scenes/sceneenvironment.h"
#include "model/scenes/scenesafesurfaceconsumer.h"
#include "model/surface/channelselectorlite.h"
#include "model/surface/kivdisplayadriver.h"
#include "model/surface/kivsurface.h"
#include "model/surface/kivsurfaceidentification.h"
#include "model/surface/ledbrightnessusbmanager.h"
#include "model/surface/mixassignmentscopypasteresetmanager.h"
#include "model/surface/rotaryusbdriver.h"
#include "model/surface/motorfaderusbdriver.h"
#include "model/surface/kt3900channelmapperdiscovery.h"
#include "model/surface/mixstrip.h"
#include "model/surface/radioswitchmanager.h"
#include "model/surface/sendbusstrip.h"
#include "model/surface/softcontrolmanager.h"
#include "model/surface/stripgroupchannel.h"
#include "net/records/mixerparameters.h"
#include "model/surface/surfacechannels.h"
#include "model/surface/softsetting.h"
#include "model/surface/surfacelinkqueue.h"
#include "model/surface/switchledusbdriver.h"
#include "model/surface/talkbacksettings.h"
#include "net/core/netmethods.h"
#include "net/core/registryrouter.h"
#include "net/files/batterybackedsrammanager.h"
#include "net/identity/kivsurfacehardwarediscoverybase.h"
#include "net/records/channelmapperparameters.h"
#include "net/records/passwordhash.h"
#include "net/services/datafolders.h"
#include "net/services/editorsettings.h"
#include "support/discoveredconfiguration.h"
#include "support/fakemodelobject.h"
#include "support/mixerconfigurations.h"
#include "support/nettesthelpers.h"
#include "support/temporarydatatree.h"
#include "support/testregistry.h"
#include "support/writerkinds.h"

#include <QFile>
#include <QTest>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace tst_kivsurface {

using vxtest::cRecordingProbe;
using vxtest::cReportCapture;

// Owning copy of one queued link. The paths are held as strings, so a record can still be compared
// long after the recorder's call has returned.
struct sRecordedLink
{
    std::string mSource;
    UWORD mSourceMethod;
    std::string mDestination;
    UWORD mDestinationMethod;
    bool mBoth;
    // 1 when the row takes a link away and 0 when it makes one; mainModeSwapsTheMonoMeterLinks
    // tells the two halves of a swap apart by it.
    UBYTE mUnlink;
    // Copied from the link's mSendCurrentValue. In the meter table it is 1 for the last five rows
    // only.
    UBYTE mCurrent;
};

// A device node that cannot be opened.
class cFailingPort : public cNullUSBPort
{
public:
    // This one answer is the whole difference from the null port, so a build that stops with this
    // port stops because of the failed open and nothing else.
    bool HasOpenFailed() const override { return true; }
};

// The strip counts are the same for every mode, so two configurations made here differ in the main
// mix mode alone. The bus numbers written out in the tests (mono FX send 1 on bus 4, the mono
// auxes on 5 and 6) hold for these counts; changing a count moves them.
sMixerConfigurationSettings Mixer(UBYTE mainMode)
{
    return vxtest::MakeMixerConfiguration(2, 1, 1, 1, 2, 1, mainMode, 1, 1);
}

// The surface root of one console model on a temporary data tree, with the discovered
// configuration of the local unit and every link recorded.
struct sSurfaceFixture
{
    // Without `record` the links go to the system builder and are made.
    explicit sSurfaceFixture(int consoleId, UBYTE mainMode = MAIN_MIX_LR, cKivSurface::sOptions options = {},
                             bool record = true)
    {
        // Set before Build, because the model that is built depends on it: console 2 gets 5
        // display drivers, console 3 gets 7.
        SetConsoleID(consoleId);
        // The model objects the strips and the channel mapper discovery link to.
        for (const char* name : { "Channel Mapper", "PreAmp Option Manager", "Input Mixer", "Mix Mixer", "FX Return Mixer 01", "FX Send Mixer 01",
                                  "DCA Levels and Mutes", "Monitor Mixer", "Input Channel Name Colour Manager",
                                  "Metering Repeater", "Scene safe manager", "MIDI Manager", "MIDI Strip Matcher" })
            mStubs.push_back(std::make_unique<vxtest::cFakeModelObject>(name, 0x2700));
        // The configuration is in place before the surface exists, so Phase2 finds it. A test that
        // changes it calls this again and then tells the surface itself.
        vxtest::SetDiscoveredConfiguration(mRuntime, Mixer(mainMode), sInputConfigurationSettings {});
        // The recorder goes in before Build because constructing the surface already queues a
        // link, the one from the TFT rotary to its LED.
        if (record) {
            // The recorder captures this fixture by pointer and appends to its mLinks, so it must
            // be taken out before the fixture dies; the destructor does that.
            SetSurfaceLinkRecorder([this](const sSurfaceLink& link) {
                mLinks.push_back({ link.mSourcePath, link.mSourceMethod, link.mDestinationPath,
                                   link.mDestinationMethod, link.mBothDirections, link.mUnlink, link.mSendCurrentValue });
            });
        }
        Build(std::move(options));
    }
    // The order matters. The surface goes first, while the stubs it links to, the runtime and the
    // recorder are all still there. The recorder is cleared next because it points into this
    // object, and the console id and the discovery instance are reset last so that the next test
    // starts from the same state as the first.
    ~sSurfaceFixture()
    {
        Destroy();
        mStubs.clear();
        SetSurfaceLinkRecorder({});
        SetConsoleID(2);
        cDiscovery::DestroyInstance();
    }
    // Also called by tests after Destroy, to build a second surface on the same data tree and
    // runtime. Call Destroy first: the assignment constructs the new surface before it releases an
    // old one, so otherwise two would exist at once under the same object names.
    void Build(cKivSurface::sOptions options = {})
    {
        cRegistryLocker locker;
        mSurface = std::make_unique<cKivSurface>(std::move(options));
    }
    // Runs the second build phase and then handles every message it caused. The inner scope gives
    // up the registry lock before the drain, so the messages are handled without the test holding
    // it.
    void Phase2()
    {
        {
            cRegistryLocker locker;
            mSurface->InitialEnquiryComplete();
        }
        mRuntime.Drain(20000);
    }
    // May be called twice: resetting an empty pointer does nothing, so the destructor can call it
    // again after a test has already destroyed the surface.
    void Destroy()
    {
        cRegistryLocker locker;
        mSurface.reset();
    }
    // Looks the name up in the runtime's router, so it answers for the stubs and probes as well as
    // for the surface's own objects.
    bool Exists(const char* name) const { return mRuntime.Router().FindObject(name) != nullptr; }
    // Finds one of the stubs made in the constructor. A name that is not in that list ends the
    // test program in qFatal, which is why no return follows it.
    vxtest::cFakeModelObject& Stub(const char* name)
    {
        for (auto& stub : mStubs) {
            // Wrapping one side in QByteArray makes this compare the text; two plain char pointers
            // would compare addresses.
            if (QByteArray(stub->GetObjectName()) == name)
                return *stub;
        }
        qFatal("no stub %s", name);
    }
    // Position of the first recorded link with this source, source method and destination, or -1.
    // The destination method and the unlink flag are not compared, so a test that cares about them
    // reads the record itself.
    int IndexOf(const std::string& source, UWORD sourceMethod, const std::string& destination) const
    {
        for (std::size_t i = 0; i < mLinks.size(); ++i) {
            if (mLinks[i].mSource == source && mLinks[i].mSourceMethod == sourceMethod
                && mLinks[i].mDestination == destination)
                return int(i);
        }
        return -1;
    }
    // Posts one message and drains the runtime, so its effects can be checked as soon as this
    // returns. Tests that expect an answer pass a probe's handle as the source; the default of 0
    // names no sender.
    void Deliver(const cNetObject& to, UWORD method, const std::vector<UBYTE>& payload, UWORD source = 0)
    {
        mRuntime.Post(vxtest::MakeMessage(to.GetHandle(), method, payload, source));
        mRuntime.Drain(100000);
    }

    // Member order is part of the design: the data tree is made first and removed last, so the
    // runtime and the surface live entirely within it.
    vxtest::cTemporaryDataTree mTree;
    vxtest::cTestRuntime mRuntime;
    std::vector<std::unique_ptr<vxtest::cFakeModelObject>> mStubs;
    // Grows in the order the links are queued. Tests clear it between steps so that the next
    // step's first link has index 0.
    std::vector<sRecordedLink> mLinks;
    std::unique_ptr<cKivSurface> mSurface;
};

// A source table of the channel mapper with every entry muted (source type, number 0).
std::vector<UBYTE> MutedSourceTable(int entries)
{
    // Two bytes per entry, the source type at 2 * entry and the number at 2 * entry + 1. With 64
    // entries the table has 128 bytes, and entry 25 starts at byte 50.
    std::vector<UBYTE> table;
    for (int i = 0; i < entries; ++i)
        table.insert(table.end(), { UBYTE(SOURCE_MUTED_CHANNEL), 0 });
    return table;
}

// A profile message of an active user with the given password and login scene.
std::vector<UBYTE> ProfileBytes(const char* name, const char* password, UWORD scene, bool active = true)
{
    // The bytes come from the profile's own ToMessage, so the tests follow its layout instead of
    // spelling it out.
    cUserProfile profile;
    profile.SetName(name);
    profile.SetActive(active);
    // A null password leaves the hash of a fresh profile untouched, which the tests use as a
    // profile without a password. An empty string would not be null and would be hashed.
    if (password)
        profile.SetPasswordHash(HashPassword(std::string_view(password)));
    profile.SetLoginScene(scene);
    cVXNetMessage message;
    profile.ToMessage(message);
    // Copies exactly the payload, from its first byte to its length, so the result stays valid
    // after the local message is gone.
    return std::vector<UBYTE>(message.GetPayloadPointer(0), message.GetPayloadPointer(0) + message.GetLength());
}

// Counts how often the identification tells its root about a user, which userIdentification
// compares with its rootTold column.
class cUserListener : public cSurfaceUserListener
{
public:
    void UserChanged() override { ++mChanges; }
    int mChanges = 0;
};

// A surface user identification whose ten profiles have arrived, all active without a password:
// user 0 is logged in.
struct sUserZeroLoggedIn
{
    sUserZeroLoggedIn()
    {
        mUsers.Initialise();
        // Method 0x1002 + i carries user i's profile, so 0x1002 is user 0 and 0x100B is user 9.
        // User 0 is logged in only once all ten have been handled.
        for (int i = 0; i < 10; ++i)
            mRuntime.Post(vxtest::MakeMessage(mUsers.GetHandle(), UWORD(0x1002 + i), ProfileBytes("U", nullptr, 0)));
        mRuntime.Drain();
    }

    // The surface links the identification queues go nowhere, from before it is made until it is gone.
    struct sNoSurfaceLinks
    {
        sNoSurfaceLinks() { SetSurfaceLinkRecorder([](const sSurfaceLink&) {}); }
        ~sNoSurfaceLinks() { SetSurfaceLinkRecorder({}); }
    } mNoSurfaceLinks;
    vxtest::cTemporaryDataTree mTree;
    vxtest::cTestRuntime mRuntime;
    // Declared last, so it is constructed after the link recorder, the data tree and the runtime
    // and destroyed before them. It has no listener to tell and no store to remember a user in.
    cKivSurfaceUserIdentification mUsers { nullptr, nullptr };
};

// The row of a table of writers (aLoginIsJudgedByItsWriter_data): whether the write is passed on
// by another object, the writer's kind, its login's user and whether the write is taken.
struct sJudgedWriter
{
    bool mPassedOn;
    QString mWriter;
    int mUserId;
    bool mTaken;
};

// Reads the current row's columns by name, so both judging tests can share it. It works only
// inside a test whose _data function declares these four columns. The callers unpack the result by
// position, so the order of the braces must stay that of the struct's members.
sJudgedWriter FetchJudgedWriter()
{
    QFETCH(bool, passedOn);
    QFETCH(QString, writer);
    QFETCH(int, userId);
    QFETCH(bool, taken);
    return { passedOn, writer, userId, taken };
}

// Qt Test runs each private slot as a test and takes its rows from the slot of the same name
// ending in _data. The tests build their fixtures as local variables, once per row, so no row
// depends on what an earlier one left behind.
class tst_KivSurface : public QObject
{
    Q_OBJECT

private slots:
    void phasesBuildTheConsoleModel_data()
    {
        QTest::addColumn<int>("consoleId");
        QTest::addColumn<int>("displays");
        QTest::addColumn<int>("keys");
        QTest::newRow("Dravo-50") << 2 << 5 << 10;
        QTest::newRow("Dravo-140") << 3 << 7 << 14;
    }
    // Goes through a surface's whole life: what exists after construction, what the initial
    // enquiry adds, that a second enquiry adds nothing, and that destruction takes the objects out
    // of the registry without an error.
    void phasesBuildTheConsoleModel()
    {
        QFETCH(int, consoleId);
        QFETCH(int, displays);
        QFETCH(int, keys);
        sSurfaceFixture f(consoleId);
        cKivSurface& s = *f.mSurface;
        // 0 means the build ran through; failedDeviceStopsTheBuild shows 2 and 3 for a device that
        // could not be opened.
        QCOMPARE(s.GetBuildStatus(), 0);
        QVERIFY(f.Exists("Kiv Surface Identification"));
        QVERIFY(f.Exists("Talkback Settings"));
        QVERIFY(f.Exists("MIDI Strip Name Colour Manager"));
        QCOMPARE(int(s.GetDisplayDrivers().size()), displays);
        // Device ids in the order of the drivers. The smaller console uses the first five, 3 to 7,
        // and the larger one adds 11 and 12.
        const std::vector<int> ids = { 3, 4, 5, 6, 7, 11, 12 };
        for (int d = 0; d < displays; ++d)
            QCOMPARE(int(s.GetDisplayDrivers()[std::size_t(d)]->GetDeviceId()), ids[std::size_t(d)]);
        QCOMPARE(QByteArray(s.GetProcessingDeviceDescription()), QByteArray("No Device"));
        QCOMPARE(QByteArray(s.GetMotorDeviceDescription()), QByteArray("No Device"));
        // Phase 2 not yet: nothing that needs the configurations, no permission.
        QVERIFY(!f.Exists("Kiv Surface User Identification"));
        QVERIFY(!f.Exists("Surface Soft Controls"));
        QVERIFY(!s.CurrentUserHasPermission(PERMISSION_SEL_KEYS));
        // These three calls arrive before phase 2 has run. Nothing is checked after them; the
        // point is that they return.
        s.SetSurfaceLocked(1);
        s.MixerConfigurationChanged(1);
        // The vector is a temporary that lives until the end of this statement, so its bytes are
        // valid during the call only.
        s.BankSceneSafeChanged(std::vector<UBYTE>(12, 1).data(), 12);

        f.Phase2();
        QVERIFY(f.Exists("Kiv Surface User Identification"));
        QVERIFY(f.Exists("Bank Switcher Manager"));
        QVERIFY(f.Exists("Channel Mapper Discovery"));
        QVERIFY(f.Exists("Surface Scene Select"));
        QVERIFY(f.Exists("Surface Soft Controls"));
        QVERIFY(f.Exists("Copy Paste Reset Manager"));
        QVERIFY(f.Exists("Mix Assignments Copy Paste Reset Manager"));
        QVERIFY(f.Exists("Surface Strip, Input Channel 01"));
        // One soft LED goes with each soft switch, so both counts are compared with the same
        // column.
        QCOMPARE(int(s.GetSoftControlManager()->GetNumberOfSoftSwitches()), keys);
        QCOMPARE(int(s.GetSoftControlManager()->GetNumberOfSoftLEDs()), keys);
        QVERIFY(s.GetUserIdentification() != nullptr);
        // Once only.
        cKivSurfaceUserIdentification* users = s.GetUserIdentification();
        f.Phase2();
        // The same pointer after a second enquiry shows that the identification was kept and not
        // built anew.
        QCOMPARE(s.GetUserIdentification(), users);

        // Capturing starts here, so only errors reported while the surface is being destroyed
        // count.
        cReportCapture reports;
        f.Destroy();
        QVERIFY2(reports.Errors().isEmpty(), qPrintable(reports.Errors().join('\n')));
        QVERIFY(!f.Exists("Kiv Surface Identification"));
        QVERIFY(!f.Exists("Surface Strip, Input Channel 01"));
    }

    void failedDeviceStopsTheBuild_data()
    {
        // The column holds the device node's name, which the port factory compares with the node
        // it is asked for.
        QTest::addColumn<QByteArray>("failing");
        QTest::addColumn<int>("status");
        QTest::newRow("motor") << QByteArray(cKivSurface::kMotorDeviceName) << 2;
        QTest::newRow("processing") << QByteArray(cKivSurface::kProcessingDeviceName) << 3;
    }
    // Lets one device fail to open and checks how far the build got: the status names the device,
    // and neither the identification objects nor phase 2's objects appear.
    void failedDeviceStopsTheBuild()
    {
        QFETCH(QByteArray, failing);
        QFETCH(int, status);
        cKivSurface::sOptions options;
        // The failing name is captured by value, because the factory is copied into the surface's
        // options and must not refer to this function's locals. Any other node gets nullptr, which
        // does not count as a failed open: in the processing row the motor node gets it and the
        // status is still 3.
        options.mPortFactory = [failing](const char* node) -> std::unique_ptr<cUSBDevicePort> {
            if (failing == node)
                return std::make_unique<cFailingPort>();
            return nullptr;
        };
        sSurfaceFixture f(3, MAIN_MIX_LR, options);
        cKivSurface& s = *f.mSurface;
        QCOMPARE(s.GetBuildStatus(), status);
        QCOMPARE(int(s.GetDeviceErrorCode()), status);
        QVERIFY(s.GetSurfaceHardwareDiscovery() != nullptr);
        // The store tells the two stops apart: a build that stops at the motor has none yet, while
        // one that stops at the processing device already has it.
        QCOMPARE(s.GetSurfaceStore() != nullptr, status == 3);
        QVERIFY(!f.Exists("Kiv Surface Identification"));
        // Not even the TFT link that a full construction queues is there, so the build stopped
        // before that point.
        QVERIFY(f.mLinks.empty());
        // The initial enquiry still arrives on a surface that failed to build, and it has to leave
        // everything unbuilt.
        f.Phase2();
        QVERIFY(s.GetUserIdentification() == nullptr);
        QVERIFY(s.GetBankSwitcherManager() == nullptr);
        QVERIFY(!f.Exists("Bank Switcher Manager"));
        // Forwarders find nothing to tell.
        s.InputConfigurationChanged();
        s.MixerConfigurationChanged(0);
        s.SetSurfaceLocked(0);
        s.TimerTick();
    }

    // Positions are checked as absolute indexes, so a row added to any table moves all the later
    // ones. Phase 2 queues 63 links: 0 is the patch manager, 1 to 10 the profiles, 11 and 12 the
    // channel selector, 13 to 25 the meters, 26 the bank switcher, 27 the PAFL LED, and 28 to 62
    // the processing section.
    void linkTablesInOrder()
    {
        sSurfaceFixture f(2);
        QCOMPARE(f.mLinks.size(), std::size_t(1));
        QCOMPARE(f.mLinks[0].mSource, std::string("Control Surface TFT Rotary"));
        QCOMPARE(f.mLinks[0].mSourceMethod, UWORD(0x1005));
        QCOMPARE(f.mLinks[0].mDestination, std::string("Control Surface TFT LED"));
        // Dropping phase 1's single link makes phase 2's first link index 0.
        f.mLinks.clear();
        f.Phase2();
        // The user identification's links first: the patch manager both ways, the ten profiles.
        QCOMPARE(f.IndexOf("Patch Manager", 0x1000, "Kiv Surface User Identification"), 0);
        QVERIFY(f.mLinks[0].mBoth);
        for (int i = 0; i < 10; ++i)
            QCOMPARE(f.IndexOf("User Profile Manager", UWORD(0x1000 + i), "Kiv Surface User Identification"), 1 + i);
        // Then the bank switcher manager, the meters and the processing section, in table order.
        const int bank = f.IndexOf("Channel Selector", 0x2058, "Bank Switcher Manager");
        QCOMPARE(bank, 11);
        // This row runs both ways and asks for the current value.
        QVERIFY(f.mLinks[std::size_t(bank)].mBoth && f.mLinks[std::size_t(bank)].mCurrent);
        QCOMPARE(f.IndexOf("Channel Selector", 0x2059, "Bank Switcher Manager"), 12);
        const std::vector<std::pair<UWORD, const char*>> meters = {
            { 0x130D, "Control Surface Main Meter Left" },      { 0x130E, "Control Surface Main Meter Right" },
            { 0x1458, "Control Surface Main Meter Mono" },      { 0x1459, "Control Surface PAFL Mono Peak LED" },
            { 0x13EF, "Control Surface Gate Threshold Meter" }, { 0x13EE, "Control Surface Gate GR Meter" },
            { 0x13F1, "Control Surface Comp Threshold Meter" }, { 0x13F0, "Control Surface Compressor GR Meter" },
            { 0x1442, "Control Surface DeAtten Peak LED" },     { 0x1443, "Control Surface PEQ Peak LED" },
            { 0x1444, "Control Surface Compressor Peak LED" },  { 0x1445, "Control Surface PAFL Left Peak LED" },
            { 0x1446, "Control Surface PAFL Right Peak LED" },
        };
        // Row m sits at index 13 + m, so the last of the thirteen, m = 12, is at 25 and the next
        // table starts at 26.
        for (std::size_t m = 0; m < meters.size(); ++m) {
            const sRecordedLink& link = f.mLinks[std::size_t(13) + m];
            QCOMPARE(link.mSource, std::string("Metering Repeater"));
            QCOMPARE(link.mSourceMethod, meters[m].first);
            QCOMPARE(link.mDestination, std::string(meters[m].second));
            QVERIFY(!link.mBoth);
            // The last five rows, the peak LEDs from DeAtten on, ask for the current value. Row 3
            // is a peak LED too but belongs to the first eight, which do not.
            QCOMPARE(int(link.mCurrent), m >= 8 ? 1 : 0);
        }
        QCOMPARE(f.IndexOf("Bank Switcher Manager", 0x1005, "Metering Repeater"), 26);
        QCOMPARE(f.IndexOf("DCA Levels and Mutes", 0x1033, "Control Surface PAFL LED"), 27);
        // Preamp, gate, four PEQ bands, compressor and routing: 35 rows after the PAFL LED.
        QCOMPARE(f.IndexOf("Channel Selector", 0x1FFA, "Control Surface 48V LED"), 28);
        QCOMPARE(f.IndexOf("Control Surface Gain Select Switch", 0x1000, "Channel Selector"), 34);
        QCOMPARE(f.IndexOf("Channel Selector", 0x2011, "Control Surface PEQ LF Freq Width Rotary - Child 02"), 38);
        // Read by index because the destination method matters here and IndexOf does not compare
        // it.
        const sRecordedLink& width = f.mLinks[39];
        QCOMPARE(width.mDestination, std::string("Control Surface PEQ LF Freq Width Rotary - Child 01"));
        QCOMPARE(width.mDestinationMethod, UWORD(0x1002));
        QCOMPARE(f.IndexOf("Channel Selector", 0x201F, "Control Surface PEQ HF Gain Rotary"), 53);
        QCOMPARE(f.IndexOf("Channel Selector", 0x202F, "Control Surface Comp Ratio Gain Rotary - Child 02"), 58);
        QCOMPARE(f.IndexOf("Control Surface Routing Select Switch", 0x1000, "Channel Selector"), 62);
        QCOMPARE(f.mLinks[62].mDestinationMethod, UWORD(0x2036));
        // 28 rows before the processing section and its 35 make 63; this catches a row added at
        // the end, which the positions above would not show.
        QCOMPARE(f.mLinks.size(), std::size_t(63));
    }

    // Changes the main mix mode there and back and checks that only the mono meter and its peak
    // LED change their source. The new configuration is put into the discovery first and the
    // surface is told afterwards.
    void mainModeSwapsTheMonoMeterLinks()
    {
        sSurfaceFixture f(2, MAIN_MIX_LR);
        f.Phase2();
        f.mLinks.clear();
        vxtest::SetDiscoveredConfiguration(f.mRuntime, Mixer(MAIN_MIX_LR_MSUM), sInputConfigurationSettings {});
        {
            cRegistryLocker locker;
            f.mSurface->MixerConfigurationChanged(0);
        }
        // The mix number this mode gives to the main strip's channel 2. The mono meter then
        // follows 0x1295 + m and the peak LED 0x142E + m instead of the fixed 0x1458 and 0x1459.
        const UBYTE m = Mixer(MAIN_MIX_LR_MSUM).GetNumberOfMixChannel(STRIP_MAIN_MC, 2);
        // Two links removed and two made; the other meters keep theirs.
        QCOMPARE(f.mLinks.size(), std::size_t(4));
        QCOMPARE(f.mLinks[0].mSourceMethod, UWORD(0x1458));
        // The old sources are unlinked before the new ones are linked, so in the order of the
        // queue the mono meter is not fed by two sources at once.
        QCOMPARE(int(f.mLinks[0].mUnlink), 1);
        QCOMPARE(f.mLinks[1].mSourceMethod, UWORD(0x1459));
        QCOMPARE(int(f.mLinks[1].mUnlink), 1);
        QCOMPARE(f.mLinks[2].mSourceMethod, UWORD(0x1295 + m));
        QCOMPARE(f.mLinks[2].mDestination, std::string("Control Surface Main Meter Mono"));
        QCOMPARE(int(f.mLinks[2].mUnlink), 0);
        QCOMPARE(f.mLinks[3].mSourceMethod, UWORD(0x142E + m));
        QCOMPARE(f.mLinks[3].mDestination, std::string("Control Surface PAFL Mono Peak LED"));

        f.mLinks.clear();
        vxtest::SetDiscoveredConfiguration(f.mRuntime, Mixer(MAIN_MIX_LR), sInputConfigurationSettings {});
        {
            cRegistryLocker locker;
            f.mSurface->MixerConfigurationChanged(0);
        }
        QCOMPARE(f.mLinks.size(), std::size_t(4));
        // On the way back the unlink still has to name the source made for the previous mode, with
        // that mode's m, although the discovery already holds the new configuration.
        QCOMPARE(f.mLinks[0].mSourceMethod, UWORD(0x1295 + m));
        QCOMPARE(int(f.mLinks[0].mUnlink), 1);
        QCOMPARE(f.mLinks[2].mSourceMethod, UWORD(0x1458));
        QCOMPARE(int(f.mLinks[2].mUnlink), 0);
        // The surface's own copy of the configuration has followed as well, not just the links.
        QCOMPARE(f.mSurface->GetMixerConfiguration().mMainMixMode, UBYTE(MAIN_MIX_LR));
    }

    // Out-of-range records from the scene safe managers are refused with a report and reach
    // nothing; the root is their surface while it exists.
    void forwardersRefuseBadRecords()
    {
        sSurfaceFixture f(3);
        f.Phase2();
        cKivSurface& s = *f.mSurface;
        QVERIFY(GetSceneSafeSurfaceConsumer() != nullptr);
        // Console 3 has 14 user switches, so 13 is the last valid index and 14 the first one
        // refused below.
        QCOMPARE(int(GetSceneSafeSurfaceConsumer()->GetNumberOfUserSwitches()), 14);
        cReportCapture reports;
        s.SoftKeySceneSafeChanged(14, 1);
        s.SoftKeyRecallFilterChanged(200, 1);
        // The bytes themselves are harmless; the bad part is what goes with them. The six calls
        // use key indexes 14 and 200, strip 32, a strip record of 1 byte, a bank record of 6 bytes
        // where the phase test passes 12, and a null pointer with a length of 12.
        const UBYTE record[12] = { 0, 0, 0, 0, 1, 1, 1 };
        s.MIDIStripSceneSafeChanged(32, record, 2);
        s.MIDIStripRecallFilterChanged(0, record, 1);
        s.BankSceneSafeChanged(record, 6);
        s.BankRecallFilterChanged(nullptr, 12);
        // One report for each refused call.
        QCOMPARE(reports.Errors().size(), 6);
        sMIDIStripSafeFlags strip;
        strip.mStrip = 1;
        strip.mNameColour = 1;
        // Goes through the registered consumer instead of the root, and the result is then read
        // from the root: both are the same surface.
        GetSceneSafeSurfaceConsumer()->MIDIStripSceneSafeChanged(3, strip);
        QVERIFY(s.GetMIDIStripNameColourManager()->IsSceneSafe(3));
        GetSceneSafeSurfaceConsumer()->SoftKeySceneSafeChanged(13, 1);
        // Still 6, so the two valid calls were taken without a report.
        QCOMPARE(reports.Errors().size(), 6);
        f.Destroy();
        // The registration must end with the surface, or the scene safe managers would keep a
        // pointer to a destroyed object.
        QVERIFY(GetSceneSafeSurfaceConsumer() == nullptr);
    }

    // The mix-assignments manager works on the real strips: input 1's group assignment and sends,
    // copied and pasted onto input 2, arrive on input 2's strip.
    void mixAssignmentsCopyOntoTheRealStrips()
    {
        sSurfaceFixture f(2);
        f.Phase2();
        cKivSurface& s = *f.mSurface;
        // The cast gives null for a strip without send buses, which the check below turns into a
        // failure instead of a crash.
        auto* first = dynamic_cast<cSendBusStrip*>(s.GetSurfaceChannels()->GetChannel(STRIP_INPUT, 0));
        auto* second = dynamic_cast<cSendBusStrip*>(s.GetSurfaceChannels()->GetChannel(STRIP_INPUT, 1));
        QVERIFY(first && second);
        // Bus 0 is mono group 1, bus 4 mono FX send 1, bus 5 mono aux 1.
        first->SetGroupAssign(1, 0);
        // The setters take the value first and the bus second: this is "on" for bus 5, and the pan
        // below is 20 on bus 5.
        first->SetSendOn(1, 5);
        first->SetSendLevel(0x7000, 5);
        first->SetSendPan(20, 5);
        first->SetSendLevel(0x6000, 4);
        f.mRuntime.Drain(20000);

        cRecordingProbe asker("Mix Assignments Asker");
        const cNetObject& manager = *s.GetMixAssignmentsManager();
        // The request names a strip by type and index. The asker's handle travels as the source,
        // so the reply comes back to the probe.
        f.Deliver(manager, M_ALL_GET_CURRENT_STORE, { STRIP_INPUT, 0 }, asker.GetHandle());
        const std::vector<cVXNetMessage> copies = asker.ReceivedWithMethod(M_REPLY_OK);
        QCOMPARE(int(copies.size()), 1);
        // Three header bytes and 200 bytes of assignments. The paste below drops the header and
        // puts its own in front of the rest.
        QCOMPARE(int(copies[0].GetLength()), 203);
        // After the leading 1 comes the target strip (input index 1) and then the strip the copy
        // was taken from (input index 0), each as type and index.
        std::vector<UBYTE> paste = { 1, STRIP_INPUT, 1, STRIP_INPUT, 0 };
        for (UWORD i = 3; i < copies[0].GetLength(); ++i)
            paste.push_back(copies[0].GetUBYTE(i));
        f.Deliver(manager, M_ALL_SET_CURRENT_STORE, paste, asker.GetHandle());
        QCOMPARE(int(second->GetGroupAssign(0)), 1);
        QCOMPARE(int(second->GetSendOn(5)), 1);
        QCOMPARE(second->GetSendLevel(5), UWORD(0x7000));
        QCOMPARE(second->GetSendPan(5), UWORD(20));
        QCOMPARE(second->GetSendLevel(4), UWORD(0x6000));
        // Group bus 1 was not assigned on input 1, so the paste must not have assigned it on input
        // 2 either.
        QCOMPARE(int(second->GetGroupAssign(1)), 0);
    }

    // An aux's copy carries the groups' sends into it as the mixer told them to the aux strip, pans
    // of a mono aux too; a paste onto a stereo aux and a reset reach the mixer's group sends of those
    // auxes (on, level, pan).
    void mixAssignmentsOfAnAuxCarryTheGroupSends()
    {
        // The links are really made here instead of recorded, because the group sends have to
        // travel from the mixer stub to the aux strip and back.
        sSurfaceFixture f(2, MAIN_MIX_LR, {}, false);
        f.mRuntime.Drain(20000);
        f.Phase2();
        cKivSurface& s = *f.mSurface;
        const sMixerConfigurationSettings& mixer = cDiscovery::Instance()->GetDiscoveryObject()->GetMixerConfiguration();
        // Mix numbers of mono aux 1, which is copied and later reset, and of stereo aux 1, which
        // receives the paste.
        const UWORD from = mixer.GetNumberOfMixChannel(STRIP_MONO_AUX, 0);
        const UWORD to = mixer.GetNumberOfMixChannel(STRIP_STEREO_AUX, 0);
        // Mono groups 1 and 2 and stereo group 1: group mix buses 0, 1, 2.
        const std::vector<UWORD> groups = { 0, 1, 2 };
        using mixMixer = sMixMixerParameters;
        // Each group has a run of 20 method numbers, one per aux mix. Group 2 into mix 4 is base +
        // 20 * 2 + 4 = base + 44.
        const auto method = [](cParameterMethod base, UWORD group, UWORD aux) {
            return UWORD(base + 20 * group + aux);
        };
        vxtest::cFakeModelObject& mix = f.Stub("Mix Mixer");
        // The mixer tells mono aux 1's strip each group's send into it, as the unit's values arrive.
        for (const UWORD g : groups) {
            mix.Send(method(mixMixer::kGroupSendOnBase, g, from), { 1 });
            // Level and pan differ from group to group, so sends that got mixed up would show. The
            // level is sent high byte first: for group 2 the bytes 0x6A and 2 are read below as
            // 0x6A02.
            mix.Send(method(mixMixer::kGroupSendLevelBase, g, from), { 0x6A, UBYTE(g) });
            mix.Send(method(mixMixer::kGroupSendPanBase, g, from), { 0, UBYTE(12 + g) });
        }
        f.mRuntime.Drain(100000);

        cRecordingProbe asker("Mix Assignments Asker");
        const cNetObject& manager = *s.GetMixAssignmentsManager();
        f.Deliver(manager, M_ALL_GET_CURRENT_STORE, { STRIP_MONO_AUX, 0 }, asker.GetHandle());
        const std::vector<cVXNetMessage> copies = asker.ReceivedWithMethod(M_REPLY_OK);
        QCOMPARE(int(copies.size()), 1);
        // 48 input channels and 16 FX returns, then the three groups.
        QCOMPARE(int(copies[0].GetLength()), 3 + (48 + 16 + 3) * 5);
        for (const UWORD g : groups) {
            // The groups come after the 64 input and FX return entries, so group 0 starts at 3 +
            // 64 * 5 = 323 and group 2 at 333.
            const UWORD entry = UWORD(3 + (48 + 16 + g) * 5);
            QCOMPARE(copies[0].GetUBYTE(entry), UBYTE(1));
            QCOMPARE(copies[0].GetUWORD(entry + 1), UWORD(0x6A00 + g));
            QCOMPARE(copies[0].GetUWORD(entry + 3), UWORD(12 + g));
        }

        // The same layout as for inputs, target first: stereo aux 1 receives what was copied from
        // mono aux 1.
        std::vector<UBYTE> paste = { 1, STRIP_STEREO_AUX, 0, STRIP_MONO_AUX, 0 };
        for (UWORD i = 3; i < copies[0].GetLength(); ++i)
            paste.push_back(copies[0].GetUBYTE(i));
        // Forgets what the mixer stub has received so far, so the values checked next come from
        // the paste.
        mix.Clear();
        f.Deliver(manager, M_ALL_SET_CURRENT_STORE, paste, asker.GetHandle());
        for (const UWORD g : groups) {
            QCOMPARE(mix.Value(method(mixMixer::kGroupSendOnBase, g, to)), std::vector<UBYTE> { 1 });
            // The extra parentheses keep the comma inside the braces from splitting the macro's
            // arguments.
            QCOMPARE(mix.Value(method(mixMixer::kGroupSendLevelBase, g, to)), (std::vector<UBYTE> { 0x6A, UBYTE(g) }));
            QCOMPARE(mix.Value(method(mixMixer::kGroupSendPanBase, g, to)), (std::vector<UBYTE> { 0, UBYTE(12 + g) }));
        }

        // A reset needs only the strip itself, here the mono aux that was the source of the copy.
        f.Deliver(manager, M_ALL_COPY_DEFAULT_TO_CURRENT_STORE, { STRIP_MONO_AUX, 0 }, asker.GetHandle());
        for (const UWORD g : groups) {
            QCOMPARE(mix.Value(method(mixMixer::kGroupSendOnBase, g, from)), std::vector<UBYTE> { 1 });
            QCOMPARE(mix.Value(method(mixMixer::kGroupSendLevelBase, g, from)), (std::vector<UBYTE> { 0, 0 }));
            // A reset send is on, with level 0 and pan 37; the FX return test expects the same
            // pan.
            QCOMPARE(mix.Value(method(mixMixer::kGroupSendPanBase, g, from)), (std::vector<UBYTE> { 0, 37 }));
        }
        // The stereo aux still has the pasted pan of 12, so the reset stayed with the strip it
        // named.
        QCOMPARE(mix.Value(method(mixMixer::kGroupSendPanBase, 0, to)), (std::vector<UBYTE> { 0, 12 }));
    }

    // A reset FX return does not feed its own effect (FX return strip n is effect n's return,
    // fed by FX send n: here mono FX send 1, then the stereo FX send's two mixes) and feeds every
    // other send.
    void mixAssignmentsResetOfAnFXReturn_data()
    {
        // The second column lists the send buses that the reset must switch off for this return.
        QTest::addColumn<int>("fxReturn");
        QTest::addColumn<std::vector<int>>("offBuses");
        // Send buses: mono FX send 4, mono auxes 5 and 6, stereo FX send 7-8, stereo aux 9-10.
        QTest::newRow("effect 1") << 0 << std::vector<int> { 4 };
        QTest::newRow("effect 2") << 1 << std::vector<int> { 7, 8 };
        // This configuration has two FX sends, one mono and one stereo, so effect 3 is fed by
        // neither and no bus is switched off.
        QTest::newRow("effect 3") << 2 << std::vector<int> {};
    }
    void mixAssignmentsResetOfAnFXReturn()
    {
        QFETCH(int, fxReturn);
        QFETCH(std::vector<int>, offBuses);
        sSurfaceFixture f(2);
        f.Phase2();
        cKivSurface& s = *f.mSurface;
        auto* strip = dynamic_cast<cSendBusStrip*>(s.GetSurfaceChannels()->GetChannel(STRIP_FX_RETURN, UBYTE(fxReturn)));
        QVERIFY(strip != nullptr);
        auto off = [&](int bus) { return std::find(offBuses.begin(), offBuses.end(), bus) != offBuses.end(); };
        // Each send starts as the opposite of what the reset should leave, so a reset that skips a
        // bus fails on that bus. Buses 4 to 10 are all the sends; 0 to 3 belong to the groups.
        for (int bus = 4; bus <= 10; ++bus)
            strip->SetSendOn(off(bus) ? 1 : 0, UBYTE(bus));
        f.mRuntime.Drain(20000);
        cRecordingProbe asker("Mix Assignments Asker");
        f.Deliver(*s.GetMixAssignmentsManager(), M_ALL_COPY_DEFAULT_TO_CURRENT_STORE, { STRIP_FX_RETURN, UBYTE(fxReturn) },
                  asker.GetHandle());
        // The pan is reset to 37 on each bus, including those switched off.
        for (int bus = 4; bus <= 10; ++bus) {
            QVERIFY2(strip->GetSendOn(UBYTE(bus)) == (off(bus) ? 0 : 1), qPrintable(QStringLiteral("bus %1").arg(bus)));
            QCOMPARE(strip->GetSendPan(UBYTE(bus)), UWORD(37));
        }
    }

    // Locking must reach both the switch driver and the rotary driver. The faders react to the
    // unlock alone.
    void lockAndUnlock()
    {
        sSurfaceFixture f(2);
        cKivSurface& s = *f.mSurface;
        cMotorFaderUSBDriver& faders = *s.GetMotorFaderDriver();
        const ULONG before = faders.GetPendingPositions();
        s.SetSurfaceLocked(1);
        QCOMPARE(int(s.GetSwitchLEDDriver()->GetSurfaceLocked()), 1);
        QVERIFY(s.GetRotaryDriver()->IsSurfaceLocked());
        // Locking asks for no fader movement: the pending mask is the same as before.
        QCOMPARE(faders.GetPendingPositions(), before);
        s.SetSurfaceLocked(0);
        QCOMPARE(int(s.GetSwitchLEDDriver()->GetSurfaceLocked()), 0);
        QVERIFY(!s.GetRotaryDriver()->IsSurfaceLocked());
        // All 32 bits are set, so unlocking marks every fader position to be sent again.
        QCOMPARE(faders.GetPendingPositions(), ULONG(0xFFFFFFFF));
    }

    // An output table of the channel mapper, told to the surface's discovery object as the unit's
    // mapper tells it: the strips show the socket they are patched to, the mono wedge and the
    // stereo IEM too (remote table: S-1 to S-20, then M-; local table: S-21 to S-30, then USB).
    void outputTablesFromTheMapperReachTheSourceLabels_data()
    {
        QTest::addColumn<int>("parameter");
        QTest::addColumn<int>("entries");
        QTest::addColumn<int>("entry");
        QTest::addColumn<int>("source");
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("label");
        const int remote = sChannelMapperParameters::P_REMOTE_OUTPUTS;
        const int local = sChannelMapperParameters::P_LOCAL_OUTPUTS;
        // Remote entry 2 is the third stage-box socket: entries count from 0 and labels from 1,
        // which gives S-3.
        QTest::newRow("wedge, stage-box socket") << remote << 64 << 2 << int(SOURCE_WEDGE) << int(STRIP_MONO_WEDGE)
                                                 << QByteArray("S-3");
        // The first 20 remote entries are the stage-box sockets, so entry 25 is monitor socket 25
        // - 20 + 1 = 6.
        QTest::newRow("IEM, monitor socket") << remote << 64 << 25 << int(SOURCE_IEM) << int(STRIP_STEREO_IEM)
                                             << QByteArray("M-6/");
        // The local table starts at S-21, so entry 3 is S-24.
        QTest::newRow("wedge, local socket") << local << 24 << 3 << int(SOURCE_WEDGE) << int(STRIP_MONO_WEDGE)
                                             << QByteArray("S-24");
        // The local entries 0 to 9 are S-21 to S-30; entry 22 lies behind them and is labelled
        // USB.
        QTest::newRow("IEM, USB") << local << 24 << 22 << int(SOURCE_IEM) << int(STRIP_STEREO_IEM) << QByteArray("USB");
        QTest::newRow("mono aux") << remote << 64 << 0 << int(SOURCE_MONO_AUX_OUTPUTS) << int(STRIP_MONO_AUX)
                                  << QByteArray("S-1");
    }
    void outputTablesFromTheMapperReachTheSourceLabels()
    {
        QFETCH(int, parameter);
        QFETCH(int, entries);
        QFETCH(int, entry);
        QFETCH(int, source);
        QFETCH(int, type);
        QFETCH(QByteArray, label);
        sSurfaceFixture f(2, MAIN_MIX_LR, {}, false);
        f.mRuntime.Drain(20000);
        f.Phase2();
        const cChannelStripControl* strip = f.mSurface->GetSurfaceChannels()->GetChannel(eChannelStripType(type), 0);
        QVERIFY(strip);
        // The label before any table has named this strip, so the change below can come only from
        // the table.
        QCOMPARE(QByteArray(strip->GetSourceLabel()), QByteArray("NotAs"));
        std::vector<UBYTE> table = MutedSourceTable(entries);
        // Only the type byte is changed. The number stays 0, which is the first strip of that type
        // and so the one fetched above.
        table[std::size_t(2 * entry)] = UBYTE(source);
        // The stub tells its subscribers, so the table reaches the discovery object by the link
        // that the surface made.
        f.Stub("Channel Mapper").Send(MethodOf(cParameterIndex(UWORD(parameter))), table);
        f.mRuntime.Drain(100000);
        QCOMPARE(QByteArray(strip->GetSourceLabel()), label);
    }

    // An aux's external input patched to a local input, told by the unit's mapper: no FX send strip
    // takes that input's gain (an FX send strip's index is its send bus, here mono FX send 1's
    // bus 4, mono aux 1's mix bus), so its gain rotary reaches no preamp.
    void aPatchedAuxLinksNoFXSendStripsGain()
    {
        sSurfaceFixture f(2, MAIN_MIX_LR, {}, false);
        f.mRuntime.Drain(20000);
        f.Phase2();
        // The preamp object exists before the patch is told. A link made by mistake would find it,
        // so a count of 0 below really means that no link was made.
        vxtest::cFakeModelObject preamp("Surface Analogue Input, Number 02", 4);
        const sMixerConfigurationSettings& mixer = cDiscovery::Instance()->GetDiscoveryObject()->GetMixerConfiguration();
        // The test depends on this coincidence: mono aux 1's mix number and FX send 1's strip
        // index are both 4. If the numbers differed, taking one for the other would go unnoticed.
        QCOMPARE(int(mixer.GetNumberOfMixChannel(STRIP_MONO_AUX, 0)), 4);
        auto* fxSend = dynamic_cast<cMixStrip*>(f.mSurface->GetSurfaceChannels()->GetChannel(STRIP_MONO_FX_SEND, 0));
        QVERIFY(fxSend);
        QCOMPARE(int(fxSend->GetChannelIndex()), 4);
        // The mono auxes' external inputs: mono aux 1 from local input 2.
        std::vector<UBYTE> table = MutedSourceTable(20);
        table[0] = UBYTE(SOURCE_LOCAL_INPUTS);
        // Source numbers count from 0, so 1 is local input 2, the preamp named Number 02.
        table[1] = 1;
        f.Stub("Channel Mapper").Send(MethodOf(cParameterIndex(sChannelMapperParameters::P_MIX_EXTERNAL_INPUTS + 2)), table);
        f.mRuntime.Drain(100000);
        // Shows that the patch has arrived; without this, HasPreamp could be false simply because
        // the table was lost.
        QCOMPARE(f.mSurface->GetChannelMapperDiscovery()->GetExternalAudioSourceFromMixNumber(4).mSourceType,
                 SOURCE_LOCAL_INPUTS);
        QVERIFY(!fxSend->HasPreamp());
        preamp.Clear();
        f.Deliver(*fxSend, MethodOf(cParameterIndex(cChannelStripControl::P_GAIN)), { 0x90, 0x00 });
        // The strip's gain of 0x9000 did not reach the preamp.
        QCOMPARE(preamp.Count(MethodOf(sAnalogueInputParameters::P_GAIN)), 0);
        // Now the other direction: the preamp announces 0xA000, and the strip must keep the 0x9000
        // it was given.
        preamp.Send(MethodOf(sAnalogueInputParameters::P_GAIN), { 0xA0, 0x00 });
        f.mRuntime.Drain(100000);
        QCOMPARE(fxSend->GetGain(), UWORD(0x9000));
    }

    // The TFT rotary comes with the hardware, so the link to its LED is made: the LED lights
    // while something watches the rotary.
    void tftLEDFollowsItsRotary()
    {
        sSurfaceFixture f(2, MAIN_MIX_LR, {}, false);
        // The unit's initial enquiry takes a while: phase 1's links are handled before phase 2.
        f.mRuntime.Drain(20000);
        f.Phase2();
        const cNetObject* rotary = f.mRuntime.Router().FindObject("Control Surface TFT Rotary");
        QVERIFY(rotary);
        // A reference to the driver's image, so the second look at byte 76 sees what the tick has
        // changed.
        const auto& out = f.mSurface->GetSwitchLEDDriver()->GetOutputImage();
        // The LED's bit is inverted: 1 while nobody watches the rotary, 0 once the LED is lit.
        QCOMPARE(out[76] & 0x01, 0x01);
        cRecordingProbe watcher("TFT Watcher");
        f.mRuntime.Subscribe(*rotary, kFirstParameterMethod, watcher, kFirstParameterMethod);
        // The LED changes on a tick, not at the moment of subscribing.
        f.mRuntime.TickPass();
        QCOMPARE(out[76] & 0x01, 0);
    }

    // The processing controls enabled for the selected channel follow a login at once.
    void loginEnablesTheProcessingControls()
    {
        sSurfaceFixture f(2, MAIN_MIX_LR, {}, false);
        f.mRuntime.Drain(20000);
        f.Phase2();
        const cRotaryDriver* compressor = f.mSurface->GetRotaryDriver()->GetCompressorThresholdRotary();
        const cNetObject* selector = f.mRuntime.Router().FindObject(cChannelSelectorLite::kObjectName);
        const cNetObject* users = f.mRuntime.Router().FindObject("Kiv Surface User Identification");
        QVERIFY(compressor);
        QVERIFY(selector);
        QVERIFY(users);
        // Input 1 selected while nobody is logged in: no dynamics.
        f.Deliver(*selector, MethodOf(cParameterIndex(cChannelSelectorLite::P_CHANNEL)), { STRIP_INPUT, 0, 0 });
        QVERIFY(!compressor->IsEnabled());
        // Every profile needs a password, so nobody is logged in when they have arrived.
        for (int i = 0; i < 10; ++i)
            f.Deliver(*users, UWORD(0x1002 + i), ProfileBytes("User", "pw", 0));
        QVERIFY(!compressor->IsEnabled());
        // The payload is the user id, high byte first, so this logs in user 4.
        f.Deliver(*users, 0x1000, { 0, 4 });
        QVERIFY(f.mSurface->CurrentUserHasPermission(PERMISSION_DYNAMICS));
        // The channel was not selected again after the login, so the login itself must have
        // updated the controls.
        QVERIFY(compressor->IsEnabled());
    }

    // The encoder function keys change the channel rotaries' function only for a user allowed to.
    void encoderFunctionKeysFollowTheLoggedInUser()
    {
        sSurfaceFixture f(2, MAIN_MIX_LR, {}, false);
        f.mRuntime.Drain(20000);
        f.Phase2();
        const cRotaryFnRadioSwitchMgr* keys = f.mSurface->GetSwitchLEDDriver()->GetEncoderFunctionManager();
        const cNetObject* users = f.mRuntime.Router().FindObject("Kiv Surface User Identification");
        QVERIFY(keys);
        QVERIFY(users);
        // Key methods are consecutive, so this is the second key, which has index 1.
        const UWORD key2 = UWORD(cRotaryFnRadioSwitchMgr::kFirstSwitchMethod + 1);
        QVERIFY(!f.mSurface->CurrentUserHasPermission(PERMISSION_ROTARY_FUNCTION_KEYS));
        // With nobody logged in the key press is ignored and index 0 stays selected. The same
        // message after the login selects index 1.
        f.Deliver(*keys, key2, { 1 });
        QCOMPARE(int(keys->GetSelectedIndex()), 0);
        for (int i = 0; i < 10; ++i)
            f.Deliver(*users, UWORD(0x1002 + i), ProfileBytes("User", "pw", 0));
        f.Deliver(*users, 0x1000, { 0, 4 });
        QVERIFY(f.mSurface->CurrentUserHasPermission(PERMISSION_ROTARY_FUNCTION_KEYS));
        f.Deliver(*keys, key2, { 1 });
        QCOMPARE(int(keys->GetSelectedIndex()), 1);
    }

    // A configuration change drops what the copy/paste/reset manager holds: the copy (a later
    // paste is refused) and a status request to an object the change may have rebuilt.
    void configurationChangeClearsCopyPasteReset_data()
    {
        QTest::addColumn<bool>("inputs");
        QTest::newRow("input configuration") << true;
        QTest::newRow("mixer configuration") << false;
    }
    void configurationChangeClearsCopyPasteReset()
    {
        QFETCH(bool, inputs);
        sSurfaceFixture f(2);
        f.Phase2();
        cKivSurface& s = *f.mSurface;
        cCopyPasteResetManager& manager = *s.GetCopyPasteResetManager();
        // The method under which the probe receives the manager's refusals.
        constexpr UWORD kInform = 0x0F00;
        cRecordingProbe refusals("Refusal Probe");
        f.mRuntime.Subscribe(manager, cCopyPasteResetManager::kRefusedMethod, refusals, kInform);
        // Found, but it never answers the status request.
        cRecordingProbe silent("Parametric EQ, Input Channel 01");
        const UBYTE peq = cCopyPasteResetManager::CPR_TARGET_PEQ;
        f.Deliver(manager, cCopyPasteResetManager::kCopyMethod, { peq, STRIP_INPUT, 0 });
        f.Deliver(manager, cCopyPasteResetManager::kResetMethod, { peq, STRIP_INPUT, 1 });
        // The probe takes the status request and stays silent, so the manager is still waiting,
        // with commands queued, when the configuration changes.
        QCOMPARE(manager.GetState(), cCopyPasteResetManager::STATE_WAIT_FOR_STATUS);
        QVERIFY(manager.GetQueuedCommands() > 0);

        // Each row changes one thing: either a stereo link with the main mode left at LR, or the
        // main mode with no link set.
        sInputConfigurationSettings linked {};
        linked.mStereoLinks[0] = inputs ? 1 : 0;
        vxtest::SetDiscoveredConfiguration(f.mRuntime, Mixer(inputs ? MAIN_MIX_LR : MAIN_MIX_LR_M), linked);
        {
            cRegistryLocker locker;
            if (inputs)
                s.InputConfigurationChanged();
            else
                s.MixerConfigurationChanged(0);
        }
        f.mRuntime.Drain(20000);
        QCOMPARE(manager.GetState(), cCopyPasteResetManager::STATE_IDLE);
        QCOMPARE(manager.GetQueuedCommands(), 0);
        f.Deliver(manager, cCopyPasteResetManager::kPasteMethod, { peq, STRIP_INPUT, 2 });
        // Exactly one refusal since the probe subscribed: the later paste is refused, while the
        // commands dropped by the change were dropped without one.
        QCOMPARE(refusals.Count(kInform), 1);
        QCOMPARE(vxtest::PayloadOf(refusals.ReceivedWithMethod(kInform).back()),
                 std::vector<UBYTE> { cCopyPasteResetManager::kCannotPaste });
    }

    // Writes one value through each object that keeps state, destroys the surface and builds
    // another on the same data tree. The store is what carries the values from the first surface
    // to the second.
    void surfaceStoreKeepsStateAcrossRecreation()
    {
        sSurfaceFixture f(2);
        f.Phase2();
        cKivSurface& s = *f.mSurface;
        f.Deliver(*s.GetTalkbackSettings(), 0x1000, { 0 });
        s.GetLEDBrightnessManager()->SetLEDBrightness(1, 42);
        cKivSurfaceUserIdentification* users = s.GetUserIdentification();
        for (int i = 0; i < 10; ++i)
            f.Deliver(*users, UWORD(0x1002 + i), ProfileBytes("User", nullptr, 0));
        f.Deliver(*users, 0x1000, { 0, 4 });
        QCOMPARE(users->GetCurrentUserID(), UWORD(4));
        // Fader 2 calibrated to 0xF0 at +10 dB; soft key 1 set to mute input 3.
        cMotorFaderUSBDriver& faders = *s.GetMotorFaderDriver();
        // The raw position is captured between beginning and ending a calibration. Point 0 of
        // fader 2 becomes the first byte of its record, which the new surface is asked for below.
        faders.BeginCalibration();
        faders.SetRawFaderPosition(2, 0xF0);
        faders.CaptureCalibrationPoint(0);
        faders.EndCalibration();
        // The settings follow two parameters for each soft switch. With this console's 10 switches
        // the first is 0x1001 + 20 = 0x1015, so setting 1 is 0x1016.
        const UWORD firstSetting = UWORD(0x1001 + 2 * s.GetSoftControlManager()->GetNumberOfSoftSwitches());
        f.Deliver(*s.GetSoftControlManager(), UWORD(firstSetting + 1), { SOFT_MUTE, STRIP_INPUT, 3 });
        QCOMPARE(s.GetSoftControlManager()->GetSetting(1)->GetFunction(), SOFT_MUTE);

        f.Destroy();
        f.Build();
        f.Phase2();
        cKivSurface& again = *f.mSurface;
        QVERIFY(!again.GetTalkbackSettings()->IsLatching());
        QCOMPARE(int(again.GetLEDBrightnessManager()->GetStoredValue(1)), 42);
        // Asks for the previous user, not the current one: the new identification has read the
        // stored id, but no profiles have been sent to it yet.
        QCOMPARE(again.GetUserIdentification()->GetPreviousUserID(), UWORD(4));
        QCOMPARE(int(again.GetMotorFaderDriver()->GetCalibrationRecord(2)[0]), 0xF0);
        QCOMPARE(again.GetSoftControlManager()->GetSetting(1)->GetFunction(), SOFT_MUTE);
        // Setting 0 was not written, so it must still be unused; settings restored one place off
        // would show here.
        QCOMPARE(again.GetSoftControlManager()->GetSetting(0)->GetFunction(), SOFT_UNUSED);
    }

    void brokenUserMarkerResetsOnlyTheUser()
    {
        std::size_t userRecord = 0;
        sSurfaceFixture f(2);
        // After phase 1 this is the offset at which the next record will be allocated, and the
        // user's record is the first that phase 2 allocates. An object that allocated before it
        // would make the test damage a different record.
        userRecord = f.mSurface->GetSurfaceStore()->GetAllocatedSize();
        f.Phase2();
        cKivSurface& s = *f.mSurface;
        f.Deliver(*s.GetTalkbackSettings(), 0x1000, { 0 });
        cKivSurfaceUserIdentification* users = s.GetUserIdentification();
        for (int i = 0; i < 10; ++i)
            f.Deliver(*users, UWORD(0x1002 + i), ProfileBytes("User", nullptr, 0));
        f.Deliver(*users, 0x1000, { 0, 6 });
        // The surface is gone before the file is edited, so it cannot write its own copy over the
        // change, and the next Build reads the damaged file.
        f.Destroy();
        {
            QFile store(GetSurfaceSRAMFile());
            QVERIFY(store.open(QIODevice::ReadWrite));
            QVERIFY(store.seek(qint64(userRecord)));
            // Overwrites the two marker bytes at the start of the record. The length is given
            // explicitly because the string consists of zero bytes.
            store.write("\x00\x00", 2);
        }
        f.Build();
        f.Phase2();
        // The record held user 6; with its marker broken the identification starts again from user
        // 0.
        QCOMPARE(f.mSurface->GetUserIdentification()->GetPreviousUserID(), UWORD(0));
        // The talkback record before it is untouched and still read.
        QVERIFY(!f.mSurface->GetTalkbackSettings()->IsLatching());
    }

    void surfaceIdentificationAnswers_data()
    {
        QTest::addColumn<int>("consoleId");
        QTest::addColumn<int>("reply");
        QTest::addColumn<QByteArray>("text");
        // A known console answers OK with its own name. Id 7 belongs to none, so its answer is a
        // failure with empty text.
        QTest::newRow("2") << 2 << int(M_REPLY_OK) << QByteArray("Dravo50Surface V1.0 - Rev. 1");
        QTest::newRow("3") << 3 << int(M_REPLY_OK) << QByteArray("Dravo140Surface V1.0 - Rev. 1");
        QTest::newRow("7") << 7 << int(M_REPLY_FAIL) << QByteArray();
    }
    void surfaceIdentificationAnswers()
    {
        QFETCH(int, consoleId);
        QFETCH(int, reply);
        QFETCH(QByteArray, text);
        vxtest::cTestRuntime runtime;
        cKivSurfaceHardwareDiscoveryBase hardware;
        hardware.SetConsoleID(ULONG(consoleId));
        cKivSurfaceIdentification identification(0, &hardware);
        cRecordingProbe asker("Surface Type Asker");
        cReportCapture reports;
        // The two requests are posted together and answered in order: the description first, then
        // the reply to 0x101.
        runtime.Post(vxtest::MakeMessage(identification.GetHandle(), 0x100, {}, asker.GetHandle()));
        runtime.Post(vxtest::MakeMessage(identification.GetHandle(), 0x101, {}, asker.GetHandle()));
        runtime.Drain();
        const std::vector<cVXNetMessage> answers = asker.Received();
        QCOMPARE(int(answers.size()), 2);
        QCOMPARE(int(answers[0].GetMethod()), reply);
        // The terminating zero is part of the reply, so the failed answer, with no text, is still
        // one byte long.
        QCOMPARE(int(answers[0].GetLength()), text.size() + 1);
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(answers[0].GetPayloadPointer(0)), text.size() + 1),
                 text + QByteArray(1, '\0'));
        QCOMPARE(reports.HasError(QStringLiteral("Unknown Console ID: 7")), consoleId == 7);
        // The second request does not depend on the console id: it is answered OK with a single
        // zero byte even for id 7.
        QCOMPARE(int(answers[1].GetMethod()), int(M_REPLY_OK));
        QCOMPARE(int(answers[1].GetLength()), 1);
        QCOMPARE(int(answers[1].GetUBYTE(0)), 0);
    }

    // A login sequence on parameter 0 and what it does: the user, the log, the scene sent, the
    // root told.
    void userIdentification_data()
    {
        QTest::addColumn<int>("stored");        // -1: first run
        QTest::addColumn<QByteArray>("password"); // of every profile
        QTest::addColumn<QList<int>>("logins");
        // 0xFFFF stands for nobody logged in.
        QTest::addColumn<int>("current");
        QTest::addColumn<QStringList>("events");
        QTest::addColumn<int>("scenes");
        // Counts calls to the listener only. The login of user 0 found when the profiles arrive
        // tells a subscriber but not the root, hence 0 in the first row.
        QTest::addColumn<int>("rootTold");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QList<int>>("told"); // the users a subscriber of parameter 0 is told
        QTest::newRow("first run logs user 0 in silently")
            << -1 << QByteArray() << QList<int>() << 0 << QStringList() << 0 << 0 << QString() << QList<int> { 0 };
        // The remembered user 2 needs a password, so the arriving profiles log nobody in.
        QTest::newRow("stored user with a password stays out")
            << 2 << QByteArray("pw") << QList<int>() << 0xFFFF << QStringList() << 0 << 0 << QString() << QList<int>();
        // Only user 4's profile names a login scene, so this is the login that sends one.
        QTest::newRow("user 4 logs in with scene 5")
            << -1 << QByteArray() << QList<int> { 4 } << 4 << QStringList { "User4 logged in" } << 1 << 1 << QString()
            << QList<int> { 0, 4 };
        QTest::newRow("the same user again logs nothing")
            << -1 << QByteArray() << QList<int> { 4, 4 } << 4 << QStringList { "User4 logged in" } << 1 << 1
            << QString() << QList<int> { 0, 4 };
        QTest::newRow("remembered user again logs nothing") << 2 << QByteArray("pw") << QList<int> { 2 } << 2
                                                            << QStringList() << 0 << 0 << QString() << QList<int> { 2 };
        // User 5 is not the remembered user, so the login is logged and the root told; the
        // profile's scene is 0, so no scene is sent.
        QTest::newRow("another user after the remembered one")
            << 2 << QByteArray("pw") << QList<int> { 5 } << 5 << QStringList { "User5 logged in" } << 0 << 1
            << QString() << QList<int> { 5 };
        // Users run from 0 to 9. The refused id changes nothing, and user 0 stays logged in.
        QTest::newRow("10 is not valid") << -1 << QByteArray() << QList<int> { 10 } << 0 << QStringList() << 0 << 0
                                         << QStringLiteral("User ID 10 is not valid") << QList<int> { 0 };
        QTest::newRow("inactive profile") << -1 << QByteArray() << QList<int> { 9 } << 0 << QStringList() << 0 << 0
                                          << QStringLiteral("User ID 9 Profile is not active") << QList<int> { 0 };
    }
    void userIdentification()
    {
        QFETCH(int, stored);
        QFETCH(QByteArray, password);
        QFETCH(QList<int>, logins);
        QFETCH(int, current);
        QFETCH(QStringList, events);
        QFETCH(int, scenes);
        QFETCH(int, rootTold);
        QFETCH(QString, error);
        QFETCH(QList<int>, told);

        vxtest::cTemporaryDataTree tree;
        vxtest::cTestRuntime runtime;
        SetSurfaceLinkRecorder([](const sSurfaceLink&) {});
        cBatteryBackedSRAMManager sram(GetSurfaceSRAMFile(), 64, false);
        if (stored >= 0) {
            // Plants a record as an earlier run would have left it. This has to happen before the
            // identification is constructed.
            auto* bytes = static_cast<UBYTE*>(sram.AllocateBBSRAM(6));
            // The user id lies in bytes 2 and 3 with the low byte first, unlike in the messages;
            // stored user 2 gives 02 00.
            const UBYTE record[6] = { 0x1E, 0xF2, UBYTE(stored), 0, 0xE0, 0xEF };
            std::copy(record, record + 6, bytes);
            // Moves the allocation back to the start, so the identification's own allocation gets
            // the six bytes just written.
            sram.SetAllocatedSize(0);
        }
        cUserListener root;
        cKivSurfaceUserIdentification users(&root, &sram);
        users.Initialise();
        // Named like the real object and subscribed to 0x100C, so each scene that a login sends is
        // counted here.
        cRecordingProbe patchManager("Patch Manager");
        cRecordingProbe profileWatcher("Profile Watcher");
        runtime.Subscribe(users, 0x100C, patchManager, 0x1000);
        runtime.Subscribe(users, 0x1000, profileWatcher, 0x1000);
        cReportCapture reports;
        for (int i = 0; i < 10; ++i) {
            // Checked before each of the ten profiles: nobody may have a permission until the last
            // one has arrived.
            QVERIFY(!users.CurrentUserHasPermission(PERMISSION_SEL_KEYS));
            const QByteArray name = "User" + QByteArray::number(i);
            // All profiles share the row's password. User 4 alone has login scene 5, and user 9
            // alone is inactive.
            runtime.Post(vxtest::MakeMessage(users.GetHandle(), UWORD(0x1002 + i),
                                             ProfileBytes(name.constData(), password.isEmpty() ? nullptr : password.constData(),
                                                          i == 4 ? 5 : 0, i != 9)));
            runtime.Drain();
        }
        for (int id : logins)
            runtime.Post(vxtest::MakeMessage(users.GetHandle(), 0x1000, { UBYTE(id >> 8), UBYTE(id) }));
        runtime.Drain();

        QCOMPARE(int(users.GetCurrentUserID()), current);
        // Other events may be logged as well, so only the login lines are kept and compared.
        QStringList logged;
        for (const QString& event : reports.Events()) {
            if (event.contains(QStringLiteral("logged in")))
                logged << event;
        }
        // Compared first, so the loop below cannot index past the end of the captured lines.
        QCOMPARE(logged.size(), events.size());
        for (int e = 0; e < events.size(); ++e)
            QVERIFY2(logged[e].contains(events[e]), qPrintable(logged[e]));
        QCOMPARE(patchManager.Count(0x1000), scenes);
        // Without a scene there is no message to look into, so the value is read only when one was
        // expected.
        if (scenes)
            QCOMPARE(int(patchManager.ReceivedWithMethod(0x1000)[0].GetUWORD(0)), 5);
        QCOMPARE(root.mChanges, rootTold);
        if (!error.isEmpty())
            QVERIFY2(reports.HasError(error), qPrintable(reports.Errors().join('\n')));
        // A subscriber is told each change of the user once, the login found when the profiles have
        // arrived too; a login refused or of the user logged in tells it nothing.
        QList<int> usersTold;
        for (const cVXNetMessage& message : profileWatcher.ReceivedWithMethod(0x1000))
            usersTold << message.GetUWORD(0);
        QCOMPARE(usersTold, told);
        // The permission is there exactly when somebody is logged in.
        QCOMPARE(users.CurrentUserHasPermission(PERMISSION_SEL_KEYS), current != 0xFFFF);
        SetSurfaceLinkRecorder({});
    }

    // A login is taken from this program's own objects, its link to its unit and the
    // administrator's login, written to the user identification or passed on by another object
    // that acts for the writer; anyone else's is refused once and changes nobody.
    void aLoginIsJudgedByItsWriter_data()
    {
        QTest::addColumn<bool>("passedOn");
        QTest::addColumn<QString>("writer"); // a writer kind (support/writerkinds.h)
        QTest::addColumn<int>("userId");     // the login's user, for a writer that logged in
        QTest::addColumn<bool>("taken");
        // Five kinds of writer, each in both ways, give ten rows. What is expected depends on the
        // writer alone and not on the way.
        for (const bool passedOn : { false, true }) {
            const char* way = passedOn ? "passed on" : "written";
            QTest::addRow("%s, local", way) << passedOn << "local" << 0 << true;
            QTest::addRow("%s, greeted peer", way) << passedOn << "peer" << 0 << false;
            QTest::addRow("%s, administrator's login", way) << passedOn << "login with" << 0 << true;
            QTest::addRow("%s, user 2's login", way) << passedOn << "login with" << 2 << false;
            QTest::addRow("%s, unit link", way) << passedOn << "unit link" << 0 << true;
        }
    }

    void aLoginIsJudgedByItsWriter()
    {
        const auto [passedOn, writer, userId, taken] = FetchJudgedWriter();
        // The connection number that the peer uses; the expected refusal text below contains it.
        constexpr UWORD kPeer = 7;
        sUserZeroLoggedIn fixture;
        vxtest::cTestRuntime& runtime = fixture.mRuntime;
        cKivSurfaceUserIdentification& users = fixture.mUsers;
        QCOMPARE(users.GetCurrentUserID(), UWORD(0));
        // An object the login passes through: it tells its subscribers what it was given.
        vxtest::cRecordingProbe relay("Login Relay", 1, true);
        runtime.Subscribe(relay, 0x1000, users, 0x1000);
        vxtest::cRecordingProbe watcher("User Watcher", 1);
        // Subscribed after user 0 has logged in, so only the login sent below can be counted.
        runtime.Subscribe(users, 0x1000, watcher, 0x1000);
        const vxtest::cWriterOfKind writing(writer, kPeer, cConnectionRights::kAdministratorOnly, UWORD(userId));
        vxtest::cReportCapture reports;

        // The same login of user 3 goes either straight to the identification or to the relay, in
        // both cases under the writer's connection.
        runtime.Post(vxtest::MakeMessage(passedOn ? relay.GetHandle() : users.GetHandle(), 0x1000, { 0, 3 }, 0x2F,
                                         writing.Connection()));
        runtime.Drain();

        QCOMPARE(users.GetCurrentUserID(), UWORD(taken ? 3 : 0));
        // Gives an empty text when the captured errors fit: a refusal naming this message for a
        // login not taken, and none for one that was.
        const QString mismatch = vxtest::RefusalMismatch(
            reports.Errors(), taken,
            QStringLiteral("Kiv Surface User Identification: message 0x1000 from connection %1 (").arg(kPeer));
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
        QCOMPARE(watcher.Count(0x1000), taken ? 1 : 0);
    }

    // The copy of the profiles decides what the logged-in user may do and who logs in without a
    // password: a profile is taken from the same writers as a login, written here or passed on.
    void aProfileIsJudgedByItsWriter_data() { aLoginIsJudgedByItsWriter_data(); }
    void aProfileIsJudgedByItsWriter()
    {
        const auto [passedOn, writer, userId, taken] = FetchJudgedWriter();
        constexpr UWORD kPeer = 7;
        sUserZeroLoggedIn fixture;
        vxtest::cTestRuntime& runtime = fixture.mRuntime;
        cKivSurfaceUserIdentification& users = fixture.mUsers;
        vxtest::cRecordingProbe relay("Profile Relay", 1, true);
        // The relay's 0x1000 is linked to 0x1005, which is user 3's profile (0x1002 + 3), so in
        // the passed-on rows the message changes its method number on the way.
        runtime.Subscribe(relay, 0x1000, users, 0x1005);
        const vxtest::cWriterOfKind writing(writer, kPeer, cConnectionRights::kAdministratorOnly, UWORD(userId));
        vxtest::cReportCapture reports;

        // User 3's profile, renamed and given a password.
        runtime.Post(vxtest::MakeMessage(passedOn ? relay.GetHandle() : users.GetHandle(), passedOn ? 0x1000 : 0x1005,
                                         ProfileBytes("Peer", "pw", 0), 0x2F, writing.Connection()));
        runtime.Drain();

        const cUserProfile profile = users.GetProfile(3);
        // The fixture named every profile "U", so a refused write must leave that name as well as
        // the old password hash.
        QCOMPARE(QByteArray(profile.GetName()), taken ? QByteArray("Peer") : QByteArray("U"));
        QCOMPARE(profile.GetPasswordHash() == HashPassword(std::string_view("pw")), taken);
        // The refusal names 0x1005 in the passed-on rows too, because it is the identification
        // that refuses and not the relay.
        const QString mismatch = vxtest::RefusalMismatch(
            reports.Errors(), taken,
            QStringLiteral("Kiv Surface User Identification: message 0x1005 from connection %1 (").arg(kPeer));
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    }

    void aShortLoginIsDropped()
    {
        sUserZeroLoggedIn fixture;
        vxtest::cTestRuntime& runtime = fixture.mRuntime;
        cKivSurfaceUserIdentification& users = fixture.mUsers;
        vxtest::cReportCapture reports;
        // A user id takes two bytes. With only one the message is reported and dropped, and user 0
        // stays logged in.
        runtime.Post(vxtest::MakeMessage(users.GetHandle(), 0x1000, { 1 }));
        runtime.Drain();
        QCOMPARE(users.GetCurrentUserID(), UWORD(0));
        QVERIFY(reports.HasError(QStringLiteral("user id message too short")));
    }
};

VX_TEST_CLASS(tst_KivSurface)

} // namespace tst_kivsurface

#include "tst_kivsurface.moc"
