/*
 * Edits which channel strip sits on which layer and position of each surface bank, by dragging
 * strips from source tabs into one grid per bank. A drop changes the grid first; the page then
 * reads the whole bank back and hands it to the bank manager, while changes reported by the
 * manager travel the other way through a queued signal. Grids and source tabs are filled when
 * first needed or step by step in the background, and flags record which are done. The layer
 * buttons serve the current bank and can be linked to the surface's bank switcher, a link that has
 * to be removed before the bank changes.
 */
#include "touchscreen/forms/control/stripassignmentsform.h"

#include "console/channels/channelmanager.h"
#include "net/core/errorreport.h"
#include "net/core/netobject.h"
#include "net/core/registryrouter.h"
#include "net/core/systembuilderwait.h"
#include "net/files/preferencesmanager.h"
#include "net/identity/kivsurfacehardwarediscoverybase.h"
#include "touchscreen/forms/control/controlformhelpers.h"
#include "ui/constants/styles.h"
#include "ui/constants/switchstyle.h"
#include "ui/constants/uitranslators.h"
#include "ui/controls/textdisplay.h"
#include "ui/images/imagemanager.h"
#include "ui/managers/kivuimanagerholder.h"
#include "ui/strips/channelstripwidget.h"
#include "ui/strips/stripdragsourcesframe.h"
#include "ui/strips/striplayoutmanager.h"
#include "ui/switches/radiobuttoncontainer.h"
#include "ui/switches/switchcontroldriverwrapper.h"
#include "ui/switches/switchwidget.h"
#include "ui/tabs/tab.h"
#include "ui/tabs/tabbar.h"
#include "ui/tabs/tabgroup.h"
#include "ui/tabs/tabwidget.h"
#include "ui/tabs/tabwidgetstyle.h"
#include "ui/toolbars/southtoolbarcontextmenu.h"
#include "ui/widgets/imagewidget.h"
#include "ui/widgets/labeledcomponent.h"
#include "ui/widgets/styledpanel.h"
#include "ui_stripassignmentsform.h"

#include <QTimer>
#include <algorithm>

namespace stripassignments {

constexpr sTabWidgetStyle kSourceTabStyle {
    TAB, TAB_LAST, TAB_FIRST, &FC_SWIS_BLKCN_12_225_225_225, &FC_SWIS_BLKCN_12_255_255_255, &FC_SWIS_BLKCN_12_225_200_0,
    0, 0, 0, Qt::Vertical, TAB_PANE_JOINED, 5
};
constexpr sTabWidgetStyle kDestinationTabStyle {
    HANGING_TAB, TAB_MIDDLE, TAB_MIDDLE, &FC_SWIS_BLKCN_13_225_225_225, &FC_SWIS_BLKCN_13_255_255_255, &FC_SWIS_BLKCN_13_225_200_0,
    70, 5, 0, Qt::Horizontal, TAB_PANE_NONE, 0
};

// Kept untranslated and only marked for the translation tools: the object names of the frames use
// the raw text, the tabs look up its translation. The order has to match the source tab numbers.
const char* const kSourceLabels[cStripAssignmentsForm::SOURCE_COUNT] = {
    QT_TRANSLATE_NOOP("cUICommonTr", "Ip"),  QT_TRANSLATE_NOOP("cUICommonTr", "FX"),
    QT_TRANSLATE_NOOP("cUICommonTr", "Mix"), QT_TRANSLATE_NOOP("cUICommonTr", "Mon"),
    QT_TRANSLATE_NOOP("cUICommonTr", "DCA"), QT_TRANSLATE_NOOP("cUICommonTr", "MIDI"),
};
const char* const kLayerLabels[cStripAssignmentsForm::kNumberOfLayers] = { "A", "B", "C", "D" };

constexpr int kStripsPerLine = 16;
constexpr int kStripGapAcross = 2;
constexpr int kStripGapDown = 5;
// Strip numbers are handed over as UBYTE, so with this limit the highest one is 254.
constexpr int kMaximumSourceStrips = 255;

// A function-local static is created on first use, so a check can be installed before any page
// exists.
cStripAssignmentsForm::BuilderIdleCheck& InstalledBuilderIdleCheck()
{
    static cStripAssignmentsForm::BuilderIdleCheck check;
    return check;
}

// The installed check is looked up on each call; if none is set, or an empty one is installed,
// SystemBuilderIsIdle decides.
bool BuilderIdle()
{
    const cStripAssignmentsForm::BuilderIdleCheck& check = InstalledBuilderIdleCheck();
    return check ? check() : SystemBuilderIsIdle();
}

// Null until the manager holder exists; the Populate methods then fill their frames with empty
// lists.
cChannelManager* Channels()
{
    cKivUIManagerHolder* holder = cKivUIManagerHolder::ExistingInstance();
    return holder ? holder->GetChannelManager() : nullptr;
}

void LabelSwitch(cSwitchWidget* button, const QString& text)
{
    button->SetLabel(text, &FC_SWIS_BLKCN_12_255_255_255, &FC_SWIS_BLKCN_12_0_0_0, &FC_SWIS_BLKCN_12_128_128_128);
}

} // namespace stripassignments

