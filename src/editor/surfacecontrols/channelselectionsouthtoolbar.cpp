/*
 * Shows one layer of a channel group as a row of channel buttons and moves the selection along
 * them with Tab and Shift+Tab. GetChannelStripKeys lists the strips of a group and layer,
 * GetSelectableChannelStripKeys blanks those that cannot be used, and
 * UpdateChannelSelectionToolbar hands the result to the buttons and looks up the highlighted one.
 * Group and layer switches, strip assignments, mixer configuration and FX unit changes all lead
 * back to that update. The current group, one remembered layer per group and the highlighted
 * position are the shared state. Buttons and shortcuts are created only once the application's
 * enquiries are complete; an update before that finds no buttons to fill.
 */
#include "editor/surfacecontrols/channelselectionsouthtoolbar.h"

#include "console/channels/channelmanager.h"
#include "console/fxunits/fxrack.h"
#include "console/fxunits/fxunit.h"
#include "console/managers/uibankswitchermanager.h"
#include "editor/app/kivapplication.h"
#include "editor/surfacecontrols/channelselectbutton.h"
#include "editor/surfacecontrols/surfacecontrolsenvironment.h"
#include "net/core/errorreport.h"
#include "net/core/registryrouter.h"
#include "net/identity/discovery.h"
#include "net/identity/kivsurfacehardwarediscoverybase.h"
#include "net/identity/stageboxdiscoveryobjectbase.h"
#include "ui/constants/styles.h"
#include "ui/managers/kivuimanagerholder.h"
#include "ui/switches/radiobuttoncontainer.h"
#include "ui/switches/switchwidget.h"
#include "ui/utility/kivuiutility.h"
#include "ui_channelselectionsouthtoolbar.h"

#include <QShortcut>

namespace {

using eChannelGroup = cChannelSelectionSouthToolbar::eChannelGroup;

constexpr eSwitchStyle kGroupSwitchStyle = eSwitchStyle(34);
constexpr int kNumberOfInputs = 48;
// The bank value of a bank group the console does not have: no strips.
constexpr eBank kNoBank = eBank(3);

// Indexed by group, so the order has to match eChannelGroup and the switch table in
// GetGroupSwitch.
const char* const kGroupTexts[cChannelSelectionSouthToolbar::kNumberOfGroups] = {
    "Bank 1", "Bank 2", "Bank 3", "Inputs", "FX", "Mix", "Monitor", "DCA",
};
const char* const kBankLayerTexts[4] = { "Layer A", "B", "C", "D" };
const char* const kInputLayerTexts[4] = { "1-12", "13-24", "25-36", "37-48" };
const char* const kFXLayerTexts[4] = { "Send", "Return", "", "" };
const char* const kLetterLayerTexts[4] = { "A", "B", "C", "D" };

const cKivUIManagerHolder* Holder()
{
    return cKivUIManagerHolder::ExistingInstance();
}

// Null while there is no holder, so callers check before reading a channel list.
const cChannelManager* Channels()
{
    const cKivUIManagerHolder* holder = Holder();
    return holder != nullptr ? holder->GetChannelManager() : nullptr;
}

// Returns a copy, so a caller works with one set of counts throughout. Without a discovery object
// it is a default-constructed configuration.
sMixerConfigurationSettings CurrentMixerConfiguration()
{
    const cStageBoxDiscoveryObjectBase* discovery = cDiscovery::Instance()->GetDiscoveryObject();
    return discovery != nullptr ? discovery->GetMixerConfiguration() : sMixerConfigurationSettings {};
}

// Rounds up, so a partly filled last layer still counts: one channel more than a full layer gives
// 2 layers, and no channels give 0.
UBYTE LayersFor(int channels)
{
    return UBYTE((channels + cChannelSelectionSouthToolbar::kChannelsPerLayer - 1)
                 / cChannelSelectionSouthToolbar::kChannelsPerLayer);
}

// The keys of one page (layer) of a channel list.
std::vector<sChannelStripKey> PageOf(const QList<cChannel*>& channels, UBYTE layer)
{
    // A null channel becomes an empty key instead of being skipped, which keeps the later channels
    // at their positions. The last page may be short, and a page past the end of the list is
    // empty.
    std::vector<sChannelStripKey> keys;
    const int first = layer * cChannelSelectionSouthToolbar::kChannelsPerLayer;
    for (int i = first; i < channels.size() && i < first + cChannelSelectionSouthToolbar::kChannelsPerLayer; ++i)
        keys.push_back(channels[i] != nullptr ? channels[i]->GetChannelStripKey() : sChannelStripKey {});
    return keys;
}

// Every second entry of a list, starting with the first.
QList<cChannel*> EverySecond(const QList<cChannel*>& channels)
{
    // Entries 0, 2, 4 and so on are kept, so a list of five yields three.
    QList<cChannel*> result;
    for (int i = 0; i < channels.size(); i += 2)
        result.append(channels[i]);
    return result;
}

// Returns the first position at or after from that holds a non-empty key, or -1 if there is none.
// A negative start is raised to 0.
int FirstKeyFrom(const std::vector<sChannelStripKey>& keys, int from)
{
    for (int i = std::max(from, 0); i < int(keys.size()); ++i)
        if (!keys[std::size_t(i)].IsEmpty())
            return i;
    return -1;
}

// The mirror of FirstKeyFrom. A start past the end is pulled back to the last entry, while a
// negative start finds nothing: stepping back from position 0 passes -1 and gets -1, which sends
// the caller on to another layer.
int LastKeyUpTo(const std::vector<sChannelStripKey>& keys, int upTo)
{
    for (int i = std::min(upTo, int(keys.size()) - 1); i >= 0; --i)
        if (!keys[std::size_t(i)].IsEmpty())
            return i;
    return -1;
}

} // namespace

