// Fakes of the unit-side objects that the discovery objects talk to: an identification object
// ("Torv Box Identification" or "Kiv Surface Identification") and a channel mapper.
#pragma once

#include "net/core/netobject.h"
#include "net/identity/stageboxdiscoveryobjectbase.h"
#include "net/identity/surfacediscoveryobjectbase.h"
#include "net/records/mixerconfigurationsettings.h"

#include <QByteArray>
#include <QStringList>
#include <cstring>
#include <map>
#include <vector>

namespace identitytest {

// An identification object: 0x100 answers the identification text, 0x101 the answer byte; 0x102
// and 0x103 are recorded; parameters 2 (unit name), 3 (mixer configuration and flag), 4 (input
// configuration) and 5 (link trigger) answer their present values to new subscribers.
class cFakeIdentification : public cNetObject
{
public:
    // The text is kept as a pointer and not copied, so it must outlive this object; a string
    // literal does.
    explicit cFakeIdentification(const char* name = "Torv Box Identification",
                                 const char* text = "DravoStagebox V2.3a - Rev. 12")
        : cNetObject(name, 6, false, false)
        , mText(text)
    {
        // Padded to 16 characters because CurrentValue() reads positions 0 to 15 without looking
        // at the length. A test that sets another name must pad it as well; characters after the
        // sixteenth aren't sent.
        mUnitName = QByteArray("Stage Rack").leftJustified(16, ' ');
        mConfiguration.mNumberOfMonoGroups = 4;
        mConfiguration.mNumberOfStereoAuxes = 2;
        mConfiguration.mMainMixMode = MAIN_MIX_LR;
    }
    // Unregisters here, while the members still exist and virtual calls still reach this class,
    // and not later in the base destructor.
    ~cFakeIdentification() override { Unregister(); }

    // Enquiries are answered at once and counted, while the requests in the third group are stored
    // without reply or effect. Anything else goes to the base class.
    void EntrypointMessage(cVXNetMessage& message) override
    {
        switch (message.GetMethod()) {
        case 0x100: {
            ++mTypeEnquiries;
            // One byte more than the text for its closing zero: the default text has 29 characters
            // and gives a reply of 30 bytes.
            cVXNetMessage& reply = PrepareReply(message.GetConnectionId(), message.GetSource(), M_REPLY_OK,
                                                static_cast<UWORD>(std::strlen(mText) + 1));
            reply.SetString(mText, 0);
            SendNetMessage(reply);
            break;
        }
        case 0x101: {
            ++mSecondEnquiries;
            cVXNetMessage& reply = PrepareReply(message.GetConnectionId(), message.GetSource(), M_REPLY_OK, 1);
            reply.SetUBYTE(mAnswer, 0);
            SendNetMessage(reply);
            break;
        }
        case 0x102:
        case 0x103:
        // A write to the unit name is recorded like the two commands; mUnitName keeps its value,
        // and no subscriber is informed.
        case 0x1002:
            mRequests.push_back(message);
            break;
        default:
            cNetObject::EntrypointMessage(message);
            break;
        }
    }

    // The value is chosen by the parameter but sent under the subscriber's own inform method,
    // which may be a different number.
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod, cParameterMethod parameterMethod) override
    {
        cVXNetMessage value = CurrentValue(parameterMethod);
        value.SetConnectionId(connectionId);
        value.SetDestination(handle);
        value.SetSource(GetHandle());
        value.SetMethod(informMethod);
        SendNetMessage(value);
    }

