// The input, mix and FX metering pages: where the spacers go, the rows they make, the strips the
// FX units show and hide, and the caption line following the pick-off point.
#include "console/fxunits/fxrack.h"
#include "console/fxunits/fxunit.h"
#include "support/testregistry.h"
#include "touchscreen/forms/meters/fxmeteringform.h"
#include "touchscreen/forms/meters/inputmeteringform.h"
#include "touchscreen/forms/meters/meteringpagehelpers.h"
#include "touchscreen/forms/meters/meteringsourceselectmenu.h"
#include "touchscreen/forms/meters/meterstesthelpers.h"
#include "touchscreen/forms/meters/mixmeteringform.h"
#include "ui/controls/textdisplay.h"
#include "ui/managers/kivuimanagerholder.h"
#include "ui/strips/channelstripwithmeters.h"
#include "ui/strips/striplayoutrowlabels.h"
#include "ui/toolbars/southtoolbarcontextmenu.h"
#include "ui_striplayoutrow.h"

#include <QTest>
#include <climits>

namespace tst_stripmeteringpages {

using meterstest::sMetersRig;

QList<int> SpacerStrips(int count)
{
    QList<int> after;
    const QList<bool> spacers = MeteringPages::InputSpacersAfter(count);
    for (int i = 0; i < spacers.size(); ++i)
        if (spacers[i])
            after << i + 1;
    return after;
}

QStringList Inputs(int first, int last)
{
    QStringList keys;
    for (int n = first; n <= last; ++n)
        keys << QStringLiteral("1.%1").arg(n);
    return keys;
}

// A page in a window of the meters page's pane size, shown.
template <typename tPage>
struct sShownPage
{
    sShownPage()
    {
        mWindow.setFixedSize(794, 507);
        mPage->setGeometry(mWindow.rect());
        mWindow.show();
    }
    QWidget mWindow;
    tPage* mPage = new tPage(&mWindow);
};

// Both scales of a row shown exactly when it has meters to read them against; when shown, the four
// labels lie on lines of their own, top to bottom, within the height of the row's shown strips.
void CheckScales(const cStripLayoutRow* row, bool metered)
{
    const cChannelStripWidget* shown = nullptr;
    for (const cChannelStripWidget* strip : row->GetStrips())
        if (!shown && !strip->GetKey().IsEmpty() && strip->isVisible())
            shown = strip;
    for (const cStripLayoutRowLabels* side : { row->GetUi()->mLeftMeterLabels, row->GetUi()->mRightMeterLabels }) {
        QCOMPARE(side->isVisible(), metered);
        if (!metered)
            continue;
        QVERIFY(shown);
        const QRect meters = shown->geometry();
        int previous = INT_MIN;
        for (const cTextDisplay* label : side->GetLabels()) {
            const QRect box(label->mapTo(row, QPoint(0, 0)), label->size());
            QVERIFY2(box.top() >= previous + 12, qPrintable(label->GetText()));
            QVERIFY2(box.top() >= meters.top() && box.bottom() <= meters.bottom(), qPrintable(label->GetText()));
            previous = box.top();
        }
    }
}

class tst_StripMeteringPages : public QObject
{
    Q_OBJECT

private slots:
    void inputSpacers_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QList<int>>("after");
        QTest::newRow("48") << 48 << QList<int> { 12, 36, 48 };
        QTest::newRow("47") << 47 << QList<int> { 12, 36 };
        QTest::newRow("24 pairs") << 24 << QList<int> { 6, 18, 24 };
        QTest::newRow("4") << 4 << QList<int> { 2, 4 };
        QTest::newRow("1") << 1 << QList<int> {};
        QTest::newRow("0") << 0 << QList<int> {};
    }
    void inputSpacers()
    {
        QFETCH(int, count);
        QFETCH(QList<int>, after);
        QCOMPARE(SpacerStrips(count), after);
    }

    void mixSpacersWhereTheTypeChanges()
    {
        const auto A = eChannelStripType(2), B = eChannelStripType(4);
        QCOMPARE(MeteringPages::MixSpacersBefore({ A, A, B, B, A }), QList<bool>({ false, false, true, false, true }));
        QCOMPARE(MeteringPages::MixSpacersBefore({}), QList<bool>());
    }

