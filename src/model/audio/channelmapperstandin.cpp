/*
 * Keeps one byte array per parameter, sized by ParameterSize and given its start value in the
 * constructor, and serves these arrays to the network. EntrypointMessage takes a write through a
 * chain of checks (status request, method range, read-only parameter, payload length, command)
 * before it replaces the bytes in mValues. UpdateNewObject sends the same bytes to an object that
 * links, and GetValue hands them to local callers. The table sizes decide both how much a write
 * must carry and how much a reply holds.
 */
#include "model/audio/channelmapperstandin.h"

#include "net/core/errorreport.h"

#include <iterator>

namespace {

constexpr UWORD kMapperShownSourcesLast = 32;
constexpr UWORD kMapperFirstTable = 33;
constexpr UWORD kMapperClearTalkback = 74;
constexpr UWORD kMapperTalkbackStatus = 77;
constexpr UWORD kMapperClearTalkbackInforming = 78;
constexpr UWORD kMapperIEMInputs = 100;

// Entries of the source tables 33-53.
constexpr UWORD kMapperTableEntries[] = {
    48, 24, 48, 64, 64,                 // 33-37
    20, 10, 20, 10, 3, 20, 10,          // 38-44 mix external inputs
    20, 10, 20, 10, 3, 20, 10,          // 45-51 mix insert returns
    32, 1,                              // 52, 53
};
constexpr UWORD kMapperIEMEntries = 2;

bool MapperIsTable(UWORD index)
{
    // The 21 table sizes cover 33 to 53, so the first test fails from 54 on; index 100 lies apart
    // and is tested by itself.
    return (index >= kMapperFirstTable && index < kMapperFirstTable + std::size(kMapperTableEntries))
           || index == kMapperIEMInputs;
}

} // namespace

UWORD cChannelMapperStandIn::ParameterSize(UWORD index)
{
    // Index 36 picks the fourth size, 64 entries, and so takes 128 bytes.
    if (index >= kMapperFirstTable && index < kMapperFirstTable + std::size(kMapperTableEntries))
        return static_cast<UWORD>(2 * kMapperTableEntries[index - kMapperFirstTable]);
    if (index == kMapperIEMInputs)
        return 2 * kMapperIEMEntries;
    return index < kNumberOfParameters ? 1 : 0;
}

cChannelMapperStandIn::cChannelMapperStandIn()
    : cNetObject(kObjectName, kNumberOfParameters, false, false)
    , mValues(kNumberOfParameters)
{
    for (UWORD index = 0; index < kNumberOfParameters; ++index) {
        QByteArray& value = mValues[index];
        value = QByteArray(ParameterSize(index), '\0');
        if (MapperIsTable(index)) {
            // Steps over whole entries: the even bytes get the type, the odd ones keep the number
            // 0.
            for (int entry = 0; entry < value.size(); entry += 2)
                value[entry] = static_cast<char>(kUnpatchedType);
        } else if (index >= 1 && index <= 16) {
            value[0] = static_cast<char>(kUnpatchedBlock);
        }
    }
}

cChannelMapperStandIn::~cChannelMapperStandIn()
{
    // Done in this destructor's body, while mValues still exists.
    Unregister();
}

QByteArray cChannelMapperStandIn::GetValue(UWORD index) const
{
    return index < mValues.size() ? mValues[index] : QByteArray();
}

void cChannelMapperStandIn::EntrypointMessage(cVXNetMessage& message)
{
    const UWORD method = message.GetMethod();
    if (method == M_ALL_GET_CURRENT_STORE) {
        // No status of its own yet: a scene store goes on without it.
        SendNetMessage(PrepareReply(message.GetConnectionId(), message.GetSource(), M_REPLY_FAIL, 0));
        return;
    }
    if (method < PARAMETER_BASE || method >= PARAMETER_BASE + kNumberOfParameters) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    const UWORD index = static_cast<UWORD>(method - PARAMETER_BASE);
    if (index == kMapperTalkbackStatus) {
        VX_REPORT_ERROR("%s: parameter %u is set by the mapper only; dropped", mObjectName, index);
        return;
    }
    const UWORD size = ParameterSize(index);
    // The copy below reads `size` bytes from the payload, so a shorter one must stop here. The
    // commands pass this test too: one without its byte is reported.
    if (message.GetLength() < size) {
        VX_REPORT_ERROR("%s: parameter %u needs %u bytes, got %u; dropped", mObjectName, index, size,
                        message.GetLength());
        return;
    }
    if (index == kMapperClearTalkback || index == kMapperClearTalkbackInforming)
        return;
    mValues[index] = QByteArray(reinterpret_cast<const char*>(message.GetPayloadPointer(0)), size);
    if (index > kMapperShownSourcesLast || index == 0)
        InformListMembers(message);
}

void cChannelMapperStandIn::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod,
                                            UWORD parameterMethod)
{
    // Signed, so that a method below PARAMETER_BASE gives a negative index instead of wrapping
    // round to a large one.
    const int index = static_cast<int>(parameterMethod) - PARAMETER_BASE;
    // The commands have no value to send. Parameter 77 is not excepted: it is answered with its
    // stored 0.
    if (index < 0 || index >= kNumberOfParameters || index == kMapperClearTalkback
        || index == kMapperClearTalkbackInforming) {
        cNetObject::UpdateNewObject(connectionId, handle, informMethod, parameterMethod);
        return;
    }
    const QByteArray& value = mValues[static_cast<std::size_t>(index)];
    cVXNetMessage& reply = PrepareReply(connectionId, handle, informMethod, static_cast<UWORD>(value.size()));
    for (int i = 0; i < value.size(); ++i)
        reply.SetUBYTE(static_cast<UBYTE>(value[i]), static_cast<UWORD>(i));
    SendNetMessage(reply);
}
