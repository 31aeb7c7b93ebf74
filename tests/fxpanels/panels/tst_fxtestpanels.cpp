// The panels of the FX types without their own: the empty rack, the memory-test lamps and the
// data index, the generic test panel's pages, slots, fixed parameters and refresh.
#include "fxpanels/panels/fxpanelstesthelpers.h"
#include "fxpanels/panels/fxtestpanels.h"
#include "model/fx/fxprogramdefine.h"
#include "net/core/continuouscontroller.h"
#include "net/core/continuouscontrollerdriver.h"
#include "net/core/registryrouter.h"
#include "net/records/meteringutility.h"
#include "support/artworkfonts.h"
#include "support/testregistry.h"
#include "ui/fx/fxguiidentity.h"
#include "ui/controls/textdisplay.h"
#include "ui/controls/valuewidget.h"
#include "ui/meters/meterwidget.h"
#include "ui/switches/switchwidget.h"

#include <QTest>

namespace tst_fxtestpanels {

using fxpaneltest::sRackFixture;

// A slot of one program that is fixed and not fixed in another.
struct sFixedSlot
{
    ULONG mFixedProgram = 0;
    ULONG mFreeProgram = 0;
    // Stays -1 when the search finds no pair, so check it before using it as an index.
    int mSlot = -1;
};

// Searches the program table instead of naming programs, so the test follows changes in the table.
// The first match wins, in order of fixed program, slot, then free program. A slot that is fixed
// in each program finds no partner, and the search moves on to the next slot.
sFixedSlot FindFixedSlot()
{
    // IFX_MUTE itself is included. The 48 slots are the two pages of 24 on the test panel.
    for (ULONG fixed = 0; fixed <= IFX_MUTE; ++fixed)
        for (int slot = 0; slot < 48; ++slot)
            if (cFXProgramDefine::GetParameter(fixed, UWORD(slot)).IsFixed())
                for (ULONG free = 0; free <= IFX_MUTE; ++free)
                    if (!cFXProgramDefine::GetParameter(free, UWORD(slot)).IsFixed())
                        return { fixed, free, slot };
    return {};
}

class tst_FXTestPanels : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { vxtest::LoadArtworkFonts(); }

    void emptyRackIsABareBackground()
    {
        sRackFixture f;
        cNullFXControlUnit panel("FXForm", nullptr, f.Unit(0), &f.mImages);
        QCOMPARE(panel.GetFXType(), 0);
        QCOMPARE(panel.GetBackgroundPixmap().toImage(), QPixmap::fromImage(f.mImages.GetNullBackground()).toImage());
        QCOMPARE(panel.GetFirstHelpLink(), QStringLiteral("FXEmptyRack"));
        // Every empty rack draws the one pixmap of the artwork, not a copy of its own.
        cNullFXControlUnit other("FXForm", nullptr, f.Unit(1), &f.mImages);
        // Pixmaps with equal pixels can still be separate copies; an equal cacheKey() shows that
        // both panels share one.
        QCOMPARE(other.GetBackgroundPixmap().cacheKey(), panel.GetBackgroundPixmap().cacheKey());
    }

    void memoryTestLamps()
    {
        sRackFixture f;
        cSDRAMTestFXControlUnit panel("FXForm", nullptr, f.Unit(2), &f.mImages);
        QCOMPARE(panel.GetFXType(), int(FX_UNIT_SDRAM_TEST));
        QCOMPARE(panel.GetRunningMeter()->pos(), QPoint(190, 55));
        QCOMPARE(panel.GetPassedMeter()->pos(), QPoint(190, 96));
        QCOMPARE(panel.GetFailedMeter()->pos(), QPoint(190, 135));
        QCOMPARE(panel.GetPassedMeter()->size(), QSize(101, 39));
        QCOMPARE(f.mImages.GetSDRAMTestPassedImages()->second.size(), QSize(101, 39));
        QCOMPARE(f.mImages.GetDigitalDelayLEDImages()->first.size(), QSize(17, 17));
        // Names count units from 1, so unit 2 appears as 3. The text is matched letter by letter.
        QCOMPARE(panel.GetRunningMeter()->objectName(), QStringLiteral("FXForm FXUnit 3 Runing Meter"));
        f.Deliver();
        // Output meter point 1 of unit 2 drives "passed": lit at -1536, not at -1537.
        const UWORD passed = cMeteringUtility::GetParamPoint(eMeterType(41), 2);
        // The negative level travels as an unsigned 16-bit word; GetLevel() below must give it
        // back with its sign.
        f.mRepeater->Send(passed, fxpaneltest::Word(UWORD(GAIN(-1537))));
        f.Deliver();
        // The unlit length is measured, not assumed to be zero. The lamp must rise above it at
        // -1536 and return to exactly this length afterwards.
        const int unlitLevel = panel.GetPassedMeter()->GetInnerMeter()->GetLevelInPixels();
        f.mRepeater->Send(passed, fxpaneltest::Word(UWORD(GAIN(-1536))));
        f.Deliver();
        QCOMPARE(panel.GetPassedMeter()->GetLevel(), -1536);
        QVERIFY(panel.GetPassedMeter()->GetInnerMeter()->GetLevelInPixels() > unlitLevel);
        f.mRepeater->Send(passed, fxpaneltest::Word(UWORD(GAIN(-1537))));
        f.Deliver();
        QCOMPARE(panel.GetPassedMeter()->GetInnerMeter()->GetLevelInPixels(), unlitLevel);
    }