cChannelSelectionSouthToolbar::cChannelSelectionSouthToolbar(QWidget* parent)
    : QWidget(parent)
    , mUi(std::make_unique<Ui::cChannelSelectionSouthToolbar>())
{
    mUi->setupUi(this);

    // Group buttons: the index of a switch in the radio group is its group.
    mGroupRadio = new cRadioButtonContainer(this);
    for (int group = 0; group < kNumberOfGroups; ++group) {
        cSwitchWidget* button = GetGroupSwitch(eChannelGroup(group));
        button->SetStyle(kGroupSwitchStyle);
        button->SetLabel(GetGroupText(eChannelGroup(group)), &FC_SWIS_BLKCN_12_255_255_255, &FC_SWIS_BLKCN_12_0_0_0,
                         &FC_SWIS_BLKCN_12_128_128_128);
        // Switches must be added in group order, because GroupSelected turns the radio index
        // straight back into a group.
        mGroupRadio->AddButton(button);
    }
    // The switch is only hidden and stays in the radio group, so the indexes of the groups after
    // it do not shift.
    if (cSurfaceControlsEnvironment::GetConsoleID() == 2)
        mUi->mBank3Switch->hide();
    connect(mGroupRadio, qOverload<UBYTE>(&cRadioButtonContainer::SelectedButtonChanged), this,
            &cChannelSelectionSouthToolbar::GroupSelected);
    // Each group remembers its own layer, starting with the first.
    mLayers.fill(0);

    // Layer buttons.
    mLayerRadio = new cRadioButtonContainer(this);
    cSwitchWidget* layerSwitches[kMaxLayers] = { mUi->mBankSwitchA, mUi->mBankSwitchB, mUi->mBankSwitchC,
                                                 mUi->mBankSwitchD };
    cTextDisplay* layerLabels[kMaxLayers] = { mUi->mBankLabelA, mUi->mBankLabelB, mUi->mBankLabelC, mUi->mBankLabelD };
    for (int layer = 0; layer < kMaxLayers; ++layer) {
        layerSwitches[layer]->SetStyle(SURFACE_GRAY_GREEN_LARGE_LED_STYLE);
        // The order of adding makes the radio index equal to the layer number that LayerSelected
        // receives.
        mLayerRadio->AddButton(layerSwitches[layer]);
        layerLabels[layer]->SetFontAndColour(&FC_SWIS_CN_10_BOLD_225_225_225);
        layerLabels[layer]->SetAlignment(Qt::AlignRight | Qt::AlignVCenter);
        layerLabels[layer]->SetText(QString::fromLatin1(kLetterLayerTexts[layer]));
    }
    connect(mLayerRadio, qOverload<UBYTE>(&cRadioButtonContainer::SelectedButtonChanged), this,
            &cChannelSelectionSouthToolbar::LayerSelected);

    if (const cKivUIManagerHolder* holder = Holder())
        connect(holder, &cKivUIManagerHolder::MixerConfigurationChanged, this,
                &cChannelSelectionSouthToolbar::MixerConfigurationChanged);
    // The enquiries may already be complete when the toolbar is built. The state is therefore
    // checked first, and the signal is only waited for if they are still running.
    if (cKivApplication* application = cKivApplication::ExistingInstance()) {
        if (application->AreAllEnquiriesComplete())
            AllEnquiriesComplete();
        else
            connect(application, &cKivApplication::AllEnquiriesComplete, this,
                    &cChannelSelectionSouthToolbar::AllEnquiriesComplete);
    }
}

