// The embedded recall page of one scene: a popup panel the Scene Manager makes once and opens for
// the selected scene, modal on its local layer (layer 2) centred on (400, 300). It lists the
// scene's embedded recalls (unit, scene, delay), removes the selected one, and adds a new one
// (unit, scene number, delay) after following the chain of recalls it starts: a chain that leads
// back to the edited scene (or round any other cycle), a unit out of reach or an unreadable recall
// refuses the addition with a message. The chain is followed from the page's event loop (Add stays
// disabled meanwhile); deleting the page ends the search, and a unit or scene chosen meanwhile is
// not added on the old search's word.
//
// Two intermediates do the network work: one fetches, adds to and removes from the edited scene,
// the other fetches the name of the chosen scene on the chosen unit. They call the page on the
// message pump: the page hands their results to its own thread, and the values they read (scene
// numbers, delay, unit) are kept in atomics or under a lock.
//
// Which units are offered comes from the multi-unit finder (its list and its found/lost signals)
// less this computer's own addresses and the unit the editor is connected to; the program sets
// these sources once (SetUnitSources).
#pragma once

#include "model/scenes/embeddedpatchrecallpage.h"
#include "model/scenes/embeddedscenerecallparameters.h"
#include "net/discovery/unit.h"

#include <QList>
#include <QMutex>
#include <QPoint>
#include <QRect>
#include <QWidget>
#include <atomic>
#include <functional>
#include <memory>

class Ui_cEmbeddedPatchRecallForm;
class cEmbeddedPatchLoopSearchRun;
class cEmbeddedPatchRecallInt;
class cEmbeddedPatchRecallPatchNameInt;
class cFormBase;
class cListSelectionWidget;
class cListboxControlDriverWrapper;
class cMultiUnitFinder;
class cPatch;
class cPopupMessage;
class cUserControlDataRepresenter;
class cUserControlDriverWrapper;
class cValueWidget;

class cEmbeddedPatchRecallForm : public QWidget, public cEmbeddedPatchRecallPage
{
    Q_OBJECT

public:
    static constexpr int kLayer = 2;
    static constexpr auto& kMyUnitName = sEmbeddedSceneRecallParameters::kMyUnitName;
    static constexpr auto& kLocalUnitName = sEmbeddedSceneRecallParameters::kLocalUnitName;
    static constexpr auto& kRecordName = sEmbeddedSceneRecallParameters::kObjectName;
    // The drivers of the unit list and of the current recalls list (the spelling is the system's).
    static constexpr char kUnitListDriverName[] = "Embedded Scene Recall Unit Name List";
    static constexpr char kRecallListDriverName[] = "Embeded Scenes List";
    // A scene's data area is at most this long.
    static constexpr int kMaxDataLength = 129024;

    // Where the unit list comes from. Empty members: the process-wide finder's list, no found/lost
    // signals, no connected unit.
    struct sUnitSources
    {
        std::function<QList<sUnit>()> mFoundUnits;
        // The finder whose found/lost signals rebuild the list (asked when a page is made).
        std::function<cMultiUnitFinder*()> mFinder;
        // The host address of the unit the editor connects to, as text (empty: none).
        std::function<QString()> mConnectedUnitAddress;
        // This computer's own addresses (empty: every address of its network interfaces).
        std::function<QList<QHostAddress>()> mOwnAddresses;
    };
    static void SetUnitSources(const sUnitSources& sources);
    static sUnitSources GetUnitSources();

    // `parentForm`: the page on whose local layer the popup is shown.
    explicit cEmbeddedPatchRecallForm(cFormBase* parentForm);
    ~cEmbeddedPatchRecallForm() override;

    // Keeps the scene and titles the page "Scene %1 - Current Embedded Recalls".
    void SetScene(int scene);
    // Lets go of the external controller's widget and shows the popup.
    void Open();

    // The rows' text of one recall list (a scene's data area); records of another version are
    // reported and left out, records running past the data end reported and the walk ended.
    static QStringList RecallRows(const UBYTE* data, ULONG length);
    // A delay in 1/256 s as the list shows it ("2.5s", "1m 30.0s").
    static QString DelayText(UWORD delay);

