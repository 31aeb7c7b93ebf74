/*
 * Keeps a controller whose values come from a lookup table, as a pair of value and index. Writes
 * arrive by message through SetValue or SetIndex, or from the control through PollOnTick, and each
 * updates the other half of the pair. IndexChanged then lets the user control follow. The network
 * object remembers the value and index last told, and its tick informs whichever differs, so a
 * write to one half is answered by news of the other.
 */
#include "ui/controls/nonlinearcontcntr.h"

#include "net/core/errorreport.h"
#include "net/core/netmethods.h"
#include "net/core/registryrouter.h"
#include "net/core/systembuilder.h"
#include "model/surface/valuelookuptable.h"
#include "ui/controls/usercontrol.h"

#include <algorithm>

// cNonLinearContCntrDriver -----------------------------------------------------------------------

cNonLinearContCntrDriver::cNonLinearContCntrDriver(const char* name, const sValueLookupTable* table)
    : mTable(table)
    , mValue(table->mTable[0])
    , mMaxIndex(table->mHighestIndex)
{
    // Only reported; the driver is still built, and IndexToPosition guards its division against
    // the empty index range.
    if (mMaxIndex == mMinIndex)
        VX_REPORT_ERROR("Non-linear controller \"%s\": the table has a single entry", name ? name : "");
    cRegistryLocker locker;
    mAudioObject = new cNonLinearContCntrNetObject(name, this, kNonLinearControllerParameters);
}

cNonLinearContCntrDriver::~cNonLinearContCntrDriver()
{
    DestroyAudioObject();
}

UWORD cNonLinearContCntrDriver::GetLowestValue() const
{
    return mTable->mTable[0];
}

UWORD cNonLinearContCntrDriver::GetHighestValue() const
{
    return mTable->GetEntry(static_cast<UBYTE>(mMaxIndex));
}

UWORD cNonLinearContCntrDriver::ClampIndex(UWORD index) const
{
    return index > mMaxIndex ? mMaxIndex : (index < mMinIndex ? mMinIndex : index);
}

UWORD cNonLinearContCntrDriver::SetIndex(UWORD index)
{
    index = ClampIndex(index);
    // Writing the present index again changes nothing, so a value between two table entries that
    // SetValue stored is kept.
    if (index == mIndex)
        return mIndex;
    // Set before StoreIndex, because IndexChanged already reads mValue.
    mValue = std::clamp(mTable->GetEntry(static_cast<UBYTE>(index)), GetLowestValue(), GetHighestValue());
    StoreIndex(index);
    return mIndex;
}

// Keeps the value as written, within the table's limits, and only looks up an index for it. With
// entries 10, 20 and 40, a written 23 stays 23 while the index is the one FindIndex chooses; a
// written 50 becomes 40.
UWORD cNonLinearContCntrDriver::SetValue(UWORD value)
{
    mValue = std::clamp(value, GetLowestValue(), GetHighestValue());
    const UWORD index = mTable->FindIndex(mValue);
    // The value can change while the index stays, so the display is refreshed here; StoreIndex
    // would return without calling IndexChanged.
    if (index == mIndex)
        IndexChanged();
    else
        StoreIndex(index);
    return mValue;
}

void cNonLinearContCntrDriver::StoreIndex(UWORD index)
{
    index = ClampIndex(index);
    if (index == mIndex)
        return;
    // Stored before the call, since overrides of IndexChanged work from mIndex.
    mIndex = index;
    IndexChanged();
}

void cNonLinearContCntrDriver::LinkValueTo(const char* objectName, cParameterMethod parameterMethod, UBYTE unlink)
{
    if (mAudioObject)
        AddParameterLinkingCommand(mAudioObject->GetObjectName(), M_NON_LINEAR_CONTROLLER_VALUE, objectName,
                                   parameterMethod, false, unlink, 1);
}

void cNonLinearContCntrDriver::LinkValueFrom(const char* objectName, cParameterMethod parameterMethod, UBYTE unlink)
{
    if (mAudioObject)
        AddParameterLinkingCommand(objectName, parameterMethod, mAudioObject->GetObjectName(),
                                   M_NON_LINEAR_CONTROLLER_VALUE, true, unlink, 1);
}

// Called once value and index are both set; the base has nothing to update.
UWORD cNonLinearContCntrDriver::IndexChanged()
{
    return mIndex;
}

void cNonLinearContCntrDriver::PollOnTick()
{
}

