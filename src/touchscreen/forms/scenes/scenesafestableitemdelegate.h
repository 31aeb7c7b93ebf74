// The scene-safe table's cell delegate: every flag is a "Safe" button in the two states of the
// blue button style (black text when safe, #CCCCCC when not); a cell without a flag stays empty.
// The pictures belong to the switch style manager's cache.
#pragma once

#include "touchscreen/forms/scenes/abstractscenetableitemdelegate.h"

class cSwitchImages;

class cSceneSafesTableItemDelegate : public cAbstractSceneTableItemDelegate
{
    Q_OBJECT

public:
    explicit cSceneSafesTableItemDelegate(QObject* parent = nullptr);
    ~cSceneSafesTableItemDelegate() override = default;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    cSwitchImages* mSwitchImages = nullptr;
};
