/*
 * Draws two small level bars by covering the widget with an unlit and a lit picture of the same
 * scale, split at the lit height. A new level passes through mLevel, UpdateLitHeight turns the
 * result into a number of rows and posts a repaint of the rows that changed, and paintEvent reads
 * the stored height. The subclasses choose the displayed level, and the threshold meter adds a
 * frame and arrows. Geometry has to run before a height is computed, since it sets the pixels per
 * unit.
 */
#include "ui/meters/fxthresholdmeterwidget.h"

#include "net/core/errorreport.h"
#include "ui/constants/graphicstypes.h"
#include "ui/graphics/graphicsfactory.h"
#include "ui/utility/widgetutility.h"

#include <QPainter>
#include <cmath>
#include <cstdlib>

// ---------------------------------------------------------------------------------------------
// Shared part

cFXThresholdMeterBase::cFXThresholdMeterBase(const char* name, GAIN minLevel, GAIN maxLevel, QSize size,
                                             int widgetType, QWidget* parent)
    : QWidget(parent)
    , mMaxLevel(maxLevel)
    , mMinLevel(minLevel)
    , mWidgetType(widgetType)
{
    resize(size);
    setAttribute(Qt::WA_OpaquePaintEvent);
    if (minLevel == maxLevel)
        VX_REPORT_ERROR("Meter %s: empty scale %d to %d refused", name, minLevel, maxLevel);
    CreateNetObject(name);
    setObjectName(QString::fromLatin1(name));
}

cFXThresholdMeterBase::~cFXThresholdMeterBase()
{
    DestroyAudioObject();
}

void cFXThresholdMeterBase::NewMeterValue(GAIN level)
{
    mLevel.Apply(level);
    UpdateLitHeight();
}

void cFXThresholdMeterBase::Link(const char* objectName, cParameterMethod parameterMethod, UBYTE flag)
{
    AddLevelLink(objectName, parameterMethod, flag);
    if (flag != 0)
        ResetLevel();
    mUnlinked.store(flag != 0);
    UpdateLater(this);
}

void cFXThresholdMeterBase::ResetLevel()
{
    mLevel.Reset(kMeterMinusInfinity);
    UpdateLitHeight();
}

// Levels at or beyond an end of the scale give no rows or all of them. For a scale of -4608 to 0
// and a height of 73, a level of -2304 gives 2304 * 73 / 4608 = 36.5, cut to 36 lit rows.
void cFXThresholdMeterBase::UpdateLitHeight()
{
    const int h = height();
    const int d = DisplayedLevel(mLevel.Get());
    int lit;
    if (mMinLevel == mMaxLevel || d <= mMinLevel)
        lit = 0;
    else if (d >= mMaxLevel)
        lit = h;
    else
        lit = std::clamp(int(float(d - mMinLevel) * mPixelsPerUnit), 0, h);
    // The exchange hands back the height being replaced, so an unchanged height posts no repaint.
    const int old = mLitHeight.exchange(lit);
    if (old == lit)
        return;
    const int hi = std::max(old, lit);
    const int lo = std::min(old, lit);
    const QRect columns = LevelColumns();
    // Both corners are inclusive: going from 36 to 40 lit rows at height 73 repaints rows 33 to
    // 37.
    UpdateRectLater(this, QRect(QPoint(columns.left(), h - hi), QPoint(columns.right(), h - lo)));
}

void cFXThresholdMeterBase::Geometry()
{
    const int span = std::abs(int(mMaxLevel) - int(mMinLevel));
    mPixelsPerUnit = span == 0 ? 0.0f : float(height()) / float(span);
    const GAIN low = GAIN(mMinLevel + 4608);
    const GAIN high = GAIN(mMaxLevel + 4608);
    cGraphicsFactory* factory = cGraphicsFactory::Instance();
    mUnlitPixmap = factory->GetMeterGradient(size(), low, high, eWidgetType(mWidgetType), GRAPHICS_UNLIT);
    mLitPixmap = factory->GetMeterGradient(size(), low, high, eWidgetType(mWidgetType), GRAPHICS_LIT);
    // Runs after both pictures are fetched, because the threshold meter draws its frame into them.
    UpdateGeometry();
    UpdateLater(this);
}

void cFXThresholdMeterBase::resizeEvent(QResizeEvent*)
{
    Geometry();
    UpdateLitHeight();
}

void cFXThresholdMeterBase::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const int w = width();
    const int h = height();
    if (mUnlinked.load()) {
        painter.drawPixmap(0, 0, mUnlitPixmap);
    } else {
        // Read once for both halves: with two reads, a level stored in between could leave a gap
        // or an overlap at the split.
        const int lit = mLitHeight.load();
        painter.drawPixmap(QRect(0, 0, w, h - lit), mUnlitPixmap, QRect(0, 0, w, h - lit));
        painter.drawPixmap(QRect(0, h - lit, w, lit), mLitPixmap, QRect(0, h - lit, w, lit));
    }
    PaintOverlay(painter);
}

