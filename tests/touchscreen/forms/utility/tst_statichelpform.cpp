// The static help pages of the processing page over the program's help set: each shows its topic
// and carries its own help link; without a help set the page is built with an empty viewer.
#include "net/services/datafolders.h"
#include "support/artworkfonts.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"
#include "touchscreen/forms/utility/statichelpform.h"
#include "ui/tabs/helpviewer.h"
#include "ui/widgets/styledpanel.h"
#include "ui_statichelpform.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace tst_statichelpform {

// The application folder with the program's help set as its "Help" folder, while it exists.
class cHelpSetFolder
{
public:
    explicit cHelpSetFolder(bool withHelpSet)
    {
        if (withHelpSet)
            QFile::link(QStringLiteral(VX_HELP_SET_FOLDER), mFolder.path() + QStringLiteral("/Help"));
        SetApplicationFolder(mFolder.path());
    }
    ~cHelpSetFolder() { SetApplicationFolder(QString()); }

private:
    QTemporaryDir mFolder;
};

class tst_StaticHelpForm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { vxtest::LoadArtworkFonts(); }

    void ShowsItsTopic_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("page");
        QTest::newRow("Quick Start") << "QuickStart" << "MetaQuickStart" << "quickstart.html";
        QTest::newRow("Help") << "MetaHelp" << "MetaMetaHelp" << "metahelp.html";
    }
    void ShowsItsTopic()
    {
        QFETCH(QString, tag);
        QFETCH(QString, link);
        QFETCH(QString, page);
        cHelpSetFolder folder(true);
        vxtest::cReportCapture reports;
        cStaticHelpForm form(tag, link, nullptr);
        QCOMPARE(form.objectName(), QStringLiteral("cStaticHelpForm"));
        QCOMPARE(form.size(), QSize(790, 510));
        QCOMPARE(form.GetFirstHelpLink(), link);
        QCOMPARE(form.GetLayout()->mPanel->GetStyleIndex(), 3);
        QCOMPARE(form.GetLayout()->mHelpViewer->GetSource().fileName(), page);
        QVERIFY(reports.Errors().isEmpty());
    }

    void WithoutAHelpSet()
    {
        cHelpSetFolder folder(false);
        vxtest::cReportCapture reports;
        cStaticHelpForm form(QStringLiteral("QuickStart"), QStringLiteral("MetaQuickStart"), nullptr);
        QVERIFY(form.GetLayout()->mHelpViewer->GetSource().isEmpty());
        QVERIFY(reports.HasError(QStringLiteral("Help set maps not present")));
    }
};

VX_TEST_CLASS(tst_StaticHelpForm)

} // namespace tst_statichelpform

#include "tst_statichelpform.moc"
