/*
 * Keeps the pan control's picture ready in pixmaps and only copies them when painting. A resize
 * rebuilds the three backgrounds and the marker pixmap; a new position or a change of connection
 * redraws the marker alone, through the RequestSliderPixmapUpdate signal. Setup makes those
 * connections, so it has to run before positions can show.
 */
#include "ui/controls/panwidget.h"

#include "ui/constants/palette.h"
#include "ui/graphics/graphicsfactory.h"
#include "ui/utility/drawingutility.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

cPanWidget::cPanWidget(QWidget* parent)
    : cDraggedUserControl(parent)
{
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
}

cPanWidget::~cPanWidget()
{
    EmitAboutToBeDeleted();
}

void cPanWidget::Setup()
{
    connect(this, &cUserControl::ConnectionChanged, this, &cDraggedUserControl::RequestSliderPixmapUpdate);
    connect(this, &cDraggedUserControl::RequestSliderPixmapUpdate, this, &cPanWidget::UpdateSliderPixmap);
    StorePosition(1.0f);
    HandleResize();
}

// Cuts the position into 75 steps and stretches each half by 1.04 to make room for the centre
// band. Position 0.4 is step 30 and gives 0.416; steps 35 to 38 give 0.5; step 39 gives 37.56 /
// 75, about 0.501.
float cPanWidget::MarkerFraction(float position)
{
    if (position == 0.0f || position == 1.0f)
        return position;
    const float factor = 1.04f;
    const int n = static_cast<int>(position * 75.0f);
    if (n <= 34)
        return factor * static_cast<float>(n) / 75.0f;
    if (n <= 38)
        return 0.5f;
    return (factor * static_cast<float>(n) - 3.0f) / 75.0f;
}

void cPanWidget::SetPosition(float position)
{
    StorePosition(position);
    // A signal, not a direct call: emitted on another thread, it is queued by Qt and the pixmap is
    // still drawn on the widget's own thread.
    emit RequestSliderPixmapUpdate();
}

void cPanWidget::SetPositionFromUser(float position)
{
    StorePositionFromUser(position);
}

void cPanWidget::HandleResize()
{
    updateGeometry();
    UpdateBackgroundPixmaps();
    UpdateSliderPixmap();
}

void cPanWidget::UpdateBackgroundPixmaps()
{
    cGraphicsFactory* factory = cGraphicsFactory::Instance();
    mNormalBackground = factory->GetPanSlider(size(), 1);
    mConnectedBackground = factory->GetPanSlider(size(), 0);
    mDisabledBackground = factory->GetPanSlider(size(), 2);
}

void cPanWidget::UpdateSliderPixmap()
{
    if (width() <= 4 || height() <= 4)
        return;
    // Leaves a border of two pixels on each side, as paintEvent draws it at (2, 2).
    mSliderPixmap = QPixmap(width() - 4, height() - 4);
    mSliderPixmap.fill(Qt::transparent);
    const int pw = mSliderPixmap.width();
    const int ph = mSliderPixmap.height();
    QPainter painter(&mSliderPixmap);
    cDrawingUtility::SetHighQualityRenderHints(&painter);
    const float x = MarkerFraction(GetPosition()) * static_cast<float>(pw - 3);
    QPainterPath clip;
    clip.addRoundedRect(QRectF(0, 0, pw, ph), 4, 4);
    painter.setClipPath(clip);
    painter.setPen(QPen(COLOUR_255_0_0, 3));
    // The half pixel makes the 3-pixel pen fill whole columns: with pw 66, markerX runs from 1.5
    // to 64.5 and the line never leaves the pixmap.
    const qreal markerX = std::floor(x + 1.5f) + 0.5;
    painter.drawLine(QPointF(markerX, 0), QPointF(markerX, ph));
    painter.end();
    RepaintLater();
}

void cPanWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QPixmap& background = !isEnabled() ? mDisabledBackground
                                : IsShownAsConnected() ? mConnectedBackground
                                                       : mNormalBackground;
    if (!background.isNull())
        painter.drawPixmap(0, 0, background);
    if (isEnabled() && !mSliderPixmap.isNull())
        painter.drawPixmap(2, 2, mSliderPixmap);
}

void cPanWidget::resizeEvent(QResizeEvent*)
{
    HandleResize();
}

void cPanWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange)
        RepaintLater();
}
