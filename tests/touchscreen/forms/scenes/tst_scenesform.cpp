// The Scene Manager page on the real patch intermediate and play-list manager, with a recording
// patch manager: the requests each button sends, the confirmations, the keyboards, the crossfade
// control, the OPTIONS menu, the two lists and the selection that follows the next scene.
#include "model/scenes/patchmanager.h"
#include "support/testregistry.h"
#include "touchscreen/forms/scenes/embeddedpatchrecallform.h"
#include "touchscreen/forms/scenes/scenepagestesthelpers.h"
#include "touchscreen/forms/scenes/scenesafesform.h"
#include "touchscreen/forms/scenes/scenesform.h"
#include "ui/keyboards/keyboardform.h"
#include "ui/constants/pageconstants.h"
#include "ui/controls/textdisplay.h"
#include "ui/controls/usercontroldriverwrapper.h"
#include "ui/controls/valuewidget.h"
#include "ui/framework/formholder.h"
#include "ui/framework/popupmessage.h"
#include "ui/lists/listboxwidget.h"
#include "ui/switches/switchwidget.h"
#include "ui/toolbars/southtoolbarcontextmenu.h"
#include "ui/widgets/imagewidget.h"
#include "ui/widgets/labeledcomponent.h"
#include "ui/widgets/styledpanel.h"
#include "ui_keyboardform.h"
#include "ui_scenesform.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>
#include <memory>

namespace tst_scenesform {

using scenepagestest::cScenePagesRig;

// An allocation with no scene stored and the refresh flag set: read the names again.
std::vector<UBYTE> RefreshedAllocation()
{
    std::vector<UBYTE> allocation(cPatchIntermediate::kNumberOfPatches + 1, 0);
    allocation.back() = 1;
    return allocation;
}

// The page in a form holder of the 800 x 600 screen.
struct sScenesPage : scenepagestest::sPageOnScreen<cScenesForm>
{
    explicit sScenesPage(cScenePagesRig& rig)
        : sPageOnScreen(new cScenesForm(rig.mPlaylists.get(), nullptr, rig.Services()), rig)
    {
    }
    const Ui_cScenesForm& Ui() const { return *mPage->GetLayout(); }
    void Select(int row) { mPage->GetLayout()->mSceneList->SelectIndex(row); }
};

// The scene list is being read again (a refresh from the patch manager) as Store is pressed for
// scene 7: the store waits.
void PressStoreAsTheListIsRead(cScenePagesRig& rig, sScenesPage& page)
{
    page.Select(6);
    rig.Tell(cPatchIntermediate::P_ALLOCATION, QByteArray(reinterpret_cast<const char*>(RefreshedAllocation().data()),
                                                          cPatchIntermediate::kNumberOfPatches + 1));
    emit page.Ui().mStoreButton->Released();
    rig.Drain();
}

class tst_ScenesForm : public QObject
{
    Q_OBJECT

private slots:
    void buttonsSendTheirRequestsWithoutConfirmation()
    {
        cScenePagesRig rig;
        sScenesPage page(rig);
        const Ui_cScenesForm& ui = page.Ui();
        QVERIFY(!rig.mPreferences->GetSceneEditingConfirmation());
        page.Select(6);
        QCOMPARE(page.mPage->GetSelectedScene(), UWORD(7));

        // Store loads the scene's recall filter, then stores.
        emit ui.mStoreButton->Released();
        rig.Drain();
        QCOMPARE(rig.RequestMethods(),
                 (QList<UWORD> { cPatchManager::M_PATCH_LOAD_RECALL_FILTER, cPatchManager::M_PATCH_STORE }));
        QCOMPARE(rig.Requests(cPatchManager::M_PATCH_STORE), QList<UWORD> { 7 });
        QCOMPARE(rig.Requests(cPatchManager::M_PATCH_LOAD_RECALL_FILTER), QList<UWORD> { 7 });
        rig.Answer();
        rig.TellStored({ 7 });

        emit ui.mRecallButton->Released();
        emit ui.mPasteButton->Released();
        emit ui.mCopyButton->Released();
        rig.Drain();
        QCOMPARE(rig.Requests(cPatchManager::P_RECALL).last(), UWORD(7));
        QCOMPARE(rig.Requests(cPatchManager::M_PATCH_PASTE), QList<UWORD> { 7 });
        QCOMPARE(rig.Requests(cPatchManager::M_PATCH_COPY), QList<UWORD> { 7 });

        // Delete always asks; "No" sends nothing, "Yes" the delete.
        emit ui.mDeleteButton->Released();
        cPopupMessage* question = page.Popup("Delete Scene?");
        QVERIFY(question && question->IsDisplayed());
        QStringList lines;
        for (cTextDisplay* text : question->findChildren<cTextDisplay*>())
            lines << text->GetText();
        QVERIFY(lines.join(QLatin1Char('\n')).contains(QStringLiteral("Delete scene 7.\nContinue?")));
        question->ReportNegativeAction();
        rig.Drain();
        QVERIFY(rig.Requests(cPatchManager::M_PATCH_DELETE).isEmpty());
        emit ui.mDeleteButton->Released();
        page.Popup("Delete Scene?")->ReportPositiveAction();
        rig.Drain();
        QCOMPARE(rig.Requests(cPatchManager::M_PATCH_DELETE), QList<UWORD> { 7 });
    }

