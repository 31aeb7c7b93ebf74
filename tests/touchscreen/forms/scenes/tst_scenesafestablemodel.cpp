// The scene safes table model on a real safes object: the rows of inputs (pair links) and mixes
// (main mix modes), cells that do not apply, the column, row and whole-kind writes, the header
// texts, and the received flags that wait for the first complete set and reach the GUI thread.
#include "console/show/scenesafesnetobject.h"
#include "net/core/registryrouter.h"
#include "support/testregistry.h"
#include "touchscreen/forms/scenes/scenesafestablemodel.h"
#include "touchscreen/forms/scenes/scenesafestesthelpers.h"

#include <QSignalSpy>
#include <QTest>
#include <thread>

namespace tst_scenesafestablemodel {

using cModel = cSceneSafesTableModel;
using scenesafestest::cSafesRig;
using scenesafestest::Links;

// Passed to each model as its net object's name, and compared again after a mixer configuration
// change to show that the replacement object keeps it.
constexpr char kNetObjectName[] = "Scene Safes Test Net Object";

// Builds the model on the rig's mapper and surface, which it holds by pointer. Each test declares
// the rig first, so that the model is destroyed before it.
struct sModel
{
    explicit sModel(cSafesRig& rig)
        : mModel(kNetObjectName, rig.mMapper.get(), nullptr, &rig.mSurface)
    {
    }
    // Asks the model on each call instead of keeping a reference, because a mixer configuration
    // change replaces the net object.
    cSceneSafesNetObject& Safes() const { return *mModel.GetNetObject(); }
    QStringList Header(int section, Qt::Orientation orientation) const
    {
        // The first text is the name, the second the "0" or "1" flag where the header has one. An
        // invalid header gives an empty list, so first() may be called only on a section that
        // exists.
        return mModel.headerData(section, orientation).toStringList();
    }
    cModel mModel;
};

// The nine change signals of a model, counted.
struct sSignalCounts
{
    explicit sSignalCounts(cModel& model)
    {
        // The order here fixes the positions in Counts(): input safes are at 0 and DCA safes at 5.
        // Expected lists in the tests depend on it.
        const QList<void (cModel::*)()> signalList = { &cModel::InputSafeChanged,  &cModel::FXSafeChanged,
                                                       &cModel::FXReturnSafeChanged, &cModel::FXSendSafeChanged,
                                                       &cModel::MixSafeChanged,    &cModel::DCASafeChanged,
                                                       &cModel::OtherSafeChanged,  &cModel::SoftkeySafeChanged,
                                                       &cModel::MIDIStripSafeChanged };
        for (auto signal : signalList)
            mSpies.push_back(std::make_unique<QSignalSpy>(&model, signal));
    }
    // Totals since construction, never reset: a later check has to include the signals counted by
    // an earlier one.
    QList<int> Counts() const
    {
        QList<int> counts;
        for (const auto& spy : mSpies)
            counts << int(spy->count());
        return counts;
    }
    std::vector<std::unique_ptr<QSignalSpy>> mSpies;
};

class tst_SceneSafesTableModel : public QObject
{
    Q_OBJECT

private slots:
    void inputRowsFollowThePairLinks()
    {
        cSafesRig rig;
        sModel model(rig);
        QCOMPARE(model.mModel.rowCount(), 48);
        QCOMPARE(model.mModel.columnCount(), 14);
        QCOMPARE(model.Header(47, Qt::Vertical).first(), QStringLiteral("Input 48"));

        // With all pairs linked, row n stands for channels 2n and 2n + 1 counted from zero. Row 1
        // therefore starts at channel 2, which the header shows as "Input 3".
        rig.Configure(scenesafestest::DefaultConfiguration(), Links(true));
        model.mModel.InputConfigurationChanged();
        QCOMPARE(model.mModel.rowCount(), 24);
        QCOMPARE(model.Header(1, Qt::Vertical).first(), QStringLiteral("Input 3"));

        // A Trim write to linked row 0 sets both channels and informs both parameters.
        vxtest::cRecordingProbe* probe = nullptr;
        {
            // The inner scope ends the registry lock before any message is posted or drained.
            cRegistryLocker locker;
            probe = new vxtest::cRecordingProbe("Scene Safes Trim Probe", 1);
        }
        for (UWORD method : { UWORD(0x1000), UWORD(0x1001) })
            rig.mRuntime.Post(vxtest::MakeSubscription(model.Safes().GetHandle(), M_OBJECT_ADD_TO_INFORM_LIST, 0,
                                                       probe->GetHandle(), method, method));
        rig.Drain();
        // Created after the link change, so that only the Trim write is counted. Two channels
        // change, but they share one row, hence a single dataChanged.
        QSignalSpy changed(&model.mModel, &cModel::dataChanged);
        QVERIFY(model.mModel.setData(model.mModel.index(0, cModel::kTrimColumn), true));
        QCOMPARE(changed.count(), 1);
        QVERIFY(model.Safes().GetInputSafe(1, 0) && model.Safes().GetInputSafe(1, 1));
        // The flags could be read back right after setData; the informs are messages and reach the
        // probe only when the runtime is drained.
        rig.Drain();
        QCOMPARE(probe->Count(0x1000), 1);
        QCOMPARE(probe->Count(0x1001), 1);
        QCOMPARE(model.mModel.data(model.mModel.index(0, cModel::kTrimColumn)), QVariant(true));
        // Held for the deletion of the probe. Being the last local declared, the lock is released
        // before the model and the rig are destroyed.
        cRegistryLocker locker;
        delete probe;
    }

