/*
 * Sends mouse and key events to fader widgets and checks the position, the cap rectangle, the
 * signals and the drawn pixels. Position 0 puts the cap at the bottom and 1 at the top, and the
 * travel in pixels is what links a drag's length to a change of position. Drag tests place their
 * press from the cap rectangle, since only a press on the cap starts an adjustment. Style tests
 * paint the expected cap themselves and compare it pixel by pixel.
 */
#include "support/artworkfonts.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"
#include "ui/images/imagemanager.h"
#include "ui/widgets/faderimagedata.h"
#include "ui/widgets/faderstyles.h"
#include "ui/widgets/faderwidget.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

namespace tst_faderwidget {

// A fader 40 wide and 80 high with the plain 40-pixel cap: travel 40.
class cFaderFixture
{
public:
    // The drag tests rely on this size: 80 high less the 40-pixel cap leaves 40 pixels of travel.
    // The wait lets the window appear before events are sent.
    cFaderFixture()
    {
        mFader.resize(40, 80);
        mFader.show();
        QVERIFY(QTest::qWaitForWindowExposed(&mFader));
    }
    void Press(QPoint at) { QTest::mousePress(&mFader, Qt::LeftButton, Qt::NoModifier, at); }
    void Move(QPoint to) { QTest::mouseMove(&mFader, to); }
    void Release(QPoint at) { QTest::mouseRelease(&mFader, Qt::LeftButton, Qt::NoModifier, at); }

    cFaderWidget mFader;
};

class tst_FaderWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { vxtest::LoadArtworkFonts(); }

    // The cap offset counts from the bottom, so at position 1 it equals the whole travel of 40.
    void NewFaderStartsAtTheTop()
    {
        cFaderWidget fader;
        QCOMPARE(fader.GetPosition(), 1.0f);
        QCOMPARE(int(fader.GetCapSize()), 40);
        QCOMPARE(fader.GetTravel(), 40);
        QCOMPARE(fader.GetCapOffset(), 40);
    }

    // The cap's top is 40 - position * 40, held within 0 to 40: 0.5 gives 20, while 1.5 and -0.2
    // give the ends. The property is the position on a scale of 0 to 255, rounded: 0.5 * 255 =
    // 127.5 becomes 128.
    void SetPositionIsDrawnWithinTheEnds_data()
    {
        QTest::addColumn<float>("position");
        QTest::addColumn<int>("capTop");
        QTest::addColumn<int>("property");
        QTest::newRow("above 1") << 1.5f << 0 << 383;
        QTest::newRow("below 0") << -0.2f << 40 << 0;
        QTest::newRow("0") << 0.0f << 40 << 0;
        QTest::newRow("half") << 0.5f << 20 << 128;
        QTest::newRow("1") << 1.0f << 0 << 255;
    }
    void SetPositionIsDrawnWithinTheEnds()
    {
        QFETCH(float, position);
        QFETCH(int, capTop);
        QFETCH(int, property);
        cFaderWidget fader;
        fader.resize(40, 80);
        fader.UpdatePixmaps();
        fader.SetPosition(position);
        // Only the drawing is held within the ends; the position reads back unclamped, 1.5 as 1.5.
        QCOMPARE(fader.GetPosition(), position);
        QCOMPARE(fader.GetCapRect().top(), capTop);
        if (position >= 0.0f && position <= 1.0f)
            QCOMPARE(fader.property("Position").toInt(), property);
    }

    // Moving up by the full travel changes the position by 40 / 40 = 1. With Control held the same
    // 40 pixels count an eighth, so the position becomes 0.125.
    void DragMovesByTravelAndControlSlowsIt_data()
    {
        QTest::addColumn<bool>("control");
        QTest::addColumn<float>("expected");
        QTest::newRow("plain") << false << 1.0f;
        QTest::newRow("control") << true << 0.125f;
    }
    void DragMovesByTravelAndControlSlowsIt()
    {
        QFETCH(bool, control);
        QFETCH(float, expected);
        cFaderFixture fixture;
        cFaderWidget& fader = fixture.mFader;
        fader.SetPosition(0.0f);
        QSignalSpy changes(&fader, &cUserControl::PositionChanged);
        // At position 0 the cap's top is 40, so this is (20, 45), on the cap.
        const QPoint grab(20, fader.GetCapRect().top() + 5);
        fixture.Press(grab);
        QVERIFY(fader.IsAdjusting());
        if (control)
            QTest::keyPress(&fader, Qt::Key_Control, Qt::ControlModifier);
        // A move event has no button of its own; the held left button goes in the next argument.
        // The move ends at y 45 - 40 = 5.
        QMouseEvent move(QEvent::MouseMove, QPointF(grab - QPoint(0, fader.GetTravel())), QPointF(),
                         Qt::NoButton, Qt::LeftButton, control ? Qt::ControlModifier : Qt::NoModifier);
        QApplication::sendEvent(&fader, &move);
        if (control)
            QTest::keyRelease(&fader, Qt::Key_Control, Qt::NoModifier);
        QCOMPARE(fader.GetPosition(), expected);
        QCOMPARE(changes.count(), 1);
        fixture.Release(grab);
        QVERIFY(!fader.IsAdjusting());
        QVERIFY(!fader.IsPressed());
    }

