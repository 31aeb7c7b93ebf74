// A discovery object learns who is behind a name prefix: it finds the identification object of a
// unit (the local engine for the empty prefix, a remote unit for "<unit name>/"), asks it for the
// unit type and firmware version, ties the unit's name to its own parameter 1 by a link, asks a
// second question and then, in the derived classes, mirrors the unit's configuration.
//
// The base keeps the identity. The identification state machine below is shared by the stage-box
// and the surface objects, which feed it with the replies they receive and finish it their own way.
//
// Parameters: 0 a one-byte value, 1 the unit name (16 characters, space padded, and a zero byte).
// Everything runs on the message pump under the registry lock; GUI code takes the registry lock
// around the setters.
#pragma once

#include "net/core/netobject.h"
#include "net/core/parameteraddress.h"
#include "net/records/unittypes.h"

#include <string>

class cDiscoveryObjectBase : public cNetObject
{
public:
    static constexpr int kUnitNameLength = 16;
    static constexpr int kMaxNamePrefixLength = 126;
    static constexpr int kMaxIdentificationNameLength = 63;
    static constexpr int kMaxUnitTypeTextLength = 63;

    static constexpr UWORD kTypeEnquiryMethod = 0x100;
    static constexpr UWORD kSecondEnquiryMethod = 0x101;
    static constexpr cParameterMethod kValueMethod = MethodOf(cParameterIndex(0));
    static constexpr cParameterMethod kUnitNameMethod = MethodOf(cParameterIndex(1));
    // Parameter 2 of an identification object is the unit name.
    static constexpr cParameterMethod kIdentificationUnitNameMethod = MethodOf(cParameterIndex(2));

    // A failed seek is repeated after this many action ticks (10 s at 40 ms).
    static constexpr UWORD kSeekRepeatTicks = 250;

    enum eIdentificationState
    {
        STATE_SEEKING = 0,
        STATE_NOT_FOUND = 1,
        STATE_TYPE_ASKED = 2,
        STATE_WAITING_FOR_NAME = 3,
        STATE_SECOND_ASKED = 4,
        STATE_IDENTIFIED = 5,
    };
    enum eIdentificationEvent
    {
        EVENT_REPLY_OK = 0, // also raised when the unit name arrives
        EVENT_REPLY_FAILED = 1,
        EVENT_COUNTDOWN_EXPIRED = 2,
    };

    // Stores the texts; the identification address is unknown (0xFFFF) and every other field clear.
    // A non-empty prefix gets a "/" appended unless it ends with one.
    cDiscoveryObjectBase(const char* name, const char* namePrefix, const char* identificationName,
                         UWORD numberOfParameters, bool inTickList);
    ~cDiscoveryObjectBase() override;

    void EntrypointMessage(cVXNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod, cParameterMethod parameterMethod) override;
    // Counts a failed seek down; runs only while the identification object was not found.
    void ActionTick() override;

    // Keeps the first 16 bytes of a parameter-1 message as the unit name. One the identification
    // object sends (the unit renamed) is told to the other subscribers, so the pages that show the
    // name follow; one any other writer sends is only kept.
    virtual void NameReceived(const cVXNetMessage& message);
    // Reserved for the concrete class; the discovery objects never call it.
    virtual void DiscoveryEvent() = 0;

    // Parameter 0: stores the byte and informs its subscribers.
    void SetValue(UBYTE value);
    UBYTE GetValue() const { return mValue; }
    // Parameter 1: at most 16 characters; informs the subscribers with the name padded with spaces
    // to 16 characters and a zero byte.
    void SetUnitName(const char* name);
    const char* GetUnitName() const { return mUnitName; }

    // Asks the local registry router for the identification object (prefix + name).
    void SeekIdentification();
    // Takes the connection id and the handle (first payload word) of a find reply. False, with a
    // report, when the reply carries no handle.
    bool StoreIdentificationAddress(const cVXNetMessage& reply);
    void SendTypeEnquiry();
    void SendSecondEnquiry();
    // Reads the unit type and the firmware version from an identification text.
    void StoreUnitType(const cVXNetMessage& reply);
    // Links parameter 2 of the identification object both ways with parameter 1 of this object.
    void LinkUnitName();

