// The frame of the touch-screen FX page, standing in for the FX page until it is built: the row
// of eight unit buttons, "Front Panel" and "Back Panel", and the shown unit's front or back panel
// at (5, 126). Panels are made on first use, front panels through CreateFXControlUnit; a unit's
// front panel follows its program (refreshed within one FX type, rebuilt across types).
// GUI thread.
#pragma once

#include "fxpanels/panels/fxcontrolunitbackpanelbase.h"
#include "fxpanels/panels/fxunitselector.h"
#include "ui/framework/formbase.h"

#include <array>

class cFXControlUnitBase;
class cFXImages;
class cFXRack;
class cFXUnit;
class cFXUnitButton;
class cStyledPanel;
class cSwitchWidget;

// The front panel of a unit's FX type: the empty rack, the memory tests, or the generic test
// panel for every type whose own panel is not built; all but the empty rack are guarded by the
// "Parameters" permission. The caller owns the panel (a Qt child of the parent).
cFXControlUnitBase* CreateFXControlUnit(const char* formName, QWidget* parent, cFXUnit* unit,
                                        cFXImages* images = nullptr);

class cFXPageFrame : public cFormBase, public cFXUnitSelector
{
    Q_OBJECT
public:
    static constexpr QPoint kPanelPosition { 5, 126 };

    // The rack's units (the holder's rack, services and pictures when not given).
    explicit cFXPageFrame(QWidget* parent = nullptr, cFXRack* rack = nullptr,
                          const sFXBackPanelServices* services = nullptr, cFXImages* images = nullptr);
    ~cFXPageFrame() override;

    void SelectFXUnit(UBYTE unitNumber, bool userAction) override;
    UBYTE GetSelectedFXUnit() const { return mSelectedFXUnit; }
    bool IsShowingBackPanel() const { return mShowingBackPanel; }
    cFXControlUnitBase* GetFrontPanel(int unit) const { return mFrontPanels[std::size_t(unit)]; }
    cFXControlUnitBackPanelBase* GetBackPanel(int unit) const { return mBackPanels[std::size_t(unit)]; }
    cFXUnitButton* GetUnitButton(int unit) const { return mFXButtons[std::size_t(unit)]; }
    cSwitchWidget* GetFrontPanelButton() const { return mFrontButton; }
    cSwitchWidget* GetBackPanelButton() const { return mBackButton; }
    // The panel shown now.
    QWidget* GetShownPanel() const;

public slots:
    void FrontPanelButton();
    void BackPanelButton();
    void IFXDSPProgTypeChanged(cFXUnit* unit);

private:
    QWidget* PanelOf(int unit, bool back);
    QWidget* CreatePanel(int unit, bool back);
    void ShowSide(bool back);

    cFXRack* mFXRack;
    sFXBackPanelServices mServices;
    cFXImages* mImages;
    cStyledPanel* mFXButtonPanel = nullptr;
    std::array<cFXUnitButton*, 8> mFXButtons {};
    std::array<cFXControlUnitBase*, 8> mFrontPanels {};
    std::array<cFXControlUnitBackPanelBase*, 8> mBackPanels {};
    cSwitchWidget* mFrontButton = nullptr;
    cSwitchWidget* mBackButton = nullptr;
    UBYTE mSelectedFXUnit = 0;
    bool mShowingBackPanel = false;
};
