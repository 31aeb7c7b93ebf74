/*
 * Works out from the mixer configuration which positions the buses take in the mix mixer and
 * queues links for their parameters and sends. LinkConfigurationParameters stores the
 * configuration and runs LinkMixMixer to link; UnlinkConfigurationParameters runs it again on the
 * stored copy, so both passes reach the same positions. Positions run mono groups, stereo groups,
 * mono auxes, stereo auxes, mains, mono matrices, stereo matrices, and a stereo bus takes two.
 */
#include "editor/links/mixmixerremoteparameterlink.h"

#include "net/identity/discovery.h"
#include "net/identity/stageboxdiscoveryobjectbase.h"

#include <vector>

namespace {

// The main slots of a main mix mode: 2 for LR, 4 for the modes with a third main, else none.
UBYTE MixMixerLinkMainSlots(UBYTE mode)
{
    if (mode == MAIN_MIX_LR)
        return 2;
    // The range test relies on the numeric order of the mode constants: a mode placed between
    // these two also gets four slots.
    if (mode >= MAIN_MIX_LR_MSUM && mode <= MAIN_MIX_LCR)
        return 4;
    return 0;
}

} // namespace

void cMixMixerRemoteParameterLink::CreateLinks(const std::string& pathPrefix, bool master)
{
    cRemoteParameterLink::CreateLinks(pathPrefix, master);
}

// Empty because every link of this mixer depends on the configuration and is made in
// LinkConfigurationParameters.
void cMixMixerRemoteParameterLink::LinkParameters(bool)
{
}

void cMixMixerRemoteParameterLink::LinkConfigurationParameters()
{
    const cStageBoxDiscoveryObjectBase* discovery = cDiscovery::Instance()->GetDiscoveryObject();
    mMixerConfiguration = discovery ? discovery->GetMixerConfiguration() : sMixerConfigurationSettings {};
    LinkMixMixer(false);
}

void cMixMixerRemoteParameterLink::UnlinkConfigurationParameters()
{
    // Works from the stored copy, since a configuration that has changed in the meantime would
    // shift the positions.
    LinkMixMixer(true);
}

void cMixMixerRemoteParameterLink::LinkBus(sParameterLinkingCommand& command, UBYTE bus)
{
    for (UWORD base : { kFaderBase, kMuteBase, kMainAssignBase, kMainMonoAssignBase, kMainPanBase, kListenBase })
        QueueMethod(command, cParameterMethod(static_cast<UWORD>(base + bus)));
    // Memberships are grouped by DCA, 20 buses to each: bus 3 in DCA index 2 is at 3 + 20 * 2 =
    // 43.
    for (UWORD k = 0; k < 16; ++k)
        QueueMethod(command, cParameterMethod(static_cast<UWORD>(kDCAAssignBase + bus + 20 * k)));
    for (UWORD base : { kMonitorFollow1Base, kMonitorFollow2Base, kBalanceBase })
        QueueMethod(command, cParameterMethod(static_cast<UWORD>(base + bus)));
}

