/*
 * Builds touchable strips from the active channels and turns touches on them into an ordered
 * member list that the ganging page can read back. BuildStrips puts channels into one shared
 * queue, MakeStrip turns a queue entry into a strip and enters it in a table by type and number,
 * and GetStrip looks keys up there after emptying the queue. The edited and the applied list hold
 * plain pointers to these strips, so both must be emptied before a frame is rebuilt. Whichever way
 * the member type changes, it goes through SetGangChannelStripType, which keeps tabs and strip
 * visibility in step.
 */
#include "touchscreen/forms/ganging/gangmemberassignmentform.h"

#include "console/channels/channelmanager.h"
#include "console/routing/discoveredunit.h"
#include "net/records/mixerconfigurationsettings.h"
#include "net/records/userprofile.h"
#include "touchscreen/forms/ganging/gangingform.h"
#include "ui/framework/permissionblockingwidget.h"
#include "ui/managers/kivuimanagerholder.h"
#include "ui/strips/channelstripwidget.h"
#include "ui/tabs/tab.h"
#include "ui/tabs/tabgroup.h"
#include "ui/tabs/tabwidget.h"
#include "ui/tabs/tabwidgetstyle.h"
#include "ui/utility/kivuiutility.h"
#include "ui/utility/widgetutility.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QTimer>
#include <limits>

namespace {

constexpr sTabWidgetStyle kMemberTabStyle {
    HANGING_TAB, TAB_MIDDLE, TAB_MIDDLE, &FC_SWIS_BLKCN_13_225_225_225, &FC_SWIS_BLKCN_13_255_255_255,
    &FC_SWIS_BLKCN_13_225_200_0, 70, 5, 0, Qt::Horizontal, TAB_PANE_NONE, 0
};

// Types outside this set get a strip count of 0, so their table stays empty and a lookup gives
// null.
bool HasTable(int type)
{
    return (type >= 1 && type <= 5) || type == 10 || type == 11;
}

// Types 8 and 9 count as mix types here although they have no strip table: LoadMembers can then
// still report such a member as hidden when the configuration lacks it.
bool IsMixType(int type)
{
    return (type >= 2 && type <= 5) || (type >= 8 && type <= 11);
}

// Larger than any queue; MakeNextStrips stops as soon as the queue is empty.
constexpr int kAll = std::numeric_limits<int>::max();

cChannelManager* Channels()
{
    return cKivUIManagerHolder::Instance()->GetChannelManager();
}

} // namespace

cGangMemberAssignmentForm::cGangMemberAssignmentForm(QWidget* parent)
    : QWidget(parent)
{
    // The table sizes are read once, here. A later rebuild reuses them and changes just which
    // entries are filled.
    for (int type = 0; type < kNumberOfTypes; ++type)
        mStripCounts[std::size_t(type)] =
            HasTable(type) ? cKivUIUtility::GetMaximumNumberOfChannelStripType(eChannelStripType(type)) : 0;
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    mTabWidget = new cTabWidget(this);
    layout->addWidget(mTabWidget);
    mTabWidget->SetupWithOwnTabBar(35, 5, &kMemberTabStyle);

    mInputsFrame = new QWidget(this);
    mInputsFrame->setObjectName(QStringLiteral("Inputs Frame"));
    mMixFrame = new QWidget(this);
    mMixFrame->setObjectName(QStringLiteral("Mix Monitor Frame"));
    cChannelManager* channels = Channels();
    // Inputs go first because makeNow counts from the front of the shared queue: the first 16 made
    // are input strips, and the remaining inputs come before the mix strips.
    BuildStrips(mInputsFrame, channels ? channels->GetActiveInputChannels() : QList<cChannel*> {}, { 1 },
                kStripsPerRow);
    BuildStrips(mMixFrame, channels ? channels->GetActiveMixChannels() : QList<cChannel*> {}, { 2, 3, 4, 5, 10, 11 },
                0);
    MakeNextStripsLater();

    const auto makeTab = [this](const char* label, QWidget* page) {
        auto* tab = new cTab(QCoreApplication::translate("cUICommonTr", label, "Tab label"), page);
        tab->setParent(this);
        tab->setObjectName(tab->GetLabel() + QLatin1String(" Tab"));
        return tab;
    };
    cTab* inputs = makeTab("Inputs", mInputsFrame);
    cTab* mix = makeTab("Mix", mMixFrame);
    // The two tabs are shared by three groups, so narrowing the page to one tab means showing
    // another group, with no tab made or deleted.
    mBothTabsGroup = new cTabGroup;
    mBothTabsGroup->AddTab(inputs);
    mBothTabsGroup->AddTab(mix);
    mInputsTabGroup = new cTabGroup;
    mInputsTabGroup->AddTab(inputs);
    mMixTabGroup = new cTabGroup;
    mMixTabGroup->AddTab(mix);
    mTabWidget->AddTabGroup(mBothTabsGroup);
    mTabWidget->AddTabGroup(mInputsTabGroup);
    mTabWidget->AddTabGroup(mMixTabGroup);
    mTabWidget->ShowTabGroup(mBothTabsGroup);

    connect(cKivUIManagerHolder::Instance(), &cKivUIManagerHolder::MixerConfigurationChanged, this,
            &cGangMemberAssignmentForm::MixerConfigurationChanged);
    connect(cKivUIManagerHolder::Instance(), &cKivUIManagerHolder::InputConfigurationChanged, this,
            &cGangMemberAssignmentForm::InputConfigurationChanged);
}

