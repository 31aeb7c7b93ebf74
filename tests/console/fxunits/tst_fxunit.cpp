/*
 * Checks how the FX units of a rack patch themselves, address their parameters, follow their FX
 * manager and read their type from library rows. Most tests build a fixture whose rack works on
 * the fixture's patch points, then change the patch or send a message from a stub object. Messages
 * are queued, so the runtime must be drained before the unit, the patch or the values held by the
 * stubs are read. Unit numbers and parameter slots count from 0 while object names count from 1,
 * so unit 2 belongs to "FX Manager 03".
 */
#include "console/channels/channeltesthelpers.h"
#include "console/fxunits/fxrack.h"
#include "console/fxunits/fxunit.h"
#include "model/fx/fxprogramdefine.h"
#include "net/core/registryrouter.h"
#include "net/core/systembuilder.h"
#include "support/fakemodelobject.h"
#include "support/testregistry.h"

#include <QSignalSpy>
#include <QTest>

namespace tst_fxunit {

using channeltest::Pair;

// Splits a value into two bytes, high byte first, as the program type message carries it: 0x0123
// becomes 01, 23.
std::vector<UBYTE> Word(UWORD value)
{
    return { static_cast<UBYTE>(value >> 8), static_cast<UBYTE>(value & 0xFF) };
}

// The rack on the channel fixture with the stubs of unit 3's FX manager and the channel types.
struct sRackFixture : channeltest::sChannelFixture
{
    // The points belong to the base fixture and so exist before the rack is made. The drain
    // handles what making the units has queued, so that a test starts from a settled patch.
    sRackFixture()
    {
        mRack = std::make_unique<cFXRack>(&mPoints);
        mRuntime.Drain();
    }
    // The rack goes before the stubs its units may be linked to, and all three go before the base
    // fixture with its points and runtime.
    ~sRackFixture()
    {
        mRack.reset();
        mManager.reset();
        mTypes.reset();
    }
    // Called before the unit is linked, so that the link finds objects that answer. A test that
    // only counts links or looks at the patch does without the stubs.
    void MakeStubs()
    {
        mManager = std::make_unique<vxtest::cFakeModelObject>("FX Manager 03", 0x62);
        mTypes = std::make_unique<vxtest::cFakeModelObject>("FX Channels Types Name", 24);
        // The type starts as a full two-byte value, because the unit ignores a type message of one
        // byte.
        mManager->SetValue(0x1000, Word(0));
    }
    cFXUnit* Unit(UBYTE n) const { return mRack->GetFXUnit(n); }
    // Gives -1 when nothing was ever stored, which keeps a flag that was never told apart from a
    // flag told as 0. MakeStubs() must have run, since the pointer is null until then.
    int TypesValue(UWORD method) const
    {
        const std::vector<UBYTE> value = mTypes->Value(method);
        return value.empty() ? -1 : value[0];
    }

    std::unique_ptr<vxtest::cFakeModelObject> mManager;
    std::unique_ptr<vxtest::cFakeModelObject> mTypes;
    std::unique_ptr<cFXRack> mRack;
};

class tst_FXUnit : public QObject
{
    Q_OBJECT
private slots:
    void rackMakesNamedUnitsWithTheirPoints()
    {
        sRackFixture f;
        cFXUnit* unit = f.Unit(3);
        QVERIFY(unit);
        QCOMPARE(int(unit->GetUnitNumber()), 3);
        QCOMPARE(QByteArray(unit->GetObjectName()), QByteArray("FX Unit 04"));
        QCOMPARE(unit->GetRecievePoints().size(), 4);
        QCOMPARE(unit->GetSendPoints().size(), 8);
        // Each unit has eight outputs, so output 7 of unit 3 is source 3 * 8 + 7 = 31.
        QCOMPARE(int(unit->GetAudioSendPoint(7)->GetSourceNumber()), 31);
        // Outputs 0 and 1 feed the FX return by themselves.
        QCOMPARE(f.SourceOf(TARGET_FX_RETURN_INPUTS, 6), Pair(SOURCE_FX_UNIT_OUTPUTS, 24));
        // Unit 3 starts at source 3 * 8 = 24 and at return input 3 * 2 = 6, so its second output,
        // 25, goes to input 7.
        QCOMPARE(f.SourceOf(TARGET_FX_RETURN_INPUTS, 7), Pair(SOURCE_FX_UNIT_OUTPUTS, 25));
        QVERIFY(unit->IsFXReturnShort());

        vxtest::cReportCapture reports;
        // These indices are one past the last of 8 outputs, 4 inputs and 8 units; each gives null.
        QCOMPARE(unit->GetAudioSendPoint(8), nullptr);
        QCOMPARE(unit->GetAudioRecievePoint(4), nullptr);
        QCOMPARE(f.mRack->GetFXUnit(8), nullptr);
        QVERIFY(reports.HasError("GecAudioSendPoint(FXOutputNumber:8) out of range"));
        QVERIFY(reports.HasError("GetAudioRecievePoint(FXInputNumber:4) out of range"));
    }