    void confirmationsActOnTheSceneTheyAsked()
    {
        cScenePagesRig rig;
        rig.mPreferences->SetSceneEditingConifmration(1);
        sScenesPage page(rig);
        const Ui_cScenesForm& ui = page.Ui();
        QCOMPARE(page.mPage->GetConfirmationSwitch()->GetState(), UBYTE(1));
        rig.TellStored({ 7 });
        page.Select(6);
        for (cSwitchWidget* button : { ui.mStoreButton, ui.mRecallButton, ui.mPasteButton })
            emit button->Released();
        rig.Drain();
        QVERIFY(rig.RequestMethods().isEmpty());
        // The surface's scene keys move the selection meanwhile.
        page.Select(8);
        page.Popup("Store Scene?")->ReportPositiveAction();
        page.Popup("Recall Scene?")->ReportPositiveAction();
        page.Popup("Paste Scene?")->ReportNegativeAction();
        rig.Drain();
        QCOMPARE(rig.Requests(cPatchManager::M_PATCH_STORE), QList<UWORD> { 7 });
        QCOMPARE(rig.Requests(cPatchManager::P_RECALL).last(), UWORD(7));
        QVERIFY(rig.Requests(cPatchManager::M_PATCH_PASTE).isEmpty());
        // A second question of a kind replaces the first.
        emit ui.mPasteButton->Released();
        emit ui.mPasteButton->Released();
        QCOMPARE(page.mHolder.findChildren<cPopupMessage*>(QStringLiteral("Paste Scene?")).size(), 1);
    }

    void aStoreWhileTheIntermediateIsBusyWaitsForIdle()
    {
        cScenePagesRig rig;
        sScenesPage page(rig);
        const Ui_cScenesForm& ui = page.Ui();
        page.Select(6);
        emit ui.mStoreButton->Released();
        rig.Drain();
        QVERIFY(rig.mPatches->IsBusy());
        page.Select(7);
        emit ui.mStoreButton->Released();
        rig.Drain();
        QCOMPARE(rig.Requests(cPatchManager::M_PATCH_STORE), QList<UWORD> { 7 });
        QCOMPARE(page.mPage->GetPendingStore(), UWORD(8));
        QVERIFY(!ui.mStoreButton->isEnabled());
        // The answer to the first store: the second goes out, Store comes back.
        rig.Answer();
        QCOMPARE(rig.Requests(cPatchManager::M_PATCH_STORE), (QList<UWORD> { 7, 8 }));
        QCOMPARE(rig.Requests(cPatchManager::M_PATCH_LOAD_RECALL_FILTER), (QList<UWORD> { 7, 8 }));
        QCOMPARE(page.mPage->GetPendingStore(), UWORD(0xFFFF));
        QVERIFY(ui.mStoreButton->isEnabled());
    }

