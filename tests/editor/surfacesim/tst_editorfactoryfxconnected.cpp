// The running editor program (in-process, with the seams the program registers and the factory
// data the build wrote beside it) connected as slave to the unit program: an effect recalled from
// its factory library on the FX page reaches the unit's FX manager of that rack slot, its program
// and every value of the library, for one program of each category the library lists. The editor
// loads it into its own FX manager too, and neither side reports an error.
// The front panel the page shows for the slot follows the effect recalled into it (from a library
// or with a scene on the unit), its controls show the values the unit's FX manager holds and a turn
// of a control reaches that manager; another program of the same effect keeps the panel and gives
// its controls the new program's parameter ranges.
#include "console/libraries/librarymanager.h"
#include "editor/program/programseams.h"
#include "editor/remote/remoteendtoend.h"
#include "editor/surfacesim/editorruntesthelpers.h"
#include "editor/surfacesim/factoryfxrecall.h"
#include "editor/surfacesim/tftbuttonsimform.h"
#include "editor/surfacesim/touchscreensimformwindow.h"
#include "editor/surfacesim/touchscreenwindowseams.h"
#include "editor/unit/unitprocess.h"
#include "fxpanels/anatomy/fxanatomypanel.h"
#include "fxpanels/page/fxform.h"
#include "fxpanels/panels/fxunitbutton.h"
#include "model/fx/fxmanagernetobject.h"
#include "model/fx/fxprogramdefine.h"
#include "net/records/fxunittype.h"
#include "net/services/datafolders.h"
#include "support/freeport.h"
#include "support/testregistry.h"
#include "touchscreen/shell/userinterfacedialog.h"
#include "ui/controls/usercontrol.h"
#include "ui/controls/usercontroldriverwrapper.h"
#include "ui/controls/vxccvalueinterpreterqobject.h"
#include "ui/managers/kivuimanagerholder.h"
#include "ui_touchscreensimformwindow.h"

#include <QFileInfo>
#include <QPointer>
#include <QTemporaryDir>
#include <algorithm>
#include <QTest>
#include <array>
#include <functional>
#include <map>
#include <set>

