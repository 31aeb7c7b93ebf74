/*
 * Paints each section from header data read afresh from the model, over a picture from the shared
 * switch styles, and turns left presses into HeaderClicked. The icon pixmap is the only thing kept
 * between paints. Section sizes are applied again whenever the section count changes.
 */
#include "ui/tabs/customheader.h"

#include "ui/constants/styles.h"
#include "ui/graphics/switchstylemanager.h"
#include "ui/images/iconimages.h"
#include "ui/images/imagemanager.h"
#include "ui/images/switchimages.h"
#include "ui/managers/kivuimanagerholder.h"
#include "ui/utility/drawingutility.h"

#include <QMouseEvent>
#include <QPainter>

cCustomHeader::cCustomHeader(int iconChoice, Qt::Orientation orientation, QWidget* parent)
    : QHeaderView(orientation, parent)
{
    setSectionsClickable(true);
    const cIconImages& icons = cImageManager::Instance()->GetIconImages();
    mSectionIcon = QPixmap::fromImage(iconChoice == 0 ? icons.GetSceneSafeIcon20x20() : icons.GetRecallFilterIcon20x20());
    connect(this, &QHeaderView::sectionCountChanged, this, &cCustomHeader::SectionCountChanged);
}

cCustomHeader::~cCustomHeader() = default;

void cCustomHeader::SectionCountChanged(int, int)
{
    const int size = orientation() == Qt::Horizontal ? kHorizontalSectionSize : kVerticalSectionSize;
    // All sections are resized, not only the new ones, so both counts carried by the signal can be
    // ignored.
    for (int section = 0; section < count(); ++section)
        resizeSection(section, size);
}

void cCustomHeader::mousePressEvent(QMouseEvent* event)
{
    // The base class handler is not called for any button, which keeps Qt's own selecting, moving
    // and resizing from starting.
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint point = event->position().toPoint();
    // Only the coordinate along the header counts. The result is -1 past the last section, and
    // such a press is dropped.
    const int index = logicalIndexAt(orientation() == Qt::Horizontal ? point.x() : point.y());
    if (index >= 0)
        emit HeaderClicked(index);
}

void cCustomHeader::ReadSectionData(const QVariant& data, QString* text, int* flag)
{
    // A second entry that is not a number also reads as 0, since toInt gives 0 on failure.
    const QStringList entries = data.toStringList();
    *text = entries.size() >= 2 ? entries.at(0) : QString();
    *flag = entries.size() >= 2 ? entries.at(1).toInt() : 0;
}

void cCustomHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    painter->save();
    cDrawingUtility::SetHighQualityRenderHints(painter);
    QRect inset = rect;
    AdjustRect(inset, 2);
    if (inset.width() > 0 && inset.height() > 0) {
        cKivUIManagerHolder* holder = cKivUIManagerHolder::ExistingInstance();
        cSwitchStyleManager* styles = holder ? holder->GetSwitchStyleManager() : nullptr;
        // Without a holder, a manager or pictures the section simply has no button behind it; text
        // and icon are still drawn.
        if (cSwitchImages* images = styles ? styles->GetSwitchImages(inset.size(), DARK_GREY_BUTTON_STYLE) : nullptr)
            painter->drawPixmap(inset, images->GetPixmap(0));
    }
    QString text;
    int flag = 0;
    if (model())
        ReadSectionData(model()->headerData(logicalIndex, orientation(), Qt::DisplayRole), &text, &flag);
    painter->setRenderHint(QPainter::TextAntialiasing, true);
    painter->setPen(FC_SWIS_BLKCN_10_225_225_225.GetTextColour());
    painter->setFont(FC_SWIS_BLKCN_10_225_225_225.GetFont());
    painter->drawText(inset, Qt::AlignCenter, text);
    // Placed from the full section rectangle, not the inset one: a section starting at (110, 0)
    // has its icon at (112, 14).
    if (flag != 0)
        painter->drawPixmap(rect.topLeft() + kIconOffset, mSectionIcon);
    painter->restore();
}
