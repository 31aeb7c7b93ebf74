/*
 * Shows a level as one of a row of frames that brighten from unlit to fully lit. The frames are
 * blended once, when the set is built, so a reading costs an index calculation and, if the index
 * changed, a repaint. Setup, readings, unlinking and resizing change the level and frame under
 * mLevelMutex, while painting reads the frame index and link flag as atomics.
 */
#include "ui/meters/pulsingledwidget.h"

#include "net/core/errorreport.h"
#include "ui/utility/drawingutility.h"
#include "ui/utility/widgetutility.h"

#include <QMutexLocker>
#include <QPainter>
#include <algorithm>

namespace {

// The unlit picture with `over` painted over it at (0, 0).
QPixmap Overlaid(const QImage& unlit, const QImage& over)
{
    QImage canvas = unlit.copy();
    {
        // The inner scope ends the painter before the canvas is converted, so all drawing on it is
        // finished by then.
        QPainter painter(&canvas);
        cDrawingUtility::SetHighQualityRenderHints(&painter);
        painter.drawImage(0, 0, over);
    }
    return QPixmap::fromImage(canvas);
}

} // namespace

int sPulsingLEDImages::BlendAlpha(int frame, int frameCount)
{
    if (frameCount <= 0)
        return 255;
    // Squaring keeps the early frames dim and makes the later ones gain faster: frame 5 of 10 gets
    // 0.25 * 255 = 63, frame 8 gets 0.64 * 255 = 163.
    const double share = double(frame) / double(frameCount);
    return std::clamp(int(share * share * 255.0), 0, 255);
}

sPulsingLEDImages::sPulsingLEDImages(const QImage& unlit, const QImage& lit, UWORD frameCount)
    : mFrames(std::max<UWORD>(frameCount, 1))
    , mFrameCount(std::max<UWORD>(frameCount, 1))
{
    const int n = mFrameCount;
    mFrames[0] = QPixmap::fromImage(unlit);
    mFrames[n - 1] = Overlaid(unlit, lit);
    // The two ends are already in place, so 10 frames leave 1 to 8 to blend, and with 2 or fewer
    // the loop does not run. Each pass takes a fresh copy of the lit picture because setting the
    // alpha changes the image.
    for (int i = 1; i <= n - 2; ++i) {
        QImage blended = lit.copy();
        cDrawingUtility::SetOpaquePixelsAlpha(blended, UBYTE(BlendAlpha(i, n)));
        mFrames[i] = Overlaid(unlit, blended);
    }
}

sPulsingLEDImages::~sPulsingLEDImages() = default;

cPulsingLEDWidget::cPulsingLEDWidget(QWidget* parent)
    : QWidget(parent)
{
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
}

cPulsingLEDWidget::~cPulsingLEDWidget()
{
    DestroyAudioObject();
}

void cPulsingLEDWidget::Setup(const char* name, GAIN bottom, GAIN top, sPulsingLEDImages* frameSet, bool fixedSize)
{
    if (!frameSet) {
        VX_REPORT_ERROR("cPulsingLEDWidget %s: Setup without frames", name);
        return;
    }
    CreateNetObject(name);
    setObjectName(QString::fromLatin1(name));
    {
        QMutexLocker locker(&mLevelMutex);
        mBottom = bottom;
        mTop = top;
        mFrameSet = frameSet;
        mLevel.store(bottom);
        mFrame.store(0);
        // The width of one frame in level units: a range from -600 to 0 over 10 frames gives 60.
        mStep = double(int(top) - int(bottom)) / double(frameSet->mFrameCount);
    }
    // Outside the locked block, because fixing the size can call resizeEvent directly, and that
    // takes the same mutex.
    if (fixedSize) {
        setFixedSize(frameSet->mFrames[0].size());
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }
    UpdateLater(this);
}

void cPulsingLEDWidget::SelectFrameLocked(bool force)
{
    if (!mFrameSet)
        return;
    // std::clamp needs its lower bound not to exceed the upper one; the min() ensures this even
    // for a bottom above the top. The limited value is stored back, so mLevel stays inside the
    // range.
    const GAIN level = std::clamp<GAIN>(mLevel.load(), std::min(mBottom, mTop), mTop);
    mLevel.store(level);
    const int last = mFrameSet->mFrameCount - 1;
    int frame;
    if (level <= mBottom)
        frame = 0;
    else if (level == mTop)
        frame = last;
    else
        frame = mStep > 0 ? std::clamp(int(double(int(level) - int(mBottom)) / mStep), 0, last) : 0;
    if (!force && UWORD(frame) == mFrame.load())
        return;
    mFrame.store(UWORD(frame));
    UpdateLater(this);
}

void cPulsingLEDWidget::NewMeterValue(GAIN level)
{
    QMutexLocker locker(&mLevelMutex);
    mLevel.store(level);
    SelectFrameLocked(false);
}

void cPulsingLEDWidget::Link(const char* objectName, cParameterMethod parameterMethod, UBYTE remove)
{
    if (!mFrameSet) {
        VX_REPORT_ERROR("Don't attempt to Link() before Setup()");
        return;
    }
    AddLevelLink(objectName, parameterMethod, remove);
    if (remove != 0) {
        // Level and frame are reset under one lock, so a reading cannot slip in between and leave
        // them out of step.
        QMutexLocker locker(&mLevelMutex);
        mLevel.store(mBottom);
        mFrame.store(0);
    }
    mUnlinked.store(remove != 0);
    UpdateLater(this);
}

void cPulsingLEDWidget::paintEvent(QPaintEvent*)
{
    if (!mFrameSet)
        return;
    const QPixmap& picture = mFrameSet->mFrames[mUnlinked.load() ? 0 : mFrame.load()];
    QPainter painter(this);
    painter.drawPixmap(QPoint(0, 0), picture);
}

void cPulsingLEDWidget::resizeEvent(QResizeEvent*)
{
    QMutexLocker locker(&mLevelMutex);
    // Forced, so the widget is repainted at its new size even if the frame is the same. Before
    // Setup there is no frame set and the call does nothing.
    SelectFrameLocked(true);
}