    // The intermediate turns busy just as Store is pressed: a refresh of the scene list arrives
    // once the scene's recall filter is asked for and before the store. The store is not dropped:
    // it reaches the patch manager, and nothing says it failed.
    void aStorePressedAsTheListIsRefreshedIsNotLost()
    {
        cScenePagesRig rig;
        sScenesPage page(rig);
        page.Select(6);
        static cScenePagesRig* sRig = nullptr;
        sRig = &rig;
        cPatchIntermediate::SetRequestSentHook([](UWORD method, UWORD) {
            if (method == cPatchManager::M_PATCH_LOAD_RECALL_FILTER)
                sRig->mRuntime.Post(vxtest::MakeMessage(sRig->mPatches->GetHandle(), cPatchIntermediate::P_ALLOCATION,
                                                        RefreshedAllocation(), sRig->mPatchManager.GetHandle()));
            sRig->mRuntime.Drain(10000);
        });
        emit page.Ui().mStoreButton->Released();
        cPatchIntermediate::SetRequestSentHook(nullptr);
        rig.Drain();
        // Whatever the intermediate waits for is answered, the store's reload too.
        for (int answers = 0; answers < 4000 && (rig.mPatches->IsBusy() || page.mPage->GetPendingStore() != 0xFFFF);
             ++answers) {
            rig.Answer();
            rig.mRuntime.TickPass();
        }
        QCOMPARE(rig.Requests(cPatchManager::M_PATCH_STORE), QList<UWORD> { 7 });
        QCOMPARE(rig.Requests(cPatchManager::M_PATCH_LOAD_RECALL_FILTER).last(), UWORD(7));
        QVERIFY(!page.mPage->GetStoreFailedPopup());
        QVERIFY(page.Ui().mStoreButton->isEnabled());
    }

    // The scene list told to be read again and again (a peer repeating its request): a store
    // pressed meanwhile goes as soon as the reading under way ends, before the next one starts,
    // also when the intermediate's tick comes before the page hears that it is idle.
    void aStoreGoesBeforeTheNextReadingOfTheList()
    {
        cScenePagesRig rig;
        sScenesPage page(rig);
        page.Select(6);
        rig.Tell(cPatchIntermediate::P_ALLOCATION, QByteArray(reinterpret_cast<const char*>(RefreshedAllocation().data()),
                                                              cPatchIntermediate::kNumberOfPatches + 1));
        QCOMPARE(rig.mPatches->GetBusyState(), int(cPatchIntermediate::BUSY_READING_NAMES));
        emit page.Ui().mStoreButton->Released();
        rig.Drain();
        QCOMPARE(page.mPage->GetPendingStore(), UWORD(7));
        for (int reading = 0; reading < 3 && rig.Requests(cPatchManager::M_PATCH_STORE).isEmpty(); ++reading) {
            // Told again while it reads.
            rig.mRuntime.Post(vxtest::MakeMessage(rig.mPatches->GetHandle(), cPatchIntermediate::P_ALLOCATION,
                                                  RefreshedAllocation(), rig.mPatchManager.GetHandle()));
            rig.mRuntime.Drain(10000);
            while (rig.mPatches->GetBusyState() >= cPatchIntermediate::BUSY_READING_NAMES
                   && rig.mPatches->GetBusyState() <= cPatchIntermediate::BUSY_READING_CROSSFADE_TIMES) {
                rig.mRuntime.Post(vxtest::MakeMessage(rig.mPatches->GetHandle(), M_REPLY_OK, {}, rig.mPatchManager.GetHandle()));
                rig.mRuntime.Drain(10000);
            }
            rig.mRuntime.TickPass();
            QCoreApplication::processEvents();
        }
        QCOMPARE(rig.Requests(cPatchManager::M_PATCH_STORE), QList<UWORD> { 7 });
        QCOMPARE(rig.mPatches->GetBusyState(), int(cPatchIntermediate::BUSY_STORING));
        rig.Drain();
        QCOMPARE(page.mPage->GetPendingStore(), UWORD(0xFFFF));
        QVERIFY(page.Ui().mStoreButton->isEnabled());
        // The reading asked for meanwhile follows the store.
        rig.Answer();
        rig.mRuntime.TickPass();
        QCOMPARE(rig.mPatches->GetBusyState(), int(cPatchIntermediate::BUSY_READING_NAMES));
    }

    // The page closes while its store waits (the touch-screen window is made again at every
    // connect): the store is taken back with a report, and never goes later unsaid.
    void aStoreWaitingAsThePageClosesIsTakenBack()
    {
        vxtest::cReportCapture reports;
        cScenePagesRig rig;
        auto page = std::make_unique<sScenesPage>(rig);
        PressStoreAsTheListIsRead(rig, *page);
        QCOMPARE(page->mPage->GetPendingStore(), UWORD(7));
        page.reset();
        QCOMPARE(rig.mPatches->GetWaitingStore(), UWORD(0xFFFF));
        for (int answers = 0; answers < 4000 && rig.mPatches->IsBusy(); ++answers) {
            rig.Answer();
            rig.mRuntime.TickPass();
        }
        rig.mRuntime.TickPass();
        QCOMPARE(rig.Requests(cPatchManager::M_PATCH_STORE), QList<UWORD>());
        QCOMPARE(reports.CountErrors(QStringLiteral("Store of patch 7 given up")), 1);
    }