// Defaulted here, where the generated Ui class is complete, because unique_ptr needs the full type
// to delete it.
cChannelSelectionSouthToolbar::~cChannelSelectionSouthToolbar() = default;

// The table order is the group order; a value outside the groups gives null.
cSwitchWidget* cChannelSelectionSouthToolbar::GetGroupSwitch(eChannelGroup group) const
{
    cSwitchWidget* switches[kNumberOfGroups] = { mUi->mBank1Switch,  mUi->mBank2Switch, mUi->mBank3Switch,
                                                 mUi->mInputsSwitch, mUi->mFXSwitch,    mUi->mMixSwitch,
                                                 mUi->mMonitorSwitch, mUi->mDCASwitch };
    return group >= 0 && group < kNumberOfGroups ? switches[group] : nullptr;
}

QString cChannelSelectionSouthToolbar::GetGroupText(eChannelGroup group)
{
    return group >= 0 && group < kNumberOfGroups ? QString::fromLatin1(kGroupTexts[group]) : QString();
}

QString cChannelSelectionSouthToolbar::GetLayerText(eChannelGroup group, int layer)
{
    // Guards the text tables below, which hold four entries each.
    if (layer < 0 || layer >= kMaxLayers)
        return QString();
    switch (group) {
    case GROUP_BANK_1:
    case GROUP_BANK_2:
    case GROUP_BANK_3:
        return QString::fromLatin1(kBankLayerTexts[layer]);
    case GROUP_INPUTS:
        return QString::fromLatin1(kInputLayerTexts[layer]);
    case GROUP_FX:
        return QString::fromLatin1(kFXLayerTexts[layer]);
    case GROUP_MIX:
    case GROUP_MONITOR:
    case GROUP_DCA:
        return QString::fromLatin1(kLetterLayerTexts[layer]);
    }
    return QString();
}

// The mix, monitor and DCA counts are read from the channel manager on each call, so they can
// shrink while a higher layer is stored; ClampLayer deals with that. Without a manager these
// groups have 0 layers.
UBYTE cChannelSelectionSouthToolbar::GetNumberOfLayers(eChannelGroup group) const
{
    const cChannelManager* channels = Channels();
    switch (group) {
    case GROUP_BANK_1:
    case GROUP_BANK_2:
    case GROUP_BANK_3:
        return kMaxLayers;
    case GROUP_INPUTS:
        // Counted from the fixed number of inputs, not from the active ones, so a later input
        // layer can exist and still have few or no keys.
        return LayersFor(kNumberOfInputs);
    case GROUP_FX:
        return 2;
    case GROUP_MIX:
        return channels != nullptr ? LayersFor(int(channels->GetActiveMixChannels().size())) : 0;
    case GROUP_MONITOR:
        return channels != nullptr ? LayersFor(int(channels->GetMonitorChannels().size())) : 0;
    case GROUP_DCA:
        return channels != nullptr ? LayersFor(int(channels->GetDCAChannels().size())) : 0;
    }
    return 0;
}

