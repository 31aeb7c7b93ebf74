// The library panel over the real library manager (library files in a temporary data tree, state
// objects on the real router): the sorted list of the three locations, the buttons following the
// selection and the targets, recall to the linked names, store through the keyboard with its
// overwrite question, the message popups and the permission guard.
#include "console/libraries/librarytesthelpers.h"
#include "support/artworkfonts.h"
#include "support/testregistry.h"
#include "ui/keyboards/keyboardform.h"
#include "ui/keyboards/keyboardtesthelpers.h"
#include "touchscreen/pickers/libraryform.h"
#include "ui/controls/textdisplay.h"
#include "ui/framework/formbase.h"
#include "ui/framework/formholder.h"
#include "ui/framework/permissionblockingwidget.h"
#include "ui/lists/librarylistwidgetpainter.h"
#include "ui/lists/listboxcontroldriverwrapper.h"
#include "ui/lists/listboxwidget.h"
#include "ui/lists/rownametesthelpers.h"
#include "ui/switches/switchwidget.h"
#include "ui_libraryform.h"

#include <QApplication>
#include <QCoreApplication>
#include <QPointer>
#include <QTest>

namespace tst_libraryform {

using keyboardtest::Tap;
using vxlibrarytest::cLibraryFixture;
using vxlibrarytest::Key;
using vxlibrarytest::VersionLine;

QByteArray Section(const QByteArray& name, const QByteArray& type = "GATE")
{
    return "[Library]\n" + name + "\n" + type + "\n1,2,\n\n";
}

// The title and the message lines of a popup.
QString PopupText(const cPopupMessage* popup)
{
    if (!popup)
        return QStringLiteral("(none)");
    QStringList lines;
    for (int line = 1; const auto* display = popup->findChild<cTextDisplay*>(QStringLiteral("Message Label Line %1").arg(line));
         ++line)
        lines << display->GetText();
    return popup->objectName() + QStringLiteral(" / ") + lines.join(QLatin1Char('\n'));
}

// A gate page's panel: factory "Bass", user "crunch" and "Ring", USB "amp" (and a compressor
// library of each location that the gate panel never lists); targets "Gate A", linked "Gate B".
struct sPanel
{
    explicit sPanel(const QByteArray& extraUserLibraries = QByteArray())
    {
        vxtest::WriteAll(GetFactoryLibraryFile(), VersionLine(1) + Section("Bass") + Section("Warm", "COMP"));
        vxtest::WriteAll(GetLibraryFile(), VersionLine(1) + Section("crunch") + Section("Ring") + Section("amp") +
                                               Section("Glue", "COMP") + extraUserLibraries);
        mManager = &mLibraries.Manager();
        QVERIFY(vxlibrarytest::PlugInUSBDrive(mLibraries.Path() + QStringLiteral("/usb")));
        QCOMPARE(mManager->MoveLibrary(Key("amp"), LIBRARY_LOCATION_USB), cLibraryManager::LIBRARY_COPY_DONE);
        mGateA = &mLibraries.AddObject("Gate A", QByteArray("\x07\x08", 2));
        mGateB = &mLibraries.AddObject("Gate B", QByteArray("\x09", 1));
        mHolder.resize(800, 600);
        mHolder.ActivateForm();
        mHolder.show();
        mForm = new cLibraryForm(mPage);
        mForm->Setup(mPage, mManager);
        mForm->SetLibraryType(QStringLiteral("GATE"), QStringLiteral("Gate"));
        mForm->SetTargetObjectNames({ QStringLiteral("Gate A") }, { QStringLiteral("Gate B") });
        mForm->show();
    }
    ~sPanel() { delete mForm; }

