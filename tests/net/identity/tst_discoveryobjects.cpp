// Discovery objects against fake identification objects: the identification sequence, the
// version text, the repeated seek, the configuration mirror and the checks on short messages.
#include "net/core/systembuilder.h"
#include "net/identity/identitytesthelpers.h"
#include "support/childprocess.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"

#include <QTest>
#include <cstring>

namespace tst_discoveryobjects {

using identitytest::cFakeIdentification;
using identitytest::cRecordingStageBoxDiscovery;
using identitytest::cRecordingSurfaceDiscovery;
using vxtest::cRecordingProbe;

// Builds the unit's answer to the type enquiry. With the terminator the payload is one byte longer
// than the text: "DravoStagebox V2" gives 17 bytes, without it 16. The second form checks that the
// reader stops at the payload length and does not rely on a zero byte.
cVXNetMessage TextReply(const QByteArray& text, bool terminated)
{
    cVXNetMessage message(static_cast<UWORD>(text.size() + (terminated ? 1 : 0)));
    message.SetMethod(M_REPLY_OK);
    for (int i = 0; i < text.size(); ++i)
        message.SetUBYTE(static_cast<UBYTE>(text.at(i)), static_cast<UWORD>(i));
    if (terminated)
        message.SetUBYTE(0, static_cast<UWORD>(text.size()));
    return message;
}

// A mix rack's discovery object identified against a fake unit with its channel mapper and MIDI
// manager, every link made.
struct sIdentifiedRack
{
    // The body runs after all members are constructed, so this one Drain sees the unit, its two
    // neighbours and the box together. A test that holds the struct starts with the identification
    // finished.
    sIdentifiedRack() { mRuntime.Drain(); }

    // Members are constructed in this order and destroyed in reverse. The runtime has to come
    // first because the others use it, and the capture comes before the network objects so that
    // reports from their construction are caught too.
    vxtest::cTestRuntime mRuntime;
    vxtest::cReportCapture mCapture;
    cFakeIdentification mIdentification;
    cRecordingProbe mMapper { "Channel Mapper", 101 };
    cRecordingProbe mMIDI { "MIDI Manager", 2 };
    // With true the box looks for its unit by itself. Tests that pass false hand it messages
    // directly, and its state stays at seeking until one of them moves it.
    cRecordingStageBoxDiscovery mBox { "Box Discovery", "", true };
};

class tst_DiscoveryObjects : public QObject
{
    Q_OBJECT

private slots:
    // The whole sequence of a mix rack: find, type, name link, second enquiry with answer 0, link
    // trigger, links of everything, first configuration completes, the next one is a change.
    void stageBoxIdentifiesAndMirrorsTheUnit()
    {
        sIdentifiedRack rack;
        vxtest::cTestRuntime& runtime = rack.mRuntime;
        cFakeIdentification& identification = rack.mIdentification;
        cRecordingProbe& mapper = rack.mMapper;
        cRecordingProbe& midi = rack.mMIDI;
        cRecordingStageBoxDiscovery& box = rack.mBox;

        QCOMPARE(box.GetState(), int(cDiscoveryObjectBase::STATE_IDENTIFIED));
        QCOMPARE(box.GetUnitType(), DISCOVERED_UNIT_STAGEBOX);
        // The text is kept whole, while the version is parsed from it: V2.3a gives major 2 and
        // minor 30, as a single digit before a letter counts as tens.
        QCOMPARE(QByteArray(box.GetUnitTypeText()), QByteArray("DravoStagebox V2.3a - Rev. 12"));
        QCOMPARE(box.GetMajorVersion(), UBYTE(2));
        QCOMPARE(box.GetMinorVersion(), UBYTE(30));
        QVERIFY(box.HasVersionLetter());
        QCOMPARE(box.GetIdentificationHandle(), identification.GetHandle());
        // The unit's names are 16 characters wide: the 10 of "Stage Rack" are followed by 6
        // blanks, and the getter returns them as received.
        QCOMPARE(QByteArray(box.GetUnitName()), QByteArray("Stage Rack      "));
        QCOMPARE(identification.mTypeEnquiries, 1);
        QCOMPARE(identification.mSecondEnquiries, 1);
        QCOMPARE(box.GetAnswerByte(), UBYTE(0));
        QVERIFY(box.IsIdentified());
        // The first configuration ends the identification and is told by this hook alone;
        // MixerConfigurationReceived is kept for later ones.
        QCOMPARE(box.mHooks, QStringList { "IdentificationComplete" });
        QVERIFY(box.GetMixerConfiguration() == identification.mConfiguration);
        QVERIFY(!GetSystemBuilder()->IsBusy());
        // The rows and the value are tied both ways with the unit's objects.
        QCOMPARE(mapper.GetNumberOfInformListItems(MethodOf(cParameterIndex(0x36))), UWORD(1));
        // Index 0 of one row and index 19 of the other are looked at, so a linking loop that
        // stopped early would show here.
        QCOMPARE(mapper.GetNumberOfInformListItems(MethodOf(cParameterIndex(0x4F + 19))), UWORD(1));
        QCOMPARE(midi.GetNumberOfInformListItems(MethodOf(cParameterIndex(1))), UWORD(1));
        QVERIFY(rack.mCapture.Errors().isEmpty());

        // The copy differs from what the box holds in one field only, which is enough to count as
        // a change.
        sMixerConfigurationSettings changed = identification.mConfiguration;
        changed.mNumberOfMonoMatrices = 2;
        identification.ChangeMixerConfiguration(changed);
        runtime.Drain();
        QCOMPARE(box.mHooks, (QStringList { "IdentificationComplete", "MixerConfigurationReceived" }));
        QCOMPARE(box.GetMixerConfiguration().mNumberOfMonoMatrices, UBYTE(2));

        identification.ChangeInputLink(5, 1);
        runtime.Drain();
        QCOMPARE(box.mHooks.last(), QStringLiteral("InputConfigurationReceived"));
        QCOMPARE(box.GetInputConfiguration().mStereoLinks[5], UBYTE(1));

        // Setters reach the unit through the links.
        box.SetRowAValue(2, 1);
        box.SetValue(7);
        box.SetUnitName("Desk");
        runtime.Drain();
        // Row A of the box is linked to the mapper's parameters from 0x36 on, so entry 2 arrives
        // as method 0x1000 + 0x36 + 2 = 0x1038.
        const auto rowMessages = mapper.ReceivedWithMethod(0x1036 + 2);
        QCOMPARE(int(rowMessages.size()), 1);
        QCOMPARE(rowMessages[0].GetUBYTE(0), UBYTE(1));
        // Only the newest message is looked at, so earlier values received under the same method
        // do not matter.
        QCOMPARE(midi.ReceivedWithMethod(0x1001).back().GetUBYTE(0), UBYTE(7));
        QCOMPARE(identification.mRequests.back().GetMethod(), UWORD(0x1002));
        // The name travels as 16 characters and a closing zero, which makes 17 bytes.
        QCOMPARE(identification.mRequests.back().GetLength(), UWORD(17));
        char name[17] = {};
        identification.mRequests.back().GetString(0, name, sizeof name);
        QCOMPARE(QByteArray(name), QByteArray("Desk            "));
        // The padding is added for the message only: the unit receives "Desk" with 12 blanks,
        // while the local getter returns the name as it was set.
        QCOMPARE(QByteArray(box.GetUnitName()), QByteArray("Desk"));
    }

