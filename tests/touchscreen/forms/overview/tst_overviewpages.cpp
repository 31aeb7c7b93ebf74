// The input and mix overview pages inside the processing page, with the overview pages
// registered as the program registers them: the Overview tab shows first, each tile's press or
// double click opens its stage's tab wherever it lands on the tile, the library tile keeps its
// presses, and other events pass; the pages' layout.
#include "console/managers/uiuserprofilemanager.h"
#include "support/testregistry.h"
#include "touchscreen/forms/overview/channellibraryform.h"
#include "touchscreen/forms/overview/compressoroverviewform.h"
#include "touchscreen/forms/overview/overviewpages.h"
#include "touchscreen/forms/overview/overviewtestfixture.h"
#include "touchscreen/forms/processing/processingform.h"
#include "touchscreen/processing/processingtesthelpers.h"
#include "ui/eqgraphs/parametricwidget.h"
#include "ui/meters/compressorgraphwidget.h"
#include "ui/meters/meterwidget.h"
#include "ui/meters/stereoreadymetercontainer.h"
#include "ui/tabs/tab.h"
#include "ui/tabs/tabpane.h"
#include "ui/tabs/tabwidget.h"
#include "ui/widgets/styledpanel.h"
#include "ui_inputoverviewform.h"
#include "ui_mixoverviewform.h"
#include "ui_processingform.h"

#include <QApplication>
#include <QKeyEvent>
#include <QStackedWidget>
#include <QMouseEvent>
#include <QTest>
#include <memory>

namespace tst_overviewpages {

// The processing page (editor host mode) with the overview pages registered, shown offscreen.
struct sProcessing : overviewtest::sOverviewFixture
{
    // The fixture is built with false, as in the other tests that bring their own pages, because
    // here the processing form supplies the overview pages. The tests that read mInput and mMix
    // leave that argument at its default.
    sProcessing()
        : sOverviewFixture({}, false)
    {
        // Registering comes before the form is made, so the factory is in place whenever the form
        // asks for a page. WithoutRegistrationTheTabKeepsItsStandIn shows what the slot holds
        // otherwise.
        RegisterOverviewPages();
        processingtest::LogInEngineer(*mHolder->GetUIUserProfileManager());
        mForm = std::make_unique<cProcessingForm>(nullptr, 1, mHolder->GetUIUserProfileManager());
        mForm->resize(800, 600);
        mForm->show();
        mForm->ActivateForm();
        Deliver();
    }
    // The order matters: the selection is cleared while the form still exists to hear of it, the
    // form goes next, and the factory is emptied last. The factory outlives this object, so
    // leaving it set would break WithoutRegistrationTheTabKeepsItsStandIn when that test runs
    // later.
    ~sProcessing()
    {
        mHolder->SetSelectedChannel(nullptr);
        mForm.reset();
        SetOverviewPageFactory({});
    }
    cTab* Current() const { return mForm->GetLayout()->mTabWidget->GetCurrentTab(); }
    bool IsCurrent(cProcessingForm::eTab tab) const { return Current() == mForm->GetTab(tab); }
    template <typename tPage>
    tPage* Page(cProcessingForm::ePage slot) const
    {
        return qobject_cast<tPage*>(mForm->GetSubPage(slot));
    }
    // Back to the Overview tab of the shown group.
    void BackToOverview(cProcessingForm::eTab overview)
    {
        mForm->GetLayout()->mTabWidget->RequestTabChangeToTab(mForm->GetTab(overview));
        Deliver();
    }
    // A press (and release) at `point` of `widget`, delivered as the window system would.
    void Press(QWidget* widget, QPoint point, bool doubleClick = false)
    {
        // The point is in the widget's own coordinates, and QTest sends the event to the widget
        // passed in, not to a child lying under the point. To test a child of a tile, pass that
        // child.
        if (doubleClick)
            QTest::mouseDClick(widget, Qt::LeftButton, {}, point);
        else
            QTest::mouseClick(widget, Qt::LeftButton, {}, point);
        Deliver();
    }

