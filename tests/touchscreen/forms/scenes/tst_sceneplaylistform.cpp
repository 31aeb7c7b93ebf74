// The cue-list editor on a temporary patches folder: drops at each place, a scene twice, delete
// marks, a full list, Clear Current, saving under a new or an existing name (dots inside a name
// kept, a refused name said), Overwrite, loading a stored list, lists loaded and deleted by their
// own name beside their Latin-1 lookalike (names that could not be are not offered), and what
// "Cuelist.dat" holds after each edit.
#include "support/testregistry.h"
#include "touchscreen/forms/scenes/loadplaylistform.h"
#include "touchscreen/forms/scenes/manageplaylistform.h"
#include "touchscreen/forms/scenes/scenepagestesthelpers.h"
#include "touchscreen/forms/scenes/sceneplaylistform.h"
#include "ui/keyboards/keyboardform.h"
#include "ui/constants/pageconstants.h"
#include "ui/controls/textdisplay.h"
#include "ui/framework/formholder.h"
#include "ui/framework/popupmessage.h"
#include "ui/lists/draganddroplistboxwidget.h"
#include "ui/lists/scenelistwidgetpainter.h"
#include "ui/switches/switchwidget.h"
#include "ui_loadplaylistform.h"
#include "ui_manageplaylistform.h"
#include "ui_sceneplaylistform.h"

#include <QDropEvent>
#include <QDir>
#include <QFileInfo>
#include <QMimeData>
#include <QTest>

#include <fcntl.h>
#include <unistd.h>

namespace tst_sceneplaylistform {

using scenepagestest::CueListBytes;
using scenepagestest::cScenePagesRig;

// The editor taking its drops' source from the test (a test has no real drag).
class cTestPlaylistForm : public cScenePlaylistForm
{
public:
    using cScenePlaylistForm::cScenePlaylistForm;
    const QObject* DropSource(const QDropEvent*) const override
    {
        return mSource ? mSource : GetLayout()->mAllScenesListBox;
    }
    const QObject* mSource = nullptr;
};

struct sEditor : scenepagestest::sPageOnScreen<cTestPlaylistForm>
{
    explicit sEditor(cScenePagesRig& rig)
        : sPageOnScreen(new cTestPlaylistForm(rig.mPlaylists.get(), nullptr, rig.Services()), rig)
    {
    }
    cDragAndDropListboxWidget* CueListBox() const { return mPage->GetLayout()->mCurrentPlaylistListbox; }
    // Drops the scene at the content height `y` of the cue list (in rows).
    void Drop(int scene, double rows, const QByteArray& payload = {})
    {
        QMimeData mime;
        mime.setData(QStringLiteral("text/plain"),
                     payload.isNull() ? cDragAndDropListboxWidget::EncodeRow(scene) : payload);
        const double y = cListboxWidget::kVerticalPadding + rows * CueListBox()->GetRowPitch();
        QDropEvent drop(QPointF(50, y), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        mPage->ItemDropped(CueListBox(), &drop);
    }
    QList<UWORD> Rows() const
    {
        QList<UWORD> scenes;
        for (cAbstractListItem* item : CueListBox()->GetItems())
            scenes << qobject_cast<cSceneListWidgetPainter*>(item)->GetSceneIndex();
        return scenes;
    }
    static QString PopupText(cPopupMessage* popup)
    {
        QStringList texts;
        for (cTextDisplay* text : popup->findChildren<cTextDisplay*>())
            texts << text->GetText();
        return texts.join(QLatin1Char('\n'));
    }
};

QByteArray CueListFile()
{
    return vxtest::ReadAll(cScenePlaylistManager::GetCuelistFile());
}

class tst_ScenePlaylistForm : public QObject
{
    Q_OBJECT

private slots:
    void dropsInsertWhereTheyLand()
    {
        cScenePagesRig rig;
        sEditor editor(rig);
        editor.Drop(4, 0.2);       // an empty list: position 0
        editor.Drop(8, 5.0);       // below the rows: the end
        editor.Drop(11, 1.25);     // the upper half of row 1: before it
        editor.Drop(2, 0.75);      // the lower half of row 0: after it
        editor.Drop(4, 9.0);       // the same scene again
        QCOMPARE(editor.Rows(), (QList<UWORD> { 4, 2, 11, 8, 4 }));
        QCOMPARE(CueListFile(), CueListBytes({ 4, 2, 11, 8, 4 }));
        QCOMPARE(editor.CueListBox()->GetSelectedIndex(), 4);

        // Drops that name no scene of the all-scenes list change nothing.
        editor.Drop(3, 1.0, QByteArray("\x03", 1));
        cDragAndDropListboxWidget stranger;
        editor.mPage->mSource = &stranger;
        editor.Drop(3, 1.0);
        editor.mPage->mSource = nullptr;
        QCOMPARE(editor.Rows(), (QList<UWORD> { 4, 2, 11, 8, 4 }));

        // A delete mark removes its row; the stored list follows.
        auto* row = qobject_cast<cSceneListWidgetPainterWithDelete*>(editor.CueListBox()->GetItems().at(1));
        emit row->RequestDeletion(row);
        QCOMPARE(editor.Rows(), (QList<UWORD> { 4, 11, 8, 4 }));
        QCOMPARE(CueListFile(), CueListBytes({ 4, 11, 8, 4 }));
        QCOMPARE(rig.mPlaylists->GetPlaylist()[3], UWORD(4));
        QCOMPARE(rig.mPlaylists->GetPlaylist()[4], cScenePlaylistManager::kEmptyEntry);
    }

