// The switch widget: presses, moves and releases as a table of behaviours (toggle, multi-state,
// act on release with its 20-pixel tolerance, momentary, radio member, passive), press and hold
// on its single-shot timer, the state checks and their reports, the label colours of the key
// styles, disabled labels, the pictures that arrive with the first resize and the picture files a
// page's keys read ahead.
#include "support/nettesthelpers.h"
#include "support/testregistry.h"
#include "ui/constants/styles.h"
#include "ui/controls/textdisplay.h"
#include "ui/graphics/switchstylemanager.h"
#include "ui/images/sharedpixmaps.h"
#include "ui/images/switchimages.h"
#include "ui/switches/switchestesthelpers.h"
#include "ui/switches/switchwidget.h"

#include <QSignalSpy>
#include <QTest>
#include <QThreadPool>
#include <QTimer>

namespace tst_switchwidget {

using switchestest::Move;
using switchestest::Press;
using switchestest::Release;
using vxtest::cReportCapture;

// Without the UI manager holder a switch has no pictures but handles presses, states and labels as
// usual. The tests about styles and pictures therefore create an sHolderRun, which ends with its
// test, so the next one starts without a holder.
class tst_SwitchWidget : public QObject
{
    Q_OBJECT

private slots:
    // Script: P press, R release, M move, each at an x (y 5) of a 40 x 20 switch; the states after
    // every step. Flags: r acts on release, m momentary, p passive, o radio member.
    void pressMoveRelease_data()
    {
        // The expected text has one state for each step of the script. The released column counts
        // Released signals, not release steps: a release too far outside sends none.
        QTest::addColumn<int>("states");
        QTest::addColumn<int>("initial");
        QTest::addColumn<QString>("flags");
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("released");
        QTest::newRow("two states toggle") << 2 << 0 << "" << "P5 R5 P5 R5 P5 R5" << "1 1 0 0 1 1" << 3;
        // The step wraps around: from state 3 of 4 the next press leads to 0.
        QTest::newRow("four states step") << 4 << 0 << "" << "P5 R5 P5 R5 P5 R5 P5 R5" << "1 1 2 2 3 3 0 0" << 4;
        QTest::newRow("act on release inside") << 2 << 0 << "r" << "P5 R5" << "0 1" << 1;
        // The last column of the switch is 39, so 39 + 20 = 59 is the last x that still counts.
        QTest::newRow("act on release 20 px right") << 2 << 0 << "r" << "P5 M59 R59" << "0 0 1" << 1;
        // On the left the tolerance runs from column 0 to -20. There is no move in between, so the
        // position of the release itself decides.
        QTest::newRow("act on release 20 px left") << 2 << 0 << "r" << "P5 R-20" << "0 1" << 1;
        // One pixel further, at 60, the release is dropped: no new state and no signal.
        QTest::newRow("act on release 21 px right") << 2 << 0 << "r" << "P5 M60 R60" << "0 0 0" << 0;
        // The same limit downwards: the last row is 19, so 39 still counts and 40 does not.
        QTest::newRow("act on release 21 px below") << 2 << 0 << "r" << "P5 R5,40" << "0 0" << 0;
        QTest::newRow("momentary") << 2 << 0 << "m" << "P5 R5" << "1 0" << 1;
        // A momentary switch has to fall back even when the finger has left it, or it would stay
        // on. The state returns to 0 at the release, but no Released signal is sent.
        QTest::newRow("momentary slid off") << 2 << 0 << "m" << "P5 M100 R100" << "1 1 0" << 0;
        // With a single state there is nothing to step to, yet the signals are sent as usual.
        QTest::newRow("momentary one state") << 1 << 0 << "m" << "P5 R5" << "0 0" << 1;
        // Pressing the selected member does not turn it off, unlike a plain toggle.
        QTest::newRow("radio member on stays on") << 2 << 1 << "o" << "P5 R5" << "1 1" << 1;
        QTest::newRow("radio member off turns on") << 2 << 0 << "o" << "P5 R5" << "1 1" << 1;
        // A passive switch sends its signals but leaves its state alone, so its owner has to set
        // it.
        QTest::newRow("passive") << 2 << 0 << "p" << "P5 R5" << "0 0" << 1;
        QTest::newRow("passive act on release") << 2 << 0 << "pr" << "P5 R5" << "0 0" << 1;
    }
    void pressMoveRelease()
    {
        QFETCH(int, states);
        QFETCH(int, initial);
        QFETCH(QString, flags);
        QFETCH(QString, script);
        QFETCH(QString, expected);
        QFETCH(int, released);
        cSwitchWidget widget;
        widget.resize(40, 20);
        // The number of states goes first, because SetState refuses a value outside the current
        // range.
        widget.SetNumberOfStates(UWORD(states));
        widget.SetState(UBYTE(initial));
        widget.SetActOnPress(!flags.contains(u'r'));
        widget.SetMomentary(flags.contains(u'm'));
        widget.SetPassive(flags.contains(u'p'));
        widget.SetRadioButton(flags.contains(u'o'));
        QSignalSpy pressedSpy(&widget, &cSwitchWidget::Pressed);
        QSignalSpy releasedSpy(&widget, &cSwitchWidget::Released);

        QStringList seen;
        int presses = 0;
        for (const QString& step : script.split(u' ')) {
            const QStringList coordinates = step.mid(1).split(u',');
            // A step without a comma uses y 5: "R5,40" is the point (5, 40), "R-20" is (-20, 5).
            const QPoint at(coordinates[0].toInt(), coordinates.size() > 1 ? coordinates[1].toInt() : 5);
            switch (step[0].toLatin1()) {
            case 'P':
                Press(&widget, at);
                ++presses;
                QVERIFY(widget.IsDown());
                break;
            case 'M': Move(&widget, at); break;
            // Every letter other than P and M counts as a release. The switch must be up
            // afterwards wherever the release took place.
            default: Release(&widget, at); QVERIFY(!widget.IsDown());
            }
            seen << QString::number(widget.GetState());
        }
        QCOMPARE(seen.join(u' '), expected);
        // One Pressed signal for each press in every row, also where the press does not change the
        // state.
        QCOMPARE(pressedSpy.count(), presses);
        QCOMPARE(releasedSpy.count(), released);
    }

