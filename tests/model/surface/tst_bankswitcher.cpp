/*
 * Drives the bank switchers through the messages a page or a peer would send, and compares their
 * state with what probes, recording strips and captured error reports received. A typical test
 * builds a temporary data tree, a runtime and then the rig, subscribes probes to bank parameters,
 * sends writes and reads the results. The locals must be declared in that order, because the rig
 * uses the runtime until it is destroyed. Parameters that exist per strip are addressed as the
 * block's first index plus the strip number, which the first test backs up by checking the block
 * widths.
 */
#include "model/surface/bankswitcher.h"
#include "model/surface/bankswitchermanager.h"
#include "model/surface/faderlaw.h"
#include "model/surface/radioswitchmanager.h"
#include "model/surface/surfacetestrig.h"
#include "net/identity/discovery.h"
#include "support/fakemodelobject.h"
#include "support/temporarydatatree.h"
#include "support/testregistry.h"

#include <QTest>
#include <optional>

namespace tst_bankswitcher {

using vxsurfacetest::PairsOf;
using vxsurfacetest::sSurfaceRig;
using vxtest::cRecordingProbe;
using vxtest::cReportCapture;

// The method under which the probes receive what they subscribed to. It tells these notices apart
// from other traffic, and a probe with two subscriptions uses the next number for the second.
constexpr UWORD kInform = 0x0F00;

// Decodes the newest notice. Without one the result is empty, so callers compare the size before
// they index into it.
std::vector<std::pair<int, int>> LastPairs(const cRecordingProbe& probe)
{
    const auto received = probe.ReceivedWithMethod(kInform);
    return received.empty() ? std::vector<std::pair<int, int>> {} : PairsOf(received.back());
}

// After a write from `writer`: the others were told nothing, the writer `toldWriter` alone, if any.
void ExpectTheWriterAloneTold(const cRecordingProbe& writer, const cRecordingProbe& other,
                              std::optional<UBYTE> toldWriter)
{
    // A failing QCOMPARE returns from this helper but not from its caller, so the tests call it as
    // their last step.
    QCOMPARE(other.Count(kInform), 0);
    const auto told = writer.ReceivedWithMethod(kInform);
    // The test is whether the optional holds something, not what it holds: a writer told that its
    // key is dark expects one notice with the value 0.
    QCOMPARE(told.size(), std::size_t(toldWriter ? 1 : 0));
    if (toldWriter)
        QCOMPARE(told.front().GetUBYTE(0), *toldWriter);
}

class tst_bankswitcher : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this after each test function and each data row. Dropping the shared discovery
    // object keeps one row's configuration out of the next; the rig is a local of the test and is
    // already gone by then.
    void cleanup() { cDiscovery::DestroyInstance(); }

    // The declared table is the bank's own: the per-strip blocks are one slot per strip wide and
    // follow each other, and the declared last parameter is the last one the bank has.
    void declaredParametersAreTheBanks()
    {
        using P = sBankSwitcherParameters;
        // The blocks are listed in index order, and the loop compares neighbours. A block that is
        // moved or widened therefore fails here before the strip arithmetic in the other tests
        // goes wrong. The width of the last block, P_GEQ_BAND, is not covered by this loop.
        const UWORD blocks[] = { P::P_FADER, P::P_MUTE, P::P_GAIN_VALUE, P::P_GAIN_RANGE, P::P_PAN_VALUE,
                                 P::P_PAN_RANGE, P::P_CUSTOM_1_VALUE, P::P_CUSTOM_2_VALUE, P::P_CUSTOM_1_RANGE,
                                 P::P_CUSTOM_2_RANGE, P::P_METER, P::P_PAFL, P::P_SELECT, P::P_MIX,
                                 P::P_PRE_POST_KEY, P::P_PRE, P::P_PRE_POST_MODE, P::P_ON_KEY, P::P_ON,
                                 P::P_ON_MODE, P::P_GEQ_BAND };
        for (size_t i = 1; i < std::size(blocks); ++i)
            QCOMPARE(UWORD(blocks[i] - blocks[i - 1]), UWORD(cBankSwitcher::kMaxStrips));
        // A second run of neighbouring blocks, checked apart from the first because nothing here
        // claims that the two runs touch.
        const UWORD stripBlocks[] = { P::P_DCA_MUTE, P::P_IN_DCA_GROUP, P::P_SAFE, P::P_FROZEN, P::P_TEXT,
                                      P::P_COLOUR, P::P_TYPE };
        for (size_t i = 1; i < std::size(stripBlocks); ++i)
            QCOMPARE(UWORD(stripBlocks[i] - stripBlocks[i - 1]), UWORD(cBankSwitcher::kMaxStrips));
        // This block has one slot per layer and not per strip, hence the other width.
        QCOMPARE(UWORD(P::P_PEAK - P::P_LAYER_PEAK), UWORD(cBankSwitcher::kNumberOfLayers));
        QCOMPARE(UWORD(P::P_LOWER_DISPLAY - P::P_PEAK), UWORD(cBankSwitcher::kMaxStrips));
        QCOMPARE(UWORD(P::P_VISIBLE - P::P_LOWER_DISPLAY), UWORD(cBankSwitcher::kMaxStrips));
        // Indices count from 0, so the number of parameters is the last index plus one.
        QCOMPARE(UWORD(P::P_LAST + 1), cBankSwitcher::kNumberOfParameters);

        vxtest::cTemporaryDataTree tree;
        vxtest::cTestRuntime runtime;
        sSurfaceRig rig(runtime);
        // The 8-strip banks have the same parameter table as the 12-strip left bank, so an index
        // means the same in each of the three.
        for (eBank bank : { BANK_LEFT, BANK_MIDDLE, BANK_RIGHT })
            QCOMPARE(rig.Bank(bank).GetNumberOfParameters(), UWORD(P::P_LAST + 1));
    }

