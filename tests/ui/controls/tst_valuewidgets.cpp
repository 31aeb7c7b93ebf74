// The value, padded value, pan, rotary and rotary value widgets: geometry and states that the
// pages rely on, mouse drags by the widgets' amounts, presses in the external-control modes, the
// mirrored rotary pair, and a value widget bound through a driver wrapper to a model object.
#include "net/core/continuouscontroller.h"
#include "net/core/systembuilder.h"
#include "support/artworkfonts.h"
#include "support/fakemodelobject.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"
#include "ui/constants/styles.h"
#include "ui/controls/controlstesthelpers.h"
#include "ui/controls/panwidget.h"
#include "ui/controls/rotaryvaluewidget.h"
#include "ui/controls/textdisplay.h"
#include "ui/controls/usercontroldriverwrapper.h"
#include "ui/controls/valuewidget.h"
#include "ui/controls/vxccvalueinterpreterqobject.h"

#include <QPainter>
#include <QPixmapCache>
#include <QSignalSpy>
#include <QTest>

namespace tst_valuewidgets {

using controlstest::Word;
using controlstest::WordsReceived;

using controlstest::LeftDrag;

// Shared by the tests that need a text style. Tests compare this pointer itself, so a widget must
// hand back this very object and not an equal copy of it.
const sFontAndColour* const kStyle = &FC_SWIS_BLKCN_14_255_255_255;

// Qt Test runs the private slots in turn; a slot ending in _data fills a table, and the slot of
// the same name without the ending runs once per row, reading the row with QFETCH. The tests build
// their own widgets on the stack, so what carries over between them is process-wide: the loaded
// fonts and QPixmapCache. Q_OBJECT in a .cpp file needs the .moc include at the end, or the slots
// are not found.
class tst_ValueWidgets : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls the slot of this name once, before the first test, so the fonts are there when
    // the first widget measures its text.
    void initTestCase() { vxtest::LoadArtworkFonts(); }

    void valueWidgetSetup()
    {
        // Without a style the widget makes no text displays, so layout, disabling and reading the
        // text all have to cope with null displays.
        cValueWidget bare;
        QVERIFY(!bare.GetTextDisplay());
        QCOMPARE(bare.objectName(), QStringLiteral("cValueWidget instance"));
        bare.LayoutTextDisplays();
        bare.setEnabled(false);
        QCOMPARE(bare.GetText(), QString());

        // The second argument selects the layout: 1 hints at 70 x 60 and 2 at 60 x 25.
        cValueWidget widget(kStyle, 1);
        QCOMPARE(widget.GetPosition(), 1.0f);
        QCOMPARE(widget.sizeHint(), QSize(70, 60));
        QCOMPARE(widget.minimumSizeHint(), QSize(70, 35));
        QCOMPARE(cValueWidget(kStyle, 2).sizeHint(), QSize(60, 25));
        // Renaming the widget must rename its two displays as well, each with its own suffix.
        widget.setObjectName(QStringLiteral("Gain"));
        QCOMPARE(widget.GetTextDisplay()->objectName(), QStringLiteral("Gain ValueTextDisplay"));
        QCOMPARE(widget.GetUnitsTextDisplay()->objectName(), QStringLiteral("Gain UnitsTextDisplay"));
        widget.GetTextDisplay()->TextChanged(QStringLiteral("0.0"));
        widget.GetUnitsTextDisplay()->TextChanged(QStringLiteral("dB"));
        QCOMPARE(widget.property("Text").toString(), QStringLiteral("0.0 dB"));
        // The property joins value and units with one space, and the space stays when the units
        // are empty.
        widget.GetUnitsTextDisplay()->TextChanged(QString());
        QCOMPARE(widget.property("Text").toString(), QStringLiteral("0.0 "));

        // Disabled: both texts vanish, enabled again: the styles come back.
        widget.setEnabled(false);
        QCOMPARE(widget.GetTextDisplay()->GetFontAndColour()->GetTextColour().alpha(), 0);
        QCOMPARE(widget.GetUnitsTextDisplay()->GetFontAndColour()->GetTextColour().alpha(), 0);
        widget.setEnabled(true);
        // The two pointers are compared, so enabling must restore the original style object and
        // not a copy with the alpha put back.
        QCOMPARE(widget.GetTextDisplay()->GetFontAndColour(), kStyle);

        // SetPosition stores anything, unlimited, and emits nothing.
        QSignalSpy moved(&widget, &cUserControl::PositionChanged);
        widget.SetPosition(1.5f);
        QCOMPARE(widget.GetPosition(), 1.5f);
        QCOMPARE(moved.count(), 0);
        // The user path differs from SetPosition in that it emits PositionChanged.
        widget.SetPositionFromUser(0.25f);
        QCOMPARE(moved.count(), 1);
    }