    // A show recall replaces the stored scenes: a store pressed while its pre-show recall is
    // answered or before its post-show recall is not stored, and said; none goes into the scenes
    // the show brings or holds the show recall up; a store after it is stored.
    void aStoreDuringAShowRecallIsNotStored()
    {
        cScenePagesRig rig;
        sScenesPage page(rig);
        page.Select(6);
        const auto said = [&] {
            QStringList lines;
            if (cPopupMessage* popup = page.mPage->GetStoreFailedPopup()) {
                for (cTextDisplay* text : popup->findChildren<cTextDisplay*>())
                    lines << text->GetText();
                popup->ReportPositiveAction();
            }
            return lines.join(QLatin1Char('\n'));
        };
        rig.mPatches->PreShowRecall();
        rig.Drain();
        QCOMPARE(rig.mPatches->GetBusyState(), int(cPatchIntermediate::BUSY_PRE_SHOW_RECALL));
        emit page.Ui().mStoreButton->Released();
        rig.Drain();
        rig.Answer();
        QCOMPARE(rig.Requests(cPatchManager::M_PATCH_STORE), QList<UWORD>());
        QCOMPARE(page.mPage->GetPendingStore(), UWORD(0xFFFF));
        QVERIFY(said().contains(QStringLiteral("Scene 7 was not stored:\na show is being recalled.")));

        emit page.Ui().mStoreButton->Released();
        rig.Drain();
        QCOMPARE(rig.Requests(cPatchManager::M_PATCH_STORE), QList<UWORD>());
        QVERIFY(said().contains(QStringLiteral("Scene 7 was not stored:\na show is being recalled.")));

        QSignalSpy complete(rig.mPatches.get(), &cPatchIntermediate::PostShowRecallComplete);
        rig.mPatches->PostShowRecall(3);
        rig.Drain();
        for (int answers = 0; answers < 4000 && rig.mPatches->IsBusy(); ++answers)
            rig.Answer();
        QCOMPARE(complete.count(), 1);
        QCOMPARE(complete.at(0).at(0).toBool(), true);
        emit page.Ui().mStoreButton->Released();
        rig.Drain();
        QCOMPARE(rig.Requests(cPatchManager::M_PATCH_STORE), QList<UWORD> { 7 });
    }

    // A store asked for just as the one waiting goes (the page hears of it later): the first is
    // not taken back but stored, and its failure is still said; the second waits its turn.
    void aStoreThatWentAsAnotherWasAskedIsStillSaid()
    {
        cScenePagesRig rig;
        sScenesPage page(rig);
        PressStoreAsTheListIsRead(rig, page);
        QCOMPARE(page.mPage->GetPendingStore(), UWORD(7));
        // The reading ends on the pump and the store of 7 goes; the page does not know yet.
        for (int answers = 0; answers < 4000 && rig.Requests(cPatchManager::M_PATCH_STORE).isEmpty(); ++answers) {
            rig.mRuntime.Post(vxtest::MakeMessage(rig.mPatches->GetHandle(), M_REPLY_OK, {}, rig.mPatchManager.GetHandle()));
            rig.mRuntime.Drain(10000);
        }
        QCOMPARE(rig.Requests(cPatchManager::M_PATCH_STORE), QList<UWORD> { 7 });
        page.Select(7);
        emit page.Ui().mStoreButton->Released();
        QCOMPARE(page.mPage->GetPendingStore(), UWORD(8));
        rig.Answer(M_REPLY_FAIL);
        rig.Drain();
        QVERIFY(page.mPage->GetStoreFailedPopup());
        QStringList lines;
        for (cTextDisplay* text : page.mPage->GetStoreFailedPopup()->findChildren<cTextDisplay*>())
            lines << text->GetText();
        QVERIFY2(lines.join(QLatin1Char('\n')).contains(QStringLiteral("Scene 7 was not stored:\nit could not be written")),
                 qPrintable(lines.join(QLatin1Char('|'))));
        QCOMPARE(rig.Requests(cPatchManager::M_PATCH_STORE), (QList<UWORD> { 7, 8 }));
        QCOMPARE(page.mPage->GetPendingStore(), UWORD(0xFFFF));
    }

