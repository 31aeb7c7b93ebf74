/*
 * Draws a drop-down box that shows the description of the selected row beside an arrow square. A
 * hidden child list box holds the rows and the selection, and the row and selection calls here are
 * passed on to it. Its signals lead back to UpdateDescription, which reads the text again, and to
 * CurrentIndexChanged. A left press only changes the look; the release opens the popup, whose
 * display signal then keeps or ends the pressed look. Resizing and enable changes mark the pixmaps
 * dirty, and the next paint rebuilds them.
 */
#include "ui/lists/listselectionwidget.h"

#include "ui/constants/styles.h"
#include "ui/controls/textdisplay.h"
#include "ui/framework/formbase.h"
#include "ui/framework/listselectionpopup.h"
#include "ui/framework/popuplistinterface.h"
#include "ui/graphics/graphicsfactory.h"
#include "ui/lists/listboxwidget.h"
#include "ui/utility/drawingutility.h"
#include "ui/utility/widgetutility.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

namespace {

// Value box looks of the graphics factory.
constexpr int kBoxPressed = 0;
constexpr int kBoxReleased = 1;
constexpr int kBoxDisabled = 2;
constexpr int kDescriptionMargin = 4;
const QColor kArrowColour(189, 189, 189);

// What the list selection popup needs of the list box; lives as a child of the list box, so it
// goes with it wherever the popup takes the list.
class cListboxPopupAdapter : public QObject, public cPopupListInterface
{
public:
    explicit cListboxPopupAdapter(cListboxWidget* listbox)
        : QObject(listbox)
        , mListbox(listbox)
    {
    }

    QWidget* GetListWidget() override { return mListbox; }
    int GetRowCount() const override { return mListbox->GetItemCount(); }
    int GetRowHeight() const override { return mListbox->GetRowPitch(); }
    int GetVerticalPadding() const override { return mListbox->GetVerticalPadding(); }
    void PublicRequestConnection() override { mListbox->PublicRequestConnection(); }
    void PublicRequestDisconnection() override { mListbox->PublicRequestDisconnection(); }

private:
    cListboxWidget* mListbox;
};

} // namespace

// Without a form there is no popup until CreatePopup is called; until then a click only shows the
// pressed look and releases it.
cListSelectionWidget::cListSelectionWidget(QWidget* parent)
    : QWidget(parent)
{
    Construct();
}

cListSelectionWidget::cListSelectionWidget(cFormBase* form)
    : QWidget(form)
{
    Construct();
    CreatePopup(form);
}

cListSelectionWidget::~cListSelectionWidget()
{
    // The form would otherwise close the popup of a widget that is gone.
    if (mForm != nullptr)
        mForm->RemoveListSelectionWidget(this);
}

// Clearing the pointer keeps the destructor from calling into a form that no longer exists.
void cListSelectionWidget::FormDeleted()
{
    mForm = nullptr;
}

void cListSelectionWidget::Construct()
{
    mPixmapsDirty = true;
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    mListbox = new cListboxWidget(this);
    mListbox->hide();
    mDescription = new cTextDisplay(QString(), &FC_SWIS_BLKCN_12_255_255_255, this);
    mPressed = false;
    // The default connection type matters: a selection can be made on the message pump thread, and
    // the slot changes widgets, so Qt queues the call to the GUI thread in that case and calls
    // directly otherwise.
    connect(mListbox, &cListboxWidget::SelectedItemChanged, this, &cListSelectionWidget::SelectedItemChanged);
    connect(mListbox, &cListboxWidget::SelectedItemDescriptionChanged, this,
            &cListSelectionWidget::SelectedItemDescriptionChanged);
}

// Takes effect once: a null form or an existing popup leaves everything as it is. Setting mForm
// goes together with registering at the form, since the destructor uses it to take the
// registration back.
void cListSelectionWidget::CreatePopup(cFormBase* form)
{
    if (form == nullptr || mPopup != nullptr)
        return;
    mForm = form;
    mPopup = new cListSelectionPopup(form, new cListboxPopupAdapter(mListbox));
    connect(mPopup, &cListSelectionPopup::DisplayStateChanged, this, &cListSelectionWidget::DisplayStateChanged);
    form->AddListSelectionWidget(this);
}