    void factoryAssignmentsSurviveARestartAndAStatusFillsInOrder()
    {
        vxtest::cTemporaryDataTree tree;
        vxtest::cTestRuntime runtime;
        cRecordingProbe probe("Assignments Probe");
        {
            sSurfaceRig rig(runtime);
            cBankSwitcher& left = rig.Bank(BANK_LEFT);
            QCOMPARE(left.GetObjectName(), "Channel Left Bank Switcher");
            // With the final argument 1 the probe is sent the present value on subscribing, so the
            // table can be read below without any write.
            runtime.Subscribe(left, MethodOf(cParameterIndex(cBankSwitcher::P_ASSIGNMENTS)), probe, kInform, 1);
            const auto pairs = LastPairs(probe);
            // 4 layers of 12 strips make 48 pairs of type and number. Inputs 0 and 1 are linked
            // and share one entry, so from entry 1 on entry k holds input k + 1: entry 46 holds
            // input 47, and entry 47 is left empty as (0, 0).
            QCOMPARE(pairs.size(), std::size_t(48));
            QCOMPARE(pairs[0], std::make_pair(1, 0));
            QCOMPARE(pairs[1], std::make_pair(1, 2));
            QCOMPARE(pairs[2], std::make_pair(1, 3));
            QCOMPARE(pairs[46], std::make_pair(1, 47));
            QCOMPARE(pairs[47], std::make_pair(0, 0));
            // A linked pair's right input binds the control of its left input.
            QCOMPARE(left.GetVisibleControl(0), rig.mChannels.Control(STRIP_INPUT, 0));
            // The middle and right banks start alike. Their layer 0 holds six DCA groups followed
            // by the main LR and MC strips.
            for (eBank bank : { BANK_MIDDLE, BANK_RIGHT }) {
                const cBankSwitcher& b = rig.Bank(bank);
                for (UBYTE s = 0; s < 6; ++s)
                    QCOMPARE(b.GetAssignment(0, s), (sChannelStripKey { STRIP_DCA, s }));
                QCOMPARE(b.GetAssignment(0, 6), (sChannelStripKey { STRIP_MAIN_LR, 0 }));
                QCOMPARE(b.GetAssignment(0, 7), (sChannelStripKey { STRIP_MAIN_MC, 2 }));
                QCOMPARE(b.GetAssignment(3, 0), (sChannelStripKey { STRIP_INPUT, 46 }));
            }
            // New assignments through parameter 1 are kept across a restart.
            std::vector<UBYTE> assignments(96, 0);
            assignments[0] = STRIP_DCA;
            assignments[1] = 9;
            rig.Send(left, cBankSwitcher::P_ASSIGNMENTS, assignments);
            QCOMPARE(left.GetVisibleControl(0), rig.mChannels.Control(STRIP_DCA, 9));
            // From here on left refers to a destroyed bank, so the banks are fetched from the rig
            // again.
            rig.Restart();
            QCOMPARE(rig.Bank(BANK_LEFT).GetAssignment(0, 0), (sChannelStripKey { STRIP_DCA, 9 }));
            QCOMPARE(rig.Bank(BANK_LEFT).GetAssignment(0, 1), sChannelStripKey {});
            // The left bank's new table must not have reached the other bank's stored assignments.
            QCOMPARE(rig.Bank(BANK_RIGHT).GetAssignment(0, 0), (sChannelStripKey { STRIP_DCA, 0 }));

            // The 98-byte status of a 12-strip bank fills the right bank's 32 entries in order.
            std::vector<UBYTE> status { 1, 12 };
            for (int i = 0; i < 48; ++i) {
                status.push_back(STRIP_INPUT);
                status.push_back(UBYTE(i));
            }
            cBankSwitcher& right = rig.Bank(BANK_RIGHT);
            runtime.Post(vxtest::MakeMessage(right.GetHandle(), M_ALL_SET_CURRENT_STORE, status));
            runtime.Drain();
            // Layer and strip come from dividing by the bank's 8 strips: entry 13 lands on layer
            // 1, strip 5. The 16 pairs beyond entry 31 have no place in this bank.
            for (UBYTE i = 0; i < 32; ++i)
                QCOMPARE(right.GetAssignment(UBYTE(i / 8), UBYTE(i % 8)), (sChannelStripKey { STRIP_INPUT, i }));

            // A short status is refused whole.
            cReportCapture reports;
            // 50 bytes leave 24 pairs after the header, fewer than the 32 this bank needs. The
            // second message is a bare header with another first byte. Both are reported with the
            // same text.
            status.resize(50);
            runtime.Post(vxtest::MakeMessage(right.GetHandle(), M_ALL_SET_CURRENT_STORE, status));
            runtime.Post(vxtest::MakeMessage(right.GetHandle(), M_ALL_SET_CURRENT_STORE, { 2, 8 }));
            runtime.Drain();
            QCOMPARE(reports.CountErrors("Bank switcher versions mismatch"), 2);
            // The last entry still has the value from the accepted status, so neither refused
            // message overwrote the end of the table.
            QCOMPARE(right.GetAssignment(3, 7), (sChannelStripKey { STRIP_INPUT, 31 }));
        }
    }

