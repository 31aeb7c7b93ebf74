// A custom meter screen on its real custom metering manager: strip names, gaps, FX strips, rows
// and margins, the "SETUP" menu's permission, the editor's Apply, Cancel and row buttons, the
// order in which tapped strips land and the place where dragged ones do.
#include "console/fxunits/fxrack.h"
#include "console/fxunits/fxunit.h"
#include "console/show/custommeteringmanager.h"
#include "net/core/systembuilder.h"
#include "net/core/systembuilderwait.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"
#include "support/writerkinds.h"
#include "touchscreen/forms/meters/custommeteringeditmenu.h"
#include "touchscreen/forms/meters/custommeteringform.h"
#include "touchscreen/forms/meters/meterstesthelpers.h"
#include "ui/managers/kivuimanagerholder.h"
#include "ui/strips/channelstripwithmeters.h"
#include "ui/strips/stripdragproducer.h"
#include "ui/strips/striplayoutmanager.h"
#include "ui/strips/striplayoutrow.h"
#include "ui/strips/striplayouttargetslot.h"
#include "ui/strips/stripstesthelpers.h"
#include "ui/strips/stripdragsourcesframe.h"
#include "ui/switches/switchwidget.h"
#include "ui/toolbars/southtoolbarcontextmenu.h"
#include "ui_custommeteringeditmenu.h"

#include <QHBoxLayout>
#include <array>
#include <memory>
#include <QTest>

namespace tst_custommetering {

using meterstest::sMetersRig;
using tRows = QList<QList<sChannelStripKey>>;

sChannelStripKey Key(int type, int number)
{
    return { eChannelStripType(type), UBYTE(number) };
}

cCustomMeteringManager* Manager(int screen)
{
    return cKivUIManagerHolder::Instance()->GetCustomMeteringManager(screen);
}

QMargins Margins(const cCustomMeteringForm& page)
{
    return page.GetPageLayout()->contentsMargins();
}

void Release(cSwitchWidget* button)
{
    emit button->Released();
}

// Where a drag over a row is let go.
enum ePlace
{
    ROW_START,
    BEFORE_FIRST,
    OVER_STRIP,
    AFTER_LAST,
    ROW_END,
};

// A custom meter screen with its "SETUP" edit menu, the menu taken out of its popup and shown
// alone at its real size, open, so that drags reach its rows.
struct sOpenEditMenu
{
    sOpenEditMenu(int screen, const tRows& saved)
    {
        Manager(screen)->SetRows(saved);
        mPage = std::make_unique<cCustomMeteringForm>(QStringLiteral("Metering Screen"), UBYTE(screen), false, false);
        mPage->CreateSetupMenu();
        mEditor = mPage->GetEditMenu();
        mPopup = mEditor->parentWidget();
        mEditor->setParent(nullptr);
        mEditor->resize(780, 505);
        mEditor->show();
        mExposed = QTest::qWaitForWindowExposed(mEditor);
        mEditor->IsOpenHasChanged(true);
    }
    ~sOpenEditMenu()
    {
        cStripDragProducer::SetDragExecutor({});
        mEditor->hide();
        mEditor->setParent(mPopup);
    }
    sOpenEditMenu(const sOpenEditMenu&) = delete;
    sOpenEditMenu& operator=(const sOpenEditMenu&) = delete;

