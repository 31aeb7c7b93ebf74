// The library manager page over the real library manager (library files in a temporary data tree,
// a USB folder plugged in by the file manager's probe): rows sorted ignoring case, a copy that
// selects the new row and keeps the source selected, the name clash, rename refusals and the
// unplugged drive.
#include "console/libraries/librarytesthelpers.h"
#include "net/files/filemanager.h"
#include "net/services/datafolders.h"
#include "support/artworkfonts.h"
#include "support/nopermissionoverride.h"
#include "support/screenshotcapture.h"
#include "support/testregistry.h"
#include "touchscreen/setup/setuptesthelpers.h"
#include "touchscreen/forms/setup/librarymanagerform.h"
#include "ui/keyboards/keyboardform.h"
#include "ui/controls/textdisplay.h"
#include "ui/framework/formholder.h"
#include "ui/framework/formhostinterface.h"
#include "ui/framework/popupmessage.h"
#include "ui/images/imagemanager.h"
#include "ui/lists/listboxwidget.h"
#include "ui/lists/rownametesthelpers.h"
#include "ui/switches/switchwidget.h"
#include "ui/widgets/layeredwidgetlayout.h"
#include "ui/widgets/styledpanel.h"
#include "ui_librarymanagerform.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>

namespace tst_librarymanagerform {

using setuptest::cQuietHost;
using setuptest::PopupText;
using setuptest::Rows;

using vxlibrarytest::cLibraryFixture;
using vxlibrarytest::VersionLine;

// The popup of a library file not written, up to its reason.
const QString kNotStoredIntro = QStringLiteral("Library Not Stored / The libraries could not be written:\n");

// The reason the log gives for the last library file not written.
QString LoggedReason(const vxtest::cReportCapture& reports)
{
    const QString marker = QStringLiteral("not written, it keeps its previous libraries: ");
    QString reason;
    for (const QString& line : reports.Errors())
        if (line.contains(marker))
            reason = line.mid(line.indexOf(marker) + marker.size()).section(QLatin1Char('\t'), 0, 0);
    return reason;
}

// The text without its spaces and line breaks (the popup breaks long lines).
QString Squeezed(QString text)
{
    text.remove(QRegularExpression(QStringLiteral("\\s")));
    return text;
}

QByteArray Section(const QByteArray& name, const QByteArray& type = "GATE")
{
    return "[Library]\n" + name + "\n" + type + "\n1,2,\n\n";
}

class tst_LibraryManagerForm : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<cLibraryFixture> mLibraries;
    cQuietHost mQuietHost;
    cLibraryManagerForm* mPage = nullptr;
    std::unique_ptr<cFormHolder> mHolder;

    Ui::cLibraryManagerForm& Ui() { return *mPage->GetUi(); }
    QString USBFolder() const { return mLibraries->Path() + "/usb/"; }
    void PlugInUSB()
    {
        QVERIFY(QDir().mkpath(USBFolder()));
        cFileManager::Instance()->SetUSBPaths(USBFolder(), USBFolder());
        QVERIFY(QTest::qWaitFor([] { return cFileManager::Instance()->IsUSBPresent(); }, 5000));
        QCoreApplication::processEvents();
    }
    void MakePage(const QByteArray& unitLibraries)
    {
        vxtest::WriteAll(GetLibraryFile(), VersionLine(1) + unitLibraries);
        mPage = new cLibraryManagerForm(nullptr, &mLibraries->Manager());
        mHolder = std::make_unique<cFormHolder>(&mQuietHost, mPage);
        mHolder->ActivateForm();
    }
    static QString Selected(const cListboxWidget* list)
    {
        return list->IsValidIndex(list->GetSelectedIndex()) ? Rows(list).at(list->GetSelectedIndex()) : QString();
    }
    void Select(cListboxWidget* list, const QString& name)
    {
        list->SetSelectedIndex(static_cast<int>(Rows(list).indexOf(name)), true);
        mPage->LibraryListSelectedItemChanged();
    }
    QString Displayed() const { return PopupText(mPage->GetDisplayedPopup()); }
    void Answer(eMessageResult result) { setuptest::AnswerDisplayed(mPage, result); }

private slots:
    void initTestCase() { cImageManager::Instance(); }
    void init()
    {
        mLibraries = std::make_unique<cLibraryFixture>();
        QVERIFY(mLibraries->IsValid());
    }
    void cleanup()
    {
        mHolder.reset();
        mPage = nullptr;
        mLibraries.reset();
    }

