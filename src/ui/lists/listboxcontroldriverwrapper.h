// What a page holds to bind a list box to a model parameter: the wrapper makes the list box's
// driver for the chosen representation, the switch form (the row is the state) or the
// continuous-controller delta form (position x 65535), and links it by name to the model object's
// parameter. The driver's network object is created and deleted under the registry lock; it goes
// when the list box announces its deletion (before any of the list box's members are released),
// or with the wrapper, whichever comes first. GUI thread only.
#pragma once

#include "net/core/parameteraddress.h"
#include "net/core/vxtypes.h"

#include <QObject>

class cExternalControllerManagerBase;
class cListboxCCDeltaDriverQObject;
class cListboxSwitchDriverQObject;
class cListboxWidget;

enum eListboxDriverRepresentation : int
{
    LISTBOX_DRIVER_SWITCH = 0,
    LISTBOX_DRIVER_CC_DELTA = 1,
};

class cListboxControlDriverWrapper : public QObject
{
    Q_OBJECT

public:
    // An unknown representation makes no driver; Link and PostValue then do nothing.
    cListboxControlDriverWrapper(cListboxWidget* listbox, const char* objectName,
                                 cExternalControllerManagerBase* manager, int representation);
    ~cListboxControlDriverWrapper() override;

    void Link(const char* objectName, cParameterMethod parameterMethod, UBYTE unlink);
    void PostValue(UWORD value);

    cListboxSwitchDriverQObject* GetSwitchDriver() const { return mSwitchDriver; }
    cListboxCCDeltaDriverQObject* GetDeltaDriver() const { return mDeltaDriver; }
    int GetRepresentation() const { return mRepresentation; }

public slots:
    void UserControlAboutToBeDeleted();

private:
    cListboxSwitchDriverQObject* mSwitchDriver = nullptr;
    cListboxCCDeltaDriverQObject* mDeltaDriver = nullptr;
    int mRepresentation;
};
