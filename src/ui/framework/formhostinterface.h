// What pages need of the screen around them, passed down as interfaces so that the framework does
// not depend on the touch-screen shell:
// - cFormHostInterface: the touch-screen dialog (its global layered layout and the help refresh),
//   the external-controller manager's DisconnectCurrentWidget, and the south toolbar with its
//   context-menu button. The shell's dialog implements it.
// - cFormContextMenuInterface: a page's context menu on the south toolbar.
// - cListPopupOwnerInterface: a list selection widget, whose popup a page closes on deactivation.
#pragma once

#include <QString>

class QWidget;
struct sLayeredWidgetDetail;

class cFormHostInterface
{
public:
    virtual ~cFormHostInterface();

    virtual void AddWidgetToLayer(const sLayeredWidgetDetail& detail) = 0;
    virtual void RemoveWidgetFromLayer(QWidget* widget) = 0;
    virtual void RefreshHelp() = 0;
    virtual void DisconnectCurrentWidget() = 0;
    virtual void SetContextMenuIndicator(bool available) = 0;
    virtual void SetContextMenuButtonEnabled(bool enabled) = 0;
    virtual void SetContextMenuButtonLabel(const QString& label) = 0;
};

class cFormContextMenuInterface
{
public:
    virtual ~cFormContextMenuInterface();

    virtual QWidget* GetMenuWidget() = 0;
    virtual bool IsMenuEnabled() const = 0;
    virtual bool IsMenuClosed() const = 0;
    virtual void Open() = 0;
    virtual void ForceClose() = 0;
    virtual void AttachToButton() = 0;
    virtual void DetachFromButton() = 0;
};

class cListPopupOwnerInterface
{
public:
    virtual ~cListPopupOwnerInterface();

    virtual void ClosePopup() = 0;
    // The form is being deleted (its children go next): forget it.
    virtual void FormDeleted() {}
};

// A menu handler, which shows one of its layers (pages of one menu) when a page asks.
class cMenuHandlerInterface
{
public:
    virtual ~cMenuHandlerInterface();

    virtual void ShowLayer(unsigned char layer) = 0;
};