    // Made without a parent, so this pointer is the form's only owner. The destructor resets it by
    // hand to fix its place in the teardown.
    std::unique_ptr<cProcessingForm> mForm;
};

class tst_OverviewPages : public QObject
{
    Q_OBJECT

private slots:
    void InputPageLayout()
    {
        // The fixture's own two pages are enough here. No processing form or page registration is
        // involved.
        overviewtest::sOverviewFixture pages;
        cInputOverviewForm& page = *pages.mInput;
        const Ui_cInputOverviewForm& ui = *page.GetLayout();
        QCOMPARE(page.size(), QSize(790, 510));
        QCOMPARE(page.objectName(), QStringLiteral("cInputOverviewForm"));
        QCOMPARE(pages.mMix->objectName(), QStringLiteral("cMixOverviewForm"));
        QCOMPARE(page.GetFirstHelpLink(), QStringLiteral("Overview"));
        QCOMPARE(ui.verticalLayout->stretch(0), 1);
        QCOMPARE(ui.verticalLayout->stretch(1), 1);
        // Stretches of 2, 2 and 1 give the third column a fifth of the row: at most 158 of the
        // page's 790 pixels, before margins and spacing.
        for (QBoxLayout* row : { static_cast<QBoxLayout*>(ui.mTopRowLayout), static_cast<QBoxLayout*>(ui.mBottomRowLayout) }) {
            QCOMPARE(row->stretch(0), 2);
            QCOMPARE(row->stretch(1), 2);
            QCOMPARE(row->stretch(2), 1);
        }
        QCOMPARE(ui.mLibraryPanel->minimumSize(), QSize(154, 120));
        // The layout gives the panel its real size only once the page is shown and its events have
        // run, so the two size checks below have to follow this.
        page.show();
        pages.Deliver();
        QVERIFY(ui.mLibraryPanel->width() >= 154);
        QVERIFY(ui.mLibraryPanel->height() >= 120);
        QCOMPARE(ui.mLibraryPanel->GetLibraryType(), QStringLiteral("Input"));
        QCOMPARE(pages.mMix->GetLayout()->mLibraryPanel->GetLibraryType(), QStringLiteral("Mix"));
    }

    void OverviewShowsFirstAndTheInputTilesJump()
    {
        sProcessing page;
        page.Select(SLOT_INPUT, 0);
        QVERIFY(page.IsCurrent(cProcessingForm::TAB_INPUT_OVERVIEW));
        auto* overview = page.Page<cInputOverviewForm>(cProcessingForm::PAGE_INPUT_OVERVIEW);
        QVERIFY(overview != nullptr);
        QVERIFY(overview->isVisible());
        const Ui_cInputOverviewForm& ui = *overview->GetLayout();
        // Pairs each tile with the tab it must open. The delay tile is the one to watch: on this
        // page it leads to the input delay tab, on the mix page to the mix delay tab.
        const struct
        {
            QWidget* mTile;
            cProcessingForm::eTab mTab;
        } jumps[] = { { ui.mPreampOverview, cProcessingForm::TAB_PREAMP },
                      { ui.mGateOverview, cProcessingForm::TAB_GATE },
                      { ui.mInsertOverview, cProcessingForm::TAB_INSERT },
                      { ui.mPEQOverview, cProcessingForm::TAB_PEQ },
                      { ui.mCompressorOverview, cProcessingForm::TAB_COMP },
                      { ui.mDelayOverview, cProcessingForm::TAB_INPUT_DELAY } };
        for (const auto& jump : jumps) {
            page.Press(jump.mTile, QPoint(jump.mTile->width() / 2, jump.mTile->height() / 2));
            QVERIFY2(page.IsCurrent(jump.mTab), qPrintable(jump.mTile->objectName()));
            // Each round has to start from the overview. Otherwise the next tile would be pressed
            // while its page is hidden behind the stage tab just opened.
            page.BackToOverview(cProcessingForm::TAB_INPUT_OVERVIEW);
            QVERIFY(page.IsCurrent(cProcessingForm::TAB_INPUT_OVERVIEW));
        }
    }

