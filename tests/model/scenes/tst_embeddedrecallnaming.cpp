// The naming of a stage box's scenes on the embedded recall page: the box's scene order table and
// name blocks reach the naming intermediate through its two links; once all 250 names are in, the
// chosen scene's name is the one the order table points at. Without the box's managers the link
// is reported.
#include "model/scenes/embeddedpatchrecallpage.h"
#include "model/scenes/embeddedpatchrecallpatchnameint.h"
#include "net/core/registryrouter.h"
#include "net/core/systembuilder.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"

#include <QStringList>
#include <QTest>
#include <memory>
#include <vector>

namespace tst_embeddedrecallnaming {

using tNameInt = cEmbeddedPatchRecallPatchNameInt;

// The page's side: the chosen scene, and the names the intermediate hands over.
class cNamingPage : public cEmbeddedPatchRecallPage
{
public:
    UWORD GetEditedSceneNumber() const override { return 1; }
    UWORD GetSceneNumber() const override { return mScene; }
    QString GetSelectedUnitName() const override { return QStringLiteral("Stage 1"); }
    float GetDelaySeconds() const override { return 0; }
    void PostNewPatch(const cPatch&) override {}
    void PostAddPatchName(const QString& name) override { mNames << name; }

    UWORD mScene = 0;
    QStringList mNames;
};

// A block of `count` names from `first`, each "S<n>" with the description "D<n>".
std::vector<UBYTE> NameBlock(int first, int count)
{
    std::vector<UBYTE> block { UBYTE(count), UBYTE(first) };
    for (int i = first; i < first + count; ++i) {
        for (const QByteArray& text : { "S" + QByteArray::number(i), "D" + QByteArray::number(i) }) {
            block.insert(block.end(), text.begin(), text.end());
            block.push_back(0);
        }
    }
    return block;
}

class tst_EmbeddedRecallNaming : public QObject
{
    Q_OBJECT

private slots:
    void stageBoxNamesFollowTheOrderTable()
    {
        vxtest::cTestRuntime runtime;
        vxtest::cReportCapture reports;
        cNamingPage page;
        std::unique_ptr<tNameInt> naming;
        {
            cRegistryLocker locker;
            naming = std::make_unique<tNameInt>(&page, "Stage 1", 2);
        }
        vxtest::cRecordingProbe box("Stage Box Managers");
        auto post = [&](UWORD method, const std::vector<UBYTE>& payload) {
            runtime.Post(vxtest::MakeMessage(naming->GetHandle(), method, payload, box.GetHandle()));
            runtime.Drain();
        };
        // Scene n is shown with name 249 - (n - 1): the order table runs backwards.
        std::vector<UBYTE> order(tNameInt::kStageBoxScenes);
        for (int n = 0; n < tNameInt::kStageBoxScenes; ++n)
            order[std::size_t(n)] = UBYTE(tNameInt::kStageBoxScenes - 1 - n);
        post(tNameInt::kOrderParameter, order);
        page.mScene = 3;
        // The names come in blocks, the later block first; short blocks and a cut-off entry are
        // refused and reported.
        post(tNameInt::kNamesParameter, NameBlock(200, 50));
        post(tNameInt::kNamesParameter, { 1 });
        post(tNameInt::kNamesParameter, { 2, 0, 'X', 0, 'Y' });
        runtime.TickPass();
        QVERIFY(!naming->AreNamesComplete());
        QVERIFY(page.mNames.isEmpty());
        QVERIFY(reports.HasError(QStringLiteral("Scene name block of 1 bytes refused")));
        QVERIFY(reports.HasError(QStringLiteral("Scene name block cut short after 0 of 2 names")));
        post(tNameInt::kNamesParameter, NameBlock(0, 100));
        post(tNameInt::kNamesParameter, NameBlock(100, 100));
        QVERIFY(naming->AreNamesComplete());

        runtime.TickPass();
        page.mScene = 250;
        runtime.TickPass();
        runtime.TickPass();
        page.mScene = 251; // past a stage box's scenes
        runtime.TickPass();
        QCOMPARE(page.mNames, QStringList({ "S247", "S0" }));
        {
            cRegistryLocker locker;
            naming.reset();
        }
    }

    void aStageBoxWithoutItsManagersIsReported()
    {
        vxtest::cTestRuntime runtime;
        vxtest::cReportCapture reports;
        cNamingPage page;
        std::unique_ptr<tNameInt> naming;
        {
            cRegistryLocker locker;
            naming = std::make_unique<tNameInt>(&page, "Stage 1", 2);
        }
        QTRY_VERIFY_WITH_TIMEOUT((runtime.TickPass(), reports.CountErrors(QStringLiteral("Could not Connect to Unit")) == 2),
                                 10000);
        {
            cRegistryLocker locker;
            naming.reset();
        }
    }
};

VX_TEST_CLASS(tst_EmbeddedRecallNaming)

} // namespace tst_embeddedrecallnaming

#include "tst_embeddedrecallnaming.moc"
