// The automatic mic mixer page over a stand-in "AutoMicMixer": scrolling by the overview strip, the
// mode switches and what follows them, the setup panel with the rotary and the permission, the
// side-chain graph coupled with its fields, and the setup drivers' parameters.
#include "support/printedink.h"
#include "support/testregistry.h"
#include "touchscreen/forms/amm/ammchannelcontrols.h"
#include "touchscreen/forms/amm/ammchanneloverview.h"
#include "touchscreen/forms/amm/ammsetupform.h"
#include "touchscreen/forms/amm/ammtestfixture.h"
#include "ui/controls/valuewidget.h"
#include "ui/eqgraphs/parametricwidget.h"
#include "ui/images/ammimages.h"
#include "ui/lists/listboxwidget.h"
#include "ui/lists/listselectionwidget.h"
#include "ui/managers/kivuimanagerholder.h"
#include "ui/switches/switchwidget.h"
#include "ui/widgets/colouredwidget.h"
#include "ui/widgets/imagewidget.h"

#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <memory>

namespace tst_ammsetupform {

using ammtest::WordOf;

struct sPage : ammtest::sRig
{
    sPage()
    {
        LogInWithout();
        mPage = std::make_unique<cAMMSetupForm>(nullptr);
        mPage->show();
        // Every column, so that their links are answered before the rig goes.
        mPage->GetChannelControls();
        Tick();
    }
    ~sPage() { mPage.reset(); }
    // The inputs whose columns show, 0-based.
    QList<int> ShownInputs() const
    {
        QList<int> shown;
        const QList<cAMMChannelControls*>& columns = mPage->GetChannelControls();
        for (int i = 0; i < columns.size(); ++i)
            if (columns[i]->isVisibleTo(mPage.get()))
                shown << i;
        return shown;
    }
    void Touch(int x)
    {
        emit mPage->GetOverviewStrip()->Pressed(QPoint(x, 50));
        Deliver();
    }
    bool Visible(QWidget* widget) const { return widget->isVisibleTo(mPage.get()); }
    QWidget* Rotary() const { return mRotary.GetConnectedWidget(); }

    std::unique_ptr<cAMMSetupForm> mPage;
};

QList<int> Range(int first)
{
    QList<int> inputs;
    for (int i = first; i < first + 8; ++i)
        inputs << i;
    return inputs;
}

class tst_AMMSetupForm : public QObject
{
    Q_OBJECT

private slots:
    // The header's title is printed on the bar's plate; the bar's logos and switches sit over the
    // plate, so none of them may cover the title. The plate is a dark vertical gradient with darker
    // specks: the title is the only ink lighter than its row.
    void headerTitleClearOfTheBarsControls()
    {
        sPage page;
        const QImage plate =
            cKivUIManagerHolder::Instance()->GetAMMImages()->GetTop().convertToFormat(QImage::Format_ARGB32);
        QVERIFY(!plate.isNull());
        const auto inked = [&](const QRect& area) { return vxtest::PrintedInk(plate, area); };
        QVERIFY2(inked(plate.rect()) > 50, "the plate carries a title");
        const QList<QWidget*> controls = page.mPage->GetTopBar()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        QVERIFY(!controls.isEmpty());
        for (QWidget* control : controls)
            if (control->width() < plate.width() / 2) // not a cover over the whole bar
                QVERIFY2(inked(control->geometry()) == 0, qPrintable(control->metaObject()->className()));
    }
    void touchesOnTheStripScroll_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("first");
        QTest::newRow("69") << 69 << 0;
        QTest::newRow("70") << 70 << 1;
        QTest::newRow("cell 20") << 7 + 16 * 20 + 5 << 17;
        QTest::newRow("693") << 693 << 40;
        QTest::newRow("694") << 694 << 40;
        QTest::newRow("779") << 779 << 40;
    }
    void touchesOnTheStripScroll()
    {
        QFETCH(int, x);
        QFETCH(int, first);
        sPage page;
        QCOMPARE(page.mPage->GetChannelControls().size(), 48);
        QCOMPARE(page.mPage->GetOverviewCells().size(), 48);
        QCOMPARE(page.ShownInputs(), Range(0));
        page.Touch(x);
        QCOMPARE(int(page.mPage->GetFirstActiveInput()), first);
        QCOMPARE(page.ShownInputs(), Range(first));
        QCOMPARE(page.mPage->GetHighlightBox()->pos(), QPoint(16 * first + 5, 4));
        QCOMPARE(page.mPage->GetChannelControls()[first + 1]->pos(), QPoint(98, 0));
    }

