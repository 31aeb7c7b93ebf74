/*
 * Drives the stereo beat delay and bucket brigade panels through their common base class, against
 * a fixture that holds the unit's slots and the console-wide tempo. Most tests run from a data
 * table for both panels: sPanel builds the fixture and the panel, Modes() writes the four switch
 * slots, and the test then presses taps or reads slots, legends and visibility. Presses are direct
 * calls carrying their own time in milliseconds, so the interval is exact and nothing waits for
 * it. Values written by a press are read back after the fixture has settled.
 */
#include "fxpanels/anatomy/fxpanelfixture.h"
#include "fxpanels/delay/beatdelaycontrolunit.h"
#include "fxpanels/delay/bucketbrigadecontrolunit.h"
#include "fxpanels/framework/usercontrolswitch.h"
#include "model/fx/fxglobaltaptempo.h"
#include "support/artworkfonts.h"
#include "support/testregistry.h"
#include "ui/controls/textdisplay.h"
#include "ui/controls/valuewidget.h"
#include "ui/fx/fx4figurevaluewidget.h"
#include "ui/fx/fxtapnotewidget.h"
#include "ui/widgets/imagewidget.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>
#include <memory>

namespace tst_taptempodelaypanels {

using namespace vxpaneltest;
using eTap = cTapTempoDelayPanel::eTap;
using eNote = cTapTempoDelayPanel::eNote;

constexpr qint64 kStart = 1'700'000'000'000;

// The slots of a panel's four mode switches.
struct sModeSlots
{
    // Off gives the millisecond view with a left and a right tap; on gives the tempo view with a
    // single BPM tap and two note widgets.
    UWORD mMode;
    // On, the taps shown are the global ones, which write the console-wide tempo instead of a
    // delay slot.
    UWORD mLock;
    // On, the right-hand tap or note widget gives way to a linked one for the left delay; in the
    // millisecond view the lock overrides this for the taps.
    UWORD mLink;
    // Picks fractions or notes for the tempo view; the millisecond view shows neither, whatever
    // this holds.
    UWORD mNote;
};

// One panel with its fixture, built afresh in each test that uses it, so no armed tap or switch
// setting carries over. The member order matters: the panel's constructor takes the fixture's
// unit, and the panel must be destroyed before the fixture.
struct sPanel
{
    explicit sPanel(bool bucket, UBYTE index = 0)
        : mFixture(index, bucket ? IFX_BUCKET_BRIGADE : IFX_DELAY)
        , mSlots(bucket ? sModeSlots { 13, 16, 4, 17 } : sModeSlots { 13, 10, 9, 14 })
    {
        if (bucket)
            mPanel = std::make_unique<cBucketBrigadeControlUnit>("FXForm", nullptr, mFixture.Unit());
        else
            mPanel = std::make_unique<cStereoBeatDelayControlUnit>("FXForm", nullptr, mFixture.Unit());
        mFixture.Settle();
    }
    // Each argument is 0 or 1, and Step() turns it into the slot's word. Tests check visibility
    // straight after this call, so they rely on the slot writes having reached the panel by then.
    void Modes(int mode, int lock, int link, int note)
    {
        mFixture.SetSlot(mSlots.mMode, Step(mode));
        mFixture.SetSlot(mSlots.mLock, Step(lock));
        mFixture.SetSlot(mSlots.mLink, Step(link));
        mFixture.SetSlot(mSlots.mNote, Step(note));
    }
    // Shown at its size in the given view, with the legends printed for it.
    bool ShowIn(int mode, int lock, int link, int note)
    {
        mPanel->resize(cFXControlUnitBase::kWidth, cFXControlUnitBase::kHeight);
        mPanel->show();
        if (!QTest::qWaitForWindowExposed(mPanel.get()))
            return false;
        Modes(mode, lock, link, note);
        mFixture.Settle();
        // Several rounds, because handling one event can queue another, such as a layout request
        // followed by a repaint.
        for (int round = 0; round < 3; ++round)
            QCoreApplication::processEvents();
        return true;
    }
    // Two presses `gap` ms apart on a tap.
    void Tap(void (cTapTempoDelayPanel::*press)(long), qint64 gap)
    {
        (mPanel.get()->*press)(long(kStart));
        (mPanel.get()->*press)(long(kStart + gap));
        // One settle serves both presses: the first arms the tap, and the second takes the
        // interval from the times passed in, not from when the calls were made.
        mFixture.Settle();
    }

    cPanelFixture mFixture;
    sModeSlots mSlots;
    std::unique_ptr<cTapTempoDelayPanel> mPanel;
};

class tst_TapTempoDelayPanels : public QObject
{
    Q_OBJECT
private slots:
    // The legends are measured in the program's own faces.
    void initTestCase() { vxtest::LoadArtworkFonts(); }

