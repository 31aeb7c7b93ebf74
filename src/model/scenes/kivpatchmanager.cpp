/*
 * Builds the ordered list of object names that a scene covers and hands it out one name at a time.
 * A restart in GetNextObject takes the mixer configuration and the option card name from the
 * engine and has BuildObjectList fill mObjects; the calls after it walk that list with mNext until
 * it runs out. The mix channel names come from small tables of bus types and counts, expanded by
 * AddMixChannels, and the fixed objects come from kGeneralTable. The list is a snapshot: a
 * configuration changed halfway shows up at the next restart.
 */
#include "model/scenes/kivpatchmanager.h"

#include "model/devices/analogueinputparameters.h"
#include "model/fx/fxglobaltaptempoparameters.h"
#include "model/fx/fxmanagername.h"
#include "model/processing/channelprocessingnames.h"
#include "model/processing/directoutputglobalparameters.h"
#include "model/processing/outputpolarityparameters.h"
#include "model/scenes/sceneengineinterface.h"
#include "model/scenes/sceneenvironment.h"
#include "net/identity/kivsurfacehardwarediscoverybase.h"
#include "net/records/audiocoreobjectnames.h"
#include "net/records/automicmixerparameters.h"
#include "net/records/bustypewords.h"
#include "net/records/channelmapperparameters.h"
#include "net/records/mixerparameters.h"
#include "net/records/namecolourparameters.h"
#include "net/records/quorlmasternodeparameters.h"
#include "net/records/surfacesoftcontrolsparameters.h"
#include "net/records/surfacestripnames.h"

#include <cstdio>
#include <cstring>