    // The page comes with the eight columns it shows; the other inputs' columns follow eight at a
    // time, two turns of the loop apart (after the paint the step before asked for), or at once
    // when a scroll or a caller needs them. Either way every input has
    // its column in input order, in the page's mode, under the grooves between the columns.
    void columnsPastTheFirstEightFollowLater_data()
    {
        QTest::addColumn<bool>("scrollAtOnce");
        QTest::newRow("next turn") << false;
        QTest::newRow("scrolled before it") << true;
    }
    void columnsPastTheFirstEightFollowLater()
    {
        QFETCH(bool, scrollAtOnce);
        ammtest::sRig rig;
        rig.LogInWithout();
        cAMMSetupForm page(nullptr);
        page.show();
        page.GetNOMSwitch()->SetState(1);
        const auto made = [&] {
            return page.GetChannelArea()->findChildren<cAMMChannelControls*>(Qt::FindDirectChildrenOnly);
        };
        const auto cells = [&] { return page.GetOverviewStrip()->findChildren<cAMMChannelOverview*>(); };
        QCOMPARE(made().size(), 8);
        QCOMPARE(cells().size(), 8);
        QCOMPARE(page.GetLastFirstInput(), 40);
        if (scrollAtOnce) {
            page.SetFirstActiveInput(40);
            QCOMPARE(made().size(), 48);
            QCOMPARE(cells().size(), 48);
        } else {
            QCoreApplication::sendPostedEvents();
            QCOMPARE(made().size(), 8);
            QCOMPARE(cells().size(), 8);
            QCoreApplication::sendPostedEvents();
            QCOMPARE(made().size(), 16);
            QCOMPARE(cells().size(), 16);
            QTRY_COMPARE(made().size(), 48);
            QTRY_COMPARE(cells().size(), 48);
        }
        // Every cell in its place under the strip, in the page's mode, shown as the page's cells are.
        const QList<cAMMChannelOverview*>& overview = page.GetOverviewCells();
        QCOMPARE(overview.size(), 48);
        for (int i = 0; i < overview.size(); ++i) {
            QCOMPARE(overview[i]->GetChannel(), rig.Input(i));
            QCOMPARE(overview[i]->geometry(), QRect(7 + 16 * i, 10, 13, 80));
            QVERIFY(overview[i]->IsNOMMode());
            QVERIFY(overview[i]->isVisibleTo(&page));
        }
        const QList<cAMMChannelControls*>& columns = page.GetChannelControls();
        QCOMPARE(columns.size(), 48);
        const int first = scrollAtOnce ? 40 : 0;
        for (int i = 0; i < columns.size(); ++i) {
            QCOMPARE(columns[i]->GetChannel(), rig.Input(i));
            QVERIFY(columns[i]->IsNOMMode());
            QCOMPARE(columns[i]->isVisibleTo(&page), i >= first && i < first + 8);
        }
        QCOMPARE(columns[first + 1]->pos(), QPoint(98, 0));
        // Every column is stacked below every other child of the channel area.
        bool pastColumns = false;
        for (QObject* child : page.GetChannelArea()->children()) {
            const bool column = qobject_cast<cAMMChannelControls*>(child) != nullptr;
            QVERIFY(!(column && pastColumns));
            pastColumns = pastColumns || (!column && child->isWidgetType());
        }
        rig.Tick();
    }

