// A real drag (QDrag::exec with the platform's drag, also under Xvfb): a press on a source strip,
// the pointer moved onto a layout row and released there adds the strip at the row's place; the
// picture that followed the pointer is gone afterwards, and the drop is seen on screen.
#include "support/testregistry.h"
#include "support/screenshotcapture.h"
#include "ui/strips/channelstripwidget.h"
#include "ui/strips/stripdragsourcesframe.h"
#include "ui/strips/striplayoutmanager.h"
#include "ui/strips/striplayoutrow.h"
#include "ui/strips/stripstesthelpers.h"
#include "ui/widgets/imagewidget.h"

#include <QHBoxLayout>
#include <QTest>
#include <QTimer>
#include <QWindow>

namespace tst_stripdragscreen {

using stripstest::Key;
using stripstest::sStripFixture;

class tst_StripDragScreen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { vxtest::LoadArtworkFonts(); }

    void RealDragOntoARow()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("The offscreen platform ends every drag at once; this runs under Xvfb.");
        sStripFixture fixture;
        QWidget window;
        window.setStyleSheet(QStringLiteral("background: rgb(30, 30, 30)"));
        auto* layout = new QHBoxLayout(&window);
        auto* frame = new cStripDragSourcesFrame(1, &window);
        frame->setFixedSize(60, 120);
        auto* source = new cChannelStripWidget(Key(STRIP_DCA, 3), 1, 1, 1, 2, frame);
        source->resize(38, 88);
        frame->AddStrip(0, source, QPoint(10, 10));
        auto* manager = new cStripLayoutManager(0, 8, 0, 0, 1, 1, 0, &window);
        manager->AddStripForKey(Key(1, 0), 0, 0);
        frame->SetDropConsumer(manager);
        layout->addWidget(frame);
        layout->addWidget(manager, 1);
        window.resize(500, 200);
        window.move(20, 20);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTest::qWait(50);

        QWindow* handle = window.windowHandle();
        const QPoint from = source->mapTo(&window, QPoint(10, 40));
        cStripLayoutRow* row = manager->GetRows().first();
        const QPoint onto = row->mapTo(&window, row->StripAt(0)->geometry().center() + QPoint(20, 0));
        bool representerShown = false;
        // Inside the drag's own event loop: move the pointer in steps, then release.
        QTimer::singleShot(100, [&] {
            representerShown = frame->GetDragRepresenter() && frame->GetDragRepresenter()->isVisible();
            for (int step = 1; step <= 5; ++step)
                QTest::mouseMove(handle, from + (onto - from) * step / 5);
        });
        QTimer::singleShot(300, [&] { QTest::mouseRelease(handle, Qt::LeftButton, {}, onto); });
        // A drag that never took the release ends with Escape.
        QTimer::singleShot(3000, [&] { QTest::keyClick(handle, Qt::Key_Escape); });
        QTest::mousePress(handle, Qt::LeftButton, {}, from);

        QVERIFY(representerShown);
        QVERIFY(!frame->GetDragRepresenter());
        QVERIFY(!manager->IsDragInProgress());
        QCOMPARE(manager->GetStripKeys(),
                 (QList<QList<sChannelStripKey>> { { Key(1, 0), Key(STRIP_DCA, 3) } }));
        const QImage shot = vxtest::CaptureWindow(window, QStringLiteral("strip-drag.png"));
        QVERIFY(!shot.isNull());
    }
};

VX_TEST_CLASS(tst_StripDragScreen)
} // namespace tst_stripdragscreen
#include "tst_stripdragscreen.moc"
