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
        sParameterLinkingCommand command = NumberedObjectCommand(kMixerFormat, mixer, unlink);
        for (UWORD m = 0; m < kNumberOfInputs; ++m) {
            for (UWORD base : { 0x1080, 0x1084, 0x1088, 0x108C, 0x1090, 0x1094 })
                QueueMethod(command, static_cast<UWORD>(base + m));
            QueueMethodRange(command, static_cast<UWORD>(0x12F0 + 16 * m), static_cast<UWORD>(0x12FF + 16 * m));
            QueueMethod(command, static_cast<UWORD>(0x1334 + m));
            QueueMethod(command, static_cast<UWORD>(0x1338 + m));
        }
    }
}

void cFXReturnMixerRemoteParameterLink::LinkConfigurationParameters()
{
    const cStageBoxDiscoveryObjectBase* discovery = cDiscovery::Instance()->GetDiscoveryObject();
    mMixerConfiguration = discovery ? discovery->GetMixerConfiguration() : sMixerConfigurationSettings {};
    LinkSends(false);
}

void cFXReturnMixerRemoteParameterLink::UnlinkConfigurationParameters()
{
    LinkSends(true);
}

void cFXReturnMixerRemoteParameterLink::LinkSends(bool unlink)
{
    const sMixerConfigurationSettings& c = mMixerConfiguration;
    const int monoSends = c.mNumberOfMonoFXSends + c.mNumberOfMonoAuxes;
    const int stereoSends = c.mNumberOfStereoFXSends + c.mNumberOfStereoAuxes;
    for (UBYTE mixer = 0; mixer < kNumberOfMixers; ++mixer) {
        sParameterLinkingCommand command = NumberedObjectCommand(kMixerFormat, mixer, unlink);
        for (UWORD m = 0; m < kNumberOfInputs; ++m) {
            UBYTE s = 0;
            for (UBYTE i = 0; i < c.mNumberOfMonoGroups; ++i, s += 1)
                QueueMethod(command, static_cast<UWORD>(0x1098 + 30 * m + s));
            for (UBYTE i = 0; i < c.mNumberOfStereoGroups; ++i, s += 2)
                QueueMethod(command, static_cast<UWORD>(0x1098 + 30 * m + s));
            for (int i = 0; i < monoSends; ++i, s += 1)
                for (UWORD base : { 0x1200, 0x1110, 0x1188 })
                    QueueMethod(command, static_cast<UWORD>(base + 30 * m + s));
            for (int i = 0; i < stereoSends; ++i, s += 2)
                for (UWORD base : { 0x1200, 0x1110, 0x1188, 0x1278 })
                    QueueMethod(command, static_cast<UWORD>(base + 30 * m + s));
        }
    }
}
