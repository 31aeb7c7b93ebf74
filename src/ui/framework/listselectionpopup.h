// The popup of a list selection widget: a framed panel centred on the 800 x 600 screen holding the
// widget's list box, sized to its rows (at most 400 high, then the list scrolls), placed modally
// on the page's local layer. Touching an item or beside the popup closes it; a press inside the
// popup but not on an item is ignored.
#pragma once

#include "ui/framework/formbase.h"
#include "ui/framework/helplinkedobject.h"

#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QWidget>

class cPopupListInterface;
class cStyledPanel;

class cListSelectionPopup : public QWidget, public cHelpLinkedObject
{
    Q_OBJECT

public:
    cListSelectionPopup(cFormBase* form, cPopupListInterface* listbox);
    ~cListSelectionPopup() override;

    void Open();
    void Close();
    void SetWidth(int width);

    bool IsDisplayed() const { return mDisplayed; }
    QRect GetGeometry() const { return mGeometry; }
    cStyledPanel* GetPanel() const { return mPanel; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void DisplayStateChanged(bool displayed);

public slots:
    void ExternalCloseRequest(QPoint point);
    void SelectionMade();
    void ListModified();

private:
    bool mDisplayed = false;
    bool mLayoutPending = true;
    QPointer<cFormBase> mForm;
    cPopupListInterface* mListbox = nullptr;
    cStyledPanel* mPanel = nullptr;
    QRect mGeometry;
    int mWidth = 250;
};
