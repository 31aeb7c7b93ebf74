// Attaches one widget at a time (a user control, a list box, an endless rotary) to the external
// controller, the console's touch-screen rotary, so that turning the rotary moves the widget.
// Subclasses say whether an external controller exists at all and name its network object.
//
// Attaching links the driver object of the widget with the controller in both directions (its
// value with the controller's value 0x1000, or its delta with the controller's delta 0x1004) and
// then tells the widget through its ConnectedToExternalControl() slot; detaching removes the
// links and calls DisconnectedFromExternalControl(). Everything runs on the GUI thread; the links
// are queued with the system builder.
//
// The UI manager holder makes the system's manager and installs it (Install); controls ask the
// installed one at construction whether attaching is possible. With none installed nothing can be
// attached, which is what the editor's own manager answers anyway.
#pragma once

#include "net/core/vxtypes.h"

#include <QWidget>
#include <string>

class cExternalControllerManagerBase : public QWidget
{
    Q_OBJECT

public:
    enum eControlType : int
    {
        CONTROL_TYPE_ABSOLUTE = 0, // the widget's value (and range) parameter
        CONTROL_TYPE_DELTA = 1,    // the widget's delta parameter
    };

    explicit cExternalControllerManagerBase(QWidget* parent = nullptr);
    ~cExternalControllerManagerBase() override;

    // Whether an external controller can be attached at all.
    virtual bool IsExternalControlAvailable() const = 0;
    // The network object name of the external controller.
    virtual const char* GetControllerObjectName() const = 0;
    // Whether a press on a control toggles its attachment instead of adjusting it (never in the
    // editor, whose controls are adjusted with the mouse).
    virtual bool TogglesConnectionOnPress() const { return false; }
    // Whether selecting a channel attaches the page's field of that channel at once (the pages
    // then only mark the field as attached when it is not).
    virtual bool IsConnectOnSelectEnabled() const { return false; }

    // Detaches the widget attached before (its secondary link first, then its parameter, then the
    // widget is told), then attaches this one: a non-zero `rangeMethod` of the driver object
    // `objectName` one way to the controller's range, then `parameterMethod` both ways with the
    // controller, and tells the widget.
    void ConnectWidget(QWidget* widget, const char* objectName, UWORD parameterMethod, UWORD rangeMethod,
                       eControlType type);
    // Detaches the attached widget; any other widget is reported.
    void DisconnectWidget(QWidget* widget);
    // Detaches whatever widget is attached; nothing when none is.
    void DisconnectCurrentWidget();
    // Forgets the attached widget without a message or a change of links, when it is that one.
    void ForgetWidget(QObject* object);
    QWidget* GetConnectedWidget() const { return mWidget; }

    // The manager of the system, or null when none is installed.
    static cExternalControllerManagerBase* GetInstalled();
    static void Install(cExternalControllerManagerBase* manager);

signals:
    void ConnectedToExternalControlSignal();
    void DisconnectedFromExternalControlSignal();

public slots:
    void WidgetDeleted(QObject* object);

private:
    void LinkAttachedWidget(UBYTE unlink);

    QWidget* mWidget = nullptr;
    std::string mObjectName;
    UWORD mParameterMethod = 0;
    UWORD mRangeMethod = 0;
    eControlType mControlType = CONTROL_TYPE_ABSOLUTE;
};
