// The running editor program (in-process), connected as slave to the unit program, stores a scene
// from its Scenes page while the unit cannot take it from the editor as it should:
// - a peer on the unit's object port registered (one message) and started 24 scene uploads from 24
//   of its handles, never ending them: the editor's scene still reaches the unit whole;
// - the unit cannot write that scene (a folder where its file goes): the page says "Scene Not
//   Stored" (the console refused it), and the editor keeps the scene, listed, its file whole, as
//   work of its own that the next slave connect asks about first.
#include "editor/remote/greetedpeer.h"
#include "editor/remote/remoteendtoend.h"
#include "editor/surfacesim/editorruntesthelpers.h"
#include "editor/surfacesim/tftbuttonsimform.h"
#include "editor/surfacesim/touchscreensimformwindow.h"
#include "editor/surfacesim/touchscreenwindowseams.h"
#include "editor/program/programseams.h"
#include "model/scenes/patch.h"
#include "model/scenes/patchintermediate.h"
#include "model/scenes/patchmanager.h"
#include "net/core/localchanges.h"
#include "net/services/datafolders.h"
#include "support/screenshotcapture.h"
#include "support/temporarydatatree.h"
#include "support/testregistry.h"
#include "touchscreen/forms/scenes/scenesform.h"
#include "ui/controls/textdisplay.h"
#include "ui/framework/popupmessage.h"
#include "ui/lists/listboxwidget.h"
#include "ui/managers/kivuimanagerholder.h"
#include "ui/switches/switchwidget.h"
#include "ui_scenesform.h"
#include "ui_touchscreensimformwindow.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace tst_scenestorerefusedbyunit {

using namespace vxremotetest;
using editorruntest::FindIn;

constexpr UWORD kScene = 5;
constexpr UWORD kRegister = 0x101; // of "Editor Connection Manager"
constexpr UWORD kPeerUploads = 24;
constexpr UWORD kFirstPeerHandle = 0x0400;
// Polls of 20 ms for the store's outcome.
constexpr int kOutcomePolls = 1500;

enum class eUnitState
{
    PEER_HOLDS_UPLOADS,
    CANNOT_WRITE_THE_SCENE,
};

cPatchIntermediate* Patches()
{
    const cKivUIManagerHolder* holder = cKivUIManagerHolder::ExistingInstance();
    return holder ? holder->GetPatchIntermediate() : nullptr;
}

QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The first folder under `root` named `name` (empty when none is).
QString FolderUnder(const QString& root, const QString& name)
{
    QDirIterator folders(root, { name }, QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    return folders.hasNext() ? folders.next() : QString();
}

// The header of an upload that announces data which never comes.
QByteArray StalledUploadHeader()
{
    auto patch = std::make_unique<cPatch>();
    patch->SetName("Held");
    const QByteArray status(600, 'h');
    patch->AppendRecord("Object", nullptr, 0, reinterpret_cast<const UBYTE*>(status.constData()),
                        static_cast<std::size_t>(status.size()));
    cVXNetMessage header;
    patch->PackHeaderIntoMessage(header);
    return QByteArray(reinterpret_cast<const char*>(header.GetPayloadPointer(0)), header.GetLength());
}

class tst_SceneStoreRefusedByUnit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { RegisterProgramSeams(eProgramSurfaceWindow::NO_SURFACE_WINDOW); }
    void aStoreTheUnitCannotTakeIsStoredOrSaid_data();
    void aStoreTheUnitCannotTakeIsStoredOrSaid();
};

void tst_SceneStoreRefusedByUnit::aStoreTheUnitCannotTakeIsStoredOrSaid_data()
{
    QTest::addColumn<int>("stateRow");
    QTest::newRow("a peer holds 24 uploads") << int(eUnitState::PEER_HOLDS_UPLOADS);
    QTest::newRow("the unit cannot write the scene") << int(eUnitState::CANNOT_WRITE_THE_SCENE);
}

