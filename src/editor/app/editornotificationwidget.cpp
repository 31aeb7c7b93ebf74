/*
 * Shows one label over a painted dark gradient, its text built from a stored reason and a suffix
 * that follows the connection state. SetReasonText opens a round, and the first idle or connected
 * state passed to ConnectionStateChanged closes it until the next reason is set.
 */
#include "editor/app/editornotificationwidget.h"

#include "editor/app/connectionstates.h"
#include "ui_editornotificationwidget.h"

#include <QLinearGradient>
#include <QPainter>

cEditorNotificationWidget::cEditorNotificationWidget(QWidget* parent)
    : QWidget(parent)
    , mUi(new Ui::cEditorNotificationWidget)
{
    mUi->setupUi(this);
    // The shared style "Swis721 BlkCn BT" 12 point in white.
    mUi->mTextDisplay->setFont(QFont(QStringLiteral("Swis721 BlkCn BT"), 12));
    QPalette palette = mUi->mTextDisplay->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    mUi->mTextDisplay->setPalette(palette);
    connect(mUi->mOKButton, &QPushButton::clicked, this, &QWidget::hide);
}

cEditorNotificationWidget::~cEditorNotificationWidget()
{
    // Frees only the struct of pointers; the widgets it points to are children and go with the
    // QWidget base.
    delete mUi;
}

void cEditorNotificationWidget::SetReasonText(const QString& text)
{
    mReasonText = text;
    // Lets the next outcome through again; the OK button stays as it was, since SetOKButtonVisible
    // controls it separately.
    mOutcomeShown = false;
    mUi->mTextDisplay->setText(mReasonText + QStringLiteral(", reconnecting..."));
}

void cEditorNotificationWidget::SetOKButtonVisible(bool visible)
{
    mUi->mOKButton->setVisible(visible);
}

QString cEditorNotificationWidget::GetDisplayedText() const
{
    return mUi->mTextDisplay->text();
}

QLabel* cEditorNotificationWidget::GetTextDisplay() const
{
    return mUi->mTextDisplay;
}

QPushButton* cEditorNotificationWidget::GetOKButton() const
{
    return mUi->mOKButton;
}

void cEditorNotificationWidget::ConnectionStateChanged(int state)
{
    if (mOutcomeShown)
        return;
    if (state == kConnectionIdleState)
        mUi->mTextDisplay->setText(mReasonText + QStringLiteral(", failed to reconnect"));
    else if (state == kConnectionConnectedState)
        mUi->mTextDisplay->setText(mReasonText + QStringLiteral(", reconnected"));
    else
        return;
    // Reached only for an outcome: states in between return above, so they leave the round open.
    mOutcomeShown = true;
    mUi->mOKButton->setVisible(true);
}

void cEditorNotificationWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    QLinearGradient gradient(0, 0, 0, 1);
    // Makes 0 to 1 span the filled rectangle's height at any window size; in plain coordinates the
    // blend would end after one pixel.
    gradient.setCoordinateMode(QGradient::ObjectBoundingMode);
    gradient.setColorAt(0, QColor(65, 65, 65));
    gradient.setColorAt(1, QColor(22, 22, 22));
    painter.fillRect(rect(), gradient);
}