    // A band gain from the channel selector is stored as it comes: during the flip a gain past
    // +-12 dB puts the fader at its end, and the strip text (alternative view) shows the gain.
    void bandGainsAreTakenAsTheyCome_data()
    {
        QTest::addColumn<std::vector<UBYTE>>("written");
        QTest::addColumn<int>("stored"); // -1: refused, the gain kept
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("reports");
        // Gains are 16-bit with 0x8000 as 0 dB and 256 steps per dB: 0x8F00 is 0x0F00 above, which
        // makes 15 dB. The largest value, 0xFFFF, is 32767 steps above and rounds to 128.0 in the
        // text.
        QTest::newRow("+15 dB") << std::vector<UBYTE> { 0x8F, 0x00 } << 0x8F00 << 255 << " 15.0" << 0;
        QTest::newRow("0xFFFF") << std::vector<UBYTE> { 0xFF, 0xFF } << 0xFFFF << 255 << "128.0" << 0;
        QTest::newRow("-30 dB") << std::vector<UBYTE> { 0x62, 0x00 } << 0x6200 << 0 << "-30.0" << 0;
        // A value that is too long is reported, but its first two bytes are still taken. One that
        // is too short is reported and dropped.
        QTest::newRow("long") << std::vector<UBYTE> { 0x80, 0x00, 0x01 } << 0x8000 << 127 << "  0.0" << 1;
        QTest::newRow("short") << std::vector<UBYTE> { 0x80 } << -1 << -1 << QString() << 1;
    }
    void bandGainsAreTakenAsTheyCome()
    {
        QFETCH(std::vector<UBYTE>, written);
        QFETCH(int, stored);
        QFETCH(int, position);
        QFETCH(QString, text);
        QFETCH(int, reports);
        vxtest::cTemporaryDataTree tree;
        vxtest::cTestRuntime runtime;
        cRecordingProbe fader("Fader Probe");
        sSurfaceRig rig(runtime);
        cBankSwitcher& left = rig.Bank(BANK_LEFT);
        // The flip needs a selected channel with a GEQ. A mono aux has one, while an input would
        // leave the flip page at 0.
        rig.mManager->SelectChannel(rig.mChannels.Control(STRIP_MONO_AUX, 0));
        rig.Send(*rig.mManager, cBankSwitcherManager::P_GEQ_FLIP_KEY, { 1 });
        rig.Send(*rig.mManager, cBankSwitcherManager::P_ALTERNATIVE_VIEW, { 1 });
        // On the first flip page strip 3 shows band 3, so the band index and the fader index used
        // below agree.
        QCOMPARE(left.GetFlipPage(), UBYTE(1));
        // From -6 dB (fader 63), so that every row moves the fader.
        rig.Send(left, UWORD(cBankSwitcher::P_GEQ_BAND + 3), { 0x7A, 0x00 });
        runtime.Subscribe(left, MethodOf(cParameterIndex(cBankSwitcher::P_FADER + 3)), fader, kInform);
        // Drops what the setup caused, so that the counts below belong to the tested write.
        fader.Clear();
        const UWORD before = left.GetBandGain(3);
        const std::string textBefore = left.GetListener(3)->GetStripText();
        cReportCapture capture;
        rig.Send(left, UWORD(cBankSwitcher::P_GEQ_BAND + 3), written);
        QCOMPARE(left.GetBandGain(3), stored < 0 ? before : UWORD(stored));
        QCOMPARE(int(capture.Errors().size()), reports);
        // In the refused row the fader must not be told anything and the text must stay as it was,
        // so the remaining columns have no meaning.
        if (stored < 0) {
            QCOMPARE(fader.Count(kInform), 0);
            QCOMPARE(left.GetListener(3)->GetStripText(), textBefore);
            return;
        }
        QCOMPARE(QString::fromStdString(left.GetListener(3)->GetStripText()), text);
        // Checked first because back() on an empty list is undefined.
        QVERIFY(fader.Count(kInform) > 0);
        QCOMPARE(int(fader.ReceivedWithMethod(kInform).back().GetUWORD(0)), position);
    }

    // A key that names no strip control (a type past 16, an input past 47), from a status or a
    // peer's parameter 1, is stored and reported as it came, and its strip shows the unused strip;
    // the other pairs of the same message are stored too.
    void anUnknownKeyIsStoredAndShowsTheUnusedStrip_data()
    {
        QTest::addColumn<bool>("status");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("number");
        // The rows cover both ways in, each with an unknown type and with an input number beyond
        // the last one. Input 48 is the first number without a control.
        QTest::newRow("status, type 40") << true << 40 << 2;
        QTest::newRow("status, input 60") << true << int(STRIP_INPUT) << 60;
        QTest::newRow("parameter 1, type 17") << false << 17 << 0;
        QTest::newRow("parameter 1, input 48") << false << int(STRIP_INPUT) << 48;
    }
    void anUnknownKeyIsStoredAndShowsTheUnusedStrip()
    {
        QFETCH(bool, status);
        QFETCH(int, type);
        QFETCH(int, number);
        vxtest::cTemporaryDataTree tree;
        vxtest::cTestRuntime runtime;
        cRecordingProbe assignments("Assignments Probe");
        sSurfaceRig rig(runtime);
        cBankSwitcher& right = rig.Bank(BANK_RIGHT);
        runtime.Subscribe(right, MethodOf(cParameterIndex(cBankSwitcher::P_ASSIGNMENTS)), assignments, kInform);
        // The 32 pairs fill the four layers of 8 strips with existing inputs, so the one pair
        // patched below is the sole unknown key.
        std::vector<UBYTE> pairs;
        for (int i = 0; i < 32; ++i) {
            pairs.push_back(STRIP_INPUT);
            pairs.push_back(UBYTE(i));
        }
        // Layer 0, strip 2.
        pairs[2 * 2] = UBYTE(type);
        pairs[2 * 2 + 1] = UBYTE(number);
        cReportCapture reports;
        if (status) {
            // The status has a two-byte header in front of the pairs, which the parameter write
            // below goes without.
            std::vector<UBYTE> message { 1, 8 };
            message.insert(message.end(), pairs.begin(), pairs.end());
            runtime.Post(vxtest::MakeMessage(right.GetHandle(), M_ALL_SET_CURRENT_STORE, message));
            runtime.Drain();
        } else {
            rig.Send(right, cBankSwitcher::P_ASSIGNMENTS, pairs);
        }
        QCOMPARE(right.GetAssignment(0, 2), (sChannelStripKey { eChannelStripType(type), UBYTE(number) }));
        QCOMPARE(right.GetAssignment(0, 3), (sChannelStripKey { STRIP_INPUT, 3 }));
        // The stored key and the shown control differ on purpose: the key stays readable while the
        // strip falls back to the unused control. Strip 3 shows that a neighbour is not affected.
        QCOMPARE(right.GetVisibleControl(2), rig.mChannels.GetUnusedChannel());
        QCOMPARE(right.GetVisibleControl(3), rig.mChannels.Control(STRIP_INPUT, 3));
        QVERIFY2(reports.Errors().isEmpty(), qPrintable(reports.Errors().join('|')));
        const auto told = assignments.ReceivedWithMethod(kInform);
        QVERIFY(!told.empty());
        // Subscribers get the whole table as written, including the pair that names no strip.
        QCOMPARE(vxtest::PayloadOf(told.back()), pairs);
        cVXNetMessage kept;
        right.GetStatus(kept);
        // In the status the same pair lies two header bytes further on, at bytes 6 and 7.
        QCOMPARE(int(kept.GetUBYTE(2 + 4)), type);
        QCOMPARE(int(kept.GetUBYTE(2 + 5)), number);
    }

