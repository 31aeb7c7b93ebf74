// One input's column of the automatic mic mixer page over a stand-in "AutoMicMixer": the layouts of
// NOM mode, gain-sharing mode and a stereo input; the bar unlit while the input is off, muted or
// the mixer bypassed; the description; the priority fader's range and travel; and every driver
// tied to its mixer parameter (the gain one way only).
#include "console/channels/channel.h"
#include "support/testregistry.h"
#include "touchscreen/forms/amm/ammchannelcontrols.h"
#include "touchscreen/forms/amm/ammtestfixture.h"
#include "ui/controls/textdisplay.h"
#include "ui/controls/twintextwidget.h"
#include "ui/meters/usercontrolmeter.h"
#include "ui/switches/switchwidget.h"
#include "ui/widgets/faderwidget.h"
#include "ui/widgets/imagewidget.h"

#include <QTest>
#include <memory>

namespace tst_ammchannelcontrols {

using ammtest::WordOf;

struct sColumn : ammtest::sRig
{
    explicit sColumn(int input, const sInputConfigurationSettings& inputs = {})
        : sRig(inputs)
    {
        mParent = std::make_unique<QWidget>();
        mParent->resize(200, 400);
        // The parent widget owns the column through Qt's parent-child tree; mColumn is only a
        // borrowed pointer and must not be deleted.
        mColumn = new cAMMChannelControls(Input(input), mParent.get());
        mParent->show();
        Tick();
    }
    // Deletes the column along with its parent while the rig's mixer and channels are still alive.
    ~sColumn() { mParent.reset(); }
    // Asks whether the widget would show if the column did, so a part counts as visible even while
    // the column itself is hidden.
    bool Visible(QWidget* widget) const { return widget->isVisibleTo(mColumn); }
    // What the column shows, by the names of the visible parts.
    QStringList Parts() const
    {
        // The order of the calls below is part of the result, since the tests compare whole lists:
        // the switches and meter parts first, then the text of each visible label, and the
        // description last.
        QStringList parts;
        const auto add = [&](QWidget* widget, const char* name) {
            if (Visible(widget))
                parts << QLatin1String(name);
        };
        add(mColumn->GetOnSwitch(), "on");
        add(mColumn->GetChairSwitch(), "chair");
        add(mColumn->GetSoloSwitch(), "solo");
        add(mColumn->GetGainMeter(), "bar");
        add(mColumn->GetPriorityFader(), "fader");
        add(mColumn->GetMuteIndicator(), "speaker");
        add(mColumn->GetBypassedOverlay(), "bypassed");
        for (cTextDisplay* label : mColumn->GetLabels())
            if (Visible(label))
                parts << label->GetText();
        add(mColumn->GetDescription(), "name");
        return parts;
    }

    std::unique_ptr<QWidget> mParent;
    cAMMChannelControls* mColumn = nullptr;
};

// Two notations name the same parameters. Mixer() and MixerWord() take an offset and add 0x1000,
// while recorded messages are looked up by the full number: "on" for input 4 is 49 + 4, which is
// 0x1035. Chair starts at 199, mute at 301 and gain at 1, each plus the zero-based input index;
// bypass is 299 whatever the input.
class tst_AMMChannelControls : public QObject
{
    Q_OBJECT

private slots:
    void layoutFollowsModeAndStereo_data()
    {
        QTest::addColumn<bool>("stereo");
        QTest::addColumn<bool>("nom");
        QTest::addColumn<QStringList>("parts");
        QTest::addColumn<QPoint>("bar");
        QTest::addColumn<QPoint>("speaker");
        const QStringList nomParts { "on", "chair", "solo", "bar", "speaker", "name" };
        const QStringList sharingParts { "on", "bar", "fader", "speaker", "Priority", "Level", "Fader", "Gain", "name" };
        // The expected lists leave out "bypassed", which the test inserts itself for the inputs
        // that are not stereo.
        QTest::newRow("NOM") << false << true << nomParts << QPoint(31, 70) << QPoint(65, 140);
        QTest::newRow("gain sharing") << false << false << sharingParts << QPoint(55, 70) << QPoint(34, 239);
        QTest::newRow("stereo")
            << true << true << QStringList { "Stereo Inputs", "cannot be", "controlled", "name" } << QPoint(31, 70)
            << QPoint(65, 140);
    }
    void layoutFollowsModeAndStereo()
    {
        QFETCH(bool, stereo);
        QFETCH(bool, nom);
        QFETCH(QStringList, parts);
        QFETCH(QPoint, bar);
        QFETCH(QPoint, speaker);
        sColumn column(0, stereo ? channeltest::LinkedPairs({ 0 }) : sInputConfigurationSettings {});
        column.Mixer(49, 1);     // on
        column.Mixer(301, 1);    // muted: the speaker shows (not for a stereo input)
        column.Mixer(299, 1);    // bypassed: the overlay shows over the bar (not for stereo)
        // The mode is set before the column is shown, because showing is what applies it; the
        // column stays hidden until then.
        column.mColumn->SetNOMMode(nom);
        QVERIFY(!column.mColumn->isVisibleTo(column.mParent.get()));
        column.mColumn->SetShown(true);
        QVERIFY(column.mColumn->isVisibleTo(column.mParent.get()));
        // Parts() reports the overlay straight after the speaker, so the expected entry has to go
        // in at that index.
        if (!stereo)
            parts.insert(parts.indexOf(QStringLiteral("speaker")) + 1, QStringLiteral("bypassed"));
        QCOMPARE(column.Parts(), parts);
        QCOMPARE(column.mColumn->GetGainMeter()->pos(), bar);
        QCOMPARE(column.mColumn->GetBypassedOverlay()->geometry(), column.mColumn->GetGainMeter()->geometry());
        QCOMPARE(column.mColumn->GetMuteIndicator()->pos(), speaker);
        // Only the part before the first colon is compared, so the channel's name does not matter;
        // a linked pair shows both its numbers.
        QCOMPARE(column.mColumn->GetDescription()->GetText().section(QLatin1Char(':'), 0, 0),
                 stereo ? QStringLiteral("1/2") : QStringLiteral("1"));
    }