using namespace stripassignments;

// The order counts. The page starts without a bank, so the preference read by CreateOptionsMenu
// only sets the sync flag, as there is nothing to link yet. The first SetCurrentBank then finds no
// old link to remove, shows the layer at once and makes the link if the flag is on.
cStripAssignmentsForm::cStripAssignmentsForm(QWidget* parent)
    : cFormBase(parent)
    , mUi(new Ui_cStripAssignmentsForm)
    , mHardware(cKivUIManagerHolder::GetSurfaceHardwareDiscovery())
{
    if (cKivUIManagerHolder* holder = cKivUIManagerHolder::ExistingInstance())
        mManager = holder->GetUIBankSwitcherManager();
    SetHelpLinks(QStringLiteral("StripAssignment"));
    setFocusPolicy(Qt::ClickFocus);
    CreateUI();
    mCurrentBank = kNoBank;
    for (cStripLayoutManager* manager : mLayoutManagers)
        manager->FocusOnRow(0);
    mSyncLayers = false;
    CreateOptionsMenu();
    if (!mBankIndex.isEmpty())
        SetCurrentBank(mBankIndex.firstKey());
    // Called by hand so that the first bank's grid shows the selected layer even if setting the
    // group sent no signal.
    LayerSelectionChanged(mLayerGroup->GetSelectedButtonIndex());

    // The queued connection moves a manager's call from any thread into the page's event loop,
    // where the grids may be touched.
    connect(this, &cStripAssignmentsForm::BankConfigurationChangedSignal, this,
            &cStripAssignmentsForm::BankConfigurationChangedSlot, Qt::QueuedConnection);
    if (cKivUIManagerHolder* holder = cKivUIManagerHolder::ExistingInstance()) {
        connect(holder, &cKivUIManagerHolder::MixerConfigurationChanged, this,
                &cStripAssignmentsForm::MixerConfigurationChanged);
        connect(holder, &cKivUIManagerHolder::InputConfigurationChanged, this,
                &cStripAssignmentsForm::InputConfigurationChanged);
    }
    // Registered last, so the manager's first call finds the signal already connected and the
    // grids in place.
    if (mManager)
        mManager->AddBankConfigurationChangeListener(this);
}

cStripAssignmentsForm::~cStripAssignmentsForm()
{
    // No longer a listener before anything goes: the manager may call from another thread.
    if (mManager)
        mManager->RemoveBankConfigurationChangeListener(this);
    delete mUi;
    mUi = nullptr;
    // The tab widgets own their groups; the frames and grids go with the page.
}

void cStripAssignmentsForm::SetBuilderIdleCheck(const BuilderIdleCheck& check)
{
    InstalledBuilderIdleCheck() = check;
}

// Construction ---------------------------------------------------------------------------------

