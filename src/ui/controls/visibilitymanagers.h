// Pieces that carry model state to the visibility of widgets, from the message pump without
// touching a widget there:
// - cUserControlVisibilityManagerInterface: shows or hides user controls from a state byte
//   (through the controls' RequestShow/RequestHide, queued to the GUI thread);
//   cUserControlVisibilityManager is its one-control form.
// - cUserControlVisibilityDriver: a switch driver whose received state goes to such a manager. It
//   always reports state 0, so it is linked one way only, from the model parameter.
// - cWidgetVisibilityManager: relays show, hide and activate requests to one widget over queued
//   connections, so that they may be issued from any thread.
// - cProcessingSimSurfaceVisibilityManager: the network object through which the simulated
//   surface's processing section learns the selected channel and its two EQ types and hands them
//   to the processing-visibility logic.
#pragma once

#include "net/core/parameteraddress.h"
#include "net/core/netobject.h"
#include "net/core/switchbasedriver.h"
#include "ui/controls/usercontrol.h"

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <memory>

class cUserControlVisibilityManagerInterface : public QObject
{
    Q_OBJECT

public:
    explicit cUserControlVisibilityManagerInterface(QObject* parent);
    ~cUserControlVisibilityManagerInterface() override;

    // Any thread (the pump, through the visibility driver).
    virtual void SetVisibilityState(UBYTE state) = 0;

    bool AreControlsSet() const { return mControlsSet; }

protected:
    static void SetControlVisible(cUserControl* control, bool visible);

    bool mControlsSet = false;
};

class cUserControlVisibilityManager : public cUserControlVisibilityManagerInterface
{
    Q_OBJECT

public:
    explicit cUserControlVisibilityManager(QObject* parent);
    ~cUserControlVisibilityManager() override;

    void SetControl(cUserControl* control) { mControl = control; }
    // 0 hides the control, any other state shows it; without a control nothing happens.
    void SetVisibilityState(UBYTE state) override;

private:
    QPointer<cUserControl> mControl;
};

class cUserControlVisibilityDriver : public cSwitchBaseDriver
{
public:
    // The switch object registers under the name, which the manager also takes as its own.
    cUserControlVisibilityDriver(cUserControlVisibilityManagerInterface* manager, const char* objectName);
    ~cUserControlVisibilityDriver() override;

    UBYTE GetSwitchState() override { return 0; }
    void SetSwitchState(UBYTE state) override;

private:
    cUserControlVisibilityManagerInterface* mManager;
};

class cWidgetVisibilityManager : public QObject
{
    Q_OBJECT

public:
    explicit cWidgetVisibilityManager(QObject* parent = nullptr);
    ~cWidgetVisibilityManager() override;

    // GUI thread. Replaces the widget that follows; null only detaches.
    void SetWidget(QWidget* widget);
    QWidget* GetWidget() const { return mWidget; }
    // Any thread.
    void SetWidgetVisible(bool visible) { emit WidgetVisibilityChanged(visible); }
    void ActivateWidget() { emit ActivateWidgetSignal(); }

signals:
    void WidgetVisibilityChanged(bool visible);
    void ActivateWidgetSignal();

public slots:
    void ActivateWidgetSlot();

private:
    QPointer<QWidget> mWidget;
};

// The processing-visibility logic of the surface: which groups of processing controls the
// selected channel shows. The simulated surface makes it when its surface model exists and hands
// it to the manager below.
class cProcessingSurfaceVisibilityLogic
{
public:
    virtual ~cProcessingSurfaceVisibilityLogic() = default;
    // The selection's strip type (`channelType`), its family (`stripType`), strip number and
    // channel index, and the two EQ band types.
    virtual void UpdateSurfaceControls(UBYTE channelType, UBYTE stripType, UBYTE stripNumber, UBYTE channelNumber,
                                       UBYTE firstEQType, UBYTE secondEQType) = 0;
};

enum eProcessingSimSurfaceVisibilityMethod : UWORD {
    // UBYTE channel type at 0, UBYTE strip number at 1, UBYTE channel number at 2
    M_PROCESSING_SIM_VISIBILITY_CHANNEL = 0x1000,
    M_PROCESSING_SIM_VISIBILITY_FIRST_EQ_TYPE = 0x1001,
    M_PROCESSING_SIM_VISIBILITY_SECOND_EQ_TYPE = 0x1002,
    M_PROCESSING_SIM_VISIBILITY_REFRESH = 0x1003,
};

template <> inline constexpr bool kMethodEnumeration<eProcessingSimSurfaceVisibilityMethod> = true;

class cProcessingSimSurfaceVisibilityManager : public cNetObject
{
public:
    static constexpr UBYTE kNoChannel = 0xFF;
    static constexpr UBYTE kNoStrip = 5;

    // Without logic (no surface model) every update only stores the values.
    cProcessingSimSurfaceVisibilityManager(const char* objectName,
                                           std::unique_ptr<cProcessingSurfaceVisibilityLogic> logic);
    ~cProcessingSimSurfaceVisibilityManager() override;

    void EntrypointMessage(cVXNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod, cParameterMethod parameterMethod) override;

    // The strip type of a channel type (5 for anything unknown).
    static UBYTE StripTypeOf(UBYTE channelType);

    UBYTE GetChannelType() const { return mChannelType; }
    UBYTE GetStripType() const { return mStripType; }
    UBYTE GetStripNumber() const { return mStripNumber; }
    UBYTE GetChannelNumber() const { return mChannelNumber; }

private:
    void UpdateSurface();

    std::unique_ptr<cProcessingSurfaceVisibilityLogic> mLogic;
    UBYTE mChannelType = 0;
    UBYTE mStripType = kNoStrip;
    UBYTE mStripNumber = 0;
    UBYTE mChannelNumber = 0;
    UBYTE mFirstEQType = 0;
    UBYTE mSecondEQType = 0;
};