// cNonLinearContCntrNetObject --------------------------------------------------------------------

cNonLinearContCntrNetObject::cNonLinearContCntrNetObject(const char* name, cNonLinearContCntrDriver* driver,
                                                         UWORD numberOfParameters)
    : cNetObject(name, numberOfParameters, true, false)
    , mDriver(driver)
{
    MarkParameterKinds();
}

cNonLinearContCntrNetObject::~cNonLinearContCntrNetObject()
{
    Unregister();
}

void cNonLinearContCntrNetObject::EntrypointMessage(cVXNetMessage& message)
{
    switch (message.GetMethod()) {
    case M_NON_LINEAR_CONTROLLER_VALUE:
        // Checked before reading, so a message that is too short changes neither the driver nor
        // the remembered value.
        if (!message.HasBytes(0, 2)) {
            VX_REPORT_ERROR("\"%s\": value message of %d bytes", GetObjectName(), message.GetLength());
            return;
        }
        // Remembering the clamped result keeps the next tick from telling the value back.
        // mLastIndex is left as it was, so an index moved by this write is informed on that tick.
        mLastValue = mDriver->SetValue(message.GetUWORD(0));
        // Passed on as written: a value the table cannot show is the model's still, never told back.
        InformValue(message, &message);
        return;
    case M_NON_LINEAR_CONTROLLER_TOUCHED:
        VX_REPORT_ERROR("M_CONTINUOUS_CONTROLLER_TOUCHED - is read only");
        return;
    // These are only passed on to the linked objects; the driver's own limits come from its table
    // and do not change.
    case M_NON_LINEAR_CONTROLLER_RANGE:
    case M_NON_LINEAR_CONTROLLER_FLAG:
    case M_NON_LINEAR_CONTROLLER_INDEX_RANGE:
        InformValue(message, &message);
        return;
    case M_NON_LINEAR_CONTROLLER_INDEX:
        if (!message.HasBytes(0, 2)) {
            VX_REPORT_ERROR("\"%s\": index message of %d bytes", GetObjectName(), message.GetLength());
            return;
        }
        // The mirror case of a value write: the index counts as told, and the tick informs the
        // value that goes with it.
        mLastIndex = mDriver->SetIndex(message.GetUWORD(0));
        InformValue(message, &message);
        return;
    default:
        cNetObject::EntrypointMessage(message);
        return;
    }
}

void cNonLinearContCntrNetObject::ActionTick()
{
    // Polled first, so that a moved control is informed in this same tick.
    mDriver->PollOnTick();
    // The starting value becomes the baseline for comparison and is not sent out as a change.
    if (mFirstTick) {
        mFirstTick = false;
        mLastValue = mDriver->GetValue();
        return;
    }
    if (mDriver->GetValue() != mLastValue) {
        mLastValue = mDriver->GetValue();
        InformChange(M_NON_LINEAR_CONTROLLER_VALUE, mLastValue);
    }
    if (mDriver->GetIndex() != mLastIndex) {
        mLastIndex = mDriver->GetIndex();
        InformChange(M_NON_LINEAR_CONTROLLER_INDEX, mLastIndex);
    }
}

void cNonLinearContCntrNetObject::InformChange(cParameterMethod method, UWORD value)
{
    cVXNetMessage& message = PrepareReply(kNoConnection, kNoHandle, method, 2);
    message.SetSource(kNoHandle);
    message.SetUWORD(value, 0);
    InformValue(message);
}

void cNonLinearContCntrNetObject::ReplyWord(UWORD connectionId, UWORD handle, UWORD informMethod, UWORD value)
{
    cVXNetMessage& reply = PrepareReply(connectionId, handle, informMethod, 2);
    reply.SetUWORD(value, 0);
    SendNetMessage(reply);
}

void cNonLinearContCntrNetObject::ReplyRange(UWORD connectionId, UWORD handle, UWORD informMethod, UWORD lowest,
                                             UWORD highest)
{
    cVXNetMessage& reply = PrepareReply(connectionId, handle, informMethod, 5);
    reply.SetUWORD(lowest, 0);
    reply.SetUWORD(highest, 2);
    // Lowest and highest take bytes 0 to 3; the fifth byte is 0 for both kinds of range.
    reply.SetUBYTE(0, 4);
    SendNetMessage(reply);
}

