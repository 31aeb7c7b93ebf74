/*
 * Checks the surface's channel strips: the links they make, the gain source they follow, and what
 * keys, faders, rotaries and displays show. Link tests build a strip on sFixture and read the
 * links either from a recording subclass or from the system builder's queue. View tests build it
 * on sViewFixture with a real bank switcher manager, feed it values through Deliver, connect a
 * listener and compare what the listener and the stub display hold. Where the manager's mode
 * changes, the test usually tells the manager first and the strip second, because the strip reads
 * the mode from the manager.
 */
#include "model/surface/bankswitchermanager.h"
#include "model/surface/mixstrip.h"
#include "model/surface/sendonrotariesmanager.h"
#include "model/surface/stripauxchannel.h"
#include "model/surface/stripdcachannel.h"
#include "model/surface/stripfxreturnchannel.h"
#include "model/surface/stripgroupchannel.h"
#include "model/surface/stripinputchannel.h"
#include "model/surface/stripmainchannel.h"
#include "model/surface/stripmatrixchannel.h"
#include "model/surface/surfacetestrig.h"
#include "net/core/systembuilder.h"
#include "net/identity/channelmapperdiscovery.h"
#include "net/identity/discovery.h"
#include "net/records/meteringutility.h"
#include "support/discoveredconfiguration.h"
#include "support/mixerconfigurations.h"
#include "support/nettesthelpers.h"
#include "support/temporarydatatree.h"
#include "support/testregistry.h"

