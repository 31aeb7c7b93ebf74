// The factory libraries and the factory show that the build makes beside the editor program, in
// the running program (its application folder set to the program's): every effect program a user
// can load has a factory library in the list of its category on the FX page, and recalling it into
// a rack slot loads that program into the slot's FX manager with the defaults its definition gives
// (a neutral value where it gives none); the gate, compressor, parametric EQ,
// graphic EQ, input and mix libraries and the show of the default configuration are there too.
// The help manual is printed beside the program too.
// Each recalled program's panel is shown, front and back (pictured on a real X display as
// tour/factory-fx-<program>-front.png and -back.png), and the run logs no error.
#include "console/libraries/librarymanager.h"
#include "editor/surfacesim/editorruntesthelpers.h"
#include "editor/surfacesim/factoryfxrecall.h"
#include "editor/surfacesim/tftbuttonsimform.h"
#include "editor/surfacesim/touchscreensimformwindow.h"
#include "editor/surfacesim/touchscreenwindowseams.h"
#include "fxpanels/page/fxform.h"
#include "fxpanels/page/fxlibraryform.h"
#include "fxpanels/framework/fxcontrolunitbase.h"
#include "fxpanels/panels/fxcontrolunitbackpanelbase.h"
#include "fxpanels/panels/fxunitbutton.h"
#include "model/fx/fxmanagernetobject.h"
#include "model/fx/fxprogramdefine.h"
#include "net/core/registryrouter.h"
#include "net/records/fxunittype.h"
#include "net/records/librarytypes.h"
#include "net/services/datafolders.h"
#include "support/testregistry.h"
#include "touchscreen/shell/userinterfacedialog.h"
#include "ui/fx/fximages.h"
#include "ui/lists/librarylistwidgetpainter.h"
#include "ui/lists/listboxwidget.h"
#include "ui/managers/kivuimanagerholder.h"
#include "ui/switches/switchwidget.h"
#include "ui_touchscreensimformwindow.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <map>
#include <optional>

namespace tst_editorfactorylibraries {

using editorruntest::FindIn;
using factoryfxtest::LoadedProgram;

class tst_EditorFactoryLibraries : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void factoryLibrariesReachTheModel();
    void helpManualIsThere();

private:
    void Check();
    void CheckProcessingLibraries(cLibraryManager* libraries);
    void RecallEveryProgram(cLibraryManager* libraries);
    void CheckDefaults(int unit, ULONG program);

    QTemporaryDir mHome;
    cTouchScreenSimFormWindow* mWindow = nullptr;
};

void tst_EditorFactoryLibraries::initTestCase()
{
    QVERIFY(editorruntest::UsePrivateHome(mHome));
    editorruntest::PrepareEditorRun();
    // The folder of the built program, where the build wrote the factory data.
    SetApplicationFolder(QStringLiteral(VX_EDITOR_PROGRAM_FOLDER));
    QVERIFY2(QFileInfo(GetFactoryLibraryFile()).size() > 0, qPrintable(GetFactoryLibraryFile()));
}

void tst_EditorFactoryLibraries::cleanupTestCase()
{
    SetApplicationFolder(QString());
}

void tst_EditorFactoryLibraries::CheckProcessingLibraries(cLibraryManager* libraries)
{
    for (const QString& type : { LIBRARY_TYPE_GATE, LIBRARY_TYPE_COMP, LIBRARY_TYPE_PEQ, LIBRARY_TYPE_GEQ,
                                 LIBRARY_TYPE_INPUT, LIBRARY_TYPE_MIX }) {
        QList<sLibraryKey> keys;
        libraries->GetLibraryKeysOfType(&keys, LIBRARY_LOCATION_FACTORY, type);
        QVERIFY2(!keys.isEmpty(), qPrintable(type));
        for (const sLibraryKey& key : keys) {
            const tLibraryRows rows = libraries->GetCopyOfLibraryDataList(key);
            QVERIFY2(!rows.isEmpty(), qPrintable(key.mName + QLatin1Char('/') + type));
            for (const auto& row : rows)
                QVERIFY2(!row.isEmpty(), qPrintable(key.mName + QLatin1Char('/') + type));
        }
    }
    QDir shows(GetFactoryShowsFolder());
    QVERIFY2(!shows.entryList({ QStringLiteral("*.tar.bz2") }, QDir::Files).isEmpty(), qPrintable(shows.path()));
}