    // Each processing page is made in the tab pane's page stack and stays there: it is never moved
    // to another parent (a move styles its whole widget tree again). The pages of both overviews'
    // first tabs (the compressor, delay and routing pages' links are more than this fixture's
    // runtime settles in a few passes).
    void PagesAreMadeInThePageStack()
    {
        sProcessing page;
        struct sMoves : QObject
        {
            QList<QObject*> mMoved;
            bool eventFilter(QObject* watched, QEvent* event) override
            {
                // An application-wide filter sees the events of every object in the main thread,
                // so only parent changes of forms are recorded. Other widgets may change parents
                // freely.
                if (event->type() == QEvent::ParentChange && qobject_cast<cFormBase*>(watched) != nullptr)
                    mMoved.append(watched);
                // False lets every event go on to its receiver; the filter only watches.
                return false;
            }
        } moves;
        // Installed after the form is built but before the first channel is selected, so moves
        // during the form's own construction are not counted, while those from selecting channels
        // and changing tabs are.
        qApp->installEventFilter(&moves);
        const QWidget* stack = page.mForm->GetLayout()->mTabWidget->GetPane()->GetPageStack();
        using P = cProcessingForm;
        const struct
        {
            eChannelSlotType mKind;
            P::eTab mTab;
            P::ePage mPage;
        } stops[] = { { SLOT_INPUT, P::TAB_INPUT_OVERVIEW, P::PAGE_INPUT_OVERVIEW },
                      { SLOT_INPUT, P::TAB_PREAMP, P::PAGE_PREAMP },
                      { SLOT_INPUT, P::TAB_INSERT, P::PAGE_INSERT },
                      { SLOT_INPUT, P::TAB_GATE, P::PAGE_GATE },
                      { SLOT_INPUT, P::TAB_PEQ, P::PAGE_PEQ },
                      { SLOT_MIX, P::TAB_MIX_OVERVIEW, P::PAGE_MIX_OVERVIEW },
                      { SLOT_MIX, P::TAB_GEQ, P::PAGE_GEQ } };
        for (const auto& stop : stops) {
            // A channel is selected only when none is shown yet or the kind changes. The seven
            // stops therefore need two selections: input slot 0 for the first five and a mono mix
            // for the last two.
            if (page.mForm->GetChannel() == nullptr || page.mForm->GetChannel()->GetSlotType() != stop.mKind)
                page.Select(stop.mKind, stop.mKind == SLOT_MIX ? page.MixSlot(false) : 0);
            page.mForm->GetLayout()->mTabWidget->RequestTabChangeToTab(page.mForm->GetTab(stop.mTab));
            page.Deliver();
            QWidget* shown = page.mForm->GetSubPage(stop.mPage);
            QVERIFY2(shown != nullptr && shown->isVisible(), qPrintable(QString::number(int(stop.mPage))));
            QCOMPARE(shown->parentWidget(), stack);
        }
        // If a check above returns early, this line is skipped, but moves is declared after page
        // and so is destroyed first, and Qt drops an event filter when its object is destroyed.
        qApp->removeEventFilter(&moves);
        QVERIFY(moves.mMoved.isEmpty());
    }

    void AnywhereOnTheCompressorTileOpensComp()
    {
        sProcessing page;
        page.Select(SLOT_INPUT, 0);
        cCompressorOverviewForm* tile =
            page.Page<cInputOverviewForm>(cProcessingForm::PAGE_INPUT_OVERVIEW)->GetLayout()->mCompressorOverview;
        cParametricWidget* graph = tile->GetSCFGraph();
        // Remembered because one of the presses below lands in the middle of this graph, where a
        // working graph could take it as picking a band.
        const int selected = graph->SelectedBand();
        // The title band, both graphs, both meters; a double click as well as a press.
        const struct
        {
            QWidget* mWidget;
            bool mDoubleClick;
        } places[] = { { tile->GetPanel(), false },      { graph, false },
                       { tile->GetCompressorGraph(), true }, { tile->GetGRMeter(), false },
                       { tile->GetOutputMeter(), true } };
        for (const auto& place : places) {
            // The panel is pressed 10 pixels below its top edge, in the title band, since its
            // middle is taken up by the graphs and meters. The other widgets are pressed at their
            // own centres.
            const QPoint point = place.mWidget == tile->GetPanel() ? QPoint(tile->width() / 2, 10)
                                                                   : QPoint(place.mWidget->width() / 2, place.mWidget->height() / 2);
            page.Press(place.mWidget, point, place.mDoubleClick);
            QVERIFY2(page.IsCurrent(cProcessingForm::TAB_COMP), place.mWidget->metaObject()->className());
            page.BackToOverview(cProcessingForm::TAB_INPUT_OVERVIEW);
        }
        // The presses opened the tab without also reaching the graph as a band selection.
        QCOMPARE(graph->SelectedBand(), selected);
    }

