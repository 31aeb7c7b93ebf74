#include "ui/widgets/infiniterotarywidget.h"

#include "ui/controls/externalcontrollermanagerbase.h"
#include "ui/utility/drawingutility.h"
#include "ui/utility/widgetutility.h"

#include <QCursor>
#include <QMouseEvent>
#include <QMutexLocker>
#include <QPainter>
#include <algorithm>
#include <cmath>

cInfiniteRotaryWidget::cInfiniteRotaryWidget(const sRotaryImages* images, bool resizeToImage, QWidget* parent)
    : cInfiniteRotaryControl(parent)
{
    Initialise();
    SetImages(images, resizeToImage);
}

cInfiniteRotaryWidget::cInfiniteRotaryWidget(QWidget* parent)
    : cInfiniteRotaryControl(parent)
{
    Initialise();
}

cInfiniteRotaryWidget::~cInfiniteRotaryWidget()
{
    // A delta driver is a child of its knob, so QObject would delete it only after this knob's
    // members are gone. A step count the pump delivered in between would turn a half-destroyed
    // knob. Deleting the drivers here unregisters their network objects (under the registry lock,
    // so after any delivery in progress) while the knob is still whole.
    qDeleteAll(findChildren<cInfiniteDeltaDriverQObject*>(Qt::FindDirectChildrenOnly));
}

void cInfiniteRotaryWidget::Initialise()
{
    const cExternalControllerManagerBase* manager = cExternalControllerManagerBase::GetInstalled();
    mExternalControlEnabled = manager && manager->IsExternalControlAvailable();
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    ComputeGeometryWithoutImages();
}

void cInfiniteRotaryWidget::ComputeGeometryWithoutImages()
{
    const int smaller = std::min(width(), height());
    mRadius = std::floor(smaller * 0.45f);
    mDiameter = 2.0f * mRadius;
    mKnobX = float(width() / 2 - int(mRadius));
    mKnobY = float(height() / 2 - int(mRadius));
}

void cInfiniteRotaryWidget::SetImages(const sRotaryImages* images, bool resizeToImage)
{
    mImages = images;
    if (mImages && resizeToImage) {
        setFixedSize(mImages->mNormalBackground.size());
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }
    connect(this, &cInfiniteRotaryWidget::RequestPixmapUpdate, this, &cInfiniteRotaryWidget::CreateRotary,
            Qt::UniqueConnection);
    emit RequestPixmapUpdate();
}

QPixmap cInfiniteRotaryWidget::RenderBase(const QImage& image) const
{
    QPixmap pixmap(size().expandedTo(QSize(1, 1)));
    pixmap.fill(Qt::transparent);
    if (!image.isNull()) {
        QPainter painter(&pixmap);
        cDrawingUtility::SetHighQualityRenderHints(&painter);
        const int x = image.width() < width() ? (width() - image.width()) / 2 : 0;
        const int y = image.height() < height() ? (height() - image.height()) / 2 : 0;
        painter.drawImage(x, y, image);
    }
    return pixmap;
}

void cInfiniteRotaryWidget::CreateRotary()
{
    if (!mImages)
        return;
    auto pixmaps = std::make_unique<sBasePixmaps>();
    pixmaps->mOff = RenderBase(mImages->mNormalBackground);
    pixmaps->mOn = RenderBase(mImages->mConnectedBackground);
    pixmaps->mDisabled = RenderBase(mImages->mDisabledBackground);
    mBasePixmaps = std::move(pixmaps);

    mRadius = std::floor(mImages->mPointer.width() * 0.5f);
    mDiameter = 2.0f * mRadius;
    mKnobX = mImages->mPointerLeft;
    mKnobY = mImages->mPointerTop;

    // A new record or size turns the knob afresh at the next paint.
    mTurnedKnobValid.store(false);
    const int side = int(mDiameter);
    if (side <= 0) {
        mKnobPixmap = QPixmap();
        return;
    }
    mKnobPixmap = QPixmap(side, side);
    mKnobPixmap.fill(Qt::transparent);
    QPainter painter(&mKnobPixmap);
    cDrawingUtility::SetHighQualityRenderHints(&painter);
    painter.translate(mRadius, mRadius);
    painter.rotate(qreal(mImages->mRestRotation) - 45.0);
    painter.translate(-mRadius, -mRadius);
    painter.drawImage(0, 0, mImages->mPointer);
}

void cInfiniteRotaryWidget::RenderTurnedKnob()
{
    const int side = std::max(int(mDiameter), 1);
    mTurnedKnobPixmap = QPixmap(side, side);
    mTurnedKnobPixmap.fill(Qt::transparent);
    if (mKnobPixmap.isNull())
        return;
    mTurnedKnobValid.store(true);
    QPainter painter(&mTurnedKnobPixmap);
    cDrawingUtility::SetHighQualityRenderHints(&painter);
    painter.translate(mRadius, mRadius);
    painter.rotate(mAngle.load());
    painter.translate(-mRadius, -mRadius);
    painter.drawPixmap(0, 0, mKnobPixmap);
}

