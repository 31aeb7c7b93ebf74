// The non-linear controller: a control steps through the entries of an ascending lookup table
// (the fader law) instead of sweeping a linear range. The position chooses a table index
// linearly; the model sees the entry at that index. A value from the model keeps its own value
// (within the table's span) and puts the control at the entry equal to it or the next above.
//
// cNonLinearContCntrDriver keeps the table, the index and the value; its network object
// cNonLinearContCntrNetObject has six parameters: 0x1000 value, 0x1001 touched (read only, never
// touched), 0x1002 range, 0x1003 flag, 0x1004 index and 0x1005 index range. Value and index
// changes are informed on the tick (nothing on the first); arriving values and indexes are
// applied and relayed to the other subscribers; range, flag and index range are only relayed.
//
// cUserControlNonLinearCCDriverQObject binds the driver to a control and is its value
// interpreter. The control's moves (GUI thread) only raise a flag; the next tick (pump) turns the
// position into an index, and a changed index snaps the control to that index's position.
#pragma once

#include "net/core/parameteraddress.h"
#include "net/core/audiodriver.h"
#include "net/core/netobject.h"
#include "net/records/valueformat.h"
#include "ui/controls/vxccvalueinterpreterqobject.h"

#include <atomic>

class cUserControl;
struct sValueLookupTable;

enum eNonLinearControllerMethod : UWORD {
    M_NON_LINEAR_CONTROLLER_VALUE = 0x1000,
    M_NON_LINEAR_CONTROLLER_TOUCHED = 0x1001,
    M_NON_LINEAR_CONTROLLER_RANGE = 0x1002,
    M_NON_LINEAR_CONTROLLER_FLAG = 0x1003,
    M_NON_LINEAR_CONTROLLER_INDEX = 0x1004,
    M_NON_LINEAR_CONTROLLER_INDEX_RANGE = 0x1005,
};

template <> inline constexpr bool kMethodEnumeration<eNonLinearControllerMethod> = true;

inline constexpr UWORD kNonLinearControllerParameters = 6;

class cNonLinearContCntrDriver : public cAudioDriver
{
public:
    // Makes the network object under the name (under the registry lock).
    cNonLinearContCntrDriver(const char* name, const sValueLookupTable* table);
    ~cNonLinearContCntrDriver() override;

    UWORD GetLowestValue() const;
    UWORD GetHighestValue() const;
    // Both return the state afterwards: the index, and the value as stored.
    UWORD SetIndex(UWORD index);
    UWORD SetValue(UWORD value);

    // Queue links (current value sent at once): value to another object's parameter one way, or
    // from another object's parameter in both directions. A non-zero unlink removes the link.
    void LinkValueTo(const char* objectName, cParameterMethod parameterMethod, UBYTE unlink);
    void LinkValueFrom(const char* objectName, cParameterMethod parameterMethod, UBYTE unlink);

    // After every index change and every SetValue.
    virtual UWORD IndexChanged();
    // At the start of every tick of the network object.
    virtual void PollOnTick();

    UWORD GetValue() const { return mValue.load(); }
    UWORD GetIndex() const { return mIndex.load(); }
    UWORD GetMinIndex() const { return mMinIndex; }
    UWORD GetMaxIndex() const { return mMaxIndex; }

protected:
    const sValueLookupTable* mTable;
    // Changed on the pump only; atomics so that the GUI thread may look.
    std::atomic<UWORD> mValue;
    std::atomic<UWORD> mIndex { 0 };
    UWORD mMinIndex = 0;
    UWORD mMaxIndex;

private:
    void StoreIndex(UWORD index);
    UWORD ClampIndex(UWORD index) const;
};

class cNonLinearContCntrNetObject : public cNetObject
{
public:
    cNonLinearContCntrNetObject(const char* name, cNonLinearContCntrDriver* driver,
                                UWORD numberOfParameters = kNonLinearControllerParameters);
    ~cNonLinearContCntrNetObject() override;

    void EntrypointMessage(cVXNetMessage& message) override;
    void ActionTick() override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod, cParameterMethod parameterMethod) override;

private:
    void InformChange(cParameterMethod method, UWORD value);
    void ReplyWord(UWORD connectionId, UWORD handle, UWORD informMethod, UWORD value);
    void ReplyRange(UWORD connectionId, UWORD handle, UWORD informMethod, UWORD lowest, UWORD highest);

    UWORD mLastValue = 0;
    UWORD mLastIndex = 0;
    bool mFirstTick = true;
    cNonLinearContCntrDriver* mDriver;
};

class cUserControlNonLinearCCDriverQObject : public cVXCCValueInterpreterQObject, public cNonLinearContCntrDriver
{
    Q_OBJECT

public:
    // With a manager, the control's attach requests reach it for the index and index range.
    cUserControlNonLinearCCDriverQObject(sVXCCFormat format, cUserControl* control, const char* name,
                                         const sValueLookupTable* table,
                                         cExternalControllerManagerBase* externalManager);
    ~cUserControlNonLinearCCDriverQObject() override;

    // (index - min) / (max - min); 0 for a table of one entry.
    virtual float IndexToPosition(UWORD index) const;
    UWORD IndexChanged() override;
    void PollOnTick() override;

    bool IsPositionPending() const { return mPositionPending.load(); }

public slots:
    void PositionChanged(float position);

private:
    cUserControl* mUserControl;
    std::atomic<bool> mPositionPending { false };
};
