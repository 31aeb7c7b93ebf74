// A peer on the unit's object port (a raw client on loopback that greets and writes, as any host on
// the network could) against the headless unit: levels above the top of the fader, crosspoints,
// trims, preamp gains, monitor, gate, delay and effect values outside their ranges are clamped,
// colours outside the palette and compressor ratios past the table are refused, a flag byte read as
// a bool other than 0 or 1 is on and passed on as 1, over-long payloads are cut, each with one
// report, and no other subscriber ever sees the raw value. What a console itself sends is taken
// without a word. Library changes from the peer, once logged in, are checked row by row, kept to the
// console's own libraries and logged.
#include "console/libraries/librarymanager.h"
#include "editor/remote/greetedpeer.h"
#include "editor/unit/unitprocess.h"
#include "model/audio/inputmixer.h"
#include "net/core/netmethods.h"
#include "support/testregistry.h"

#include <QTest>
#include <algorithm>

namespace tst_peerwrites {

using vxunittest::cUnitProcess;
using vxunittest::WaitUntil;

using cPeer = vxremotetest::cGreetedPeer;

constexpr int kWaitMs = 10000;
constexpr int kLeftBankStrips = 12; // the unit's console

// The left bank's strip assignments as hex: (type, number) for every layer and strip, the numbers
// counting up from `first`.
QByteArray LeftBankAssignments(int type, int first)
{
    QByteArray hex;
    for (int i = 0; i < 4 * kLeftBankStrips; ++i)
        hex += QByteArray::number(type * 256 + (first + i) % 48, 16).rightJustified(4, '0');
    return hex;
}

class tst_PeerWrites : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(mUnit.Start({}));
        // A scene to recall: a recall of a scene not stored is no recall, and nobody is told of it.
        mUnit.Command("store-scene 1");
        QVERIFY(WaitUntil([&] {
            mUnit.Command("scenes");
            return mUnit.WaitForLine(QStringLiteral("SCENES 1"), 200);
        }, kWaitMs));
        mPeer = std::make_unique<cPeer>(mUnit.Port());
    }
    void cleanupTestCase()
    {
        mPeer.reset();
        mUnit.Command("quit");
    }

    void valuesOutsideTheirRangeNeverReachOtherSubscribers_data()
    {
        QTest::addColumn<QByteArray>("object");
        QTest::addColumn<int>("method");
        QTest::addColumn<QByteArray>("written");   // hex
        QTest::addColumn<QByteArray>("passedOn");  // hex; empty: refused
        QTest::addColumn<QByteArray>("following"); // a valid value written next (hex)
        QTest::addColumn<QString>("report");
        const QByteArray mixer = cInputMixer::kObjectName;
        const int fader = cInputMixer::kFaderBase + 3;
        QTest::newRow("fader with a long payload") << mixer << fader << QByteArray("70000000ffff") << QByteArray("7000")
                                                   << QByteArray("8000") << QStringLiteral("takes 2 bytes, got 6; cut");
        // The input mixer reads its flags as bools: any byte but 0 is on, reported when not 1.
        QTest::newRow("mute flag 5") << mixer << int(cInputMixer::kMuteBase + 3) << QByteArray("05") << QByteArray("01")
                                     << QByteArray("00")
                                     << QStringLiteral("Bad conversion to boolean for UBYTE with value 0x5");
        QTest::newRow("mute flag 0xFF") << mixer << int(cInputMixer::kMuteBase + 3) << QByteArray("ff")
                                        << QByteArray("01") << QByteArray("00")
                                        << QStringLiteral("Bad conversion to boolean for UBYTE with value 0xff");
        // A long payload: cut to the level, one report.
        QTest::newRow("fader long and at +128 dB") << mixer << fader << QByteArray("ffff0000") << QByteArray("ffff")
                                                   << QByteArray("7000") << QStringLiteral("takes 2 bytes, got 4; cut");
        QTest::newRow("digital trim mute 2")
            << QByteArray("Digital Attenuator Input Channel 04") << 0x1002 << QByteArray("02") << QByteArray("01")
            << QByteArray("00") << QStringLiteral("Bad conversion to boolean for UBYTE with value 0x2");
        // Processing blocks.
        QTest::newRow("gate in 0xFF") << QByteArray("Gate, Input Channel 02") << 0x1005 << QByteArray("ff")
                                      << QByteArray("01") << QByteArray("00")
                                      << QStringLiteral("Bad conversion to boolean for UBYTE with value 0xff");
        QTest::newRow("compressor ratio") << QByteArray("Compressor, Input Channel 02") << 0x1002 << QByteArray("ff00")
                                          << QByteArray() << QByteArray("1000")
                                          << QStringLiteral("value 65280 for parameter 0x1002 outside 0 to 10495; dropped");
        QTest::newRow("input delay") << QByteArray("Delay, Input Channel 02") << 0x1000 << QByteArray("ffff")
                                     << QByteArray("0ffe") << QByteArray("0030")
                                     << QStringLiteral("value 65535 for parameter 0x1000 outside 0 to 4094; set to 4094");
        QTest::newRow("insert bypass 5") << QByteArray("Insert, Input Channel 02") << 0x1001 << QByteArray("05")
                                         << QByteArray("01") << QByteArray("00")
                                         << QStringLiteral("Bad conversion to boolean for UBYTE with value 0x5");
        const QByteArray hpfFace = "Highpass Filter Input Channel 06 - Intermediate";
        // A slope type the face has no sections for is kept and reported; nothing is sent.
        QTest::newRow("HPF type 9") << hpfFace << 0x1003 << QByteArray("09") << QByteArray("09") << QByteArray("02")
                                    << QStringLiteral("Unknown filter type!! (9)");
        QTest::newRow("HPF bypass 5") << hpfFace << 0x1001 << QByteArray("05") << QByteArray("01") << QByteArray("00")
                                      << QStringLiteral("Bad conversion to boolean for UBYTE with value 0x5");
        const QByteArray peqFace = "Parametric EQ, Input Channel 03 - Intermediate";
        QTest::newRow("PEQ band gain") << peqFace << 0x1006 << QByteArray("ffff") << QByteArray("8f00") << QByteArray("8200")
                                       << QStringLiteral("value 65535 for parameter 0x1006 outside 28928 to 36608; set to 36608");
        QTest::newRow("PEQ band type 9") << peqFace << 0x1013 << QByteArray("09") << QByteArray("09") << QByteArray("01")
                                         << QStringLiteral("Unknown filter type!! (9); band not sent");
        const QByteArray geqFace = "Graphic EQ, Mix Channel 01 - Intermediate";
        QTest::newRow("GEQ face in 5") << geqFace << 0x1000 << QByteArray("05") << QByteArray("01") << QByteArray("00")
                                       << QStringLiteral("Bad conversion to boolean for UBYTE with value 0x5");
        QTest::newRow("GEQ narrow cuts 2")
            << geqFace << 0x1004 << QByteArray("02") << QByteArray("01") << QByteArray("00")
            << QStringLiteral("Bad conversion to boolean for UBYTE with value 0x2");
        // A clock source the driver does not know is kept and reported; the box's own clock is used.
        QTest::newRow("clock source 2") << QByteArray("Audio Clock Source") << 0x1000 << QByteArray("02") << QByteArray("02")
                                        << QByteArray("01") << QStringLiteral("Invalid eClockSource");
        const QByteArray masterNode = "Quorl Master Node";
        QTest::newRow("remote link mask long") << masterNode << 0x1000 << QByteArray("5a0000") << QByteArray("5a")
                                               << QByteArray("00")
                                               << QStringLiteral("Quorl Master Node: parameter 0x1000 takes 1 bytes, got 3; cut");
        QTest::newRow("scene recall long") << QByteArray("Patch Manager") << 0x1000 << QByteArray("0000ffff") << QByteArray("0000")
                                           << QByteArray("0001")
                                           << QStringLiteral("Patch Manager: parameter 0x1000 takes 2 bytes, got 4; cut");
        const QByteArray generator = "Signal Generator Manager";
        QTest::newRow("PEQ face bypass 5")
            << peqFace << 0x1003 << QByteArray("05") << QByteArray("01") << QByteArray("00")
            << QStringLiteral("Bad conversion to boolean for UBYTE with value 0x5");
        // The faces that mirror a block for the pages: the block's ranges.
        QTest::newRow("gate face in 5") << QByteArray("Gate, Input Channel 04 - Intermediate") << 0x1005
                                        << QByteArray("05") << QByteArray("01") << QByteArray("00")
                                        << QStringLiteral("Bad conversion to boolean for UBYTE with value 0x5");
        QTest::newRow("compressor face ratio") << QByteArray("Compressor, Input Channel 05 - Intermediate") << 0x1002
                                               << QByteArray("ff00") << QByteArray() << QByteArray("1000")
                                               << QStringLiteral("value 65280 for parameter 0x1002 outside 0 to 10495; dropped");
        QTest::newRow("delay face time") << QByteArray("Delay, Input Channel 07 - Intermediate") << 0x1000 << QByteArray("ffff")
                                         << QByteArray("0ffe") << QByteArray("0030")
                                         << QStringLiteral("value 65535 for parameter 0x1000 outside 0 to 4094; set to 4094");
        QTest::newRow("mix delay face time") << QByteArray("Delay, Mix Channel 03 - Intermediate") << 0x1000 << QByteArray("ffff")
                                             << QByteArray("1ffc") << QByteArray("0030")
                                             << QStringLiteral("value 65535 for parameter 0x1000 outside 0 to 8188; set to 8188");
        // A mix past the wet/dry table is kept and reported; no gains are written.
        QTest::newRow("FX mix") << QByteArray("FX Manager 01") << 0x1062 << QByteArray("ffff") << QByteArray("ffff")
                                << QByteArray("0010") << QStringLiteral("Value Out of Range = 65535");
        // A channel above 15 is reported and taken as 0.
        QTest::newRow("MMC channel 20") << QByteArray("MIDI MMC Mediator") << 0x1007 << QByteArray("14")
                                        << QByteArray("00") << QByteArray("03")
                                        << QStringLiteral("MIDI Channel Out of range");
        QTest::newRow("talkback latching 5")
            << QByteArray("Talkback Settings") << 0x1000 << QByteArray("05") << QByteArray("01") << QByteArray("00")
            << QStringLiteral("Bad conversion to boolean for UBYTE with value 0x5");
        QTest::newRow("soft keys hold 5")
            << QByteArray("Surface Soft Controls") << 0x1000 << QByteArray("05") << QByteArray("01") << QByteArray("00")
            << QStringLiteral("Bad conversion to boolean for UBYTE with value 0x5");
        // A soft key's setting (key 0 of the ten: 0x1001 + 10 + 10).
        const QByteArray softKeys = "Surface Soft Controls";
        QTest::newRow("soft key short") << softKeys << 0x1015 << QByteArray("0301") << QByteArray() << QByteArray("020100")
                                        << QStringLiteral("parameter 0x1015 needs 3 bytes, got 2; dropped");
        // A MIDI string past 15 bytes ends the reading at its length: the strings stay empty.
        QTest::newRow("soft key MIDI string 16") << softKeys << 0x1015 << QByteArray("140110") + QByteArray(32, '0') + "00"
                                                 << QByteArray("14010000") << QByteArray("1401019000")
                                                 << QStringLiteral("Length 16 greater max allowed MIDI string length");
        QTest::newRow("MIDI channel 20") << QByteArray("MIDI Manager") << 0x1001 << QByteArray("14") << QByteArray("00")
                                         << QByteArray("03") << QStringLiteral("MIDI Channel Out of range");
        const QByteArray matcher = "MIDI Strip Matcher";
        QTest::newRow("match string long") << matcher << 0x1009 << QByteArray("0290ff77") << QByteArray("0290ff")
                                           << QByteArray("0280ff")
                                           << QStringLiteral("MIDI Strip Matcher: parameter 0x1009 takes 3 bytes, got 4; cut");
        // A count past the payload: the bytes there, with their own count.
        QTest::newRow("match string short") << matcher << 0x1009 << QByteArray("10") + QByteArray(30, 'f')
                                            << QByteArray("0f") + QByteArray(30, 'f') << QByteArray("0190")
                                            << QStringLiteral("parameter 0x1009 counts 16 bytes, holds 15; taken as 15");
        const QByteArray banks = "Bank Switcher Manager";
        QTest::newRow("relay long") << banks << 0x1000 << QByteArray("0500") << QByteArray("05") << QByteArray("00")
                                    << QStringLiteral("Bank Switcher Manager: parameter 0x1000 takes 1 bytes, got 2; cut");
        const QByteArray mapper = "Channel Mapper";
        QTest::newRow("mapper talkback assign 5")
            << mapper << 0x1036 << QByteArray("05") << QByteArray("01") << QByteArray("00")
            << QStringLiteral("Bad conversion to boolean for UBYTE with value 0x5");
        QTest::newRow("mapper monitor follows 2")
            << mapper << 0x1063 << QByteArray("02") << QByteArray("01") << QByteArray("00")
            << QStringLiteral("Bad conversion to boolean for UBYTE with value 0x2");
        QTest::newRow("mapper shown block 40")
            << mapper << 0x1000 << QByteArray("28") << QByteArray() << QByteArray("05")
            << QStringLiteral("value 40 for parameter 0x1000 outside 0 to 31; dropped");
        // Left and right on one source: the console's own correction of the right side (covered
        // with the order of writes in console.channels.tst_mapperwriteorder) does not come in.
        QTest::newRow("mapper table long") << mapper << 0x1064 << QByteArray("0001000100") << QByteArray("00010001")
                                           << QByteArray("10001000")
                                           << QStringLiteral("parameter 0x1064 takes 4 bytes, got 5; cut");
        const QByteArray safes = "Scene safe manager";
        QTest::newRow("safe general flag 5")
            << safes << 0x14AC << QByteArray("05") << QByteArray("01") << QByteArray("00")
            << QStringLiteral("Bad conversion to boolean for UBYTE with value 0x5");
        QTest::newRow("safe input long") << safes << 0x1003 << QByteArray("0100") << QByteArray("01") << QByteArray("00")
                                         << QStringLiteral("Scene safe manager: parameter 0x1003 takes 1 bytes, got 2; cut");
        QTest::newRow("preamp option 5") << QByteArray("PreAmp Option Manager") << 0x1002 << QByteArray("05")
                                         << QByteArray("01") << QByteArray("00")
                                         << QStringLiteral("Bad conversion to boolean for UBYTE with value 0x5");
        QTest::newRow("send on rotaries 2")
            << QByteArray("Send-on-rotaries Manager") << 0x1000 << QByteArray("02") << QByteArray("01")
            << QByteArray("00") << QStringLiteral("Bad conversion to boolean for UBYTE with value 0x2");
        const QByteArray gangs = "Channel Ganging";
        const QByteArray noMembers = QByteArray("00") + QByteArray(16, 'f'); // unused type, 8 empty slots
        // The following record differs from the one the row before left: a record written unchanged
        // is told to nobody.
        const QByteArray faderAndMute = noMembers + "0101" + QByteArray(22, '0');
        // The attribute flags are read as bools.
        QTest::newRow("gang attribute 5")
            << gangs << 0x1002 << noMembers + "05" + QByteArray(24, '0') << noMembers + "01" + QByteArray(24, '0')
            << faderAndMute << QStringLiteral("Bad conversion to boolean for UBYTE with value 0x5");
        QTest::newRow("gang long") << gangs << 0x1002 << noMembers + QByteArray(26, '0') + "07" << noMembers + QByteArray(26, '0')
                                   << faderAndMute << QStringLiteral("Channel Ganging: parameter 0x1002 takes 22 bytes, got 23; cut");
        // A bank's strip assignments: (type, number) for every layer and strip of the left bank.
        const QByteArray leftBank = "Channel Left Bank Switcher";
        const auto assignments = LeftBankAssignments;
        QTest::newRow("bank assignments long") << leftBank << 0x1001 << assignments(1, 5) + "0d00" << assignments(1, 5)
                                               << assignments(1, 0)
                                               << QStringLiteral("Channel Left Bank Switcher: parameter 0x1001 takes");
        // A MIDI strip: fader positions 0-255 and rotary values to 254, held in seven bits (as twice
        // the MIDI value: the fader clamped to 255 holds 254), key modes and states (taken below),
        // a definition's length byte and that many bytes.
        const QByteArray midiStrip = "Surface Strip, MIDI 03";
        QTest::newRow("MIDI strip fader position")
            << midiStrip << 0x1036 << QByteArray("ffff") << QByteArray("00fe") << QByteArray("0080")
            << QStringLiteral("value 65535 for parameter 0x1036 outside 0 to 255; set to 255");
        QTest::newRow("MIDI strip rotary")
            << midiStrip << 0x1037 << QByteArray("0400") << QByteArray("00fe") << QByteArray("0010")
            << QStringLiteral("value 1024 for parameter 0x1037 outside 0 to 254; set to 254");
        QTest::newRow("MIDI strip definition long") << midiStrip << 0x1024 << QByteArray("02b0ff7f") << QByteArray("02b0ff")
                                                    << QByteArray("03b203ff")
                                                    << QStringLiteral("parameter 0x1024 takes 3 bytes, got 4; cut");
    }

    void valuesOutsideTheirRangeNeverReachOtherSubscribers()
    {
        QFETCH(QByteArray, object);
        QFETCH(int, method);
        QFETCH(QByteArray, written);
        QFETCH(QByteArray, passedOn);
        QFETCH(QByteArray, following);
        QFETCH(QString, report);
        const int reports = mUnit.CountLines(report);
        ExpectSeen(object, method, written, passedOn, following);
        QCOMPARE(mUnit.CountLines(report), reports + 1);
    }

    // Values a console itself sends (its own defaults, a flag byte other than 1 for on) are taken
    // without a report and passed on as stored.
    void valuesAConsoleSendsAreTaken_data()
    {
        QTest::addColumn<QByteArray>("object");
        QTest::addColumn<int>("method");
        QTest::addColumn<QByteArray>("written");   // hex
        QTest::addColumn<QByteArray>("passedOn");  // hex
        QTest::addColumn<QByteArray>("following"); // a valid value written next (hex)
        const QByteArray mapper = "Channel Mapper";
        QTest::newRow("mapper source type 30")
            << mapper << 0x1064 << QByteArray("1e001000") << QByteArray("1e001000") << QByteArray("10001000");
        QTest::newRow("mapper local input 64")
            << mapper << 0x1064 << QByteArray("10000040") << QByteArray("10000040") << QByteArray("10001000");
        QTest::newRow("output polarity 5") << QByteArray("Output Socket Polarity") << 0x1002 << QByteArray("05")
                                           << QByteArray("01") << QByteArray("00");
        QTest::newRow("PEQ full range 5") << QByteArray("Mix Type PEQ Attributes") << 0x1000 << QByteArray("05")
                                          << QByteArray("01") << QByteArray("00");
        // Flags their objects take as on for any byte but 0, passed on as 1.
        QTest::newRow("MMC play 2") << QByteArray("MIDI MMC Mediator") << 0x1000 << QByteArray("02") << QByteArray("01")
                                    << QByteArray("00");
        const QByteArray banks = "Bank Switcher Manager";
        // Stored as written: the show-values flag, the RTA option, the display mode, the current mix.
        QTest::newRow("show values 5") << banks << 0x1010 << QByteArray("05") << QByteArray("05") << QByteArray("00");
        QTest::newRow("layer links 5") << banks << 0x1011 << QByteArray("000500") << QByteArray("000100")
                                       << QByteArray("000000");
        QTest::newRow("RTA option 5") << banks << 0x1009 << QByteArray("05") << QByteArray("05") << QByteArray("00");
        QTest::newRow("display mode 3") << banks << 0x1007 << QByteArray("03") << QByteArray("03") << QByteArray("01");
        QTest::newRow("current mix type 40") << banks << 0x1006 << QByteArray("280000") << QByteArray("280000")
                                             << QByteArray("080000");
        // A soft key's setting is taken as it comes (key 0: 0x1015).
        const QByteArray softKeys = "Surface Soft Controls";
        QTest::newRow("soft key channel type 40") << softKeys << 0x1015 << QByteArray("032800") << QByteArray("032800")
                                                  << QByteArray("030102");
        QTest::newRow("soft key level gain") << softKeys << 0x1015 << QByteArray("0701005800ffff")
                                             << QByteArray("0701005800ffff") << QByteArray("07010058008000");
        QTest::newRow("soft key tap FX unit 9") << softKeys << 0x1015 << QByteArray("15000901") << QByteArray("15000901")
                                                << QByteArray("15000301");
        // An unknown function is an unused setting that keeps its id (the factory reports it on
        // each setting it makes, naming no object).
        QTest::newRow("soft key function 30") << softKeys << 0x1015 << QByteArray("1e") << QByteArray("1e")
                                              << QByteArray("020100");
        // A bank's assignment that names no strip control is stored and reported as it came.
        const QByteArray leftBank = "Channel Left Bank Switcher";
        const auto assignments = LeftBankAssignments;
        QTest::newRow("bank assignment type 40") << leftBank << 0x1001 << "2800" + assignments(1, 0).mid(4)
                                                 << "2800" + assignments(1, 0).mid(4) << assignments(1, 1);
        QTest::newRow("bank assignment input 60") << leftBank << 0x1001
                                                  << assignments(1, 2).left(6) + "3c" + assignments(1, 2).mid(8)
                                                  << assignments(1, 2).left(6) + "3c" + assignments(1, 2).mid(8)
                                                  << assignments(1, 3);
        const QByteArray midiStrip = "Surface Strip, MIDI 03";
        QTest::newRow("MIDI strip key mode 5")
            << midiStrip << 0x102b << QByteArray("05") << QByteArray("01") << QByteArray("00");
        QTest::newRow("MIDI strip PAFL state 2")
            << midiStrip << 0x103d << QByteArray("02") << QByteArray("01") << QByteArray("00");
        // The remote-audio link's configuration byte is kept as it comes and handed to the devices.
        QTest::newRow("remote link mode 2")
            << QByteArray("Quorl Master Node") << 0x1003 << QByteArray("02") << QByteArray("02") << QByteArray("00");
        // Values their objects store as received, whatever their pages offer.
        QTest::newRow("main PAFL gain") << QByteArray("Main PAFL Gains") << 0x1001 << QByteArray("ffff")
                                        << QByteArray("ffff") << QByteArray("7000");
        QTest::newRow("gate threshold") << QByteArray("Gate, Input Channel 02") << 0x1000 << QByteArray("ffff")
                                        << QByteArray("ffff") << QByteArray("7000");
        QTest::newRow("gate face threshold") << QByteArray("Gate, Input Channel 04 - Intermediate") << 0x1000
                                             << QByteArray("ffff") << QByteArray("ffff") << QByteArray("7000");
        QTest::newRow("HPF frequency") << QByteArray("Highpass Filter Input Channel 06 - Intermediate") << 0x1002
                                       << QByteArray("ffff") << QByteArray("ffff") << QByteArray("5396");
        // A preamp gain is kept (the driver holds its control word to 0 ... +60 dB): a stage-box
        // preamp that no surface gain rotary shows (a rotary holds its value to its own range).
        QTest::newRow("preamp gain") << QByteArray("Remote Quorl Analogue Input, Number 48") << 0x1001 << QByteArray("ffff")
                                     << QByteArray("ffff") << QByteArray("9b00");
        // A source point past the last is kept; each direct output's driver reports it and taps the last.
        QTest::newRow("direct output source 9") << QByteArray("Global Direct Outputs") << 0x1000 << QByteArray("09")
                                                << QByteArray("09") << QByteArray("03");
        QTest::newRow("PEQ band 0 at 1 kHz") << QByteArray("Parametric EQ, Input Channel 03 - Intermediate") << 0x100A
                                             << QByteArray("8f63") << QByteArray("8f63") << QByteArray("6597");
        // The high-pass filter's packed value (ten coefficient words, frequency, slope type, bypass) is
        // stored as it comes, as a recalled record is; its bypass is a flag, on for any byte but 0.
        const QByteArray hpf = "Highpass Filter Input Channel 05";
        const QByteArray words = QByteArray(80, '0');
        QTest::newRow("HPF record type 9") << hpf << 0x1000 << words + "53960900" << words + "53960900"
                                           << words + "53960100";
        QTest::newRow("HPF record bypass 5") << hpf << 0x1000 << words + "53960005" << words + "53960001"
                                             << words + "53960201";
        // "Delay Settings" stores every value (the pages convert the units and the temperature).
        QTest::newRow("delay units 9") << QByteArray("Delay Settings") << 0x1002 << QByteArray("09") << QByteArray("09")
                                       << QByteArray("01");
        QTest::newRow("delay temperature") << QByteArray("Delay Settings") << 0x1006 << QByteArray("ffff")
                                           << QByteArray("ffff") << QByteArray("9000");
        // A digital attenuator takes any gain, beyond the trim controls' -24 ... +24 dB: the talkback
        // path's, which no surface strip shows (a strip holds a channel's trim to its own range).
        QTest::newRow("digital trim") << QByteArray("Talkback Digital Attenuator") << 0x1000 << QByteArray("ffff")
                                      << QByteArray("ffff") << QByteArray("8200");
        // A PEQ block's bypass is on for any byte but 0, kept as 1 as all bands and a recall keep it.
        QTest::newRow("PEQ bypass 2") << QByteArray("Parametric EQ, Input Channel 02") << 0x1002 << QByteArray("02")
                                      << QByteArray("01") << QByteArray("00");
        // A match string is not limited to a strip definition's length.
        QTest::newRow("match string of 16") << QByteArray("MIDI Strip Matcher") << 0x1009
                                            << QByteArray("10") + QByteArray(32, 'f') << QByteArray("10") + QByteArray(32, 'f')
                                            << QByteArray("0190");
        // The tap tempo's period is held to 5 ... 2700 ms without a word.
        QTest::newRow("tap period") << QByteArray("FX Global Tap Tempo") << 0x1000 << QByteArray("0000") << QByteArray("0005")
                                    << QByteArray("0190");
        // A GEQ type is kept; the intermediate corrects an unknown one as Constant-Q, with a report.
        QTest::newRow("GEQ type 9") << QByteArray("Graphic EQ, Mono Aux Channel 01 ") << 0x1003 << QByteArray("09")
                                    << QByteArray("09") << QByteArray("02");
        QTest::newRow("GEQ face type 9") << QByteArray("Graphic EQ, Mix Channel 01 - Intermediate") << 0x1003
                                         << QByteArray("09") << QByteArray("09") << QByteArray("01");
        QTest::newRow("GEQ band gain") << QByteArray("Graphic EQ, Mix Channel 01 - Intermediate") << 0x100A
                                       << QByteArray("ffff") << QByteArray("ffff") << QByteArray("8300");
        QTest::newRow("generator level") << QByteArray("Signal Generator Manager") << 0x1002 << QByteArray("ffff")
                                         << QByteArray("ffff") << QByteArray("8000");
        QTest::newRow("generator type 7") << QByteArray("Signal Generator Manager") << 0x1000 << QByteArray("07")
                                          << QByteArray("07") << QByteArray("01");
        // A switch read as a bool: on, passed on as 1.
        QTest::newRow("FX unit switch 2") << QByteArray("FX Channels Types Name") << 0x1000 << QByteArray("02")
                                          << QByteArray("01") << QByteArray("00");
        // Levels, gains, trims and crosspoints as they come, above the top of a fader too.
        const QByteArray mixer = cInputMixer::kObjectName;
        const int fader = cInputMixer::kFaderBase + 3;
        QTest::newRow("fader at +128 dB") << mixer << fader << QByteArray("ffff") << QByteArray("ffff") << QByteArray("8000");
        QTest::newRow("send level at +128 dB") << mixer << int(cInputMixer::kSendLevelBase + 30 * 2 + 5) << QByteArray("ffff")
                                               << QByteArray("ffff") << QByteArray("7000");
        QTest::newRow("input crosspoint") << mixer << int(cInputMixer::kCrosspointBase + 32 * 3 + 2) << QByteArray("ffff")
                                          << QByteArray("ffff") << QByteArray("8000");
        QTest::newRow("mix crosspoint") << QByteArray("Mix Mixer") << 0x1000 + 5 << QByteArray("ffff") << QByteArray("ffff")
                                        << QByteArray("8000");
        const QByteArray monitor = "Monitor Mixer";
        QTest::newRow("monitor level") << monitor << 0x1000 << QByteArray("ffff") << QByteArray("ffff") << QByteArray("7800");
        QTest::newRow("monitor PFL trim") << monitor << 0x1004 << QByteArray("9000") << QByteArray("9000") << QByteArray("7000");
        QTest::newRow("monitor mute 5") << monitor << 0x1003 << QByteArray("05") << QByteArray("01") << QByteArray("00");
        QTest::newRow("direct output level") << QByteArray("Direct Output, Input Channel 02") << 0x1001 << QByteArray("ffff")
                                             << QByteArray("ffff") << QByteArray("7000");
        // The automatic mic mixer's settings as they come; its flags on for any byte but 0.
        const QByteArray amm = "AutoMicMixer";
        QTest::newRow("mic mixer depth") << amm << 0x1061 << QByteArray("ffff") << QByteArray("ffff") << QByteArray("7000");
        QTest::newRow("mic mixer hold 0") << amm << 0x1062 << QByteArray("0000") << QByteArray("0000") << QByteArray("00c8");
        QTest::newRow("mic mixer NOM attenuation 5") << amm << 0x1063 << QByteArray("05") << QByteArray("05")
                                                     << QByteArray("01");
        QTest::newRow("mic mixer priority") << amm << 0x1064 + 7 << QByteArray("0000") << QByteArray("0000")
                                            << QByteArray("8300");
        QTest::newRow("mic mixer best mic on 2") << amm << 0x10F9 << QByteArray("02") << QByteArray("01") << QByteArray("00");
        // Colours and meter types as the model stores them, unchecked.
        QTest::newRow("colour 0xFF") << QByteArray("Input Channel Name Colour Manager") << int(MethodOf(cParameterIndex(48)) + 2)
                                     << QByteArray("ff") << QByteArray("ff") << QByteArray("03");
        QTest::newRow("meter source type 48") << QByteArray("Global Metering Sources") << 0x1000 << QByteArray("30")
                                              << QByteArray("30") << QByteArray("04");
        // A gang of any strip type (one that cannot be ganged is reported when it has members to
        // link), and an input member past 47 (taken modulo 48).
        const QByteArray gangs = "Channel Ganging";
        const QByteArray noMembers = QByteArray("00") + QByteArray(16, 'f');
        const QByteArray faderOnly = noMembers + "01" + QByteArray(24, '0');
        const QByteArray type40 = "28" + noMembers.mid(2) + QByteArray(26, '0');
        QTest::newRow("gang type 40") << gangs << 0x1003 << type40 << type40 << faderOnly;
        const QByteArray member60 = "013c" + QByteArray(14, 'f') + "0101" + QByteArray(22, '0');
        QTest::newRow("gang member 60") << gangs << 0x1004 << member60 << member60 << faderOnly;
    }

    void valuesAConsoleSendsAreTaken()
    {
        QFETCH(QByteArray, object);
        QFETCH(int, method);
        QFETCH(QByteArray, written);
        QFETCH(QByteArray, passedOn);
        QFETCH(QByteArray, following);
        const auto errors = [&] {
            const QString name = QString::fromLatin1(object) + QLatin1Char(':');
            return mUnit.LinesWith(QStringLiteral("ERROR")).filter(name).size();
        };
        const int before = errors();
        ExpectSeen(object, method, written, passedOn, following);
        QCOMPARE(errors(), before);
    }

    void libraryChangesAreCheckedAndLogged()
    {
        // Only a peer that logged in (an editor registers its connection after its login) changes
        // the console's libraries at all.
        const UWORD editors = mPeer->Find("Editor Connection Manager");
        QVERIFY(editors != 0);
        mPeer->Send(editors, 0x101, {});
        const UWORD handle = mPeer->Find(cLibraryManager::kObjectName);
        QVERIFY(handle != 0);
        auto key = [](const QByteArray& name, int location) { return vxremotetest::LibraryKey(name, location); };
        auto library = vxremotetest::LibraryPayload;
        const int refusedBefore = mUnit.CountLines(QStringLiteral("Library Manager: message 0x1002"));
        // Onto the USB drive, and an empty row: refused.
        mPeer->Send(handle, cLibraryManager::M_LIBRARY_ADDED, library(key("Peer USB", 2), { "\x01" }));
        mPeer->Send(handle, cLibraryManager::M_LIBRARY_ADDED, library(key("Peer Empty", 1), { "\x01", "" }));
        // A sound one: applied and logged.
        mPeer->Send(handle, cLibraryManager::M_LIBRARY_ADDED, library(key("Peer Gate", 1), { "\x01\x02" }));
        QVERIFY(mUnit.WaitForLine(QStringLiteral("EVENT Library Manager: connection "), kWaitMs));
        const QStringList logged = mUnit.LinesWith(QStringLiteral("EVENT Library Manager: connection "));
        QCOMPARE(logged.size(), 1);
        QVERIFY2(logged.first().endsWith(QStringLiteral(" added \"Peer Gate\" (GATE) at location 1")), qPrintable(logged.first()));
        const QStringList refused = mUnit.LinesWith(QStringLiteral("Library Manager: message 0x1002")).mid(refusedBefore);
        QCOMPARE(refused.size(), 2);
        QVERIFY(refused.at(0).contains(QStringLiteral("only the console's own libraries are kept equal")));
        QVERIFY(refused.at(1).contains(QStringLiteral("an empty row")));
    }