    void preampCellsGoThroughTheSource()
    {
        cSafesRig rig;
        sModel model(rig);
        // Input 0 is fed by stage-box input 5; input 2 by a surface input without a preamp.
        QVERIFY(model.mModel.setData(model.mModel.index(0, cModel::kPreampColumn), true));
        // The preamp flag is kept by source, not by channel: writing row 0 sets flag 5.
        QVERIFY(model.Safes().GetPreampSafe(5));
        // An invalid value means that the cell does not apply, which is different from false, a
        // safe that is off. The Trim cell of the same row gives false.
        QVERIFY(!model.mModel.data(model.mModel.index(2, cModel::kPreampColumn)).isValid());
        QCOMPARE(model.mModel.data(model.mModel.index(2, cModel::kTrimColumn)), QVariant(false));
    }

    void mixRowsFollowTheMainMode_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("mainRows");
        QTest::newRow("none") << 0 << 0;
        QTest::newRow("LR") << 1 << 1;
        QTest::newRow("LR+Msum") << 2 << 2;
        QTest::newRow("LR+M") << 3 << 2;
        QTest::newRow("LCR") << 4 << 2;
    }
    void mixRowsFollowTheMainMode()
    {
        QFETCH(int, mode);
        QFETCH(int, mainRows);
        sMixerConfigurationSettings configuration = scenesafestest::DefaultConfiguration();
        configuration.mMainMixMode = UBYTE(mode);
        cSafesRig rig(2, configuration);
        sModel model(rig);
        model.mModel.SetSafeType(cModel::MIX_SAFE_TYPE);
        // 1 mono group, 1 stereo group, 2 mono auxes, 1 stereo aux, the mains, 1 mono and 1 stereo matrix.
        QCOMPARE(model.mModel.rowCount(), 7 + mainRows);
        QCOMPARE(model.mModel.columnCount(), 13);
        // One mono group, one stereo group, two mono auxes and one stereo aux come first: 1 + 1 +
        // 2 + 1 = 5. The two matrices follow the mains, so with "LR" the first matrix is in row 6,
        // and with "none" it is in row 5 itself.
        const int firstMain = 5;
        if (mainRows >= 1) {
            QVERIFY(model.Header(firstMain, Qt::Vertical).first().endsWith(QLatin1String(" 1")));
            QVERIFY(model.mModel.data(model.mModel.index(firstMain, cModel::kMixPanColumn)).isValid());
        }
        // The second main takes number 3, not 2, because the first one occupies two mixes. It has
        // no pan cell.
        if (mainRows == 2) {
            QVERIFY(model.Header(firstMain + 1, Qt::Vertical).first().endsWith(QLatin1String(" 3")));
            QVERIFY(!model.mModel.data(model.mModel.index(firstMain + 1, cModel::kMixPanColumn)).isValid());
        }
        QVERIFY(model.Header(firstMain + mainRows, Qt::Vertical).first().contains(QLatin1String("Matrix")));
    }