void tst_EditorFactoryLibraries::RecallEveryProgram(cLibraryManager* libraries)
{
    QTest::mouseClick(mWindow->GetUi()->mTFTButtonSimForm->GetButtons()[TFT_FX], Qt::LeftButton);
    cFXForm* form = nullptr;
    QTRY_VERIFY((form = FindIn<cFXForm>(mWindow)) != nullptr && form->isVisible());
    constexpr int kUnit = 4;
    QTest::mouseClick(form->GetUnitButton(kUnit), Qt::LeftButton);
    QTRY_COMPARE(int(form->GetSelectedFXUnit()), kUnit);
    QVERIFY(editorruntest::SaveShot(mWindow, QStringLiteral("tour/factory-fx-empty-rack.png")));

    int recalled = 0;
    for (const ULONG program : factoryfxtest::OfferedPrograms()) {
        const QByteArray what = factoryfxtest::Describe(program);
        factoryfxtest::RecallFromFactory(form, libraries, program);
        if (QTest::currentTestFailed())
            return;
        QTRY_COMPARE_WITH_TIMEOUT(LoadedProgram(kUnit), program, 10000);
        ++recalled;
        CheckDefaults(kUnit, program);
        if (QTest::currentTestFailed())
            return;
        // The program's panel, front and back, as the page shows them.
        QTRY_VERIFY2(form->GetShownPanel() == form->GetFrontPanel(kUnit) && form->GetShownPanel()->isVisible(),
                     what.constData());
        const QString picture = QStringLiteral("tour/factory-fx-%1").arg(program, 2, 10, QLatin1Char('0'));
        QVERIFY(editorruntest::SaveShot(mWindow, picture + QStringLiteral("-front.png")));
        QTest::mouseClick(form->GetBackPanelButton(), Qt::LeftButton);
        QTRY_VERIFY2(form->IsShowingBackPanel() && form->GetShownPanel() == form->GetBackPanel(kUnit)
                         && form->GetShownPanel()->isVisible(),
                     what.constData());
        QVERIFY(editorruntest::SaveShot(mWindow, picture + QStringLiteral("-back.png")));
        QTest::mouseClick(form->GetFrontPanelButton(), Qt::LeftButton);
        QTRY_VERIFY2(!form->IsShowingBackPanel(), what.constData());
    }
    QVERIFY(recalled > 20);
}

// The value the program's definition gives a slot: the fixed value of a slot it holds fixed, else the
// value its slot row carries when that is one of the type's values; none otherwise.
std::optional<UWORD> DefinitionDefault(ULONG program, UWORD slot)
{
    const sIFXCCParameter parameter = cFXProgramDefine::GetParameter(program, slot);
    if (parameter.IsFixed())
        return UWORD(parameter.mFixedValue);
    const sIFXDSPParameterType type = cFXProgramDefine::GetParameterType(parameter.mType);
    if (parameter.mFixedValue != 0 && type.mMinimum <= parameter.mFixedValue && parameter.mFixedValue <= type.mMaximum)
        return UWORD(parameter.mFixedValue);
    return std::nullopt;
}

