// The channel mapper's name and parameter numbers live in one place
// (net/records/channelmapperparameters.h) and every other part names them from there. Here the
// declared parameters are held against the mapper's own dispatch: each of its tables answers on
// the declared parameter and no other, the blocks follow each other with no gap, and the last
// declared parameter is the mapper's last.
#include "model/channels/channelmapper.h"
#include "net/records/channelmapperparameters.h"
#include "support/testregistry.h"

#include <QTest>
#include <set>

namespace tst_channelmapperparameters {

using p = sChannelMapperParameters;

class tst_channelmapperparameters : public QObject
{
    Q_OBJECT

private slots:
    void everyTableAnswersOnItsDeclaredParameter()
    {
        std::set<UWORD> declared { p::P_INPUT_CHANNELS, p::P_LOCAL_OUTPUTS,  p::P_INPUT_INSERT_RETURNS,
                                   p::P_REMOTE_OUTPUTS, p::P_IO_PORT_OUTPUTS, p::P_EFFECT_INPUTS,
                                   p::P_WEDGE_INPUT,    p::P_IEM_INPUTS };
        for (UWORD type = 0; type < p::kNumberOfMixTables; ++type) {
            declared.insert(UWORD(p::P_MIX_EXTERNAL_INPUTS + type));
            declared.insert(UWORD(p::P_MIX_INSERT_RETURNS + type));
        }
        std::set<UWORD> answered;
        for (int table = 0; table < kNumberOfMapperTables; ++table) {
            const UWORD parameter = cChannelMapper::TableParameter(eMapperTable(table));
            QCOMPARE(int(cChannelMapper::ParameterTable(parameter)), table);
            answered.insert(parameter);
        }
        QVERIFY(answered == declared);
        for (UWORD parameter = 0; parameter < cChannelMapper::kNumberOfParameters; ++parameter)
            if (!declared.count(parameter))
                QCOMPARE(int(cChannelMapper::ParameterTable(parameter)), int(kNumberOfMapperTables));
    }

    void theBlocksFollowEachOtherToTheLastParameter()
    {
        QCOMPARE(p::P_SHOWN_SOURCE_BLOCKS + cChannelMapper::kOutputsPerBlock, int(p::P_SHOWN_SOURCE_CHANNELS));
        QCOMPARE(p::P_SHOWN_SOURCE_CHANNELS + cChannelMapper::kOutputsPerBlock, int(p::P_INPUT_CHANNELS));
        QCOMPARE(p::P_MIX_EXTERNAL_INPUTS + kNumberOfMapperMixTypes, int(p::P_MIX_INSERT_RETURNS));
        QCOMPARE(p::P_MIX_INSERT_RETURNS + kNumberOfMapperMixTypes, int(p::P_EFFECT_INPUTS));
        QCOMPARE(p::P_TALKBACK_ASSIGNS + cChannelMapper::kNumberOfMixBuses, int(p::P_CLEAR_TALKBACK));
        QCOMPARE(p::P_SIGNAL_GENERATOR_ASSIGNS + cChannelMapper::kNumberOfMixBuses, int(p::P_MONITOR_FOLLOWS_IEM));
        QCOMPARE(p::P_IEM_INPUTS + 1, int(cChannelMapper::kNumberOfParameters));
    }

    // Numbers a unit and its peers use: they stay what the wire fixes.
    void wireNumbersKeepTheirValues()
    {
        QCOMPARE(int(p::P_INPUT_CHANNELS), 33);
        QCOMPARE(int(p::P_TALKBACK_ASSIGNS), 54);
        QCOMPARE(int(p::P_TALKBACK_STATUS), 77);
        QCOMPARE(int(p::P_SIGNAL_GENERATOR_ASSIGNS), 79);
        QCOMPARE(int(p::P_MONITOR_FOLLOWS_IEM), 99);
        QCOMPARE(QByteArray(p::kObjectName), QByteArray("Channel Mapper"));
    }
};

VX_TEST_CLASS(tst_channelmapperparameters)

} // namespace tst_channelmapperparameters

#include "tst_channelmapperparameters.moc"
