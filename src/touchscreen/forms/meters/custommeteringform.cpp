/*
 * Turns the saved rows of strip keys of one screen into rows of metered strips and replaces them
 * whenever new rows are saved. Rows read in the constructor and rows signalled later both pass
 * through SavedStateHasChanged into mPendingRows, and RebuildWhenIdle hands them to BuildStrips
 * when its wait ends. BuildStrips throws away the old strips and fills each row from the left. The
 * setup menu is made only when CreateSetupMenu is called, and PermissionChanged then enables or
 * disables it.
 */
#include "touchscreen/forms/meters/custommeteringform.h"

#include "console/managers/uiuserprofilemanager.h"
#include "console/routing/discoveredunit.h"
#include "console/show/custommeteringmanager.h"
#include "net/core/errorreport.h"
#include "net/records/mixerconfigurationsettings.h"
#include "touchscreen/forms/meters/custommeteringeditmenu.h"
#include "touchscreen/forms/meters/meteringpagehelpers.h"
#include "ui/managers/kivuimanagerholder.h"
#include "ui/strips/channelstripwithmeters.h"
#include "ui/strips/striplayoutmanager.h"
#include "ui/toolbars/southtoolbarcontextmenu.h"
#include "ui/utility/kivuiutility.h"

#include <QCoreApplication>
#include <QHBoxLayout>

namespace {

constexpr int kGapWidth = 29;
constexpr UBYTE kCustomStripsPerRow = 16;
// The rows a screen builds: far above the 2 its edit menu writes, far below the thousands a rows
// message of a peer can hold (each row built costs the page its widgets, at every rebuild).
constexpr qsizetype kCustomRowsShown = 16;
constexpr int kNumberOfPermissions = 40;

} // namespace

cCustomMeteringForm::cCustomMeteringForm(const QString& namePrefix, UBYTE screenIndex, bool firstRowOnly,
                                         bool fixedMargins, QWidget* parent)
    : cFormBase(parent)
    , mScreenIndex(screenIndex)
    , mNamePrefix(namePrefix)
    , mFirstRowOnly(firstRowOnly)
    , mFixedMargins(fixedMargins)
{
    SetHelpLinks(QStringLiteral("CustomMeters"));
    mLayout = new QHBoxLayout(this);
    mStripRows = new cStripLayoutManager(0, kCustomStripsPerRow, 0, 1, 0, 0, 0, this);
    mLayout->addWidget(mStripRows);

    // A screen without a manager starts with no rows and follows no later saves. The first build
    // takes the same path as later ones, so it waits for the builder too. The queued connection
    // makes the slot run from the event loop and not inside the manager's own save.
    cCustomMeteringManager* manager = cKivUIManagerHolder::Instance()->GetCustomMeteringManager(mScreenIndex);
    SavedStateHasChanged(manager ? manager->GetRows() : QList<QList<sChannelStripKey>> {});
    if (manager)
        connect(manager, &cCustomMeteringManager::SavedStateHasChanged, this,
                &cCustomMeteringForm::SavedStateHasChanged, Qt::QueuedConnection);
}

cCustomMeteringForm::~cCustomMeteringForm() = default;

QString cCustomMeteringForm::GetScreenName(UBYTE screenIndex)
{
    // The index counts from 0 and the shown number from 1: index 0 gives "Custom 1".
    return QCoreApplication::translate("cCustomMeteringForm", "Custom %1", "%1:Custom meter screen number")
        .arg(int(screenIndex) + 1);
}

QString cCustomMeteringForm::GetStripNamePrefix(UBYTE position, UBYTE row) const
{
    // With the prefix "Meters", screen 0, position 3 and row 1 this gives "Meters, Custom 1 x3y1".
    // The screen name in the middle is translated, so the result depends on the installed
    // language.
    return mNamePrefix + QStringLiteral(", ") + GetScreenName() + QStringLiteral(" x%1y%2").arg(position).arg(row);
}

bool cCustomMeteringForm::IsRebuildPending() const
{
    return mWaitingForBuilder;
}

void cCustomMeteringForm::SetBuilderWaitLimit(int milliseconds)
{
    mBuilderWaitLimitMs = milliseconds;
}

void cCustomMeteringForm::SavedStateHasChanged(QList<QList<sChannelStripKey>> rows)
{
    // Stored before the wait is requested, because the end of the wait builds from this member.
    // Two saves during one wait therefore give a single rebuild, with the rows of the second.
    mPendingRows = rows;
    RebuildWhenIdle();
}

void cCustomMeteringForm::RebuildWhenIdle()
{
    // One wait at a time: the rebuild takes the rows saved last when the wait ends.
    if (mWaitingForBuilder)
        return;
    // Set before the call, so that the order holds even if the callback runs inside it. Set
    // afterwards, the flag could stay true for good and block every later rebuild.
    mWaitingForBuilder = true;
    WhenSystemBuilderIdle(this, mBuilderWaitLimitMs, "custom meter screen rebuilt regardless", SystemBuilderIsIdle,
                          [this](bool) {
                              // Cleared before the build, so that rows saved from here on can
                              // start a new wait. The callback's bool is ignored, since the build
                              // is the same whichever way the wait ended.
                              mWaitingForBuilder = false;
                              BuildStrips(mPendingRows);
                          });
}