cGangMemberAssignmentForm::~cGangMemberAssignmentForm() = default;

// The tables are reset to null before the old strips go, so no entry points to a deleted strip,
// and queue entries for this frame are removed while those of the other frame stay. With kAll the
// call also makes what the other frame still had waiting.
void cGangMemberAssignmentForm::BuildStrips(QWidget* frame, const QList<cChannel*>& channels,
                                            std::initializer_list<int> types, int makeNow)
{
    for (int type : types)
        mStrips[std::size_t(type)] = QList<cChannelStripWidget*>(mStripCounts[std::size_t(type)], nullptr);
    DeleteChildObjects(frame);
    mPendingStrips.removeIf([frame](const sPendingStrip& pending) { return pending.mFrame == frame; });
    int slot = 0;
    for (cChannel* channel : channels) {
        const int type = int(channel->GetChannelStripKey().mStripType);
        // Skipped before the slot is counted, so a channel left out leaves no hole in the grid.
        if (type == 8 || type == 9)
            continue;
        mPendingStrips.append({ channel, frame, slot++ });
    }
    MakeNextStrips(makeNow);
}

void cGangMemberAssignmentForm::MakeStrip(const sPendingStrip& pending)
{
    // The queue holds a QPointer, which turns null if the channel is deleted while its strip
    // waits; the slot then stays empty.
    cChannel* channel = pending.mChannel;
    if (!channel)
        return;
    const sChannelStripKey key = channel->GetChannelStripKey();
    const int type = int(key.mStripType);
    auto* strip = new cChannelStripWidget(channel, 1, 1, 1, 2, pending.mFrame);
    const QSize size = strip->sizeHint();
    // Slot 21 falls in column 5 of row 1: x is 8 for one completed group of four plus 5 strip
    // widths with their 4 pixel gaps, and y is one strip height plus 4.
    const int column = pending.mSlot % kStripsPerRow;
    strip->move(column / 4 * 8 + column * (size.width() + 4), pending.mSlot / kStripsPerRow * (size.height() + 4));
    strip->resize(size);
    connect(strip, &cChannelStripWidget::Touched, this, &cGangMemberAssignmentForm::SourceObjectTouched);
    if (!HasTable(type)) {
        strip->show();
        return;
    }
    // SetGangChannelStripType reaches just the strips already made, so a strip made later applies
    // the same filter itself. The explicit call is also needed because Qt keeps a child hidden
    // when it is added to a parent already on screen.
    strip->setVisible(mGangChannelStripType == 0 || type == int(mGangChannelStripType));
    if (key.mStripNumber < mStrips[std::size_t(type)].size())
        mStrips[std::size_t(type)][key.mStripNumber] = strip;
    // Of the types that get here, 1 to 3 need the input permission and 4, 5, 10 and 11 the mix
    // permission.
    const eUserPermissions permission = type <= 3 ? PERMISSION_INPUT_GANGING : PERMISSION_MIX_GANGING;
    auto* blocker = new cPermissionBlockingWidget(strip, permission);
    // The first row is made in the constructor, before the page is known; those blockers wait for
    // SetParentForm.
    if (mParentForm)
        blocker->SetParentForm(mParentForm);
    else
        mPendingBlockers.append(blocker);
}