// Lists the strips that belong to the layer, usable or not. Callers must pass a layer below
// GetNumberOfLayers, since anything else is reported as an error and yields an empty list.
std::vector<sChannelStripKey> cChannelSelectionSouthToolbar::GetChannelStripKeys(eChannelGroup group, UBYTE layer) const
{
    const UBYTE layers = GetNumberOfLayers(group);
    if (layer >= layers) {
        VX_REPORT_ERROR("Invalid layer: %d Number of layers for group: %d", int(layer), int(layers));
        return {};
    }
    std::vector<sChannelStripKey> keys;
    const cChannelManager* channels = Channels();
    // The bank groups come first in the enum, so the group value also serves as index into the
    // hardware's bank list.
    if (group <= GROUP_BANK_3) {
        const cKivSurfaceHardwareDiscoveryBase* hardware = cSurfaceControlsEnvironment::GetHardwareDiscovery();
        const cKivUIManagerHolder* holder = Holder();
        const cUIBankSwitcherManager* banks = holder != nullptr ? holder->GetUIBankSwitcherManager() : nullptr;
        if (hardware == nullptr || banks == nullptr)
            return keys;
        const QList<eBank>& bankList = hardware->GetBankList();
        // Hardware with fewer banks than bank groups ends up with kNoBank here and so with no
        // keys.
        const eBank bank = group < bankList.size() ? bankList[group] : kNoBank;
        if (bank == kNoBank)
            return keys;
        const UBYTE strips = hardware->GetNumberOfStripsForBank(bank);
        for (UBYTE strip = 0; strip < strips; ++strip)
            keys.push_back(banks->GetVisibleChannelStripKey(bank, layer, strip));
        return keys;
    }
    if (channels == nullptr)
        return keys;
    switch (group) {
    case GROUP_INPUTS:
        return PageOf(channels->GetActiveInputChannels(), layer);
    case GROUP_FX:
        if (layer == 0) {
            const sMixerConfigurationSettings mixer = CurrentMixerConfiguration();
            for (cChannel* channel : EverySecond(channels->GetFXSendChannels())) {
                const sChannelStripKey key = channel != nullptr ? channel->GetChannelStripKey() : sChannelStripKey {};
                // Sends beyond the configured counts are dropped, not left as gaps: with 2 mono
                // sends, numbers 0 and 1 pass and 2 does not. A null channel has an empty key,
                // which matches neither type and is dropped too.
                if ((key.mStripType == STRIP_MONO_FX_SEND && key.mStripNumber < mixer.mNumberOfMonoFXSends)
                    || (key.mStripType == STRIP_STEREO_FX_SEND && key.mStripNumber < mixer.mNumberOfStereoFXSends))
                    keys.push_back(key);
            }
            return keys;
        }
        // Page 0 although this is layer 1: the returns are a list of their own, starting at its
        // first entry.
        return PageOf(EverySecond(channels->GetFXReturnChannels()), 0);
    case GROUP_MIX:
        return PageOf(channels->GetActiveMixChannels(), layer);
    case GROUP_MONITOR:
        return PageOf(channels->GetMonitorChannels(), layer);
    case GROUP_DCA:
        return PageOf(channels->GetDCAChannels(), layer);
    default:
        return keys;
    }
}

// Gives the FX unit a strip belongs to, or -1 for strips that are not FX sends or returns. Returns
// use their own number.
int cChannelSelectionSouthToolbar::FXUnitOfKey(sChannelStripKey key)
{
    if (key.mStripType == STRIP_FX_RETURN)
        return key.mStripNumber;
    if (key.mStripType != STRIP_MONO_FX_SEND && key.mStripType != STRIP_STEREO_FX_SEND)
        return -1;
    const sMixerConfigurationSettings mixer = CurrentMixerConfiguration();
    // Stereo sends are numbered after the mono ones: with 2 mono sends, stereo send 1 belongs to
    // unit 3. FXSendShortChanged does the reverse mapping.
    if (key.mStripType == STRIP_STEREO_FX_SEND && key.mStripNumber < mixer.mNumberOfStereoFXSends)
        return key.mStripNumber + mixer.mNumberOfMonoFXSends;
    return key.mStripNumber;
}

// Unusable strips are blanked in place rather than removed, so a position in the result is also
// the index of the button showing it. StepSelection relies on this.
std::vector<sChannelStripKey> cChannelSelectionSouthToolbar::GetSelectableChannelStripKeys(eChannelGroup group,
                                                                                           UBYTE layer) const
{
    std::vector<sChannelStripKey> keys = GetChannelStripKeys(group, layer);
    const cKivUIManagerHolder* holder = Holder();
    const cChannelManager* channels = Channels();
    const cFXRack* rack = holder != nullptr ? holder->GetFXRack() : nullptr;
    for (sChannelStripKey& key : keys) {
        const cChannel* channel = channels != nullptr ? channels->GetChannel(key) : nullptr;
        bool selectable = channel != nullptr && channel->GetChannelStripType() != STRIP_NONE
                       && cKivUIUtility::DoesChannelExist(key);
        const int unit = FXUnitOfKey(key);
        if (selectable && unit >= 0) {
            // The range is checked before the unit is narrowed to a byte. Without a rack or a
            // unit, an FX strip counts as not selectable.
            const cFXUnit* fxUnit = rack != nullptr && unit < cFXUnit::kNumberOfUnits ? rack->GetFXUnit(UBYTE(unit)) : nullptr;
            const bool isReturn = key.mStripType == STRIP_FX_RETURN;
            // An FX strip can be selected only while its unit reports that side, send or return,
            // as short.
            selectable = fxUnit != nullptr && (isReturn ? fxUnit->IsFXReturnShort() : fxUnit->IsFXSendShort());
        }
        if (!selectable)
            key = sChannelStripKey {};
    }
    return keys;
}