    // The patch manager never answers the first store: the second gives up after its limit with
    // a message, Store comes back, and a late answer sends nothing.
    void aStoreThatWaitsTooLongIsGivenUp()
    {
        vxtest::cReportCapture reports;
        cScenePagesRig rig;
        sScenesPage page(rig);
        const Ui_cScenesForm& ui = page.Ui();
        page.mPage->SetStoreWaitLimit(20);
        page.Select(6);
        emit ui.mStoreButton->Released();
        rig.Drain();
        page.Select(7);
        emit ui.mStoreButton->Released();
        QCOMPARE(page.mPage->GetPendingStore(), UWORD(8));
        QVERIFY(!ui.mStoreButton->isEnabled());

        QTRY_VERIFY(page.mPage->GetStoreFailedPopup() && page.mPage->GetStoreFailedPopup()->IsDisplayed());
        QStringList lines;
        for (cTextDisplay* text : page.mPage->GetStoreFailedPopup()->findChildren<cTextDisplay*>())
            lines << text->GetText();
        QVERIFY2(lines.join(QLatin1Char('\n')).contains(QStringLiteral("Scene 8 was not stored")),
                 qPrintable(lines.join(QLatin1Char('|'))));
        QVERIFY(reports.HasError(QStringLiteral("Store of patch 8 given up")));
        QCOMPARE(page.mPage->GetPendingStore(), UWORD(0xFFFF));
        QVERIFY(ui.mStoreButton->isEnabled());
        page.mPage->GetStoreFailedPopup()->ReportPositiveAction();

        rig.Answer();
        QCOMPARE(rig.Requests(cPatchManager::M_PATCH_STORE), QList<UWORD> { 7 });
        QCOMPARE(rig.Requests(cPatchManager::M_PATCH_LOAD_RECALL_FILTER), QList<UWORD> { 7 });
    }

    // The patch manager could not read the scene a recall asks for: it takes it off the list and
    // finishes, and the page says so.
    void aRecallOfASceneNotReadIsSaid()
    {
        cScenePagesRig rig;
        sScenesPage page(rig);
        QByteArray allocation(1001, '\0');
        allocation[2] = 1;
        rig.Tell(cPatchIntermediate::P_ALLOCATION, allocation);
        while (rig.mPatches->IsBusy())
            rig.Answer(M_REPLY_FAIL);
        page.Select(2);
        emit page.Ui().mRecallButton->Released();
        rig.Drain();
        QCOMPARE(rig.Requests(cPatchManager::P_RECALL), QList<UWORD> { 3 });
        QVERIFY(!page.mPage->GetRecallFailedPopup());

        allocation[2] = 0;
        allocation[500] = 1;
        rig.Tell(cPatchIntermediate::P_ALLOCATION, allocation);
        rig.Tell(cPatchIntermediate::P_RECALL_COMPLETE, {});
        QTRY_VERIFY(page.mPage->GetRecallFailedPopup() && page.mPage->GetRecallFailedPopup()->IsDisplayed());
        QCOMPARE(page.mPage->GetRecallFailedPopup()->objectName(), QStringLiteral("Scene Not Recalled"));
        QStringList lines;
        for (cTextDisplay* text : page.mPage->GetRecallFailedPopup()->findChildren<cTextDisplay*>())
            lines << text->GetText();
        QVERIFY2(lines.contains(QStringLiteral("Scene 3 could not be read")), qPrintable(lines.join(QLatin1Char('|'))));
    }

    // The patch manager answers a store of this page with a failure (the scene could not be
    // written): the page says so at once; a store that succeeds says nothing.
    void aStoreThatFailsIsSaidAtOnce()
    {
        cScenePagesRig rig;
        sScenesPage page(rig);
        const Ui_cScenesForm& ui = page.Ui();
        page.Select(6);
        emit ui.mStoreButton->Released();
        rig.Drain();
        rig.Answer();
        QCoreApplication::processEvents();
        QVERIFY(!page.mPage->GetStoreFailedPopup());

        page.Select(2);
        emit ui.mStoreButton->Released();
        rig.Drain();
        QCOMPARE(rig.Requests(cPatchManager::M_PATCH_STORE), (QList<UWORD> { 7, 3 }));
        rig.Answer(M_REPLY_FAIL);
        QTRY_VERIFY(page.mPage->GetStoreFailedPopup() && page.mPage->GetStoreFailedPopup()->IsDisplayed());
        QCOMPARE(page.mPage->GetStoreFailedPopup()->objectName(), QStringLiteral("Scene Not Stored"));
        QStringList lines;
        for (cTextDisplay* text : page.mPage->GetStoreFailedPopup()->findChildren<cTextDisplay*>())
            lines << text->GetText();
        QVERIFY2(lines.join(QLatin1Char('\n')).contains(QStringLiteral("Scene 3 was not stored")),
                 qPrintable(lines.join(QLatin1Char('|'))));
        QVERIFY(ui.mStoreButton->isEnabled());
    }