    void aFullListKeepsAllFiveHundred()
    {
        QList<UWORD> full;
        for (int i = 0; i < 500; ++i)
            full << UWORD(i % 500);
        cScenePagesRig rig(full);
        sEditor editor(rig);
        QCOMPARE(editor.mPage->GetCueList().GetCount(), 500);
        vxtest::cReportCapture reports;
        editor.Drop(7, 3.0);
        editor.Drop(7, 600.0);
        QCOMPARE(reports.CountErrors(QStringLiteral("Playlist is full, can't add anymore")), 2);
        QCOMPARE(editor.Rows(), full);
        // An edit keeps the 500th entry.
        auto* row = qobject_cast<cSceneListWidgetPainterWithDelete*>(editor.CueListBox()->GetItems().at(0));
        emit row->RequestDeletion(row);
        QCOMPARE(rig.mPlaylists->GetPlaylist()[498], UWORD(499));
        QCOMPARE(CueListFile(), CueListBytes(full.mid(1)));
    }

    void clearSaveAndOverwrite()
    {
        cScenePagesRig rig({ 1, 2 });
        sEditor editor(rig);
        const Ui_cScenePlaylistForm& ui = *editor.mPage->GetLayout();
        cKeyboardForm* keyboard = editor.mPage->GetKeyboard();
        QVERIFY(!ui.mOverwritePlaylistButton->isEnabled());

        // Save names the list on the keyboard.
        emit ui.mSavePlaylistButton->Released();
        QVERIFY(keyboard->IsOpen());
        QCOMPARE(QRect(keyboard->mapTo(&editor.mHolder, QPoint(0, 0)), keyboard->size()), kKeyboardRect);
        keyboard->ReportPositiveAction();
        QVERIFY(editor.Popup("Empty Name")->IsDisplayed());
        editor.Popup("Empty Name")->ReportPositiveAction();
        emit ui.mSavePlaylistButton->Released();
        keyboard->SetText(QStringLiteral("Act1"));
        keyboard->ReportPositiveAction();
        QCOMPARE(rig.mPlaylists->GetPlaylistName(), QStringLiteral("Act1"));
        QCOMPARE(vxtest::ReadAll(GetPatchesFolder() + QStringLiteral("Act1.cue")), CueListBytes({ 1, 2 }));
        QVERIFY(ui.mOverwritePlaylistButton->isEnabled());

        // An existing name asks first; "No" keeps the stored list.
        editor.Drop(5, 9.0);
        emit ui.mSavePlaylistButton->Released();
        keyboard->SetText(QStringLiteral("Act1"));
        keyboard->ReportPositiveAction();
        cPopupMessage* overwrite = editor.Popup("Overwrite?");
        QVERIFY(overwrite && overwrite->IsDisplayed());
        QVERIFY(sEditor::PopupText(overwrite).contains(QStringLiteral("Overwrite cue list 'Act1'.\nContinue?")));
        overwrite->ReportNegativeAction();
        QCOMPARE(vxtest::ReadAll(GetPatchesFolder() + QStringLiteral("Act1.cue")), CueListBytes({ 1, 2 }));
        emit ui.mOverwritePlaylistButton->Released();
        QCOMPARE(editor.mHolder.findChildren<cPopupMessage*>(QStringLiteral("Overwrite?")).size(), 1);
        editor.Popup("Overwrite?")->ReportPositiveAction();
        QCOMPARE(vxtest::ReadAll(GetPatchesFolder() + QStringLiteral("Act1.cue")), CueListBytes({ 1, 2, 5 }));

        // Clear Current with "Yes": the list is empty, its name stays.
        emit ui.mClearCurrentPlaylistButton->Released();
        editor.Popup("Clear List?")->ReportPositiveAction();
        QVERIFY(editor.Rows().isEmpty());
        QCOMPARE(CueListFile(), QByteArray("\x01", 1));
        QCOMPARE(rig.mPlaylists->GetPlaylistName(), QStringLiteral("Act1"));
        QVERIFY(ui.mOverwritePlaylistButton->isEnabled());

        // Save on an empty list says so and opens no keyboard.
        emit ui.mSavePlaylistButton->Released();
        QVERIFY(editor.Popup("Cue list is empty")->IsDisplayed());
        QVERIFY(!keyboard->IsOpen());

        // Deleting the current list's file turns Overwrite off.
        emit editor.mPage->GetManagePage()->DeletePlaylist(QStringLiteral("Act1.cue"));
        QVERIFY(!QFileInfo::exists(GetPatchesFolder() + QStringLiteral("Act1.cue")));
        QVERIFY(!ui.mOverwritePlaylistButton->isEnabled());
    }