    // A peer answering the find in the unit's place is not taken for the unit.
    void anAnswerFromElsewhereIsIgnored()
    {
        vxtest::cTestRuntime runtime;
        vxtest::cReportCapture capture;
        cFakeIdentification identification;
        identification.mAnswer = 3; // completes without linking the configurations
        cRecordingStageBoxDiscovery box("Box Discovery", "", true);
        // The reply offers the handle 0x0042 and claims to come from connection 3. It is posted
        // before the first Drain, so it can arrive while the find is still open. Taken for the
        // unit's answer, it would send all further enquiries to the wrong object.
        runtime.Post(vxtest::MakeMessage(box.GetHandle(), M_REPLY_OK, { 0x00, 0x42 }, 0, 3));
        runtime.Drain();
        QCOMPARE(box.GetState(), int(cDiscoveryObjectBase::STATE_IDENTIFIED));
        QCOMPARE(box.GetIdentificationHandle(), identification.GetHandle());
        QVERIFY(capture.HasError("Box Discovery: answer from connection 3 ignored"));
    }

    // A non-zero answer to the second enquiry (a boot failure) completes the identification at
    // once, without the link trigger.
    void nonZeroSecondAnswerCompletesAtOnce()
    {
        vxtest::cTestRuntime runtime;
        cFakeIdentification identification;
        identification.mAnswer = 3;
        cRecordingStageBoxDiscovery box("Box Discovery", "", true);
        runtime.Drain();
        QCOMPARE(box.mHooks, QStringList { "IdentificationComplete" });
        // The answer byte itself is the failure code, so the 3 given by the unit is what the
        // getter returns.
        QCOMPARE(box.GetBootFailureCode(), UBYTE(3));
        // Parameter 5 is the link trigger and parameter 3 the input configuration. No subscriber
        // on either shows that the box stopped before linking, not merely that no value has
        // arrived yet.
        QCOMPARE(identification.GetNumberOfInformListItems(MethodOf(cParameterIndex(5))), UWORD(0));
        QCOMPARE(identification.GetNumberOfInformListItems(MethodOf(cParameterIndex(3))), UWORD(0));
    }