    void repeatsAndOutOfRangeChangeNothing()
    {
        sPage page;
        page.mPage->SetFirstActiveInput(3);
        page.mPage->GetHPFField()->PublicRequestConnection();
        page.Deliver();
        QCOMPARE(page.Rotary(), static_cast<QWidget*>(page.mPage->GetHPFField()));
        page.mPage->SetFirstActiveInput(3);
        QCOMPARE(page.Rotary(), static_cast<QWidget*>(page.mPage->GetHPFField()));
        page.mReports.Clear();
        page.mPage->SetFirstActiveInput(41);
        QVERIFY(page.mReports.HasError(QStringLiteral("First input out of range: 41")));
        QCOMPARE(int(page.mPage->GetFirstActiveInput()), 3);
        QCOMPARE(page.ShownInputs(), Range(3));
        QCOMPARE(page.Rotary(), static_cast<QWidget*>(page.mPage->GetHPFField()));
        page.mPage->SetFirstActiveInput(4);
        QCOMPARE(page.Rotary(), static_cast<QWidget*>(nullptr));
    }

    void modeSwitchesMirrorEachOther()
    {
        sPage page;
        cSwitchWidget* nom = page.mPage->GetNOMSwitch();
        cSwitchWidget* sharing = page.mPage->GetGainSharingSwitch();
        QCOMPARE(int(nom->GetState()), 0);
        QCOMPARE(int(sharing->GetState()), 1);
        QVERIFY(page.Visible(page.mPage->GetDClassicLogo()));
        page.mMixer.Clear();
        // Gain sharing off: NOM comes on, and only NOM reaches the mixer.
        page.Press(sharing);
        QCOMPARE(int(nom->GetState()), 1);
        QVERIFY(page.Visible(page.mPage->GetNOMLogo()));
        QVERIFY(!page.Visible(page.mPage->GetDClassicLogo()));
        QVERIFY(page.Visible(page.mPage->GetBestMicSwitch()));
        for (QWidget* widget : page.mPage->GetNOMOnlyWidgets())
            QVERIFY(widget->isVisibleTo(page.mPage->GetSetupPanel()));
        QVERIFY(page.mPage->GetOverviewCells()[5]->IsNOMMode());
        QVERIFY(page.mPage->GetChannelControls()[5]->IsNOMMode());
        QVERIFY(page.Visible(page.mPage->GetChannelControls()[5]->GetChairSwitch()));
        QCOMPARE(page.mMixer.Received().size(), std::size_t(1));
        QCOMPARE(page.mMixer.Received().front().GetMethod(), UWORD(0x1094));
        QCOMPARE(vxtest::PayloadOf(page.mMixer.Received().front()), std::vector<UBYTE> { 1 });
        // Gain sharing on: NOM goes off.
        page.Press(sharing);
        QCOMPARE(int(nom->GetState()), 0);
        QVERIFY(!page.Visible(page.mPage->GetBestMicSwitch()));
        for (QWidget* widget : page.mPage->GetNOMOnlyWidgets())
            QVERIFY(!widget->isVisibleTo(page.mPage->GetSetupPanel()));
        QCOMPARE(page.mMixer.Count(0x1094), 2);
    }

    void modelNOMSwitchesThePage()
    {
        sPage page;
        page.Mixer(148, 1);
        QCOMPARE(int(page.mPage->GetNOMSwitch()->GetState()), 1);
        QCOMPARE(int(page.mPage->GetGainSharingSwitch()->GetState()), 0);
        QVERIFY(page.Visible(page.mPage->GetNOMLogo()));
        QVERIFY(page.mPage->GetOverviewCells()[0]->IsNOMMode());
    }

    void setupPanelFreesTheRotaryAndClosesWithThePermission()
    {
        sPage page;
        QVERIFY(!page.Visible(page.mPage->GetSetupPanel()));
        page.mPage->GetHPFField()->PublicRequestConnection();
        page.Deliver();
        QVERIFY(page.Rotary() != nullptr);
        page.Press(page.mPage->GetSetupSwitch());
        QVERIFY(page.Visible(page.mPage->GetSetupPanel()));
        QCOMPARE(page.Rotary(), static_cast<QWidget*>(nullptr));
        page.mPage->GetLPFField()->PublicRequestConnection();
        page.Deliver();
        QVERIFY(page.Rotary() != nullptr);
        page.Press(page.mPage->GetSetupSwitch());
        QCOMPARE(page.Rotary(), static_cast<QWidget*>(nullptr));
        page.Press(page.mPage->GetSetupSwitch());
        QVERIFY(page.Visible(page.mPage->GetSetupPanel()));
        // Losing another permission changes nothing; losing "AMM" closes the panel for good.
        page.mPage->PermissionChanged(false, PERMISSION_AUDIO_SETTINGS);
        QVERIFY(page.Visible(page.mPage->GetSetupPanel()));
        page.LogInWithout(PERMISSION_AMM);
        QVERIFY(!page.Visible(page.mPage->GetSetupPanel()));
        QCOMPARE(int(page.mPage->GetSetupSwitch()->GetState()), 0);
        page.LogInWithout();
        QVERIFY(!page.Visible(page.mPage->GetSetupPanel()));
    }

