// One audio source of the routing model. The point manager creates every send point once and owns
// it; patching is held as links between points: a send point keeps the list of receive points it
// feeds (the manager's no-target point alone when it feeds nothing), each receive point knows its
// one send point. Links change only inside the manager's transactions.
//
// The point caches three texts: the long description, the short description and the
// parent-based name (the name of the socket or channel it belongs to). It follows the renaming of
// its channel as a name-change listener of its channel strip key, and publishes every change as
// a signal. The signals of a transaction are emitted after the manager's task mutex is released;
// receivers in other threads get queued calls.
#pragma once

#include "console/routing/audiopointbase.h"
#include "console/routing/namechangelistener.h"
#include "net/records/audiosource.h"
#include "net/records/channelstripkey.h"

#include <QList>
#include <QObject>
#include <QString>

class cAudioRecievePoint;
class cAudioSendPointParent;
class cAudioSendRecievePointManager;

class cAudioSendPoint : public QObject, public cNameChangeListener, public cAudioPointBase<cAudioSendPointParent>
{
    Q_OBJECT

public:
    // Created by the point manager only.
    cAudioSendPoint(UBYTE type, UBYTE number, cAudioSendRecievePointManager* manager);
    ~cAudioSendPoint() override;

    const sAudioSource& GetAudioSource() const { return mSource; }
    eAudioSourceType GetSourceType() const { return mSource.mSourceType; }
    UBYTE GetSourceNumber() const { return mSource.mSourceNumber; }
    // The receive points it feeds, in the order of the last change event (sorted by
    // RecievePointLessThan); the no-target point alone when it feeds nothing.
    QList<cAudioRecievePoint*> GetRecievePoints() const;

    // Link changes, called by the receive points and the manager inside a transaction.
    void AddRecievePoint(cAudioRecievePoint* point);
    void RemoveRecievePoint(cAudioRecievePoint* point);
    void UnassignAllRecievePoints();
    void AddInvalidTargetIfEmpty();
    // Called by the manager for every send point of a change event.
    void HandleRecievePointsChanged();

    // The parent-based name of the first receive point it feeds.
    QString GetFirstRecievePointsParentBasedName() const;
    // The long descriptions of the receive points it feeds, joined by ";  "; "Muted" for the
    // no-source point.
    QString GetConcatenatedRecievePointDescriptions() const;
    // Whether it is the right-hand side of a stereo source (metering pages pick the right meter).
    bool IsRightHandSide() const;

    // The texts as they are now.
    QString CreateDescription() const;
    QString CreateShortDescription() const;
    QString CreateParentBasedName() const;
    // Recompute a text and emit its signal when it changed.
    void UpdateDescription();
    void UpdateParentBasedName();
    // Recomputes the channel strip key (FX sends follow the mixer configuration) and moves the
    // name-change registration with it.
    void UpdateChannelStripKey();
    void NameChanged(sChannelStripKey key, QString name) override;

    // Used by the point parents (with HasChanged: whether its list of receive points changed).
    void SetParent(cAudioSendPointParent* parent, bool repatch);
    void PrintRecievePoints() const;

signals:
    void DescriptionChanged(QString description, cAudioSendPoint* point);
    void ParentBasedNameChanged(QString name, cAudioSendPoint* point);
    void FirstRecievePointsParentBasedNameChanged(QString name, cAudioSendPoint* point);
    void ConcatenatedRecievePointDescriptionsChanged(QString descriptions, cAudioSendPoint* point);
    void RecievePointHasChanged(cAudioSendPoint* point);

public slots:
    void UpdateFirstRecievePointsParentBasedName(QString name, cAudioRecievePoint* sender);
    void RecievePointDescriptionChanged(QString description, cAudioRecievePoint* sender);

private:
    QList<cAudioRecievePoint*> mRecievePoints;
    // The first receive point's ParentBasedNameChanged to UpdateFirstRecievePointsParentBasedName.
    QMetaObject::Connection mFirstRecievePointConnection;
    const sAudioSource mSource;
};
