// What the list selection popup needs of the list box it shows (the lists library's list box
// implements it): the widget, its rows and padding, and the external-control requests. The widget
// must have the signals ListModified() and ItemClicked().
#pragma once

class QWidget;

class cPopupListInterface
{
public:
    virtual ~cPopupListInterface();

    virtual QWidget* GetListWidget() = 0;
    virtual int GetRowCount() const = 0;
    virtual int GetRowHeight() const = 0;
    // Pixels above and below the rows.
    virtual int GetVerticalPadding() const = 0;
    virtual void PublicRequestConnection() = 0;
    virtual void PublicRequestDisconnection() = 0;
};