    // cEmbeddedPatchRecallPage (any thread).
    UWORD GetEditedSceneNumber() const override { return UWORD(mSceneNumber.load()); }
    UWORD GetSceneNumber() const override { return mChosenScene.load(); }
    QString GetSelectedUnitName() const override;
    float GetDelaySeconds() const override { return float(mDelayStep.load()) / 10.0f; }
    void PostNewPatch(const cPatch& patch) override;
    void PostAddPatchName(const QString& name) override;

    int GetScene() const { return mSceneNumber.load(); }
    bool IsOpen() const { return mOpen; }
    QRect GetRect() const { return mRect; }
    const Ui_cEmbeddedPatchRecallForm* GetLayout() const { return mUi.get(); }
    cListSelectionWidget* GetUnitList() const { return mUnitList; }
    cUserControlDriverWrapper* GetSceneNumberDriver() const { return mSceneNumberDriver; }
    cListboxControlDriverWrapper* GetUnitListDriver() const { return mUnitListDriver; }
    cListboxControlDriverWrapper* GetRecallListDriver() const { return mRecallListDriver; }
    cUserControlDataRepresenter* GetDelayRepresenter() const { return mDelayRepresenter; }
    cEmbeddedPatchRecallInt* GetRecallIntermediate() const { return mRecallIntermediate; }
    cEmbeddedPatchRecallPatchNameInt* GetPatchNameIntermediate() const { return mPatchNameIntermediate; }
    const QString& GetSelectedUnit() const { return mSelectedUnitName; }
    // The recall-loop search Add started, while it runs (Add stays disabled).
    cEmbeddedPatchLoopSearchRun* GetLoopSearch() const { return mLoopSearch; }

signals:
    void DisplayingState(bool shown);
    void GotNewPatchSignal(cPatch* patch);
    void SetAddPatchNameSignal(QString name);
    void EnableAddButtonSignal(bool on);

public slots:
    void Close();
    void CloseButtonPressed() { Close(); }
    void ExternalCloseRequest(QPoint point);
    void UnitChanged(int index);
    void AddButtonPressed();
    void DeleteButtonPressed();
    void PopulateUnitsCombo();
    void SetAddPatchNameSlot(QString name);
    void EnableAddButtonSlot(bool on);
    void GotNewPatchSlot(cPatch* patch);
    void UnitPopupDisplayStateChanged();

private:
    void SetUpControls();
    void UpdateSceneNumberRange();
    void ReplacePatchNameIntermediate(const QByteArray& unitName);
    QList<sUnit> FoundUnits() const;
    cPopupMessage* MakePopup(const QString& title, const QString& text, int icon);
    // What Add searched: its result counts only while the choice is still the same.
    struct sSearchedRecall
    {
        QString mUnit;
        UWORD mScene = 0;
        UWORD mEditedScene = 0;
    };
    void LoopSearchDone(int result, const sSearchedRecall& searched);

    cFormBase* mParentForm;
    QRect mRect;
    std::unique_ptr<Ui_cEmbeddedPatchRecallForm> mUi;
    cEmbeddedPatchRecallInt* mRecallIntermediate = nullptr;
    cEmbeddedPatchRecallPatchNameInt* mPatchNameIntermediate = nullptr;
    cListSelectionWidget* mUnitList = nullptr;
    bool mUnitChangePending = false;
    cListboxControlDriverWrapper* mUnitListDriver = nullptr; // owned by the unit list's list box
    cListboxControlDriverWrapper* mRecallListDriver = nullptr; // owned by the recall list
    // Counts unit changes: one still waiting for the builder gives way to a later one.
    quint64 mUnitChanges = 0;
    cValueWidget* mSceneNumberWidget = nullptr;
    cValueWidget* mDelayWidget = nullptr;
    cUserControlDriverWrapper* mSceneNumberDriver = nullptr;
    cUserControlDataRepresenter* mDelayRepresenter = nullptr;
    QList<sUnit> mFoundUnits;
    mutable QMutex mSelectedUnitLock; // guards mSelectedUnitName
    QString mSelectedUnitName;
    cPopupMessage* mUnreachablePopup = nullptr;
    cPopupMessage* mSearchErrorPopup = nullptr;
    cPopupMessage* mLoopPopup = nullptr;
    cPopupMessage* mNameConflictPopup = nullptr;
    cEmbeddedPatchLoopSearchRun* mLoopSearch = nullptr;
    std::atomic<int> mSceneNumber { 0 };
    std::atomic<UWORD> mChosenScene { 1 };
    std::atomic<int> mDelayStep { 0 };
    bool mOpen = false;
};
