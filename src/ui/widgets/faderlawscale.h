// The dB scale of a fader that follows the console's fader law (the surface's motor faders, an
// input's direct-output level): marks at +10, +5, 0, -5, -10, -20, -30 and -40 dB and the off
// mark, each a tick either side of the slot and a label at the left edge. cFaderLawScaleData is
// the image data of a plain fader (the graphics factory's slot and cap) that carries the scale.
//
// GUI thread only.
#pragma once

#include "net/core/vxtypes.h"
#include "ui/widgets/faderimagedata.h"

#include <QPixmap>
#include <functional>

class cFaderLawScale
{
public:
    // One mark of the scale: its gain (1/256 dB), where its tick starts (pixels from the left, for
    // a fader 40 pixels wide) and its label.
    struct sMark
    {
        SWORD mGain;
        int mTickStart;
        const char* mLabel;
    };
    static constexpr int kNumberOfMarks = 8;
    static const sMark kMarks[kNumberOfMarks];

    // The fader-law position (0 to 255) of a gain.
    static int PositionOfGain(SWORD gain);
    // A transparent width x height picture of the scale; `heightOf` gives the height on the fader of
    // a fader-law position (0 is off).
    static QPixmap Draw(int width, int height, const std::function<double(int position)>& heightOf);
    // Draw's picture, shared through the pixmap cache: `layout` names everything besides the size
    // that `heightOf` depends on (the cap, the insets), so faders of one size and layout, a bank
    // of them, share one picture drawn once.
    static QPixmap DrawShared(const QString& layout, int width, int height,
                              const std::function<double(int position)>& heightOf);
};

class cFaderLawScaleData : public cFaderImageData
{
public:
    // The height of a fader-law position on `fader`: the middle of its cap at that position.
    static double MarkHeight(const cFaderWidget* fader, int position);

    void CreateScale() override;
};
