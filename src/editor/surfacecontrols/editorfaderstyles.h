// The look of the simulated strips' faders: the surface's fader knob, a thin dark slot and a dB
// scale beside it whose marks sit where the console's fader law puts +10 dB to -40 dB and off
// (cFaderLawScale).
// The fader owns the style object (its image data) and asks it for the scale, cap and track
// pictures whenever it rebuilds them; a fader with no area gets none.
//
// GUI thread only.
#pragma once

#include "ui/widgets/faderimagedata.h"

#include <QPixmap>

class cFaderWidget;

enum eEditorFaderStyle : int
{
    EDITOR_FADER_STYLE_SURFACE = 0,
};

class cEditorFaderStyles : public cFaderImageData
{
public:
    // Restyles the fader's editor style, or gives the fader a new one.
    static void ApplyTo(cFaderWidget* fader, eEditorFaderStyle style);

    cEditorFaderStyles(cFaderWidget* fader, eEditorFaderStyle style);
    ~cEditorFaderStyles() override;

    void SetStyleIfChanged(eEditorFaderStyle style);
    // Style 0 takes the knob, sets the fader's travel and rebuilds; another style is reported and
    // changes nothing else.
    void SetStyle(eEditorFaderStyle style);
    eEditorFaderStyle GetStyle() const { return mStyle; }
    const QPixmap& GetKnob() const { return mKnob; }

    // The height of a fader-law position (0 to 255) on a fader `height` pixels high with a knob
    // `knobHeight` pixels high; the off mark lies at the bottom of the travel.
    static double MarkHeight(int position, int height, int knobHeight);
    static double OffMarkHeight(int height, int knobHeight);

    void CreateScale() override;
    void CreateFader() override;
    void CreateBackground() override;

private:
    bool HasArea() const;

    eEditorFaderStyle mStyle = EDITOR_FADER_STYLE_SURFACE;
    QPixmap mKnob;
};
