// The user-interface side of one of the eight effect slots of the rack. Each unit is a network
// object that mirrors its slot's "FX Manager %02d" object (the loaded program type and program
// name), tells the effects engine's "FX Channels Types Name" how it is patched (return short, send
// short, inserted), owns its four inputs (FX unit input receive points) and eight outputs (FX unit
// output send points) in the routing model, patches its first two outputs to its FX return by
// itself, and names for every panel control the object, value method and range method that the
// control for parameter slot n (0 to 47) binds to.
//
// Parameters: 0x1000 program type (UWORD, from the FX manager), 0x1001 program name (text of at
// most 19 characters, both ways with the FX manager), 0x1002 return short and effective, 0x1003
// send short and effective, 0x1004 inserted (one byte each, to the channel types object; derived
// from the patch, so a write is answered with the flag held).
//
// Threads: messages arrive on the pump with the registry lock held; the Qt signals reach widgets
// through queued connections. GUI code calls the getters and task builders; the steps that touch
// network objects from the GUI thread (creating an intermediate, sending a program name) take the
// registry lock themselves. The program type, the flags and the expanded-I/O flag are atomics; the
// texts are guarded by mTextLock.
#pragma once

#include "console/channels/fxunitinserttasks.h"
#include "console/libraries/library.h"
#include "console/routing/audiorecievepointparent.h"
#include "console/routing/audiosendpointparent.h"
#include "console/routing/audiosendrecievepointmanager.h"
#include "model/fx/fxmanagernetobject.h"
#include "net/core/continuouscontrollerdriver.h"
#include "net/core/netobject.h"
#include "net/core/parameteraddress.h"
#include "net/records/fxunittype.h"

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QString>
#include <array>
#include <atomic>

class cAudioRecievePoint;
class cAudioSendPoint;
class cChannel;