    // The connected console refused a scene stored here (the patch intermediate is told): the
    // page says it with "Scene Not Stored"; the scene's recall filter refused after it is part of
    // that message, another scene's recall filter is said on its own.
    void aSceneTheConsoleRefusedIsSaid()
    {
        cScenePagesRig rig;
        sScenesPage page(rig);
        auto said = [&] {
            cPopupMessage* popup = page.mPage->GetStoreFailedPopup();
            QStringList lines;
            for (cTextDisplay* text : popup ? popup->findChildren<cTextDisplay*>() : QList<cTextDisplay*>())
                lines << text->GetText();
            return popup && popup->IsDisplayed() ? popup->objectName() + QLatin1Char('|') + lines.join(QLatin1Char(' '))
                                                 : QString();
        };
        rig.mPatches->UnitRefusedPatch(4, false);
        QTRY_VERIFY(!said().isEmpty());
        const QString scene = said();
        QVERIFY2(scene.startsWith(QStringLiteral("Scene Not Stored|")), qPrintable(scene));
        QVERIFY2(scene.contains(QStringLiteral("Scene 4 was not stored on the console")), qPrintable(scene));
        QVERIFY2(scene.contains(QStringLiteral("the console refused it")), qPrintable(scene));

        rig.mPatches->UnitRefusedPatch(4, true);
        QCoreApplication::processEvents();
        QCOMPARE(said(), scene);

        rig.mPatches->UnitRefusedPatch(8, true);
        QTRY_VERIFY(said() != scene);
        QVERIFY2(said().contains(QStringLiteral("The recall filter of scene 8 was not stored on the console")),
                 qPrintable(said()));
    }

    void keyboardsEditNameAndDescription()
    {
        cScenePagesRig rig;
        rig.AnnounceName(7, "Intro");
        sScenesPage page(rig);
        const Ui_cScenesForm& ui = page.Ui();
        page.Select(6);
        QCOMPARE(ui.mNameEdit->text(), QStringLiteral("Intro"));
        cKeyboardForm* keyboard = page.mPage->GetKeyboard();

        QTest::mouseRelease(ui.mNameEdit, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QVERIFY(keyboard->IsOpen());
        QCOMPARE(page.OnScreen(keyboard), kKeyboardRect);
        QCOMPARE(keyboard->GetLayout()->mTextEdit->maxLength(), 14);
        QCOMPARE(keyboard->GetText(), QStringLiteral("Intro"));
        page.Select(9); // the answer still names scene 7
        keyboard->SetText(QStringLiteral("Verse"));
        keyboard->ReportPositiveAction();
        rig.Drain();
        QVERIFY(!keyboard->IsOpen());
        const auto names = rig.mPatchManager.ReceivedWithMethod(cPatchManager::P_NAME);
        QCOMPARE(int(names.size()), 1);
        QCOMPARE(names.front().GetUWORD(0), UWORD(7));
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(names.front().GetPayloadPointer(2)), 5), QByteArray("Verse"));
        QCOMPARE(rig.mPatches->GetPatchName(7), QStringLiteral("Verse"));

