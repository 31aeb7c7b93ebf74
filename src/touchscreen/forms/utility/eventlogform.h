// The event log page ("Diagnostics" of the Setup page and of the boot-failure page): the event log
// as a list, newest event on top, at most 1,000 rows, kept up to date while the page exists; a copy
// of the log files to a USB key; and, after a confirmation, the deletion of the whole log (rows go
// only when the logger reports the log cleared).
//
// The page asks the logger for its historic and then its recent events once, when it is made, and
// tags both requests with a number of its own: the logger hands the tags back with the answer, so
// each page takes only the answers to its own requests. With a boot failure the page offers no
// "Clear Logs" button and the list is not bound to the console's rotary.
//
// The logger's answers arrive queued from its thread. GUI thread only.
#pragma once

#include "net/core/vxtypes.h"
#include "net/services/traceevent.h"
#include "ui/framework/formbase.h"
#include "ui/lists/abstractlistitem.h"

#include <QList>
#include <QString>
#include <optional>

class Ui_cEventLogForm;
class cBaseEventLogger;
class cListboxControlDriverWrapper;
class cPopupMessage;

// One row: the weekday's long name, the time "HH:mm:ss" and the text, made once.
class cEventLogListItem : public cAbstractListItem
{
    Q_OBJECT

public:
    explicit cEventLogListItem(const sTraceEvent& event);
    ~cEventLogListItem() override;

    QString GetDescription() const override { return mEventText; }
    void Paint(QPainter* painter, const QRect& rowRect) override;

    const QString& GetDayText() const { return mDayText; }
    const QString& GetTimeText() const { return mTimeText; }
    // Where the three texts go in a row.
    static QRect DayRect(const QRect& row);
    static QRect TimeRect(const QRect& row);
    static QRect EventRect(const QRect& row);

private:
    QString mEventText;
    QString mDayText;
    QString mTimeText;
};

class cEventLogForm : public cFormBase
{
    Q_OBJECT

public:
    static constexpr int kMaximumRows = 1000;

    // `logger` null takes the running logger; without one the page shows an empty list.
    // `bootFailure` says whether the page is made for a failed start; without it the discovery
    // object's boot-failure code tells.
    explicit cEventLogForm(QWidget* parent = nullptr, cBaseEventLogger* logger = nullptr,
                           std::optional<bool> bootFailure = std::nullopt);
    ~cEventLogForm() override;

    void ActionPopupResult(cPopupMessage* popup, eMessageResult result) override;

    // The first of the three tags of this page's list requests.
    UWORD GetRequestTag() const { return mRequestTag; }
    // For the tests and the screenshots.
    const Ui_cEventLogForm* GetLayout() const { return mUi; }
    cListboxControlDriverWrapper* GetListWrapper() const { return mListWrapper; }
    cPopupMessage* GetClearPopup() const { return mClearPopup; }
    cPopupMessage* GetCopyPopup() const { return mCopyPopup; }

public slots:
    void EventSlot(sTraceEvent event);
    void USBHotplugChanged(bool present);
    void ClearLogsButtonPressed();
    void CopyLogsToUSBPressed();
    void LogsFinishedCopyingToUSB();
    void EventListSlot(QList<sTraceEvent> events, UWORD a, UWORD b, UWORD c);
    void LogsCleared();

private:
    void SetUpButton(class cSwitchWidget* button, const QString& label);

    Ui_cEventLogForm* mUi = nullptr;
    cBaseEventLogger* mLogger = nullptr;
    cListboxControlDriverWrapper* mListWrapper = nullptr;
    cPopupMessage* mClearPopup = nullptr;
    cPopupMessage* mCopyPopup = nullptr;
    UWORD mRequestTag = 0;
};