    void layerKeysFreezesAndLayerLinks()
    {
        vxtest::cTemporaryDataTree tree;
        vxtest::cTestRuntime runtime;
        // The switch manager exists before the rig starts, so that the left bank can link to its
        // four layer switches. A press sent to it further down has to arrive in the bank.
        cRadioSwitchManager layers("Control Surface Fader Bank 01 Radio Switch Manager",
                                   "Control Surface Fader Bank 01 Layer %02d Switch", 4);
        cRecordingProbe visible("Visible Probe");
        sSurfaceRig rig(runtime);
        cBankSwitcher& left = rig.Bank(BANK_LEFT);
        runtime.Subscribe(left, MethodOf(cParameterIndex(cBankSwitcher::P_VISIBLE)), visible, kInform);

        // Strip 0 frozen on layer 0 keeps input 0 when switch 3 selects layer 2.
        rig.Send(left, cBankSwitcher::P_FROZEN + 0, { 1 });
        QVERIFY(left.IsStripFrozen(0));
        rig.Send(layers, 3 + 2, { 1 });
        QCOMPARE(layers.GetSelectedIndex(), UBYTE(2));
        QCOMPARE(left.GetLayer(), UBYTE(2));
        QCOMPARE(left.GetVisibleControl(0), rig.mChannels.Control(STRIP_INPUT, 0));
        // The expected input is read from the bank's own table, so this part does not depend on
        // the exact factory layout of layer 2.
        const sChannelStripKey layer2Strip1 = left.GetAssignment(2, 1);
        QCOMPARE(layer2Strip1.mStripType, STRIP_INPUT);
        QCOMPARE(left.GetVisibleControl(1), rig.mChannels.Control(STRIP_INPUT, layer2Strip1.mStripNumber));
        const auto pairs = LastPairs(visible);
        QCOMPARE(pairs.size(), std::size_t(48));
        // The visible table has 12 pairs per layer, so strip 0 is at entries 0, 12, 24 and 36. A
        // frozen strip shows its channel in each of the four.
        for (int layer = 0; layer < 4; ++layer)
            QCOMPARE(pairs[std::size_t(layer * 12)], std::make_pair(1, 0));
        // Unfreezing shows the current layer again.
        rig.Send(left, cBankSwitcher::P_FROZEN + 0, { 0 });
        QCOMPARE(left.GetVisibleControl(0), rig.mChannels.Control(STRIP_INPUT, left.GetAssignment(2, 0).mStripNumber));

        // Layer links left and right: a right-bank layer change moves the left bank, not the middle.
        rig.Send(*rig.mManager, cBankSwitcherManager::P_LAYER_LINKS, { 1, 0, 1 });
        QCOMPARE(rig.Bank(BANK_RIGHT).GetLayer(), UBYTE(2));
        QCOMPARE(rig.Bank(BANK_MIDDLE).GetLayer(), UBYTE(0));
        rig.Send(rig.Bank(BANK_RIGHT), cBankSwitcher::P_LAYER, { 3 });
        QCOMPARE(rig.Bank(BANK_RIGHT).GetLayer(), UBYTE(3));
        QCOMPARE(left.GetLayer(), UBYTE(3));
        QCOMPARE(rig.Bank(BANK_MIDDLE).GetLayer(), UBYTE(0));
        // The last strip of the right bank's layer 3 confirms that the bank shows the new layer
        // and did not just store its number.
        QCOMPARE(rig.Bank(BANK_RIGHT).GetVisibleControl(7), rig.mChannels.Control(STRIP_STEREO_IEM, 0));

        // A layer out of range is refused.
        cReportCapture reports;
        // The four layers are numbered 0 to 3, so 4 is the first value out of range. The bank has
        // to stay on layer 3.
        rig.Send(left, cBankSwitcher::P_LAYER, { 4 });
        QCOMPARE(left.GetLayer(), UBYTE(3));
        // The reports name the method number in upper-case hexadecimal, so the expected text is
        // built from the parameter and not written out.
        const QString layerMethod = QString::number(MethodOf(cParameterIndex(cBankSwitcher::P_LAYER)), 16).toUpper();
        QVERIFY(reports.HasError(QStringLiteral("value 4 for parameter 0x%1 outside 0 to 3; dropped").arg(layerMethod)));
        // A long layer is taken and passed on as its one byte.
        cRecordingProbe layerProbe("Layer Probe");
        runtime.Subscribe(left, MethodOf(cParameterIndex(cBankSwitcher::P_LAYER)), layerProbe, kInform);
        rig.Send(left, cBankSwitcher::P_LAYER, { 1, 9 });
        QCOMPARE(left.GetLayer(), UBYTE(1));
        QVERIFY(reports.HasError(QStringLiteral("parameter 0x%1 takes 1 bytes, got 2; cut").arg(layerMethod)));
        const auto informed = layerProbe.ReceivedWithMethod(kInform);
        QVERIFY(!informed.empty());
        // Subscribers must see the cut value and not the two bytes that were sent.
        QCOMPARE(vxtest::PayloadOf(informed.back()), std::vector<UBYTE> { 1 });
    }

    void aStatusInformsTheFreezesAsTheyStand()
    {
        vxtest::cTemporaryDataTree tree;
        vxtest::cTestRuntime runtime;
        cRecordingProbe frozen("Frozen Probe", 2);
        sSurfaceRig rig(runtime);
        cBankSwitcher& right = rig.Bank(BANK_RIGHT);
        rig.Send(right, cBankSwitcher::P_FROZEN + 2, { 1 });
        // The per-strip methods follow each other, so adding the strip number reaches strips 2 and
        // 3. They report under two method numbers, which lets one probe tell the frozen strip from
        // the other.
        runtime.Subscribe(right, MethodOf(cParameterIndex(cBankSwitcher::P_FROZEN)) + 2, frozen, kInform);
        runtime.Subscribe(right, MethodOf(cParameterIndex(cBankSwitcher::P_FROZEN)) + 3, frozen, kInform + 1);
        cVXNetMessage status;
        right.GetStatus(status);
        // Two header bytes and 32 pairs make 66, which leaves no room for freeze flags. Taking in
        // a status therefore cannot set or clear a freeze, and the bank reports the flags it
        // already has.
        QCOMPARE(status.GetLength(), UWORD(66));
        runtime.Post(vxtest::MakeMessage(right.GetHandle(), M_ALL_SET_CURRENT_STORE, vxtest::PayloadOf(status)));
        runtime.Drain();
        QCOMPARE(frozen.ReceivedWithMethod(kInform).back().GetUBYTE(0), UBYTE(1));
        QCOMPARE(frozen.ReceivedWithMethod(kInform + 1).back().GetUBYTE(0), UBYTE(0));
        QVERIFY(right.IsStripFrozen(2));
        // A scene-safe bank ignores the recall that honours safes.
        const UBYTE safes[12] = { 0, 0, 0, 0, 0, 0, 1 };
        rig.mManager->BankSceneSafeChanged(safes, sizeof safes);
        std::vector<UBYTE> other = vxtest::PayloadOf(status);
        // Bytes 2 and 3 are the first pair after the header. Had the recall been taken, layer 0,
        // strip 0 would show input 5 and not DCA group 0.
        other[2] = STRIP_INPUT;
        other[3] = 5;
        // Uses the recall method that honours safes. The plain M_ALL_SET_CURRENT_STORE above is a
        // different method.
        runtime.Post(vxtest::MakeMessage(right.GetHandle(), M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, other));
        runtime.Drain();
        QCOMPARE(right.GetAssignment(0, 0), (sChannelStripKey { STRIP_DCA, 0 }));
    }

