/*
 * Shows the logger's events in a list with the newest on top, and offers to clear the logs or copy
 * them to a USB key. The page asks once for the historic and the recent events, recognising the
 * answers by its own tag, and then adds live events as they occur. Clearing and copying are only
 * requested here; the logger's signals, delivered through the event loop, later empty the list or
 * close the popup. The number of rows is held to kMaximumRows on every addition.
 */
#include "touchscreen/forms/utility/eventlogform.h"

#include "net/files/filemanager.h"
#include "net/services/baseeventlogger.h"
#include "net/services/fileeventlogger.h"
#include "touchscreen/forms/utility/utilitypageservices.h"
#include "ui/constants/pageconstants.h"
#include "ui/constants/styles.h"
#include "ui/controls/externalcontrollermanagerbase.h"
#include "ui/framework/popupmessage.h"
#include "ui/lists/listboxcontroldriverwrapper.h"
#include "ui/lists/listboxwidget.h"
#include "ui/switches/switchwidget.h"
#include "ui_eventlogform.h"

#include <QLocale>
#include <QPainter>
#include <atomic>

namespace eventlogform {

// Tags of the list requests, one per page made in this run (0 is never used).
UWORD NextRequestTag()
{
    static std::atomic<UWORD> counter { 0 };
    UWORD tag = 0;
    // When the counter wraps round to 0 the loop draws once more and returns 1.
    while (tag == 0)
        tag = ++counter;
    return tag;
}

} // namespace eventlogform

// --- cEventLogListItem

cEventLogListItem::cEventLogListItem(const sTraceEvent& event)
    : mEventText(event.Text())
    , mDayText(QLocale().dayName(event.mTime.date().dayOfWeek(), QLocale::LongFormat))
    , mTimeText(event.mTime.time().toString(QStringLiteral("HH:mm:ss")))
{
}

cEventLogListItem::~cEventLogListItem() = default;

// QRect's two corners are both inside the rectangle. For a row at 0,0 that is 24 pixels high the
// bottom is 23, so this covers x 4 to 73 and y 4 to 15: 70 by 12 pixels.
QRect cEventLogListItem::DayRect(const QRect& row)
{
    return QRect(QPoint(row.left() + 4, row.top() + 4), QPoint(row.left() + 73, row.bottom() - 8));
}

QRect cEventLogListItem::TimeRect(const QRect& row)
{
    // Begins on the last pixel column of the day and is 50 pixels wide; three free columns follow
    // before the event text.
    return QRect(QPoint(row.left() + 73, row.top() + 4), QPoint(row.left() + 122, row.bottom() - 8));
}

// The text runs to 10 pixels short of the row's right edge, wherever the row starts.
QRect cEventLogListItem::EventRect(const QRect& row)
{
    // A 400 pixel row starting at 0 has its right edge at 399, so the text gets x 126 to 389.
    return QRect(QPoint(row.left() + 126, row.top() + 4), QPoint(row.right() - 10, row.bottom() - 8));
}

// Draws strings prepared in the constructor, so a repaint formats nothing. The day name stays in
// the default locale of the moment the row was made.
void cEventLogListItem::Paint(QPainter* painter, const QRect& rowRect)
{
    const QFont& font = FC_ARIAL_8_DEMIBOLD_255_255_255.GetFont();
    painter->setPen(Qt::white);
    painter->setFont(font);
    painter->drawText(DayRect(rowRect), Qt::AlignCenter, mDayText);
    painter->drawText(TimeRect(rowRect), Qt::AlignCenter, mTimeText);
    // On one line, cut where the rectangle ends.
    painter->drawText(EventRect(rowRect), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, mEventText);
}

// --- cEventLogForm

