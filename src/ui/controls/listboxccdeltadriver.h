// Binds a list box to a continuous controller with delta: the controller value follows the list
// position, and step counts arriving on the delta parameter 0x1004 (from the external controller
// while the list box is attached to it) move the selection by whole rows: short lists (under 256
// rows) by counting, up to 10 counts a row; long ones by the speed of the counts.
#pragma once

#include "net/core/continuouscontrollerdriver.h"
#include "ui/controls/usercontrol.h"

#include <QObject>

class cExternalControllerManagerBase;

// What the list-box driver needs of a list box beyond the user control: its number of rows. The
// widget library's list box derives from it. SetPosition selects the row the position stands for.
class cListboxControl : public cUserControl
{
    Q_OBJECT

public:
    explicit cListboxControl(QWidget* parent = nullptr);
    ~cListboxControl() override;

    virtual int GetNumberOfRows() const = 0;
};

class cListboxCCDeltaDriverQObject : public QObject, public cContinuousControllerWithDeltaDriver
{
    Q_OBJECT

public:
    // A child of the list box; the list box takes the name. The manager may be null.
    cListboxCCDeltaDriverQObject(cListboxControl* listbox, const char* objectName,
                                 cExternalControllerManagerBase* manager);
    ~cListboxCCDeltaDriverQObject() override;

    bool IsTouched() override;
    UWORD GetValue() override;
    void NewValue(UWORD value) override;
    SWORD GetDelta() override { return 0; }
    void NewDelta(SWORD delta) override;

    SWORD GetCountAccumulator() const { return mCountAccumulator; }

public slots:
    void ToggleConnection();
    void ConnectionRequested();
    void DisconnectionRequested();

private:
    void MoveByRows(int rows, int rowCount);
    void MoveBy(int step);

    cListboxControl* mListbox;
    cExternalControllerManagerBase* mManager;
    UWORD mFineRowLimit = 256;
    UBYTE mMaxCountsPerRow = 10;
    SWORD mCountAccumulator = 0;
};
