/*
 * Sends network messages to a complete audio core on a simulated DSP rack and checks the words
 * that reach DSP memory, the state the objects keep and what subscribers are told. Each test
 * builds its own core, so nothing carries over between tests. The usual path is to send to an
 * object, then read the recorder's X or Y memory or its write log at an address worked out from
 * the channel's place on its DSP. Where a check counts writes or messages, the log or the probe is
 * cleared just before the send.
 */
#include "model/audio/coretesthelpers.h"
#include "model/channels/channelmapper.h"
#include "model/channels/inputchannel.h"
#include "model/channels/insert.h"
#include "model/channels/mixchannel.h"
#include "model/channels/sendsourceselect.h"
#include "model/channels/sidechainselect.h"
#include "model/processing/compressor.h"
#include "model/processing/compressordriver.h"
#include "net/core/coefflookup.h"
#include "support/testregistry.h"

#include <QTest>

namespace tst_channelrows {

using vxaudiotest::sCoreRig;
using vxtest::cReportCapture;

constexpr UBYTE kInputDSP1 = 1;

// The Y addresses written on `dsp` since the log was cleared.
std::vector<UWORD> YWritesOn(sCoreRig& rig, UBYTE dsp)
{
    // Keeps the order of the log and repeated addresses, and drops writes to other memories.
    std::vector<UWORD> addresses;
    for (const vxtest::sDSPWrite& write : rig.rack.Recorder().WritesOn(dsp))
        if (write.mMemory == vxtest::eDSPMemory::Y)
            addresses.push_back(write.mAddress);
    return addresses;
}

// A table of the channel mapper with one entry changed, the rest as stored.
std::vector<UBYTE> TableWith(const cChannelMapper& mapper, int table, UBYTE entry, sAudioSource source)
{
    // The mapper is sent a table as two bytes per entry, source type then source number, so one
    // changed entry still means building all of them. An entry number past the table's size
    // changes nothing.
    std::vector<UBYTE> payload;
    const cAudioSourceTable& stored = mapper.GetTable(static_cast<eMapperTable>(table));
    for (UBYTE k = 0; k < stored.Size(); ++k) {
        const sAudioSource s = k == entry ? source : stored.Get(k);
        payload.push_back(static_cast<UBYTE>(s.mSourceType));
        payload.push_back(s.mSourceNumber);
    }
    return payload;
}

// The lookup takes the complete name, so a trailing blank makes a different name.
bool IsRegistered(const char* name)
{
    return GetRegistryRouter()->FindObject(name) != nullptr;
}

// Qt Test runs each private slot as a test, and a slot with the same name plus _data fills the
// rows it runs over. The class is declared in a .cpp file, which is why the moc file is included
// at the end.
class tst_channelrows : public QObject
{
    Q_OBJECT

private slots:
    void input13sCompressorWritesItsOwnAddressesOnDSP1()
    {
        sCoreRig rig;
        // Counted from 0, input 13 is index 5 on DSP 1, as 13 = 8 + 5.
        cInputChannel* input = rig.core->GetInputChannel(13);
        QCOMPARE(int(input->GetIndex()), 5);
        QCOMPARE(input->GetDSP(), gDSPTable[kInputDSP1]);
        cCompressor* compressor = input->GetCompressor()->GetCompressor();
        // Clears what building the core wrote, so the log holds the effect of the two sends below.
        rig.rack.Recorder().ClearLog();
        rig.Send(*compressor, MethodOf(cParameterIndex(cCompressor::P_THRESHOLD)), vxaudiotest::Level(-0x1400));
        rig.Send(*compressor, MethodOf(cParameterIndex(cCompressor::P_IN)), { 1 }); // the path gains
        const std::vector<UWORD> written = YWritesOn(rig, kInputDSP1);
        QVERIFY(!written.empty());
        bool block = false;
        bool gain = false;
        for (UWORD address : written) {
            // The offsets follow from index 5: 25 words per channel give 5 x 25 = 125 up to 149,
            // and two gain words per channel give 10 and 11. A write for a neighbouring channel
            // falls outside both ranges and fails with its address in hex.
            const bool inBlock = address >= 0x1200 + 125 && address < 0x1200 + 150;
            const bool inGain = address == 0x0400 + 10 || address == 0x0400 + 11;
            QVERIFY2(inBlock || inGain, qPrintable(QString::number(address, 16)));
            block = block || inBlock;
            gain = gain || inGain;
        }
        // The loop would also pass if one of the two areas had not been written, so both must have
        // been seen.
        QVERIFY(block);
        QVERIFY(gain);
    }