    const Ui_cLibraryForm& Ui() const { return *mForm->GetLayout(); }
    QStringList Rows() const
    {
        QStringList rows;
        for (const cAbstractListItem* item : Ui().mLibraryList->GetItems()) {
            const auto* row = qobject_cast<const cLibraryListWidgetPainter*>(item);
            rows << QStringLiteral("%1:%2").arg(row->GetKey().mName).arg(row->GetKey().mLocation);
        }
        return rows;
    }
    void Select(const QString& name)
    {
        const QList<cAbstractListItem*>& items = Ui().mLibraryList->GetItems();
        for (int row = 0; row < items.size(); ++row)
            if (items[row]->GetDescription() == name)
                Ui().mLibraryList->SelectIndex(row);
        QCoreApplication::processEvents();
    }
    QString Buttons() const
    {
        return QStringLiteral("%1%2%3")
            .arg(Ui().mRecallButton->isEnabled() ? 'R' : '-')
            .arg(Ui().mStoreNewButton->isEnabled() ? 'S' : '-')
            .arg(Ui().mOverwriteButton->isEnabled() ? 'O' : '-');
    }
    // Store, the name typed, then the keyboard's answer.
    void Store(const QString& name, eMessageResult answer = MESSAGE_RESULT_POSITIVE)
    {
        Tap(Ui().mStoreNewButton);
        QVERIFY(mForm->GetKeyboard() && mForm->GetKeyboard()->IsOpen());
        QCOMPARE(mForm->GetKeyboard()->GetText(), QString());
        mForm->GetKeyboard()->SetText(name);
        emit mForm->GetKeyboard()->KeyboardResult(mForm->GetKeyboard(), answer);
    }
    void Drain()
    {
        for (int i = 0; i < 4; ++i) {
            mLibraries.Runtime().Drain();
            QCoreApplication::processEvents();
        }
    }
    tLibraryRows RowsOf(const QString& name) { return mManager->GetCopyOfLibraryDataList(Key(name)); }

    cLibraryFixture mLibraries;
    cLibraryManager* mManager = nullptr;
    vxlibrarytest::cStateObject* mGateA = nullptr;
    vxlibrarytest::cStateObject* mGateB = nullptr;
    cFormBase* mPage = new cFormBase;
    cFormHolder mHolder { nullptr, mPage };
    cLibraryForm* mForm = nullptr;
};

class tst_LibraryForm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { vxtest::LoadArtworkFonts(); }

    void listAndButtons()
    {
        sPanel panel;
        QCOMPARE(panel.Rows(), (QStringList { "amp:2", "Bass:0", "crunch:1", "Ring:1" }));
        QCOMPARE(panel.Ui().mLibraryPanel->GetTitle(), QStringLiteral("Library"));
        QCOMPARE(panel.Ui().mRecallButton->GetLabelText(), QStringLiteral("Recall"));
        QVERIFY(panel.mForm->GetLibraryListDriver() != nullptr);
        QCOMPARE(panel.Buttons(), QStringLiteral("-S-"));
        panel.Select(QStringLiteral("Bass"));
        QCOMPARE(panel.Buttons(), QStringLiteral("RS-"));
        panel.Select(QStringLiteral("amp"));
        QCOMPARE(panel.Buttons(), QStringLiteral("RSO"));
        // A factory library is never overwritten, whatever the caller presses.
        panel.Select(QStringLiteral("Bass"));
        panel.mForm->OverwriteButtonClicked();
        QVERIFY(panel.mForm->GetOverwriteConfirmPopup() == nullptr);
        QVERIFY(!panel.mForm->GetOverwriteErrorPopup()->IsDisplayed());

        panel.mForm->SetTargetObjectNames({});
        QCOMPARE(panel.Buttons(), QStringLiteral("---"));
        panel.mForm->RecallButtonClicked();
        panel.Drain();
        QVERIFY(panel.mGateA->Sets().empty());
    }

    // A typical 18-character name from a library file shows whole in the panel's 141-pixel list;
    // a short one keeps the list's font as it is.
    void anEighteenCharacterNameShowsWhole()
    {
        sPanel panel(Section("LEAD VOCAL COMP 02"));
        cListboxWidget& list = *panel.Ui().mLibraryList;
        QVERIFY(list.isVisible());
        QCOMPARE(list.width(), 141);
        const int row = int(panel.Rows().indexOf(QStringLiteral("LEAD VOCAL COMP 02:1")));
        QCOMPARE(liststest::WholeNameWidth(list, int(panel.Rows().indexOf(QStringLiteral("Bass:0")))), 100);
        // The list shows two and a half rows: scrolled down to the name's.
        list.SetPixelsOffset(row * list.GetRowPitch());
        const int typical = liststest::WholeNameWidth(list, row);
        QVERIFY2(typical > 0 && typical < 100, qPrintable(QString::number(typical)));
    }

