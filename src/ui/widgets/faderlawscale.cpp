/*
 * Draws ticks and labels into a transparent pixmap, at heights given by a caller's function from
 * fader-law positions. CreateScale supplies MarkHeight as that function and writes the insets and
 * cap size into the layout text. That text and the picture size form the cache key, so whatever
 * else MarkHeight comes to depend on must go into the text too, or faders that differ would share
 * one picture.
 */
#include "ui/widgets/faderlawscale.h"

#include "model/surface/faderlaw.h"
#include "net/core/convert.h"
#include "ui/constants/fonts.h"
#include "ui/utility/drawingutility.h"
#include "ui/widgets/faderwidget.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace {

// Tick ends around the slot, from the fader's middle (for a fader 40 pixels wide: 14, 25 and 31).
constexpr int kLeftStrokeEndFromMiddle = -6;
constexpr int kRightStrokeStartFromMiddle = 5;
constexpr int kRightStrokeEndFromMiddle = 11;
constexpr int kOffTickStart = 11;

QPen ScalePen(const QColor& colour)
{
    return QPen(colour, 1.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

} // namespace

// Gains are in 1/256 dB: 0x0A00 is 2560, or +10 dB. Two-digit labels have ticks from 11, clear of
// the label box that spans 2 to 10; one-digit labels leave room to start at 7.
const cFaderLawScale::sMark cFaderLawScale::kMarks[kNumberOfMarks] = {
    { 0x0A00, 11, "10" },  { 0x0500, 7, "5" },    { 0, 7, "0" },        { -0x0500, 7, "5" },
    { -0x0A00, 11, "10" }, { -0x1400, 11, "20" }, { -0x1E00, 11, "30" }, { -0x2800, 11, "40" },
};

int cFaderLawScale::PositionOfGain(SWORD gain)
{
    return cFaderLaw::PositionOfGain(SWORDToUWORD(gain));
}

QPixmap cFaderLawScale::Draw(int width, int height, const std::function<double(int position)>& heightOf)
{
    QPixmap scale(width, height);
    scale.fill(QColor(0, 0, 0, 0));
    const int middle = width / 2;
    const int leftEnd = middle + kLeftStrokeEndFromMiddle;
    QPainterPath ticks;
    auto addTick = [&](double y, int start) {
        // Shifting by the middle keeps tick lengths the same at any width: at 60 wide the middle
        // is 30, and a start of 11 becomes 21 with the left end at 24.
        ticks.moveTo(start + middle - 20, y); // the starts are given for a fader 40 wide
        ticks.lineTo(leftEnd, y);
        ticks.moveTo(middle + kRightStrokeStartFromMiddle, y);
        ticks.lineTo(middle + kRightStrokeEndFromMiddle, y);
    };
    double markHeights[kNumberOfMarks];
    for (int i = 0; i < kNumberOfMarks; ++i) {
        markHeights[i] = heightOf(PositionOfGain(kMarks[i].mGain));
        addTick(markHeights[i], kMarks[i].mTickStart);
    }
    // Off is position 0 itself and not a gain, so it has no entry in kMarks.
    const double offHeight = heightOf(0);
    addTick(offHeight, kOffTickStart);

    QPainter painter(&scale);
    painter.setPen(ScalePen(QColor(145, 145, 145)));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(ticks);
    const int flags = Qt::AlignLeft | Qt::AlignVCenter;
    painter.setFont(FD_SWIS_CN_6_BOLD.GetFont());
    for (int i = 0; i < kNumberOfMarks; ++i)
        painter.drawText(QRectF(2, markHeights[i] - 4, 8, 8), flags, QString::fromLatin1(kMarks[i].mLabel));
    painter.setFont(FD_SWIS_CN_8_BOLD.GetFont());
    // U+221E is the infinity sign, the label of the off mark.
    painter.drawText(QRectF(2, offHeight - 4, 8, 8), flags, QString(QChar(0x221E)));
    painter.end();
    return scale;
}

QPixmap cFaderLawScale::DrawShared(const QString& layout, int width, int height,
                                   const std::function<double(int position)>& heightOf)
{
    // The layout goes in last, so that a percent sign with a number in it is not taken as a place
    // marker by a later arg.
    return cDrawingUtility::SharedPicture(QStringLiteral("vx.faderlawscale %1x%2 %3").arg(width).arg(height).arg(layout),
                                          [&] { return Draw(width, height, heightOf); });
}

double cFaderLawScaleData::MarkHeight(const cFaderWidget* fader, int position)
{
    // From the fader's size: a resize builds the scale before the fader takes its new travel.
    const int travel = std::max(0, fader->height() - fader->GetTopInset() - fader->GetBottomInset() - fader->GetCapSize());
    // Heights grow downwards: with height 300, no insets and a cap of 40, the travel is 260, so
    // position 255 lies at 20 and position 0 at 280.
    return fader->GetTopInset() + fader->GetCapSize() * 0.5 + travel * (1.0 - position / 255.0);
}

void cFaderLawScaleData::CreateScale()
{
    // Without a fader or with an empty size the previous scale is kept.
    if (mFaderWidget == nullptr || mFaderWidget->width() <= 0 || mFaderWidget->height() <= 0)
        return;
    const cFaderWidget* fader = mFaderWidget;
    const QString layout = QStringLiteral("insets %1 %2 cap %3")
                               .arg(fader->GetTopInset())
                               .arg(fader->GetBottomInset())
                               .arg(fader->GetCapSize());
    mScale = cFaderLawScale::DrawShared(layout, fader->width(), fader->height(),
                                        [fader](int position) { return MarkHeight(fader, position); });
}