cEventLogForm::cEventLogForm(QWidget* parent, cBaseEventLogger* logger, std::optional<bool> bootFailure)
    : cFormBase(parent)
    , mUi(new Ui_cEventLogForm)
    , mLogger(logger != nullptr ? logger : cBaseEventLogger::Instance())
    , mRequestTag(eventlogform::NextRequestTag())
{
    SetHelpLinks(QStringLiteral("EventLogs"));
    mUi->setupUi(this);
    // Events are added from oldest to newest, each above the last, which leaves the newest on top.
    mUi->mListbox->SetAddAtTop(true);

    // The caller's value wins, but value_or evaluates its argument either way, so the discovery is
    // asked even when a value was given. After a boot failure the list gets no controller driver
    // and the clear button is hidden.
    const bool failed = bootFailure.value_or(DiscoveryReportsBootFailure());
    if (!failed) {
        mListWrapper = new cListboxControlDriverWrapper(mUi->mListbox, "Event Log List",
                                                        cExternalControllerManagerBase::GetInstalled(), 1);
        // The list box owns the wrapper from here on and deletes it with itself.
        mListWrapper->setParent(mUi->mListbox);
    }

    // Queued signals carry copies of their arguments, which needs the event types known to Qt's
    // meta-type system.
    RegisterTraceEventMetaTypes();
    if (mLogger != nullptr) {
        connect(mLogger, &cBaseEventLogger::HistoricEventList, this, &cEventLogForm::EventListSlot, Qt::QueuedConnection);
        connect(mLogger, &cBaseEventLogger::RecentEventList, this, &cEventLogForm::EventListSlot, Qt::QueuedConnection);
        connect(mLogger, &cBaseEventLogger::EventOccurred, this, &cEventLogForm::EventSlot, Qt::QueuedConnection);
        connect(mLogger, &cBaseEventLogger::ErrorEventOccurred, this, &cEventLogForm::EventSlot, Qt::QueuedConnection);
        // Requested after the connections, so an answer given at once is not missed. Being queued,
        // it is handled from the event loop and not inside this constructor. EventListSlot accepts
        // only answers that bring back this tag and both zeros.
        mLogger->RequestHistoricEventList(mRequestTag, 0, 0);
        mLogger->RequestRecentEventList(mRequestTag, 0, 0);
        connect(mLogger, &cBaseEventLogger::EventLogsCleared, this, &cEventLogForm::LogsCleared, Qt::QueuedConnection);
    }

    cFileManager* files = cFileManager::Instance();
    // Takes the present state first, as the hotplug signal only tells of later changes.
    mUi->mCopyToUSBButton->setEnabled(files->IsUSBPresent());
    connect(files, &cFileManager::USBHotplugChanged, this, &cEventLogForm::USBHotplugChanged);
    SetUpButton(mUi->mCopyToUSBButton, tr("Copy Logs To USB Key"));
    connect(mUi->mCopyToUSBButton, &cSwitchWidget::Released, this, &cEventLogForm::CopyLogsToUSBPressed);
    // The cast gives null for a null logger and for other kinds of logger. Only a file logger
    // reports finished copies, and CopyLogsToUSBPressed makes the same test.
    if (auto* fileLogger = qobject_cast<cFileEventLogger*>(mLogger))
        connect(fileLogger, &cFileEventLogger::LogsFinishedCopyingToUSB, this, &cEventLogForm::LogsFinishedCopyingToUSB,
                Qt::QueuedConnection);

    SetUpButton(mUi->mClearLogsButton, tr("Clear Logs"));
    connect(mUi->mClearLogsButton, &cSwitchWidget::Released, this, &cEventLogForm::ClearLogsButtonPressed);
    if (failed)
        mUi->mClearLogsButton->hide();

    mClearPopup = new cPopupMessage(this, tr("Clear Event Logs?"), tr("Permanently delete event logs.\nContinue?"),
                                    BUTTONS_YES_NO, 2, true, true);
}

cEventLogForm::~cEventLogForm()
{
    // The rows go while mUi can still reach the list box. Deleting mUi frees just the struct of
    // pointers; the widgets are children of the page and go with it.
    mUi->mListbox->DeleteAllItems();
    delete mUi;
}

void cEventLogForm::SetUpButton(cSwitchWidget* button, const QString& label)
{
    button->SetStyle(GREY_KEY_STYLE);
    button->SetLabel(label, &FC_SWIS_BLKCN_12_255_255_255, &FC_SWIS_BLKCN_12_0_0_0, &FC_SWIS_BLKCN_12_128_128_128);
}

void cEventLogForm::EventListSlot(QList<sTraceEvent> events, UWORD a, UWORD b, UWORD c)
{
    // Another page's answer: every page hears the logger's answers.
    if (a != mRequestTag || b != 0 || c != 0)
        return;
    // Only the newest rows can stay; the older ones of a long answer are never made.
    const qsizetype first = std::max<qsizetype>(0, events.size() - kMaximumRows);
    // With a limit of 100, an answer of 130 events starts at index 30 and makes rows for 30 to
    // 129. A shorter answer would give a negative start, which is raised to 0.
    for (qsizetype i = first; i < events.size(); ++i)
        mUi->mListbox->AddItem(new cEventLogListItem(events.at(i)));
    // The list may already hold rows from the other answer or from live events, so the total has
    // to be cut as well.
    mUi->mListbox->TrimToCount(kMaximumRows, false);
    mUi->mListbox->UpdateList();
}

// Live events carry no tag: each one is meant for every open page.
void cEventLogForm::EventSlot(sTraceEvent event)
{
    mUi->mListbox->AddItemAndRefresh(new cEventLogListItem(event));
    mUi->mListbox->TrimToCount(kMaximumRows, false);
}

void cEventLogForm::USBHotplugChanged(bool present)
{
    mUi->mCopyToUSBButton->setEnabled(present);
}

void cEventLogForm::ClearLogsButtonPressed()
{
    mClearPopup->Display();
}

void cEventLogForm::ActionPopupResult(cPopupMessage* popup, eMessageResult result)
{
    // Only a positive answer to the clear question counts. The rows stay until the logger reports
    // the logs cleared, so the list is not emptied ahead of the logs.
    if (popup == mClearPopup && result == MESSAGE_RESULT_POSITIVE && mLogger != nullptr)
        mLogger->PermanentlyRemoveAllLogs();
}

// Also runs when the clearing was requested elsewhere, since it follows the logger's signal and
// not this page's popup.
void cEventLogForm::LogsCleared()
{
    mUi->mListbox->DeleteAllItems();
}

void cEventLogForm::CopyLogsToUSBPressed()
{
    auto* fileLogger = qobject_cast<cFileEventLogger*>(mLogger);
    if (fileLogger == nullptr)
        return;
    // Made at the first copy and reused afterwards. It has no buttons, so closing it is left to
    // LogsFinishedCopyingToUSB.
    if (mCopyPopup == nullptr)
        mCopyPopup = new cPopupMessage(this, tr("Copying"), tr("Please wait..."), BUTTONS_NONE, 1, true, true);
    // Shown before the request, so the finish signal cannot find it still closed.
    mCopyPopup->Display();
    fileLogger->RequestCopyLogsToUSB();
}

void cEventLogForm::LogsFinishedCopyingToUSB()
{
    // Null when this page has never started a copy: the signal comes from the logger, which other
    // pages can share.
    if (mCopyPopup != nullptr)
        mCopyPopup->Close();
}
