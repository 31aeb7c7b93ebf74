// The touch-screen FX page: the rack of eight FX units. A toolbar ("FX", the global tap-tempo
// pad, "Front Panel" and "Back Panel"), the row of unit buttons, the selected unit's front panel
// (from the FX panel factory) or back panel, and along the bottom the FX library panel and the
// selected unit's assignment sections: send, return and current mix when the unit is fed from a
// mix, an FX send, a direct output or an input; insert in, insert send, dry/wet and insert return
// when it is fed from an insert send. The return section's "PEQ" button opens the PEQ of the
// unit's FX return in a popup over the page.
//
// Panels are made when first needed and follow their unit's program: refreshed within one FX
// type, rebuilt (once the system builder is idle, under the registry lock) across types, dropped
// when off the screen (hidden, or the page is not shown) and made again when shown. The selected unit's section widgets come with the page; every other unit's follow,
// one unit every two turns of the event loop, and are made at once when the unit is selected or its
// sections, PEQ or link lists are asked for. The assignment sections bind their controls through lists of linking commands,
// rebuilt for a unit whenever its routing, the configurations or the current mix change.
//
// GUI thread. The direct-output drivers' presses arrive from the pump through queued connections.
#pragma once

#include "fxpanels/page/fxpageservices.h"
#include "fxpanels/panels/fxcontrolunitbackpanelbase.h"
#include "fxpanels/panels/fxunitselector.h"
#include "net/core/systembuilder.h"
#include "ui/framework/formbase.h"

#include <QList>
#include <QString>
#include <array>
#include <functional>

class cChannel;
class cChannelManager;
class cColouredWidget;
class cFaderWidget;
class cFXControlUnitBase;
class cFXImages;
class cFXLibraryForm;
class cFXPEQObject;
class cFXRack;
class cFXUnit;
class cFXUnitButton;
class cLabeledComponent;
class cLibraryManager;
class cNorthToolbar;
class cStereoReadyMeterContainer;
class cStyledPanel;
class cSwitchableColouredPanel;
class cSwitchControlDriverWrapper;
class cSwitchWidget;
class cSwitchWidgetDriver;
class cTextDisplay;
class cUIUserProfileManager;
class cUserControlDriverWrapper;
class cValueWidget;
class cWidgetWithValue;
class QSignalMapper;

class cFXForm : public cFormBase, public cFXUnitSelector
{
    Q_OBJECT
public:
    static constexpr int kUnits = 8;
    static constexpr QPoint kPanelPosition { 5, 126 };
    static constexpr QRect kPEQPopupRect { 70, 136, 660, 256 };

    // One list of linking commands per unit.
    using tAssignments = QList<sParameterLinkingCommand>;

    // The widgets of one unit's sections (hidden unless the unit is selected).
    struct sSections
    {
        cStyledPanel* mSendPanel = nullptr;
        cStyledPanel* mReturnPanel = nullptr;
        cStyledPanel* mCurrentMixPanel = nullptr;
        cStyledPanel* mInsertInPanel = nullptr;
        cStyledPanel* mInsertSendPanel = nullptr;
        cStyledPanel* mInsertWetDryPanel = nullptr;
        cStyledPanel* mInsertReturnPanel = nullptr;

        cTextDisplay* mSendName = nullptr;
        cLabeledComponent* mSendPAFLComponent = nullptr;
        cStereoReadyMeterContainer* mSendMeter = nullptr;
        cLabeledComponent* mSendMuteComponent = nullptr;
        cFaderWidget* mSendFader = nullptr;
        cTextDisplay* mSendFaderLabel = nullptr;
        cLabeledComponent* mSendFaderComponent = nullptr;
        cTextDisplay* mSendSourceText = nullptr;
        cTextDisplay* mSendFollowFaderText = nullptr;
        cTextDisplay* mSendFollowMuteText = nullptr;

        cTextDisplay* mReturnName = nullptr;
        cTextDisplay* mReturnMultipleText = nullptr;
        cSwitchableColouredPanel* mReturnPEQInPanel = nullptr;
        cLabeledComponent* mReturnPAFLComponent = nullptr;
        cStereoReadyMeterContainer* mReturnMeter = nullptr;
        cLabeledComponent* mReturnMuteComponent = nullptr;
        cFaderWidget* mReturnFader = nullptr;
        cWidgetWithValue* mReturnFaderHolder = nullptr;

        cTextDisplay* mCurrentMixTitle = nullptr;
        cTextDisplay* mCurrentMixName = nullptr;
        cLabeledComponent* mCurrentMixSendComponent = nullptr;

        cTextDisplay* mInsertInTitle = nullptr;
        cTextDisplay* mInsertFirstName = nullptr;
        cTextDisplay* mInsertSecondName = nullptr;
        cSwitchWidget* mInsertInButton = nullptr;
        cSwitchWidget* mInsertSecondInButton = nullptr;
        cTextDisplay* mInsertBypassText = nullptr;
        cStereoReadyMeterContainer* mInsertSendMeter = nullptr;
        cStereoReadyMeterContainer* mInsertSendSecondMeter = nullptr;
        cLabeledComponent* mInsertWetDryComponent = nullptr;
        cStereoReadyMeterContainer* mInsertReturnMeter = nullptr;
        cStereoReadyMeterContainer* mInsertReturnSecondMeter = nullptr;

