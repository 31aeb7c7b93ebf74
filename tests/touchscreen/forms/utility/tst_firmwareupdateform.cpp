// The firmware page on the UI managers: the six version rows, the update marker and the restart
// (recorded by the host, never carried out), the "Utility" permission and the boot failure.
#include "net/core/netmethods.h"
#include "net/core/registryrouter.h"
#include "net/files/uifirmwareversions.h"
#include "net/services/datafolders.h"
#include "support/artworkfonts.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"
#include "touchscreen/forms/utility/firmwareupdateform.h"
#include "touchscreen/forms/utility/utilitytesthelpers.h"
#include "ui/controls/textdisplay.h"
#include "ui/framework/formholder.h"
#include "ui/framework/permissionblockingwidget.h"
#include "ui/framework/popupmessage.h"
#include "ui/switches/switchwidget.h"
#include "ui_firmwareupdateform.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <memory>

namespace tst_firmwareupdateform {

using utilitytest::cRecordingHost;
using utilitytest::sManagers;

// A firmware page shown over managers that the test owns. They are passed in, not built here, so a
// test can send version texts or log a user in before the page exists. The managers have to be
// declared before the sPage, since it keeps a reference to them.
struct sPage
{
    explicit sPage(sManagers& managers, std::optional<bool> bootFailure = false)
        : mManagers(managers)
    {
        mPage = new cFirmwareUpdateForm(nullptr, bootFailure);
        mHolder = utilitytest::ShowPage(mPage);
        mManagers.Deliver();
    }
    const Ui_cFirmwareUpdateForm* Ui() const { return mPage->GetLayout(); }
    // A press where the user would press the Update button: on the guard while it covers it.
    void PressUpdate()
    {
        // The guard is null on a boot-failure page. Where it is visible the click has to go to the
        // guard itself, because emitting Released() on the button would pass it by and the
        // permission would go untested.
        cPermissionBlockingWidget* blocker = mPage->GetPermissionBlocker();
        if (blocker != nullptr && blocker->isVisible())
            QTest::mouseClick(blocker, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        else
            emit Ui()->mUpdateButton->Released();
        mManagers.Deliver();
    }
    void Answer(eMessageResult result) { mManagers.Answer(mPage->GetUpdatePopup(), result); }

    sManagers& mManagers;
    cFirmwareUpdateForm* mPage = nullptr;
    std::unique_ptr<cFormHolder> mHolder;
};

// Delivers a version text as a network message to the firmware versions object, found by name. The
// index selects the parameter, whose method id the message carries; the text follows as bytes.
void SendVersion(sManagers& managers, UWORD index, const QByteArray& text)
{
    cNetObject* versions = GetRegistryRouter()->FindObject(cUIFirmwareVersions::kObjectName);
    QVERIFY(versions != nullptr);
    std::vector<UBYTE> payload(text.begin(), text.end());
    // The text goes out zero-terminated, and a QByteArray's begin() to end() leaves the terminator
    // out.
    payload.push_back(0);
    managers.mManagers.mRuntime.Post(vxtest::MakeMessage(versions->GetHandle(), UWORD(MethodOf(cParameterIndex(index))), payload));
    managers.Deliver();
}

class tst_FirmwareUpdateForm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { vxtest::LoadArtworkFonts(); }

    void SixRowsFromTheFirmwareTexts()
    {
        sManagers managers;
        // Sent before the page is built, so the rows must come from texts already held. Indexes 0
        // to 3 fill the firmware, surface, DSP and motor fader rows.
        SendVersion(managers, 0, "V1.40 - Rev. 27013");
        SendVersion(managers, 1, "Surface 2.1");
        SendVersion(managers, 2, "Unavailable");
        SendVersion(managers, 3, "Faders 0.9");
        sPage page(managers);
        const Ui_cFirmwareUpdateForm* ui = page.Ui();
        QCOMPARE(ui->mFirmwareLabel->GetText(), QStringLiteral("Firmware:"));
        QCOMPARE(ui->mOperatingSystemLabel->GetText(), QStringLiteral("Operating System:"));
        const QStringList values { ui->mFirmwareVersion->GetText(),   ui->mSurfaceVersion->GetText(),
                                   ui->mDSPVersion->GetText(),        ui->mMotorFaderVersion->GetText(),
                                   ui->mHelpVersion->GetText(),       ui->mOperatingSystemVersion->GetText() };
        // "Unavailable" in the DSP row is the text that was sent. The help and operating system
        // rows were sent nothing and show their own fallback texts.
        QCOMPARE(values, QStringList({ "V1.40 - Rev. 27013", "Surface 2.1", "Unavailable", "Faders 0.9",
                                       "Help version unavailable", "Operating System version unavailable" }));
        QCOMPARE(page.mPage->GetFirstHelpLink(), QStringLiteral("FirmwareUpdate"));
    }