    void modeAppliesOnlyWhenShown()
    {
        sColumn column(2);
        column.mColumn->SetShown(true);
        QVERIFY(column.Visible(column.mColumn->GetPriorityFader()));
        // Setting the mode on a column already on show changes nothing by itself, so the
        // gain-sharing fader stays and the Chair switch is still missing.
        column.mColumn->SetNOMMode(true);
        QVERIFY(column.Visible(column.mColumn->GetPriorityFader()));
        QVERIFY(!column.Visible(column.mColumn->GetChairSwitch()));
        // A Chair change lays the column out again.
        column.Mixer(49 + 2, 1);
        column.Mixer(199 + 2, 1);
        QVERIFY(!column.Visible(column.mColumn->GetPriorityFader()));
        QVERIFY(column.Visible(column.mColumn->GetChairSwitch()));
    }

    void secondInputOfAPairStaysHidden()
    {
        // Linking pair 0 joins inputs 0 and 1. The column of input 1 ignores SetShown(true), as
        // the pair is presented by the column of input 0.
        sColumn column(1, channeltest::LinkedPairs({ 0 }));
        column.mColumn->SetShown(true);
        QVERIFY(!column.mColumn->isVisibleTo(column.mParent.get()));
    }

    void offMutedAndBypassedUnlightTheBar_data()
    {
        QTest::addColumn<int>("on");
        QTest::addColumn<int>("mute");
        QTest::addColumn<int>("bypass");
        QTest::addColumn<bool>("lit");
        QTest::addColumn<bool>("chairEnabled");
        // Only "off" disables Chair and Solo; muting or bypassing unlights the bar but leaves both
        // switches usable.
        QTest::newRow("on") << 1 << 0 << 0 << true << true;
        QTest::newRow("off") << 0 << 0 << 0 << false << false;
        QTest::newRow("muted") << 1 << 1 << 0 << false << true;
        QTest::newRow("bypassed") << 1 << 0 << 1 << false << true;
    }
    void offMutedAndBypassedUnlightTheBar()
    {
        QFETCH(int, on);
        QFETCH(int, mute);
        QFETCH(int, bypass);
        QFETCH(bool, lit);
        QFETCH(bool, chairEnabled);
        sColumn column(4);
        column.mColumn->SetNOMMode(true);
        column.mColumn->SetShown(true);
        // Switching on first makes the "off" row a real change from 1 to 0, so it does not depend
        // on the state the column starts in.
        column.Mixer(49 + 4, 1);
        column.Mixer(49 + 4, UBYTE(on));
        column.Mixer(301 + 4, UBYTE(mute));
        column.Mixer(299, UBYTE(bypass));
        // Style index 0 is the lit bar; any other index counts as unlit.
        QCOMPARE(column.mColumn->GetGainMeter()->GetStyleIndex() == 0, lit);
        QCOMPARE(column.mColumn->GetChairSwitch()->isEnabled(), chairEnabled);
        QCOMPARE(column.mColumn->GetSoloSwitch()->isEnabled(), chairEnabled);
    }

    void descriptionIsNumberAndFiveLetters()
    {
        sColumn column(2);
        column.Input(2)->SetName(QStringLiteral("Lectern"));
        column.Deliver();
        // The number is the input index plus one, and the name is cut after five letters, so
        // "Lectern" at index 2 reads "3: Lecte".
        QCOMPARE(column.mColumn->GetDescription()->GetText(), QStringLiteral("3: Lecte"));
    }