namespace tst_editorfactoryfxconnected {

using namespace vxremotetest;
using editorruntest::FindIn;

constexpr int kUnit = 4;
// The status layout: version, program type, name, the first page's values, the mix, the second
// page's values (version 3).
constexpr int kFirstPageOffset = 22;
constexpr int kMixOffset = 70;
constexpr int kSecondPageOffset = 72;

// What the unit's FX manager of the rack slot holds, put together from the lines its echoes print
// (the present values at first, then every change: whole statuses and single values).
struct sUnitFXManager
{
    int mProgram = -1;
    int mMix = -1;
    std::array<int, kFXParameterSlots> mSlots;
    sUnitFXManager() { mSlots.fill(-1); }
};

UWORD WordAt(const QByteArray& bytes, int offset)
{
    return UWORD((UBYTE(bytes[offset]) << 8) | UBYTE(bytes[offset + 1]));
}

sUnitFXManager ReadUnitFXManager(const vxunittest::cUnitProcess& unit)
{
    sUnitFXManager state;
    const QString prefix = QStringLiteral("CURRENT ") + QString::fromLatin1(factoryfxtest::FXManagerName(kUnit))
                           + QStringLiteral(" 0x");
    for (const QString& line : unit.Lines()) {
        if (!line.startsWith(prefix))
            continue;
        const QStringList words = line.mid(prefix.size()).split(QLatin1Char(' '));
        if (words.size() != 3)
            continue;
        const UWORD method = UWORD(words[0].toUInt(nullptr, 16));
        const QByteArray value = QByteArray::fromHex(words[1].toLatin1());
        if (method == cFXManagerNetObject::kStatusParameter && value.size() >= kMixOffset + 2) {
            state.mProgram = WordAt(value, 1);
            for (int slot = 0; slot < kFXSlotsPerPage; ++slot)
                state.mSlots[slot] = WordAt(value, kFirstPageOffset + 2 * slot);
            state.mMix = WordAt(value, kMixOffset);
            for (int slot = kFXSlotsPerPage; slot < kFXParameterSlots; ++slot)
                state.mSlots[slot] = value.size() >= cFXManagerNetObject::kStatusLengthV3
                                         ? WordAt(value, kSecondPageOffset + 2 * (slot - kFXSlotsPerPage))
                                         : 0;
        } else if (method == cFXManagerNetObject::kMixParameter && value.size() >= 2) {
            state.mMix = WordAt(value, 0);
        } else if (method >= cFXManagerNetObject::kFirstValueParameter
                   && method < cFXManagerNetObject::kFirstValueParameter + kFXParameterSlots && value.size() >= 2) {
            state.mSlots[method - cFXManagerNetObject::kFirstValueParameter] = WordAt(value, 0);
        }
    }
    return state;
}

// The differences between what the unit holds and the library's status row; empty when none.
QString Differences(const sUnitFXManager& unit, const tLibraryRow& row)
{
    const QByteArray status(reinterpret_cast<const char*>(row.constData()), row.size());
    if (status.size() < kMixOffset + 2)
        return QStringLiteral("library row of %1 bytes").arg(status.size());
    QStringList differences;
    if (unit.mProgram != WordAt(status, 1))
        differences << QStringLiteral("program %1, library %2").arg(unit.mProgram).arg(WordAt(status, 1));
    if (unit.mMix != WordAt(status, kMixOffset))
        differences << QStringLiteral("mix %1, library %2").arg(unit.mMix).arg(WordAt(status, kMixOffset));
    const int slotCount = status.size() >= cFXManagerNetObject::kStatusLengthV3 ? kFXParameterSlots : kFXSlotsPerPage;
    for (int slot = 0; slot < slotCount; ++slot) {
        const int offset = slot < kFXSlotsPerPage ? kFirstPageOffset + 2 * slot
                                                  : kSecondPageOffset + 2 * (slot - kFXSlotsPerPage);
        if (unit.mSlots[slot] != WordAt(status, offset))
            differences << QStringLiteral("slot %1: %2, library %3").arg(slot).arg(unit.mSlots[slot]).arg(WordAt(status, offset));
    }
    return differences.join(QStringLiteral("; "));
}

// The values the unit's echoes of the slot's FX manager printed from line `from` on that repeat
// the line before them of the same method since the last status (each recall reaches the unit
// as one status, then its values one by one): a value told twice over, as "0x<method> <hex>".
QStringList ToldTwice(const vxunittest::cUnitProcess& unit, int from)
{
    const QString prefix =
        QStringLiteral("CURRENT ") + QString::fromLatin1(factoryfxtest::FXManagerName(kUnit)) + QStringLiteral(" 0x");
    const QString status = QString::number(cFXManagerNetObject::kStatusParameter, 16);
    std::map<QString, QString> last;
    QStringList twice;
    const QStringList lines = unit.Lines();
    for (const QString& line : lines.mid(from)) {
        if (!line.startsWith(prefix))
            continue;
        const QStringList words = line.mid(prefix.size()).split(QLatin1Char(' '));
        if (words.size() != 3)
            continue;
        if (words[0] == status) {
            last.clear();
            continue;
        }
        const auto [told, first] = last.try_emplace(words[0], words[1]);
        if (!first && told->second == words[1])
            twice << QStringLiteral("0x%1 %2").arg(words[0], words[1]);
        told->second = words[1];
    }
    return twice;
}

// The last value the unit's echoes printed for a method of the slot's FX manager, or -1.
int UnitValue(const vxunittest::cUnitProcess& unit, UWORD method)
{
    const QString manager = QString::fromLatin1(factoryfxtest::FXManagerName(kUnit));
    int value = -1;
    for (const QString& line : unit.Lines()) {
        for (const char* kind : { "CURRENT ", "VALUE " }) {
            const QString prefix = QString::fromLatin1(kind) + manager + QStringLiteral(" 0x");
            if (!line.startsWith(prefix))
                continue;
            const QStringList words = line.mid(prefix.size()).split(QLatin1Char(' '));
            if (words.size() == 3 && UWORD(words[0].toUInt(nullptr, 16)) == method && words[1].size() == 4)
                value = int(words[1].toUInt(nullptr, 16));
        }
    }
    return value;
}

// The value a bound control's driver holds, or -1 without one.
int DriverValue(const cFXAnatomyPanel* panel, UWORD slot)
{
    const cUserControlDriverWrapper* driver = panel ? panel->GetDriver(slot) : nullptr;
    return driver ? int(driver->GetValueInterpreter()->GetInterpretedValue()) : -1;
}

// The slot's front panel when the page shows it.
cFXAnatomyPanel* ShownPanel(cFXForm* form)
{
    return form->GetShownPanel() == form->GetFrontPanel(kUnit) ? dynamic_cast<cFXAnatomyPanel*>(form->GetFrontPanel(kUnit))
                                                                 : nullptr;
}

UWORD ValueMethod(UWORD slot)
{
    return UWORD(cFXManagerNetObject::kFirstValueParameter + slot);
}

class tst_EditorFactoryFXConnected : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void factoryEffectReachesTheUnit();
    void panelFollowsTheUnit();

private:
    using tSteps = std::function<void(vxunittest::cUnitProcess&, cTouchScreenSimFormWindow*)>;
    // Runs the editor connected to a fresh unit program and the steps once the connection stands
    // with the dialog shut; checks that the run ended well. `unitLinesAtConnect` receives how many
    // lines the unit had printed by then.
    void RunConnected(int limitMs, const tSteps& steps, int* unitLinesAtConnect = nullptr);
    // Shows the touch screen's FX page with the slot selected and gives it and the library
    // manager; the caller checks for a failure.
    void ShowFXPage(cTouchScreenSimFormWindow* window, cFXForm** shown, cLibraryManager** libraries);
    void RecallOnePerCategory(vxunittest::cUnitProcess& unit, cTouchScreenSimFormWindow* window);
    void PanelSteps(vxunittest::cUnitProcess& unit, cTouchScreenSimFormWindow* window);