void cStripAssignmentsForm::CreateUI()
{
    mUi->setupUi(this);
    // Comes after setupUi because the source frames take the block select switch and the source
    // tab widget from the layout.
    CreateSources();

    mUi->mBlockSelectModeSwitch->SetStyle(GREEN_LATCH_KEY_STYLE);
    LabelSwitch(mUi->mBlockSelectModeSwitch, tr("Block Select"));

    if (mHardware) {
        for (eBank bank : mHardware->GetBankList())
            AddBank(bank);
    }
    for (cStripLayoutManager* manager : mLayoutManagers)
        connect(manager, &cStripLayoutManager::DropOperationChangedInternalState, this,
                &cStripAssignmentsForm::FormStripAssignmentsChanged);

    // Tab number, grid index and the value stored in mBankIndex are the same number; TabChanged
    // relies on this to find the bank. Only the label counts from 1, so grid 0 is shown as "Bank
    // 1".
    mDestinationGroup = new cTabGroup;
    for (int i = 0; i < mLayoutManagers.size(); ++i)
        mDestinationGroup->AddNewTab(cUICommonTr::tr("Bank %1", "%1:Bank number").arg(i + 1), mLayoutManagers[i]);
    mUi->mDestinationTabWidget->SetupWithOwnTabBar(35, 4, &kDestinationTabStyle);
    mUi->mDestinationTabWidget->AddTabGroup(mDestinationGroup);
    mUi->mDestinationTabWidget->ShowTabGroup(mDestinationGroup);
    connect(mUi->mDestinationTabWidget, &cTabWidget::TabChanged, this, &cStripAssignmentsForm::TabChanged);

    cSwitchWidget* const layers[] = { mUi->mLayerAButton, mUi->mLayerBButton, mUi->mLayerCButton, mUi->mLayerDButton };
    for (int i = 0; i < kNumberOfLayers; ++i) {
        layers[i]->SetStyle(GREEN_BUTTON_STYLE);
        LabelSwitch(layers[i], tr(kLayerLabels[i], "Layer label"));
    }
    // Buttons are added in the order A to D, so the index the group reports is the layer number, 0
    // to 3.
    mLayerGroup = new cRadioButtonContainer(this);
    for (cSwitchWidget* button : layers)
        mLayerGroup->AddButton(button);
    connect(mLayerGroup, qOverload<UBYTE>(&cRadioButtonContainer::SelectedButtonChanged), this,
            &cStripAssignmentsForm::LayerSelectionChanged);
    // Gives the button group a network object, which LinkLayerSelectionToSurface needs as one end
    // of the link.
    mLayerGroupDriver = new cSwitchControlDriverWrapper(mLayerGroup, kLayerRadioName);
    mLayerGroupDriver->setParent(this);

    const QImage& warning = cImageManager::Instance()->GetImage(QStringLiteral(":/Icons/Warning_22x22.png"));
    mUi->mWillWrapIcon->SetImage(warning, 0);
    mUi->mWillCropIcon->SetImage(warning, 0);
    for (cTextDisplay* label : { mUi->mWillWrapLabel, mUi->mWillCropLabel }) {
        label->SetFontAndColour(&FC_SWIS_BLKCN_10_180_180_180);
        label->SetAlignment(Qt::AlignCenter);
    }
    mUi->mWillWrapLabel->SetText(tr("This will wrap to other layers"));
    mUi->mWillCropLabel->SetText(tr("Can't add all strips"));
    mUi->mWillWrapFrame->hide();
    mUi->mWillCropFrame->hide();
    for (cStripLayoutManager* manager : mLayoutManagers) {
        connect(manager, &cStripLayoutManager::ReportDropWillWrap, mUi->mWillWrapFrame, &QWidget::setVisible);
        connect(manager, &cStripLayoutManager::ReportDropWillCrop, mUi->mWillCropFrame, &QWidget::setVisible);
    }
}

// Creates the six frames but fills only the inputs right away, which keeps opening the page short.
// The other tabs are filled when shown, when asked for through GetSourceFrame, or by the
// background steps.
void cStripAssignmentsForm::CreateSources()
{
    mSourceGroup = new cTabGroup;
    for (int tab = 0; tab < SOURCE_COUNT; ++tab) {
        auto* frame = new cStripDragSourcesFrame(1, nullptr);
        frame->setObjectName(QStringLiteral("%1 Sources").arg(QLatin1String(kSourceLabels[tab])));
        frame->SetBlockSelectSwitch(mUi->mBlockSelectModeSwitch);
        mSources[std::size_t(tab)] = frame;
    }
    PopulateInputSources();
    for (int tab = 0; tab < SOURCE_COUNT; ++tab)
        mSourceGroup->AddNewTab(cUICommonTr::tr(kSourceLabels[tab], "Tab label"), mSources[std::size_t(tab)]);
    mUi->mSourceTabWidget->SetupWithOwnTabBar(35, 0, &kSourceTabStyle);
    mUi->mSourceTabWidget->AddTabGroup(mSourceGroup);
    mUi->mSourceTabWidget->ShowTabGroup(mSourceGroup);
    // A source tab shown is filled before its first paint.
    connect(mUi->mSourceTabWidget, &cTabWidget::TabChanged, this, [this](UBYTE index) {
        if (index < SOURCE_COUNT && !mSourcesFilled[index])
            FillSources(index);
    });
    // No bank has been added at this point, but the unfilled tabs are enough to start the chain.
    // By the time it runs, the constructor is through and the banks are there to be seen as well.
    FillNextSourcesLater();
}

