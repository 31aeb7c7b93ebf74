// The common frame of the effect front panels: the base with its FX type, help link and background
// set, the header widgets (receive-point name, library scroller, its driver), and the parameter
// controls in binding order with the slot each is bound to. A panel class makes its header and
// controls in CreateWidgets (AddControl in binding order), places them in LayoutWidgets and then
// calls BindControls, which binds every control to its slot (cFXPanelAnatomy::BindControl).
// The plate carries the name of each control's parameter beside the control, as a printed legend:
// below it where the plate is free there, else above, left or right of it; a control with no free
// place nearby, on a backdrop widget, stacked with other controls (shown in turn by mode) or in a
// component with a label of its own gets none.
#pragma once

#include "fxpanels/anatomy/fxpanelanatomy.h"
#include "fxpanels/framework/fxcontrolunitbase.h"

#include <QImage>
#include <QList>
#include <QRect>
#include <QString>
#include <vector>

class cFXAnatomyPanel : public cFXControlUnitBase
{
    Q_OBJECT
public:
    struct sBoundControl
    {
        UWORD mSlot = 0;
        cUserControl* mControl = nullptr;
        bool mFixedAware = false;
        cUserControlDriverWrapper* mDriver = nullptr;
        eControlRepresentation mRepresentation = eControlRepresentation::LINEAR;
        const sValueLookupTable* mTable = nullptr; // a non-linear control's lookup table
        // The last number of the driver's name; 0: the slot + 1.
        int mNumber = 0;
    };

    cFXAnatomyPanel(const char* formName, QWidget* parent, cFXUnit* unit, int fxType, const char* helpLink,
                    const QImage& background);
    ~cFXAnatomyPanel() override;

    const sFXPanelHeader& GetHeader() const { return mHeader; }
    // The first control bound to the slot, or null.
    cUserControl* GetControl(UWORD slot) const;
    template <typename T>
    T* GetControlAs(UWORD slot) const
    {
        return qobject_cast<T*>(GetControl(slot));
    }
    cUserControlDriverWrapper* GetDriver(UWORD slot) const;
    const std::vector<sBoundControl>& GetBoundControls() const { return mControls; }

    // Prints the legends of the loaded program's parameters on the plate (after BindControls, and
    // again when the unit's program changed within the panel's type).
    void PrintPlateLabels();

protected:
    void CreateHeader(const sFontAndColour* nameStyle, const sFontAndColour* scrollerStyle);
    // Registers a control for binding (in call order) and returns it: with the driver's
    // representation and, when not 0, the number its name ends in.
    template <typename T>
    T* AddControl(T* control, UWORD slot, bool fixedAware,
                  eControlRepresentation representation = eControlRepresentation::LINEAR, int number = 0)
    {
        mControls.push_back({ slot, control, fixedAware, nullptr, representation, nullptr, number });
        return control;
    }
    // A control driven over a lookup table (no range link).
    template <typename T>
    T* AddNonLinearControl(T* control, UWORD slot, bool fixedAware, const sValueLookupTable* table)
    {
        mControls.push_back({ slot, control, fixedAware, nullptr, eControlRepresentation::NON_LINEAR, table, 0 });
        return control;
    }
    // The driver bound to the control, or null.
    cUserControlDriverWrapper* GetDriverOf(const cUserControl* control) const;
    // Places the header's two text widgets.
    void PlaceHeader(const QRect& name, const QRect& scroller);
    void BindControls();

    sFXPanelHeader mHeader;
    std::vector<sBoundControl> mControls;
};
