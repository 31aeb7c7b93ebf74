/*
 * Turns step counts into list movement and reports the list position as a controller value.
 * NewDelta converts counts to a step on the 0 to 65535 scale, and MoveBy applies it through
 * NewValue and reads it back through GetValue, so the list box itself holds the position. Only the
 * counts not yet worth a row are kept here.
 */
#include "ui/controls/listboxccdeltadriver.h"

#include "net/core/continuouscontroller.h"
#include "ui/controls/externalcontrollermanagerbase.h"
#include "ui/controls/usercontrolccdeltadriver.h"
#include "ui/controls/usercontrolccdriver.h"

#include <algorithm>
#include <cstdlib>

cListboxControl::cListboxControl(QWidget* parent)
    : cUserControl(parent)
{
}

cListboxControl::~cListboxControl() = default;

cListboxCCDeltaDriverQObject::cListboxCCDeltaDriverQObject(cListboxControl* listbox, const char* objectName,
                                                           cExternalControllerManagerBase* manager)
    : QObject(listbox)
    , cContinuousControllerWithDeltaDriver(objectName, 0, 65535, false, true)
    , mListbox(listbox)
    , mManager(manager)
{
    mListbox->setObjectName(QString::fromLatin1(objectName));
    connect(mListbox, &cUserControl::ToggleConnection, this, &cListboxCCDeltaDriverQObject::ToggleConnection);
    connect(mListbox, &cUserControl::ConnectionRequested, this, &cListboxCCDeltaDriverQObject::ConnectionRequested);
    connect(mListbox, &cUserControl::DisconnectionRequested, this,
            &cListboxCCDeltaDriverQObject::DisconnectionRequested);
}

cListboxCCDeltaDriverQObject::~cListboxCCDeltaDriverQObject()
{
    // The list box may already be in destruction as this driver's parent; the manager just forgets
    // the pointer.
    if (mManager)
        mManager->ForgetWidget(mListbox);
    DestroyAudioObject();
}

bool cListboxCCDeltaDriverQObject::IsTouched()
{
    return mListbox->IsAdjusting();
}

UWORD cListboxCCDeltaDriverQObject::GetValue()
{
    return cUserControlCCMapping::ControlValue(mListbox, *this);
}

void cListboxCCDeltaDriverQObject::NewValue(UWORD value)
{
    cUserControlCCMapping::MoveControl(mListbox, value, *this);
}

void cListboxCCDeltaDriverQObject::NewDelta(SWORD delta)
{
    const int rows = mListbox->GetNumberOfRows();
    if (rows <= 0)
        return;
    if (rows < mFineRowLimit) {
        const int q = cUserControlCCDeltaDriver::CountsPerStep(rows, mMaxCountsPerRow);
        // Counts add up across messages. With 10 counts a row, 7 kept and 5 arriving make 12: one
        // row is moved and 2 are kept. Turning back first uses up what is kept, so 7 and then -5
        // leave 2 and move nothing.
        int accumulator = static_cast<SWORD>(mCountAccumulator + delta);
        if (accumulator >= q) {
            MoveByRows(accumulator / q, rows);
            accumulator %= q;
        } else if (accumulator <= -q) {
            MoveByRows(accumulator / q, rows);
            // The remainder keeps its sign: -12 moves one row back and leaves -2.
            accumulator = -((-accumulator) % q);
        }
        mCountAccumulator = static_cast<SWORD>(accumulator);
        return;
    }
    const int counts = std::abs(static_cast<int>(delta));
    // Two counts make about one row at low speed. In a list of 1000 rows, 3 counts give half = 2,
    // so two rows and a step of 65 * 2 = 130.
    const int half = (1 + counts) / 2;
    double share = static_cast<double>(half) / rows;
    // Above 6 counts the accelerated share may take over, but it never makes the move smaller than
    // the plain one.
    if (counts > 6)
        share = std::max(share, cUserControlCCDeltaDriver::AcceleratedFraction(counts));
    int moved = static_cast<int>(rows * share);
    // Rounding in the division can leave the product just below one row; a single count must still
    // move.
    if (moved == 0)
        moved = 1;
    const int step = static_cast<int>(65535u / static_cast<unsigned>(rows)) * moved;
    MoveBy(delta < 0 ? -step : step);
}

void cListboxCCDeltaDriverQObject::MoveByRows(int rows, int rowCount)
{
    MoveBy(static_cast<int>(65535 / rowCount) * rows);
}

void cListboxCCDeltaDriverQObject::MoveBy(int step)
{
    const int current = GetValue();
    // Added as int and clamped, so that 65000 + 1000 ends at 65535 and does not wrap to 464.
    NewValue(static_cast<UWORD>(std::clamp(current + step, 0, 0xFFFF)));
    if (GetValue() != current)
        return;
    // The read-back is unchanged, so the step had no visible effect. One count in the same
    // direction is tried, except at the end of the scale, where it would wrap.
    if (step >= 0 && current != 0xFFFF)
        NewValue(static_cast<UWORD>(current + 1));
    else if (step < 0 && current != 0)
        NewValue(static_cast<UWORD>(current - 1));
}

void cListboxCCDeltaDriverQObject::ToggleConnection()
{
    if (mListbox->IsConnectedToExternalControl())
        DisconnectionRequested();
    else
        ConnectionRequested();
}

void cListboxCCDeltaDriverQObject::ConnectionRequested()
{
    // The delta parameter is linked without a range, since counts are relative; a list box already
    // attached is left alone.
    if (mManager && !mListbox->IsConnectedToExternalControl() && mAudioObject)
        mManager->ConnectWidget(mListbox, mAudioObject->GetObjectName(), M_CONTINUOUS_CONTROLLER_DELTA, 0,
                                cExternalControllerManagerBase::CONTROL_TYPE_DELTA);
}

void cListboxCCDeltaDriverQObject::DisconnectionRequested()
{
    if (mManager && mListbox->IsConnectedToExternalControl())
        mManager->DisconnectWidget(mListbox);
}
