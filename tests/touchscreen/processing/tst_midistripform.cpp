// The MIDI strip page on the real router and system builder: relinking from one strip object to
// another, the "Local" switches reaching the strip's flags (mix and PAFL crossed in the strip's
// order), messages from the strip filling or clearing the editors, messages from the editors, the
// permission check and channels of other kinds.
#include "console/channels/channeltesthelpers.h"
#include "console/managers/uiuserprofilemanager.h"
#include "net/core/registryrouter.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"
#include "touchscreen/forms/control/custommidiform.h"
#include "touchscreen/forms/processing/midistripform.h"
#include "ui/keyboards/hexkeyboardform.h"
#include "touchscreen/processing/processingtestfixture.h"
#include "touchscreen/shell/shellseams.h"
#include "ui/framework/permissionblockingwidget.h"
#include "ui/images/imagemanager.h"
#include "ui/managers/kivuimanagerholder.h"
#include "ui/switches/switchwidget.h"
#include "ui/widgets/styledpanel.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>
#include <memory>

namespace tst_midistripform {

constexpr UWORD kStripParameters = 0x2E; // up to 0x102D

// Whether `probe`'s parameter `method` informs `subscriber`.
bool Informs(const cNetObject& probe, UWORD method, const cNetObject& subscriber)
{
    const std::vector<sInformListEntry>* list = probe.InformList(cParameterIndex(UWORD(method - 0x1000)));
    if (list == nullptr)
        return false;
    for (const sInformListEntry& entry : *list) {
        if (entry.mHandle == subscriber.GetHandle())
            return true;
    }
    return false;
}

// The page over the standard channels with two strip objects (strips 0 and 2).
struct sPage
{
    sPage()
    {
        ClearStandInCalls();
        cKivUIManagerHolder::Instance();
        mForm = std::make_unique<cMIDIStripForm>(nullptr);
    }
    ~sPage() { processingtest::ClosePage(mForm); }
    void Select(eChannelSlotType kind, int slot)
    {
        cKivUIManagerHolder::Instance()->SetSelectedChannel(mChannels.Slot(kind, slot));
        Deliver();
    }
    void Deliver()
    {
        mChannels.mRuntime.Drain();
        QCoreApplication::processEvents();
    }
    // Sends `payload` from strip 0 (its probe, linked both ways) on `method` to the row's object.
    void FromStrip(int row, UWORD method, const std::vector<UBYTE>& payload)
    {
        mChannels.mRuntime.Post(
            vxtest::MakeMessage(mForm->GetNetObject(row)->GetHandle(), method, payload, mStrip1.GetHandle()));
        Deliver();
    }

    vxtest::cReportCapture mReports; // the managers' peers are missing
    channeltest::sChannelFixture mChannels;
    vxtest::cRecordingProbe mStrip1 { "Surface Strip, MIDI 01", kStripParameters, true };
    vxtest::cRecordingProbe mStrip3 { "Surface Strip, MIDI 03", kStripParameters, true };
    std::unique_ptr<cMIDIStripForm> mForm;
};

class tst_MIDIStripForm : public QObject
{
    Q_OBJECT

private slots:
    void RelinksToTheSelectedStrip()
    {
        sPage page;
        QVERIFY(!Informs(page.mStrip1, 0x1023, *page.mForm->GetNetObject(0)));
        page.Select(SLOT_MIDI, 0);
        QCOMPARE(page.mForm->GetChannel(), page.mChannels.Slot(SLOT_MIDI, 0));
        const UWORD messages[] = { 0x1023, 0x1024, 0x1025, 0x1026, 0x1027, 0x1028, 0x102A, 0x1029 };
        for (int row = 0; row < cMIDIStripForm::kNumberOfRows; ++row)
            QVERIFY(Informs(page.mStrip1, messages[row], *page.mForm->GetNetObject(row)));
        QVERIFY(Informs(page.mStrip1, 0x102D, *page.mForm->GetNetObject(6)));
        page.Select(SLOT_MIDI, 2);
        for (int row = 0; row < cMIDIStripForm::kNumberOfRows; ++row) {
            QVERIFY(!Informs(page.mStrip1, messages[row], *page.mForm->GetNetObject(row)));
            QVERIFY(Informs(page.mStrip3, messages[row], *page.mForm->GetNetObject(row)));
        }
        // Another kind leaves the page on its strip.
        page.Select(SLOT_INPUT, 0);
        QCOMPARE(page.mForm->GetChannel(), page.mChannels.Slot(SLOT_MIDI, 2));
        QVERIFY(Informs(page.mStrip3, 0x1023, *page.mForm->GetNetObject(0)));
    }

    void LocalSwitchesReachTheStripFlags_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("flag");
        QTest::newRow("mute") << 5 << 0x102B;
        QTest::newRow("mix") << 6 << 0x102D;
        QTest::newRow("PAFL") << 7 << 0x102C;
    }