    // The rows rest on 270 pixels for the full range, with right and up counting as more, and Ctrl
    // making the drag eight times finer: 270 pixels with Ctrl give 1/8 = 0.125.
    void drags_data()
    {
        QTest::addColumn<int>("kind"); // 0 value widget, 1 pan, 2 rotary
        QTest::addColumn<float>("start");
        QTest::addColumn<QList<QPoint>>("moves");
        QTest::addColumn<bool>("ctrl");
        QTest::addColumn<float>("end");
        QTest::addColumn<int>("emitted");
        for (int kind = 0; kind < 3; ++kind) {
            const char* name = kind == 0 ? "value" : kind == 1 ? "pan" : "rotary";
            QTest::addRow("%s: 270 right", name) << kind << 0.0f << QList<QPoint> { QPoint(270, 0) } << false << 1.0f << 1;
            QTest::addRow("%s: 270 up", name) << kind << 0.0f << QList<QPoint> { QPoint(0, -270) } << false << 1.0f << 1;
            QTest::addRow("%s: 270 right with Ctrl", name)
                << kind << 0.0f << QList<QPoint> { QPoint(270, 0) } << true << 0.125f << 1;
            // 20 to the right and 20 down cancel out, so the position stays and no signal may
            // come.
            QTest::addRow("%s: diagonal right and down", name)
                << kind << 0.5f << QList<QPoint> { QPoint(20, 20) } << false << 0.5f << 0;
            // The first move already passes the end, 0.9 + 100/270 being about 1.27, and is held
            // at 1.0. The two moves after it change nothing, hence a single signal.
            QTest::addRow("%s: beyond the end", name)
                << kind << 0.9f << QList<QPoint> { QPoint(100, 0), QPoint(50, 0), QPoint(50, 0) } << false << 1.0f << 1;
            // 27 pixels are a tenth of 270, so 0.5 goes down to 0.4.
            QTest::addRow("%s: 27 left", name) << kind << 0.5f << QList<QPoint> { QPoint(-27, 0) } << false << 0.4f << 1;
        }
        // Both axes add up within one move: 10 right less 5 down leaves 5 pixels, or 5/270. With
        // Ctrl the divisor is 8 * 270 = 2160.
        QTest::newRow("rotary: 10 right and 5 down")
            << 2 << 0.5f << QList<QPoint> { QPoint(10, 5) } << false << 0.5f + 5.0f / 270.0f << 1;
        QTest::newRow("rotary: 10 right and 5 down, Ctrl")
            << 2 << 0.5f << QList<QPoint> { QPoint(10, 5) } << true << 0.5f + 5.0f / 2160.0f << 1;
    }
    // Runs one table against three widget classes through their common base, so the drag rules
    // stay the same for the value, pan and rotary widgets.
    void drags()
    {
        QFETCH(int, kind);
        QFETCH(float, start);
        QFETCH(QList<QPoint>, moves);
        QFETCH(bool, ctrl);
        QFETCH(float, end);
        QFETCH(int, emitted);
        std::unique_ptr<cUserControl> control;
        if (kind == 0)
            control = std::make_unique<cValueWidget>(kStyle, 1);
        else if (kind == 1) {
            auto pan = std::make_unique<cPanWidget>();
            // Setup comes before the start position is set, because a pan stands at 1.0 after it,
            // as panSetup checks.
            pan->Setup();
            control = std::move(pan);
        } else
            control = std::make_unique<cRotaryWidget>();
        control->resize(70, 60);
        control->SetPosition(start);
        // The spy is made after the start position is set, so it counts signals of the drag alone.
        QSignalSpy moved(control.get(), &cUserControl::PositionChanged);
        // The last argument keeps the button down, so the widget can be looked at in the middle of
        // the drag.
        LeftDrag(*control, QPoint(10, 10), moves, ctrl ? Qt::ControlModifier : Qt::NoModifier, false);
        QVERIFY(control->IsAdjusting());
        // The position is a sum of float steps, so it is compared with a small tolerance and not
        // for equality.
        QVERIFY(qAbs(control->GetPosition() - end) < 1e-5f);
        QCOMPARE(moved.count(), emitted);
        // An empty list of moves with the default last argument ends in a release, which must end
        // the adjusting state.
        LeftDrag(*control, QPoint(10, 10), {}, Qt::NoModifier);
        QVERIFY(!control->IsAdjusting());
    }

