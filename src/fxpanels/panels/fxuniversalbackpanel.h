// The back panel every FX unit uses: the patching controls of the base with the look of the
// unit's loaded effect (its two rear pictures and the text styles of its FX type), renewed
// whenever the unit's FX type changes.
#pragma once

#include "fxpanels/panels/fxcontrolunitbackpanelbase.h"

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

private:
    cFXImages* mImages;
};