    std::unique_ptr<cCustomMeteringForm> mPage;
    cCustomMeteringEditMenu* mEditor = nullptr;
    QWidget* mPopup = nullptr;
    bool mExposed = false;
};

class tst_CustomMetering : public QObject
{
    Q_OBJECT

private slots:
    void namesAndMargins()
    {
        sMetersRig rig;
        QCOMPARE(cCustomMeteringForm::GetScreenName(3), QStringLiteral("Custom 4"));
        cCustomMeteringForm page(QStringLiteral("Metering Screen"), 1, false, false);
        QCOMPARE(page.GetStripNamePrefix(5, 1), QStringLiteral("Metering Screen, Custom 2 x5y1"));
        QCOMPARE(page.GetFirstHelpLink(), QStringLiteral("CustomMeters"));
        // Empty: one empty row, centring margins.
        QCOMPARE(page.GetStripRows()->GetRows().size(), 1);
        QCOMPARE(Margins(page), QMargins(3, 70, 3, 70));

        Manager(1)->SetRows({ { Key(1, 0), Key(0, 0), Key(1, 2) }, { Key(1, 3) } });
        rig.Drain();
        QCOMPARE(Margins(page), QMargins(3, 10, 3, 10));
        const QList<QStringList> rows = meterstest::AllRows(page.GetStripRows());
        QCOMPARE(rows, QList<QStringList>({ { "1.0", "S29", "1.2" }, { "1.3" } }));
        QCOMPARE(page.findChildren<cChannelStripWithMeters*>().size(), 3);

        // First row only, fixed margins or not.
        cCustomMeteringForm home(QStringLiteral("HomeScreen"), 1, true, false);
        rig.Drain();
        QCOMPARE(meterstest::AllRows(home.GetStripRows()).size(), 1);
        QCOMPARE(Margins(home), QMargins(3, 70, 3, 70));
        cCustomMeteringForm fixed(QStringLiteral("HomeScreen Fixed"), 1, true, true);
        rig.Drain();
        QCOMPARE(Margins(fixed), QMargins(3, 10, 3, 10));
    }

    void fxKeysAndMissingChannels()
    {
        // 2 mono FX sends, 1 stereo.
        sMetersRig rig;
        cCustomMeteringForm page(QStringLiteral("Metering Screen"), 0, false, false);
        page.resize(790, 510);
        page.show();
        Manager(0)->SetRows({ { Key(6, 2), Key(7, 0), Key(12, 1), Key(1, 0) } });
        rig.Drain();
        const QStringList row = meterstest::AllRows(page.GetStripRows()).value(0);
        QCOMPARE(row, QStringList({ "S29", "7.0", "12.1", "1.0" }));
        const QList<cChannelStripWidget*>& strips = page.GetStripRows()->GetRows().first()->GetStrips();
        cChannelStripWidget* stereoSend = strips.at(1);
        cChannelStripWidget* fxReturn = strips.at(2);
        QVERIFY(!stereoSend->isVisibleTo(&page));
        cFXRack* rack = cKivUIManagerHolder::Instance()->GetFXRack();
        emit rack->GetFXUnit(2)->FXSendIsShort(true); // mono FX count 2 + number 0
        QVERIFY(stereoSend->isVisibleTo(&page));
        emit rack->GetFXUnit(1)->FXReturnIsShort(false);
        QVERIFY(!fxReturn->isVisibleTo(&page));
        emit rack->GetFXUnit(1)->FXReturnIsShort(true);
        QVERIFY(fxReturn->isVisibleTo(&page));

        // A mono FX send past the configuration is a gap; a missing input closes up.
        Manager(0)->SetRows({ { Key(1, 0), Key(6, 9), Key(1, 4) } });
        rig.Drain();
        QCOMPARE(meterstest::AllRows(page.GetStripRows()).value(0), QStringList({ "1.0", "S29", "1.4" }));
        Manager(0)->SetRows({ { Key(1, 200), Key(1, 4) } });
        rig.Drain();
        QCOMPARE(meterstest::AllRows(page.GetStripRows()).value(0), QStringList({ "1.4" }));
    }