    QTemporaryDir mHome;
    int mRecalled = 0;
    bool mPanelStepsDone = false;
};

void tst_EditorFactoryFXConnected::initTestCase()
{
    QVERIFY(editorruntest::UsePrivateHome(mHome));
    SetApplicationFolder(QStringLiteral(VX_EDITOR_PROGRAM_FOLDER));
    QVERIFY2(QFileInfo(GetFactoryLibraryFile()).size() > 0, qPrintable(GetFactoryLibraryFile()));
}

void tst_EditorFactoryFXConnected::cleanupTestCase()
{
    SetApplicationFolder(QString());
}

void tst_EditorFactoryFXConnected::RecallOnePerCategory(vxunittest::cUnitProcess& unit,
                                                         cTouchScreenSimFormWindow* window)
{
    cFXForm* form = nullptr;
    cLibraryManager* libraries = nullptr;
    ShowFXPage(window, &form, &libraries);
    if (QTest::currentTestFailed())
        return;

    // The unit prints the present program and values of the slot's FX manager, then every change.
    const QByteArray manager = factoryfxtest::FXManagerName(kUnit).replace(' ', '_');
    for (UWORD method = cFXManagerNetObject::kFirstValueParameter;
         method < cFXManagerNetObject::kFirstValueParameter + kFXParameterSlots; ++method)
        unit.Command("get " + manager + ' ' + QByteArray::number(method, 16));
    unit.Command("get " + manager + ' ' + QByteArray::number(cFXManagerNetObject::kMixParameter, 16));
    unit.Command("get " + manager + ' ' + QByteArray::number(cFXManagerNetObject::kStatusParameter, 16));
    QTRY_VERIFY(ReadUnitFXManager(unit).mProgram >= 0);

    std::set<int> categories;
    const int recalledFrom = int(unit.Lines().size());
    for (const ULONG program : factoryfxtest::OfferedPrograms()) {
        if (!categories.insert(factoryfxtest::CategoryRowOfOfferedProgram(program)).second)
            continue;
        const QByteArray what = factoryfxtest::Describe(program);
        tLibraryRow row;
        factoryfxtest::RecallFromFactory(form, libraries, program, &row);
        if (QTest::currentTestFailed())
            return;
        QTRY_COMPARE_WITH_TIMEOUT(factoryfxtest::LoadedProgram(kUnit), program, 10000);
        QTRY_VERIFY2_WITH_TIMEOUT(Differences(ReadUnitFXManager(unit), row).isEmpty(),
                                  qPrintable(what + ": " + Differences(ReadUnitFXManager(unit), row).toLatin1()),
                                  10000);
        ++mRecalled;
    }
    // Each recall tells the unit each value once (read once every recall is through, so that
    // what one recall sent has all arrived).
    const QStringList twice = ToldTwice(unit, recalledFrom).mid(0, 8);
    QVERIFY2(twice.isEmpty(), qPrintable(twice.join(QStringLiteral(", "))));
}

