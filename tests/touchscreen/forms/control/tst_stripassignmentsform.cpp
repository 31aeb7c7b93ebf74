// The strip assignments page on the real router with the real "UI Bank Switcher Manager" and
// preferences manager (stand-ins for the surface's bank switchers): the banks of each console
// model, the source strips' places, the drop warnings, drops sent to the manager with their undo,
// changes made by another listener, the layer kept per bank, and the layer sync with the surface.
#include "console/channels/channelmanager.h"
#include "console/managers/uibankswitchermanager.h"
#include "net/core/systembuilder.h"
#include "net/files/preferencesmanager.h"
#include "net/services/datafolders.h"
#include "support/artworkfonts.h"
#include "support/fakemodelobject.h"
#include "support/temporarydatatree.h"
#include "support/testregistry.h"
#include "support/uimanagerholderrun.h"
#include "support/widgettree.h"
#include "touchscreen/forms/control/controltesthelpers.h"
#include "touchscreen/forms/control/stripassignmentsform.h"
#include "touchscreen/forms/control/stripassigntesthelpers.h"
#include "ui/framework/formholder.h"
#include "ui/managers/kivuimanagerholder.h"
#include "ui/strips/channelstripwidget.h"
#include "ui/strips/stripdragsourcesframe.h"
#include "ui/strips/striplayoutmanager.h"
#include "ui/strips/striplayoutrow.h"
#include "ui/switches/radiobuttoncontainer.h"
#include "ui/switches/switchcontroldriverwrapper.h"
#include "ui/switches/switchwidget.h"
#include "ui/tabs/tab.h"
#include "ui/tabs/tabbar.h"
#include "ui/tabs/tabgroup.h"
#include "ui/tabs/tabwidget.h"
#include "ui_stripassignmentsform.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTimer>
#include <QTest>
#include <memory>

namespace tst_stripassignmentsform {

using stripassigntest::Events;
using stripassigntest::Key;
using stripassigntest::sPage;

// The sync line of the preferences file (after the version line and seven other preferences).
QByteArray StoredSync()
{
    // Index 8 is the ninth line: the version line is 0 and the seven other preferences are 1 to 7,
    // so a preference written ahead of the sync line shifts it and breaks the tests that read it.
    // value() gives an empty array when the file has fewer lines, so a short file shows up as a
    // failed comparison and not as a read out of bounds.
    return vxtest::ReadAll(GetPreferencesFile()).split('\n').value(8).trimmed();
}

// Each test function builds its own sPage, so no page state carries over from one to the next.
// Tests that must see the page before its deferred work runs pass false and construct the page
// themselves; the others use the page in the fixture and call Deliver() before checking what a
// message should have changed.
class tst_StripAssignmentsForm : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls this once before the first test function, so the fonts are loaded before any
    // page is built and measured.
    void initTestCase() { vxtest::LoadArtworkFonts(); }