void cMixMixerRemoteParameterLink::LinkMixMixer(bool unlink)
{
    const sMixerConfigurationSettings& c = mMixerConfiguration;
    sParameterLinkingCommand command = ObjectCommand(kObjectName, unlink);
    const UBYTE mode = c.mMainMixMode;
    const UBYTE mainSlots = MixMixerLinkMainSlots(mode);

    // 1. Bus parameters, by each bus's first position.
    UBYTE position = 0;
    // With 2 mono groups, 1 stereo group, 1 mono aux, 2 stereo auxes and an LR main, the groups
    // are linked at 0, 1 and 2, the auxes at 4, 5 and 7, the main at 9, and the matrices start at
    // 11.
    for (UBYTE i = 0; i < c.mNumberOfMonoGroups; ++i, position += 1)
        LinkBus(command, position);
    for (UBYTE i = 0; i < c.mNumberOfStereoGroups; ++i, position += 2)
        LinkBus(command, position);
    for (UBYTE i = 0; i < c.mNumberOfMonoAuxes; ++i, position += 1)
        LinkBus(command, position);
    for (UBYTE i = 0; i < c.mNumberOfStereoAuxes; ++i, position += 2)
        LinkBus(command, position);
    if (mainSlots == 2) {
        LinkBus(command, position);
    } else if (mainSlots == 4) {
        LinkBus(command, position);
        // The third main sits after the main pair. The fourth slot gets no link but still counts,
        // so the matrices begin four positions on.
        LinkBus(command, static_cast<UBYTE>(position + 2));
    }
    position = static_cast<UBYTE>(position + mainSlots);
    for (UBYTE i = 0; i < c.mNumberOfMonoMatrices; ++i, position += 1)
        LinkBus(command, position);
    for (UBYTE i = 0; i < c.mNumberOfStereoMatrices; ++i, position += 2)
        LinkBus(command, position);

    // The source positions: the groups (first positions of stereo ones), then the auxes, then the mains.
    std::vector<UBYTE> groups;
    // Counts through the same order again, now to collect source positions; it must stay in step
    // with the first pass.
    UBYTE source = 0;
    for (UBYTE i = 0; i < c.mNumberOfMonoGroups; ++i, source += 1)
        groups.push_back(source);
    for (UBYTE i = 0; i < c.mNumberOfStereoGroups; ++i, source += 2)
        groups.push_back(source);
    const UBYTE firstAux = source;
    std::vector<UBYTE> auxes;
    for (UBYTE i = 0; i < c.mNumberOfMonoAuxes; ++i, source += 1)
        auxes.push_back(source);
    for (UBYTE i = 0; i < c.mNumberOfStereoAuxes; ++i, source += 2)
        auxes.push_back(source);
    // Also the end of the aux targets: in the example above they run from 4 to 8.
    const UBYTE firstMain = source;
    std::vector<UBYTE> mains;
    if (mainSlots == 2)
        mains = { firstMain };
    else if (mainSlots == 4)
        mains = { firstMain, static_cast<UBYTE>(firstMain + 2) };

    // 2. Group-to-aux sends: every aux position, right halves included.
    for (UBYTE t = firstAux; t < firstMain; ++t)
        for (UBYTE s : groups)
            for (UWORD base : { kGroupSendOnBase, kGroupPreFadeBase, kGroupSendLevelBase, kGroupSendPanBase })
                QueueMethod(command, cParameterMethod(static_cast<UWORD>(base + 20 * s + t)));

    // 3. Sends to matrices, from the groups, the auxes and the mains.
    std::vector<UBYTE> matrixSources = groups;
    matrixSources.insert(matrixSources.end(), auxes.begin(), auxes.end());
    matrixSources.insert(matrixSources.end(), mains.begin(), mains.end());
    // The main slots are skipped here whether linked or not. In the example, 2 mono matrices and 1
    // stereo one give the targets 11 to 14.
    const UBYTE firstMatrix = static_cast<UBYTE>(firstMain + mainSlots);
    const UBYTE endMatrix =
        static_cast<UBYTE>(firstMatrix + c.mNumberOfMonoMatrices + 2 * c.mNumberOfStereoMatrices);
    // Targets include the right halves, sources do not. Each source has a row of 20, so a send
    // from 2 to 11 is at 20 * 2 + 11 = 51, and a target of 20 or more would fall in the next
    // source's row.
    for (UBYTE t = firstMatrix; t < endMatrix; ++t)
        for (UBYTE s : matrixSources)
            for (UWORD base : { kMatrixSendOnBase, kMatrixPreFadeBase, kMatrixSendLevelBase, kMatrixSendPanBase })
                QueueMethod(command, cParameterMethod(static_cast<UWORD>(base + 20 * s + t)));
}