    void TheMixTilesJump()
    {
        sProcessing page;
        // MixSlot(false) picks a mono mix and MixSlot(true) a stereo one; the kind of channel
        // decides which overview tab comes up.
        page.Select(SLOT_MIX, page.MixSlot(false));
        QVERIFY(page.IsCurrent(cProcessingForm::TAB_MIX_OVERVIEW));
        auto* overview = page.Page<cMixOverviewForm>(cProcessingForm::PAGE_MIX_OVERVIEW);
        QVERIFY(overview != nullptr);
        const Ui_cMixOverviewForm& ui = *overview->GetLayout();
        const struct
        {
            QWidget* mTile;
            cProcessingForm::eTab mTab;
        } jumps[] = { { ui.mExtInOverview, cProcessingForm::TAB_EXT_IN },
                      { ui.mGEQOverview, cProcessingForm::TAB_GEQ },
                      { ui.mDelayOverview, cProcessingForm::TAB_MIX_DELAY } };
        for (const auto& jump : jumps) {
            page.Press(jump.mTile, QPoint(jump.mTile->width() / 2, jump.mTile->height() / 2));
            QVERIFY2(page.IsCurrent(jump.mTab), qPrintable(jump.mTile->objectName()));
            page.BackToOverview(cProcessingForm::TAB_MIX_OVERVIEW);
        }
    }

    void LibraryKeysAndReleasesPass()
    {
        sProcessing page;
        page.Select(SLOT_INPUT, 0);
        auto* overview = page.Page<cInputOverviewForm>(cProcessingForm::PAGE_INPUT_OVERVIEW);
        const Ui_cInputOverviewForm& ui = *overview->GetLayout();
        // A press inside the library tile (beside its button) is the tile's own.
        page.Press(ui.mLibraryPanel, QPoint(4, 4));
        QVERIFY(page.IsCurrent(cProcessingForm::TAB_INPUT_OVERVIEW));
        // Keys and releases on a tile pass unfiltered; a press is consumed even without a jump.
        QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
        // The filter is called directly because its return value is what counts: false means that
        // the event goes on to the tile, true that it stops at the filter.
        QVERIFY(!overview->eventFilter(ui.mPEQOverview, &key));
        // Qt's last button argument is the state after the event: no button is down after a
        // release, while the press further down has the left one held.
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QVERIFY(!overview->eventFilter(ui.mPEQOverview, &release));
        QVERIFY(page.IsCurrent(cProcessingForm::TAB_INPUT_OVERVIEW));
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        // For the library panel the filter returns false even on a press, so the panel gets the
        // event itself and no tab is opened.
        QVERIFY(!overview->eventFilter(ui.mLibraryPanel, &press));
    }

    void WithoutRegistrationTheTabKeepsItsStandIn()
    {
        // Uses the plain fixture, since sProcessing would register the pages. The form below is
        // declared after it and so is destroyed before the holder it works on.
        overviewtest::sOverviewFixture holder({}, false);
        cUIUserProfileManager* users = holder.mHolder->GetUIUserProfileManager();
        processingtest::LogInEngineer(*users);
        cProcessingForm form(nullptr, 1, users);
        form.show();
        holder.Select(SLOT_INPUT, 0);
        QVERIFY(form.GetSubPage(cProcessingForm::PAGE_INPUT_OVERVIEW) != nullptr);
        QVERIFY(qobject_cast<cInputOverviewForm*>(form.GetSubPage(cProcessingForm::PAGE_INPUT_OVERVIEW)) == nullptr);
        QCOMPARE(form.GetSubPage(cProcessingForm::PAGE_INPUT_OVERVIEW)->objectName(), QStringLiteral("cInputOverviewForm"));
        // Clears the selection while the form is still alive, as the destructor of sProcessing
        // does.
        holder.mHolder->SetSelectedChannel(nullptr);
    }
};

// The class is defined in a .cpp file with Q_OBJECT, so its moc output has to be included after
// it, at the end of the file.
VX_TEST_CLASS(tst_OverviewPages)
} // namespace tst_overviewpages
#include "tst_overviewpages.moc"