    // A stored list named with dots (a show brings "Intro....cue"), loaded, edited and written back
    // with Overwrite: saved under its name. ".." alone, and a save the disk refuses (a folder in
    // the way of a typed name), are not saved, and the page says so.
    void overwritingNamesWithDots_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("typed");
        QTest::addColumn<bool>("saved");
        QTest::newRow("Intro...") << "Intro..." << false << true;
        QTest::newRow("Set 2..3") << "Set 2..3" << false << true;
        QTest::newRow("..") << ".." << false << false;
        QTest::newRow("typed, a folder in the way") << "Act1" << true << false;
    }
    void overwritingNamesWithDots()
    {
        QFETCH(QString, name);
        QFETCH(bool, typed);
        QFETCH(bool, saved);
        cScenePagesRig rig({ 1 });
        const QString file = GetPatchesFolder() + name + QStringLiteral(".cue");
        if (typed)
            QVERIFY(QDir().mkpath(file));
        else
            QVERIFY(vxtest::WriteAll(file, CueListBytes({ 6 })));
        sEditor editor(rig);
        const Ui_cScenePlaylistForm& ui = *editor.mPage->GetLayout();
        if (typed) {
            editor.Drop(6, 1.0);
            emit ui.mSavePlaylistButton->Released();
            editor.mPage->GetKeyboard()->SetText(name);
            editor.mPage->GetKeyboard()->ReportPositiveAction();
        } else {
            emit editor.mPage->GetLoadPage()->RecallPlaylist(name + QStringLiteral(".cue"));
            QCOMPARE(rig.mPlaylists->GetPlaylistName(), name);
            emit ui.mOverwritePlaylistButton->Released();
        }
        editor.Drop(2, 1.0);
        editor.Popup("Overwrite?")->ReportPositiveAction();
        cPopupMessage* notSaved = editor.Popup("Cue List Not Saved");
        if (saved) {
            QCOMPARE(vxtest::ReadAll(file), CueListBytes({ 6, 2 }));
            QCOMPARE(rig.mPlaylists->GetPlaylistName(), name);
            QVERIFY(notSaved == nullptr);
        } else {
            QVERIFY(notSaved && notSaved->IsDisplayed());
            QVERIFY2(sEditor::PopupText(notSaved).contains(QStringLiteral("Cue list '%1' was not saved:").arg(name)),
                     qPrintable(sEditor::PopupText(notSaved)));
            QVERIFY(!typed || QFileInfo(file).isDir());
            QVERIFY(typed || vxtest::ReadAll(file) == CueListBytes({ 6 }));
        }
    }

    void loadingAStoredList()
    {
        cScenePagesRig rig({ 1 });
        QVERIFY(vxtest::WriteAll(GetPatchesFolder() + QStringLiteral("x.cue.cue"), CueListBytes({ 6, 7, 6 })));
        sEditor editor(rig);
        emit editor.mPage->GetLayout()->mLoadPlaylistButton->Released();
        cLoadPlaylistForm* load = editor.mPage->GetLoadPage();
        QVERIFY(load->isVisible());
        cListboxWidget* list = load->GetLayout()->mCuelistsListbox;
        QCOMPARE(list->GetItemCount(), 1);
        QCOMPARE(list->GetItemDescription(0), QStringLiteral("x.cue"));
        list->SelectIndex(0);
        emit load->GetLayout()->mOkButton->Released();
        QVERIFY(!load->isVisible());
        QCOMPARE(rig.mPlaylists->GetPlaylistName(), QStringLiteral("x.cue"));
        QCOMPARE(editor.Rows(), (QList<UWORD> { 6, 7, 6 }));
        QCOMPARE(CueListFile(), CueListBytes({ 6, 7, 6 }));
        QVERIFY(editor.mPage->GetLayout()->mOverwritePlaylistButton->isEnabled());
    }

