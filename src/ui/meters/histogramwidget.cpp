/*
 * Turns levels into column heights and paints them as a curve over two ready-made pictures.
 * NewMeterValue converts a level with ColumnForLevel and appends it to the inner widget's ring;
 * the inner paintEvent copies the ring and clips the lit picture to the area above the curve.
 * Setup has to come first, because Layout derives the scale from its range, and Link and painting
 * refuse to work without it. LinkToMeterPoint also replaces the ring with the repeater's cached
 * levels, converted on the same scale.
 */
#include "ui/meters/histogramwidget.h"

#include "net/records/meteringutility.h"
#include "console/metering/ostranemeteringrepeater.h"
#include "net/core/errorreport.h"
#include "net/core/registryrouter.h"
#include "ui/constants/graphicstypes.h"
#include "ui/graphics/graphicsfactory.h"
#include "ui/utility/drawingutility.h"
#include "ui/utility/widgetutility.h"

#include <QMutexLocker>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cstdlib>

void cHistogramHistory::Append(UWORD value)
{
    // The index moves before the write, so the first value lands in slot 1, where mOldest starts.
    // The 300th value goes to slot 0 and fills the ring; the 301st overwrites slot 1 and pushes
    // mOldest to 2.
    mNewest = UWORD((mNewest + 1) % kCapacity);
    mValues[mNewest] = value;
    if (mCount == kCapacity)
        mOldest = UWORD((mOldest + 1) % kCapacity);
    else
        ++mCount;
}

void cHistogramHistory::Clear()
{
    // mOldest must be one slot ahead of mNewest here, because Append advances before it writes.
    mOldest = 1;
    mNewest = 0;
    mCount = 0;
}

std::vector<UWORD> cHistogramHistory::Values() const
{
    std::vector<UWORD> values;
    values.reserve(mCount);
    for (UWORD i = 0; i < mCount; ++i)
        values.push_back(mValues[(mOldest + i) % kCapacity]);
    return values;
}

cInnerHistogramWidget::cInnerHistogramWidget(QWidget* parent)
    : cBasicMeterWidget(parent)
{
}

void cInnerHistogramWidget::Append(UWORD value)
{
    // The ring has no lock of its own, so its indices and count are changed under this one.
    QMutexLocker locker(&mHistoryLock);
    mHistory.Append(value);
}

void cInnerHistogramWidget::Replace(const std::vector<UWORD>& values)
{
    // Clearing and refilling under one lock keeps a paint from seeing a half-filled ring. Given
    // more than 300 values, the ring keeps the last 300.
    QMutexLocker locker(&mHistoryLock);
    mHistory.Clear();
    for (UWORD value : values)
        mHistory.Append(value);
}

std::vector<UWORD> cInnerHistogramWidget::Values() const
{
    QMutexLocker locker(&mHistoryLock);
    return mHistory.Values();
}

void cInnerHistogramWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    cDrawingUtility::SetHighQualityRenderHints(&painter);
    painter.drawPixmap(0, 0, mUnlitPixmap);
    if (mShowUnlitOnly.load())
        return;
    // Works on a copy, so the history lock is not held while drawing and a new level need not wait
    // for the paint.
    const std::vector<UWORD> values = Values();
    const int w = width();
    QPainterPath path;
    path.moveTo(0, 0);
    path.lineTo(w, 0);
    // Walks from the newest value at the right edge, one pixel per value, and stops at the left
    // edge or when the history runs out.
    int x = w;
    for (auto it = values.rbegin(); it != values.rend() && x >= 0; ++it, --x)
        path.lineTo(x, *it);
    path.lineTo(0, 0);
    path.closeSubpath();
    painter.setClipPath(path);
    painter.drawPixmap(0, 0, mLitPixmap);
}

cHistogramWidget::cHistogramWidget(QWidget* parent)
    : QWidget(parent)
    , mInner(new cInnerHistogramWidget(this))
{
    resize(230, 45);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    mInner->setGeometry(1, 1, 228, 43);
    mBarLength = mInner->GetMaxPixels();
    // NewMeterState emits this signal on the message pump. Qt's automatic connection then queues
    // the slot to the thread this widget lives in, which is where pixmaps have to be made.
    connect(this, &cHistogramWidget::RequestPixmapUpdate, this, &cHistogramWidget::UpdatePixmaps);
}

cHistogramWidget::~cHistogramWidget()
{
    DestroyAudioObject();
}