    // A link trigger of 0 leaves the configurations unlinked until the unit sets it.
    void linkTriggerZeroWaitsForTheUnit()
    {
        vxtest::cTestRuntime runtime;
        cFakeIdentification identification;
        identification.mTrigger = 0;
        cRecordingProbe mapper("Channel Mapper", 101);
        cRecordingProbe midi("MIDI Manager", 2);
        cRecordingStageBoxDiscovery box("Box Discovery", "", true);
        runtime.Drain();
        // Everything that can be delivered has been, so the missing hook means the box is waiting
        // and not that messages are still queued.
        QVERIFY(box.mHooks.isEmpty());
        QVERIFY(box.IsWaitingForFirstConfiguration());
        // The subscription to the trigger stands even though its value is 0. Without it the later
        // change could not reach the box.
        QCOMPARE(identification.GetNumberOfInformListItems(MethodOf(cParameterIndex(5))), UWORD(1));

        identification.mTrigger = 1;
        // Setting the field of the fake tells nobody; Inform sends the new value to the
        // subscribers of parameter 5. The box then links the configurations, and the first one to
        // arrive completes the identification.
        identification.Inform(0x1005);
        runtime.Drain();
        QCOMPARE(box.mHooks, QStringList { "IdentificationComplete" });
    }

    // A seek that fails is repeated every 250 ticks, not before.
    void missingIdentificationIsSoughtAgainEvery250Ticks()
    {
        vxtest::cTestRuntime runtime;
        // The mapper and the MIDI manager are present, so the identification object is the only
        // thing the box can be missing.
        cRecordingProbe mapper("Channel Mapper", 101);
        cRecordingProbe midi("MIDI Manager", 2);
        cRecordingStageBoxDiscovery box("Box Discovery", "", true);
        runtime.Drain();
        QCOMPARE(box.GetState(), int(cDiscoveryObjectBase::STATE_NOT_FOUND));

        // Still missing at the first repetition: back to not found, countdown reloaded.
        for (int i = 0; i < 250; ++i)
            runtime.TickPass();
        // This state is the same whether or not an attempt was made at pass 250. The timing below
        // tells the difference: the next find comes at pass 500 in all, so the countdown was
        // loaded again at 250.
        QCOMPARE(box.GetState(), int(cDiscoveryObjectBase::STATE_NOT_FOUND));

        // The unit appears just after a failed attempt, so the box has to wait a full countdown
        // before it can notice it.
        cFakeIdentification identification;
        for (int i = 0; i < 249; ++i)
            runtime.TickPass();
        QCOMPARE(box.GetState(), int(cDiscoveryObjectBase::STATE_NOT_FOUND));
        // 249 passes leave one tick on the countdown. Zero enquiries show that the unit has not
        // been contacted at all, which the state alone would not prove.
        QCOMPARE(identification.mTypeEnquiries, 0);
        // The 250th pass starts the find, and the Drain after it carries the replies through the
        // rest of the sequence.
        runtime.TickPass();
        runtime.Drain();
        QCOMPARE(identification.mTypeEnquiries, 1);
        QCOMPARE(box.GetState(), int(cDiscoveryObjectBase::STATE_IDENTIFIED));
        QCOMPARE(box.mHooks, QStringList { "IdentificationComplete" });
    }

    // A remote prefix gets its "/" and is put in front of the identification name; without a
    // connection to that unit the find fails (once the attempt to open one has ended).
    void remotePrefixNamesTheUnitsObjects()
    {
        vxtest::cTestRuntime runtime;
        cRecordingStageBoxDiscovery remote("Remote Discovery", "Stage Left", true);
        // The prefix has its slash already and must not get a second one; both spellings end up as
        // "Stage Left/".
        cRecordingStageBoxDiscovery slashed("Slashed Discovery", "Stage Left/", false);
        runtime.Drain();
        QCOMPARE(QByteArray(remote.GetNamePrefix()), QByteArray("Stage Left/"));
        QCOMPARE(QByteArray(slashed.GetNamePrefix()), QByteArray("Stage Left/"));
        QCOMPARE(QByteArray(remote.GetIdentificationPath().c_str()),
                 QByteArray("Stage Left/Torv Box Identification"));
        // How long the attempt to connect takes is not up to this thread, so the state is polled.
        // Each poll has to drain, as the failure reaches the object only when messages are
        // delivered. The limit matters only when the test fails.
        QVERIFY(vxtest::WaitUntil(
            [&] {
                runtime.Drain();
                return remote.GetState() == int(cDiscoveryObjectBase::STATE_NOT_FOUND);
            },
            10000));
        // This one was built with false and never started a find, so it has no failed attempt to
        // report and keeps its initial state.
        QCOMPARE(slashed.GetState(), int(cDiscoveryObjectBase::STATE_SEEKING));
    }