void cListSelectionWidget::setObjectName(const QString& name)
{
    QWidget::setObjectName(name);
    mListbox->setObjectName(QStringLiteral("%1 - ListBox").arg(name));
}

void cListSelectionWidget::AddItem(cAbstractListItem* item, bool allowDuplicates)
{
    // Duplicates are judged by pointer here, so two different items with the same description both
    // get in. The text variants compare descriptions instead. A refused item is not deleted and
    // stays with the caller.
    if (!allowDuplicates && mListbox->ContainsItem(item))
        return;
    mListbox->AddItem(item);
}

void cListSelectionWidget::AddItemAndRefresh(cAbstractListItem* item, bool allowDuplicates)
{
    if (!allowDuplicates && mListbox->ContainsItem(item))
        return;
    mListbox->AddItemAndRefresh(item);
}

void cListSelectionWidget::AddTextItem(const QString& text, bool allowDuplicates)
{
    if (!allowDuplicates && mListbox->ContainsDescription(text))
        return;
    mListbox->AddTextItemAndRefresh(text);
}

void cListSelectionWidget::AddTextItemNoRefresh(const QString& text, bool allowDuplicates)
{
    if (!allowDuplicates && mListbox->ContainsDescription(text))
        return;
    mListbox->AddTextItem(text);
}

// Deleting a row can leave the selected index naming another row or none, so the shown text is
// read again afterwards.
void cListSelectionWidget::RemoveTextItem(const QString& text)
{
    if (!mListbox->ContainsDescription(text))
        return;
    mListbox->DeleteItemByDescription(text);
    UpdateDescription();
}

// Deletes the row objects, so pointers to them held elsewhere become invalid. RemoveAllItems
// empties the list but leaves the objects alive.
void cListSelectionWidget::Clear()
{
    mListbox->DeleteAllItems();
    UpdateDescription();
}

void cListSelectionWidget::RemoveAllItems()
{
    mListbox->RemoveAllItems();
    UpdateDescription();
}

void cListSelectionWidget::SetSelectedIndex(int index)
{
    // The list box clamps the index, so with 5 rows an index of 9 selects row 4. It also emits its
    // signal when the row stays the same, so listeners can get CurrentIndexChanged for a call from
    // code and for an unchanged index.
    mListbox->SelectIndex(index);
    UpdateDescription();
}

int cListSelectionWidget::GetSelectedIndex() const
{
    return mListbox->GetSelectedIndex();
}

cAbstractListItem* cListSelectionWidget::GetSelectedItem() const
{
    return mListbox->GetSelectedItem();
}

QString cListSelectionWidget::GetSelectedItemText() const
{
    const cAbstractListItem* item = mListbox->GetSelectedItem();
    return item != nullptr ? item->GetDescription() : QString();
}

void cListSelectionWidget::UpdateDescription()
{
    mDescription->SetText(mListbox->GetSelectedItemDescription());
}

void cListSelectionWidget::UpdateList()
{
    mListbox->UpdateList();
}

// The width is not remembered: a call made before CreatePopup has no effect.
void cListSelectionWidget::SetPopupWidth(int width)
{
    if (mPopup != nullptr)
        mPopup->SetWidth(width);
}

void cListSelectionWidget::ClosePopup()
{
    if (mPopup != nullptr && mPopup->IsDisplayed())
        mPopup->Close();
}

void cListSelectionWidget::SetFontAndColour(const sFontAndColour* style)
{
    // Styles only the text in the box; the rows of the list keep their own font and colour.
    mDescription->SetFontAndColour(style);
}

void cListSelectionWidget::SelectedItemChanged()
{
    UpdateDescription();
    emit CurrentIndexChanged(GetSelectedIndex());
}

// The passed text is ignored, because the row that changed need not be the selected one; the
// selected row's description is read instead.
void cListSelectionWidget::SelectedItemDescriptionChanged(QString)
{
    UpdateDescription();
}

// Called by the popup's signal and by the mouse handlers. The press has already set the state when
// the popup reports that it is shown, so the comparison saves a second repaint.
void cListSelectionWidget::DisplayStateChanged(bool shown)
{
    if (shown == mPressed)
        return;
    mPressed = shown;
    UpdateLater(this);
}

QSize cListSelectionWidget::sizeHint() const
{
    return minimumSizeHint();
}

QSize cListSelectionWidget::minimumSizeHint() const
{
    return QSize(50, 20);
}

