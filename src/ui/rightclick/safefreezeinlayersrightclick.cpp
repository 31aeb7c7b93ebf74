/*
 * Adds the strip's safe and freeze entries to a right-click menu and hands the user's choices to
 * the strip's action object. State runs both ways: a triggered entry calls the action object,
 * whose change signals set the check marks in the open menu. Without an action object the entries
 * still appear, unchecked, and choosing one sends nothing.
 */
#include "ui/rightclick/safefreezeinlayersrightclick.h"

#include "ui/rightclick/safesfreezeinlayersactionobject.h"

#include <QAction>
#include <QMenu>

cSafeFreezeInLayersRightClick::cSafeFreezeInLayersRightClick(QObject* parent)
    : QObject(parent)
{
}

cSafeFreezeInLayersRightClick::~cSafeFreezeInLayersRightClick() = default;

void cSafeFreezeInLayersRightClick::SetActionObject(std::shared_ptr<cSafesFreezeInLayersActionObject> actionObject)
{
    mActionObject = std::move(actionObject);
}

void cSafeFreezeInLayersRightClick::OnChannelKeyChanged(sChannelStripKey key)
{
    mKey = key;
}

void cSafeFreezeInLayersRightClick::FillContextMenu(QMenu& menu)
{
    cSafesFreezeInLayersActionObject* action = mActionObject.get();
    const eChannelStripType type = mKey.mStripType;
    if (type != STRIP_NONE && type != STRIP_MONO_WEDGE && type != STRIP_STEREO_IEM) {
        QAction* safe = menu.addAction(QStringLiteral("Safe"));
        safe->setCheckable(true);
        // QAction emits triggered for the user's choice and not for setChecked, so a check mark
        // set by SafesChanged does not send the value back.
        connect(safe, &QAction::triggered, this, &cSafeFreezeInLayersRightClick::OnSafesTriggered);
        if (action != nullptr) {
            safe->setChecked(action->IsSafe());
            // The entry is the receiver, so the connection ends when the menu deletes it;
            // refilling the menu does not pile up connections.
            connect(action, &cSafesFreezeInLayersActionObject::SafesChanged, safe, &QAction::setChecked);
        }
    }
    // Unlike Safe, this is added for every strip type, STRIP_NONE and monitors included.
    QAction* freeze = menu.addAction(QStringLiteral("Freeze Strip"));
    freeze->setCheckable(true);
    connect(freeze, &QAction::triggered, this, &cSafeFreezeInLayersRightClick::OnFreezeInLayersTriggered);
    if (action != nullptr) {
        freeze->setChecked(action->IsFrozen());
        connect(action, &cSafesFreezeInLayersActionObject::FreezeInLayerChanged, freeze, &QAction::setChecked);
    }
    menu.addAction(QStringLiteral("Reset Frozen Strips"), this,
                   &cSafeFreezeInLayersRightClick::OnResetFreezeInLayersTriggered);
}

void cSafeFreezeInLayersRightClick::OnSafesTriggered(bool safe)
{
    if (mActionObject)
        mActionObject->SetSafe(safe);
}

void cSafeFreezeInLayersRightClick::OnFreezeInLayersTriggered(bool frozen)
{
    if (mActionObject)
        mActionObject->SetFreezeInLayer(frozen);
}

void cSafeFreezeInLayersRightClick::OnResetFreezeInLayersTriggered()
{
    if (mActionObject)
        mActionObject->ResetFrozenStrips();
}