class cFXUnit : public QObject,
                public cNetObject,
                public cAudioRecievePointParent,
                public cAudioSendPointParent,
                public cFXUnitInsertTasks
{
    Q_OBJECT
public:
    static constexpr UBYTE kNumberOfUnits = 8;
    static constexpr UBYTE kNumberOfInputs = 4;
    static constexpr UBYTE kNumberOfOutputs = 8;
    static constexpr UWORD kNumberOfParameterSlots = 48;
    static constexpr int kMaxPrefixLength = 16;
    static constexpr int kMaxProgramNameLength = 19;
    // The program name as the FX manager's parameter 0x1001 takes it: at most 18 characters and
    // a terminator.
    static constexpr UWORD kProgramNameFieldLength = cFXManagerNetObject::kNameFieldLength;

    static constexpr cParameterMethod kProgramTypeParameter = MethodOf(cParameterIndex(0));
    static constexpr cParameterMethod kProgramNameParameter = MethodOf(cParameterIndex(1));
    static constexpr cParameterMethod kReturnShortParameter = MethodOf(cParameterIndex(2));
    static constexpr cParameterMethod kSendShortParameter = MethodOf(cParameterIndex(3));
    static constexpr cParameterMethod kInsertedParameter = MethodOf(cParameterIndex(4));
    static constexpr UWORD kNumberOfNetParameters = 5;

    // The FX manager's parameters of slot n: value and range.
    static constexpr cParameterMethod kManagerValueBase = cFXManagerNetObject::kFirstValueParameter;
    static constexpr cParameterMethod kManagerRangeBase = cFXManagerNetObject::kFirstRangeParameter;

    // Relays one parameter slot between a prefixed FX manager and a panel control unchanged.
    class cFXCCIntermediate : public cContinuousControllerDriver
    {
    public:
        explicit cFXCCIntermediate(const char* name);
        ~cFXCCIntermediate() override;
        bool IsTouched() override { return false; }
        UWORD GetValue() override { return mValue.load(); }
        void NewValue(UWORD value) override { mValue.store(value); }

    private:
        std::atomic<UWORD> mValue { 0 };
    };

    cFXUnit(UBYTE unitNumber, const char* objectName, cAudioSendRecievePointManager* manager);
    ~cFXUnit() override;

    // Queues the links with "<prefix>FX Manager %02d" and "<prefix>FX Channels Types Name". A prefix
    // of more than 16 characters is refused (reported; nothing is linked).
    void LinkToFXManager(const char* prefix);

    UBYTE GetUnitNumber() const { return mUnitNumber; }
    // The loaded program type (eIFXDSPProgType) and its unit type record.
    ULONG GetProgramType() const { return mProgramType.load(); }
    sFXUnitType GetFXUnitType() const;
    // The record's FX type id, which panels and pages compare.
    int GetFXTypeId() const { return GetFXUnitType().mFXUnitType; }
    bool HasExpandedIO() const { return mExpandedIO.load(); }
    bool UsesIntermediates() const { return mUsesIntermediates.load(); }
    QString GetProgramName() const;
    QString GetFirstRecievePointName() const;
    QString GetSecondRecievePointName() const;
    QString GetFirstSendPointName() const;

    // Where a panel control for parameter slot n links: the object name (empty and reported for a
    // slot from 48), the value method and the range method.
    QByteArray GetParameterObjectName(UWORD slot);
    cParameterMethod GetParameterMethod(UWORD slot) const;
    cParameterMethod GetParameterRangeMethod(UWORD slot) const;
    // The intermediate of a slot, or null when none was made.
    cFXCCIntermediate* GetIntermediate(UWORD slot) const;

    cAudioRecievePoint* GetAudioRecievePoint(UBYTE n) const;
    cAudioSendPoint* GetAudioSendPoint(UBYTE n) const;
    cAudioRecievePoint* GetFirstRecievePoint() const { return GetAudioRecievePoint(0); }
    cAudioSendPoint* GetFirstSendPoint() const { return GetAudioSendPoint(0); }
    cAudioSendPoint* GetInputSource() const;
    sAudioSource GetInputSourceKey() const;
    sAudioSource GetInputAudioSource() const { return GetInputSourceKey(); }
    cAudioRecievePoint* GetOutputDestination() const;
    sAudioTarget GetOutputDestinationKey() const;

    bool IsFXSendShort() const { return mSendShort.load(); }
    bool IsFXReturnShort() const { return mReturnShort.load(); }
    bool IsInserted() const { return mInserted.load(); }
    bool IsStereoInput() const;
    bool HasSplitOutputs() const;
    static bool IsStereoTarget(eAudioTargetType type, UBYTE number);
    static bool IsStereoSource(eAudioSourceType type, UBYTE number);
    static bool HasSourceParent(const cAudioSendPoint* point);

    void SetProgramName(const QString& name);

    using tTasks = QList<cAudioSendRecievePointManager::sASRPMTask>;
    tTasks CreateInsertTasks(cChannel* channel) const;
    tTasks CreateDualMonoInsertTasks(cChannel* left, cChannel* right) const;
    tTasks CreateUnassignAllTasks() const;
    tTasks CreateUnassignOutputTargetTasks() const;
    tTasks CreateUnassignInsertReturnTasks() const override { return CreateUnassignOutputTargetTasks(); }

    // The unit type record stored in an effect library: the type is the third byte of the first
    // row; missing or short data is reported and gives the empty-rack record.
    static sFXUnitType GetFXUnitTypeFromLibrary(const sLibraryKey& key, const tLibraryRows& rows);
    // The position of that record's category in the shared category table ("Empty Rack" for one
    // that is not there).
    static UBYTE GetFXCategoryFromLibrary(const sLibraryKey& key, const tLibraryRows& rows);

    void PrintSendRecievePoints() const;

    // cNetObject.
    void EntrypointMessage(cVXNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod, cParameterMethod parameterMethod) override;
    // Point parents.
    void RecievePointsChanged() override;
    void SendPointsChanged() override;
    void RepatchPoints() override { AutoPatch(); }

signals:
    void FXSendIsShort(bool flag);
    void FXReturnIsShort(bool flag);
    void RecievePointUpdated(cFXUnit* unit);
    void SendPointUpdated(cFXUnit* unit);
    void EFXUnitTypeChanged(cFXUnit* unit);
    void IFXDSPProgTypeChanged(cFXUnit* unit);
    void ExpandedIOTypeChanged(cFXUnit* unit);
    void ProgramNameChanged(QString name);
    void FirstRecievePointNameChanged(QString name);
    void SecondRecievePointNameChanged(QString name);
    void FirstSendPointNameChanged(QString name);

public slots:
    void FirstRecievePointsSendPointsParentBasedNameChanged(QString name);
    void SecondRecievePointsSendPointsParentBasedNameChanged(QString name);
    void FirstSendPointsFirstRecievePointsParentBasedNameChanged(QString name);

private:
    void AutoPatch();
    void ProgramTypeArrived(ULONG type);
    void ApplyProgramName(const QByteArray& latin1);
    // Tells the flag `method` holds by the bus's rule; `cause` is a write of it, or null.
    void InformParameter(cParameterMethod method, const cVXNetMessage* cause);
    UBYTE ParameterValue(cParameterMethod method) const;
    bool ComputeSendShort() const;
    bool ComputeReturnShort() const;
    bool ComputeInserted() const;
    QList<cAudioRecievePoint*> InsertReturnsFedBy(UBYTE output) const;
    bool OutputsUsedElsewhere() const;
    void StoreText(QString& member, const QString& text, void (cFXUnit::*signal)(QString));

    const UBYTE mUnitNumber;
    std::atomic<ULONG> mProgramType { 0 };
    std::atomic<bool> mExpandedIO { false };
    mutable QMutex mTextLock; // guards the four texts and the prefix
    QString mProgramName;
    QString mFirstRecievePointName;
    QString mSecondRecievePointName;
    QString mFirstSendPointName;
    cAudioSendRecievePointManager* mManager;
    cAudioRecievePoint* mFXReturnPoints[2] = {};
    std::atomic<bool> mSendShort { false };
    std::atomic<bool> mReturnShort { false };
    std::atomic<bool> mInserted { false };
    char mNamePrefix[kMaxPrefixLength + 1] {};
    std::atomic<bool> mUsesIntermediates { false };
    mutable QMutex mIntermediateLock; // guards mIntermediates
    std::array<cFXCCIntermediate*, kNumberOfParameterSlots> mIntermediates {};
};
