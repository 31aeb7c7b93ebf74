// The event log page against a logger that is not started (its answers are emitted by the test):
// the 1,000 newest rows newest on top, live events, answers to another page's requests, clearing
// only on the logger's word, the boot-failure form and the texts of a row.
#include "net/services/baseeventlogger.h"
#include "support/artworkfonts.h"
#include "support/nettesthelpers.h"
#include "support/temporarydatatree.h"
#include "support/testregistry.h"
#include "touchscreen/forms/utility/eventlogform.h"
#include "ui/constants/styles.h"
#include "ui/framework/formholder.h"
#include "ui/framework/popupmessage.h"
#include "ui/lists/listboxwidget.h"
#include "ui/switches/switchwidget.h"
#include "ui_eventlogform.h"

#include <QLocale>
#include <QPainter>
#include <QTest>

namespace tst_eventlogform {

QList<sTraceEvent> Events(int count, const QString& prefix)
{
    QList<sTraceEvent> events;
    const QDateTime start(QDate(2026, 3, 3), QTime(8, 0, 0));
    for (int i = 0; i < count; ++i) {
        sTraceEvent event;
        event.mTime = start.addSecs(i);
        event.SetText(QStringLiteral("%1 %2").arg(prefix).arg(i));
        events.append(event);
    }
    return events;
}

QStringList Rows(const cEventLogForm& page)
{
    QStringList rows;
    for (cAbstractListItem* item : page.GetLayout()->mListbox->GetItems())
        rows << item->GetDescription();
    return rows;
}

struct sPage
{
    explicit sPage(std::optional<bool> bootFailure = false)
        : mPage(new cEventLogForm(nullptr, &mLogger, bootFailure))
        , mHolder(nullptr, mPage)
    {
        mHolder.resize(800, 600);
        mHolder.ActivateForm();
    }
    void Answer(const QList<sTraceEvent>& events, UWORD tag)
    {
        emit mLogger.HistoricEventList(events, tag, 0, 0);
        QCoreApplication::processEvents();
    }

