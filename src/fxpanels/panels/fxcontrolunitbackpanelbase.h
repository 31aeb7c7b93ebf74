// The back of an FX unit: how the unit's inputs are fed (not at all, as an insert on one channel,
// a stereo pair or two mono channels, or from a bus or other source whose result goes to the FX
// returns, "Mix->Return"), where each of its eight outputs goes, and a way to unassign them all.
// Changes stay in the controls until Apply turns them into patch tasks; Cancel, and every change
// of the unit's points, of its expanded-I/O state or of the mixer configuration, reads the unit's
// real patching back into the controls.
//
// The panel is abstract: a subclass (the universal back panel) gives it the look of the unit's FX
// type through UpdateFXTypeStyle (the three background pictures and the text styles).
//
// Threads: everything runs on the GUI thread. Unit and holder signals arrive through automatic
// (queued) connections; name changes come on the pump and are handed to the GUI thread, where
// keys, lists and texts are read.
#pragma once

#include "console/routing/namechangelistener.h"
#include "net/records/audiosource.h"
#include "ui/framework/formbase.h"

#include <QImage>
#include <QRect>
#include <QList>

class cAudioSendRecievePointManager;
class cColouredWidget;
class cExternalControllerManagerBase;
class cFXRack;
class cFXUnit;
class cImageWidget;
class cListSelectionWidget;
class cListboxControlDriverWrapper;
class cScrollArea;
class cStyledPanel;
class cSwitchWidget;
class cTextDisplay;
class cUINameColourManager;
class cUserControlDataRepresenter;
class cValueWidget;
struct sDataList;
struct sFontAndColour;

// What the back panel works through; FromHolder takes the UI manager holder's members.
struct sFXBackPanelServices
{
    cAudioSendRecievePointManager* mPoints = nullptr;
    cUINameColourManager* mNames = nullptr;
    cFXRack* mRack = nullptr;
    cExternalControllerManagerBase* mControllers = nullptr;

    static sFXBackPanelServices FromHolder();
};

class cFXControlUnitBackPanelBase : public cFormBase, public cNameChangeListener
{
    Q_OBJECT
public:
    // Where the input's name stands, in every view.
    static constexpr QRect kInputNamePlace { 18, 82, 176, 30 };
    // The light display window a dark caption stands on (as the rear pictures draw theirs), and
    // how dark a caption's colour is for one.
    static constexpr QRgb kCaptionWindowFace = 0xFFDEDAC8;
    static constexpr QRgb kCaptionWindowFrame = 0xFF0A0A0A;
    static constexpr int kDarkCaptionLightness = 80;

    static constexpr int kWidth = 790;
    static constexpr int kHeight = 272;
    static constexpr int kNumberOfOutputRows = 8;

    enum ePatchingType : int
    {
        PATCHING_UNASSIGNED = 0,
        PATCHING_INSERT = 1,
        PATCHING_MIX_TO_RETURN = 2,
    };

    cFXControlUnitBackPanelBase(QWidget* parent, cFXUnit* unit);
    cFXControlUnitBackPanelBase(QWidget* parent, cFXUnit* unit, const sFXBackPanelServices& services);
    ~cFXControlUnitBackPanelBase() override = 0;

    cFXUnit* GetFXUnit() const { return mFXUnit; }

    // The selected sources of the two lists (type 16 when nothing is selected).
    sAudioSource GetSelectedSystemFXAudioSource() const;
    sAudioSource GetSelectedInsertFXAudioSource(bool dualMono, bool left) const;
    // The insert pair the controls select: left, right and whether it is a dual mono insert.
    void GetInsertPair(sAudioSource* left, sAudioSource* right, bool* dualMono) const;