    void inputPageMakesFurtherStripsInLaterTurns()
    {
        // The page comes with the strips of its first thirteen slots (twelve inputs and a spacer);
        // the next thirteen slots follow two turns of the event loop later, after the paint those
        // asked for, and so on, unasked.
        sMetersRig rig;
        cInputMeteringForm page(nullptr);
        const auto strips = [&page] { return page.findChildren<cChannelStripWithMeters*>().size(); };
        QCOMPARE(strips(), 12);
        QCoreApplication::sendPostedEvents();
        QCOMPARE(strips(), 12);
        QCoreApplication::sendPostedEvents();
        QCOMPARE(strips(), 25);
        QTRY_COMPARE(strips(), 48);
        const QList<QStringList> rows = meterstest::AllRows(page.GetStripLayoutManager());
        QCOMPARE(rows.size(), 3);
        QCOMPARE(rows[0], Inputs(0, 11) + QStringList { "S4" } + Inputs(12, 23));
        QCOMPARE(rows[1], Inputs(24, 35) + QStringList { "S4" } + Inputs(36, 47));
        QCOMPARE(rows[2], QStringList { "S4" });
    }

    void inputPageRowsAndCaption()
    {
        sMetersRig rig;
        cInputMeteringForm page(nullptr);
        QCOMPARE(page.GetFirstHelpLink(), QStringLiteral("InputMeters"));
        QCOMPARE(page.GetStrips().size(), 48);
        const QList<QStringList> rows = meterstest::AllRows(page.GetStripLayoutManager());
        QCOMPARE(rows.size(), 3);
        QCOMPARE(rows[0], Inputs(0, 11) + QStringList { "S4" } + Inputs(12, 23));
        QCOMPARE(rows[1], Inputs(24, 35) + QStringList { "S4" } + Inputs(36, 47));
        QCOMPARE(rows[2], QStringList { "S4" });
        QCOMPARE(page.GetStrips().first()->objectName().isEmpty(), false);

        // The caption follows the inputs' pick-off point, the menu sits behind "METER SRC".
        QCOMPARE(page.GetMeterSourceText()->GetText(), QStringLiteral("Post Delay"));
        QCOMPARE(page.GetMeterSourceText()->geometry(), QRect(170, 10, 250, 15));
        QCOMPARE(page.GetContextMenu()->width(), 260);
        QCOMPARE(page.GetContextMenu()->GetFirstHelpLink(), QStringLiteral("MeteringSourceSetup"));
        QCOMPARE(page.GetSourceMenu()->GetObjectName(), "Input Metering Source Point Menu");
        cMixMeteringForm mix(nullptr);
        QCOMPARE(mix.GetMeterSourceText()->GetText(), QStringLiteral("Post Fader"));
        rig.Drain();
        rig.mGlobalSources.Send(0x1000, { 3 });
        rig.Drain();
        QCOMPARE(page.GetMeterSourceText()->GetText(), QStringLiteral("Post Compressor"));
        QCOMPARE(mix.GetMeterSourceText()->GetText(), QStringLiteral("Post Fader"));
    }

    // On the page as shown, every row with strips has its scale on both sides, the four labels on
    // lines of their own from the top of the meters down; the row the last spacer spills into has
    // no meter and shows no scale.
    void inputPageMeterScalesSitBesideTheirStrips()
    {
        sMetersRig rig;
        sShownPage<cInputMeteringForm> shown;
        QVERIFY(QTest::qWaitForWindowExposed(&shown.mWindow));
        rig.Drain();
        cInputMeteringForm* page = shown.mPage;
        const QList<cStripLayoutRow*> rows = page->GetStripLayoutManager()->GetRows();
        QCOMPARE(rows.size(), 3);
        for (qsizetype r = 0; r < rows.size(); ++r)
            CheckScales(rows[r], r < 2);
    }