        std::array<cStyledPanel*, 7> Panels() const
        {
            return { mSendPanel,       mReturnPanel,       mCurrentMixPanel,  mInsertInPanel,
                     mInsertSendPanel, mInsertWetDryPanel, mInsertReturnPanel };
        }
    };

    // The services are taken from the UI manager holder when not given.
    explicit cFXForm(QWidget* parent = nullptr, const sFXPageServices* services = nullptr);
    ~cFXForm() override;

    // Shows a rack position (0 to 7; others are reported and ignored). A user's press passes true,
    // which first frees the surface's external control.
    void SelectFXUnit(UBYTE unit, bool disconnectExternalControl) override;

    void ActivateForm() override;
    void DeactivateForm() override;
    void ActionPopupResult(cPopupMessage* popup, eMessageResult result) override;

    // How long a panel rebuild waits for the system builder to become idle before it goes on.
    static void SetBuilderWaitLimit(int milliseconds);
    // Calls `done` on the GUI thread once the system builder has no linking in progress, or when
    // that limit ran out (reported). The wait belongs to `context`: deleted first, no call.
    static void WhenSystemBuilderIdle(QObject* context, std::function<void()> done);
    // Calls `make` once the system builder is idle and the front pictures of FX type `fxType` are
    // read (ahead, off the GUI thread, when `images` is given), never after `context` went.
    static void WhenPanelCanBeMade(QObject* context, cFXImages* images, int fxType, std::function<void()> make);

    UBYTE GetSelectedFXUnit() const { return mSelectedFXUnit; }
    bool IsShowingBackPanel() const { return mShowingBackPanel; }
    cFXControlUnitBase* GetFrontPanel(int unit) const { return mFrontPanels[std::size_t(unit)]; }
    cFXControlUnitBackPanelBase* GetBackPanel(int unit) const { return mBackPanels[std::size_t(unit)]; }
    QWidget* GetShownPanel() const;
    cFXUnitButton* GetUnitButton(int unit) const { return mFXButton[std::size_t(unit)]; }
    cNorthToolbar* GetToolbar() const { return mNorthToolbar; }
    cValueWidget* GetTapWidget() const { return mGlobalTapWidget; }
    cUserControlDriverWrapper* GetTapDriver() const { return mGlobalTapDriver; }
    cSwitchWidget* GetFrontPanelButton() const { return mFrontButton; }
    cSwitchWidget* GetBackPanelButton() const { return mBackButton; }
    cStyledPanel* GetFXButtonPanel() const { return mFXButtonPanel; }
    cFXLibraryForm* GetFXLibraryForm() const { return mFXLibraryForm; }
    cColouredWidget* GetPEQPopup() const { return mPEQPopup; }
    cSwitchWidget* GetPEQGraphSwitch() const { return mPEQGraphSwitch; }
    cTextDisplay* GetPEQGraphLabel() const { return mPEQGraphLabel; }
    // A unit's sections, PEQ and link lists; a unit whose sections are still to come gets them first.
    cSwitchWidget* GetPEQButton(int unit) { return Made(unit, mPEQButtons); }
    cFXPEQObject* GetPEQObject(int unit) { return Made(unit, mPEQObjects); }
    const sSections& GetSections(int unit) { return Made(unit, mSections); }
    const tAssignments& GetSendAssignments(int unit) { return Made(unit, mSendAssignments); }
    const tAssignments& GetReturnAssignments(int unit) { return Made(unit, mReturnAssignments); }
    const tAssignments& GetCurrentMixSendAssignments(int unit) { return Made(unit, mCurrentMixSendAssignments); }
    const tAssignments& GetInsertInAssignments(int unit) { return Made(unit, mInsertInAssignments); }
    // Whether unit `unit`'s section widgets are made (the selected unit's always are).
    bool HasSections(int unit) const { return mSectionsMade[std::size_t(unit)]; }
    cChannel* GetCurrentMixChannel() const { return mCurrentMixChannel; }
    cSwitchWidgetDriver* GetDirectOutSourceDriver() const { return mDirectOutSourceDriver; }

public slots:
    void GlobalTapPressed(long milliseconds);
    void FrontPanelButton();
    void BackPanelButton();
    void RecievePointUpdated(cFXUnit* unit);
    void SendPointUpdated(cFXUnit* unit);
    void ExpandedIOTypeChanged(cFXUnit* unit);
    void IFXDSPProgTypeChanged(cFXUnit* unit);
    void MixerConfigurationChanged(bool flag);
    void InputConfigurationChanged();
    void PopupPEQGraphModeSwitchChanged();
    void PEQButtonPressedRequested(int unit);
    void InsertStateChanged(int unit);
    void DirectOutSource(UBYTE source);
    void DirectOutFollowFader(UBYTE on);
    void DirectOutFollowMute(UBYTE on);
    void UpdateFXPanel();
    void MixChannelChanged(cChannel* mix);
    void CurrentMixChannelNameChanged();

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The selected unit's front panel, made and shown unless it is there or the back panel shows.
    void ShowSelectedFrontPanel();
    // The shown front panel of unit `n` following its unit's program type, once the builder is idle.
    void RebuildFrontPanel(cFXUnit* unit, int n);
    // Page frame.
    void BuildToolbar();
    cFXUnit* Unit(int n) const;
    QWidget* PanelOf(int unit, bool back) const;
    cFormBase* CreatePanel(int unit, bool back);
    void ShowSide(bool back);
    void ClosePEQPopup(int unit);
    void ReplaceFrontPanel(int unit);

