#include "editor/surfacecontrols/editorfaderstyles.h"

#include "editor/surfacecontrols/simsurfaceimages.h"
#include "model/surface/faderlaw.h"
#include "net/core/convert.h"
#include "net/core/errorreport.h"
#include "ui/constants/fonts.h"
#include "ui/utility/drawingutility.h"
#include "ui/widgets/faderlawscale.h"
#include "ui/widgets/faderwidget.h"

#include <QPainter>
#include <QPainterPath>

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
    // Every fader of one width shows the same knob: one picture for all of them.
    const QPixmap knob = mKnob;
    mFaderCap = cDrawingUtility::SharedPicture(
        QStringLiteral("vx.surfacefader cap %1 knob %2").arg(width).arg(knob.cacheKey()), [width, knob] {
            QPixmap cap(width, std::max(knob.height(), 1));
            cap.fill(QColor(0, 0, 0, 0));
            QPainter painter(&cap);
            painter.drawPixmap(RoundHalfUp(width * 0.5 - knob.width() * 0.5), 0, knob);
            painter.end();
            return cap;
        });
}

void cEditorFaderStyles::CreateBackground()
{
    if (!HasArea())
        return;
    const int width = mFaderWidget->width();
    const int height = mFaderWidget->height();
    const int slotHeight = height - RoundHalfUp(mKnob.height() * 0.5);
    // The slot depends on the size and the knob's height only: one picture for every such fader.
    mBackground = cDrawingUtility::SharedPicture(
        QStringLiteral("vx.surfacefader track %1x%2 slot %3").arg(width).arg(height).arg(slotHeight),
        [width, height, slotHeight] {
            QPixmap track(width, height);
            track.fill(QColor(0, 0, 0, 0));
            QPainter painter(&track);
            painter.setPen(ScalePen(QColor(60, 60, 60)));
            painter.setBrush(QColor(0, 0, 0, 255));
            painter.drawRect(
                QRect(RoundHalfUp((width - 6) * 0.5), RoundHalfUp((height - slotHeight) * 0.5), 5, slotHeight));
            painter.end();
            return track;
        });
}
