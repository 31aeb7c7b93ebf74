// The generated trees of the library panel and the channel selector on plain widgets: the widgets
// in creation order with their parents and geometry, the panel's fixed width and button column, the
// selector's freedom from layouts.
#include "support/testregistry.h"
#include "ui/controls/textdisplay.h"
#include "ui/controls/valuewidget.h"
#include "ui/lists/listboxwidget.h"
#include "ui/lists/listselectionwidget.h"
#include "ui/switches/switchwidget.h"
#include "ui/widgets/imagewidget.h"
#include "ui/widgets/labeledcomponent.h"
#include "ui/widgets/styledpanel.h"
#include "ui_channelselectform.h"
#include "ui_libraryform.h"

#include <QHBoxLayout>
#include <QRegularExpression>
#include <QTest>

namespace tst_pickerlayouts {

// Object name, parent's object name and geometry of each widget below `root`, depth first in
// creation order (the list selection's and value widget's own inner parts are left out).
QStringList Tree(const QWidget* root)
{
    QStringList rows;
    // Qt keeps children in the order they were added, so with direct children only each level
    // lists its widgets in creation order. Deeper widgets come from the recursion, which lets
    // every row name its true parent.
    for (const QWidget* child : root->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // Only letters may follow the leading m, so an inner part such as "mChannelTypeSelect -
        // ListBox" fails on its spaces. A widget that fails is skipped with its whole subtree,
        // because the recursion below is never reached for it.
        static const QRegularExpression named(QStringLiteral("^(m[A-Za-z]+|layoutWidget)$"));
        if (!named.match(child->objectName()).hasMatch())
            continue;
        // Geometry is relative to the parent, so a row doesn't change when an ancestor moves.
        const QRect g = child->geometry();
        rows << QStringLiteral("%1 in %2 at %3,%4 %5x%6")
                    .arg(child->objectName(), root->objectName())
                    .arg(g.x())
                    .arg(g.y())
                    .arg(g.width())
                    .arg(g.height());
        rows << Tree(child);
    }
    return rows;
}

class tst_PickerLayouts : public QObject
{
    Q_OBJECT

private slots:
    void libraryPanelTree()
    {
        QWidget form;
        Ui_cLibraryForm ui;
        ui.setupUi(&form);
        QCOMPARE(form.objectName(), QStringLiteral("cLibraryForm"));
        QCOMPARE(form.size(), QSize(230, 160));
        // The buttons get their final geometry from a layout, which is sure to have run only once
        // the form is shown.
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // The button column adds up: 3 above, then 40, 3, 39, 3 and 40, and 3 below make the 131
        // of layoutWidget. The 119 pixels left for three buttons don't divide evenly, hence the
        // one of 39.
        QCOMPARE(Tree(&form), (QStringList {
                                  "mLibraryPanel in cLibraryForm at 0,0 230x160",
                                  "mLibraryFrame in mLibraryPanel at 0,0 230x160",
                                  "layoutWidget in mLibraryFrame at 150,30 81x131",
                                  "mRecallButton in layoutWidget at 2,3 73x40",
                                  "mStoreNewButton in layoutWidget at 2,46 73x39",
                                  "mOverwriteButton in layoutWidget at 2,88 73x40",
                                  "mLibraryList in mLibraryFrame at 5,35 141x120",
                              }));
        QCOMPARE(ui.mLibraryButtonsLayout->indexOf(ui.mStoreNewButton), 1);
        QCOMPARE(ui.mLibraryFrame->styleSheet(), QStringLiteral("background-color: transparent;"));
        // The frame's transparent background is set on the frame alone; the button's own style
        // sheet stays empty.
        QVERIFY(ui.mRecallButton->styleSheet().isEmpty());

        // Exactly 230 wide whatever the parent's layout asks.
        QWidget parent;
        auto* layout = new QHBoxLayout(&parent);
        QWidget named;
        named.setObjectName(QStringLiteral("Gate Library"));
        Ui_cLibraryForm second;
        second.setupUi(&named);
        // A name given before setupUi is kept; the form above had none and took the class name.
        QCOMPARE(named.objectName(), QStringLiteral("Gate Library"));
        // Adding the panel to the layout moves it from `named` to `parent`, which deletes it from
        // then on. The pointers in `second` stay valid while `parent` lives.
        layout->addWidget(second.mLibraryPanel);
        parent.resize(600, 300);
        parent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&parent));
        QCOMPARE(second.mLibraryPanel->width(), 230);
        QCOMPARE(second.layoutWidget->x(), 150);
    }

    void channelSelectTree()
    {
        QWidget form;
        Ui_cChannelSelectForm ui;
        ui.setupUi(&form);
        QCOMPARE(form.objectName(), QStringLiteral("cChannelSelectForm"));
        QCOMPARE(form.size(), QSize(320, 120));
        // The form is never shown here: without layouts, setupUi alone fixes every geometry.
        QStringList tree = Tree(&form);
        // The type selector precedes its label although it sits below it, since rows follow
        // creation and not position. The two fill the component exactly: 22 + 35 = 57.
        QCOMPARE(tree, (QStringList {
                           "mChannelTypeComponent in cChannelSelectForm at 0,0 190x57",
                           "mChannelTypeSelect in mChannelTypeComponent at 0,22 190x35",
                           "mChannelTypeLabel in mChannelTypeComponent at 0,0 190x22",
                           "mLCDColourPanel in cChannelSelectForm at 200,90 120x30",
                           "mChannelNameLabel in mLCDColourPanel at 0,0 120x30",
                           "mChannelNumberCompenent in cChannelSelectForm at 200,0 120x81",
                           "mChannelNumberEdit in mChannelNumberCompenent at 0,20 120x60",
                           "mValidImage in cChannelSelectForm at 170,96 18x18",
                       }));
        QCOMPARE(ui.mChannelTypeSelect->GetListbox()->objectName(), QStringLiteral("mChannelTypeSelect - ListBox"));
        const QSizePolicy policy = ui.mLCDColourPanel->sizePolicy();
        QCOMPARE(policy.horizontalPolicy(), QSizePolicy::Fixed);
        // Stretch factors act only inside a layout, so here they are checked as stored values.
        QCOMPARE(policy.horizontalStretch(), 50);
        QCOMPARE(policy.verticalStretch(), 100);
        // No layouts: a resize keeps every geometry.
        QVERIFY(form.findChildren<QLayout*>().isEmpty());
        form.resize(640, 480);
        // The rows hold only the root's name and not its size, so the old list can still match
        // after the resize.
        QCOMPARE(Tree(&form), tree);
    }
};

VX_TEST_CLASS(tst_PickerLayouts)
} // namespace tst_pickerlayouts
#include "tst_pickerlayouts.moc"
