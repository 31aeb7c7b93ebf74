// One audio target of the routing model: the counterpart of cAudioSendPoint (see there). Its one
// send point is its source: the manager's no-source point when it is not patched.
#pragma once

#include "console/routing/audiopointbase.h"
#include "console/routing/namechangelistener.h"
#include "net/records/audiotarget.h"
#include "net/records/channelstripkey.h"

#include <QObject>
#include <QString>

class cAudioRecievePointParent;
class cAudioSendPoint;
class cAudioSendRecievePointManager;

class cAudioRecievePoint : public QObject, public cNameChangeListener, public cAudioPointBase<cAudioRecievePointParent>
{
    Q_OBJECT

public:
    // Created by the point manager only.
    cAudioRecievePoint(UBYTE type, UBYTE number, cAudioSendRecievePointManager* manager);
    ~cAudioRecievePoint() override;

    const sAudioTarget& GetAudioTarget() const { return mTarget; }
    eAudioTargetType GetTargetType() const { return mTarget.mTargetType; }
    UBYTE GetTargetNumber() const { return mTarget.mTargetNumber; }
    // Its source; null only while the manager is being built.
    cAudioSendPoint* GetSendPoint() const;

    // Patching, called by the manager inside a transaction.
    void SetSendPoint(cAudioSendPoint* sendPoint);
    void UnassignSendPoint();
    // Called by the manager for every receive point of a change event.
    void HandleSendPointChanged();

    // The parent-based name of its source.
    QString GetSendPointsParentBasedName() const;

    QString CreateDescription() const;
    QString CreateShortDescription() const;
    QString CreateParentBasedName() const;
    void UpdateDescription();
    void UpdateParentBasedName();
    void UpdateChannelStripKey();
    void NameChanged(sChannelStripKey key, QString name) override;

    void SetParent(cAudioRecievePointParent* parent, bool repatch);
    void PrintSendPoint() const;

signals:
    void DescriptionChanged(QString description, cAudioRecievePoint* point);
    void ParentBasedNameChanged(QString name, cAudioRecievePoint* point);
    void SendPointsParentBasedNameChanged(QString name, cAudioRecievePoint* point);
    void SendPointHasChanged(cAudioRecievePoint* point);

public slots:
    void UpdateSendPointsParentBasedName(QString name, cAudioSendPoint* sender);

private:
    cAudioSendPoint* mSendPoint = nullptr;
    // The send point's ParentBasedNameChanged to UpdateSendPointsParentBasedName.
    QMetaObject::Connection mSendPointConnection;
    const sAudioTarget mTarget;
};

// The order in which the receive points of one source are listed: by the rank of the target
// type (27, 1, 2, 14, 4, 15, 16, 5, 6, 3, 17, 7, 18, 19, 8, 9, 20, 10, 21, 11, 22, 23, 12, 13, 24,
// 25, 26, 28, 29; type 0 and unknown types last), then by number.
bool RecievePointLessThan(const cAudioRecievePoint* a, const cAudioRecievePoint* b);
