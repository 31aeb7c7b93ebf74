// The configuration and utility pages as the touch screen shows them, with the UI managers,
// captured under Xvfb (the touchscreen.forms.config.screenshots test) from the X screen, otherwise
// rendered offscreen. With VX_SCREENSHOT_DIR set, the pictures are written there as
// config-mixer.png, config-mixer-over-limit.png, config-network.png, config-factory.png,
// utility-quick-start.png and utility-event-log.png. Probes: a red pixel inside the mix outputs
// cross only while the counter is negative; event rows drawn where the empty list draws nothing.
#include "net/services/baseeventlogger.h"
#include "net/services/datafolders.h"
#include "support/artworkfonts.h"
#include "support/fakemodelobject.h"
#include "support/mixerconfigurations.h"
#include "support/nettesthelpers.h"
#include "support/screenshotcapture.h"
#include "support/temporarydatatree.h"
#include "support/testregistry.h"
#include "support/uimanagerholderrun.h"
#include "touchscreen/forms/config/configtesthelpers.h"
#include "touchscreen/forms/config/factorysetupform.h"
#include "touchscreen/forms/config/mixerconfigform.h"
#include "touchscreen/forms/config/networkform.h"
#include "touchscreen/forms/utility/eventlogform.h"
#include "touchscreen/forms/utility/statichelpform.h"
#include "ui/controls/usercontroldriverwrapper.h"
#include "ui/framework/formholder.h"
#include "ui/lists/listboxwidget.h"
#include "ui_eventlogform.h"
#include "ui_mixerconfigform.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>

namespace tst_configpagescreenshots {

int CountPixels(const QImage& image, const QWidget& window, const QWidget& widget,
                const std::function<bool(QColor)>& test)
{
    const QRect area(widget.mapTo(&window, QPoint(0, 0)), widget.size());
    int count = 0;
    for (int y = area.top(); y <= area.bottom() && y < image.height(); ++y)
        for (int x = area.left(); x <= area.right() && x < image.width(); ++x)
            if (test(QColor(image.pixel(x, y))))
                ++count;
    return count;
}

bool Red(QColor c)
{
    return c.red() > 150 && c.red() > c.green() + 80 && c.red() > c.blue() + 80;
}

bool Light(QColor c)
{
    return c.red() > 150 && c.green() > 150 && c.blue() > 150;
}

// The UI managers and an 800 x 600 holder for a page.
struct sScreen
{
    sScreen()
    {
        QFile interfaces(GetInterfacesFile());
        if (interfaces.open(QIODevice::WriteOnly | QIODevice::Truncate))
            interfaces.write("iface eth0 inet static\naddress 192.168.1.20\nnetmask 255.255.255.0\ngateway "
                             "192.168.1.1\n");
    }
    QImage Capture(cFormBase* page, const QString& fileName)
    {
        if (mHolder == nullptr || mHolder->findChild<cFormBase*>() != page) {
            vxtest::SetBlackBackground(*page);
            mHolder = std::make_unique<cFormHolder>(nullptr, page);
            mHolder->setFixedSize(800, 600);
            mHolder->ActivateForm();
        }
        Deliver();
        return vxtest::CaptureWindow(*mHolder, fileName);
    }
    void Deliver() { configtest::Deliver(mRun.mRuntime); }

    vxtest::cTemporaryDataTree mTree;
    vxtest::sUIManagerHolderRun mRun { 1, vxtest::MakeMixerConfiguration(4, 2, 2, 2, 4, 2, MAIN_MIX_LR, 1, 0) };
    std::unique_ptr<cFormHolder> mHolder;
};

class tst_ConfigPageScreenshots : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { vxtest::LoadArtworkFonts(); }

    void MixerConfig()
    {
        sScreen screen;
        auto* page = new cMixerConfigForm(nullptr);
        QImage image = screen.Capture(page, QStringLiteral("config-mixer.png"));
        QVERIFY(!image.isNull());
        QWidget* cross = page->GetLayout()->mMixOutputsRemainingImage;
        QCOMPARE(page->GetLayout()->mMixOutputsRemainingField->text(), QStringLiteral("0"));
        QCOMPARE(CountPixels(image, *screen.mHolder, *cross, Red), 0);
        page->GetFieldWrapper(5)->PostContinuousControllerValue(3);
        image = screen.Capture(page, QStringLiteral("config-mixer-over-limit.png"));
        QCOMPARE(page->GetLayout()->mMixOutputsRemainingField->text(), QStringLiteral("-2"));
        QVERIFY2(CountPixels(image, *screen.mHolder, *cross, Red) > 10,
                 qPrintable(QString::number(CountPixels(image, *screen.mHolder, *cross, Red))));
        screen.mHolder.reset();
    }

    void Network()
    {
        sScreen screen;
        auto* page = new cNetworkForm(nullptr);
        const QImage image = screen.Capture(page, QStringLiteral("config-network.png"));
        QVERIFY(!image.isNull());
        screen.mHolder.reset();
    }

    void Factory()
    {
        sScreen screen;
        vxtest::cFakeModelObject node("Quorl Master Node", 6);
        node.SetValue(0x1003, { 1 });
        auto* page = new cFactorySetupForm(nullptr);
        page->GetLinkEdit(0)->setText(QStringLiteral("0011223344AA"));
        const QImage image = screen.Capture(page, QStringLiteral("config-factory.png"));
        QVERIFY(!image.isNull());
        screen.mHolder.reset();
    }

    void QuickStart()
    {
        sScreen screen;
        QTemporaryDir application;
        QFile::link(QStringLiteral(VX_HELP_SET_FOLDER), application.path() + QStringLiteral("/Help"));
        SetApplicationFolder(application.path());
        auto* page = new cStaticHelpForm(QStringLiteral("QuickStart"), QStringLiteral("MetaQuickStart"), nullptr);
        const QImage image = screen.Capture(page, QStringLiteral("utility-quick-start.png"));
        QVERIFY(!image.isNull());
        screen.mHolder.reset();
        SetApplicationFolder(QString());
    }

    void EventLog()
    {
        sScreen screen;
        cBaseEventLogger logger;
        auto* page = new cEventLogForm(nullptr, &logger, false);
        cListboxWidget* list = page->GetLayout()->mListbox;
        QImage image = screen.Capture(page, QStringLiteral("utility-event-log-empty.png"));
        QCOMPARE(CountPixels(image, *screen.mHolder, *list, Light), 0);
        QList<sTraceEvent> events;
        for (int i = 0; i < 12; ++i) {
            sTraceEvent event;
            event.mTime = QDateTime(QDate(2026, 12, 15), QTime(9, 5, i));
            event.SetText(QStringLiteral("Event %1: desk started").arg(i));
            events.append(event);
        }
        emit logger.HistoricEventList(events, page->GetRequestTag(), 0, 0);
        image = screen.Capture(page, QStringLiteral("utility-event-log.png"));
        QVERIFY(CountPixels(image, *screen.mHolder, *list, Light) > 100);
        screen.mHolder.reset();
    }
};

VX_TEST_CLASS(tst_ConfigPageScreenshots)

} // namespace tst_configpagescreenshots

#include "tst_configpagescreenshots.moc"