    // FX strips come and go with their units' flags; the scale goes with the last shown strip.
    void fxPageMeterScalesFollowTheShownStrips()
    {
        sMetersRig rig;
        sShownPage<cFXMeteringForm> shown;
        QVERIFY(QTest::qWaitForWindowExposed(&shown.mWindow));
        rig.Drain();
        cFXMeteringForm* page = shown.mPage;
        const cStripLayoutRow* row = page->GetStripLayoutManager()->GetRows().first();
        CheckScales(row, true);
        for (UBYTE position = 0; position < 8; ++position) {
            emit cKivUIManagerHolder::Instance()->GetFXRack()->GetFXUnit(position)->FXSendIsShort(false);
            emit cKivUIManagerHolder::Instance()->GetFXRack()->GetFXUnit(position)->FXReturnIsShort(false);
        }
        QCoreApplication::processEvents();
        CheckScales(row, false);
        cFXUnit* unit = cKivUIManagerHolder::Instance()->GetFXRack()->GetFXUnit(1);
        emit unit->FXSendIsShort(true);
        QCoreApplication::processEvents();
        CheckScales(row, true);
        emit unit->FXSendIsShort(false);
        QCoreApplication::processEvents();
        CheckScales(row, false);
    }

    void inputPageFollowsTheInputConfiguration()
    {
        sMetersRig rig;
        cInputMeteringForm page(nullptr);
        vxtest::SetDiscoveredConfiguration(rig.mRun.mRuntime, channeltest::StandardMixer(),
                                           channeltest::LinkedPairs({ 0 }));
        rig.mRun.mHolder->HandleInputConfigurationChange();
        rig.Drain();
        // 47 strips: spacers after 12 and 36 only.
        QCOMPARE(page.GetStrips().size(), 47);
        const QList<QStringList> rows = meterstest::AllRows(page.GetStripLayoutManager());
        QCOMPARE(rows[0].count(QStringLiteral("S4")) + rows[1].count(QStringLiteral("S4")), 2);
        QCOMPARE(rows.size(), 2);
        QVERIFY(!rows[1].endsWith(QStringLiteral("S4")));
    }

    void mixPageBlocksByType()
    {
        sMetersRig rig;
        cMixMeteringForm page(nullptr);
        QCOMPARE(page.GetFirstHelpLink(), QStringLiteral("MixMeters"));
        QStringList expected;
        eChannelStripType last = eChannelStripType(0);
        for (cChannel* channel : rig.Channels()->GetActiveMixChannels()) {
            const sChannelStripKey key = channel->GetChannelStripKey();
            if (!expected.isEmpty() && key.mStripType != last)
                expected << QStringLiteral("S29");
            last = key.mStripType;
            expected << QStringLiteral("%1.%2").arg(int(key.mStripType)).arg(key.mStripNumber);
        }
        QVERIFY(expected.contains(QStringLiteral("S29")));
        QCOMPARE(meterstest::AllRows(page.GetStripLayoutManager()).value(0), expected);

        // No mix: no layout manager; mixes again: built.
        vxtest::SetDiscoveredConfiguration(rig.mRun.mRuntime,
                                           vxtest::MakeMixerConfiguration(0, 0, 0, 0, 0, 0, MAIN_MIX_NONE), {});
        rig.mRun.mHolder->HandleMixerConfigurationChange(true);
        rig.Drain();
        QVERIFY(rig.Channels()->GetActiveMixChannels().isEmpty());
        QVERIFY(!page.GetStripLayoutManager());
        vxtest::SetDiscoveredConfiguration(rig.mRun.mRuntime, channeltest::StandardMixer(), {});
        rig.mRun.mHolder->HandleMixerConfigurationChange(true);
        rig.Drain();
        QVERIFY(page.GetStripLayoutManager());
    }

    void fxPageMakesItsReturnsAfterTheSendsPaint()
    {
        // The send strips come with the page; the spacer and the returns follow from the event loop,
        // two turns later (after the paint the sends asked for).
        sMetersRig rig;
        cFXMeteringForm page(nullptr);
        const qsizetype sends = rig.Channels()->GetActiveFXSendChannels().size();
        const qsizetype returns = rig.Channels()->GetActiveFXReturnChannels().size();
        QVERIFY(sends > 0 && returns > 0);
        QVERIFY(!page.HasAllStrips());
        QCOMPARE(page.findChildren<cChannelStripWithMeters*>().size(), sends);
        QCoreApplication::sendPostedEvents();
        QVERIFY(!page.HasAllStrips());
        QCOMPARE(page.findChildren<cChannelStripWithMeters*>().size(), sends);
        QCoreApplication::sendPostedEvents();
        QVERIFY(page.HasAllStrips());
        QCOMPARE(page.findChildren<cChannelStripWithMeters*>().size(), sends + returns);
        QCOMPARE(page.GetFXReturnStrips().size(), returns);
        QCOMPARE(meterstest::RowItems(page.GetStripLayoutManager()->GetRows().first()).at(int(sends)),
                 QStringLiteral("S29"));
    }