    void RowsSortedIgnoringCase()
    {
        MakePage(Section("crunch") + Section("Ring") + Section("amp") + Section("Bass", "COMP"));
        QCOMPARE(Rows(Ui().mSBCLibrariesList), QStringList({ "amp", "Bass", "crunch", "Ring" }));
        QCOMPARE(Ui().mUSBLibrariesPanel->GetTitle(), QStringLiteral("USB - Unplugged"));
        QVERIFY(!Ui().mCopyToUSBButton->isEnabled());
        QVERIFY(!Ui().mSBCDeleteButton->isEnabled());
        Select(Ui().mSBCLibrariesList, "crunch");
        QVERIFY(Ui().mSBCDeleteButton->isEnabled());
        QVERIFY(Ui().mSBCRenameIcon->isVisibleTo(mPage));
    }

    // On the page at its real size: a name of 18 of the widest letters shows whole on both lists,
    // narrowed under its type; a typical 18-character name fits as it is.
    void EighteenCharacterNamesShowWhole()
    {
        vxtest::LoadArtworkFonts();
        const QByteArray widest(18, '\xC6');
        MakePage(Section(widest) + Section("LEAD VOCAL COMP 02"));
        QVERIFY(vxtest::WriteAll(USBFolder() + GetUSBLibraryFile(), VersionLine(1) + Section(widest)));
        PlugInUSB();
        mHolder->resize(780, 460);
        mHolder->show();
        QVERIFY(QTest::qWaitForWindowExposed(mHolder.get()));
        QCOMPARE(Rows(Ui().mUSBLibrariesList), QStringList { QString::fromLatin1(widest) });
        QCOMPARE(Ui().mSBCLibrariesList->width(), 265);
        const QString gate = QStringLiteral("GATE");
        const int wide = liststest::WholeNameWidth(*Ui().mSBCLibrariesList, 1, gate);
        QVERIFY2(wide > 0 && wide < 100, qPrintable(QString::number(wide)));
        QCOMPARE(liststest::WholeNameWidth(*Ui().mUSBLibrariesList, 0, gate), wide);
        QCOMPARE(liststest::WholeNameWidth(*Ui().mSBCLibrariesList, 0, gate), 100);
    }

    void CopySelectsTheCopyAndKeepsTheSource()
    {
        MakePage(Section("amp") + Section("Ring"));
        PlugInUSB();
        QVERIFY(Ui().mCopyToUSBButton->isEnabled());
        QCOMPARE(Ui().mUSBLibrariesPanel->GetTitle(), QStringLiteral("USB Libraries"));
        Select(Ui().mSBCLibrariesList, "Ring");
        emit Ui().mCopyToUSBButton->Released();
        QCOMPARE(Rows(Ui().mUSBLibrariesList), QStringList({ "Ring" }));
        QCOMPARE(Selected(Ui().mUSBLibrariesList), QStringLiteral("Ring"));
        QCOMPARE(Selected(Ui().mSBCLibrariesList), QStringLiteral("Ring"));
        QCOMPARE(mPage->GetDisplayedPopup(), nullptr);

        emit Ui().mCopyToUSBButton->Released();
        QCOMPARE(Displayed(), QStringLiteral("Error / Library name already exists"));
        Answer(eMessageResult(0));
        // Both remembered selections are forgotten: the next rebuild selects nothing.
        mPage->LibraryChangedSlot(LIBRARY_LOCATION_USB);
        QCOMPARE(Selected(Ui().mUSBLibrariesList), QString());
        QCOMPARE(Selected(Ui().mSBCLibrariesList), QString());

        // Unplugging empties the USB list and turns the copy and USB buttons off.
        Select(Ui().mUSBLibrariesList, "Ring");
        QVERIFY(Ui().mUSBDeleteButton->isEnabled());
        cFileManager::Instance()->ClearUSBPaths();
        mPage->USBHotplugChanged(false);
        QCOMPARE(Ui().mUSBLibrariesPanel->GetTitle(), QStringLiteral("USB - Unplugged"));
        QCOMPARE(Rows(Ui().mUSBLibrariesList), QStringList());
        for (QWidget* off : std::initializer_list<QWidget*> { Ui().mCopyToUSBButton, Ui().mCopyToSBCButton,
                                                               Ui().mUSBDeleteButton, Ui().mUSBRenameButton })
            QVERIFY(!off->isEnabled());
    }