// ---------------------------------------------------------------------------------------------
// Threshold meter

cFXThresholdMeterWidget::cFXThresholdMeterWidget(const char* name, GAIN minLevel, GAIN maxLevel, QWidget* parent)
    : cFXThresholdMeterBase(name, minLevel, maxLevel, QSize(15, 73), BAND_METER, parent)
{
    // Called here and not in the base constructor, where the virtual calls to UpdateGeometry and
    // DisplayedLevel would not reach this class.
    Geometry();
    ResetLevel();
}

cFXThresholdMeterWidget::~cFXThresholdMeterWidget() = default;

void cFXThresholdMeterWidget::UpdateGeometry()
{
    const int span = std::abs(int(mMaxLevel) - int(mMinLevel));
    mMarkerY = span == 0 ? 0 : int((int(mMaxLevel) - int(mThreshold.load())) * height() / span);
    const int c = width() / 2;
    mMarkerLeftX = std::max(c - 2, 0);
    mMarkerRightX = std::min(c + 2, width());
    if (!mUnlitPixmap.isNull())
        DrawFrame(mUnlitPixmap);
    if (!mLitPixmap.isNull())
        DrawFrame(mLitPixmap);
}

// Nests three one-pixel rings, grey outside, then white, then black. The horizontal lines take the
// corners and the vertical ones stop one pixel short of them.
void cFXThresholdMeterWidget::DrawFrame(QPixmap& pixmap) const
{
    const int w = pixmap.width();
    const int h = pixmap.height();
    QPainter painter(&pixmap);
    const QColor colours[3] = { QColor(153, 153, 153), QColor(255, 255, 255), QColor(0, 0, 0) };
    for (int ring = 0; ring < 3; ++ring) {
        painter.setPen(colours[ring]);
        const int a = ring;
        painter.drawLine(a, a, w - 1 - a, a);
        painter.drawLine(a, a + 1, a, h - 2 - a);
        painter.drawLine(w - 1 - a, a + 1, w - 1 - a, h - 2 - a);
        painter.drawLine(a, h - 1 - a, w - 1 - a, h - 1 - a);
    }
}

void cFXThresholdMeterWidget::SetThreshold(GAIN value)
{
    const GAIN t = GAIN(value - kThresholdOffset);
    if (mThreshold.exchange(t) == t)
        return;
    const int old = mMarkerY;
    mMarkerY = int(float(int(mMaxLevel) - int(t)) * mPixelsPerUnit);
    // The arrows reach four rows either side of the marker, so the band covers the old and new
    // positions widened by four; a narrower one would leave parts of the old arrows behind.
    UpdateRectLater(this, QRect(QPoint(0, std::min(old, mMarkerY) - 4), QPoint(width() - 1, std::max(old, mMarkerY) + 4)));
}

// At width 15 the tips lie at columns 5 and 9, and l + r = 14 is the last column, so the right
// arrow mirrors the left. Each row away from the marker moves the black outline one column towards
// the edge, and the white fill stays behind it. Row k = 0 is drawn once, as y - k and y + k
// coincide there.
void cFXThresholdMeterWidget::PaintOverlay(QPainter& painter)
{
    const int y = mMarkerY;
    const int l = mMarkerLeftX;
    const int r = mMarkerRightX;
    const auto line = [&painter](int row, int from, int to) {
        if (to >= from)
            painter.drawLine(from, row, to, row);
    };
    painter.setPen(QColor(0, 0, 0));
    for (int k = 0; k <= 4; ++k) {
        for (int row : { y - k, y + k }) {
            if (k < 4) {
                line(row, l - 1 - k, l - k);
                line(row, r + k, r + 1 + k);
            } else {
                line(row, 0, l - 4);
                line(row, r + 4, l + r);
            }
            if (k == 0)
                break;
        }
    }
    painter.setPen(QColor(255, 255, 255));
    for (int k = 0; k <= 3; ++k) {
        for (int row : { y - k, y + k }) {
            line(row, 0, l - 2 - k);
            line(row, r + 2 + k, l + r);
            if (k == 0)
                break;
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Focused meter

cFXThresholdFocusedMeterWidget::cFXThresholdFocusedMeterWidget(const char* name, GAIN minLevel, GAIN maxLevel,
                                                               QWidget* parent)
    : cFXThresholdMeterBase(name, minLevel, maxLevel, QSize(4, 34), BAND_METER_ZERO_DB, parent)
{
    Geometry();
    ResetLevel();
}

cFXThresholdFocusedMeterWidget::~cFXThresholdFocusedMeterWidget() = default;

void cFXThresholdFocusedMeterWidget::SetThreshold(GAIN value)
{
    if (mThreshold.exchange(value) == value)
        return;
    // The bar shows the level less the threshold, so a new threshold moves it even while the level
    // stands still.
    UpdateLitHeight();
}
