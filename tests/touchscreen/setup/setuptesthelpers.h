// What the Setup page's tests share: a form host with a layered layout, and a popup's text.
#pragma once

#include "ui/controls/textdisplay.h"
#include "ui/framework/formhostinterface.h"
#include "ui/framework/popupmessage.h"
#include "ui/framework/touchscreenhost.h"
#include "ui/lists/listboxwidget.h"
#include "ui/widgets/layeredwidgetlayout.h"

#include <QStringList>
#include <QTest>
#include <QWidget>

namespace setuptest {

class cQuietHost : public cFormHostInterface
{
public:
    cQuietHost() { mLayout = new cLayeredWidgetLayout(QRect(0, 0, 800, 600), &mScreen); }
    void AddWidgetToLayer(const sLayeredWidgetDetail& detail) override { mLayout->AddWidgetToLayer(detail); }
    void RemoveWidgetFromLayer(QWidget* widget) override { mLayout->RemoveWidgetFromLayer(widget); }
    void RefreshHelp() override {}
    void DisconnectCurrentWidget() override {}
    void SetContextMenuIndicator(bool) override {}
    void SetContextMenuButtonEnabled(bool) override {}
    void SetContextMenuButtonLabel(const QString&) override {}

    QWidget mScreen;
    cLayeredWidgetLayout* mLayout = nullptr;
};

// The editor as the touch screen's host (registered while it lives); it remembers the last busy state.
class cEditorTouchScreenHost : public cTouchScreenHostInterface
{
public:
    cEditorTouchScreenHost() { SetTouchScreenHost(this); }
    ~cEditorTouchScreenHost() override { ClearTouchScreenHost(this); }
    int GetHostMode() const override { return kHostModeEditor; }
    void SetBusy(bool busy) override { mBusy = busy; }
    bool mBusy = false;
};

// The title and the message lines of a popup.
inline QString PopupText(const cPopupMessage* popup)
{
    if (!popup)
        return QStringLiteral("(none)");
    QStringList lines;
    for (int line = 1; const auto* display = popup->findChild<cTextDisplay*>(QStringLiteral("Message Label Line %1").arg(line));
         ++line)
        lines << display->GetText();
    return popup->objectName() + QStringLiteral(" / ") + lines.join(QLatin1Char('\n'));
}

// The rows of a list, by their descriptions.
inline QStringList Rows(const cListboxWidget* list)
{
    QStringList rows;
    for (const cAbstractListItem* item : list->GetItems())
        rows << item->GetDescription();
    return rows;
}

// Closes the page's displayed popup with `result` and hands the answer to the page.
template <class tPage>
void AnswerDisplayed(tPage* page, eMessageResult result)
{
    cPopupMessage* popup = page->GetDisplayedPopup();
    QVERIFY(popup);
    popup->Close();
    page->ActionPopupResult(popup, result);
}

} // namespace setuptest
