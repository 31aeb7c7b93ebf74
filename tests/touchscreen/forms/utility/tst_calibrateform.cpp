// The calibration page over a recording fader port: the panels of each state, the five points in
// order, leaving (or destroying the page) in the middle, and an idle page leaving the port alone.
#include "support/artworkfonts.h"
#include "support/testregistry.h"
#include "touchscreen/forms/utility/calibrateform.h"
#include "ui/controls/textdisplay.h"
#include "ui/framework/formholder.h"
#include "ui/switches/switchwidget.h"
#include "ui/widgets/styledpanel.h"
#include "ui_calibrateform.h"

#include <QStringList>
#include <QTest>
#include <memory>

namespace tst_calibrateform {

// Drives the calibration page through its buttons and checks what reaches the fader port. The
// recording port appends one string per call to a single list, so one comparison covers which
// calls were made, their order and the point numbers. The page fixture hands its own port to the
// page and activates the page in a form holder, so every test starts from an empty list and a
// newly made page.
class cRecordingFaderPort : public cFaderCalibrationPort
{
public:
    void StartCalibration() override { mCalls << QStringLiteral("start"); }
    void StoreCalibrationPoint(int point) override { mCalls << QStringLiteral("store %1").arg(point); }
    void RestoreCalibration() override { mCalls << QStringLiteral("restore"); }
    void EndCalibration() override { mCalls << QStringLiteral("end"); }

    QStringList mCalls;
};

struct sPage
{
    // The callable captures this, so the fixture must stay at the same address for as long as the
    // page can ask for its port.
    sPage()
    {
        mPage = new cCalibrateForm(nullptr, [this] { return &mPort; });
        mHolder = std::make_unique<cFormHolder>(nullptr, mPage);
        mHolder->resize(800, 620);
        mHolder->ActivateForm();
    }
    const Ui_cCalibrateForm* Ui() const { return mPage->GetLayout(); }
    // Emits the signal directly instead of simulating a click. It goes out even from a hidden
    // button, so visibility has to be checked separately.
    void Press(cSwitchWidget* button) { emit button->Released(); }
    void Next(int times)
    {
        for (int i = 0; i < times; ++i)
            Press(Ui()->mFaderNextButton);
    }
    // isHidden() reads each widget's own flag, whereas isVisible() would be false for all of them
    // while the holder is not on screen.
    bool Idle() const
    {
        return !Ui()->mTouchscreenPanel->isHidden() && !Ui()->mFaderStartButton->isHidden() &&
               Ui()->mFaderNextButton->isHidden() && Ui()->mFaderLabel->isHidden() &&
               Ui()->mTouchscreenStartButton->isHidden();
    }

    cRecordingFaderPort mPort;
    // Deleted along with the holder, so it dangles once mHolder is reset.
    cCalibrateForm* mPage = nullptr;
    // Declared last so that it is destroyed first: a page destroyed in mid-calibration still calls
    // the port, which must exist until then.
    std::unique_ptr<cFormHolder> mHolder;
};

class tst_CalibrateForm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { vxtest::LoadArtworkFonts(); }

    void NewPageOffersOnlyCalibrate()
    {
        sPage page;
        QVERIFY(page.Idle());
        QCOMPARE(page.Ui()->mTouchscreenLabel->GetText(), QStringLiteral("Calibration not available on this OS"));
        QCOMPARE(page.Ui()->mFaderStartButton->GetLabelText(), QStringLiteral("Calibrate"));
        QCOMPARE(page.mPage->GetFirstHelpLink(), QStringLiteral("ScreenCalibration"));
        // Deactivated while idle, the page leaves the port alone.
        page.mHolder->DeactivateForm();
        QVERIFY(page.mPort.mCalls.isEmpty());
    }

    void FiveStepsStoreFivePointsInOrder()
    {
        sPage page;
        page.Press(page.Ui()->mFaderStartButton);
        QVERIFY(page.Ui()->mTouchscreenPanel->isHidden());
        QVERIFY(page.Ui()->mFaderStartButton->isHidden());
        QCOMPARE(page.Ui()->mFaderLabel->GetText(), QStringLiteral("Move all faders to +10dB and press Next"));
        QCOMPARE(page.Ui()->mFaderNextButton->GetLabelText(), QStringLiteral("Next"));
        page.Next(1);
        QCOMPARE(page.Ui()->mFaderLabel->GetText(), QStringLiteral("Move all faders to 0dB and press Next"));
        page.Next(1);
        QCOMPARE(page.Ui()->mFaderLabel->GetText(), QStringLiteral("Move all faders to GEQ line and press Next"));
        page.Next(1);
        QCOMPARE(page.Ui()->mFaderLabel->GetText(), QStringLiteral("Move all faders to -30dB and press Next"));
        page.Next(1);
        QCOMPARE(page.Ui()->mFaderLabel->GetText(),
                 QStringLiteral("Move all faders to -Inf and press Finish to exit"));
        QCOMPARE(page.Ui()->mFaderNextButton->GetLabelText(), QStringLiteral("Finish"));
        page.Next(1);
        // Each press stores the point of the step being left: the first Next, at +10dB, gives
        // "store 0", and the fifth press gives "store 4" and then "end". A completed run has no
        // "restore".
        QCOMPARE(page.mPort.mCalls, QStringList({ "start", "store 0", "store 1", "store 2", "store 3", "store 4",
                                                  "end" }));
        QVERIFY(page.Idle());
        QCOMPARE(page.mPage->GetFaderCalibrationStep(), 0);

        // Calibrating again starts with "Next", not "Finish".
        page.Press(page.Ui()->mFaderStartButton);
        QCOMPARE(page.Ui()->mFaderNextButton->GetLabelText(), QStringLiteral("Next"));
    }

    void LeavingInTheMiddleRestores()
    {
        sPage page;
        page.Press(page.Ui()->mFaderStartButton);
        page.Next(2);
        page.mHolder->DeactivateForm();
        // Two presses stored points 0 and 1; leaving then restores before it ends the calibration.
        QCOMPARE(page.mPort.mCalls, QStringList({ "start", "store 0", "store 1", "restore", "end" }));
        page.mHolder->ActivateForm();
        QVERIFY(page.Idle());
        QCOMPARE(page.mPage->GetFaderCalibrationStep(), 0);
    }

    void DestroyingInTheMiddleRestores()
    {
        auto page = std::make_unique<sPage>();
        page->Press(page->Ui()->mFaderStartButton);
        page->Next(3);
        // The port belongs to the fixture, not the holder, so this pointer stays valid after the
        // reset below.
        cRecordingFaderPort* port = &page->mPort;
        page->mHolder.reset();
        // Skips the first four calls, "start" and three stores, leaving just what the destruction
        // added.
        QCOMPARE(port->mCalls.mid(4), QStringList({ "restore", "end" }));
    }
};

VX_TEST_CLASS(tst_CalibrateForm)

} // namespace tst_calibrateform

#include "tst_calibrateform.moc"
