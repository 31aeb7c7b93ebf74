// The look of the automatic mic mixer's priority faders: the cap keeps its picture, the track is
// the plain one or, while the fader is shown as tied to the console's rotary, the selected one.
// The cap is drawn 11 pixels in from the left and travels over the height less 47 above and 1 below.
#pragma once

#include "ui/widgets/faderimagedata.h"

class cAMMFaderStyle : public cFaderImageData
{
public:
    // Gives the fader this look unless it has it already; the fader owns the style.
    static void Apply(cFaderWidget* fader);

    ~cAMMFaderStyle() override;
    void CreateFader() override;
    void CreateBackground() override;

private:
    explicit cAMMFaderStyle(cFaderWidget* fader);

    QPixmap mTrackPixmap;
    QPixmap mSelectedTrackPixmap;
};