    // The right button, the wheel and moves without a press change nothing.
    void otherInputChangesNothing()
    {
        cValueWidget widget(kStyle, 1);
        widget.SetPosition(0.5f);
        QTest::mousePress(&widget, Qt::RightButton);
        QVERIFY(!widget.IsAdjusting());
        // The angle delta of 120 is one full notch of an ordinary wheel, so the event is one that
        // a widget with wheel support would act on.
        QWheelEvent wheel(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&widget, &wheel);
        // Both button arguments are NoButton, which makes this a hover move and not part of a
        // drag.
        QMouseEvent move(QEvent::MouseMove, QPointF(50, 5), QPointF(50, 5), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&widget, &move);
        QCOMPARE(widget.GetPosition(), 0.5f);
    }

    void valueWidgetPressModes()
    {
        // Declared before the widget, so it is in place for the presses and outlives the widget.
        controlstest::cTestExternalControllerManager manager(true);
        cValueWidget widget(kStyle, 1);
        widget.SetPosition(0.5f);
        widget.SetToggleConnectionOnPress(true);
        QSignalSpy toggles(&widget, &cUserControl::ToggleConnection);
        QSignalSpy pressed(&widget, &cDraggedUserControl::Pressed);
        QSignalSpy released(&widget, &cDraggedUserControl::Released);
        // In this mode the press asks for a toggle in place of a drag: the 50 pixels would
        // otherwise add 50/270. Pressed and Released are still emitted once each.
        LeftDrag(widget, QPoint(10, 10), { QPoint(50, 0) });
        QCOMPARE(toggles.count(), 1);
        QCOMPARE(widget.GetPosition(), 0.5f);
        QCOMPARE(pressed.count(), 1);
        QCOMPARE(released.count(), 1);

        // A tap button: press times, no dragging, the cursor left alone.
        widget.SetToggleConnectionOnPress(false);
        widget.SetMouseDragEnabled(false);
        widget.SetReportPressTime(true);
        QSignalSpy times(&widget, &cDraggedUserControl::MousePressTime);
        // The button is left down, so the cursor is checked while the press lasts.
        LeftDrag(widget, QPoint(10, 10), { QPoint(50, 0) }, Qt::NoModifier, false);
        QCOMPARE(widget.cursor().shape(), Qt::ArrowCursor);
        QCOMPARE(times.count(), 1);
        // The bound does not fit in 32 bits, so the time must be carried and read as a 64-bit
        // number.
        QVERIFY(times.at(0).at(0).toLongLong() > 1600000000000LL);
        QCOMPARE(widget.GetPosition(), 0.5f);
    }

    // An amount of 0 is refused with one error report and the earlier 2000 stays in force, so 200
    // pixels move the position by 200/2000 = 0.1. With 270 it would be about 0.74.
    void dragPixelsPerRange()
    {
        cValueWidget widget(kStyle, 1);
        widget.SetPosition(0.0f);
        widget.SetDragPixelsPerRange(2000);
        // Made after the valid call, so the single error counted belongs to the call with 0.
        vxtest::cReportCapture reports;
        widget.SetDragPixelsPerRange(0);
        QCOMPARE(reports.Errors().size(), 1);
        LeftDrag(widget, QPoint(5, 5), { QPoint(200, 0) });
        QVERIFY(qAbs(widget.GetPosition() - 0.1f) < 1e-5f);
    }