// A recalled factory entry holds, slot by slot, the value the program's definition gives (a slot the
// definition gives no value holds one of its type's values, which the factory maker's table marks
// as given by none). Spot checks from the definitions' tables keep the rule itself honest: the
// two-tap delay's input filters, the flanger's speed, the chorus's pan depth and the phaser's offset.
void tst_EditorFactoryLibraries::CheckDefaults(int unit, ULONG program)
{
    cRegistryLocker locker;
    auto* manager = dynamic_cast<cFXManagerNetObject*>(
        GetRegistryRouter()->FindObject(factoryfxtest::FXManagerName(unit).constData()));
    QVERIFY(manager);
    const QByteArray what = factoryfxtest::Describe(program);
    for (UWORD slot = 0; slot < kFXParameterSlots; ++slot) {
        const sIFXCCParameter parameter = cFXProgramDefine::GetParameter(program, slot);
        if (parameter.IsEmpty())
            continue;
        const std::optional<UWORD> given = DefinitionDefault(program, slot);
        const UWORD held = manager->GetStoredValue(UBYTE(slot));
        const QString where = QStringLiteral("%1 slot %2: 0x%3").arg(QString::fromLatin1(what)).arg(slot).arg(held, 4, 16, QLatin1Char('0'));
        if (given) {
            QVERIFY2(held == *given, qPrintable(where + QStringLiteral(", the definition's 0x%1").arg(*given, 4, 16, QLatin1Char('0'))));
        } else {
            // None given: a value of the type's range (the factory maker's table marks the slot).
            const sIFXDSPParameterType type = cFXProgramDefine::GetParameterType(parameter.mType);
            QVERIFY2(type.mMinimum <= held && held <= type.mMaximum, qPrintable(where + QStringLiteral(" outside its range")));
        }
    }
    static const std::map<std::pair<ULONG, UWORD>, UWORD> kFromTheTables = {
        { { IFX_TWO_TAP_DELAY, 0 }, 0x29CB }, { { IFX_TWO_TAP_DELAY, 1 }, 0xDD2E },
        { { IFX_FLANGER, 2 }, 0x8040 },       { { IFX_CHORUS, 9 }, 0x8100 },
        { { IFX_PHASER, 15 }, 0x9000 },       { { IFX_CHORUS, 10 }, 0x8010 },
    };
    for (const auto& [where, value] : kFromTheTables)
        if (where.first == program)
            QCOMPARE(manager->GetStoredValue(UBYTE(where.second)), value);
}

void tst_EditorFactoryLibraries::Check()
{
    QTRY_VERIFY_WITH_TIMEOUT(GetSeamTouchScreenWindow() != nullptr, 20000);
    mWindow = GetSeamTouchScreenWindow();
    mWindow->showNormal();
    QVERIFY(QTest::qWaitForWindowExposed(mWindow));
    cLibraryManager* libraries = cKivUIManagerHolder::Instance()->GetLibraryManager();
    QVERIFY(libraries);
    CheckProcessingLibraries(libraries);
    if (QTest::currentTestFailed())
        return;
    RecallEveryProgram(libraries);
}

void tst_EditorFactoryLibraries::factoryLibrariesReachTheModel()
{
    QVERIFY(editorruntest::RunEditorWith([this](cEditorProgram&) { Check(); }));
    // Loading any factory effect and showing its panels is no fault.
    const QStringList errors = editorruntest::EventLogErrors();
    QVERIFY2(errors.isEmpty(), qPrintable(errors.join(QLatin1Char('\n'))));
}

// Help > Manual opens the manual the build printed beside the program: a PDF with at least a page
// for each page of the help set's map.
void tst_EditorFactoryLibraries::helpManualIsThere()
{
    QFile manual(GetHelpManualFile());
    QVERIFY2(manual.open(QIODevice::ReadOnly), qPrintable(manual.fileName()));
    const QByteArray pdf = manual.readAll();
    QVERIFY(pdf.startsWith("%PDF-"));
    QFile map(GetHelpFolder() + QStringLiteral("map.xml"));
    QVERIFY(map.open(QIODevice::ReadOnly));
    const qsizetype helpPages = map.readAll().count("<mapID ");
    QVERIFY(helpPages > 0);
    QVERIFY2(pdf.count("/Type /Page\n") >= helpPages, qPrintable(QString::number(pdf.count("/Type /Page\n"))));
}

VX_TEST_CLASS(tst_EditorFactoryLibraries)
} // namespace tst_editorfactorylibraries
#include "tst_editorfactorylibraries.moc"
