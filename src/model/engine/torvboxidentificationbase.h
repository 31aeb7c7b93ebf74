// What every box identification shares: a ticked network object that carries the box's name
// (kept in the unit name file), a byte that any peer may set, and the number of network
// connections in use. The name is taken over the network only from this program's own objects,
// its link to its unit or a login with the configuration permission (net/core/connectionrights.h);
// any other writer is refused with one report and told the name kept.
//
// Parameters:
//   0 (0x1000) the peer byte (1 byte, 0 at start)
//   1 (0x1001) the number of network connections in use (1 byte), refreshed on every tick
//   2 (0x1002) the name, 16 bytes (NUL padded)
// Methods: 0x100 answers the identification text (SendStatus); 0x101 answers one byte, the box
// type (GetBoxType).
//
// The name holds 1 to 16 characters of keyboard character set 1 and the space ("Dravo Editor"
// when nothing else is known). It is loaded from the unit name file when the object is built and
// saved back to it on every change.
//
// Messages and ticks run on the message pump; the constructor runs on the GUI thread while the
// engine is built. GUI code that reads the object directly holds the registry lock.
#pragma once

#include "net/core/netobject.h"
#include "net/core/parameteraddress.h"
#include "net/core/vxtypes.h"
#include "net/services/editorversion.h"

#include <atomic>

class cCharSetValidator;
class cTorvBox;

class cTorvBoxIdentificationBase : public cNetObject
{
public:
    static constexpr int kNameLength = 16;
    static constexpr auto& kDefaultName = kEditorProductName;
    static_assert(sizeof kDefaultName - 1 <= kNameLength, "the product name fits the name parameter");

    static constexpr UWORD M_SEND_STATUS = 0x100;
    static constexpr UWORD M_GET_BOX_TYPE = 0x101;
    static constexpr cParameterMethod M_PEER_BYTE = MethodOf(cParameterIndex(0));
    static constexpr cParameterMethod M_CONNECTIONS = MethodOf(cParameterIndex(1));
    static constexpr cParameterMethod M_NAME = MethodOf(cParameterIndex(2));

    // How the object learns the number of network connections in use; the application installs
    // the connection pool's count. Without one the count is 0.
    using tConnectionCounter = UBYTE (*)();
    static void SetNetworkConnectionCounter(tConnectionCounter counter);
    static UBYTE GetNumberOfNetworkConnections();

    // A ticked network object; loads the name (and saves it back).
    cTorvBoxIdentificationBase(const char* name, UWORD numberOfParameters, cTorvBox* owner);
    ~cTorvBoxIdentificationBase() override;

    void EntrypointMessage(cVXNetMessage& message) override;
    void ActionTick() override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod, cParameterMethod parameterMethod) override;

    virtual void SendStatus(const cVXNetMessage& request) = 0;
    virtual UBYTE GetBoxType() const = 0;

    // Takes up to 16 characters (stopping at a NUL), drops trailing blanks, saves the name and
    // lets the owner pass it to the discovery answerer. A name that is empty after trimming or
    // holds a character outside the name set is reported and changes nothing; returns whether the
    // name was taken.
    bool SetName(const char* name, int length = kNameLength);
    // The name, NUL-terminated, at most 16 characters.
    const char* GetName() const { return mName; }
    UBYTE GetPeerByte() const { return mPeerByte; }
    UBYTE GetConnectionCount() const { return mConnections; }
    cTorvBox* GetOwner() const { return mOwner; }

protected:
    // Tells the subscribers of a parameter the `length` bytes it now holds by the bus rule
    // (InformValue): `cause` is the write that led to it, null for a change of the object's own.
    void InformParameter(cParameterMethod method, const UBYTE* bytes, UWORD length,
                         const cVXNetMessage* cause = nullptr);
    // Sends `length` bytes to a subscriber under its method.
    void SendToSubscriber(UWORD connectionId, UWORD handle, UWORD method, const UBYTE* bytes, UWORD length);

private:
    void LoadName();
    void SaveName();
    void NameMessage(cVXNetMessage& message);
    void PeerByteMessage(const cVXNetMessage& message);

    static std::atomic<tConnectionCounter> sConnectionCounter;

    cTorvBox* mOwner;
    char mName[kNameLength + 1] {};
    cCharSetValidator* mValidator = nullptr;
    UBYTE mPeerByte = 0;
    UBYTE mConnections = 0;
    cVXNetMessage mParameterMessage;
};
