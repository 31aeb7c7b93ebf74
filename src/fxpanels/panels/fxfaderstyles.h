// The effect panels' fader look: the pitch doubler's small cap picture (a "select" picture while
// the fader is connected to the external control) over a transparent background of thin tick
// marks, in a short skin (0: 58 x 97) and a long one (1: 58 x 173). The fader owns the style.
#pragma once

#include "net/core/vxtypes.h"
#include "ui/widgets/faderimagedata.h"

#include <QColor>
#include <QPixmap>

class cFaderWidget;
class cFXImages;

struct sFXFaderTick
{
    UWORD mX;
    UWORD mY;
    UWORD mWidth;
    UWORD mHeight;
    QColor mColour;
};

struct sFXFaderBackground
{
    UWORD mWidth;
    UWORD mHeight;
    UWORD mTickCount;
    const sFXFaderTick* mTicks;
};

class cFXFaderStyles : public cFaderImageData
{
public:
    static constexpr int kShortSkin = 0;
    static constexpr int kLongSkin = 1;
    static constexpr UWORD kCapOffset = 4;

    // Installs itself on the fader (which deletes its previous image data) with the skin. The
    // pictures come from the given store, or the UI manager holder's when it is null.
    cFXFaderStyles(cFaderWidget* fader, int skin, cFXImages* images = nullptr);
    ~cFXFaderStyles() override;

    // What panels call: re-skins the fader's FX style, or gives the fader one.
    static void ApplyFXFaderSkin(cFaderWidget* fader, int skin, cFXImages* images = nullptr);
    void SetSkinIfChanged(int skin);
    void SetSkin(int skin);
    int GetSkin() const { return mSkin; }

    // The background description of a skin (null for another skin).
    static const sFXFaderBackground* GetBackground(int skin);

    void CreateFader() override;
    void CreateBackground() override;

private:
    cFXImages* mImages;
    int mSkin = 0;
    QPixmap mCapImage;
    QPixmap mSelectedCapImage;
    UWORD mCapOffset = kCapOffset;
};
