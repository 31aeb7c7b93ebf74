/*
 * Builds a message popup from a title, text, icon and button table, and delivers its answer.
 * LayOut creates the child widgets and computes the geometry, at construction and again when
 * SetMessage changes the text; Display and Close then place and remove the popup on the layer
 * chosen at construction. A button release reaches Report, which emits PopupResult and then closes
 * a popup that has result buttons. The background picture is made when painting needs it and
 * dropped on hide.
 */
#include "ui/framework/popupmessage.h"

#include "ui/constants/palette.h"
#include "ui/constants/styles.h"
#include "ui/constants/switchstyle.h"
#include "ui/controls/textdisplay.h"
#include "ui/framework/formbase.h"
#include "ui/images/iconimages.h"
#include "ui/images/imagemanager.h"
#include "ui/switches/switchwidget.h"
#include "ui/widgets/styledpanel.h"
#include "ui/utility/drawingutility.h"

#include <QCoreApplication>
#include <QPainter>

namespace {

constexpr int kMessageLayer = 6;

// A number outside 0 to 4 gives a null image, which the callers take as no icon: no width is
// reserved and nothing is drawn.
QImage IconImage(int icon)
{
    const cIconImages& icons = cImageManager::Instance()->GetIconImages();
    switch (icon) {
    case 0:
        return icons.GetWarning44x44();
    case 1:
        return icons.GetInformation44x44();
    case 2:
        return icons.GetQuestion44x44();
    case 3:
        return icons.GetError44x44();
    case 4:
        return icons.GetShutDown44x44();
    default:
        return QImage();
    }
}

// Each line as it is, or broken where it is wider than cPopupMessage::kMaxLineWidth: at spaces, and
// a word too long for a line after one of its "/" (or, with none there, where it must).
QStringList FitLines(const QStringList& lines)
{
    // One label without a parent does all the measuring. It has the font of the message lines, and
    // the 20 added below is the margin LayOut adds, so both judge a line's width alike.
    cTextDisplay measure(QString(), &FC_SWIS_BLKCN_13_255_255_255, nullptr);
    const auto fits = [&measure](const QString& text) {
        measure.SetText(text);
        return measure.sizeHint().width() + 20 <= cPopupMessage::kMaxLineWidth;
    };
    QStringList fitted;
    for (const QString& line : lines) {
        if (fits(line)) {
            fitted << line;
            continue;
        }
        // The pieces a line may end after; a piece that goes on a word has no space before it.
        struct sPiece
        {
            QString mText;
            bool mSpaceBefore = true;
        };
        QList<sPiece> pieces;
        // Runs of spaces shrink to one in a line that has to be broken; a line that fits was kept
        // as it is.
        for (const QString& word : line.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            bool first = true;
            QString part;
            // Only the first part of a word is marked as having a space before it. "ab/cd ef"
            // gives "ab/", "cd" and "ef"; rejoined they read the same, and a break after "ab/"
            // leaves "cd ef" for the next line.
            const auto add = [&](const QString& text) {
                pieces.append({ text, first });
                first = false;
            };
            for (qsizetype at = 0; at < word.size(); ++at) {
                part += word.at(at);
                const bool end = at + 1 == word.size() || word.at(at) == QLatin1Char('/');
                if (!fits(part)) {
                    // Even one segment is too long: cut it where it stops fitting.
                    part.chop(1);
                    add(part);
                    // The character that did not fit starts the next part, so none is lost.
                    part = word.at(at);
                }
                if (end) {
                    add(part);
                    part.clear();
                }
            }
        }
        QString current;
        for (const sPiece& piece : pieces) {
            const QString joined = current + (piece.mSpaceBefore && !current.isEmpty() ? QStringLiteral(" ") : QString())
                + piece.mText;
            // The first piece of a line is taken without measuring, as it was already cut to fit;
            // this also avoids putting out an empty line before it.
            if (current.isEmpty() || fits(joined)) {
                current = joined;
            } else {
                fitted << current;
                current = piece.mText;
            }
        }
        // The last line is still open when the loop ends. A line of nothing but spaces has no
        // pieces and becomes one empty line, so it keeps its row.
        fitted << current;
    }
    return fitted;
}

// Raises the table's width to one of four key widths: 79 gives 84, 80 gives 110, 106 gives 140,
// and everything above 135 gives 180.
int ButtonWidthClass(int definitionWidth)
{
    if (definitionWidth <= 79)
        return 84;
    if (definitionWidth <= 105)
        return 110;
    if (definitionWidth <= 135)
        return 140;
    return 180;
}

} // namespace