    // The surface class runs the same sequence against another identification name and another
    // type text.
    void surfaceIdentifies()
    {
        vxtest::cTestRuntime runtime;
        vxtest::cReportCapture capture;
        cFakeIdentification identification("Kiv Surface Identification", "Dravo140Surface V1.20 - Rev. 7");
        // For the mix rack an answer of 0 leads on to the link trigger and the configurations. The
        // surface completes with it at once, although there is no mapper or MIDI manager here to
        // link to.
        identification.mAnswer = 0;
        cRecordingSurfaceDiscovery surface("Surface Discovery", "");
        runtime.Drain();
        QCOMPARE(surface.GetState(), int(cDiscoveryObjectBase::STATE_IDENTIFIED));
        QCOMPARE(surface.GetUnitType(), DISCOVERED_UNIT_SURFACE_140);
        QCOMPARE(surface.GetMajorVersion(), UBYTE(1));
        QCOMPARE(surface.GetMinorVersion(), UBYTE(20));
        QVERIFY(!surface.HasVersionLetter());
        QVERIFY(surface.IsIdentified());
        QCOMPARE(surface.mHooks, QStringList { "IdentificationComplete" });
        QVERIFY(capture.Errors().isEmpty());
    }

    // Each row is a type text with the values expected from it. The type is the number of the enum
    // value: 0 unknown, 1 stage box, 2 surface 50, 3 surface 140. An empty report means that no
    // error at all may be logged.
    void unitTypeAndVersion_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("terminated");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("major");
        QTest::addColumn<int>("minor");
        QTest::addColumn<bool>("letter");
        QTest::addColumn<QString>("report");

        QTest::newRow("letter") << QByteArray("DravoStagebox V2.3a - Rev. 12") << true << 1 << 2 << 30 << true << QString();
        // Both digits after the point are taken as they stand, giving 35, and no letter follows
        // them.
        QTest::newRow("two digits") << QByteArray("DravoStagebox V2.35 - Rev. 12") << true << 1 << 2 << 35 << false
                                    << QString();
        QTest::newRow("surface 50") << QByteArray("Dravo50Surface V1.20") << true << 2 << 1 << 20 << false << QString();
        // A single digit at the end of the text counts as itself: V3.1 gives minor 1, whereas the
        // 3 of V2.3a gives 30 because of the letter after it.
        QTest::newRow("surface 140 at the end") << QByteArray("Dravo140Surface V3.1") << true << 3 << 3 << 1 << false
                                                << QString();
        // The version is taken whole or not at all. The 2 before the point could be read, but with
        // nothing after it the major version stays 0 as well. The unit type is found independently
        // and remains 1.
        QTest::newRow("too short after V") << QByteArray("DravoStagebox V2.") << true << 1 << 0 << 0 << false
                                           << QStringLiteral("No firmware version");
        // The V is the last character, so there is nothing after it to look at.
        QTest::newRow("V at the end") << QByteArray("DravoStagebox V") << true << 1 << 0 << 0 << false
                                      << QStringLiteral("No firmware version");
        // The digits are searched for behind a V only; a version without one is not found, however
        // complete it is.
        QTest::newRow("no V") << QByteArray("DravoStagebox 2.3a") << true << 1 << 0 << 0 << false
                              << QStringLiteral("No firmware version");
        // The payload ends right after "V2": the text stops there, nothing beyond is read.
        QTest::newRow("unterminated payload") << QByteArray("DravoStagebox V2") << false << 1 << 0 << 0 << false
                                              << QStringLiteral("No firmware version");
        // For an unknown unit the version is not read, although V2.3 is well formed: all numbers
        // stay 0, and the type is what gets reported.
        QTest::newRow("unknown unit") << QByteArray("Ostrane Stagebox V2.3") << true << 0 << 0 << 0 << false
                                      << QStringLiteral("Connection to unknown unit type 'Ostrane Stagebox V2.3'");
    }

