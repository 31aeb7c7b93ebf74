#include "model/processing/compressordriver.h"
#include "model/processing/compressorintermediate.h"
#include "model/processing/delaydriver.h"
#include "model/processing/delaysettings.h"
#include "model/processing/digitalattenuatordriver.h"
#include "model/processing/directoutput.h"
#include "model/processing/directoutputdriver.h"
#include "model/processing/directoutputglobal.h"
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
#include "net/core/convert.h"
#include "net/core/registryrouter.h"
#include "net/records/mixerparameters.h"
#include "support/testregistry.h"

#include <QRandomGenerator>
#include <QTest>
#include <memory>

namespace tst_processingpayloads {

using namespace vxprocessingtest;

// A writer and another subscriber of one parameter, both subscribed and told nothing yet.
struct sWriterAndWatcher
{
    sWriterAndWatcher(cProcessingRig& rig, const cNetObject& target, UWORD method)
    {
        rig.Subscribe(target, method, mWatcher, method);
        rig.Subscribe(target, method, mWriter, method);
        mWatcher.Clear();
        mWriter.Clear();
    }
    cRecordingProbe mWriter { "Writer", 1 };
    cRecordingProbe mWatcher { "Watcher", 1 };
};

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
        sWriterAndWatcher probes(rig, *target, UWORD(method));
        cRecordingProbe& writer = probes.mWriter;
        cRecordingProbe& watcher = probes.mWatcher;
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

