// Fixtures of the form tests: a touch-screen dialog stand-in that records what pages ask of it
// (with a layered layout of its own for the global layer), a context menu, a list box for list
// popups, and a page that records popup answers.
#pragma once

#include "ui/framework/formbase.h"
#include "ui/framework/formholder.h"
#include "ui/framework/formhostinterface.h"
#include "ui/framework/popuplistinterface.h"
#include "ui/widgets/layeredwidgetlayout.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QWidget>

namespace frameworktest {

// Layer requests go to a real layered layout, so overlays are actually placed; the other calls
// leave a count or the last value for a test to compare.
class cRecordingHost : public cFormHostInterface
{
public:
    // mScreen is already constructed when this body runs, so the layout gets a live widget. The
    // 800 by 600 area matches the size sPageOnScreen gives its holder.
    cRecordingHost() { mGlobalLayout = new cLayeredWidgetLayout(QRect(0, 0, 800, 600), &mScreen); }

    void AddWidgetToLayer(const sLayeredWidgetDetail& detail) override { mGlobalLayout->AddWidgetToLayer(detail); }
    void RemoveWidgetFromLayer(QWidget* widget) override { mGlobalLayout->RemoveWidgetFromLayer(widget); }
    // Counted rather than flagged, so that a test can tell one refresh from two.
    void RefreshHelp() override { ++mHelpRefreshes; }
    void DisconnectCurrentWidget() override { ++mDisconnects; }
    void SetContextMenuIndicator(bool available) override { mIndicator = available; }
    void SetContextMenuButtonEnabled(bool enabled) override { mButtonEnabled = enabled; }
    void SetContextMenuButtonLabel(const QString& label) override { mButtonLabel = label; }

    QWidget mScreen;
    cLayeredWidgetLayout* mGlobalLayout = nullptr;
    int mHelpRefreshes = 0;
    int mDisconnects = 0;
    bool mIndicator = false;
    bool mButtonEnabled = false;
    QString mButtonLabel;
};

// Enabled, closed and detached at the start. Open and ForceClose just flip mClosed, so a test can
// also set the flag itself to stand for a menu the user has opened.
class cFakeContextMenu : public QWidget, public cFormContextMenuInterface
{
public:
    QWidget* GetMenuWidget() override { return this; }
    bool IsMenuEnabled() const override { return mEnabled; }
    bool IsMenuClosed() const override { return mClosed; }
    void Open() override { mClosed = false; }
    void ForceClose() override { mClosed = true; }
    void AttachToButton() override { mAttached = true; }
    void DetachFromButton() override { mAttached = false; }

    bool mEnabled = true;
    bool mClosed = true;
    bool mAttached = false;
};

class cTestPage : public cFormBase
{
    Q_OBJECT

public:
    using cFormBase::cFormBase;
    void ActionPopupResult(cPopupMessage* popup, eMessageResult result) override
    {
        // The popup pointer is recorded, not owned: compare it, but do not follow it once the
        // popup may be gone.
        mResults.append({ popup, result });
    }
    QList<QPair<cPopupMessage*, eMessageResult>> mResults;
};

// QWidget stays the first base, as moc requires of a class with Q_OBJECT.
class cFakeList : public QWidget, public cPopupListInterface
{
    Q_OBJECT

public:
    QWidget* GetListWidget() override { return this; }
    int GetRowCount() const override { return mRows; }
    int GetRowHeight() const override { return mRowHeight; }
    int GetVerticalPadding() const override { return 4; }
    void PublicRequestConnection() override { mConnected = true; }
    void PublicRequestDisconnection() override { mConnected = false; }
    // Emits the signal directly, so a test needs no mouse events or real rows.
    void Click() { emit ItemClicked(); }
    void Modify() { emit ListModified(); }

    // Rows and row height stay 0 until a test sets them; the padding is fixed at 4.
    int mRows = 0;
    int mRowHeight = 0;
    bool mConnected = false;

signals:
    void ListModified();
    void ItemClicked();
};

// A page in a holder on the stand-in dialog, activated and shown.
struct sPageOnScreen
{
    sPageOnScreen()
        : mPage(new cTestPage)
        , mHolder(&mHost, mPage)
    {
        mHolder.resize(800, 600);
        mHolder.ActivateForm();
        mHolder.show();
    }
    // The declaration order matters: the holder is built from the host and the page, so it comes
    // last, and it is destroyed first, while the host still exists.
    cRecordingHost mHost;
    cTestPage* mPage;
    cFormHolder mHolder;
};

} // namespace frameworktest
