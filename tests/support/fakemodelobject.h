// A stand-in for a model object that a UI manager links to by name ("Input Channel Name Colour
// Manager", "Bank Switcher Manager", ...): a network object whose parameters each hold a payload.
// A subscriber that asks for the current value gets the stored payload (a parameter without one
// sends nothing); every parameter message it receives is recorded and stored, as a model object
// would store it; Send stores a payload and informs the subscribers, as a change on the model side.
#pragma once

#include "net/core/netobject.h"

#include <QMutex>
#include <map>
#include <vector>

namespace vxtest {

class cFakeModelObject : public cNetObject
{
public:
    cFakeModelObject(const char* name, UWORD numberOfParameters);
    ~cFakeModelObject() override;

    void SetValue(UWORD method, const std::vector<UBYTE>& payload);
    std::vector<UBYTE> Value(UWORD method) const;
    // Stores the payload and informs the parameter's subscribers (call with the pump idle or on it).
    void Send(UWORD method, const std::vector<UBYTE>& payload);

    std::vector<cVXNetMessage> Received(UWORD method) const;
    int Count(UWORD method) const { return static_cast<int>(Received(method).size()); }
    // Every parameter message received, in order.
    std::vector<cVXNetMessage> Received() const;
    void Clear();
    int UpdateRequests() const;

    void EntrypointMessage(cVXNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod, cParameterMethod parameterMethod) override;

private:
    mutable QMutex mLock; // guards everything below
    std::map<UWORD, std::vector<UBYTE>> mValues;
    std::vector<cVXNetMessage> mReceived;
    int mUpdateRequests = 0;
};

// The payload bytes of a message.
std::vector<UBYTE> PayloadOf(const cVXNetMessage& message);

} // namespace vxtest