    // Sections (fxformsections.cpp).
    void BuildSectionPanels(int n);
    void BuildSectionWidgets(int n);
    // Unit n's section widgets with their shared texts, fixed links, meters and link lists, unless made.
    void MakeSections(int n);
    // The shared texts, links and meters of unit n's sections, once its widgets are made.
    void FinishSections(int n);
    // The next unit whose sections are still to come, then again while any are left.
    void MakeNextSections();
    // MakeNextSections two turns of the event loop later (after the paint asked for meanwhile).
    void MakeNextSectionsLater();
    template <typename tItem>
    const tItem& Made(int unit, const std::array<tItem, kUnits>& items)
    {
        MakeSections(unit);
        return items[std::size_t(unit)];
    }
    void LinkUnitFixedControls(int n);
    void BuildSendSection(int n);
    void BuildReturnSection(int n);
    void BuildCurrentMixSection(int n);
    void BuildInsertSections(int n);
    void CreateDirectOutDrivers();
    void LinkFixedControls();
    void CreateDynamicSendAssignments(cFXUnit* unit);
    void CreateDynamicReturnAssignments(cFXUnit* unit);
    void CreateCurrentMixSendAssignments(cFXUnit* unit);
    void CreateInsertInAssignments(cFXUnit* unit);
    void RemoveAssignments(tAssignments& list);
    void LinkAssignments(const tAssignments& list);
    void LinkInputMeters(cFXUnit* unit);
    void LinkOutputMeters(cFXUnit* unit);
    void UpdateSections();
    void UpdateCurrentMixSection();
    bool IsCurrentMixValid() const;
    void RebuildAllAssignments(bool mixerChange);

    sFXPageServices mServices;
    cFXRack* mFXRack = nullptr;
    cNorthToolbar* mNorthToolbar = nullptr;
    cValueWidget* mGlobalTapWidget = nullptr;
    cUserControlDriverWrapper* mGlobalTapDriver = nullptr;
    bool mHaveLastTap = false;
    qint64 mLastTapTime = 0;
    cSwitchWidget* mFrontButton = nullptr;
    cSwitchWidget* mBackButton = nullptr;
    cStyledPanel* mFXButtonPanel = nullptr;
    std::array<cFXUnitButton*, kUnits> mFXButton {};
    cFXLibraryForm* mFXLibraryForm = nullptr;
    std::array<cFXControlUnitBase*, kUnits> mFrontPanels {};
    std::array<cFXControlUnitBackPanelBase*, kUnits> mBackPanels {};
    UBYTE mSelectedFXUnit = 0;
    bool mShowingBackPanel = false;

    cColouredWidget* mPEQPopup = nullptr;
    cStyledPanel* mPEQPopupPanel = nullptr;
    cSwitchWidget* mPEQGraphSwitch = nullptr;
    cTextDisplay* mPEQGraphLabel = nullptr;
    std::array<cFXPEQObject*, kUnits> mPEQObjects {};
    std::array<cSwitchWidget*, kUnits> mPEQButtons {};
    QSignalMapper* mPEQButtonMapper = nullptr;
    QSignalMapper* mInsertInButtonMapper = nullptr;

    std::array<sSections, kUnits> mSections {};
    std::array<bool, kUnits> mSectionsMade {};
    // The texts every unit's sections show alike, as last set (sections made later take them).
    QString mSendSourceText;
    QString mSendFollowFaderText;
    QString mSendFollowMuteText;
    QString mCurrentMixText;
    std::array<tAssignments, kUnits> mSendAssignments {};
    std::array<tAssignments, kUnits> mReturnAssignments {};
    std::array<tAssignments, kUnits> mCurrentMixSendAssignments {};
    std::array<tAssignments, kUnits> mInsertInAssignments {};
    cChannel* mCurrentMixChannel = nullptr;
    cSwitchWidgetDriver* mDirectOutSourceDriver = nullptr;
    cSwitchWidgetDriver* mDirectOutFollowFaderDriver = nullptr;
    cSwitchWidgetDriver* mDirectOutFollowMuteDriver = nullptr;
};