    // A flag of a block that only stores it, written as 5 by a peer or recalled as 5 from a scene,
    // is on: kept as 1, told to every other subscriber as 1 (never back to its writer), answered as 1
    // in the status record, with no report; the same write or recall again tells nobody.
    void aFlagWrittenOrRecalledAsFiveIsKeptAsOne_data()
    {
        QTest::addColumn<QString>("object");
        QTest::addColumn<int>("method");        // written: a parameter, or a recall (method 10)
        QTest::addColumn<QByteArray>("payload"); // hex, the flag as 05
        QTest::addColumn<int>("told");          // the parameter a subscriber is told
        QTest::addColumn<int>("toldAt");        // the flag's byte in what it is told
        QTest::addColumn<int>("statusAt");      // the flag's byte in the status record (-1: none)
        const int recall = M_ALL_SET_CURRENT_STORE;
        const QByteArray zeros40 = QByteArray(80, '0');
        // High-pass filter: the packed value (ten words, frequency, type, bypass), both records.
        QTest::newRow("HPF packed bypass") << "H" << 0x1000 << zeros40 + "53960005" << 0x1000 << 43 << 34;
        QTest::newRow("HPF face packed bypass") << "HI" << 0x1000 << zeros40 + "53960005" << 0x1000 << 43 << -1;
        QTest::newRow("HPF record bypass") << "H" << recall << "02" + QByteArray(60, '0') + "53960005" << 0x1000
                                           << 43 << 34;
        QTest::newRow("HPF version 1 record bypass")
            << "H" << recall << "01" + QByteArray(34, '0') + "5396" + QByteArray(8, '0') + "05" << 0x1000 << 43 << 34;
        // Parametric EQ (4 bands): the bypass, all bands (28 bytes a band, then the bypass), its record
        // (23 bytes a band, then the bypass).
        const QByteArray bands = QByteArray(4 * 28 * 2, '0');
        QTest::newRow("PEQ bypass") << "P" << 0x1002 << QByteArray("05") << 0x1002 << 0 << 93;
        QTest::newRow("PEQ all bands bypass") << "P" << 0x1001 << bands + "05" << 0x1001 << 112 << 93;
        QTest::newRow("PEQ face all bands bypass") << "PI" << 0x1001 << bands + "05" << 0x1001 << 112 << -1;
        QTest::newRow("PEQ record bypass") << "P" << recall << "01" + QByteArray(4 * 23 * 2, '0') + "05" << 0x1002 << 0
                                           << 93;
        // ... and each band's bell shape flag (band 0's: byte 27 of a band, 22 of a recorded one),
        // in a band set, all bands, a record, and on the face's own parameter of it.
        const QByteArray band0 = QByteArray(27 * 2, '0') + "05";
        const QByteArray others = QByteArray(3 * 28 * 2, '0');
        QTest::newRow("PEQ band set bell shape") << "P" << 0x1000 << "00" + band0 << 0x1000 << 28 << 23;
        QTest::newRow("PEQ all bands bell shape") << "P" << 0x1001 << band0 + others + "00" << 0x1001 << 27 << 23;
        QTest::newRow("PEQ record bell shape") << "P" << recall << "01" + QByteArray(22 * 2, '0') + "05"
                                                                        + QByteArray((3 * 23 + 1) * 2, '0')
                                              << 0x1001 << 27 << 23;
        QTest::newRow("PEQ face band set bell shape") << "PI" << 0x1000 << "00" + band0 << 0x1000 << 28 << -1;
        QTest::newRow("PEQ face all bands bell shape") << "PI" << 0x1001 << band0 + others + "00" << 0x1001 << 27 << -1;
        using tFace = sParametricEqIntermediateParameters;
        const int faceBellShape = tFace::BandMethod(4, tFace::BAND_BELL_SHAPE, 0);
        QTest::newRow("PEQ face bell shape") << "PI" << faceBellShape << QByteArray("05") << faceBellShape << 0 << -1;
        // "Global Direct Outputs": follow fader, follow mute, compensation; its record (version 3:
        // source, follow fader, follow mute, compensation).
        const QString global = QString::fromLatin1(cDirectOutputGlobal::kObjectName);
        QTest::newRow("global follow fader") << global << 0x1001 << QByteArray("05") << 0x1001 << 0 << 2;
        QTest::newRow("global follow mute") << global << 0x1002 << QByteArray("05") << 0x1002 << 0 << 3;
        QTest::newRow("global compensation") << global << 0x1003 << QByteArray("05") << 0x1003 << 0 << 4;
        QTest::newRow("global record follow fader") << global << recall << QByteArray("0302050000") << 0x1001 << 0 << 2;
        QTest::newRow("global record follow mute") << global << recall << QByteArray("0302000500") << 0x1002 << 0 << 3;
        QTest::newRow("global record compensation") << global << recall << QByteArray("0302000005") << 0x1003 << 0 << 4;
        // A delay's record (version 3: time, bypass) and the mute flags of the "Delay Settings" record
        // (version 1: units and flag of input, mix and PFL delays, temperature).
        QTest::newRow("delay record bypass") << "Delay, Input Channel 01" << recall << QByteArray("03001005") << 0x1001
                                             << 0 << 3;
        QTest::newRow("settings record input mute") << "Delay Settings" << recall << QByteArray("010005000000009400")
                                                    << int(cDelaySettings::M_INPUT_MUTE_WHILE_CHANGING) << 0 << 2;
        QTest::newRow("settings record mix mute") << "Delay Settings" << recall << QByteArray("010000000500009400")
                                                  << int(cDelaySettings::M_MIX_MUTE_WHILE_CHANGING) << 0 << 4;
        QTest::newRow("settings record PFL mute") << "Delay Settings" << recall << QByteArray("010000000000059400")
                                                  << int(cDelaySettings::M_PFL_MUTE_WHILE_CHANGING) << 0 << 6;
    }
    void aFlagWrittenOrRecalledAsFiveIsKeptAsOne()
    {
        QFETCH(QString, object);
        QFETCH(int, method);
        QFETCH(QByteArray, payload);
        QFETCH(int, told);
        QFETCH(int, toldAt);
        QFETCH(int, statusAt);
        cProcessingRig rig;
        cRecordingProbe inputMixer(sInputMixerParameters::kObjectName, 0x700, true);
        cDelaySettings settings(rig.SRAM());
        cInputDelayDriver delay("Delay, Input Channel 01", 0, rig.SRAM());
        cHighPassFilterDriver highPassBlock("H", rig.DSP(0), 0xB00, 0x800, rig.SRAM());
        cHighPassFilterIntermediate highPass("HI", "H", nullptr);
        cParametricEQDriver peqBlock("P", 4, rig.DSP(0), 0xB00, 0x8F0, rig.SRAM());
        cParametricEqIntermediate peq("PI", 4, "P", nullptr, 8.0, false, true, nullptr);
        cDirectOutputGlobal global(rig.SRAM());
        std::vector<std::unique_ptr<cDirectOutputDriver>> outputs;
        for (UBYTE channel = 0; channel < cDirectOutputGlobal::kDirectOutputs; ++channel) {
            const QByteArray name = "Direct Output, Input Channel " + QByteArray::number(channel + 1).rightJustified(2, '0');
            outputs.push_back(std::make_unique<cDirectOutputDriver>(name.constData(), rig.DSP(channel / 8),
                                                                    UBYTE(channel % 8), channel, rig.SRAM(), nullptr));
        }
        rig.Drain();
        rig.Tick();
        cNetObject* target = GetRegistryRouter()->FindObject(object.toLatin1().constData());
        QVERIFY(target != nullptr);
        sWriterAndWatcher probes(rig, *target, UWORD(told));
        const bool recalled = method < kFirstParameterMethod;
        const QByteArray bytes = QByteArray::fromHex(payload);
        const std::vector<UBYTE> written(bytes.begin(), bytes.end());
        cReportCapture reports;

        rig.Post(target->GetHandle(), UWORD(method), written, probes.mWriter.GetHandle());
        const auto toldWatcher = probes.mWatcher.ReceivedWithMethod(UWORD(told));
        QCOMPARE(toldWatcher.size(), std::size_t(1));
        QCOMPARE(int(toldWatcher[0].GetUBYTE(UWORD(toldAt))), 1);
        if (!recalled)
            QCOMPARE(probes.mWriter.ReceivedWithMethod(UWORD(told)).size(), std::size_t(0));
        if (statusAt >= 0) {
            cRecordingProbe reader("Status Reader", 1);
            const cVXNetMessage status = RequestStatus(rig, *target, reader);
            QVERIFY(status.GetLength() > statusAt);
            QCOMPARE(int(status.GetUBYTE(UWORD(statusAt))), 1);
        }
        // The direct outputs follow the global switches as 1.
        if (target == &global) {
            for (const auto& output : outputs) {
                cRecordingProbe reader("Direct Output Reader", 1);
                rig.Subscribe(*output->GetDirectOutput(), UWORD(told + 1), reader, kFirstParameterMethod, 1);
                QCOMPARE(Words(reader, kFirstParameterMethod), std::vector<UWORD> { 1 });
            }
        }
        QCOMPARE(reports.Errors(), QStringList());

        // Unchanged: nobody is told again (the face relays a band set and all bands, events, as they
        // come).
        probes.mWatcher.Clear();
        probes.mWriter.Clear();
        rig.Post(target->GetHandle(), UWORD(method), written, probes.mWriter.GetHandle());
        const bool relayed = target == &peq && (told == 0x1000 || told == 0x1001);
        QCOMPARE(probes.mWatcher.ReceivedWithMethod(UWORD(told)).size(), std::size_t(relayed ? 1 : 0));
        QCOMPARE(probes.mWriter.ReceivedWithMethod(UWORD(told)).size(), std::size_t(0));
    }

