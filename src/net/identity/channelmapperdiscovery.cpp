#include "net/identity/channelmapperdiscovery.h"

#include "net/core/errorreport.h"
#include "net/core/parametercheck.h"
#include "net/core/systembuilder.h"
#include "net/identity/stageboxdiscoveryobjectbase.h"
#include "net/records/channelmapperparameters.h"

#include <string>

namespace {

struct sChannelMapperDiscoveryMixTable
{
    eChannelStripType mType;
    UBYTE mEntries;
};

// The seven mix tables of sets 3 and 4, in parameter order.
constexpr sChannelMapperDiscoveryMixTable kChannelMapperDiscoveryMixTables[7] = {
    { STRIP_MONO_GROUP, 20 },  { STRIP_STEREO_GROUP, 10 }, { STRIP_MONO_AUX, 20 },    { STRIP_STEREO_AUX, 10 },
    { STRIP_MAIN_MC, 3 },      { STRIP_MONO_MATRIX, 20 },  { STRIP_STEREO_MATRIX, 10 },
};

constexpr UBYTE kChannelMapperDiscoveryMixInsertParameter = 3;
constexpr UBYTE kChannelMapperDiscoveryMixExternalParameter = 10;
constexpr UBYTE kChannelMapperDiscoveryMainEntries = 3;

struct sChannelMapperDiscoveryLink
{
    UWORD mRemote;
    UWORD mOwn;
};

// Remote "Channel Mapper" parameter -> own parameter, in the order they are queued.
constexpr sChannelMapperDiscoveryLink kChannelMapperDiscoveryLinks[] = {
    { sChannelMapperParameters::P_INPUT_CHANNELS, 0 },
    { sChannelMapperParameters::P_INPUT_INSERT_RETURNS, 2 },
    { sChannelMapperParameters::P_LOCAL_OUTPUTS, 1 },
    { sChannelMapperParameters::P_MIX_INSERT_RETURNS + 0, 3 },
    { sChannelMapperParameters::P_MIX_INSERT_RETURNS + 1, 4 },
    { sChannelMapperParameters::P_MIX_INSERT_RETURNS + 2, 5 },
    { sChannelMapperParameters::P_MIX_INSERT_RETURNS + 3, 6 },
    { sChannelMapperParameters::P_MIX_INSERT_RETURNS + 4, 7 },
    { sChannelMapperParameters::P_MIX_INSERT_RETURNS + 5, 8 },
    { sChannelMapperParameters::P_MIX_INSERT_RETURNS + 6, 9 },
    { sChannelMapperParameters::P_MIX_EXTERNAL_INPUTS + 0, 10 },
    { sChannelMapperParameters::P_MIX_EXTERNAL_INPUTS + 1, 11 },
    { sChannelMapperParameters::P_MIX_EXTERNAL_INPUTS + 2, 12 },
    { sChannelMapperParameters::P_MIX_EXTERNAL_INPUTS + 3, 13 },
    { sChannelMapperParameters::P_MIX_EXTERNAL_INPUTS + 4, 14 },
    { sChannelMapperParameters::P_MIX_EXTERNAL_INPUTS + 5, 15 },
    { sChannelMapperParameters::P_MIX_EXTERNAL_INPUTS + 6, 16 },
    { sChannelMapperParameters::P_REMOTE_OUTPUTS, 17 },
    { sChannelMapperParameters::P_IO_PORT_OUTPUTS, 18 },
};

} // namespace