    // The stereo tap delay's link key wears "LINK" in its pictures: no "Link" is printed beside it,
    // in either view, linked or not. The bucket brigade's plain key keeps its printed "Link".
    void linkKeyPrintedOnlyWherePicturesSayNothing_data()
    {
        QTest::addColumn<bool>("bucket");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("link");
        QTest::addColumn<bool>("printed");
        QTest::newRow("tap delay, ms") << false << 0 << 0 << false;
        QTest::newRow("tap delay, ms, linked") << false << 0 << 1 << false;
        QTest::newRow("tap delay, tempo") << false << 1 << 0 << false;
        QTest::newRow("bucket brigade, ms") << true << 0 << 0 << true;
    }
    void linkKeyPrintedOnlyWherePicturesSayNothing()
    {
        QFETCH(bool, bucket);
        QFETCH(int, mode);
        QFETCH(int, link);
        QFETCH(bool, printed);
        sPanel p(bucket);
        QVERIFY(p.ShowIn(mode, 0, link, 0));
        QVERIFY(p.mPanel->GetLinkSwitch()->isVisible());
        QStringList legends;
        bool linkSlotPrinted = false;
        for (const cFXControlUnitBase::sPlateLabel& legend : p.mPanel->GetPlateLabels()) {
            legends << legend.mText;
            linkSlotPrinted = linkSlotPrinted || legend.mSlot == p.mSlots.mLink;
        }
        // An empty list would satisfy the rows that expect no "Link", so some legend has to exist
        // first.
        QVERIFY(!legends.isEmpty());
        // Checked by slot and by text: the slot finds a link legend under another wording, the
        // text finds the word printed for some other slot.
        QCOMPARE(linkSlotPrinted, printed);
        QCOMPARE(legends.contains(QStringLiteral("Link")), printed);
    }

    // The picture labels name the tap buttons ("L TAP", "R TAP"; "TAP" and the tempo box's "BPM")
    // and the note-mode key's two states ("1/4" and the note): none of them gets a legend of its
    // parameter ("Left Delay", "Note Mode") in either view; the keys beside them keep theirs.
    void pictureLabelledControlsGetNoLegend_data()
    {
        QTest::addColumn<bool>("bucket");
        QTest::addColumn<QList<int>>("modes"); // mode, link, note
        for (const bool bucket : { false, true }) {
            QTest::addRow("%s ms", bucket ? "bucket brigade" : "tap delay") << bucket << QList<int> { 0, 0, 0 };
            QTest::addRow("%s ms linked", bucket ? "bucket brigade" : "tap delay") << bucket << QList<int> { 0, 1, 0 };
            QTest::addRow("%s tempo fractions", bucket ? "bucket brigade" : "tap delay") << bucket << QList<int> { 1, 0, 0 };
            QTest::addRow("%s tempo linked notes", bucket ? "bucket brigade" : "tap delay") << bucket << QList<int> { 1, 1, 1 };
        }
    }
    void pictureLabelledControlsGetNoLegend()
    {
        QFETCH(bool, bucket);
        QFETCH(QList<int>, modes);
        sPanel p(bucket);
        QVERIFY(p.ShowIn(modes[0], 0, modes[1], modes[2]));
        QCOMPARE(p.mPanel->GetNoteModeSwitch()->isVisible(), modes[0] != 0);
        // Collects each offending legend with its slot, so that a failure lists them all at once.
        QStringList named;
        bool lockPrinted = false;
        for (const cFXControlUnitBase::sPlateLabel& legend : p.mPanel->GetPlateLabels()) {
            if (legend.mSlot == cTapTempoDelayPanel::kLeftDelaySlot || legend.mSlot == cTapTempoDelayPanel::kRightDelaySlot
                || legend.mSlot == p.mSlots.mNote)
                named << QStringLiteral("\"%1\" (slot %2)").arg(legend.mText).arg(legend.mSlot);
            lockPrinted = lockPrinted || legend.mSlot == p.mSlots.mLock;
        }
        QVERIFY2(named.isEmpty(), qPrintable(named.join(QStringLiteral(", "))));
        // The lock key keeps its legend in both views, which proves that legends were printed and
        // that the empty list above means something.
        QVERIFY(lockPrinted);
    }