    // The fader starts at 1 with the cap's top at 0, so the grab is at y 5. Moving 10 pixels up
    // changes nothing and stays silent. Moving to y 65 exceeds the 40 pixels of travel, stops at 0
    // and is reported once.
    void DragStopsAtTheEndsAndEmitsNothingBeyond()
    {
        cFaderFixture fixture;
        cFaderWidget& fader = fixture.mFader;
        const QPoint grab(20, fader.GetCapRect().top() + 5);
        fixture.Press(grab);
        QSignalSpy changes(&fader, &cUserControl::PositionChanged);
        QMouseEvent up(QEvent::MouseMove, QPointF(grab - QPoint(0, 10)), QPointF(), Qt::NoButton, Qt::LeftButton,
                       Qt::NoModifier);
        QApplication::sendEvent(&fader, &up);
        QCOMPARE(fader.GetPosition(), 1.0f);
        QCOMPARE(changes.count(), 0);
        QMouseEvent down(QEvent::MouseMove, QPointF(grab + QPoint(0, 60)), QPointF(), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(&fader, &down);
        QCOMPARE(fader.GetPosition(), 0.0f);
        QCOMPARE(changes.count(), 1);
        fixture.Release(grab);
    }

    // At position 1 the cap covers y 0 to 39. The right press lands on it and is ignored; the left
    // press at y 70 is below it, so it counts as pressed without adjusting, and the move leaves
    // the position alone.
    void PressBesideTheCapOrWithTheRightButtonMovesNothing()
    {
        cFaderFixture fixture;
        cFaderWidget& fader = fixture.mFader;
        QTest::mousePress(&fader, Qt::RightButton, Qt::NoModifier, QPoint(20, 10));
        QVERIFY(!fader.IsPressed());
        fixture.Press(QPoint(20, 70));
        QVERIFY(fader.IsPressed());
        QVERIFY(!fader.IsAdjusting());
        fixture.Move(QPoint(20, 20));
        QCOMPARE(fader.GetPosition(), 1.0f);
        fixture.Release(QPoint(20, 20));
    }

    void FaderWithoutTravelIgnoresDrags()
    {
        cFaderFixture fixture;
        cFaderWidget& fader = fixture.mFader;
        // With a negative travel the cap stays at 30 whatever the position, so the press at y 35
        // hits it, and a drag of 30 pixels from there still leaves 0.3.
        fader.SetTravelGeometry(40, 0, 30, 20);
        QCOMPARE(fader.GetTravel(), -10);
        QCOMPARE(fader.GetCapRect().top(), 30);
        fader.SetPosition(0.3f);
        QCOMPARE(fader.GetCapRect().top(), 30);
        fixture.Press(QPoint(20, 35));
        QMouseEvent move(QEvent::MouseMove, QPointF(20, 5), QPointF(), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&fader, &move);
        QCOMPARE(fader.GetPosition(), 0.3f);
        fixture.Release(QPoint(20, 5));
    }

    void StyleIndexRebuildsOnlyOnChange()
    {
        cFaderWidget fader;
        QSignalSpy updates(&fader, &cFaderWidget::RequestPixmapUpdate);
        fader.SetStyleIndex(0);
        QCOMPARE(updates.count(), 0);
        fader.SetStyleIndex(2);
        QCOMPARE(updates.count(), 1);
    }

    // Once the cap is allowed, the disabled fader must look exactly like the enabled one.
    void DisabledFaderHidesItsCapUnlessAsked()
    {
        cFaderWidget fader;
        fader.resize(40, 80);
        fader.UpdatePixmaps();
        fader.setEnabled(false);
        const QImage hidden = fader.grab().toImage();
        fader.SetShowCapWhenDisabled(true);
        const QImage shown = fader.grab().toImage();
        QVERIFY(hidden != shown);
        fader.setEnabled(true);
        QCOMPARE(fader.grab().toImage(), shown);
    }

    // The cap state follows the style index until the cap is pressed, when state 3 takes over. The
    // last row shows this: index 1 has no marker by itself and gains one through the press.
    void ModernLargeStyleDrawsItsMarkerInCapStatesZeroAndThree_data()
    {
        QTest::addColumn<int>("styleIndex");
        QTest::addColumn<bool>("pressed");
        QTest::addColumn<bool>("marker");
        QTest::newRow("state 0") << 0 << false << true;
        QTest::newRow("state 1") << 1 << false << false;
        QTest::newRow("state 2") << 2 << false << false;
        QTest::newRow("state 3 (pressed)") << 1 << true << true;
    }
    void ModernLargeStyleDrawsItsMarkerInCapStatesZeroAndThree()
    {
        QFETCH(int, styleIndex);
        QFETCH(bool, pressed);
        QFETCH(bool, marker);
        cFaderFixture fixture;
        cFaderWidget& fader = fixture.mFader;
        fader.SetStyleIndex(static_cast<UBYTE>(styleIndex));
        cFaderStyles::ApplyFaderStyle(&fader, FADER_STYLE_MODERN_LARGE);
        QCOMPARE(int(fader.GetCapSize()), 40);
        if (pressed)
            fixture.Press(QPoint(20, fader.GetCapRect().top() + 2));
        // Images of different formats never compare equal, so the cap gets the format of the
        // picture painted below.
        const QImage cap = fader.GetImageData()->mFaderCap.toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(cap.size(), QSize(40, 40));
        // The cap picture without a marker: the image at x 10.
        QImage plain(40, 40, QImage::Format_ARGB32);
        plain.fill(Qt::transparent);
        {
            QPainter painter(&plain);
            painter.drawImage(10, 0, cFaderStyles::GetFaderImage(FADER_STYLE_MODERN_LARGE));
        }
        // The copy shares its pixels until the painter writes to it, so plain stays free of the
        // marker for the checks below.
        QImage expected = plain;
        if (marker) {
            QPainter painter(&expected);
            painter.fillRect(QRect(9, 18, 21, 4), QColor(255, 200, 0, 200));
        }
        QCOMPARE(cap, expected);
        if (marker) {
            // Where the image is transparent the marker is its own colour.
            for (int x = 9; x < 30; ++x) {
                if (qAlpha(plain.pixel(x, 18)) == 0)
                    QCOMPARE(QColor::fromRgba(cap.pixel(x, 18)), QColor(255, 200, 0, 200));
            }
            // The marker covers x 9 to 29 and y 18 to 21; these two pixels lie just outside it.
            QVERIFY(cap.pixel(8, 18) == plain.pixel(8, 18));
            QVERIFY(cap.pixel(9, 22) == plain.pixel(9, 22));
        }
        if (pressed)
            fixture.Release(QPoint(20, 2));
    }

    // The first style replaces the fader's plain image data with a cFaderStyles object. Later
    // calls reuse that object, and the cap switch set by the small style stays on after the change
    // to a large one.
    void FaderStylesAreReusedAndSmallStylesKeepTheCapWhenDisabled()
    {
        cFaderWidget fader;
        fader.resize(40, 80);
        cFaderImageData* plain = fader.GetImageData();
        QVERIFY(dynamic_cast<cFaderStyles*>(plain) == nullptr);
        cFaderStyles::ApplyFaderStyle(&fader, FADER_STYLE_MODERN_SMALL);
        auto* styles = dynamic_cast<cFaderStyles*>(fader.GetImageData());
        QVERIFY(styles != nullptr);
        QVERIFY(fader.GetShowCapWhenDisabled());
        QSignalSpy updates(&fader, &cFaderWidget::RequestPixmapUpdate);
        cFaderStyles::ApplyFaderStyle(&fader, FADER_STYLE_MODERN_SMALL);
        QCOMPARE(updates.count(), 0);
        cFaderStyles::ApplyFaderStyle(&fader, FADER_STYLE_STUDIO_LARGE);
        QCOMPARE(fader.GetImageData(), static_cast<cFaderImageData*>(styles));
        QCOMPARE(updates.count(), 1);
        QVERIFY(fader.GetShowCapWhenDisabled());
        QCOMPARE(int(fader.GetCapSize()), 33);
    }

    void UnknownFaderStyleHasNoImage()
    {
        QVERIFY(!cFaderStyles::GetFaderImage(FADER_STYLE_MODERN_LARGE).isNull());
        for (int style : { -1, 15 }) {
            // A new capture for each value, so the single expected error belongs to that call
            // alone.
            vxtest::cReportCapture reports;
            QVERIFY(cFaderStyles::GetFaderImage(static_cast<eFaderStyle>(style)).isNull());
            QCOMPARE(reports.Errors().size(), 1);
            QVERIFY(reports.Errors().first().contains(QStringLiteral("No image for this fader style")));
        }
    }
};

VX_TEST_CLASS(tst_FaderWidget)
} // namespace tst_faderwidget
#include "tst_faderwidget.moc"
