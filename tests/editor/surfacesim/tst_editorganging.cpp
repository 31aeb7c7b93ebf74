// The ganging page of the running editor program on the program's own "Channel Ganging": the
// page's gang drivers link to it, two input strips touched and applied become gang 1 of the model,
// and Cancel after a further edit brings back what the model holds.
#include "editor/surfacesim/editorruntesthelpers.h"
#include "editor/surfacesim/tftbuttonsimform.h"
#include "editor/surfacesim/touchscreensimformwindow.h"
#include "editor/surfacesim/touchscreenwindowseams.h"
#include "model/audio/channelganging.h"
#include "net/core/registryrouter.h"
#include "support/testregistry.h"
#include "touchscreen/forms/ganging/gangingform.h"
#include "touchscreen/forms/ganging/gangmemberassignmentform.h"
#include "touchscreen/shell/menuhandlerbase.h"
#include "touchscreen/shell/userinterfacedialog.h"
#include "ui/framework/formholder.h"
#include "ui/strips/channelstripwidget.h"
#include "ui/switches/switchwidget.h"
#include "ui_gangingform.h"
#include "ui_touchscreensimformwindow.h"

#include <QTemporaryDir>
#include <QTest>

namespace tst_editorganging {

// Gang 0 of the program's model, read under the registry lock: the type and the members in slot order.
QList<int> ModelGang0()
{
    cRegistryLocker lock;
    const auto* ganging = dynamic_cast<const cChannelGangingBase*>(GetRegistryRouter()->FindObject("Channel Ganging"));
    QList<int> gang;
    if (ganging == nullptr || ganging->GetGang(0) == nullptr)
        return gang;
    const sChannelGang* record = ganging->GetGang(0);
    gang << int(record->mChannelStripType);
    for (UBYTE member : record->mMembers)
        if (member != sChannelGang::kEmptySlot)
            gang << int(member);
    return gang;
}

class tst_EditorGanging : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(editorruntest::UsePrivateHome(mHome));
        editorruntest::PrepareEditorRun();
    }
    void applyReachesTheModel()
    {
        QVERIFY(editorruntest::RunEditorWith([](cEditorProgram&) { Drive(); }));
    }

private:
    QTemporaryDir mHome;

    static void Drive()
    {
        QVERIFY(QTest::qWaitFor([] { return GetSeamTouchScreenWindow() != nullptr; }, 20000));
        cTouchScreenSimFormWindow* window = GetSeamTouchScreenWindow();
        cUserInterfaceDialog* dialog = window->GetUserInterfaceDialog();
        QVERIFY(dialog);
        QTest::mouseClick(window->GetUi()->mTFTButtonSimForm->GetButtons()[TFT_GANGING], Qt::LeftButton);
        cMenuHandlerBase* handler = dialog->GetMenuHandler(TFT_GANGING);
        QVERIFY(handler);
        QTRY_COMPARE_WITH_TIMEOUT(dialog->GetCurrentFormHolder(), handler->GetFormHolder(), 20000);
        auto* page = qobject_cast<cGangingForm*>(handler->GetFormHolder()->GetPage());
        QVERIFY(page);
        QTRY_COMPARE_WITH_TIMEOUT(ModelGang0(), QList<int>({ 0 }), 20000);
        cGangMemberAssignmentForm* members = page->GetLayout()->mMemberAssignmentForm;

        for (int input : { 2, 0 }) {
            cChannelStripWidget* strip = members->GetStrip({ eChannelStripType(1), UBYTE(input) });
            QVERIFY(strip);
            members->SourceObjectTouched(strip);
        }
        QVERIFY(page->GetLayout()->mApplyButton->isEnabled());
        emit page->GetLayout()->mApplyButton->Released();
        QTRY_COMPARE_WITH_TIMEOUT(ModelGang0(), QList<int>({ 1, 0, 2 }), 20000);
        QVERIFY(!page->GetLayout()->mApplyButton->isEnabled());

        // An edit that Cancel drops: the page shows the model's gang again.
        members->SourceObjectTouched(members->GetStrip({ eChannelStripType(1), UBYTE(4) }));
        QVERIFY(page->GetLayout()->mResetButton->isEnabled());
        emit page->GetLayout()->mResetButton->Released();
        QCOMPARE(members->GetMembersToApply().size(), 2);
        QVERIFY(!members->GetStrip({ eChannelStripType(1), UBYTE(4) })->IsSelected());
        QCOMPARE(ModelGang0(), QList<int>({ 1, 0, 2 }));
    }
};

VX_TEST_CLASS(tst_EditorGanging)
} // namespace tst_editorganging
#include "tst_editorganging.moc"