// Returns whether strips are still waiting, which tells the timer chain to go on.
bool cGangMemberAssignmentForm::MakeNextStrips(int count)
{
    for (int made = 0; made < count && !mPendingStrips.isEmpty(); ++made)
        MakeStrip(mPendingStrips.takeFirst());
    return !mPendingStrips.isEmpty();
}

// The flag keeps a single timer chain running. With 40 strips waiting, the rounds make 16, 16 and
// 8. If the queue is emptied in between, the next round makes nothing and the chain ends. The form
// is the timers' context object, so Qt drops them when it is destroyed.
void cGangMemberAssignmentForm::MakeNextStripsLater()
{
    if (mMakeStripsLaterArmed || mPendingStrips.isEmpty())
        return;
    mMakeStripsLaterArmed = true;
    // A zero timer posted while the page is built runs with its first paint; the second hop comes
    // after that paint.
    QTimer::singleShot(0, this, [this] {
        QTimer::singleShot(0, this, [this] {
            // Cleared before the next round is requested, because MakeNextStripsLater returns at
            // once while it is set.
            mMakeStripsLaterArmed = false;
            if (MakeNextStrips(kStripsPerRow))
                MakeNextStripsLater();
        });
    });
}

void cGangMemberAssignmentForm::MakeAllStrips()
{
    MakeNextStrips(int(mPendingStrips.size()));
}

void cGangMemberAssignmentForm::SetParentForm(cGangingForm* form)
{
    mParentForm = form;
    while (!mPendingBlockers.isEmpty()) {
        cPermissionBlockingWidget* blocker = mPendingBlockers.takeFirst();
        blocker->SetParentForm(form);
    }
}

cChannelStripWidget* cGangMemberAssignmentForm::GetStrip(const sChannelStripKey& key)
{
    // Without this, null could also mean that the strip is still queued.
    MakeAllStrips();
    const int type = int(key.mStripType);
    if (type < 0 || type >= kNumberOfTypes)
        return nullptr;
    return mStrips[std::size_t(type)].value(key.mStripNumber, nullptr);
}

// Type 0 lifts the filter and shows both tabs, 1 leaves the inputs and any other type the mix tab.
// The type is stored first because MakeStrip reads it for strips made later.
void cGangMemberAssignmentForm::SetGangChannelStripType(eChannelStripType type)
{
    mGangChannelStripType = type;
    mTabWidget->ShowTabGroup(type == 0 ? mBothTabsGroup : type == 1 ? mInputsTabGroup : mMixTabGroup);
    for (int t = 0; t < kNumberOfTypes; ++t)
        for (cChannelStripWidget* strip : mStrips[std::size_t(t)])
            if (strip)
                strip->setVisible(type == 0 || t == int(type));
    emit GangChannelStripTypeChanged(type);
}

void cGangMemberAssignmentForm::SourceObjectTouched(cChannelStripWidget* strip)
{
    if (strip == nullptr)
        return;
    // Removal comes before the checks below, so neither a full gang nor membership of another gang
    // can block it.
    if (strip->IsSelected()) {
        mCurrentMembers.removeAll(strip);
        emit InformGangIsFull(false);
        if (mCurrentMembers.isEmpty())
            SetGangChannelStripType(eChannelStripType(0));
        strip->SetSelected(false);
        emit StateChanged();
        return;
    }
    if (mParentForm && mParentForm->IsChannelInOtherGang(strip->GetKey()))
        return;
    // The first member fixes the type. Tabled strips of other types are hidden from here on, which
    // is what keeps them out; no later step compares types.
    if (mCurrentMembers.isEmpty())
        SetGangChannelStripType(strip->GetKey().mStripType);
    if (mCurrentMembers.size() >= 8) {
        emit InformGangIsFull(true);
        return;
    }
    // The strip number serves as the insert index: with two members present, strip 0 goes in front
    // and strip 9 at the end. GetMembersToApply returns the keys in this order.
    const int position = strip->GetKey().mStripNumber;
    if (position < mCurrentMembers.size())
        mCurrentMembers.insert(position, strip);
    else
        mCurrentMembers.append(strip);
    // Reports full as soon as the eighth member is in, not first at the refused ninth touch.
    emit InformGangIsFull(mCurrentMembers.size() > 7);
    strip->SetSelected(true);
    emit StateChanged();
}

