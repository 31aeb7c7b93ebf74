// The ganging page: eight gang tabs, the members area, the attributes area and Apply / Cancel.
// Edits stay on the page until Apply hands them to the gang's driver (sent on its next tick);
// Cancel reloads the gang from its driver; a tab press with unapplied edits asks first ("Unsaved
// Changes": Apply, Discard, Cancel). Gangs arriving from the model refresh the tab highlights and
// reload the gang shown. The attributes are blocked for users without "Input Ganging" (input and
// group gangs) or "Mix Ganging" (aux, main and matrix gangs). Gangs have no names: the name button
// stays inert. GUI thread; the drivers are made and deleted under the registry lock.
#pragma once

#include "model/audio/channelgangingparameters.h"
#include "net/records/channelstripkey.h"
#include "net/records/userprofile.h"
#include "ui/framework/formbase.h"
#include "ui/tabs/tabwidgetstyle.h"

#include <QList>
#include <array>

class cBlockingWidget;
class cGangDriverQObject;
class cPopupMessage;
class Ui_cGangingForm;

class cGangingForm : public cFormBase
{
    Q_OBJECT

public:
    static constexpr int kNumberOfGangs = sChannelGangingParameters::kNumberOfGangs;
    static constexpr UBYTE kNoBlockedTab = 255;
    static constexpr sTabWidgetStyle kTabStyle {
        HANGING_TAB, TAB_MIDDLE, TAB_MIDDLE, &FC_SWIS_BLKCN_13_225_225_225, &FC_SWIS_BLKCN_13_255_255_255,
        &FC_SWIS_BLKCN_13_225_200_0, 70, 5, 0, Qt::Horizontal, TAB_PANE_NONE, 0
    };

    explicit cGangingForm(QWidget* parent = nullptr);
    ~cGangingForm() override;

    // Used by the members area.
    QList<sChannelStripKey> GetGangMembers(UBYTE gang) const;
    UBYTE GetCurrentGang() const { return mCurrentGang; }
    void UpdateApplyResetButtons();
    bool IsChannelInOtherGang(const sChannelStripKey& key);

    bool HasUnappliedChanges() const;
    bool CanApply() const;
    void SelectGang(UBYTE gang);

    const Ui_cGangingForm* GetLayout() const { return mUi; }
    cGangDriverQObject* GetGangDriver(int gang) const
    {
        return gang >= 0 && gang < kNumberOfGangs ? mGangDrivers[std::size_t(gang)] : nullptr;
    }
    cPopupMessage* GetUnsavedChangesPopup() const { return mUnsavedChangesPopup; }
    cPopupMessage* GetChannelInGangPopup() const { return mChannelInGangPopup; }
    cBlockingWidget* GetAttributeBlockingWidget() const { return mAttributeBlockingWidget; }
    UBYTE GetBlockedTabIndex() const { return mBlockedTabIndex; }

    void ActionPopupResult(cPopupMessage* popup, eMessageResult result) override;

public slots:
    void GangTabSelected(UBYTE TabIndex);
    void ApplyButtonPressed();
    void ResetButtonPressed();
    void InternalStateChange();
    void ExternalStateChange();
    void PermissionChanged(bool allowed, eUserPermissions permission);

private:
    void UpdateAttributeBlocking();
    void PerformBlockedTabChange();
    bool MembersDiffer() const;
    bool AttributesDiffer() const;
    void HighlightTab(UBYTE gang, bool hasMembers);

    Ui_cGangingForm* mUi = nullptr;
    std::array<cGangDriverQObject*, kNumberOfGangs> mGangDrivers {};
    UBYTE mCurrentGang = 0;
    cPopupMessage* mUnsavedChangesPopup = nullptr;
    cPopupMessage* mChannelInGangPopup = nullptr;
    UBYTE mBlockedTabIndex = kNoBlockedTab;
    cBlockingWidget* mAttributeBlockingWidget = nullptr;
    bool mInputGangingAllowed = false;
    bool mMixGangingAllowed = false;
};