        page.Select(6);
        QTest::mouseRelease(ui.mDescriptionEdit->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QVERIFY(keyboard->IsOpen());
        QCOMPARE(keyboard->GetLayout()->mTextEdit->maxLength(), 299);
        keyboard->SetText(QStringLiteral("Quiet start"));
        keyboard->ReportPositiveAction();
        rig.Drain();
        QCOMPARE(int(rig.mPatchManager.ReceivedWithMethod(cPatchManager::P_DESCRIPTION).size()), 1);
        QCOMPARE(ui.mDescriptionEdit->toPlainText(), QStringLiteral("Quiet start"));
        // Cancel changes nothing.
        QTest::mouseRelease(ui.mNameEdit, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        keyboard->SetText(QStringLiteral("Other"));
        keyboard->ReportNoAction();
        rig.Drain();
        QVERIFY(!keyboard->IsOpen());
        QCOMPARE(int(rig.mPatchManager.ReceivedWithMethod(cPatchManager::P_NAME).size()), 1);
    }

    void crossfadeOptionsAndPermissions()
    {
        cScenePagesRig rig;
        sScenesPage page(rig);
        // The crossfade control sets the next scene's crossfade time.
        QCOMPARE(rig.mPatches->GetNextPatch(), UWORD(1));
        page.mPage->GetCrossFadeDriver()->PostContinuousControllerValue(512);
        rig.Drain();
        QCOMPARE(rig.mPatches->GetPatchCrossfadeTime(1), UWORD(512));
        QCOMPARE(page.mPage->GetCrossFadeWidget()->GetText().simplified(), QStringLiteral("2.0 s"));

        // OPTIONS holds the confirmation switch under its label, nothing else.
        cSouthToolbarContextMenu* menu = page.mPage->GetOptionsMenu();
        const QList<QWidget*> content = menu->GetContentPanel()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        QCOMPARE(content.size(), 1);
        auto* labelled = qobject_cast<cLabeledComponent*>(content.front());
        QVERIFY(labelled);
        QCOMPARE(labelled->geometry(), QRect(26, 30, 100, 90));
        auto* label = labelled->findChild<cTextDisplay*>();
        QVERIFY(label);
        QCOMPARE(label->GetText(), QStringLiteral("Scene Editing\nConfirmation"));
        emit page.mPage->GetConfirmationSwitch()->StateChangedSignal(1);
        QVERIFY(rig.mPreferences->GetSceneEditingConfirmation());
        emit rig.mPreferences->SceneEditingConifmrationChange(0);
        QCOMPARE(page.mPage->GetConfirmationSwitch()->GetState(), UBYTE(0));

        // Withdrawing "Scene Edit" closes the recall filter and the OPTIONS menu.
        QVERIFY(menu->isEnabled());
        page.mPage->RecallSafesPressed();
        QVERIFY(page.mPage->IsRecallFilterShown());
        QVERIFY(!page.Ui().mListPanel->isVisibleTo(page.mPage));
        QCOMPARE(page.mPage->GetSecondHelpLink(), QStringLiteral("RecallFilter"));
        rig.LogIn(scenepagestest::kNoEditUser);
        rig.Drain();
        QVERIFY(!page.mPage->IsRecallFilterShown());
        QVERIFY(page.Ui().mListPanel->isVisibleTo(page.mPage));
        QVERIFY(!menu->isEnabled());
        // A mixer configuration change closes an open filter and touches nothing else.
        page.mPage->MixerConfigurationChanged();
        QVERIFY(!page.mPage->IsRecallFilterShown());
        page.mPage->RecallSafesPressed();
        emit page.mPage->GetRecallFilterForm()->RequestToClose();
        QVERIFY(!page.mPage->IsRecallFilterShown());
        QVERIFY(page.mPage->GetSecondHelpLink().isEmpty());
    }

    // The recall filter and the embedded recall panel come after the page, two turns apart, or at
    // once when asked for; each is made once.
    void hiddenPanelsFollowInLaterTurns_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("loop turns") << QStringLiteral("loop");
        QTest::newRow("recall filter pressed") << QStringLiteral("filter");
        QTest::newRow("embedded recall asked for") << QStringLiteral("recall");
    }
    void hiddenPanelsFollowInLaterTurns()
    {
        QFETCH(QString, how);
        cScenePagesRig rig;
        auto* form = new cScenesForm(rig.mPlaylists.get(), nullptr, rig.Services());
        const auto made = [form] {
            return QPair<qsizetype, qsizetype>(form->findChildren<cSceneSafesForm*>().size(),
                                               form->findChildren<cEmbeddedPatchRecallForm*>().size());
        };
        using tMade = QPair<qsizetype, qsizetype>;
        QCOMPARE(made(), tMade(0, 0));
        QVERIFY(!form->HasRecallFilterForm() && !form->HasEmbeddedPatchRecallForm());
        if (how == QLatin1String("loop")) {
            QCoreApplication::sendPostedEvents();
            QCOMPARE(made(), tMade(0, 0));
            QCoreApplication::sendPostedEvents();
            QCOMPARE(made(), tMade(1, 0));
            QVERIFY(form->GetRecallFilterForm()->isHidden());
            QCOMPARE(form->GetCurrentSubForm(), nullptr);
            QCoreApplication::sendPostedEvents();
            QCoreApplication::sendPostedEvents();
            QCOMPARE(made(), tMade(1, 1));
            QVERIFY(form->GetEmbeddedPatchRecallForm()->isHidden());
        } else if (how == QLatin1String("filter")) {
            form->RecallSafesPressed();
            QCOMPARE(made(), tMade(1, 0));
            QVERIFY(form->IsRecallFilterShown());
            QVERIFY(form->GetRecallFilterForm()->isVisibleTo(form));
            QCOMPARE(form->GetCurrentSubForm(), form->GetRecallFilterForm());
        } else {
            QVERIFY(form->GetEmbeddedPatchRecallForm());
            QCOMPARE(made(), tMade(0, 1));
        }
        scenepagestest::sPageOnScreen<cScenesForm> page(form, rig);
        QTRY_COMPARE(made(), tMade(1, 1));
        QCOMPARE(form->IsRecallFilterShown(), how == QLatin1String("filter"));
        // Nothing more comes later.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        QCOMPARE(made(), tMade(1, 1));
        // A panel made late closes as one made with the page.
        if (how == QLatin1String("filter")) {
            emit form->GetRecallFilterForm()->RequestToClose();
            QVERIFY(!form->IsRecallFilterShown());
            QVERIFY(form->GetLayout()->mListPanel->isVisible());
        }
    }

