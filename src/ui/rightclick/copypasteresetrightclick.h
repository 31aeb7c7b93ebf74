// "Copy <item>", "Paste <item>" and "Reset <item>" for one copy/paste/reset target of the channel
// the control shows, sent through the application's shared action object. Copy and Paste are greyed
// where the channel model has nothing to copy or paste (monitors, mains' mix assignments, FX sends'
// channel copy, a paste the last copy does not fit), Reset only for a monitor's channel. After each
// command the touch screen's south toolbar status line is cleared a second later.
//
// GUI thread only.
#pragma once

#include "console/managers/uicopypasteresetmanager.h"
#include "net/records/channelstripkey.h"
#include "ui/rightclick/rightclickfunctionalityinterface.h"

#include <QObject>
#include <QString>
#include <QTimer>
#include <memory>

class cCopyPasteResetActionObject;

class cCopyPasteResetRightClick : public QObject, public cRightClickFunctionalityInterface
{
    Q_OBJECT
public:
    static constexpr int kStatusClearMs = 1000;

    explicit cCopyPasteResetRightClick(QObject* parent = nullptr);
    ~cCopyPasteResetRightClick() override;

    void SetClipboard(std::shared_ptr<cCopyPasteResetActionObject> actionObject);
    void SetItemName(const QString& name) { mItemName = name; }

    void FillContextMenu(QMenu& menu) override;

    eCopyPasteResetTarget GetTarget() const { return mTarget; }
    sChannelStripKey GetChannelKey() const { return mKey; }
    const QTimer& GetStatusTimer() const { return mStatusTimer; }

signals:
    void ResetStatusString(QString status);

public slots:
    void OnUserInterfaceDialogCreated();
    void OnChannelKeyChanged(sChannelStripKey key);
    void OnChannelTargetChanged(eCopyPasteResetTarget target);
    void OnCopyTriggered();
    void OnPasteTriggered();
    void OnResetTriggered();
    void OnResetStatusStringTimeout();

private:
    bool IsPasteAllowed() const;
    void StartStatusTimer();

    std::shared_ptr<cCopyPasteResetActionObject> mActionObject;
    eCopyPasteResetTarget mTarget = eCopyPasteResetTarget(0);
    sChannelStripKey mKey;
    QTimer mStatusTimer;
    QString mItemName;
};
