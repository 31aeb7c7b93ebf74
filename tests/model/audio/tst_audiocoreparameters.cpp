#include "model/audio/audiocoredm.h"
#include "model/audio/channelgangingparameters.h"
#include "model/audio/meteringsourcesglobalparameters.h"
#include "model/audio/coretesthelpers.h"
#include "model/channels/insertparameters.h"
#include "model/channels/sendsourceselect.h"
#include "model/processing/coefficienttables.h"
#include "model/processing/compressorparameters.h"
#include "model/processing/delayparameters.h"
#include "model/processing/digitalattenuatorparameters.h"
#include "model/processing/directoutputparameters.h"
#include "model/processing/gateparameters.h"
#include "model/processing/graphiceqparameters.h"
#include "model/processing/highpassfilterparameters.h"
#include "model/processing/parametriceqparameters.h"
#include "model/processing/peqattributesparameters.h"
#include "net/core/registryrouter.h"
#include "net/records/audiocoreobjectnames.h"
#include "net/records/monitormanagerparameters.h"
#include "support/testregistry.h"

#include <QTest>

namespace tst_audiocoreparameters {

using vxaudiotest::sCoreRig;
using vxtest::cRecordingProbe;

using peq = sParametricEqIntermediateParameters;

// One object of a shared processing kind as the audio core builds it: its declared parameter count,
// and a declared parameter with a value it takes (the object informs it on).
struct sKind
{
    const char* mName;
    UWORD mParameters;
    UWORD mMethod;
    std::vector<UBYTE> mValue;
};

// Each object has the declared number of parameters, and a write to the declared parameter reaches
// that parameter (the object informs its subscribers of it).
void CheckDeclaredObjects(sCoreRig& rig, const std::vector<sKind>& kinds)
{
    cRecordingProbe watcher("Parameter Watcher", 0x100);
    for (const sKind& kind : kinds) {
        cNetObject* object = GetRegistryRouter()->FindObject(kind.mName);
        QVERIFY2(object, kind.mName);
        QCOMPARE(object->GetNumberOfParameters(), kind.mParameters);
        rig.runtime.Subscribe(*object, kind.mMethod, watcher, kind.mMethod);
        rig.runtime.Drain();
        const int before = watcher.Count(kind.mMethod);
        rig.Send(*object, kind.mMethod, kind.mValue);
        QVERIFY2(watcher.Count(kind.mMethod) > before, kind.mName);
    }
}

class tst_audiocoreparameters : public QObject
{
    Q_OBJECT

private slots:
    // The tables the pages, links and archivers name are the objects' own: each object the core
    // builds has the declared number of parameters, and a write to a declared parameter reaches that
    // parameter (the object informs its subscribers of it).
    void declaredParametersAreTheObjects()
    {
        sCoreRig rig;
        const UWORD channelBands = peq::NumberOfParameters(peq::kChannelBands);
        const UWORD sideChainBands = peq::NumberOfParameters(peq::kSideChainBands);
        const UWORD talkbackBands = peq::NumberOfParameters(peq::kTalkbackBands);
        const UWORD graphicEqParameters =
            static_cast<UWORD>(sGraphicEqParameters::M_FIRST_USER_GAIN - kFirstParameterMethod + 4 * kGraphicEQBands);
        CheckDeclaredObjects(rig, {
            { "Digital Attenuator Input Channel 01", sDigitalAttenuatorParameters::kNumberOfParameters,
              sDigitalAttenuatorParameters::Method(sDigitalAttenuatorParameters::P_MUTE), { 1 } },
            { sAudioCoreObjectNames::kTalkbackAttenuator, sDigitalAttenuatorParameters::kNumberOfParameters,
              sDigitalAttenuatorParameters::Method(sDigitalAttenuatorParameters::P_GAIN), { 0x70, 0x00 } },
            { "Highpass Filter Input Channel 01 - Intermediate", sHighPassFilterParameters::kNumberOfParameters,
              sHighPassFilterParameters::Method(sHighPassFilterParameters::P_TYPE), { 2 } },
            { sAudioCoreObjectNames::kInputPEQAttributes, sPEQAttributesParameters::kNumberOfParameters,
              sPEQAttributesParameters::Method(sPEQAttributesParameters::P_FULL_RANGE), { 1 } },
            { "Gate, Input Channel 01 - Intermediate", sGateParameters::kNumberOfParameters,
              sGateParameters::Method(sGateParameters::P_IN), { 1 } },
            { "Compressor, Input Channel 01 - Intermediate", sCompressorParameters::kNumberOfParameters,
              sCompressorParameters::Method(sCompressorParameters::P_PARALLEL), { 1 } },
            { "Delay, Input Channel 01 - Intermediate", sDelayParameters::kNumberOfParameters,
              sDelayParameters::Method(sDelayParameters::P_BYPASS), { 1 } },
            { "Insert, Input Channel 01 - Intermediate", sInsertParameters::kNumberOfParameters,
              sInsertParameters::Method(sInsertParameters::P_LEVEL), { 1 } },
            { "Parametric EQ, Input Channel 01 - Intermediate", channelBands, peq::M_BYPASS, { 1 } },
            { "SCF Gate, Input Channel 01 - Intermediate", sideChainBands, peq::kSideChainLowPass, { 0x90, 0x00 } },
            { sAudioCoreObjectNames::kTalkbackHighpassFilterIntermediate, talkbackBands,
              peq::BandMethod(peq::kTalkbackBands, peq::BAND_FREQUENCY, 0), { 0x80, 0x00 } },
            { sAudioCoreObjectNames::kTalkbackHighpassFilter, sParametricEQParameters::kNumberOfParameters,
              sParametricEQParameters::Method(sParametricEQParameters::P_BYPASS), { 1 } },
            { "Graphic EQ, Mix Channel 01 - Intermediate", graphicEqParameters, sGraphicEqParameters::M_IN, { 1 } },
            { "Direct Output, Input Channel 01", sDirectOutputParameters::kNumberOfParameters,
              sDirectOutputParameters::Method(sDirectOutputParameters::P_LEVEL), { 0x70, 0x00 } },
        });
    }