#include <QTest>
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tst_mixstrip {

using vxtest::cReportCapture;

// One captured QueueLink call, argument for argument. The paths are copied into strings, so a
// recorded link stays readable even if the caller built its path in a temporary buffer.
struct sLink
{
    std::string mSource;
    UWORD mSourceMethod;
    std::string mDestination;
    UWORD mDestinationMethod;
    bool mBothWays;
    // True when the call asks for the link to be removed. Links and unlinks share one list, so a
    // test that counts entries must also look at this flag, as gainSource does.
    bool mUnlink;
    bool mCurrent;
};

// A mix strip that records the links it makes instead of queueing them.
class cTestMixStrip : public cMixStrip
{
public:
    // The manager is optional: link tests leave it null, while view tests pass the rig's manager
    // so that selections, rotary functions and permissions can be looked up.
    cTestMixStrip(const char* name, eChannelStripType type, UBYTE number, cChannelMapperDiscovery* mapper,
                  cBankSwitcherManager* manager = nullptr)
        : cMixStrip(name, kNumberOfMixStripParameters, type, number, manager,
                    cDiscovery::Instance()->GetDiscoveryObject(), mapper)
    {
    }
    // While the base constructor runs, a virtual call still resolves to the base version, so
    // nothing queued during construction arrives here. mLinks therefore holds only links made by
    // calls after the strip is complete, and tests trigger those calls explicitly.
    void QueueLink(const char* sourcePath, UWORD sourceMethod, const char* destinationPath, UWORD destinationMethod,
                   bool bothWays, bool unlink, bool currentValue) override
    {
        mLinks.push_back({ sourcePath, sourceMethod, destinationPath, destinationMethod, bothWays, unlink, currentValue });
    }
    // Returns the first recorded link that ends at this strip's given method, or null. Links that
    // end at another object are passed over, so the right-hand preamp of a stereo strip has to be
    // searched for by hand. The pointer refers into mLinks and dies with the next recorded link or
    // a clear().
    const sLink* Find(UWORD destinationMethod) const
    {
        for (const sLink& link : mLinks) {
            if (link.mDestinationMethod == destinationMethod && link.mDestination == GetObjectName())
                return &link;
        }
        return nullptr;
    }

    // Kept in call order. mixLinks compares by position, and gainSource relies on the order of the
    // two unlinks, so a reordering in the strip shows up as a failure.
    std::vector<sLink> mLinks;
};

// An aux strip that records its links: its channel index is its send bus, not its mix channel.
class cRecordingAuxStrip : public cStripAuxChannel
{
public:
    // The last base argument is true for the two FX send types and false for auxes, which lets one
    // recorder stand for both families.
    cRecordingAuxStrip(eChannelStripType type, UBYTE number, cChannelMapperDiscovery* mapper)
        : cStripAuxChannel("Test Aux Strip", type, number, nullptr, cDiscovery::Instance()->GetDiscoveryObject(), mapper,
                           type == STRIP_MONO_FX_SEND || type == STRIP_STEREO_FX_SEND)
    {
    }
    // Keeps only the source paths of two destination methods and drops everything else, including
    // the unlink flag. An unlink would be recorded like a link, so the tests clear the lists first
    // and then expect exactly one entry from one linking call.
    void QueueLink(const char* sourcePath, UWORD, const char*, UWORD destinationMethod, bool, bool, bool) override
    {
        if (destinationMethod == 0x1086)
            mCompressorSources.push_back(sourcePath);
        if (destinationMethod == 0x101E)
            mGainSources.push_back(sourcePath);
    }

    // As with cTestMixStrip, calls made by the base constructor do not reach the override, so both
    // lists start empty and fill only from later calls.
    std::vector<std::string> mCompressorSources;
    std::vector<std::string> mGainSources;
};

// Serves sViewFixture, which holds its mapper by value; sFixture has a member of the same name for
// its own mapper. The arguments are the mapper table, its size, the entry to change, and the
// source type and zero-based source number to put there.
void Patch(cChannelMapperDiscovery& mapper, UBYTE parameter, int entries, int entry, UBYTE type, UBYTE number)
{
    vxsurfacetest::PatchSource(mapper, parameter, entries, entry, type, number);
}

// Turns a parameter index into its wire method, addresses the message to the object's own handle
// and calls the entry point directly. The effect is complete when this returns, so tests check the
// next line without draining a runtime.
void Deliver(cNetObject& to, UWORD index, const std::vector<UBYTE>& payload)
{
    cVXNetMessage message = vxtest::MakeMessage(to.GetHandle(), UWORD(MethodOf(cParameterIndex(index))), payload);
    to.EntrypointMessage(message);
}

// Splits a value into two bytes, high byte first, as the strips expect their levels on the wire:
// 0x7A37 becomes 0x7A, 0x37. One-byte parameters such as on, pre and mode are passed as a plain
// list instead.
std::vector<UBYTE> Word(UWORD value)
{
    return { UBYTE(value >> 8), UBYTE(value & 0xFF) };
}

// Messages go straight to the objects: the test mapper's links to a "Channel Mapper" that does
// not exist would keep a draining runtime seeking.
// A real bank switcher manager (the surface rig's configuration: SG 1, MFx 4, MA 4, SA 3, LR+M,
// SM 1) with a listener on strip 11 of the left bank, drawing on display position 50.
struct sViewFixture
{
    // The strip and display position are unique within the fixture: Fader() measures on strip 10,
    // and second listeners use strip 9 with position 51, so none of them overwrites what this
    // listener shows.
    static constexpr UBYTE kStrip = 11;
    static constexpr UBYTE kPosition = 50;

    // Members are built in declaration order, not in the order written here. The runtime has to
    // exist before the rig that takes it, and the mapper comes last because it asks the discovery
    // singleton for its object.
    sViewFixture()
        : mRig(mRuntime)
        , mMapper("Test Channel Mapper", cDiscovery::Instance()->GetDiscoveryObject())
    {
    }
    cBankSwitcherManager& Manager() { return *mRig.mManager; }
    const sMixerConfigurationSettings& Configuration() const
    {
        return cDiscovery::Instance()->GetDiscoveryObject()->GetMixerConfiguration();
    }
    // The output bus on which stereo matrix 0 starts. Tests add it to the first send parameter, so
    // P_SEND_LEVEL_FIRST + MatrixBus() is the strip's send level to that matrix.
    UBYTE MatrixBus() const { return Configuration().GetNumberOfMixChannel(STRIP_STEREO_MATRIX, 0); }
    // Changes only the manager's state. A strip that is already connected redraws when it is told
    // through RotaryFunctionChanged, or when a later selection or connection makes it read the
    // function again.
    void SetRotaryFunction(eChannelRotaryFunction function)
    {
        Deliver(Manager(), cBankSwitcherManager::P_ROTARY_FUNCTION, { UBYTE(function) });
    }
    // An id other than CUSTOM_ROTARY_2 goes to the first rotary. The one-byte payload suits modes
    // that need no target; the channel mode also carries a strip type and number, so tests using
    // it build their three-byte message themselves.
    void SetCustomMode(eCustomRotaryId id, int mode)
    {
        Deliver(Manager(), id == CUSTOM_ROTARY_2 ? cBankSwitcherManager::P_CUSTOM_ROTARY_2
                                                   : cBankSwitcherManager::P_CUSTOM_ROTARY_1,
                  { UBYTE(mode) });
    }
    // The stereo matrix 0's sends-on-rotaries flag.
    void SetMatrixSendsOnRotaries(bool on)
    {
        // This goes to the separate sends-on-rotaries manager, not to the strip, so the test must
        // call SendOnRotariesChanged afterwards for the fader to switch. In groupKeysAndAuxSends
        // the same manager takes the flag of mono aux 0 at index 0.
        Deliver(Manager().GetSendOnRotariesManager(), 65, { UBYTE(on ? 1 : 0) });
    }
    // A gain as the faders show it (through the fader law), measured on another strip.
    UWORD Fader(UWORD gain)
    {
        // A gain sent to a fader and read back may differ from the number put in, so expected
        // values take the same trip on strip 10 and both sides carry the same rounding. Each call
        // overwrites strip 10, which no listener in these tests uses.
        mRig.Bank(BANK_LEFT).SetFaderPositionFromGain(10, gain);
        return mRig.Bank(BANK_LEFT).GetFaderGain(10);
    }
    std::pair<eLowerDisplayType, int> Lower() const
    {
        // Reads what was last drawn at the listener's position. If nothing was ever drawn the
        // answer is blank with -1, so comparing only the type cannot tell an untouched display
        // from one that was blanked. Tests that need the difference draw something first or
        // compare the position too.
        auto it = mRig.mStripHardware.mLowerDisplays.find(kPosition);
        return it == mRig.mStripHardware.mLowerDisplays.end() ? std::pair<eLowerDisplayType, int> { LOWER_DISPLAY_BLANK, -1 }
                                                             : it->second;
    }
    std::unique_ptr<cChannelListener> MakeListener()
    {
        // Each listener draws on the fixture's rig, so it must not outlive the fixture. Tests
        // create it after the strip it connects to, and reverse destruction then removes the
        // listener before the strip.
        return std::make_unique<cChannelListener>(mRig.Bank(BANK_LEFT), kStrip, kStrip, &mRig.mStripHardware, kPosition,
                                                  nullptr);
    }

    // Declared first so that the temporary tree exists before the runtime and rig are built and is
    // removed only after they are gone.
    vxtest::cTemporaryDataTree mTree;
    vxtest::cTestRuntime mRuntime;
    vxsurfacetest::sSurfaceRig mRig;
    cChannelMapperDiscovery mMapper;
};

// MG 2, SG 1, MFx 1, SFx 1, MA 2, SA 1, LR+M, SM 1, MM 1: output buses MG 0-1, SG 2-3, MA 4-5,
// SA 6-7, mains 8-11, MM 12, SM 13-14.
// With a `prefix` the local unit's objects carry it (a unit whose discovery object has one).
struct sFixture
{
    // Sets up the unit in a fixed order: discovery object, configuration, drain, mapper. mMapper
    // is a pointer rather than a plain member because it must be built in the body, after the
    // discovery object it refers to is final.
    explicit sFixture(const char* prefix = nullptr)
        : mPrefixed(prefix != nullptr)
    {
        if (prefix) {
            // The singleton has to be dropped before Create gives it an object with the prefix.
            // Doing this after the mapper was built would leave the mapper with the destroyed
            // object.
            cDiscovery::DestroyInstance();
            cDiscovery::Instance()->Create(prefix, nullptr);
        }
        // The leading counts lay out the buses: two mono groups take 0-1, the stereo group 2-3,
        // two mono auxes 4-5 and the stereo aux 6-7. FX sends take no output bus, but they do take
        // aux send buses, which is why mono aux 1 is mix channel 4 and send bus 5.
        vxtest::SetDiscoveredConfiguration(mRuntime, vxtest::MakeMixerConfiguration(2, 1, 1, 1, 2, 1, MAIN_MIX_LR_M, 1, 1),
                                           sInputConfigurationSettings {});
        // The drain comes before the mapper is made, because the mapper's links to an absent
        // "Channel Mapper" would keep the runtime seeking.
        mRuntime.Drain(100000);
        mMapper = std::make_unique<cChannelMapperDiscovery>("Test Channel Mapper",
                                                            cDiscovery::Instance()->GetDiscoveryObject());
    }
    void Patch(UBYTE parameter, int entries, int entry, UBYTE type, UBYTE number)
    {
        vxsurfacetest::PatchSource(*mMapper, parameter, entries, entry, type, number);
    }
    // The mapper goes first because it was built on the discovery object. Only a prefixed fixture
    // destroys the singleton, so that the prefix does not carry over into the next test; an
    // ordinary fixture leaves it in place.
    ~sFixture()
    {
        mMapper.reset();
        if (mPrefixed)
            cDiscovery::DestroyInstance();
    }
    // Read from the discovery object at each call, so expected names fit both the plain and the
    // prefixed fixture. The metering repeater and the surface preamps are named without it.
    std::string Prefix() const { return cDiscovery::Instance()->GetDiscoveryObject()->GetNamePrefix(); }

    bool mPrefixed;
    vxtest::cTemporaryDataTree mTree;
    vxtest::cTestRuntime mRuntime;
    std::unique_ptr<cChannelMapperDiscovery> mMapper;
};

// One link a strip queues on the system builder, to the strip unless marked.
struct sStripLink
{
    // An expected link, written as source, source method and strip method. The flags default to
    // true because a mixer value usually runs both ways and is sent on linking; name, colour and
    // meter rows switch off what does not apply.
    std::string mSource;
    UWORD mSourceMethod;
    UWORD mMethod;
    bool mBothWays = true;
    bool mCurrent = true;
};

// Copies the queued commands whose destination is the given object. Nothing empties the queue
// here, so two strips with the same name would see each other's links; strips whose links are
// compared in one test therefore carry different names. A link that starts at the strip and ends
// elsewhere is not returned.
std::vector<sParameterLinkingCommand> QueuedLinksOf(const cNetObject& strip)
{
    std::vector<sParameterLinkingCommand> links;
    for (const sParameterLinkingCommand& c : GetSystemBuilder()->GetQueuedCommands()) {
        if (std::string(c.mDestinationPath) == strip.GetObjectName())
            links.push_back(c);
    }
    return links;
}

// Qt Test runs each private slot as a test, and a slot whose name ends in _data supplies the rows
// for the slot it is named after. Each test body builds its own fixture, so strips, mappers and
// recorded links are not carried from row to row.
class tst_mixstrip : public QObject
{
    Q_OBJECT

private slots:
    // A bus of -1 means the bus number is not checked for that row, because an FX send has no mix
    // channel of its own. The last column says whether a compressor link is expected at the end of
    // the list.
    void mixLinks_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("bus");
        QTest::addColumn<bool>("compressor");
        QTest::newRow("mono group 2") << int(STRIP_MONO_GROUP) << 1 << 1 << true;
        QTest::newRow("stereo aux") << int(STRIP_STEREO_AUX) << 0 << 6 << true;
        QTest::newRow("mono FX send") << int(STRIP_MONO_FX_SEND) << 0 << -1 << false;
    }
    // Builds the expected list from the bus number the strip reports and compares it with the
    // recorded links position by position, so both the content and the order of the links are
    // fixed.
    void mixLinks()
    {
        QFETCH(int, type);
        QFETCH(int, number);
        QFETCH(int, bus);
        QFETCH(bool, compressor);
        sFixture f;
        cTestMixStrip strip("Test Mix Strip", eChannelStripType(type), UBYTE(number), f.mMapper.get());
        const UWORD m = strip.GetMixNumber();
        if (bus >= 0)
            QCOMPARE(int(m), bus);
        // The stereo aux is the only stereo row in the table, so comparing with that one type is
        // enough here. A new stereo row would need this condition widened.
        const bool stereo = type == STRIP_STEREO_AUX;
        strip.CreateMixLinks();
        const std::string p = f.Prefix();
        struct sRow
        {
            std::string mSource;
            UWORD mSourceMethod;
            UWORD mIndex;
            bool mBoth;
            bool mCurrent;
        };
        // Each mixer table has one entry per bus, so a source method is the table's base plus the
        // bus. For the stereo aux on bus 6 the first row is 0x1280 + 6 = 0x1286 and the second
        // 0x12A8 + 6 = 0x12AE.
        std::vector<sRow> rows { { p + "Mix Mixer", UWORD(0x1280 + m), 0x1000, true, true },
                                 { p + "Mix Mixer", UWORD(0x12A8 + m), 0x1003, true, true },
                                 { p + "Mix Mixer", UWORD(0x20D2 + m), 0x100A, false, true },
                                 { p + "Mix Mixer", UWORD(0x1F78 + m), 0x1009, true, true } };
        // Sixteen tables of 20 buses lie end to end, hence the step of 20 per k. On bus 6 with k =
        // 15 the source is 0x1F8C + 6 + 300 = 0x20BE, and it lands on strip method 0x101B, just
        // below the next link's 0x101C.
        for (UWORD k = 0; k < 16; ++k)
            rows.push_back({ p + "Mix Mixer", UWORD(0x1F8C + m + 20 * k), UWORD(0x100C + k), true, true });
        rows.push_back({ p + "Mix Mixer", UWORD(0x20E6 + m), 0x101C, true, true });
        rows.push_back({ p + "Mix Mixer", UWORD(0x20FA + m), 0x101D, true, true });
        // Meter values only travel towards the strip, so these links run one way. Of the two per
        // side, only the second asks for the current value. The repeater's name takes no prefix.
        rows.push_back({ "Metering Repeater", UWORD(0x1295 + m), 0x1005, false, false });
        rows.push_back({ "Metering Repeater", UWORD(0x142E + m), 0x1007, false, true });
        // The right side of a stereo mix is the next bus, so its meter methods are the left ones
        // plus one: on bus 6, 0x129B for the left and 0x129C for the right.
        if (stereo) {
            rows.push_back({ "Metering Repeater", UWORD(0x1296 + m), 0x1006, false, false });
            rows.push_back({ "Metering Repeater", UWORD(0x142F + m), 0x1008, false, true });
        }
        rows.push_back({ p + "Scene safe manager", UWORD(0x1358 + m), 0x100B, true, true });
        // The list may be longer than the rows, since a compressor link can follow. This check
        // also keeps the indexing below, and the later back(), within the recorded links.
        QVERIFY(strip.mLinks.size() >= rows.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const sLink& link = strip.mLinks[i];
            QCOMPARE(QByteArray(link.mSource.c_str()), QByteArray(rows[i].mSource.c_str()));
            QCOMPARE(link.mSourceMethod, rows[i].mSourceMethod);
            QCOMPARE(QByteArray(link.mDestination.c_str()), QByteArray("Test Mix Strip"));
            QCOMPARE(link.mDestinationMethod, rows[i].mIndex);
            QCOMPARE(link.mBothWays, rows[i].mBoth);
            QCOMPARE(link.mCurrent, rows[i].mCurrent);
            QVERIFY(!link.mUnlink);
        }
        // Nothing patched to the mix: no gain link; the compressor link ends the list.
        QVERIFY(!strip.Find(0x101E));
        QVERIFY(!strip.HasGainControl());
        // The name numbers mix channels from 1 in two digits: bus 6 gives 07, and bus 9 would give
        // 10 with no leading zero. back() is valid because the size was checked above.
        const sLink& last = strip.mLinks.back();
        const std::string compressorName =
            p + "Compressor, Mix Channel " + (m + 1 < 10 ? "0" : "") + std::to_string(m + 1) + " - Intermediate";
        // Compares two booleans, so the same line demands the link where the row expects one and
        // its absence for the FX send. The second check looks through the whole list, so a
        // compressor link in another position would not go unnoticed.
        QCOMPARE(last.mDestinationMethod == 0x1086 && last.mSource == compressorName, compressor);
        QCOMPARE(strip.Find(0x1086) != nullptr, compressor);
    }

    // Each kind's own links, on a unit whose objects carry a prefix: the mixer objects are the
    // unit's, the metering repeater and the preamp safes are not.
    void ownLinksOfEveryStripKind_data()
    {
        // Each row names only the kind; the expected links are written out in the switch below,
        // since the kinds share too little for a common table.
        QTest::addColumn<int>("kind");
        QTest::newRow("mono aux 1") << int(STRIP_MONO_AUX);
        QTest::newRow("mono FX send 1") << int(STRIP_MONO_FX_SEND);
        QTest::newRow("mono group 2") << int(STRIP_MONO_GROUP);
        QTest::newRow("stereo main") << int(STRIP_MAIN_LR);
        QTest::newRow("mono matrix 1") << int(STRIP_MONO_MATRIX);
        QTest::newRow("input 5, stage box preamp 4") << int(STRIP_INPUT);
    }
    // Uses the real strip classes, whose links go to the system builder. Apart from ReassignPreAmp
    // on the input, nothing is called on the strips before the queue is read, so the rows check
    // what the constructors link.
    void ownLinksOfEveryStripKind()
    {
        QFETCH(int, kind);
        sFixture f("Unit2/");
        const std::string p = f.Prefix();
        QCOMPARE(QByteArray(p.c_str()), QByteArray("Unit2/"));
        cStageBoxDiscoveryObjectBase* unit = cDiscovery::Instance()->GetDiscoveryObject();
        std::unique_ptr<cChannelStripControl> strip;
        std::vector<sStripLink> rows;
        const std::string in = p + "Input Mixer";
        const std::string mix = p + "Mix Mixer";
        // MG 0-1, SG 2-3, MA 4-5, SA 6-7, mains 8-11, MM 12, SM 13-14; aux sends: MG 0-1, SG 2-3,
        // MFx 4, MA 5-6, SFx 7-8, SA 9-10.
        switch (kind) {
        // The aux collects the sends of every source into it. Each input owns a row of 30 send
        // buses, so input 48 is at 0x1CC0 + 30 * 47 + 5, and 48 such rows make 0x5A0, the distance
        // to the next table at 0x2260. On the strip side the tables are 48 apart: 0x1087, 0x10B7,
        // 0x10E7, 0x1117.
        case STRIP_MONO_AUX: {
            strip = std::make_unique<cStripAuxChannel>("Aux Under Test", STRIP_MONO_AUX, 0, nullptr, unit, f.mMapper.get(),
                                                       false);
            // Two numberings of the same aux: b is its send bus, used by the input and FX return
            // mixers, and m its mix channel, used by the mix mixer. They differ by the one mono FX
            // send that precedes the auxes. Swapping them would address a neighbouring mix.
            const UWORD b = 5, m = 4;
            rows = { { in, UWORD(0x1CC0 + b), 0x1087 },
                     { in, UWORD(0x1CC0 + 30 * 47 + b), 0x1087 + 47 },
                     { in, UWORD(0x2260 + b), 0x10B7 },
                     { in, UWORD(0x2800 + b), 0x10E7 },
                     { in, UWORD(0x2DA0 + b), 0x1117 },
                     { p + "FX Return Mixer 01", UWORD(0x1110 + b), 0x1147 },
                     { p + "FX Return Mixer 01", UWORD(0x1110 + 60 + b), 0x1149 },
                     { p + "FX Return Mixer 04", UWORD(0x1278 + 60 + b), 0x1177 + 14 },
                     { mix, UWORD(0x12F8 + m), 0x1187 },
                     { mix, UWORD(0x1488 + 20 + m), 0x11A6 },
                     { mix, UWORD(0x1618 + 40 + m), 0x11C5 },
                     { mix, UWORD(0x17A8 + 40 + m), 0x11E3 },
                     { p + "Mono Aux Channel Name Colour Manager", 0x1000, 0x101F, false },
                     { p + "Mono Aux Channel Name Colour Manager", 0x101E, 0x1020, false } };
            break;
        }
        // An FX send has its own mixer object, so its tables are much smaller: the sixteen
        // level-table entries step by 2 instead of 20, and the last is 0x1006 + 30 = 0x1024. The
        // sends into it still come from the input and mix mixers, on send bus 4.
        case STRIP_MONO_FX_SEND: {
            strip = std::make_unique<cStripAuxChannel>("FX Send Under Test", STRIP_MONO_FX_SEND, 0, nullptr, unit,
                                                       f.mMapper.get(), true);
            const std::string fx = p + "FX Send Mixer 01";
            rows = { { in, UWORD(0x1CC0 + 4), 0x1087 },
                     { mix, 0x12F8, 0x1187 },
                     { fx, 0x1000, 0x1000 },
                     { fx, 0x1002, 0x1003 },
                     { fx, 0x1026, 0x100A, false },
                     { fx, 0x1004, 0x1009 },
                     { fx, UWORD(0x1006 + 2 * 15), 0x100C + 15 },
                     { fx, 0x1028, 0x101C },
                     { fx, 0x102A, 0x101D },
                     { p + "Scene safe manager", 0x1328, 0x100B },
                     { p + "Mono FX Send Channel Name Colour Manager", 0x1000, 0x101F, false },
                     { p + "Mono FX Send Channel Name Colour Manager", 0x1008, 0x1020, false },
                     { "Metering Repeater", 0x131D, 0x1005, false, false },
                     { "Metering Repeater", 0x1448, 0x1007, false } };
            break;
        }
        // Reads the send tables from the group's side: the row is the group's bus and the column
        // the target. Group bus 1 to aux bus 4 is 0x1488 + 20 + 4 = 0x14A0, the very method that
        // mono aux 1 links in its own case. The same mixer value thus reaches both strips, here at
        // 0x10E9 and there at 0x11A6.
        case STRIP_MONO_GROUP: {
            strip = std::make_unique<cStripGroupChannel>("Group Under Test", STRIP_MONO_GROUP, 1, nullptr, unit,
                                                         f.mMapper.get());
            const UWORD m = 1;
            rows = { { mix, UWORD(0x12BC + m), 0x1001 },
                     { mix, UWORD(0x12D0 + m), 0x1002 },
                     { mix, UWORD(0x12E4 + m), 0x1004 },
                     { in, UWORD(0x1720 + m), 0x1087 },
                     { in, UWORD(0x1720 + 30 * 47 + m), 0x1087 + 47 },
                     { p + "FX Return Mixer 01", UWORD(0x1098 + m), 0x10B7 },
                     { p + "FX Return Mixer 04", UWORD(0x1098 + 60 + m), 0x10B7 + 14 },
                     { mix, UWORD(0x1618 + 20 * m + 4), 0x1103 + 4 },
                     { mix, UWORD(0x12F8 + 20 * m + 4), 0x10C7 + 4 },
                     { mix, UWORD(0x1488 + 20 * m + 4), 0x10E5 + 4 },
                     { mix, UWORD(0x17A8 + 20 * m + 6), 0x1121 + 6 },
                     { p + "Mono Group Channel Name Colour Manager", 0x1001, 0x101F, false },
                     { p + "Mono Group Channel Name Colour Manager", 0x101F, 0x1020, false } };
            break;
        }
        // The mains start on bus 8, so the balance is entry 8 of its table and links to strip
        // method 0x1072. The name and colour come from one manager for the mains, one way only.
        case STRIP_MAIN_LR:
            strip = std::make_unique<cStripMainChannel>("Main Under Test", STRIP_MAIN_LR, 0, nullptr, unit,
                                                        f.mMapper.get());
            rows = { { p + "Main Channel Name Colour Manager", 0x1000, 0x101F, false },
                     { p + "Main Channel Name Colour Manager", 0x1003, 0x1020, false },
                     { mix, UWORD(0x215E + 8), 0x1072 } };
            break;
        // A matrix lists the mixes that feed it. The feeding mix selects the row of 20 and the
        // matrix's bus 12 the column, so feeding mix 11 is at 0x1938 + 220 + 12. Buses 0-11 lie
        // before the matrix, which makes twelve entries per table.
        case STRIP_MONO_MATRIX: {
            strip = std::make_unique<cStripMatrixChannel>("Matrix Under Test", STRIP_MONO_MATRIX, 0, nullptr, unit,
                                                          f.mMapper.get());
            const UWORD m = 12;
            rows = { { mix, UWORD(0x1938 + m), 0x1022 },
                     { mix, UWORD(0x1938 + 20 * 11 + m), 0x1022 + 11 },
                     { mix, UWORD(0x1AC8 + m), 0x1036 },
                     { mix, UWORD(0x1AC8 + 20 * 11 + m), 0x1036 + 11 },
                     { p + "Mono Matrix Channel Name Colour Manager", 0x1000, 0x101F, false },
                     { p + "Mono Matrix Channel Name Colour Manager", 0x1014, 0x1020, false } };
            break;
        }
        // The patch is made first and ReassignPreAmp called second, since the strip takes its
        // preamp from the mapper at that moment. The pointer keeps its concrete type until then
        // because the call is made on an input channel. Source number 3 is the preamp named 04,
        // and it is also the offset into the preamp safes.
        default: {
            auto input = std::make_unique<cStripInputChannel>("Input Under Test", 4, nullptr, unit, f.mMapper.get());
            f.Patch(0, 48, 4, SOURCE_REMOTE_INPUTS, 3);
            input->ReassignPreAmp();
            strip = std::move(input);
            rows = { { p + "Remote Quorl Analogue Input, Number 04", 0x1001, 0x101E },
                     { "Scene safe manager", UWORD(0x1526 + 3), 0x1021 } };
            break;
        }
        }
        // Read only after the switch, when construction and any reassignment have finished
        // queueing.
        const std::vector<sParameterLinkingCommand> links = QueuedLinksOf(*strip);
        // Unlike mixLinks, this looks each row up anywhere in the queue and allows further links.
        // The two ends identify the link; the flags are compared afterwards, so a link that exists
        // with the wrong direction still fails.
        for (const sStripLink& row : rows) {
            const auto found = std::find_if(links.begin(), links.end(), [&](const sParameterLinkingCommand& c) {
                return row.mSource == c.mSourcePath && row.mSourceMethod == c.mSourceMethod
                    && row.mMethod == c.mDestinationMethod;
            });
            const QByteArray what = QByteArray(row.mSource.c_str()) + " " + QByteArray::number(row.mSourceMethod, 16);
            QVERIFY2(found != links.end(), what.constData());
            QVERIFY2(bool(found->mBothDirections) == row.mBothWays && bool(found->mSendCurrentValue) == row.mCurrent,
                     what.constData());
        }
        // The rows above prove that links exist but not that there are no extra ones. Counting by
        // destination range closes that gap: 0x1022 to 0x1035 is the table of feeding mixes, and
        // 0x104A to 0x1071 the two tables that hold matrix sends on other strips.
        if (kind == STRIP_MONO_MATRIX) {
            // Only the twelve feeding mixes, and no matrix sends of its own.
            const auto count = [&](UWORD from, UWORD to) {
                return std::count_if(links.begin(), links.end(), [&](const sParameterLinkingCommand& c) {
                    return c.mDestinationMethod >= from && c.mDestinationMethod < to;
                });
            };
            QCOMPARE(count(0x1022, 0x1036), 12L);
            QCOMPARE(count(0x104A, 0x1072), 0L);
        }
    }

    // The FX return, FX send and monitor strips meter the points of their named meter types:
    // the wire's repeater parameters, and the points those types give for the strip's number.
    void meterPointsOfTheSendReturnAndMonitorStrips()
    {
        sFixture f;
        cStageBoxDiscoveryObjectBase* unit = cDiscovery::Instance()->GetDiscoveryObject();
        // Pairs a named meter point with the wire method expected for it. mMake is a function so
        // that a strip is only built when its row is reached, and mWhat names the row in a failure
        // message.
        struct sRow
        {
            const char* mWhat;
            std::function<std::unique_ptr<cChannelStripControl>()> mMake;
            sMeterPoint mLeft;
            UWORD mLeftWire;
            sMeterPoint mRight; // type 0: a mono strip, no right meter
            UWORD mRightWire;
        };
        const sRow rows[] = {
            { "FX return 1", [&] { return std::make_unique<cStripFXReturnChannel>("FX Return 1 Under Test", 0, nullptr, unit); },
              { METER_TYPE_FX_RETURN_POST_EQ_LEFT, 0 }, 0x132B, { METER_TYPE_FX_RETURN_POST_EQ_RIGHT, 0 }, 0x132C },
            { "FX return 4", [&] { return std::make_unique<cStripFXReturnChannel>("FX Return 4 Under Test", 3, nullptr, unit); },
              { METER_TYPE_FX_RETURN_POST_EQ_LEFT, 3 }, 0x1341, { METER_TYPE_FX_RETURN_POST_EQ_RIGHT, 3 }, 0x1342 },
            { "mono FX send 1",
              [&] {
                  return std::make_unique<cStripAuxChannel>("Mono FX Send Under Test", STRIP_MONO_FX_SEND, 0, nullptr, unit,
                                                            f.mMapper.get(), true);
              },
              { METER_TYPE_FX_SEND_LEFT, 0 }, 0x131D, {}, 0 },
            // One mono FX send before it: the stereo FX send is send 1.
            { "stereo FX send 1",
              [&] {
                  return std::make_unique<cStripAuxChannel>("Stereo FX Send Under Test", STRIP_STEREO_FX_SEND, 0, nullptr, unit,
                                                            f.mMapper.get(), true);
              },
              { METER_TYPE_FX_SEND_LEFT, 1 }, 0x1320, { METER_TYPE_FX_SEND_RIGHT, 1 }, 0x1321 },
            { "in-ear monitor",
              [&] {
                  return std::make_unique<cStripMonitorChannel>("IEM Under Test", STRIP_STEREO_IEM, nullptr, unit,
                                                                f.mMapper.get());
              },
              { METER_TYPE_STEREO_MONITOR_PAFL_LEFT, 0 }, 0x130D, { METER_TYPE_STEREO_MONITOR_PAFL_RIGHT, 0 }, 0x130E },
            { "wedge",
              [&] {
                  return std::make_unique<cStripMonitorChannel>("Wedge Under Test", STRIP_MONO_WEDGE, nullptr, unit,
                                                                f.mMapper.get());
              },
              { METER_TYPE_MONO_MONITOR_PAFL, 0 }, 0x130F, {}, 0 },
        };
        // Each strip is destroyed at the end of its turn, but its commands stay in the queue. The
        // distinct strip names keep one row from finding the links of the row before.
        for (const sRow& row : rows) {
            const std::unique_ptr<cChannelStripControl> strip = row.mMake();
            const std::vector<sParameterLinkingCommand> links = QueuedLinksOf(*strip);
            // Gives the source method of the repeater link that feeds the given meter, or -1 if
            // there is none. The result is an int because a UWORD could not hold -1.
            const auto meter = [&](UWORD index) -> int {
                for (const sParameterLinkingCommand& c : links) {
                    if (std::string(c.mSourcePath) == "Metering Repeater" && c.mDestinationMethod == MethodOf(cParameterIndex(index)))
                        return c.mSourceMethod;
                }
                return -1;
            };
            // Checks both halves separately: that the utility turns the named point into the
            // expected wire method, and that the strip linked that same method to its left meter.
            QCOMPARE(cMeteringUtility::GetParamPoint(row.mLeft), row.mLeftWire);
            QVERIFY2(meter(cChannelStripControl::P_METER_LEFT) == row.mLeftWire, row.mWhat);
            // A mono strip must have no link at all on the right meter; the remaining checks would
            // then compare an empty point and are skipped.
            if (row.mRight.mMeterType == METER_TYPE_NONE) {
                QVERIFY2(meter(cChannelStripControl::P_METER_RIGHT) == -1, row.mWhat);
                continue;
            }
            // The right point has to be the partner the left point itself reports, not only a
            // method that happens to be linked. For the stereo FX send, left 0x1320 pairs with
            // right 0x1321.
            QCOMPARE(row.mLeft.GetRHSMeterPoint(), row.mRight);
            QCOMPARE(cMeteringUtility::GetParamPoint(row.mRight), row.mRightWire);
            QVERIFY2(meter(cChannelStripControl::P_METER_RIGHT) == row.mRightWire, row.mWhat);
        }
    }

    // The compressor an aux strip follows is the engine's intermediate of the aux's mix channel
    // (mix channels leave the FX sends out; send buses count them).
    void auxCompressorIsItsMixChannels_data()
    {
        // The rows are chosen so that the two numberings give different names. Mono aux 2 is mix
        // channel 5, hence 06, but send bus 6, which would give 07. Stereo aux 1 is mix channel 6,
        // hence 07, but send bus 9, which would give 10.
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("intermediate");
        QTest::newRow("mono aux 2") << int(STRIP_MONO_AUX) << 1 << QStringLiteral("Compressor, Mix Channel 06 - Intermediate");
        QTest::newRow("stereo aux 1") << int(STRIP_STEREO_AUX) << 0
                                      << QStringLiteral("Compressor, Mix Channel 07 - Intermediate");
    }
    void auxCompressorIsItsMixChannels()
    {
        QFETCH(int, type);
        QFETCH(int, number);
        QFETCH(QString, intermediate);
        sFixture f;
        // The recorder is needed here because the aux reports its send bus as its channel index,
        // and only the recorded source path shows which number was used to find the compressor.
        cRecordingAuxStrip aux(eChannelStripType(type), UBYTE(number), f.mMapper.get());
        aux.mCompressorSources.clear();
        aux.CreateMixLinks();
        QCOMPARE(aux.mCompressorSources.size(), std::size_t(1));
        QCOMPARE(QString::fromStdString(aux.mCompressorSources.front()),
                 QString::fromStdString(f.Prefix()) + intermediate);
    }

    // An aux strip's gain follows its own mix: the mapper is asked about the aux's mix channel
    // (mono aux 1 is on output bus 4, stereo aux 1 on 6), not its send bus (5 and 9, counting the
    // FX sends), for the preamp and for the trim; only a change of its own bus relinks it.
    void auxGainIsItsOwnMix_data()
    {
        // Source number 2 is patched in each row, so a preamp's name ends in 03. An I/O port has
        // no preamp, and the expected source is instead the digital attenuator of the aux itself.
        // Its name ends in a space for a mono aux, where a stereo one has "Left".
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("sourceType"); // patched to the aux's external input
        QTest::addColumn<QString>("source"); // without the unit's prefix for a surface preamp
        QTest::addColumn<bool>("prefixed");
        QTest::addColumn<bool>("preamp");
        QTest::newRow("mono aux 1 on a local preamp") << int(STRIP_MONO_AUX) << 0 << int(SOURCE_LOCAL_INPUTS)
                                                      << QStringLiteral("Surface Analogue Input, Number 03") << false << true;
        QTest::newRow("mono aux 1 on an I/O port") << int(STRIP_MONO_AUX) << 0 << int(SOURCE_IO_PORT_INPUTS)
                                                   << QStringLiteral("Digital Attenuator, Mono Aux Channel 01 ") << true
                                                   << false;
        QTest::newRow("stereo aux 1 on a remote preamp") << int(STRIP_STEREO_AUX) << 0 << int(SOURCE_REMOTE_INPUTS)
                                                         << QStringLiteral("Remote Quorl Analogue Input, Number 03") << true
                                                         << true;
        QTest::newRow("stereo aux 1 on an I/O port") << int(STRIP_STEREO_AUX) << 0 << int(SOURCE_IO_PORT_INPUTS)
                                                     << QStringLiteral("Digital Attenuator, Stereo Aux Channel 01 Left")
                                                     << true << false;
    }
    // Patches the aux's own external input, then checks three things in turn: the gain source
    // chosen, whether it counts as a preamp, and which bus number makes the strip relink.
    void auxGainIsItsOwnMix()
    {
        QFETCH(int, type);
        QFETCH(int, number);
        QFETCH(int, sourceType);
        QFETCH(QString, source);
        QFETCH(bool, prefixed);
        QFETCH(bool, preamp);
        sFixture f;
        // The external inputs of the mono auxes (mapper table 12) and the stereo auxes (13).
        if (type == STRIP_MONO_AUX)
            f.Patch(12, 20, number, UBYTE(sourceType), 2);
        else
            f.Patch(13, 10, number, UBYTE(sourceType), 2);
        cRecordingAuxStrip aux(eChannelStripType(type), UBYTE(number), f.mMapper.get());
        const sMixerConfigurationSettings& c = f.mMapper->GetMixerConfiguration();
        const UBYTE mix = c.GetNumberOfMixChannel(eChannelStripType(type), UBYTE(number));
        // Guards the test itself: if the send bus and the mix channel were equal, the checks below
        // could not tell them apart. Here they are 5 and 4 for mono aux 1, and 9 and 6 for stereo
        // aux 1.
        QVERIFY(aux.GetChannelIndex() != mix);
        aux.mGainSources.clear();
        // The argument chooses between linking (false) and unlinking (true), as the source change
        // in gainSource shows. The mapper must already hold the patch when this is called.
        aux.CreatePreAmpAssignments(false);
        QCOMPARE(aux.mGainSources.size(), std::size_t(1));
        const QString expected = (prefixed ? QString::fromStdString(f.Prefix()) : QString()) + source;
        QCOMPARE(QString::fromStdString(aux.mGainSources.front()), expected);
        QCOMPARE(aux.HasPreamp(), preamp);
        // Its send bus is another mix's bus: a change there leaves the aux alone.
        aux.mGainSources.clear();
        // The same event is sent twice with different bus numbers. The list stays empty for the
        // send bus and gains one entry for the mix channel, which shows the strip compares patch
        // changes with its mix channel.
        aux.SourcePatchChanged(aux.GetChannelIndex(), false);
        QVERIFY(aux.mGainSources.empty());
        aux.SourcePatchChanged(mix, false);
        QCOMPARE(aux.mGainSources.size(), std::size_t(1));
    }

    // An FX send strip's gain is linked to nothing, even when the mix whose bus number equals its
    // send bus (mono aux 1 on bus 4 for mono FX send 1; stereo aux 1's right side on bus 7 for
    // stereo FX send 1) is patched to a preamp.
    void fxSendGainIsLinkedToNothing_data()
    {
        // The send buses follow from the counts: two mono groups and a stereo group take 0-3, so
        // the mono FX send is on 4; the two mono auxes follow on 5-6, so the stereo FX send starts
        // on 7.
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("sendBus");
        QTest::newRow("mono FX send 1") << int(STRIP_MONO_FX_SEND) << 4;
        QTest::newRow("stereo FX send 1") << int(STRIP_STEREO_FX_SEND) << 7;
    }
    void fxSendGainIsLinkedToNothing()
    {
        QFETCH(int, type);
        QFETCH(int, sendBus);
        sFixture f;
        // Both auxes get a real preamp, so that a lookup by the FX send's bus number would find a
        // source and record a gain link. Without these patches the test would pass for the wrong
        // reason.
        f.Patch(12, 20, 0, SOURCE_LOCAL_INPUTS, 2);
        f.Patch(13, 10, 0, SOURCE_LOCAL_INPUTS, 1);
        cRecordingAuxStrip send(eChannelStripType(type), 0, f.mMapper.get());
        QCOMPARE(int(send.GetChannelIndex()), sendBus);
        send.CreatePreAmpAssignments(false);
        // Tries every one of the 20 mix buses, since a relink could be triggered by a number that
        // has nothing to do with the send.
        for (int bus = 0; bus < 20; ++bus)
            send.SourcePatchChanged(UBYTE(bus), false);
        // The first recorded path goes into the failure message. It is only read when the list is
        // not empty, because front() on an empty vector is undefined.
        QVERIFY2(send.mGainSources.empty(), send.mGainSources.empty() ? "" : send.mGainSources.front().c_str());
        QVERIFY(!send.HasPreamp());
    }

    // Checks the links from a mix to the matrices. For mono aux 2 on bus 5 and the mono matrix on
    // bus 12 the first source is 0x1C58 + 100 + 12 = 0x1CC8, and it links to strip method 0x104A +
    // 12 = 0x1056.
    void matrixSendLinks()
    {
        sFixture f;
        cTestMixStrip strip("Test Mix Strip", STRIP_MONO_AUX, 1, f.mMapper.get());
        const UWORD m = strip.GetMixNumber();
        QCOMPARE(int(m), 5);
        strip.CreateMatrixSendLinks();
        // Mono matrix on bus 12, stereo matrix on buses 13-14 (b advances by 2).
        QCOMPARE(strip.mLinks.size(), std::size_t(3 + 4));
        // The mono matrix has three links. The stereo one has four, the extra one from the table
        // at 0x1DE8, and all four use its left bus 13; bus 14 gets none. The four tables are 20 by
        // 20 entries, hence 0x190 apart.
        const UWORD expected[][2] = { { UWORD(0x1C58 + 20 * m + 12), 0x104A + 12 },
                                      { UWORD(0x1938 + 20 * m + 12), 0x1022 + 12 },
                                      { UWORD(0x1AC8 + 20 * m + 12), 0x1036 + 12 },
                                      { UWORD(0x1C58 + 20 * m + 13), 0x104A + 13 },
                                      { UWORD(0x1938 + 20 * m + 13), 0x1022 + 13 },
                                      { UWORD(0x1AC8 + 20 * m + 13), 0x1036 + 13 },
                                      { UWORD(0x1DE8 + 20 * m + 13), 0x105E + 13 } };
        for (std::size_t i = 0; i < strip.mLinks.size(); ++i) {
            QCOMPARE(strip.mLinks[i].mSourceMethod, expected[i][0]);
            QCOMPARE(strip.mLinks[i].mDestinationMethod, expected[i][1]);
            QVERIFY(strip.mLinks[i].mBothWays && strip.mLinks[i].mCurrent);
            QCOMPARE(QByteArray(strip.mLinks[i].mSource.c_str()), QByteArray((f.Prefix() + "Mix Mixer").c_str()));
        }
    }

    // Follows one strip through the life of its gain source: linked to a preamp, changed to no
    // source, left alone by another bus's change, and finally given a type the strip does not
    // know.
    void gainSource()
    {
        sFixture f;
        cTestMixStrip strip("Test Mix Strip", STRIP_MONO_GROUP, 0, f.mMapper.get());
        // Mono group external inputs: mapper parameter 10, 20 entries.
        f.Patch(10, 20, 0, SOURCE_LOCAL_INPUTS, 1);
        // Links according to what the mapper holds now. Source number 1 is the surface preamp
        // named 02.
        strip.CreatePreAmpAssignments(false);
        QVERIFY(strip.HasPreamp());
        const sLink* gain = strip.Find(0x101E);
        QVERIFY(gain);
        QCOMPARE(QByteArray(gain->mSource.c_str()), QByteArray("Surface Analogue Input, Number 02"));
        QCOMPARE(gain->mSourceMethod, UWORD(0x1001));
        QVERIFY(gain->mBothWays && gain->mCurrent);
        const sLink* safe = strip.Find(0x1021);
        QVERIFY(safe);
        QCOMPARE(QByteArray(safe->mSource.c_str()), QByteArray("Scene safe manager"));
        // The preamp safes list the 48 remote preamps first and the surface ones after them, so
        // surface preamp 1 is at 48 + 1 = 49. Remote preamp 3 in ownLinksOfEveryStripKind is at
        // plain offset 3.
        QCOMPARE(safe->mSourceMethod, UWORD(0x1526 + 49));
        QCOMPARE(strip.mLinks.size(), std::size_t(2)); // mono: no right side

        // A source change unlinks, then links the new source.
        strip.mLinks.clear();
        // The unlink call comes while the old source is still in the mapper, and the link call
        // after the new one has been patched. The first check on the unlinks confirms that they
        // still name the old preamp's safe.
        strip.SourcePatchChanged(0, true);
        f.Patch(10, 20, 0, SOURCE_MUTED_CHANNEL, 0);
        strip.SourcePatchChanged(0, false);
        // Both entries come from the unlink call: the safe first, then the gain. The second call
        // adds nothing, because a muted channel has nothing to link.
        QCOMPARE(strip.mLinks.size(), std::size_t(2));
        QVERIFY(strip.mLinks[0].mUnlink && strip.mLinks[1].mUnlink);
        QCOMPARE(strip.mLinks[0].mSourceMethod, UWORD(0x1526 + 49));
        // No source: no gain link, no gain control.
        QVERIFY(!strip.HasGainControl());
        QVERIFY(!strip.HasPreamp());

        // Another bus's change leaves the strip alone.
        strip.mLinks.clear();
        // Bus 1 belongs to the other mono group, so this strip must not touch its links.
        strip.SourcePatchChanged(1, false);
        QVERIFY(strip.mLinks.empty());

        // An unknown type is reported and the digital attenuator is linked.
        f.Patch(10, 20, 0, 30, 0);
        // The capture has to exist before the call whose report it is to catch. The mapper still
        // holds type 30 at that point.
        cReportCapture reports;
        strip.CreatePreAmpAssignments(false);
        QVERIFY(reports.HasError("Invalid source type AudioSource.mSourceType = 30"));
        // One link only: the fallback to the strip's own digital attenuator brings no preamp safe
        // with it. Its gain is at method 0x1000, whereas a preamp's gain is at 0x1001.
        QCOMPARE(strip.mLinks.size(), std::size_t(1));
        QCOMPARE(QByteArray(strip.mLinks[0].mSource.c_str()),
                 QByteArray((f.Prefix() + "Digital Attenuator, Mono Group Channel 01 ").c_str()));
        QCOMPARE(strip.mLinks[0].mSourceMethod, UWORD(0x1000));
    }

    // A stereo group takes two neighbouring preamps: source number 6 is the left one, named 07,
    // and the right one is 08.
    void stereoPreampLinksBothSides()
    {
        sFixture f;
        cTestMixStrip strip("Test Mix Strip", STRIP_STEREO_GROUP, 0, f.mMapper.get());
        f.Patch(11, 10, 0, SOURCE_REMOTE_INPUTS, 6);
        strip.CreatePreAmpAssignments(false);
        QVERIFY(strip.HasPreamp());
        const std::string p = f.Prefix();
        const sLink* gain = strip.Find(0x101E);
        QVERIFY(gain);
        QCOMPARE(QByteArray(gain->mSource.c_str()), QByteArray((p + "Remote Quorl Analogue Input, Number 07").c_str()));
        bool right = false;
        // The right-hand link runs the other way round, from the strip's gain to the preamp, so
        // Find cannot see it. It asks for no current value, while changes still pass in both
        // directions.
        for (const sLink& link : strip.mLinks) {
            if (link.mDestination == p + "Remote Quorl Analogue Input, Number 08") {
                right = true;
                QCOMPARE(link.mSourceMethod, UWORD(0x101E));
                QCOMPARE(link.mDestinationMethod, UWORD(0x1001));
                QVERIFY(link.mBothWays && !link.mCurrent);
            }
        }
        QVERIFY(right);
    }

    // Table 17 with 64 entries holds the remote sockets and table 1 with 24 entries the local
    // ones; the entry is the socket that carries the mix. The printed number restarts per box:
    // socket 30 shows M-11, and socket 25 in monitorSourceText shows M-6, both counted from 20. A
    // stereo mix adds a slash after the number.
    void sourceLabel_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("parameter");
        QTest::addColumn<int>("entries");
        QTest::addColumn<int>("entry");
        QTest::addColumn<int>("sourceType");
        QTest::addColumn<QByteArray>("label");
        QTest::newRow("stereo, remote port 12") << int(STRIP_STEREO_GROUP) << 17 << 64 << 12
                                                << int(SOURCE_STEREO_GROUP_OUTPUTS) << QByteArray("E-1/");
        QTest::newRow("remote port 0") << int(STRIP_MONO_GROUP) << 17 << 64 << 0 << int(SOURCE_MONO_GROUP_OUTPUTS)
                                       << QByteArray("S-1");
        QTest::newRow("remote port 30") << int(STRIP_MONO_GROUP) << 17 << 64 << 30 << int(SOURCE_MONO_GROUP_OUTPUTS)
                                        << QByteArray("M-11");
        QTest::newRow("remote port 63") << int(STRIP_MONO_GROUP) << 17 << 64 << 63 << int(SOURCE_MONO_GROUP_OUTPUTS)
                                        << QByteArray("e-4");
        QTest::newRow("local 22") << int(STRIP_MONO_GROUP) << 1 << 24 << 22 << int(SOURCE_MONO_GROUP_OUTPUTS)
                                  << QByteArray("USB");
        QTest::newRow("local 0") << int(STRIP_MONO_GROUP) << 1 << 24 << 0 << int(SOURCE_MONO_GROUP_OUTPUTS)
                                 << QByteArray("S-21");
        QTest::newRow("local 15 passed over") << int(STRIP_MONO_GROUP) << 1 << 24 << 15
                                              << int(SOURCE_MONO_GROUP_OUTPUTS) << QByteArray("NotAs");
        QTest::newRow("other mix") << int(STRIP_MONO_GROUP) << 1 << 24 << 0 << int(SOURCE_MONO_AUX_OUTPUTS)
                                   << QByteArray("NotAs");
        // An FX send's source type is none, as an unpatched socket's source: no socket is its.
        QTest::newRow("FX send, unpatched sockets") << int(STRIP_MONO_FX_SEND) << 17 << 64 << 0
                                                    << int(SOURCE_MUTED_CHANNEL) << QByteArray("NotAs");
        QTest::newRow("stereo FX send, unpatched sockets") << int(STRIP_STEREO_FX_SEND) << 1 << 24 << 0
                                                           << int(SOURCE_MUTED_CHANNEL) << QByteArray("NotAs");
    }
    // Checks the label before anything is patched and again after one socket is. The label is
    // worked out in UpdateSourceLabel, so the patch has to be in the mapper before that call.
    void sourceLabel()
    {
        QFETCH(int, type);
        QFETCH(int, parameter);
        QFETCH(int, entries);
        QFETCH(int, entry);
        QFETCH(int, sourceType);
        QFETCH(QByteArray, label);
        sFixture f;
        cTestMixStrip strip("Test Mix Strip", eChannelStripType(type), 0, f.mMapper.get());
        QCOMPARE(QByteArray(strip.GetSourceLabel()), QByteArray("NotAs"));
        f.Patch(UBYTE(parameter), entries, entry, UBYTE(sourceType), 0);
        strip.UpdateSourceLabel();
        QCOMPARE(QByteArray(strip.GetSourceLabel()), label);
    }

    // Follows one matrix selection through keys and fader. The channel level 0x5000 and the send
    // level 0x7000 are kept different throughout, so every fader check shows which of the two is
    // on display and which one a move changed.
    void matrixSelectionShowsTheSend()
    {
        sViewFixture f;
        cTestMixStrip strip("Test Mix Strip", STRIP_MONO_AUX, 0, &f.mMapper, &f.Manager());
        const UBYTE b = f.MatrixBus();
        Deliver(strip, cMixStrip::P_LEVEL, Word(0x5000));
        Deliver(strip, UWORD(cMixStrip::P_SEND_ON_FIRST + b), { 1 });
        Deliver(strip, UWORD(cMixStrip::P_SEND_PRE_FIRST + b), { 1 });
        Deliver(strip, UWORD(cMixStrip::P_SEND_LEVEL_FIRST + b), Word(0x7000));
        auto listener = f.MakeListener();
        strip.Connect(listener.get());
        QCOMPARE(listener->GetFaderGain(), f.Fader(0x5000));
        QCOMPARE(int(listener->GetOn()), 0);

        // The last argument is the bus of the selected mix, and the strip uses it to find its own
        // send. From here on the on and pre keys stand for that send, and the key modes say so.
        strip.SelectMixChannel(STRIP_STEREO_MATRIX, 0, b);
        QCOMPARE(int(listener->GetOn()), 1);
        QCOMPARE(int(listener->GetPre()), 1);
        QCOMPARE(listener->GetOnMode(), cChannelStripControl::kKeyModeSend);
        QCOMPARE(listener->GetPrePostMode(), cChannelStripControl::kKeyModeSend);
        QCOMPARE(listener->GetFaderGain(), f.Fader(0x7000));
        // Send changes from the mixer follow on the keys and the fader.
        Deliver(strip, UWORD(cMixStrip::P_SEND_LEVEL_FIRST + b), Word(0x6000));
        Deliver(strip, UWORD(cMixStrip::P_SEND_ON_FIRST + b), { 0 });
        QCOMPARE(listener->GetFaderGain(), f.Fader(0x6000));
        QCOMPARE(int(listener->GetOn()), 0);
        // The fader moves the send, not the channel level.
        listener->FaderMoved(0x6800);
        QCOMPARE(strip.GetSendLevel(b), UWORD(0x6800));
        QCOMPARE(strip.GetLevel(), UWORD(0x5000));
        // The on and pre keys switch the send.
        strip.ToggleSendOn();
        QVERIFY(strip.GetSendOn(b));
        strip.TogglePreOfSelectedMix();
        QVERIFY(!strip.GetSendPre(b));
        QCOMPARE(int(listener->GetPre()), 0);

        // Sends on rotaries for that matrix: the fader keeps the channel level.
        f.SetMatrixSendsOnRotaries(true);
        strip.SendOnRotariesChanged(STRIP_STEREO_MATRIX, 0);
        QCOMPARE(listener->GetFaderGain(), f.Fader(0x5000));
        // The new send level is stored but must not move the fader, which now belongs to the
        // channel level. The next fader move confirms the reverse: the level follows and the send
        // keeps 0x7400.
        Deliver(strip, UWORD(cMixStrip::P_SEND_LEVEL_FIRST + b), Word(0x7400));
        QCOMPARE(listener->GetFaderGain(), f.Fader(0x5000));
        listener->FaderMoved(0x4000);
        QCOMPARE(strip.GetLevel(), UWORD(0x4000));
        QCOMPARE(strip.GetSendLevel(b), UWORD(0x7400));
        // A listener connecting now is shown the same.
        auto late = std::make_unique<cChannelListener>(f.mRig.Bank(BANK_LEFT), 9, 9, &f.mRig.mStripHardware, 51, nullptr);
        strip.Connect(late.get());
        QCOMPARE(late->GetFaderGain(), f.Fader(0x4000));
        QCOMPARE(int(late->GetOn()), 1);
    }

    // The parameter column is the strip's own assignment flag for the selected target. DCAs have
    // consecutive flags, so DCA 4 with index 3 is P_DCA_FIRST + 3.
    void assignmentSelections_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("parameter");
        QTest::newRow("DCA 4") << int(STRIP_DCA) << 3 << int(cChannelStripControl::P_DCA_FIRST + 3);
        QTest::newRow("wedge") << int(STRIP_MONO_WEDGE) << 0 << int(cChannelStripControl::P_WEDGE);
        QTest::newRow("IEM") << int(STRIP_STEREO_IEM) << 0 << int(cChannelStripControl::P_IEM);
    }
    // A DCA or monitor selection offers only an assignment, not a level. So the on key takes the
    // send mode, the pre key has no function, and the fader stays on the channel level.
    void assignmentSelections()
    {
        QFETCH(int, type);
        QFETCH(int, index);
        QFETCH(int, parameter);
        sViewFixture f;
        cTestMixStrip strip("Test Mix Strip", STRIP_MONO_GROUP, 0, &f.mMapper, &f.Manager());
        Deliver(strip, cMixStrip::P_LEVEL, Word(0x5000));
        Deliver(strip, UWORD(parameter), { 1 });
        auto listener = f.MakeListener();
        strip.Connect(listener.get());
        strip.SelectMixChannel(eChannelStripType(type), UBYTE(index), UBYTE(index));
        QCOMPARE(int(listener->GetOn()), 1);
        QCOMPARE(listener->GetOnMode(), cChannelStripControl::kKeyModeSend);
        QCOMPARE(int(listener->GetPre()), 0);
        QCOMPARE(listener->GetPrePostMode(), cChannelStripControl::kKeyModeNone);
        QCOMPARE(listener->GetFaderGain(), f.Fader(0x5000));
        Deliver(strip, UWORD(parameter), { 0 });
        QCOMPARE(int(listener->GetOn()), 0);
        // The on key toggles the assignment (the manager grants every permission).
        strip.ToggleMonitorOrDCAAssignment();
        QCOMPARE(int(listener->GetOn()), 1);
    }

    // Uses one compressor value and one send level to tell modes 4 and 5 apart, first on the
    // rotary values and ranges and then on the lower display, which follows only the rotary
    // function currently in use.
    void customRotaryModes()
    {
        sViewFixture f;
        cTestMixStrip strip("Test Mix Strip", STRIP_MONO_AUX, 1, &f.mMapper, &f.Manager());
        const UBYTE b = f.MatrixBus();
        Deliver(strip, cMixStrip::P_COMPRESSOR, Word(0x7200));
        Deliver(strip, UWORD(cMixStrip::P_SEND_LEVEL_FIRST + b), Word(0x7A37));
        auto listener = f.MakeListener();
        strip.Connect(listener.get());
        f.SetCustomMode(CUSTOM_ROTARY_1, CUSTOM_ROTARY_MODE_4);
        f.SetCustomMode(CUSTOM_ROTARY_2, CUSTOM_ROTARY_MODE_5);
        // The manager holds the new mode, but an already connected strip fills the listener's
        // rotary only when told. The range comes with it: 0x5200 at the lower end for the
        // compressor and 0x8A00 at the upper end for a send level.
        strip.CustomRotaryModeChanged(CUSTOM_ROTARY_1);
        strip.CustomRotaryModeChanged(CUSTOM_ROTARY_2);
        QCOMPARE(listener->GetCustomRotaryValue(CUSTOM_ROTARY_1), UWORD(0x7200));
        QCOMPARE(listener->GetCustomRotaryRangeLower(CUSTOM_ROTARY_1), UWORD(0x5200));
        QCOMPARE(listener->GetCustomRotaryRangeUpper(CUSTOM_ROTARY_2), UWORD(0x8A00));
        QVERIFY(listener->GetCustomRotaryRangeLevelType(CUSTOM_ROTARY_2));

        // Mode 4 on the rotaries: the compressor threshold, type 5.
        f.SetRotaryFunction(ROTARY_FUNCTION_CUSTOM_1);
        strip.RotaryFunctionChanged();
        // The expected position is worked out with the same function the strip's display is
        // compared against. The last argument is false for an ordinary value and true for a level,
        // matching the level type the listener reports for mode 5.
        const auto compressor = std::make_pair(LOWER_DISPLAY_COMPRESSOR,
                                               int(cChannelStripControl::GetLowerDisplayPosition(0x5200, 0x9200, 0x7200, false)));
        QCOMPARE(f.Lower(), compressor);
        listener->CustomRotaryMoved(CUSTOM_ROTARY_1, 0x8000);
        QCOMPARE(strip.GetCompressorValue(), UWORD(0x8000));

        // Mode 5 while an aux is shown: a blank display; a move changes nothing.
        f.SetRotaryFunction(ROTARY_FUNCTION_CUSTOM_2);
        // Mode 5 needs a selected mix that this strip can send to. An aux strip has no send to
        // another aux, so there is nothing to show or move.
        strip.SelectMixChannel(STRIP_MONO_AUX, 0, 4);
        QCOMPARE(f.Lower().first, LOWER_DISPLAY_BLANK);
        listener->CustomRotaryMoved(CUSTOM_ROTARY_2, 0x6000);
        // Looks at every bus, so a move that landed on the wrong send would be caught. Only the
        // matrix send holds a value, the one delivered at the start.
        for (UBYTE bus = 0; bus < cMixStrip::kNumberOfBuses; ++bus)
            QCOMPARE(strip.GetSendLevel(bus), UWORD(bus == b ? 0x7A37 : 0));

        // With the matrix selected: the coarse send level, type 4; a move sets the send and the fader.
        strip.SelectMixChannel(STRIP_STEREO_MATRIX, 0, b);
        const auto send = std::make_pair(LOWER_DISPLAY_SEND_LEVEL,
                                         int(cChannelStripControl::GetLowerDisplayPosition(0x5800, 0x8A00, 0x7A37, true)));
        QCOMPARE(f.Lower(), send);
        QCOMPARE(listener->GetCustomRotaryValue(CUSTOM_ROTARY_2), UWORD(0x7A37));
        // While the matrix is selected, the send level is also what the fader shows, so one rotary
        // move has to update the stored send, the fader and the ring.
        listener->CustomRotaryMoved(CUSTOM_ROTARY_2, 0x6000);
        QCOMPARE(strip.GetSendLevel(b), UWORD(0x6000));
        QCOMPARE(listener->GetFaderGain(), f.Fader(0x6000));
        QCOMPARE(f.Lower().second, int(cChannelStripControl::GetLowerDisplayPosition(0x5800, 0x8A00, 0x6000, true)));
        // Changing the mode to 5 while the function is gain leaves the gain display.
        f.SetRotaryFunction(ROTARY_FUNCTION_GAIN);
        strip.RotaryFunctionChanged();
        // Takes whatever the gain function drew and checks that it survives. Rotary 2's mode
        // changes here while the function is not custom 2, so the display must not be redrawn for
        // it.
        const auto gain = f.Lower();
        strip.CustomRotaryModeChanged(CUSTOM_ROTARY_2);
        QCOMPARE(f.Lower(), gain);
    }

    // The permission depends on the kind of strip: a stereo group's gain needs the preamp
    // permission, a mono aux's the external input one. Both rows use the same kind of source, so
    // the difference lies in the strip alone.
    void gainMoveNeedsPermission_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("table");
        QTest::addColumn<int>("entries");
        QTest::addColumn<int>("permission");
        QTest::newRow("stereo group: preamp") << int(STRIP_STEREO_GROUP) << 11 << 10 << int(PERMISSION_PREAMP);
        QTest::newRow("mono aux: external input") << int(STRIP_MONO_AUX) << 12 << 20 << int(PERMISSION_EXT_IP);
    }
    void gainMoveNeedsPermission()
    {
        QFETCH(int, type);
        QFETCH(int, table);
        QFETCH(int, entries);
        QFETCH(int, permission);
        sViewFixture f;
        cTestMixStrip strip("Test Mix Strip", eChannelStripType(type), 0, &f.mMapper, &f.Manager());
        Patch(f.mMapper, UBYTE(table), entries, 0, SOURCE_LOCAL_INPUTS, 0);
        strip.CreatePreAmpAssignments(false);
        QVERIFY(strip.HasPreamp());
        // Refused first and allowed afterwards with the same move, so the two results differ only
        // through the permission. The refused move must neither store a gain nor draw a ring.
        f.mRig.mDenied.insert(eUserPermissions(permission));
        auto listener = f.MakeListener();
        strip.Connect(listener.get());
        listener->GainRotaryMoved(0x9000);
        QCOMPARE(strip.GetGain(), UWORD(0));
        QCOMPARE(f.Lower().first, LOWER_DISPLAY_BLANK);
        f.mRig.mDenied.clear();
        listener->GainRotaryMoved(0x9000);
        QCOMPARE(strip.GetGain(), UWORD(0x9000));
        // A preamp's ring runs from 0x8500 to 0xBC00. The trim ring in
        // connectShowsTheRotaryFunction has another range and another display type.
        QCOMPARE(f.Lower(), std::make_pair(LOWER_DISPLAY_PREAMP_GAIN,
                                           int(cChannelStripControl::GetLowerDisplayPosition(0x8500, 0xBC00, 0x9000, false))));
        // No source patched: nothing to control, a blank display on a gain arriving.
        strip.SourcePatchChanged(strip.GetChannelIndex(), true);
        Patch(f.mMapper, UBYTE(table), entries, 0, SOURCE_MUTED_CHANNEL, 0);
        strip.SourcePatchChanged(strip.GetChannelIndex(), false);
        QCOMPARE(f.Lower().first, LOWER_DISPLAY_BLANK);
        // The strip still stores an arriving gain and hands it to the listener's rotary value.
        // Only the ring stays blank, since there is no source whose gain it could stand for.
        Deliver(strip, cMixStrip::P_GAIN, Word(0x8000));
        QCOMPARE(f.Lower().first, LOWER_DISPLAY_BLANK);
        QCOMPARE(listener->GetGainValue(), UWORD(0x8000));
    }

    // Covers what main and matrix strips do differently from the common mix strip: which pan they
    // show, and what the keys of a matrix do while it is itself the selected mix.
    void mainAndMatrixStrips()
    {
        sViewFixture f;
        cStripMainChannel stereo("Surface Strip, Mix Channel Main 01", STRIP_MAIN_LR, 0, &f.Manager(),
                                 cDiscovery::Instance()->GetDiscoveryObject(), &f.mMapper);
        cStripMainChannel mono("Surface Strip, Mix Channel Main 02", STRIP_MAIN_MC, 2, &f.Manager(),
                               cDiscovery::Instance()->GetDiscoveryObject(), &f.mMapper);
        cStripMatrixChannel matrix("Surface Strip, Mix Channel Stereo Matrix 01", STRIP_STEREO_MATRIX, 0, &f.Manager(),
                                   cDiscovery::Instance()->GetDiscoveryObject(), &f.mMapper);
        const UBYTE b = f.MatrixBus();
        // The balance and the matrix send pan get different values, 30 and 50, so the number
        // returned shows which of them the strip picked.
        Deliver(stereo, cStripMainChannel::P_BALANCE, Word(30));
        Deliver(stereo, UWORD(cMixStrip::P_SEND_PAN_FIRST + b), Word(50));
        UWORD pan = 0;
        // GetShownPan returns false when there is nothing to show and otherwise fills its
        // argument. The mono main has no balance, and a send to a mono matrix has no pan, so both
        // give false.
        QVERIFY(stereo.GetShownPan(pan) && pan == 30);
        QVERIFY(!mono.GetShownPan(pan));
        stereo.SelectMixChannel(STRIP_MONO_MATRIX, 0, 0);
        QVERIFY(!stereo.GetShownPan(pan));
        stereo.SelectMixChannel(STRIP_STEREO_MATRIX, 0, b);
        QVERIFY(stereo.GetShownPan(pan) && pan == 50);

        // The main's pre key with no mix selected is reported.
        cReportCapture reports;
        // With no selection the pre key has no send to act on, and the strip reports it. The
        // capture is made first so that the report is caught.
        mono.SelectMixChannel(STRIP_NONE, 0, 0);
        mono.TogglePre();
        QVERIFY(reports.HasError("Invalid Current Mix Type"));

        // A matrix ignores matrix sends, stores its feeding mixes, and its own keys switch them all.
        Deliver(matrix, UWORD(cMixStrip::P_SEND_LEVEL_FIRST + 2), Word(0x7000));
        QCOMPARE(matrix.GetSendLevel(2), UWORD(0));
        auto listener = f.MakeListener();
        matrix.SelectMixChannel(STRIP_STEREO_MATRIX, 0, b);
        matrix.Connect(listener.get());
        // The listener is given 11 as a marker. The pan message after it must neither be stored
        // nor redrawn, and an unchanged 11 proves the second part.
        listener->SetPanValue(11);
        Deliver(matrix, UWORD(cMixStrip::P_SEND_PAN_FIRST + b), Word(50));
        QCOMPARE(matrix.GetSendPan(b), UWORD(0));
        QCOMPARE(listener->GetPanValue(), UWORD(11));
        // The feeding mixes are the buses below the first matrix. With the bus layout of sFixture
        // that would be 13 - 1 = 12: stereo matrix 0 starts on 13, after one mono matrix.
        const UBYTE feeding = matrix.GetNumberOfFeedingMixes();
        // Every mix bus below the first matrix feeds it.
        QCOMPARE(int(feeding), int(b) - f.Configuration().mNumberOfMonoMatrices);
        Deliver(matrix, cStripMatrixChannel::P_FEED_ON_FIRST + 1, { 1 });
        QVERIFY(matrix.GetFeedOn(1));
        matrix.SelectMixChannel(STRIP_STEREO_MATRIX, 0, b);
        // The key acts on all feeding mixes at once. If at least one is on, it switches all of
        // them off; if none is, it switches all of them on. Feed 1 alone was on, so the first
        // press clears and the second sets every feed.
        matrix.MixSwitchPressed(nullptr);
        for (UBYTE j = 0; j < feeding; ++j)
            QVERIFY(!matrix.GetFeedOn(j));
        matrix.MixSwitchPressed(nullptr);
        for (UBYTE j = 0; j < feeding; ++j)
            QVERIFY(matrix.GetFeedOn(j));
        matrix.TogglePre();
        for (UBYTE j = 0; j < feeding; ++j)
            QVERIFY(matrix.GetFeedPre(j));
        // Without "Channel Routing" nothing changes.
        f.mRig.mDenied.insert(PERMISSION_CHANNEL_ROUTING);
        matrix.MixSwitchPressed(nullptr);
        QVERIFY(matrix.GetFeedOn(0));
    }

    // Selecting a channel turns the aux strip round: its fader, on key and pan then show that
    // channel's send into the aux. A stereo aux is used so that there is a pan to show.
    void auxShowsTheSelectedChannelsSend()
    {
        sViewFixture f;
        cStripAuxChannel aux("Surface Strip, Mix Channel Stereo Aux 01", STRIP_STEREO_AUX, 0, &f.Manager(),
                             cDiscovery::Instance()->GetDiscoveryObject(), &f.mMapper, false);
        cStripAuxChannel fx("Surface Strip, FX Send Mono Channel 01", STRIP_MONO_FX_SEND, 0, &f.Manager(),
                            cDiscovery::Instance()->GetDiscoveryObject(), &f.mMapper, true);
        Deliver(aux, cMixStrip::P_LEVEL, Word(0x5000));
        // The aux keeps one entry per input in each table, so offset 5 is the input with index 5,
        // the one selected below.
        Deliver(aux, UWORD(cStripAuxChannel::P_INPUT_ON + 5), { 1 });
        Deliver(aux, UWORD(cStripAuxChannel::P_INPUT_LEVEL + 5), Word(0x7000));
        Deliver(aux, UWORD(cStripAuxChannel::P_INPUT_PAN + 5), Word(20));
        Deliver(fx, cMixStrip::P_LEVEL, Word(0x5000));
        auto listener = f.MakeListener();
        auto fxListener = std::make_unique<cChannelListener>(f.mRig.Bank(BANK_LEFT), 9, 9, &f.mRig.mStripHardware, 51,
                                                             nullptr);
        aux.Connect(listener.get());
        fx.Connect(fxListener.get());

        aux.SelectMixChannel(STRIP_INPUT, 5, 5);
        QCOMPARE(listener->GetFaderGain(), f.Fader(0x7000));
        QCOMPARE(int(listener->GetOn()), 1);
        QCOMPARE(listener->GetOnMode(), cChannelStripControl::kKeyModeSend);
        QCOMPARE(listener->GetPanValue(), UWORD(20));
        // The input's send follows on the fader; the fader moves the send.
        Deliver(aux, UWORD(cStripAuxChannel::P_INPUT_LEVEL + 5), Word(0x6000));
        QCOMPARE(listener->GetFaderGain(), f.Fader(0x6000));
        listener->FaderMoved(0x6800);
        QCOMPARE(aux.GetInputSendLevel(5), UWORD(0x6800));
        QCOMPARE(aux.GetLevel(), UWORD(0x5000));
        // The pan rotary edits the selected input's send, as the fader does. The aux's own level
        // stayed at 0x5000 through the fader move above.
        listener->PanRotaryMoved(50);
        QCOMPARE(aux.GetInputSendPan(5), UWORD(50));
        // Another input's send changes nothing shown.
        const UWORD shown = listener->GetFaderGain();
        // Input 6 is not selected. Its new level may be stored but must not reach the fader, so
        // the value shown before is kept for comparison.
        Deliver(aux, UWORD(cStripAuxChannel::P_INPUT_LEVEL + 6), Word(0x4000));
        QCOMPARE(listener->GetFaderGain(), shown);

        // An FX send ignores a selected group: it shows its own level.
        fx.SelectMixChannel(STRIP_STEREO_GROUP, 0, 0);
        QCOMPARE(fxListener->GetFaderGain(), f.Fader(0x5000));
        QCOMPARE(fxListener->GetOnMode(), cChannelStripControl::kKeyModeNone);
        // No send level was delivered to the FX send for input 5, and its own level is 0x5000, so
        // the value 0x8001 shows that the fader has left the strip's own level.
        fx.SelectMixChannel(STRIP_INPUT, 5, 5);
        QCOMPARE(fxListener->GetFaderGain(), f.Fader(0x8001));
        // Back on an aux: the channel level again.
        aux.SelectMixChannel(STRIP_MONO_AUX, 0, 2);
        QCOMPARE(listener->GetFaderGain(), f.Fader(0x5000));
        QCOMPARE(int(listener->GetOn()), 0);
    }

    // Goes through everything a group strip shows for the various selections: an input's
    // assignment, its own send to an aux, the custom rotaries, and finally its own mix, where the
    // on key acts on all inputs.
    void groupKeysAndAuxSends()
    {
        sViewFixture f;
        cStripGroupChannel group("Surface Strip, Mix Channel Stereo Group 01", STRIP_STEREO_GROUP, 0, &f.Manager(),
                                 cDiscovery::Instance()->GetDiscoveryObject(), &f.mMapper);
        const sMixerConfigurationSettings& c = f.Configuration();
        // The group stores its aux sends by output bus, but a selection names the aux by send bus,
        // which counts the FX sends too. With one stereo group and four mono FX sends, mono aux 0
        // has output bus 2 and send bus 0 + 2 + 4 = 6. The strip has to convert between the two.
        const UBYTE auxBus = c.GetNumberOfMixChannel(STRIP_MONO_AUX, 0);
        const UBYTE auxSend = UBYTE(c.mNumberOfMonoGroups + 2 * c.mNumberOfStereoGroups + c.mNumberOfMonoFXSends);
        Deliver(group, cMixStrip::P_LEVEL, Word(0x5000));
        Deliver(group, cMixStrip::P_PAN, Word(30));
        Deliver(group, UWORD(cStripGroupChannel::P_INPUT_ASSIGN + 7), { 1 });
        Deliver(group, UWORD(cStripGroupChannel::P_AUX_LEVEL + auxBus), Word(0x7000));
        Deliver(group, UWORD(cStripGroupChannel::P_AUX_ON + auxBus), { 1 });
        auto listener = f.MakeListener();
        group.Connect(listener.get());

        // An input selected: the on key shows and switches its assignment; the group pan shows.
        group.SelectMixChannel(STRIP_INPUT, 7, 7);
        QCOMPARE(int(listener->GetOn()), 1);
        QCOMPARE(listener->GetPanValue(), UWORD(30));
        group.MixSwitchPressed(nullptr);
        QVERIFY(!group.GetInputAssign(7));
        QCOMPARE(int(listener->GetOn()), 0);

        // An aux selected: its send on the keys and the fader, moved by the fader and mode 5.
        group.SelectMixChannel(STRIP_MONO_AUX, 0, auxSend);
        QCOMPARE(int(listener->GetOn()), 1);
        QCOMPARE(listener->GetFaderGain(), f.Fader(0x7000));
        listener->FaderMoved(0x6000);
        QCOMPARE(group.GetAuxSendLevel(auxBus), UWORD(0x6000));
        QCOMPARE(group.GetLevel(), UWORD(0x5000));
        group.TogglePre();
        QVERIFY(group.GetAuxSendPre(auxBus));
        // Sends on rotaries for that aux: the fader keeps the group level, a mode-5 rotary the send.
        Deliver(f.Manager().GetSendOnRotariesManager(), 0, { 1 });
        group.SendOnRotariesChanged(STRIP_MONO_AUX, 0);
        QCOMPARE(listener->GetFaderGain(), f.Fader(0x5000));
        f.SetCustomMode(CUSTOM_ROTARY_1, CUSTOM_ROTARY_MODE_5);
        // The mode was just set on the manager without telling the strip, and the move still
        // reaches the send: the strip asks for the mode when the rotary moves.
        listener->CustomRotaryMoved(CUSTOM_ROTARY_1, 0x6400);
        QCOMPARE(group.GetAuxSendLevel(auxBus), UWORD(0x6400));
        QCOMPARE(listener->GetFaderGain(), f.Fader(0x5000));
        UWORD pan = 0;
        QVERIFY(!group.GetShownPan(pan));

        // Mode 2 on the aux's key: the group's send to it, following and moving it.
        auto setKey = [&](eChannelStripType type) {
            cVXNetMessage key = vxtest::MakeMessage(f.Manager().GetHandle(),
                                                    UWORD(MethodOf(cParameterIndex(cBankSwitcherManager::P_CUSTOM_ROTARY_2))),
                                                    { CUSTOM_ROTARY_MODE_CHANNEL, UBYTE(type), 0 });
            f.Manager().EntrypointMessage(key);
            group.CustomRotaryModeChanged(CUSTOM_ROTARY_2);
        };
        setKey(STRIP_MONO_AUX);
        QCOMPARE(listener->GetCustomRotaryValue(CUSTOM_ROTARY_2), UWORD(0x6400));
        // Rotary 1 in mode 5 and rotary 2 in channel mode now point at the same send. A change
        // from the mixer, and a move of either rotary, has to appear on both.
        Deliver(group, UWORD(cStripGroupChannel::P_AUX_LEVEL + auxBus), Word(0x6600));
        QCOMPARE(listener->GetCustomRotaryValue(CUSTOM_ROTARY_2), UWORD(0x6600));
        QCOMPARE(listener->GetCustomRotaryValue(CUSTOM_ROTARY_1), UWORD(0x6600));
        listener->CustomRotaryMoved(CUSTOM_ROTARY_2, 0x6200);
        QCOMPARE(group.GetAuxSendLevel(auxBus), UWORD(0x6200));
        QCOMPARE(listener->GetCustomRotaryValue(CUSTOM_ROTARY_1), UWORD(0x6200));
        // A key that is not an aux: blank, and a move changes nothing.
        f.SetRotaryFunction(ROTARY_FUNCTION_CUSTOM_2);
        setKey(STRIP_MONO_FX_SEND);
        QCOMPARE(f.Lower().first, LOWER_DISPLAY_BLANK);
        listener->CustomRotaryMoved(CUSTOM_ROTARY_2, 0x7000);
        QCOMPARE(group.GetAuxSendLevel(auxBus), UWORD(0x6200));
        f.SetRotaryFunction(ROTARY_FUNCTION_GAIN);

        // Its own mix: the on key assigns every input, then removes them all.
        group.SelectMixChannel(STRIP_STEREO_GROUP, 0, group.GetChannelIndex());
        group.MixSwitchPressed(nullptr);
        for (UBYTE i = 0; i < cStripGroupChannel::kInputs; ++i)
            QVERIFY(group.GetInputAssign(i));
        group.MixSwitchPressed(nullptr);
        for (UBYTE i = 0; i < cStripGroupChannel::kInputs; ++i)
            QVERIFY(!group.GetInputAssign(i));
        // Without "Channel Routing" nothing changes.
        f.mRig.mDenied.insert(PERMISSION_CHANNEL_ROUTING);
        group.MixSwitchPressed(nullptr);
        QVERIFY(!group.GetInputAssign(0));
    }

    void inputSourceText_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("number");
        QTest::addColumn<QByteArray>("text");
        // Source numbers start at 0, the printed ones at a position that depends on the source.
        // Remote 25 gives E-2, counted from 24, and 35 gives e-4. The row for 41 is there because
        // the count then resumes: it is E-10, not the E-18 that plain counting from 24 would give.
        QTest::newRow("local 2") << int(SOURCE_LOCAL_INPUTS) << 2 << QByteArray("L-43");
        QTest::newRow("USB playback") << int(SOURCE_LOCAL_INPUTS) << 46 << QByteArray("USB");
        QTest::newRow("stage box 4") << int(SOURCE_REMOTE_INPUTS) << 3 << QByteArray("S-4");
        QTest::newRow("expander 25") << int(SOURCE_REMOTE_INPUTS) << 25 << QByteArray("E-2");
        QTest::newRow("expander 35") << int(SOURCE_REMOTE_INPUTS) << 35 << QByteArray("e-4");
        QTest::newRow("expander 41") << int(SOURCE_REMOTE_INPUTS) << 41 << QByteArray("E-10");
        QTest::newRow("option card") << int(SOURCE_IO_PORT_INPUTS) << 0 << QByteArray("P-1");
        // A stereo group has two outputs, so outputs 2 and 3 both belong to group 2. The FX unit
        // row works alike: output 17 is still unit 3.
        QTest::newRow("stereo group") << int(SOURCE_STEREO_GROUP_OUTPUTS) << 3 << QByteArray("sGp2");
        QTest::newRow("mono matrix") << int(SOURCE_MONO_MATRIX_OUTPUTS) << 4 << QByteArray("Mx5");
        QTest::newRow("main right") << int(SOURCE_MAIN_OUTPUTS) << 1 << QByteArray("R");
        QTest::newRow("centre main") << int(SOURCE_MAIN_OUTPUTS) << 2 << QByteArray("M/C");
        QTest::newRow("signal generator") << int(SOURCE_UTILITY_OUTPUTS) << 9 << QByteArray("SigGn");
        // Five blanks are deliberate text, not the "NotAs" of an input without a source.
        QTest::newRow("talkback") << int(SOURCE_UTILITY_OUTPUTS) << 7 << QByteArray("     ");
        QTest::newRow("nothing") << int(SOURCE_MUTED_CHANNEL) << 0 << QByteArray("NotAs");
        QTest::newRow("FX unit 3") << int(SOURCE_FX_UNIT_OUTPUTS) << 17 << QByteArray("FX-3");
    }
    // An input's label tells where it comes from, so it needs only its own entry in table 0; entry
    // 4 is the input built here. Mix strips work the other way and search the output tables for
    // their mix.
    void inputSourceText()
    {
        QFETCH(int, type);
        QFETCH(int, number);
        QFETCH(QByteArray, text);
        sViewFixture f;
        cStripInputChannel input("Surface Strip, Input Channel 05", 4, &f.Manager(),
                                 cDiscovery::Instance()->GetDiscoveryObject(), &f.mMapper);
        Patch(f.mMapper, 0, 48, 4, UBYTE(type), UBYTE(number));
        input.UpdateSourceLabel();
        QCOMPARE(QByteArray(input.GetSourceLabel()), text);
    }

    // Covers the input's custom modes: 1 for the direct output, 3 for the high-pass filter, the
    // channel mode for one fixed send, and 5 for the send to whatever mix is selected.
    void inputCustomRotaries()
    {
        sViewFixture f;
        cStripInputChannel input("Surface Strip, Input Channel 05", 4, &f.Manager(),
                                 cDiscovery::Instance()->GetDiscoveryObject(), &f.mMapper);
        const sMixerConfigurationSettings& c = f.Configuration();
        // Inputs store their sends by send bus, so this number serves both for the parameter
        // offset and for the selection. A group needs two different numbers for the same aux.
        const UBYTE auxSend = c.GetBusNumberForMix(STRIP_MONO_AUX, 0);
        Deliver(input, cStripInputChannel::P_DIRECT_OUTPUT, Word(0x7000));
        Deliver(input, cStripInputChannel::P_HIGH_PASS, Word(20000));
        Deliver(input, UWORD(cSendBusStrip::P_SEND_LEVEL_FIRST + auxSend), Word(0x6000));
        f.SetCustomMode(CUSTOM_ROTARY_1, CUSTOM_ROTARY_MODE_1);
        f.SetCustomMode(CUSTOM_ROTARY_2, CUSTOM_ROTARY_MODE_3);
        f.SetRotaryFunction(ROTARY_FUNCTION_CUSTOM_2);
        auto listener = f.MakeListener();
        // Modes and function were set before the listener connects, so connecting alone has to
        // fill both rotaries and draw the ring. No change notification is sent.
        input.Connect(listener.get());
        QCOMPARE(listener->GetCustomRotaryValue(CUSTOM_ROTARY_1), UWORD(0x7000));
        QCOMPARE(listener->GetCustomRotaryRangeLower(CUSTOM_ROTARY_1), UWORD(0x5800));
        QCOMPARE(listener->GetCustomRotaryValue(CUSTOM_ROTARY_2), UWORD(20000));
        QCOMPARE(listener->GetCustomRotaryRangeUpper(CUSTOM_ROTARY_2), cStripInputChannel::kHighPassUpper);
        // The high-pass filter is drawn with the same display type as the compressor, only with
        // its own range, so the type alone does not tell which value is on the ring.
        QCOMPARE(f.Lower(), std::make_pair(LOWER_DISPLAY_COMPRESSOR,
                                           int(cChannelStripControl::GetLowerDisplayPosition(
                                               cStripInputChannel::kHighPassLower, cStripInputChannel::kHighPassUpper,
                                               20000, false))));
        // A new direct output level reaches the mode-1 rotary.
        Deliver(input, cStripInputChannel::P_DIRECT_OUTPUT, Word(0x7400));
        QCOMPARE(listener->GetCustomRotaryValue(CUSTOM_ROTARY_1), UWORD(0x7400));

        // Mode 2 on the first mono aux: its send level, moved by the rotary.
        cVXNetMessage key = vxtest::MakeMessage(f.Manager().GetHandle(),
                                                UWORD(MethodOf(cParameterIndex(cBankSwitcherManager::P_CUSTOM_ROTARY_1))),
                                                { CUSTOM_ROTARY_MODE_CHANNEL, STRIP_MONO_AUX, 0 });
        f.Manager().EntrypointMessage(key);
        // Needed because the listener is already connected: the message above changed the manager,
        // and the strip picks up the new target here.
        input.CustomRotaryModeChanged(CUSTOM_ROTARY_1);
        QCOMPARE(listener->GetCustomRotaryValue(CUSTOM_ROTARY_1), UWORD(0x6000));
        listener->CustomRotaryMoved(CUSTOM_ROTARY_1, 0x6500);
        QCOMPARE(input.GetSendLevel(auxSend), UWORD(0x6500));

        // Mode 5: the send to a selected aux, blank for another selection.
        f.SetCustomMode(CUSTOM_ROTARY_2, CUSTOM_ROTARY_MODE_5);
        // An input cannot send to another input, so mode 5 has no target. The ring goes blank and
        // the move that follows must leave the aux send at 0x6500.
        input.SelectMixChannel(STRIP_INPUT, 0, 0);
        QCOMPARE(f.Lower().first, LOWER_DISPLAY_BLANK);
        listener->CustomRotaryMoved(CUSTOM_ROTARY_2, 0x7000);
        QCOMPARE(input.GetSendLevel(auxSend), UWORD(0x6500));
        input.SelectMixChannel(STRIP_MONO_AUX, 0, auxSend);
        QCOMPARE(f.Lower().first, LOWER_DISPLAY_SEND_LEVEL);
        QCOMPARE(listener->GetCustomRotaryValue(CUSTOM_ROTARY_2), UWORD(0x6500));
        // The aux is the selected mix, so the rotary and the fader show the same send, and moving
        // one has to carry the other along.
        listener->CustomRotaryMoved(CUSTOM_ROTARY_2, 0x7000);
        QCOMPARE(input.GetSendLevel(auxSend), UWORD(0x7000));
        QCOMPARE(listener->GetFaderGain(), f.Fader(0x7000));
    }

    // An FX return shares the send tables with an input but has no direct output, so the same mode
    // can be blank on one strip and live on the other.
    void fxReturnCustomRotaries()
    {
        sViewFixture f;
        cStripFXReturnChannel fxReturn("Surface Strip, FX Return Channel 01", 0, &f.Manager(),
                                       cDiscovery::Instance()->GetDiscoveryObject());
        const UBYTE auxSend = f.Configuration().GetBusNumberForMix(STRIP_MONO_AUX, 0);
        Deliver(fxReturn, UWORD(cSendBusStrip::P_SEND_LEVEL_FIRST + auxSend), Word(0x6000));
        // Mode 1 (an input's direct output) is nothing on an FX return: blank.
        f.SetCustomMode(CUSTOM_ROTARY_1, CUSTOM_ROTARY_MODE_1);
        f.SetCustomMode(CUSTOM_ROTARY_2, CUSTOM_ROTARY_MODE_5);
        f.SetRotaryFunction(ROTARY_FUNCTION_CUSTOM_1);
        auto listener = f.MakeListener();
        // Draws something on the ring before connecting. The blank display afterwards can then
        // only come from the strip, not from a ring that was never touched.
        listener->SetLowerDisplay(LOWER_DISPLAY_PAN, 9);
        fxReturn.Connect(listener.get());
        QCOMPARE(f.Lower().first, LOWER_DISPLAY_BLANK);
        // Mode 5 with the aux selected: its send, moved by the rotary.
        f.SetRotaryFunction(ROTARY_FUNCTION_CUSTOM_2);
        // The function was changed only in the manager; the selection makes the strip redraw, and
        // by then both the function and the target of mode 5 are known.
        fxReturn.SelectMixChannel(STRIP_MONO_AUX, 0, auxSend);
        QCOMPARE(f.Lower(), std::make_pair(LOWER_DISPLAY_SEND_LEVEL,
                                           int(cChannelStripControl::GetLowerDisplayPosition(0x5800, 0x8A00, 0x6000, true))));
        listener->CustomRotaryMoved(CUSTOM_ROTARY_2, 0x6800);
        QCOMPARE(fxReturn.GetSendLevel(auxSend), UWORD(0x6800));
    }

    // A strip that shows another channel after a bank or layer change: connecting it shows this
    // channel's ring for the gain and pan functions, not the previous channel's.
    void connectShowsTheRotaryFunction_data()
    {
        QTest::addColumn<bool>("input");
        QTest::addColumn<int>("function");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("position");
        // The positions are worked out from the very values the test delivers, 0x8400 for the gain
        // and 60 for the pan. The FX return expects blank at position 0, which also differs from
        // the -1 of a display that was never drawn.
        const int trim = cChannelStripControl::GetLowerDisplayPosition(0x6800, 0x9800, 0x8400, false);
        const int pan = cChannelStripControl::GetLowerDisplayPosition(0, 75, 60, false);
        QTest::newRow("input, gain (trim)") << true << int(ROTARY_FUNCTION_GAIN) << int(LOWER_DISPLAY_TRIM) << trim;
        QTest::newRow("input, pan") << true << int(ROTARY_FUNCTION_PAN) << int(LOWER_DISPLAY_PAN) << pan;
        QTest::newRow("FX return, gain") << false << int(ROTARY_FUNCTION_GAIN) << int(LOWER_DISPLAY_BLANK) << 0;
        QTest::newRow("FX return, pan") << false << int(ROTARY_FUNCTION_PAN) << int(LOWER_DISPLAY_PAN) << pan;
    }
    void connectShowsTheRotaryFunction()
    {
        QFETCH(bool, input);
        QFETCH(int, function);
        QFETCH(int, type);
        QFETCH(int, position);
        sViewFixture f;
        cStageBoxDiscoveryObjectBase* unit = cDiscovery::Instance()->GetDiscoveryObject();
        // Input and FX return meet in this base class, so the checks after the construction can be
        // shared by both.
        std::unique_ptr<cSendBusStrip> strip;
        if (input) {
            auto channel = std::make_unique<cStripInputChannel>("Surface Strip, Input Channel 05", 4, &f.Manager(),
                                                                unit, &f.mMapper);
            // An I/O port source has no preamp, so the input's gain is a trim and the ring uses
            // the trim type and range. The patch has to come before ReassignPreAmp, which reads
            // it.
            Patch(f.mMapper, 0, 48, 4, SOURCE_IO_PORT_INPUTS, 0);
            channel->ReassignPreAmp();
            strip = std::move(channel);
        } else {
            strip = std::make_unique<cStripFXReturnChannel>("Surface Strip, FX Return Channel 01", 0, &f.Manager(), unit);
        }
        Deliver(*strip, cChannelStripControl::P_GAIN, Word(0x8400));
        Deliver(*strip, cChannelStripControl::P_PAN, Word(60));
        f.SetRotaryFunction(eChannelRotaryFunction(function));
        auto listener = f.MakeListener();
        // Stands in for the previous channel's ring. If connecting did not redraw, the preamp type
        // at position 9 would still be there.
        listener->SetLowerDisplay(LOWER_DISPLAY_PREAMP_GAIN, 9);
        strip->Connect(listener.get());
        QCOMPARE(f.Lower(), std::make_pair(eLowerDisplayType(type), position));
    }

    // An FX send's master keys reach every send into it: inputs, FX returns and groups.
    void fxSendMasterKeys()
    {
        sViewFixture f;
        cStripAuxChannel fx("Surface Strip, FX Send Mono Channel 01", STRIP_MONO_FX_SEND, 0, &f.Manager(),
                            cDiscovery::Instance()->GetDiscoveryObject(), &f.mMapper, true);
        Deliver(fx, cStripAuxChannel::P_GROUP_ON, { 1 });
        Deliver(fx, cStripAuxChannel::P_INPUT_ON + 3, { 1 });
        // The master behaviour applies only while the FX send itself is the selected mix, so it is
        // selected by its own channel index.
        fx.SelectMixChannel(STRIP_MONO_FX_SEND, 0, fx.GetChannelIndex());
        // One group send and one input send are on, so the first press clears every send and the
        // second sets every send. The last checks read entries that were never switched
        // individually: group bus 2 and input 47.
        fx.MixSwitchPressed(nullptr);
        QCOMPARE(int(fx.GetGroupSendOn(0)), 0);
        QCOMPARE(int(fx.GetInputSendOn(3)), 0);
        fx.MixSwitchPressed(nullptr);
        QCOMPARE(int(fx.GetGroupSendOn(0)), 1);
        QCOMPARE(int(fx.GetGroupSendOn(2)), 1);
        QCOMPARE(int(fx.GetInputSendOn(47)), 1);
    }

    // With the source labels on the name lines, a label that changes with the patching is shown at
    // once on the strips that show the channel.
    void shownSourceLabelFollowsThePatching_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("table");
        QTest::addColumn<int>("entries");
        QTest::addColumn<int>("entry");
        QTest::addColumn<int>("sourceType");
        QTest::addColumn<int>("sourceNumber");
        QTest::addColumn<QByteArray>("label");
        // For a mix, the entry is the output socket and the source number the mix. For the input
        // the entry is the input itself and the source number the remote preamp, so 3 gives S-4.
        QTest::newRow("aux") << int(STRIP_MONO_AUX) << 17 << 64 << 12 << int(SOURCE_MONO_AUX_OUTPUTS) << 0
                             << QByteArray("E-1");
        QTest::newRow("wedge") << int(STRIP_MONO_WEDGE) << 17 << 64 << 25 << int(SOURCE_WEDGE) << 0
                               << QByteArray("M-6");
        QTest::newRow("input") << int(STRIP_INPUT) << 0 << 48 << 4 << int(SOURCE_REMOTE_INPUTS) << 3
                               << QByteArray("S-4");
    }
    // The three kinds work out their labels in different ways, and the test demands the same of
    // each: a changed label appears on the connected strip as part of UpdateSourceLabel.
    void shownSourceLabelFollowsThePatching()
    {
        QFETCH(int, type);
        QFETCH(int, table);
        QFETCH(int, entries);
        QFETCH(int, entry);
        QFETCH(int, sourceType);
        QFETCH(int, sourceNumber);
        QFETCH(QByteArray, label);
        sViewFixture f;
        cStageBoxDiscoveryObjectBase* discovery = cDiscovery::Instance()->GetDiscoveryObject();
        std::unique_ptr<cChannelStripControl> strip;
        if (type == STRIP_INPUT)
            strip = std::make_unique<cStripInputChannel>("Surface Strip, Input Channel 05", 4, &f.Manager(), discovery,
                                                         &f.mMapper);
        else if (type == STRIP_MONO_WEDGE)
            strip = std::make_unique<cStripMonitorChannel>("Surface Strip, Test Monitor", STRIP_MONO_WEDGE,
                                                           &f.Manager(), discovery, &f.mMapper);
        else
            strip = std::make_unique<cTestMixStrip>("Test Mix Strip", eChannelStripType(type), 0, &f.mMapper,
                                                    &f.Manager());
        // Together these two settings put the source label on the name line. The comparison after
        // RefreshDisplayName confirms that before any patch is made.
        Deliver(f.Manager(), cBankSwitcherManager::P_DISPLAY_MODE, { 2 });
        Deliver(f.Manager(), cBankSwitcherManager::P_ALTERNATIVE_VIEW, { 1 });
        auto listener = f.MakeListener();
        strip->Connect(listener.get());
        strip->RefreshDisplayName();
        QCOMPARE(QByteArray(listener->GetStripText().c_str()), QByteArray(strip->GetSourceLabel()));
        Patch(f.mMapper, UBYTE(table), entries, entry, UBYTE(sourceType), UBYTE(sourceNumber));
        // RefreshDisplayName is not called again, so the listener's text can only have changed
        // because the label update passed it on.
        strip->UpdateSourceLabel();
        QCOMPARE(QByteArray(strip->GetSourceLabel()), label);
        QCOMPARE(QByteArray(listener->GetStripText().c_str()), label);
    }

    // The labels follow the same sockets as in sourceLabel. The mono wedge shows the plain socket,
    // and the stereo in-ear monitor adds a slash, except on the USB output.
    void monitorSourceText_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("table");
        QTest::addColumn<int>("entries");
        QTest::addColumn<int>("entry");
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("wedge, remote 4") << int(STRIP_MONO_WEDGE) << 17 << 64 << 3 << QByteArray("S-4");
        QTest::newRow("wedge, remote 25") << int(STRIP_MONO_WEDGE) << 17 << 64 << 25 << QByteArray("M-6");
        QTest::newRow("IEM, remote 4") << int(STRIP_STEREO_IEM) << 17 << 64 << 3 << QByteArray("S-4/");
        QTest::newRow("wedge, local 1") << int(STRIP_MONO_WEDGE) << 1 << 24 << 0 << QByteArray("S-21");
        QTest::newRow("wedge, local 15") << int(STRIP_MONO_WEDGE) << 1 << 24 << 15 << QByteArray("NotAs");
        QTest::newRow("IEM, USB") << int(STRIP_STEREO_IEM) << 1 << 24 << 23 << QByteArray("USB");
    }
    // The monitor is found by its source type in the output tables, and each of the two types has
    // just one source, number 0. Before the patch no socket carries it, so the label starts as
    // "NotAs".
    void monitorSourceText()
    {
        QFETCH(int, type);
        QFETCH(int, table);
        QFETCH(int, entries);
        QFETCH(int, entry);
        QFETCH(QByteArray, text);
        sViewFixture f;
        cStripMonitorChannel monitor("Surface Strip, Test Monitor", eChannelStripType(type), &f.Manager(),
                                     cDiscovery::Instance()->GetDiscoveryObject(), &f.mMapper);
        QCOMPARE(QByteArray(monitor.GetSourceLabel()), QByteArray("NotAs"));
        Patch(f.mMapper, UBYTE(table), entries, entry,
              UBYTE(type == STRIP_MONO_WEDGE ? SOURCE_WEDGE : SOURCE_IEM), 0);
        monitor.UpdateSourceLabel();
        QCOMPARE(QByteArray(monitor.GetSourceLabel()), text);
    }

    // A strip holds 20 send entries, 0 to 19. The setters take the value first and the bus second,
    // which is easy to swap because both are plain numbers.
    void sendTablesAreRangeChecked()
    {
        sFixture f;
        cTestMixStrip strip("Test Mix Strip", STRIP_MONO_GROUP, 0, f.mMapper.get());
        strip.SetSendLevel(0x7000, 12);
        strip.SetSendOn(true, 12);
        QCOMPARE(strip.GetSendLevel(12), UWORD(0x7000));
        QVERIFY(strip.GetSendOn(12));
        cReportCapture reports;
        // Three writes and the two reads below go past the end, and each is reported, which makes
        // the five errors counted. A refused write changes nothing, and a refused read returns 0
        // or false. Bus 255 covers the largest value a byte can hold.
        strip.SetSendLevel(0x1234, 20);
        strip.SetSendOn(true, 255);
        strip.SetSendPan(1, 20);
        QCOMPARE(strip.GetSendLevel(20), UWORD(0));
        QVERIFY(!strip.GetSendOn(200));
        QCOMPARE(reports.Errors().size(), 5);

        // Received send values land in their tables; a short payload is refused.
        auto deliver = [&](UWORD index, const std::vector<UBYTE>& payload) {
            cVXNetMessage message = vxtest::MakeMessage(strip.GetHandle(), UWORD(MethodOf(cParameterIndex(index))), payload);
            strip.EntrypointMessage(message);
        };
        deliver(cMixStrip::P_SEND_LEVEL_FIRST + 19, { 0x12, 0x34 });
        deliver(cMixStrip::P_COMPRESSOR, { 0x60, 0x00 });
        // A pan is a two-byte value, so this one-byte message must be dropped without changing the
        // entry.
        deliver(cMixStrip::P_SEND_PAN_FIRST, { 1 });
        QCOMPARE(strip.GetSendLevel(19), UWORD(0x1234));
        QCOMPARE(strip.GetCompressorValue(), UWORD(0x6000));
        QCOMPARE(strip.GetSendPan(0), UWORD(0));
    }
};

// The class is defined in a source file, so the code moc generates for Q_OBJECT is included at the
// end, where the full class is known.
VX_TEST_CLASS(tst_mixstrip)
} // namespace tst_mixstrip
#include "tst_mixstrip.moc"
