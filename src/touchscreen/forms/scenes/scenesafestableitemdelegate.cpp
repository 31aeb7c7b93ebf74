/*
 * Draws the boolean cells of the table as "Safe" buttons, with the pictures fetched once at
 * construction for the button size and picked in paint by the cell's flag.
 */
#include "touchscreen/forms/scenes/scenesafestableitemdelegate.h"

#include "ui/constants/switchstyle.h"
#include "ui/graphics/switchstylemanager.h"
#include "ui/images/switchimages.h"
#include "ui/managers/kivuimanagerholder.h"

#include <QPainter>

cSceneSafesTableItemDelegate::cSceneSafesTableItemDelegate(QObject* parent)
    : cAbstractSceneTableItemDelegate(parent)
{
    // Without a style manager mSwitchImages stays null, and paint then hands PaintButton an empty
    // pixmap.
    if (cSwitchStyleManager* styles = cKivUIManagerHolder::Instance()->GetSwitchStyleManager())
        mSwitchImages = styles->GetSwitchImages(GetButtonSize(), BLUE_BUTTON_STYLE);
}

void cSceneSafesTableItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                         const QModelIndex& index) const
{
    PreparePainter(painter);
    const QVariant value = index.data(Qt::DisplayRole);
    // Only a real boolean is drawn; toBool alone would turn an invalid value into an unsafe
    // button.
    if (value.typeId() != QMetaType::Bool)
        return;
    const bool safe = value.toBool();
    PaintButton(painter, option.rect, mSwitchImages ? mSwitchImages->GetPixmap(safe ? 1 : 0) : QPixmap(),
                safe ? QColor(0, 0, 0) : QColor(0xCC, 0xCC, 0xCC), tr("Safe", "Table button label"));
}
