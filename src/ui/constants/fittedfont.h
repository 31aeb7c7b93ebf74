// Texts set in a room made for a narrower face than the free one that stands in for it (band
// labels under their columns, a name in its list column): the font narrowed by its horizontal
// stretch just enough for the widest text to fit, the font itself where the texts fit.
//
// GUI thread (font metrics).
#pragma once

#include "ui/constants/fontdescriptor.h"

#include <QFont>
#include <QStringList>
#include <initializer_list>
#include <memory>
#include <vector>

class QPaintDevice;

// The font itself when every text fits the room (or the room is empty); else the font narrowed
// until the widest text fits, never below `narrowestPercent` of the font's own width (a text
// wider than the room even then is set at the narrowest). Measured on the device when given.
QFont FontNarrowedToFit(const QFont& font, const QStringList& texts, int room, int narrowestPercent = 50,
                        const QPaintDevice* device = nullptr);

// The styles of a row of labels that share one font, that font narrowed to fit the room for the
// labels' texts. The narrowed styles are owned here; those handed out by the fit before stay
// until the next fit, so that labels still pointing at them can be given the new ones.
class cFittedLabelStyles
{
public:
    // Fits the font of the styles (the first's) to the room for the texts.
    void Fit(std::initializer_list<const sFontAndColour*> styles, const QStringList& texts, int room);
    // The narrowed counterpart of a style given to the last fit, or the style itself while the
    // texts fit (or for a style not given).
    const sFontAndColour* Style(const sFontAndColour* style) const;
    bool IsNarrowed() const { return mCurrent.mFont != nullptr; }

private:
    struct sGeneration
    {
        int mStretch = 0;
        std::unique_ptr<sFontDescriptor> mFont;
        std::vector<const sFontAndColour*> mFrom;
        std::vector<std::unique_ptr<sFontAndColour>> mStyles;
    };
    sGeneration mCurrent;
    sGeneration mPrevious;
};
