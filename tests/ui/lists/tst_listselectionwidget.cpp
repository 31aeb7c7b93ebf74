// The list selection widget: layout and pixmaps of a 200 x 40 box (the chevron in the arrow
// square, none when disabled), the list operations it forwards with their duplicate rules, the
// description and CurrentIndexChanged, the names, and the popup cycle on a page: opened by a press
// and release, closed by a choice, by ClosePopup and by the page's deactivation.
#include "support/artworkfonts.h"
#include "support/testregistry.h"
#include "ui/controls/textdisplay.h"
#include "ui/framework/formholder.h"
#include "ui/graphics/graphicsfactory.h"
#include "ui/lists/listboxboxwidget.h"
#include "ui/lists/listselectionwidget.h"
#include "ui/lists/liststesthelpers.h"
#include "ui/widgets/layeredwidgetlayout.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTest>

namespace tst_listselectionwidget {

using liststest::Press;
using liststest::Release;
using liststest::Render;

// Stands in for the form host with empty overrides, so requests for layers, help or the context
// menu end here without effect. The popup test therefore reads the popup's layer from the holder's
// own layout, not from the host.
class cQuietHost : public cFormHostInterface
{
public:
    void AddWidgetToLayer(const sLayeredWidgetDetail&) override {}
    void RemoveWidgetFromLayer(QWidget*) override {}
    void RefreshHelp() override {}
    void DisconnectCurrentWidget() override {}
    void SetContextMenuIndicator(bool) override {}
    void SetContextMenuButtonEnabled(bool) override {}
    void SetContextMenuButtonLabel(const QString&) override {}
};

// An active page in its holder, on screen.
struct sPage
{
    // The page is active and its holder shown before a test adds anything, so widgets join a page
    // that is already running.
    sPage()
        : mPage(new cFormBase)
        , mHolder(&mHost, mPage)
    {
        mHolder.resize(800, 600);
        mHolder.ActivateForm();
        mHolder.show();
    }
    // Declaration order matters: the holder's constructor takes the host's address and the page
    // pointer, so both must be initialised before it. Destruction runs in reverse, so the host
    // outlives the holder.
    cQuietHost mHost;
    cFormBase* mPage;
    cFormHolder mHolder;
};

// Accepts a pixel that is more than half opaque with red and blue within 30 of 189, that is 159 to
// 219. Green is not tested, and faint antialiased edge pixels are left out by the alpha limit.
bool IsArrowInk(QColor colour)
{
    return colour.alpha() > 128 && std::abs(colour.red() - 189) <= 30 && std::abs(colour.blue() - 189) <= 30;
}

// The class has no data members, so no test depends on what another left behind. Layout, list and
// naming tests use a widget without a parent; the popup tests need one on a page.
class tst_ListSelectionWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { vxtest::LoadArtworkFonts(); }

    void layoutOfA200By40Box()
    {
        cListSelectionWidget widget;
        liststest::ResizeNow(widget, QSize(200, 40));
        // The arrow takes a square as wide as the box is high, 40, so it starts at 200 - 40 = 160.
        // The text gets the rest; the two-corner QRect includes both corners, so 0 to 159 is 160
        // pixels.
        QCOMPARE(widget.GetTextRect(), QRect(QPoint(0, 0), QPoint(159, 39)));
        QCOMPARE(widget.GetArrowRect(), QRect(160, 0, 40, 40));
        QCOMPARE(widget.GetDescriptionDisplay()->geometry(), widget.GetTextRect());
        QCOMPARE(widget.GetDescriptionDisplay()->GetMargin(), 4);
        QCOMPARE(widget.sizeHint(), QSize(50, 20));
    }