    void mixRowsAreNamedAfterTheirBus()
    {
        {
            // The inner scope destroys this rig before the next one is built with another
            // configuration, so two cores never exist together.
            sCoreRig rig;
            QVERIFY(IsRegistered("Compressor, Stereo Aux Channel 02 Left"));
            QVERIFY(IsRegistered("Compressor side chain source, Mix Channel 20"));
            QVERIFY(IsRegistered("Gate side chain source, Input Channel 48"));
            QVERIFY(IsRegistered("Insert, Input Channel 01"));
            QVERIFY(IsRegistered("Insert, Mix Channel 01 - Intermediate"));
        }
        sCoreRig rig(vxtest::MakeMixerConfiguration(8, 0, 4, 4, 4, 2, MAIN_MIX_LR_M, 0, 0));
        // A mono main's names end in a blank.
        QVERIFY(IsRegistered("Mix Delay, Main Channel 03 "));
        QVERIFY(!IsRegistered("Mix Delay, Main Channel 03"));
    }

    void patchingAnInsertReturnHoldsTheReturnThenSwitches()
    {
        sCoreRig rig;
        rig.Ticks(5); // the stored settings reach the DSPs
        cMixChannel* mix = rig.core->GetMixChannel(6);
        QCOMPARE(mix->GetDSP(), gDSPTable[7]);
        // Offset 2 is this mix's place on the DSP. It is added to the address and to the source
        // value alike, so bypass reads 0x96 and the return further down 0x8E.
        QCOMPARE(int(rig.rack.Recorder().X(7, 0x1040 + 2)), 0x0094 + 2); // bypassing
        cChannelMapper* mapper = rig.core->GetChannelMapper();
        rig.rack.Recorder().ClearLog();

        // Mono group 7 is mix 6; local input 11 has no preamp.
        rig.Send(*mapper, MethodOf(cParameterIndex(cChannelMapper::P_MIX_INSERT_RETURNS)),
                 TableWith(*mapper, MAPPER_MIX_INSERT_FIRST, 6, { SOURCE_LOCAL_INPUTS, 10 }));
        QCOMPARE(int(mix->GetInsert()->GetInsert()->IsAssigned()), 1);
        // DSP words have 24 bits. The mask cuts the coefficient to that width, so that a negative
        // one would still compare equal to the recorded word.
        const ULONG hold = static_cast<ULONG>(cCoeffLookup::Shared().GetCoefficient(cInsertDriver::kHoldLevel))
                           & 0xFFFFFF;
        // The change takes four ticks: the hold level is out after the first, the source is still
        // the bypass after the third (1 + 2), and on the fourth the source and the return gain
        // change together.
        rig.Ticks(1);
        QCOMPARE(rig.rack.Recorder().Y(7, 0x04BE + 2), hold);
        rig.Ticks(2);
        QCOMPARE(int(rig.rack.Recorder().X(7, 0x1040 + 2)), 0x0094 + 2);
        rig.Ticks(1);
        QCOMPARE(int(rig.rack.Recorder().X(7, 0x1040 + 2)), 0x008C + 2); // the return, odd DSP
        QCOMPARE(int(rig.rack.Recorder().Y(7, 0x04BE + 2)), int(cInsertDriver::kReturnPlus4));

        // The insert cannot be assigned from the network.
        cReportCapture reports;
        rig.Send(*mix->GetInsert()->GetInsert(), MethodOf(cParameterIndex(cInsertNetObject::P_ASSIGNED)), { 0 });
        QVERIFY(reports.HasError("Insert needs to be assigned via the channel mapper"));
        QCOMPARE(int(mix->GetInsert()->GetInsert()->IsAssigned()), 1);
    }