    // Children, for the pages and the tests.
    cListSelectionWidget* GetPatchingTypeList() const { return mPatchingTypeList; }
    cListSelectionWidget* GetSystemFXChannelTypeList() const { return mSystemFXChannelTypeList; }
    cListSelectionWidget* GetInsertFXChannelTypeList() const { return mInsertFXChannelTypeList; }
    cUserControlDataRepresenter* GetSystemFXChannelNumber() const { return mSystemFXChannelNumberRepresenter; }
    cUserControlDataRepresenter* GetInsertFXChannelNumber() const { return mInsertFXChannelNumberRepresenter; }
    cUserControlDataRepresenter* GetDualMonoLeftNumber() const { return mInsertFXDualMonoLeftChannelNumberRepresenter; }
    cUserControlDataRepresenter* GetDualMonoRightNumber() const { return mInsertFXDualMonoRightChannelNumberRepresenter; }
    cSwitchWidget* GetApplyButton() const { return mApplyButton; }
    cSwitchWidget* GetCancelButton() const { return mCancelButton; }
    cSwitchWidget* GetDualMonoButton() const { return mDualMonoButton; }
    cSwitchWidget* GetViewOutputsButton() const { return mViewOutputsButton; }
    cSwitchWidget* GetUnassignOutputsButton() const { return mUnassignOutputsButton; }
    cPopupMessage* GetUnassignOutputsPopup() const { return mUnassignOutputsPopup; }
    cImageWidget* GetWarningIcon() const { return mWarningIcon; }
    cTextDisplay* GetInputNameText() const { return mInputNameText; }
    cTextDisplay* GetSystemFXInputDescription() const { return mSystemFXInputDescription; }
    cTextDisplay* GetInsertFXChannelNameText() const { return mInsertFXChannelNameText; }
    cTextDisplay* GetInsertFXRightChannelNameText() const { return mInsertFXRightChannelNameText; }
    cTextDisplay* GetConfigurationChangedText() const { return mConfigurationChangedText; }
    cColouredWidget* GetOutputsBackdrop() const { return mOutputsBackdrop; }
    const QList<cTextDisplay*>& GetOutputTargetTexts() const { return mOutputTargetTexts; }
    cValueWidget* GetSystemFXChannelNumberWidget() const { return mSystemFXChannelNumber; }
    cValueWidget* GetInsertFXChannelNumberWidget() const { return mInsertFXChannelNumber; }
    cValueWidget* GetDualMonoLeftNumberWidget() const { return mInsertFXDualMonoLeftChannelNumber; }
    cValueWidget* GetDualMonoRightNumberWidget() const { return mInsertFXDualMonoRightChannelNumber; }
    // The picture paintEvent draws now (null when the subclass gave none).
    QImage GetCurrentBackground() const;

    // cFormBase.
    void ActionPopupResult(cPopupMessage* popup, eMessageResult result) override;
    // cNameChangeListener (pump): the key is handed to the GUI thread.
    void NameChanged(sChannelStripKey key, QString name) override;

public slots:
    void EFXUnitTypeChanged();
    void SyncState();
    void PatchingTypeChanged(int index);
    void SystemFXChannelTypeChanged(int index);
    void SystemFXChannelNumberChanged(UWORD value);
    void InsertFXChannelTypeChanged(int index);
    void InsertFXChannelNumberChanged(UWORD value);
    void DualMonoStateChangedSignal(UBYTE state);
    void InsertFXDualMonoLeftChannelNumberChanged(UWORD value);
    void InsertFXDualMonoRightChannelNumberChanged(UWORD value);
    void ApplyPressed();
    void CancelPressed();
    void ViewOutputsStateChangedSignal(UBYTE state);
    void UnassignOutputsPressed();
    void MixerConfigurationChanged(bool flag);

protected:
    // The subclass re-styles the panel for the unit's FX type (pictures, fonts and colours).
    virtual void UpdateFXTypeStyle() = 0;
    void paintEvent(QPaintEvent* event) override;

    // The input name and the six captions the subclass styles.
    QList<cTextDisplay*> GetCaptionTexts() const;
    // A caption drawn dark, shown, with a text: it stands on a light display window.
    static bool NeedsCaptionWindow(const cTextDisplay* caption);

    // The subclass makes sure the three backgrounds are those of the unit's FX type; called before
    // they are drawn or asked for, so a hidden panel reads no pictures when the program changes.
    virtual void PrepareBackgrounds() const {}

    cFXUnit* mFXUnit;
    mutable QImage mDefaultBackground;
    mutable QImage mInsertBackground;
    mutable QImage mExpandedIOBackground;