void cStripAssignmentsForm::FillSources(int tab)
{
    switch (tab) {
    case SOURCE_INPUT:
        PopulateInputSources();
        break;
    case SOURCE_FX:
        PopulateFXSources();
        break;
    case SOURCE_MIX:
        PopulateMixSources();
        break;
    case SOURCE_MONITOR:
        PopulateMonitorSources();
        break;
    case SOURCE_DCA:
        PopulateDCASources();
        break;
    case SOURCE_MIDI:
        PopulateMIDISources();
        break;
    default:
        break;
    }
}

// Works off what is unfilled one piece at a time, so the event loop gets a turn between pieces:
// source tabs first, then banks. With three banks, of which the constructor filled one, that makes
// five tabs and two banks, seven steps, fewer if the user opens a tab meanwhile. The chain ends
// when no flag is false.
void cStripAssignmentsForm::FillNextSourcesLater()
{
    if (mFillSourcesLaterArmed
        || (!std::count(mSourcesFilled.cbegin(), mSourcesFilled.cend(), false) && !mBankFilled.contains(false)))
        return;
    // Allows one chain at a time; a second call while a step is pending returns above.
    mFillSourcesLaterArmed = true;
    // A zero timer posted while the page is built runs with its first paint; the second hop comes
    // after that paint.
    QTimer::singleShot(0, this, [this] {
        QTimer::singleShot(0, this, [this] {
            // Cleared before the work, since the call at the end would otherwise return at once
            // and the chain would stop after one step.
            mFillSourcesLaterArmed = false;
            const auto next = std::find(mSourcesFilled.cbegin(), mSourcesFilled.cend(), false);
            if (next != mSourcesFilled.cend()) {
                FillSources(int(next - mSourcesFilled.cbegin()));
            } else {
                for (auto it = mBankIndex.cbegin(); it != mBankIndex.cend(); ++it) {
                    // One bank per step; the break leaves the next one to the following round.
                    if (!mBankFilled.value(it.value())) {
                        LoadBankAssignments(it.key());
                        break;
                    }
                }
            }
            FillNextSourcesLater();
        });
    });
}

// Never hands out an empty frame that is still waiting for its background step: it is filled here
// first. A number outside the tabs gives null.
cStripDragSourcesFrame* cStripAssignmentsForm::GetSourceFrame(int tab)
{
    if (tab < 0 || tab >= SOURCE_COUNT)
        return nullptr;
    if (!mSourcesFilled[std::size_t(tab)])
        FillSources(tab);
    return mSources[std::size_t(tab)];
}

bool cStripAssignmentsForm::IsSourceFrameFilled(int tab) const
{
    return tab >= 0 && tab < SOURCE_COUNT && mSourcesFilled[std::size_t(tab)];
}

void cStripAssignmentsForm::FillSourceFrame(const QList<cChannel*>& channels, cStripDragSourcesFrame* frame)
{
    // The tab is marked even when the channel list is empty. Otherwise a page without channels
    // would be found unfilled in every background step and the chain would never end.
    for (int tab = 0; tab < SOURCE_COUNT; ++tab)
        if (mSources[std::size_t(tab)] == frame)
            mSourcesFilled[std::size_t(tab)] = true;
    frame->ClearStrips();
    for (qsizetype i = 0; i < channels.size() && i < kMaximumSourceStrips; ++i) {
        auto* strip = new cChannelStripWidget(channels[i], 1, 1, 1, 2, frame);
        const QSize size = strip->sizeHint();
        const QPoint place(int(i % kStripsPerLine) * (size.width() + kStripGapAcross),
                           int(i / kStripsPerLine) * (size.height() + kStripGapDown));
        frame->AddStrip(UBYTE(i), strip, place);
    }
}

