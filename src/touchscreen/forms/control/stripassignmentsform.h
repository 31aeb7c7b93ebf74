// The strip assignments page of the Setup page's Control group: which channel strip sits on each
// fader strip of each surface bank, for each of the four layers A to D. Channels are dragged from
// six source tabs (inputs, FX, mixes, monitors, DCAs, MIDI) onto the grid of the bank shown (four
// rows, one per layer, of the bank's strip count). Every completed drop sends the bank's whole grid
// to the "UI Bank Switcher Manager", which applies the differences; its answer is kept as the undo
// list. Changes made elsewhere arrive as bank-configuration events and are written into the grids,
// also while the page is hidden. An option ties the layer selection to the layer the surface shows
// for the current bank (a both-ways link with the bank's switcher).
//
// The input sources and the current bank's grid come with the page; the other source tabs and the
// other banks' grids are filled after it, one a step, each step two turns of the event loop after
// the one before, or at once when shown or asked for. A change made elsewhere to a bank not filled
// yet is read with the rest of the bank when it is filled.
//
// Threads: the page lives on the GUI thread; the manager may call the listener operation on any
// thread, which only re-emits the events to a queued slot. Before the layer group changes with the
// bank, the page waits for the system builder to drop the old bank's link: the wait is bounded and
// a builder that stays busy is reported, never waited for without end.
#pragma once

#include "console/managers/uibankswitchermanager.h"
#include "model/surface/bankswitcherparameters.h"
#include "net/core/netmethods.h"
#include "ui/framework/formbase.h"

#include <QList>
#include <QMap>
#include <array>
#include <functional>

class Ui_cStripAssignmentsForm;
class cChannel;
class cKivSurfaceHardwareDiscoveryBase;
class cRadioButtonContainer;
class cSouthToolbarContextMenu;
class cStripDragSourcesFrame;
class cStripLayoutManager;
class cSwitchControlDriverWrapper;
class cSwitchWidget;
class cTabGroup;

class cStripAssignmentsForm : public cFormBase, public cBankConfigurationChangeListener
{
    Q_OBJECT

public:
    using sUIStripAssignmentEvent = cUIBankSwitcherManager::sUIStripAssignmentEvent;
    // Whether the system builder has linked everything queued.
    using BuilderIdleCheck = std::function<bool()>;

    static constexpr cParameterMethod kBankSwitcherLayerMethod = MethodOf(sBankSwitcherParameters::P_LAYER);
    static constexpr cParameterMethod kLayerGroupStateMethod = MethodOf(cParameterIndex(0));
    static constexpr char kLayerRadioName[] = "Strip Assigns Layer Radio";
    static constexpr int kNumberOfLayers = 4;
    static constexpr int kNoBank = 3;
    static constexpr int kBuilderWaitLimitMs = 5000;
    enum eSourceTab
    {
        SOURCE_INPUT,
        SOURCE_FX,
        SOURCE_MIX,
        SOURCE_MONITOR,
        SOURCE_DCA,
        SOURCE_MIDI,
        SOURCE_COUNT
    };

    explicit cStripAssignmentsForm(QWidget* parent);
    ~cStripAssignmentsForm() override;

    // Replaces the reading of the system builder's state (tests deliver the builder's messages in
    // it); an empty function restores the builder's own.
    static void SetBuilderIdleCheck(const BuilderIdleCheck& check);

    // The manager's notification (any thread): re-emitted to the GUI thread.
    void BankConfigurationChanged(QList<sUIStripAssignmentEvent> events) override;

    int GetBankIndexForBank(eBank bank) const;
    // Filled at once if not filled yet.
    cStripLayoutManager* GetStripLayoutManagerForBank(eBank bank);
    // Whether the bank's grid is filled (fills nothing).
    bool IsBankFilled(eBank bank) const;
    int GetCurrentBank() const { return mCurrentBank; }
    const QList<sUIStripAssignmentEvent>& GetUndoList() const { return mUndoList; }
    bool IsSyncedWithSurface() const { return mSyncLayers; }
    const Ui_cStripAssignmentsForm* GetLayout() const { return mUi; }
    // Filled at once if not filled yet.
    cStripDragSourcesFrame* GetSourceFrame(int tab);
    // Whether the source tab is filled (fills nothing).
    bool IsSourceFrameFilled(int tab) const;
    cRadioButtonContainer* GetLayerGroup() const { return mLayerGroup; }
    cSwitchControlDriverWrapper* GetLayerGroupDriver() const { return mLayerGroupDriver; }
    cSwitchWidget* GetSyncSwitch() const { return mSyncSwitch; }
    cSouthToolbarContextMenu* GetOptionsMenu() const { return mOptionsMenu; }
    cTabGroup* GetDestinationGroup() const { return mDestinationGroup; }

signals:
    void BankConfigurationChangedSignal(QList<sUIStripAssignmentEvent> events);

public slots:
    void BankConfigurationChangedSlot(QList<sUIStripAssignmentEvent> events);
    void SetSyncLayersWithSurfacePref(bool value);
    void SyncLayersSwitchChanged(UBYTE state);
    void TabChanged(UBYTE index);
    void LayerSelectionChanged(UBYTE layer);
    void MixerConfigurationChanged();
    void InputConfigurationChanged();
    void FormStripAssignmentsChanged();
    void UndoStripAssignments();

private:
    void CreateUI();
    void CreateSources();
    void AddBank(eBank bank);
    void LoadBankAssignments(eBank bank);
    // The bank's grid as it is (not filled here).
    cStripLayoutManager* GridForBank(eBank bank) const;
    void SetCurrentBank(eBank bank);
    // The current bank's layer shown on the layer buttons and, when in sync, linked to the surface.
    void ShowCurrentBankLayer();
    void LinkLayerSelectionToSurface(bool remove);
    void AssignStrips(eBank bank);
    void FillSourceFrame(const QList<cChannel*>& channels, cStripDragSourcesFrame* frame);
    void CreateOptionsMenu();
    void PopulateInputSources();
    void PopulateFXSources();
    void PopulateMixSources();
    void PopulateMonitorSources();
    void PopulateDCASources();
    void PopulateMIDISources();
    void FillSources(int tab);
    // The next source tab or bank grid not filled yet, two turns later.
    void FillNextSourcesLater();
    void ReloadAllBanks();

    Ui_cStripAssignmentsForm* mUi = nullptr;
    const cKivSurfaceHardwareDiscoveryBase* mHardware = nullptr;
    cUIBankSwitcherManager* mManager = nullptr;
    cRadioButtonContainer* mLayerGroup = nullptr;
    cSwitchControlDriverWrapper* mLayerGroupDriver = nullptr;
    bool mSyncLayers = false;
    cSwitchWidget* mSyncSwitch = nullptr;
    cSouthToolbarContextMenu* mOptionsMenu = nullptr;
    int mCurrentBank = kNoBank;
    // Counts bank changes: a change still waiting for the builder gives way to a later one.
    quint64 mBankChanges = 0;
    QList<UBYTE> mSelectedLayers;
    QList<cStripLayoutManager*> mLayoutManagers;
    QMap<eBank, int> mBankIndex;
    QList<bool> mBankFilled;
    std::array<cStripDragSourcesFrame*, SOURCE_COUNT> mSources {};
    std::array<bool, SOURCE_COUNT> mSourcesFilled {};
    bool mFillSourcesLaterArmed = false;
    cTabGroup* mSourceGroup = nullptr;
    cTabGroup* mDestinationGroup = nullptr;
    QList<sUIStripAssignmentEvent> mUndoList;
};
