// The base of every touch-screen page. A page is the base widget of a form holder and places its
// popups, keyboards and panels either on the local layer (the holder's layered layout: taken off
// the screen when the page is deactivated and put back, in the same order, geometry, layer and
// modality, when it is activated) or on the global layer (the dialog's layout, independent of page
// switches). It also carries nested sub-forms, the page's context menu on the south toolbar (not
// available while another local overlay is placed), the help-link lookup and the hook through
// which message popups deliver their answers.
//
// A local overlay deleted while placed leaves the page's records (and the holder's layer) at once.
#pragma once

#include "net/core/vxtypes.h"
#include "ui/constants/popupbuttons.h"
#include "ui/framework/helplinkedobject.h"

#include <QList>
#include <QRect>
#include <QString>
#include <QWidget>

class cFormContextMenuInterface;
class cFormHolder;
class cListPopupOwnerInterface;
class cMenuHandlerInterface;
class cPopupMessage;
struct sLayeredWidgetDetail;

// The layer of an overlay, 0 (the page) to 7 (the help popup).
enum eUILayer : int
{
};

class cFormBase : public QWidget, public cHelpLinkedObject
{
    Q_OBJECT

public:
    explicit cFormBase(QWidget* parent = nullptr);
    ~cFormBase() override;

    void AddToLocalLayer(QWidget* widget, QRect geometry, eUILayer layer, bool modal);
    void RemoveFromLocalLayer(QWidget* widget);
    void AddToGlobalLayer(QWidget* widget, QRect geometry, eUILayer layer, bool modal);
    void RemoveFromGlobalLayer(QWidget* widget);

    // The first sub-form added becomes the current one, unless `currentIfNone` is false.
    void AddSubForm(cFormBase* subForm, bool currentIfNone = true);
    void RemoveSubForm(cFormBase* subForm);
    cFormBase* GetCurrentSubForm() const { return mCurrentSubForm; }

    void AddListSelectionWidget(cListPopupOwnerInterface* widget);
    void RemoveListSelectionWidget(cListPopupOwnerInterface* widget);

    void SetContextMenuAvailable(bool available);
    // The page's context menu (owned by the page) and the caption of the toolbar button.
    void SetSouthToolbarContextMenu(cFormContextMenuInterface* menu) { mSouthToolbarContextMenu = menu; }
    void SetContextMenuCaption(const QString& caption) { mContextMenuCaption = caption; }

    bool IsActive() const { return mActive; }
    cFormHolder* GetFormHolder() const { return mFormHolder; }
    int GetLocalLayerWidgetCount() const { return static_cast<int>(mLocalLayerWidgets.size()); }
    // The local overlay records in insertion order.
    QList<sLayeredWidgetDetail> GetLocalLayerWidgets() const;

    virtual void ChangeLayer(cMenuHandlerInterface* handler, UBYTE layer);
    virtual void DeactivateForm();
    virtual void ActivateForm();
    virtual void SetFormHolder(cFormHolder* holder);
    cHelpLinkedObject* GetActiveHelpLinkedObject() override;
    virtual bool IsUnmodified();
    // Whether the page may be left now (a tab change asks before it leaves the page).
    virtual bool IsLeaveAllowed() { return true; }
    virtual void ActionPopupResult(cPopupMessage* popup, eMessageResult result);
    virtual void SetCurrentSubForm(cFormBase* subForm);

public slots:
    void PopupResult(cPopupMessage* popup, eMessageResult result);
    void SouthToolbarContextMenuDeleted();

protected:
    cFormContextMenuInterface* mSouthToolbarContextMenu = nullptr;
    QString mContextMenuCaption;

private:
    void LocalWidgetDestroyed(QObject* object);
    void ParkWidget(QWidget* widget);
    bool IsContextMenuWidget(QWidget* widget) const;

    bool mActive = false;
    cFormHolder* mFormHolder = nullptr;
    QList<cFormBase*> mSubForms;
    cFormBase* mCurrentSubForm = nullptr;
    bool mContextMenuAvailable = false;
    bool mReopenContextMenu = false;
    bool mContextMenuBlocked = false;
    QList<cListPopupOwnerInterface*> mListSelectionWidgets;
    QList<sLayeredWidgetDetail*> mLocalLayerWidgets;
};