    void RenameRefusals()
    {
        MakePage(Section("amp"));
        Select(Ui().mSBCLibrariesList, "amp");
        emit Ui().mSBCRenameButton->Released();
        cKeyboardForm* keyboard = mPage->GetKeyboard(false);
        QVERIFY(keyboard && keyboard->IsOpen());
        QCOMPARE(keyboard->GetText(), QStringLiteral("amp"));
        keyboard->SetText(QString());
        emit keyboard->KeyboardResult(keyboard, eMessageResult(0));
        QCOMPARE(Displayed(), QStringLiteral("Empty Name / Please enter a name"));
        QVERIFY(keyboard->IsOpen());
        Answer(eMessageResult(0));
        keyboard->SetText(QStringLiteral("amp"));
        emit keyboard->KeyboardResult(keyboard, eMessageResult(0));
        QCOMPARE(Displayed(), QStringLiteral("Error / Library name already exists"));
        Answer(eMessageResult(0));

        Select(Ui().mSBCLibrariesList, "amp");
        emit Ui().mSBCRenameButton->Released();
        keyboard->SetText(QStringLiteral("drive"));
        emit keyboard->KeyboardResult(keyboard, eMessageResult(0));
        QCOMPARE(Rows(Ui().mSBCLibrariesList), QStringList({ "drive" }));
        QCOMPARE(Selected(Ui().mSBCLibrariesList), QString());
    }

    // A rename or copy that the location's file cannot take changes nothing and says why, as the
    // log does: each library file a link.
    void ChangesTheFileCannotTake()
    {
        MakePage(Section("amp"));
        PlugInUSB();
        vxtest::cReportCapture reports;
        // Each library file becomes a link, which the library manager does not write through.
        const QStringList files { GetLibraryFile(), USBFolder() + GetUSBLibraryFile() };
        for (const QString& file : files) {
            if (!QFile::exists(file))
                vxtest::WriteAll(file, VersionLine(1));
            QVERIFY(QFile::rename(file, file + QStringLiteral(".real")));
            QVERIFY(QFile::link(file + QStringLiteral(".real"), file));
        }

        Select(Ui().mSBCLibrariesList, "amp");
        emit Ui().mCopyToUSBButton->Released();
        QVERIFY2(LoggedReason(reports).startsWith(files.at(1) + QStringLiteral(" is a link to ")),
                 qPrintable(LoggedReason(reports)));
        QCOMPARE(Squeezed(Displayed()), Squeezed(kNotStoredIntro + LoggedReason(reports)));
        Answer(eMessageResult(0));
        QCOMPARE(Rows(Ui().mUSBLibrariesList), QStringList());

        Select(Ui().mSBCLibrariesList, "amp");
        emit Ui().mSBCRenameButton->Released();
        cKeyboardForm* keyboard = mPage->GetKeyboard(false);
        keyboard->SetText(QStringLiteral("drive"));
        emit keyboard->KeyboardResult(keyboard, eMessageResult(0));
        QVERIFY(LoggedReason(reports).startsWith(files.at(0) + QStringLiteral(" is a link to ")));
        QCOMPARE(Squeezed(Displayed()), Squeezed(kNotStoredIntro + LoggedReason(reports)));
        Answer(eMessageResult(0));
        QCOMPARE(Rows(Ui().mSBCLibrariesList), QStringList({ "amp" }));

        for (const QString& file : files) {
            QVERIFY(QFile::remove(file));
            QVERIFY(QFile::rename(file + QStringLiteral(".real"), file));
        }
    }

