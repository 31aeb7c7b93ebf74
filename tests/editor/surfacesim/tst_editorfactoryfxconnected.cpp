// The running editor program (in-process, with the seams the program registers and the factory
// data the build wrote beside it) connected as slave to the unit program: an effect recalled from
// its factory library on the FX page reaches the unit's FX manager of that rack slot, its program
// and every value of the library, for one program of each category the library lists. The editor
// loads it into its own FX manager too, and neither side reports an error.
#include "console/libraries/librarymanager.h"
#include "editor/program/programseams.h"
#include "editor/remote/remoteendtoend.h"
#include "editor/surfacesim/editorruntesthelpers.h"
#include "editor/surfacesim/factoryfxrecall.h"
#include "editor/surfacesim/tftbuttonsimform.h"
#include "editor/surfacesim/touchscreensimformwindow.h"
#include "editor/surfacesim/touchscreenwindowseams.h"
#include "editor/unit/unitprocess.h"
#include "fxpanels/page/fxform.h"
#include "fxpanels/panels/fxunitbutton.h"
#include "model/fx/fxmanagernetobject.h"
#include "net/services/datafolders.h"
#include "support/freeport.h"
#include "support/testregistry.h"
#include "touchscreen/shell/userinterfacedialog.h"
#include "ui/managers/kivuimanagerholder.h"
#include "ui_touchscreensimformwindow.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <array>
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

class tst_EditorFactoryFXConnected : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void factoryEffectReachesTheUnit();

private:
    void RecallOnePerCategory(vxunittest::cUnitProcess& unit, cTouchScreenSimFormWindow* window);

    QTemporaryDir mHome;
    int mRecalled = 0;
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
    cLibraryManager* libraries = cKivUIManagerHolder::Instance()->GetLibraryManager();
    QVERIFY(libraries);
    window->showNormal();
    QTest::mouseClick(window->GetUi()->mTFTButtonSimForm->GetButtons()[TFT_FX], Qt::LeftButton);
    cFXForm* form = nullptr;
    QTRY_VERIFY((form = FindIn<cFXForm>(window)) != nullptr && form->isVisible());
    QTest::mouseClick(form->GetUnitButton(kUnit), Qt::LeftButton);
    QTRY_COMPARE(int(form->GetSelectedFXUnit()), kUnit);

    // The unit prints the present program and values of the slot's FX manager, then every change.
    const QByteArray manager = factoryfxtest::FXManagerName(kUnit).replace(' ', '_');
    for (UWORD method = cFXManagerNetObject::kFirstValueParameter;
         method < cFXManagerNetObject::kFirstValueParameter + kFXParameterSlots; ++method)
        unit.Command("get " + manager + ' ' + QByteArray::number(method, 16));
    unit.Command("get " + manager + ' ' + QByteArray::number(cFXManagerNetObject::kMixParameter, 16));
    unit.Command("get " + manager + ' ' + QByteArray::number(cFXManagerNetObject::kStatusParameter, 16));
    QTRY_VERIFY(ReadUnitFXManager(unit).mProgram >= 0);

    std::set<int> categories;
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
}

void tst_EditorFactoryFXConnected::factoryEffectReachesTheUnit()
{
    vxunittest::cUnitProcess unit;
    QVERIFY(unit.Start({ "--admin-password", "secret" }));
    RegisterProgramSeams(eProgramSurfaceWindow::NO_SURFACE_WINDOW);
    // The editor's own server listens on a port of its own, not on the unit's.
    cInProcessEditor editor(unit, QStringLiteral("secret"), nullptr, vxtest::FreeLoopbackPort());
    // The recalls run inside one step; the polls that come meanwhile leave the phase alone.
    editor.mRunLimitMs = 240000;
    int unitLinesAtConnect = 0;
    const int result = editor.Run([&](int& phase) {
        cTouchScreenSimFormWindow* window = GetSeamTouchScreenWindow();
        if (phase != 3 || !cInProcessEditor::IsConnectedWithDialogShut() || !window
            || !window->GetUserInterfaceDialog())
            return;
        phase = 4;
        unitLinesAtConnect = int(unit.Lines().size());
        RecallOnePerCategory(unit, window);
        editor.Finish();
    });

    QVERIFY2(editor.Failures().isEmpty(), qPrintable(editor.FailureReport()));
    QCOMPARE(result, 0);
    QVERIFY(mRecalled >= 10);
    // Loading factory effects while connected is no fault on either side.
    QStringList unitErrors;
    for (const QString& line : unit.Lines().mid(unitLinesAtConnect))
        if (line.contains(QStringLiteral("ERROR:")))
            unitErrors << line;
    QVERIFY2(unitErrors.isEmpty(), qPrintable(unitErrors.mid(0, 10).join(QLatin1Char('\n'))));
    const QStringList errors = editorruntest::EventLogErrors();
    QVERIFY2(errors.isEmpty(), qPrintable(errors.mid(0, 10).join(QLatin1Char('\n'))));
}

VX_TEST_CLASS(tst_EditorFactoryFXConnected)

} // namespace tst_editorfactoryfxconnected

#include "tst_editorfactoryfxconnected.moc"