    void YesLeavesAnEmptyMarkerThenOneRestart()
    {
        sManagers managers;
        cRecordingHost host;
        // A marker with 16 bytes in it is already there. Its size tells the answers apart: "No"
        // leaves the 16 bytes, "Yes" has to empty the file, which a check for existence alone
        // would not show.
        QFile old(GetUpdateRequestedFile());
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("left from before");
        old.close();
        sPage page(managers);
        page.PressUpdate();
        QVERIFY(page.mPage->GetUpdatePopup()->IsDisplayed());
        page.Answer(MESSAGE_RESULT_NEGATIVE);
        QCOMPARE(QFileInfo(GetUpdateRequestedFile()).size(), qint64(16));
        QCOMPARE(host.mRestarts, 0);

        page.PressUpdate();
        page.Answer(MESSAGE_RESULT_POSITIVE);
        QVERIFY(QFileInfo::exists(GetUpdateRequestedFile()));
        QCOMPARE(QFileInfo(GetUpdateRequestedFile()).size(), qint64(0));
        // Counted over both presses, so the refused one added no restart.
        QCOMPARE(host.mRestarts, 1);
    }

    void MarkerThatCannotBeMadeRestartsNothing()
    {
        sManagers managers;
        cRecordingHost host;
        // A folder at the marker's own path makes it impossible to open a file there, whatever
        // rights the test runs with.
        QVERIFY(QDir().mkpath(GetUpdateRequestedFile()));
        // Starts capturing before the page is built, so the error reported during the answer is
        // counted.
        vxtest::cReportCapture reports;
        sPage page(managers);
        page.PressUpdate();
        page.Answer(MESSAGE_RESULT_POSITIVE);
        QCOMPARE(host.mRestarts, 0);
        QCOMPARE(reports.CountErrors("Couldn't create the update marker"), 1);
    }

    // The press reaches the update question only after a boot failure; a booted page without the
    // permission must not ask it.
    void UpdateNeedsUtilityUnlessTheBootFailed_data()
    {
        QTest::addColumn<bool>("bootFailure");
        QTest::addColumn<bool>("updateAsked");
        QTest::newRow("booted") << false << false;
        QTest::newRow("boot failure") << true << true;
    }

    void UpdateNeedsUtilityUnlessTheBootFailed()
    {
        QFETCH(bool, bootFailure);
        QFETCH(bool, updateAsked);
        sManagers managers;
        // The user is logged in before the page is built, so the page starts out without the
        // permission.
        managers.LogInWithout(PERMISSION_UTILITY);
        sPage page(managers, bootFailure);
        // With a boot failure there is no guard at all, not merely a hidden one.
        QCOMPARE(page.mPage->GetPermissionBlocker() == nullptr, bootFailure);
        page.PressUpdate();
        QCOMPARE(page.mPage->GetUpdatePopup()->IsDisplayed(), updateAsked);
        // Only the booted page has a guard to ask. Its popup shows that the press was answered
        // there and not just lost.
        if (!bootFailure)
            QVERIFY(page.mPage->GetPermissionBlocker()->GetPopup()->IsDisplayed());
    }
};

VX_TEST_CLASS(tst_FirmwareUpdateForm)

} // namespace tst_firmwareupdateform

#include "tst_firmwareupdateform.moc"