void tst_EditorFactoryFXConnected::ShowFXPage(cTouchScreenSimFormWindow* window, cFXForm** shown,
                                              cLibraryManager** libraries)
{
    *libraries = cKivUIManagerHolder::Instance()->GetLibraryManager();
    QVERIFY(*libraries);
    window->showNormal();
    QTest::mouseClick(window->GetUi()->mTFTButtonSimForm->GetButtons()[TFT_FX], Qt::LeftButton);
    cFXForm* form = nullptr;
    QTRY_VERIFY((form = FindIn<cFXForm>(window)) != nullptr && form->isVisible());
    QTest::mouseClick(form->GetUnitButton(kUnit), Qt::LeftButton);
    QTRY_COMPARE(int(form->GetSelectedFXUnit()), kUnit);
    *shown = form;
}

void tst_EditorFactoryFXConnected::RunConnected(int limitMs, const tSteps& steps, int* unitLinesAtConnect)
{
    vxunittest::cUnitProcess unit;
    QVERIFY(unit.Start({ "--admin-password", "secret" }));
    RegisterProgramSeams(eProgramSurfaceWindow::NO_SURFACE_WINDOW);
    // The editor's own server listens on a port of its own, not on the unit's.
    cInProcessEditor editor(unit, QStringLiteral("secret"), nullptr, vxtest::FreeLoopbackPort());
    // The steps run inside one poll; the polls that come meanwhile leave the phase alone.
    editor.mRunLimitMs = std::max<qint64>(limitMs, editor.mRunLimitMs);
    const int result = editor.Run([&](int& phase) {
        cTouchScreenSimFormWindow* window = GetSeamTouchScreenWindow();
        if (phase != 3 || !cInProcessEditor::IsConnectedWithDialogShut() || !window
            || !window->GetUserInterfaceDialog())
            return;
        phase = 4;
        if (unitLinesAtConnect)
            *unitLinesAtConnect = int(unit.Lines().size());
        steps(unit, window);
        editor.Finish();
    });

    QVERIFY2(editor.Failures().isEmpty(), qPrintable(editor.FailureReport()));
    QCOMPARE(result, 0);
    // Neither side takes what the steps did for a fault.
    if (unitLinesAtConnect) {
        QStringList unitErrors;
        for (const QString& line : unit.Lines().mid(*unitLinesAtConnect))
            if (line.contains(QStringLiteral("ERROR:")))
                unitErrors << line;
        QVERIFY2(unitErrors.isEmpty(), qPrintable(unitErrors.mid(0, 10).join(QLatin1Char('\n'))));
    }
    const QStringList errors = editorruntest::EventLogErrors();
    QVERIFY2(errors.isEmpty(), qPrintable(errors.mid(0, 10).join(QLatin1Char('\n'))));
}

void tst_EditorFactoryFXConnected::factoryEffectReachesTheUnit()
{
    int unitLinesAtConnect = 0;
    RunConnected(
        240000,
        [this](vxunittest::cUnitProcess& unit, cTouchScreenSimFormWindow* window) { RecallOnePerCategory(unit, window); },
        &unitLinesAtConnect);
    QVERIFY(mRecalled >= 10);
}

