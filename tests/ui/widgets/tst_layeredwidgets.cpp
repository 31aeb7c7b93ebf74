/*
 * Drives the LED, the labelled component and its layout, the coloured widget and the layered
 * layout through their public calls, and checks the pictures, geometry, signals and error reports
 * that result. Qt Test calls the private slots in turn, and a slot ending in _data fills the table
 * of rows for the slot of the same name without that ending. Two small helper widgets supply known
 * sizes for the layout sums and a record of close requests. Each test builds its own widgets, but
 * LED pictures pass through the global QPixmapCache, which outlives a test and is cleared where
 * sharing is measured.
 */
#include "support/artworkfonts.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"
#include "ui/widgets/colouredwidget.h"
#include "ui/widgets/labeledcomponent.h"
#include "ui/widgets/labeledcomponentlayout.h"
#include "ui/widgets/layeredwidgetlayout.h"
#include "ui/widgets/ledwidget.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPixmapCache>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

namespace tst_layeredwidgets {

// A widget of fixed size hint and chosen expanding directions.
class cSizedWidget : public QWidget
{
public:
    cSizedWidget(QSize hint, QSizePolicy::Policy horizontal, QSizePolicy::Policy vertical)
        : mHint(hint)
    {
        setSizePolicy(horizontal, vertical);
        // The minimum equals the hint, so a layout can stretch the widget in its expanding
        // directions but has no room to shrink it. The expected rectangles in the layout test rest
        // on this.
        setMinimumSize(hint);
    }
    QSize sizeHint() const override { return mHint; }

private:
    QSize mHint;
};

// A popup that records the presses beside it.
class cClosablePopup : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;
    // Points in the order they arrived, so a test can check both how many requests came and where.
    QList<QPoint> mCloseRequests;

public slots:
    // The layout does not know this class and no test connects the slot, so it is reached by name
    // through Qt's meta-object. Renaming it or changing the QPoint parameter would break that link
    // without a compile error.
    void ExternalCloseRequest(QPoint point) { mCloseRequests.append(point); }
};