void cListSelectionWidget::resizeEvent(QResizeEvent*)
{
    const int w = width();
    const int h = height();
    // The arrow square takes the full height at the right edge and the text gets the rest. QRect
    // includes both corner points, hence the - 1: at 200 x 30 the text covers x 0 to 169 and the
    // arrow x 170 to 199.
    mTextRect = QRect(QPoint(0, 0), QPoint(w - h - 1, h - 1));
    mDescription->setGeometry(mTextRect);
    mDescription->SetMargin(kDescriptionMargin);
    mArrowRect = QRect(QPoint(w - h, 0), QPoint(w - 1, h - 1));
    mPixmapsDirty = true;
}

void cListSelectionWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange) {
        // The enabled state is baked into the pixmaps: those built while disabled have no arrow,
        // so a repaint alone would not bring it back.
        mPixmapsDirty = true;
        UpdateLater(this);
    }
    QWidget::changeEvent(event);
}

QPixmap cListSelectionWidget::CreateDropDownArrow(QSize size)
{
    QPixmap pixmap(size);
    pixmap.fill(QColor(0, 0, 0, 0));
    QPainter painter(&pixmap);
    cDrawingUtility::SetHighQualityRenderHints(&painter);
    painter.setPen(QPen(QBrush(kArrowColour), 3.0, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin));
    const double w = size.width();
    const double h = size.height();
    // The three points form a V in the middle of the square: at 30 x 30 they are (7.5, 10), (15,
    // 20) and (22.5, 10). The two strokes are drawn separately, and their round caps close the
    // tip.
    const QPointF left(w * 0.25, h / 3.0);
    const QPointF bottom(w * 0.5, h - h / 3.0);
    const QPointF right(w - w * 0.25, h / 3.0);
    painter.drawLine(left, bottom);
    painter.drawLine(bottom, right);
    return pixmap;
}

void cListSelectionWidget::CreatePixmaps()
{
    mPixmapsDirty = false;
    cGraphicsFactory* factory = cGraphicsFactory::Instance();
    const QSize boxSize = size();
    const QSize squareSize = mArrowRect.size();
    // An empty square counts as disabled here, since no painter can work on a pixmap without size;
    // the box is then composed without an arrow.
    const bool enabled = isEnabled() && !squareSize.isEmpty();
    const QPixmap released = factory->GetValueBoxBackground(boxSize, kBoxReleased);
    const QPixmap pressed = factory->GetValueBoxBackground(boxSize, kBoxPressed);
    QPixmap releasedSquare;
    QPixmap pressedSquare;
    QPixmap arrow;
    if (enabled) {
        releasedSquare = factory->GetValueBoxBackground(squareSize, kBoxReleased);
        pressedSquare = factory->GetValueBoxBackground(squareSize, kBoxPressed);
        arrow = CreateDropDownArrow(squareSize);
    }
    const auto compose = [&](const QPixmap& box, const QPixmap& square) {
        QPixmap pixmap(boxSize);
        pixmap.fill(QColor(0, 0, 0, 0));
        QPainter painter(&pixmap);
        painter.drawPixmap(0, 0, box);
        if (enabled) {
            painter.drawPixmap(mArrowRect.topLeft(), square);
            painter.drawPixmap(mArrowRect.topLeft(), arrow);
        }
        return pixmap;
    };
    mNormalPixmap = compose(released, releasedSquare);
    mPressedPixmap = compose(pressed, pressedSquare);
    mDisabledPixmap = factory->GetValueBoxBackground(boxSize, kBoxDisabled);
}

void cListSelectionWidget::paintEvent(QPaintEvent*)
{
    if (mPixmapsDirty)
        CreatePixmaps();
    // Disabled wins over pressed, so a box disabled while its popup is open shows the disabled
    // look.
    const QPixmap& pixmap = !isEnabled() ? mDisabledPixmap : (mPressed ? mPressedPixmap : mNormalPixmap);
    if (pixmap.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, pixmap.width(), pixmap.height(), pixmap);
}

void cListSelectionWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    DisplayStateChanged(true);
}

void cListSelectionWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // With a popup the pressed look stays on after the release, until the popup signals that it is
    // no longer shown.
    if (mPopup != nullptr)
        mPopup->Open();
    else
        DisplayStateChanged(false); // nothing opens: the box is released again
}
