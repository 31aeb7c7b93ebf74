// "Safe" (not for empty strips and monitors), "Freeze Strip" and "Reset Frozen Strips" for the
// strip of a simulated channel strip, through the strip's own action object. The check marks
// follow the action object while the menu is open.
//
// GUI thread only.
#pragma once

#include "net/records/channelstripkey.h"
#include "ui/rightclick/rightclickfunctionalityinterface.h"

#include <QObject>
#include <memory>

class cSafesFreezeInLayersActionObject;

class cSafeFreezeInLayersRightClick : public QObject, public cRightClickFunctionalityInterface
{
    Q_OBJECT
public:
    explicit cSafeFreezeInLayersRightClick(QObject* parent = nullptr);
    ~cSafeFreezeInLayersRightClick() override;

    void SetActionObject(std::shared_ptr<cSafesFreezeInLayersActionObject> actionObject);
    cSafesFreezeInLayersActionObject* GetActionObject() const { return mActionObject.get(); }

    void FillContextMenu(QMenu& menu) override;

public slots:
    void OnChannelKeyChanged(sChannelStripKey key);
    void OnSafesTriggered(bool safe);
    void OnFreezeInLayersTriggered(bool frozen);
    void OnResetFreezeInLayersTriggered();

private:
    std::shared_ptr<cSafesFreezeInLayersActionObject> mActionObject;
    sChannelStripKey mKey;
};
