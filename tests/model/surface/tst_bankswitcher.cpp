#include "model/surface/bankswitcher.h"
#include "model/surface/bankswitchermanager.h"
#include "model/surface/radioswitchmanager.h"
#include "model/surface/surfacetestrig.h"
#include "net/identity/discovery.h"
#include "support/fakemodelobject.h"
#include "support/temporarydatatree.h"
#include "support/testregistry.h"

#include <QTest>

namespace tst_bankswitcher {

using vxsurfacetest::PairsOf;
using vxsurfacetest::sSurfaceRig;
using vxtest::cRecordingProbe;
using vxtest::cReportCapture;

constexpr UWORD kInform = 0x0F00;

std::vector<std::pair<int, int>> LastPairs(const cRecordingProbe& probe)
{
    const auto received = probe.ReceivedWithMethod(kInform);
    return received.empty() ? std::vector<std::pair<int, int>> {} : PairsOf(received.back());
}

class tst_bankswitcher : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { cDiscovery::DestroyInstance(); }

    void factoryAssignmentsSurviveARestartAndAStatusFillsInOrder()
    {
        vxtest::cTemporaryDataTree tree;
        vxtest::cTestRuntime runtime;
        cRecordingProbe probe("Assignments Probe");
        {
            sSurfaceRig rig(runtime);
            cBankSwitcher& left = rig.Bank(BANK_LEFT);
            QCOMPARE(left.GetObjectName(), "Channel Left Bank Switcher");
            runtime.Subscribe(left, PARAMETER_BASE + cBankSwitcher::P_ASSIGNMENTS, probe, kInform, 1);
            const auto pairs = LastPairs(probe);
            QCOMPARE(pairs.size(), std::size_t(48));
            QCOMPARE(pairs[0], std::make_pair(1, 0));
            QCOMPARE(pairs[1], std::make_pair(1, 2));
            QCOMPARE(pairs[2], std::make_pair(1, 3));
            QCOMPARE(pairs[46], std::make_pair(1, 47));
            QCOMPARE(pairs[47], std::make_pair(0, 0));
            // A linked pair's right input binds the control of its left input.
            QCOMPARE(left.GetVisibleControl(0), rig.mChannels.Control(STRIP_INPUT, 0));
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
            rig.Restart();
            QCOMPARE(rig.Bank(BANK_LEFT).GetAssignment(0, 0), (sChannelStripKey { STRIP_DCA, 9 }));
            QCOMPARE(rig.Bank(BANK_LEFT).GetAssignment(0, 1), sChannelStripKey {});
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
            for (UBYTE i = 0; i < 32; ++i)
                QCOMPARE(right.GetAssignment(UBYTE(i / 8), UBYTE(i % 8)), (sChannelStripKey { STRIP_INPUT, i }));

            // A short status is refused whole.
            cReportCapture reports;
            status.resize(50);
            runtime.Post(vxtest::MakeMessage(right.GetHandle(), M_ALL_SET_CURRENT_STORE, status));
            runtime.Post(vxtest::MakeMessage(right.GetHandle(), M_ALL_SET_CURRENT_STORE, { 2, 8 }));
            runtime.Drain();
            QCOMPARE(reports.CountErrors("Bank switcher versions mismatch"), 2);
            QCOMPARE(right.GetAssignment(3, 7), (sChannelStripKey { STRIP_INPUT, 31 }));
        }
    }
};

VX_TEST_CLASS(tst_bankswitcher)
} // namespace tst_bankswitcher
#include "tst_bankswitcher.moc"
