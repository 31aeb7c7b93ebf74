#include "ui/widgets/faderwidget.h"

#include "ui/utility/drawingutility.h"
#include "ui/utility/widgetutility.h"
#include "ui/widgets/faderimagedata.h"

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QPainter>
#include <QRegion>
#include <QPainterPath>

cFaderWidget::cFaderWidget(QWidget* parent)
    : cUserControl(parent)
    , mImageData(new cFaderImageData)
{
    mImageData->mFaderWidget = this;
    StorePosition(1.0f);
    connect(this, &cFaderWidget::RequestPixmapUpdate, this, &cFaderWidget::UpdatePixmaps);
    connect(this, &cUserControl::ConnectionChanged, this, &cFaderWidget::RequestPixmapUpdate);
}

cFaderWidget::~cFaderWidget()
{
    EmitAboutToBeDeleted();
    delete mImageData;
    mImageData = nullptr;
}

void cFaderWidget::SetTravelGeometry(UBYTE capSize, UWORD capLeft, UWORD topInset, UWORD bottomInset)
{
    mCapSize = capSize;
    mCapLeft = capLeft;
    mTopInset = topInset;
    mBottomInset = bottomInset;
    RecalculateTravel();
}

void cFaderWidget::RecalculateTravel()
{
    mTravel.store(height() - mTopInset - mBottomInset - mCapSize, std::memory_order_relaxed);
    SetPosition(GetPosition());
}

void cFaderWidget::SetImageData(cFaderImageData* imageData)
{
    if (imageData == mImageData)
        return;
    delete mImageData;
    mImageData = imageData;
    if (mImageData != nullptr)
        mImageData->mFaderWidget = this;
}

void cFaderWidget::RequestRedraw()
{
    emit RequestPixmapUpdate();
}

QRect cFaderWidget::GetCapRect() const
{
    const int travel = std::max(0, GetTravel());
    const QSize capSize = mImageData != nullptr ? mImageData->mFaderCap.size() : QSize();
    return QRect(mCapLeft, mTopInset + travel - GetCapOffset(), capSize.width(), capSize.height());
}

void cFaderWidget::UpdatePixmaps()
{
    if (mImageData != nullptr) {
        mImageData->CreateFader();
        mImageData->CreateBackground();
    }
    UpdateLater(this);
}

void cFaderWidget::SetPosition(float position)
{
    StorePosition(position);
    const int travel = std::max(0, GetTravel());
    int offset = static_cast<int>(position * static_cast<float>(travel));
    offset = std::clamp(offset, 0, travel);
    mCapOffset.store(offset, std::memory_order_relaxed);
    UpdateLater(this);
}

void cFaderWidget::SetPositionFromUser(float position)
{
    StorePositionFromUser(position);
}

void cFaderWidget::SetStyleIndex(UBYTE index)
{
    if (index == GetStyleIndex())
        return;
    cUserControl::SetStyleIndex(index);
    emit RequestPixmapUpdate();
}

void cFaderWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    mPressed.store(true, std::memory_order_relaxed);
    mLastMousePosition = event->position().toPoint();
    const QRect cap = GetCapRect();
    mGrabOffset = mLastMousePosition.y() - cap.top();
    if (PressAdjusts() && cap.contains(mLastMousePosition)) {
        SetAdjusting(true);
        mDragStartCursor = QCursor::pos();
        setCursor(Qt::BlankCursor);
    }
    if (!IsConnectedToExternalControl())
        PublicToggleConnection();
    UpdatePixmaps();
}

void cFaderWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton) || !IsAdjusting())
        return;
    const QPoint now = event->position().toPoint();
    const int dy = mLastMousePosition.y() - now.y();
    mLastMousePosition = now;
    const int travel = GetTravel();
    if (travel <= 0)
        return;
    float delta = static_cast<float>(dy) / static_cast<float>(travel);
    if (QApplication::keyboardModifiers() & Qt::ControlModifier)
        delta *= 0.125f;
    const float before = GetPosition();
    const float position = std::clamp(before + delta, 0.0f, 1.0f);
    StorePosition(position);
    mCapOffset.store(static_cast<int>(position * static_cast<float>(travel) + 0.5f), std::memory_order_relaxed);
    if (position != before) {
        emit PositionChanged(position);
        UpdateLater(this);
    }
}

void cFaderWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    if (IsAdjusting()) {
        const QPoint capPoint = mapToGlobal(QPoint(0, GetCapRect().top() + mGrabOffset));
        QCursor::setPos(mDragStartCursor.x(), capPoint.y());
        unsetCursor();
    }
    mPressed.store(false, std::memory_order_relaxed);
    SetAdjusting(false);
    UpdatePixmaps();
}

void cFaderWidget::paintEvent(QPaintEvent*)
{
    if (mImageData == nullptr)
        return;
    QPainter painter(this);
    cDrawingUtility::SetHighQualityRenderHints(&painter);
    const QRect cap = GetCapRect();
    // Scale and track are as tall as the fader: blended in bands of rows (see DrawInRowBands).
    cDrawingUtility::DrawInRowBands(&painter, rect(), [&] {
        if (!mImageData->mScale.isNull())
            painter.drawPixmap(0, 0, mImageData->mScale);
        if (mImageData->mBackground.isNull())
            return;
        if (mImageData->mClipBackgroundAtCap)
            painter.setClipRegion(QRegion(rect()).subtracted(QRegion(cap)), Qt::IntersectClip);
        painter.drawPixmap(0, 0, mImageData->mBackground);
    });
    if (mImageData->mFaderCap.isNull())
        return;
    if (!isEnabled() && !mShowCapWhenDisabled)
        return;
    painter.drawPixmap(cap, mImageData->mFaderCap);
}

void cFaderWidget::resizeEvent(QResizeEvent* event)
{
    cUserControl::resizeEvent(event);
    if (mImageData != nullptr)
        mImageData->CreateScale();
    UpdatePixmaps();
    RecalculateTravel();
}

void cFaderWidget::changeEvent(QEvent* event)
{
    cUserControl::changeEvent(event);
    UpdateLater(this);
}
