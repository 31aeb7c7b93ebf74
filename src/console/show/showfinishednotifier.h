// The finish marker of a show recall: a network object named "ShowFinishedNotifier" whose
// parameter 0 (0x1000, one byte) is a switch state. The show manager posts the state 1 to it behind
// every message the restorers posted; the pump delivers it after all of them, and the object hands
// the state to the GUI thread through StateChangedSignal (connect it queued).
//
// This private object keeps that ordering until the hidden switch and its driver wrapper of the
// widget layer exist, which bind a switch widget to a switch object of the same name; the show
// manager then takes the wrapper's object in its place.
#pragma once

#include "net/core/netobject.h"
#include "net/core/parameteraddress.h"

#include <QObject>
#include <atomic>

class cShowFinishedNotifier : public QObject, public cNetObject
{
    Q_OBJECT

public:
    static constexpr char kObjectName[] = "ShowFinishedNotifier";
    static constexpr cParameterMethod M_STATE = MethodOf(cParameterIndex(0));

    cShowFinishedNotifier();
    ~cShowFinishedNotifier() override;

    // A state message (at least one byte) stores the state and emits StateChangedSignal (pump).
    void EntrypointMessage(cVXNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod, cParameterMethod parameterMethod) override;

    UBYTE GetState() const { return mState.load(); }
    // Back to 0 without a signal (GUI thread).
    void ResetState() { mState = 0; }

signals:
    void StateChangedSignal(UBYTE state);

private:
    std::atomic<UBYTE> mState { 0 };
};
