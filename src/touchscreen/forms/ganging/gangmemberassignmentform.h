// The members area of the ganging page: every active input and mix channel (mains left out) as a
// touchable strip under the "Inputs" and "Mix" tabs, 16 to a row with 8 more pixels after every
// fourth. A touch adds the channel to the gang shown or removes it; the area keeps the gang to one
// strip type, at most eight members and no channel in two gangs, keeps the applied and the edited
// member lists, and notices members the mix-bus configuration no longer has (hidden members).
// Strip tables exist for types 1 to 5, 10 and 11; a member key of another type, or numbered past
// its table, has no strip and is skipped as missing.
// The page comes with the first row of input strips; the other strips follow a row at a time, each
// two turns of the event loop after the one before (after the paint the strips so far asked for).
// Asking for a strip, loading members or a configuration change makes all of them at once. GUI
// thread.
#pragma once

#include "net/records/channelstripkey.h"

#include <QList>
#include <QPointer>
#include <QWidget>
#include <array>

class cChannel;
class cChannelStripWidget;
class cGangingForm;
class cPermissionBlockingWidget;
class cTabGroup;
class cTabWidget;

class cGangMemberAssignmentForm : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kNumberOfTypes = 17;

    explicit cGangMemberAssignmentForm(QWidget* parent = nullptr);
    ~cGangMemberAssignmentForm() override;

    void SetParentForm(cGangingForm* form);
    void LoadMembers(const QList<sChannelStripKey>& keys);
    QList<sChannelStripKey> GetMembersToApply() const;
    void SetAppliedMembers(const QList<sChannelStripKey>& keys);

    const QList<cChannelStripWidget*>& GetCurrentMembers() const { return mCurrentMembers; }
    const QList<cChannelStripWidget*>& GetAppliedMembers() const { return mAppliedMembers; }
    bool HasHiddenMembers() const { return mHasHiddenMembers; }
    eChannelStripType GetGangChannelStripType() const { return mGangChannelStripType; }
    // The strip of a key, or null (makes the strips still to come first).
    cChannelStripWidget* GetStrip(const sChannelStripKey& key);
    static constexpr int kStripsPerRow = 16;
    cTabWidget* GetTabWidget() const { return mTabWidget; }
    QWidget* GetInputsFrame() const { return mInputsFrame; }
    QWidget* GetMixFrame() const { return mMixFrame; }

signals:
    void StateChanged();
    void GangChannelStripTypeChanged(eChannelStripType type);
    void InformGangIsFull(bool full);
    void InformGangHasHiddenMembers(bool hidden);

public slots:
    void SourceObjectTouched(cChannelStripWidget* strip);
    void MixerConfigurationChanged();
    void InputConfigurationChanged();

private:
    void SetGangChannelStripType(eChannelStripType type);
    struct sPendingStrip
    {
        QPointer<cChannel> mChannel;
        QWidget* mFrame = nullptr;
        int mSlot = 0;
    };

    // Drops the frame's strips and queues one per channel; the first `makeNow` are made at once.
    void BuildStrips(QWidget* frame, const QList<cChannel*>& channels, std::initializer_list<int> types,
                     int makeNow);
    void MakeStrip(const sPendingStrip& pending);
    bool MakeNextStrips(int count);
    void MakeNextStripsLater();
    void MakeAllStrips();
    void ReloadShownGang();
    void DropMembersBeforeRebuild();

    cGangingForm* mParentForm = nullptr;
    QWidget* mInputsFrame = nullptr;
    QWidget* mMixFrame = nullptr;
    QList<cChannelStripWidget*> mAppliedMembers;
    QList<cChannelStripWidget*> mCurrentMembers;
    bool mHasHiddenMembers = false;
    std::array<UBYTE, kNumberOfTypes> mStripCounts {};
    std::array<QList<cChannelStripWidget*>, kNumberOfTypes> mStrips;
    cTabWidget* mTabWidget = nullptr;
    cTabGroup* mBothTabsGroup = nullptr;
    cTabGroup* mInputsTabGroup = nullptr;
    cTabGroup* mMixTabGroup = nullptr;
    eChannelStripType mGangChannelStripType = eChannelStripType(0);
    QList<cPermissionBlockingWidget*> mPendingBlockers;
    QList<sPendingStrip> mPendingStrips;
    bool mMakeStripsLaterArmed = false;
};