namespace {

// One bus type and its size. For a stereo type mCount counts pairs, so each count gives two names;
// the type text "Main" is handled apart and ignores mStereo.
struct sMixRow
{
    const char* mType;
    int mCount;
    bool mStereo;
};

// The format must take a text, a number and a text, in that order. A longer result is cut to
// kObjectNameSize - 1 characters, the most that GetNextObject can hand out.
std::string Format(const char* format, const char* type, int number, const char* side)
{
    char name[cPatchManager::kObjectNameSize];
    std::snprintf(name, sizeof name, format, type, number, side);
    return name;
}

std::string Format(const char* format, int number)
{
    char name[cPatchManager::kObjectNameSize];
    std::snprintf(name, sizeof name, format, number);
    return name;
}

// Appends the names of one kind of processing for every row, in row order. A stereo row with a
// count of 2 gives 1 Left, 1 Right, 2 Left, 2 Right.
void AddMixChannels(std::vector<std::string>& list, const char* format, const std::vector<sMixRow>& rows)
{
    for (const sMixRow& row : rows) {
        if (std::strcmp(row.mType, "Main") == 0) {
            // Mains are counted in channels, not pairs: the first two share number 1 as Left and
            // Right, and later ones take their own position with no side. Three mains give 1 Left,
            // 1 Right and 3; number 2 is not used.
            for (int m = 0; m < row.mCount; ++m)
                list.push_back(Format(format, "Main", m < 2 ? 1 : m + 1, m == 0 ? "Left" : m == 1 ? "Right" : ""));
            continue;
        }
        for (int i = 1; i <= row.mCount; ++i) {
            if (row.mStereo) {
                list.push_back(Format(format, row.mType, i, "Left"));
                list.push_back(Format(format, row.mType, i, "Right"));
            } else {
                // The side is empty but the format still runs in full, so a blank before its last
                // %s stays at the end of a mono name and is part of it.
                list.push_back(Format(format, row.mType, i, ""));
            }
        }
    }
}

// A count of 1 means mName is a finished name; a higher count means it is a format for one number,
// run from 1 to mCount.
struct sGeneralRow
{
    int mCount;
    const char* mName;
};

// Row order is list order, and a repeated row gives all its numbers before the next row starts:
// the ten input rows of 48 add 480 names, all the delays first, then all the attenuators and so
// on.
constexpr sGeneralRow kGeneralTable[] = {
    { 1, sInputMixerParameters::kObjectName },
    { 1, sDirectOutputGlobalParameters::kObjectName },
    { 1, sNameColourManagerParameters::kInput.mObjectName },
    { 1, sNameColourManagerParameters::kMonoGroup.mObjectName },
    { 1, sNameColourManagerParameters::kStereoGroup.mObjectName },
    { 1, sNameColourManagerParameters::kMonoAux.mObjectName },
    { 1, sNameColourManagerParameters::kStereoAux.mObjectName },
    { 1, sNameColourManagerParameters::kMonoFXSend.mObjectName },
    { 1, sNameColourManagerParameters::kStereoFXSend.mObjectName },
    { 1, sNameColourManagerParameters::kMain.mObjectName },
    { 1, sNameColourManagerParameters::kMonoMatrix.mObjectName },
    { 1, sNameColourManagerParameters::kStereoMatrix.mObjectName },
    { 1, sNameColourManagerParameters::kFXReturn.mObjectName },
    { 1, sNameColourManagerParameters::kDCA.mObjectName },
    { 1, sNameColourManagerParameters::kMonitor.mObjectName },
    { 1, sChannelMapperParameters::kObjectName },
    { 1, sOutputPolarityParameters::kObjectName },
    { 1, sAudioCoreObjectNames::kChannelGanging },
    { 48, sChannelProcessingNames::kInputDelay },
    { 48, sChannelProcessingNames::kInputAttenuator },
    { 48, sChannelProcessingNames::kInputHighpassFilter },
    { 48, sChannelProcessingNames::kInputDirectOutput },
    { 48, sChannelProcessingNames::kInputGate },
    { 48, sChannelProcessingNames::kInputGateFilter },
    { 48, sChannelProcessingNames::kInputInsert },
    { 48, sChannelProcessingNames::kInputPEQ },
    { 48, sChannelProcessingNames::kInputCompressor },
    { 48, sChannelProcessingNames::kInputCompressorFilter },
    { 1, sMixMixerParameters::kObjectName },
    { 1, sDCALevelsAndMutesParameters::kObjectName },
    { 1, cKivSurfaceHardwareDiscoveryBase::kLeftBankSwitcherName },
    { 1, cKivSurfaceHardwareDiscoveryBase::kMiddleBankSwitcherName },
    { 1, cKivSurfaceHardwareDiscoveryBase::kRightBankSwitcherName },
    { sAnalogueInputParameters::kNumberOfSurfaceInputs, sAnalogueInputParameters::kSurfaceNameFormat },
    { sAnalogueInputParameters::kNumberOfRemoteInputs, sAnalogueInputParameters::kRemoteNameFormat },
    { 1, sSurfaceSoftControlsParameters::kObjectName },
    { 1, sQuorlMasterNodeParameters::kObjectName },
    { 1, sAudioCoreObjectNames::kTalkbackHighpassFilter },
    { 1, sNameColourManagerParameters::kMIDIStrip.mObjectName },
    { 32, sSurfaceStripNames::kMIDIFormat },
    { 1, sAutoMicMixerParameters::kObjectName },
    { 1, sFXGlobalTapTempoParameters::kObjectName },
};

static_assert(std::size(kGeneralTable) == 42, "the general table has 42 rows");

} // namespace

// Nothing is listed yet: until a call with restart set, mObjects is empty and GetNextObject
// returns false.
cKivPatchManager::cKivPatchManager(const char* name, cSceneEngineInterface* engine)
    : cPatchManager(name)
    , mEngine(engine)
{
}

cKivPatchManager::~cKivPatchManager() = default;

