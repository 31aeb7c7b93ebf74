// The scene safes page in its two modes: 0, the console's global scene safes (the Scenes page's
// "Scene Safes" tab), 1, the recall filter stored with one scene (the Scene Manager's "Recall
// Filter"). Eight kinds of strip are shown one at a time in the safes table (through its model and
// the mode's cell delegate); the ninth, "Others", is a panel of twelve global switches bound to
// the page's safes object. Each kind's button carries an icon shown while any of its flags is set.
//
// Loading a scene's filter waits while the patch intermediate is busy (it would drop the request
// and the edits would land in the scene shown before): the table and the Others panel are blocked,
// Close is shown and the old title stays until the load has been sent. A patch manager that never
// answers would leave the page blocked for good, so the wait has a time limit: then the load is
// given up with a report and a message, the page stays blocked, and the message's OK closes it.
#pragma once

#include "net/core/vxtypes.h"
#include "net/identity/kivsurfacehardwarediscoverybase.h"
#include "ui/framework/formbase.h"

#include <QImage>
#include <QList>
#include <QMap>
#include <QString>
#include <functional>
#include <memory>

class Ui_cSceneSafesForm;
class cChannelMapperBase;
class cImageWidget;
class cPatchIntermediate;
class cPopupMessage;
class cRadioButtonContainer;
class cSceneSafesTableModel;
class cSwitchWidget;
class QGridLayout;
class QTimer;

class cSceneSafesForm : public cFormBase
{
    Q_OBJECT

public:
    enum eDisplayMode : int
    {
        SCENE_SAFES_DISPLAY_MODE = 0,
        RECALL_FILTER_DISPLAY_MODE = 1,
    };
    static constexpr int kDefaultFilterLoadTimeoutMs = 30000;

    // The channel mapper every page's model asks for the sources of inputs and mixes (not owned;
    // the program sets it once before pages are made; none: no Preamp cells).
    static void SetChannelMapper(cChannelMapperBase* mapper);
    // Where a page finds the mapper when none was set: the program's engine owns its mapper and
    // makes it again on a reconnection, so each page asks when it is made (set once at start).
    static void SetChannelMapperSource(std::function<cChannelMapperBase*()> source);
    // The mapper a page made now would use (the set one, else the source's).
    static cChannelMapperBase* GetPagesChannelMapper();

    // `netObjectName`: the name of the page's own safes object; `sourceName`: the scene safe
    // manager it shows.
    cSceneSafesForm(const char* netObjectName, const char* sourceName, eDisplayMode displayMode,
                    QWidget* parent = nullptr);
    ~cSceneSafesForm() override;

    // Recall-filter mode: has the patch manager load the scene's filter, titles the page
    // "Recall Filter - <scene name>" and shows Close (once the patch intermediate is idle).
    void SetRecallFilterPatch(UWORD scene);
    // The intermediate that loads the filters (the UI manager holder's unless set).
    void SetPatchIntermediate(cPatchIntermediate* patches);
    // How long a filter load waits for the patch intermediate to become idle.
    void SetFilterLoadTimeout(int milliseconds);
    // The parameter method of a bank's strip-assign flag; 0 with a report for another bank.
    static UWORD GetSceneSafeNetObjectParameterForBank(eBank bank);

    bool eventFilter(QObject* watched, QEvent* event) override;
    void ActionPopupResult(cPopupMessage* popup, eMessageResult result) override;

    eDisplayMode GetDisplayMode() const { return mDisplayMode; }
    const QString& GetSafesNetObjectName() const { return mSafesNetObjectName; }
    const QString& GetSourceName() const { return mSourceName; }
    const Ui_cSceneSafesForm* GetLayout() const { return mUi.get(); }
    cSceneSafesTableModel* GetTableModel() const { return mTableModel; }
    QWidget* GetOtherSafesPanel() const { return mOtherSafesPanel; }
    const QList<cSwitchWidget*>& GetOtherSafeSwitches() const { return mOtherSafeSwitches; }
    const QList<cSwitchWidget*>& GetOtherSafeLabels() const { return mOtherSafeLabels; }
    // The row icon of a label switch (none for "All").
    cImageWidget* GetSafeIcon(cSwitchWidget* label) const;
    bool IsFilterLoadPending() const { return mPendingScene >= 0; }
    cPopupMessage* GetLoadFailedPopup() const { return mLoadFailedPopup; }

signals:
    void RequestToClose();

public slots:
    void CloseButtonPress();
    void SelectedTypeChanged(cSwitchWidget* button);
    void OtherSafesLabelSwitchPressed(int row);
    void OtherSafesStateChanged(int index);
    void ToggleAllButtonPressed();
    void SetAllButtonPressed();
    void ResetAllButtonPressed();
    void SetAllOtherSafes(bool on);
    void UpdateHeaders();
    void InputSafeChanged();
    void MixSafeChanged();
    void FXSafeChanged();
    void FXSendSafeChanged();
    void FXReturnSafeChanged();
    void DCASafeChanged();
    void SoftkeySafeChanged();
    void MIDIStripSafeChanged();
    void OtherSafeChanged();

private:
    struct sTypeButton;
    void CreateUI(eDisplayMode mode);
    void CreateOtherSafesPanel(eDisplayMode mode);
    void CreateSafeIcon(cSwitchWidget* label, const QList<cSwitchWidget*>& switches);
    void TypeChanged(int kind);
    void PatchesIdle();
    void LoadRecallFilter(UWORD scene);
    void FilterLoadTimedOut();

    std::unique_ptr<Ui_cSceneSafesForm> mUi;
    eDisplayMode mDisplayMode;
    QString mSafesNetObjectName;
    QString mSourceName;
    cPatchIntermediate* mPatches = nullptr;
    cSceneSafesTableModel* mTableModel = nullptr;
    cRadioButtonContainer* mTypeButtons = nullptr;
    QWidget* mOtherSafesPanel = nullptr;
    QGridLayout* mOtherSafesLayout = nullptr;
    QList<cSwitchWidget*> mOtherSafeSwitches;
    QList<cSwitchWidget*> mOtherSafeLabels;
    QList<cImageWidget*> mSafeIcons;
    QMap<cSwitchWidget*, cImageWidget*> mSafeIconForSwitch;
    QMap<cSwitchWidget*, cImageWidget*> mSafeIconForLabel;
    QImage mSafeIconImage;
    // The scene whose filter waits for the patch intermediate to become idle; -1 none.
    int mPendingScene = -1;
    QTimer* mFilterLoadTimer = nullptr;
    cPopupMessage* mLoadFailedPopup = nullptr;
};
