#include "model/processing/compressordriver.h"
#include "model/processing/compressorintermediate.h"
#include "model/processing/delaydriver.h"
#include "model/processing/delaysettings.h"
#include "model/processing/digitalattenuatordriver.h"
#include "model/processing/directoutputdriver.h"
#include "model/processing/gatedriver.h"
#include "model/processing/graphiceqdriver.h"
#include "model/processing/graphiceqintermediate.h"
#include "model/processing/highpassfilterdriver.h"
#include "model/processing/highpassfilterintermediate.h"
#include "model/processing/legacydelay.h"
#include "model/processing/outputpolarity.h"
#include "model/processing/parametriceqdriver.h"
#include "model/processing/parametriceqintermediate.h"
#include "model/processing/peqattributesnetobject.h"
#include "model/processing/processingblock.h"
#include "model/processing/processingtesthelpers.h"
#include "net/core/registryrouter.h"
#include "support/testregistry.h"

#include <QRandomGenerator>
#include <QTest>
#include <memory>

namespace tst_processingpayloads {

using namespace vxprocessingtest;

// Payloads from peers are not trusted: every object of the processing model gets every one of
// its methods with payloads of every short length and random bytes, and must neither crash nor
// read or write out of bounds (the sanitizer build checks the latter).
class tst_ProcessingPayloads : public QObject
{
    Q_OBJECT
private slots:
    void everyMethodTakesAnyPayload()
    {
        cProcessingRig rig;
        cReportCapture reports; // the refusals are reported; the test only needs them not to crash
        cDelaySettings settings(rig.SRAM());
        cRecordingProbe inputMixer("Input Mixer", 0x700, true);
        std::vector<std::unique_ptr<cProcessingDriver>> drivers;
        drivers.push_back(std::make_unique<cCompressorDriver>("C", rig.DSP(0), 0x1200, 0x400, rig.SRAM()));
        drivers.push_back(std::make_unique<cGateDriver>("G", rig.DSP(0), 0x1100, 0x420, rig.SRAM()));
        drivers.push_back(std::make_unique<cHighPassFilterDriver>("H", rig.DSP(0), 0xB00, 0x800, rig.SRAM()));
        drivers.push_back(std::make_unique<cParametricEQDriver>("P", 4, rig.DSP(0), 0xB00, 0x8F0, rig.SRAM()));
        drivers.push_back(std::make_unique<cGraphicEqDriver>("Q", 28, rig.DSP(6), 0xB00, 0x8A0, 0x420, rig.SRAM()));
        drivers.push_back(std::make_unique<cMixDelayDriver>("M", 3, rig.SRAM()));
        drivers.push_back(std::make_unique<cDigitalAttenuatorDriver>("A", rig.DSP(0), 0x430, rig.SRAM(), 3082));
        drivers.push_back(std::make_unique<cDirectOutputDriver>("D", rig.DSP(0), 0, 0, rig.SRAM(), nullptr));
        cPEQAttributesNetObject attributes("Input Type PEQ Attributes", rig.SRAM(), false);
        cCompressorIntermediate compressor("CI", "C", nullptr);
        cHighPassFilterIntermediate highPass("HI", "H", nullptr);
        cParametricEqIntermediate peq("PI", 4, "P", nullptr, 8.0, false, true, "Input Type PEQ Attributes");
        cGraphicEqIntermediate geq("QI", 28, "Q", nullptr);
        cMixLegacyDelay legacy(sMixerConfigurationSettings {});
        cOutputPolarity polarity(nullptr, rig.SRAM());
        rig.Drain();

        std::vector<cNetObject*> objects { &settings, &attributes, &compressor, &highPass, &peq, &geq, &legacy, &polarity };
        for (const auto& driver : drivers)
            objects.push_back(driver->GetBlock());
        QRandomGenerator random(14);
        for (cNetObject* object : objects) {
            std::vector<UWORD> methods { M_ALL_SET_CURRENT_STORE, M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, 0x100, 0x101,
                                         0x102 };
            for (UWORD p = 0; p < object->GetNumberOfParameters(); ++p)
                methods.push_back(static_cast<UWORD>(MethodOf(cParameterIndex(p))));
            // Every short length, and the lengths of the long records (PEQ status, polarity
            // status, graphic EQ status and long form).
            std::vector<int> lengths { 94, 153, 479, 618 };
            for (int length = 0; length < 40; ++length)
                lengths.push_back(length);
            for (UWORD method : methods) {
                for (int length : lengths) {
                    std::vector<UBYTE> payload(static_cast<std::size_t>(length));
                    for (UBYTE& byte : payload)
                        byte = static_cast<UBYTE>(random.bounded(256));
                    // Versions the records accept, so the long paths run as well.
                    if (!payload.empty() && method < kFirstParameterMethod)
                        payload[0] = static_cast<UBYTE>(random.bounded(4));
                    rig.mRuntime.Post(MakeMessage(object->GetHandle(), method, payload));
                }
                rig.Drain();
            }
            rig.Tick();
        }
        for (int tick = 0; tick < 8; ++tick)
            rig.Tick();
        // Still answering.
        cRecordingProbe probe("Payload Probe", 1);
        QCOMPARE(int(RequestStatus(rig, *drivers[0]->GetBlock(), probe).GetLength()), 31);
    }

