// The FX library panel over the real library manager (library files in a temporary data tree):
// factory libraries under their effect category sorted without regard to case, the user view,
// the buttons of each view, storing with its overwrite question and memory limit, and the shape
// of the area in both views.
#include "console/libraries/librarymanager.h"
#include "console/libraries/librarytesthelpers.h"
#include "fxpanels/page/fxlibraryform.h"
#include "model/fx/fxprogramdefine.h"
#include "net/records/librarytypes.h"
#include "support/artworkfonts.h"
#include "support/screenshotcapture.h"
#include "support/testregistry.h"
#include "ui/keyboards/keyboardform.h"
#include "ui/framework/formholder.h"
#include "ui/framework/popupmessage.h"
#include "ui/lists/librarylistwidgetpainter.h"
#include "ui/lists/listboxcontroldriverwrapper.h"
#include "ui/lists/listboxswitchdriverqobject.h"
#include "ui/lists/listboxwidget.h"
#include "ui/lists/rownametesthelpers.h"
#include "net/core/switchobject.h"
#include "ui/switches/switchwidget.h"
#include "ui/widgets/polygonpanel.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>

namespace tst_fxlibraryform {

using vxlibrarytest::cLibraryFixture;
using vxlibrarytest::VersionLine;

// An effect library whose first row names the effect program in its third byte.
QByteArray Section(const QByteArray& name, int program)
{
    return "[Library]\n" + name + "\nFX\n0,0," + QByteArray::number(program) + ",\n\n";
}

QStringList Names(const cListboxWidget* list)
{
    QStringList names;
    for (const cAbstractListItem* item : list->GetItems())
        names << item->GetDescription();
    return names;
}

struct sLibraryPanel
{
    explicit sLibraryPanel(const QByteArray& user = QByteArray())
    {
        vxtest::WriteAll(GetFactoryLibraryFile(),
                         VersionLine(1) + Section("plate", IFX_HALL) + Section("Big Hall", IFX_CLASSIC) +
                             Section("jet", IFX_FLANGER) + Section("Air", IFX_FLANGER) +
                             Section("Slap", IFX_TWO_TAP_DELAY) + Section("Choir", IFX_CHORUS));
        vxtest::WriteAll(GetLibraryFile(), VersionLine(1) + Section("mine", IFX_CHORUS) + Section("Ours", IFX_FLANGER) + user);
        // The effect a store of FX unit 1 reads.
        mLibraries.AddObject("FX Manager 01", QByteArray("\x00\x00\x05", 3));
        mServices.mLibraries = &mLibraries.Manager();
        mHolder.resize(800, 600);
        mHolder.ActivateForm();
        mHolder.show();
        mForm = new cFXLibraryForm("FXUnitForm", 145, 155, mPage, mServices);
        mForm->setGeometry(5, 400, 145, 155);
        mPage->AddSubForm(mForm);
        mForm->show();
        mForm->ActivateForm();
        Drain();
    }
    void Drain()
    {
        for (int i = 0; i < 4; ++i) {
            mLibraries.Runtime().Drain();
            QCoreApplication::processEvents();
        }
    }
    cLibraryFixture mLibraries;
    sFXPageServices mServices;
    cFormBase* mPage = new cFormBase;
    cFormHolder mHolder { nullptr, mPage };
    cFXLibraryForm* mForm = nullptr;
};

class tst_FXLibraryForm : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { vxtest::LoadArtworkFonts(); }

    void factoryListsByCategory()
    {
        sLibraryPanel p;
        cFXLibraryForm& form = *p.mForm;
        QCOMPARE(form.GetCategoryList()->GetItemCount(), 20);
        QCOMPARE(form.GetCategoryList()->GetItemDescription(6), QStringLiteral("Flange"));
        // Reverbs hold the reverbs and the delay, whose category is not listed.
        QCOMPARE(Names(form.GetFactoryList(0)), QStringList({ "Big Hall", "plate", "Slap" }));
        QCOMPARE(Names(form.GetFactoryList(6)), QStringList({ "Air", "jet" }));
        QCOMPARE(Names(form.GetFactoryList(5)), QStringList({ "Choir" }));
        QCOMPARE(QString::fromLatin1(form.GetFactoryListDriver(0)->GetSwitchDriver()->GetSwitchObject()->GetObjectName()),
                 QStringLiteral("FX Library List Box Factory Type 1 FXUnitForm"));
        QCOMPARE(Names(form.GetUserList()), QStringList({ "mine", "Ours" }));
        // No unit yet: no action.
        QVERIFY(!form.GetRecallButton()->isEnabled() && !form.GetStoreNewButton()->isEnabled());
        form.SetFXUnit(2);
        QCOMPARE(form.GetTargetObjectNames(), QStringList({ "FX Manager 03" }));
        QVERIFY(form.GetRecallButton()->isEnabled());
        QVERIFY(form.GetStoreNewButton()->isEnabled());
        // Overwrite is off in the factory view.
        QVERIFY(!form.GetOverwriteButton()->isEnabled());
        form.UserUSBButtonClicked();
        QVERIFY(form.GetOverwriteButton()->isEnabled());
    }