class tst_LayeredWidgets : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this once before the first test, so LEDs drawn with a title or text find the
    // fonts loaded.
    void initTestCase() { vxtest::LoadArtworkFonts(); }

    void LedReadsBytesThroughItsMask_data()
    {
        QTest::addColumn<int>("mask");
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("lit");
        QTest::addColumn<bool>("reported");
        // With a mask the LED is lit only when all mask bits are set: 7 & 6 is 6, so 7 lights it,
        // while 2 & 6 is 2 and 4 & 6 is 4, so one bit out of two is not enough.
        QTest::newRow("mask 6, 6") << 0x06 << 6 << true << false;
        QTest::newRow("mask 6, 7") << 0x06 << 7 << true << false;
        QTest::newRow("mask 6, 2") << 0x06 << 2 << false << false;
        QTest::newRow("mask 6, 4") << 0x06 << 4 << false << false;
        // A mask of 0 means no masking, and the byte is read as a boolean. 0 and 1 convert
        // silently; 2 still lights the LED but is also reported as a bad conversion.
        QTest::newRow("no mask, 0") << 0 << 0 << false << false;
        QTest::newRow("no mask, 1") << 0 << 1 << true << false;
        QTest::newRow("no mask, 2") << 0 << 2 << true << true;
    }
    void LedReadsBytesThroughItsMask()
    {
        QFETCH(int, mask);
        QFETCH(int, value);
        QFETCH(bool, lit);
        QFETCH(bool, reported);
        // Created before the LED is touched, so that the report made during SetLED is caught.
        vxtest::cReportCapture reports;
        cLEDWidget led;
        // The mask has to be in place before the value, because SetLED is what evaluates the byte.
        led.SetBitMask(static_cast<UBYTE>(mask));
        led.SetLED(static_cast<UBYTE>(value));
        QCOMPARE(led.property("State").toBool(), lit);
        QCOMPARE(reports.HasError(QStringLiteral("Bad conversion to boolean for UBYTE with value 0x2")), reported);
    }

    void LedSignalsOnlyChanges()
    {
        cLEDWidget led;
        QSignalSpy changes(&led, &cLEDWidget::StateChanged);
        led.SetLED(true);
        led.SetLED(true);
        led.SetLED(false);
        // The LED starts off, so the first call is a change, the repeated true is none, and false
        // is the second change.
        QCOMPARE(changes.count(), 2);
    }

    void LedLampStaysRoundInAWideWidgetAndTextModeIsEmptyWhileOff()
    {
        cLEDWidget led;
        led.resize(60, 20);
        // Draws the pictures for the size just set; GetPictures then gives the off picture first
        // and the lit one second.
        led.CreateLED();
        const QImage on = led.GetPictures().second.toImage();
        // Diameter 18 centred: x 21 to 38, y 1 to 18; the corners of the widget stay clear.
        QVERIFY(qAlpha(on.pixel(30, 10)) > 0);
        QCOMPARE(qAlpha(on.pixel(5, 10)), 0);
        QCOMPARE(qAlpha(on.pixel(55, 10)), 0);
        QVERIFY(qAlpha(on.pixel(30, 1)) > 0);
        // From here the LED is in text mode. It was never switched on, so the grab below shows its
        // off state, which must be nothing but the window colour.
        led.SetText(QFont(), QStringLiteral("ON"));
        // Both images are brought to one format because QImage counts images of different formats
        // as unequal, even where their pixels look alike.
        QImage off = led.grab().toImage().convertToFormat(QImage::Format_ARGB32);
        QImage blank(off.size(), QImage::Format_ARGB32);
        blank.fill(led.palette().window().color());
        QCOMPARE(off, blank);
        led.SetLED(true);
        QVERIFY(led.grab().toImage().convertToFormat(QImage::Format_ARGB32) != blank);
    }

    // LEDs of one look share their two pictures; an LED that differs in anything drawn gets its own,
    // and each picture is the one drawn afresh for its look (the cache emptied).
    void LedsOfOneLookShareTheirPictures_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("shared");
        QTest::newRow("same look") << QString() << true;
        QTest::newRow("other colour") << QStringLiteral("colour") << false;
        QTest::newRow("other height") << QStringLiteral("height") << false;
        QTest::newRow("title shown") << QStringLiteral("title") << false;
        QTest::newRow("other title text") << QStringLiteral("title text") << false;
        // Every row but the first names one thing in which the second LED differs from the first,
        // and expects that difference alone to stop the sharing.
        QTest::newRow("source images") << QStringLiteral("images") << false;
    }
    void LedsOfOneLookShareTheirPictures()
    {
        QFETCH(QString, change);
        QFETCH(bool, shared);
        QImage off(12, 12, QImage::Format_ARGB32_Premultiplied);
        off.fill(QColor(10, 20, 30, 200));
        QImage on = off;
        on.fill(QColor(200, 40, 40));
        // Declared before the LEDs, so the pair that SetImage gets by pointer outlives them all.
        const cLEDWidget::tImagePair images { off, on };
        // Gives an LED the common look, then applies the row's difference if it is the changed
        // one. The first and second LED, and the fresh ones later, all pass through here, so equal
        // arguments mean equal looks.
        const auto setUp = [&](cLEDWidget& led, bool changed) {
            led.resize(24, 30);
            led.SetTitle("PEAK", false);
            if (changed && change == QLatin1String("colour"))
                led.SetColour(QColor(255, 0, 0));
            if (changed && change == QLatin1String("height"))
                led.resize(24, 31);
            // The "title" row keeps the text PEAK and only shows it, while "title text" shows CLIP
            // instead.
            if (changed && change.startsWith(QLatin1String("title")))
                led.SetTitle(change == QLatin1String("title") ? "PEAK" : "CLIP", true);
            // For "title text" the unchanged LED must show its title too. Otherwise the pair would
            // differ in title visibility as well as in wording, and the row would prove nothing
            // about the text.
            if (!changed && change == QLatin1String("title text"))
                led.SetTitle("PEAK", true);
            if (changed && change == QLatin1String("images"))
                led.SetImage(&images, false);
            // Comes last, after size, title, colour and images are set, so that the pictures are
            // made for the finished look.
            led.CreateLED();
        };
        // Pictures left by earlier tests must not take part in the comparison.
        QPixmapCache::clear();
        cLEDWidget first;
        cLEDWidget second;
        setUp(first, false);
        setUp(second, true);
        const cLEDWidget::tPixmapPair& a = first.GetPictures();
        const cLEDWidget::tPixmapPair& b = second.GetPictures();
        // An LED's own off and lit pictures must be distinct; if they were one pixmap, the key
        // comparisons below would say little.
        QVERIFY(a.first.cacheKey() != a.second.cacheKey());
        // Equal cache keys mean that both LEDs hold the same pixmap data, not merely pictures that
        // look alike.
        QCOMPARE(a.first.cacheKey() == b.first.cacheKey(), shared);
        QCOMPARE(a.second.cacheKey() == b.second.cacheKey(), shared);
        if (!shared)
            QVERIFY(a.second.toImage() != b.second.toImage());
        // Drawn afresh, each look gives the pictures it was given from the cache.
        for (bool changed : { false, true }) {
            const cLEDWidget::tPixmapPair& kept = changed ? b : a;
            // Emptying the cache forces the new LED to draw. The kept pictures survive, since the
            // first two LEDs still hold them.
            QPixmapCache::clear();
            cLEDWidget fresh;
            setUp(fresh, changed);
            QCOMPARE(fresh.GetPictures().first.toImage(), kept.first.toImage());
            QCOMPARE(fresh.GetPictures().second.toImage(), kept.second.toImage());
        }
    }

    void LabelledLayoutPlacesLabelAndComponent_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("horizontal");
        QTest::addColumn<int>("vertical");
        QTest::addColumn<QRect>("label");
        QTest::addColumn<QRect>("component");
        const int fixed = QSizePolicy::Fixed;
        const int expanding = QSizePolicy::Expanding;
        // In a 100 wide area the label of 30 is centred at (100 - 30) / 2 = 35 and the component
        // of 40 at 30. The component starts below the label and the gap, at 12 + 2 = 14.
        QTest::newRow("above, fixed") << 0 << fixed << fixed << QRect(35, 0, 30, 12) << QRect(30, 14, 40, 40);
        // Position 1 puts the label on the bottom edge, 100 - 12 = 88, while the fixed component
        // stays at the top and is not drawn down to the label.
        QTest::newRow("below, fixed") << 1 << fixed << fixed << QRect(35, 88, 30, 12) << QRect(30, 0, 40, 40);
        QTest::newRow("above, wide") << 0 << expanding << fixed << QRect(35, 0, 30, 12) << QRect(0, 14, 100, 40);
        // An expanding height takes what label and gap leave: 100 - 14 = 86.
        QTest::newRow("above, both") << 0 << expanding << expanding << QRect(35, 0, 30, 12) << QRect(0, 14, 100, 86);
    }
    void LabelledLayoutPlacesLabelAndComponent()
    {
        QFETCH(int, position);
        QFETCH(int, horizontal);
        QFETCH(int, vertical);
        QFETCH(QRect, label);
        QFETCH(QRect, component);
        QWidget host;
        auto* labelWidget = new cSizedWidget(QSize(30, 12), QSizePolicy::Fixed, QSizePolicy::Fixed);
        auto* componentWidget = new cSizedWidget(QSize(40, 40), QSizePolicy::Policy(horizontal),
                                                 QSizePolicy::Policy(vertical));
        auto* layout = new cLabeledComponentLayout(2, position, &host);
        QCOMPARE(layout->count(), 0);
        layout->SetLabel(labelWidget);
        layout->SetComponent(componentWidget);
        QCOMPARE(layout->count(), 2);
        // The width is the larger of 30 and 40, the height the sum 12 + 2 + 40 = 54.
        QCOMPARE(layout->minimumSize(), QSize(40, 54));
        layout->setGeometry(QRect(0, 0, 100, 100));
        QCOMPARE(labelWidget->geometry(), label);
        QCOMPARE(componentWidget->geometry(), component);
        // takeAt hands the item to the caller, who must delete it. Deleting a layout item leaves
        // its widget alive.
        QLayoutItem* taken = layout->takeAt(0);
        QCOMPARE(taken->widget(), static_cast<QWidget*>(labelWidget));
        delete taken;
        QCOMPARE(layout->count(), 1);
        // The indices are fixed places, 0 for the label and 1 for the component. The component
        // stays at 1 after the label is taken, although count() is then 1.
        QCOMPARE(layout->itemAt(1)->widget(), static_cast<QWidget*>(componentWidget));
    }

    void LabelledComponentNamesItsLabel()
    {
        cLabeledComponent named;
        named.setObjectName(QStringLiteral("Gain"));
        // A name set before Setup is kept, and the label's name is built from it. Without one, as
        // for the second component below, the label text becomes the object name.
        QWidget* label = named.Setup(QStringLiteral("Input gain"), nullptr, new QWidget, 2, 0);
        QCOMPARE(named.objectName(), QStringLiteral("Gain"));
        QCOMPARE(label->objectName(), QStringLiteral("Gain Label"));
        cLabeledComponent unnamed(QStringLiteral("Trim"), nullptr, new QWidget, nullptr);
        QCOMPARE(unnamed.objectName(), QStringLiteral("Trim"));
        QCOMPARE(unnamed.layout()->itemAt(0)->widget()->objectName(), QStringLiteral("Trim Label"));
    }

    void ColouredWidgetReportsWithinItsTouchArea()
    {
        cColouredWidget widget(nullptr, QColor(155, 155, 155));
        widget.resize(100, 50);
        QSignalSpy pressed(&widget, &cColouredWidget::Pressed);
        QSignalSpy released(&widget, &cColouredWidget::Released);
        QSignalSpy moved(&widget, &cColouredWidget::Moved);
        QTest::mousePress(&widget, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        // Mouse events are off until enabled, so this press gives no signal.
        QCOMPARE(pressed.count(), 0);
        widget.SetMouseEventsEnabled(true);
        QTest::mousePress(&widget, Qt::RightButton, Qt::NoModifier, QPoint(10, 10));
        QVERIFY(!widget.IsPressed());
        QTest::mousePress(&widget, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        // The widget is 100 wide, and its touch area reaches somewhat past the edge: a release at
        // x 125 is too far out to be reported, one at 115 still counts.
        QTest::mouseRelease(&widget, Qt::LeftButton, Qt::NoModifier, QPoint(125, 10));
        QCOMPARE(released.count(), 0);
        // Built by hand to look like a drag: the event's own button is none, while the left one is
        // among the buttons held. Moves are reported even outside the touch area.
        QMouseEvent move(QEvent::MouseMove, QPointF(130, 10), QPointF(), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&widget, &move);
        QCOMPARE(moved.count(), 1);
        QTest::mouseRelease(&widget, Qt::LeftButton, Qt::NoModifier, QPoint(115, 10));
        QCOMPARE(released.count(), 1);
        QCOMPARE(pressed.count(), 1);
        widget.SetAlpha(150);
        QCOMPARE(widget.property("Alpha").toInt(), 150);
    }

    void ModalPopupSitsOnAPressToCloseBackdrop()
    {
        QWidget screen;
        screen.resize(800, 600);
        // QRect includes both corner points, so (0, 0) to (799, 599) is 800 by 600.
        auto* layout = new cLayeredWidgetLayout(QRect(QPoint(0, 0), QPoint(799, 599)), &screen);
        auto* page = new QWidget;
        layout->SetBaseWidget(page);
        auto* popup = new cClosablePopup;
        layout->AddWidgetToLayer({ popup, QRect(250, 200, 300, 200), 2, true });
        screen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        // The page and the popup count; the backdrop made for the modal popup does not.
        QCOMPARE(layout->count(), 2);
        QCOMPARE(layout->minimumSize(), QSize(800, 600));
        cColouredWidget* backdrop = layout->GetBackdropOf(popup);
        QVERIFY(backdrop != nullptr);
        QCOMPARE(backdrop->geometry(), QRect(0, 0, 800, 600));
        QCOMPARE(backdrop->GetColour(), QColor(155, 155, 155, 150));
        // The popup becomes a child of its backdrop. The backdrop starts at the screen's origin,
        // so the popup's geometry reads the same in both.
        QCOMPARE(popup->parentWidget(), static_cast<QWidget*>(backdrop));
        QCOMPARE(popup->geometry(), QRect(250, 200, 300, 200));
        QCOMPARE(screen.childAt(400, 300), static_cast<QWidget*>(popup));
        QCOMPARE(screen.childAt(50, 50), static_cast<QWidget*>(backdrop));
        QTest::mouseClick(screen.childAt(50, 50), Qt::LeftButton, Qt::NoModifier, QPoint(50, 50));
        QCOMPARE(popup->mCloseRequests, QList<QPoint>({ QPoint(50, 50) }));
        QPointer<cColouredWidget> guard(backdrop);
        layout->RemoveWidgetFromLayer(popup);
        // The backdrop is deleted within the call itself, not later from the event loop.
        QVERIFY(guard.isNull());
        QCOMPARE(layout->count(), 1);
        QVERIFY(popup->isHidden());
        // The popup outlives its backdrop because it is handed back to the screen; as a child of
        // the backdrop it would have been deleted with it.
        QCOMPARE(popup->parentWidget(), &screen);
        QCOMPARE(screen.childAt(50, 50), page);
    }

    void LayersStackAndBaseWidgetsReplaceEachOther()
    {
        QWidget screen;
        screen.resize(800, 600);
        auto* layout = new cLayeredWidgetLayout(QRect(0, 0, 800, 600), &screen);
        auto* first = new QWidget;
        auto* second = new QWidget;
        auto* lower = new QWidget;
        layout->AddWidgetToLayer({ first, QRect(0, 0, 100, 100), 3, false });
        layout->AddWidgetToLayer({ second, QRect(0, 0, 100, 100), 3, false });
        layout->AddWidgetToLayer({ lower, QRect(0, 0, 100, 100), 1, false });
        screen.show();
        // Higher layers lie on top, and within a layer the widget added last does. The one in
        // layer 1 stays below although it was added after both.
        QCOMPARE(screen.childAt(50, 50), second);
        layout->RemoveWidgetFromLayer(second);
        QCOMPARE(screen.childAt(50, 50), first);
        const int before = layout->count();
        layout->addWidget(new QWidget(&screen));
        // The general addWidget of QLayout adds nothing here; widgets enter through SetBaseWidget
        // and AddWidgetToLayer. The new widget has the screen as parent, which deletes it.
        QCOMPARE(layout->count(), before);

        auto* pageA = new QWidget;
        auto* pageB = new QWidget;
        layout->SetBaseWidget(pageA);
        layout->SetBaseWidget(pageB);
        QVERIFY(pageA->isHidden());
        // -1 means that the widget is in no layer; a replaced base widget is hidden and dropped
        // from the layout.
        QCOMPARE(layout->FindLayerOf(pageA), -1);
        QCOMPARE(pageB->geometry(), QRect(0, 0, 800, 600));
    }

    void BadLayersAreRefusedAndDeletedWidgetsLeaveTheirLayer()
    {
        vxtest::cReportCapture reports;
        QWidget screen;
        auto* layout = new cLayeredWidgetLayout(QRect(0, 0, 800, 600), &screen);
        auto* stray = new QWidget;
        stray->setObjectName(QStringLiteral("Stray"));
        layout->AddWidgetToLayer({ stray, QRect(), 8, false });
        QVERIFY(reports.HasError(QStringLiteral("Layer 8 out of range for Stray")));
        QCOMPARE(layout->count(), 0);
        // The layout refused the widget, which never got a parent, so the test deletes it.
        delete stray;

        auto* popup = new cClosablePopup;
        auto* plain = new QWidget;
        layout->AddWidgetToLayer({ popup, QRect(10, 10, 50, 50), 6, true });
        layout->AddWidgetToLayer({ plain, QRect(10, 10, 50, 50), 2, false });
        QPointer<cColouredWidget> backdrop(layout->GetBackdropOf(popup));
        delete popup;
        delete plain;
        QCOMPARE(layout->count(), 0);
        // Unlike after RemoveWidgetFromLayer, the backdrop of a deleted popup may go a little
        // later, so the check runs the event loop until it is gone. The count above must be right
        // at once.
        QTRY_VERIFY(backdrop.isNull());
    }
};

VX_TEST_CLASS(tst_LayeredWidgets)
} // namespace tst_layeredwidgets
#include "tst_layeredwidgets.moc"
