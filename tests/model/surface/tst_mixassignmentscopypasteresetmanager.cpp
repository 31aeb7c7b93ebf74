// The mix-assignments copy/paste/reset manager on the surface rig's strips (1 stereo group, 4 mono
// FX sends, 4 mono and 3 stereo auxes, input pair 1-2 linked) with a recording stand-in for the
// strip classes' mix assignments: copy lengths and layout, refused copies and pastes, a paste of
// an input copy onto an FX return, the FX send reset and the input channel list.
#include "model/surface/mixassignmentscopypasteresetmanager.h"
#include "model/surface/surfacetestrig.h"
#include "net/identity/discovery.h"
#include "support/temporarydatatree.h"
#include "support/testregistry.h"

#include <QTest>
#include <map>
#include <memory>
#include <tuple>

namespace tst_mixassignmentscopypasteresetmanager {

using vxsurfacetest::sSurfaceRig;
using vxtest::cRecordingProbe;
using vxtest::cReportCapture;
using sSend = cMixAssignmentsStripAccess::sSend;

// Keeps every mix assignment in maps; what was never set reads off.
class cRecordingAccess : public cMixAssignmentsStripAccess
{
public:
    using tKey = std::tuple<const void*, int, int>;

    // Looking up with operator[] inserts an off entry when there is none, so even a read leaves a
    // trace in the map. The refusal test relies on this when it expects both maps to be empty.
    bool GetMixFlag(cChannelStripControl& strip, UBYTE mix) override { return mFlags[{ &strip, 0, mix }]; }
    void SetMixFlag(cChannelStripControl& strip, UBYTE mix, bool on) override { mFlags[{ &strip, 0, mix }] = on; }
    sSend GetMixSend(cChannelStripControl& strip, UBYTE mix) override { return mSends[{ &strip, 0, mix }]; }
    void SetMixSend(cChannelStripControl& strip, UBYTE mix, const sSend& send) override { mSends[{ &strip, 0, mix }] = send; }
    sSend GetSourceSend(cChannelStripControl& mix, eSource source, UBYTE number) override
    {
        // The middle part of the key tells the kinds of assignment apart. Adding 1 keeps a source
        // numbered 0 from sharing a key with the mix sends, which use kind 0.
        return mSends[{ &mix, 1 + source, number }];
    }
    void SetSourceSend(cChannelStripControl& mix, eSource source, UBYTE number, const sSend& send) override
    {
        mSends[{ &mix, 1 + source, number }] = send;
    }
    sSend GetStripSend(cChannelStripControl& source, cChannelStripControl& mix) override
    {
        // Type and number are packed into one integer so that strips of different types with the
        // same number stay distinct: type 9, number 0 gives 2304 and type 9, number 1 gives 2305.
        return mSends[{ &mix, 3, source.GetStripType() * 256 + source.GetStripNumber() }];
    }
    void SetStripSend(cChannelStripControl& source, cChannelStripControl& mix, const sSend& send) override
    {
        mSends[{ &mix, 3, source.GetStripType() * 256 + source.GetStripNumber() }] = send;
    }
    void SetSecondMainAssign(cChannelStripControl& strip, bool on) override { mFlags[{ &strip, 4, 0 }] = on; }
    void SetMonitorFlag(cChannelStripControl& strip, int monitor, bool on) override
    {
        mFlags[{ &strip, 5, monitor }] = on;
    }

    std::map<tKey, bool> mFlags;
    std::map<tKey, sSend> mSends;
};

// Requests go to the manager under the probe's handle, so replies land in the probe, while the
// values it reads or writes show up in mAccess or on the rig's strip controls.
class tst_MixAssignmentsCopyPasteResetManager : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<vxtest::cTemporaryDataTree> mTree;
    std::unique_ptr<vxtest::cTestRuntime> mRuntime;
    std::unique_ptr<cRecordingProbe> mProbe;
    std::unique_ptr<sSurfaceRig> mRig;
    cRecordingAccess mAccess;
    std::unique_ptr<cMixAssignmentsCopyPasteResetManager> mManager;

