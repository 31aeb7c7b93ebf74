/*
 * Covers the vocal shifter panel: controls for a left and a right voice, and a set of twins that
 * replaces the right voice's controls while the voices are linked but works on the left voice's
 * slots. The tests either write raw words to the slots or operate the widgets, then compare the
 * two sides. A slot at 0x8000 means no shift for a voice and off for the link, whose on value is
 * 0x8010.
 */
#include "fxpanels/anatomy/fxpanelfixture.h"
#include "fxpanels/delay/vocalshiftercontrolunit.h"
#include "fxpanels/framework/fxcontrolunitbase.h"
#include "fxpanels/framework/usercontrolswitch.h"
#include "support/testregistry.h"
#include "ui/controls/rotaryvaluewidget.h"
#include "ui/switches/switchwidget.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>

namespace tst_vocalshifterpanel {

using namespace vxpaneltest;
using cPanel = cVocalShifterControlUnit;

class tst_VocalShifterPanel : public QObject
{
    Q_OBJECT
private slots:
    // One run through link, use and unlink; the later steps need the link that the slot write near
    // the start switched on.
    void linkingSwapsInTheTwins()
    {
        cPanelFixture f(0, IFX_VOCAL_SHIFT);
        cExternalController controller;
        cPanel panel("FXForm", nullptr, f.Unit());
        f.Settle();
        QVERIFY(panel.GetLinkedCentsRotary()->isHidden());
        // A controller holds the right cents knob when the link hides it, so the panel has to ask
        // for its release, once.
        panel.GetRightCentsRotary()->ConnectedToExternalControl();
        QSignalSpy released(panel.GetRightCentsRotary(), &cUserControl::DisconnectionRequested);
        f.SetSlot(cPanel::kLinkSlot, 0x8010);
        QCOMPARE(released.count(), 1);
        for (QWidget* right : std::initializer_list<QWidget*> { panel.GetRightSemitonesRotary(), panel.GetRightCentsRotary(),
                                                                panel.GetRightOctaveSwitch(), panel.GetRightFlattenButton() })
            QVERIFY(right->isHidden());
        for (QWidget* twin : std::initializer_list<QWidget*> { panel.GetLinkedSemitonesRotary(), panel.GetLinkedCentsRotary(),
                                                               panel.GetLinkedOctaveSwitch(), panel.GetLinkedFlattenButton() })
            QVERIFY(!twin->isHidden());

        // A twin's turn writes the left voice; the right voice keeps its value.
        f.SetSlot(cPanel::kRightSemitonesSlot, 0x8030);
        const UWORD before = f.Slot(cPanel::kLeftSemitonesSlot);
        panel.GetLinkedSemitonesRotary()->SetPositionFromUser(0.75f);
        f.Settle();
        QVERIFY(f.Slot(cPanel::kLeftSemitonesSlot) != before);
        // The semitone range 0x7F40 to 0x80C0 is 0x180 words wide; three quarters of it is 0x120,
        // which gives 0x8060.
        QCOMPARE(f.Slot(cPanel::kLeftSemitonesSlot), UWORD(0x7F40 + (0x80C0 - 0x7F40) * 3 / 4));
        QCOMPARE(f.Slot(cPanel::kRightSemitonesSlot), UWORD(0x8030));
        QCOMPARE(panel.GetLeftSemitonesRotary()->GetPosition(), 0.75f);

        // The cents twin drives the left cents through their delta driver as well.
        const UWORD centsBefore = f.Slot(cPanel::kLeftCentsSlot);
        const UWORD rightCents = f.Slot(cPanel::kRightCentsSlot);
        // Jumps to the far side of the middle, so the value changes whatever the knob's position
        // was.
        panel.GetLinkedCentsRotary()->SetPositionFromUser(panel.GetLinkedCentsRotary()->GetPosition() > 0.5f ? 0.1f : 0.9f);
        f.Settle();
        QVERIFY(f.Slot(cPanel::kLeftCentsSlot) != centsBefore);
        QCOMPARE(f.Slot(cPanel::kRightCentsSlot), rightCents);

        // A value from the network moves the twin without writing anything back.
        f.SetSlot(cPanel::kLeftSemitonesSlot, 0x8000);
        // 0x8000 lies 0xC0 above the bottom of a range of 0x180, exactly half way.
        QCOMPARE(panel.GetLinkedSemitonesRotary()->GetPosition(), 0.5f);
        QCOMPARE(f.Slot(cPanel::kLeftSemitonesSlot), UWORD(0x8000));

        // The twin octave button drives the left one.
        panel.GetLinkedOctaveSwitch()->SetState(0);
        f.Settle();
        QCOMPARE(f.Slot(cPanel::kLeftOctaveSlot), UWORD(0x7FF0));
        QCOMPARE(int(panel.GetLeftOctaveSwitch()->GetState()), 0);

        f.SetSlot(cPanel::kLinkSlot, 0x8000);
        QVERIFY(!panel.GetRightCentsRotary()->isHidden());
        QVERIFY(panel.GetLinkedCentsRotary()->isHidden());
    }

