/*
 * Drives a tap-note selector widget directly, with no window system in between, and checks the
 * picture, state and position it reports. A position runs from 0 to 1 and is split evenly between
 * the note states. The tempo then decides whether a state shows its normal or its alternative
 * picture. Most tests build a helper that owns both a picture set and a widget, set a start state,
 * then send hand-made mouse events and read the getters and signal spies. The remaining ones use
 * the application's own picture sets, which must outlive the widgets given to them.
 */
#include "model/fx/fxprogramdefine.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"
#include "ui/fx/fximages.h"
#include "ui/fx/fxtapnotewidget.h"
#include "ui/fx/fxtapnotewidgetimages.h"

#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <memory>

namespace tst_fxtapnotewidget {

// Fifteen states leave fourteen steps between them, so state 7 sits at 7 / 14 = 0.5 and state 14
// at 1.0.
constexpr int kStates = 15;

// A note selector on its own pictures (15 states, evenly spaced), turned the way asked.
struct sSelector
{
    explicit sSelector(bool reverse)
    {
        QStringList normal;
        QStringList alternative;
        // Each path carries its own state number, so a test can tell from the shown path alone
        // which state and which of the two sets was picked.
        for (int i = 0; i < kStates; ++i) {
            normal << QStringLiteral("normal-%1").arg(i);
            alternative << QStringLiteral("alternative-%1").arg(i);
        }
        mImages = std::make_unique<cFXTapNoteWidgetImages>(UWORD(kStates), QPixmap(48, 76), normal, alternative, reverse);
        mWidget.SetImages(mImages.get(), true);
    }

    // sendEvent delivers before it returns, so a test can check the widget on the next line
    // without running an event loop.
    void Press(QPoint at)
    {
        QMouseEvent event(QEvent::MouseButtonPress, at, mWidget.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(&mWidget, &event);
    }
    void Move(QPoint to, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // A move has no button of its own; the held left button goes in the second button
        // argument, which is what marks it as a drag.
        QMouseEvent event(QEvent::MouseMove, to, mWidget.mapToGlobal(to), Qt::NoButton, Qt::LeftButton, modifiers);
        QApplication::sendEvent(&mWidget, &event);
    }
    void Release(QPoint at)
    {
        // The button list is the state after the event, so it is empty here although the left
        // button caused it.
        QMouseEvent event(QEvent::MouseButtonRelease, at, mWidget.mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                          Qt::NoModifier);
        QApplication::sendEvent(&mWidget, &event);
    }
    void SetState(int state) { mWidget.SetPosition(float(state) / float(kStates - 1)); }

    // Declared before the widget because members are destroyed in reverse order: the widget, which
    // was handed a raw pointer to these pictures, goes first.
    std::unique_ptr<cFXTapNoteWidgetImages> mImages;
    cFXTapNoteWidget mWidget { nullptr };
};

class tst_FXTapNoteWidget : public QObject
{
    Q_OBJECT
private slots:
    void setImagesShowsTheLastNoteAtTheTopTempo()
    {
        cFXImages images;
        cFXTapNoteWidget widget(nullptr);
        // Before its pictures the widget only stores.
        widget.SetPosition(0.25f);
        widget.SetBPM(60);
        QCOMPARE(widget.GetState(), UBYTE(0));
        QVERIFY(widget.GetShownImagePath().isEmpty());

        widget.SetImages(images.GetBucketBrigadeNoteControlImages(), true);
        // The stored 0.25 and 60 do not survive: giving the pictures resets the widget to the end
        // of its range and to the top tempo.
        QCOMPARE(widget.GetPosition(), 1.0f);
        QCOMPARE(widget.GetBPM(), UWORD(12000));
        QCOMPARE(widget.GetState(), UBYTE(14));
        QVERIFY(!widget.IsShowingAlternativeImage());
        QCOMPARE(widget.GetShownImagePath(), QStringLiteral(":/FXIEchoAndDelay/BucketBrigade/NoteControl/O-1dot.png"));
        QCOMPARE(widget.size(), QSize(49, 74));
    }

    // Rows come in pairs around a switch: state 7 turns normal between 29 and 30, state 13 between
    // 133 and 134. At one tempo the longer notes switch first, as states 6 and 7 show at 29.
    void alternativePicturesFollowTheTempo_data()
    {
        QTest::addColumn<int>("bpm");
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("alternative");
        QTest::newRow("29: dotted eighth normal") << 29 << 6 << false;
        QTest::newRow("29: quarter alternative") << 29 << 7 << true;
        QTest::newRow("29: whole alternative") << 29 << 13 << true;
        QTest::newRow("30: quarter normal") << 30 << 7 << false;
        QTest::newRow("30: half triplet alternative") << 30 << 8 << true;
        QTest::newRow("133: whole alternative") << 133 << 13 << true;
        QTest::newRow("134: whole normal") << 134 << 13 << false;
        QTest::newRow("134: dotted whole alternative") << 134 << 14 << true;
    }
    void alternativePicturesFollowTheTempo()
    {
        QFETCH(int, bpm);
        QFETCH(int, state);
        QFETCH(bool, alternative);
        sSelector selector(false);
        selector.SetState(state);
        selector.mWidget.SetBPM(UWORD(bpm));
        QCOMPARE(int(selector.mWidget.GetState()), state);
        QCOMPARE(selector.mWidget.IsShowingAlternativeImage(), alternative);
        QCOMPARE(selector.mWidget.GetShownImagePath(),
                 QStringLiteral("%1-%2").arg(alternative ? "alternative" : "normal").arg(state));
        // The same tempo again changes nothing; a position just below a state shows the one before.
        selector.mWidget.SetBPM(UWORD(bpm));
        QCOMPARE(selector.mWidget.IsShowingAlternativeImage(), alternative);
        // State 0 has no state before it, and its position cannot go below 0.
        if (state > 0) {
            // The nearest float under 0.5 must give state 6, not 7, so positions are rounded down
            // to a state rather than to the closest one.
            selector.mWidget.SetPosition(std::nextafter(float(state) / float(kStates - 1), 0.0f));
            QCOMPARE(int(selector.mWidget.GetState()), state - 1);
        }
    }