    void priorityFaderSpansFifteenDecibelsEachWay()
    {
        sColumn column(5);
        column.mColumn->SetShown(true);
        cFaderWidget* fader = column.mColumn->GetPriorityFader();
        QCOMPARE(fader->size(), QSize(38, 161));
        QCOMPARE(fader->GetTravel(), 84);
        fader->SetPositionFromUser(0.0f);
        column.Tick();
        // Checked before back() is used below, which would be undefined on an empty list.
        QVERIFY(column.mMixer.Count(0x1064 + 5) > 0);
        // The end values lie 0x0F00 either side of 0x8000. That is 3840, or 15 times 256, so one
        // decibel is 256 steps and the bottom of the fader sends 0x8000 - 0x0F00 = 0x7100.
        QCOMPARE(WordOf(vxtest::PayloadOf(column.mMixer.Received(0x1064 + 5).back())), UWORD(0x7100));
        QCOMPARE(column.mColumn->GetPriorityValue()->GetFirstDisplay()->GetText(), QStringLiteral("-15"));
        QCOMPARE(column.mColumn->GetPriorityValue()->GetSecondDisplay()->GetText(), QStringLiteral("dB"));
        fader->SetPositionFromUser(1.0f);
        column.Tick();
        // The list is not cleared in between, so if the second move sent nothing, back() would
        // still be 0x7100 and the comparison would fail.
        QCOMPARE(WordOf(vxtest::PayloadOf(column.mMixer.Received(0x1064 + 5).back())), UWORD(0x8F00));
        QCOMPARE(column.mColumn->GetPriorityValue()->GetFirstDisplay()->GetText(), QStringLiteral("15"));
    }

    void everyDriverReachesItsParameter_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("method");
        QTest::newRow("on") << "on" << 0x1031 + 7;
        // Two separate switches share the "on" parameter, and each has to follow and send it by
        // itself.
        QTest::newRow("hidden on") << "network on" << 0x1031 + 7;
        QTest::newRow("chair") << "chair" << 0x10C7 + 7;
        QTest::newRow("solo") << "solo" << 0x1097 + 7;
        QTest::newRow("mute") << "mute" << 0x112D + 7;
        QTest::newRow("bypass") << "bypass" << 0x112B;
    }
    void everyDriverReachesItsParameter()
    {
        QFETCH(QString, control);
        QFETCH(int, method);
        sColumn column(7);
        const std::map<QString, cSwitchWidget*> switches {
            { "on", column.mColumn->GetOnSwitch() },       { "network on", column.mColumn->GetNetworkOnSwitch() },
            { "chair", column.mColumn->GetChairSwitch() }, { "solo", column.mColumn->GetSoloSwitch() },
            { "mute", column.mColumn->GetMuteSwitch() },   { "bypass", column.mColumn->GetBypassSwitch() },
        };
        cSwitchWidget* button = switches.at(control);
        // First direction: the mixer's 1 must arrive at the switch. The column is never shown in
        // this test, so the links have to work while it is hidden.
        column.mMixer.Send(UWORD(method), { 1 });
        column.Deliver();
        QCOMPARE(int(button->GetState()), 1);
        // Drops what was recorded so far, so that the count below can come only from the press.
        column.mMixer.Clear();
        // The switch stands at 1 from the step above, so toggling it must send 0.
        column.Press(button);
        QVERIFY(column.mMixer.Count(UWORD(method)) > 0);
        QCOMPARE(vxtest::PayloadOf(column.mMixer.Received(UWORD(method)).back()), std::vector<UBYTE> { 0 });
    }

    void gainComesFromTheMixerOnly()
    {
        sColumn column(7);
        column.mColumn->SetShown(true);
        cUserControlMeter* bar = column.mColumn->GetGainMeter();
        // The word 0x8A00 puts the bar at its top and 0 at its bottom.
        column.MixerWord(1 + 7, 0x8A00);
        QCOMPARE(bar->GetPosition(), 1.0f);
        column.MixerWord(1 + 7, 0);
        QCOMPARE(bar->GetPosition(), 0.0f);
        column.mMixer.Clear();
        bar->SetPositionFromUser(0.5f);
        // Changes made by the user go out on the tick; without it, a count of zero would prove
        // nothing about the link being one way.
        column.Tick();
        QCOMPARE(column.mMixer.Count(0x1001 + 7), 0);
    }
};

VX_TEST_CLASS(tst_AMMChannelControls)
} // namespace tst_ammchannelcontrols
#include "tst_ammchannelcontrols.moc"