    void panCellsThatDoNotApplyAreLeftAlone()
    {
        cSafesRig rig;
        sModel model(rig);
        model.mModel.SetSafeType(cModel::MIX_SAFE_TYPE);
        // Rows: mono group (mix 0), stereo group (1), mono auxes (3, 4), stereo aux (5), mains (7, 9),
        // mono matrix (11), stereo matrix (12).
        const int monoAux = 2, monoMatrix = 7;
        // Row and mix numbers drift apart because a stereo mix takes two numbers: the stereo group
        // covers mixes 1 and 2, so row 2 is mix 3. By row 7 the mix number is 11.
        for (int row : { monoAux, monoMatrix }) {
            const QModelIndex pan = model.mModel.index(row, cModel::kMixPanColumn);
            QVERIFY(!pan.data().isValid());
            QVERIFY(!model.mModel.setData(pan, true));
        }
        model.mModel.HorizontalHeaderClicked(cModel::kMixPanColumn);
        QVERIFY(model.Safes().GetMixSafe(cModel::kMixPanColumn, 0));
        QVERIFY(model.Safes().GetMixSafe(cModel::kMixPanColumn, 5));
        // Read from the net object, not the table: a skipped flag has to stay clear there, and an
        // invalid cell would hide one that was set.
        QVERIFY(!model.Safes().GetMixSafe(cModel::kMixPanColumn, 3));
        QVERIFY(!model.Safes().GetMixSafe(cModel::kMixPanColumn, 11));
        model.mModel.VerticalHeaderClicked(monoAux);
        QVERIFY(model.Safes().GetMixSafe(cModel::kTrimColumn, 3));
        QVERIFY(!model.Safes().GetMixSafe(cModel::kMixPanColumn, 3));
    }

    void columnTogglesFollowTheirReference()
    {
        cSafesRig rig;
        sModel model(rig);
        model.mModel.SetSafeType(cModel::DCA_SAFE_TYPE);
        model.Safes().SetDCASafe(1, 0, true);
        model.Safes().SetDCASafe(1, 9, true);
        // Only DCAs 0 and 9 are set, yet the click clears the whole column. Soft keys differ:
        // there, a partly set column is filled first.
        model.mModel.HorizontalHeaderClicked(1);
        for (UBYTE dca = 0; dca < 16; ++dca)
            QVERIFY(!model.Safes().GetDCASafe(1, dca));
        QCOMPARE(model.Header(1, Qt::Horizontal), QStringList({ "Level", "0" }));
        model.mModel.HorizontalHeaderClicked(1);
        QCOMPARE(model.Header(1, Qt::Horizontal), QStringList({ "Level", "1" }));
        // Only the Level column has been written, and that is enough for the row header to show
        // "1".
        QCOMPARE(model.Header(15, Qt::Vertical), QStringList({ "DCA 16", "1" }));

        // Soft keys: all set unless all are set (10 keys on the two-bank console).
        model.mModel.SetSafeType(cModel::SOFTKEY_SAFE_TYPE);
        QCOMPARE(model.mModel.rowCount(), 10);
        model.Safes().SetSoftkeySafe(3, true);
        model.mModel.HorizontalHeaderClicked(0);
        for (UBYTE key = 0; key < 10; ++key)
            QVERIFY(model.Safes().GetSoftkeySafe(key));
        model.mModel.HorizontalHeaderClicked(0);
        QVERIFY(!model.mModel.IsAnySafeOfTypeSet(cModel::SOFTKEY_SAFE_TYPE));
        QCOMPARE(model.Header(0, Qt::Vertical), QStringList({ "Soft 1", "0" }));
    }

    void wholeKindWrites()
    {
        cSafesRig rig;
        sModel model(rig);
        vxtest::cReportCapture reports;
        model.mModel.SetAllOfSafeType(9, true);
        QCOMPARE(reports.CountErrors(QStringLiteral("Unknown Safe Type 9")), 1);
        // The rejected kind must not have written to any of the real ones.
        for (int kind = 0; kind < cModel::kNumberOfSafeTypes; ++kind)
            QVERIFY(!model.mModel.IsAnySafeOfTypeSet(kind));

        // FX sends: the five configured sends, no further item.
        model.mModel.SetAllOfSafeType(cModel::FX_SEND_SAFE_TYPE, true);
        QVERIFY(model.Safes().GetFXSendSafe(4, 4));
        QVERIFY(!model.mModel.IsAnySafeOfTypeSet(cModel::MIX_SAFE_TYPE));

        model.mModel.SetAllSafes(true);
        for (int kind = 0; kind < cModel::kNumberOfSafeTypes; ++kind)
            QVERIFY2(model.mModel.IsAnySafeOfTypeSet(kind), qPrintable(QString::number(kind)));
        model.mModel.SetSafeType(cModel::INPUT_SAFE_TYPE);
        QVERIFY(model.mModel.IsFirstSafeOfCurrentTypeSet());
        model.mModel.SetAllOfCurrentSafeType(false);
        QVERIFY(!model.mModel.IsAnySafeOfTypeSet(cModel::INPUT_SAFE_TYPE));
        QVERIFY(model.mModel.IsAnySafeOfTypeSet(cModel::DCA_SAFE_TYPE));

        // No table for the others.
        model.mModel.SetSafeType(cModel::OTHER_SAFE_TYPE);
        // Without rows, index(0, 0) is invalid and setData has to refuse it. The kind still has
        // flags, as the check after SetAllSafes shows.
        QCOMPARE(model.mModel.rowCount(), 0);
        QVERIFY(!model.mModel.setData(model.mModel.index(0, 0), true));
        QVERIFY(!model.mModel.headerData(0, Qt::Horizontal).isValid());
    }

