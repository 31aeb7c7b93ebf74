// The transient designer panel on the real router with a stand-in FX manager for unit 3: a new
// panel shows the lower row and two shadows; the stereo link swaps the lower row for the linked
// row, which edits the left channel; the shadows follow the green buttons by the three slots'
// rules and let presses through; the meters' places and names.
#include "fxpanels/dynamics/dynamicspaneltesthelpers.h"
#include "fxpanels/dynamics/transientdesignercontrolunit.h"
#include "fxpanels/framework/fxlibraryscroller.h"
#include "fxpanels/framework/usercontrolswitch.h"
#include "support/testregistry.h"
#include "ui/controls/rotarywidget.h"
#include "ui/widgets/imagewidget.h"

#include <QTest>

namespace tst_transientdesignercontrolunit {

using eRow = cTransientDesignerControlUnit::eRow;

struct sPanel : dynamicspaneltest::sPanelFixture<cTransientDesignerControlUnit>
{
    sPanel()
        : sPanelFixture(13)
    {
    }
    const cTransientDesignerControlUnit::sRow& Row(eRow row) const { return mPanel->GetRow(row); }
};

class tst_TransientDesignerControlUnit : public QObject
{
    Q_OBJECT
private slots:
    void newPanelAndPlaces()
    {
        sPanel panel;
        QCOMPARE(panel.mPanel->GetFirstHelpLink(), QStringLiteral("FXTransientDesigner"));
        QVERIFY(panel.Shown(panel.Row(eRow::LOWER_ROW).mKnobs[1]));
        QVERIFY(!panel.Shown(panel.Row(eRow::LINKED_ROW).mKnobs[1]));
        QVERIFY(panel.Shown(panel.Row(eRow::UPPER_ROW).mShadow));
        QVERIFY(panel.Shown(panel.Row(eRow::LOWER_ROW).mShadow));
        QVERIFY(!panel.Shown(panel.Row(eRow::LINKED_ROW).mShadow));
        QCOMPARE(panel.Row(eRow::UPPER_ROW).mShadow->pos(), QPoint(185, 31));
        QCOMPARE(panel.Row(eRow::LOWER_ROW).mShadow->pos(), QPoint(185, 150));
        QVERIFY(panel.Row(eRow::UPPER_ROW).mShadow->testAttribute(Qt::WA_TransparentForMouseEvents));
        QCOMPARE(panel.mPanel->GetLibraryScroller()->geometry(), QRect(37, 144, 132, 28));
        QCOMPARE(panel.Row(eRow::UPPER_ROW).mToggle->size(), QSize(82, 56));
        QCOMPARE(panel.mPanel->GetMeter(1)->pos(), QPoint(270, 45));
        QCOMPARE(panel.mPanel->GetMeter(8)->pos(), QPoint(635, 183));
        QCOMPARE(panel.mPanel->GetMeter(6)->objectName(), QStringLiteral("FXForm FX Unit 3 Output Meter 6"));
        QCOMPARE(panel.mPanel->GetMeter(1)->size(), QSize(14, 15));
    }

    // Linked, the linked row takes the lower row's place and its legends: the rows stand for both
    // channels and name none; the lower row's own slots carry no legend until unlinked.
    void legendsFollowTheLink()
    {
        sPanel panel;
        cTransientDesignerControlUnit* unit = panel.mPanel.get();
        QVERIFY(unit->PrintsLegends());
        const auto slotsAndTexts = [&](UWORD from, UWORD to) {
            QStringList texts;
            for (const auto& label : unit->GetPlateLabels())
                if (label.mSlot >= from && label.mSlot < to)
                    texts << label.mText;
            return texts;
        };
        QVERIFY(!slotsAndTexts(6, 12).isEmpty());
        for (const QString& text : slotsAndTexts(0, 12))
            QVERIFY2(text.startsWith(QStringLiteral("Chan ")), qPrintable(text));
        const qsizetype unlinked = slotsAndTexts(0, 12).size();
        const qsizetype upper = slotsAndTexts(0, 6).size();
        panel.Network(12, 0x8010);
        QVERIFY(slotsAndTexts(6, 12).isEmpty());
        QVERIFY2(slotsAndTexts(0, 6).size() > upper, qPrintable(slotsAndTexts(0, 6).join(QLatin1Char(','))));
        for (const QString& text : slotsAndTexts(0, 6))
            QVERIFY2(!text.startsWith(QStringLiteral("Chan")), qPrintable(text));
        panel.Network(12, 0x8000);
        QCOMPARE(slotsAndTexts(0, 12).size(), unlinked);
        QVERIFY(!slotsAndTexts(6, 12).isEmpty());
    }

    void linkedRowEditsTheLeftChannel()
    {
        sPanel panel;
        panel.Network(12, 0x8010); // stereo link on
        QVERIFY(!panel.Shown(panel.Row(eRow::LOWER_ROW).mKnobs[0]));
        QVERIFY(!panel.Shown(panel.Row(eRow::LOWER_ROW).mShadow));
        QVERIFY(panel.Shown(panel.Row(eRow::LINKED_ROW).mKnobs[0]));
        // The linked shadow follows the linked green button (state 0: shown).
        QVERIFY(panel.Shown(panel.Row(eRow::LINKED_ROW).mShadow));

        // Both the upper and the linked row show slot 2 (sustain, left).
        panel.Network(2, 33152);
        QCOMPARE(panel.Row(eRow::UPPER_ROW).mKnobs[2]->GetPosition(), 1.0f);
        QCOMPARE(panel.Row(eRow::LINKED_ROW).mKnobs[2]->GetPosition(), 1.0f);
        QCOMPARE(panel.Row(eRow::LOWER_ROW).mKnobs[2]->GetPosition(), 0.5f);
        // The linked row's knob posts slot 0 (pre gain, left), never slot 6.
        panel.mManager.Clear();
        panel.Row(eRow::LINKED_ROW).mKnobs[0]->SetPositionFromUser(1.0f);
        panel.Tick();
        QVERIFY(panel.mManager.Count(0x1002) > 0);
        QCOMPARE(panel.mManager.Count(0x1008), 0);

        // Green buttons: the lower one is ignored while linked, the linked one while unlinked.
        panel.Network(5, 0x8010);
        QVERIFY(!panel.Shown(panel.Row(eRow::UPPER_ROW).mShadow));
        QVERIFY(!panel.Shown(panel.Row(eRow::LINKED_ROW).mShadow));
        panel.Network(11, 0x8010);
        panel.Network(11, 0x8000);
        QVERIFY(!panel.Shown(panel.Row(eRow::LOWER_ROW).mShadow));
        panel.Network(12, 0x8000); // link off: the lower row's own state applies
        QVERIFY(panel.Shown(panel.Row(eRow::LOWER_ROW).mShadow));
        QVERIFY(!panel.Shown(panel.Row(eRow::LINKED_ROW).mShadow));
        QVERIFY(panel.Shown(panel.Row(eRow::LOWER_ROW).mKnobs[0]));
        panel.Network(5, 0x8000);
        QVERIFY(panel.Shown(panel.Row(eRow::UPPER_ROW).mShadow));
        QVERIFY(!panel.Shown(panel.Row(eRow::LINKED_ROW).mShadow));
    }
};

VX_TEST_CLASS(tst_TransientDesignerControlUnit)
} // namespace tst_transientdesignercontrolunit
#include "tst_transientdesignercontrolunit.moc"
