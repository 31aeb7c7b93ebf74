// The date and time page over a fixed clock: what it shows, when its buttons are enabled, that
// both buttons only read the clock again, the ends of the time edits (moved as the touch-screen
// rotary moves them, by deltas) and the earliest date.
#include "net/core/continuouscontroller.h"
#include "net/core/netobject.h"
#include "net/core/registryrouter.h"
#include "support/artworkfonts.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"
#include "touchscreen/forms/utility/datetimeform.h"
#include "ui/controls/usercontroldriverwrapper.h"
#include "ui/controls/valuewidget.h"
#include "ui/framework/formholder.h"
#include "ui/switches/calendarwidget.h"
#include "ui/switches/switchwidget.h"
#include "ui_datetimeform.h"

#include <QCoreApplication>
#include <QTest>
#include <memory>

namespace tst_datetimeform {

// Each test builds its own sPage: a date and time page in a holder, whose clock is simply mNow. A
// test changes the page through the rotary, the hour wrapper or the date edit, lets Deliver()
// carry posted messages through, then reads back Time() and Buttons(). Assigning mNow changes only
// what the page's next reading of the clock returns.
struct sPage
{
    explicit sPage(QDateTime now)
        : mNow(now)
    {
        // The clock captures this and reads mNow at every call, so a test can move the time later.
        // The sPage therefore has to stay at the address where it was built.
        mPage = new cDateTimeForm(nullptr, [this] { return mNow; });
        mHolder = std::make_unique<cFormHolder>(nullptr, mPage);
        mHolder->resize(800, 600);
        mHolder->ActivateForm();
        Deliver();
    }
    void Deliver()
    {
        // Handling a message can post another one or queue a Qt event, so one pass may not be
        // enough. A chain of more than three such steps would need more rounds here.
        for (int round = 0; round < 3; ++round) {
            mRuntime.Drain();
            mRuntime.TickPass();
            QCoreApplication::processEvents();
        }
    }
    const Ui_cDateTimeForm* Ui() const { return mPage->GetLayout(); }
    QList<bool> Buttons() const { return { Ui()->mApplyButton->isEnabled(), Ui()->mResetButton->isEnabled() }; }
    // Order is hour, minute, second; the edit column of EditsStopAtTheirEnds indexes this list.
    // Trimming keeps padding blanks out of the comparisons.
    QStringList Time() const
    {
        return { mPage->GetHourWidget()->GetText().trimmed(), mPage->GetMinuteWidget()->GetText().trimmed(),
                 mPage->GetSecondWidget()->GetText().trimmed() };
    }
    // Turns the rotary on the edit's driver by `counts`.
    void Turn(const char* driverName, int counts)
    {
        cNetObject* driver = GetRegistryRouter()->FindObject(driverName);
        // On failure QVERIFY returns from Turn() only: the test is marked failed, but its
        // remaining lines still run.
        QVERIFY(driver != nullptr);
        // The signed count travels as 16 bits, high byte first. A turn of -2000 becomes 0xF830 and
        // is sent as 0xF8, 0x30; counts have to fit a signed 16-bit value.
        const auto value = static_cast<UWORD>(static_cast<SWORD>(counts));
        mRuntime.Post(vxtest::MakeMessage(driver->GetHandle(), M_CONTINUOUS_CONTROLLER_DELTA,
                                          { UBYTE(value >> 8), UBYTE(value & 0xFF) }));
        Deliver();
    }
    // Posts the hour itself, not a delta as Turn() does, so the result doesn't depend on the hour
    // shown before.
    void SetHour(UWORD hour)
    {
        mPage->GetHourWrapper()->PostContinuousControllerValue(hour);
        Deliver();
    }

    // Declared first so that it is destroyed last: the holder goes while the runtime still exists.
    vxtest::cTestRuntime mRuntime;
    QDateTime mNow;
    cDateTimeForm* mPage = nullptr;
    std::unique_ptr<cFormHolder> mHolder;
};

// Every part of the time is below ten, so the tests also see the leading zeros: 09, 05, 03.
const QDateTime kMorning(QDate(2026, 3, 14), QTime(9, 5, 3));

class tst_DateTimeForm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { vxtest::LoadArtworkFonts(); }

    void ShowsTheClockUnchanged()
    {
        sPage page(kMorning);
        QCOMPARE(page.Ui()->mDateEdit->GetSelectedDate(), kMorning.date());
        QCOMPARE(page.Time(), QStringList({ "09", "05", "03" }));
        QCOMPARE(page.Buttons(), QList<bool>({ false, false }));
        QCOMPARE(page.mPage->GetFirstHelpLink(), QStringLiteral("DateAndTime"));
    }

