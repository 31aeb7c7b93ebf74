// The factory page on the real router, linked to a "Quorl Master Node" stub: an address typed and
// submitted reaches the node last octet first, the node's report is shown with the programming
// result, a bad text is never sent, and the monitors-port switch both ways.
#include "support/artworkfonts.h"
#include "support/fakemodelobject.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"
#include "touchscreen/forms/config/configtesthelpers.h"
#include "touchscreen/forms/config/factorysetupform.h"
#include "ui/controls/textdisplay.h"
#include "ui/switches/switchwidget.h"

#include <QLineEdit>
#include <QTest>
#include <memory>

namespace tst_factorysetupform {

using vxtest::PayloadOf;
using tBytes = std::vector<UBYTE>;

struct sPage
{
    sPage()
    {
        mNode.SetValue(0x1003, { 0 });
        mPage = std::make_unique<cFactorySetupForm>(nullptr);
        Deliver();
    }
    void Deliver() { configtest::Deliver(mRuntime); }
    std::vector<tBytes> Received(UWORD method) const
    {
        std::vector<tBytes> payloads;
        for (const cVXNetMessage& message : mNode.Received(method))
            payloads.push_back(PayloadOf(message));
        return payloads;
    }
    void Submit(int link, const QString& text)
    {
        mPage->GetLinkEdit(link)->setText(text);
        emit mPage->GetSubmitButton(link)->Released();
        Deliver();
    }

    vxtest::cTestRuntime mRuntime;
    vxtest::cFakeModelObject mNode { "Quorl Master Node", 6 };
    std::unique_ptr<cFactorySetupForm> mPage;
};

class tst_FactorySetupForm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { vxtest::LoadArtworkFonts(); }

    void NibbleToHexChar()
    {
        const std::pair<UBYTE, char> cases[] = { { 0, '0' },  { 9, '9' },    { 10, 'A' },
                                                 { 14, 'E' }, { 15, 'F' },   { 0x3C, 'C' }, { 0xF0, '0' } };
        for (const auto& [value, digit] : cases)
            QCOMPARE(cFactorySetupForm::NibbleToHexChar(value), QChar(QLatin1Char(digit)));
    }

    void SubmitAndReport_data()
    {
        QTest::addColumn<int>("link");
        QTest::addColumn<QString>("typed");
        QTest::newRow("link 1") << 0 << "0011223344AA";
        QTest::newRow("link 2, lower case") << 1 << "0011223344aa";
    }
    void SubmitAndReport()
    {
        QFETCH(int, link);
        QFETCH(QString, typed);
        sPage page;
        const UWORD nodeMethod = link == 0 ? 0x1004 : 0x1005;
        QVERIFY(!page.mPage->GetLinkStatus(link)->isVisibleTo(page.mPage.get()));
        page.Submit(link, typed);
        QCOMPARE(page.Received(nodeMethod), (std::vector<tBytes> { { 0xAA, 0x44, 0x33, 0x22, 0x11, 0x00 } }));
        page.mNode.Send(nodeMethod, { 0x00, 0x11, 0x22, 0x33, 0x44, 0xAA });
        page.Deliver();
        QCOMPARE(page.mPage->GetLinkEdit(link)->text(), QStringLiteral("0011223344AA"));
        QCOMPARE(page.mPage->GetLinkStatus(link)->GetText(), QStringLiteral("Programming Successful"));
        QVERIFY(page.mPage->GetLinkStatus(link)->isVisibleTo(page.mPage.get()));
        // A later report that differs from what was typed fails.
        page.mNode.Send(nodeMethod, { 0x00, 0x11, 0x22, 0x33, 0x44, 0xAB });
        page.Deliver();
        QCOMPARE(page.mPage->GetLinkStatus(link)->GetText(), QStringLiteral("Programming Failed"));
    }

    // Not twelve hexadecimal digits: nothing is programmed, the failure shows at once.
    void BadTextIsNotSent_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("colons") << "00:11:22:33:44:AA";
        QTest::newRow("short") << "0011223344";
        QTest::newRow("not hex") << "0011223344AG";
        QTest::newRow("empty") << "";
    }
    void BadTextIsNotSent()
    {
        QFETCH(QString, typed);
        sPage page;
        page.Submit(0, typed);
        QVERIFY(page.Received(0x1004).empty());
        QCOMPARE(page.mPage->GetLinkStatus(0)->GetText(), QStringLiteral("Programming Failed"));
        QVERIFY(page.mPage->GetLinkStatus(0)->isVisibleTo(page.mPage.get()));
    }

    // A report before any Submit only replaces the text.
    void ReportWithoutSubmit()
    {
        sPage page;
        page.mNode.Send(0x1005, { 1, 2, 3, 4, 5, 0xFE });
        page.Deliver();
        QCOMPARE(page.mPage->GetLinkEdit(1)->text(), QStringLiteral("0102030405FE"));
        QVERIFY(!page.mPage->GetLinkStatus(1)->isVisibleTo(page.mPage.get()));
    }

    // Without a master node the links are given up once: the router is not kept busy seeking it.
    void WithoutAMasterNode()
    {
        vxtest::cTestRuntime runtime;
        vxtest::cReportCapture reports;
        cFactorySetupForm page(nullptr);
        configtest::Deliver(runtime);
        QVERIFY(runtime.Drain() < 1000);
        QVERIFY(reports.HasError(QStringLiteral("Quorl Master Node")));
    }

    void MonitorsPort()
    {
        sPage page;
        cSwitchWidget* loopback = page.mPage->GetLoopbackButton();
        QCOMPARE(loopback->GetState(), UBYTE(0));
        QTest::mouseClick(loopback, Qt::LeftButton);
        page.Deliver();
        QCOMPARE(loopback->GetState(), UBYTE(1));
        QCOMPARE(page.Received(0x1003), (std::vector<tBytes> { { 1 } }));
        // The node's report sets the switch and sends nothing back.
        page.mNode.Send(0x1003, { 0 });
        page.Deliver();
        QCOMPARE(loopback->GetState(), UBYTE(0));
        QCOMPARE(int(page.Received(0x1003).size()), 1);
    }
};

VX_TEST_CLASS(tst_FactorySetupForm)

} // namespace tst_factorysetupform

#include "tst_factorysetupform.moc"