void tst_SceneStoreRefusedByUnit::aStoreTheUnitCannotTakeIsStoredOrSaid()
{
    QFETCH(int, stateRow);
    const auto state = static_cast<eUnitState>(stateRow);
    vxtest::cTemporaryDataTree data;
    QVERIFY(data.IsValid());
    QTemporaryDir unitData;
    QVERIFY(unitData.isValid());
    vxunittest::cUnitProcess unit;
    QVERIFY(unit.Start({ "--data-dir", unitData.path() }));
    const QString unitPatches = FolderUnder(unitData.path(), QStringLiteral("Patches"));
    QVERIFY(!unitPatches.isEmpty());
    const QString unitSceneFile = unitPatches + QStringLiteral("/Patch%1.dat").arg(kScene);
    if (state == eUnitState::CANNOT_WRITE_THE_SCENE)
        QVERIFY(QDir().mkpath(unitSceneFile));

    cInProcessEditor editor(unit, QString());
    std::unique_ptr<cGreetedPeer> peer;
    UWORD unitScenes = 0;
    int polls = 0;
    QString popupText;
    QByteArray editorScene;
    QByteArray unitScene;
    bool listed = false;
    bool ownWork = false;
    const int result = editor.Run([&](int& phase) {
        cTouchScreenSimFormWindow* window = GetSeamTouchScreenWindow();
        cPatchIntermediate* patches = Patches();
        switch (phase) {
        case 3:
            if (!cInProcessEditor::IsConnectedWithDialogShut())
                return;
            if (state != eUnitState::PEER_HOLDS_UPLOADS) {
                phase = 7;
                return;
            }
            // The peer, as any host on the network could be: greets, registers, starts its uploads.
            peer = std::make_unique<cGreetedPeer>(unit.Port());
            peer->StartFind("Editor Connection Manager");
            phase = 4;
            return;
        case 4: {
            const UWORD editors = peer->FoundHandle();
            if (editors == 0)
                return;
            peer->Send(editors, kRegister, {});
            peer->StartFind(cPatchManager::kObjectName); // answered once registered
            phase = 5;
            return;
        }
        case 5: {
            unitScenes = peer->FoundHandle();
            if (unitScenes == 0)
                return;
            const QByteArray header = StalledUploadHeader();
            for (UWORD i = 0; i < kPeerUploads; ++i) {
                const UWORD handle = UWORD(kFirstPeerHandle + i);
                peer->Send(unitScenes, cPatchManager::M_PATCH_UPLOAD_START, Word(UWORD(100 + i)), handle);
                peer->Send(unitScenes, cPatchManager::M_PATCH_UPLOAD_DATA, header, handle);
            }
            // Answered after the uploads were handled.
            peer->StartFind("Editor Connection Manager");
            phase = 6;
            return;
        }
        case 6:
            if (peer->FoundHandle() != 0)
                phase = 7;
            return;
        case 7:
            if (!window || !window->GetUserInterfaceDialog() || !patches)
                return;
            window->showNormal();
            QTest::mouseClick(window->GetUi()->mTFTButtonSimForm->GetButtons()[TFT_SCENES], Qt::LeftButton);
            phase = 8;
            return;
        case 8: {
            cScenesForm* page = FindIn<cScenesForm>(window);
            if (!page || !page->isVisible() || !patches || patches->IsBusy() || !page->GetLayout()->mStoreButton->isEnabled())
                return;
            page->GetLayout()->mSceneList->SelectIndex(kScene - 1);
            emit page->GetLayout()->mStoreButton->Released();
            phase = 9;
            return;
        }
        case 9: {
            // The outcome: the page says the store was not taken, or the unit holds the scene the
            // editor stored.
            cScenesForm* page = FindIn<cScenesForm>(window);
            cPopupMessage* popup = page ? page->GetStoreFailedPopup() : nullptr;
            const bool said = popup && popup->IsDisplayed();
            editorScene = ReadFile(GetPatchesFolder() + QStringLiteral("Patch%1.dat").arg(kScene));
            unitScene = ReadFile(unitSceneFile);
            const bool onUnit = !editorScene.isEmpty() && unitScene == editorScene;
            if (!said && !onUnit && ++polls < kOutcomePolls)
                return;
            if (said) {
                vxtest::CaptureWindow(*window, QStringLiteral("scene-not-stored-on-console.png"));
                QStringList lines;
                for (const cTextDisplay* text : popup->findChildren<cTextDisplay*>())
                    lines << text->GetText();
                popupText = popup->objectName() + QStringLiteral(" / ") + lines.join(QLatin1Char(' '));
            }
            listed = patches && patches->IsPatchAllocated(kScene);
            ownWork = vx::HasLocalChange();
            phase = 10;
            editor.Finish();
            return;
        }
        default:
            return;
        }
    });
    QVERIFY2(editor.Failures().isEmpty(), qPrintable(editor.FailureReport()));
    QCOMPARE(result, 0);
    // The editor keeps its scene, listed and whole, whatever the unit did with it.
    QVERIFY(listed);
    QVERIFY2(cPatch::IsWholeFileImage(editorScene), qPrintable(QString::number(editorScene.size())));
    // A scene the unit took is no work of the editor's own; one it refused is.
    QCOMPARE(ownWork, state == eUnitState::CANNOT_WRITE_THE_SCENE);
    if (state == eUnitState::PEER_HOLDS_UPLOADS) {
        QVERIFY2(popupText.isEmpty(), qPrintable(popupText));
        QVERIFY2(unitScene == editorScene, qPrintable(editor.FailureReport()));
    } else {
        QVERIFY2(popupText.startsWith(QStringLiteral("Scene Not Stored / ")), qPrintable(popupText));
        QVERIFY2(popupText.contains(QStringLiteral("Scene %1 was not stored on the console").arg(kScene)),
                 qPrintable(popupText));
        QVERIFY2(popupText.contains(QStringLiteral("the console refused it")), qPrintable(popupText));
    }
}

VX_TEST_CLASS(tst_SceneStoreRefusedByUnit)

} // namespace tst_scenestorerefusedbyunit

#include "tst_scenestorerefusedbyunit.moc"
