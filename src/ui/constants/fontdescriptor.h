// The records every text of the user interface is drawn with: a shared font of the font table
// (cSharedFont), a font descriptor (a font with its vertical metrics, measured once and shared by
// every user of the descriptor) and a font-and-colour style (a descriptor and a palette colour).
//
// The shared fonts and descriptors are constant-initialised objects: nothing of them runs before
// main, so there is no order of static initialisation to get wrong. The QFont of a shared font or
// descriptor is made on first use, once, which must be after the application object exists (a
// font made earlier would not know the screen's resolution). Metrics are measured on first use
// and kept. Both are safe to ask for from any thread.
//
// Families are the names the pages ask for ("Swis721 BlkCn BT"); the program registers the free
// substitute of each (resources/fonts.csv) with the font database, and where that table forces a
// weight for a family (a heavy face whose substitute would look too light at its default weight)
// or a horizontal stretch (a substitute far wider than the face it replaces), the fonts of that
// family are built with them.
#pragma once

#include <QColor>
#include <QFont>
#include <QLatin1String>
#include <QString>
#include <atomic>
#include <mutex>
#include <optional>

// The weight of the older 0-99 scale (-1 the default, 25 light, 50 normal, 63 demi-bold, 75 bold)
// as a Qt weight: the nearest of the named weights; -1 and every negative value give Normal.
constexpr QFont::Weight LegacyFontWeight(int legacyWeight)
{
    struct sLegacyWeight
    {
        int mLegacy;
        QFont::Weight mWeight;
    };
    constexpr sLegacyWeight kWeights[] = {
        { 0, QFont::Thin },     { 12, QFont::ExtraLight }, { 25, QFont::Light },     { 50, QFont::Normal },
        { 57, QFont::Medium },  { 63, QFont::DemiBold },   { 75, QFont::Bold },      { 81, QFont::ExtraBold },
        { 87, QFont::Black },
    };
    if (legacyWeight < 0)
        return QFont::Normal;
    QFont::Weight nearest = QFont::Thin;
    int nearestDistance = 1000;
    for (const sLegacyWeight& weight : kWeights) {
        const int distance = legacyWeight > weight.mLegacy ? legacyWeight - weight.mLegacy : weight.mLegacy - legacyWeight;
        if (distance < nearestDistance) {
            nearestDistance = distance;
            nearest = weight.mWeight;
        }
    }
    return nearest;
}

// A font of the family, point size, weight and italic flag, with the weight and stretch the font
// table forces on that family, if any. Every font of the shared families should be made through this.
QFont MakeSharedFamilyFont(const QString& family, int pointSize, QFont::Weight weight, bool italic);
// The weight the font table forces on a family, if it forces one.
std::optional<QFont::Weight> ForcedFontWeight(const QString& family);
// The horizontal stretch (percent) the font table forces on a family, if it forces one.
std::optional<int> ForcedFontStretch(const QString& family);

// One font of the shared font table. Converts to the QFont, which is made on first use.
class cSharedFont
{
public:
    constexpr cSharedFont(QLatin1String family, int pointSize, int legacyWeight, bool italic = false) noexcept
        : mFamily(family)
        , mPointSize(pointSize)
        , mWeight(LegacyFontWeight(legacyWeight))
        , mItalic(italic)
    {
    }
    cSharedFont(const cSharedFont&) = delete;
    cSharedFont& operator=(const cSharedFont&) = delete;

    QLatin1String GetFamily() const { return mFamily; }
    int GetPointSize() const { return mPointSize; }
    // The weight asked for (before any weight the font table forces).
    QFont::Weight GetWeight() const { return mWeight; }
    bool IsItalic() const { return mItalic; }

    const QFont& GetFont() const;
    operator const QFont&() const { return GetFont(); }

private:
    QLatin1String mFamily;
    int mPointSize;
    QFont::Weight mWeight;
    bool mItalic;
    mutable std::once_flag mBuilt;
    mutable std::optional<QFont> mFont;
};

// A font and its vertical metrics. The shared descriptors (FD_...) are built from the shared fonts;
// a descriptor built from a QFont holds a new font of that font's family, point size, weight and
// stretch, italic when its style is not normal. Descriptors are never copied: styles and widgets point at
// them, and all users of one descriptor share its metrics.
struct sFontDescriptor
{
public:
    constexpr explicit sFontDescriptor(const cSharedFont& source) noexcept
        : mSource(&source)
    {
    }
    explicit sFontDescriptor(const QFont& source);
    sFontDescriptor(const sFontDescriptor&) = delete;
    sFontDescriptor& operator=(const sFontDescriptor&) = delete;

    const QFont& GetFont() const;

    // The metrics of the font (QFontMetrics), measured by the first of these calls and kept:
    // ascent, descent and the line height ascent + descent + 1.
    int GetAscent() const;
    int GetDescent() const;
    int GetHeight() const;
    // Whether the metrics have been measured yet.
    bool AreMetricsValid() const { return mMetricsValid.load(std::memory_order_acquire); }

private:
    void MeasureMetrics() const;

    const cSharedFont* mSource = nullptr;
    mutable std::once_flag mFontBuilt;
    mutable std::optional<QFont> mFont;
    mutable std::once_flag mMetricsMeasured;
    mutable std::atomic<bool> mMetricsValid { false };
    mutable int mAscent = 0;
    mutable int mDescent = 0;
    mutable int mHeight = 0;
};

// A text style: a font descriptor and a text colour, neither owned. Widgets keep a pointer to the
// style they were given and compare styles by the identity of the descriptor and of the colour:
// the same descriptor means the same font (no new size needed), never the values.
struct sFontAndColour
{
    const sFontDescriptor* mFontDescriptor = nullptr;
    const QColor* mTextColour = nullptr;

    const QFont& GetFont() const { return mFontDescriptor->GetFont(); }
    const QColor& GetTextColour() const { return *mTextColour; }
    bool HasSameFont(const sFontAndColour& other) const { return mFontDescriptor == other.mFontDescriptor; }
    bool operator==(const sFontAndColour& other) const = default;
};