    // Values the objects store as received, beyond the ranges their pages offer: the high-pass
    // filter's frequency, every value of the gate (which clamps none), a graphic EQ user gain
    // (the model does not limit gains). Each is kept as written, told to the others once and not
    // back to its writer, with no report.
    void valuesBeyondThePagesAreStoredAsReceived_data()
    {
        QTest::addColumn<QString>("object");
        QTest::addColumn<int>("method");
        QTest::addColumn<UWORD>("value");
        const auto gate = [](UWORD parameter) { return int(MethodOf(cParameterIndex(parameter))); };
        QTest::newRow("high-pass frequency 5 kHz") << "HI" << 0x1002 << FrequencyToUWORD(5000.0);
        QTest::newRow("gate threshold +30 dB") << "G" << gate(cGate::P_THRESHOLD) << UWORD(0x8000 + 30 * 256);
        QTest::newRow("gate threshold off") << "G" << gate(cGate::P_THRESHOLD) << UWORD(0x0000);
        QTest::newRow("gate attack 1 s") << "G" << gate(cGate::P_ATTACK) << TimeToUWORD(1.0);
        QTest::newRow("gate hold 20 s") << "G" << gate(cGate::P_HOLD) << TimeToUWORD(20.0);
        QTest::newRow("gate depth 80 dB") << "G" << gate(cGate::P_DEPTH) << UWORD(0x8000 + 80 * 256);
        QTest::newRow("gate release 5 ms") << "G" << gate(cGate::P_RELEASE) << TimeToUWORD(0.005);
        QTest::newRow("graphic EQ gain +20 dB") << "QI" << int(cGraphicEqIntermediate::M_FIRST_USER_GAIN + 3)
                                                << UWORD(0x8000 + 20 * 256);
        QTest::newRow("graphic EQ gain -40 dB") << "QI" << int(cGraphicEqIntermediate::M_FIRST_USER_GAIN + 27)
                                                << UWORD(0x8000 - 40 * 256);
    }
    void valuesBeyondThePagesAreStoredAsReceived()
    {
        QFETCH(QString, object);
        QFETCH(int, method);
        QFETCH(UWORD, value);
        cProcessingRig rig;
        cGateDriver gate("G", rig.DSP(0), 0x1100, 0x420, rig.SRAM());
        cHighPassFilterDriver highPassBlock("H", rig.DSP(0), 0xB00, 0x800, rig.SRAM());
        cGraphicEqDriver geqBlock("Q", 28, rig.DSP(6), 0xB00, 0x8A0, 0x420, rig.SRAM());
        cHighPassFilterIntermediate highPass("HI", "H", nullptr);
        cGraphicEqIntermediate geq("QI", 28, "Q", nullptr);
        rig.Drain();
        cNetObject* target = GetRegistryRouter()->FindObject(object.toLatin1().constData());
        QVERIFY(target != nullptr);
        sWriterAndWatcher probes(rig, *target, UWORD(method));
        cRecordingProbe& writer = probes.mWriter;
        cRecordingProbe& watcher = probes.mWatcher;
        cReportCapture reports;
        rig.Post(target->GetHandle(), UWORD(method), Word(value), writer.GetHandle());
        for (int tick = 0; tick < 8; ++tick)
            rig.Tick();
        QCOMPARE(Words(watcher, UWORD(method)), std::vector<UWORD> { value });
        QVERIFY(writer.ReceivedWithMethod(UWORD(method)).empty());
        QCOMPARE(reports.Errors(), QStringList());
        cRecordingProbe reader("Value Reader", 1);
        rig.Subscribe(*target, UWORD(method), reader, UWORD(method), 1);
        QCOMPARE(Words(reader, UWORD(method)), std::vector<UWORD> { value });
        // The filter's block holds the frequency in its packed value.
        if (target == &highPass)
            QCOMPARE(highPassBlock.GetFilter()->GetState().mFrequency, value);
    }
};

VX_TEST_CLASS(tst_ProcessingPayloads)
} // namespace tst_processingpayloads
#include "tst_processingpayloads.moc"
