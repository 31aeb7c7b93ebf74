/*
 * Builds the QFont and the vertical metrics behind shared fonts and descriptors, each on first
 * request and once only. A descriptor asks its shared font, which asks the family's forced weight
 * and stretch, and then copies the result's main attributes into a QFont of its own. Measuring the
 * metrics in turn triggers the building of the font. The once-flags and the function-local static
 * let several threads make the first request together.
 */
#include "ui/constants/fontdescriptor.h"

#include "resources/artworkresources.h"

#include <QFontMetrics>
#include <QHash>

namespace {

// What the font table forces on the fonts of a family: a weight, a horizontal stretch or both.
struct sFamilyForcing
{
    // Either may be empty: a family can have one forced and not the other.
    std::optional<QFont::Weight> mWeight;
    std::optional<int> mStretch;
};

// The forcings of the font table by family, read once.
const QHash<QString, sFamilyForcing>& FontTableForcings()
{
    // The table is never changed after this initialiser, so pointers to its values stay valid for
    // the rest of the run.
    static const QHash<QString, sFamilyForcing> forcings = [] {
        QHash<QString, sFamilyForcing> table;
        for (const sArtworkFontSubstitute& substitute : ArtworkFontSubstitutes())
            if (substitute.mForcedWeight || substitute.mStretch)
                table.insert(substitute.mFamily, { substitute.mForcedWeight, substitute.mStretch });
        return table;
    }();
    return forcings;
}

// Null when nothing is forced on the family. The name must match exactly, including case.
const sFamilyForcing* FontTableForcing(const QString& family)
{
    const auto it = FontTableForcings().constFind(family);
    return it == FontTableForcings().constEnd() ? nullptr : &*it;
}

// A descriptor's own font: the source's family, point size, weight and stretch, italic unless the
// source is upright.
QFont DescriptorFontFrom(const QFont& source)
{
    // Only these attributes carry over; others, such as underline or letter spacing, are dropped.
    // An oblique source comes out italic.
    QFont font(source.family(), source.pointSize(), source.weight(), source.style() != QFont::StyleNormal);
    if (source.stretch() != QFont::AnyStretch)
        font.setStretch(source.stretch());
    return font;
}

} // namespace

std::optional<QFont::Weight> ForcedFontWeight(const QString& family)
{
    const sFamilyForcing* forcing = FontTableForcing(family);
    return forcing ? forcing->mWeight : std::nullopt;
}

std::optional<int> ForcedFontStretch(const QString& family)
{
    const sFamilyForcing* forcing = FontTableForcing(family);
    return forcing ? forcing->mStretch : std::nullopt;
}

QFont MakeSharedFamilyFont(const QString& family, int pointSize, QFont::Weight weight, bool italic)
{
    // A forced weight beats the one asked for, so a bold and a normal font of such a family get
    // the same weight.
    QFont font(family, pointSize, ForcedFontWeight(family).value_or(weight), italic);
    if (const std::optional<int> stretch = ForcedFontStretch(family))
        font.setStretch(*stretch);
    return font;
}

const QFont& cSharedFont::GetFont() const
{
    std::call_once(mBuilt, [this] { mFont.emplace(MakeSharedFamilyFont(mFamily, mPointSize, mWeight, mItalic)); });
    return *mFont;
}

sFontDescriptor::sFontDescriptor(const QFont& source)
{
    // Filled in advance, so GetFont finds the font present and never touches mSource, which stays
    // null here.
    mFont.emplace(DescriptorFontFrom(source));
}

const QFont& sFontDescriptor::GetFont() const
{
    std::call_once(mFontBuilt, [this] {
        if (mFont)
            return;
        mFont.emplace(DescriptorFontFrom(mSource->GetFont()));
    });
    return *mFont;
}

void sFontDescriptor::MeasureMetrics() const
{
    // Has a once-flag of its own because GetFont runs inside it and uses mFontBuilt; call_once on
    // the same flag from within would deadlock.
    std::call_once(mMetricsMeasured, [this] {
        const QFontMetrics metrics(GetFont());
        mAscent = metrics.ascent();
        mDescent = metrics.descent();
        // An ascent of 12 and a descent of 3 give a height of 16, the extra 1 being for the base
        // line.
        mHeight = mAscent + mDescent + 1;
        // Set last, with release order: a thread that sees true through AreMetricsValid also sees
        // the three numbers.
        mMetricsValid.store(true, std::memory_order_release);
    });
}

int sFontDescriptor::GetAscent() const
{
    MeasureMetrics();
    return mAscent;
}

int sFontDescriptor::GetDescent() const
{
    MeasureMetrics();
    return mDescent;
}

int sFontDescriptor::GetHeight() const
{
    MeasureMetrics();
    return mHeight;
}