    // Sliding off a held switch draws it up again, sliding back down again; the state never moves.
    void moveAcrossTheTouchAreaBorder()
    {
        cSwitchWidget widget;
        widget.resize(40, 20);
        // Acting on release keeps the press from changing the state, and this test never releases,
        // so the state has to stay 0 throughout.
        widget.SetActOnPress(false);
        Press(&widget);
        Move(&widget, QPoint(61, 5));
        QVERIFY(!widget.IsDown());
        // 50 is outside the 40 pixel wide switch but inside the tolerance, which ends at 59; that
        // is enough to draw it held again.
        Move(&widget, QPoint(50, 5));
        QVERIFY(widget.IsDown());
        QCOMPARE(widget.GetState(), UBYTE(0));
    }

    void pressAndHold()
    {
        cSwitchWidget widget;
        widget.resize(40, 20);
        widget.SetPressAndHold(true);
        // Found as a child of the widget, so a second QTimer child could make this lookup return
        // the wrong one.
        auto* timer = widget.findChild<QTimer*>();
        QVERIFY(timer);
        QVERIFY(timer->isSingleShot());
        QCOMPARE(timer->interval(), cSwitchWidget::kPressAndHoldMs);

        // Released early: the timer stops and nothing changes.
        Press(&widget);
        // The press only starts the timer; unlike a normal press it does not step the state.
        QVERIFY(timer->isActive());
        QCOMPARE(widget.GetState(), UBYTE(0));
        Release(&widget);
        QVERIFY(!timer->isActive());
        QCOMPARE(widget.GetState(), UBYTE(0));

        // Slid off: cancelled as well.
        Press(&widget);
        // 100 lies beyond the limit of 59. The timer must stop at the move already, before the
        // release comes.
        Move(&widget, QPoint(100, 5));
        QVERIFY(!timer->isActive());
        Release(&widget, QPoint(100, 5));

        // Held until the timer fires (shortened here): one change, and the timer stays stopped.
        timer->setInterval(10);
        QSignalSpy changed(&widget, &cSwitchWidget::StateChangedSignal);
        Press(&widget);
        // Waits in a running event loop, which the timer needs to fire.
        QTRY_COMPARE(widget.GetState(), UBYTE(1));
        QVERIFY(!timer->isActive());
        QCOMPARE(changed.count(), 1);
        // The hold has already made its step, so the release must not add another one.
        Release(&widget);
        QCOMPARE(widget.GetState(), UBYTE(1));

        // Disabled while held: the hold is cancelled.
        Press(&widget);
        QVERIFY(timer->isActive());
        // No release follows, so disabling alone has to stop the timer and draw the switch up.
        // Otherwise the state could still change on a disabled switch.
        widget.setEnabled(false);
        QVERIFY(!timer->isActive());
        QVERIFY(!widget.IsDown());
    }