    cChannelStripControl& Strip(eChannelStripType type, int number) { return *mRig->mChannels.Control(type, number); }
    void Deliver(UWORD method, const std::vector<UBYTE>& payload)
    {
        mRig->Deliver(*mManager, method, payload, mProbe->GetHandle());
    }
    // Clearing the probe first makes the last message received the answer to this request. Without
    // any answer an empty message comes back, so callers should check the method or the length.
    cVXNetMessage Copy(int type, int number)
    {
        mProbe->Clear();
        Deliver(M_ALL_GET_CURRENT_STORE, { UBYTE(type), UBYTE(number) });
        const std::vector<cVXNetMessage> replies = mProbe->Received();
        return replies.empty() ? cVXNetMessage() : replies.back();
    }
    // A copy starts with version, type and number; a paste starts with version, target type and
    // number, then source type and number. The values therefore move from byte 3 to byte 5, and a
    // 203-byte copy becomes a 205-byte paste.
    static std::vector<UBYTE> PasteOf(const cVXNetMessage& copy, int type, int number)
    {
        std::vector<UBYTE> paste { 1, UBYTE(type), UBYTE(number), copy.GetUBYTE(1), copy.GetUBYTE(2) };
        for (UWORD i = 3; i < copy.GetLength(); ++i)
            paste.push_back(copy.GetUBYTE(i));
        return paste;
    }

private slots:
    // Qt Test runs this before each test function and each data row, on the same test object. The
    // order matters: the rig needs the runtime, and the manager needs the rig and the discovery
    // object.
    void init()
    {
        mTree = std::make_unique<vxtest::cTemporaryDataTree>();
        mRuntime = std::make_unique<vxtest::cTestRuntime>();
        mProbe = std::make_unique<cRecordingProbe>("Copy Paste Probe");
        mRig = std::make_unique<sSurfaceRig>(*mRuntime);
        // The keys hold strip addresses, so entries left from an earlier rig could match a new
        // strip that happens to get the same address.
        mAccess = cRecordingAccess();
        const sInputConfigurationSettings inputs = cDiscovery::Instance()->GetDiscoveryObject()->GetInputConfiguration();
        mManager = std::make_unique<cMixAssignmentsCopyPasteResetManager>(
            mRig->mManager.get(), &mRig->mChannels, &inputs, &mAccess, cDiscovery::Instance()->GetDiscoveryObject());
    }
    // Takes things down in the reverse order of their use: the manager goes before the rig whose
    // strips it points to, and the discovery singleton is destroyed so that the next test does not
    // inherit it.
    void cleanup()
    {
        mManager.reset();
        mRig.reset();
        mProbe.reset();
        mRuntime.reset();
        cDiscovery::DestroyInstance();
        mTree.reset();
    }

    void inputChannelListCountsALinkedPairOnce()
    {
        const std::vector<UBYTE>& channels = mManager->GetInputChannels();
        // There are 48 input channels numbered from 0. The linked pair is listed by its first
        // channel, so number 1 is missing and 47 remain.
        QCOMPARE(int(channels.size()), 47);
        QCOMPARE(std::vector<UBYTE>(channels.begin(), channels.begin() + 4), (std::vector<UBYTE> { 0, 2, 3, 4 }));
    }