    // The edit menu's "FX" tab shows each FX send and return strip exactly while its own unit's
    // flag is set (2 mono sends on units 0 and 1, the stereo send on unit 2, returns by number):
    // one unit's flag set shows that unit's strip alone.
    void fxTabStripsFollowTheirOwnUnit_data()
    {
        QTest::addColumn<bool>("send");
        QTest::addColumn<int>("unit");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("send unit 1") << true << 0 << QStringList { "6.0" };
        QTest::newRow("send unit 2") << true << 1 << QStringList { "6.1" };
        QTest::newRow("send unit 3: the stereo send") << true << 2 << QStringList { "7.0" };
        QTest::newRow("send unit 4: no send") << true << 3 << QStringList {};
        QTest::newRow("return unit 1") << false << 0 << QStringList { "12.0" };
        QTest::newRow("return unit 2") << false << 1 << QStringList { "12.1" };
        QTest::newRow("return unit 8") << false << 7 << QStringList { "12.7" };
    }
    void fxTabStripsFollowTheirOwnUnit()
    {
        QFETCH(bool, send);
        QFETCH(int, unit);
        QFETCH(QStringList, shown);
        sMetersRig rig;
        sOpenEditMenu menu(0, {});
        QVERIFY(menu.mExposed);
        cFXRack* rack = cKivUIManagerHolder::Instance()->GetFXRack();
        for (int position = 0; position < 8; ++position) {
            emit rack->GetFXUnit(position)->FXSendIsShort(false);
            emit rack->GetFXUnit(position)->FXReturnIsShort(false);
        }
        if (send)
            emit rack->GetFXUnit(unit)->FXSendIsShort(true);
        else
            emit rack->GetFXUnit(unit)->FXReturnIsShort(true);
        QStringList visible;
        for (const cChannelStripWidget* strip : menu.mEditor->GetFXSources()->GetStrips())
            if (!strip->isHidden())
                visible << QStringLiteral("%1.%2").arg(int(strip->GetKey().mStripType)).arg(int(strip->GetKey().mStripNumber));
        QCOMPARE(visible, shown);
    }

    // A stored row longer than a row shows: 16 gaps, then an FX return. It arrives from a peer as
    // a rows message to the screen's manager, which keeps it and writes it to its file, and comes
    // back from that file at the next start. The metering page's screen and the home screen's
    // show the 16 gaps and leave the return out, with a report; no strip follows the FX unit.
    void rowPastSixteenStrips_data()
    {
        QTest::addColumn<bool>("homeScreen");
        QTest::newRow("metering page") << false;
        QTest::newRow("home screen") << true;
    }
    void rowPastSixteenStrips()
    {
        QFETCH(bool, homeScreen);
        const QString leftOut =
            QStringLiteral("Custom meter screen 1, row 0: the keys past the 16 strips a row shows are left out");
        const tRows rows { QList<sChannelStripKey>(16, Key(0, 0)) << Key(12, 1) };
        const QList<QStringList> shown { QStringList(16, QStringLiteral("S29")) };
        const auto check = [&](const cCustomMeteringForm& page, const vxtest::cReportCapture& reports) {
            QCOMPARE(meterstest::AllRows(page.GetStripRows()), shown);
            QVERIFY(page.findChildren<cChannelStripWithMeters*>().isEmpty());
            QCOMPARE(reports.CountErrors(leftOut), 1);
            // The unit's return flag reaches no strip.
            emit cKivUIManagerHolder::Instance()->GetFXRack()->GetFXUnit(1)->FXReturnIsShort(true);
            emit cKivUIManagerHolder::Instance()->GetFXRack()->GetFXUnit(1)->FXReturnIsShort(false);
            QCOMPARE(meterstest::AllRows(page.GetStripRows()), shown);
        };
        const auto makePage = [homeScreen] {
            return homeScreen ? std::make_unique<cCustomMeteringForm>(QStringLiteral("HomeScreen"), 0, true, true)
                              : std::make_unique<cCustomMeteringForm>(QStringLiteral("Metering Screen"), 0, false,
                                                                      false);
        };
        vxtest::cTemporaryDataTree data;
        {
            sMetersRig rig(channeltest::StandardMixer(), {}, false);
            const std::unique_ptr<cCustomMeteringForm> page = makePage();
            rig.Drain();
            cVXNetMessage message;
            cCustomMeteringManager::PackRows(rows, message);
            vxtest::cReportCapture reports;
            // The row comes over the link to the unit.
            const vxtest::cWriterOfKind unit(QStringLiteral("unit link"), 1, PERMISSION_CONTROL_SETUP);
            rig.mRun.mRuntime.Post(vxtest::MakeMessage(Manager(0)->GetHandle(), 0x1000, vxtest::PayloadOf(message),
                                                       0, 1));
            rig.Drain();
            QCOMPARE(Manager(0)->GetRows(), rows);
            check(*page, reports);
        }
        // The next start reads the row from the manager's file.
        cFileManager::DestroyInstance();
        sMetersRig rig(channeltest::StandardMixer(), {}, false);
        QCOMPARE(Manager(0)->GetRows(), rows);
        vxtest::cReportCapture reports;
        const std::unique_ptr<cCustomMeteringForm> page = makePage();
        rig.Drain();
        check(*page, reports);
    }

