/*
 * Narrows a label font by horizontal stretch until its widest text fits a given room, and keeps
 * the styles that carry the narrowed font. The stretch is first estimated from the measured width,
 * then lowered step by step while the text is still too wide. The style keeper holds two
 * generations, so style pointers handed out before a fit outlive that fit but not the next one
 * that replaces them.
 */
#include "ui/constants/fittedfont.h"

#include <QFontMetrics>
#include <algorithm>

namespace {

// An empty list measures 0, which the caller takes as fitting.
int WidestText(const QFont& font, const QStringList& texts, const QPaintDevice* device)
{
    const QFontMetrics metrics = device ? QFontMetrics(font, device) : QFontMetrics(font);
    int widest = 0;
    for (const QString& text : texts)
        widest = std::max(widest, metrics.horizontalAdvance(text));
    return widest;
}

} // namespace

QFont FontNarrowedToFit(const QFont& font, const QStringList& texts, int room, int narrowestPercent,
                        const QPaintDevice* device)
{
    const int width = WidestText(font, texts, device);
    // Past this guard width > room > 0, so the division below cannot be by zero.
    if (width <= room || room <= 0)
        return font;
    // An unset stretch is 0 and counts as 100 percent.
    const int full = font.stretch() > 0 ? font.stretch() : 100;
    const int narrowest = std::max(1, full * narrowestPercent / 100);
    // Room 80 for a width of 120 at full 100 gives 66, above the floor of 50. The 64-bit product
    // cannot overflow.
    int stretch = std::clamp(int(qint64(full) * room / width), narrowest, full);
    QFont narrowed = font;
    narrowed.setStretch(stretch);
    // Glyph widths do not shrink exactly in proportion to the stretch, so the estimate is measured
    // again and lowered by one percent at a time, down to the floor at most.
    while (stretch > narrowest && WidestText(narrowed, texts, device) > room)
        narrowed.setStretch(--stretch);
    return narrowed;
}

void cFittedLabelStyles::Fit(std::initializer_list<const sFontAndColour*> styles, const QStringList& texts, int room)
{
    const std::vector<const sFontAndColour*> from(styles);
    const bool given = !from.empty() && std::none_of(from.begin(), from.end(), [](const sFontAndColour* style) {
        return style == nullptr || style->mFontDescriptor == nullptr;
    });
    const QFont font = given ? from.front()->GetFont() : QFont();
    const QFont fitted = given ? FontNarrowedToFit(font, texts, room) : font;
    // A null style, a style without descriptor or an empty list ends here too, as if the texts
    // fitted.
    if (!given || fitted.stretch() == font.stretch()) {
        // The labels go back to their own styles; the narrowed ones stay until the next fit.
        if (mCurrent.mFont)
            mPrevious = std::move(mCurrent);
        mCurrent = {};
        return;
    }
    // The same styles at the same stretch keep their objects, so pointers already handed out stay
    // current.
    if (mCurrent.mFont && mCurrent.mStretch == fitted.stretch() && mCurrent.mFrom == from)
        return;
    sGeneration next;
    next.mStretch = fitted.stretch();
    next.mFont = std::make_unique<sFontDescriptor>(fitted);
    next.mFrom = from;
    // The styles point at the heap-allocated descriptor, whose address survives the move of the
    // generation into mCurrent. The colours are still the caller's.
    for (const sFontAndColour* style : from)
        next.mStyles.push_back(std::make_unique<sFontAndColour>(sFontAndColour { next.mFont.get(), style->mTextColour }));
    // This frees the generation before the current one; labels must have left its styles by now.
    mPrevious = std::move(mCurrent);
    mCurrent = std::move(next);
}

// Matches by address, not by value; mFrom and mStyles run in parallel, so the index found in one
// serves the other.
const sFontAndColour* cFittedLabelStyles::Style(const sFontAndColour* style) const
{
    for (std::size_t i = 0; i < mCurrent.mFrom.size(); ++i)
        if (mCurrent.mFrom[i] == style)
            return mCurrent.mStyles[i].get();
    return style;
}