    void Tree()
    {
        // The page is declared after the fixture and so destroyed before it, while the router and
        // managers it registered with still exist. Keep that order in the other tests that build a
        // page on the stack.
        sPage fixture(2, false);
        cStripAssignmentsForm page(nullptr);
        QCOMPARE(page.objectName(), QStringLiteral("cStripAssignmentsForm"));
        QCOMPARE(page.size(), QSize(780, 470));
        QCOMPARE(page.GetFirstHelpLink(), QStringLiteral("StripAssignment"));
        // The fixed rectangles follow from each other: the second warning frame starts at 0 + 65 +
        // 5 = 70, and each 22 pixel icon is centred in its 84 pixel frame at (84 - 22) / 2 = 31.
        vxtest::CheckTree(&page, {
            { "mBlockSelectModeSwitch", "cSwitchWidget", "cStripAssignmentsForm", {} },
            { "mSourceTabWidget", "cTabWidget", "cStripAssignmentsForm", {} },
            { "mWarningsFrame", "QFrame", "cStripAssignmentsForm", {} },
            { "mStripPanel", "cStyledPanel", "cStripAssignmentsForm", {} },
            { "mWillWrapFrame", "QFrame", "mWarningsFrame", QRect(0, 0, 84, 65) },
            { "mWillCropFrame", "QFrame", "mWarningsFrame", QRect(0, 70, 84, 65) },
            { "mWillWrapIcon", "cImageWidget", "mWillWrapFrame", QRect(31, 0, 22, 22) },
            { "mWillWrapLabel", "cTextDisplay", "mWillWrapFrame", QRect(0, 24, 84, 40) },
            { "mWillCropIcon", "cImageWidget", "mWillCropFrame", QRect(31, 0, 22, 22) },
            { "mWillCropLabel", "cTextDisplay", "mWillCropFrame", QRect(0, 24, 84, 40) },
            { "mDestinationTabWidget", "cTabWidget", "mStripPanel", {} },
            { "mLayerAButton", "cSwitchWidget", "mStripPanel", {} },
            { "mLayerBButton", "cSwitchWidget", "mStripPanel", {} },
            { "mLayerCButton", "cSwitchWidget", "mStripPanel", {} },
            { "mLayerDButton", "cSwitchWidget", "mStripPanel", {} },
        });
        const Ui_cStripAssignmentsForm& ui = *page.GetLayout();
        QCOMPARE(ui.verticalLayout->stretch(0), 1);
        QCOMPARE(ui.mModeButtonsLayout->contentsMargins().left(), 54);
        QCOMPARE(ui.mSourceTabWidget->minimumSize(), QSize(684, 284));
        QCOMPARE(ui.mDestinationTabWidget->sizePolicy().horizontalPolicy(), QSizePolicy::MinimumExpanding);
        QCOMPARE(ui.horizontalLayout->contentsMargins(), QMargins(6, 1, 4, 4));
        QCOMPARE(ui.mLayerAButton->minimumSize(), QSize(60, 31));
        QCOMPARE(ui.mWillWrapLabel->GetText(), QStringLiteral("This will wrap to other layers"));
        QCOMPARE(ui.mWillCropLabel->GetText(), QStringLiteral("Can't add all strips"));
        // isHidden() is asked because the page itself is never shown here: isVisible() would be
        // false for its child widgets whether or not the page had hidden them.
        QVERIFY(ui.mWillWrapFrame->isHidden() && ui.mWillCropFrame->isHidden());
        QCOMPARE(page.GetLayerGroupDriver()->GetNetObject()->GetObjectName(), QByteArray("Strip Assigns Layer Radio"));
    }