    void copyLengths_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("length");
        // 47 input channels, 1 group strip, 4 + 3 aux strips, the LR main (the rig's centre main is number 2), 70 strips in all.
        QTest::newRow("input") << int(STRIP_INPUT) << 203;
        QTest::newRow("FX return") << int(STRIP_FX_RETURN) << 203;
        QTest::newRow("group") << int(STRIP_STEREO_GROUP) << 47 + 19;
        // A send takes 5 bytes: a flag, a level word and a pan word. The aux has 47 input sends
        // and one for the group strip, 48 * 5 + 83 = 323 bytes; the FX send below lacks the
        // group's and comes to 318.
        QTest::newRow("aux") << int(STRIP_MONO_AUX) << (47 + 1) * 5 + 83;
        QTest::newRow("FX send") << int(STRIP_MONO_FX_SEND) << 47 * 5 + 83;
        // One group, seven auxes and the main give 9 sends of 5 bytes, plus the 3 header bytes:
        // 48.
        QTest::newRow("matrix") << int(STRIP_STEREO_MATRIX) << (1 + 7 + 1) * 5 + 3;
        // The terms before the last add up to the 70 strips at one byte each; with the 3 header
        // bytes that makes 73.
        QTest::newRow("DCA") << int(STRIP_DCA) << 48 + 8 + 1 + 7 + 4 + 1 + 1 + 3;
    }
    void copyLengths()
    {
        QFETCH(int, type);
        QFETCH(int, length);
        const cVXNetMessage reply = Copy(type, 0);
        QCOMPARE(reply.GetMethod(), UWORD(M_REPLY_OK));
        QCOMPARE(int(reply.GetLength()), length);
        QCOMPARE(reply.GetUBYTE(0), UBYTE(1));
        QCOMPARE(int(reply.GetUBYTE(1)), type);
    }

    void inputCopyCarriesTheSendsOfAuxesAndFXSends()
    {
        cChannelStripControl& input = Strip(STRIP_INPUT, 5);
        // Mix 29 is the last of the 30 flags, at byte 32, so this also checks that the sends start
        // at byte 33.
        mAccess.SetMixFlag(input, 29, true);
        // Mixes 2-15 are sends (4 mono FX sends, 4 mono auxes, 3 stereo auxes); 0 and 1 the group.
        mAccess.SetMixSend(input, 2, { true, 0x1234, 10 });
        mAccess.SetMixSend(input, 15, { true, 0x0102, 74 });
        // DCA assignments are kept by the strip control itself and not by the recording access, so
        // the check after the paste asks the strip too.
        input.SetDCAAssignment(true, 15);
        const cVXNetMessage reply = Copy(STRIP_INPUT, 5);
        QCOMPARE(reply.GetLength(), UWORD(203));
        QCOMPARE(reply.GetUBYTE(3 + 29), UBYTE(1));
        QCOMPARE(reply.GetUWORD(33 + 1), UWORD(0x1234));
        // Mix 15 is the 14th send, so it starts at 33 + 13 * 5 = 98, with its pan word 3 bytes
        // further on at 101.
        QCOMPARE(reply.GetUWORD(33 + 13 * 5 + 3), UWORD(74));
        const UWORD afterSends = 33 + 14 * 5;
        // The sends end at byte 103, where the main flag and the main pan word take 3 bytes. The
        // 16 DCA flags follow from 106, which puts DCA 15 at 121.
        QCOMPARE(reply.GetUBYTE(afterSends + 3 + 15), UBYTE(1));
        QCOMPARE(reply.GetUBYTE(afterSends + 3 + 16), UBYTE(0)); // nothing after the DCA flags

        // Pasted onto an FX return, every value arrives there.
        Deliver(M_ALL_SET_CURRENT_STORE, PasteOf(reply, STRIP_FX_RETURN, 3));
        cChannelStripControl& fxReturn = Strip(STRIP_FX_RETURN, 3);
        QVERIFY(mAccess.GetMixFlag(fxReturn, 29));
        QCOMPARE(mAccess.GetMixSend(fxReturn, 2).mLevel, UWORD(0x1234));
        QCOMPARE(mAccess.GetMixSend(fxReturn, 15).mPan, UWORD(74));
        QVERIFY(fxReturn.GetDCAAssignment(15));
    }

    // A paste's levels and pans reach the strips as the copy carries them, beyond the mixers'
    // usual ranges too. (A mixer that refuses one, such as a pan above 255, answers its strip with
    // the pan it holds; the rig's strips have no mixer.)
    void pastedLevelsAndPansAreTakenAsCopied()
    {
        // An input paste: 5 header bytes, 30 mix flags, then a send (flag, level, pan) per send mix,
        // the main assign flag and the main pan.
        std::vector<UBYTE> paste = PasteOf(Copy(STRIP_INPUT, 5), STRIP_FX_RETURN, 3);
        QCOMPARE(int(paste.size()), 205);
        // Words travel high byte first, so 300 is written as 1 and 44.
        const auto setWord = [&paste](int offset, UWORD value) {
            paste[std::size_t(offset)] = UBYTE(value >> 8);
            paste[std::size_t(offset) + 1] = UBYTE(value);
        };
        // The sends begin at 35, after 5 header bytes and 30 flags. The first one belongs to mix 2
        // and the second to mix 3, which is why those two are read back below.
        setWord(35 + 1, 0xFFFF);          // first send's level
        setWord(35 + 5 + 3, 75);          // second send's pan
        // Byte 105 is the main assign flag, so the main pan word starts at 106. It is read back
        // from the strip control, not from the recording access.
        setWord(35 + 14 * 5 + 1, 300);    // main pan
        // Created after the copy, so that the errors checked at the end are those of the paste.
        cReportCapture reports;
        Deliver(M_ALL_SET_CURRENT_STORE, paste);
        cChannelStripControl& fxReturn = Strip(STRIP_FX_RETURN, 3);
        QCOMPARE(mAccess.GetMixSend(fxReturn, 2).mLevel, UWORD(0xFFFF));
        QCOMPARE(mAccess.GetMixSend(fxReturn, 3).mPan, UWORD(75));
        QCOMPARE(fxReturn.GetPan(), UWORD(300));
        QVERIFY2(reports.Errors().isEmpty(), qPrintable(reports.Errors().join('\n')));
    }

    void refusedCopiesAndPastes_data()
    {
        QTest::addColumn<int>("method");
        QTest::addColumn<std::vector<UBYTE>>("payload");
        QTest::addColumn<QString>("report");
        const int set = M_ALL_SET_CURRENT_STORE;
        std::vector<UBYTE> groupOntoAux { 1, STRIP_MONO_AUX, 0, STRIP_STEREO_GROUP, 0 };
        // An aux paste would take 323 + 2 = 325 bytes. Padding to 400 rules out the length as the
        // cause, leaving the mismatched types.
        groupOntoAux.resize(400);
        QTest::newRow("copy of a main") << int(M_ALL_GET_CURRENT_STORE) << std::vector<UBYTE> { STRIP_MAIN_LR, 0 }
                                        << "Cannot Copy mix assignments for channel type 9";
        QTest::newRow("copy without a key") << int(M_ALL_GET_CURRENT_STORE) << std::vector<UBYTE> { 1 }
                                            << "copy request of 1 bytes refused";
        QTest::newRow("group onto aux") << set << groupOntoAux
                                        << "Mix assignments for channel type 4 are not compatible with channel type 3";
        // Just 5 bytes long, yet the version is what must be reported, so a length check alone
        // would not satisfy this row.
        QTest::newRow("version 2") << set << std::vector<UBYTE> { 2, STRIP_INPUT, 0, STRIP_INPUT, 1 }
                                   << "Version number mismatch";
        QTest::newRow("paste onto a main") << set << std::vector<UBYTE> { 1, STRIP_MAIN_LR, 0, STRIP_MAIN_LR, 0 }
                                           << "Cannot Paste mix assignments for channel type 9";
        // An input paste needs 5 header bytes, 30 mix flags, 14 * 5 bytes of sends, 3 for the main
        // and 16 DCA flags: 124. A full copy is longer than that, so the 205 bytes made from one
        // are accepted as well.
        QTest::newRow("short paste") << set << std::vector<UBYTE> { 1, STRIP_INPUT, 0, STRIP_INPUT, 1, 1, 1 }
                                     << "paste of 7 bytes refused, 124 needed";
        QTest::newRow("reset of MIDI") << int(M_ALL_COPY_DEFAULT_TO_CURRENT_STORE) << std::vector<UBYTE> { 16, 0 }
                                       << "Cannot Reset mix assignments for channel type 16";
        // The type can be reset, but the rig has no input 200, so the refusal comes from the strip
        // lookup.
        QTest::newRow("reset without a strip") << int(M_ALL_COPY_DEFAULT_TO_CURRENT_STORE)
                                               << std::vector<UBYTE> { STRIP_INPUT, 200 } << "no strip";
    }
    void refusedCopiesAndPastes()
    {
        QFETCH(int, method);
        QFETCH(std::vector<UBYTE>, payload);
        QFETCH(QString, report);
        cReportCapture reports;
        Deliver(UWORD(method), payload);
        QVERIFY2(reports.HasError(report), qPrintable(reports.Errors().join('\n')));
        // Since reading inserts entries too, empty maps show that the request was turned down
        // before any assignment was read or written.
        QVERIFY(mAccess.mFlags.empty() && mAccess.mSends.empty());
        // A refused copy still gets one answer, a failure without payload, because the sender
        // expects data back. Refused pastes and resets are reported but not answered.
        if (method == M_ALL_GET_CURRENT_STORE) {
            QCOMPARE(mProbe->Count(M_REPLY_FAIL), 1);
            QCOMPARE(mProbe->ReceivedWithMethod(M_REPLY_FAIL).front().GetLength(), UWORD(0));
        } else {
            QCOMPARE(int(mProbe->Received().size()), 0);
        }
    }

    void fxSendResetTurnsOffItsOwnReturns()
    {
        cChannelStripControl& send = Strip(STRIP_MONO_FX_SEND, 2);
        Deliver(M_ALL_COPY_DEFAULT_TO_CURRENT_STORE, { STRIP_MONO_FX_SEND, 2 });
        for (int r = 0; r < 16; ++r) {
            const sSend entry = mAccess.GetSourceSend(send, cMixAssignmentsStripAccess::SOURCE_FX_RETURN, UBYTE(r));
            // FX send 2 owns returns 2 * 2 = 4 and 2 * 2 + 1 = 5. These are turned off so that an
            // effect's output does not feed its own input, while the other returns come on.
            QCOMPARE(entry.mOn, r != 4 && r != 5);
            QCOMPARE(entry.mPan, UWORD(37));
        }
        // Channel 47 is the last input. The channel list has positions 0 to 46, so this passes
        // only if the reset uses the channel numbers in the list and not the positions.
        QVERIFY(mAccess.GetSourceSend(send, cMixAssignmentsStripAccess::SOURCE_INPUT_CHANNEL, 47).mOn);
        QCOMPARE(int(mProbe->Received().size()), 0);
    }

    void matrixCopyCentresThePansOfAMatrixWithoutItsStereoFlag()
    {
        // The rig's strip controls never hear a stereo flag.
        cChannelStripControl& matrix = Strip(STRIP_STEREO_MATRIX, 0);
        QVERIFY(!matrix.IsStereo());
        // The stored pan of 3 is deliberately off centre, so the 37 in the reply cannot have come
        // from the stored value.
        mAccess.SetStripSend(Strip(STRIP_STEREO_GROUP, 0), matrix, { true, 5, 3 });
        const cVXNetMessage reply = Copy(STRIP_STEREO_MATRIX, 0);
        // The group strip's send comes first, right after the header: flag at 3, level at 4, pan
        // at 6. Flag and level pass through unchanged, and the pan alone is replaced by the centre
        // value.
        QCOMPARE(reply.GetUBYTE(3), UBYTE(1));
        QCOMPARE(reply.GetUWORD(3 + 1), UWORD(5));
        QCOMPARE(reply.GetUWORD(3 + 3), UWORD(37));
        Deliver(M_ALL_COPY_DEFAULT_TO_CURRENT_STORE, { STRIP_STEREO_MATRIX, 0 });
        // The copy left the stored pan at 3, so finding 37 here shows that the reset wrote it. The
        // main's send was not set by this test, so its on state comes from the reset as well.
        QCOMPARE(mAccess.GetStripSend(Strip(STRIP_STEREO_GROUP, 0), matrix).mPan, UWORD(37));
        QVERIFY(mAccess.GetStripSend(Strip(STRIP_MAIN_LR, 0), matrix).mOn);
    }
};

VX_TEST_CLASS(tst_MixAssignmentsCopyPasteResetManager)
} // namespace tst_mixassignmentscopypasteresetmanager
#include "tst_mixassignmentscopypasteresetmanager.moc"