    // A peer's rows message may hold thousands of rows (2900 here); the edit menu writes at most 2.
    // The page builds no more than 16 of them, with one report, so that a rows message of a peer
    // does not hold the editor up for seconds at every rebuild; the manager keeps them all.
    void rowsPastSixteenAreLeftOut()
    {
        vxtest::cTemporaryDataTree data;
        sMetersRig rig(channeltest::StandardMixer(), {}, false);
        const tRows rows(2900, QList<sChannelStripKey> { Key(0, 0) });
        cVXNetMessage message;
        cCustomMeteringManager::PackRows(rows, message);
        vxtest::cReportCapture reports;
        // A peer that logged in with the right to set up the surface.
        const vxtest::cWriterOfKind peer(QStringLiteral("login with"), 1, PERMISSION_CONTROL_SETUP);
        rig.mRun.mRuntime.Post(vxtest::MakeMessage(Manager(0)->GetHandle(), 0x1000, vxtest::PayloadOf(message), 0, 1));
        rig.Drain();
        QCOMPARE(Manager(0)->GetRows().size(), rows.size());
        const cCustomMeteringForm page(QStringLiteral("Metering Screen"), 0, false, false);
        QCOMPARE(meterstest::AllRows(page.GetStripRows()), QList<QStringList>(16, QStringList { QStringLiteral("S29") }));
        QCOMPARE(reports.CountErrors(QStringLiteral("Custom meter screen 1: the rows past the first 16 are left out")), 1);
    }

    void setupMenuFollowsControlSetup()
    {
        sMetersRig rig;
        cCustomMeteringForm page(QStringLiteral("Metering Screen"), 2, false, false);
        page.CreateSetupMenu();
        QCOMPARE(page.GetSetupMenu()->width(), 780);
        QCOMPARE(page.GetEditMenu()->parentWidget(), page.GetSetupMenu()->GetContentPanel());
        QCOMPARE(page.GetEditMenu()->geometry(), QRect(0, 0, 780, 503));
        page.PermissionChanged(false, PERMISSION_CONTROL_SETUP);
        QVERIFY(!page.GetSetupMenu()->isEnabled());
        page.PermissionChanged(true, eUserPermissions(2));
        QVERIFY(!page.GetSetupMenu()->isEnabled());
        page.PermissionChanged(true, PERMISSION_CONTROL_SETUP);
        QVERIFY(page.GetSetupMenu()->isEnabled());
    }

    void rebuildWaitsForTheBuilder_data()
    {
        QTest::addColumn<bool>("builderIdles");
        QTest::newRow("builder idles in time") << true;
        QTest::newRow("builder still busy at the limit") << false;
    }