    const char* GetNamePrefix() const { return mNamePrefix; }
    const char* GetIdentificationName() const { return mIdentificationName; }
    // The identification object's path: the prefix followed by its name.
    std::string GetIdentificationPath() const;
    eDiscoveredUnitType GetUnitType() const { return static_cast<eDiscoveredUnitType>(mUnitType); }
    const char* GetUnitTypeText() const { return mUnitTypeText; }
    UBYTE GetMajorVersion() const { return mMajorVersion; }
    UBYTE GetMinorVersion() const { return mMinorVersion; }
    bool HasVersionLetter() const { return mVersionLetter != 0; }
    bool IsAddressKnown() const { return mAddressKnown; }
    bool IsIdentified() const { return mIdentified; }
    UWORD GetIdentificationConnectionId() const { return mIdentificationConnectionId; }
    UWORD GetIdentificationHandle() const { return mIdentificationHandle; }
    // The answer of the second enquiry: 0 when the unit started normally, otherwise its boot
    // failure code.
    UBYTE GetAnswerByte() const { return mAnswerByte; }
    UBYTE GetBootFailureCode() const { return mAnswerByte; }
    int GetState() const { return mState; }

    // Reads the version that follows the last capital "V" of the text: the major version right
    // after it, the minor version three characters after it, multiplied by 10 with the letter flag
    // set when the fourth character after it is a letter ("V2.35" 2/35, "V2.3a" 2/30 + letter).
    // False, with nothing changed, when the text has no "V" or too few characters after it.
    static bool ParseVersion(const char* text, UBYTE& major, UBYTE& minor, bool& letter);

protected:
    // Runs one step of the identification state machine. The message is the reply that raised
    // the event (null for the countdown).
    void ProcessEvent(eIdentificationEvent event, const cVXNetMessage* message);
    // Feeds a reply-ok or reply-failed message into the machine, refusing short replies.
    void HandleIdentificationReply(const cVXNetMessage& message, bool ok);
    // The last step: the answer of the second enquiry arrived (at least one payload byte).
    virtual void FinishIdentification(const cVXNetMessage& reply) = 0;
    // Sends an empty or short request to the identification object; false (reported) while its
    // address is unknown.
    bool SendToIdentification(cVXNetMessage& message);
    // Tells the subscribers of a parameter the `length` bytes from `data` it now holds, by the bus
    // rule (a change of the object's own: told when it differs from what they were last told).
    void InformParameter(cParameterMethod method, const UBYTE* data, UWORD length);
    // Tells a value received from a linked object (the unit's, a manager's), `length` bytes as
    // stored, to the other subscribers by the bus rule. The bus then knows it as the value last
    // told, so that a later change of the object's own back to what it told before is told again.
    void TellReceived(const cVXNetMessage& message, const UBYTE* stored, UWORD length);
    // Whether the message comes from the identification object found.
    bool IsFromIdentificationObject(const cVXNetMessage& message) const;
    // Parameter 1's form of the unit name: its characters padded with spaces to 16 and a zero byte.
    void PadUnitName(UBYTE (&payload)[kUnitNameLength + 1]) const;

    UWORD mIdentificationConnectionId = kNoConnection;
    UWORD mIdentificationHandle = kNoHandle;
    UBYTE mMajorVersion = 0;
    UBYTE mMinorVersion = 0;
    UBYTE mVersionLetter = 0;
    bool mAddressKnown = false;
    bool mIdentified = false;
    UBYTE mValue = 0;
    char mNamePrefix[kMaxNamePrefixLength + 2] {};
    char mIdentificationName[kMaxIdentificationNameLength + 1] {};
    UBYTE mAnswerByte = 0;
    char mUnitTypeText[kMaxUnitTypeTextLength + 1] {};
    UBYTE mUnitType = DISCOVERED_UNIT_UNKNOWN;
    char mUnitName[kUnitNameLength + 1] {};

    int mState = STATE_SEEKING;
    UWORD mCountdown = kSeekRepeatTicks;
};