    void parameterAddressingWithAndWithoutPrefix()
    {
        sRackFixture f;
        // The count is not assumed to start at 0, so only differences between two readings are
        // compared.
        const auto added = [] { return GetSystemBuilder()->GetAddedCount(); };
        int before = added();
        // Five links a unit: type and name from the manager, the three flags to the channel types.
        f.mRack->LinkUnits("");
        QCOMPARE(added() - before, 8 * 5);
        cFXUnit* unit = f.Unit(2);
        QCOMPARE(unit->GetParameterObjectName(5), QByteArray("FX Manager 03"));
        QCOMPARE(unit->GetParameterObjectName(40), QByteArray("FX Manager 03"));
        // Without a prefix the slot number is part of the method. Slot 5 has its value at 0x1007
        // and its range 0x30 (48) higher; 48 is also the slot refused further down.
        QCOMPARE(int(unit->GetParameterMethod(5)), 0x1007);
        QCOMPARE(int(unit->GetParameterRangeMethod(5)), 0x1037);
        QCOMPARE(unit->GetIntermediate(5), nullptr);

        sRackFixture g;
        vxtest::cReportCapture reports;
        g.mRack->LinkUnits("Console-A/");
        unit = g.Unit(2);
        QVERIFY(unit->UsesIntermediates());
        QVERIFY(g.Unit(7)->UsesIntermediates());
        // Taken again after linking, which adds links of its own, so that the difference shows
        // only those of the intermediate.
        before = added();
        // Asking for the name is what makes the intermediate and its links. Unit 2 and slot 5
        // appear as 03 and 06, and the prefix is not part of the name returned.
        QCOMPARE(unit->GetParameterObjectName(5), QByteArray("FX 03 Continuous Control Intermediate 06"));
        cFXUnit::cFXCCIntermediate* intermediate = unit->GetIntermediate(5);
        QVERIFY(intermediate);
        // Range and value linked once, on the first request.
        QCOMPARE(added() - before, 2);
        QCOMPARE(unit->GetParameterObjectName(5), QByteArray("FX 03 Continuous Control Intermediate 06"));
        QCOMPARE(unit->GetIntermediate(5), intermediate);
        QCOMPARE(added() - before, 2);
        // The slot is now told by the object name, so the method no longer contains it: 0x1000
        // instead of 0x1007.
        QCOMPARE(int(unit->GetParameterMethod(5)), 0x1000);
        QCOMPARE(int(unit->GetParameterRangeMethod(5)), 0x1002);
        // Bad slots and over-long prefixes are refused.
        QVERIFY(unit->GetParameterObjectName(48).isEmpty());
        QVERIFY(reports.HasError("FX parameter slot 48 out of range"));
        // A rack without points is enough here, as only the prefix is tested. The 10 characters
        // used above were accepted; these 17 leave the unit without intermediates.
        cFXRack other(nullptr);
        other.LinkUnits("A-prefix-of-17-ch");
        QVERIFY(!other.GetFXUnit(0)->UsesIntermediates());
        QVERIFY(reports.HasError("prefix of 17 characters refused"));
    }