std::vector<std::string> cKivPatchManager::BuildObjectList(const sMixerConfigurationSettings& c,
                                                           const std::string& optionCardObject)
{
    std::vector<std::string> list;
    const int mains = c.GetNumberOfMainMixChannels();
    const std::vector<sMixRow> processingRows = {
        { sBusTypeWords::kMonoGroup, c.mNumberOfMonoGroups, false },   { sBusTypeWords::kStereoGroup, c.mNumberOfStereoGroups, true },
        { sBusTypeWords::kMonoAux, c.mNumberOfMonoAuxes, false },      { sBusTypeWords::kStereoAux, c.mNumberOfStereoAuxes, true },
        { "Main", mains, false },                         { sBusTypeWords::kMonoMatrix, c.mNumberOfMonoMatrices, false },
        { sBusTypeWords::kStereoMatrix, c.mNumberOfStereoMatrices, true },
    };
    // Unlike the processing rows, these have the FX sends and leave out the matrices.
    const std::vector<sMixRow> sendRows = {
        { sBusTypeWords::kMonoGroup, c.mNumberOfMonoGroups, false }, { sBusTypeWords::kStereoGroup, c.mNumberOfStereoGroups, true },
        { sBusTypeWords::kMonoAux, c.mNumberOfMonoAuxes, false },    { sBusTypeWords::kStereoAux, c.mNumberOfStereoAuxes, true },
        { sBusTypeWords::kMonoFX, c.mNumberOfMonoFXSends, false },   { sBusTypeWords::kStereoFX, c.mNumberOfStereoFXSends, true },
        { "Main", mains, false },
    };
    static constexpr const char* kProcessingFormats[] = {
        sChannelProcessingNames::kMixDelay,  sChannelProcessingNames::kMixAttenuator, sChannelProcessingNames::kMixPEQ,
        sChannelProcessingNames::kMixGEQ, sChannelProcessingNames::kMixCompressor,         sChannelProcessingNames::kMixCompressorFilter,
        sChannelProcessingNames::kMixInsert,
    };
    for (const char* format : kProcessingFormats)
        AddMixChannels(list, format, processingRows);
    AddMixChannels(list, sChannelProcessingNames::kSendSourceSelect, sendRows);

    for (int mixer = 1; mixer <= 4; ++mixer) {
        list.push_back(Format(sFXSendMixerParameters::kObjectNameFormat, mixer));
        list.push_back(Format(sFXReturnMixerParameters::kObjectNameFormat, mixer));
    }
    for (int unit = 1; unit <= sFXManagerName::kNumberOfManagers; ++unit) {
        list.push_back(sFXManagerName::ObjectName(unit));
        list.push_back(sChannelProcessingNames::FXReturnPEQName(unit, "Left"));
        list.push_back(sChannelProcessingNames::FXReturnPEQName(unit, "Right"));
    }
    // This name comes from outside and does not pass through Format, so it is cut to the same
    // length here.
    if (!optionCardObject.empty())
        list.push_back(optionCardObject.substr(0, kObjectNameSize - 1));
    for (const sGeneralRow& row : kGeneralTable) {
        if (row.mCount == 1) {
            list.emplace_back(row.mName);
        } else {
            for (int i = 1; i <= row.mCount; ++i)
                list.push_back(Format(row.mName, i));
        }
    }
    return list;
}

// At the end of the list it returns false and leaves name and keyCount as they were.
bool cKivPatchManager::GetNextObject(bool restart, char* name, UBYTE*, UBYTE& keyCount)
{
    if (restart) {
        // The registered engine is looked up at each restart and not kept. With no engine at all
        // the list is built from default settings and without an option card.
        const cSceneEngineInterface* engine = mEngine ? mEngine : GetSceneEngine();
        mObjects = BuildObjectList(engine ? engine->GetSceneMixerConfiguration() : sMixerConfigurationSettings(),
                                   engine ? engine->GetOptionCardObjectName() : std::string());
        mNext = 0;
    }
    if (mNext >= mObjects.size())
        return false;
    const std::string& object = mObjects[mNext++];
    // The caller's buffer must hold kObjectNameSize bytes. All of it is cleared and at most
    // kObjectNameSize - 1 bytes are copied, so the name ends in a zero and no old bytes stay
    // behind it.
    std::memset(name, 0, kObjectNameSize);
    std::memcpy(name, object.data(), std::min<std::size_t>(object.size(), kObjectNameSize - 1));
    keyCount = 0;
    return true;
}
