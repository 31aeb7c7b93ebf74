// The lower graph of the multiband compressor display: one filled area per band under the band's
// response, 0 dB at the top row to -6 dB at the bottom edge, in the band's colour (grey while the
// band is off or the effect bypassed). Grid and fill are cached in a pixmap until a resize.
#pragma once

#include "ui/meters/graphstyle.h"

#include <QPixmap>
#include <QWidget>

class cMultiBCompWidget;

class cMultiBCompCrossOverWidget : public QWidget
{
    Q_OBJECT

public:
    cMultiBCompCrossOverWidget(cMultiBCompWidget* display, const sGraphStyleData& style,
                               const sGainFreqGraphLineData& lines);
    ~cMultiBCompCrossOverWidget() override;

    void SetBypass(bool bypass);
    bool IsBypassed() const { return mBypass; }
    void InvalidateBackground();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void DrawBand(QPainter& painter, int band);

    cMultiBCompWidget* mDisplay;
    sGraphStyleData mStyle;
    sGainFreqGraphLineData mLines;
    bool mBypass = false;
    QPixmap mBackground;
    bool mBackgroundDirty = true;
};