    void fxStripsFollowTheirUnits()
    {
        sMetersRig rig;
        auto* page = new cFXMeteringForm(nullptr);
        page->resize(790, 510);
        page->show();
        const int sends = int(rig.Channels()->GetActiveFXSendChannels().size());
        QCOMPARE(page->GetFXSendStrips().size(), sends);
        QVERIFY(sends > 0);
        QCOMPARE(page->GetFXReturnStrips().size(), rig.Channels()->GetActiveFXReturnChannels().size());
        QCOMPARE(meterstest::RowItems(page->GetStripLayoutManager()->GetRows().first()).at(sends),
                 QStringLiteral("S29"));
        cChannelStripWithMeters* strip = page->GetFXSendStrips().at(1);
        QVERIFY(!strip->isVisibleTo(page));
        cFXUnit* unit = cKivUIManagerHolder::Instance()->GetFXRack()->GetFXUnit(1);
        emit unit->FXSendIsShort(true);
        QVERIFY(strip->isVisibleTo(page));
        QVERIFY(!page->GetFXSendStrips().at(0)->isVisibleTo(page));
        emit unit->FXSendIsShort(false);
        QVERIFY(!strip->isVisibleTo(page));
        cChannelStripWithMeters* ret = page->GetFXReturnStrips().at(0);
        emit cKivUIManagerHolder::Instance()->GetFXRack()->GetFXUnit(0)->FXReturnIsShort(true);
        QVERIFY(ret->isVisibleTo(page));
        delete page;
    }

    // The mixer configuration a unit sends is taken before the holder hands the change on to the
    // channel model: a page built between the two meets FX sends the configuration no longer holds,
    // whose strips the layout refuses. They are left out, and no FX unit reaches them.
    void fxSendsTheConfigurationNoLongerHolds()
    {
        sMetersRig rig;
        QCOMPARE(rig.Channels()->GetActiveFXSendChannels().size(), 3);
        // One mono FX send, no stereo one.
        vxtest::SetDiscoveredConfiguration(rig.mRun.mRuntime, vxtest::MakeMixerConfiguration(2, 2, 1, 0, 2, 1,
                                                                                              MAIN_MIX_LR, 1, 2),
                                           {});
        cFXMeteringForm page(nullptr);
        const qsizetype returns = rig.Channels()->GetActiveFXReturnChannels().size();
        QCOMPARE(page.GetFXReturnStrips().size(), returns);
        QCOMPARE(page.GetFXSendStrips().size(), 1);
        QCOMPARE(page.findChildren<cChannelStripWithMeters*>().size(), 1 + returns);
        QCOMPARE(meterstest::RowItems(page.GetStripLayoutManager()->GetRows().first()).mid(0, 2),
                 QStringList({ "6.0", "S29" }));
        for (int position = 0; position < 8; ++position)
            emit cKivUIManagerHolder::Instance()->GetFXRack()->GetFXUnit(position)->FXSendIsShort(true);
        QVERIFY(page.GetFXSendStrips().first()->isVisibleTo(&page));
    }

    void fxPositionsPastTheRackFollowNoUnit()
    {
        sMetersRig rig;
        vxtest::cReportCapture reports;
        QVERIFY(!MeteringPages::FXUnitAt(8));
        QVERIFY(!MeteringPages::FXUnitAt(200));
        QVERIFY(MeteringPages::FXUnitAt(7));
        QWidget strip;
        MeteringPages::FollowFXUnit(&strip, 9, MeteringPages::FX_SEND_FLAG);
        QVERIFY(strip.isHidden());
    }
};

VX_TEST_CLASS(tst_StripMeteringPages)

} // namespace tst_stripmeteringpages

#include "tst_stripmeteringpages.moc"