    void linksFollowTheManagerAndInformTheChannelTypes()
    {
        sRackFixture f;
        f.MakeStubs();
        // Set before the link is made, so the name arrives with the link's first answer; its
        // trailing blanks are cut.
        f.mManager->SetValue(0x1001, { 'H', 'a', 'l', 'l', ' ', ' ', 0 });
        f.Unit(2)->LinkToFXManager("");
        f.mRuntime.Drain();
        cFXUnit* unit = f.Unit(2);
        QCOMPARE(unit->GetProgramName(), QStringLiteral("Hall"));
        // The return of unit 2 is short: the channel types object reads 1 at 0x1000 + 2.
        QCOMPARE(f.TypesValue(0x1002), 1);
        // The three flags lie eight methods apart, one for each unit: 0x1000, 0x1008 and 0x1010,
        // plus 2 for this unit. Reading 0 and not -1 proves that the flags were sent.
        QCOMPARE(f.TypesValue(0x100A), 0);
        QCOMPARE(f.TypesValue(0x1012), 0);

        // The spies are made after the link has settled, so the first type received is not
        // counted.
        QSignalSpy dsp(unit, &cFXUnit::IFXDSPProgTypeChanged);
        QSignalSpy effect(unit, &cFXUnit::EFXUnitTypeChanged);
        f.mManager->Send(0x1000, Word(IFX_HALL));
        f.mRuntime.Drain();
        QCOMPARE(unit->GetProgramType(), ULONG(IFX_HALL));
        QCOMPARE(dsp.count(), 1);
        QCOMPARE(effect.count(), 1);
        // Another program of the same effect: the program type signal alone; the same type: nothing.
        f.mManager->Send(0x1000, Word(IFX_ROOM));
        f.mRuntime.Drain();
        QCOMPARE(dsp.count(), 2);
        QCOMPARE(effect.count(), 1);
        f.mManager->Send(0x1000, Word(IFX_ROOM));
        f.mRuntime.Drain();
        QCOMPARE(dsp.count(), 2);
        // A one-byte type is ignored with a report.
        vxtest::cReportCapture reports;
        f.mManager->Send(0x1000, { 3 });
        f.mRuntime.Drain();
        QCOMPARE(unit->GetProgramType(), ULONG(IFX_ROOM));
        QVERIFY(reports.HasError("program type message of 1 bytes ignored"));

        // Names: cut to the manager's 18 characters and sent in its 19-byte field with the
        // terminator; surrounding blanks change nothing.
        QSignalSpy names(unit, &cFXUnit::ProgramNameChanged);
        unit->SetProgramName(QStringLiteral("A name of twenty-five chs"));
        f.mRuntime.Drain();
        QCOMPARE(unit->GetProgramName(), QStringLiteral("A name of twenty-f"));
        const std::vector<UBYTE> sent = f.mManager->Value(0x1001);
        QCOMPARE(int(sent.size()), 19);
        QCOMPARE(int(sent.back()), 0);
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(sent.data())), QByteArray("A name of twenty-f"));
        unit->SetProgramName(QStringLiteral("Hall"));
        // The blanks are cut and the byte after the terminator is ignored, which leaves the name
        // already held. The two signals counted below are those of the shortened name and of
        // "Hall".
        f.mManager->Send(0x1001, { ' ', 'H', 'a', 'l', 'l', ' ', 0, 'x' });
        f.mRuntime.Drain();
        QCOMPARE(names.count(), 2);
        QCOMPARE(unit->GetProgramName(), QStringLiteral("Hall"));
    }

    // The unit's patch flags are derived from the patch: a write of another byte than the one
    // held is told the held flag. A byte of 2 reads as on (not refused), so on a short return it
    // is the flag held and tells nobody; on the send, which is not short, its writer hears 0.
    void aFlagOfTwoReadsAsOn()
    {
        sRackFixture f;
        f.MakeStubs();
        f.Unit(2)->LinkToFXManager("");
        f.mRuntime.Drain();
        cFXUnit* unit = f.Unit(2);
        // The two flags must differ, as the test rests on it: a byte of 2 equals the return flag
        // held but not the send flag held.
        QVERIFY(unit->IsFXReturnShort() && !unit->IsFXSendShort());
        vxtest::cRecordingProbe writer("Flag Writer", 1);
        for (UWORD method : { 0x1002, 0x1003 })
            f.mRuntime.Subscribe(*unit, method, writer, method, 1);
        // Both records are emptied after subscribing, so that the counts below belong to the two
        // posts alone.
        writer.Clear();
        f.mTypes->Clear();
        vxtest::cReportCapture reports;
        for (UWORD method : { 0x1002, 0x1003 })
            f.mRuntime.Post(vxtest::MakeMessage(unit->GetHandle(), method, { 2 }, writer.GetHandle()));
        f.mRuntime.Drain();
        QCOMPARE(reports.CountErrors(QStringLiteral("dropped")), 0);
        QCOMPARE(writer.Count(0x1002), 0);
        QCOMPARE(writer.Count(0x1003), 1);
        QCOMPARE(int(writer.ReceivedWithMethod(0x1003).front().GetUBYTE(0)), 0);
        // The flags derived from the patch did not change, so the channel types have nothing to
        // hear.
        QVERIFY(f.mTypes->Received().empty());
    }

    void fxSendExpandedTypeUnpatchesTheReturn()
    {
        sRackFixture f;
        f.MakeStubs();
        f.Unit(2)->LinkToFXManager("");
        f.mRuntime.Drain();
        cFXUnit* unit = f.Unit(2);
        // Each unit has four inputs, so the first input of unit 2 is 2 * 4 = 8.
        f.mPoints.Assign(TARGET_FX_UNIT_INPUTS, 8, SOURCE_FX_SENDS, 0);
        f.mRuntime.Drain();
        QVERIFY(unit->IsFXSendShort());
        QCOMPARE(f.TypesValue(0x100A), 1);

        f.mManager->Send(0x1000, Word(IFX_SPKR_MATRIX));
        f.mRuntime.Drain();
        QVERIFY(unit->HasExpandedIO());
        // The return inputs of unit 2 start at 2 * 2 = 4. The new program mutes the return
        // although nothing in the test touched that patch point.
        QCOMPARE(f.SourceOf(TARGET_FX_RETURN_INPUTS, 4), Pair(SOURCE_MUTED_CHANNEL, 0));
        QVERIFY(!unit->IsFXReturnShort());
        QVERIFY(unit->IsFXSendShort());
        QCOMPARE(f.TypesValue(0x1002), 0);
        // The unit still calls its send short, but with expanded inputs and outputs the channel
        // types are told 0, so the two answers differ on purpose here.
        QCOMPARE(f.TypesValue(0x100A), 0);
    }

    void monoInsertSendInsertsTheUnit()
    {
        sRackFixture f;
        cFXUnit* unit = f.Unit(0);
        cChannel* input = f.Channel(STRIP_INPUT, 4);
        QVERIFY(input && !input->IsStereo());
        // This single assignment sets off the rest: the mono send also feeds input 1, and output 0
        // goes back to the insert return of the same channel.
        f.mPoints.Assign(TARGET_FX_UNIT_INPUTS, 0, SOURCE_INPUT_INSERT_SENDS, 4);
        f.mRuntime.Drain();
        QCOMPARE(f.SourceOf(TARGET_FX_UNIT_INPUTS, 0), Pair(SOURCE_INPUT_INSERT_SENDS, 4));
        QCOMPARE(f.SourceOf(TARGET_FX_UNIT_INPUTS, 1), Pair(SOURCE_INPUT_INSERT_SENDS, 4));
        QCOMPARE(f.SourceOf(TARGET_INPUT_INSERT_RETURNS, 4), Pair(SOURCE_FX_UNIT_OUTPUTS, 0));
        QVERIFY(unit->IsInserted());
        // The return is used elsewhere now: the FX return goes.
        QCOMPARE(f.SourceOf(TARGET_FX_RETURN_INPUTS, 0), Pair(SOURCE_MUTED_CHANNEL, 0));
        // Unassigning all leaves the unit free and it returns to its FX return.
        cFXUnit::tTasks tasks = unit->CreateUnassignAllTasks();
        // One task for each point of the unit: 4 inputs and 8 outputs. Nothing changes until the
        // tasks are carried out.
        QCOMPARE(tasks.size(), 12);
        f.mPoints.ActionTasks(tasks);
        f.mRuntime.Drain();
        QCOMPARE(f.SourceOf(TARGET_FX_UNIT_INPUTS, 0), Pair(SOURCE_MUTED_CHANNEL, 0));
        QCOMPARE(f.SourceOf(TARGET_FX_RETURN_INPUTS, 0), Pair(SOURCE_FX_UNIT_OUTPUTS, 0));
        QVERIFY(!unit->IsInserted());
    }

    void libraryRowsGiveTheType_data()
    {
        QTest::addColumn<QList<QList<UBYTE>>>("rows");
        QTest::addColumn<int>("fxType");
        QTest::addColumn<QString>("error");
        // The type is the third byte of the first row, here 25; the second row has no influence.
        // With no row, or fewer than three bytes, the type is 0 and a report names the library.
        QTest::newRow("type 25") << QList<QList<UBYTE>> { { 1, 2, 25 }, { 9 } } << int(FX_UNIT_VOCAL_SHIFT) << QString();
        QTest::newRow("no rows") << QList<QList<UBYTE>> {} << 0 << "LibraryData missing: Lib";
        QTest::newRow("short row") << QList<QList<UBYTE>> { { 1, 2 } } << 0 << "LibraryData invalid: Lib";
    }
    void libraryRowsGiveTheType()
    {
        QFETCH(QList<QList<UBYTE>>, rows);
        QFETCH(int, fxType);
        QFETCH(QString, error);
        vxtest::cReportCapture reports;
        const sLibraryKey key(QStringLiteral("Lib"), LIBRARY_LOCATION_INTERNAL, QStringLiteral("FX"));
        QCOMPARE(int(cFXUnit::GetFXUnitTypeFromLibrary(key, rows).mFXUnitType), fxType);
        if (!error.isEmpty())
            QVERIFY(reports.HasError(error));
        const UBYTE category = cFXUnit::GetFXCategoryFromLibrary(key, rows);
        // The category follows from the same rows, so rows that give no type end in the category
        // for an empty rack, 19.
        QCOMPARE(int(category), error.isEmpty() ? 11 : 19); // "Pitch Shift" or "Empty Rack"
    }
};

VX_TEST_CLASS(tst_FXUnit)
} // namespace tst_fxunit
#include "tst_fxunit.moc"
