// The looks of the graphic-EQ faders: the cap image of the style with an optional coloured marker
// across its middle, and the style's body from the graphics factory. ApplyFaderStyle restyles a
// fader's existing style object or gives it a new one.
#pragma once

#include "ui/constants/graphicstypes.h"
#include "ui/widgets/faderimagedata.h"

#include <QImage>

class cFaderWidget;

class cFaderStyles : public cFaderImageData
{
public:
    cFaderStyles(cFaderWidget* fader, eFaderStyle style);
    ~cFaderStyles() override;

    static QImage GetFaderImage(eFaderStyle style);
    static void ApplyFaderStyle(cFaderWidget* fader, eFaderStyle style);

    void SetStyle(eFaderStyle style);
    void ChangeStyle(eFaderStyle style);
    eFaderStyle GetStyle() const { return mStyle; }

    void CreateFader() override;
    void CreateBackground() override;

private:
    eFaderStyle mStyle = FADER_STYLE_GEQ_OVERVIEW;
};