// Works once per widget. The two limits must differ, since Layout divides by their distance, and
// they must be stored before Layout runs.
void cHistogramWidget::Setup(const char* name, GAIN minimum, GAIN maximum)
{
    if (mSetUp) {
        VX_REPORT_ERROR("Trying to setup %s on a previously set up cHistogramWidget!", name);
        return;
    }
    CreateNetObject(name);
    setObjectName(QString::fromLatin1(name));
    mMinimum = minimum;
    mMaximum = maximum;
    mSetUp = true;
    mInner->SetOpaquePaint();
    Layout();
}

void cHistogramWidget::Layout()
{
    // The corners are inclusive, which leaves a border of one pixel: a 230 by 45 widget gets an
    // inner area of 228 by 43.
    mInner->setGeometry(QRect(QPoint(1, 1), QPoint(width() - 2, height() - 2)));
    const int length = mInner->GetMaxPixels();
    mBarLength = length;
    mScale = float(length) / float(std::abs(int(mMaximum) - int(mMinimum)));
    UpdatePixmaps();
}

// Heights count down from the top, so the maximum gives 0 and the minimum the full length. With a
// range of -20 to 0 dB (256 units per dB) and a length of 40, a level of -5 dB is 3840 units above
// the minimum; times 40/5120 that is 30, and the column is 10.
UWORD cHistogramWidget::ColumnForLevel(GAIN level) const
{
    const int length = mBarLength.load();
    if (level <= mMinimum)
        return UWORD(length);
    if (level >= mMaximum)
        return 0;
    const int t = int(double(int(level) - int(mMinimum)) * double(mScale.load()));
    if (t < 0)
        return UWORD(length);
    // Length and scale are loaded separately, so the product is capped to keep the subtraction
    // from going below zero.
    return UWORD(length - std::min(t, length));
}

void cHistogramWidget::NewMeterValue(GAIN level)
{
    mInner->Append(ColumnForLevel(level));
    UpdateLater(mInner);
}

void cHistogramWidget::NewMeterState(bool state)
{
    // Stored before the signal, because UpdatePixmaps reads it to pick the picture type.
    mState = state;
    emit RequestPixmapUpdate();
}

void cHistogramWidget::UpdatePixmaps()
{
    const auto type = static_cast<eWidgetType>(mState.load() ? 12 : 11);
    cGraphicsFactory* factory = cGraphicsFactory::Instance();
    mBackground = factory->GetMeterBorderedBackground(size(), type);
    mInner->mLitPixmap = factory->GetScaledMeter(mInner->size(), mMinimum, mMaximum, type, GRAPHICS_SCALED_LIT);
    mInner->mUnlitPixmap = factory->GetScaledMeter(mInner->size(), mMinimum, mMaximum, type, GRAPHICS_SCALED_UNLIT);
    UpdateLater(mInner);
    UpdateLater(this);
}

void cHistogramWidget::Link(const char* objectName, cParameterMethod method, UBYTE remove)
{
    if (!mSetUp) {
        VX_REPORT_ERROR("Don't attempt to Link() before Setup()");
        return;
    }
    AddLevelLink(objectName, method, remove);
    mInner->mShowUnlitOnly = remove != 0;
    UpdateLater(mInner);
}

void cHistogramWidget::LinkToMeterPoint(const sMeterPoint& point, UBYTE remove)
{
    const UWORD index = cMeteringUtility::GetParamPoint(point);
    cMeterWidgetBase::LinkToMeteringRepeater(cParameterMethod(index), remove);
    LoadHistory(index);
}

void cHistogramWidget::LoadHistory(UWORD point)
{
    // Copied out under the registry lock and converted after its release, which keeps the lock
    // short.
    cOstraneMeteringRepeater::sMeteringHistory history;
    {
        // The repeater is found by name, under the registry lock so it cannot go away meanwhile.
        cRegistryLocker locker;
        auto* repeater = dynamic_cast<cOstraneMeteringRepeater*>(
            GetRegistryRouter()->FindObject(cOstraneMeteringRepeater::kObjectName));
        if (!repeater)
            return;
        history = repeater->GetMeteringCache(point);
    }
    std::vector<UWORD> columns;
    // The order is kept, so the cached levels have to come oldest first for the newest to end up
    // at the right edge.
    for (GAIN level : history.Values())
        columns.push_back(ColumnForLevel(level));
    mInner->Replace(columns);
    UpdateLater(mInner);
}

void cHistogramWidget::paintEvent(QPaintEvent*)
{
    if (!mSetUp)
        return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, mBackground);
}

void cHistogramWidget::resizeEvent(QResizeEvent*)
{
    // Before Setup both limits are 0 and Layout would divide by zero.
    if (mSetUp)
        Layout();
}