    void cueListRowsAndTheNextScene()
    {
        // Scenes 5, 9 and 12 at positions 0 to 2.
        cScenePagesRig rig({ 4, 8, 11 });
        sScenesPage page(rig);
        const Ui_cScenesForm& ui = page.Ui();
        QTest::mouseClick(ui.mCurrentPlaylistButton, Qt::LeftButton, Qt::NoModifier, QPoint(20, 15));
        rig.Drain();
        QVERIFY(page.mPage->IsShowingCueList());
        QCOMPARE(rig.mPatches->GetActivePlaylist(), 1);
        QCOMPARE(ui.mSceneList->GetItemCount(), 3);
        QVERIFY(ui.mSceneList->GetItemDescription(0).startsWith(QStringLiteral("5)")));
        QVERIFY(ui.mSceneList->GetItemDescription(2).startsWith(QStringLiteral("12)")));
        rig.mPatches->SetNextPatchIndex(1);
        QCOMPARE(ui.mSceneList->GetSelectedIndex(), 1);
        QCOMPARE(page.mPage->GetSelectedScene(), UWORD(9));
        ui.mSceneList->SelectIndex(2);
        QCOMPARE(rig.mPatches->GetNextPatchIndex(), UWORD(2));

        // Empty first positions: a row makes its own position next.
        auto& table = rig.mPlaylists->GetPlaylist();
        table.fill(cScenePlaylistManager::kEmptyEntry);
        table[3] = 6;
        table[4] = 9;
        rig.mPlaylists->CommitPlaylist();
        rig.Drain();
        QCOMPARE(ui.mSceneList->GetItemCount(), 2);
        ui.mSceneList->SelectIndex(1);
        ui.mSceneList->SelectIndex(0);
        QCOMPARE(page.mPage->GetSelectedScene(), UWORD(7));
        QCOMPARE(rig.mPatches->GetNextPatchIndex(), UWORD(3));

        // An empty cue list: no rows, the scene controls off, nothing to edit.
        table.fill(cScenePlaylistManager::kEmptyEntry);
        rig.mPlaylists->CommitPlaylist();
        rig.Drain();
        QCOMPARE(ui.mSceneList->GetItemCount(), 0);
        QVERIFY(!page.mPage->AreSceneControlsEnabled());
        for (cSwitchWidget* button : { ui.mRecallButton, ui.mStoreButton, ui.mRecallSafesButton, ui.mDeleteButton,
                                       ui.mCopyButton, ui.mPasteButton, ui.mEmbeddedPatchRecallButton })
            QVERIFY2(!button->isEnabled(), qPrintable(button->objectName()));
        for (cImageWidget* icon : { ui.mDeleteIcon, ui.mStoreIcon, ui.mEditIcon, ui.mRecallIcon,
                                    ui.mEmbeddedPatchRecallIcon })
            QVERIFY2(!icon->isVisibleTo(page.mPage), qPrintable(icon->objectName()));
        QVERIFY(ui.mNameEdit->text().isEmpty());
        QVERIFY(ui.mDescriptionEdit->toPlainText().isEmpty());
        QTest::mouseRelease(ui.mNameEdit, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QVERIFY(!page.mPage->GetKeyboard()->IsOpen());

        // Back to all scenes: the controls come back.
        QTest::mouseClick(ui.mAllScenesButton, Qt::LeftButton, Qt::NoModifier, QPoint(20, 15));
        rig.Drain();
        QCOMPARE(ui.mSceneList->GetItemCount(), 500);
        QVERIFY(page.mPage->AreSceneControlsEnabled());
        QVERIFY(ui.mRecallButton->isEnabled());
    }
};

VX_TEST_CLASS(tst_ScenesForm)

} // namespace tst_scenesform

#include "tst_scenesform.moc"
