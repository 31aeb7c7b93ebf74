#include "ui/constants/fontdescriptor.h"

#include "resources/artworkresources.h"

#include <QFontMetrics>
#include <QHash>

namespace {

// The forced weights of the font table, read once.
const QHash<QString, QFont::Weight>& FontTableForcedWeights()
{
    static const QHash<QString, QFont::Weight> weights = [] {
        QHash<QString, QFont::Weight> table;
        for (const sArtworkFontSubstitute& substitute : ArtworkFontSubstitutes())
            if (substitute.mForcedWeight)
                table.insert(substitute.mFamily, *substitute.mForcedWeight);
        return table;
    }();
    return weights;
}

// A descriptor's own font: the source's family, point size and weight, italic unless the source
// is upright.
QFont DescriptorFontFrom(const QFont& source)
{
    return QFont(source.family(), source.pointSize(), source.weight(), source.style() != QFont::StyleNormal);
}

} // namespace

std::optional<QFont::Weight> ForcedFontWeight(const QString& family)
{
    const auto it = FontTableForcedWeights().constFind(family);
    if (it == FontTableForcedWeights().constEnd())
        return std::nullopt;
    return *it;
}

QFont MakeSharedFamilyFont(const QString& family, int pointSize, QFont::Weight weight, bool italic)
{
    return QFont(family, pointSize, ForcedFontWeight(family).value_or(weight), italic);
}

const QFont& cSharedFont::GetFont() const
{
    std::call_once(mBuilt, [this] { mFont.emplace(MakeSharedFamilyFont(mFamily, mPointSize, mWeight, mItalic)); });
    return *mFont;
}

sFontDescriptor::sFontDescriptor(const QFont& source)
{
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
    std::call_once(mMetricsMeasured, [this] {
        const QFontMetrics metrics(GetFont());
        mAscent = metrics.ascent();
        mDescent = metrics.descent();
        mHeight = mAscent + mDescent + 1;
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