void cChannelSelectionSouthToolbar::AllEnquiriesComplete()
{
    // A second call would add another set of buttons, shortcuts and connections, so existing
    // buttons end it here.
    if (!mButtons.empty())
        return;
    // The buttons have to exist before the first update can fill them.
    CreateChannelButtons();
    UpdateChannelSelectionToolbar();
    ConnectFXUnits();
    // A shortcut takes the Tab key before Qt uses it to move the keyboard focus.
    auto* tab = new QShortcut(QKeySequence(Qt::Key_Tab), this);
    connect(tab, &QShortcut::activated, this, &cChannelSelectionSouthToolbar::TabPressed);
    auto* backtab = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_Tab), this);
    connect(backtab, &QShortcut::activated, this, &cChannelSelectionSouthToolbar::BacktabPressed);
    if (const cKivUIManagerHolder* holder = Holder())
        connect(holder, &cKivUIManagerHolder::ChannelChanged, this, &cChannelSelectionSouthToolbar::ChannelSelected);
}

void cChannelSelectionSouthToolbar::CreateChannelButtons()
{
    mNumberOfButtons = kNumberOfChannelButtons;
    {
        // The button's constructor requires the caller to hold the registry lock; one lock covers
        // the whole loop.
        cRegistryLocker locker;
        for (int i = 0; i < mNumberOfButtons; ++i) {
            // The index makes each network object name distinct.
            const QByteArray name = QByteArray(kButtonNamePrefix) + QByteArray::number(i);
            auto* button = new cChannelSelectButton(name.constData(), this);
            button->setMinimumWidth(kChannelButtonWidth);
            button->setMaximumWidth(kChannelButtonWidth);
            mUi->mChannelSelectSouthToolbarLayout->addWidget(button, 0);
            // A plain pointer: the toolbar is the button's Qt parent and deletes it.
            mButtons.push_back(button);
        }
    }
    // The stretch takes up the spare width, so the buttons stay together at the start of the row.
    mUi->mChannelSelectSouthToolbarLayout->addStretch(1);
    if (const cKivUIManagerHolder* holder = Holder())
        if (const cUIBankSwitcherManager* banks = holder->GetUIBankSwitcherManager())
            connect(banks, &cUIBankSwitcherManager::VisibleChannelStripsAssignmentsChanged, this,
                    &cChannelSelectionSouthToolbar::VisibleStripAssignmentsChanged);
}

void cChannelSelectionSouthToolbar::ConnectFXUnits()
{
    const cKivUIManagerHolder* holder = Holder();
    const cFXRack* rack = holder != nullptr ? holder->GetFXRack() : nullptr;
    if (rack == nullptr)
        return;
    for (int unit = 0; unit < cFXUnit::kNumberOfUnits; ++unit) {
        cFXUnit* fxUnit = rack->GetFXUnit(UBYTE(unit));
        if (fxUnit == nullptr)
            continue;
        // The unit number is captured by value so that the handler knows which unit changed.
        // Passing this as context ends the connection when the toolbar is destroyed.
        connect(fxUnit, &cFXUnit::FXSendIsShort, this, [this, unit] { FXSendShortChanged(unit); });
        connect(fxUnit, &cFXUnit::FXReturnIsShort, this, [this, unit] { FXReturnShortChanged(unit); });
    }
}

