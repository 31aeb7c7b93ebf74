// A channel mapper that mirrors the source tables of a unit's "Channel Mapper" through parameter
// links, so that the surface knows which source feeds each input channel and each mix. Built with
// the stage-box discovery object whose name prefix names the unit.
//
// | parameter | set | table                                                       | entries          |
// | 0         | 0   | input channel sources                                       | 48               |
// | 1         | 2   | local outputs                                               | 24               |
// | 2         | 1   | input channel insert returns                                | 48               |
// | 3 to 9    | 3   | mix insert returns: mono and stereo groups, mono and stereo | 20, 10, 20, 10,  |
// |           |     | auxes, mains, mono and stereo matrices                      | 3, 20, 10        |
// | 10 to 16  | 4   | mix external inputs, same types                             | same             |
// | 17        | 5   | remote port outputs                                         | 64               |
// | 18        | 6   | I/O port outputs                                            | 64               |
//
// Each entry travels as a pair of bytes (source type, source number). For each entry that a message
// changes, AboutToChangeSource is called, the entry replaced, then HaveChangedSource; the message
// is then passed to the parameter's other subscribers.
//
// The channel mapper base of the mixer model (with its tables and look-ups) is not part of this
// library yet. Until it is, the tables and the two look-ups GetInputChannelSource and
// GetExternalAudioSourceFromMixNumber live here and the class derives from cNetObject; when the
// base exists, this class derives from it and those members move there.
#pragma once

#include "net/core/netobject.h"
#include "net/records/audiosource.h"
#include "net/records/channelstriptype.h"
#include "net/records/inputconfigurationsettings.h"
#include "net/records/mixerconfigurationsettings.h"

#include <vector>

class cStageBoxDiscoveryObjectBase;

class cChannelMapperDiscovery : public cNetObject
{
public:
    static constexpr UWORD kNumberOfParameters = 19;
    static constexpr int kNumberOfInputChannels = 48;
    // The parameters of the output socket tables.
    static constexpr UBYTE kLocalOutputsParameter = 1;
    static constexpr UBYTE kRemotePortOutputsParameter = 17;

    // Kinds of HasSource and IsSourceValid.
    enum eSourceKind : int
    {
        SOURCE_KIND_INPUT = 0,
        SOURCE_KIND_MIX = 2,
    };

    cChannelMapperDiscovery(const char* name, cStageBoxDiscoveryObjectBase* discovery);
    ~cChannelMapperDiscovery() override;

    void EntrypointMessage(cVXNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD informMethod, cParameterMethod parameterMethod) override;

    // Compares a table message with the stored table, calling the hooks for every changed entry,
    // and tells a changed table to the other subscribers. A subclass that refreshes after a table
    // change calls this first.
    virtual void SourceTableMessage(UBYTE parameter, const cVXNetMessage& message);
    // Called before and after an entry changes: set, the table, the entry index and the strip type
    // of a mix table (STRIP_NONE for the other tables). Nothing happens here.
    virtual void AboutToChangeSource(UBYTE set, const sAudioSource* table, UBYTE index, eChannelStripType type);
    virtual void HaveChangedSource(UBYTE set, const sAudioSource* table, UBYTE index, eChannelStripType type);

    // Input channel (kind 0) or mix (kind 2): whether something is patched to it.
    bool HasSource(int kind, UBYTE number) const;
    // Whether that source is a preamp: local analogue input 0 to 3 or remote analogue input 0 to 47.
    bool IsSourceValid(int kind, UBYTE number) const;
    // Stores the source of an input channel and tells parameter 0 (all 48 entries) when it changed.
    void SetInputSource(UBYTE index, const sAudioSource& source);

    // The source of input channel 0 to 47; a higher channel reports and gives type 16.
    sAudioSource GetInputChannelSource(UBYTE channel) const;
    // The source patched to the external input of an output bus (numbered as in the mixer
    // configuration); type 16 when there is none.
    sAudioSource GetExternalAudioSourceFromMixNumber(UBYTE bus) const;

    // The table of a parameter (0 to 18) and its set number.
    const std::vector<sAudioSource>& GetSourceTable(UBYTE parameter) const;
    UBYTE GetSourceSet(UBYTE parameter) const;

    cStageBoxDiscoveryObjectBase* GetDiscoveryObject() const { return mDiscovery; }
    const sMixerConfigurationSettings& GetMixerConfiguration() const { return mMixerConfiguration; }
    const sInputConfigurationSettings& GetInputConfiguration() const { return mInputConfiguration; }

protected:
    cStageBoxDiscoveryObjectBase* mDiscovery;
    sMixerConfigurationSettings mMixerConfiguration {};
    sInputConfigurationSettings mInputConfiguration {};

private:
    struct sSourceTable
    {
        UBYTE mSet = 0;
        eChannelStripType mStripType = STRIP_NONE;
        std::vector<sAudioSource> mEntries;
    };

    // A table of the external mix inputs by strip type, or null.
    const sSourceTable* MixExternalTable(eChannelStripType type) const;

    sSourceTable mTables[kNumberOfParameters];
};