    // The input sources come with the page; the other source tabs are filled after it, one a step
    // two turns apart, or at once when their tab is shown or their frame asked for; each once.
    void FurtherSourceTabsFollowInLaterTurns_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("loop turns") << QStringLiteral("loop");
        QTest::newRow("tab shown") << QStringLiteral("shown");
        QTest::newRow("frame asked for") << QStringLiteral("asked");
    }
    void FurtherSourceTabsFollowInLaterTurns()
    {
        QFETCH(QString, how);
        sPage fixture(2, false);
        cChannelManager* channels = cKivUIManagerHolder::Instance()->GetChannelManager();
        QVERIFY(channels);
        // A copy of the list, so that taking out its null entries leaves the channel manager's own
        // list alone. Nulls get no strip, and counting them would make the expected size too
        // large.
        QList<cChannel*> monitors = channels->GetMonitorChannels();
        monitors.removeAll(nullptr);
        // Indexed by the SOURCE_ values, so the order must stay input, FX, mix, monitor, DCA,
        // MIDI. The FX tab holds the sends and the returns together, hence the sum.
        const QList<qsizetype> expected { channels->GetActiveInputChannels().size(),
                                          channels->GetActiveFXSendChannels().size()
                                              + channels->GetActiveFXReturnChannels().size(),
                                          channels->GetActiveMixChannels().size(),
                                          monitors.size(),
                                          channels->GetDCAChannels().size(),
                                          channels->GetMIDIChannels().size() };
        // Guards the rest of the test: without mix channels, first() and last() on the mix strips
        // below would read an empty list.
        QVERIFY(expected[cStripAssignmentsForm::SOURCE_INPUT] > 16 && expected[cStripAssignmentsForm::SOURCE_MIX] > 0);

        cStripAssignmentsForm page(nullptr);
        cTabWidget* sources = page.GetLayout()->mSourceTabWidget;
        const QList<cTab*> tabs = sources->GetTabGroups().first()->GetTabs();
        // The strips a tab's frame holds, without filling it.
        const auto strips = [&tabs](int tab) {
            // Reaches the frame through the tab's page because GetSourceFrame() fills a frame that
            // is still empty, which would spoil the checks on what is filled so far.
            return qobject_cast<cStripDragSourcesFrame*>(tabs.at(tab)->GetPage())->GetStrips();
        };
        // Lists the filled tabs in ascending order whatever order they were filled in, so the
        // comparisons below say which tabs are filled, not when. The list inside hides the outer
        // list of the same name, which this lambda does not capture.
        const auto filled = [&page] {
            QList<int> tabs;
            for (int tab = 0; tab < cStripAssignmentsForm::SOURCE_COUNT; ++tab)
                if (page.IsSourceFrameFilled(tab))
                    tabs << tab;
            return tabs;
        };
        // No event has been delivered since the page was constructed, so this is what the
        // constructor alone has filled.
        QCOMPARE(filled(), QList<int> { cStripAssignmentsForm::SOURCE_INPUT });
        QCOMPARE(strips(cStripAssignmentsForm::SOURCE_INPUT).size(), expected[cStripAssignmentsForm::SOURCE_INPUT]);
        QVERIFY(strips(cStripAssignmentsForm::SOURCE_MIX).isEmpty());
        if (how == QLatin1String("loop")) {
            // The count of filled tabs is 1 after the first pass, 2 after the second and 3 after
            // the fourth. Calling sendPostedEvents() directly gives the test one pass at a time,
            // where QTRY_COMPARE would run an unknown number.
            QCoreApplication::sendPostedEvents();
            QCOMPARE(filled().size(), 1);
            QCoreApplication::sendPostedEvents();
            QCOMPARE(filled(), (QList<int> { cStripAssignmentsForm::SOURCE_INPUT, cStripAssignmentsForm::SOURCE_FX }));
            QCoreApplication::sendPostedEvents();
            QCoreApplication::sendPostedEvents();
            QCOMPARE(filled().size(), 3);
        } else if (how == QLatin1String("shown")) {
            // No event is delivered between this request and the check, so the DCA tab must be
            // filled within the call, ahead of the FX, mix and monitor tabs that come before it in
            // the queue.
            sources->RequestTabChangeToTab(tabs.at(cStripAssignmentsForm::SOURCE_DCA));
            QCOMPARE(filled(), (QList<int> { cStripAssignmentsForm::SOURCE_INPUT, cStripAssignmentsForm::SOURCE_DCA }));
        } else {
            // Asking for the frame is itself what fills it, again with no event delivered in
            // between.
            QVERIFY(page.GetSourceFrame(cStripAssignmentsForm::SOURCE_MIDI));
            QCOMPARE(filled(), (QList<int> { cStripAssignmentsForm::SOURCE_INPUT, cStripAssignmentsForm::SOURCE_MIDI }));
        }
        // The three cases meet here: a tab filled early must not stop the queue, so the remaining
        // tabs still have to arrive through the event loop.
        QTRY_COMPARE(filled().size(), int(cStripAssignmentsForm::SOURCE_COUNT));
        QList<QList<cChannelStripWidget*>> made;
        for (int tab = 0; tab < cStripAssignmentsForm::SOURCE_COUNT; ++tab) {
            QCOMPARE(strips(tab).size(), expected[tab]);
            // Keeps the widget pointers and not just the counts, so that a frame cleared and
            // filled again with equal strips would still be noticed below.
            made << strips(tab);
        }
        // Nothing is filled again later.
        QCoreApplication::processEvents();
        // A second round because a step takes two turns: one round alone could end before a
        // leftover step had done its work.
        QCoreApplication::processEvents();
        for (int tab = 0; tab < cStripAssignmentsForm::SOURCE_COUNT; ++tab)
            QCOMPARE(strips(tab), made[tab]);
        const QList<cChannelStripWidget*> mixes = made[cStripAssignmentsForm::SOURCE_MIX];
        QCOMPARE(mixes.first()->GetKey().mStripType, STRIP_MONO_GROUP);
        // The strips must be children of the frame in their own tab, which also ties their
        // lifetime to it.
        QCOMPARE(mixes.last()->parentWidget(), tabs.at(cStripAssignmentsForm::SOURCE_MIX)->GetPage());
    }

    // The current bank's grid comes with the page; the other banks' grids follow the source tabs,
    // one a step two turns apart, or come at once when their tab is shown or the grid asked for.
    void OtherBanksFollowInLaterTurns_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("loop turns") << QStringLiteral("loop");
        QTest::newRow("bank shown") << QStringLiteral("shown");
        QTest::newRow("grid asked for") << QStringLiteral("asked");
    }
    void OtherBanksFollowInLaterTurns()
    {
        // Three banks are needed here: after the left bank, which is filled from the start, two
        // remain, so one can be asked for early while the other still waits its turn.
        QFETCH(QString, how);
        sPage fixture(3, false);
        cStripAssignmentsForm page(nullptr);
        const QList<eBank> banks { BANK_LEFT, BANK_MIDDLE, BANK_RIGHT };
        // Uses IsBankFilled() because GetStripLayoutManagerForBank() would fill the grid it is
        // asked about, as the last case relies on.
        const auto filled = [&page, &banks] {
            QList<int> shown;
            for (eBank bank : banks)
                if (page.IsBankFilled(bank))
                    shown << int(bank);
            return shown;
        };
        QCOMPARE(page.GetCurrentBank(), int(BANK_LEFT));
        QCOMPARE(filled(), QList<int> { BANK_LEFT });
        if (how == QLatin1String("loop")) {
            // Two passes over the posted events a step; the five source tabs first.
            for (int pass = 0; pass < 2 * (cStripAssignmentsForm::SOURCE_COUNT - 1) + 1; ++pass)
                QCoreApplication::sendPostedEvents();
            // With six source tabs the loop made 2 * 5 + 1 = 11 passes. The tenth completes the
            // fifth deferred source tab and the eleventh is the first half of the next step, so
            // the middle bank is still empty here and arrives with the twelfth pass.
            QCOMPARE(filled(), QList<int> { BANK_LEFT });
            QCoreApplication::sendPostedEvents();
            QCOMPARE(filled(), (QList<int> { BANK_LEFT, BANK_MIDDLE }));
        } else if (how == QLatin1String("shown")) {
            // Tab 2 is the right bank on this model. It is filled ahead of the middle bank, which
            // stays empty until its turn.
            page.GetLayout()->mDestinationTabWidget->RequestTabChangeToTab(page.GetDestinationGroup()->GetTabs().at(2));
            QCOMPARE(page.GetCurrentBank(), int(BANK_RIGHT));
            QCOMPARE(filled(), (QList<int> { BANK_LEFT, BANK_RIGHT }));
        } else {
            QVERIFY(page.GetStripLayoutManagerForBank(BANK_MIDDLE));
            QCOMPARE(filled(), (QList<int> { BANK_LEFT, BANK_MIDDLE }));
        }
        QTRY_COMPARE(filled(), (QList<int> { BANK_LEFT, BANK_MIDDLE, BANK_RIGHT }));
        for (eBank bank : banks) {
            // Asking for the manager cannot fill anything now, since the wait above has already
            // seen the three grids filled.
            const QList<QList<sChannelStripKey>> rows = page.GetStripLayoutManagerForBank(bank)->GetStripKeys();
            QCOMPARE(rows.size(), cStripAssignmentsForm::kNumberOfLayers);
            for (int layer = 0; layer < rows.size(); ++layer) {
                QCOMPARE(rows[layer].size(), bank == BANK_LEFT ? 12 : 8);
                // Each slot is compared with the manager's own assignment, so a grid filled late
                // must show the same keys as one filled with the page. The left bank has 12 slots
                // a layer and the others 8.
                for (int strip = 0; strip < rows[layer].size(); ++strip)
                    QCOMPARE(rows[layer][strip], fixture.Manager()->GetAssignedChannelStripKey(bank, UBYTE(layer), UBYTE(strip)));
            }
        }
    }

    void Banks_data()
    {
        QTest::addColumn<int>("console");
        QTest::addColumn<QList<int>>("banks");
        QTest::addColumn<QList<int>>("strips");
        // A tab's index is not its bank: tab 1 is BANK_RIGHT on the two-bank model but BANK_MIDDLE
        // on the three-bank one, so code that takes a tab index for an eBank goes wrong on one of
        // them.
        QTest::newRow("two banks") << 2 << QList<int> { BANK_LEFT, BANK_RIGHT } << QList<int> { 12, 8 };
        QTest::newRow("three banks") << 3 << QList<int> { BANK_LEFT, BANK_MIDDLE, BANK_RIGHT }
                                     << QList<int> { 12, 8, 8 };
    }
    void Banks()
    {
        QFETCH(int, console);
        QFETCH(QList<int>, banks);
        QFETCH(QList<int>, strips);
        sPage page(console);
        const QList<cTab*>& tabs = page.mPage->GetDestinationGroup()->GetTabs();
        QCOMPARE(tabs.size(), banks.size());
        QCOMPARE(page.mPage->GetCurrentBank(), int(BANK_LEFT));
        for (int i = 0; i < banks.size(); ++i) {
            // The label counts the tabs, not the eBank values, so the right bank reads "Bank 2" on
            // the two-bank model and "Bank 3" on the other.
            QCOMPARE(tabs[i]->GetLabel(), QStringLiteral("Bank %1").arg(i + 1));
            const QList<QList<sChannelStripKey>> rows = page.Grid(eBank(banks[i]))->GetStripKeys();
            QCOMPARE(rows.size(), 4);
            for (const QList<sChannelStripKey>& row : rows)
                QCOMPARE(row.size(), strips[i]);
        }
        // ShowBank() takes the tab index, while Grid() takes the bank.
        page.ShowBank(1);
        QCOMPARE(page.mPage->GetCurrentBank(), banks[1]);
        // A bank change has to redirect the six source frames, including those whose tab is not in
        // front. A frame left pointing at the old grid would send its drops to a bank that is no
        // longer shown.
        for (int tab = 0; tab < cStripAssignmentsForm::SOURCE_COUNT; ++tab)
            QCOMPARE(page.mPage->GetSourceFrame(tab)->GetDropConsumer(), page.Grid(eBank(banks[1])));
    }

    void SourceTabsAndPlaces()
    {
        sPage page;
        QStringList labels;
        cTabWidget* sources = page.Ui().mSourceTabWidget;
        for (const cTab* tab : sources->GetTabGroups().first()->GetTabs())
            labels << tab->GetLabel();
        QCOMPARE(labels, (QStringList { "Ip", "FX", "Mix", "Mon", "DCA", "MIDI" }));
        const QList<cChannelStripWidget*>& inputs = page.mPage->GetSourceFrame(cStripAssignmentsForm::SOURCE_INPUT)->GetStrips();
        QVERIFY(inputs.size() > 16);
        const QSize size = inputs.first()->sizeHint();
        for (int i = 0; i < inputs.size(); ++i) {
            // Sixteen strips make a row, with 2 pixels between columns and 5 between rows. Strip
            // 17, for example, has 17 % 16 = 1 and 17 / 16 = 1, so it sits at (width + 2, height +
            // 5).
            QCOMPARE(inputs[i]->pos(), QPoint((i % 16) * (size.width() + 2), (i / 16) * (size.height() + 5)));
            QCOMPARE(inputs[i]->GetKey(), Key(STRIP_INPUT, i));
        }
        const QList<cChannelStripWidget*>& mixes = page.mPage->GetSourceFrame(cStripAssignmentsForm::SOURCE_MIX)->GetStrips();
        QVERIFY(!mixes.isEmpty());
        QCOMPARE(mixes.first()->GetKey().mStripType, STRIP_MONO_GROUP);
    }

    void DropWarnings_data()
    {
        QTest::addColumn<int>("layer");
        QTest::addColumn<int>("slot");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("wrap");
        QTest::addColumn<bool>("crop");
        // The right bank has four layers of eight slots, 0 to 7. From slot 7 one strip fits on the
        // layer: on A the other two of three move on to layer B, a wrap, while on D no layer
        // follows and they are lost, a crop without a wrap. Thirty strips from the start of C fill
        // C and D with 16 and leave 14 over, so both warnings show.
        QTest::newRow("one strip") << 0 << 7 << 1 << false << false;
        QTest::newRow("last slot of A") << 0 << 7 << 3 << true << false;
        QTest::newRow("last slot of D") << 3 << 7 << 3 << false << true;
        QTest::newRow("thirty onto C") << 2 << 0 << 30 << true << true;
    }
    void DropWarnings()
    {
        QFETCH(int, layer);
        QFETCH(int, slot);
        QFETCH(int, count);
        QFETCH(bool, wrap);
        QFETCH(bool, crop);
        sPage page;
        // The bank and the layer are selected first, so that the hover is over the grid and the
        // row in view.
        page.ShowBank(1);
        page.Layer(layer);
        page.Hover(BANK_RIGHT, layer, slot, count);
        QCOMPARE(page.Warns(page.Ui().mWillWrapFrame), wrap);
        QCOMPARE(page.Warns(page.Ui().mWillCropFrame), crop);
        // Dropping an empty list ends the hover without assigning anything, and must clear both
        // warnings.
        page.Grid(BANK_RIGHT)->DropStrips({});
        QVERIFY(!page.Warns(page.Ui().mWillWrapFrame) && !page.Warns(page.Ui().mWillCropFrame));
    }

    void DropSentWithUndo()
    {
        sPage page;
        page.ShowBank(1);
        page.Layer(1);
        // The old keys are read before the drop; afterwards the manager holds the new ones and the
        // undo list could not be checked against anything independent.
        const sChannelStripKey before0 = page.Manager()->GetAssignedChannelStripKey(BANK_RIGHT, 1, 2);
        const sChannelStripKey before1 = page.Manager()->GetAssignedChannelStripKey(BANK_RIGHT, 1, 3);
        QSignalSpy ownEvents(page.mPage, &cStripAssignmentsForm::BankConfigurationChangedSignal);
        page.Drop(BANK_RIGHT, 1, 2, { Key(STRIP_DCA, 0), Key(STRIP_DCA, 1) });
        QCOMPARE(page.Manager()->GetAssignedChannelStripKey(BANK_RIGHT, 1, 2), Key(STRIP_DCA, 0));
        QCOMPARE(page.Manager()->GetAssignedChannelStripKey(BANK_RIGHT, 1, 3), Key(STRIP_DCA, 1));
        // Two strips dropped together reach the other listener as one call with two events, not as
        // two calls.
        QCOMPARE(page.mOther.mCalls.size(), 1);
        QCOMPARE(page.mOther.mCalls.last(), (Events { { BANK_RIGHT, 1, 2, Key(STRIP_DCA, 0) },
                                                      { BANK_RIGHT, 1, 3, Key(STRIP_DCA, 1) } }));
        // The undo list holds the previous keys in reverse order, slot 3 before slot 2, so the
        // change made last is taken back first.
        QCOMPARE(page.mPage->GetUndoList(), (Events { { BANK_RIGHT, 1, 3, before1 }, { BANK_RIGHT, 1, 2, before0 } }));
        // The page's own drop must not come back to it as a change made by someone else.
        QCOMPARE(ownEvents.count(), 0);

        page.mPage->UndoStripAssignments();
        page.Deliver();
        QCOMPARE(page.Shown(BANK_RIGHT, 1, 2), before0);
        QCOMPARE(page.Shown(BANK_RIGHT, 1, 3), before1);
        QCOMPARE(page.Manager()->GetAssignedChannelStripKey(BANK_RIGHT, 1, 3), before1);
        // An undo leaves a list that reverses the undo itself, so the second call puts the two DCA
        // strips back: the function toggles between the two states and does not go further back.
        page.mPage->UndoStripAssignments();
        page.Deliver();
        QCOMPARE(page.Shown(BANK_RIGHT, 1, 2), Key(STRIP_DCA, 0));
        QCOMPARE(page.Shown(BANK_RIGHT, 1, 3), Key(STRIP_DCA, 1));

        // A drop that changes nothing: the other listener hears an empty list, the undo list empties.
        page.Drop(BANK_RIGHT, 1, 2, { Key(STRIP_DCA, 0) });
        QCOMPARE(page.mOther.mCalls.last(), Events {});
        QVERIFY(page.mPage->GetUndoList().isEmpty());
    }

    void ChangesMadeElsewhere()
    {
        sPage page;
        QCOMPARE(page.mPage->GetCurrentBank(), int(BANK_LEFT));
        // The right bank's tab is not shown: its grid follows all the same.
        page.Manager()->PerformStripAssignTasks({ { BANK_RIGHT, 3, 7, Key(STRIP_MONO_AUX, 2) },
                                                  { BANK_LEFT, 0, 11, Key(STRIP_INPUT, 20) } },
                                                &page.mOther);
        // The grids change only when the manager's announcement has been delivered, hence the call
        // before the checks.
        page.Deliver();
        QCOMPARE(page.Shown(BANK_RIGHT, 3, 7), Key(STRIP_MONO_AUX, 2));
        QCOMPARE(page.Shown(BANK_LEFT, 0, 11), Key(STRIP_INPUT, 20));
        // Changes from another listener do not enter the undo list, so an undo here cannot take
        // back someone else's assignment.
        QVERIFY(page.mPage->GetUndoList().isEmpty());
        // Events out of range are reported and skipped, not handed to the grid.
        vxtest::cReportCapture reports;
        // Three ways to miss the grid: layer 4 where the layers are 0 to 3, slot 8 where the right
        // bank's slots are 0 to 7, and a middle bank this two-bank console lacks. The first two
        // are counted as "out of range", the third has a message of its own.
        page.mPage->BankConfigurationChangedSlot({ { BANK_RIGHT, 4, 0, Key(STRIP_DCA, 3) },
                                                   { BANK_RIGHT, 0, 8, Key(STRIP_DCA, 3) },
                                                   { BANK_MIDDLE, 0, 0, Key(STRIP_DCA, 3) } });
        QCOMPARE(reports.CountErrors(QStringLiteral("out of range")), 2);
        QVERIFY(reports.HasError(QStringLiteral("No Index Bank 1")));
        // Slot 8 must not have lengthened the row: it still holds eight keys.
        QCOMPARE(page.Grid(BANK_RIGHT)->GetStripKeys().at(0).size(), 8);
    }

    void LayerKeptPerBank()
    {
        sPage page;
        page.Layer(2);
        QCOMPARE(page.Grid(BANK_LEFT)->GetFocusedRowIndex(), SBYTE(2));
        page.ShowBank(1);
        // The right bank opens on its own layer A, not on the layer C chosen for the left bank.
        QCOMPARE(page.SelectedLayer(), 0);
        page.ShowBank(0);
        QCOMPARE(page.SelectedLayer(), 2);
        // The focused row is checked as well as the button, since returning to a bank has to
        // restore both together.
        QCOMPARE(page.Grid(BANK_LEFT)->GetFocusedRowIndex(), SBYTE(2));
    }

    // In sync with the surface a bank change moves the layer link once the builder has dropped the
    // old bank's link; the page does not wait for it, and a later change wins over a waiting one.
    void BankChangeContinuesWhenBuilderIdle()
    {
        sPage page;
        QVERIFY(page.mPage->IsSyncedWithSurface());
        page.Layer(2);
        page.mRightSwitcher.SetValue(cStripAssignmentsForm::kBankSwitcherLayerMethod, { 3 });
        bool busy = true;
        // The check delivers pending messages each time the page asks, so the links can settle
        // during the wait, and then answers from the flag. It refers to this function's locals, so
        // it must not be called after the function has returned.
        cStripAssignmentsForm::SetBuilderIdleCheck([&] {
            page.Deliver();
            return !busy;
        });
        page.ShowBank(1);
        QCOMPARE(page.mPage->GetCurrentBank(), int(BANK_RIGHT));
        // The bank has changed but the layer link has not: the button still shows the left bank's
        // layer 2, although the right switcher already holds 3.
        QCOMPARE(page.SelectedLayer(), 2);
        busy = false;
        // The comma expression delivers messages on each poll before reading the layer; without
        // that the linked value would not reach the page.
        QTRY_VERIFY((page.Deliver(), page.SelectedLayer() == 3));

        busy = true;
        // Two bank changes during one wait. The second must replace the first, or the link would
        // end on the left bank while the right one is shown.
        page.ShowBank(0);
        page.ShowBank(1);
        QCOMPARE(page.mPage->GetCurrentBank(), int(BANK_RIGHT));
        // Set while the change is still waiting, so the layer 1 checked below shows that the value
        // is taken when the link is made and not when the tab was changed.
        page.mRightSwitcher.SetValue(cStripAssignmentsForm::kBankSwitcherLayerMethod, { 1 });
        busy = false;
        QTRY_VERIFY((page.Deliver(), page.SelectedLayer() == 1));
        // SetValue() leaves a value for a later link to pick up, while Send() here travels over
        // the link just made and so proves that it is live.
        page.mRightSwitcher.Send(cStripAssignmentsForm::kBankSwitcherLayerMethod, { 2 });
        page.Deliver();
        QCOMPARE(page.SelectedLayer(), 2);
    }

    // A connection step deletes the touch-screen window, and with it the page, while a bank change
    // waits for a builder that stays busy (a link to an object that never comes); a new window is
    // built. Nothing of the old page is touched afterwards (the sanitizer build tells).
    void BankChangeWhileWindowRebuilt()
    {
        sPage page;
        cStripAssignmentsForm::SetBuilderIdleCheck({});
        AddParameterLinkingCommand("Nowhere Bank Switcher", cStripAssignmentsForm::kBankSwitcherLayerMethod,
                                   cStripAssignmentsForm::kLayerRadioName, cStripAssignmentsForm::kLayerGroupStateMethod,
                                   true, 0, 0);
        // The test rests on this: if the builder were idle, the bank change could finish before
        // the window is rebuilt and the wait would never be interrupted.
        QVERIFY(GetSystemBuilder()->IsBusy());
        // A QPointer becomes null when the page is destroyed, which lets the wait below see the
        // deletion without touching the old object.
        QPointer<cStripAssignmentsForm> old = page.mPage;
        // The zero timer fires only once the event loop runs, which is inside the QTRY_VERIFY
        // below. The first bank change is therefore already waiting when the holder, and the page
        // with it, is deleted.
        QTimer::singleShot(0, [&page] {
            page.mHolder.reset();
            page.mPage = new cStripAssignmentsForm(nullptr);
            page.mHolder = std::make_unique<cFormHolder>(nullptr, page.mPage);
            page.mHolder->ActivateForm();
            page.mHolder->show();
        });
        // The builder keeps seeking: the tabs are changed without delivering its messages.
        const auto showBank = [&page](int index) {
            // The page is looked up at each call, so the same lambda drives the old page before
            // the rebuild and the new one after it.
            const QList<cTab*>& tabs = page.mPage->GetDestinationGroup()->GetTabs();
            page.Ui().mDestinationTabWidget->RequestTabChangeToTab(tabs.at(index));
        };
        showBank(1);
        QTRY_VERIFY(old.isNull());
        QVERIFY(page.mPage);
        // The new page goes through two bank changes with the builder still busy, so its own
        // waiting must start afresh and the last choice, the left bank, must stand.
        showBank(1);
        showBank(0);
        QCOMPARE(page.mPage->GetCurrentBank(), int(BANK_LEFT));
    }

    void SyncWithSurface()
    {
        sPage page;
        // On by default (a new preferences file); the toggle is written to the file at once.
        QVERIFY(page.mPage->IsSyncedWithSurface());
        page.mPage->GetSyncSwitch()->SetState(0);
        page.Deliver();
        QVERIFY(!page.mPage->IsSyncedWithSurface());
        QCOMPARE(StoredSync(), QByteArray("false"));
        // Set while the page is not linked, so the button does not follow yet; the value waits for
        // the link made by switching sync on again.
        page.mRun.mLeftBankSwitcher.SetValue(cStripAssignmentsForm::kBankSwitcherLayerMethod, { 1 });
        page.mPage->GetSyncSwitch()->SetState(1);
        page.Deliver();
        QVERIFY(page.mPage->IsSyncedWithSurface());
        QVERIFY(page.Preferences()->GetSyncStripAssignsLayersWithSurface());
        QCOMPARE(StoredSync(), QByteArray("true"));
        // Linking takes the surface's layer; the surface's changes select the button.
        QCOMPARE(page.SelectedLayer(), 1);
        page.mRun.mLeftBankSwitcher.Send(cStripAssignmentsForm::kBankSwitcherLayerMethod, { 3 });
        page.Deliver();
        QCOMPARE(page.SelectedLayer(), 3);
        QCOMPARE(page.Grid(BANK_LEFT)->GetFocusedRowIndex(), SBYTE(3));

        // A bank change moves the link.
        page.mRightSwitcher.SetValue(cStripAssignmentsForm::kBankSwitcherLayerMethod, { 2 });
        page.ShowBank(1);
        QCOMPARE(page.SelectedLayer(), 2);
        // The left switcher is no longer linked after the bank change, so its layer 0 must not
        // move the button from 2.
        page.mRun.mLeftBankSwitcher.Send(cStripAssignmentsForm::kBankSwitcherLayerMethod, { 0 });
        page.Deliver();
        QCOMPARE(page.SelectedLayer(), 2);
        page.mRightSwitcher.Send(cStripAssignmentsForm::kBankSwitcherLayerMethod, { 1 });
        page.Deliver();
        QCOMPARE(page.SelectedLayer(), 1);

        // Announced off: no link left, and the preference is not written back.
        emit page.Preferences()->SyncStripAssignsLayersWithSurfacePrefChange(false);
        page.Deliver();
        QVERIFY(!page.mPage->IsSyncedWithSurface());
        QCOMPARE(page.mPage->GetSyncSwitch()->GetCurrentState(), UBYTE(0));
        QVERIFY(page.Preferences()->GetSyncStripAssignsLayersWithSurface());
        // With no link the button stays at 1, but the switcher now holds 3, which the next link
        // picks up below.
        page.mRightSwitcher.Send(cStripAssignmentsForm::kBankSwitcherLayerMethod, { 3 });
        page.Deliver();
        QCOMPARE(page.SelectedLayer(), 1);

        // Announced on: linked at once to the current bank.
        page.Preferences()->SetSyncStripAssignsLayersWithSurface(false);
        emit page.Preferences()->SyncStripAssignsLayersWithSurfacePrefChange(true);
        page.Deliver();
        QVERIFY(page.mPage->IsSyncedWithSurface());
        QCOMPARE(page.SelectedLayer(), 3);
        QVERIFY(!page.Preferences()->GetSyncStripAssignsLayersWithSurface());
    }
};

VX_TEST_CLASS(tst_StripAssignmentsForm)

} // namespace tst_stripassignmentsform

#include "tst_stripassignmentsform.moc"
