// One input's overview cell over a stand-in "AutoMicMixer": the status square's seven rows, the
// numbers of mono and paired inputs, the drivers' names and one-way links, and the bar's ends.
#include "console/channels/channel.h"
#include "net/core/registryrouter.h"
#include "support/testregistry.h"
#include "touchscreen/forms/amm/ammbindings.h"
#include "touchscreen/forms/amm/ammchanneloverview.h"
#include "touchscreen/forms/amm/ammtestfixture.h"
#include "ui/controls/textdisplay.h"
#include "ui/meters/usercontrolmeter.h"
#include "ui/switches/switchwidget.h"

#include <QTest>
#include <memory>

namespace tst_ammchanneloverview {

// Four neighbouring cells, inputs 0 to 3, on one parent; mCell is the one a test looks at, and the
// other three let a paired input be checked beside its partner.
struct sCell : ammtest::sRig
{
    // The input must be 0 to 3, since at() throws for any other index.
    explicit sCell(int input, const sInputConfigurationSettings& inputs = {})
        : sRig(inputs)
    {
        mParent = std::make_unique<QWidget>();
        mParent->resize(100, 100);
        // Cells are 13 wide at a pitch of 16, so input 2 sits at x = 39 with a gap of 3 before
        // input 3.
        for (int i = 0; i < 4; ++i) {
            mCells.push_back(new cAMMChannelOverview(Input(i), mParent.get()));
            mCells.back()->setGeometry(7 + 16 * i, 10, 13, 80);
        }
        mCell = mCells.at(std::size_t(input));
        mParent->show();
        Tick();
    }
    // The parent deletes the cells while the base rig is still whole; the raw pointers in mCells
    // and mCell dangle from here on.
    ~sCell() { mParent.reset(); }
    // Folds the cell's look into one string for a single compare: frame colour, fill colour, text,
    // text colour, then "lit" for meter style 0 and "unlit" for any other. A black C on green
    // reads "0,0,0 20,224,20 C 0,0,0 lit".
    QString Look() const
    {
        const auto rgb = [](const QColor& colour) {
            return QStringLiteral("%1,%2,%3").arg(colour.red()).arg(colour.green()).arg(colour.blue());
        };
        cTextDisplay* text = mCell->GetStatusText();
        return QStringList { rgb(mCell->GetStatusFrame()->GetColour()), rgb(mCell->GetStatusFill()->GetColour()),
                             text->GetText(), rgb(text->GetFontAndColour()->GetTextColour()),
                             mCell->GetGainMeter()->GetStyleIndex() == 0 ? "lit" : "unlit" }
            .join(QLatin1Char(' '));
    }

    std::unique_ptr<QWidget> mParent;
    // Indexed by 0-based input; the parent widget owns the cells.
    std::vector<cAMMChannelOverview*> mCells;
    cAMMChannelOverview* mCell = nullptr;
};

class tst_AMMChannelOverview : public QObject
{
    Q_OBJECT

private slots:
    // The rows fix an order of precedence: off, bypass, mute, then solo and chair in NOM mode,
    // then plain on. The number shown is 1-based, so input 1 reads "2".
    void statusRows_data()
    {
        QTest::addColumn<bool>("nom");
        QTest::addColumn<int>("on");
        QTest::addColumn<int>("bypass");
        QTest::addColumn<int>("mute");
        QTest::addColumn<int>("solo");
        QTest::addColumn<int>("chair");
        QTest::addColumn<QString>("look");
        QTest::newRow("off, whatever else") << true << 0 << 1 << 1 << 1 << 1 << "0,0,0 0,0,0 2 130,130,130 unlit";
        QTest::newRow("bypass beats mute") << true << 1 << 1 << 1 << 1 << 0 << "255,255,0 0,0,0 B 255,255,0 unlit";
        QTest::newRow("muted") << false << 1 << 0 << 1 << 0 << 0 << "255,0,0 0,0,0 M 255,0,0 unlit";
        // Solo and chair are both set here, yet the look equals that of "on, NOM": outside NOM
        // mode neither counts.
        QTest::newRow("on, gain sharing") << false << 1 << 0 << 0 << 1 << 1 << "20,224,20 0,0,0 2 20,224,20 lit";
        QTest::newRow("solo and chair, NOM") << true << 1 << 0 << 0 << 1 << 1 << "0,0,0 249,165,51 S 0,0,0 lit";
        QTest::newRow("on, NOM") << true << 1 << 0 << 0 << 0 << 0 << "20,224,20 0,0,0 2 20,224,20 lit";
        QTest::newRow("chair, NOM") << true << 1 << 0 << 0 << 0 << 1 << "0,0,0 20,224,20 C 0,0,0 lit";
    }
    void statusRows()
    {
        QFETCH(bool, nom);
        QFETCH(int, on);
        QFETCH(int, bypass);
        QFETCH(int, mute);
        QFETCH(int, solo);
        QFETCH(int, chair);
        QFETCH(QString, look);
        sCell cell(1);
        cell.mCell->SetNOMMode(nom);
        // Parameter numbers are a base plus the 0-based input, here 50; bypass at 299 is the
        // exception and takes no input.
        cell.Mixer(49 + 1, UBYTE(on));
        cell.Mixer(299, UBYTE(bypass));
        cell.Mixer(301 + 1, UBYTE(mute));
        cell.Mixer(151 + 1, UBYTE(solo));
        cell.Mixer(199 + 1, UBYTE(chair));
        QCOMPARE(cell.Look(), look);
    }