    void millisecondTaps_data()
    {
        QTest::addColumn<bool>("bucket");
        QTest::addColumn<int>("tap");
        QTest::addColumn<qint64>("gap");
        QTest::addColumn<int>("written"); // -1: nothing
        // A gap from 5 to 3239 ms counts as a tap, but the written value stops at 2700: 3000 and
        // 3239 both give 2700, while 3240 and 4 write nothing. 66036 is 65536 + 500, so a gap cut
        // to 16 bits before the range check would pass as 500 ms. A negative gap is a second press
        // timed before the first.
        const std::pair<qint64, int> gaps[] = { { 600, 600 },  { 3000, 2700 }, { 3239, 2700 }, { 3240, -1 },
                                                { 4, -1 },     { 66036, -1 },  { -500, -1 } };
        for (const bool bucket : { false, true })
            for (int tap = 0; tap < cTapTempoDelayPanel::TAP_COUNT; ++tap)
                for (const auto& [gap, written] : gaps)
                    QTest::addRow("%s tap %d gap %lld", bucket ? "bucket brigade" : "stereo tap", tap, gap)
                        << bucket << tap << gap << written;
    }
    void millisecondTaps()
    {
        QFETCH(bool, bucket);
        QFETCH(int, tap);
        QFETCH(qint64, gap);
        QFETCH(int, written);
        using tPress = void (cTapTempoDelayPanel::*)(long);
        // Indexed by eTap, so the order has to match the enum. The global taps come last, which
        // lets the comparison with TAP_GLOBAL_LEFT below tell them from the others.
        const tPress presses[cTapTempoDelayPanel::TAP_COUNT] = {
            &cTapTempoDelayPanel::LeftTapPressed,       &cTapTempoDelayPanel::LeftLinkedTapPressed,
            &cTapTempoDelayPanel::RightTapPressed,      &cTapTempoDelayPanel::BPMTapPressed,
            &cTapTempoDelayPanel::GlobalLeftTapPressed, &cTapTempoDelayPanel::GlobalRightTapPressed,
            &cTapTempoDelayPanel::GlobalBPMTapPressed,
        };
        sPanel p(bucket);
        // What each tap writes: the left delay, the right delay or the console-wide tempo.
        const bool global = tap >= eTap::TAP_GLOBAL_LEFT;
        // The left, linked and BPM taps share slot 0; only the right tap has slot 1. The value is
        // read afresh at each call, so this serves before and after the second press.
        const auto target = [&p, tap, global] {
            return global ? p.mFixture.mRig.TapTempo().GetPeriod() : p.mFixture.Slot(tap == eTap::TAP_RIGHT ? 1 : 0);
        };
        // 1000 is no result in the table, so a missing write or one to the wrong slot shows up.
        p.mFixture.SetSlot(0, 1000);
        p.mFixture.SetSlot(1, 1000);
        (p.mPanel.get()->*presses[tap])(long(kStart));
        p.mFixture.Settle();
        QVERIFY(p.mPanel->GetTapState(eTap(tap)).mArmed);
        const UWORD before = target();
        (p.mPanel.get()->*presses[tap])(long(kStart + gap));
        p.mFixture.Settle();
        QCOMPARE(target(), written < 0 ? before : UWORD(written));
        // The tap is still armed after a rejected gap as well as an accepted one, so a further
        // press has a time to measure from.
        QVERIFY(p.mPanel->GetTapState(eTap(tap)).mArmed);
        if (!global)
            QCOMPARE(p.mFixture.Slot(tap == eTap::TAP_RIGHT ? 0 : 1), UWORD(1000));
    }

    // Connecting a controller leaves an armed tap as it is; disconnecting it makes the tap forget
    // the press.
    void lostConnectionDisarms()
    {
        sPanel p(true);
        cValueWidget* left = p.mPanel->GetTapButton(eTap::TAP_LEFT);
        p.mPanel->LeftTapPressed(long(kStart));
        left->ConnectedToExternalControl();
        QVERIFY(p.mPanel->GetTapState(eTap::TAP_LEFT).mArmed);
        left->DisconnectedFromExternalControl();
        QVERIFY(!p.mPanel->GetTapState(eTap::TAP_LEFT).mArmed);
        // The next press only arms again.
        p.mFixture.SetSlot(0, 1000);
        // 500 ms is an acceptable gap, so slot 0 would read 500 here if the earlier press had
        // still counted.
        p.mPanel->LeftTapPressed(long(kStart + 500));
        p.mFixture.Settle();
        QCOMPARE(p.mFixture.Slot(0), UWORD(1000));
    }

