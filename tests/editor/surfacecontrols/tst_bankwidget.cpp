// The channel bank widget and its layer buttons with the UI managers on the real router and stubs
// of the surface model's bank switcher, radio switch manager and peak LEDs: the layer panel's
// layout and title per console, the layer both ways, the peak LEDs, the strips and their
// assignments per layer, the outline and separators, and going offline.
#include "editor/surfacecontrols/banklayerbuttons.h"
#include "editor/surfacecontrols/channelbankwidget.h"
#include "editor/surfacecontrols/simchannelstrip.h"
#include "editor/surfacecontrols/surfacecontrolstesthelpers.h"
#include "support/testregistry.h"
#include "ui/controls/textdisplay.h"
#include "ui/switches/radiobuttoncontainer.h"
#include "ui/switches/switchwidget.h"
#include "ui/switches/switchwidgetdriver.h"
#include "ui/widgets/ledwidget.h"
#include "ui_banklayerbuttons.h"

#include <QImage>
#include <QResizeEvent>
#include <QSignalSpy>
#include <QTest>

namespace tst_bankwidget {

using surfacecontrolstest::sSurfaceRun;

const sMixerConfigurationSettings kMixer = vxtest::MakeMixerConfiguration(2, 2, 2, 1, 2, 1, MAIN_MIX_LR, 1, 2);

// The visible strips of a bank as its bank switcher sends them: for each layer and strip, type and
// number; strip s of layer l shows input 10 l + s.
std::vector<UBYTE> VisibleStrips(int strips)
{
    std::vector<UBYTE> payload;
    for (int layer = 0; layer < 4; ++layer)
        for (int strip = 0; strip < strips; ++strip) {
            payload.push_back(STRIP_INPUT);
            payload.push_back(UBYTE(10 * layer + strip));
        }
    return payload;
}

cSimChannelStripPlaceholder* Strip(const cChannelBankWidget& bank, int i)
{
    return static_cast<cSimChannelStripPlaceholder*>(bank.GetStrips()[i]);
}

sChannelStripKey KeyOf(const cSimChannelStripBase* strip)
{
    return strip->GetChannel() != nullptr ? strip->GetChannel()->GetChannelStripKey() : sChannelStripKey {};
}

QImage Render(QWidget& widget)
{
    QImage image(widget.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    widget.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    return image;
}

struct sBankFixture
{
    explicit sBankFixture(int consoleID = 3)
        : mRun(consoleID, kMixer)
    {
    }
    sSurfaceRun mRun;
    vxtest::cFakeModelObject& mLeftBankSwitcher = mRun.mLeftBankSwitcher;
    vxtest::cFakeModelObject mRadio { "Control Surface Fader Bank 01 Radio Switch Manager", 1 };
    vxtest::cFakeModelObject mPeakA { "Control Surface Fader Bank 01 Layer 01 Peak LED", 1 };
    vxtest::cFakeModelObject mPeakB { "Control Surface Fader Bank 01 Layer 02 Peak LED", 1 };
    vxtest::cFakeModelObject mPeakC { "Control Surface Fader Bank 01 Layer 03 Peak LED", 1 };
    vxtest::cFakeModelObject mPeakD { "Control Surface Fader Bank 01 Layer 04 Peak LED", 1 };
};

class tst_BankWidget : public QObject
{
    Q_OBJECT

private slots:
    void layerPanelLayoutAndTitle_data()
    {
        QTest::addColumn<int>("consoleID");
        QTest::addColumn<int>("bank");
        QTest::addColumn<QString>("title");
        QTest::newRow("left") << 3 << 0 << "Bank 1";
        QTest::newRow("middle") << 3 << 1 << "Bank 2";
        QTest::newRow("right of a Dravo-50") << 2 << 2 << "Bank 2";
        QTest::newRow("right of a Dravo-140") << 3 << 2 << "Bank 3";
        QTest::newRow("right of another unit") << 7 << 2 << "";
    }
    void layerPanelLayoutAndTitle()
    {
        QFETCH(int, consoleID);
        QFETCH(int, bank);
        QFETCH(QString, title);
        sSurfaceRun run(consoleID, kMixer);
        vxtest::cReportCapture reports;
        cBankLayerButtons panel(UBYTE(bank), nullptr);
        Ui::cBankLayerButtons& ui = *panel.GetUi();
        QCOMPARE(panel.size(), QSize(75, 121));
        QCOMPARE(ui.mBankTitle->GetText(), title);
        QCOMPARE(reports.HasError(QStringLiteral("Unhandled unit type")), title.isEmpty());
        QCOMPARE(ui.mLayerCButton->geometry(), QRect(39, 73, 20, 15));
        QCOMPARE(ui.mDLabel->geometry(), QRect(27, 99, 11, 13));
        QCOMPARE(ui.mLayerBPeakLabel->GetText(), QStringLiteral("Pk"));
        QCOMPARE(ui.mLayerLabel->GetText(), QStringLiteral("Layer"));
        QCOMPARE(ui.mLayerDPeakLED->pos(), QPoint(64, 106));
        QCOMPARE(int(panel.GetLayerButtons()[0]->GetStyle()), int(SURFACE_PROCESSING_SMALL_STYLE));
        QVERIFY(panel.GetLayerButtons()[0]->IsMomentary());
        QCOMPARE(int(panel.GetCurrentLayer()), 0);
        QCOMPARE(QByteArray(panel.GetLayerDriver()->GetSwitchObject() ? "made" : ""), QByteArray("made"));
    }

    // A click on C goes to the radio switch manager on the next tick; a layer from the manager
    // selects its button without being sent back; each emits LayerChanged once; a layer above 3
    // is reported and ignored; the LED of layer 3 follows the model's.
    void layerBothWaysAndPeakLEDs()
    {
        sBankFixture f;
        cBankLayerButtons panel(0, nullptr);
        panel.LinkToSurface(false);
        f.mRun.Drain();
        f.mRun.mRuntime.TickPass();
        QSignalSpy changed(&panel, &cBankLayerButtons::LayerChanged);
        panel.GetRadioGroup()->RadioButtonInteraction(panel.GetUi()->mLayerCButton);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.takeFirst().at(0).toInt(), 2);
        QCOMPARE(f.mRadio.Count(0x1000), 0);
        f.mRun.mRuntime.TickPass();
        QCOMPARE(f.mRadio.Count(0x1000), 1);
        QCOMPARE(vxtest::PayloadOf(f.mRadio.Received(0x1000).back()), std::vector<UBYTE>({ 2 }));

        f.mRadio.Send(0x1000, { 1 });
        f.mRun.Drain();
        QTRY_COMPARE(changed.size(), 1);
        QCOMPARE(changed.takeFirst().at(0).toInt(), 1);
        QCOMPARE(int(panel.GetRadioGroup()->GetSelectedButtonIndex()), 1);
        QCOMPARE(int(panel.GetCurrentLayer()), 1);
        f.mRun.mRuntime.TickPass();
        QCOMPARE(f.mRadio.Count(0x1000), 1);
        QCoreApplication::processEvents();
        QCOMPARE(changed.size(), 0);

        vxtest::cReportCapture reports;
        f.mRadio.Send(0x1000, { 7 });
        f.mRun.Drain();
        QTRY_VERIFY(reports.CountErrors(QStringLiteral("Invalid layer 7")) == 1);
        QCOMPARE(int(panel.GetCurrentLayer()), 1);
        QCOMPARE(changed.size(), 0);

        QVERIFY(!panel.GetPeakLEDs()[2]->GetState());
        f.mPeakC.Send(0x1000, { 1 });
        f.mRun.Drain();
        QVERIFY(panel.GetPeakLEDs()[2]->GetState());
        QVERIFY(!panel.GetPeakLEDs()[1]->GetState());
        panel.SwitchPeakLEDsOff();
        QVERIFY(!panel.GetPeakLEDs()[2]->GetState());
    }

    // Strips at 40-pixel steps, the layer panel right of them, separators after every four strips.
    void stripsOutlineAndSeparators_data()
    {
        QTest::addColumn<int>("strips");
        QTest::addColumn<int>("separators");
        QTest::newRow("12 strips") << 12 << 2;
        QTest::newRow("8 strips") << 8 << 1;
    }
    void stripsOutlineAndSeparators()
    {
        QFETCH(int, strips);
        QFETCH(int, separators);
        sBankFixture f;
        cChannelBankWidget bank;
        const QSize size(600, cChannelBankWidget::kFixedHeight);
        bank.resize(size);
        QResizeEvent resize(size, QSize());
        QCoreApplication::sendEvent(&bank, &resize);
        QCOMPARE(bank.GetRightEdge(), 0);
        // E = 0: the bottom edge runs back to x = E - 6.
        QCOMPARE(bank.GetOutline().boundingRect(), QRectF(-6, 42, 82, 418));
        bank.CreateStrips(strips == 12 ? BANK_LEFT : BANK_MIDDLE, strips);
        const int e = 3 + 40 * (strips - 1) + 40 + 1;
        QCOMPARE(bank.GetRightEdge(), e);
        QCOMPARE(bank.GetStrips().size(), strips);
        QCOMPARE(bank.GetStrips().last()->pos(), QPoint(3 + 40 * (strips - 1), 0));
        QCOMPARE(bank.GetNumberOfSeparators(), separators);
        QCOMPARE(bank.GetLayerButtons()->pos(), QPoint(e, 241));
        QCOMPARE(bank.GetOutline().boundingRect(), QRectF(1, 42, e + 75, 418));
        QCOMPARE(bank.GetOutline().currentPosition(), QPointF(e + 1, 42));

        // The separators are painted in (139, 139, 139) over their whole height.
        for (QWidget* child : bank.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            child->hide();
        const QImage image = Render(bank);
        const QColor separator(139, 139, 139);
        QCOMPARE(image.pixelColor(163, 100), separator);
        QCOMPARE(image.pixelColor(162, 400), separator);
        QCOMPARE(image.pixelColor(323, 100) == separator, separators == 2);
        QCOMPARE(image.pixelColor(1, 300), QColor(225, 225, 225));
        QCOMPARE(image.pixelColor(100, 30).alpha(), 0);
    }

    // The strips show the bank's visible assignments of the current layer; a layer change
    // reassigns them; strips beyond the model's strips stay empty; rotary function; offline.
    void assignmentsLayersAndOffline()
    {
        sBankFixture f;
        f.mLeftBankSwitcher.Send(0x1370, VisibleStrips(12));
        f.mRun.Drain();
        cChannelBankWidget bank;
        bank.CreateStrips(BANK_LEFT, 13);
        bank.LinkToSurface(false);
        f.mRun.Drain();
        QVERIFY(Strip(bank, 0)->IsLinked());
        QCOMPARE(KeyOf(Strip(bank, 3)), (sChannelStripKey { STRIP_INPUT, 3 }));
        QCOMPARE(KeyOf(Strip(bank, 12)), sChannelStripKey {});

        QSignalSpy shown(Strip(bank, 5), &cSimChannelStripBase::StripChannelChanged);
        bank.GetLayerButtons()->GetRadioGroup()->RadioButtonInteraction(bank.GetLayerButtons()->GetUi()->mLayerCButton);
        QCOMPARE(KeyOf(Strip(bank, 5)), (sChannelStripKey { STRIP_INPUT, 25 }));
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.takeFirst().at(0).value<sChannelStripKey>(), (sChannelStripKey { STRIP_INPUT, 25 }));

        // A new assignment from the surface reaches the strips through the queued signal.
        std::vector<UBYTE> moved = VisibleStrips(12);
        moved[2 * (2 * 12 + 5) + 1] = 40;
        f.mLeftBankSwitcher.Send(0x1370, moved);
        f.mRun.Drain();
        QTRY_COMPARE(KeyOf(Strip(bank, 5)), (sChannelStripKey { STRIP_INPUT, 40 }));

        bank.RotaryFunctionChanged(2);
        QCOMPARE(int(Strip(bank, 7)->GetRotaryFunction()), 2);

        bank.GetLayerButtons()->GetPeakLEDs()[0]->SetLED(UBYTE(1));
        bank.ConnectionStateChanged(cRemoteConnectionManager::eState(14));
        QCOMPARE(Strip(bank, 0)->GetPeakLEDSwitchOffs(), 0);
        bank.ConnectionStateChanged(cRemoteConnectionManager::IDLE_STATE);
        for (int i = 0; i < 13; ++i)
            QCOMPARE(Strip(bank, i)->GetPeakLEDSwitchOffs(), 1);
        QVERIFY(!bank.GetLayerButtons()->GetPeakLEDs()[0]->GetState());
        QCOMPARE(KeyOf(Strip(bank, 5)), (sChannelStripKey { STRIP_INPUT, 40 }));

        bank.LinkToSurface(true);
        QVERIFY(!Strip(bank, 0)->IsLinked());
    }
};

VX_TEST_CLASS(tst_BankWidget)

} // namespace tst_bankwidget

#include "tst_bankwidget.moc"
