// The channel manager keeps the right PAFL target on the left's source; against the mixer's own
// "Channel Mapper" that correction goes out on the point manager's tick while a peer may write the
// PAFL table again. Each row writes tables as a peer, the last one reaching the mapper just before
// the point manager's tick and its routing reaching the points only after it (the order a busy
// message pump gives): the mapper, the points and the mapper's other subscribers end on the peer's
// last table, corrected when it needs it, never on the correction of an older table.
#include "console/channels/channelmanager.h"
#include "console/managers/uinamecolourmanager.h"
#include "console/routing/audiorecievepoint.h"
#include "console/routing/audiosendpoint.h"
#include "console/routing/audiosendrecievepointmanager.h"
#include "console/routing/routingtestdoubles.h"
#include "model/audio/coretesthelpers.h"
#include "model/channels/channelmapper.h"
#include "net/core/registryrouter.h"
#include "support/testregistry.h"

#include <QTest>
#include <memory>

namespace tst_mapperwriteorder {

constexpr UWORD kPAFLTable = MethodOf(cParameterIndex(sChannelMapperParameters::P_IEM_INPUTS));

std::vector<UBYTE> Bytes(const QByteArray& hex)
{
    const QByteArray bytes = QByteArray::fromHex(hex);
    return std::vector<UBYTE>(bytes.begin(), bytes.end());
}

QByteArray Hex(const sAudioSource& left, const sAudioSource& right)
{
    const char bytes[] = { char(left.mSourceType), char(left.mSourceNumber), char(right.mSourceType),
                           char(right.mSourceNumber) };
    return QByteArray(bytes, 4).toHex();
}

// The whole audio core with the routing model of the console linked to its mapper.
struct sRig
{
    sRig()
    {
        vxtest::SetDiscoveredConfiguration(core.runtime, vxaudiotest::ExampleConfiguration(), {});
        points = std::make_unique<cAudioSendRecievePointManager>(cAudioSendRecievePointManager::kObjectName, &names,
                                                                 &typeNames);
        channels = std::make_unique<cChannelManager>(points.get(), &names);
        core.runtime.Drain();
        core.Ticks(2);
    }
    ~sRig()
    {
        channels.reset();
        points.reset();
        cDiscovery::DestroyInstance();
    }
    cChannelMapper& Mapper() const { return *core.core->GetChannelMapper(); }
    QByteArray MapperTable() const
    {
        const cAudioSourceTable& table = Mapper().GetTable(MAPPER_IEM_INPUTS);
        return Hex(table.Get(0), table.Get(1));
    }
    QByteArray PointsTable() const
    {
        return Hex(points->GetRecievePoint(TARGET_PAFL, 0)->GetSendPoint()->GetAudioSource(),
                   points->GetRecievePoint(TARGET_PAFL, 1)->GetSendPoint()->GetAudioSource());
    }
    // The last PAFL table the mapper informed its other subscribers of.
    QByteArray Watched() const
    {
        const std::vector<cVXNetMessage> seen = core.watcher.ReceivedWithMethod(kPAFLTable);
        if (seen.empty())
            return {};
        const cVXNetMessage& last = seen.back();
        QByteArray bytes;
        for (UWORD i = 0; i < last.GetLength(); ++i)
            bytes += char(last.GetUBYTE(i));
        return bytes.toHex();
    }

    vxaudiotest::sCoreRig core;
    routingtest::cFakeChannelTypeNames typeNames;
    cUINameColourManager names;
    std::unique_ptr<cAudioSendRecievePointManager> points;
    std::unique_ptr<cChannelManager> channels;
};

class tst_MapperWriteOrder : public QObject
{
    Q_OBJECT

private slots:
    void theLastWriteWinsCorrectedOnce_data()
    {
        QTest::addColumn<QStringList>("written"); // hex tables, each taken by the mapper and the points in turn
        QTest::addColumn<QByteArray>("last");     // hex; taken by the mapper before the tick, by the points after
        QTest::addColumn<QByteArray>("expected");
        // Input 1 left, input 2 right: the right is corrected to input 1 on the next tick.
        QTest::newRow("unpatched after a corrected table") << QStringList { "00010002" } << QByteArray("10001000")
                                                           << QByteArray("10001000");
        QTest::newRow("a paired table after a corrected one") << QStringList { "00010002" } << QByteArray("00050005")
                                                              << QByteArray("00050005");
        QTest::newRow("a table needing its own correction") << QStringList { "00010002" } << QByteArray("00030004")
                                                            << QByteArray("00030003");
        // Two tables reach the points before the tick: the first one's correction is not sent
        // over the third.
        QTest::newRow("two tables before the tick, a third after") << QStringList { "00010002", "00050005" }
                                                                   << QByteArray("10001000") << QByteArray("10001000");
        QTest::newRow("the last of three corrected") << QStringList { "00010002", "10001000" } << QByteArray("01070109")
                                                     << QByteArray("01070107");
    }
    void theLastWriteWinsCorrectedOnce()
    {
        QFETCH(QStringList, written);
        QFETCH(QByteArray, last);
        QFETCH(QByteArray, expected);
        sRig rig;
        vxtest::cReportCapture reports;
        cChannelMapper& mapper = rig.Mapper();
        rig.core.Watch(mapper, kPAFLTable);
        for (const QString& table : written)
            rig.core.Send(mapper, kPAFLTable, Bytes(table.toLatin1()));

        // The last table reaches the mapper; its routing to the points waits in the ring while
        // the point manager's tick runs.
        cVXNetMessage write = vxtest::MakeMessage(mapper.GetHandle(), kPAFLTable, Bytes(last), rig.core.sender.GetHandle());
        {
            cRegistryLocker locker;
            static_cast<cNetObject&>(mapper).EntrypointMessage(write);
            rig.points->ActionTick();
        }
        rig.core.runtime.Drain();
        rig.core.Ticks(3);

        QCOMPARE(rig.PointsTable(), expected);
        QCOMPARE(rig.MapperTable(), expected);
        QCOMPARE(rig.Watched(), expected);
        QVERIFY2(reports.Errors().isEmpty(), qPrintable(reports.Errors().join('\n')));
    }
};

VX_TEST_CLASS(tst_MapperWriteOrder)

} // namespace tst_mapperwriteorder

#include "tst_mapperwriteorder.moc"