    // Without a type the list stays empty; the driver and the popups are made all the same, and
    // a second type replaces them.
    void emptyType()
    {
        sPanel panel;
        cLibraryForm empty(panel.mPage);
        empty.Setup(panel.mPage, panel.mManager);
        empty.SetLibraryType(QString(), QStringLiteral("None"));
        empty.LibrariesChanged();
        QVERIFY(empty.GetLibraryItems().isEmpty());
        QVERIFY(empty.GetLibraryListDriver() != nullptr);
        QVERIFY(empty.GetRecallErrorPopup() != nullptr);
        QPointer<cPopupMessage> first = empty.GetRecallErrorPopup();
        empty.SetLibraryType(QStringLiteral("COMP"), QStringLiteral("Compressor"));
        QVERIFY(first.isNull());
        QCOMPARE(PopupText(empty.GetRecallErrorPopup()), QStringLiteral("Recall Compressor Error / Select a library"));
        QCOMPARE(empty.GetLibraryItems().size(), 2);
        QCOMPARE(empty.GetLibraryListDriver()->parent(), empty.GetLayout()->mLibraryList);
    }

    // A recall goes to the targets and the linked targets; a store only takes the targets.
    // A change of the libraries on a full disk (here a rename): the page says that the libraries
    // could not be written, and why.
    void aChangeThatCannotBeWrittenIsSaid()
    {
        sPanel panel;
        vxtest::cReportCapture reports;
        const QByteArray before = vxtest::ReadAll(GetLibraryFile());
        {
            const vxtest::cFileSizeLimit full(64);
            QCOMPARE(panel.mManager->RenameLibrary(Key("crunch"), QStringLiteral("Crunchy")),
                     cLibraryManager::LIBRARY_COPY_NOT_WRITTEN);
        }
        // The file is whole as it was, never cut at the disk's end.
        QCOMPARE(vxtest::ReadAll(GetLibraryFile()), before);
        QVERIFY(reports.HasError(QStringLiteral("Library file of location 1 not written")));
        QVERIFY(panel.mForm->GetNotWrittenPopup());
        QTRY_VERIFY(panel.mForm->GetNotWrittenPopup()->IsDisplayed());
        // With the reason the log gives: the disk took no more.
        QVERIFY(reports.HasError(QStringLiteral("not written, it keeps its previous libraries: File too large")));
        QCOMPARE(PopupText(panel.mForm->GetNotWrittenPopup()),
                 QStringLiteral("Library Not Stored / The libraries could not be written:\nFile too large"));
    }

    void recallAndStore()
    {
        sPanel panel;
        panel.Select(QStringLiteral("crunch"));
        Tap(panel.Ui().mRecallButton);
        panel.Drain();
        QCOMPARE(int(panel.mGateA->Sets().size()), 1);
        QCOMPARE(int(panel.mGateB->Sets().size()), 1);

        panel.Store(QStringLiteral("Crunch"));
        QVERIFY(!panel.mForm->GetKeyboard()->IsOpen());
        panel.Drain();
        QCOMPARE(panel.RowsOf(QStringLiteral("Crunch")), (tLibraryRows { tLibraryRow { 7, 8 } }));
        QCOMPARE(panel.mGateB->Requests(), 0);
        // The new row came with the manager's announcement; nothing is selected after it.
        QCOMPARE(panel.Rows().size(), 5);
        QVERIFY(panel.Rows().contains(QStringLiteral("Crunch:1")));
        QCOMPARE(panel.Rows().last(), QStringLiteral("Ring:1"));
        QCOMPARE(panel.Ui().mLibraryList->GetSelectedIndex(), -1);
        // A factory name makes a user library of it.
        panel.Store(QStringLiteral("Bass"));
        panel.Drain();
        QVERIFY(panel.Rows().contains(QStringLiteral("Bass:1")));
        QVERIFY(panel.mForm->GetOverwriteConfirmPopup() == nullptr);
    }