    void dragsCrossTheRange_data()
    {
        QTest::addColumn<bool>("reverse");
        QTest::addColumn<QPoint>("step");
        QTest::addColumn<bool>("fine");
        QTest::addColumn<int>("pixels");
        // Full travel takes 270 pixels, and eight times that, 2160, with Ctrl held. The step is
        // the direction that raises the position; up is negative y.
        QTest::newRow("right") << false << QPoint(1, 0) << false << 270;
        QTest::newRow("up") << false << QPoint(0, -1) << false << 270;
        QTest::newRow("right with Ctrl") << false << QPoint(1, 0) << true << 2160;
        QTest::newRow("left, reversed") << true << QPoint(-1, 0) << false << 270;
    }
    void dragsCrossTheRange()
    {
        QFETCH(bool, reverse);
        QFETCH(QPoint, step);
        QFETCH(bool, fine);
        QFETCH(int, pixels);
        sSelector selector(reverse);
        selector.SetState(0);
        // The spies are attached after the start state is set, so they count only what the drag
        // causes.
        QSignalSpy moved(&selector.mWidget, &cUserControl::PositionChanged);
        QSignalSpy pressed(&selector.mWidget, &cFXTapNoteWidget::Pressed);
        const Qt::KeyboardModifiers modifiers = fine ? Qt::ControlModifier : Qt::NoModifier;
        QPoint at(2000, 2000);
        selector.Press(at);
        QCOMPARE(pressed.count(), 1);
        QVERIFY(selector.mWidget.IsAdjusting());
        // Half the travel, 135 of 270 pixels, must land exactly on 0.5; the pixel counts are even,
        // so the two halves add up to the whole.
        at += step * (pixels / 2);
        selector.Move(at, modifiers);
        QCOMPARE(selector.mWidget.GetPosition(), 0.5f);
        at += step * (pixels / 2);
        selector.Move(at, modifiers);
        QCOMPARE(selector.mWidget.GetPosition(), 1.0f);
        QCOMPARE(int(selector.mWidget.GetState()), kStates - 1);
        // Past the end nothing moves; coming back moves at once (no dead zone).
        const int emitted = moved.count();
        selector.Move(at + step * 100, modifiers);
        QCOMPARE(moved.count(), emitted);
        // One pixel back from the overshoot is enough: movement counts from the last mouse point,
        // so the 100 pixels past the end need not be undone first.
        selector.Move(at + step * 99, modifiers);
        QVERIFY(selector.mWidget.GetPosition() < 1.0f);
        QCOMPARE(moved.count(), emitted + 1);
        selector.Release(at);
        QVERIFY(!selector.mWidget.IsAdjusting());
    }

    void otherButtonsAndToggleOnPressDoNotAdjust()
    {
        sSelector selector(false);
        selector.SetState(0);
        QSignalSpy pressed(&selector.mWidget, &cFXTapNoteWidget::Pressed);
        QSignalSpy moved(&selector.mWidget, &cUserControl::PositionChanged);
        // Built by hand because the helper's press sends the left button only.
        QMouseEvent right(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::RightButton, Qt::RightButton,
                          Qt::NoModifier);
        QApplication::sendEvent(&selector.mWidget, &right);
        QCOMPARE(pressed.count(), 0);

        selector.mWidget.SetToggleConnectionOnPress(true);
        selector.Press({ 5, 5 });
        QCOMPARE(pressed.count(), 1);
        // With the toggle on, the press is still signalled, but this 95 pixel move, about a third
        // of the range otherwise, must leave the position at 0.
        selector.Move({ 100, 5 });
        QCOMPARE(moved.count(), 0);
        QCOMPARE(selector.mWidget.GetPosition(), 0.0f);
    }

    void parameterTypeMapsTheSharedStates()
    {
        cFXImages images;
        cFXTapNoteWidget first(nullptr);
        cFXTapNoteWidget second(nullptr);
        // Given before the pictures, the type waits for them.
        const sIFXDSPParameterType note = cFXProgramDefine::GetSlotParameterType(IFX_DELAY, 11);
        first.SetParameterType(note);
        // Only the first widget is given the type. It reaches the second through the picture set
        // they share, which is where the state positions are kept.
        first.SetImages(images.GetBeatDelayNoteControlImages(), false);
        second.SetImages(images.GetBeatDelayNoteControlImages(), false);
        // 0x8000 to 0x80E0: fourteen steps, so state 7 sits at 7 / 14 for both.
        second.SetPosition(0.5f);
        // The range spans 0xE0 = 224, so a step is 16 and state 7 is 112 / 224 = 0.5.
        QCOMPARE(second.GetState(), UBYTE(7));
        QCOMPARE(images.GetBeatDelayNoteControlImages()->GetStatePosition(7), 0.5f);
    }
};

VX_TEST_CLASS(tst_FXTapNoteWidget)
} // namespace tst_fxtapnotewidget
#include "tst_fxtapnotewidget.moc"
