// The recall-filter table's cell delegate: a set flag is a "Block" button (the on picture of the
// red button style, black text), a clear one an "Allow" button (the off picture of the green
// button style, light grey text); a cell without a flag stays empty. The pictures belong to the
// switch style manager's cache.
#pragma once

#include "touchscreen/forms/scenes/abstractscenetableitemdelegate.h"

class cSwitchImages;

class cSceneFiltersTableItemDelegate : public cAbstractSceneTableItemDelegate
{
    Q_OBJECT

public:
    explicit cSceneFiltersTableItemDelegate(QObject* parent = nullptr);
    ~cSceneFiltersTableItemDelegate() override = default;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    cSwitchImages* mOffImages = nullptr;
    cSwitchImages* mOnImages = nullptr;
};
