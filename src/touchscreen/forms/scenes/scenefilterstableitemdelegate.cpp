/*
 * Draws a recall-filter cell from its model value: the constructor looks up one picture set per
 * state, and paint picks by the flag.
 */
#include "touchscreen/forms/scenes/scenefilterstableitemdelegate.h"

#include "ui/constants/switchstyle.h"
#include "ui/graphics/switchstylemanager.h"
#include "ui/images/switchimages.h"
#include "ui/managers/kivuimanagerholder.h"

#include <QPainter>

cSceneFiltersTableItemDelegate::cSceneFiltersTableItemDelegate(QObject* parent)
    : cAbstractSceneTableItemDelegate(parent)
{
    // Without a style manager both sets stay null, and paint then passes an empty pixmap but still
    // the text.
    if (cSwitchStyleManager* styles = cKivUIManagerHolder::Instance()->GetSwitchStyleManager()) {
        mOffImages = styles->GetSwitchImages(GetButtonSize(), GREEN_BUTTON_STYLE);
        mOnImages = styles->GetSwitchImages(GetButtonSize(), RED_BUTTON_STYLE);
    }
}

void cSceneFiltersTableItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                           const QModelIndex& index) const
{
    PreparePainter(painter);
    const QVariant value = index.data(Qt::DisplayRole);
    // The type must be exactly bool; a number such as 1 is not drawn as a flag.
    if (value.typeId() != QMetaType::Bool)
        return;
    if (value.toBool())
        PaintButton(painter, option.rect, mOnImages ? mOnImages->GetPixmap(1) : QPixmap(), QColor(0, 0, 0),
                    QStringLiteral("Block"));
    else
        PaintButton(painter, option.rect, mOffImages ? mOffImages->GetPixmap(0) : QPixmap(), QColor(204, 204, 204),
                    QStringLiteral("Allow"));
}
