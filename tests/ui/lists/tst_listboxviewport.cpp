// The list box viewport's pixels: an empty list shows only the fill and the track, the scroll
// handle's travel ends flush with the bottom, rows are cut at the top when the offset is not a
// multiple of the pitch, the selected row's overlay depends on the external-control display, a
// pressed row that is selected shows only the selection, and a row with its own background gets
// none from the list.
#include "support/artworkfonts.h"
#include "support/testregistry.h"
#include "ui/graphics/graphicsfactory.h"
#include "ui/lists/listboxboxwidget.h"
#include "ui/lists/liststesthelpers.h"

#include <QPainter>
#include <QTest>

namespace tst_listboxviewport {

using liststest::Render;
using liststest::sTextList;

const QColor kFill(80, 80, 80);
const QColor kTrack(51, 51, 51);

// A row that paints nothing and brings its own background.
class cBareRow : public cAbstractListItem
{
    Q_OBJECT

public:
    cBareRow() { SetOwnBackground(true); }
    QString GetDescription() const override { return QString(); }
    void Paint(QPainter*, const QRect&) override {}
};

// What the list should show at a point of a row's art: the row box with an overlay over it.
QColor Composed(QSize rowSize, QPoint at, int overlayKind, bool withBackground = true)
{
    QImage image(rowSize, QImage::Format_ARGB32);
    image.fill(kFill);
    QPainter painter(&image);
    if (withBackground)
        painter.drawPixmap(0, 0, cGraphicsFactory::Instance()->GetListboxRowBox(rowSize));
    if (overlayKind >= 0)
        painter.drawPixmap(0, 0, cGraphicsFactory::Instance()->GetListboxItemOverlay(rowSize, eGraphicsType(overlayKind)));
    painter.end();
    return image.pixelColor(at);
}

bool Near(QColor a, QColor b, int tolerance = 1)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance
           && std::abs(a.blue() - b.blue()) <= tolerance;
}