    // Zeros fill up the whole-number part alone: in "-3.5" neither the sign nor the decimals count
    // towards the width of 2, which gives "-03.5". A longer text stays whole unless truncation is
    // on, and then its first characters are kept, so "123" becomes "12".
    void paddedValueWidget_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("truncate");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("7") << 2 << false << "7" << "07";
        QTest::newRow("empty") << 2 << false << "" << "00";
        QTest::newRow("negative") << 2 << false << "-3.5" << "-03.5";
        QTest::newRow("12") << 2 << false << "12" << "12";
        QTest::newRow("width 0") << 0 << false << "7" << "7";
        QTest::newRow("truncated") << 2 << true << "123" << "12";
        QTest::newRow("negative width keeps 3") << -1 << false << "7" << "007";
    }
    void paddedValueWidget()
    {
        QFETCH(int, width);
        QFETCH(bool, truncate);
        QFETCH(QString, text);
        QFETCH(QString, shown);
        cPaddedValueWidget widget(kStyle, 0);
        // Sets a known width first, so the row with width -1 can show that a negative width leaves
        // the old one in place: "7" becomes "007".
        widget.SetPadding(3, false);
        widget.SetPadding(width, truncate);
        widget.TextChanged(text);
        QCOMPARE(widget.GetTextDisplay()->GetText(), shown);
    }

    // A value widget bound to a model level: the texts follow the model, a drag sends the value,
    // and the press is the touch the controller reports.
    void boundValueWidget()
    {
        vxtest::cTestRuntime runtime;
        vxtest::cFakeModelObject model("Main Level", 2);
        // The value is set before the link is made, so the first text the widget shows comes from
        // the model.
        model.SetValue(0x1000, Word(0x8000));
        cValueWidget widget(kStyle, &FC_ARIAL_7_BOLD_255_255_255, 1);
        widget.resize(70, 40);
        // The wrapper takes the widget's address, so it is declared after the widget and destroyed
        // before it.
        cUserControlDriverWrapper wrapper(kCCFormatDbMinusInfOneDecimal, &widget, "Main Level Control", 0, 0x8A00, 1,
                                          nullptr, eControlRepresentation::LINEAR);
        widget.ConnectValueInterpreter(wrapper.GetValueInterpreter());
        wrapper.Link("Main Level", MethodOf(cParameterIndex(0)), 0);
        runtime.Drain();
        // The text may arrive through the event loop, so the check is retried until it fits or
        // times out.
        QTRY_COMPARE(widget.GetTextDisplay()->GetText(), QStringLiteral("0.0"));
        QCOMPARE(widget.GetUnitsTextDisplay()->GetText().trimmed(), QStringLiteral("dB"));
        runtime.TickPass();
        // Links the touch of the same control to the parameter with index 1, so touches reach the
        // model under 0x1001, apart from the values under 0x1000.
        AddParameterLinkingCommand("Main Level Control", M_CONTINUOUS_CONTROLLER_TOUCHED, "Main Level",
                                   MethodOf(cParameterIndex(1)), false, 0, 0);
        runtime.Drain();

        const float start = widget.GetPosition();
        // The position is the model value over the control's range: 32768 / 35328, about 0.928.
        QCOMPARE(start, float(0x8000) / float(0x8A00));
        // 27 pixels to the left take off a tenth of the range. The button stays down, so only the
        // press has been reported as a touch at this point.
        LeftDrag(widget, QPoint(40, 10), { QPoint(-27, 0) }, Qt::NoModifier, false);
        runtime.TickPass();
        const std::vector<cVXNetMessage> values = model.Received(0x1000);
        QCOMPARE(values.size(), std::size_t(1));
        // The value is rounded to the nearest step by adding 0.5 before the cut: 32768 - 3532.8 =
        // 29235.2 is sent as 29235.
        QCOMPARE(int(values[0].GetUWORD(0)), int((start - 0.1f) * float(0x8A00) + 0.5f));
        QCOMPARE(model.Received(0x1001).size(), std::size_t(1));
        QCOMPARE(model.Received(0x1001)[0].GetUBYTE(0), UBYTE(1));
        LeftDrag(widget, QPoint(10, 10), {});
        runtime.TickPass();
        // One more touch message must have come after the button is let go, making two in all.
        QCOMPARE(model.Received(0x1001).size(), std::size_t(2));
        // Only the start of the text is compared, which leaves the decimal open.
        QTRY_VERIFY(widget.GetText().startsWith(QStringLiteral("-13.")));
    }

    // The expected values fit this rule: take the position times 75 and drop the fraction, giving
    // a step n. Below 35 the marker stands at 1.04 * n / 75, from 35 up to but not including 39 it
    // rests at the centre, and from there on it stands at (1.04 * n - 3) / 75. For 0.99, n is 74
    // and the result about 0.986; for 1.0 it is (78 - 3) / 75 = 1.
    void panMarker_data()
    {
        QTest::addColumn<float>("position");
        QTest::addColumn<float>("fraction");
        QTest::newRow("0") << 0.0f << 0.0f;
        QTest::newRow("1") << 1.0f << 1.0f;
        QTest::newRow("value 20 of 74") << 20.0f / 74.0f << 1.04f * 20.0f / 75.0f;
        QTest::newRow("35/75") << 35.0f / 75.0f << 0.5f;
        // 38.99 still counts as step 38. Rounded to the nearest step it would be 39 and leave the
        // centre.
        QTest::newRow("just below 39/75") << 38.99f / 75.0f << 0.5f;
        QTest::newRow("value 37 of 74") << 37.0f / 74.0f << 0.5f;
        QTest::newRow("0.99") << 0.99f << (1.04f * 74.0f - 3.0f) / 75.0f;
    }
    void panMarker()
    {
        QFETCH(float, position);
        QFETCH(float, fraction);
        QCOMPARE(cPanWidget::MarkerFraction(position), fraction);
    }

    // A field made without a parent (a window of Qt's default size until placed) makes no slider
    // picture of that size; placed on a page, it makes one of its own size when shown.
    void unplacedFieldMakesNoPicture()
    {
        QWidget page;
        auto* field = new cValueWidget(kStyle, 1);
        QVERIFY(field->GetSliderPixmap().isNull());
        field->SetPosition(0.5f);
        // Even a direct request makes no picture while the field has no parent.
        field->UpdateSliderPixmap();
        QVERIFY(field->GetSliderPixmap().isNull());
        // From here the page owns the field and deletes it, which is why the field is made with
        // new.
        field->setParent(&page);
        field->setFixedSize(91, 30);
        field->move(10, 10);
        page.show();
        // The picture is made on showing, so the test waits for the window before it reads the
        // size.
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QCOMPARE(field->GetSliderPixmap().size(), QSize(91, 30));
    }

    void panSetup()
    {
        cPanWidget pan;
        QVERIFY(pan.GetSliderPixmap().isNull());
        // The size is set before Setup because the slider picture is made from it, 4 pixels
        // smaller each way: 70 x 40 gives 66 x 36.
        pan.resize(70, 40);
        pan.Setup();
        QCOMPARE(pan.GetPosition(), 1.0f);
        QCOMPARE(pan.GetSliderPixmap().size(), QSize(66, 36));
        vxtest::cReportCapture reports;
        // A pan has no text display, and asking for it must give null without an error report.
        QVERIFY(!pan.GetTextDisplay());
        QVERIFY(reports.Errors().isEmpty());
    }

    // The angles fit 45 plus 269 times the position with the fraction dropped: 0.5 gives 179 and
    // not 180, and 0.999 gives 313. The end is a case of its own, as position 1 gives the full 315
    // where the same sum would give 314.
    void rotaryAngles_data()
    {
        QTest::addColumn<float>("position");
        QTest::addColumn<int>("angle");
        QTest::newRow("0") << 0.0f << 45;
        QTest::newRow("0.5") << 0.5f << 179;
        QTest::newRow("0.999") << 0.999f << 313;
        QTest::newRow("1") << 1.0f << 315;
        QTest::newRow("beyond") << 1.7f << 315;
        QTest::newRow("below") << -0.2f << 45;
    }
    void rotaryAngles()
    {
        QFETCH(float, position);
        QFETCH(int, angle);
        cRotaryWidget rotary;
        QCOMPARE(rotary.GetAngle(), 45);
        rotary.SetPosition(position);
        QCOMPARE(rotary.GetAngle(), angle);
        // Unlike the value widget, which stores 1.5 as it is, the rotary limits what SetPosition
        // is given to 0..1.
        QVERIFY(rotary.GetPosition() >= 0.0f && rotary.GetPosition() <= 1.0f);
    }

    void rotaryGeometryArcsAndMarks()
    {
        QWidget parent;
        cRotaryWidget small(&parent); // a fresh child widget is 100 x 30
        // The radius is 0.4 of the shorter side, 0.4 * 30 = 12, and the knob is centred: 50 - 12 =
        // 38 from the left and 15 - 12 = 3 from the top.
        QCOMPARE(small.GetRadius(), 12.0f);
        QCOMPARE(small.GetKnobLeft(), 38.0f);
        QCOMPARE(small.GetKnobTop(), 3.0f);

        cRotaryWidget rotary;
        rotary.SetSizeClass(0);
        rotary.show();
        QCOMPARE(rotary.size(), QSize(80, 80));
        QCOMPARE(rotary.GetRadius(), 32.0f);
        QCOMPARE(rotary.GetKnobLeft(), 8.0f);
        QCOMPARE(rotary.GetPointerWidth(), 8.0f);
        // A size class that is not known leaves the size as it was.
        rotary.SetSizeClass(9);
        QCOMPARE(rotary.size(), QSize(80, 80));

        rotary.SetPosition(0.5f);
        rotary.SetArcStyle(1);
        // Arc angles follow QPainter: degrees run counter-clockwise from three o'clock, spans are
        // in sixteenths of a degree, and a negative span runs clockwise. Style 1 starts at the
        // lower left, 225, and sweeps to the knob's angle.
        QCOMPARE(rotary.GetArcStart(), 225);
        QCOMPARE(rotary.GetArcSpan(), (45 - 179) * 16);
        rotary.SetArcStyle(2);
        // Style 2 starts at the top, 90. At 0.5 the knob's angle is 179, one short of the middle
        // 180, so the span is one degree, or 16.
        QCOMPARE(rotary.GetArcStart(), 90);
        QCOMPARE(rotary.GetArcSpan(), 16);
        rotary.SetArcStyle(7);
        QVERIFY(rotary.IsArcOn());

        rotary.SetMarkPosition(0.8f);
        // The mark is measured clockwise from three o'clock, not on the knob's scale: 135 + 0.8 *
        // 270 = 351, which is 9 degrees above the horizontal on the right.
        QCOMPARE(rotary.GetMarkAngle(), 351);
        const QLineF mark = rotary.GetMarkLine();
        // The centre is at 40 and the radius is 32, so the mark has to begin outside the knob and
        // run outwards.
        QVERIFY(mark.p1().x() > 40.0 + 32.0 && mark.p2().x() > mark.p1().x());
        QVERIFY(mark.p1().y() < 40.0 && mark.p1().y() > 30.0);
    }

    void rotaryImages()
    {
        // The rotary is given the address of this record, so the record is declared first and
        // outlives it.
        sRotaryImages images;
        images.mNormalBackground = QImage(50, 40, QImage::Format_ARGB32_Premultiplied);
        images.mNormalBackground.fill(Qt::darkGray);
        images.mConnectedBackground = images.mNormalBackground;
        images.mDisabledBackground = images.mNormalBackground;
        images.mPointer = QImage(30, 30, QImage::Format_ARGB32_Premultiplied);
        images.mPointer.fill(Qt::white);
        images.mStepCount = 6;
        images.mStepSize = 48;
        images.mRestRotation = 215;
        cRotaryWidget rotary;
        rotary.SetPosition(0.5f);
        // With true the widget takes the size of the background picture, 50 x 40.
        rotary.SetRotaryImage(&images, true);
        QCOMPARE(rotary.size(), QSize(50, 40));
        // With pictures the angle follows their steps and not the range of 45 to 315: 6 steps of
        // 48 make 288, and half of that is 144.
        QCOMPARE(rotary.GetAngle(), 144);
        rotary.SetPosition(1.0f);
        QCOMPARE(rotary.GetAngle(), 288);
        // The radius is half the pointer picture's side, 30 / 2; the rule for a drawn knob would
        // give 0.4 * 40 = 16.
        QCOMPARE(rotary.GetRadius(), 15.0f);
    }

    // Rotaries of one picture record and size share their background and knob pictures; another
    // size or another record makes its own, the same pictures a rotary alone makes.
    void rotaryPicturesShared()
    {
        const auto makeImages = [](QColor background, int pointerSide) {
            sRotaryImages images;
            images.mNormalBackground = QImage(30, 30, QImage::Format_ARGB32_Premultiplied);
            images.mNormalBackground.fill(background);
            images.mConnectedBackground = images.mNormalBackground;
            images.mDisabledBackground = images.mNormalBackground;
            images.mPointer = QImage(pointerSide, pointerSide, QImage::Format_ARGB32_Premultiplied);
            images.mPointer.fill(Qt::transparent);
            QPainter painter(&images.mPointer);
            // The white strip covers only the upper half, so a pointer picture turned to another
            // angle looks different. For a side of 20 it starts at x = 9 and is 3 wide and 10
            // high.
            painter.fillRect(QRect(pointerSide / 2 - 1, 0, 3, pointerSide / 2), Qt::white);
            return images;
        };
        const sRotaryImages grey = makeImages(Qt::darkGray, 20);
        const sRotaryImages red = makeImages(Qt::red, 20);
        // The cache is shared by the whole process, so it is emptied to keep pictures of earlier
        // tests out of the comparison.
        QPixmapCache::clear();
        cRotaryWidget first;
        cRotaryWidget second;
        cRotaryWidget larger;
        cRotaryWidget other;
        for (cRotaryWidget* rotary : { &first, &second })
            rotary->SetRotaryImage(&grey, true);
        other.SetRotaryImage(&red, true);
        larger.resize(40, 40);
        // With false the rotary keeps the 40 x 40 set just before, so the background is made for
        // that size.
        larger.SetRotaryImage(&grey, false);
        for (cRotaryWidget* rotary : { &first, &second, &larger, &other })
            rotary->CreateRotary();
        QVERIFY(!first.GetBackgroundPixmap().isNull() && !first.GetKnobPixmap().isNull());
        // Equal cache keys mean that both pixmaps share the same data, which is stronger than
        // having equal pixels.
        QCOMPARE(second.GetBackgroundPixmap().cacheKey(), first.GetBackgroundPixmap().cacheKey());
        QCOMPARE(second.GetKnobPixmap().cacheKey(), first.GetKnobPixmap().cacheKey());
        QVERIFY(larger.GetBackgroundPixmap().cacheKey() != first.GetBackgroundPixmap().cacheKey());
        QCOMPARE(larger.GetBackgroundPixmap().size(), QSize(40, 40));
        // The knob depends on the pointer only.
        QCOMPARE(larger.GetKnobPixmap().cacheKey(), first.GetKnobPixmap().cacheKey());
        QVERIFY(other.GetBackgroundPixmap().cacheKey() != first.GetBackgroundPixmap().cacheKey());
        // Both records have pointers with the same pixels, yet the knobs are not shared: pictures
        // are told apart by record and not by content.
        QVERIFY(other.GetKnobPixmap().cacheKey() != first.GetKnobPixmap().cacheKey());
        QCOMPARE(QColor(other.GetBackgroundPixmap().toImage().pixel(2, 2)), QColor(Qt::red));

        // Made again with nothing kept: the same pictures.
        for (cRotaryWidget* rotary : { &first, &larger, &other }) {
            // Copies are taken before the cache is emptied, so the new pictures are compared with
            // the shared ones.
            const QImage background = rotary->GetBackgroundPixmap().toImage();
            const QImage knob = rotary->GetKnobPixmap().toImage();
            QPixmapCache::clear();
            cRotaryWidget alone;
            alone.resize(rotary->size());
            alone.SetRotaryImage(rotary->GetRotaryImages(), false);
            alone.CreateRotary();
            QCOMPARE(alone.GetBackgroundPixmap().toImage(), background);
            QCOMPARE(alone.GetKnobPixmap().toImage(), knob);
            // A different key shows that the knob really was made again; otherwise the equal
            // pixels above would prove nothing.
            QVERIFY(alone.GetKnobPixmap().cacheKey() != rotary->GetKnobPixmap().cacheKey());
        }
    }

    // Every left press asks for a toggle; whether it also turns the knob depends on the flags.
    void rotaryPress_data()
    {
        QTest::addColumn<bool>("toggleOnPress");
        QTest::addColumn<bool>("alwaysAdjust");
        QTest::addColumn<bool>("turns");
        QTest::newRow("plain") << false << false << true;
        QTest::newRow("toggle on press") << true << false << false;
        QTest::newRow("toggle and always adjust") << true << true << true;
    }
    void rotaryPress()
    {
        QFETCH(bool, toggleOnPress);
        QFETCH(bool, alwaysAdjust);
        QFETCH(bool, turns);
        controlstest::cTestExternalControllerManager manager(true);
        cRotaryWidget rotary;
        rotary.SetToggleConnectionOnPress(toggleOnPress);
        rotary.SetAlwaysAdjustOnPress(alwaysAdjust);
        QSignalSpy toggles(&rotary, &cUserControl::ToggleConnection);
        // A rotary starts at 0, so 27 pixels to the right would bring it to about 0.1 if the press
        // turns the knob. The check asks only whether it moved at all.
        LeftDrag(rotary, QPoint(5, 5), { QPoint(27, 0) });
        QCOMPARE(toggles.count(), 1);
        QCOMPARE(rotary.GetPosition() > 0.0f, turns);
    }

    void rotaryValuePair()
    {
        cRotaryValueWidget a(kStyle);
        cRotaryValueWidget b(kStyle);
        cRotaryValueWidget bare;
        QVERIFY(!bare.GetTextDisplay());
        // The two widgets are wired in a ring, which ends only because a widget that is given the
        // position it already has emits nothing.
        connect(&a, &cRotaryValueWidget::PositionUpdated, &b, &cRotaryValueWidget::UpdateToPosSlot);
        connect(&b, &cRotaryValueWidget::PositionUpdated, &a, &cRotaryValueWidget::UpdateToPosSlot);
        connect(&a, &cUserControl::ConnectionChanged, &b, &cRotaryValueWidget::ExternalControlSlaved);
        QSignalSpy updatedA(&a, &cRotaryValueWidget::PositionUpdated);
        QSignalSpy updatedB(&b, &cRotaryValueWidget::PositionUpdated);
        QSignalSpy changedB(&b, &cUserControl::PositionChanged);
        // a emits and b takes over 0.3 and emits in turn; a already stands at 0.3, so the ring
        // stops after one signal from each.
        a.SetPositionFromUser(0.3f);
        QCOMPARE(b.GetPosition(), 0.3f);
        QCOMPARE(updatedA.count(), 1);
        QCOMPARE(updatedB.count(), 1);
        // A mirrored move is no user input for b, so PositionChanged stays silent and the value is
        // not reported twice.
        QCOMPARE(changedB.count(), 0);
        b.UpdateToPosSlot(0.3f);
        QCOMPARE(updatedB.count(), 1);

        QSignalSpy connectedB(&b, &cUserControl::ConnectionChanged);
        a.ConnectedToExternalControl();
        // b was already slaved through the connection from a, so saying the same again must not
        // emit a second ConnectionChanged.
        b.ExternalControlSlaved(true);
        QCOMPARE(connectedB.count(), 1);
        QVERIFY(b.IsShownAsConnected());

        // The texts stand centred over the knob and follow the interpreter.
        cVXCCValueInterpreterQObject interpreter(0x8000, kCCFormatDbMinusInfOneDecimal, nullptr);
        a.resize(40, 40);
        a.ConnectValueInterpreter(&interpreter);
        QTRY_COMPARE(a.GetTextDisplay()->GetText(), QStringLiteral("0.0"));
        const QRect value = a.GetTextDisplay()->geometry();
        const QRect units = a.GetUnitsTextDisplay()->geometry();
        // QRect::right() is the last pixel inside the rectangle, so right() + 1 means that the
        // units follow the value without a gap.
        QCOMPARE(units.left(), value.right() + 1);
        // The free space left of the value must match that right of the units; one pixel of
        // difference is allowed for an odd remainder.
        QVERIFY(qAbs(value.left() - (40 - units.right() - 1)) <= 1);
        a.SetTextLayout(cKivUIUtility::ALIGN_RIGHT, 6);
        // The margin of 6 is counted from the right edge of the 40 pixels, so the last pixel of
        // the units is 33.
        QCOMPARE(a.GetUnitsTextDisplay()->geometry().right(), 40 - 6 - 1);
    }
};

VX_TEST_CLASS(tst_ValueWidgets)
} // namespace tst_valuewidgets
#include "tst_valuewidgets.moc"