    void fxChannelsNotInUseAreHidden()
    {
        vxtest::cTemporaryDataTree tree;
        vxtest::cTestRuntime runtime;
        cRecordingProbe visible("Visible Probe");
        sSurfaceRig rig(runtime);
        cBankSwitcher& middle = rig.Bank(BANK_MIDDLE);
        runtime.Subscribe(middle, MethodOf(cParameterIndex(cBankSwitcher::P_VISIBLE)), visible, kInform);
        rig.Send(middle, cBankSwitcher::P_LAYER, { 2 });
        // The assignment names FX return 0 but the strip shows the unused control, because that
        // return is not yet marked as in use. Hiding leaves the assignment itself alone.
        QCOMPARE(middle.GetVisibleControl(4), rig.mChannels.GetUnusedChannel());
        QCOMPARE(middle.GetAssignment(2, 4), (sChannelStripKey { STRIP_FX_RETURN, 0 }));
        // The number added to the parameter is the FX channel, not the strip: return 0 appears on
        // strip 4 and send 1 on strip 1.
        rig.Send(middle, cBankSwitcher::P_FX_RETURN_IN_USE + 0, { 1 });
        rig.Send(middle, cBankSwitcher::P_FX_SEND_IN_USE + 1, { 1 });
        QCOMPARE(middle.GetVisibleControl(4), rig.mChannels.Control(STRIP_FX_RETURN, 0));
        QCOMPARE(middle.GetVisibleControl(1), rig.mChannels.Control(STRIP_MONO_FX_SEND, 1));
        QCOMPARE(middle.GetVisibleControl(5), rig.mChannels.GetUnusedChannel());
        const auto pairs = LastPairs(visible);
        // Layer 2 begins at entry 2 * 8 = 16 on an 8-strip bank, so strip 4 is entry 20. Strips 5
        // and 0 are still hidden and are reported as (0, 0).
        QCOMPARE(pairs[2 * 8 + 4], std::make_pair(int(STRIP_FX_RETURN), 0));
        QCOMPARE(pairs[2 * 8 + 5], std::make_pair(0, 0));
        QCOMPARE(pairs[2 * 8 + 0], std::make_pair(0, 0));
        // The same FX return in use again, or the layer shown written again, changes no strip: the
        // visible strips are not told again.
        visible.Clear();
        rig.Send(middle, cBankSwitcher::P_FX_RETURN_IN_USE + 0, { 1 });
        rig.Send(middle, cBankSwitcher::P_LAYER, { 2 });
        QCOMPARE(visible.Count(kInform), 0);
    }

    void resetSnapsFadersAndTheFaderLawReachesTheStrip()
    {
        vxtest::cTemporaryDataTree tree;
        vxtest::cTestRuntime runtime;
        sSurfaceRig rig(runtime);
        cBankSwitcher& left = rig.Bank(BANK_LEFT);
        auto* input = rig.mChannels.Control(STRIP_INPUT, 0);
        // Positions are 16-bit with the high byte first, so the bytes 0 and 100 mean position 100.
        // The strip gets both the raw position and the gain the fader law gives for it.
        rig.Send(left, cBankSwitcher::P_FADER, { 0, 100 });
        QCOMPARE(input->mFaderPositions.back(), UWORD(100));
        QCOMPARE(input->mFaderLevels.back(), cFaderLaw::GainOfPosition(100));
        // With reset on, the fader does not stay where it is put. From 100 a move to 120 lands on
        // 196, which is 0 dB or 0x8000; from there a move to 150 lands on 0 with level 0.
        rig.Send(left, cBankSwitcher::P_RESET, { 1 });
        rig.Send(left, cBankSwitcher::P_FADER, { 0, 120 });
        QCOMPARE(left.GetStoredFaderPosition(0), UWORD(196));
        QCOMPARE(input->mFaderLevels.back(), UWORD(0x8000));
        rig.Send(left, cBankSwitcher::P_FADER, { 0, 150 });
        QCOMPARE(left.GetStoredFaderPosition(0), UWORD(0));
        QCOMPARE(input->mFaderLevels.back(), UWORD(0));
        rig.Send(left, cBankSwitcher::P_RESET, { 0 });
        // The strip's level arriving from the model moves the fader by the law.
        rig.Send(*input, cChannelStripControl::P_LEVEL, { 0x8A, 0x00 });
        QCOMPARE(left.GetStoredFaderPosition(0), UWORD(255));
    }

    // A strip key written as it shows (a page or a peer writing back what it was told) is no
    // press: a dark select or mix key, or an unlit PAFL key the selection follows, leaves the
    // selected channel and the current mix as they are.
    void aKeyWrittenAsItShowsKeepsTheSelectionAndTheMix_data()
    {
        QTest::addColumn<int>("index");
        // Strip 2 is neither selected nor the current mix, so its two keys are dark. Strip 1 is
        // the selected one, and its PAFL key is unlit.
        QTest::newRow("a dark select key") << int(cBankSwitcher::P_SELECT + 2);
        QTest::newRow("a dark mix key") << int(cBankSwitcher::P_MIX + 2);
        QTest::newRow("the unlit PAFL key of the selected strip") << int(cBankSwitcher::P_PAFL + 1);
    }
    void aKeyWrittenAsItShowsKeepsTheSelectionAndTheMix()
    {
        QFETCH(int, index);
        vxtest::cTemporaryDataTree tree;
        vxtest::cTestRuntime runtime;
        sSurfaceRig rig(runtime);
        cBankSwitcher& left = rig.Bank(BANK_LEFT);
        // Both follow options are on, so a PAFL write wrongly taken as a press could move the
        // selection or the mix and would be noticed.
        rig.Send(*rig.mManager, cBankSwitcherManager::P_SELECT_FOLLOWS_PAFL, { 1 });
        rig.Send(*rig.mManager, cBankSwitcherManager::P_MIX_FOLLOWS_INPUT_PAFL, { 1 });
        rig.Send(*rig.mManager, cBankSwitcherManager::P_CURRENT_MIX, { UBYTE(STRIP_MONO_AUX), 0, 0 });
        rig.Send(left, cBankSwitcher::P_SELECT + 1, { 1 });
        cChannelStripControl* const selected = left.GetVisibleControl(1);
        // These checks make sure that the starting state is what the rows describe; with a lit key
        // or an unused strip the write of 0 below would prove nothing.
        QVERIFY(selected != rig.mChannels.GetUnusedChannel());
        QCOMPARE(rig.mManager->GetSelectedChannel(), selected);
        QVERIFY(!left.GetVisibleControl(2)->IsSelectedMix());
        QVERIFY(!selected->IsPAFL());

        rig.Send(left, UWORD(index), { 0 });
        QCOMPARE(rig.mManager->GetSelectedChannel(), selected);
        QCOMPARE(rig.mManager->GetCurrentMix(), (sChannelStripKey { STRIP_MONO_AUX, 0 }));
    }

