// Drivers of an endless rotary (a knob without end stops that turns by signed step counts).
// - cInfiniteDeltaDriverQObject turns its rotary by the step counts that arrive on its network
//   object cInfiniteDeltaNetObject (one parameter, 0x1000, a signed count), and lets the rotary be
//   attached to the external controller where the manager offers one.
// - cInfiniteRotaryCCWithDeltaDriver turns the rotary's free angle into a bounded controller value
//   with soft end stops: turning past either end holds the value there and drags the anchor along.
#pragma once

#include "net/core/audiodriver.h"
#include "net/core/continuouscontrollerdriver.h"
#include "net/core/netobject.h"
#include "net/core/parameteraddress.h"

#include <QObject>
#include <QWidget>

class cExternalControllerManagerBase;

// What the drivers need of an endless rotary widget: the widget library's endless rotary derives
// from it. The angle is whole degrees 0 to 359; TakeDelta hands out and clears the step count of
// the latest mouse move (atomically: the pump takes it while the GUI thread writes it);
// ApplyDelta turns by steps (any thread: it stores and repaints later).
class cInfiniteRotaryControl : public QWidget
{
    Q_OBJECT

public:
    explicit cInfiniteRotaryControl(QWidget* parent = nullptr);
    ~cInfiniteRotaryControl() override;

    virtual int GetAngle() const = 0;
    virtual SWORD TakeDelta() = 0;
    virtual void ApplyDelta(SWORD steps) = 0;
    virtual void SetTouchSuppressed(bool suppressed) = 0;
    virtual bool IsTouched() const = 0;
    virtual bool IsConnectedToExternalControl() const = 0;

signals:
    void ToggleConnection();
    void ConnectionRequested();
    void DisconnectionRequested();
    void ConnectionChanged(bool connected);

public slots:
    virtual void ConnectedToExternalControl() = 0;
    virtual void DisconnectedFromExternalControl() = 0;
};

class cInfiniteDeltaDriver;

class cInfiniteDeltaNetObject : public cNetObject
{
public:
    static constexpr cParameterMethod kStepMethod = MethodOf(cParameterIndex(0)); // a signed count

    cInfiniteDeltaNetObject(const char* name, cInfiniteDeltaDriver* driver);
    ~cInfiniteDeltaNetObject() override;

    void EntrypointMessage(cVXNetMessage& message) override;

private:
    cInfiniteDeltaDriver* mDriver;
};

class cInfiniteDeltaDriver : public cAudioDriver
{
public:
    // The name must be unique in the registry.
    explicit cInfiniteDeltaDriver(const char* objectName);
    ~cInfiniteDeltaDriver() override;

    virtual void NewDelta(SWORD steps) = 0;
};

class cInfiniteDeltaDriverQObject : public QObject, public cInfiniteDeltaDriver
{
    Q_OBJECT

public:
    // A child of the rotary; the rotary takes the name. The manager may be null.
    cInfiniteDeltaDriverQObject(cInfiniteRotaryControl* rotary, const char* objectName,
                                cExternalControllerManagerBase* manager);
    ~cInfiniteDeltaDriverQObject() override;

    void NewDelta(SWORD steps) override;

public slots:
    void ToggleConnection();
    void ConnectionRequested();
    void DisconnectionRequested();

private:
    cInfiniteRotaryControl* mRotary;
    cExternalControllerManagerBase* mManager;
};

class cInfiniteRotaryCCWithDeltaDriver : public cContinuousControllerWithDeltaDriver
{
public:
    // Range 0 to 255 until the network gives another.
    cInfiniteRotaryCCWithDeltaDriver(cInfiniteRotaryControl* rotary, const char* objectName);
    ~cInfiniteRotaryCCWithDeltaDriver() override;

    bool IsTouched() override;
    UWORD GetValue() override;
    void NewValue(UWORD value) override;
    void NewRange(UWORD lower, UWORD upper, bool zeroAtBottom) override;
    // The step count that the last GetValue took.
    SWORD GetDelta() override { return mLastSteps; }
    void NewDelta(SWORD) override {}

    UWORD GetCurrentValue() const { return mCurrentValue; }
    int GetAngleOffset() const { return mAngleOffset; }

private:
    void Reanchor();

    cInfiniteRotaryControl* mRotary;
    UWORD mCurrentValue = 0;
    SWORD mLastSteps = 0;
    int mAngleOffset = 0;
};