// Brings a group's stored layer back into range and returns false if the group has no layers, in
// which case no keys may be requested. The stored layer is then left as it was.
bool cChannelSelectionSouthToolbar::ClampLayer(eChannelGroup group)
{
    const UBYTE layers = GetNumberOfLayers(group);
    if (layers == 0)
        return false;
    UBYTE& stored = mLayers[std::size_t(group)];
    if (stored >= layers) {
        // With 2 layers left, a stored layer 3 becomes 1. It is stored before the switch moves, so
        // a LayerSelected caused by the move finds the layer unchanged and does not start another
        // update.
        stored = UBYTE(layers - 1);
        if (group == mCurrentGroup)
            mLayerRadio->SetSelectedButtonIndex(stored);
    }
    return true;
}

void cChannelSelectionSouthToolbar::UpdateChannelSelectionToolbar()
{
    cTextDisplay* labels[kMaxLayers] = { mUi->mBankLabelA, mUi->mBankLabelB, mUi->mBankLabelC, mUi->mBankLabelD };
    QWidget* rows[kMaxLayers] = { mUi->mBankAWidget, mUi->mBankBWidget, mUi->mBankCWidget, mUi->mBankDWidget };
    for (int layer = 0; layer < kMaxLayers; ++layer) {
        labels[layer]->SetText(GetLayerText(mCurrentGroup, layer));
        rows[layer]->hide();
    }
    const UBYTE layers = GetNumberOfLayers(mCurrentGroup);
    // With a single layer there is nothing to choose, so all rows stay hidden.
    if (layers >= 2 && layers <= kMaxLayers)
        for (int layer = 0; layer < layers; ++layer)
            rows[layer]->show();

    std::vector<sChannelStripKey> keys;
    // For a group without layers the list stays empty, and the loop below clears and hides every
    // button.
    if (ClampLayer(mCurrentGroup))
        keys = GetSelectableChannelStripKeys(mCurrentGroup, GetCurrentLayer());
    for (std::size_t i = 0; i < mButtons.size(); ++i) {
        if (i < keys.size()) {
            // A blanked key inside the page still gets a visible button, drawn as an empty frame,
            // so the row keeps its positions.
            mButtons[i]->SetChannelStripKey(keys[i]);
            mButtons[i]->show();
        } else {
            // Clearing the key also ends the button's name and colour listening, so hidden buttons
            // are not notified.
            mButtons[i]->SetChannelStripKey(sChannelStripKey {});
            mButtons[i]->hide();
        }
    }
    FindHighlightedButton();
}

void cChannelSelectionSouthToolbar::FindHighlightedButton()
{
    // -1 means that no shown button holds the selection. Otherwise the value counts shown buttons,
    // which equals the index in mButtons because the update shows an unbroken run from the first
    // one.
    mHighlighted = -1;
    int visible = 0;
    for (cChannelSelectButton* button : mButtons) {
        // isHidden reports only an explicit hide, so the count is right even while the toolbar or
        // its window is not on screen.
        if (button->isHidden())
            continue;
        if (button->IsSelected()) {
            mHighlighted = visible;
            return;
        }
        ++visible;
    }
}

void cChannelSelectionSouthToolbar::GroupSelected(UBYTE group)
{
    if (group >= kNumberOfGroups || eChannelGroup(group) == mCurrentGroup)
        return;
    // The group changes first and its layer is clamped before the layer switch is set, so a
    // LayerSelected caused by that call is judged against the new group.
    mCurrentGroup = eChannelGroup(group);
    ClampLayer(mCurrentGroup);
    mLayerRadio->SetSelectedButtonIndex(GetCurrentLayer());
    UpdateChannelSelectionToolbar();
}

void cChannelSelectionSouthToolbar::LayerSelected(UBYTE layer)
{
    // Also stops the signals that come from the code setting the layer switch itself after the
    // layer was stored.
    if (layer == GetCurrentLayer())
        return;
    mLayers[std::size_t(mCurrentGroup)] = layer;
    UpdateChannelSelectionToolbar();
}

void cChannelSelectionSouthToolbar::VisibleStripAssignmentsChanged()
{
    // Only the bank groups are read from the strip assignments; the other groups come from the
    // channel manager's lists.
    if (mCurrentGroup <= GROUP_BANK_3)
        UpdateChannelSelectionToolbar();
}

void cChannelSelectionSouthToolbar::MixerConfigurationChanged()
{
    UpdateChannelSelectionToolbar();
}

