#include "editor/surfacecontrols/editorfaderstyles.h"

#include "editor/surfacecontrols/simsurfaceimages.h"
#include "model/surface/faderlaw.h"
#include "net/core/convert.h"
#include "net/core/errorreport.h"
#include "ui/constants/fonts.h"
#include "ui/widgets/faderlawscale.h"
#include "ui/widgets/faderwidget.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>

namespace {

// x + 0.5 truncated toward zero.
int RoundHalfUp(double x)
{
    return static_cast<int>(x + 0.5);
}

QPen ScalePen(const QColor& colour)
{
    return QPen(colour, 1.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

} // namespace

void cEditorFaderStyles::ApplyTo(cFaderWidget* fader, eEditorFaderStyle style)
{
    if (fader == nullptr)
        return;
    if (auto* styles = dynamic_cast<cEditorFaderStyles*>(fader->GetImageData()))
        styles->SetStyleIfChanged(style);
    else
        new cEditorFaderStyles(fader, style);
}

cEditorFaderStyles::cEditorFaderStyles(cFaderWidget* fader, eEditorFaderStyle style)
{
    if (fader != nullptr)
        fader->SetImageData(this);
    SetStyle(style);
}

cEditorFaderStyles::~cEditorFaderStyles() = default;

void cEditorFaderStyles::SetStyleIfChanged(eEditorFaderStyle style)
{
    if (style != mStyle)
        SetStyle(style);
}

void cEditorFaderStyles::SetStyle(eEditorFaderStyle style)
{
    mStyle = style;
    if (style != EDITOR_FADER_STYLE_SURFACE) {
        VX_REPORT_ERROR("Unknown editor fader style");
        return;
    }
    mClipBackgroundAtCap = false;
    mKnob = cSimSurfaceImages::Instance()->GetFaderKnob();
    if (mFaderWidget == nullptr)
        return;
    mFaderWidget->SetTravelGeometry(static_cast<UBYTE>(std::min(mKnob.height(), 255)), 0, 0, 0);
    // The scale depends on the knob as well; the fader builds it only on a resize.
    CreateScale();
    mFaderWidget->RequestRedraw();
}

bool cEditorFaderStyles::HasArea() const
{
    return mFaderWidget != nullptr && mFaderWidget->width() > 0 && mFaderWidget->height() > 0;
}

double cEditorFaderStyles::MarkHeight(int position, int height, int knobHeight)
{
    const double top = knobHeight * 0.5 + 0.5 - 1.0;
    const double travel = height - (knobHeight * 0.5 + 0.5) - top;
    return top + travel * (1.0 - position / 255.0);
}

double cEditorFaderStyles::OffMarkHeight(int height, int knobHeight)
{
    return MarkHeight(0, height, knobHeight);
}

void cEditorFaderStyles::CreateScale()
{
    if (!HasArea())
        return;
    const int height = mFaderWidget->height();
    const int knobHeight = mKnob.height();
    const QString layout = QStringLiteral("surface knob %1").arg(knobHeight);
    mScale = cFaderLawScale::DrawShared(layout, mFaderWidget->width(), height,
                                        [&](int position) { return MarkHeight(position, height, knobHeight); });
}

// The cap and the track are the same pictures for every fader of a bank (one width, height and
// knob): drawn once and shared through the pixmap cache, as the scale is.
void cEditorFaderStyles::CreateFader()
{
    if (!HasArea())
        return;
    const int width = mFaderWidget->width();
    const QString key = QStringLiteral("vx.editorfader cap %1 knob %2").arg(width).arg(mKnob.cacheKey());
    if (QPixmapCache::find(key, &mFaderCap))
        return;
    QPixmap cap(width, std::max(mKnob.height(), 1));
    cap.fill(QColor(0, 0, 0, 0));
    QPainter painter(&cap);
    painter.drawPixmap(RoundHalfUp(width * 0.5 - mKnob.width() * 0.5), 0, mKnob);
    painter.end();
    mFaderCap = cap;
    QPixmapCache::insert(key, cap);
}

void cEditorFaderStyles::CreateBackground()
{
    if (!HasArea())
        return;
    const int width = mFaderWidget->width();
    const int height = mFaderWidget->height();
    const QString key = QStringLiteral("vx.editorfader track %1x%2 knob %3").arg(width).arg(height).arg(mKnob.height());
    if (QPixmapCache::find(key, &mBackground))
        return;
    QPixmap track(width, height);
    track.fill(QColor(0, 0, 0, 0));
    const int slotHeight = height - RoundHalfUp(mKnob.height() * 0.5);
    QPainter painter(&track);
    painter.setPen(ScalePen(QColor(60, 60, 60)));
    painter.setBrush(QColor(0, 0, 0, 255));
    painter.drawRect(QRect(RoundHalfUp((width - 6) * 0.5), RoundHalfUp((height - slotHeight) * 0.5), 5, slotHeight));
    painter.end();
    mBackground = track;
    QPixmapCache::insert(key, track);
}