// Replaces both lists, so unapplied edits are lost. StateChanged is not emitted; a caller that
// needs the buttons updated does it itself, as ReloadShownGang does.
void cGangMemberAssignmentForm::LoadMembers(const QList<sChannelStripKey>& keys)
{
    for (cChannelStripWidget* strip : mCurrentMembers)
        strip->SetSelected(false);
    mCurrentMembers.clear();
    mHasHiddenMembers = false;
    if (keys.isEmpty()) {
        SetGangChannelStripType(eChannelStripType(0));
    } else {
        const eChannelStripType type = keys.first().mStripType;
        SetGangChannelStripType(type);
        const sMixerConfigurationSettings configuration = DiscoveredMixerConfiguration();
        for (const sChannelStripKey& key : keys) {
            // A hidden member enters neither list, so GetMembersToApply leaves it out. Input keys
            // skip this test and go straight to the lookup.
            if (IsMixType(int(key.mStripType)) && !configuration.DoesMixChannelExist(key)) {
                mHasHiddenMembers = true;
                continue;
            }
            // The first key's type is used for every lookup, so the loaded list has one type. A
            // key without a strip is passed over and does not set the hidden flag.
            cChannelStripWidget* strip = GetStrip({ type, key.mStripNumber });
            if (!strip)
                continue;
            strip->SetSelected(true);
            mCurrentMembers.append(strip);
        }
    }
    emit InformGangIsFull(mCurrentMembers.size() > 7);
    emit InformGangHasHiddenMembers(mHasHiddenMembers);
    mAppliedMembers = mCurrentMembers;
}

QList<sChannelStripKey> cGangMemberAssignmentForm::GetMembersToApply() const
{
    QList<sChannelStripKey> keys;
    for (const cChannelStripWidget* strip : mCurrentMembers)
        keys.append(strip->GetKey());
    return keys;
}

// Changes the applied list and selects its strips; the edited list is left as it is.
void cGangMemberAssignmentForm::SetAppliedMembers(const QList<sChannelStripKey>& keys)
{
    mAppliedMembers.clear();
    mHasHiddenMembers = false;
    if (keys.isEmpty()) {
        SetGangChannelStripType(eChannelStripType(0));
        return;
    }
    for (const sChannelStripKey& key : keys) {
        if (cChannelStripWidget* strip = GetStrip(key)) {
            strip->SetSelected(true);
            mAppliedMembers.append(strip);
        }
    }
}

void cGangMemberAssignmentForm::ReloadShownGang()
{
    if (!mParentForm)
        return;
    LoadMembers(mParentForm->GetGangMembers(mParentForm->GetCurrentGang()));
    mParentForm->UpdateApplyResetButtons();
}

// Must run before BuildStrips, while the pointers in both lists are still valid.
void cGangMemberAssignmentForm::DropMembersBeforeRebuild()
{
    // The strips of the frame that is not rebuilt stay: an edited member among them must not stay
    // shown selected once the reload has dropped the edits.
    for (cChannelStripWidget* strip : std::as_const(mCurrentMembers))
        strip->SetSelected(false);
    mCurrentMembers.clear();
    mAppliedMembers.clear();
}

// Drop, rebuild and reload must stay in this order: the reload selects strips that the rebuild has
// just made. Unapplied edits do not survive it.
void cGangMemberAssignmentForm::MixerConfigurationChanged()
{
    DropMembersBeforeRebuild();
    cChannelManager* channels = Channels();
    BuildStrips(mMixFrame, channels ? channels->GetActiveMixChannels() : QList<cChannel*> {}, { 2, 3, 4, 5, 10, 11 },
                kAll);
    ReloadShownGang();
}

// The mix strips are kept, but the members are reloaded all the same, since the drop has emptied
// both lists.
void cGangMemberAssignmentForm::InputConfigurationChanged()
{
    DropMembersBeforeRebuild();
    cChannelManager* channels = Channels();
    BuildStrips(mInputsFrame, channels ? channels->GetActiveInputChannels() : QList<cChannel*> {}, { 1 }, kAll);
    ReloadShownGang();
}