    void dataIndexText_data()
    {
        QTest::addColumn<QList<int>>("payload");
        QTest::addColumn<QString>("shown");
        QTest::newRow("0") << QList<int> { 0, 0 } << "0";
        QTest::newRow("65535") << QList<int> { 0xFF, 0xFF } << "65535";
        // The high byte comes first: 1 * 256 + 2 = 258. The row above shows that the value is
        // unsigned, since two 0xFF bytes read 65535 and not -1.
        QTest::newRow("258") << QList<int> { 1, 2 } << "258";
        // One byte is too short for the index: the label stays empty, which differs from the "0"
        // shown for a real zero.
        QTest::newRow("short") << QList<int> { 7 } << "";
    }
    void dataIndexText()
    {
        QFETCH(QList<int>, payload);
        QFETCH(QString, shown);
        sRackFixture f;
        cSDRAMTestV4FXControlUnit panel("FXUnitForm", nullptr, f.Unit(0), &f.mImages);
        QCOMPARE(QByteArray(panel.GetTextMeterNetObject()->GetObjectName()), QByteArray("FXUnitForm FXUnit 1 Text Meter"));
        f.Deliver();
        std::vector<UBYTE> bytes;
        for (int byte : payload)
            bytes.push_back(UBYTE(byte));
        // Starts after the panel is built, so only reports caused by the message count.
        vxtest::cReportCapture reports;
        const UWORD point = cMeteringUtility::GetParamPoint(eMeterType(47), 0);
        f.mRepeater->Send(point, bytes);
        f.Deliver();
        QCOMPARE(panel.GetDataIndexLabel()->GetText(), shown);
        // Checks both directions: the short message must be reported, and a valid one must not be.
        QCOMPARE(reports.HasError("Text meter \"FXUnitForm FXUnit 1 Text Meter\": message of 1 bytes ignored"),
                 shown.isEmpty());
    }

    void testPanelPagesAndSlots()
    {
        sRackFixture f;
        // Loaded before the panel is built, because the panel takes its FX type from the unit.
        f.LoadProgram(IFX_HALL);
        cTestFXControlUnit panel("FXForm", nullptr, f.Unit(0), &f.mImages);
        QCOMPARE(panel.GetFXType(), f.Unit(0)->GetFXTypeId());
        // The first page's drivers come with the panel, the second page's in the next turn.
        QVERIFY(GetRegistryRouter()->FindObject("FXForm FXUnit 1 ParamControl 24"));
        // Waits while events run, as these drivers are made later; the plain check above demands
        // the first page's at once. Names count from 1, so 24 and 48 are the last slots of the two
        // pages, 23 and 47.
        QTRY_VERIFY(GetRegistryRouter()->FindObject("FXForm FXUnit 1 ParamControl 48"));
        QVERIFY(GetRegistryRouter()->FindObject("FXForm FX Unit 1 Output Meter 8"));
        QVERIFY(GetRegistryRouter()->FindObject("FXForm FX Unit Library Scroller Driver 1"));
        // Slot 24 opens page 1 at its top left, labelled "25)".
        QCOMPARE(panel.GetParamControl(24)->parentWidget(), panel.GetParamPage(1));
        QCOMPARE(panel.GetParamControl(24)->geometry(), QRect(50, 8, 91, 30));
        // The name starts where the control ends: 8 + 30 = 38.
        QCOMPARE(panel.GetParamNameLabel(24)->geometry(), QRect(50, 38, 91, 18));
        const QList<cTextDisplay*> texts = panel.GetParamPage(1)->findChildren<cTextDisplay*>();
        QVERIFY(std::any_of(texts.begin(), texts.end(), [](cTextDisplay* text) {
            return text->GetText() == QStringLiteral("25)") && text->geometry() == QRect(30, 18, 20, 15);
        }));
        // A page holds 6 columns 118 pixels apart and 4 rows 56 apart. Slot 23 is the last cell,
        // column 5 and row 3, so it lies at (640, 176).
        QCOMPARE(panel.GetParamControl(23)->geometry().topLeft(), QPoint(5 * 118 + 50, 3 * 56 + 8));
        QCOMPARE(panel.GetOutputMeter(7)->geometry(), QRect(760, 240, 5, 30));
        // Page 0 first; the selector switches.
        QVERIFY(!panel.GetParamPage(0)->isHidden());
        QVERIFY(panel.GetParamPage(1)->isHidden());
        QTest::mouseClick(panel.GetPageSwitch(1), Qt::LeftButton);
        // Lets events posted by the click run before the pages are checked.
        QCoreApplication::processEvents();
        QVERIFY(panel.GetParamPage(0)->isHidden());
        QVERIFY(!panel.GetParamPage(1)->isHidden());
        QCOMPARE(panel.GetProgramNameLabel()->GetText(), cFXGUIIdentity::GetProgramName(IFX_HALL));
    }