void cStripAssignmentsForm::PopulateInputSources()
{
    cChannelManager* channels = Channels();
    FillSourceFrame(channels ? channels->GetActiveInputChannels() : QList<cChannel*> {}, mSources[SOURCE_INPUT]);
}

void cStripAssignmentsForm::PopulateFXSources()
{
    cChannelManager* channels = Channels();
    // Sends and returns share one frame, the returns following directly after the last send.
    FillSourceFrame(channels ? channels->GetActiveFXSendChannels() + channels->GetActiveFXReturnChannels()
                             : QList<cChannel*> {},
                    mSources[SOURCE_FX]);
}

void cStripAssignmentsForm::PopulateMixSources()
{
    cChannelManager* channels = Channels();
    FillSourceFrame(channels ? channels->GetActiveMixChannels() : QList<cChannel*> {}, mSources[SOURCE_MIX]);
}

void cStripAssignmentsForm::PopulateMonitorSources()
{
    cChannelManager* channels = Channels();
    QList<cChannel*> monitors = channels ? channels->GetMonitorChannels() : QList<cChannel*> {};
    // Null entries are taken out before strips are built, which also closes the gaps they would
    // leave in the layout.
    monitors.removeAll(nullptr);
    FillSourceFrame(monitors, mSources[SOURCE_MONITOR]);
}

void cStripAssignmentsForm::PopulateDCASources()
{
    cChannelManager* channels = Channels();
    FillSourceFrame(channels ? channels->GetDCAChannels() : QList<cChannel*> {}, mSources[SOURCE_DCA]);
}

void cStripAssignmentsForm::PopulateMIDISources()
{
    cChannelManager* channels = Channels();
    FillSourceFrame(channels ? channels->GetMIDIChannels() : QList<cChannel*> {}, mSources[SOURCE_MIDI]);
}

// Grid, selected layer and filled flag live in separate lists under one index, so they must grow
// together. The grid starts unfilled with layer 0 remembered. Needs the hardware object; CreateUI
// checks for it.
void cStripAssignmentsForm::AddBank(eBank bank)
{
    const UBYTE strips = mHardware->GetNumberOfStripsForBank(bank);
    auto* manager = new cStripLayoutManager(1, strips, kNumberOfLayers, 0, 1, 1, 0, this);
    manager->setObjectName(QStringLiteral("Bank %1 Strips").arg(int(bank)));
    mLayoutManagers.append(manager);
    mSelectedLayers.append(0);
    mBankIndex.insert(bank, int(mLayoutManagers.size()) - 1);
    mBankFilled.append(false);
}

// Rebuilds the bank's grid from the manager's assignments, layer by layer. Without a manager the
// positions get default keys. It can run again at any time to refresh a filled grid.
void cStripAssignmentsForm::LoadBankAssignments(eBank bank)
{
    cStripLayoutManager* manager = GridForBank(bank);
    if (!manager || !mHardware)
        return;
    // The index is valid here because GridForBank found a grid for this bank.
    mBankFilled[GetBankIndexForBank(bank)] = true;
    // The row in view is remembered before Clear and focused again at the end, so a reload does
    // not move the user to another layer.
    const SBYTE focused = manager->GetFocusedRowIndex();
    const UBYTE strips = mHardware->GetNumberOfStripsForBank(bank);
    manager->Clear();
    for (UBYTE layer = 0; layer < kNumberOfLayers; ++layer) {
        for (UBYTE strip = 0; strip < strips; ++strip) {
            const sChannelStripKey key = mManager ? mManager->GetAssignedChannelStripKey(bank, layer, strip)
                                                  : sChannelStripKey {};
            manager->AddStripForKey(key, layer, strip);
        }
        // Layer 0 goes into the row at hand after Clear; a row is added after layers 0, 1 and 2,
        // but not after the last, which makes four.
        if (layer + 1 < kNumberOfLayers)
            manager->AddNextRow();
    }
    manager->FocusOnRow(focused);
}

