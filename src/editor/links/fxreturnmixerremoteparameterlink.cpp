/*
 * Queues the link commands of the FX return mixers in two parts. LinkParameters covers what exists
 * in any configuration, while LinkSends covers the sends, whose number and positions follow from
 * the mixer configuration. LinkConfigurationParameters stores a copy of that configuration before
 * it calls LinkSends, and UnlinkConfigurationParameters goes through the same copy again.
 */
#include "editor/links/fxreturnmixerremoteparameterlink.h"

#include "net/identity/discovery.h"
#include "net/identity/stageboxdiscoveryobjectbase.h"

void cFXReturnMixerRemoteParameterLink::CreateLinks(const std::string& pathPrefix, bool master)
{
    cRemoteParameterLink::CreateLinks(pathPrefix, master);
}

void cFXReturnMixerRemoteParameterLink::LinkParameters(bool unlink)
{
    for (UBYTE mixer = 0; mixer < kNumberOfMixers; ++mixer) {
        sParameterLinkingCommand command = NumberedObjectCommand(kObjectNameFormat, mixer, unlink);
        for (UWORD m = 0; m < kNumberOfInputs; ++m) {
            for (UWORD base : { kFaderBase, kMainAssignBase, kMainMonoAssignBase, kMuteBase, kMainPanBase, kListenBase })
                QueueMethod(command, cParameterMethod(static_cast<UWORD>(base + m)));
            // Each input has a block of 16 memberships, so input 2 covers offsets 32 to 47.
            QueueMethodRange(command, cParameterMethod(static_cast<UWORD>(kDCAAssignBase + 16 * m)),
                             cParameterMethod(static_cast<UWORD>(kDCAAssignBase + 16 * m + 15)));
            QueueMethod(command, cParameterMethod(static_cast<UWORD>(kFlagABase + m)));
            QueueMethod(command, cParameterMethod(static_cast<UWORD>(kFlagBBase + m)));
        }
    }
}

void cFXReturnMixerRemoteParameterLink::LinkConfigurationParameters()
{
    const cStageBoxDiscoveryObjectBase* discovery = cDiscovery::Instance()->GetDiscoveryObject();
    // Taken before LinkSends, which reads nothing but this copy; with no discovery object a
    // default configuration stands in.
    mMixerConfiguration = discovery ? discovery->GetMixerConfiguration() : sMixerConfigurationSettings {};
    LinkSends(false);
}

void cFXReturnMixerRemoteParameterLink::UnlinkConfigurationParameters()
{
    // Keeps the copy made when linking: a configuration read afresh could give other positions,
    // and links made earlier would then stay behind.
    LinkSends(true);
}

void cFXReturnMixerRemoteParameterLink::LinkSends(bool unlink)
{
    const sMixerConfigurationSettings& c = mMixerConfiguration;
    const int monoSends = c.mNumberOfMonoFXSends + c.mNumberOfMonoAuxes;
    const int stereoSends = c.mNumberOfStereoFXSends + c.mNumberOfStereoAuxes;
    for (UBYTE mixer = 0; mixer < kNumberOfMixers; ++mixer) {
        sParameterLinkingCommand command = NumberedObjectCommand(kObjectNameFormat, mixer, unlink);
        for (UWORD m = 0; m < kNumberOfInputs; ++m) {
            // Positions restart for each input, in blocks of 30. With 2 mono groups, 1 stereo
            // group and 3 mono sends, the groups are at 0, 1 and 2, the mono sends at 4 to 6 and
            // the first stereo send at 7.
            UBYTE s = 0;
            for (UBYTE i = 0; i < c.mNumberOfMonoGroups; ++i, s += 1)
                QueueMethod(command, cParameterMethod(static_cast<UWORD>(kBusAssignBase + 30 * m + s)));
            for (UBYTE i = 0; i < c.mNumberOfStereoGroups; ++i, s += 2)
                QueueMethod(command, cParameterMethod(static_cast<UWORD>(kBusAssignBase + 30 * m + s)));
            for (int i = 0; i < monoSends; ++i, s += 1)
                for (UWORD base : { kSendLevelBase, kSendOnBase, kPreFadeBase })
                    QueueMethod(command, cParameterMethod(static_cast<UWORD>(base + 30 * m + s)));
            // A stereo send takes two positions and is linked by its first; only stereo sends have
            // their pan linked.
            for (int i = 0; i < stereoSends; ++i, s += 2)
                for (UWORD base : { kSendLevelBase, kSendOnBase, kPreFadeBase, kSendPanBase })
                    QueueMethod(command, cParameterMethod(static_cast<UWORD>(base + 30 * m + s)));
        }
    }
}