    // Gives the payload without any addressing; UpdateNewObject() and Inform() each fill in the
    // header they need. An unknown parameter gives a message whose payload was never set.
    cVXNetMessage CurrentValue(UWORD parameterMethod) const
    {
        cVXNetMessage value;
        switch (parameterMethod) {
        case 0x1002:
            value.SetLength(17);
            for (int i = 0; i < 16; ++i)
                value.SetUBYTE(static_cast<UBYTE>(mUnitName.at(i)), static_cast<UWORD>(i));
            // The closing zero follows the 16 characters, hence the length of 17.
            value.SetUBYTE(0, 16);
            break;
        case 0x1003:
            value.SetLength(10);
            // The packed configuration takes bytes 0 to 8, which leaves byte 9 for the flag.
            // ConfigurationPayload() builds the same layout.
            mConfiguration.PackMessage(value, 0);
            value.SetUBYTE(mConfigurationFlag, 9);
            break;
        case 0x1004:
            value.SetLength(24);
            for (int i = 0; i < 24; ++i)
                value.SetUBYTE(mInputLinks[i], static_cast<UWORD>(i));
            break;
        case 0x1005:
            value.SetLength(1);
            value.SetUBYTE(mTrigger, 0);
            break;
        default:
            break;
        }
        return value;
    }

    // A change on the unit: the new value goes to the parameter's subscribers.
    void ChangeMixerConfiguration(const sMixerConfigurationSettings& configuration)
    {
        // Stored before informing, because Inform() builds its message from the members.
        mConfiguration = configuration;
        Inform(0x1003);
    }
    // The pair must be 0 to 23; it isn't checked. Subscribers get the whole table of 24 bytes, not
    // just the changed pair.
    void ChangeInputLink(int pair, UBYTE linked)
    {
        mInputLinks[pair] = linked;
        Inform(0x1004);
    }
    // Sends the present value under the parameter's own method and sets no destination, since
    // InformEvent() is what passes it to the subscribers.
    void Inform(UWORD parameterMethod)
    {
        cVXNetMessage message = CurrentValue(parameterMethod);
        message.SetConnectionId(kNoConnection);
        message.SetSource(GetHandle());
        message.SetMethod(parameterMethod);
        InformEvent(message);
    }

    const char* mText;
    UBYTE mAnswer = 0;
    UBYTE mTrigger = 1;
    UBYTE mConfigurationFlag = 0;
    QByteArray mUnitName;
    sMixerConfigurationSettings mConfiguration;
    UBYTE mInputLinks[24] = {};
    int mTypeEnquiries = 0;
    int mSecondEnquiries = 0;
    std::vector<cVXNetMessage> mRequests;
};

// A unit's channel mapper: answers new subscribers of its source tables (parameters 33 to 51) with
// the stored pairs and informs changes; other parameters answer one zero byte.
class cFakeChannelMapper : public cNetObject
{
public:
    explicit cFakeChannelMapper(const char* name = "Channel Mapper")
        : cNetObject(name, 101, false, false)
    {
        // Entry counts of seven tables, used twice: once for parameters 38 to 44 and again for 45
        // to 51.
        const int mixSizes[7] = { 20, 10, 20, 10, 3, 20, 10 };
        Define(33, 48);
        Define(34, 24);
        Define(35, 48);
        Define(36, 64);
        Define(37, 64);
        for (int i = 0; i < 7; ++i) {
            Define(38 + i, mixSizes[i]);
            Define(45 + i, mixSizes[i]);
        }
    }
    ~cFakeChannelMapper() override { Unregister(); }

    void EntrypointMessage(cVXNetMessage& message) override
    {
        // Parameter messages are recorded but not applied; the tables change through SetEntry()
        // alone. Lower methods, such as subscriptions, go to the base class.
        if (message.GetMethod() >= kFirstParameterMethod) {
            mReceived.push_back(message);
            return;
        }
        cNetObject::EntrypointMessage(message);
    }

    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod, cParameterMethod parameterMethod) override
    {
        // Turns the method back into the table's number: 0x1021 - 0x1000 = 33.
        cVXNetMessage value = Table(parameterMethod - kFirstParameterMethod);
        value.SetConnectionId(connectionId);
        value.SetDestination(handle);
        value.SetSource(GetHandle());
        value.SetMethod(informMethod);
        SendNetMessage(value);
    }

    // The parameter must be one defined in the constructor and the index below its entry count, as
    // neither is checked. Entry 5 occupies bytes 10 (type) and 11 (number). The whole table is
    // then sent to the subscribers.
    void SetEntry(int parameter, int index, UBYTE type, UBYTE number)
    {
        mTables[parameter][2 * index] = type;
        mTables[parameter][2 * index + 1] = number;
        cVXNetMessage message = Table(parameter);
        message.SetConnectionId(kNoConnection);
        message.SetSource(GetHandle());
        message.SetMethod(static_cast<UWORD>(MethodOf(cParameterIndex(parameter))));
        InformEvent(message);
    }

    cVXNetMessage Table(int parameter) const
    {
        // find() leaves the map as it is when a parameter has no table; operator[] would add an
        // empty one and isn't available in a const method.
        auto it = mTables.find(parameter);
        if (it == mTables.end()) {
            cVXNetMessage value(1);
            value.SetUBYTE(0, 0);
            return value;
        }
        cVXNetMessage value(static_cast<UWORD>(it->second.size()));
        for (std::size_t i = 0; i < it->second.size(); ++i)
            value.SetUBYTE(it->second[i], static_cast<UWORD>(i));
        return value;
    }

    std::map<int, std::vector<UBYTE>> mTables;
    std::vector<cVXNetMessage> mReceived;

