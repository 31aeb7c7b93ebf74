// The back panel every FX unit uses: the patching controls of the base with the look of the
// unit's loaded effect (its two rear pictures and the text styles of its FX type), renewed
// whenever the unit's FX type changes. The rear pictures are read when the panel is drawn or
// asked for them, so a program change behind the front panel reads no pictures.
#pragma once

#include "fxpanels/panels/fxcontrolunitbackpanelbase.h"

#include <limits>

class cFXImages;

class cFXUniversalBackPanel : public cFXControlUnitBackPanelBase
{
    Q_OBJECT
public:
    cFXUniversalBackPanel(QWidget* parent, cFXUnit* unit);
    // With the caller's services and picture store (kept, not owned).
    cFXUniversalBackPanel(QWidget* parent, cFXUnit* unit, const sFXBackPanelServices& services, cFXImages* images);
    ~cFXUniversalBackPanel() override;

    // The title style (input name) and caption style of an FX type id.
    static const sFontAndColour* GetTitleStyle(int fxType);
    static const sFontAndColour* GetCaptionStyle(int fxType);
    // The resource paths of an FX type id's first and second rear pictures.
    static QString GetRearPath(int fxType, bool second);

protected:
    void UpdateFXTypeStyle() override;
    void PrepareBackgrounds() const override;

private:
    cFXImages* mImages;
    // The FX type whose rear pictures the backgrounds hold.
    static constexpr int kNoBackgrounds = std::numeric_limits<int>::min();
    mutable int mBackgroundsType = kNoBackgrounds;
};