    // The chair value arrives while the cell is still in gain sharing and leaves the look alone.
    // Switching to NOM must then show it without another message from the mixer.
    void sameModeChangesNothing()
    {
        sCell cell(0);
        cell.Mixer(49, 1);
        cell.Mixer(199, 1);
        QCOMPARE(cell.Look(), QStringLiteral("20,224,20 0,0,0 1 20,224,20 lit"));
        cell.mCell->SetNOMMode(false);
        QCOMPARE(cell.Look(), QStringLiteral("20,224,20 0,0,0 1 20,224,20 lit"));
        cell.mCell->SetNOMMode(true);
        QCOMPARE(cell.Look(), QStringLiteral("0,0,0 20,224,20 C 0,0,0 lit"));
    }

    // Pair 1 joins inputs 2 and 3, so cell 2 stays visible with the number "3" and cell 3 hides.
    void pairsShowTheirFirstInput()
    {
        sCell cell(2, channeltest::LinkedPairs({ 1 }));
        QCOMPARE(cell.mCells[0]->GetStatusText()->GetText(), QStringLiteral("1"));
        QVERIFY(cell.mCells[2]->isVisibleTo(cell.mParent.get()));
        QCOMPARE(cell.mCells[2]->GetStatusText()->GetText(), QStringLiteral("3"));
        QVERIFY(!cell.mCells[3]->isVisibleTo(cell.mParent.get()));
        // Mouse events pass through the cell to the widget beneath it.
        QVERIFY(cell.mCells[0]->testAttribute(Qt::WA_TransparentForMouseEvents));
    }

    void driversAreNamedAndTiedOneWay()
    {
        sCell cell(3);
        // Looked up exactly as written, with the 0-based input and the space that ends the bypass
        // name.
        const char* names[] = { "AMM Overview Input 3 On Driver", "AMM Overview Input 3 Chair Driver",
                                "AMM Overview Input 3 Solo Driver", "AMM Overivew Mute 3 Driver",
                                "AMM Overivew Bypass 3 Driver ", "AMM Overview Input 3 Fader Driver" };
        for (const char* name : names)
            QVERIFY2(GetRegistryRouter()->FindObject(name) != nullptr, name);
        cell.Mixer(49 + 3, 1);
        cell.Mixer(199 + 3, 1);
        // Drops the traffic so far, so whatever arrives below comes from the two user changes.
        cell.mMixer.Clear();
        cell.mCell->GetChairSwitch()->SetState(0);
        cell.mCell->GetGainMeter()->SetPositionFromUser(0.3f);
        cell.Tick();
        // The body fails on the first message and prints its method in hex; an empty list passes.
        for (const cVXNetMessage& message : cell.mMixer.Received())
            QVERIFY2(false, qPrintable(QString::number(message.GetMethod(), 16)));
    }

    // Uses a bare runtime instead of sCell and asks for the name twice, so that a second call must
    // give the same answer without a second report.
    void withoutDiscoveryTheNamesHaveNoPrefix()
    {
        vxtest::cReportCapture reports;
        vxtest::cTestRuntime runtime;
        QVERIFY(cDiscovery::Instance()->GetDiscoveryObject() == nullptr);
        QCOMPARE(amm::MixerObjectName(), QByteArray("AutoMicMixer"));
        QCOMPARE(amm::MixerObjectName(), QByteArray("AutoMicMixer"));
        // One report in the run at most (an earlier test may have made it).
        QVERIFY(reports.Errors().filter(QStringLiteral("No discovery object")).size() <= 1);
        cDiscovery::DestroyInstance();
    }

    // Gain words have 0 dB at 0x8000 and 0x100 per dB: 0x5800 is 0x2800 below, or -40 dB. Words
    // past either end, such as 0x9000 at +16 dB, keep the end's height of 2 or 60.
    void barEnds_data()
    {
        QTest::addColumn<int>("gain");
        QTest::addColumn<int>("fill");
        QTest::newRow("off") << 0 << 2;
        QTest::newRow("-40 dB") << 0x5800 << 2;
        QTest::newRow("below") << 0x4000 << 2;
        QTest::newRow("+10 dB") << 0x8A00 << 60;
        QTest::newRow("above") << 0x9000 << 60;
    }
    void barEnds()
    {
        QFETCH(int, gain);
        QFETCH(int, fill);
        sCell cell(0);
        cell.Mixer(49, 1);
        // Starts from -16 dB, inside the range, so that the low rows have to bring the bar back
        // down.
        cell.MixerWord(1, 0x7000);
        cell.MixerWord(1, UWORD(gain));
        QCOMPARE(cell.mCell->GetGainMeter()->GetFillHeight(), fill);
    }
};

VX_TEST_CLASS(tst_AMMChannelOverview)
} // namespace tst_ammchanneloverview
#include "tst_ammchanneloverview.moc"
