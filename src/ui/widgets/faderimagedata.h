// The pictures of a fader: the scale (drawn first), the background track and the cap. The base
// builds a plain groove and a plain cap through the graphics factory; fader styles derive from it.
// The fader owns its image data and hands itself over with cFaderWidget::SetImageData.
#pragma once

#include <QPixmap>

class cFaderWidget;

class cFaderImageData
{
public:
    cFaderImageData() = default;
    virtual ~cFaderImageData();
    cFaderImageData(const cFaderImageData&) = delete;
    cFaderImageData& operator=(const cFaderImageData&) = delete;

    // Called when the fader is resized, before the other two; the base has no scale.
    virtual void CreateScale();
    virtual void CreateFader();
    virtual void CreateBackground();

    // The cap style of the fader now: 3 while pressed (unless a press only toggles the external
    // connection), else the fader's style index.
    int GetCapState() const;

    cFaderWidget* mFaderWidget = nullptr;
    QPixmap mScale;
    QPixmap mBackground;
    QPixmap mFaderCap;
    bool mClipBackgroundAtCap = false;
};