    void EditingEnablesAndUneditingDisables()
    {
        sPage page(kMorning);
        page.SetHour(10);
        QCOMPARE(page.Time().first(), QStringLiteral("10"));
        QCOMPARE(page.Buttons(), QList<bool>({ true, true }));
        // The buttons follow the difference from the loaded clock, not whether an edit was
        // touched: 9 to 10 enables them, back to 9 disables them.
        page.SetHour(9);
        QCOMPARE(page.Buttons(), QList<bool>({ false, false }));
        // The hour is back at 9 here, so the date alone has to enable both buttons. No Deliver()
        // is needed, as the page reacts within the call.
        page.Ui()->mDateEdit->SetSelectedDate(kMorning.date().addDays(-3));
        QCOMPARE(page.Buttons(), QList<bool>({ true, true }));
    }

    void ApplyAndCancelOnlyReload_data()
    {
        QTest::addColumn<bool>("apply");
        QTest::newRow("Apply") << true;
        QTest::newRow("Cancel") << false;
    }

    void ApplyAndCancelOnlyReload()
    {
        QFETCH(bool, apply);
        sPage page(kMorning);
        page.SetHour(17);
        page.Ui()->mDateEdit->SetSelectedDate(QDate(2025, 1, 2));
        // One minute later than the loaded time. A page that merely put back its first reading
        // would show 09:05:03, while a new reading gives 09:06:03.
        page.mNow = kMorning.addSecs(60);
        emit(apply ? page.Ui()->mApplyButton : page.Ui()->mResetButton)->Released();
        page.Deliver();
        QCOMPARE(page.Time(), QStringList({ "09", "06", "03" }));
        QCOMPARE(page.Ui()->mDateEdit->GetSelectedDate(), kMorning.date());
        QCOMPARE(page.Buttons(), QList<bool>({ false, false }));
    }

    void ShowingAgainReloads()
    {
        sPage page(kMorning);
        page.SetHour(12);
        page.mHolder->DeactivateForm();
        // The hour edited to 12 must be lost, and the new reading an hour on gives 10:05:03.
        page.mNow = kMorning.addSecs(3600);
        page.mHolder->ActivateForm();
        page.Deliver();
        QCOMPARE(page.Time(), QStringList({ "10", "05", "03" }));
        QCOMPARE(page.Buttons(), QList<bool>({ false, false }));
    }

    void EditsStopAtTheirEnds_data()
    {
        QTest::addColumn<QByteArray>("driver");
        QTest::addColumn<int>("edit");
        QTest::addColumn<QString>("top");
        QTest::newRow("hour") << QByteArray(cDateTimeForm::kHourDriverName) << 0 << "23";
        QTest::newRow("minute") << QByteArray(cDateTimeForm::kMinuteDriverName) << 1 << "59";
        QTest::newRow("second") << QByteArray(cDateTimeForm::kSecondDriverName) << 2 << "59";
    }

    void EditsStopAtTheirEnds()
    {
        QFETCH(QByteArray, driver);
        QFETCH(int, edit);
        QFETCH(QString, top);
        sPage page(kMorning);
        // Four turns of 2000 go far beyond the range of any of the three edits. The further 40
        // counts show that the value stays at its end and does not wrap round, for example from 23
        // to 00.
        for (int turn = 0; turn < 4; ++turn)
            page.Turn(driver.constData(), 2000);
        QCOMPARE(page.Time().at(edit), top);
        page.Turn(driver.constData(), 40);
        QCOMPARE(page.Time().at(edit), top);
        for (int turn = 0; turn < 4; ++turn)
            page.Turn(driver.constData(), -2000);
        QCOMPARE(page.Time().at(edit), QStringLiteral("00"));
        page.Turn(driver.constData(), -40);
        QCOMPARE(page.Time().at(edit), QStringLiteral("00"));
    }

    void NothingBeforeTheEarliestDate()
    {
        {
            sPage page(kMorning);
            // One day before the earliest date, 22 July 2011, so the edit moves the selection up
            // by that day.
            page.Ui()->mDateEdit->SetSelectedDate(QDate(2011, 7, 21));
            QCOMPARE(page.Ui()->mDateEdit->GetSelectedDate(), QDate(2011, 7, 22));
        }

        // A clock before that day shows the day, and the page stays changed.
        sPage early(QDateTime(QDate(2009, 1, 1), QTime(8, 0, 0)));
        // The page shows 2011 while its clock says 2009, so it counts as changed from the start.
        // Reset reads the same clock and is held to the same earliest date, which leaves both
        // buttons enabled.
        QCOMPARE(early.Ui()->mDateEdit->GetSelectedDate(), QDate(2011, 7, 22));
        QCOMPARE(early.Buttons(), QList<bool>({ true, true }));
        emit early.Ui()->mResetButton->Released();
        early.Deliver();
        QCOMPARE(early.Buttons(), QList<bool>({ true, true }));
    }
};

VX_TEST_CLASS(tst_DateTimeForm)

} // namespace tst_datetimeform

#include "tst_datetimeform.moc"