    void unitTypeAndVersion()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, terminated);
        QFETCH(int, type);
        QFETCH(int, major);
        QFETCH(int, minor);
        QFETCH(bool, letter);
        QFETCH(QString, report);
        vxtest::cTestRuntime runtime;
        vxtest::cReportCapture capture;
        // With false the box starts no find of its own, so the text handed to StoreUnitType is the
        // only one it sees.
        cRecordingStageBoxDiscovery box("Box Discovery", "", false);
        box.StoreUnitType(TextReply(text, terminated));
        QCOMPARE(int(box.GetUnitType()), type);
        QCOMPARE(int(box.GetMajorVersion()), major);
        QCOMPARE(int(box.GetMinorVersion()), minor);
        QCOMPARE(box.HasVersionLetter(), letter);
        // The text is kept as it came even when the type or the version was not understood, and
        // without the terminator where there was one.
        QCOMPARE(QByteArray(box.GetUnitTypeText()), text);
        if (report.isEmpty())
            QVERIFY(capture.Errors().isEmpty());
        else
            QCOMPARE(capture.CountErrors(report), 1);
    }

    // An unknown unit is reported, but the name link is still made and the machine goes on.
    void unknownUnitTypeStillLinksTheName()
    {
        vxtest::cTestRuntime runtime;
        vxtest::cReportCapture capture;
        cFakeIdentification identification("Torv Box Identification", "Ostrane V1.00");
        // A non-zero answer ends the sequence after the second enquiry, so the test needs no
        // mapper or MIDI manager.
        identification.mAnswer = 1;
        cRecordingStageBoxDiscovery box("Box Discovery", "", true);
        runtime.Drain();
        QCOMPARE(capture.CountErrors("Connection to unknown unit type 'Ostrane V1.00' is not supported"), 1);
        QCOMPARE(box.GetUnitType(), DISCOVERED_UNIT_UNKNOWN);
        QCOMPARE(box.GetState(), int(cDiscoveryObjectBase::STATE_IDENTIFIED));
        // The second enquiry follows the type answer, so its count of 1 shows that the unknown
        // type did not stop the sequence.
        QCOMPARE(identification.mSecondEnquiries, 1);
    }

    // Short or invalid messages from the unit are reported and change nothing.
    void shortMessagesAreDropped()
    {
        vxtest::cTestRuntime runtime;
        vxtest::cReportCapture capture;
        cRecordingStageBoxDiscovery box("Box Discovery", "", false);
        sMixerConfigurationSettings first;
        first.mNumberOfMonoGroups = 2;
        // The first valid configuration runs the completion hook although no find has been
        // answered. The state does not follow it and is still seeking further down.
        box.Receive(0x1002, identitytest::ConfigurationPayload(first));
        QCOMPARE(box.mHooks, QStringList { "IdentificationComplete" });

        sMixerConfigurationSettings second;
        second.mNumberOfMonoGroups = 6;
        std::vector<UBYTE> nineBytes = identitytest::ConfigurationPayload(second);
        // The full payload is 10 bytes: 9 of configuration and one more. The shortened one still
        // holds all 9 settings, among them the 6 mono groups, so a box that accepted it would show
        // a difference from the first.
        nineBytes.pop_back();
        box.Receive(0x1002, nineBytes);
        // One byte short of the 24 inputs. All bytes are 1, so a partial copy would show in the
        // first stereo link.
        box.Receive(0x1003, std::vector<UBYTE>(23, 1));
        box.Receive(0x1004, {});
        box.Receive(0x1005, {});
        box.Receive(0x1001, {});
        sMixerConfigurationSettings invalid;
        // This message has its full length and fails on its content alone: 9 mono FX sends are out
        // of range.
        invalid.mNumberOfMonoFXSends = 9;
        box.Receive(0x1002, identitytest::ConfigurationPayload(invalid));

        QCOMPARE(box.mHooks, QStringList { "IdentificationComplete" });
        QVERIFY(box.GetMixerConfiguration() == first);
        QCOMPARE(box.GetInputConfiguration().mStereoLinks[0], UBYTE(0));
        QCOMPARE(capture.CountErrors("mixer configuration message of 9 bytes dropped"), 1);
        QCOMPARE(capture.CountErrors("input configuration message of 23 bytes dropped"), 1);
        QCOMPARE(capture.CountErrors("Not a valid mixer configuration"), 1);
        // One error for each of the six messages: 9 bytes, 23 bytes, three empty ones and the
        // invalid configuration. None is dropped silently and none is reported twice.
        QCOMPARE(capture.Errors().size(), 6);
        QCOMPARE(box.GetState(), int(cDiscoveryObjectBase::STATE_SEEKING));

        // A find reply without a handle counts as not found.
        box.Receive(M_REPLY_OK, {});
        QCOMPARE(box.GetState(), int(cDiscoveryObjectBase::STATE_NOT_FOUND));
        // A reply with the OK method is not enough; without a handle in it there is no address for
        // later requests.
        QVERIFY(!box.IsAddressKnown());
    }

    // Events that do not fit the state are reported and change nothing.
    void eventsOutOfStateAreReported()
    {
        vxtest::cTestRuntime runtime;
        vxtest::cReportCapture capture;
        cRecordingStageBoxDiscovery box("Box Discovery", "", true);
        runtime.Drain();
        QCOMPARE(box.GetState(), int(cDiscoveryObjectBase::STATE_NOT_FOUND));
        // The find has already failed, so no request is open that this failure could belong to.
        box.Receive(M_REPLY_FAIL, {});
        QCOMPARE(capture.CountErrors("ACTION_ERROR"), 1);
        // A unit name while seeking is no reply to the find.
        cRecordingStageBoxDiscovery seeking("Seeking Discovery", "", false);
        // 17 letters without a closing zero: the name is cut to 16 characters.
        seeking.Receive(0x1001, std::vector<UBYTE>(17, 'A'));
        // The capture counts over the whole test, so the second report makes 2.
        QCOMPARE(capture.CountErrors("ACTION_ERROR"), 2);
        QCOMPARE(seeking.GetState(), int(cDiscoveryObjectBase::STATE_SEEKING));
        QVERIFY(!seeking.IsAddressKnown());
        // Storing the name and stepping the state machine are separate: the value is kept although
        // the event was refused.
        QCOMPARE(QByteArray(seeking.GetUnitName()), QByteArray("AAAAAAAAAAAAAAAA"));
    }

    // Once identified, the unit name it holds written back is no event of the identification; a
    // name it does not hold still does not fit the state and is reported.
    void unitNameOnceIdentified_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<int>("reports");
        // The last column is the expected number of state errors. Padding does not count in the
        // comparison with the name held, so this row and the next both expect 0.
        QTest::newRow("the name held, as answered") << QByteArray("Stage Rack      ") << 0;
        QTest::newRow("the name held, unpadded") << QByteArray("Stage Rack") << 0;
        QTest::newRow("another name") << QByteArray("Front Rack      ") << 1;
    }
    void unitNameOnceIdentified()
    {
        QFETCH(QByteArray, name);
        QFETCH(int, reports);
        sIdentifiedRack rack;
        QCOMPARE(rack.mBox.GetState(), int(cDiscoveryObjectBase::STATE_IDENTIFIED));
        QVERIFY(rack.mCapture.Errors().isEmpty());

        // The payload is the name as given plus a zero: 17 bytes for the padded names, 11 for
        // "Stage Rack".
        std::vector<UBYTE> payload(name.begin(), name.end());
        payload.push_back(0);
        rack.mBox.Receive(0x1001, payload);
        QCOMPARE(rack.mCapture.CountErrors("ACTION_ERROR"), reports);
        // Another name is stored too, even though it is reported. Both sides are trimmed because
        // the rows differ in their padding.
        QCOMPARE(QByteArray(rack.mBox.GetUnitName()).trimmed(), name.trimmed());
        QCOMPARE(rack.mBox.GetState(), int(cDiscoveryObjectBase::STATE_IDENTIFIED));
    }

    // The unit renamed (its identification object tells the new name): the name is kept and told
    // to the other subscribers of parameter 1 (the pages that show it), not back to the unit, and
    // it is no step of the identification. A name another writer puts here is kept only.
    void aRenameTheUnitTellsIsPassedOn()
    {
        sIdentifiedRack rack;
        cRecordingProbe page("Unit Name Page", 1);
        // The page subscribes with its own parameter 0, so the name reaches it as method 0x1000
        // and not as the 0x1001 under which the box holds it.
        AddParameterLinkingCommand(rack.mBox.GetObjectName(), cDiscoveryObjectBase::kUnitNameMethod, "Unit Name Page",
                                   MethodOf(cParameterIndex(0)), false, 0, 0);
        rack.mRuntime.Drain();
        // The requests of the identification are removed, so an empty list later means that the
        // name was not sent back to the unit.
        rack.mIdentification.mRequests.clear();

        rack.mIdentification.mUnitName = QByteArray("Front Rack").leftJustified(16, ' ');
        // The identification object holds the name under method 0x1002, the box under 0x1001.
        // Changing the fake's field tells nobody; Inform passes it on to the subscribers.
        rack.mIdentification.Inform(0x1002);
        rack.mRuntime.Drain();
        QCOMPARE(QByteArray(rack.mBox.GetUnitName()).trimmed(), QByteArray("Front Rack"));
        const std::vector<cVXNetMessage> told = page.ReceivedWithMethod(0x1000);
        // The probe has recorded since its creation, so a count of 1 also shows that making the
        // link sent it no present value.
        QCOMPARE(int(told.size()), 1);
        // The page gets the full 17 bytes, the 16 padded characters and the closing zero.
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(told[0].GetPayloadPointer(0)), told[0].GetLength()),
                 QByteArray("Front Rack").leftJustified(16, ' ') + QByteArray(1, '\0'));
        QVERIFY(rack.mIdentification.mRequests.empty());
        QCOMPARE(rack.mCapture.CountErrors("ACTION_ERROR"), 0);
        QCOMPARE(rack.mBox.GetState(), int(cDiscoveryObjectBase::STATE_IDENTIFIED));

        std::vector<UBYTE> other(16, 'S');
        other.push_back(0);
        // The same method as before, but not sent by the identification object. The box stores the
        // name and passes it on to nobody, so the page's count stays at 1 and the unit receives no
        // request.
        rack.mBox.Receive(0x1001, other);
        rack.mRuntime.Drain();
        QCOMPARE(QByteArray(rack.mBox.GetUnitName()), QByteArray(16, 'S'));
        QCOMPARE(int(page.ReceivedWithMethod(0x1000).size()), 1);
        QVERIFY(rack.mIdentification.mRequests.empty());
    }

    // Configuration requests go to the identification object; an input configuration equal to
    // the stored one is not sent, and the stored copy changes only when the unit reports it.
    void configurationRequests()
    {
        vxtest::cTestRuntime runtime;
        vxtest::cReportCapture capture;
        cFakeIdentification identification;
        identification.mAnswer = 1; // stop after the identification
        cRecordingStageBoxDiscovery box("Box Discovery", "", true);
        runtime.Drain();
        // Whatever the unit recorded during the identification is removed, so that the indexes 0
        // and 1 below are the requests of this test.
        identification.mRequests.clear();

        sMixerConfigurationSettings configuration;
        configuration.mNumberOfMonoAuxes = 8;
        configuration.mMainMixMode = MAIN_MIX_LCR;
        box.SendMixerConfiguration(configuration);
        // The copy equals what the box holds, so the first send is suppressed; the second one has
        // input 3 changed and goes out.
        sInputConfigurationSettings inputs = box.GetInputConfiguration();
        box.SendInputConfiguration(inputs);
        inputs.mStereoLinks[3] = 1;
        box.SendInputConfiguration(inputs);
        runtime.Drain();

        // Three send calls give two messages, since the unchanged input configuration was left
        // out.
        QCOMPARE(int(identification.mRequests.size()), 2);
        const cVXNetMessage& mix = identification.mRequests[0];
        // Requests use the methods 0x102 and 0x103, while the unit reports its configurations with
        // 0x1002 and 0x1003. A request can therefore not be mistaken for a report.
        QCOMPARE(mix.GetMethod(), UWORD(0x102));
        QCOMPARE(mix.GetLength(), UWORD(10));
        sMixerConfigurationSettings sent;
        // Unpacking returns the 9 bytes it has read; the tenth byte of the message lies outside
        // the settings and is 0 in a request.
        QCOMPARE(sent.UnpackMessage(mix), 9);
        QVERIFY(sent == configuration);
        QCOMPARE(mix.GetUBYTE(9), UBYTE(0));
        const cVXNetMessage& input = identification.mRequests[1];
        QCOMPARE(input.GetMethod(), UWORD(0x103));
        QCOMPARE(input.GetLength(), UWORD(24));
        QCOMPARE(input.GetUBYTE(3), UBYTE(1));
        // The fake records the request without answering it, so the box must still hold the old
        // link. It takes the new value only from a report of the unit.
        QCOMPARE(box.GetInputConfiguration().mStereoLinks[3], UBYTE(0));
        QVERIFY(capture.Errors().isEmpty());

        // Without a known address nothing is sent.
        cRecordingStageBoxDiscovery lonely("Lonely Discovery", "", false);
        // This box never looked for a unit and has no address, so the request ends in an error
        // report.
        lonely.SendMixerConfiguration(configuration);
        QCOMPARE(capture.CountErrors("is not known"), 1);
    }

    // What the unit sends (a configuration, a row entry) is stored and told to the other
    // subscribers, never back to its sender; the same again tells nothing and is no change.
    void whatTheUnitSendsIsToldToTheOthers_data()
    {
        QTest::addColumn<UWORD>("method");
        QTest::addColumn<std::vector<UBYTE>>("payload");
        QTest::addColumn<bool>("changed");
        QTest::addColumn<QStringList>("hooks");
        sMixerConfigurationSettings first;
        // This has to match the configuration the test function loads beforehand; only then is the
        // first row a repetition.
        first.mNumberOfMonoGroups = 2;
        sMixerConfigurationSettings second = first;
        second.mNumberOfMonoMatrices = 2;
        std::vector<UBYTE> linked(24, 0);
        linked[5] = 1;
        QTest::newRow("mixer configuration again")
            << UWORD(0x1002) << identitytest::ConfigurationPayload(first) << false << QStringList();
        QTest::newRow("another mixer configuration") << UWORD(0x1002) << identitytest::ConfigurationPayload(second)
                                                     << true << QStringList { "MixerConfigurationReceived" };
        // The box has received no input configuration before, and its stored links are all 0, so
        // 24 zero bytes are no change.
        QTest::newRow("input configuration again")
            << UWORD(0x1003) << std::vector<UBYTE>(24, 0) << false << QStringList();
        QTest::newRow("another input configuration")
            << UWORD(0x1003) << linked << true << QStringList { "InputConfigurationReceived" };
        // Row A starts at 0x1005 and row B at 0x1019. Entry 2 of row A is method 0x1007, entry 4
        // of row B 0x101D. Row entries are passed on like configurations but run no hook, so the
        // hook list is empty even for a change.
        QTest::newRow("row A entry again") << UWORD(0x1005 + 2) << std::vector<UBYTE> { 0 } << false << QStringList();
        QTest::newRow("another row A entry") << UWORD(0x1005 + 2) << std::vector<UBYTE> { 1 } << true << QStringList();
        QTest::newRow("another row B entry") << UWORD(0x1019 + 4) << std::vector<UBYTE> { 1 } << true << QStringList();
    }
    void whatTheUnitSendsIsToldToTheOthers()
    {
        QFETCH(UWORD, method);
        QFETCH(std::vector<UBYTE>, payload);
        QFETCH(bool, changed);
        QFETCH(QStringList, hooks);
        vxtest::cTestRuntime runtime;
        cRecordingStageBoxDiscovery box("Box Discovery", "", false);
        sMixerConfigurationSettings first;
        first.mNumberOfMonoGroups = 2;
        // The first configuration is used up by IdentificationComplete. Without this step the row
        // with another mixer configuration would see that hook and not MixerConfigurationReceived.
        box.Receive(0x1002, identitytest::ConfigurationPayload(first));
        cRecordingProbe unit("Unit", 1);
        cRecordingProbe page("Page", 1);
        // Both probes subscribe to the same method in the same way; the only difference is that
        // the message below names the first one as its sender.
        runtime.Subscribe(box, method, unit, method, 1);
        runtime.Subscribe(box, method, page, method, 1);
        // Messages that the subscribing itself brought are removed, so the counts below concern
        // the posted message alone.
        unit.Clear();
        page.Clear();
        box.mHooks.clear();

        // The sender's handle goes with the message, and by it the box knows which subscriber to
        // leave out.
        runtime.Post(vxtest::MakeMessage(box.GetHandle(), method, payload, unit.GetHandle()));
        runtime.Drain();

        QCOMPARE(box.mHooks, hooks);
        // Holds for all rows: a repeated value goes to nobody, a changed one to everybody but its
        // sender.
        QCOMPARE(unit.Count(method), 0);
        const auto told = page.ReceivedWithMethod(method);
        QCOMPARE(int(told.size()), changed ? 1 : 0);
        // The message may be looked at only when one is expected, as the list is empty otherwise.
        // Its payload has to be byte for byte what the unit sent.
        if (changed)
            QCOMPARE(
                std::vector<UBYTE>(told[0].GetPayloadPointer(0), told[0].GetPayloadPointer(0) + told[0].GetLength()),
                payload);
    }

    // A subscriber asking for the present values gets them.
    void presentValuesForNewSubscribers()
    {
        vxtest::cTestRuntime runtime;
        cRecordingStageBoxDiscovery box("Box Discovery", "", false);
        cRecordingProbe probe("Probe", 1);
        sMixerConfigurationSettings configuration;
        configuration.mNumberOfStereoGroups = 3;
        // The 5 goes into the extra byte behind the 9 settings, at index 9, and has to come back
        // to the subscriber unchanged.
        box.Receive(0x1002, identitytest::ConfigurationPayload(configuration, 5));
        box.SetUnitName("Rack");
        box.SetRowBValue(4, 9);
        // One subscription for each value, and each asks for the present value as it is made;
        // nothing is changed afterwards that could cause a message.
        for (UWORD method : { UWORD(0x1001), UWORD(0x1002), UWORD(0x1019 + 4) })
            runtime.Post(vxtest::MakeSubscription(box.GetHandle(), M_OBJECT_ADD_TO_INFORM_LIST, 0, probe.GetHandle(),
                                                  method, method, 0, 1));
        runtime.Drain();
        const auto name = probe.ReceivedWithMethod(0x1001);
        QCOMPARE(int(name.size()), 1);
        QCOMPARE(name[0].GetLength(), UWORD(17));
        // "Rack" fills bytes 0 to 3, so byte 4 is the first blank of the padding. The name set
        // locally without blanks is sent in its full width of 16 characters and a zero.
        QCOMPARE(name[0].GetUBYTE(4), UBYTE(' '));
        const auto mix = probe.ReceivedWithMethod(0x1002);
        QCOMPARE(int(mix.size()), 1);
        // Byte 1 holds the number of stereo groups, the 3 set above.
        QCOMPARE(mix[0].GetUBYTE(1), UBYTE(3));
        QCOMPARE(mix[0].GetUBYTE(9), UBYTE(5));
        QCOMPARE(probe.ReceivedWithMethod(0x1019 + 4).at(0).GetUBYTE(0), UBYTE(9));
    }
};

VX_TEST_CLASS(tst_DiscoveryObjects)

} // namespace tst_discoveryobjects

#include "tst_discoveryobjects.moc"
