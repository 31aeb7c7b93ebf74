/*
 * Keeps a list box's selection and a one-byte switch state in step. Incoming states and controller
 * steps go through ApplyState, which stores the state and selects the row, while selections made
 * in the list come back through ListSelectionIndexChanged. Both compare with the stored state
 * first, which keeps a change from circling between them. The fine position holds the fraction of
 * a row that controller steps have built up.
 */
#include "ui/lists/listboxswitchdriverqobject.h"

#include "net/core/netobject.h"
#include "net/core/switchobject.h"
#include "ui/controls/externalcontrollermanagerbase.h"
#include "ui/lists/listboxwidget.h"

#include <algorithm>

cListboxSwitchDriverQObject::cListboxSwitchDriverQObject(cListboxWidget* listbox, const char* objectName,
                                                         cExternalControllerManagerBase* manager)
    : QObject(listbox)
    , cSwitchBaseDriver(objectName)
    , mListbox(listbox)
    , mManager(manager)
{
    mListbox->setObjectName(QString::fromLatin1(objectName));
    connect(mListbox, &cListboxWidget::SelectedItemChanged, this,
            &cListboxSwitchDriverQObject::ListSelectionIndexChanged);
    connect(mListbox, &cUserControl::ToggleConnection, this, &cListboxSwitchDriverQObject::ToggleConnection);
    connect(mListbox, &cUserControl::ConnectionRequested, this, &cListboxSwitchDriverQObject::ConnectionRequested);
    connect(mListbox, &cUserControl::DisconnectionRequested, this,
            &cListboxSwitchDriverQObject::DisconnectionRequested);
}

cListboxSwitchDriverQObject::~cListboxSwitchDriverQObject()
{
    // The manager lets go of the list box first; the audio object, whose name was used for the
    // connection, is destroyed after that.
    if (mManager)
        mManager->ForgetWidget(mListbox);
    DestroyAudioObject();
}

UBYTE cListboxSwitchDriverQObject::GetSwitchState()
{
    return mState.load();
}

void cListboxSwitchDriverQObject::SetSwitchState(UBYTE state)
{
    ApplyState(state);
    // The position is taken from the stored state, not the argument, because ApplyState may have
    // limited it: state 9 in a list of 4 rows becomes row 3 and position 768. Controller steps
    // call ApplyState directly, so they keep their fraction of a row.
    mFinePosition.store(static_cast<UWORD>(mState.load() * kFineUnitsPerRow));
}

void cListboxSwitchDriverQObject::ApplyState(UBYTE state)
{
    const int rows = mListbox->GetItemCount();
    int limited = state;
    // With no rows this gives -1, which is stored as the no-selection state and clears the
    // selection.
    if (limited >= rows)
        limited = std::min(rows - 1, kMaxRows - 1);
    const UBYTE applied = limited < 0 ? kNoSelectionState : static_cast<UBYTE>(limited);
    if (applied == mState.load())
        return;
    // Storing before selecting matters: a selection signal that comes back for this row then finds
    // an equal state and stops there.
    mState.store(applied);
    mListbox->SelectIndex(limited);
}

void cListboxSwitchDriverQObject::NewSecondaryValue(SWORD steps)
{
    const int rows = mListbox->GetItemCount();
    if (rows <= 0)
        return;
    const int last = std::min(rows - 1, kMaxRows - 1);
    const int maximum = last * kFineUnitsPerRow;
    // With 11 rows the last index is 10 and a step is 30 units: from position 0, eight steps reach
    // 240 and stay on row 0, the ninth reaches 270 and selects row 1.
    const int step = std::clamp(3 * last, 1, kFineUnitsPerRow);
    const int position = static_cast<int>(mFinePosition.load()) + step * static_cast<int>(steps);
    int state = 0;
    if (position > maximum) {
        // Stopping exactly at the end means that turning back takes effect at once, with no
        // overshoot to undo. The largest value, 255 * 256 = 65280, still fits 16 bits.
        mFinePosition.store(static_cast<UWORD>(maximum));
        state = last;
    } else if (position < 0) {
        mFinePosition.store(0);
        state = 0;
    } else {
        mFinePosition.store(static_cast<UWORD>(position));
        state = position / kFineUnitsPerRow;
    }
    ApplyState(static_cast<UBYTE>(state));
}

void cListboxSwitchDriverQObject::ListSelectionIndexChanged()
{
    const int selected = mListbox->GetSelectedIndex();
    // A row past what a state byte carries (a library list of thousands) is the user's choice
    // like any other: nothing is told for it, and no wrapped row either.
    if (selected >= kMaxRows)
        return;
    const UBYTE state = selected < 0 ? kNoSelectionState : static_cast<UBYTE>(selected);
    // An equal state also leaves the fine position alone, so a row selected by controller steps
    // does not lose its fraction.
    if (state == mState.load())
        return;
    mState.store(state);
    mFinePosition.store(static_cast<UWORD>(selected < 0 ? 0 : selected * kFineUnitsPerRow));
}

void cListboxSwitchDriverQObject::ToggleConnection()
{
    if (!mManager)
        return;
    if (mListbox->IsConnectedToExternalControl())
        DisconnectionRequested();
    else
        ConnectionRequested();
}

void cListboxSwitchDriverQObject::ConnectionRequested()
{
    // The list asks for a connection on ordinary row presses, so one that is already connected
    // must be passed over. The audio object is needed because its name is what the manager
    // connects to.
    if (mManager && !mListbox->IsConnectedToExternalControl() && mAudioObject)
        mManager->ConnectWidget(mListbox, mAudioObject->GetObjectName(), M_SWITCH_SECONDARY_VALUE, 0,
                                cExternalControllerManagerBase::CONTROL_TYPE_DELTA);
}

void cListboxSwitchDriverQObject::DisconnectionRequested()
{
    if (mManager && mListbox->IsConnectedToExternalControl())
        mManager->DisconnectWidget(mListbox);
}