private:
    // Writes `written` and then `following` from the peer, and checks what a subscriber of the
    // unit's own saw after the write: `passedOn` (unless empty: refused; or the value it held
    // already, which nobody is told), then `following`.
    void ExpectSeen(const QByteArray& object, int method, const QByteArray& written, const QByteArray& passedOn,
                    const QByteArray& following)
    {
        const UWORD handle = mPeer->Find(object);
        QVERIFY(handle != 0);
        // A subscriber of the unit's own: it prints every value the parameter is informed with.
        const QString echo = QStringLiteral("CURRENT %1 0x%2 ").arg(QString::fromLatin1(object)).arg(method, 0, 16);
        const int before = mUnit.CountLines(echo);
        if (before == 0) {
            mUnit.Command("get " + QByteArray(object).replace(' ', '_') + " " + QByteArray::number(method, 16));
            QVERIFY(mUnit.WaitForLine(echo, kWaitMs));
        }
        const int known = mUnit.CountLines(echo);
        // What the subscriber holds: a write that leaves it so tells it nothing (the bus's rule).
        const QByteArray current = mUnit.LinesWith(echo).last().mid(echo.size()).section(QLatin1Char(' '), 0, 0).toLatin1();
        const QByteArray held = passedOn.isEmpty() ? current : passedOn;
        QVERIFY2(following != held, "the following value changes the parameter, so that it is told");

        mPeer->Send(handle, UWORD(method), QByteArray::fromHex(written));
        mPeer->Send(handle, UWORD(method), QByteArray::fromHex(following));
        QVERIFY(mUnit.WaitForLine(echo + following + ' ', kWaitMs, mUnit.CountLines(echo + following + ' ') + 1));

        // The checked value (when any), then the next one (an object that informs a changed value
        // and then the message it received shows each twice).
        QStringList seen = mUnit.LinesWith(echo).mid(known);
        seen.erase(std::unique(seen.begin(), seen.end()), seen.end());
        QStringList expected;
        if (!passedOn.isEmpty() && passedOn != current)
            expected << echo + passedOn;
        expected << echo + following;
        QCOMPARE(seen.size(), expected.size());
        for (int i = 0; i < seen.size(); ++i)
            QVERIFY2(seen.at(i).startsWith(expected.at(i) + ' '), qPrintable(seen.at(i)));
    }

    cUnitProcess mUnit;
    std::unique_ptr<cPeer> mPeer;
};

VX_TEST_CLASS(tst_PeerWrites)

} // namespace tst_peerwrites

#include "tst_peerwrites.moc"
