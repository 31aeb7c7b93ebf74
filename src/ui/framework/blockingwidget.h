// An invisible overlay over a control or page that must not be operated now. While it blocks it
// swallows presses, releases, double clicks and moves aimed at the covered widget, and a press
// shows a "User Permissions" message popup on the form that hosts the covered widget (one popup,
// made on the first blocked press and reused).
//
// The overlay takes the covered widget's size when made and on every resize, and raises itself
// whenever it is shown, so that no child made later, or lying outside a stale size, can be
// clicked past it. SetParentForm takes a shown popup off the old form's layer before deleting it.
#pragma once

#include <QPointer>
#include <QWidget>

class cFormBase;
class cPopupMessage;

class cBlockingWidget : public QWidget
{
    Q_OBJECT

public:
    cBlockingWidget(QWidget* coveredWidget, cFormBase* parentForm);
    // The covered widget hosts the popup itself: a page covers itself; over any other widget a
    // blocked press is reported, until SetParentForm names the form.
    explicit cBlockingWidget(QWidget* coveredWidget);
    ~cBlockingWidget() override;

    void SetBlocking(bool blocking);
    bool IsBlocking() const { return mBlocking; }
    void SetParentForm(cFormBase* form);
    cPopupMessage* GetPopup() const;

    // A hook for subclasses; nothing calls it.
    virtual void BlockingHook() {}
    // Whether presses, releases and moves on the covered widget are swallowed now; the base
    // answers the blocking flag.
    virtual bool IsBlockingInput() const { return mBlocking; }

public slots:
    virtual void Pressed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void UpdateVisibility();

    QWidget* mCoveredWidget = nullptr;
    QPointer<cFormBase> mParentForm;
    QPointer<cPopupMessage> mPopup;
    bool mBlocking = false;
};
