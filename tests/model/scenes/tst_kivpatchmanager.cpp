/*
 * Checks the ordered list of scene object names against names written out by hand, in two ways.
 * The static list builder is called directly with a mixer configuration and an option card name,
 * and its result is checked by index. A manager object is then walked name by name while a fake
 * engine supplies the configuration and card. Order matters as much as content, so most checks are
 * positions or offsets, and the last test ties the two ways together by comparing their lengths.
 */
#include "model/scenes/kivpatchmanager.h"
#include "model/scenes/scenetesthelpers.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"

#include <QStringList>
#include <QTest>
#include <algorithm>

namespace tst_kivpatchmanager {

// Leaves both FX send counts, the third and fourth arguments, at zero, so the buses come from
// groups, auxes and the main alone.
sMixerConfigurationSettings Configuration(UBYTE mg, UBYTE sg, UBYTE ma, UBYTE sa, UBYTE main)
{
    return vxscenetest::MixerConfiguration(mg, sg, 0, 0, ma, sa, main);
}

class tst_KivPatchManager : public QObject
{
    Q_OBJECT
private slots:
    void theObjectListFollowsTheConfiguration()
    {
        const std::vector<std::string> list = cKivPatchManager::BuildObjectList(Configuration(1, 0, 0, 1, 1), {});
        // Names are compared to the last character: a mono channel keeps a trailing space where a
        // stereo one has Left or Right. One mono group, one stereo aux and a stereo main give 1 +
        // 2 + 2 = 5 buses, hence indexes 0 to 4 for the first processing format.
        QCOMPARE(QByteArray::fromStdString(list[0]), QByteArray("Mix Delay, Mono Group Channel 01 "));
        QCOMPARE(QByteArray::fromStdString(list[1]), QByteArray("Mix Delay, Stereo Aux Channel 01 Left"));
        QCOMPARE(QByteArray::fromStdString(list[2]), QByteArray("Mix Delay, Stereo Aux Channel 01 Right"));
        QCOMPARE(QByteArray::fromStdString(list[3]), QByteArray("Mix Delay, Main Channel 01 Left"));
        QCOMPARE(QByteArray::fromStdString(list[4]), QByteArray("Mix Delay, Main Channel 01 Right"));
        QCOMPARE(QByteArray::fromStdString(list.back()), QByteArray("FX Global Tap Tempo"));
        // 7 processing formats and one send format over 5 buses, 32 effect objects, 18 + 10 x 48 +
        // 5 + 4 + 48 + 4 + 32 + 2 general objects.
        QCOMPARE(int(list.size()), 7 * 5 + 5 + 32 + 18 + 480 + 5 + 4 + 48 + 4 + 32 + 2);
        // Offsets count from the first effect object. Four send and return pairs fill 0 to 7, then
        // each of eight units takes three places (manager, left EQ, right EQ): unit 1 has 8 to 10
        // and unit 8 ends at 31, so 32 is the first name after the effects.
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

    void theWalkEqualsTheGoldenList()
    {
        // 1 mono group, 1 stereo group, 1 mono and 1 stereo FX send, 1 mono aux, a stereo main and
        // 1 mono matrix, with an option card.
        vxtest::cTemporaryDataTree tree;
        vxtest::cTestRuntime runtime;
        vxscenetest::cFakeSceneEngine engine;
        engine.mConfiguration = vxscenetest::MixerConfiguration(1, 1, 1, 1, 1, 0, 1, 0, 1);
        engine.mOptionCard = "Option Card";
        QStringList golden;
        // Channels in the order every processing format repeats them, giving 7 x 7 = 49 names. The
        // FX sends are absent here and appear only among the send sources.
        const QStringList mixChannels = {
            "Mono Group Channel 01 ", "Stereo Group Channel 01 Left", "Stereo Group Channel 01 Right",
            "Mono Aux Channel 01 ",   "Main Channel 01 Left",         "Main Channel 01 Right",
            "Mono Matrix Channel 01 ",
        };
        for (const char* processing : { "Mix Delay", "Digital Attenuator", "Parametric EQ", "Graphic EQ", "Compressor",
                                         "SCF Comp", "Insert" }) {
            for (const QString& channel : mixChannels)
                golden << QStringLiteral("%1, %2").arg(QLatin1String(processing), channel);
        }
        // The send sources drop the matrix and gain three FX names, so 7 - 1 + 3 = 9 follow the 49
        // processing names.
        for (const char* send : { "Mono Group 01 ", "Stereo Group 01 Left", "Stereo Group 01 Right", "Mono Aux 01 ",
                                  "Mono FX 01 ", "Stereo FX 01 Left", "Stereo FX 01 Right", "Main 01 Left",
                                  "Main 01 Right" })
            golden << QStringLiteral("Send Source Select, %1").arg(QLatin1String(send));
        golden << "FX Send Mixer 01" << "FX Return Mixer 01" << "FX Send Mixer 02" << "FX Return Mixer 02"
               << "FX Send Mixer 03" << "FX Return Mixer 03" << "FX Send Mixer 04" << "FX Return Mixer 04";
        for (int unit = 1; unit <= 8; ++unit) {
            golden << QStringLiteral("FX Manager %1").arg(unit, 2, 10, QLatin1Char('0'))
                   << QStringLiteral("Parametric EQ, FX Return %1 Left").arg(unit, 2, 10, QLatin1Char('0'))
                   << QStringLiteral("Parametric EQ, FX Return %1 Right").arg(unit, 2, 10, QLatin1Char('0'));
        }
        golden << "Option Card";

        cKivPatchManager manager(cPatchManager::kObjectName, nullptr);
        char name[cPatchManager::kObjectNameSize];
        UBYTE keys[cPatchManager::kMaxKeyBytes];
        UBYTE count = 0;
        QStringList walk;
        // Passing true starts the walk and false continues it; the name is copied out on each
        // round because the next call reuses the buffer.
        for (bool more = manager.GetNextObject(true, name, keys, count); more;
             more = manager.GetNextObject(false, name, keys, count))
            walk << QString::fromLatin1(name);
        QVERIFY(!manager.GetNextObject(false, name, keys, count));
        QCOMPARE(walk.first(), QStringLiteral("Mix Delay, Mono Group Channel 01 "));
        QCOMPARE(walk.mid(0, golden.size()), golden);
        // The 32 effect objects, then the option card and the console-wide table.
        QCOMPARE(walk.mid(golden.size() - 33, 2), QStringList({ "FX Send Mixer 01", "FX Return Mixer 01" }));
        // The golden part holds 49 + 9 + 32 + 1 = 91 names, so the general table starts at index
        // 91. Its size is compared first because a failed QCOMPARE leaves the test, which keeps
        // the fixed indexes below in range.
        const QStringList general = walk.mid(golden.size());
        QCOMPARE(general.size(), 18 + 10 * 48 + 5 + 4 + 48 + 4 + 32 + 2);
        QCOMPARE(general.first(), QStringLiteral("Input Mixer"));
        QCOMPARE(general.at(17), QStringLiteral("Channel Ganging"));
        QCOMPARE(general.at(18), QStringLiteral("Delay, Input Channel 01"));
        QCOMPARE(general.at(18 + 10 * 48 - 1), QStringLiteral("SCF Comp, Input Channel 48"));
        QCOMPARE(general.at(18 + 10 * 48), QStringLiteral("Mix Mixer"));
        QCOMPARE(general.at(general.size() - 3), QStringLiteral("Surface Strip, MIDI 32"));
        QCOMPARE(general.at(general.size() - 2), QStringLiteral("AutoMicMixer"));
        QCOMPARE(walk.last(), QStringLiteral("FX Global Tap Tempo"));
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
        // Starts at a nonzero value so that the zero checked below must have been written by the
        // call.
        UBYTE count = 9;
        QVERIFY(manager.GetNextObject(true, name, keys, count));
        QCOMPARE(count, UBYTE(0));
        QCOMPARE(QByteArray(name), QByteArray("Mix Delay, Mono Group Channel 01 "));
        int names = 1;
        while (manager.GetNextObject(false, name, keys, count))
            ++names;
        // The call that ended the loop returned false and left the buffer alone, so it still holds
        // the last name.
        QCOMPARE(QByteArray(name), QByteArray("FX Global Tap Tempo"));
        QVERIFY(!manager.GetNextObject(false, name, keys, count));
        // The count began at 1 for the name fetched before the loop; the empty card name matches
        // an engine with no option card set.
        QCOMPARE(names, int(cKivPatchManager::BuildObjectList(engine.mConfiguration, {}).size()));
    }
};

VX_TEST_CLASS(tst_KivPatchManager)

} // namespace tst_kivpatchmanager

#include "tst_kivpatchmanager.moc"