    // Lists a recalled show brought: "Set€1" beside "Set?1" (what a Latin-1 copy of "Set€1"
    // reads), a name with a control character, one with a backslash and one in bytes the local
    // encoding cannot read. The pages offer the first two only, and each is loaded and deleted by
    // its own file, never the other's; the rest are left as they are.
    void listsLoadAndDeleteByTheirOwnName_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::newRow("euro first") << QStringLiteral(u"Set€1") << QStringLiteral("Set?1");
        QTest::newRow("question mark first") << QStringLiteral("Set?1") << QStringLiteral(u"Set€1");
    }
    void listsLoadAndDeleteByTheirOwnName()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        cScenePagesRig rig({ 1 });
        const auto file = [](const QString& name) { return GetPatchesFolder() + name + QStringLiteral(".cue"); };
        const QList<UWORD> firstScenes = first == QStringLiteral("Set?1") ? QList<UWORD> { 7 } : QList<UWORD> { 6 };
        const QList<UWORD> secondScenes = firstScenes == QList<UWORD> { 6 } ? QList<UWORD> { 7 } : QList<UWORD> { 6 };
        QVERIFY(vxtest::WriteAll(file(first), CueListBytes(firstScenes)));
        QVERIFY(vxtest::WriteAll(file(second), CueListBytes(secondScenes)));
        const QStringList unlisted { QStringLiteral("Set\x01" "1"), QStringLiteral("Set\\1") };
        for (const QString& name : unlisted)
            QVERIFY(vxtest::WriteAll(file(name), CueListBytes({ 8 })));
        const QByteArray unreadable = QFile::encodeName(GetPatchesFolder()) + QByteArray("Set\xA4" "1.cue");
        {
            QFile raw;
            const int descriptor = ::open(unreadable.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
            QVERIFY(descriptor >= 0);
            QVERIFY(raw.open(descriptor, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle));
            QCOMPARE(raw.write(CueListBytes({ 9 })), CueListBytes({ 9 }).size());
        }
        sEditor editor(rig);
        cLoadPlaylistForm* load = editor.mPage->GetLoadPage();
        cManagePlaylistForm* manage = editor.mPage->GetManagePage();
        const auto rows = [](cListboxWidget* list) {
            QStringList names;
            for (int i = 0; i < list->GetItemCount(); ++i)
                names << list->GetItemDescription(i);
            names.sort();
            return names;
        };
        const auto choose = [&](cListboxWidget* list, const QString& name) {
            for (int i = 0; i < list->GetItemCount(); ++i)
                if (list->GetItemDescription(i) == name)
                    list->SelectIndex(i);
            QCOMPARE(list->GetItemDescription(list->GetSelectedIndex()), name);
        };
        QStringList offered { first, second };
        offered.sort();
        vxtest::cReportCapture reports;

        for (const auto& [name, scenes] : { std::pair(first, firstScenes), std::pair(second, secondScenes) }) {
            emit editor.mPage->GetLayout()->mLoadPlaylistButton->Released();
            QCOMPARE(rows(load->GetLayout()->mCuelistsListbox), offered);
            choose(load->GetLayout()->mCuelistsListbox, name);
            emit load->GetLayout()->mOkButton->Released();
            QCOMPARE(rig.mPlaylists->GetPlaylistName(), name);
            QCOMPARE(editor.Rows(), scenes);
            QCOMPARE(CueListFile(), CueListBytes(scenes));
        }

        // The second is the current list: deleting the first leaves its file and its name alone.
        manage->Display();
        QCOMPARE(rows(manage->GetLayout()->mPlaylistList), offered);
        choose(manage->GetLayout()->mPlaylistList, first);
        emit manage->GetLayout()->mDeleteButton->Released();
        QVERIFY(!QFileInfo::exists(file(first)));
        QCOMPARE(vxtest::ReadAll(file(second)), CueListBytes(secondScenes));
        QCOMPARE(rig.mPlaylists->GetPlaylistName(), second);
        QCOMPARE(rows(manage->GetLayout()->mPlaylistList), QStringList { second });
        choose(manage->GetLayout()->mPlaylistList, second);
        emit manage->GetLayout()->mDeleteButton->Released();
        QVERIFY(!QFileInfo::exists(file(second)));
        QCOMPARE(rig.mPlaylists->GetPlaylistName(), QString());
        QCOMPARE(rows(manage->GetLayout()->mPlaylistList), QStringList());

        for (const QString& name : unlisted)
            QCOMPARE(vxtest::ReadAll(file(name)), CueListBytes({ 8 }));
        QCOMPARE(::access(unreadable.constData(), F_OK), 0);
        QCOMPARE(reports.Errors(), QStringList());
    }
};

VX_TEST_CLASS(tst_ScenePlaylistForm)

} // namespace tst_sceneplaylistform

#include "tst_sceneplaylistform.moc"
