// The language page over the languages a recording host offers: the row names, "No" putting the
// list back, "Yes" handing the row's own locale to the host (which records it instead of writing
// the language file and restarting), and the "Language" permission.
#include "net/services/datafolders.h"
#include "support/artworkfonts.h"
#include "support/testregistry.h"
#include "touchscreen/forms/utility/languagesetupform.h"
#include "touchscreen/forms/utility/utilitytesthelpers.h"
#include "ui/framework/formholder.h"
#include "ui/framework/permissionblockingwidget.h"
#include "ui/framework/popupmessage.h"
#include "ui/lists/listboxwidget.h"
#include "ui/lists/listselectionwidget.h"

#include <QFile>
#include <QTest>
#include <memory>

namespace tst_languagesetupform {

using utilitytest::cRecordingHost;
using utilitytest::sManagers;

// Builds the two lists side by side: entry n of mLanguages is the language of entry n of mLocales.
// Repeated names are kept, so "de_DE" given twice makes two entries.
sInterfaceLanguages Offer(const QStringList& names, const QString& current)
{
    sInterfaceLanguages languages;
    for (const QString& name : names) {
        languages.mLocales << QLocale(name);
        languages.mLanguages << QLocale(name).language();
    }
    languages.mCurrent = QLocale(current);
    return languages;
}

QStringList Rows(const cLanguageSetupForm& page)
{
    QStringList rows;
    cListboxWidget* list = page.GetLanguageList()->GetListbox();
    for (int row = 0; row < list->GetItemCount(); ++row)
        rows << list->GetItemDescription(row);
    return rows;
}

// A language page over a host that offers the given languages. The page is not handed the host, so
// the order matters: mHost is built in the initializer list, before the body creates the page, and
// mHolder, declared after it, is destroyed first.
struct sPage
{
    sPage(sManagers& managers, const sInterfaceLanguages& languages)
        : mManagers(managers)
        , mHost(languages)
    {
        mPage = new cLanguageSetupForm(nullptr);
        mHolder = utilitytest::ShowPage(mPage);
        mManagers.Deliver();
    }
    // Selects a row as a user would, which brings up the question; Answer() then settles it.
    void Choose(int row)
    {
        mPage->GetLanguageList()->SetSelectedIndex(row);
        mManagers.Deliver();
    }
    void Answer(eMessageResult result) { mManagers.Answer(mPage->GetLanguageChangePopup(), result); }

    sManagers& mManagers;
    cRecordingHost mHost;
    cLanguageSetupForm* mPage = nullptr;
    std::unique_ptr<cFormHolder> mHolder;
};

class tst_LanguageSetupForm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { vxtest::LoadArtworkFonts(); }

    // A language offered once is named without its country, while one offered several times gets
    // the country on each row. Spanish, Chinese and Korean appear in their own language, but
    // German appears as "German".
    void RowNames_data()
    {
        QTest::addColumn<QStringList>("locales");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("English only") << QStringList { "en_GB" } << QStringList { "English" };
        QTest::newRow("three English") << QStringList { "en_GB", "en_US", "en_AU" }
                                       << QStringList { "English (United Kingdom)", "English (United States)",
                                                        "English (Australia)" };
        QTest::newRow("Spanish, Chinese, Korean, German")
            << QStringList { "en_GB", "es_ES", "zh_CN", "ko_KR", "de_DE" }
            << QStringList { "English", QString::fromLatin1("Espa\xf1ol"), QString::fromUtf8("\xe4\xb8\xad\xe6\x96\x87"),
                             QString::fromUtf8("\xed\x95\x9c\xea\xb5\xad\xec\x96\xb4"), "German" };
    }

    void RowNames()
    {
        QFETCH(QStringList, locales);
        QFETCH(QStringList, rows);
        sManagers managers;
        sPage page(managers, Offer(locales, "en_GB"));
        QCOMPARE(Rows(*page.mPage), rows);
        // Each data row lists en_GB first, so the current language is at row 0.
        QCOMPARE(page.mPage->GetLanguageList()->GetSelectedIndex(), 0);
        QCOMPARE(page.mPage->GetFirstHelpLink(), QStringLiteral("Language"));
    }

    void NoPutsTheListBack()
    {
        sManagers managers;
        // The current language is deliberately not the first: es_ES is row 1, so going back to it
        // differs from falling back to row 0.
        sPage page(managers, Offer({ "en_GB", "es_ES", "de_DE" }, "es_ES"));
        QCOMPARE(page.mPage->GetLanguageList()->GetSelectedIndex(), 1);
        page.Choose(2);
        QVERIFY(page.mPage->GetLanguageChangePopup()->IsDisplayed());
        page.Answer(MESSAGE_RESULT_NEGATIVE);
        QCOMPARE(page.mPage->GetLanguageList()->GetSelectedIndex(), 1);
        QVERIFY(!page.mPage->GetLanguageChangePopup()->IsDisplayed());
        // The refused change reached neither the host nor the disk.
        QVERIFY(page.mHost.mLanguageChanges.isEmpty());
        QVERIFY(!QFile::exists(GetLanguageFile()));
    }

    void YesHandsTheRowsOwnLocale()
    {
        sManagers managers;
        // Two locales named "German (Germany)" give one row: the rows after it keep their own locales.
        sPage page(managers, Offer({ "en_GB", "de_DE", "de_DE", "es_ES" }, "en_GB"));
        // Four locales give three rows. German carries its country because two offered locales
        // share that language, even though both are the same one.
        QCOMPARE(Rows(*page.mPage), QStringList({ "English", "German (Germany)", QString::fromLatin1("Espa\xf1ol") }));
        // Row 2 is Spanish, but entry 2 of the offered locales is the second de_DE. Using the row
        // number as an index into that list would hand over German, so the page has to keep the
        // locale with its row.
        page.Choose(2);
        page.Answer(MESSAGE_RESULT_POSITIVE);
        QCOMPARE(page.mHost.mLanguageChanges, QList<QLocale>({ QLocale("es_ES") }));
        // After "Yes" the chosen row is the current one, and a pending index of -1 means that no
        // choice awaits an answer.
        QCOMPARE(page.mPage->GetCurrentIndex(), 2);
        QCOMPARE(page.mPage->GetPendingIndex(), -1);
    }

    void LanguageNeedsItsPermission()
    {
        sManagers managers;
        // Has to come before the page is built, so that the guard is already blocking when the
        // page is first shown.
        managers.LogInWithout(PERMISSION_LANGUAGE);
        sPage page(managers, Offer({ "en_GB", "es_ES" }, "en_GB"));
        cPermissionBlockingWidget* blocker = page.mPage->GetPermissionBlocker();
        QVERIFY(blocker->IsBlockingInput());
        // The click goes to the guard, as it lies over the page. The guard must answer with its
        // own popup, and the language question must stay closed.
        QTest::mouseClick(blocker, Qt::LeftButton, Qt::NoModifier, QPoint(200, 200));
        managers.Deliver();
        QVERIFY(blocker->GetPopup()->IsDisplayed());
        QVERIFY(!page.mPage->GetLanguageChangePopup()->IsDisplayed());
    }
};

VX_TEST_CLASS(tst_LanguageSetupForm)

} // namespace tst_languagesetupform

#include "tst_languagesetupform.moc"
