/*
 * Fills the menu with three commands and passes the chosen one, with the current target and key,
 * to the shared action object. The greying is worked out again on each fill from the strip type,
 * the target and what was last copied. Each command sent starts a timer whose timeout emits
 * ResetStatusString, which reaches the south toolbar once that exists.
 */
#include "ui/rightclick/copypasteresetrightclick.h"

#include "model/selection/copypasteresetmanager.h"
#include "net/core/errorreport.h"
#include "ui/managers/kivuimanagerholder.h"
#include "ui/rightclick/copypasteresetactionobject.h"
#include "ui/toolbars/southtoolbar.h"

#include <QAction>
#include <QMenu>

namespace {

bool IsMonitor(eChannelStripType type)
{
    return type == STRIP_MONO_WEDGE || type == STRIP_STEREO_IEM;
}

} // namespace

cCopyPasteResetRightClick::cCopyPasteResetRightClick(QObject* parent)
    : QObject(parent)
{
    connect(&mStatusTimer, &QTimer::timeout, this, &cCopyPasteResetRightClick::OnResetStatusStringTimeout);
    if (cKivUIManagerHolder* holder = cKivUIManagerHolder::ExistingInstance()) {
        connect(holder, &cKivUIManagerHolder::UserInterfaceDialogCreated, this,
                &cCopyPasteResetRightClick::OnUserInterfaceDialogCreated);
        // A touch screen made before this menu: its status line is cleared as well.
        if (holder->GetSouthToolbar() != nullptr)
            OnUserInterfaceDialogCreated();
    }
}

cCopyPasteResetRightClick::~cCopyPasteResetRightClick() = default;

void cCopyPasteResetRightClick::SetClipboard(std::shared_ptr<cCopyPasteResetActionObject> actionObject)
{
    mActionObject = std::move(actionObject);
}

void cCopyPasteResetRightClick::OnUserInterfaceDialogCreated()
{
    const cKivUIManagerHolder* holder = cKivUIManagerHolder::ExistingInstance();
    cSouthToolbar* toolbar = holder != nullptr ? holder->GetSouthToolbar() : nullptr;
    // Both the constructor and the holder's signal can lead here, perhaps for the same toolbar;
    // the unique connection makes one timeout clear the line once.
    if (toolbar != nullptr)
        connect(this, &cCopyPasteResetRightClick::ResetStatusString, toolbar, &cSouthToolbar::StatusMessage,
                Qt::UniqueConnection);
}

void cCopyPasteResetRightClick::OnChannelKeyChanged(sChannelStripKey key)
{
    mKey = key;
}

void cCopyPasteResetRightClick::OnChannelTargetChanged(eCopyPasteResetTarget target)
{
    mTarget = target;
}

bool cCopyPasteResetRightClick::IsPasteAllowed() const
{
    using cManager = cCopyPasteResetManager;
    // Paste is allowed when at least one data type can go from the copied target and last key to
    // this target and key. mActionObject is dereferenced unchecked, so a caller has to test it
    // first, as FillContextMenu does.
    return !cManager::GetPasteDataTypes(cManager::eTarget(mTarget), mKey, cManager::eTarget(mActionObject->GetCopiedTarget()),
                                        mActionObject->GetLastKey())
                .empty();
}

void cCopyPasteResetRightClick::FillContextMenu(QMenu& menu)
{
    const eChannelStripType type = mKey.mStripType;
    if (type == STRIP_NONE)
        return;
    if (!mActionObject) {
        VX_REPORT_ERROR("No CopyPasteReset NetObject assigned");
        return;
    }
    const bool channelTarget = mTarget == COPY_PASTE_RESET_TARGET_CHANNEL;
    const bool mixTarget = mTarget == COPY_PASTE_RESET_TARGET_MIX_ASSIGNMENTS;
    const bool main = type == STRIP_MAIN_MC || type == STRIP_MAIN_LR;
    const bool fxSend = type == STRIP_MONO_FX_SEND || type == STRIP_STEREO_FX_SEND;

    QAction* copy = menu.addAction(QStringLiteral("Copy ") + mItemName, this, &cCopyPasteResetRightClick::OnCopyTriggered);
    // An FX send with the mix assignments target passes both tests and can be copied; with the
    // channel target the second test fails and Copy is greyed. For a main strip it is the other
    // way round.
    copy->setEnabled(!(mixTarget && (main || IsMonitor(type))) && !(channelTarget && (fxSend || IsMonitor(type))));
    QAction* paste =
        menu.addAction(QStringLiteral("Paste ") + mItemName, this, &cCopyPasteResetRightClick::OnPasteTriggered);
    paste->setEnabled(!IsMonitor(type) && IsPasteAllowed());
    QAction* reset =
        menu.addAction(QStringLiteral("Reset ") + mItemName, this, &cCopyPasteResetRightClick::OnResetTriggered);
    reset->setEnabled(!(channelTarget && IsMonitor(type)));
}

void cCopyPasteResetRightClick::StartStatusTimer()
{
    // Starting a running timer restarts it: a second command 600 ms after the first moves the
    // clearing to 1600 ms after the first.
    mStatusTimer.start(kStatusClearMs);
}

void cCopyPasteResetRightClick::OnCopyTriggered()
{
    // The slots are public, so one can be called without a menu and before an action object is
    // set.
    if (!mActionObject)
        return;
    mActionObject->Copy(mTarget, mKey);
    StartStatusTimer();
}

void cCopyPasteResetRightClick::OnPasteTriggered()
{
    if (!mActionObject)
        return;
    mActionObject->Paste(mTarget, mKey);
    StartStatusTimer();
}

void cCopyPasteResetRightClick::OnResetTriggered()
{
    if (!mActionObject)
        return;
    mActionObject->Reset(mTarget, mKey);
    StartStatusTimer();
}

void cCopyPasteResetRightClick::OnResetStatusStringTimeout()
{
    // The timer is not single-shot; without the stop it would fire again every second.
    mStatusTimer.stop();
    emit ResetStatusString(QString());
}
