// The console-only user and utility pages as the touch screen shows them, captured under Xvfb (the
// touchscreen.forms.config.utility-screenshots test) from the X screen, otherwise rendered
// offscreen. With VX_SCREENSHOT_DIR set, the pictures are written there as utility-profiles.png,
// utility-permissions.png, utility-date-time.png and utility-calibration-step2.png. Probes: the
// padlock drawn only in the row of the user with a password, the On/Off image in every row but
// the administrator's.
#include "support/artworkfonts.h"
#include "support/screenshotcapture.h"
#include "support/testregistry.h"
#include "touchscreen/forms/config/userprofileeditlistitem.h"
#include "touchscreen/forms/config/userprofilestesthelpers.h"
#include "touchscreen/forms/utility/calibrateform.h"
#include "touchscreen/forms/utility/datetimeform.h"
#include "ui/lists/listboxboxwidget.h"
#include "ui/lists/listboxwidget.h"
#include "ui/switches/switchwidget.h"
#include "ui_userprofilesform.h"

#include <QImage>
#include <QTest>
#include <memory>

namespace tst_utilitypagescreenshots {

using userprofilestest::sUsers;

class cIdleFaderPort : public cFaderCalibrationPort
{
public:
    void StartCalibration() override {}
    void StoreCalibrationPoint(int) override {}
    void RestoreCalibration() override {}
    void EndCalibration() override {}
};

struct sScreen
{
    QImage Capture(cFormBase* page, const QString& fileName)
    {
        vxtest::SetBlackBackground(*page);
        mHolder = std::make_unique<cFormHolder>(nullptr, page);
        mHolder->setFixedSize(800, 600);
        mHolder->ActivateForm();
        mUsers.Deliver();
        return Recapture(fileName);
    }
    QImage Recapture(const QString& fileName)
    {
        mUsers.Deliver();
        return vxtest::CaptureWindow(*mHolder, fileName);
    }

    sUsers mUsers;
    std::unique_ptr<cFormHolder> mHolder;
};

// Where the row of `user` drew its On/Off image and where its padlock goes, in the window.
struct sRowIcons
{
    QRect mSwitch;
    QRect mPadlock;
};

// Pixels of the near-white ink of the padlock and of the On/Off image's knob.
int LightPixels(const QImage& image, const QRect& area)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c(image.pixel(x, y));
            count += c.red() > 180 && c.green() > 180 && c.blue() > 180 ? 1 : 0;
        }
    return count;
}

sRowIcons RowIcons(const cUserProfilesForm& page, const QWidget& window, int user)
{
    cListboxWidget* list = page.GetLayout()->mUserProfileSelect;
    auto* row = qobject_cast<cUserProfileEditListItem*>(list->GetItems().at(user));
    const QPoint origin = list->GetViewport()->mapTo(&window, QPoint(0, 0));
    QRect image = row->GetSwitchArea();
    if (image.isNull()) // the administrator's row: where the image would be, taken from user 1's
        image = qobject_cast<cUserProfileEditListItem*>(list->GetItems().at(1))
                    ->GetSwitchArea()
                    .translated(0, (user - 1) * list->GetRowPitch());
    // From the right: image, separator, scene icon (16), separator, padlock (17).
    const int padlockX = image.left() - 4 - 4 - 16 - 4 - 4 - 17;
    return { image.translated(origin), QRect(padlockX, image.top(), 17, image.height()).translated(origin) };
}

class tst_UtilityPageScreenshots : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { vxtest::LoadArtworkFonts(); }

    void ProfilesAndPermissions()
    {
        sScreen screen;
        screen.mUsers.LogIn(0);
        screen.mUsers.SetPassword(3, QStringLiteral("stage"));
        auto* page = new cUserProfilesForm(nullptr);
        const QImage profiles = screen.Capture(page, QStringLiteral("utility-profiles.png"));
        QVERIFY(!profiles.isNull());
        QVERIFY(LightPixels(profiles, RowIcons(*page, *screen.mHolder, 3).mPadlock) > 20);
        QCOMPARE(LightPixels(profiles, RowIcons(*page, *screen.mHolder, 5).mPadlock), 0);
        QVERIFY(LightPixels(profiles, RowIcons(*page, *screen.mHolder, 4).mSwitch) > 20);
        QCOMPARE(LightPixels(profiles, RowIcons(*page, *screen.mHolder, 0).mSwitch), 0);

        page->GetLayout()->mUserProfileSelect->SelectIndex(3);
        screen.mUsers.Deliver();
        emit page->GetLayout()->mSetPermissionsButton->Released();
        QVERIFY(!screen.Recapture(QStringLiteral("utility-permissions.png")).isNull());
    }

    void DateAndTime()
    {
        sScreen screen;
        auto* page =
            new cDateTimeForm(nullptr, [] { return QDateTime(QDate(2026, 3, 14), QTime(9, 5, 3)); });
        QVERIFY(!screen.Capture(page, QStringLiteral("utility-date-time.png")).isNull());
    }

    void CalibrationAtStepTwo()
    {
        cIdleFaderPort port; // outlives the page
        sScreen screen;
        auto* page = new cCalibrateForm(nullptr, [&port] { return &port; });
        page->FaderCalibrationPressed();
        page->ContinueFaderCalibration();
        QCOMPARE(page->GetFaderCalibrationStep(), 2);
        QVERIFY(!screen.Capture(page, QStringLiteral("utility-calibration-step2.png")).isNull());
    }
};

VX_TEST_CLASS(tst_UtilityPageScreenshots)

} // namespace tst_utilitypagescreenshots

#include "tst_utilitypagescreenshots.moc"