    // Linked, the twins stand in the right voice's places: the right voice's legends stay printed.
    void linkedVoiceKeepsItsLegends()
    {
        cPanelFixture f(0, IFX_VOCAL_SHIFT);
        cPanel panel("FXForm", nullptr, f.Unit());
        panel.resize(cFXControlUnitBase::kWidth, cFXControlUnitBase::kHeight);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        f.Settle();
        // Gives the first legend of a slot, or an empty string when it has none.
        const auto legendOf = [&panel](UWORD slot) {
            for (const cFXControlUnitBase::sPlateLabel& legend : panel.GetPlateLabels())
                if (legend.mSlot == slot)
                    return legend.mText;
            return QString();
        };
        const UWORD right[] = { cPanel::kRightSemitonesSlot, cPanel::kRightCentsSlot, cPanel::kRightOctaveSlot };
        QStringList unlinked;
        for (const UWORD slot : right)
            unlinked << legendOf(slot);
        // Also fails on an empty legend, so the later comparison can't pass by matching nothing
        // with nothing.
        for (const QString& legend : std::as_const(unlinked))
            QVERIFY(legend.startsWith(QStringLiteral("Right ")));
        f.SetSlot(cPanel::kLinkSlot, 0x8010);
        QVERIFY(!panel.GetLinkedOctaveSwitch()->isHidden());
        for (int round = 0; round < 3; ++round)
            QCoreApplication::processEvents();
        QStringList linked;
        for (const UWORD slot : right)
            linked << legendOf(slot);
        // The legends are looked up by the right voice's slots although the twins write the left
        // voice's.
        QCOMPARE(linked, unlinked);
    }

    void flattenPostsNoShiftOnPressAndRelease_data()
    {
        QTest::addColumn<bool>("twin");
        QTest::newRow("left button") << false;
        QTest::newRow("twin button") << true;
    }
    void flattenPostsNoShiftOnPressAndRelease()
    {
        QFETCH(bool, twin);
        cPanelFixture f(0, IFX_VOCAL_SHIFT);
        cPanel panel("FXForm", nullptr, f.Unit());
        f.Settle();
        // The twin button is shown only while linked.
        if (twin)
            f.SetSlot(cPanel::kLinkSlot, 0x8010);
        // Moves the left voice's three slots off 0x8000, plus the right semitones, which a flatten
        // must leave at 0x8040.
        const auto shift = [&f] {
            f.SetSlot(cPanel::kLeftCentsSlot, 0x8010);
            f.SetSlot(cPanel::kLeftSemitonesSlot, 0x8040);
            f.SetSlot(cPanel::kLeftOctaveSlot, 0x7FF0);
            f.SetSlot(cPanel::kRightSemitonesSlot, 0x8040);
        };
        const auto flattened = [&f] {
            return f.Slot(cPanel::kLeftCentsSlot) == 0x8000 && f.Slot(cPanel::kLeftSemitonesSlot) == 0x8000 &&
                   f.Slot(cPanel::kLeftOctaveSlot) == 0x8000 && f.Slot(cPanel::kRightSemitonesSlot) == 0x8040;
        };
        cSwitchWidget* button = twin ? panel.GetLinkedFlattenButton() : panel.GetLeftFlattenButton();
        shift();
        QTest::mousePress(button, Qt::LeftButton);
        f.Settle();
        QVERIFY(flattened());
        // Shifted again between press and release: without this the words from the press would
        // still be there and the release would pass unproved.
        shift();
        QTest::mouseRelease(button, Qt::LeftButton);
        f.Settle();
        QVERIFY(flattened());
        QCOMPARE(int(panel.GetLeftOctaveSwitch()->GetState()), 1);
    }

    void octaveButtonLightsOneOctaveDown_data()
    {
        QTest::addColumn<int>("raw");
        QTest::addColumn<bool>("lit");
        QTest::newRow("0x7FF0") << 0x7FF0 << true;
        QTest::newRow("0x8000") << 0x8000 << false;
        QTest::newRow("0x8010") << 0x8010 << false;
    }
    void octaveButtonLightsOneOctaveDown()
    {
        QFETCH(int, raw);
        QFETCH(bool, lit);
        cPanelFixture f(0, IFX_VOCAL_SHIFT);
        cPanel panel("FXForm", nullptr, f.Unit());
        f.Settle();
        // Starting from 0x8000 makes the next write a real change in the rows with another word.
        f.SetSlot(cPanel::kRightOctaveSlot, 0x8000);
        f.SetSlot(cPanel::kRightOctaveSlot, UWORD(raw));
        // The painted state runs opposite to the logical one: at 0x7FF0 the switch is in state 0
        // and is painted as 1, lit.
        QCOMPARE(panel.GetRightOctaveSwitch()->GetPaintedState() == 1, lit);
        f.SetSlot(cPanel::kLeftOctaveSlot, 0x8000);
        f.SetSlot(cPanel::kLeftOctaveSlot, UWORD(raw));
        // The twin follows the left slot even while unlinked and hidden.
        QCOMPARE(panel.GetLinkedOctaveSwitch()->GetPaintedState() == 1, lit);
    }
};

VX_TEST_CLASS(tst_VocalShifterPanel)
} // namespace tst_vocalshifterpanel
#include "tst_vocalshifterpanel.moc"