cChannelMapperDiscovery::cChannelMapperDiscovery(const char* name, cStageBoxDiscoveryObjectBase* discovery)
    : cNetObject(name, kNumberOfParameters, false, false)
    , mDiscovery(discovery)
{
    // The source tables are values: no events.
    MarkParameterKinds();
    auto setTable = [this](UBYTE parameter, UBYTE set, eChannelStripType type, std::size_t entries) {
        mTables[parameter].mSet = set;
        mTables[parameter].mStripType = type;
        mTables[parameter].mEntries.assign(entries, sAudioSource {});
    };
    setTable(0, 0, STRIP_NONE, kNumberOfInputChannels);
    setTable(1, 2, STRIP_NONE, 24);
    setTable(2, 1, STRIP_NONE, kNumberOfInputChannels);
    for (UBYTE i = 0; i < 7; ++i) {
        const sChannelMapperDiscoveryMixTable& mix = kChannelMapperDiscoveryMixTables[i];
        setTable(static_cast<UBYTE>(kChannelMapperDiscoveryMixInsertParameter + i), 3, mix.mType, mix.mEntries);
        setTable(static_cast<UBYTE>(kChannelMapperDiscoveryMixExternalParameter + i), 4, mix.mType, mix.mEntries);
    }
    setTable(17, 5, STRIP_NONE, 64);
    setTable(18, 6, STRIP_NONE, 64);

    if (!mDiscovery) {
        VX_REPORT_ERROR("%s: no discovery object, nothing linked", mObjectName);
        return;
    }
    mMixerConfiguration = mDiscovery->GetMixerConfiguration();
    mInputConfiguration = mDiscovery->GetInputConfiguration();
    const std::string mapper = std::string(mDiscovery->GetNamePrefix()) + sChannelMapperParameters::kObjectName;
    for (const sChannelMapperDiscoveryLink& link : kChannelMapperDiscoveryLinks)
        AddParameterLinkingCommand(mapper.c_str(), MethodOf(cParameterIndex(link.mRemote)), mObjectName,
                                   MethodOf(cParameterIndex(link.mOwn)), true, 0, 1);
}

cChannelMapperDiscovery::~cChannelMapperDiscovery()
{
    Unregister();
}

void cChannelMapperDiscovery::EntrypointMessage(cVXNetMessage& message)
{
    const UWORD method = message.GetMethod();
    if (method >= kFirstParameterMethod && method < MethodOf(cParameterIndex(kNumberOfParameters))) {
        const UBYTE parameter = static_cast<UBYTE>(IndexOf(cParameterMethod(method)));
        // A table is passed on as well: a longer one is cut to its entries.
        const auto bytes = static_cast<UWORD>(2 * mTables[parameter].mEntries.size());
        if (message.GetLength() > bytes)
            CheckRecordPayload(mObjectName, message, bytes, {});
        SourceTableMessage(parameter, message);
        return;
    }
    cNetObject::EntrypointMessage(message);
}

void cChannelMapperDiscovery::SourceTableMessage(UBYTE parameter, const cVXNetMessage& message)
{
    if (parameter >= kNumberOfParameters)
        return;
    sSourceTable& table = mTables[parameter];
    const std::size_t count = table.mEntries.size();
    if (!message.HasBytes(0, 2 * count)) {
        VX_REPORT_ERROR("%s: source table %d of %u bytes dropped, %d expected", mObjectName, parameter,
                        message.GetLength(), static_cast<int>(2 * count));
        return;
    }
    for (std::size_t i = 0; i < count; ++i) {
        const sAudioSource received { static_cast<eAudioSourceType>(message.GetUBYTE(static_cast<UWORD>(2 * i))),
                                      message.GetUBYTE(static_cast<UWORD>(2 * i + 1)) };
        if (received == table.mEntries[i])
            continue;
        const UBYTE index = static_cast<UBYTE>(i);
        AboutToChangeSource(table.mSet, table.mEntries.data(), index, table.mStripType);
        table.mEntries[i] = received;
        HaveChangedSource(table.mSet, table.mEntries.data(), index, table.mStripType);
    }
    // The table as stored is the message (cut to its entries): a changed one goes to the others.
    InformValue(message, &message);
}

void cChannelMapperDiscovery::AboutToChangeSource(UBYTE, const sAudioSource*, UBYTE, eChannelStripType)
{
}

void cChannelMapperDiscovery::HaveChangedSource(UBYTE, const sAudioSource*, UBYTE, eChannelStripType)
{
}

void cChannelMapperDiscovery::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod,
                                              cParameterMethod parameterMethod)
{
    if (parameterMethod < kFirstParameterMethod || parameterMethod >= MethodOf(cParameterIndex(kNumberOfParameters))) {
        cNetObject::UpdateNewObject(connectionId, handle, informMethod, parameterMethod);
        return;
    }
    const std::vector<sAudioSource>& entries = mTables[IndexOf(cParameterMethod(parameterMethod))].mEntries;
    cVXNetMessage& reply = PrepareReply(connectionId, handle, informMethod, static_cast<UWORD>(2 * entries.size()));
    for (std::size_t i = 0; i < entries.size(); ++i) {
        reply.SetUBYTE(static_cast<UBYTE>(entries[i].mSourceType), static_cast<UWORD>(2 * i));
        reply.SetUBYTE(entries[i].mSourceNumber, static_cast<UWORD>(2 * i + 1));
    }
    SendNetMessage(reply);
}