private:
    // Appends pairs of type 16 and number 0 as the starting state, so a table of 48 entries holds
    // 96 bytes.
    void Define(int parameter, int entries)
    {
        std::vector<UBYTE>& table = mTables[parameter];
        for (int i = 0; i < entries; ++i) {
            table.push_back(16);
            table.push_back(0);
        }
    }
};

// A mix-rack discovery object that records its hooks.
class cRecordingStageBoxDiscovery : public cStageBoxDiscoveryObjectBase
{
public:
    cRecordingStageBoxDiscovery(const char* name, const char* prefix, bool seekNow)
        : cStageBoxDiscoveryObjectBase(name, prefix, true, seekNow)
    {
    }
    ~cRecordingStageBoxDiscovery() override { Unregister(); }

    // The hooks note just their names, in call order, so a test can compare both which hooks ran
    // and in what sequence.
    void MixerConfigurationReceived() override { mHooks << QStringLiteral("MixerConfigurationReceived"); }
    void InputConfigurationReceived() override { mHooks << QStringLiteral("InputConfigurationReceived"); }
    void IdentificationComplete() override { mHooks << QStringLiteral("IdentificationComplete"); }
    void DiscoveryEvent() override { mHooks << QStringLiteral("DiscoveryEvent"); }

    // Delivers a message to this object as if it came from the unit.
    void Receive(UWORD method, const std::vector<UBYTE>& payload)
    {
        cVXNetMessage message(static_cast<UWORD>(payload.size()));
        message.SetConnectionId(0);
        message.SetSource(0);
        message.SetMethod(method);
        for (std::size_t i = 0; i < payload.size(); ++i)
            message.SetUBYTE(payload[i], static_cast<UWORD>(i));
        EntrypointMessage(message);
    }

    QStringList mHooks;
};

// The surface counterpart records two hooks and, unlike the mix-rack one, leaves no choice about
// the last base argument: it is true for each object.
class cRecordingSurfaceDiscovery : public cSurfaceDiscoveryObjectBase
{
public:
    cRecordingSurfaceDiscovery(const char* name, const char* prefix)
        : cSurfaceDiscoveryObjectBase(name, prefix, true, true)
    {
    }
    ~cRecordingSurfaceDiscovery() override { Unregister(); }

    void IdentificationComplete() override { mHooks << QStringLiteral("IdentificationComplete"); }
    void DiscoveryEvent() override { mHooks << QStringLiteral("DiscoveryEvent"); }

    QStringList mHooks;
};

// The nine configuration bytes in message form followed by the flag byte.
inline std::vector<UBYTE> ConfigurationPayload(const sMixerConfigurationSettings& configuration, UBYTE flag = 0)
{
    cVXNetMessage message(10);
    configuration.PackMessage(message, 0);
    message.SetUBYTE(flag, 9);
    std::vector<UBYTE> payload;
    for (UWORD i = 0; i < 10; ++i)
        payload.push_back(message.GetUBYTE(i));
    return payload;
}

} // namespace identitytest