void cNonLinearContCntrNetObject::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod,
                                                  cParameterMethod parameterMethod)
{
    switch (parameterMethod) {
    case M_NON_LINEAR_CONTROLLER_VALUE:
        // Answers with the value last told, not the driver's present one; if they differ, the next
        // tick informs the difference.
        ReplyWord(connectionId, handle, informMethod, mLastValue);
        return;
    case M_NON_LINEAR_CONTROLLER_TOUCHED: {
        cVXNetMessage& reply = PrepareReply(connectionId, handle, informMethod, 1);
        // This controller reports itself as untouched in every case.
        reply.SetUBYTE(0, 0);
        SendNetMessage(reply);
        return;
    }
    case M_NON_LINEAR_CONTROLLER_RANGE:
        // Read from the table's ends through the driver, as the network object keeps no copy of
        // the range.
        ReplyRange(connectionId, handle, informMethod, mDriver->GetLowestValue(), mDriver->GetHighestValue());
        return;
    case M_NON_LINEAR_CONTROLLER_INDEX:
        ReplyWord(connectionId, handle, informMethod, mLastIndex);
        return;
    case M_NON_LINEAR_CONTROLLER_INDEX_RANGE:
        ReplyRange(connectionId, handle, informMethod, mDriver->GetMinIndex(), mDriver->GetMaxIndex());
        return;
    default:
        cNetObject::UpdateNewObject(connectionId, handle, informMethod, parameterMethod);
        return;
    }
}

// cUserControlNonLinearCCDriverQObject -----------------------------------------------------------

cUserControlNonLinearCCDriverQObject::cUserControlNonLinearCCDriverQObject(
    sVXCCFormat format, cUserControl* control, const char* name, const sValueLookupTable* table,
    cExternalControllerManagerBase* externalManager)
    : cVXCCValueInterpreterQObject(table->mTable[0], format, control)
    , cNonLinearContCntrDriver(name, table)
    , mUserControl(control)
{
    mUserControl->setObjectName(QString::fromLatin1(name));
    // The external controller works on the index and its range, so it moves through table entries
    // even where their values are unevenly spaced.
    if (externalManager && mAudioObject)
        SetExternalControl(control, mAudioObject->GetObjectName(), externalManager, M_NON_LINEAR_CONTROLLER_INDEX,
                           M_NON_LINEAR_CONTROLLER_INDEX_RANGE, cExternalControllerManagerBase::CONTROL_TYPE_ABSOLUTE);
    connect(control, &cUserControl::PositionChanged, this, &cUserControlNonLinearCCDriverQObject::PositionChanged);
}

cUserControlNonLinearCCDriverQObject::~cUserControlNonLinearCCDriverQObject()
{
    DestroyAudioObject();
}

float cUserControlNonLinearCCDriverQObject::IndexToPosition(UWORD index) const
{
    if (mMaxIndex == mMinIndex)
        return 0.0f;
    // Spreads the indices evenly over 0 to 1: in a range of 0 to 4, index 1 sits at 0.25, whatever
    // its table value is.
    return static_cast<float>(index - mMinIndex) / static_cast<float>(mMaxIndex - mMinIndex);
}

UWORD cUserControlNonLinearCCDriverQObject::IndexChanged()
{
    // If this makes the control signal its new position, PositionChanged finds it equal to that of
    // mIndex and ignores it, so there is no loop.
    mUserControl->SetPosition(IndexToPosition(mIndex));
    ThreadSafeSetValue(mValue);
    return mIndex;
}

void cUserControlNonLinearCCDriverQObject::PositionChanged(float position)
{
    // The exact float comparison works because both sides come from IndexToPosition when the move
    // was made by the driver. A move by the user only sets the flag; PollOnTick does the work.
    if (IndexToPosition(mIndex) != position)
        mPositionPending = true;
}

void cUserControlNonLinearCCDriverQObject::PollOnTick()
{
    // The flag is cleared before the position is read. A move that comes in between sets it again
    // and is handled on the next tick; clearing it afterwards could lose that move.
    if (!mPositionPending.exchange(false))
        return;
    const float position = mUserControl->GetPosition();
    // Rounds to the nearest index: with indices 0 to 4, position 0.6 gives 2.4 + 0.5, cut to 2,
    // and IndexChanged then puts the control at 0.5.
    const int steps = static_cast<int>(position * static_cast<float>(mMaxIndex - mMinIndex) + 0.5f);
    // A negative step count would wrap to a large UWORD and be clamped to the highest index, so it
    // is raised to 0 first.
    SetIndex(static_cast<UWORD>(mMinIndex + std::max(steps, 0)));
}