    void rebuildWaitsForTheBuilder()
    {
        QFETCH(bool, builderIdles);
        sMetersRig rig;
        cCustomMeteringForm page(QStringLiteral("Metering Screen"), 1, false, false);
        page.SetBuilderWaitLimit(builderIdles ? 60000 : 50);
        // A link between two local objects keeps the builder busy until the ring is delivered.
        AddParameterLinkingCommand("Global Metering Sources", MethodOf(cParameterIndex(0)), "Metering Repeater",
                                   MethodOf(cParameterIndex(0)), false, 0, 0);
        QVERIFY(!SystemBuilderIsIdle());
        vxtest::cReportCapture reports;
        page.SavedStateHasChanged({ { Key(1, 0) } });
        // A second change while the page waits joins the wait; the rows saved last are built.
        page.SavedStateHasChanged({ { Key(1, 2), Key(1, 3) } });
        QVERIFY(page.IsRebuildPending());
        QVERIFY(meterstest::AllRows(page.GetStripRows()).value(0).isEmpty());
        if (builderIdles)
            rig.Drain();
        QTRY_VERIFY(!page.IsRebuildPending());
        QCOMPARE(meterstest::AllRows(page.GetStripRows()), QList<QStringList>({ { "1.2", "1.3" } }));
        QCOMPARE(reports.CountErrors("System builder still busy after 50 ms: custom meter screen rebuilt regardless"),
                 builderIdles ? 0 : 1);
        rig.Drain();
        QVERIFY(SystemBuilderIsIdle());
        QVERIFY(!page.IsRebuildPending());
    }

    void editorApplyCancelAndRows()
    {
        sMetersRig rig;
        Manager(3)->SetRows({ { Key(1, 0), Key(1, 1) } });
        cCustomMeteringForm page(QStringLiteral("Metering Screen"), 3, false, false);
        page.CreateSetupMenu();
        cCustomMeteringEditMenu* editor = page.GetEditMenu();
        const Ui_cCustomMeteringEditMenu& ui = *editor->GetLayout();
        QCOMPARE(editor->GetFirstHelpLink(), QStringLiteral("CustomMetersSetup"));
        QVERIFY(!ui.mApplyButton->isEnabled());
        QVERIFY(editor->CanLeave());
        // Closed: nothing drags.
        QVERIFY(editor->GetInputSources()->IsDragDisabled());
        QVERIFY(editor->GetDestinationRows()->IsDragDisabled());
        editor->IsOpenHasChanged(true);
        QVERIFY(!editor->GetInputSources()->IsDragDisabled());
        QCOMPARE(editor->GetInputSources()->GetStrips().size(), rig.Channels()->GetActiveInputChannels().size());

        // A drop enables Apply.
        editor->GetDestinationRows()->AddStripForKey(Key(1, 5), 0, 2);
        emit editor->GetDestinationRows()->DropOperationChangedInternalState();
        QVERIFY(ui.mApplyButton->isEnabled());
        // Cancel restores.
        Release(ui.mResetButton);
        QVERIFY(editor->CanLeave());
        QVERIFY(!ui.mApplyButton->isEnabled());

        // Add Row enables Apply and, at 2 rows, disables itself; Remove Row back disables Apply.
        Release(ui.mAddRowButton);
        QVERIFY(ui.mApplyButton->isEnabled());
        QVERIFY(!ui.mAddRowButton->isEnabled());
        Release(ui.mRemoveRowButton);
        QVERIFY(!ui.mApplyButton->isEnabled());
        QVERIFY(ui.mAddRowButton->isEnabled());

        // Apply saves gaps as type 0 and empty rows as empty lists; the page rebuilds.
        editor->GetDestinationRows()->AddStripAt(
            new cChannelStripWidget(sChannelStripKey {}, 1, 0, 1, 2), 0, 1);
        Release(ui.mAddRowButton);
        QVERIFY(ui.mApplyButton->isEnabled());
        Release(ui.mApplyButton);
        rig.Drain();
        const tRows saved = Manager(3)->GetRows();
        QCOMPARE(saved.size(), 2);
        QCOMPARE(saved[0].size(), 3);
        QCOMPARE(int(saved[0][1].mStripType), 0);
        QVERIFY(saved[1].isEmpty());
        QVERIFY(editor->CanLeave());
        QCOMPARE(meterstest::AllRows(page.GetStripRows()).value(0), QStringList({ "1.0", "S29", "1.1" }));
    }