    void freshSendSourcesArePostDelayOnEveryInputDSP()
    {
        sCoreRig rig;
        // Nothing has been sent yet, so these are the words the core writes when it is built: 30
        // buses on 6 DSPs, at 0x1058 to 0x1075.
        for (UBYTE dsp = 0; dsp < 6; ++dsp)
            for (UWORD bus = 0; bus < 30; ++bus)
                QCOMPARE(int(rig.rack.Recorder().X(dsp, 0x1058 + bus)), 0xB0);
        // A new point reaches all six input DSPs.
        cSendSourceSelectDriver* select = rig.core->GetSendSourceSelect(3);
        rig.Send(*select->GetBlock(), kFirstParameterMethod, { 1 }); // "Post HPF"
        for (UBYTE dsp = 0; dsp < 6; ++dsp)
            QCOMPARE(int(rig.rack.Recorder().X(dsp, 0x1058 + 3)), 0xD0);
    }

    // A send source point past the last, written by a peer or in a recalled record, is reported
    // and taken as "Post Delay": stored, written to every input DSP and told as 7 to everybody (to
    // the writer too, whose point was not taken); a known point is taken as it comes.
    void aSourcePointPastTheLastIsTakenAsPostDelay_data()
    {
        QTest::addColumn<bool>("recall");
        QTest::addColumn<int>("point");
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("tap");
        QTest::addColumn<bool>("writerTold");
        // Both unknown points end as 7 with tap 0xB0, the word a fresh core has. The known point 1
        // gives 0xD0 and stays as written.
        QTest::newRow("write 9") << false << 9 << 7 << 0xB0 << true;
        QTest::newRow("write 255") << false << 255 << 7 << 0xB0 << true;
        QTest::newRow("write 1") << false << 1 << 1 << 0xD0 << false;
        QTest::newRow("recall 9") << true << 9 << 7 << 0xB0 << true;
    }
    void aSourcePointPastTheLastIsTakenAsPostDelay()
    {
        QFETCH(bool, recall);
        QFETCH(int, point);
        QFETCH(int, stored);
        QFETCH(int, tap);
        QFETCH(bool, writerTold);
        sCoreRig rig;
        cSendSourceSelect& select = *rig.core->GetSendSourceSelect(3)->GetSelect();
        // This goes out before the subscriptions, so its own notification is not counted below. 4
        // differs from both possible results, 7 and 1.
        rig.Send(select, kFirstParameterMethod, { 4 }); // "Post PEQ", so that every case changes it
        rig.Watch(select, kFirstParameterMethod);
        // The sender subscribes to the parameter it writes, which is how a correction sent back to
        // the writer becomes visible.
        rig.runtime.Subscribe(select, kFirstParameterMethod, rig.sender, kFirstParameterMethod);
        rig.sender.Clear();
        cReportCapture reports;
        if (recall)
            rig.Send(select, M_ALL_SET_CURRENT_STORE, { cSendSourceSelect::kStatusVersion, UBYTE(point) });
        else
            rig.Send(select, kFirstParameterMethod, { UBYTE(point) });
        QCOMPARE(int(select.GetSource()), stored);
        for (UBYTE dsp = 0; dsp < 6; ++dsp)
            QCOMPARE(int(rig.rack.Recorder().X(dsp, 0x1058 + 3)), tap);
        const std::vector<cVXNetMessage> told = rig.watcher.ReceivedWithMethod(kFirstParameterMethod);
        QCOMPARE(told.size(), std::size_t(1));
        QCOMPARE(int(told[0].GetUBYTE(0)), stored);
        const std::vector<cVXNetMessage> answer = rig.sender.ReceivedWithMethod(kFirstParameterMethod);
        QCOMPARE(answer.size(), std::size_t(writerTold ? 1 : 0));
        if (writerTold)
            QCOMPARE(int(answer[0].GetUBYTE(0)), stored);
        // An error is due exactly when the point was replaced: 9 stored as 7 reports one, 1 stored
        // as 1 reports none.
        QCOMPARE(reports.HasError("Unknown Aux Send Source"), stored != point);
        QCOMPARE(int(reports.Errors().size()), stored != point ? 1 : 0);
    }