class tst_ListboxViewport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { vxtest::LoadArtworkFonts(); }

    void emptyListShowsFillAndTrackOnly()
    {
        sTextList list(0);
        cListboxBoxWidget* viewport = list.mList.GetViewport();
        const QImage image = Render(*viewport);
        const int w = viewport->width();
        const int h = viewport->height();
        int track = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const QColor colour = image.pixelColor(x, y);
                QVERIFY2(colour == kFill || colour == kTrack, qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
                track += colour == kTrack;
            }
        // The bar, 6 x (h - 8), and its two 4 x 1 caps.
        QCOMPARE(track, 6 * (h - 8) + 8);
        QCOMPARE(image.pixelColor(w - 9, 4), kTrack);
        QCOMPARE(image.pixelColor(w - 10, 4), kFill);
        QCOMPARE(image.pixelColor(w - 8, 3), kTrack);
        QCOMPARE(image.pixelColor(w - 9, 3), kFill);
        QCOMPARE(image.pixelColor(w - 8, h - 4), kTrack);
    }

    void shortListHasNoHandle()
    {
        sTextList list(3);
        cListboxBoxWidget* viewport = list.mList.GetViewport();
        const QImage image = Render(*viewport);
        for (int y = 0; y < viewport->height(); ++y)
            for (int x = viewport->width() - 12; x < viewport->width(); ++x)
                QVERIFY(image.pixelColor(x, y) == kFill || image.pixelColor(x, y) == kTrack);
    }

    void handleEndsFlushWithTheBottom()
    {
        sTextList list(100);
        cListboxWidget& box = list.mList;
        cListboxBoxWidget* viewport = box.GetViewport();
        const int h = viewport->height();
        box.ApplyPendingCentring(); // the resize's centring, which a paint would run first
        box.SetPixelsOffset(box.GetMaxPixelsOffset());
        QCOMPARE(viewport->GetScrollHandleRect(), QRect(viewport->width() - 12, h - 25, 12, 25));
        box.SetPixelsOffset(0);
        QCOMPARE(viewport->GetScrollHandleRect().top(), 0);
        box.SetPixelsOffset(box.GetMaxPixelsOffset());
        const QImage image = Render(*viewport);
        // The handle is drawn from the factory's picture into its rectangle.
        QImage handle(12, 25, QImage::Format_ARGB32);
        handle.fill(kFill);
        QPainter painter(&handle);
        painter.fillRect(QRect(3, 0, 6, 25), kTrack);
        painter.drawPixmap(0, 0, cGraphicsFactory::Instance()->GetScrollHandle(QSize(12, 25)));
        painter.end();
        for (int y = 0; y < 21; ++y) // above the bottom cap
            for (int x = 0; x < 12; ++x)
                QVERIFY2(Near(image.pixelColor(viewport->width() - 12 + x, h - 25 + y), handle.pixelColor(x, y)),
                         qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
        // Above the handle only the track.
        QCOMPARE(image.pixelColor(viewport->width() - 6, h - 26), kTrack);
    }

    void firstRowCutAtTheTop()
    {
        sTextList list(100);
        cListboxWidget& box = list.mList;
        cListboxBoxWidget* viewport = box.GetViewport();
        const QSize rowSize(viewport->width() - 14, box.GetRowPitch() - 4);
        const QPoint probe(rowSize.width() - 3, 5);
        box.ApplyPendingCentring();
        box.SetPixelsOffset(3 * box.GetRowPitch() + 5);
        const QImage image = Render(*viewport);
        // Content y 3 * pitch + 5 + 0 is row 3's art at y 5.
        QVERIFY(Near(image.pixelColor(probe.x(), 0), Composed(rowSize, probe, -1)));
    }

    void selectionOverlayFollowsTheExternalControlDisplay()
    {
        sTextList list(10);
        cListboxWidget& box = list.mList;
        cListboxBoxWidget* viewport = box.GetViewport();
        const QSize rowSize(viewport->width() - 14, box.GetRowPitch() - 4);
        // Right end of the row art, clear of the centred text.
        const QPoint probe(rowSize.width() - 8, rowSize.height() / 2);
        box.SelectIndex(0);
        QImage image = Render(*viewport);
        QVERIFY(Near(image.pixelColor(probe), Composed(rowSize, probe, 3)));
        QVERIFY(!Near(Composed(rowSize, probe, 3), Composed(rowSize, probe, 0), 3));
        box.DisplayAsConnectedToExternalControl();
        image = Render(*viewport);
        QVERIFY(Near(image.pixelColor(probe), Composed(rowSize, probe, 0)));
        box.DisplayAsDisconnectedFromExternalControl();
        // Pressed and selected: the selection only. Pressed only: overlay kind 1.
        liststest::Press(box, QPoint(20, 4 + box.GetRowPitch() / 2));
        QCOMPARE(box.GetPressedIndex(), 0);
        image = Render(*viewport);
        QVERIFY(Near(image.pixelColor(probe), Composed(rowSize, probe, 3)));
        liststest::Release(box, QPoint(500, 500));
        liststest::Press(box, QPoint(20, 4 + box.GetRowPitch() + box.GetRowPitch() / 2));
        image = Render(*viewport);
        const QPoint secondRow = probe + QPoint(0, box.GetRowPitch());
        QVERIFY(Near(image.pixelColor(secondRow), Composed(rowSize, probe, 1)));
        QVERIFY(Near(image.pixelColor(probe), Composed(rowSize, probe, 3)));
    }

    void ownBackgroundRowGetsNone()
    {
        sTextList list(0);
        cBareRow bare;
        list.mList.AddItem(&bare);
        list.mList.AddTextItem(QStringLiteral("Plain"));
        cListboxBoxWidget* viewport = list.mList.GetViewport();
        const QSize rowSize(viewport->width() - 14, list.mList.GetRowPitch() - 4);
        const QPoint probe(rowSize.width() - 8, rowSize.height() / 2);
        const QImage image = Render(*viewport);
        QCOMPARE(image.pixelColor(probe), kFill);
        QVERIFY(Near(image.pixelColor(probe + QPoint(0, list.mList.GetRowPitch())), Composed(rowSize, probe, -1)));
        list.mList.RemoveItem(&bare);
    }
};

VX_TEST_CLASS(tst_ListboxViewport)
} // namespace tst_listboxviewport
#include "tst_listboxviewport.moc"