    // The single objects of the audio core that pages, links and the FX managers address by number.
    void declaredCoreObjectParametersAreTheObjects()
    {
        sCoreRig rig;
        QVERIFY(rig.core->GetSendSourceSelect(0));
        const std::string sendSource = rig.core->GetSendSourceSelect(0)->GetSelect()->GetObjectName();
        CheckDeclaredObjects(rig, {
            { sChannelGangingParameters::kObjectName, sChannelGangingParameters::kNumberOfParameters,
              sChannelGangingParameters::GangMethod(sChannelGangingParameters::kNumberOfGangs - 1),
              { 1, 0, 1, 255, 255, 255, 255, 255, 255, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 } },
            { sMeteringSourcesGlobalParameters::kObjectName, sMeteringSourcesGlobalParameters::kNumberOfParameters,
              sMeteringSourcesGlobalParameters::Method(sMeteringSourcesGlobalParameters::P_MIX_TYPE), { 12 } },
            // Listen to tap point 1 of input 1.
            { sMonitorManagerParameters::kObjectName, sMonitorManagerParameters::kNumberOfParameters,
              sMonitorManagerParameters::Method(sMonitorManagerParameters::P_LISTEN), { 1, 0, 0, 0 } },
            // The first send bus takes its inputs after the gate.
            { sendSource.c_str(), sSendSourceSelectParameters::kNumberOfParameters,
              sSendSourceSelectParameters::Method(sSendSourceSelectParameters::P_SOURCE_POINT),
              { SOURCE_POINT_POST_GATE } },
        });
    }
};

VX_TEST_CLASS(tst_audiocoreparameters)

} // namespace tst_audiocoreparameters

#include "tst_audiocoreparameters.moc"