sAudioSource cChannelMapperDiscovery::GetInputChannelSource(UBYTE channel) const
{
    if (channel >= kNumberOfInputChannels) {
        VX_REPORT_ERROR("ChannelNumber out-of-range");
        return {};
    }
    return mTables[0].mEntries[channel];
}

const cChannelMapperDiscovery::sSourceTable* cChannelMapperDiscovery::MixExternalTable(eChannelStripType type) const
{
    if (type == STRIP_MAIN_LR)
        type = STRIP_MAIN_MC;
    for (UBYTE i = 0; i < 7; ++i)
        if (kChannelMapperDiscoveryMixTables[i].mType == type)
            return &mTables[kChannelMapperDiscoveryMixExternalParameter + i];
    return nullptr;
}

sAudioSource cChannelMapperDiscovery::GetExternalAudioSourceFromMixNumber(UBYTE bus) const
{
    if (bus >= mMixerConfiguration.GetNumberOfMixOutputs())
        return {};
    const eChannelStripType type = mMixerConfiguration.GetChannelStripTypeForBus(bus);
    const UBYTE number = mMixerConfiguration.GetMixNumberForBus(bus);
    if ((type == STRIP_MAIN_MC || type == STRIP_MAIN_LR) && number >= kChannelMapperDiscoveryMainEntries) {
        if (number > kChannelMapperDiscoveryMainEntries)
            VX_REPORT_ERROR("Invalid Number: ChannelStripType = %d, ChannelTypeNumber = %d,  MixNumber = %d",
                            static_cast<int>(type), number, bus);
        return {};
    }
    const sSourceTable* table = MixExternalTable(type);
    if (!table || number >= table->mEntries.size())
        return {};
    return table->mEntries[number];
}

bool cChannelMapperDiscovery::HasSource(int kind, UBYTE number) const
{
    switch (kind) {
    case SOURCE_KIND_INPUT:
        return number < kNumberOfInputChannels && mTables[0].mEntries[number].mSourceType != SOURCE_MUTED_CHANNEL;
    case SOURCE_KIND_MIX:
        return GetExternalAudioSourceFromMixNumber(number).mSourceType != SOURCE_MUTED_CHANNEL;
    default:
        return false;
    }
}

bool cChannelMapperDiscovery::IsSourceValid(int kind, UBYTE number) const
{
    sAudioSource source;
    switch (kind) {
    case SOURCE_KIND_INPUT:
        if (number >= kNumberOfInputChannels)
            return false;
        source = mTables[0].mEntries[number];
        break;
    case SOURCE_KIND_MIX:
        source = GetExternalAudioSourceFromMixNumber(number);
        break;
    default:
        return false;
    }
    switch (source.mSourceType) {
    case SOURCE_LOCAL_INPUTS:
        return source.mSourceNumber < 4;
    case SOURCE_REMOTE_INPUTS:
        return source.mSourceNumber < kNumberOfInputChannels;
    default:
        return false;
    }
}

void cChannelMapperDiscovery::SetInputSource(UBYTE index, const sAudioSource& source)
{
    if (index >= kNumberOfInputChannels) {
        VX_REPORT_ERROR("ChannelNumber out-of-range");
        return;
    }
    std::vector<sAudioSource>& inputs = mTables[0].mEntries;
    inputs[index] = source;
    cVXNetMessage message(static_cast<UWORD>(2 * inputs.size()));
    PrepareInform(message, kFirstParameterMethod, static_cast<UWORD>(2 * inputs.size()));
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        message.SetUBYTE(static_cast<UBYTE>(inputs[i].mSourceType), static_cast<UWORD>(2 * i));
        message.SetUBYTE(inputs[i].mSourceNumber, static_cast<UWORD>(2 * i + 1));
    }
    InformValue(message);
}

const std::vector<sAudioSource>& cChannelMapperDiscovery::GetSourceTable(UBYTE parameter) const
{
    return mTables[parameter < kNumberOfParameters ? parameter : 0].mEntries;
}

UBYTE cChannelMapperDiscovery::GetSourceSet(UBYTE parameter) const
{
    return parameter < kNumberOfParameters ? mTables[parameter].mSet : 0;
}