    void storingAnExistingName()
    {
        sPanel panel;
        panel.Store(QStringLiteral("crunch"));
        cPopupMessage* question = panel.mForm->GetOverwriteConfirmPopup();
        QCOMPARE(PopupText(question), QStringLiteral("Overwrite Library? / crunch will lose old settings.\nContinue?"));
        QVERIFY(question->IsDisplayed());
        QCOMPARE(panel.Ui().mLibraryList->GetSelectedItemDescription(), QStringLiteral("crunch"));
        QCOMPARE(panel.Buttons(), QStringLiteral("RSO"));
        question->ReportNegativeAction();
        panel.Drain();
        QCOMPARE(panel.RowsOf(QStringLiteral("crunch")), (tLibraryRows { tLibraryRow { 1, 2 } }));

        // A new question each time (the answered one is gone).
        const QPointer<cPopupMessage> answered(question);
        Tap(panel.Ui().mOverwriteButton);
        QVERIFY(answered.isNull());
        QVERIFY(panel.mForm->GetOverwriteConfirmPopup()->IsDisplayed());
        panel.mForm->GetOverwriteConfirmPopup()->ReportPositiveAction();
        panel.Drain();
        QCOMPARE(panel.RowsOf(QStringLiteral("crunch")), (tLibraryRows { tLibraryRow { 7, 8 } }));
        QCOMPARE(panel.mGateB->Requests(), 0);
    }

    // After a change no row is selected, the buttons stay, and Recall asks for a library.
    void messagePopups()
    {
        sPanel panel;
        QCOMPARE(PopupText(panel.mForm->GetRecallErrorPopup()), QStringLiteral("Recall Gate Error / Select a library"));
        QCOMPARE(PopupText(panel.mForm->GetOverwriteErrorPopup()),
                 QStringLiteral("Overwrite Gate Library Error / Select a library"));
        panel.Select(QStringLiteral("Ring"));
        panel.mManager->DeleteLibrary(Key("crunch"));
        QCoreApplication::processEvents();
        QCOMPARE(panel.Rows(), (QStringList { "amp:2", "Bass:0", "Ring:1" }));
        QCOMPARE(panel.Ui().mLibraryList->GetSelectedIndex(), -1);
        QCOMPARE(panel.Buttons(), QStringLiteral("RSO"));
        Tap(panel.Ui().mRecallButton);
        QVERIFY(panel.mForm->GetRecallErrorPopup()->IsDisplayed());
        panel.mForm->GetRecallErrorPopup()->ReportPositiveAction();
        Tap(panel.Ui().mOverwriteButton);
        QVERIFY(panel.mForm->GetOverwriteErrorPopup()->IsDisplayed());

        panel.Store(QString());
        QVERIFY(!panel.mForm->GetKeyboard()->IsOpen());
        QCOMPARE(PopupText(panel.mForm->GetEmptyNamePopup()), QStringLiteral("Empty Name / Please enter a name"));
        QVERIFY(panel.mForm->GetEmptyNamePopup()->IsDisplayed());
        // Cancel closes the keyboard and stores nothing; other answers leave it open.
        panel.Store(QStringLiteral("New"), MESSAGE_RESULT_NEGATIVE);
        QVERIFY(panel.mForm->GetKeyboard()->IsOpen());
        emit panel.mForm->GetKeyboard()->KeyboardResult(panel.mForm->GetKeyboard(), MESSAGE_RESULT_NO_ACTION);
        QVERIFY(!panel.mForm->GetKeyboard()->IsOpen());
        panel.Drain();
        QVERIFY(!panel.Rows().contains(QStringLiteral("New:1")));

        // The keyboard, kept by the page's layers between uses, goes with the panel.
        QPointer<cKeyboardForm> keyboard = panel.mForm->GetKeyboard();
        QVERIFY(keyboard->parent() != panel.mForm);
        delete panel.mForm;
        panel.mForm = nullptr;
        QVERIFY(keyboard.isNull());
    }

