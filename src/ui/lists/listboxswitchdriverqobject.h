// Binds a list box to a switch: the selected row is the switch state (a cleared selection is 255),
// and a state from the network selects that row (a state past the rows the last row). Steps from
// the external controller arrive on 0x1001 and move a fine position kept in 1/256 rows: 3 x the
// last row index per step, at least 1 and at most 256, so lists of 87 rows or more move one row a
// step. Steps are summed in 32 bits and limited to the first and last row.
//
// The state carries one byte, so the switch form tells rows 0 to 255 only: a selection past row
// 255 (a list of thousands of libraries is normal) is not told and not wrapped, and is no error;
// the controller-delta form has no bound.
//
// Threads: GetSwitchState, SetSwitchState and NewSecondaryValue run on the message pump with the
// registry lock held; ListSelectionIndexChanged and the connection slots on the GUI thread. The
// state and the fine position are atomics.
#pragma once

#include "net/core/switchbasedriver.h"
#include "net/core/vxtypes.h"

#include <QObject>
#include <atomic>

class cExternalControllerManagerBase;
class cListboxWidget;

class cListboxSwitchDriverQObject : public QObject, public cSwitchBaseDriver
{
    Q_OBJECT

public:
    static constexpr UBYTE kNoSelectionState = 255;
    static constexpr int kMaxRows = 256;
    static constexpr int kFineUnitsPerRow = 256;

    // A Qt child of the list box, which takes the object name. The manager may be null.
    cListboxSwitchDriverQObject(cListboxWidget* listbox, const char* objectName,
                                cExternalControllerManagerBase* manager);
    ~cListboxSwitchDriverQObject() override;

    UBYTE GetSwitchState() override;
    void SetSwitchState(UBYTE state) override;
    void NewSecondaryValue(SWORD steps) override;

    UWORD GetFinePosition() const { return mFinePosition.load(); }

public slots:
    void ToggleConnection();
    void ConnectionRequested();
    void DisconnectionRequested();
    void ListSelectionIndexChanged();

private:
    void ApplyState(UBYTE state);

    std::atomic<UBYTE> mState { 0 };
    std::atomic<UWORD> mFinePosition { 0 };
    cListboxWidget* mListbox;
    cExternalControllerManagerBase* mManager;
};