void cInfiniteRotaryWidget::ApplyDelta(SWORD steps)
{
    const int stepSize = mImages ? int(mImages->mStepSize) : 0;
    int angle = mAngle.load() + int(steps) * stepSize;
    angle %= 360;
    if (angle < 0)
        angle += 360;
    if (angle != mAngle.load()) {
        mAngle.store(angle);
        mTurnedKnobValid.store(false);
        UpdateLater(this);
        emit PositionChanged(float(angle));
    }
    QList<cDeltaChangeListener*> listeners;
    {
        QMutexLocker locker(&mListenersMutex);
        listeners = mDeltaListeners;
    }
    for (cDeltaChangeListener* listener : listeners)
        listener->DeltaChanged(this, steps);
}

void cInfiniteRotaryWidget::AddDeltaListener(cDeltaChangeListener* listener)
{
    QMutexLocker locker(&mListenersMutex);
    if (listener && !mDeltaListeners.contains(listener))
        mDeltaListeners.append(listener);
}

void cInfiniteRotaryWidget::RemoveDeltaListener(cDeltaChangeListener* listener)
{
    QMutexLocker locker(&mListenersMutex);
    mDeltaListeners.removeAll(listener);
}

int cInfiniteRotaryWidget::GetNumberOfDeltaListeners() const
{
    QMutexLocker locker(&mListenersMutex);
    return int(mDeltaListeners.size());
}

void cInfiniteRotaryWidget::SetExternalControlDisabled(bool disabled)
{
    mExternalControlDisabled = disabled;
    if (disabled && mExternalControlConnected.load())
        emit DisconnectionRequested();
}

void cInfiniteRotaryWidget::RequestToggleConnection()
{
    if (mExternalControlEnabled && !mExternalControlDisabled)
        emit ToggleConnection();
}

void cInfiniteRotaryWidget::RequestConnection()
{
    if (mExternalControlEnabled && !mExternalControlDisabled)
        emit ConnectionRequested();
}

void cInfiniteRotaryWidget::RequestDisconnection()
{
    emit DisconnectionRequested();
}

void cInfiniteRotaryWidget::ConnectedToExternalControl()
{
    if (mExternalControlConnected.exchange(true))
        return;
    UpdateLater(this);
    emit ConnectionChanged(true);
}

void cInfiniteRotaryWidget::DisconnectedFromExternalControl()
{
    if (!mExternalControlConnected.exchange(false))
        return;
    UpdateLater(this);
    emit ConnectionChanged(false);
}

QSize cInfiniteRotaryWidget::sizeHint() const
{
    return minimumSizeHint();
}

QSize cInfiniteRotaryWidget::minimumSizeHint() const
{
    return QSize(15, 15);
}

void cInfiniteRotaryWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    mPressCursorPosition = QCursor::pos();
    setCursor(Qt::BlankCursor);
    mLastMousePosition = event->position().toPoint();
    mDragging.store(!mMouseDragDisabled.load());
    RequestToggleConnection();
}

void cInfiniteRotaryWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton) || !mDragging.load())
        return;
    const QPoint position = event->position().toPoint();
    const SWORD steps = SWORD(SWORD(position.x() - mLastMousePosition.x()) - SWORD(position.y() - mLastMousePosition.y()));
    mLastMousePosition = position;
    mPendingDelta.store(steps);
    ApplyDelta(steps);
}

void cInfiniteRotaryWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    QCursor::setPos(mPressCursorPosition);
    unsetCursor();
    mDragging.store(false);
}

void cInfiniteRotaryWidget::paintEvent(QPaintEvent*)
{
    if (!mTurnedKnobValid.load())
        RenderTurnedKnob();
    if (!mImages)
        return;
    if (!mBasePixmaps)
        CreateRotary();
    QPainter painter(this);
    cDrawingUtility::SetHighQualityRenderHints(&painter);
    if (!isEnabled()) {
        if (!mBasePixmaps->mOff.isNull())
            painter.drawPixmap(0, 0, mBasePixmaps->mOff);
        if (!mBasePixmaps->mDisabled.isNull())
            painter.drawPixmap(0, 0, mBasePixmaps->mDisabled);
        return;
    }
    const QPixmap& base = mExternalControlConnected.load() ? mBasePixmaps->mOn : mBasePixmaps->mOff;
    if (!base.isNull())
        painter.drawPixmap(0, 0, base);
    if (!mTurnedKnobPixmap.isNull())
        painter.drawPixmap(int(mKnobX), int(mKnobY), mTurnedKnobPixmap);
}

void cInfiniteRotaryWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (!mImages)
        ComputeGeometryWithoutImages();
    CreateRotary();
}