    cTextDisplay* mInputNameText = nullptr;
    cTextDisplay* mPatchFromText = nullptr;
    cTextDisplay* mSystemFXNumberCaption = nullptr;
    cTextDisplay* mSystemFXInputDescription = nullptr;
    cTextDisplay* mInsertFXNumberCaption = nullptr;
    cTextDisplay* mInsertFXChannelNameText = nullptr;
    cTextDisplay* mInsertFXRightChannelNameText = nullptr;
    cListSelectionWidget* mPatchingTypeList = nullptr;
    cListboxControlDriverWrapper* mPatchingTypeListDriver = nullptr;
    cSwitchWidget* mApplyButton = nullptr;
    cSwitchWidget* mCancelButton = nullptr;
    cImageWidget* mWarningIcon = nullptr;
    cListSelectionWidget* mSystemFXChannelTypeList = nullptr;
    cListboxControlDriverWrapper* mSystemFXChannelTypeListDriver = nullptr;
    cValueWidget* mSystemFXChannelNumber = nullptr;
    cUserControlDataRepresenter* mSystemFXChannelNumberRepresenter = nullptr;
    cSwitchWidget* mViewOutputsButton = nullptr;
    cSwitchWidget* mUnassignOutputsButton = nullptr;
    cPopupMessage* mUnassignOutputsPopup = nullptr;
    cTextDisplay* mConfigurationChangedText = nullptr;
    cColouredWidget* mOutputsBackdrop = nullptr;
    cStyledPanel* mOutputsPanel = nullptr;
    cScrollArea* mOutputsScrollArea = nullptr;
    cListSelectionWidget* mInsertFXChannelTypeList = nullptr;
    cListboxControlDriverWrapper* mInsertFXChannelTypeListDriver = nullptr;
    cValueWidget* mInsertFXChannelNumber = nullptr;
    cUserControlDataRepresenter* mInsertFXChannelNumberRepresenter = nullptr;
    cSwitchWidget* mDualMonoButton = nullptr;
    cValueWidget* mInsertFXDualMonoLeftChannelNumber = nullptr;
    cUserControlDataRepresenter* mInsertFXDualMonoLeftChannelNumberRepresenter = nullptr;
    cValueWidget* mInsertFXDualMonoRightChannelNumber = nullptr;
    cUserControlDataRepresenter* mInsertFXDualMonoRightChannelNumberRepresenter = nullptr;

private:
    // Sets mUpdating for the outermost of nested control changes and evaluates once at its end.
    class cUpdateGuard
    {
    public:
        explicit cUpdateGuard(cFXControlUnitBackPanelBase* panel);
        ~cUpdateGuard();

    private:
        cFXControlUnitBackPanelBase* mPanel;
        bool mOwner;
    };

    void CreateControls();
    void CreateOutputsOverlay();
    cListSelectionWidget* MakeList(const QRect& geometry, const char* driverName, cListboxControlDriverWrapper** driver);
    cValueWidget* MakeNumber(const QRect& geometry, const char* representerName, const sDataList* list,
                             cUserControlDataRepresenter** representer);
    cTextDisplay* MakeText(const QString& text, const QRect& geometry, const sFontAndColour* style,
                           Qt::Alignment alignment);

    void UpdateApplyState();
    void UpdateUnassignedApplyState();
    void UpdateInsertFXApplyState();
    void UpdateSystemFXApplyState();
    void SetApplyAndCancel(bool apply, bool cancel);

    void ShowInsertControls(bool show);
    void ShowSystemControls(bool show);
    void ApplyDualMonoVisibility();
    void FillSystemFXChannelTypeList();
    void UpdateSystemFXControls(sAudioSource source);
    void UpdateInsertFXControls(sAudioSource source);
    bool SetSystemFXInputDescription(sAudioSource source);
    void SetWatchedChannels(sChannelStripKey system, sChannelStripKey left, sChannelStripKey right);
    void HandleNameChanged(sChannelStripKey key);
    bool UpdateInsertFXChannelName();
    bool UpdateInsertFXRightChannelName();
    bool UpdateChannelName(sChannelStripKey key, cTextDisplay* text);

    void ApplyNewInsertFXSendAndReturn();
    void ApplyNewSystemFX();

    sAudioSource InputSource(int input) const;

    sChannelStripKey mSystemFXSourceKey;
    sChannelStripKey mInsertFXLeftKey;
    sChannelStripKey mInsertFXRightKey;
    bool mUpdating = false;
    sFXBackPanelServices mServices;
    QList<cTextDisplay*> mOutputTargetTexts;
};
