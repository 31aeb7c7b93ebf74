// The reverb front panel (FX type 1), shared by the "Classic", "Hall", "EMT" and "Room" programs.
// Six main value controls (slots 0 to 5) always show; the other eighteen slots are reached in
// expert mode, four to a page over five pages ("Reflections" / "Decay Delay" for "EMT", "Echoes",
// "Decay Texture", "Decay Spectrum", "Reflection/Decay Level"); outside expert mode four blank
// disabled tiles hold their places. What depends on the program (formats, fixed flags, labels,
// enabled slots, page name) is re-applied by ProgTypeChanged. A control that a page change, expert
// off or a program change takes out of reach is released from the external controller first.
#pragma once

#include "fxpanels/anatomy/fxanatomypanel.h"

#include <QStringList>
#include <array>

class cImageWidget;
class cLabeledComponent;
class cSwitchWidget;
class cTextDisplay;
class cValueWidget;

class cSMR1FXControlUnit : public cFXAnatomyPanel
{
    Q_OBJECT
public:
    static constexpr int kFXType = 1;
    static constexpr int kMainControls = 6;
    static constexpr int kPlaceholders = 4;
    static constexpr int kExpertControls = 18;
    static constexpr int kPages = 5;
    static constexpr int kControlsPerPage = 4;
    static const QStringList kPageNames;
    static constexpr const char* kEMTFirstPageName = "Decay Delay";

    cSMR1FXControlUnit(const char* formName, QWidget* parent, cFXUnit* unit);
    ~cSMR1FXControlUnit() override;

    void ProgTypeChanged() override;

    cValueWidget* GetSlotControl(UWORD slot) const;
    cTextDisplay* GetSlotLabel(UWORD slot) const { return slot < 24 ? mLabels[slot] : nullptr; }
    cLabeledComponent* GetSlotComponent(UWORD slot) const { return slot < 24 ? mComponents[slot] : nullptr; }
    cLabeledComponent* GetPlaceholder(int i) const { return mPlaceholderComponents[i]; }
    cValueWidget* GetPlaceholderControl(int i) const { return mPlaceholders[i]; }
    cTextDisplay* GetProgramNameDisplay() const { return mProgramNameDisplay; }
    cTextDisplay* GetPageTitle() const { return mPageTitle; }
    cImageWidget* GetPageNameSpacer() const { return mPageNameSpacer; }
    cSwitchWidget* GetExpertSwitch() const { return mExpertSwitch; }
    cSwitchWidget* GetPageButton() const { return mPageButton; }
    bool IsExpertMode() const { return mExpertMode; }
    UBYTE GetPage() const { return mPage; }

public slots:
    void ExpertStateChanged(UBYTE state);
    void PagePressed();

private:
    void CreateWidgets();
    void LayoutWidgets();
    cValueWidget* CreateValueWidget(bool dark);
    void UpdatePageName();
    void UpdatePageVisibility();

    cTextDisplay* mProgramNameDisplay = nullptr;
    // Slots 0 to 23: the six main controls, then the eighteen expert controls.
    std::array<cValueWidget*, 24> mControls {};
    std::array<cLabeledComponent*, 24> mComponents {};
    std::array<cTextDisplay*, 24> mLabels {};
    std::array<cValueWidget*, kPlaceholders> mPlaceholders {};
    std::array<cLabeledComponent*, kPlaceholders> mPlaceholderComponents {};
    cSwitchWidget* mExpertSwitch = nullptr;
    cTextDisplay* mPageTitle = nullptr;
    cImageWidget* mPageNameSpacer = nullptr;
    cSwitchWidget* mPageButton = nullptr;
    bool mExpertMode = false;
    UBYTE mPage = 0;
};