    void linkedRightTapWritesTheLeftDelay_data()
    {
        QTest::addColumn<bool>("bucket");
        QTest::newRow("stereo tap") << false;
        QTest::newRow("bucket brigade") << true;
    }
    void linkedRightTapWritesTheLeftDelay()
    {
        QFETCH(bool, bucket);
        sPanel p(bucket);
        p.mFixture.SetSlot(1, 1000);
        p.Modes(0, 0, 1, 0);
        QVERIFY(!p.mPanel->GetTapButton(eTap::TAP_LEFT_LINKED)->isHidden());
        QVERIFY(p.mPanel->GetTapButton(eTap::TAP_RIGHT)->isHidden());
        p.Tap(&cTapTempoDelayPanel::LeftLinkedTapPressed, 700);
        QCOMPARE(p.mFixture.Slot(0), UWORD(700));
        QCOMPARE(p.mFixture.Slot(1), UWORD(1000));
        if (bucket) {
            // The right-hand place shows the left delay's four figures.
            auto* linked = qobject_cast<cFX4FigureValueWidget*>(p.mPanel->GetTapButton(eTap::TAP_LEFT_LINKED));
            QString figures;
            // Each figure has its own display, so the text is put together in index order; 700
            // comes out as 0700 with its leading zero.
            for (int i = 0; i < cFX4FigureValueWidget::kFigures; ++i)
                figures += linked->GetFigureDisplay(i)->GetText();
            QCOMPARE(figures, QStringLiteral("0700"));
        }
    }

    void lockedTapsWriteTheGlobalTempo_data()
    {
        QTest::addColumn<bool>("bucket");
        QTest::newRow("stereo tap") << false;
        QTest::newRow("bucket brigade") << true;
    }
    void lockedTapsWriteTheGlobalTempo()
    {
        QFETCH(bool, bucket);
        sPanel p(bucket);
        p.mFixture.SetSlot(0, 1000);
        p.Modes(0, 1, 0, 0);
        QVERIFY(!p.mPanel->GetTapButton(eTap::TAP_GLOBAL_LEFT)->isHidden());
        QVERIFY(p.mPanel->GetTapButton(eTap::TAP_LEFT)->isHidden());
        // The global tap is driven by a network object of its own, named with the unit's number
        // counted from 1: fixture index 0 is FXUnit 1.
        QCOMPARE(QByteArray(p.mPanel->GetTapDriver(eTap::TAP_GLOBAL_LEFT)->GetNetObject()->GetObjectName()),
                 QByteArray("FXForm FXUnit 1 AltControl 1"));
        p.Tap(&cTapTempoDelayPanel::GlobalLeftTapPressed, 700);
        QCOMPARE(p.mFixture.mRig.TapTempo().GetPeriod(), UWORD(700));
        // The limit of 2700 holds for the console-wide tempo too: a gap of 3000 is accepted and
        // cut down to it.
        p.Tap(&cTapTempoDelayPanel::GlobalRightTapPressed, 3000);
        QCOMPARE(p.mFixture.mRig.TapTempo().GetPeriod(), UWORD(2700));
        p.Modes(1, 1, 0, 0);
        p.Tap(&cTapTempoDelayPanel::GlobalBPMTapPressed, 450);
        QCOMPARE(p.mFixture.mRig.TapTempo().GetPeriod(), UWORD(450));
    }

    void tempoFollowsTheLeftDelay_data()
    {
        QTest::addColumn<bool>("bucket");
        QTest::addColumn<int>("delay");
        QTest::addColumn<int>("bpm");
        for (const bool bucket : { false, true }) {
            QTest::addRow("%d: 500", int(bucket)) << bucket << 500 << 120;
            // The tempo is 60000 divided by the delay, rounded up: 60000 / 2700 is 22.2 and shows
            // as 23. The other rows divide evenly, 60000 / 500 = 120 and 60000 / 5 = 12000, the
            // latter from the shortest accepted gap.
            QTest::addRow("%d: 2700", int(bucket)) << bucket << 2700 << 23;
            QTest::addRow("%d: 5", int(bucket)) << bucket << 5 << 12000;
        }
    }
    void tempoFollowsTheLeftDelay()
    {
        QFETCH(bool, bucket);
        QFETCH(int, delay);
        QFETCH(int, bpm);
        sPanel p(bucket);
        p.Modes(1, 0, 0, 0);
        p.Tap(&cTapTempoDelayPanel::BPMTapPressed, delay);
        QCOMPARE(p.mFixture.Slot(0), UWORD(delay));
        // All note widgets get the tempo, including those the current switches keep hidden.
        for (int note = 0; note < cTapTempoDelayPanel::NOTE_COUNT; ++note)
            QCOMPARE(int(p.mPanel->GetNoteWidget(eNote(note))->GetBPM()), bpm);
        QCOMPARE(p.mPanel->GetTapButton(eTap::TAP_BPM)->GetText().trimmed(), QString::number(bpm));
    }

