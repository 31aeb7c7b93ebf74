// A tabbed page with a kinetic table under an open help popup: captured under Xvfb (the
// ui.tabs.screenshots test) from the X screen, otherwise rendered offscreen. With
// VX_SCREENSHOT_DIR set, the picture is written there as tabs-help.png.
#include "support/artworkfonts.h"
#include "support/screenshotcapture.h"
#include "support/testregistry.h"
#include "ui/framework/formhostinterface.h"
#include "ui/graphics/graphicsfactory.h"
#include "ui/images/imagemanager.h"
#include "ui/managers/kivuimanagerholder.h"
#include "ui/tabs/customheader.h"
#include "ui/tabs/customscrollbar.h"
#include "ui/tabs/helppopup.h"
#include "ui/tabs/helpviewer.h"
#include "ui/tabs/styledtab.h"
#include "ui/tabs/tab.h"
#include "ui/tabs/tabbar.h"
#include "ui/tabs/tabgroup.h"
#include "ui/tabs/tableview.h"
#include "ui/tabs/tabwidget.h"
#include "ui/tabs/tabwidgetstyle.h"
#include "ui/widgets/layeredwidgetlayout.h"

#include <QStandardItemModel>
#include <QTest>

namespace tst_tabscreenshots {

// The conversion drops any alpha channel, so pixels compare by colour alone whichever way the
// window was captured.
QImage Capture(QWidget& window, const QString& fileName)
{
    return vxtest::CaptureWindow(window, fileName).convertToFormat(QImage::Format_RGB32);
}

// Counts the pixels whose red, green and blue each differ by at most 2 from `colour`. The area has
// to lie inside the image, since pixels are read without a bounds check.
int CountNear(const QImage& image, const QRect& area, QColor colour)
{
    int count = 0;
    // bottom() and right() of a QRect are the last row and column inside it, hence <=. An area of
    // QRect(10, 10, 780, 40) covers y 10 to 49.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (std::abs(qRed(pixel) - colour.red()) <= 2 && std::abs(qGreen(pixel) - colour.green()) <= 2 &&
                std::abs(qBlue(pixel) - colour.blue()) <= 2)
                ++count;
        }
    return count;
}

// The dialog's screen of layers, black.
class cScreen : public cFormHostInterface
{
public:
    cScreen()
    {
        // The size is fixed because the test reads pixels at fixed coordinates.
        mWindow.setFixedSize(800, 600);
        QPalette palette = mWindow.palette();
        palette.setColor(QPalette::Window, Qt::black);
        mWindow.setPalette(palette);
        mWindow.setAutoFillBackground(true);
        mLayout = new cLayeredWidgetLayout(QRect(0, 0, 800, 600), &mWindow);
    }
    // Hands the widget to the real layout, so a popup opened through this host is layered over the
    // page.
    void AddWidgetToLayer(const sLayeredWidgetDetail& detail) override { mLayout->AddWidgetToLayer(detail); }
    void RemoveWidgetFromLayer(QWidget* widget) override { mLayout->RemoveWidgetFromLayer(widget); }
    // This and the calls below do nothing; the picture does not depend on them.
    void RefreshHelp() override {}
    void DisconnectCurrentWidget() override {}
    void SetContextMenuIndicator(bool) override {}
    void SetContextMenuButtonEnabled(bool) override {}
    void SetContextMenuButtonLabel(const QString&) override {}

    QWidget mWindow;
    cLayeredWidgetLayout* mLayout = nullptr;
};

class tst_TabScreenshots : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        vxtest::LoadArtworkFonts();
        cKivUIManagerHolder::Instance();
    }
    void cleanupTestCase()
    {
        cKivUIManagerHolder::DestroyInstance();
        cImageManager::DestroyInstance();
        cGraphicsFactory::DestroyInstance();
    }

    void tabbedTableUnderTheHelpPopup()
    {
        cScreen screen;
        auto* page = new QWidget;
        screen.mLayout->SetBaseWidget(page);
        auto* tabs = new cTabWidget(page);
        tabs->setGeometry(10, 10, 780, 580);
        tabs->SetupWithOwnTabBar(40, 0, &kJoinedRowTabStyle);
        auto* group = new cTabGroup;
        QStandardItemModel model(30, 6);
        for (int row = 0; row < 30; ++row)
            for (int column = 0; column < 6; ++column)
                model.setItem(row, column, new QStandardItem(QStringLiteral("Scene %1").arg(row + 1)));
        for (int column = 0; column < 6; ++column)
            model.setHeaderData(column, Qt::Horizontal,
                                QStringList { QStringLiteral("Safe %1").arg(column + 1), QString::number(column % 2) });
        auto* table = new cTableView;
        table->setHorizontalHeader(new cCustomHeader(0, Qt::Horizontal, table));
        // Replaces the default bar, whose background colour is counted further down.
        table->setVerticalScrollBar(new cCustomScrollBar(table, false, 35, 15, 18));
        table->setModel(&model);
        group->AddTab(new cTab(QStringLiteral("Safes"), table));
        group->AddNewTab(QStringLiteral("Filters"), new QWidget);
        group->AddNewTab(QStringLiteral("Play List"), new QWidget);
        tabs->AddTabGroup(group);
        tabs->ShowTabGroup(group);
        // Highlights "Filters" while "Safes" stays selected, so both label colours appear in one
        // picture.
        tabs->GetTabBar()->SetTabHighlighted(1, true);

        // Taken before the popup exists, as the reference for the tab bar's colours.
        const QImage before = Capture(screen.mWindow, QStringLiteral("tabs.png"));
        QCOMPARE(before.size(), QSize(800, 600));
        // The highlighted label of the second tab, and the selected label of the first.
        const QRect barArea(10, 10, 780, 40);
        // Letters have smoothed edges, and only their solid parts reach the full colour, so the
        // test asks for a handful of pixels and not an exact number.
        QVERIFY(CountNear(before, barArea, QColor(225, 200, 0)) > 10);
        QVERIFY(CountNear(before, barArea, QColor(255, 255, 255)) > 10);
        // The scroll bar's background beside the table.
        QVERIFY(CountNear(before, QRect(10, 60, 780, 520), QColor(80, 80, 80)) > 100);

        auto* popup = new cHelpPopup(&screen, &screen.mWindow, QStringLiteral(VX_HELP_SET_FOLDER));
        popup->Open();
        popup->GetHelpViewer()->ShowHelpPath({ QStringLiteral("Scenes"), QStringLiteral("SceneSafesManager") });
        // Open() does not finish at once. The picture has to wait until the popup reports itself
        // open, for at most 3 seconds.
        QVERIFY(QTest::qWaitFor([popup] { return popup->IsOpen(); }, 3000));
        const QImage open = Capture(screen.mWindow, QStringLiteral("tabs-help.png"));
        // The panel's gradient runs from (80, 80, 80) at its top to (40, 40, 40) at its bottom; its
        // left margin beside the viewer lies between half-way down, and the tab bar is covered.
        const QRgb middle = open.pixel(12 + 10, 12 + 300);
        // Strictly between the two end colours, so a panel filled evenly with either one would
        // fail.
        QVERIFY(qRed(middle) > 40 && qRed(middle) < 80);
        // Nearly the same strip held more than 10 pixels of this yellow before the popup opened.
        // None may be left, so the popup hides the highlighted label completely.
        QCOMPARE(CountNear(open, QRect(20, 15, 760, 35), QColor(225, 200, 0)), 0);
    }
};

VX_TEST_CLASS(tst_TabScreenshots)

} // namespace tst_tabscreenshots

#include "tst_tabscreenshots.moc"