    // A list longer than a switch state carries is a normal one (a file holds 20,000 libraries):
    // a row past 256 is selected like any other, without an error.
    void ARowPast256IsSelectedWithoutAnError()
    {
        QByteArray unit;
        for (int i = 0; i < 400; ++i)
            unit += Section("L" + QByteArray::number(1000 + i));
        MakePage(unit);
        vxtest::cReportCapture reports;
        for (const int row : { 300, 256, 399, 300 }) {
            Select(Ui().mSBCLibrariesList, QStringLiteral("L%1").arg(1000 + row));
            QCOMPARE(Ui().mSBCLibrariesList->GetSelectedIndex(), row);
            QCOMPARE(Selected(Ui().mSBCLibrariesList), QStringLiteral("L%1").arg(1000 + row));
            QVERIFY(Ui().mSBCDeleteButton->isEnabled());
        }
        QCOMPARE(reports.Errors(), QStringList());
    }

    // A copy that would make the file hold more libraries than are read back is refused, and the
    // popup says so rather than blame the disk.
    void ACopyPastWhatIsReadBackSaysSo()
    {
        QByteArray unit;
        for (int i = 0; i < cLibraryManager::kMaxLibrariesPerFile; ++i)
            unit += Section("L" + QByteArray::number(100000 + i));
        MakePage(unit);
        PlugInUSB();
        vxtest::WriteAll(USBFolder() + GetUSBLibraryFile(), VersionLine(1) + Section("extra"));
        cFileManager::Instance()->ClearUSBPaths();
        mPage->USBHotplugChanged(false);
        PlugInUSB();
        QCOMPARE(Rows(Ui().mUSBLibrariesList), QStringList({ "extra" }));
        const QByteArray before = vxtest::ReadAll(GetLibraryFile());

        vxtest::cReportCapture reports;
        Select(Ui().mUSBLibrariesList, "extra");
        emit Ui().mCopyToSBCButton->Released();
        QCOMPARE(LoggedReason(reports), QStringLiteral("the file would hold 20001 libraries, more than the 20000 that are "
                                                       "read back"));
        QCOMPARE(Squeezed(Displayed()), Squeezed(kNotStoredIntro + LoggedReason(reports)));
        QCOMPARE(vxtest::ReadAll(GetLibraryFile()), before);
        QCOMPARE(Rows(Ui().mSBCLibrariesList).size(), cLibraryManager::kMaxLibrariesPerFile);
    }

    // A delete that a read-only folder does not take: said, the library stays listed and in the
    // file (a restart would bring it back).
    void ADeleteTheFileCannotTake()
    {
        MakePage(Section("amp") + Section("Ring"));
        const QByteArray before = vxtest::ReadAll(GetLibraryFile());
        const QString folder = QFileInfo(GetLibraryFile()).absolutePath();
        Select(Ui().mSBCLibrariesList, "amp");
        emit Ui().mSBCDeleteButton->Released();
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
        vxtest::cReportCapture reports;
        {
            vxtest::cNoPermissionOverride obeyPermissions;
            Answer(eMessageResult(0));
        }
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY2(LoggedReason(reports).endsWith(QStringLiteral(": Permission denied")), qPrintable(LoggedReason(reports)));
        QCOMPARE(Squeezed(Displayed()), Squeezed(kNotStoredIntro + LoggedReason(reports)));
        vxtest::CaptureWindow(*mHolder, QStringLiteral("library-manager-not-stored.png"));
        QCOMPARE(Rows(Ui().mSBCLibrariesList), QStringList({ "amp", "Ring" }));
        QCOMPARE(vxtest::ReadAll(GetLibraryFile()), before);
        Answer(eMessageResult(0));
        // A queued notice does not bring the answered popup back.
        QCoreApplication::processEvents();
        QCOMPARE(mPage->GetDisplayedPopup(), nullptr);
    }
};

VX_TEST_CLASS(tst_LibraryManagerForm)

} // namespace tst_librarymanagerform

#include "tst_librarymanagerform.moc"