    void graphAndFieldsAreCoupled()
    {
        sPage page;
        page.Press(page.mPage->GetSetupSwitch());
        page.mPage->GraphBandSelected(0);
        page.Deliver();
        QCOMPARE(page.Rotary(), static_cast<QWidget*>(page.mPage->GetHPFField()));
        page.mPage->GraphBandSelected(5);
        page.Deliver();
        QCOMPARE(page.Rotary(), static_cast<QWidget*>(page.mPage->GetHPFField()));
        page.mPage->GetLPFField()->PublicRequestConnection();
        page.Deliver();
        QCOMPARE(page.mPage->GetGraph()->SelectedBand(), 1);
        page.mPage->GetHPFField()->PublicRequestConnection();
        page.Deliver();
        QCOMPARE(page.mPage->GetGraph()->SelectedBand(), 0);
        // A field losing the rotary leaves the band.
        page.mRotary.DisconnectCurrentWidget();
        page.Deliver();
        QCOMPARE(page.mPage->GetGraph()->SelectedBand(), 0);

        // The graph follows the mixer's filter frequencies.
        page.MixerWord(149, 20000);
        page.MixerWord(150, 50000);
        QCOMPARE(page.mPage->GetGraph()->GetGraphFreq(0), UWORD(20000));
        QCOMPARE(page.mPage->GetGraph()->GetGraphFreq(1), UWORD(50000));
    }

    void setupDriversReachTheirParameters()
    {
        sPage page;
        page.Mixer(148, 1);
        page.Press(page.mPage->GetSetupSwitch());
        const struct
        {
            cValueWidget* mField;
            UWORD mMethod;
            UWORD mHighest;
        } fields[] = {
            { page.mPage->GetHPFField(), 0x1095, 47406 },          { page.mPage->GetLPFField(), 0x1096, 56622 },
            { page.mPage->GetChairThresholdField(), 0x112A, 0x80A0 }, { page.mPage->GetDepthField(), 0x1061, 0x7600 },
            { page.mPage->GetChairOverrideField(), 0x10F7, 0x7D00 }, { page.mPage->GetHoldField(), 0x1062, 500 },
        };
        for (const auto& field : fields) {
            field.mField->SetPositionFromUser(0.0f);
            page.Tick();
            page.mMixer.Clear();
            field.mField->SetPositionFromUser(1.0f);
            page.Tick();
            QVERIFY2(page.mMixer.Count(field.mMethod) > 0, qPrintable(QString::number(field.mMethod, 16)));
            QCOMPARE(WordOf(vxtest::PayloadOf(page.mMixer.Received(field.mMethod).back())), field.mHighest);
        }
        // The mixer's hold time shows in seconds.
        page.MixerWord(98, 250);
        QCOMPARE(page.mPage->GetHoldField()->GetTextDisplay()->GetText(), QStringLiteral("2.50"));
        page.mMixer.Clear();
        page.mPage->GetNOMAttenuationList()->SetSelectedIndex(2);
        page.Tick();
        QVERIFY(page.mMixer.Count(0x1063) > 0);
        page.Mixer(99, 1);
        QCOMPARE(page.mPage->GetNOMAttenuationList()->GetSelectedIndex(), 1);
        page.mMixer.Clear();
        page.Press(page.mPage->GetInOutSwitch());
        page.Press(page.mPage->GetBestMicSwitch());
        QCOMPARE(page.mMixer.Count(0x112B), 1);
        QCOMPARE(page.mMixer.Count(0x10F9), 1);
    }
};

VX_TEST_CLASS(tst_AMMSetupForm)
} // namespace tst_ammsetupform
#include "tst_ammsetupform.moc"