    void keysFollowTheLeftChannelOfALinkedPair()
    {
        sCoreRig rig;
        // Fresh: every compressor keys from itself with switch 1 ("Post PEQ").
        QCOMPARE(int(rig.rack.Recorder().X(kInputDSP1, 0x1020 + 2 * 2)), 0x98 + 2);
        // Pair 6 covers inputs 2 x 6 = 12 and 13, which are channels 4 and 5 of DSP 1.
        rig.links.mStereoLinks[6] = 1; // inputs 12 and 13 (from 0)
        cSideChainSelect* key = rig.core->GetInputChannel(10)->GetCompressorSideChainSource()->GetSelect();
        // Input 10 is channel 2 of DSP 1 and has two key words, at 0x1024 and 0x1025. Source 5 is
        // the right side of the linked pair, so the words name channels 4 and 5 (0x9C and 0x9D),
        // while the stored source stays 5 as written.
        rig.Send(*key, kFirstParameterMethod, { 5, 1 });
        QCOMPARE(int(key->GetSource()), 5);
        QCOMPARE(int(rig.rack.Recorder().X(kInputDSP1, 0x1020 + 2 * 2)), 0x98 + 4);
        QCOMPARE(int(rig.rack.Recorder().X(kInputDSP1, 0x1020 + 2 * 2 + 1)), 0x98 + 5);
        // Switch 0 takes "Post Ins Ret".
        rig.Send(*key, kFirstParameterMethod, { 5, 0 });
        QCOMPARE(int(rig.rack.Recorder().X(kInputDSP1, 0x1020 + 2 * 2)), 0xD8 + 4);

        // An index past the DSP's channels is reported and the routing kept.
        cReportCapture reports;
        rig.rack.Recorder().ClearLog();
        rig.Send(*key, kFirstParameterMethod, { 9, 1 });
        QVERIFY(reports.HasError("cSideChainSelect::RefreshSource: Out of range source index 9"));
        QVERIFY(rig.rack.Recorder().WritesOn(kInputDSP1).empty());
        QCOMPARE(int(key->GetSource()), 5);
        // The writer's control is told the kept source and switch (5, "Post Ins Ret") each time;
        // the others are not told the unchanged setting again and again.
        rig.Watch(*key, kFirstParameterMethod);
        rig.runtime.Subscribe(*key, kFirstParameterMethod, rig.sender, kFirstParameterMethod);
        for (int round = 0; round < 2; ++round) {
            rig.sender.Clear();
            rig.watcher.Clear();
            rig.Send(*key, kFirstParameterMethod, { 9, 1 });
            QCOMPARE(rig.sender.Count(kFirstParameterMethod), 1);
            // The refused write is dropped as a whole: its switch 1 does not replace the kept 0
            // either.
            QCOMPARE(vxtest::PayloadOf(rig.sender.ReceivedWithMethod(kFirstParameterMethod).front()), (std::vector<UBYTE> { 5, 0 }));
            QCOMPARE(rig.watcher.Count(kFirstParameterMethod), round == 0 ? 1 : 0);
        }

        // 255 is the channel itself again.
        rig.Send(*key, kFirstParameterMethod, { 255, 1 });
        // Both words name channel 2 itself (0x9A), because the linked pair is inputs 12 and 13 and
        // not this channel's own.
        QCOMPARE(int(rig.rack.Recorder().X(kInputDSP1, 0x1020 + 2 * 2)), 0x98 + 2);
        QCOMPARE(int(rig.rack.Recorder().X(kInputDSP1, 0x1020 + 2 * 2 + 1)), 0x98 + 2);
    }

    void aRecallFilteredKeyIgnoresARecallButNotASet()
    {
        sCoreRig rig;
        cSideChainSelectDriver* driver = rig.core->GetInputChannel(0)->GetGateSideChainSource();
        driver->SetRecallFilter(1);
        // The filtered recall has to come first. After the plain set the source would already be
        // 3, and an ignored recall could not be told from an applied one.
        rig.Send(*driver->GetSelect(), M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, { 1, 3, 1 });
        QCOMPARE(int(driver->GetSelect()->GetSource()), 255);
        rig.Send(*driver->GetSelect(), M_ALL_SET_CURRENT_STORE, { 1, 3, 1 });
        QCOMPARE(int(driver->GetSelect()->GetSource()), 3);
        // Input 0 is channel 0 of DSP 0, so its gate key is the first word at 0x1010 and source 3
        // gives 0xD3.
        QCOMPARE(int(rig.rack.Recorder().X(0, 0x1010)), 0xD0 + 3);
    }
};

VX_TEST_CLASS(tst_channelrows)

} // namespace tst_channelrows

#include "tst_channelrows.moc"
