// The interface of every control with a discrete state (a multi-state button, a radio-button
// group, a panel that lights up), and its two Qt carriers: cSwitchControlObject for plain Qt
// objects and cSwitchControlWidget for widgets. Both announce their destruction with
// AboutToBeDeleted(); a derived class emits it first thing in its own destructor, so that a bound
// driver goes before any member of the control.
//
// The state byte is written on the GUI thread (a press) or on the message pump (a state from the
// network, registry lock held) and read on the pump by the driver: it is atomic.
#pragma once

#include "net/core/vxtypes.h"

#include <QObject>
#include <QWidget>
#include <atomic>

class cSwitchControl
{
public:
    virtual void SetState(UBYTE state) = 0;
    virtual void SetObjectName(const char* name) = 0;

    UBYTE GetCurrentState() const { return mCurrentState.load(); }

protected:
    ~cSwitchControl() = default;

    std::atomic<UBYTE> mCurrentState { 0 };
};

class cSwitchControlObject : public QObject, public cSwitchControl
{
    Q_OBJECT
public:
    explicit cSwitchControlObject(QObject* parent);
    ~cSwitchControlObject() override;

    void SetObjectName(const char* name) override;

signals:
    void AboutToBeDeleted();
};

class cSwitchControlWidget : public QWidget, public cSwitchControl
{
    Q_OBJECT
public:
    explicit cSwitchControlWidget(QWidget* parent);
    ~cSwitchControlWidget() override;

    void SetObjectName(const char* name) override;

    // Derived widgets call this first thing in their destructors.
    void EmitAboutToBeDeleted() { emit AboutToBeDeleted(); }

signals:
    void AboutToBeDeleted();
};