    void areaFollowsTheView()
    {
        sLibraryPanel p;
        cFXLibraryForm& form = *p.mForm;
        form.SetFXUnit(0);
        QSignalSpy resized(&form, &cFXLibraryForm::LibraryPopupAreaResized);
        form.SetLibraryOpen(true);
        QVERIFY(form.IsPopupAreaOpen());
        QCOMPARE(form.GetPopupAreaRect(), QRect(5, 126, 561, 429));
        QCOMPARE(form.GetLibraryButton()->GetState(), UBYTE(1));
        form.UserUSBButtonClicked();
        QCOMPARE(form.GetPopupAreaRect(), QRect(5, 126, 357, 429));
        QVERIFY(form.GetUserList()->isVisible());
        QVERIFY(!form.GetCategoryList()->isVisible());
        form.FactoryButtonClicked();
        QCOMPARE(form.GetPopupAreaRect().width(), 561);
        QCOMPARE(resized.count(), 3);
        // A change of user closes the area.
        form.UserChanged();
        QVERIFY(!form.IsPopupAreaOpen());
        QVERIFY(!form.GetPopupArea()->isVisible());
    }

    // Names of 18 characters from a library file, a typical one and one of the widest letter, show
    // whole in the 200-pixel user list; a short one keeps the list's font as it is.
    void eighteenCharacterNamesShowWhole()
    {
        const QByteArray widest(18, '\xC6');
        sLibraryPanel p(Section("LEAD VOCAL COMP 02", IFX_CHORUS) + Section(widest, IFX_CHORUS));
        cFXLibraryForm& form = *p.mForm;
        form.SetFXUnit(0);
        form.SetLibraryOpen(true);
        form.UserUSBButtonClicked();
        cListboxWidget& list = *form.GetUserList();
        QVERIFY(list.isVisible());
        QCOMPARE(list.width(), 200);
        QCOMPARE(Names(&list), (QStringList { "LEAD VOCAL COMP 02", "mine", "Ours", QString::fromLatin1(widest) }));
        // The selected row is drawn under its overlay: another one.
        list.SelectIndex(1);
        const int typical = liststest::WholeNameWidth(list, 0);
        const int wide = liststest::WholeNameWidth(list, 3);
        QVERIFY2(typical > 0 && typical < 100, qPrintable(QString::number(typical)));
        QVERIFY2(wide > 0 && wide < typical, qPrintable(QString::number(wide)));
        QCOMPARE(liststest::WholeNameWidth(list, 2), 100);
    }

    void storeExistingNameAsksToOverwrite()
    {
        sLibraryPanel p;
        cFXLibraryForm& form = *p.mForm;
        form.SetFXUnit(0);
        form.StoreNamedLibrary(QStringLiteral("Ours"));
        QVERIFY(!form.IsFactoryView());
        QCOMPARE(form.GetUserList()->GetSelectedItemDescription(), QStringLiteral("Ours"));
        QVERIFY(form.GetOverwriteConfirmPopup());
        QCOMPARE(form.GetOverwriteConfirmPopup()->objectName(), QStringLiteral("Overwrite Library?"));
        // "No" leaves it; an empty name asks for one.
        form.ActionPopupResult(form.GetOverwriteConfirmPopup(), MESSAGE_RESULT_NEGATIVE);
        form.StoreNamedLibrary(QString());
        QVERIFY(form.GetEmptyNamePopup()->IsDisplayed());
        // A new name makes a user library, selected.
        form.StoreNamedLibrary(QStringLiteral("New One"));
        p.Drain();
        QVERIFY(Names(form.GetUserList()).contains("New One"));
        QCOMPARE(form.GetUserList()->GetSelectedItemDescription(), QStringLiteral("New One"));
    }

    // A store that the disk does not take (full): the panel says so and the file keeps what it held.
    void aStoreTheDiskDoesNotTakeIsSaid()
    {
        sLibraryPanel p;
        cFXLibraryForm& form = *p.mForm;
        form.SetFXUnit(0);
        form.SetLibraryOpen(true);
        const QByteArray before = vxtest::ReadAll(GetLibraryFile());
        {
            const vxtest::cFileSizeLimit full(before.size() + 8);
            form.StoreNamedLibrary(QStringLiteral("New One"));
            p.Drain();
        }
        p.Drain();
        QVERIFY(form.GetNotWrittenPopup()->IsDisplayed());
        QCOMPARE(form.GetNotWrittenPopup()->objectName(), QStringLiteral("Library Not Stored"));
        vxtest::CaptureWindow(p.mHolder, QStringLiteral("fx-library-not-stored.png"));
        QCOMPARE(vxtest::ReadAll(GetLibraryFile()), before);
    }

    void outOfLibraryMemory()
    {
        QByteArray many;
        for (int i = 0; i < 248; ++i)
            many += Section("Lib " + QByteArray::number(i), IFX_CHORUS);
        sLibraryPanel p(many);
        cFXLibraryForm& form = *p.mForm;
        form.SetFXUnit(0);
        QVERIFY(!p.mServices.mLibraries->IsLibrarySpaceAvailable());
        form.StoreNamedLibrary(QStringLiteral("One more"));
        QVERIFY(form.GetMemoryErrorPopup()->IsDisplayed());
        QVERIFY(form.IsFactoryView());
    }

    void recallClosesTheArea()
    {
        sLibraryPanel p;
        cFXLibraryForm& form = *p.mForm;
        form.SetFXUnit(0);
        form.SetLibraryOpen(true);
        form.RecallButtonClicked();
        QVERIFY(!form.IsPopupAreaOpen());
    }
};

VX_TEST_CLASS(tst_FXLibraryForm)
} // namespace tst_fxlibraryform
#include "tst_fxlibraryform.moc"