cPopupMessage::cPopupMessage(cFormBase* form, const QString& title, const QString& message,
                             const sPopupButtonDef* buttons, int icon, bool localLayer, bool modal, QObject* receiver)
    : QWidget(form)
    , mForm(form)
    , mLocalLayer(localLayer)
    , mModal(modal)
{
    setObjectName(title);
    hide();
    // Without result buttons no receiver is connected, and Report does not close the popup.
    mHasResultButtons = buttons != nullptr && CountPopupButtons(buttons) > 0;
    LayOut(title, message, buttons, icon);
    // While shown the popup is a child of the layer, not of its page: when the page goes, the
    // popup goes too (while it is still the page's child, the page takes it first).
    if (form != nullptr)
        connect(form, &QObject::destroyed, this, &QObject::deleteLater);
    // A given receiver replaces the form rather than joining it. The connection is by name, so any
    // QObject with a matching PopupResult slot will do.
    QObject* target = receiver != nullptr ? receiver : form;
    if (mHasResultButtons && target != nullptr)
        connect(this, SIGNAL(PopupResult(cPopupMessage*,eMessageResult)), target,
                SLOT(PopupResult(cPopupMessage*,eMessageResult)));
}

cPopupMessage::~cPopupMessage() = default;

void cPopupMessage::SetMessage(const QString& message)
{
    // While the popup is displayed a new text is ignored, not kept for later, so it has to be set
    // before Display.
    if (mDisplayed || message == mMessage)
        return;
    // LayOut makes the title, lines and buttons anew, so the old ones must go first or both sets
    // would show. findChildren returns a list of its own, which the deletions do not disturb.
    for (QWidget* child : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        delete child;
    mBackground = QPixmap();
    LayOut(mTitle, message, mButtons, mIcon);
}

void cPopupMessage::LayOut(const QString& title, const QString& message, const sPopupButtonDef* buttons, int icon)
{
    auto* titleLabel = new cTextDisplay(title, &FC_SWIS_BLKCN_14_255_255_255, this);
    titleLabel->setObjectName(QStringLiteral("Title Label"));
    titleLabel->move(8, 8);
    int textWidth = titleLabel->sizeHint().width() + 16;

    // The icon is drawn 20 pixels from the right edge, so its width plus 20 is reserved beside the
    // title: an icon 44 wide adds 64.
    const QImage iconImage = IconImage(icon);
    if (!iconImage.isNull())
        textWidth += iconImage.width() + 20;

    mTitle = title;
    // Only the pointer is kept and SetMessage reads the table again, so the table must outlive the
    // popup.
    mButtons = buttons;
    mMessage = message;
    QStringList lines = message.split(QLatin1Char('\n'));
    QList<cTextDisplay*> lineLabels;
    const int titleWidth = textWidth;
    for (int pass = 0; pass < 2; ++pass) {
        for (qsizetype i = 0; i < lines.size(); ++i) {
            auto* line = new cTextDisplay(lines[i], &FC_SWIS_BLKCN_13_255_255_255, this);
            line->setObjectName(QStringLiteral("Message Label Line %1").arg(i + 1));
            textWidth = std::max(textWidth, line->sizeHint().width() + 20);
            lineLabels.append(line);
        }
        if (textWidth <= kMaxLineWidth || pass == 1)
            break;
        // A line wider than the screen takes: laid out again, broken.
        qDeleteAll(lineLabels);
        lineLabels.clear();
        // Back to the width of title and icon; std::max only grows the value, so the width of the
        // unbroken lines would otherwise remain.
        textWidth = titleWidth;
        lines = FitLines(lines);
    }

    QList<cSwitchWidget*> buttonWidgets;
    int rowWidth = 10;
    int buttonsWidth = 0;
    // A null table means a popup without buttons.
    const int buttonCount = buttons != nullptr ? CountPopupButtons(buttons) : 0;
    for (int i = 0; i < buttonCount; ++i) {
        const sPopupButtonDef& definition = buttons[i];
        const int width = ButtonWidthClass(definition.mWidth);
        const QString label = QCoreApplication::translate("Button Labels", definition.mLabel.toUtf8().constData());
        auto* button = new cSwitchWidget(this);
        // The object name uses the untranslated label, so it stays the same in every language.
        button->setObjectName(definition.mLabel + QStringLiteral(" Button"));
        button->SetStyle(GREY_KEY_STYLE);
        button->SetLabel(label, &FC_SWIS_BLKCN_12_255_255_255, &FC_SWIS_BLKCN_12_0_0_0, &FC_SWIS_BLKCN_12_128_128_128);
        button->setFixedSize(width, 30);
        switch (definition.mResult) {
        case MESSAGE_RESULT_POSITIVE:
            connect(button, &cSwitchWidget::Released, this, &cPopupMessage::ReportPositiveAction);
            break;
        case MESSAGE_RESULT_NEGATIVE:
            connect(button, &cSwitchWidget::Released, this, &cPopupMessage::ReportNegativeAction);
            break;
        case MESSAGE_RESULT_NO_ACTION:
            connect(button, &cSwitchWidget::Released, this, &cPopupMessage::ReportNoAction);
            break;
        case MESSAGE_RESULT_CUSTOM:
            connect(button, &cSwitchWidget::Released, this, &cPopupMessage::ReportCustomAction);
            break;
        }
        rowWidth += width + 10;
        buttonsWidth += width;
        buttonWidgets.append(button);
    }

    // At least 300 wide, and even so that the popup centres exactly: 341 becomes 342 and x = 400 -
    // 171 = 229.
    int width = std::max(rowWidth, textWidth);
    if (width < 300)
        width = 300;
    else if (width % 2 != 0)
        width += 1;

    const int lineCount = static_cast<int>(lineLabels.size());
    int height = 200;
    int centre = 100;
    // Rows are 24 high. Four lines (96) keep the height of 200; five (120) make it 220, which
    // leaves 50 pixels above and below the text.
    if (lineCount * 24 > 100) {
        height = lineCount * 24 + 100;
        centre = height / 2;
    }
    // Centres the block of rows. With an odd count the middle row straddles the centre: three
    // lines start at 100 - 24 - 12 = 64 and end at 136. With an even count the centre falls
    // between two rows: two lines start at 76 and end at 124.
    int y = lineCount % 2 != 0 ? centre - ((lineCount - 1) / 2) * 24 - 12 : centre - (lineCount / 2) * 24;
    for (cTextDisplay* line : lineLabels) {
        line->move(width / 2 - line->sizeHint().width() / 2, y);
        y += 24;
    }

    if (!buttonWidgets.isEmpty()) {
        // Spreads the free width evenly around the buttons. Two keys of 84 in a width of 300 give
        // a gap of (300 - 168) / 3 = 44 and stand at x = 44 and x = 172.
        const int gap = (width - buttonsWidth) / (static_cast<int>(buttonWidgets.size()) + 1);
        int x = gap;
        for (cSwitchWidget* button : buttonWidgets) {
            // A button is 30 high, so 10 pixels remain below it.
            button->move(x, height - 40);
            x += button->width() + gap;
        }
    }

    mGeometry = QRect(400 - width / 2, 300 - height / 2, width, height);
    resize(width, height);
    mIcon = icon;
}

void cPopupMessage::RenderBackground()
{
    const int width = this->width();
    const int height = this->height();
    // The panel in its default look.
    QPixmap panelPixmap(width, height);
    panelPixmap.fill(Qt::transparent);
    {
        cStyledPanel panel;
        panel.setFixedSize(width, height);
        // Empty render flags leave out the window background, so whatever the panel does not paint
        // itself stays transparent in the pixmap.
        panel.render(&panelPixmap, QPoint(), QRegion(), QWidget::RenderFlags());
    }
    mBackground = QPixmap(width, height);
    mBackground.fill(COLOUR_0_0_0_A0);
    QPainter painter(&mBackground);
    cDrawingUtility::SetHighQualityRenderHints(&painter);
    painter.drawPixmap(0, 0, panelPixmap);
    const QImage iconImage = IconImage(mIcon);
    if (!iconImage.isNull())
        painter.drawImage(width - 20 - iconImage.width(), 10, iconImage);
}

void cPopupMessage::paintEvent(QPaintEvent*)
{
    // The picture is missing after a hide and has the wrong size after a resize; otherwise the
    // stored one is reused.
    if (mBackground.isNull() || mBackground.size() != size())
        RenderBackground();
    if (mBackground.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, mBackground);
}

void cPopupMessage::hideEvent(QHideEvent* event)
{
    // Most popups are made with their page and shown seldom: the picture lives only while shown.
    mBackground = QPixmap();
    QWidget::hideEvent(event);
}

void cPopupMessage::Display()
{
    if (mForm == nullptr)
        return;
    // The layer choice is not changed by Display or Close, so Close looks on the layer where
    // Display put the popup.
    if (mLocalLayer)
        mForm->AddToLocalLayer(this, mGeometry, eUILayer(kMessageLayer), mModal);
    else
        mForm->AddToGlobalLayer(this, mGeometry, eUILayer(kMessageLayer), mModal);
    mDisplayed = true;
}

void cPopupMessage::Close()
{
    if (mForm == nullptr)
        return;
    if (mLocalLayer)
        mForm->RemoveFromLocalLayer(this);
    else
        mForm->RemoveFromGlobalLayer(this);
    mDisplayed = false;
}

void cPopupMessage::Report(eMessageResult result)
{
    // A late answer (a button of a popup already closed) is dropped. A popup without a form is
    // placed and taken away by its owner, never through Display and Close: its answers always go out.
    if (mHasResultButtons && mForm != nullptr && !mDisplayed)
        return;
    // The answer goes out while the popup is still displayed, and Close follows. A directly
    // connected receiver must not delete the popup outright, since its members are used after the
    // emit.
    emit PopupResult(this, result);
    if (mHasResultButtons)
        Close();
}

void cPopupMessage::ReportPositiveAction()
{
    Report(MESSAGE_RESULT_POSITIVE);
}

void cPopupMessage::ReportNegativeAction()
{
    Report(MESSAGE_RESULT_NEGATIVE);
}

void cPopupMessage::ReportNoAction()
{
    Report(MESSAGE_RESULT_NO_ACTION);
}

void cPopupMessage::ReportCustomAction()
{
    Report(MESSAGE_RESULT_CUSTOM);
}

void cPopupMessage::ExternalCloseRequest(QPoint point)
{
    // A touch outside is reported as an answer, so the receiver hears of it instead of the popup
    // just vanishing.
    if (mAllowExternalClose && !mGeometry.contains(point))
        ReportNoAction();
}