void cStripAssignmentsForm::CreateOptionsMenu()
{
    mOptionsMenu = new cSouthToolbarContextMenu(200, 150, this);
    SetSouthToolbarContextMenu(mOptionsMenu);
    mOptionsMenu->SetHelpLinks(QStringLiteral("StripAssignmentOptions"));
    SetContextMenuCaption(cUICommonTr::tr("OPTIONS", "Context menu label"));

    cStyledPanel* panel = mOptionsMenu->GetContentPanel();
    mSyncSwitch = new cSwitchWidget(panel);
    mSyncSwitch->setObjectName(QStringLiteral("mSyncLayersSwitch"));
    mSyncSwitch->setFixedSize(60, 35);
    mSyncSwitch->SetStyle(GREEN_BUTTON_STYLE);

    cKivUIManagerHolder* holder = cKivUIManagerHolder::ExistingInstance();
    cPreferencesManager* preferences = holder ? holder->GetPreferencesManager() : nullptr;
    SetSyncLayersWithSurfacePref(preferences && preferences->GetSyncStripAssignsLayersWithSurface());
    if (preferences)
        connect(preferences, &cPreferencesManager::SyncStripAssignsLayersWithSurfacePrefChange, this,
                &cStripAssignmentsForm::SetSyncLayersWithSurfacePref);
    // Connected after the initial state is set, so showing the stored preference does not count as
    // a press of the switch.
    connect(mSyncSwitch, &cSwitchWidget::StateChangedSignal, this, &cStripAssignmentsForm::SyncLayersSwitchChanged);

    auto* component = new cLabeledComponent(panel);
    component->setObjectName(QStringLiteral("mSyncLayersComponent"));
    component->Setup(tr("Sync Selected\nLayer With Surface"), &FC_SWIS_BLKCN_12_255_255_255, mSyncSwitch,
                     controlforms::kComponentSpacing, controlforms::kLabelAbove);
    component->setGeometry(30, 30, 140, 90);
}

// Banks and layers ------------------------------------------------------------------------------

int cStripAssignmentsForm::GetBankIndexForBank(eBank bank) const
{
    // An unknown bank is reported and gives -1; callers must test for it before using the result
    // as a list index.
    const auto found = mBankIndex.constFind(bank);
    if (found == mBankIndex.cend()) {
        VX_REPORT_ERROR("No Index Bank %d", int(bank));
        return -1;
    }
    return found.value();
}

// For callers that need the grid's contents: an unfilled bank is loaded first. GridForBank returns
// the grid as it is, which suits code that only compares or refreshes.
cStripLayoutManager* cStripAssignmentsForm::GetStripLayoutManagerForBank(eBank bank)
{
    if (!IsBankFilled(bank))
        LoadBankAssignments(bank);
    return GridForBank(bank);
}

bool cStripAssignmentsForm::IsBankFilled(eBank bank) const
{
    const auto found = mBankIndex.constFind(bank);
    return found != mBankIndex.cend() && mBankFilled.value(found.value());
}

cStripLayoutManager* cStripAssignmentsForm::GridForBank(eBank bank) const
{
    const int index = GetBankIndexForBank(bank);
    if (index < 0) {
        VX_REPORT_ERROR("No Strip Layout Manager for Bank %d", int(bank));
        return nullptr;
    }
    return mLayoutManagers.value(index);
}

// Switches the page to a bank in a fixed order: remove the old bank's link, note the new bank,
// fill its grid, point the source frames at it, and last show its layer and link it. Only when a
// link may have to go does the last part wait for the system builder.
void cStripAssignmentsForm::SetCurrentBank(eBank bank)
{
    const bool unlinking = mSyncLayers && mCurrentBank != kNoBank;
    // Must run before mCurrentBank changes, because the switcher's name is worked out from it.
    if (mSyncLayers)
        LinkLayerSelectionToSurface(true);
    mCurrentBank = bank;
    if (!IsBankFilled(bank))
        LoadBankAssignments(bank);
    // Numbers the bank changes so that only the latest continues after its wait. If two changes
    // follow quickly as 5 and 6, the callback holding 5 finds the counter at 6 and does nothing;
    // the one holding 6 shows the layer.
    const quint64 change = ++mBankChanges;
    const int index = GetBankIndexForBank(bank);
    cStripLayoutManager* manager = index >= 0 ? mLayoutManagers.value(index) : nullptr;
    for (cStripDragSourcesFrame* frame : mSources)
        frame->SetDropConsumer(manager);
    if (!unlinking) {
        ShowCurrentBankLayer();
        return;
    }
    // The old bank's link must be gone before the layer group changes, or it would carry the new
    // bank's layer to the old bank's switcher. The wait's timer belongs to the page: a page deleted
    // meanwhile never continues.
    WhenSystemBuilderIdle(this, kBuilderWaitLimitMs, "layer selection changed without waiting", BuilderIdle,
                          [this, change](bool) {
                              if (change == mBankChanges)
                                  ShowCurrentBankLayer();
                          });
}

