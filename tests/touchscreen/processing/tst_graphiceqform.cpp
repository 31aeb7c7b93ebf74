// The graphic EQ page on the real router and system builder with a recording "Channel Selector"
// that passes its parameters on as the model would: the type list and its return to the faders'
// style, the select switch, the fader-flip switch hidden in the editor but linked, the permissions
// by mix type and channels of other kinds ignored.
#include "console/channels/channeltesthelpers.h"
#include "net/core/registryrouter.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"
#include "touchscreen/forms/processing/graphiceqform.h"
#include "touchscreen/processing/processingtestfixture.h"
#include "ui/eqgraphs/graphiceqwidget.h"
#include "ui/framework/permissionblockingwidget.h"
#include "ui/images/imagemanager.h"
#include "ui/lists/listselectionwidget.h"
#include "ui/managers/kivuimanagerholder.h"
#include "ui/meters/stereoreadymetercontainer.h"
#include "ui/switches/switchwidget.h"
#include "ui/widgets/labeledcomponent.h"
#include "ui_graphiceqform.h"

#include <QCoreApplication>
#include <QTest>
#include <memory>

namespace tst_graphiceqform {

constexpr UWORD kSelectorParameters = 0x105D; // up to 0x205C

struct sPage
{
    explicit sPage(int hostMode = 0)
    {
        cKivUIManagerHolder::Instance();
        mForm = std::make_unique<cGraphicEQForm>(nullptr, hostMode);
        Deliver();
    }
    ~sPage() { processingtest::ClosePage(mForm); }
    void Select(eChannelSlotType kind, int slot)
    {
        cKivUIManagerHolder::Instance()->SetSelectedChannel(mChannels.Slot(kind, slot));
        Deliver();
    }
    void Deliver()
    {
        for (int i = 0; i < 3; ++i) {
            mChannels.mRuntime.TickPass();
            mChannels.mRuntime.Drain();
            QCoreApplication::processEvents();
        }
    }
    // The first payload bytes the selector received on `method`, in order.
    QList<int> Sent(UWORD method) const
    {
        QList<int> sent;
        for (const cVXNetMessage& message : mSelector.ReceivedWithMethod(method))
            sent << (message.GetLength() > 0 ? int(message.GetUBYTE(0)) : -1);
        return sent;
    }

    vxtest::cReportCapture mReports; // the managers' peers are missing
    channeltest::sChannelFixture mChannels;
    vxtest::cRecordingProbe mSelector { "Channel Selector", kSelectorParameters, true };
    vxtest::cRecordingProbe mMeters { "Metering Repeater", 0x400 };
    vxtest::cRecordingProbe mBankSwitcher { "Bank Switcher Manager", 10 };
    vxtest::cRecordingProbe mFaderFlip { "Control Surface GEQ Fader Flip Switch", 1, true };
    std::unique_ptr<cGraphicEQForm> mForm;
};

class tst_GraphicEQForm : public QObject
{
    Q_OBJECT

private slots:
    void HybridTypeComesBackAsFaderStyle()
    {
        sPage page;
        const Ui_cGraphicEQForm& ui = *page.mForm->GetLayout();
        QCOMPARE(int(ui.mGEQWidget->GetStyle()), 3);
        page.mSelector.Clear();
        page.mForm->GetTypeList()->SetSelectedIndex(3);
        page.Deliver();
        QCOMPARE(page.Sent(0x2054), QList<int>({ 3 }));
        // The value came back on "GEQ Form Type Driver" and changed the faders on the GUI thread.
        QCOMPARE(int(ui.mGEQWidget->GetStyle()), 12);
        // A type from the pump that is out of range gives the constant-Q style.
        page.mChannels.mRuntime.Post(vxtest::MakeMessage(page.mForm->GetHandle(), 0x1000, { 7 }));
        page.Deliver();
        QCOMPARE(int(ui.mGEQWidget->GetStyle()), 3);
        QVERIFY(page.mReports.HasError(QStringLiteral("UnhandledGEQType")));
    }

    void TypeFromTheSelectorIsNotEchoed()
    {
        sPage page;
        page.mSelector.Clear();
        // The selector announces Digi-GEQ to its subscribers: the list and the type driver follow,
        // and neither sends the unchanged value back.
        page.mChannels.mRuntime.Post(vxtest::MakeMessage(page.mSelector.GetHandle(), 0x2054, { 2 }));
        page.Deliver();
        page.Deliver();
        QCOMPARE(page.mForm->GetTypeList()->GetSelectedIndex(), 2);
        QCOMPARE(int(page.mForm->GetLayout()->mGEQWidget->GetStyle()), 9);
        QCOMPARE(page.Sent(0x2054), QList<int>({ 2 }));
    }

    void SelectSwitchSendsPressAndRelease()
    {
        sPage page;
        cSwitchWidget* select = page.mForm->GetSelectSwitch();
        page.mSelector.Clear();
        QTest::mousePress(select, Qt::LeftButton, {}, QPoint(30, 17));
        page.Deliver();
        QTest::mouseRelease(select, Qt::LeftButton, {}, QPoint(30, 17));
        page.Deliver();
        QCOMPARE(page.Sent(0x205C), QList<int>({ 1, 0 }));
    }

    void FaderFlipHiddenInTheEditorButLinked_data()
    {
        QTest::addColumn<int>("hostMode");
        QTest::newRow("console") << 0;
        QTest::newRow("editor") << 1;
    }

    void FaderFlipHiddenInTheEditorButLinked()
    {
        QFETCH(int, hostMode);
        sPage page(hostMode);
        QCOMPARE(page.mForm->GetLayout()->mFaderFlipSwitch->isHidden(), hostMode == 1);
        page.mFaderFlip.Clear();
        page.mForm->GetFaderFlipSwitch()->SetState(1);
        page.Deliver();
        QCOMPARE(page.mFaderFlip.Count(0x1000), 1);
    }

    void PermissionsFollowTheMixType_data()
    {
        QTest::addColumn<int>("slot");
        QTest::addColumn<int>("permission");
        QTest::newRow("mono group") << 0 << int(PERMISSION_EQ);
        QTest::newRow("stereo group") << 2 << int(PERMISSION_EQ);
        QTest::newRow("aux") << 6 << int(PERMISSION_GEQ);
        QTest::newRow("main") << 10 << int(PERMISSION_GEQ);
        QTest::newRow("matrix") << 14 << int(PERMISSION_GEQ);
    }

    void PermissionsFollowTheMixType()
    {
        QFETCH(int, slot);
        QFETCH(int, permission);
        sPage page;
        QVERIFY(!page.mForm->GetMainPanelBlocker()->IsPermissionCheckEnabled());
        page.Select(SLOT_MIX, slot);
        for (cPermissionBlockingWidget* blocker :
             { page.mForm->GetMainPanelBlocker(), page.mForm->GetInOutPanelBlocker() }) {
            QVERIFY(blocker->IsPermissionCheckEnabled());
            QCOMPARE(int(blocker->GetPermission()), permission);
        }
        QCOMPARE(page.mForm->GetChannel(), page.mChannels.Slot(SLOT_MIX, slot));
        // Other kinds leave the page on its mix channel.
        page.Select(SLOT_INPUT, 0);
        QCOMPARE(page.mForm->GetChannel(), page.mChannels.Slot(SLOT_MIX, slot));
        QVERIFY(page.mForm->GetMainPanelBlocker()->IsPermissionCheckEnabled());
    }
};

VX_TEST_CLASS(tst_GraphicEQForm)

} // namespace tst_graphiceqform

#include "tst_graphiceqform.moc"
