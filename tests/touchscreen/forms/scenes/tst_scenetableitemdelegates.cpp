// The scene tables' cell delegates: the fixed size hint, a release that toggles the cell through
// setData (a press alone does nothing), no tooltips, and the painted cell: the style manager's
// picture centred at (5, 7) of a 110 x 40 cell, the text colour of each state, nothing for an
// empty cell.
#include "support/testregistry.h"
#include "touchscreen/forms/scenes/scenefilterstableitemdelegate.h"
#include "touchscreen/forms/scenes/scenepagestesthelpers.h"
#include "touchscreen/forms/scenes/scenesafestableitemdelegate.h"
#include "ui/constants/switchstyle.h"
#include "ui/graphics/switchstylemanager.h"
#include "ui/images/switchimages.h"
#include "ui/managers/kivuimanagerholder.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStandardItemModel>
#include <QStyleOptionViewItem>
#include <QTableView>
#include <QTest>
#include <QToolTip>
#include <memory>

namespace tst_scenetableitemdelegates {

constexpr QRgb kBackground = qRgb(80, 80, 80);

// A 110 x 40 cell painted by the delegate on the table's background.
QImage PaintCell(cAbstractSceneTableItemDelegate& delegate, const QModelIndex& index)
{
    QImage image(110, 40, QImage::Format_ARGB32_Premultiplied);
    image.fill(kBackground);
    QPainter painter(&image);
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, 110, 40);
    delegate.paint(&painter, option, index);
    painter.end();
    return image;
}

// Whether the left and right ends of the picture (clear of the centred text) are the picture's.
bool PictureAt(const QImage& cell, const QPixmap& pixmap, QPoint at)
{
    QImage picture(cell.size(), QImage::Format_ARGB32_Premultiplied);
    picture.fill(kBackground);
    QPainter painter(&picture);
    painter.drawPixmap(QRect(at, pixmap.size()), pixmap);
    painter.end();
    for (int y = 0; y < cell.height(); ++y)
        for (int x : { 0, 1, 4, 5, 6, 12, 20, 90, 97, 104, 105, 108, 109 })
            if (cell.pixel(x, y) != picture.pixel(x, y))
                return false;
    return true;
}

bool HasColour(const QImage& image, QColor colour)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y).rgb() == colour.rgb())
                return true;
    return false;
}

class tst_SceneTableItemDelegates : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<scenepagestest::cScenePagesRig> mRig;
    QStandardItemModel mModel { 1, 3 };

    QPixmap Picture(eSwitchStyle style, UBYTE state) const
    {
        return cKivUIManagerHolder::Instance()
            ->GetSwitchStyleManager()
            ->GetSwitchImages(cAbstractSceneTableItemDelegate::GetButtonSize(), style)
            ->GetPixmap(state);
    }

private slots:
    void init()
    {
        mRig = std::make_unique<scenepagestest::cScenePagesRig>();
        mModel.setData(mModel.index(0, 0), true);
        mModel.setData(mModel.index(0, 1), false);
        mModel.setItem(0, 2, new QStandardItem);
    }
    void cleanup() { mRig.reset(); }

    void releasesToggleCells()
    {
        cSceneSafesTableItemDelegate delegate;
        QStyleOptionViewItem option;
        QCOMPARE(delegate.sizeHint(option, mModel.index(0, 0)), QSize(110, 30));
        QCOMPARE(delegate.sizeHint(option, QModelIndex()), QSize(110, 30));

        const QModelIndex set = mModel.index(0, 0);
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(50, 10), QPointF(50, 10), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QVERIFY(!delegate.editorEvent(&press, &mModel, option, set));
        QCOMPARE(set.data(), QVariant(true));
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(1, 1), QPointF(1, 1), Qt::RightButton, Qt::NoButton,
                            Qt::NoModifier);
        QVERIFY(delegate.editorEvent(&release, &mModel, option, set));
        QCOMPARE(set.data(), QVariant(false));
        // An empty cell reads as false: a release writes true.
        QVERIFY(delegate.editorEvent(&release, &mModel, option, mModel.index(0, 2)));
        QCOMPARE(mModel.index(0, 2).data(), QVariant(true));

        QHelpEvent tooltip(QEvent::ToolTip, QPoint(5, 5), QPoint(5, 5));
        QVERIFY(!delegate.event(&tooltip));
    }

    // Hovering a cell in a table shows no tooltip, even where the model has one for the cell.
    void hoveringShowsNoTooltip()
    {
        mModel.setData(mModel.index(0, 0), QStringLiteral("Input 1 safe"), Qt::ToolTipRole);
        cSceneSafesTableItemDelegate delegate;
        QTableView view;
        view.setModel(&mModel);
        view.setItemDelegate(&delegate);
        view.resize(400, 200);
        view.show();
        const QPoint cell = view.visualRect(mModel.index(0, 0)).center();
        QHelpEvent hover(QEvent::ToolTip, cell, view.viewport()->mapToGlobal(cell));
        QCoreApplication::sendEvent(view.viewport(), &hover);
        QCOMPARE(QToolTip::text(), QString());
        QToolTip::hideText();
    }

    void cellsDrawTheStyleManagersPictures()
    {
        // Recall filters: "Block" on the red button's on picture, "Allow" on the green one's off picture.
        cSceneFiltersTableItemDelegate filters;
        QImage block = PaintCell(filters, mModel.index(0, 0));
        QVERIFY(PictureAt(block, Picture(RED_BUTTON_STYLE, 1), QPoint(5, 7)));
        QVERIFY(HasColour(block, Qt::black));
        QImage allow = PaintCell(filters, mModel.index(0, 1));
        QVERIFY(PictureAt(allow, Picture(GREEN_BUTTON_STYLE, 0), QPoint(5, 7)));
        QVERIFY(HasColour(allow, QColor(204, 204, 204)));
        QVERIFY(!HasColour(block, QColor(204, 204, 204)));

        // Scene safes: both states of the blue button.
        cSceneSafesTableItemDelegate safes;
        QImage safe = PaintCell(safes, mModel.index(0, 0));
        QVERIFY(PictureAt(safe, Picture(BLUE_BUTTON_STYLE, 1), QPoint(5, 7)));
        QVERIFY(HasColour(safe, Qt::black));
        QImage notSafe = PaintCell(safes, mModel.index(0, 1));
        QVERIFY(PictureAt(notSafe, Picture(BLUE_BUTTON_STYLE, 0), QPoint(5, 7)));
        QVERIFY(HasColour(notSafe, QColor(0xCC, 0xCC, 0xCC)));

        // An empty cell paints nothing.
        for (cAbstractSceneTableItemDelegate* delegate : { static_cast<cAbstractSceneTableItemDelegate*>(&filters),
                                                           static_cast<cAbstractSceneTableItemDelegate*>(&safes) }) {
            QImage empty = PaintCell(*delegate, mModel.index(0, 2));
            for (int y = 0; y < empty.height(); ++y)
                for (int x = 0; x < empty.width(); ++x)
                    QCOMPARE(empty.pixel(x, y), kBackground);
        }
    }
};

VX_TEST_CLASS(tst_SceneTableItemDelegates)

} // namespace tst_scenetableitemdelegates

#include "tst_scenetableitemdelegates.moc"
