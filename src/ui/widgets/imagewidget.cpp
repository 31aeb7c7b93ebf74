#include "ui/widgets/imagewidget.h"

#include "ui/images/sharedpixmaps.h"
#include "ui/utility/drawingutility.h"
#include "ui/utility/widgetutility.h"

#include <QImage>
#include <QPainter>

cImageWidget::cImageWidget(QWidget* parent)
    : QWidget(parent)
{
    setMinimumSize(1, 1);
}

cImageWidget::~cImageWidget() = default;

void cImageWidget::SetPixmap(const QPixmap& pixmap, int scalingMode)
{
    if (pixmap.isNull())
        return;
    mPixmap = pixmap;
    mScalingMode = scalingMode;
    if (mScalingMode == SCALE_FIXED_SIZE) {
        setMinimumSize(mPixmap.size());
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }
    UpdateLater(this);
}

void cImageWidget::SetImage(const QImage& image, int scalingMode)
{
    SetPixmap(sharedpixmaps::FromImage(image), scalingMode);
}

QSize cImageWidget::minimumSizeHint() const
{
    return minimumSize();
}

QSize cImageWidget::sizeHint() const
{
    return minimumSizeHint();
}

void cImageWidget::paintEvent(QPaintEvent*)
{
    if (mPixmap.isNull())
        return;
    QPainter painter(this);
    cDrawingUtility::SetHighQualityRenderHints(&painter);
    // Unscaled, smoothing leaves the picture as it is; without it a translucent picture is blended
    // into each rectangle of the paint region on this thread.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, mScalingMode == SCALE_STRETCH && mPixmap.size() != size());
    cDrawingUtility::DrawInClipRects(&painter, [&] {
        if (mScalingMode == SCALE_STRETCH)
            painter.drawPixmap(QRect(0, 0, width(), height()), mPixmap);
        else
            painter.drawPixmap(0, 0, mPixmap);
    });
}

void cImageWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    UpdateLater(this);
}