    void LocalSwitchesReachTheStripFlags()
    {
        QFETCH(int, row);
        QFETCH(int, flag);
        sPage page;
        page.Select(SLOT_MIDI, 0);
        page.mStrip1.Clear();
        page.mForm->GetLocalSwitch(row)->SetState(1);
        page.Deliver();
        const std::vector<cVXNetMessage> received = page.mStrip1.ReceivedWithMethod(UWORD(flag));
        QCOMPARE(int(received.size()), 1);
        QCOMPARE(received.front().GetLength(), UWORD(1));
        QCOMPARE(received.front().GetUBYTE(0), UBYTE(1));
        // The strip's own value shows on the switch and is not sent back.
        page.mStrip1.Clear();
        page.FromStrip(row, 0x1001, { 0 });
        QCOMPARE(int(page.mForm->GetLocalSwitch(row)->GetState()), 0);
        QCOMPARE(page.mStrip1.Count(UWORD(flag)), 0);
        // An empty flag is ignored.
        page.FromStrip(row, 0x1001, {});
        QCOMPARE(int(page.mForm->GetLocalSwitch(row)->GetState()), 0);
    }

    void MessagesFromTheStrip_data()
    {
        QTest::addColumn<std::vector<UBYTE>>("payload");
        QTest::addColumn<int>("shown"); // bytes the editor keeps
        QTest::newRow("three bytes") << std::vector<UBYTE> { 3, 0x90, 0x3C, 0xFF } << 3;
        QTest::newRow("fifteen bytes") << std::vector<UBYTE>(16, 15) << 15;
        QTest::newRow("sixteen") << [] { auto p = std::vector<UBYTE>(17, 1); p[0] = 16; return p; }() << 0;
        QTest::newRow("count zero") << std::vector<UBYTE> { 0 } << 0;
        QTest::newRow("short payload") << std::vector<UBYTE> { 4, 1, 2 } << 0;
        QTest::newRow("empty") << std::vector<UBYTE> {} << 0;
    }

    void MessagesFromTheStrip()
    {
        QFETCH(std::vector<UBYTE>, payload);
        QFETCH(int, shown);
        sPage page;
        page.Select(SLOT_MIDI, 0);
        cCustomMIDIForm* editor = page.mForm->GetEditor(2);
        editor->SetMIDIString({ 0xB0, 0x07 });
        QSignalSpy edits(editor, &cCustomMIDIForm::FormControlsChanged);
        page.FromStrip(2, 0x1000, payload);
        std::vector<UBYTE> bytes;
        editor->GetMIDIString(bytes, 15);
        QCOMPARE(int(bytes.size()), shown);
        QVERIFY(std::equal(bytes.begin(), bytes.end(), payload.begin() + 1));
        QCOMPARE(edits.count(), 0);
    }

    void EditorChangesReachTheStrip()
    {
        sPage page;
        page.Select(SLOT_MIDI, 0);
        page.mStrip1.Clear();
        // The user applies a full message (the editor keeps 15 bytes) on the editor's keyboard.
        cCustomMIDIForm* editor = page.mForm->GetEditor(0);
        editor->GetKeyboard()->SetText(QStringLiteral("00,01,02,03,04,05,06,07,08,09,0A,0B,0C,0D,0E"));
        editor->KeyboardResult(editor->GetKeyboard(), MESSAGE_RESULT_POSITIVE);
        page.Deliver();
        const std::vector<cVXNetMessage> received = page.mStrip1.ReceivedWithMethod(0x1023);
        QCOMPARE(int(received.size()), 1);
        QCOMPARE(received.front().GetLength(), UWORD(16)); // cut to 15 bytes
        QCOMPARE(received.front().GetUBYTE(0), UBYTE(15));
        QCOMPARE(received.front().GetUBYTE(15), UBYTE(14));
        QVERIFY(page.mForm->GetEditor(0)->IsVariableByteEnabled());
    }

    void PermissionFollowsTheStrip()
    {
        sPage page;
        cPermissionBlockingWidget* blocker = page.mForm->GetPermissionBlocker();
        QCOMPARE(page.mForm->geometry().size(), QSize(790, 510));
        QCOMPARE(page.mForm->GetMainPanel()->geometry(), QRect(0, 0, 790, 510));
        QCOMPARE(int(blocker->GetPermission()), int(PERMISSION_MIDI));
        QVERIFY(!blocker->IsPermissionCheckEnabled());
        page.Select(SLOT_MIDI, 0);
        QVERIFY(blocker->IsPermissionCheckEnabled());
        page.Select(SLOT_INPUT, 0);
        QVERIFY(blocker->IsPermissionCheckEnabled());
        QCOMPARE(page.mForm->GetSecondHelpLink(), QString());
        QCOMPARE(page.mForm->GetFirstHelpLink(), QStringLiteral("MIDIStrip"));
    }
};

VX_TEST_CLASS(tst_MIDIStripForm)

} // namespace tst_midistripform

#include "tst_midistripform.moc"