void cCustomMeteringForm::BuildStrips(const QList<QList<sChannelStripKey>>& rows)
{
    // Set at every build, because an earlier one with a single row may have left the 70-pixel
    // margins of the last step.
    mLayout->setContentsMargins(3, 10, 3, 10);
    mStripRows->Clear();
    qsizetype count = rows.size();
    if (mFirstRowOnly && count > 1)
        count = 1;
    if (count > kCustomRowsShown) {
        VX_REPORT_ERROR("Custom meter screen %d: the rows past the first %d are left out", int(mScreenIndex) + 1,
                        int(kCustomRowsShown));
        count = kCustomRowsShown;
    }
    // Read anew for each build: the counts decide which send keys become gaps, and the mono count
    // also gives the rack position of the stereo sends.
    const sMixerConfigurationSettings configuration = DiscoveredMixerConfiguration();
    const int monoFX = configuration.mNumberOfMonoFXSends;
    const int stereoFX = configuration.mNumberOfStereoFXSends;
    for (qsizetype r = 0; r < count; ++r) {
        UBYTE placed = 0;
        const QList<sChannelStripKey>& row = rows[r];
        // The index p counts keys and placed counts strips. The bound of 256 keeps p within a
        // UBYTE, as which it goes into the strip's name.
        for (qsizetype p = 0; p < row.size() && p < 256; ++p) {
            if (placed == kCustomStripsPerRow) {
                // A stored row may hold more keys than a row shows (from a file or a peer).
                VX_REPORT_ERROR("Custom meter screen %d, row %d: the keys past the %d strips a row shows are left out",
                                int(mScreenIndex) + 1, int(r), int(kCustomStripsPerRow));
                break;
            }
            const sChannelStripKey key = row[p];
            const int type = int(key.mStripType);
            const int number = int(key.mStripNumber);
            // Send numbers count from 0. With 4 mono and 2 stereo sends, type 6 number 3 and type
            // 7 number 1 are strips, while type 6 number 4 and type 7 number 2 become gaps.
            const bool gap = type == 0 || (type == 6 && number >= monoFX) || (type == 7 && number >= stereoFX);
            cChannelStripWidget* strip = nullptr;
            if (gap) {
                strip = MeteringPages::MakeSpacer(kGapWidth, 0, 1, 0, 1);
            } else {
                strip = new cChannelStripWithMeters(key, GetStripNamePrefix(UBYTE(p), UBYTE(r)), 1, nullptr, nullptr);
            }
            // A strip the rows refuse (a key without a channel) is gone: only placed strips follow
            // their FX unit.
            if (!mStripRows->AddStripAt(strip, UBYTE(r), placed))
                continue;
            // Reached only for an accepted strip. If the second of three keys is refused, the
            // third lands in slot 1 although its name carries position 2. Gaps count towards the
            // row's 16 as well.
            ++placed;
            if (!gap)
                MeteringPages::FollowOwnFXUnit(strip, key, monoFX);
        }
        // Runs between rows only, so three rows make two calls, each before the first strip of the
        // row it adds.
        if (r + 1 < count)
            mStripRows->AddNextRow();
    }
    // An empty screen is treated like a single row.
    if (count <= 1 && !mFixedMargins)
        mLayout->setContentsMargins(3, 70, 3, 70);
}

void cCustomMeteringForm::CreateSetupMenu()
{
    // A second call changes nothing; without this test it would add another menu and connect the
    // permission signal twice.
    if (mSetupMenu)
        return;
    mSetupMenu = new cSouthToolbarContextMenu(780, 503, this);
    SetSouthToolbarContextMenu(mSetupMenu);
    SetContextMenuCaption(QCoreApplication::translate("cUICommonTr", "SETUP", "Context menu label"));
    mEditMenu = new cCustomMeteringEditMenu(mScreenIndex, mSetupMenu->GetContentPanel());
    mEditMenu->setGeometry(0, 0, 780, 503);
    mEditMenu->show();
    // The closed state is passed by hand, since the menu's own open signal is connected only
    // further down.
    mEditMenu->IsOpenHasChanged(false);
    connect(mEditMenu, &cCustomMeteringEditMenu::RequestClose, mSetupMenu, &cSouthToolbarContextMenu::Close);
    connect(mSetupMenu, &cSouthToolbarContextMenu::IsOpenHasChanged, mEditMenu,
            &cCustomMeteringEditMenu::IsOpenHasChanged);
    if (cUIUserProfileManager* users = cKivUIManagerHolder::Instance()->GetUIUserProfileManager()) {
        connect(users, &cUIUserProfileManager::PermissionChanged, this, &cCustomMeteringForm::PermissionChanged);
        // The present permissions go through the slot that also takes later changes, so the menu
        // starts with the right enabled state.
        for (int p = 0; p < kNumberOfPermissions; ++p)
            PermissionChanged(users->CurrentUserHasPermission(eUserPermissions(p)), eUserPermissions(p));
    }
}

void cCustomMeteringForm::PermissionChanged(bool allowed, eUserPermissions permission)
{
    // The menu is null on a screen whose CreateSetupMenu was never called, and other permissions
    // have no effect here.
    if (permission == PERMISSION_CONTROL_SETUP && mSetupMenu)
        mSetupMenu->setEnabled(allowed);
}