    // The gap strip stands in the source row's own item beside the tabs, where the user sees and
    // touches it; dragged between two strips of a row it lands there as a gap, which Apply stores
    // as a key of type 0 and the page shows 29 pixels wide.
    void gapStripDraggedIntoARow()
    {
        sMetersRig rig;
        sOpenEditMenu menu(0, { { Key(1, 0), Key(1, 1) } });
        QVERIFY(menu.mExposed);
        cCustomMeteringEditMenu* editor = menu.mEditor;
        const Ui_cCustomMeteringEditMenu& ui = *editor->GetLayout();
        cStripDragSourcesFrame* extras = editor->GetExtrasWidget();
        QCOMPARE(extras->objectName(), QStringLiteral("mExtrasWidget"));
        QCOMPARE(ui.mSourceLayout->indexOf(extras), 2);
        QVERIFY(extras->width() >= 84 && extras->height() >= 88);
        QCOMPARE(extras->GetStrips().size(), 1);
        cChannelStripWidget* gap = extras->GetStrips().first();
        QVERIFY(gap->IsFixedWidth() && gap->GetKey().IsEmpty());
        QCOMPARE(gap->pos(), QPoint(25, 95));
        QVERIFY(extras->rect().contains(gap->geometry()));
        const QPoint centre = gap->rect().center();
        QCOMPARE(editor->childAt(gap->mapTo(editor, centre)), gap);

        cStripLayoutManager* rows = editor->GetDestinationRows();
        cStripDragProducer::SetDragExecutor([&](QDrag* drag, Qt::DropAction) {
            QCoreApplication::processEvents();
            cStripLayoutRow* row = rows->GetRows().first();
            const QPoint point(row->GetStrips().at(1)->geometry().left() + 2, row->height() / 2);
            stripstest::SendDragEnter(row, point, drag->mimeData());
            stripstest::SendDragMove(row, point, drag->mimeData());
            stripstest::SendDrop(row, point, drag->mimeData());
            return Qt::CopyAction;
        });
        QTest::mousePress(gap, Qt::LeftButton, {}, centre);
        QTest::mouseRelease(gap, Qt::LeftButton, {}, centre);
        const tRows arranged { { Key(1, 0), Key(0, 0), Key(1, 1) } };
        QCOMPARE(rows->GetStripKeys(), arranged);
        QVERIFY(ui.mApplyButton->isEnabled());
        Release(ui.mApplyButton);
        rig.Drain();
        QCOMPARE(Manager(0)->GetRows(), arranged);
        QCOMPARE(meterstest::AllRows(menu.mPage->GetStripRows()), QList<QStringList>({ { "1.0", "S29", "1.1" } }));
    }

    // Strips tapped one after another into the rows, then a block of them, land in the order they
    // were tapped; Apply stores that order and the page shows it, and so does the menu reopened.
    void tappedStripsKeepTheirOrder()
    {
        sMetersRig rig;
        Manager(2)->SetRows({ {} });
        cCustomMeteringForm page(QStringLiteral("Metering Screen"), 2, false, false);
        page.CreateSetupMenu();
        cCustomMeteringEditMenu* editor = page.GetEditMenu();
        editor->IsOpenHasChanged(true);
        // A tap: the drag ends where it began, and the strips go to the next free place.
        cStripDragProducer::SetDragExecutor([](QDrag*, Qt::DropAction) { return Qt::IgnoreAction; });
        cStripDragSourcesFrame* inputs = editor->GetInputSources();
        const auto tap = [&](int index) {
            cChannelStripWidget* strip = inputs->GetStrips().at(index);
            emit strip->Touched(strip, QPoint(5, 5));
        };
        for (int index : { 5, 2, 9 })
            tap(index);
        QCOMPARE(editor->GetDestinationRows()->GetStripKeys(), tRows({ { Key(1, 5), Key(1, 2), Key(1, 9) } }));
        // A block (inputs 11 to 13) follows them in its own order.
        cSwitchWidget blockSwitch;
        inputs->SetBlockSelectSwitch(&blockSwitch);
        blockSwitch.SetState(1);
        tap(11);
        tap(13);
        tap(12);
        blockSwitch.SetState(0);
        cStripDragProducer::SetDragExecutor({});
        const tRows arranged { { Key(1, 5), Key(1, 2), Key(1, 9), Key(1, 11), Key(1, 12), Key(1, 13) } };
        QCOMPARE(editor->GetDestinationRows()->GetStripKeys(), arranged);

        Release(editor->GetLayout()->mApplyButton);
        rig.Drain();
        QCOMPARE(Manager(2)->GetRows(), arranged);
        QCOMPARE(meterstest::AllRows(page.GetStripRows()).value(0),
                 QStringList({ "1.5", "1.2", "1.9", "1.11", "1.12", "1.13" }));
        editor->SavedStateHasChanged(Manager(2)->GetRows());
        QCOMPARE(editor->GetDestinationRows()->GetStripKeys(), arranged);
    }

