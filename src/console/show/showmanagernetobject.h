// The show manager's network object, "Show Manager Net Object": publishes whether a show recall is
// under way and the name of the last show recalled, and takes the name of a show recalled
// elsewhere (a unit, through the remote connection).
//
// Parameters: 0 (0x1000) the recall state, one byte, 1 while a recall is under way; published only,
// a message setting it is refused. 1 (0x1001) the last show recalled, the name in 8-bit text and a
// NUL; published, and taken from the network (handed to the owner on the GUI thread).
//
// The state setters and LocalLastShowRecalled run on the GUI thread and inform under the registry
// lock; EntrypointMessage and UpdateNewObject run on the pump. Made and deleted by the show
// manager.
#pragma once

#include "net/core/netobject.h"
#include "net/core/parameteraddress.h"

#include <QByteArray>
#include <QMutex>
#include <QObject>
#include <QString>
#include <atomic>

class cShowManager;

class cShowManagerNetObject : public QObject, public cNetObject
{
    Q_OBJECT

public:
    static constexpr char kObjectName[] = "Show Manager Net Object";
    static constexpr UWORD kNumberOfParameters = 2;
    static constexpr cParameterMethod M_SHOW_RECALL_STATE = MethodOf(cParameterIndex(0));
    static constexpr cParameterMethod M_LAST_SHOW_RECALLED = MethodOf(cParameterIndex(1));

    explicit cShowManagerNetObject(cShowManager* owner);
    ~cShowManagerNetObject() override;

    // Recall state 1 or 0, informed to the subscribers of parameter 0.
    void ShowRecallStarted();
    void ShowRecallFinished();
    UBYTE GetShowRecallState() const { return mShowRecallState.load(); }
    QString GetLastShowRecalledText() const;

    void EntrypointMessage(cVXNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod, cParameterMethod parameterMethod) override;

public slots:
    // Stores the name and publishes it on parameter 1 (connected to the owner's ShowRecalled).
    void LocalLastShowRecalled(const QString& name);

private:
    void SetShowRecallState(UBYTE state);
    // Tells the state held by the bus's rule (under the registry lock); `cause` is a refused write.
    void TellShowRecallState(const cVXNetMessage* cause);
    // Hands a name written from the network to the owner, on the GUI thread.
    void RemoteLastShowRecalled(const QString& name, const cVXNetMessage& write);
    // Tells the name held to the subscribers by the bus's rule; `cause` is the write that led to it.
    void TellLastShowRecalled(const cVXNetMessage* cause);
    // The text with its NUL.
    QByteArray LastShowRecalledPayload() const;

    cShowManager* mOwner;
    std::atomic<UBYTE> mShowRecallState { 0 };
    mutable QMutex mTextLock; // guards mLastShowRecalledText
    QByteArray mLastShowRecalledText;
    // The network write being handed to the owner (GUI thread), while it is.
    const cVXNetMessage* mRemoteWrite = nullptr;
};