    // A flag byte other than 0 or 1 from a peer is on: stored and passed on as 1, reported where
    // its object reads it as a bool, and a following 0 is a change.
    void aFlagIsOnForAnyByteButZero_data()
    {
        QTest::addColumn<QString>("object");
        QTest::addColumn<int>("method");
        QTest::addColumn<bool>("reported");
        QTest::newRow("compressor soft knee") << "C" << int(MethodOf(cParameterIndex(cCompressor::P_SOFT_KNEE))) << true;
        QTest::newRow("compressor in") << "C" << int(MethodOf(cParameterIndex(cCompressor::P_IN))) << true;
        QTest::newRow("compressor parallel") << "C" << int(MethodOf(cParameterIndex(cCompressor::P_PARALLEL))) << true;
        QTest::newRow("gate in") << "G" << int(MethodOf(cParameterIndex(cGate::P_IN))) << true;
        QTest::newRow("PEQ bypass") << "P" << 0x1002 << true;
        QTest::newRow("PEQ attributes full range") << "Input Type PEQ Attributes" << 0x1000 << false;
        QTest::newRow("output polarity") << "Output Socket Polarity" << 0x1003 << false;
    }

    void aFlagIsOnForAnyByteButZero()
    {
        QFETCH(QString, object);
        QFETCH(int, method);
        QFETCH(bool, reported);
        cProcessingRig rig;
        cCompressorDriver compressor("C", rig.DSP(0), 0x1200, 0x400, rig.SRAM());
        cGateDriver gate("G", rig.DSP(0), 0x1100, 0x420, rig.SRAM());
        cParametricEQDriver peq("P", 4, rig.DSP(0), 0xB00, 0x8F0, rig.SRAM());
        cPEQAttributesNetObject attributes("Input Type PEQ Attributes", rig.SRAM(), false);
        cOutputPolarity polarity(nullptr, rig.SRAM());
        rig.Drain();
        cNetObject* target = GetRegistryRouter()->FindObject(object.toLatin1().constData());
        QVERIFY(target != nullptr);
        cRecordingProbe writer("Flag Writer", 1);
        cRecordingProbe watcher("Flag Watcher", 1);
        rig.Subscribe(*target, UWORD(method), watcher, UWORD(method));
        rig.Subscribe(*target, UWORD(method), writer, UWORD(method));
        watcher.Clear();
        writer.Clear();
        cReportCapture reports;

        rig.Post(target->GetHandle(), UWORD(method), { 2 }, writer.GetHandle());
        auto told = watcher.ReceivedWithMethod(UWORD(method));
        QCOMPARE(told.size(), std::size_t(1));
        QCOMPARE(int(told[0].GetLength()), 1);
        QCOMPARE(int(told[0].GetUBYTE(0)), 1);
        QCOMPARE(writer.ReceivedWithMethod(UWORD(method)).size(), std::size_t(0));
        QCOMPARE(reports.CountErrors(QStringLiteral("Bad conversion to boolean for UBYTE with value 0x2")),
                 reported ? 1 : 0);
        QCOMPARE(reports.Errors().size(), reported ? 1 : 0);

        rig.Post(target->GetHandle(), UWORD(method), { 0 }, writer.GetHandle());
        told = watcher.ReceivedWithMethod(UWORD(method));
        QCOMPARE(told.size(), std::size_t(2));
        QCOMPARE(int(told[1].GetUBYTE(0)), 0);
        if (target == &attributes)
            QVERIFY(!attributes.GetFullRange());
    }
};

VX_TEST_CLASS(tst_ProcessingPayloads)
} // namespace tst_processingpayloads
#include "tst_processingpayloads.moc"