    // A strip dragged into a row lands at the row's index under the pointer (the row centres its
    // strips): over a strip at that strip's place, left of the strips in front of them, right of
    // them after them; Apply stores the row so.
    void draggedStripLandsAtThePointer_data()
    {
        QTest::addColumn<int>("place"); // ePlace
        QTest::addColumn<int>("strip"); // the strip under the pointer, for OVER_STRIP
        QTest::addColumn<int>("index"); // where the dropped strip lands
        QTest::newRow("at the row's start") << int(ROW_START) << 0 << 0;
        QTest::newRow("just before the first strip") << int(BEFORE_FIRST) << 0 << 0;
        QTest::newRow("over the first strip") << int(OVER_STRIP) << 0 << 0;
        QTest::newRow("over the third strip") << int(OVER_STRIP) << 2 << 2;
        QTest::newRow("over the last strip") << int(OVER_STRIP) << 3 << 3;
        QTest::newRow("just after the last strip") << int(AFTER_LAST) << 0 << 4;
        QTest::newRow("at the row's end") << int(ROW_END) << 0 << 4;
    }
    void draggedStripLandsAtThePointer()
    {
        QFETCH(int, place);
        QFETCH(int, strip);
        QFETCH(int, index);
        sMetersRig rig;
        tRows arranged { { Key(1, 4), Key(1, 1), Key(1, 7), Key(1, 3) } };
        sOpenEditMenu menu(1, arranged);
        QVERIFY(menu.mExposed);
        cCustomMeteringEditMenu* editor = menu.mEditor;
        cStripLayoutManager* rows = editor->GetDestinationRows();
        cStripDragProducer::SetDragExecutor([&](QDrag* drag, Qt::DropAction) {
            QCoreApplication::processEvents();
            cStripLayoutRow* row = rows->GetRows().first();
            QList<cChannelStripWidget*> placed = row->GetStrips();
            placed.removeAll(rows->GetTargetSlot());
            const QRect first = placed.first()->geometry();
            const QRect last = placed.last()->geometry();
            int x = 0;
            switch (ePlace(place)) {
            case ROW_START: x = 3; break;
            case BEFORE_FIRST: x = first.left() - 4; break;
            case OVER_STRIP: x = placed.at(strip)->geometry().left() + 2; break;
            case AFTER_LAST: x = last.right() + 4; break;
            case ROW_END: x = row->width() - 3; break;
            }
            const QPoint point(x, row->height() / 2);
            stripstest::SendDragEnter(row, point, drag->mimeData());
            QCoreApplication::processEvents();
            stripstest::SendDragMove(row, point, drag->mimeData());
            QCoreApplication::processEvents();
            stripstest::SendDrop(row, point, drag->mimeData());
            return Qt::CopyAction;
        });
        cChannelStripWidget* input = editor->GetInputSources()->GetStrips().at(10);
        emit input->Touched(input, QPoint(5, 5));
        QCoreApplication::processEvents();
        arranged[0].insert(index, Key(1, 10));
        QCOMPARE(rows->GetStripKeys(), arranged);
        Release(editor->GetLayout()->mApplyButton);
        rig.Drain();
        QCOMPARE(Manager(1)->GetRows(), arranged);
    }
};

VX_TEST_CLASS(tst_CustomMetering)

} // namespace tst_custommetering

#include "tst_custommetering.moc"
