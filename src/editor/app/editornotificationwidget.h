// The full-window notice that the main window shows after a restart for a changed mixer
// configuration or a recalled show: the reason followed by ", reconnecting...", and, once the
// automatic reconnection has ended, ", reconnected" or ", failed to reconnect" with an OK button
// that hides the notice.
#pragma once

#include <QString>
#include <QWidget>

namespace Ui {
class cEditorNotificationWidget;
}

class QLabel;
class QPushButton;

class cEditorNotificationWidget : public QWidget
{
    Q_OBJECT
public:
    explicit cEditorNotificationWidget(QWidget* parent = nullptr);
    ~cEditorNotificationWidget() override;

    // Keeps the reason and shows it followed by ", reconnecting...".
    void SetReasonText(const QString& text);
    void SetOKButtonVisible(bool visible);

    QString GetDisplayedText() const;
    QLabel* GetTextDisplay() const;
    QPushButton* GetOKButton() const;

public slots:
    // IDLE_STATE: ", failed to reconnect"; CONNECTED_STATE: ", reconnected"; both show the OK
    // button. Other states change nothing. (State numbers of the remote connection manager.)
    // Only the first of them after the reason is told: it is how the reconnection ended, and a
    // connection that ends later (the user disconnects, the unit is lost) did not fail to
    // reconnect.
    void ConnectionStateChanged(int state);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Ui::cEditorNotificationWidget* mUi;
    QString mReasonText;
    bool mOutcomeShown = false;
};