    vxtest::cTemporaryDataTree mTree;
    vxtest::cTestRuntime mRuntime;
    cBaseEventLogger mLogger; // not started: its answers come from the test
    cEventLogForm* mPage;
    cFormHolder mHolder;
};

class tst_EventLogForm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        vxtest::LoadArtworkFonts();
        RegisterTraceEventMetaTypes();
    }

    void KeepsTheNewestThousand()
    {
        sPage page;
        QCOMPARE(page.mPage->GetFirstHelpLink(), QStringLiteral("EventLogs"));
        page.Answer({}, page.mPage->GetRequestTag());
        QVERIFY(Rows(*page.mPage).isEmpty());
        page.Answer(Events(2500, QStringLiteral("historic")), page.mPage->GetRequestTag());
        QStringList rows = Rows(*page.mPage);
        QCOMPARE(rows.size(), 1000);
        QCOMPARE(rows.first(), QStringLiteral("historic 2499"));
        QCOMPARE(rows.last(), QStringLiteral("historic 1500"));
        // A live event goes on top and the bottom row goes.
        emit page.mLogger.ErrorEventOccurred(Events(1, QStringLiteral("live")).first());
        QCoreApplication::processEvents();
        rows = Rows(*page.mPage);
        QCOMPARE(rows.size(), 1000);
        QCOMPARE(rows.first(), QStringLiteral("live 0"));
        QCOMPARE(rows.last(), QStringLiteral("historic 1501"));
    }

    // Each page takes only the answers to its own requests.
    void AnswersToAnotherPageAreIgnored()
    {
        sPage page;
        cEventLogForm second(nullptr, &page.mLogger, false);
        QVERIFY(second.GetRequestTag() != page.mPage->GetRequestTag());
        page.Answer(Events(3, QStringLiteral("first")), page.mPage->GetRequestTag());
        page.Answer(Events(2, QStringLiteral("second")), second.GetRequestTag());
        QCOMPARE(Rows(*page.mPage), (QStringList { "first 2", "first 1", "first 0" }));
        QCOMPARE(Rows(second), (QStringList { "second 1", "second 0" }));
    }

    void ClearsOnlyWhenTheLoggerHasCleared()
    {
        sPage page;
        page.Answer(Events(5, QStringLiteral("event")), page.mPage->GetRequestTag());
        emit page.mPage->GetLayout()->mClearLogsButton->Released();
        cPopupMessage* popup = page.mPage->GetClearPopup();
        QVERIFY(popup->IsDisplayed());
        page.mPage->ActionPopupResult(popup, MESSAGE_RESULT_NEGATIVE);
        page.mPage->ActionPopupResult(popup, MESSAGE_RESULT_POSITIVE);
        QCOMPARE(Rows(*page.mPage).size(), 5);
        emit page.mLogger.EventLogsCleared();
        QCoreApplication::processEvents();
        QVERIFY(Rows(*page.mPage).isEmpty());
    }

    void BootFailure()
    {
        sPage page(true);
        QVERIFY(page.mPage->GetLayout()->mClearLogsButton->isHidden());
        QVERIFY(page.mPage->GetListWrapper() == nullptr);
        const cEventLogForm running(nullptr, &page.mLogger, false);
        QVERIFY(!running.GetLayout()->mClearLogsButton->isHidden());
        QVERIFY(running.GetListWrapper() != nullptr);
    }

    void RowTexts()
    {
        sTraceEvent event;
        event.mTime = QDateTime(QDate(2026, 12, 15), QTime(9, 5, 3));
        event.SetText("Desk started");
        QCOMPARE(event.mTime.date().dayOfWeek(), 2); // a Tuesday
        const cEventLogListItem row(event);
        QCOMPARE(row.GetDayText(), QLocale().dayName(2, QLocale::LongFormat));
        QCOMPARE(row.GetTimeText(), QStringLiteral("09:05:03"));
        QCOMPARE(row.GetDescription(), QStringLiteral("Desk started"));
        // The text ends 10 pixels short of the row's right edge wherever the row starts.
        const QRect rowRect(QPoint(20, 40), QPoint(700, 70));
        QCOMPARE(cEventLogListItem::EventRect(rowRect).right(), 690);
        QCOMPARE(cEventLogListItem::EventRect(rowRect).left(), 146);
        QCOMPARE(cEventLogListItem::DayRect(rowRect), QRect(QPoint(24, 44), QPoint(93, 62)));
    }

    // A row draws its event on one line from the text's left edge, cut where its rectangle ends:
    // neither broken onto a second line nor shortened by an ellipsis; a short event is drawn whole.
    void EventTextStaysOnOneLine_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("short") << QStringLiteral("System Started");
        QTest::newRow("long") << QStringLiteral("ERROR: Links given up, object not found: \"Control Surface TFT Rotary\" -> "
                                                "\"Control Surface TFT LED\" (src/net/core/systembuilder.cpp:50) and more "
                                                "words than one line of the row can hold")
                                     + QStringLiteral(", and again").repeated(20);
    }
    void EventTextStaysOnOneLine()
    {
        QFETCH(QString, text);
        cEventLogForm page(nullptr, nullptr, false);
        const int pitch = page.GetLayout()->mListbox->GetRowPitch();
        QVERIFY(pitch > 0);
        const QRect rowRect(0, 0, 760, pitch);
        const QRect eventRect = cEventLogListItem::EventRect(rowRect);
        const QFont& font = FC_ARIAL_8_DEMIBOLD_255_255_255.GetFont();
        sTraceEvent event;
        event.mTime = QDateTime(QDate(2026, 12, 15), QTime(9, 5, 3));
        event.SetText(text.toLatin1().constData());
        cEventLogListItem row(event);
        QImage drawn(rowRect.size(), QImage::Format_ARGB32);
        drawn.fill(Qt::black);
        {
            QPainter painter(&drawn);
            row.Paint(&painter, rowRect);
        }
        // The same text on one line of a row wide enough for it, without any cut.
        const int wide = std::max(rowRect.width(), QFontMetrics(font).horizontalAdvance(text) + eventRect.left() + 20);
        QImage whole(wide, rowRect.height(), QImage::Format_ARGB32);
        whole.fill(Qt::black);
        {
            QPainter painter(&whole);
            painter.setPen(Qt::white);
            painter.setFont(font);
            painter.drawText(QRect(eventRect.topLeft(), QSize(wide, eventRect.height())), Qt::AlignLeft | Qt::AlignVCenter,
                             text);
        }
        QCOMPARE(drawn.copy(eventRect), whole.copy(eventRect));
        // Nothing of it past the rectangle's right edge.
        for (int y = 0; y < rowRect.height(); ++y)
            for (int x = eventRect.right() + 1; x < rowRect.width(); ++x)
                QVERIFY2(drawn.pixel(x, y) == qRgb(0, 0, 0), qPrintable(QStringLiteral("ink at %1,%2").arg(x).arg(y)));
    }

    void CopyButtonFollowsTheUSBKey()
    {
        sPage page;
        QVERIFY(!page.mPage->GetLayout()->mCopyToUSBButton->isEnabled());
        page.mPage->USBHotplugChanged(true);
        QVERIFY(page.mPage->GetLayout()->mCopyToUSBButton->isEnabled());
        // A finished copy reaching a page that never copied changes nothing.
        page.mPage->LogsFinishedCopyingToUSB();
        QVERIFY(page.mPage->GetCopyPopup() == nullptr);
    }
};

VX_TEST_CLASS(tst_EventLogForm)

} // namespace tst_eventlogform

#include "tst_eventlogform.moc"
