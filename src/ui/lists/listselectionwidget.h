// The drop-down chooser of the pages: a box showing the description of the selected row of its own
// list box, with a drop-down arrow in the square at its right end. A press and release opens the
// list selection popup over the owner form, which shows the list; a tap on a row selects it and
// closes the popup, and the box shows the new description and emits CurrentIndexChanged.
//
// Pages create it either with their form (the popup is made at once) or with a plain parent (the
// generated layouts) and call CreatePopup with their form later. The form closes the popup when it
// is deactivated (ClosePopup). The popup takes the list box into its panel, so the list lives and
// dies with the popup; the widget deletes neither the popup nor the rows.
//
// The box is three cached pixmaps (released, pressed, disabled), rebuilt after a resize or an
// enabled-state change.
#pragma once

#include "ui/framework/formhostinterface.h"
#include "ui/framework/listselectionpopup.h"

#include <QPixmap>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>

class cAbstractListItem;
class cListboxWidget;
class cTextDisplay;
struct sFontAndColour;

class cListSelectionWidget : public QWidget, public cListPopupOwnerInterface
{
    Q_OBJECT
    Q_PROPERTY(QString SelectedItemText READ GetSelectedItemText)
    Q_PROPERTY(int CurrentIndex READ GetSelectedIndex WRITE SetSelectedIndex)

public:
    explicit cListSelectionWidget(QWidget* parent = nullptr);
    explicit cListSelectionWidget(cFormBase* form);
    ~cListSelectionWidget() override;

    void CreatePopup(cFormBase* form);
    // Names the widget and its list box ("<name> - ListBox"), which names its viewport in turn.
    virtual void setObjectName(const QString& name);

    void AddItem(cAbstractListItem* item, bool allowDuplicates);
    void AddItemAndRefresh(cAbstractListItem* item, bool allowDuplicates);
    void AddTextItem(const QString& text, bool allowDuplicates);
    void AddTextItemNoRefresh(const QString& text, bool allowDuplicates);
    void RemoveTextItem(const QString& text);
    void Clear();
    void RemoveAllItems();

    void SetSelectedIndex(int index);
    int GetSelectedIndex() const;
    cAbstractListItem* GetSelectedItem() const;
    // A null string when no valid row is selected.
    QString GetSelectedItemText() const;
    void UpdateDescription();
    void UpdateList();
    void SetPopupWidth(int width);
    void ClosePopup() override;
    void FormDeleted() override;
    // The style of the description text (the rows keep the list box's style).
    void SetFontAndColour(const sFontAndColour* style);

    cListboxWidget* GetListbox() const { return mListbox; }
    cListSelectionPopup* GetPopup() const { return mPopup; }
    cTextDisplay* GetDescriptionDisplay() const { return mDescription; }
    bool IsPressed() const { return mPressed; }
    QRect GetTextRect() const { return mTextRect; }
    QRect GetArrowRect() const { return mArrowRect; }

    // The down-pointing chevron drawn in the arrow square.
    static QPixmap CreateDropDownArrow(QSize size);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void CurrentIndexChanged(int index);

public slots:
    void SelectedItemChanged();
    void DisplayStateChanged(bool shown);
    void SelectedItemDescriptionChanged(QString description);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void Construct();
    void CreatePixmaps();

    cListboxWidget* mListbox = nullptr;
    QPointer<cListSelectionPopup> mPopup;
    QPointer<cFormBase> mForm;
    bool mPressed = false;
    cTextDisplay* mDescription = nullptr;
    bool mPixmapsDirty = true;
    QRect mTextRect;
    QRect mArrowRect;
    QPixmap mNormalPixmap;
    QPixmap mPressedPixmap;
    QPixmap mDisabledPixmap;
};
