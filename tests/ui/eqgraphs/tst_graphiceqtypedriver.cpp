// The graphic EQ type driver on the real router: type messages reach the page, which maps them
// with the three screens' tables; unknown types are reported once per table and fall back to
// the constant-Q styles; other methods and empty payloads do not reach the page.
#include "support/nettesthelpers.h"
#include "support/testregistry.h"
#include "ui/eqgraphs/graphiceqtypedriver.h"

#include <QTest>
#include <vector>

namespace tst_graphiceqtypedriver {

using vxtest::cReportCapture;
using vxtest::cTestRuntime;
using vxtest::MakeMessage;

// A page that records the style of every screen for each type it is told.
class cStubPage : public cGraphicEQTypeDriver
{
public:
    cStubPage()
        : cGraphicEQTypeDriver("GEQ Form Type Driver")
    {
    }
    ~cStubPage() override = default;
    void GEQTypeChanged(eGEQType type) override
    {
        mStyles.push_back({GetFaderStyleFromGEQType(type), GetEditorFaderStyleFromGEQType(type),
                           GetOverviewFaderStyleFromGEQType(type)});
    }
    std::vector<std::vector<int>> mStyles;
};

class tst_GraphicEQTypeDriver : public QObject
{
    Q_OBJECT

private slots:
    void typesMapToStyles_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QList<int>>("styles");
        QTest::addColumn<int>("reports");
        QTest::newRow("constant Q") << 0 << QList<int> {3, 4, 5} << 0;
        QTest::newRow("proportional Q") << 1 << QList<int> {6, 7, 8} << 0;
        QTest::newRow("digital") << 2 << QList<int> {9, 10, 11} << 0;
        QTest::newRow("hybrid") << 3 << QList<int> {12, 13, 14} << 0;
        QTest::newRow("unknown 7") << 7 << QList<int> {3, 4, 5} << 3;
        QTest::newRow("unknown 255") << 255 << QList<int> {3, 4, 5} << 3;
    }
    void typesMapToStyles()
    {
        QFETCH(int, type);
        QFETCH(QList<int>, styles);
        QFETCH(int, reports);
        cTestRuntime runtime;
        cStubPage page;
        cReportCapture capture;
        runtime.Post(MakeMessage(page.GetHandle(), 0x1000, {UBYTE(type)}, 0x7777));
        runtime.Drain();
        QCOMPARE(page.mStyles.size(), std::size_t(1));
        QCOMPARE(page.mStyles[0], (std::vector<int> {styles[0], styles[1], styles[2]}));
        QCOMPARE(capture.CountErrors("UnhandledGEQType"), reports);
    }

    void otherMethodsDoNotReachThePage()
    {
        cTestRuntime runtime;
        cStubPage page;
        cReportCapture capture;
        runtime.Post(MakeMessage(page.GetHandle(), 0x1001, {2}, 0x7777));
        runtime.Post(MakeMessage(page.GetHandle(), 0x1000, {}, 0x7777));
        runtime.Drain();
        QVERIFY(page.mStyles.empty());
        QVERIFY(capture.HasError("type message of 0 bytes"));
    }
};

VX_TEST_CLASS(tst_GraphicEQTypeDriver)
} // namespace tst_graphiceqtypedriver
#include "tst_graphiceqtypedriver.moc"
