// A page's own menu that slides up from the middle of the south toolbar. The page creates it with
// its content size, fills its content panel (GetContentPanel) with controls and gives the form a
// label; while the page shows and the menu is enabled, the dialog's context-menu button sits in
// the toolbar's notch and serves as the popup's drag handle.
//
// Geometry in the 800 x 600 page area: left 400 - width / 2, top 560 - height, width by height + 21
// (the lowest 21 pixels overlap the toolbar's upper half, where the notch is). The content is a
// styled panel (look 3, a gradient from (80, 80, 80, 240) to (40, 40, 40, 240)); SetTitle switches
// it to look 8 with a 40-pixel title band, its text below the handle.
//
// Layers: the menu goes on its page's local layer 4 while it is not closed. While it is fully open
// the handle lives beside it in the page; while closed or moving the handle lives on the dialog's
// global layer 0. Disabling the menu while its page is visible withdraws it from the toolbar,
// enabling it offers it again. The page forgets the menu when it is destroyed.
#pragma once

#include "ui/framework/formhostinterface.h"
#include "ui/popups/popupmenubase.h"

#include <QPointer>

class cFormBase;
class cStyledPanel;

class cSouthToolbarContextMenu : public cPopupMenuBase, public cFormContextMenuInterface
{
    Q_OBJECT

public:
    static constexpr int kMenuLayer = 4;
    static constexpr int kHandleLayer = 0;
    static constexpr int kToolbarOverlap = 21;
    // The handle (the dialog's context-menu button, standing 15 pixels above the toolbar) moves with
    // the content and covers the middle of its top 15 pixels in every position.
    static constexpr int kHandleOverlap = 15;

    cSouthToolbarContextMenu(int width, int height, cFormBase* owner);
    ~cSouthToolbarContextMenu() override;

    void SetTitle(const QString& title);
    cStyledPanel* GetContentPanel() const { return mPanel; }

    // The page's side (cFormContextMenuInterface).
    QWidget* GetMenuWidget() override { return this; }
    bool IsMenuEnabled() const override { return isEnabled(); }
    bool IsMenuClosed() const override { return IsClosed(); }
    void Open() override { cPopupMenuBase::Open(); }
    void ForceClose() override { cPopupMenuBase::ForceClose(); }
    // The dialog's context-menu button (registered with the UI manager holder) becomes the handle.
    void AttachToButton() override;
    void DetachFromButton() override;

protected:
    void changeEvent(QEvent* event) override;
    void EnteredOpenState() override;
    void LeftOpenState() override;
    void AddPopupToLayer() override;
    void RemovePopupFromLayer() override;

private:
    QPointer<cFormBase> mOwner;
    QPointer<QWidget> mHandleHome;
    cStyledPanel* mPanel = nullptr;
};