    void viewsFollowTheModeSwitches_data()
    {
        QTest::addColumn<bool>("bucket");
        QTest::addColumn<QList<int>>("modes"); // mode, lock, link, note
        QTest::addColumn<QList<int>>("taps");
        QTest::addColumn<QList<int>>("notes");
        for (const bool bucket : { false, true }) {
            QTest::addRow("%d ms", int(bucket))
                << bucket << QList<int> { 0, 0, 0, 1 } << QList<int> { eTap::TAP_LEFT, eTap::TAP_RIGHT } << QList<int> {};
            QTest::addRow("%d ms linked", int(bucket)) << bucket << QList<int> { 0, 0, 1, 0 }
                                                       << QList<int> { eTap::TAP_LEFT, eTap::TAP_LEFT_LINKED } << QList<int> {};
            // Lock and link are both on: the lock wins, and the right-hand place takes the global
            // right tap, not the linked one.
            QTest::addRow("%d ms locked", int(bucket))
                << bucket << QList<int> { 0, 1, 1, 0 } << QList<int> { eTap::TAP_GLOBAL_LEFT, eTap::TAP_GLOBAL_RIGHT }
                << QList<int> {};
            QTest::addRow("%d bpm fractions", int(bucket))
                << bucket << QList<int> { 1, 0, 0, 0 } << QList<int> { eTap::TAP_BPM }
                << QList<int> { eNote::FRACTION_LEFT, eNote::FRACTION_RIGHT };
            // In the tempo view the two switches act separately: the lock picks the BPM tap and
            // the link picks the right-hand note widget.
            QTest::addRow("%d bpm locked linked notes", int(bucket))
                << bucket << QList<int> { 1, 1, 1, 1 } << QList<int> { eTap::TAP_GLOBAL_BPM }
                << QList<int> { eNote::NOTE_LEFT, eNote::NOTE_LEFT_LINKED };
        }
    }
    void viewsFollowTheModeSwitches()
    {
        QFETCH(bool, bucket);
        QFETCH(QList<int>, modes);
        QFETCH(QList<int>, taps);
        QFETCH(QList<int>, notes);
        sPanel p(bucket);
        p.Modes(modes[0], modes[1], modes[2], modes[3]);
        // This panel is not shown, so isVisible() would be false for all its children; isHidden()
        // reports what was set on each widget itself. Every tap is compared both ways, so an extra
        // one fails like a missing one.
        for (int tap = 0; tap < cTapTempoDelayPanel::TAP_COUNT; ++tap)
            QCOMPARE(!p.mPanel->GetTapButton(eTap(tap))->isHidden(), taps.contains(tap));
        for (int note = 0; note < cTapTempoDelayPanel::NOTE_COUNT; ++note)
            QCOMPARE(!p.mPanel->GetNoteWidget(eNote(note))->isHidden(), notes.contains(note));
        const bool tempo = modes[0] != 0;
        for (const cImageWidget* label : p.mPanel->GetMillisecondLabels())
            QCOMPARE(!label->isHidden(), !tempo);
        for (const cImageWidget* label : p.mPanel->GetTempoLabels())
            QCOMPARE(!label->isHidden(), tempo);
        QCOMPARE(!p.mPanel->GetNoteModeSwitch()->isHidden(), tempo);
    }

    // Built by hand instead of with sPanel, so that the external controller exists before the
    // panel is constructed and outlives it.
    void modeChangeReleasesEveryTapControl()
    {
        cPanelFixture f(0, IFX_BUCKET_BRIGADE);
        cExternalController controller;
        cBucketBrigadeControlUnit panel("FXForm", nullptr, f.Unit());
        f.Settle();
        std::vector<std::unique_ptr<QSignalSpy>> spies;
        for (int tap = 0; tap < cTapTempoDelayPanel::TAP_COUNT; ++tap)
            spies.push_back(std::make_unique<QSignalSpy>(panel.GetTapButton(eTap(tap)), &cUserControl::DisconnectionRequested));
        for (int note = 0; note < cTapTempoDelayPanel::NOTE_COUNT; ++note)
            spies.push_back(std::make_unique<QSignalSpy>(panel.GetNoteWidget(eNote(note)), &cUserControl::DisconnectionRequested));
        f.SetSlot(13, Step(1));
        // Exactly one request from each widget, hidden ones included; a view change that released
        // its controls twice would count two and fail.
        for (const auto& spy : spies)
            QCOMPARE(spy->count(), 1);
    }
};

VX_TEST_CLASS(tst_TapTempoDelayPanels)
} // namespace tst_taptempodelaypanels
#include "tst_taptempodelaypanels.moc"