// Sets the buttons to the layer this bank had last and only then makes the link, since the new
// link sends a current value and the old bank's layer must not be the one in place.
void cStripAssignmentsForm::ShowCurrentBankLayer()
{
    const int index = mCurrentBank == kNoBank ? -1 : GetBankIndexForBank(eBank(mCurrentBank));
    if (index >= 0)
        mLayerGroup->SetState(mSelectedLayers.value(index));
    if (mSyncLayers)
        LinkLayerSelectionToSurface(false);
}

void cStripAssignmentsForm::TabChanged(UBYTE index)
{
    for (auto it = mBankIndex.cbegin(); it != mBankIndex.cend(); ++it) {
        if (it.value() == int(index)) {
            SetCurrentBank(it.key());
            return;
        }
    }
    // A tab without a bank falls back to BANK_LEFT.
    SetCurrentBank(BANK_LEFT);
}

// Remembers the layer for the current bank alone, so each bank comes back with its own when its
// tab is opened again. Before a bank is chosen the call has no effect.
void cStripAssignmentsForm::LayerSelectionChanged(UBYTE layer)
{
    if (mCurrentBank == kNoBank)
        return;
    const int index = GetBankIndexForBank(eBank(mCurrentBank));
    if (index < 0)
        return;
    mSelectedLayers[index] = layer;
    mLayoutManagers[index]->FocusOnRow(SBYTE(layer));
}

// Adds or removes the link between the current bank's switcher and the layer buttons; both cases
// must name the same two ends. It quietly does nothing without a bank, the hardware object or the
// buttons' network object. A new link asks for the current value to be sent, a removal does not.
void cStripAssignmentsForm::LinkLayerSelectionToSurface(bool remove)
{
    if (mCurrentBank == kNoBank || !mHardware)
        return;
    const cNetObject* radio = mLayerGroupDriver->GetNetObject();
    if (!radio)
        return;
    const std::string switcher = mHardware->GetBankSwitcherName(eBank(mCurrentBank));
    AddParameterLinkingCommand(switcher.c_str(), kBankSwitcherLayerMethod, radio->GetObjectName(),
                               kLayerGroupStateMethod, true, remove ? 1 : 0,
                               remove ? 0 : controlforms::kSendCurrentValue);
}

// Handles a press of the switch: flag, stored preference, then link. A state equal to the flag is
// an echo from SetSyncLayersWithSurfacePref and ends here, which keeps switch and preference from
// setting each other in a circle.
void cStripAssignmentsForm::SyncLayersSwitchChanged(UBYTE state)
{
    const bool on = state != 0;
    if (on == mSyncLayers)
        return;
    mSyncLayers = on;
    cKivUIManagerHolder* holder = cKivUIManagerHolder::ExistingInstance();
    if (cPreferencesManager* preferences = holder ? holder->GetPreferencesManager() : nullptr)
        preferences->SetSyncStripAssignsLayersWithSurface(on);
    LinkLayerSelectionToSurface(!on);
}

void cStripAssignmentsForm::SetSyncLayersWithSurfacePref(bool value)
{
    // The flag is updated before the switch is set below, so the switch's own signal finds both
    // equal. When the change began at the switch, this block is skipped and the link is not made
    // twice.
    if (value != mSyncLayers) {
        mSyncLayers = value;
        LinkLayerSelectionToSurface(!value);
    }
    mSyncSwitch->SetState(value ? 1 : 0);
}

// Assignments -----------------------------------------------------------------------------------