    void setStateChecksAndReports()
    {
        cReportCapture reports;
        cSwitchWidget widget;
        // The name appears in the report, which is how a refused value can be traced to its
        // switch.
        widget.setObjectName(QStringLiteral("Mute Key"));
        QSignalSpy changed(&widget, &cSwitchWidget::StateChangedSignal);
        // A new switch is already in state 0, and setting the current state again sends no signal.
        widget.SetState(0);
        QCOMPARE(changed.count(), 0);
        // A new switch has two states, 0 and 1, so 2 is the first value refused. The old state
        // stays and nothing is signalled.
        widget.SetState(2);
        QCOMPARE(widget.GetState(), UBYTE(0));
        QCOMPARE(changed.count(), 0);
        QVERIFY(reports.HasError(QStringLiteral("SwitchValue out of range (2), mNumberOfStates: 2,  mCurrentState: 0")));
        QVERIFY(reports.HasError(QStringLiteral("For: Mute Key")));
        widget.SetState(1);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).value<UBYTE>(), UBYTE(1));
        // The Qt properties follow the state: State is the number, and OnOff is true for state 1.
        QCOMPARE(widget.property("State").toUInt(), 1u);
        QVERIFY(widget.property("OnOff").toBool());

        // 0 states is refused, so no step divides by 0; 257 is refused, 256 accepted.
        reports.Clear();
        // A refused number leaves the old one in place. The reports were cleared before, so
        // exactly one must be there now.
        widget.SetNumberOfStates(0);
        QCOMPARE(widget.GetNumberOfStates(), UWORD(2));
        QCOMPARE(reports.Errors().size(), 1);
        widget.SetNumberOfStates(257);
        QVERIFY(reports.HasError(QStringLiteral("NumberOfStates must be less that 256")));
        QCOMPARE(widget.GetNumberOfStates(), UWORD(2));
        // 256 states are the limit because a state is held in one byte, with 255 as the highest.
        // The number itself does not fit a byte, hence UWORD.
        widget.SetNumberOfStates(256);
        QCOMPARE(widget.GetNumberOfStates(), UWORD(256));
        widget.SetState(255);
        // The step wraps at the number of states: (255 + 1) % 256 = 0.
        QCOMPARE(widget.GetNextState(), UBYTE(0));
    }

    void showNextStateAndLabelTexts()
    {
        cSwitchWidget widget;
        widget.resize(60, 30);
        widget.SetLabel(QStringLiteral("OFF"), QStringLiteral("ON"), &FC_SWIS_BLKCN_12_255_255_255,
                        &FC_SWIS_BLKCN_12_0_0_0);
        QCOMPARE(widget.GetLabel()->objectName(), QStringLiteral("Switch Text"));
        // The label leaves 2 pixels left and right and 1 above and below: 60 - 4 = 56 wide and 30
        // - 2 = 28 high.
        QCOMPARE(widget.GetLabel()->geometry(), QRect(2, 1, 56, 28));
        QCOMPARE(widget.GetLabel()->GetText(), QStringLiteral("OFF"));
        // The switch itself stays in state 0; the picture and label show where the next press
        // leads, here state 1.
        widget.SetDisplayNextState(true);
        QCOMPARE(widget.GetShownState(), UBYTE(1));
        QCOMPARE(widget.GetLabel()->GetText(), QStringLiteral("ON"));
        QCOMPARE(widget.GetLabelText(), QStringLiteral("ON"));
        widget.SetLabelOffset(6);
        // The offset replaces the left margin of 2 and is not added to it; the top margin stays 1.
        QCOMPARE(widget.GetLabel()->pos(), QPoint(6, 1));

        cReportCapture reports;
        cSwitchWidget bare;
        // There is no label yet: the call is reported, but a label with white text is still made,
        // so the text is not lost.
        bare.SetLabelText(QStringLiteral("GO"));
        QVERIFY(reports.HasError(QStringLiteral("Call to SetLabelText() for unconstructed label!")));
        QVERIFY(bare.GetLabel());
        QCOMPARE(bare.GetLabel()->GetText(), QStringLiteral("GO"));
        QCOMPARE(bare.GetLabel()->GetFontAndColour()->GetTextColour(), QColor(255, 255, 255));
    }

    // Without a disabled style the label goes while disabled and comes back; with one it takes it.
    void disabledLabel()
    {
        cSwitchWidget widget;
        widget.resize(60, 30);
        widget.SetLabel(QStringLiteral("A"), &FC_SWIS_BLKCN_12_255_255_255, &FC_SWIS_BLKCN_12_0_0_0);
        // isVisible() is false for any child of a hidden window, so the label checks need the
        // switch to be shown.
        widget.show();
        widget.setEnabled(false);
        // Polled, since the label need not be hidden by the time setEnabled returns.
        QTRY_VERIFY(!widget.GetLabel()->isVisible());
        // A press on a disabled switch is ignored.
        Press(&widget);
        QCOMPARE(widget.GetState(), UBYTE(0));
        widget.setEnabled(true);
        QTRY_VERIFY(widget.GetLabel()->isVisible());

        // The fourth style is the one for the disabled state. With it the label stays visible and
        // changes its colour at once, so no polling is needed below.
        widget.SetLabel(QStringLiteral("A"), &FC_SWIS_BLKCN_12_255_255_255, &FC_SWIS_BLKCN_12_0_0_0,
                        &FC_SWIS_BLKCN_12_100_100_100);
        widget.setEnabled(false);
        QCOMPARE(widget.GetLabel()->GetFontAndColour()->GetTextColour(), QColor(100, 100, 100));
        QVERIFY(widget.GetLabel()->isVisible());
    }

    void keyStyleLabelColours_data()
    {
        // The off and on columns are text colours for states 0 and 1, and momentary is what the
        // style itself is expected to set.
        QTest::addColumn<int>("style");
        QTest::addColumn<QColor>("off");
        QTest::addColumn<QColor>("on");
        QTest::addColumn<bool>("momentary");
        QTest::newRow("29") << 29 << QColor(90, 224, 90) << QColor(120, 120, 120) << true;
        QTest::newRow("30") << 30 << QColor(255, 51, 51) << QColor(120, 120, 120) << true;
        QTest::newRow("31") << 31 << QColor(255, 200, 0) << QColor(120, 120, 120) << true;
        QTest::newRow("32") << 32 << QColor(50, 130, 255) << QColor(120, 120, 120) << true;
        QTest::newRow("33") << 33 << QColor(204, 204, 204) << QColor(120, 120, 120) << true;
        // These two styles latch: the text turns black while on, where the momentary ones above
        // turn grey.
        QTest::newRow("34") << 34 << QColor(204, 204, 204) << QColor(0, 0, 0) << false;
        QTest::newRow("35") << 35 << QColor(204, 204, 204) << QColor(0, 0, 0) << false;
    }
    void keyStyleLabelColours()
    {
        QFETCH(int, style);
        QFETCH(QColor, off);
        QFETCH(QColor, on);
        QFETCH(bool, momentary);
        switchestest::sHolderRun run;
        QWidget page;
        // The page is declared before the widget, so the widget is destroyed first and takes
        // itself off the page; the page never deletes an object on the stack.
        cSwitchWidget widget(&page);
        widget.resize(60, 40);
        // The label starts out black in both states, so the colours checked below can only come
        // from the style.
        widget.SetLabel(QStringLiteral("KEY"), &FC_SWIS_BLKCN_12_0_0_0, &FC_SWIS_BLKCN_12_0_0_0);
        widget.SetStyle(eSwitchStyle(style));
        QCOMPARE(widget.IsMomentary(), momentary);
        QVERIFY(widget.GetSwitchImages());
        QCOMPARE(widget.GetLabel()->GetFontAndColour()->GetTextColour(), off);
        // The style replaces the colour only; the font given with the label is kept.
        QCOMPARE(widget.GetLabel()->GetFontAndColour()->mFontDescriptor, &FD_SWIS_BLKCN_12);
        widget.SetState(1);
        QCOMPARE(widget.GetLabel()->GetFontAndColour()->GetTextColour(), on);
        // Disabled in state 1: the same dark grey for every row, whatever the colour of the state
        // was.
        widget.setEnabled(false);
        QCOMPARE(widget.GetLabel()->GetFontAndColour()->GetTextColour(), QColor(68, 68, 68));
    }

    // Before the UI manager holder exists a style gives its number of states but no pictures yet.
    void styleBeforeTheHolder()
    {
        // A holder left over from an earlier test would give the switch its pictures at once, and
        // the checks below would mean nothing.
        QVERIFY(!cKivUIManagerHolder::ExistingInstance());
        QWidget page;
        cSwitchWidget widget(&page);
        widget.resize(60, 40);
        widget.SetStyle(EQ_HF_TYPE_STYLE);
        QCOMPARE(widget.GetNumberOfStates(), UWORD(3));
        QVERIFY(!widget.GetSwitchImages());
        switchestest::sHolderRun run;
        // The size has to differ, as resizing to the same size causes no resize event. The page is
        // still hidden, so the event arrives when it is shown.
        widget.resize(61, 40);
        page.show();
        QVERIFY(widget.GetSwitchImages());
    }

    // A switch without parent gets its pictures with its first resize; CUSTOM_STYLE is reported.
    void picturesArriveWithTheFirstResize()
    {
        switchestest::sHolderRun run;
        cSwitchWidget widget;
        widget.SetStyle(GREEN_BUTTON_STYLE);
        QVERIFY(!widget.GetSwitchImages());
        widget.resize(60, 40);
        widget.show(); // a hidden window gets its resize event when shown
        QVERIFY(widget.GetSwitchImages());
        QCOMPARE(widget.GetSwitchImages()->GetSize(), QSize(60, 40));
        // The switch is visible now, so the resize takes effect at once and fetches the set for
        // the new size.
        widget.resize(61, 40);
        QCOMPARE(widget.GetSwitchImages()->GetSize(), QSize(61, 40));

        widget.SetStyle(EQ_LF_TYPE_STYLE);
        QCOMPARE(widget.GetNumberOfStates(), UWORD(3));

        cReportCapture reports;
        widget.SetStyle(CUSTOM_STYLE);
        QVERIFY(reports.HasError(QStringLiteral("CUSTOM_STYLE is set by default")));
        // The style is taken over in spite of the report: this call is reported but not refused.
        QCOMPARE(widget.GetStyle(), CUSTOM_STYLE);
    }

    // A page's keys read every state's picture files of their picture-file style ahead, each file
    // once; a key drawn takes its state's pictures from those reads (the other state's wait for
    // their key), the pictures a direct read of the files gives.
    void keysReadTheirPicturesAhead()
    {
        switchestest::sHolderRun run;
        QWidget page;
        page.resize(120, 40);
        auto* first = new cSwitchWidget(&page);
        auto* second = new cSwitchWidget(&page);
        auto* drawn = new cSwitchWidget(&page);
        for (cSwitchWidget* key : { first, second, drawn })
            key->resize(19, 13);
        // Two keys of one style check that its files are read once and that both keys use one set.
        // The third key has a drawn style, which has no files to read.
        first->SetStyle(SURFACE_RED_RED_LED_STYLE);
        second->SetStyle(SURFACE_RED_RED_LED_STYLE);
        drawn->SetStyle(GREEN_BUTTON_STYLE);
        const QStringList off = cSwitchStyleManager::PictureFilesOf(SURFACE_RED_RED_LED_STYLE, 0);
        const QStringList on = cSwitchStyleManager::PictureFilesOf(SURFACE_RED_RED_LED_STYLE, 1);
        QCOMPARE(off.size(), 2);
        QCOMPARE(on.size(), 2);
        // The starting point: if one of the files had been read ahead already, the checks after
        // the call would prove nothing.
        for (const QString& file : off + on)
            QVERIFY(!sharedpixmaps::IsReadAhead(file));

        // Takes the page and finds the keys itself. None of them has been drawn so far, so no read
        // has been used up.
        cSwitchWidget::ReadPicturesAhead(&page);
        for (const QString& file : off + on)
            QVERIFY2(sharedpixmaps::IsReadAhead(file), qPrintable(file));
        // The files count as read ahead as soon as the call returns; the wait lets the reads in
        // the thread pool finish before a key is drawn.
        QThreadPool::globalInstance()->waitForDone();

        // Draws the key in state 0, which takes the finished reads of that state. A read that was
        // taken no longer counts as ahead.
        first->grab();
        cSwitchImages* images = first->GetSwitchImages();
        QVERIFY(images);
        for (const QString& file : off)
            QVERIFY2(!sharedpixmaps::IsReadAhead(file), qPrintable(file));
        for (const QString& file : on)
            QVERIFY2(sharedpixmaps::IsReadAhead(file), qPrintable(file));
        QCOMPARE(images->GetPixmap(0).toImage(), QPixmap(off[0]).toImage());
        QCOMPARE(images->GetDownPixmap(0).toImage(), QPixmap(off[1]).toImage());

        // The state has to change before the grab, because only the state that is drawn takes its
        // reads.
        second->SetState(1);
        second->grab();
        for (const QString& file : on)
            QVERIFY2(!sharedpixmaps::IsReadAhead(file), qPrintable(file));
        // The set was fetched from the first key, but state 1 was drawn by the second one: the
        // pictures turn up here because both keys share the set.
        QCOMPARE(images->GetPixmap(1).toImage(), QPixmap(on[0]).toImage());
        QCOMPARE(images->GetDownPixmap(1).toImage(), QPixmap(on[1]).toImage());
    }
};

VX_TEST_CLASS(tst_SwitchWidget)
} // namespace tst_switchwidget
#include "tst_switchwidget.moc"
