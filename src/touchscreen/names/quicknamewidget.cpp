/*
 * Shows the quick names of one type as a grid of buttons and remembers which cell was pressed
 * last. Pressing a cell hands out its text and makes it the target for storing. Storing takes a
 * round trip: the button emits RequestNewQuickName, and the receiver answers with
 * QuickNameEditSetText, which writes to the shared manager. The manager's change signal refreshes
 * the labels.
 */
#include "touchscreen/names/quicknamewidget.h"

#include "net/core/errorreport.h"
#include "ui/constants/styles.h"
#include "ui/switches/switchwidget.h"
#include "ui/widgets/styledpanel.h"

#include <QGridLayout>
#include <algorithm>

namespace {

constexpr int kNumberOfCells = cQuickNameManager::kNumberOfQuickNames;
constexpr int kCellGap = 10;

} // namespace

cQuickNameWidget::cQuickNameWidget(eQuickNameType type, QWidget* parent)
    : QWidget(parent)
    , mPanel(new cStyledPanel(this))
    , mStoreButton(new cSwitchWidget(this))
    , mType(type)
{
    mPanel->setGeometry(0, 0, width(), height());
    mPanel->SetStyle(3, true);
    mStoreButton->SetStyle(BLUE_BUTTON_STYLE);
    mStoreButton->SetLabel(tr("Store"), &FC_SWIS_BLKCN_12_255_255_255, &FC_SWIS_BLKCN_12_0_0_0,
                           &FC_SWIS_BLKCN_12_128_128_128);
    mStoreButton->SetMomentary(true);
    mStoreButton->setFixedSize(80, 35);
    connect(mStoreButton, &cSwitchWidget::Released, this, &cQuickNameWidget::StoreButtonPressed);
    connect(cQuickNameManager::Instance(), &cQuickNameManager::QuickNamesChanged, this,
            &cQuickNameWidget::QuickNamesChanged);
    // Creates the cells as well as placing them, so it comes after the panel and store button are
    // ready.
    LayoutCells();
}

cQuickNameWidget::~cQuickNameWidget() = default;

void cQuickNameWidget::SetType(eQuickNameType type)
{
    mType = type;
    // The selected cell stays selected, so a following store goes to the same index in the new
    // type.
    RefreshNames();
}

void cQuickNameWidget::SetCellSize(int width, int height)
{
    mCellSize = QSize(width, height);
    LayoutCells();
}

QSize cQuickNameWidget::sizeHint() const
{
    return size();
}

QSize cQuickNameWidget::minimumSizeHint() const
{
    // Room for the 80 x 35 store button plus one gap.
    return QSize(80 + kCellGap, 35 + kCellGap);
}

void cQuickNameWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    LayoutCells();
}

QPoint cQuickNameWidget::GetGridPosition(QWidget* widget) const
{
    const int index = mGridLayout ? mGridLayout->indexOf(widget) : -1;
    if (index < 0)
        return QPoint(-1, -1);
    int row = 0;
    int column = 0;
    int rowSpan = 0;
    int columnSpan = 0;
    mGridLayout->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
    return QPoint(row, column);
}

void cQuickNameWidget::LayoutCells()
{
    mPanel->resize(size());
    // A grid narrower than one cell still has one column.
    mColumns = std::max(width() / (mCellSize.width() + kCellGap), 1);
    // Each cell counts with one gap. With cells of 80 x 35, an area of 540 x 100 gives 540 / 90 =
    // 6 columns and 100 / 45 = 2 rows.
    mRows = height() / (mCellSize.height() + kCellGap);

    while (mCells.size() > kNumberOfCells) {
        cSwitchWidget* cell = mCells.takeLast();
        // Clears the selection before its cell is deleted, so no dangling pointer remains.
        if (cell == mSelectedCell)
            mSelectedCell = nullptr;
        delete cell;
    }
    // Cells are created on the first pass and reused afterwards, so a resize keeps the selection.
    while (mCells.size() < kNumberOfCells) {
        auto* cell = new cSwitchWidget(this);
        cell->SetStyle(GREY_CYAN_BUTTON_STYLE);
        cell->SetPassive(true);
        cell->SetLabel(QString(), &FC_SHELL_DIALOG_11_0_0_0, &FC_SHELL_DIALOG_11_0_0_0, &FC_SHELL_DIALOG_11_0_0_0);
        connect(cell, &cSwitchWidget::Pressed, this, [this, cell] { CellReleased(cell); });
        mCells.append(cell);
    }
    for (cSwitchWidget* cell : std::as_const(mCells))
        cell->setFixedSize(mCellSize);

    // A widget can have only one layout, so the old one goes first. Deleting a layout does not
    // delete the widgets in it, and adding them to the new one makes them children of the panel.
    delete mGridLayout;
    mGridLayout = new QGridLayout(mPanel);
    mGridLayout->setContentsMargins(kCellGap, kCellGap, kCellGap, kCellGap);
    mGridLayout->setSpacing(kCellGap);
    // Cells fill row by row: with 6 columns, cell 8 lands in row 1, column 2.
    for (int i = 0; i < mCells.size(); ++i)
        mGridLayout->addWidget(mCells.at(i), i / mColumns, i % mColumns, Qt::AlignCenter);
    // The store button goes in the last row and column that fit, row 1 and column 5 in a 6 x 2
    // grid. The lower bound of 0 covers a widget too low for one row.
    mGridLayout->addWidget(mStoreButton, std::max(mRows - 1, 0), std::max(mColumns - 1, 0), Qt::AlignCenter);
    RefreshNames();
}

void cQuickNameWidget::RefreshNames()
{
    const QStringList names = cQuickNameManager::Instance()->GetQuickNames(mType);
    // Keeps names.at(i) within the list; surplus names are simply not shown.
    if (mCells.size() > names.size()) {
        VX_REPORT_ERROR("More buttons than quick names");
        return;
    }
    for (int i = 0; i < mCells.size(); ++i)
        mCells.at(i)->SetLabelText(names.at(i));
}

void cQuickNameWidget::QuickNamesChanged(eQuickNameType type)
{
    if (type == mType)
        RefreshNames();
}

void cQuickNameWidget::CellReleased(QWidget* widget)
{
    auto* cell = static_cast<cSwitchWidget*>(widget);
    if (mCells.lastIndexOf(cell) < 0)
        VX_REPORT_ERROR("A button has been linked that we have no record of!");
    // Sent before the selection moves, so receivers still find the previous cell selected.
    emit QuickNameSelected(cell->GetLabelText());
    // Switching the old cell off first also works when the same cell is pressed again: it ends up
    // on.
    if (mSelectedCell)
        mSelectedCell->SetState(0);
    mSelectedCell = cell;
    mSelectedCell->SetState(1);
}

void cQuickNameWidget::StoreButtonPressed()
{
    emit RequestNewQuickName();
}

void cQuickNameWidget::QuickNameEditSetText(QString text)
{
    // Without a selected cell there is no index to store under, so the text is dropped.
    if (!mSelectedCell)
        return;
    mSelectedCell->SetLabelText(text);
    const int index = int(mCells.indexOf(mSelectedCell));
    cQuickNameManager::Instance()->SetQuickNameAtIndex(mType, text, index < 0 ? UWORD(0xFFFF) : UWORD(index));
}