void tst_EditorFactoryFXConnected::PanelSteps(vxunittest::cUnitProcess& unit, cTouchScreenSimFormWindow* window)
{
    cFXForm* form = nullptr;
    cLibraryManager* libraries = nullptr;
    ShowFXPage(window, &form, &libraries);
    if (QTest::currentTestFailed())
        return;
    const QByteArray manager = factoryfxtest::FXManagerName(kUnit).replace(' ', '_');
    for (UWORD slot : { 2, 3 })
        unit.Command("watch " + manager + ' ' + QByteArray::number(ValueMethod(slot), 16));

    // A chorus recalled from its factory library: the page shows the chorus panel for the slot.
    factoryfxtest::RecallFromFactory(form, libraries, IFX_CHORUS);
    if (QTest::currentTestFailed())
        return;
    QTRY_COMPARE_WITH_TIMEOUT(factoryfxtest::LoadedProgram(kUnit), ULONG(IFX_CHORUS), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(ShownPanel(form) && ShownPanel(form)->GetFXType() == FX_UNIT_CHORUS, 10000);
    cFXAnatomyPanel* chorus = ShownPanel(form);

    // The unit turns the LFO speed (slot 2): the panel's control follows.
    const int speed = DriverValue(chorus, 2) == 0x80A0 ? 0x80B0 : 0x80A0;
    unit.Command("set " + manager + ' ' + QByteArray::number(ValueMethod(2), 16) + ' '
                 + QByteArray::number(speed, 16));
    QTRY_COMPARE_WITH_TIMEOUT(DriverValue(chorus, 2), speed, 10000);
    // The depth control (slot 3, 0x8010 to 0x8140) turned on the panel reaches the unit's manager.
    const bool depthAtTop = DriverValue(chorus, 3) == 0x8140;
    chorus->GetControl(3)->SetPositionFromUser(depthAtTop ? 0.0f : 1.0f);
    QTRY_COMPARE_WITH_TIMEOUT(UnitValue(unit, ValueMethod(3)), depthAtTop ? 0x8010 : 0x8140, 10000);

    // A scene holds the chorus (stored on the unit, which keeps the scenes).
    unit.Command("store-all 7");
    const auto sceneStored = [&unit] {
        unit.Command("scenes");
        const QStringList lists = unit.Lines().filter(QStringLiteral("SCENES "));
        return !lists.isEmpty() && lists.last().mid(7).split(QLatin1Char(',')).contains(QStringLiteral("7"));
    };
    QTRY_VERIFY_WITH_TIMEOUT(sceneStored(), 10000);

    // Two programs of the reverb: one panel, refreshed, whose decay time takes each program's range.
    factoryfxtest::RecallFromFactory(form, libraries, IFX_CLASSIC);
    if (QTest::currentTestFailed())
        return;
    QTRY_VERIFY_WITH_TIMEOUT(ShownPanel(form) && ShownPanel(form)->GetFXType() == FX_UNIT_SMR, 10000);
    QPointer<cFXAnatomyPanel> reverb = ShownPanel(form);
    for (const ULONG program : { ULONG(IFX_EMT), ULONG(IFX_CLASSIC) }) {
        factoryfxtest::RecallFromFactory(form, libraries, program);
        if (QTest::currentTestFailed())
            return;
        QTRY_COMPARE_WITH_TIMEOUT(factoryfxtest::LoadedProgram(kUnit), program, 10000);
        const sIFXDSPParameterType decay = cFXProgramDefine::GetParameterType(cFXProgramDefine::GetParameter(program, 3).mType);
        QTRY_COMPARE_WITH_TIMEOUT(int(reverb->GetDriver(3)->GetMaximumValue()), int(decay.mMaximum), 10000);
        QCOMPARE(int(reverb->GetDriver(3)->GetMinimumValue()), int(decay.mMinimum));
        QVERIFY(!reverb.isNull());
        QCOMPARE(ShownPanel(form), reverb.data());
    }
    // A turn of the decay time on the panel reaches the unit at the end of the program's range.
    const sIFXDSPParameterType decay = cFXProgramDefine::GetParameterType(cFXProgramDefine::GetParameter(IFX_CLASSIC, 3).mType);
    const bool decayAtBottom = DriverValue(reverb, 3) == int(decay.mMinimum);
    reverb->GetControl(3)->SetPositionFromUser(decayAtBottom ? 1.0f : 0.0f);
    QTRY_COMPARE_WITH_TIMEOUT(UnitValue(unit, ValueMethod(3)), int(decayAtBottom ? decay.mMaximum : decay.mMinimum),
                              10000);

    // The scene recalled on the unit brings the chorus back: its panel again, with the stored speed.
    unit.Command("recall 7");
    QTRY_COMPARE_WITH_TIMEOUT(factoryfxtest::LoadedProgram(kUnit), ULONG(IFX_CHORUS), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(reverb.isNull() && ShownPanel(form) && ShownPanel(form)->GetFXType() == FX_UNIT_CHORUS,
                             10000);
    QTRY_COMPARE_WITH_TIMEOUT(DriverValue(ShownPanel(form), 2), speed, 10000);
    mPanelStepsDone = true;
}

void tst_EditorFactoryFXConnected::panelFollowsTheUnit()
{
    RunConnected(120000, [this](vxunittest::cUnitProcess& unit, cTouchScreenSimFormWindow* window) {
        PanelSteps(unit, window);
    });
    QVERIFY(mPanelStepsDone);
}

VX_TEST_CLASS(tst_EditorFactoryFXConnected)

} // namespace tst_editorfactoryfxconnected

#include "tst_editorfactoryfxconnected.moc"
