// The console's start-up language (host mode 0) on temporary folders: the locales offered by the
// translation files, the stored language with its translation and help archive, the default when
// nothing is stored, and the language file written without a remainder.
#include "console/show/archivemanager.h"
#include "support/temporarydatatree.h"
#include "support/testregistry.h"
#include "touchscreen/shell/shelltesthelpers.h"
#include "ui/framework/touchscreenhost.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

namespace tst_dialoglanguages {

// The smallest translation file that loads and is not empty: the magic and one message block.
QByteArray MinimalTranslation()
{
    const unsigned char magic[] = { 0x3C, 0xB8, 0x64, 0x18, 0xCA, 0xEF, 0x9C, 0x95,
                                    0xCD, 0x21, 0x1C, 0xBF, 0x60, 0xA1, 0xBD, 0xDD };
    QByteArray bytes(reinterpret_cast<const char*>(magic), sizeof magic);
    const QByteArray message("\x03\x00\x00\x00\x02\x00\x41\x01", 8);
    bytes.append(char(0x69));
    bytes.append(char(0)).append(char(0)).append(char(0)).append(char(message.size()));
    bytes.append(message);
    return bytes;
}

// The program's folder with a German translation, a translation whose name is no locale, and
// the German help archive; the data folders in a temporary tree.
struct sLanguageFixture
{
    sLanguageFixture()
    {
        SetApplicationFolder(mApplication.path());
        const QString translations = GetTranslationsFolder();
        vxtest::WriteAll(translations + "Kiv-Core_de_DE.qm", MinimalTranslation());
        vxtest::WriteAll(translations + "Kiv-Core_notalocale.qm", MinimalTranslation());
        const QString source = mApplication.path() + "/source/Manual";
        vxtest::WriteAll(source + "/page.html", "<p>Hilfe</p>");
        QDir().mkpath(GetHelpFolder());
        cArchiveManager::ArchiveFolderTo(source, GetHelpFolder() + "de_DE.tar.gz", cArchiveManager::COMPRESSION_NONE);
    }
    ~sLanguageFixture()
    {
        mDialog.reset();
        SetApplicationFolder(QString());
    }
    void Make()
    {
        mDialog = std::make_unique<cUserInterfaceDialog>(cUserInterfaceDialog::kHostModeConsole, nullptr);
    }
    bool HelpExtracted() const { return QFile::exists(GetHelpFolder() + "Manual/page.html"); }

    vxtest::cReportCapture mReports;
    vxtest::cTemporaryDataTree mData;
    QTemporaryDir mApplication;
    shelltest::sHolderRun mRun;
    std::unique_ptr<cUserInterfaceDialog> mDialog;
};

class tst_DialogLanguages : public QObject
{
    Q_OBJECT

private slots:
    void NothingStoredDefaultsToEnglish()
    {
        sLanguageFixture f;
        QVERIFY(f.mData.IsValid());
        f.Make();
        QCOMPARE(f.mDialog->GetAvailableLocales(), QList<QLocale>({ QLocale("en_GB"), QLocale("de_DE") }));
        QCOMPARE(f.mDialog->GetAvailableLanguages(), QList<QLocale::Language>({ QLocale::English, QLocale::German }));
        QCOMPARE(f.mDialog->GetCurrentLocale(), QLocale("en_GB"));
        QVERIFY(f.mReports.Events().join('\n').contains("Could not load locale from file, defaulting to en_GB"));
        QCOMPARE(vxtest::ReadAll(GetLanguageFile()), QByteArray("en_GB"));
        QVERIFY(f.mDialog->GetTranslator() == nullptr);
        QVERIFY(cUserInterfaceDialog::LanguagesAvailable());
    }

    void StoredGermanInstallsItsTranslationAndHelp_data()
    {
        QTest::addColumn<QByteArray>("helpLanguage");
        QTest::addColumn<bool>("extracted");
        QTest::newRow("help in English") << QByteArray("en_GB") << true;
        QTest::newRow("help already German") << QByteArray("de_DE") << false;
    }

    void StoredGermanInstallsItsTranslationAndHelp()
    {
        QFETCH(QByteArray, helpLanguage);
        QFETCH(bool, extracted);
        sLanguageFixture f;
        vxtest::WriteAll(GetLanguageFile(), "de_DE");
        vxtest::WriteAll(GetHelpFolder() + "HelpLanguage.dat", helpLanguage);
        f.Make();
        QCOMPARE(f.mDialog->GetCurrentLocale(), QLocale("de_DE"));
        QVERIFY(f.mDialog->GetTranslator() != nullptr);
        QCOMPARE(f.HelpExtracted(), extracted);
        QCOMPARE(f.mReports.Events().join('\n').contains("Extracted de_DE help archive"), extracted);
        QVERIFY(f.mReports.Errors().isEmpty());
        f.mDialog.reset(); // the translator goes with the dialog
    }

    void TheLanguagePageReachesTheDialogAsItsHost()
    {
        sLanguageFixture f;
        f.Make();
        cTouchScreenHostInterface* host = GetTouchScreenHost();
        QCOMPARE(host, static_cast<cTouchScreenHostInterface*>(f.mDialog.get()));
        const sInterfaceLanguages languages = host->GetInterfaceLanguages();
        QCOMPARE(languages.mLocales, f.mDialog->GetAvailableLocales());
        QCOMPARE(languages.mLanguages, f.mDialog->GetAvailableLanguages());
        QCOMPARE(languages.mCurrent, QLocale("en_GB"));
        host->ChangeLanguage(QLocale("de_DE"));
        QCOMPARE(f.mDialog->GetCurrentLocale(), QLocale("de_DE"));
        QCOMPARE(vxtest::ReadAll(GetLanguageFile()), QByteArray("de_DE"));
        // The restart is queued; the dialog goes before the event loop could run it.
        f.mDialog.reset();
        QCOMPARE(GetTouchScreenHost(), nullptr);
    }

    void EnglishOverALongerNameLeavesNoRemainder()
    {
        sLanguageFixture f;
        vxtest::WriteAll(GetLanguageFile(), "sr_Latn_RS_extra");
        cUserInterfaceDialog::WriteLanguageFile(QLocale("en_GB"));
        QCOMPARE(vxtest::ReadAll(GetLanguageFile()), QByteArray("en_GB"));
        QCOMPARE(cUserInterfaceDialog::ReadLanguageFile(), QLocale("en_GB"));
    }
};

VX_TEST_CLASS(tst_DialogLanguages)

} // namespace tst_dialoglanguages

#include "tst_dialoglanguages.moc"