    void fixedSlotIsPostedAndBarredUntilARefresh()
    {
        const sFixedSlot fixed = FindFixedSlot();
        // Stops here if no pair was found, before -1 could be used as a slot.
        QVERIFY(fixed.mSlot >= 0);
        sRackFixture f;
        f.LoadProgram(fixed.mFixedProgram);
        cTestFXControlUnit panel("FXForm", nullptr, f.Unit(0), &f.mImages);
        f.Deliver();
        const sIFXCCParameter parameter = cFXProgramDefine::GetParameter(fixed.mFixedProgram, UWORD(fixed.mSlot));
        QVERIFY(panel.GetParamControl(fixed.mSlot)->IsExternalControlDisabled());
        // Only the low 16 bits of the fixed value are compared. The value is expected unchanged
        // here; fixedSlotsAreShownWithoutAReport() allows for limiting.
        QCOMPARE(int(panel.GetParamDriver(fixed.mSlot)->GetController()->GetValue()), int(parameter.mFixedValue & 0xFFFF));
        // A program where the slot is free: external control comes back, nothing is posted.
        f.LoadProgram(fixed.mFreeProgram);
        // No page frame is involved here, so the test asks for the refresh itself. The free
        // program may have another FX type, since FindFixedSlot() does not compare types; the same
        // panel object is kept either way.
        panel.ProgTypeChanged();
        QVERIFY(!panel.GetParamControl(fixed.mSlot)->IsExternalControlDisabled());
        QCOMPARE(panel.GetProgramNameLabel()->GetText(), cFXGUIIdentity::GetProgramName(fixed.mFreeProgram));
    }

    // Every program with fixed slots on the test panel: each fixed slot shows its value, or the
    // nearest its control holds where the program fixes it beyond what the type offers the user
    // (the tremolo's pan depth), and building the panel reports nothing.
    void fixedSlotsAreShownWithoutAReport()
    {
        // Counts the programs really tested, so that the loop cannot pass by skipping them all.
        int programs = 0;
        for (ULONG program = 0; program < kNumberOfFXProgramTypes; ++program) {
            std::vector<int> fixedSlots;
            for (int slot = 0; slot < 48; ++slot)
                if (cFXProgramDefine::GetParameter(program, UWORD(slot)).IsFixed())
                    fixedSlots.push_back(slot);
            if (fixedSlots.empty())
                continue;
            ++programs;
            // Each program gets a new rack. The panel is declared after it and so is destroyed
            // first, while its unit and images still exist.
            sRackFixture f;
            f.LoadProgram(program);
            // Opened after the load, so only building the panel and the delivery that follows can
            // add errors.
            vxtest::cReportCapture reports;
            cTestFXControlUnit panel("FXForm", nullptr, f.Unit(0), &f.mImages);
            f.Deliver();
            for (int slot : fixedSlots) {
                const sIFXCCParameter parameter = cFXProgramDefine::GetParameter(program, UWORD(slot));
                const sIFXDSPParameterType type = cFXProgramDefine::GetParameterType(parameter.mType);
                const UWORD fixed = UWORD(parameter.mFixedValue & 0xFFFF);
                // The expected value is limited to the range of the parameter's type: with a range
                // of 0 to 100, a fixed 120 would be expected as 100.
                QCOMPARE(int(panel.GetParamDriver(slot)->GetController()->GetValue()),
                         int(cFXProgramDefine::LimitValue(fixed, type.mMinimum, type.mMaximum)));
            }
            // QFAIL leaves the test function, so the first program with a report ends the run. The
            // message carries its number, as nothing else would tell which program it was.
            if (!reports.Errors().isEmpty())
                QFAIL(qPrintable(QStringLiteral("program %1: %2").arg(program).arg(reports.Errors().join(" | "))));
        }
        // Fails if the table yields fewer than nine programs with fixed slots, which would leave
        // the checks above with too little to prove.
        QVERIFY(programs >= 9);
    }
};

VX_TEST_CLASS(tst_FXTestPanels)
} // namespace tst_fxtestpanels
#include "tst_fxtestpanels.moc"