bool cChannelSelectionSouthToolbar::IsKeyShown(sChannelStripKey key) const
{
    // Checked first because GetChannelStripKeys reports an error for a layer out of range.
    if (GetCurrentLayer() >= GetNumberOfLayers(mCurrentGroup))
        return false;
    // Uses the unblanked list on purpose: a strip that was not selectable until now must still be
    // found, or its button would stay empty after the FX unit changes.
    const std::vector<sChannelStripKey> keys = GetChannelStripKeys(mCurrentGroup, GetCurrentLayer());
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

void cChannelSelectionSouthToolbar::FXSendShortChanged(int unit)
{
    const sMixerConfigurationSettings mixer = CurrentMixerConfiguration();
    sChannelStripKey key;
    // Mono sends take the first units and stereo sends the next: with 2 of each, unit 1 is mono
    // send 1, unit 3 is stereo send 1, and unit 4 has no send and is ignored.
    if (unit >= 0 && unit < mixer.mNumberOfMonoFXSends)
        key = { STRIP_MONO_FX_SEND, UBYTE(unit) };
    else if (unit >= 0 && unit < mixer.mNumberOfMonoFXSends + mixer.mNumberOfStereoFXSends)
        key = { STRIP_STEREO_FX_SEND, UBYTE(unit - mixer.mNumberOfMonoFXSends) };
    else
        return;
    if (IsKeyShown(key))
        UpdateChannelSelectionToolbar();
}

void cChannelSelectionSouthToolbar::FXReturnShortChanged(int unit)
{
    // The range check keeps the conversion to a byte below from wrapping.
    if (unit < 0 || unit >= cFXUnit::kNumberOfUnits)
        return;
    if (IsKeyShown(sChannelStripKey { STRIP_FX_RETURN, UBYTE(unit) }))
        UpdateChannelSelectionToolbar();
}

void cChannelSelectionSouthToolbar::ChannelSelected()
{
    // The flag works once: it skips the notification that follows a Tab step, as StepSelection has
    // already set the highlighted position. Other selections, clicks included, are looked up.
    if (mOwnSelection) {
        mOwnSelection = false;
        return;
    }
    FindHighlightedButton();
}

void cChannelSelectionSouthToolbar::TabPressed()
{
    StepSelection(true);
}

void cChannelSelectionSouthToolbar::BacktabPressed()
{
    StepSelection(false);
}

// Moves the selection to the next or previous selectable strip, skipping blanked ones and going on
// into the other layers of the group, with wrap-around.
void cChannelSelectionSouthToolbar::StepSelection(bool forward)
{
    const int layers = GetNumberOfLayers(mCurrentGroup);
    // A group without layers (no mix active) has nothing to step to.
    if (layers == 0 || !ClampLayer(mCurrentGroup))
        return;
    const int current = GetCurrentLayer();
    std::vector<sChannelStripKey> keys = GetSelectableChannelStripKeys(mCurrentGroup, UBYTE(current));
    int layer = current;
    // With nothing highlighted (-1), a forward step starts at position 0. A backward step starts
    // at -2, finds nothing and goes on to the previous layer.
    int index = forward ? FirstKeyFrom(keys, mHighlighted + 1) : LastKeyUpTo(keys, mHighlighted - 1);
    for (int step = 1; index < 0 && step <= layers; ++step) {
        // With 4 layers, forward from layer 3 gives 4 % 4 = 0. Backward from layer 0 gives -1 % 4
        // = -1, and adding 4 makes it 3. The last step returns to the starting layer, so a group
        // with one layer wraps within itself.
        layer = forward ? (current + step) % layers : ((current - step) % layers + layers) % layers;
        keys = GetSelectableChannelStripKeys(mCurrentGroup, UBYTE(layer));
        index = forward ? FirstKeyFrom(keys, 0) : LastKeyUpTo(keys, int(keys.size()) - 1);
    }
    // No layer of the group has a selectable strip, so the selection stays as it is.
    if (index < 0)
        return;
    // The layer must change before a button is used: LayerSelected, connected to this switch,
    // stores the layer and refills the buttons, after which the button at index holds the key that
    // was found.
    if (layer != current)
        mLayerRadio->SetSelectedButtonIndex(UBYTE(layer));
    // A layer can list more strips than there are buttons.
    if (index >= int(mButtons.size()))
        return;
    // Set before the selection is sent, so that a notification arriving during the call is already
    // recognised.
    mOwnSelection = true;
    mButtons[std::size_t(index)]->SelectOwnChannel();
    // Set last, because a layer change on the way has searched for the highlight while the old
    // selection still applied.
    mHighlighted = index;
}
