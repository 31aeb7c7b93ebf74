#include "model/scenes/kivpatchmanager.h"
#include "model/scenes/scenetesthelpers.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"

#include <QTest>
#include <algorithm>

namespace tst_kivpatchmanager {

sMixerConfigurationSettings Configuration(UBYTE mg, UBYTE sg, UBYTE ma, UBYTE sa, UBYTE main)
{
    return vxscenetest::MixerConfiguration(mg, sg, 0, 0, ma, sa, main);
}

class TestKivPatchManager : public QObject
{
    Q_OBJECT
private slots:
    void theObjectListFollowsTheConfiguration()
    {
        const std::vector<std::string> list = cKivPatchManager::BuildObjectList(Configuration(1, 0, 0, 1, 1), {});
        QCOMPARE(QByteArray::fromStdString(list[0]), QByteArray("Mix Delay, Mono Group Channel 01 "));
        QCOMPARE(QByteArray::fromStdString(list[1]), QByteArray("Mix Delay, Stereo Aux Channel 01 Left"));
        QCOMPARE(QByteArray::fromStdString(list[2]), QByteArray("Mix Delay, Stereo Aux Channel 01 Right"));
        QCOMPARE(QByteArray::fromStdString(list[3]), QByteArray("Mix Delay, Main Channel 01 Left"));
        QCOMPARE(QByteArray::fromStdString(list[4]), QByteArray("Mix Delay, Main Channel 01 Right"));
        QCOMPARE(QByteArray::fromStdString(list.back()), QByteArray("FX Global Tap Tempo"));
        // 7 processing formats and one send format over 5 buses, 32 effect objects, 18 + 10 x 48 +
        // 5 + 4 + 48 + 4 + 32 + 2 general objects.
        QCOMPARE(int(list.size()), 7 * 5 + 5 + 32 + 18 + 480 + 5 + 4 + 48 + 4 + 32 + 2);
        const auto fx = std::find(list.begin(), list.end(), "FX Send Mixer 01");
        QCOMPARE(QByteArray::fromStdString(*(fx + 1)), QByteArray("FX Return Mixer 01"));
        QCOMPARE(QByteArray::fromStdString(*(fx + 8)), QByteArray("FX Manager 01"));
        QCOMPARE(QByteArray::fromStdString(*(fx + 10)), QByteArray("Parametric EQ, FX Return 01 Right"));
        // Without an option card the effects are followed by the general table.
        QCOMPARE(QByteArray::fromStdString(*(fx + 32)), QByteArray("Input Mixer"));

        // A main mode with more than two main channels numbers the third 03, without a side.
        const std::vector<std::string> lcr = cKivPatchManager::BuildObjectList(Configuration(0, 0, 0, 0, 4), "Card");
        QCOMPARE(QByteArray::fromStdString(lcr[2]), QByteArray("Mix Delay, Main Channel 03 "));
        QVERIFY(std::find(lcr.begin(), lcr.end(), "Card") != lcr.end());
    }

    void theWalkRestartsWithTheEngineConfiguration()
    {
        vxtest::cTemporaryDataTree tree;
        vxtest::cTestRuntime runtime;
        vxscenetest::cFakeSceneEngine engine;
        engine.mConfiguration = Configuration(2, 0, 0, 0, 0);
        cKivPatchManager manager(cPatchManager::kObjectName, nullptr);
        char name[cPatchManager::kObjectNameSize];
        UBYTE keys[cPatchManager::kMaxKeyBytes];
        UBYTE count = 9;
        QVERIFY(manager.GetNextObject(true, name, keys, count));
        QCOMPARE(count, UBYTE(0));
        QCOMPARE(QByteArray(name), QByteArray("Mix Delay, Mono Group Channel 01 "));
        int names = 1;
        while (manager.GetNextObject(false, name, keys, count))
            ++names;
        QCOMPARE(QByteArray(name), QByteArray("FX Global Tap Tempo"));
        QVERIFY(!manager.GetNextObject(false, name, keys, count));
        QCOMPARE(names, int(cKivPatchManager::BuildObjectList(engine.mConfiguration, {}).size()));
    }
};

VX_TEST_CLASS(TestKivPatchManager)

} // namespace tst_kivpatchmanager

#include "tst_kivpatchmanager.moc"