    void chevron()
    {
        // In a 40 x 40 square the chevron's ends lie at a quarter and three quarters of the width
        // and a third of the height, its tip at half the width and two thirds of the height.
        // toPoint rounds, so the tip (20, 26.67) is read at (20, 27).
        const QImage arrow = cListSelectionWidget::CreateDropDownArrow(QSize(40, 40)).toImage();
        // Along (10, 13.33) - (20, 26.67) - (30, 13.33).
        for (const QPointF& point : { QPointF(10, 13.33), QPointF(15, 20), QPointF(20, 26.67), QPointF(25, 20),
                                      QPointF(30, 13.33) })
            QVERIFY2(IsArrowInk(arrow.pixelColor(point.toPoint())), qPrintable(QStringLiteral("%1, %2").arg(point.x()).arg(point.y())));
        // The notch between the arms, the areas below them and a corner must be fully transparent,
        // so that the box background shows through.
        for (const QPoint& point : { QPoint(20, 13), QPoint(10, 26), QPoint(30, 26), QPoint(20, 32), QPoint(5, 5) })
            QCOMPARE(arrow.pixelColor(point).alpha(), 0);
        // Collects the bounding box of the inked pixels; uniting with the initially null rectangle
        // simply yields the first pixel. The stroke's thickness takes it about a pixel beyond the
        // line's ends, hence 9 to 30 and 12 to 27, with one pixel of tolerance.
        QRect ink;
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 40; ++x)
                if (arrow.pixelColor(x, y).alpha() > 128)
                    ink |= QRect(x, y, 1, 1);
        QVERIFY2(std::abs(ink.left() - 9) <= 1 && std::abs(ink.right() - 30) <= 1 && std::abs(ink.top() - 12) <= 1
                     && std::abs(ink.bottom() - 27) <= 1,
                 qPrintable(QStringLiteral("%1 %2 %3 %4").arg(ink.left()).arg(ink.top()).arg(ink.right()).arg(ink.bottom())));
    }

    void boxPixmapsWithAndWithoutArrow()
    {
        cListSelectionWidget widget;
        liststest::ResizeNow(widget, QSize(200, 40));
        QImage image = Render(widget);
        // The chevron's points moved right by 160: (15, 20) on the left arm becomes (175, 20), the
        // tip lands near (180, 26), and (180, 13) is the open notch.
        QVERIFY(IsArrowInk(image.pixelColor(175, 20)));
        QVERIFY(IsArrowInk(image.pixelColor(180, 26)));
        QVERIFY(!IsArrowInk(image.pixelColor(180, 13)));
        widget.setEnabled(false);
        image = Render(widget);
        // The expected picture of a disabled box is built by hand: the value box background alone,
        // over black.
        QImage disabled(200, 40, QImage::Format_ARGB32);
        disabled.fill(Qt::black);
        QPainter painter(&disabled);
        painter.drawPixmap(0, 0, cGraphicsFactory::Instance()->GetValueBoxBackground(QSize(200, 40), 2));
        painter.end();
        // Sampling starts ten pixels left of the arrow square, so the join between text and arrow
        // areas is compared too.
        for (int x = 150; x < 200; x += 3)
            for (int y = 0; y < 40; y += 3)
                QCOMPARE(image.pixelColor(x, y), disabled.pixelColor(x, y));
        widget.setEnabled(true);
        image = Render(widget);
        QVERIFY(IsArrowInk(image.pixelColor(175, 20)));
    }

    // The flag says whether a duplicate may be added. Text rows count as duplicates when their
    // text is equal, item rows when they are the same object: the second "Stereo" object is
    // accepted although its text matches. The count goes 1, 1, 2, then 3, 3, 4.
    void duplicateRules()
    {
        cListSelectionWidget widget;
        cListboxWidget* list = widget.GetListbox();
        widget.AddTextItem(QStringLiteral("Mono"), false);
        widget.AddTextItem(QStringLiteral("Mono"), false);
        QCOMPARE(list->GetItemCount(), 1);
        widget.AddTextItemNoRefresh(QStringLiteral("Mono"), true);
        QCOMPARE(list->GetItemCount(), 2);
        // Declared after the widget, these items are destroyed before it, so the list must have
        // let go of them by the end of the test.
        cTextListItem first(QStringLiteral("Stereo"));
        cTextListItem second(QStringLiteral("Stereo"));
        widget.AddItem(&first, false);
        widget.AddItem(&first, false);
        widget.AddItemAndRefresh(&second, false);
        QCOMPARE(list->GetItemCount(), 4);
        widget.RemoveAllItems(); // the stack rows are detached, not deleted
        QCOMPARE(list->GetItemCount(), 0);
    }

    void descriptionAndCurrentIndex()
    {
        cListSelectionWidget widget;
        QCOMPARE(widget.GetSelectedItemText(), QString());
        // QCOMPARE treats null and empty strings as equal, so null needs its own check.
        QVERIFY(widget.GetSelectedItemText().isNull());
        QCOMPARE(widget.property("CurrentIndex").toInt(), -1);
        QCOMPARE(widget.GetDescriptionDisplay()->GetText(), QString());
        QSignalSpy current(&widget, &cListSelectionWidget::CurrentIndexChanged);
        for (const char* text : { "Off", "Low", "Low", "High" })
            widget.AddTextItemNoRefresh(QString::fromLatin1(text), true);
        widget.setProperty("CurrentIndex", 1);
        QCOMPARE(widget.GetDescriptionDisplay()->GetText(), QStringLiteral("Low"));
        QCOMPARE(widget.property("SelectedItemText").toString(), QStringLiteral("Low"));
        widget.SetSelectedIndex(1);
        // Row 1 is chosen twice, through the property and through the setter, and both are
        // announced: selecting the current row again still emits.
        QCOMPARE(current.count(), 2);
        QCOMPARE(current.last().at(0).toInt(), 1);
        widget.RemoveTextItem(QStringLiteral("Loud"));
        QCOMPARE(widget.GetListbox()->GetItemCount(), 4);
        // Removal by text takes out one match, not both: Off, Low, Low, High becomes Off, Low,
        // High, and row 1 still reads Low. The unknown text before it changed nothing.
        widget.RemoveTextItem(QStringLiteral("Low"));
        QCOMPARE(widget.GetListbox()->GetItemCount(), 3);
        QCOMPARE(widget.GetListbox()->GetItemDescription(1), QStringLiteral("Low"));
        widget.Clear();
        QCOMPARE(widget.GetSelectedIndex(), -1);
        QCOMPARE(widget.GetDescriptionDisplay()->GetText(), QString());
        QCOMPARE(current.last().at(0).toInt(), -1);
    }

    void names()
    {
        cListSelectionWidget widget;
        // One call made after construction renames the inner widgets too, each adding its own
        // suffix to the name above it.
        widget.setObjectName(QStringLiteral("Mode"));
        QCOMPARE(widget.objectName(), QStringLiteral("Mode"));
        QCOMPARE(widget.GetListbox()->objectName(), QStringLiteral("Mode - ListBox"));
        QCOMPARE(widget.GetListbox()->GetViewport()->objectName(), QStringLiteral("Mode - ListBox - ListboxBoxWidget"));
    }

    void popupCycleOnAPage()
    {
        sPage page;
        auto* widget = new cListSelectionWidget(page.mPage);
        widget->setGeometry(10, 10, 200, 40);
        for (const char* text : { "Input 1", "Input 2", "Input 3" })
            widget->AddTextItemNoRefresh(QString::fromLatin1(text), false);
        QVERIFY(widget->GetPopup() != nullptr);
        // With a page available, the list box lives inside the popup, two parent levels down.
        QCOMPARE(widget->GetListbox()->parentWidget()->parentWidget(), widget->GetPopup());
        QSignalSpy current(widget, &cListSelectionWidget::CurrentIndexChanged);
        // The right button does nothing.
        Press(*widget, QPoint(20, 20), Qt::RightButton);
        Release(*widget, QPoint(20, 20), Qt::RightButton);
        QVERIFY(!widget->IsPressed());
        Press(*widget, QPoint(20, 20));
        QVERIFY(widget->IsPressed());
        // The release opens the popup, not the press, and the box stays pressed for as long as the
        // popup is open.
        Release(*widget, QPoint(20, 20));
        QVERIFY(widget->GetPopup()->IsDisplayed());
        QVERIFY(widget->IsPressed());
        QCOMPARE(page.mHolder.GetLayeredLayout()->FindLayerOf(widget->GetPopup()), 6);
        // A choice closes the popup, lifts the box and updates the description, with a single
        // signal for the whole cycle.
        widget->GetListbox()->ClickRow(2);
        QVERIFY(!widget->GetPopup()->IsDisplayed());
        QVERIFY(!widget->IsPressed());
        QCOMPARE(current.count(), 1);
        QCOMPARE(current.at(0).at(0).toInt(), 2);
        QCOMPARE(widget->GetDescriptionDisplay()->GetText(), QStringLiteral("Input 3"));
        // ClosePopup and the page's deactivation close it.
        Press(*widget, QPoint(20, 20));
        Release(*widget, QPoint(20, 20));
        widget->ClosePopup();
        QVERIFY(!widget->GetPopup()->IsDisplayed());
        // Closing an already closed popup must do nothing.
        widget->ClosePopup();
        Press(*widget, QPoint(20, 20));
        Release(*widget, QPoint(20, 20));
        page.mHolder.DeactivateForm();
        QVERIFY(!widget->GetPopup()->IsDisplayed());
        // A widget that goes leaves the page's list.
        delete widget;
        // If the deleted widget were still registered with the page, this cycle would reach a
        // dangling pointer.
        page.mHolder.ActivateForm();
        page.mHolder.DeactivateForm();
    }

    // A page that goes first takes the widget (a child) and the popup with it.
    void pageGoesFirst()
    {
        // No holder and no activation here: a form as parent is enough for the widget to get its
        // popup.
        auto* form = new cFormBase;
        QPointer<cListSelectionWidget> widget = new cListSelectionWidget(form);
        widget->AddTextItem(QStringLiteral("Input 1"), false);
        QVERIFY(widget->GetPopup() != nullptr);
        // Taken before the deletion, because the widget can't be asked afterwards; a QPointer
        // turns null when its object is destroyed.
        QPointer<cListSelectionPopup> popup = widget->GetPopup();
        delete form;
        QVERIFY(widget.isNull());
        QVERIFY(popup.isNull());
    }

    void withoutPopup()
    {
        // Without a parent there is no page and so no popup. The popup calls and a full click must
        // cope with that and leave the box unpressed, while the list box still exists but stays
        // hidden.
        cListSelectionWidget widget;
        widget.SetPopupWidth(300);
        widget.ClosePopup();
        Press(widget, QPoint(10, 10));
        Release(widget, QPoint(10, 10));
        QCOMPARE(widget.GetPopup(), nullptr);
        QVERIFY(!widget.IsPressed());
        QVERIFY(widget.GetListbox()->isHidden());
    }
};

VX_TEST_CLASS(tst_ListSelectionWidget)
} // namespace tst_listselectionwidget
#include "tst_listselectionwidget.moc"