    void receivedFlagsWaitForTheCompleteSet()
    {
        cSafesRig rig;
        sModel model(rig);
        sSignalCounts counts(model.mModel);
        cSceneSafesNetObject::cListener* listener = &model.mModel;
        // The pump calls from its own thread.
        auto onPump = [](const std::function<void()>& call) { std::thread(call).join(); };
        // The thread is joined before the checks, so the listener call has ended and only events
        // queued for the GUI thread can be outstanding.
        onPump([&] { listener->InputSafeReceived(1, 0, true); });
        QCoreApplication::processEvents();
        // Processing events brings no signal here: a single flag is held back until the complete
        // set has arrived.
        QCOMPARE(counts.Counts(), QList<int>(9, 0));

        onPump([&] { listener->AllSafesReceived(); });
        QCOMPARE(counts.Counts(), QList<int>(9, 0)); // not on the pump's thread
        QCoreApplication::processEvents();
        // Each kind signals exactly once for the whole set; the input flag received early adds no
        // second signal.
        QCOMPARE(counts.Counts(), QList<int>(9, 1));

        // A kind not shown still signals; a shown cell refreshes.
        QSignalSpy changed(&model.mModel, &cModel::dataChanged);
        onPump([&] {
            listener->DCASafeReceived(0, 3, true);
            listener->InputSafeReceived(2, 5, true);
        });
        QCoreApplication::processEvents();
        // Once the set is complete, each flag signals its own kind: positions 0 (input) and 5
        // (DCA) go from 1 to 2.
        QCOMPARE(counts.Counts(), QList<int>({ 2, 1, 1, 1, 1, 2, 1, 1, 1 }));
        QCOMPARE(changed.count(), 1);
        // The listener gets column 2 before channel 5, while index() takes the row first. The
        // inputs are unlinked, so channel 5 is row 5.
        QCOMPARE(changed.first().at(0).value<QModelIndex>(), model.mModel.index(5, 2));
    }

    void mixerConfigurationChangeReplacesTheNetObject()
    {
        cSafesRig rig;
        sModel model(rig);
        model.mModel.SetSourceObject("Scene safe manager", false);
        model.mModel.SetSafeType(cModel::FX_SEND_SAFE_TYPE);
        QCOMPARE(model.mModel.rowCount(), 5);
        sMixerConfigurationSettings configuration = scenesafestest::DefaultConfiguration();
        configuration.mNumberOfStereoFXSends = 1;
        rig.Configure(configuration, Links(false));
        // The new object starts clear and fills from the manager again.
        model.Safes().SetDCASafe(0, 7, true);
        // The flag set just before marks the old object. Finding it clear afterwards shows that
        // Safes() now returns a new one.
        model.mModel.MixerConfigurationChanged();
        QVERIFY(!model.Safes().GetDCASafe(0, 7));
        QCOMPARE(QByteArray(model.mModel.GetNetObject()->GetObjectName()), QByteArray(kNetObjectName));
        // The rows drop from 5 to 3 with one stereo send left, so two other sends come before it.
        // Row 2 is then the first stereo send, and its name ends in " 1".
        QCOMPARE(model.mModel.rowCount(), 3);
        QCOMPARE(model.Header(2, Qt::Vertical).first().endsWith(QLatin1String(" 1")), true);
    }
};

VX_TEST_CLASS(tst_SceneSafesTableModel)

} // namespace tst_scenesafestablemodel

#include "tst_scenesafestablemodel.moc"
