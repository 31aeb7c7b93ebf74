// The touch screen's message box: a title, a message of one or more lines (a line too wide for the
// screen is broken), an optional 44 x 44 icon
// and up to four buttons on a panel centred on the 800 x 600 screen. It lays itself out once, at
// construction; its panel picture is drawn when it is painted and dropped when it is hidden. The
// answer goes out as PopupResult(popup, result), by default to the form's ActionPopupResult; with
// result buttons a press also closes the popup. A press beside the popup does not close it. A
// result arriving while the popup is not displayed is ignored, unless the popup has no form (its
// owner placed it on a layer itself).
#pragma once

#include "ui/constants/popupbuttons.h"
#include "ui/framework/formbase.h"
#include "ui/framework/helplinkedobject.h"

#include <QPixmap>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>

class cPopupMessage : public QWidget, public cHelpLinkedObject
{
    Q_OBJECT

public:
    // Icons: 0 warning, 1 information, 2 question, 3 error, 4 shut-down; anything else none.
    cPopupMessage(cFormBase* form, const QString& title, const QString& message, const sPopupButtonDef* buttons,
                  int icon, bool localLayer, bool modal, QObject* receiver = nullptr);
    ~cPopupMessage() override;

    void Close();
    bool IsDisplayed() const { return mDisplayed; }
    // Lays the popup out again with another message (the title, buttons and icon stay); nothing
    // while it is displayed, so that what the user reads does not change under them.
    void SetMessage(const QString& message);
    // The widest a message line is drawn: a longer line is broken at its spaces (a word too long
    // for a line after a "/", else where it must), so that the popup stays on the screen.
    static constexpr int kMaxLineWidth = 720;
    QRect GetGeometry() const { return mGeometry; }
    cFormBase* GetForm() const { return mForm.data(); }
    QString GetTitle() const { return mTitle; }
    QString GetMessage() const { return mMessage; }

signals:
    void PopupResult(cPopupMessage* popup, eMessageResult result);

public slots:
    void ReportPositiveAction();
    void ReportNegativeAction();
    void ReportNoAction();
    void ReportCustomAction();
    void Display();
    void ExternalCloseRequest(QPoint point);

protected:
    void paintEvent(QPaintEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void RenderBackground();
    void LayOut(const QString& title, const QString& message, const sPopupButtonDef* buttons, int icon);
    void Report(eMessageResult result);

    QString mTitle;
    const sPopupButtonDef* mButtons = nullptr;
    QString mMessage;
    QPointer<cFormBase> mForm;
    bool mLocalLayer = true;
    bool mModal = true;
    bool mHasResultButtons = false;
    bool mAllowExternalClose = false;
    bool mDisplayed = false;
    QRect mGeometry;
    int mIcon = -1;
    QPixmap mBackground;
};
