/*
 * Renders an image widget into a transparent picture and reads single pixels to tell its scaling
 * modes apart, and checks that a null picture changes nothing.
 */
#include "support/testregistry.h"
#include "ui/widgets/imagewidget.h"

#include <QImage>
#include <QPixmap>
#include <QTest>

namespace tst_imagewidget {

// A picture whose left half is red and right half blue.
QPixmap HalvesPicture(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::red);
    for (int y = 0; y < height; ++y)
        for (int x = width / 2; x < width; ++x)
            image.setPixelColor(x, y, Qt::blue);
    return QPixmap::fromImage(image);
}

QImage Render(QWidget& widget)
{
    QImage image(widget.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    // DrawChildren without the window background flag leaves out the widget's background, so
    // pixels the widget doesn't paint keep alpha 0.
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

class tst_ImageWidget : public QObject
{
    Q_OBJECT

private slots:
    void EmptyAndNullPictures()
    {
        cImageWidget widget;
        QCOMPARE(widget.minimumSizeHint(), QSize(1, 1));
        widget.resize(10, 10);
        QCOMPARE(Render(widget).pixelColor(5, 5).alpha(), 0);

        widget.SetPixmap(HalvesPicture(30, 10), cImageWidget::SCALE_FIXED_SIZE);
        // A null picture is ignored together with its mode: the picture, fixed size and size
        // policy from the call before remain.
        widget.SetPixmap(QPixmap(), cImageWidget::SCALE_STRETCH);
        QCOMPARE(widget.GetScalingMode(), int(cImageWidget::SCALE_FIXED_SIZE));
        QVERIFY(!widget.GetPixmap().isNull());
        QCOMPARE(widget.minimumSizeHint(), QSize(30, 10));
        QCOMPARE(widget.sizeHint(), QSize(30, 10));
        QCOMPARE(widget.sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    }

    void StretchAndCorner()
    {
        cImageWidget widget;
        widget.resize(60, 10);
        widget.SetPixmap(HalvesPicture(30, 10), cImageWidget::SCALE_STRETCH);
        QImage stretched = Render(widget);
        // Stretched from 30 to 60 wide, the colours meet at x 30. Unstretched they meet at 15, and
        // x 25 would be blue.
        QCOMPARE(stretched.pixelColor(25, 5), QColor(Qt::red));
        QCOMPARE(stretched.pixelColor(35, 5), QColor(Qt::blue));

        widget.SetPixmap(HalvesPicture(30, 10), cImageWidget::SCALE_TOP_LEFT);
        QImage corner = Render(widget);
        // At its own size the picture ends at x 30, so x 45 is left unpainted.
        QCOMPARE(corner.pixelColor(20, 5), QColor(Qt::blue));
        QCOMPARE(corner.pixelColor(45, 5).alpha(), 0);
    }
};

VX_TEST_CLASS(tst_ImageWidget)

} // namespace tst_imagewidget

#include "tst_imagewidget.moc"
