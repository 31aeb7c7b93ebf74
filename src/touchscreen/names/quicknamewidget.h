// The grid of quick names of one kind under the keyboard of the renaming dialogs: 15 name cells and
// a Store button, laid out in as many rows and columns as the widget's size holds (one column at
// least; Store takes the last place of the grid). Pressing a cell offers its name and keeps the cell
// lit as the selection; Store asks the owner for the text to store (RequestNewQuickName), and the
// text it hands back (QuickNameEditSetText) becomes the selected cell's quick name in the
// quick-name manager, which tells every grid of that kind to show it. GUI thread only.
#pragma once

#include "console/show/quicknamemanager.h"

#include <QList>
#include <QSize>
#include <QWidget>

class QGridLayout;
class cStyledPanel;
class cSwitchWidget;

class cQuickNameWidget : public QWidget
{
    Q_OBJECT

public:
    cQuickNameWidget(eQuickNameType type, QWidget* parent = nullptr);
    ~cQuickNameWidget() override;

    void SetType(eQuickNameType type);
    eQuickNameType GetType() const { return mType; }
    void SetCellSize(int width, int height);
    void SetCellSize(QSize size) { SetCellSize(size.width(), size.height()); }
    QSize GetCellSize() const { return mCellSize; }

    int GetRows() const { return mRows; }
    int GetColumns() const { return mColumns; }
    const QList<cSwitchWidget*>& GetCells() const { return mCells; }
    cSwitchWidget* GetSelectedCell() const { return mSelectedCell; }
    cSwitchWidget* GetStoreButton() const { return mStoreButton; }
    // The (row, column) of a cell or of Store in the grid; (-1, -1) for another widget.
    QPoint GetGridPosition(QWidget* widget) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void QuickNameSelected(QString name);
    void RequestNewQuickName();

public slots:
    void QuickNamesChanged(eQuickNameType type);
    void QuickNameEditSetText(QString text);
    void CellReleased(QWidget* cell);
    void StoreButtonPressed();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void LayoutCells();
    void RefreshNames();

    cStyledPanel* mPanel;
    QGridLayout* mGridLayout = nullptr;
    QList<cSwitchWidget*> mCells;
    cSwitchWidget* mSelectedCell = nullptr;
    cSwitchWidget* mStoreButton;
    QSize mCellSize { 80, 35 };
    int mRows = 0;
    int mColumns = 0;
    eQuickNameType mType;
};