void cStripAssignmentsForm::FormStripAssignmentsChanged()
{
    // sender() is valid only while a signal is being delivered, so this slot has to be reached
    // through the grids' signal and not by a plain call. A grid other than the current bank's is
    // reported and ignored.
    if (mCurrentBank == kNoBank || sender() != GridForBank(eBank(mCurrentBank))) {
        VX_REPORT_ERROR("Received FormStripAssignmentsChanged from unknown bank");
        return;
    }
    AssignStrips(eBank(mCurrentBank));
}

// Writes the complete bank, not just the strip that moved: 12 strips on four layers make 48
// assignments. The keys come from the grid, so it must have been filled before; SetCurrentBank
// sees to that for the current bank.
void cStripAssignmentsForm::AssignStrips(eBank bank)
{
    cStripLayoutManager* manager = GridForBank(bank);
    if (!manager || !mHardware)
        return;
    const QList<QList<sChannelStripKey>> rows = manager->GetStripKeys();
    if (rows.size() != kNumberOfLayers) {
        VX_REPORT_ERROR("Wrong number of layers returned from StripLayoutManager");
        VX_REPORT_ERROR("Should be %d Actual count %d", kNumberOfLayers, int(rows.size()));
        return;
    }
    const int strips = mHardware->GetNumberOfStripsForBank(bank);
    QList<sUIStripAssignmentEvent> tasks;
    for (int layer = 0; layer < kNumberOfLayers; ++layer) {
        if (rows[layer].size() != strips) {
            VX_REPORT_ERROR("Wrong number of strips in layer %d returned from StripLayoutManager", layer);
            VX_REPORT_ERROR("Should be %d Actual count %d", strips, int(rows[layer].size()));
            // Tasks are only collected in the loop and sent after it, so a layer of the wrong size
            // means that nothing of the bank is written.
            return;
        }
        for (int strip = 0; strip < strips; ++strip)
            tasks.append({ bank, UBYTE(layer), UBYTE(strip), rows[layer][strip] });
    }
    if (mManager)
        mUndoList = mManager->PerformStripAssignTasks(tasks, this);
}

// Plays back the list returned by the last assignment and keeps the list this call returns, so a
// second undo works on the result of the first. Unlike after a drop, the grids do not yet show the
// change; they follow through BankConfigurationChanged.
void cStripAssignmentsForm::UndoStripAssignments()
{
    if (mManager)
        mUndoList = mManager->PerformStripAssignTasks(mUndoList, nullptr);
}

// May run on the manager's thread, so it touches no grid and no member and only passes the events
// on through the queued signal.
void cStripAssignmentsForm::BankConfigurationChanged(QList<sUIStripAssignmentEvent> events)
{
    emit BankConfigurationChangedSignal(events);
}

void cStripAssignmentsForm::BankConfigurationChangedSlot(QList<sUIStripAssignmentEvent> events)
{
    for (const sUIStripAssignmentEvent& event : events) {
        cStripLayoutManager* manager = GridForBank(event.mBank);
        // An event that cannot be applied is skipped by itself, and the rest of the list is still
        // worked through.
        if (!manager)
            continue;
        // Events may come from the network: a layer or strip the bank lacks is not handed on.
        if (event.mLayer >= kNumberOfLayers || !mHardware
            || event.mStrip >= mHardware->GetNumberOfStripsForBank(event.mBank)) {
            VX_REPORT_ERROR("Strip assignment for bank %d layer %d strip %d out of range", int(event.mBank),
                            int(event.mLayer), int(event.mStrip));
            continue;
        }
        // A bank not filled yet reads its assignments, this one included, when it is filled.
        if (IsBankFilled(event.mBank))
            manager->SetStripForKey(event.mKey, event.mLayer, event.mStrip);
    }
}

// Also loads banks that had not been filled yet, so the background chain finds no bank left to do
// afterwards.
void cStripAssignmentsForm::ReloadAllBanks()
{
    if (!mHardware)
        return;
    for (eBank bank : mHardware->GetBankList())
        LoadBankAssignments(bank);
}

// Refills the two source tabs whose active channels depend on the mixer set-up, then rebuilds the
// grids from the manager's assignments so that their strips are created anew as well.
void cStripAssignmentsForm::MixerConfigurationChanged()
{
    PopulateFXSources();
    PopulateMixSources();
    ReloadAllBanks();
}

void cStripAssignmentsForm::InputConfigurationChanged()
{
    PopulateInputSources();
    ReloadAllBanks();
}