    // The failure popups are made when one is first shown or asked for, each once: a page with a
    // panel comes up without them.
    void messagePopupsAreMadeWhenNeeded()
    {
        sPanel panel;
        const auto popupsOfPage = [&] {
            QList<cPopupMessage*> popups;
            for (QWidget* widget : QApplication::allWidgets())
                if (auto* popup = qobject_cast<cPopupMessage*>(widget); popup && popup->GetForm() == panel.mPage)
                    popups << popup;
            return popups;
        };
        QVERIFY(popupsOfPage().isEmpty());

        panel.mForm->OverwriteButtonClicked();
        const QList<cPopupMessage*> shown = popupsOfPage();
        QCOMPARE(shown.size(), 1);
        QVERIFY(shown[0]->IsDisplayed());
        QCOMPARE(PopupText(shown[0]), QStringLiteral("Overwrite Gate Library Error / Select a library"));
        QCOMPARE(panel.mForm->GetOverwriteErrorPopup(), shown[0]);
        shown[0]->ReportPositiveAction();
        panel.mForm->OverwriteButtonClicked();
        QCOMPARE(popupsOfPage(), shown);
        QVERIFY(shown[0]->IsDisplayed());

        QCOMPARE(PopupText(panel.mForm->GetMemoryErrorPopup()), QStringLiteral("Memory Error / Out of library memory"));
        QCOMPARE(popupsOfPage().size(), 2);

        // Before the panel has a type there is none to show.
        cLibraryForm untyped(panel.mPage);
        untyped.Setup(panel.mPage, panel.mManager);
        QVERIFY(untyped.GetRecallErrorPopup() == nullptr);
        QCOMPARE(popupsOfPage().size(), 2);
    }

    // With 250 user libraries nothing new is stored, not even under an existing name, while the
    // Overwrite button still overwrites.
    void outOfLibraryMemory()
    {
        QByteArray more;
        // The file holds 250 (no more is read from a file); "amp" went to the USB drive and comes
        // back as the 250th.
        for (int i = 0; i < cLibraryManager::kMaxInternalLibraries - 4; ++i)
            more += Section("L" + QByteArray::number(i));
        sPanel panel(more);
        QCOMPARE(panel.mManager->CopyLibrary(Key("amp", LIBRARY_LOCATION_USB), LIBRARY_LOCATION_INTERNAL),
                 cLibraryManager::LIBRARY_COPY_DONE);
        QVERIFY(!panel.mManager->IsLibrarySpaceAvailable());
        panel.Store(QStringLiteral("crunch"));
        QCOMPARE(PopupText(panel.mForm->GetMemoryErrorPopup()), QStringLiteral("Memory Error / Out of library memory"));
        QVERIFY(panel.mForm->GetMemoryErrorPopup()->IsDisplayed());
        QVERIFY(panel.mForm->GetOverwriteConfirmPopup() == nullptr);

        panel.Select(QStringLiteral("crunch"));
        Tap(panel.Ui().mOverwriteButton);
        panel.mForm->GetOverwriteConfirmPopup()->ReportPositiveAction();
        panel.Drain();
        QCOMPARE(panel.RowsOf(QStringLiteral("crunch")), (tLibraryRows { tLibraryRow { 7, 8 } }));
    }

    // Without the "Libraries" permission a press on the panel reaches no button.
    void withoutPermission()
    {
        sPanel panel;
        panel.Select(QStringLiteral("crunch"));
        cPermissionBlockingWidget* blocker = panel.mForm->GetPermissionBlocker();
        QCOMPARE(int(blocker->GetPermission()), 32);
        blocker->PermissionChanged(false, PERMISSION_LIBRARIES);
        QVERIFY(blocker->IsBlockingInput());
        const QPoint recall = panel.Ui().mRecallButton->mapTo(panel.mForm, panel.Ui().mRecallButton->rect().center());
        QWidget* pressed = panel.mForm->childAt(recall);
        QCOMPARE(pressed, static_cast<QWidget*>(blocker));
        QTest::mouseClick(pressed, Qt::LeftButton, Qt::NoModifier, pressed->mapFrom(panel.mForm, recall));
        panel.Drain();
        QVERIFY(panel.mGateA->Sets().empty());
    }
};

VX_TEST_CLASS(tst_LibraryForm)
} // namespace tst_libraryform
#include "tst_libraryform.moc"