    // In freeze mode a strip's mix key shows its frozen flag. A subscriber that comes later is
    // answered what the others were told, and a strip shown again (every bank refreshed) tells
    // nobody the key it already shows.
    void aFrozenStripsMixKeyIsAnsweredAsItIsTold_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        // Both orders end in the same state, a frozen strip 2 in freeze mode, but the key lights
        // at a different step: on entering the mode in this row, on the press of the mix key in
        // the next.
        QTest::newRow("frozen, then freeze mode") << int(cBankSwitcher::P_FROZEN + 2) << int(cBankSwitcher::P_FREEZE);
        QTest::newRow("freeze mode, then its mix key") << int(cBankSwitcher::P_FREEZE) << int(cBankSwitcher::P_MIX + 2);
    }
    void aFrozenStripsMixKeyIsAnsweredAsItIsTold()
    {
        QFETCH(int, first);
        QFETCH(int, second);
        vxtest::cTemporaryDataTree tree;
        vxtest::cTestRuntime runtime;
        cRecordingProbe earlier("Mix Key Probe");
        cRecordingProbe later("Later Mix Key Probe");
        sSurfaceRig rig(runtime);
        cBankSwitcher& left = rig.Bank(BANK_LEFT);
        const UWORD mixKey = MethodOf(cParameterIndex(cBankSwitcher::P_MIX + 2));
        // The subscription itself is answered with the dark key, which is the first of the two
        // notices counted below.
        runtime.Subscribe(left, mixKey, earlier, kInform, 1);
        runtime.Drain(100000);
        QVERIFY(!left.GetVisibleControl(2)->IsSelectedMix());
        rig.Send(left, UWORD(first), { 1 });
        rig.Send(left, UWORD(second), { 1 });
        QVERIFY(left.IsFreezeMode() && left.IsStripFrozen(2));
        const auto told = earlier.ReceivedWithMethod(kInform);
        // One answer on subscribing and one change to lit. The other write must tell nothing: a
        // freeze outside freeze mode does not alter the mix key, nor does entering the mode with
        // the strip not yet frozen.
        QCOMPARE(told.size(), std::size_t(2));
        QCOMPARE(told.back().GetUBYTE(0), UBYTE(1));

        runtime.Subscribe(left, mixKey, later, kInform, 1);
        runtime.Drain(100000);
        // Showing the strips again must not repeat the key, so the counts below stay at one for
        // the later probe and two for the earlier one.
        rig.mManager->RefreshAllBanks();
        runtime.Drain(100000);
        const auto answered = later.ReceivedWithMethod(kInform);
        QCOMPARE(answered.size(), std::size_t(1));
        QCOMPARE(answered.front().GetUBYTE(0), UBYTE(1));
        QCOMPARE(earlier.Count(kInform), 2);
    }

    // In safes mode a strip's mix key is its safe key: pressed, the others are told it lit once,
    // its writer nothing, and a subscriber that comes later is answered it lit.
    void aSafeSetByTheMixKeyIsToldAndAnswered()
    {
        vxtest::cTemporaryDataTree tree;
        vxtest::cTestRuntime runtime;
        cRecordingProbe writer("Mix Key Writer");
        cRecordingProbe other("Mix Key Other");
        cRecordingProbe later("Later Mix Key Probe");
        sSurfaceRig rig(runtime);
        cBankSwitcher& left = rig.Bank(BANK_LEFT);
        const UWORD mixKey = MethodOf(cParameterIndex(cBankSwitcher::P_MIX + 2));
        // The mode is switched on before the probes subscribe, so the key already means safe when
        // they get their first answer.
        rig.Send(left, cBankSwitcher::P_SAFES, { 1 });
        QCOMPARE(left.MixKeyOf(2), UBYTE(0));
        runtime.Subscribe(left, mixKey, writer, kInform, 1);
        runtime.Subscribe(left, mixKey, other, kInform, 1);
        runtime.Drain(100000);
        // Removes the answers given on subscribing, so that the counts below come from the key
        // press alone.
        writer.Clear();
        other.Clear();
        // The writer's handle is the message source, which is how the bank can leave it out when
        // it informs the others.
        rig.Send(left, UWORD(cBankSwitcher::P_MIX + 2), { 1 }, writer.GetHandle());
        QCOMPARE(left.GetListener(2)->GetSafe(), UBYTE(1));
        QCOMPARE(left.MixKeyOf(2), UBYTE(1));
        QCOMPARE(writer.Count(kInform), 0);
        const auto told = other.ReceivedWithMethod(kInform);
        QCOMPARE(told.size(), std::size_t(1));
        QCOMPARE(told.front().GetUBYTE(0), UBYTE(1));
        // The late subscriber must get the safe state as the key shows it now, and not whether the
        // strip is the current mix.
        runtime.Subscribe(left, mixKey, later, kInform, 1);
        runtime.Drain(100000);
        const auto answered = later.ReceivedWithMethod(kInform);
        QCOMPARE(answered.size(), std::size_t(1));
        QCOMPARE(answered.front().GetUBYTE(0), UBYTE(1));
    }

    // A mix key write the bank does not take as a mix change (no permission, a copy held, assign
    // mode) leaves the key as it shows: its writer alone is told that, and only when it wrote the
    // other state; the other subscribers are told nothing.
    void aRefusedMixKeyWriteTellsItsWriterTheKey_data()
    {
        QTest::addColumn<int>("held"); // the section key held, or 0 for the mix keys denied
        QTest::addColumn<bool>("lit"); // the strip shows the current mix
        QTest::addColumn<bool>("asShown");
        // A held value of 0 selects the permission case. The other two name a bank key that is
        // held down. With lit or dark and the two ways of writing this makes 12 rows.
        const std::pair<int, const char*> modes[] = { { 0, "denied" },
                                                      { int(cBankSwitcher::P_COPY), "copy held" },
                                                      { int(cBankSwitcher::P_LEFT_ASSIGN), "assign mode" } };
        for (const auto& [held, mode] : modes)
            for (const bool lit : { false, true })
                for (const bool asShown : { false, true })
                    QTest::addRow("%s, %s key written %s", mode, lit ? "a lit" : "a dark",
                                  asShown ? "as it shows" : "the other way")
                        << held << lit << asShown;
    }
    void aRefusedMixKeyWriteTellsItsWriterTheKey()
    {
        QFETCH(int, held);
        QFETCH(bool, lit);
        QFETCH(bool, asShown);
        vxtest::cTemporaryDataTree tree;
        vxtest::cTestRuntime runtime;
        cRecordingProbe writer("Mix Key Writer");
        cRecordingProbe other("Mix Key Other");
        sSurfaceRig rig(runtime);
        cBankSwitcher& bank = rig.Bank(BANK_RIGHT);
        rig.Send(*rig.mManager, cBankSwitcherManager::P_CURRENT_MIX, { UBYTE(STRIP_MAIN_LR), 0, 0 });
        // With main LR as the current mix, strip 6 of the right bank's layer 0 is lit, as its
        // factory assignment is main LR 0. Strip 0 holds DCA group 0 and is dark.
        const UBYTE strip = lit ? 6 : 0;
        QCOMPARE(bank.GetVisibleControl(strip)->IsSelectedMix(), lit);
        const UBYTE shown = bank.MixKeyOf(strip);
        QCOMPARE(shown, UBYTE(lit ? 1 : 0));
        const UWORD mixKey = MethodOf(cParameterIndex(cBankSwitcher::P_MIX + strip));
        runtime.Subscribe(bank, mixKey, writer, kInform, 1);
        runtime.Subscribe(bank, mixKey, other, kInform, 1);
        // The initial answers are delivered and then cleared, otherwise they would count as
        // notices about the refused write.
        runtime.Drain(100000);
        writer.Clear();
        other.Clear();
        // The blocking condition comes after the setup, as the current mix and the subscriptions
        // have to be in place first.
        if (held == 0)
            rig.mDenied = { PERMISSION_MIX_KEYS };
        else
            rig.Send(bank, UWORD(held), { 1 });
        // For a dark key the row written the other way sends 1, and the writer must be told 0 so
        // that its own display goes back.
        const UBYTE written = asShown ? shown : UBYTE(1 - shown);
        rig.Send(bank, UWORD(cBankSwitcher::P_MIX + strip), { written }, writer.GetHandle());
        QCOMPARE(bank.MixKeyOf(strip), shown);
        // A write that matches the key needs no correction, so nobody is told anything.
        ExpectTheWriterAloneTold(writer, other, asShown ? std::nullopt : std::optional<UBYTE>(shown));
    }

    // Without the select key permission a select key write leaves the key as it shows: its
    // writer alone is told that, and only when it wrote the other state.
    void aDeniedSelectKeyWriteTellsItsWriterTheKey_data()
    {
        QTest::addColumn<bool>("lit");
        QTest::addColumn<bool>("asShown");
        for (const bool lit : { false, true })
            for (const bool asShown : { false, true })
                QTest::addRow("%s key written %s", lit ? "a lit" : "a dark", asShown ? "as it shows" : "the other way")
                    << lit << asShown;
    }
    void aDeniedSelectKeyWriteTellsItsWriterTheKey()
    {
        QFETCH(bool, lit);
        QFETCH(bool, asShown);
        vxtest::cTemporaryDataTree tree;
        vxtest::cTestRuntime runtime;
        cRecordingProbe writer("Select Key Writer");
        cRecordingProbe other("Select Key Other");
        sSurfaceRig rig(runtime);
        cBankSwitcher& left = rig.Bank(BANK_LEFT);
        // The key is lit by a normal press while the permission is still given. Denying it earlier
        // would make the lit rows impossible to set up.
        if (lit)
            rig.Send(left, cBankSwitcher::P_SELECT + 1, { 1 });
        // Confirms the starting state, since the value to write and the value the writer should be
        // told both derive from it.
        const UBYTE shown = left.GetSelectIndication(1);
        QCOMPARE(shown, UBYTE(lit ? 1 : 0));
        const UWORD selectKey = MethodOf(cParameterIndex(cBankSwitcher::P_SELECT + 1));
        runtime.Subscribe(left, selectKey, writer, kInform, 1);
        runtime.Subscribe(left, selectKey, other, kInform, 1);
        runtime.Drain(100000);
        writer.Clear();
        other.Clear();
        // Replaces the set of denied permissions, which takes effect at once because the rig's
        // check looks it up on each call.
        rig.mDenied = { PERMISSION_SEL_KEYS };
        const UBYTE written = asShown ? shown : UBYTE(1 - shown);
        rig.Send(left, UWORD(cBankSwitcher::P_SELECT + 1), { written }, writer.GetHandle());
        QCOMPARE(left.GetSelectIndication(1), shown);
        // The rule is the same as for the mix keys: a lit key written as 0 tells the writer 1, and
        // a lit key written as 1 tells nobody.
        ExpectTheWriterAloneTold(writer, other, asShown ? std::nullopt : std::optional<UBYTE>(shown));
    }

    void permissionsSetKeysBack()
    {
        vxtest::cTemporaryDataTree tree;
        vxtest::cTestRuntime runtime;
        cRecordingProbe select("Select Probe");
        cRecordingProbe flip("Flip Probe");
        sSurfaceRig rig(runtime);
        cBankSwitcher& left = rig.Bank(BANK_LEFT);
        runtime.Subscribe(left, MethodOf(cParameterIndex(cBankSwitcher::P_SELECT)) + 1, select, kInform);
        runtime.Subscribe(*rig.mManager, MethodOf(cParameterIndex(cBankSwitcherManager::P_GEQ_FLIP_KEY)), flip, kInform);
        rig.mDenied = { PERMISSION_SEL_KEYS, PERMISSION_GEQ };
        // This write has no source handle, so the probe is not its writer but still has to hear
        // that the key is dark again.
        rig.Send(left, cBankSwitcher::P_SELECT + 1, { 1 });
        QCOMPARE(select.ReceivedWithMethod(kInform).back().GetUBYTE(0), UBYTE(0));
        QCOMPARE(rig.mManager->GetSelectedChannel(), rig.mChannels.GetUnusedChannel());

        // Selects through the manager directly, which the denied select keys do not prevent. With
        // a GEQ channel selected, the missing permission is what stops the flip below.
        rig.mManager->SelectChannel(rig.mChannels.Control(STRIP_MONO_AUX, 0));
        rig.Send(*rig.mManager, cBankSwitcherManager::P_GEQ_FLIP_KEY, { 1 });
        // The subscriber is told once, so that a key it had shown as pressed can go back, while
        // the page stays at 0.
        QCOMPARE(flip.Count(kInform), 1);
        QCOMPARE(left.GetFlipPage(), UBYTE(0));

        rig.mDenied.clear();
        // The same write that was refused above now selects the channel, which shows that the
        // permission made the difference.
        rig.Send(left, cBankSwitcher::P_SELECT + 1, { 1 });
        QCOMPARE(rig.mManager->GetSelectedChannel(), left.GetVisibleControl(1));
    }

    void geqFaderFlip()
    {
        vxtest::cTemporaryDataTree tree;
        vxtest::cTestRuntime runtime;
        // Stands in for the channel selector so that the band gains sent to it can be read back.
        // It exists before the rig starts.
        vxtest::cFakeModelObject selector("Channel Selector", 4200);
        cRecordingProbe flipState("Flip State Probe");
        sSurfaceRig rig(runtime);
        cBankSwitcher& left = rig.Bank(BANK_LEFT);
        cBankSwitcher& right = rig.Bank(BANK_RIGHT);
        runtime.Subscribe(left, MethodOf(cParameterIndex(cBankSwitcher::P_GEQ_FLIP)), flipState, kInform);

        // An input has no GEQ: the key does nothing.
        rig.mManager->SelectChannel(rig.mChannels.Control(STRIP_INPUT, 4));
        rig.Send(*rig.mManager, cBankSwitcherManager::P_GEQ_FLIP_KEY, { 1 });
        QCOMPARE(left.GetFlipPage(), UBYTE(0));

        auto* aux = rig.mChannels.Control(STRIP_MONO_AUX, 0);
        rig.mManager->SelectChannel(aux);
        rig.Send(*rig.mManager, cBankSwitcherManager::P_GEQ_FLIP_KEY, { 1 });
        QCOMPARE(left.GetFlipPage(), UBYTE(1));
        QCOMPARE(flipState.ReceivedWithMethod(kInform).back().GetUBYTE(0), UBYTE(1));
        // During the flip the left bank's strips no longer control channels. The selected aux
        // stays at hand on the last strip of the right bank.
        QCOMPARE(left.GetVisibleControl(0), rig.mChannels.GetUnusedChannel());
        QCOMPARE(right.GetVisibleControl(7), aux);
        QCOMPARE(left.GetListener(0)->GetStripText(), std::string(" 31  "));

        // A flipped fader at 0 sets band 0 to -12 dB on the channel selector's link.
        rig.Send(left, cBankSwitcher::P_FADER + 0, { 0, 0 });
        QCOMPARE(left.GetBandGain(0), UWORD(29696));
        const auto received = selector.Received(UWORD(MethodOf(cParameterIndex(4151))));
        QVERIFY(!received.empty());
        QCOMPARE(received.back().GetUWORD(0), UWORD(29696));
        // Position 255 is the top of the range: 32768 + 12 * 256 = 35840.
        rig.Send(left, cBankSwitcher::P_FADER + 1, { 0, 255 });
        QCOMPARE(left.GetBandGain(1), UWORD(35840));
        // Position 127 is just below the middle: 127 * 6144 / 255 is 3059 when cut, and 29696 +
        // 3059 = 32755. That is 13 steps under 0 dB, about -0.05 dB, shown as -0.1.
        rig.Send(left, cBankSwitcher::P_FADER + 2, { 0, 127 });
        QCOMPARE(left.GetBandGain(2), UWORD(32755));
        QCOMPARE(left.GetSelectIndication(2), UBYTE(1));
        // The show-values flag shows the gain for a moment, then the band name.
        QCOMPARE(left.GetListener(2)->GetStripText(), std::string(" -0.1"));
        // The gain is shown for a limited time that runs on ticks, so the passes are driven by
        // hand. After 25 of them the band name must be back.
        for (int tick = 0; tick < 25; ++tick)
            runtime.TickPass();
        QCOMPARE(left.GetListener(2)->GetStripText(), std::string(" 50  "));

        // A band reset puts the fader at 127.
        rig.Send(left, cBankSwitcher::P_SELECT + 0, { 1 });
        QCOMPARE(left.GetBandGain(0), UWORD(0x8000));
        QCOMPARE(left.GetStoredFaderPosition(0), UWORD(127));

        // The kept strip's fader stays a normal fader.
        rig.Send(right, cBankSwitcher::P_FADER + 7, { 0, 196 });
        QCOMPARE(aux->mFaderLevels.back(), UWORD(0x8000));

        // The key steps through the pages: 0 to 1, then 2, then back to 0. On page 2 strip 0 shows
        // band 4, so strip and band numbers no longer agree.
        rig.Send(*rig.mManager, cBankSwitcherManager::P_GEQ_FLIP_KEY, { 1 });
        QCOMPARE(left.GetFlipPage(), UBYTE(2));
        QCOMPARE(left.GetBandOfStrip(0), 4);
        rig.Send(*rig.mManager, cBankSwitcherManager::P_GEQ_FLIP_KEY, { 1 });
        QCOMPARE(left.GetFlipPage(), UBYTE(0));
        QCOMPARE(flipState.ReceivedWithMethod(kInform).back().GetUBYTE(0), UBYTE(0));
        // Leaving the flip gives the strips back the channels they had been assigned.
        QCOMPARE(left.GetVisibleControl(0), rig.mChannels.Control(STRIP_INPUT, 0));

        // A short RTA message is refused.
        cReportCapture reports;
        // Turns the flip on again first, so that the bank is on a GEQ page when the 20-byte
        // message arrives.
        rig.Send(*rig.mManager, cBankSwitcherManager::P_GEQ_FLIP_KEY, { 1 });
        rig.Send(left, cBankSwitcher::P_RTA, std::vector<UBYTE>(20, 0));
        QVERIFY(reports.HasError("RTA message of 20 bytes"));
    }
};

VX_TEST_CLASS(tst_bankswitcher)
} // namespace tst_bankswitcher
#include "tst_bankswitcher.moc"
