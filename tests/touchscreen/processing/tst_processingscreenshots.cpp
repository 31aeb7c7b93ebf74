// The input and mix delay pages, the delay units popup and a stereo insert page with the holder's
// channel model, captured under Xvfb (the touchscreen.processing.screenshots test) from the X
// screen, otherwise rendered offscreen. With VX_SCREENSHOT_DIR set, the pictures are written there
// as input-delay-page.png, mix-delay-page.png, delay-units-popup.png and insert-page.png.
#include "console/channels/channeltesthelpers.h"
#include "console/routing/audiorecievepoint.h"
#include "console/routing/audiosendpoint.h"
#include "console/sockets/socket.h"
#include "console/sockets/socketmanager.h"
#include "support/artworkfonts.h"
#include "support/fakemodelobject.h"
#include "support/screenshotcapture.h"
#include "support/testregistry.h"
#include "support/uimanagerholderrun.h"
#include "touchscreen/forms/delayunits/delayunitsform.h"
#include "touchscreen/forms/processing/inputdelayform.h"
#include "touchscreen/forms/processing/insertform.h"
#include "touchscreen/forms/processing/mixdelayform.h"
#include "touchscreen/processing/processingtesthelpers.h"
#include "ui/controls/textdisplay.h"
#include "ui_insertform.h"

#include <QTest>
#include <memory>

namespace tst_processingscreenshots {

// Whether the rectangle of the picture holds a pixel of the colour.
bool HasColour(const QImage& image, const QRect& rect, QColor colour)
{
    // QRect's bottom() and right() name the last row and column inside it, hence <=, and an empty
    // rectangle gives false. The match is exact, so a blended edge pixel doesn't count. Nothing
    // clips the rectangle to the picture, so callers pass one that lies within it.
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            if (QColor(image.pixel(x, y)) == colour)
                return true;
    return false;
}

// The holder's model (inputs 1/2 linked) with a logged-in user and stand-ins of the objects the
// pages link to.
struct sModel
{
    sModel()
    {
        // Numbers 1 to 48 become input delays and 49 to 68 mix delays counted from 01 again: i =
        // 55 gives "Delay, Mix Channel 07 - Intermediate". The two-digit padding is part of the
        // name.
        for (int i = 1; i <= 68; ++i) {
            const QByteArray number = QByteArray::number(i <= 48 ? i : i - 48).rightJustified(2, '0');
            const QByteArray name = (i <= 48 ? "Delay, Input Channel " : "Delay, Mix Channel ") + number
                                    + " - Intermediate";
            // Held by pointer, so the objects keep their addresses when the vector grows.
            mIntermediates.push_back(std::make_unique<vxtest::cFakeModelObject>(name.constData(), 2));
            // The values differ per object, so a page linked to the wrong one shows another
            // figure. The largest, 68 * 3 = 204, still fits the low byte. Object 5 gets 15 here
            // and, as a multiple of five, 1 in the next property.
            mIntermediates.back()->SetValue(0x1000, { 0, UBYTE(i * 3) });
            mIntermediates.back()->SetValue(0x1001, { UBYTE(i % 5 == 0 ? 1 : 0) });
        }
        mSettings.SetValue(0x1000, { 0 });
        mSettings.SetValue(0x1002, { 1 });
        mSettings.SetValue(0x1004, { 0 });
        mSettings.SetValue(0x1006, { 0x94, 0x00 });
        processingtest::LogInEngineer(*mRun.mHolder->GetUIUserProfileManager());
        mRun.mRuntime.Drain();
    }
    void Deliver()
    {
        // Draining the runtime can queue Qt events and handling those can queue model messages
        // again, so the two alternate. The fixed four rounds keep it from looping forever.
        for (int i = 0; i < 4; ++i) {
            mRun.mRuntime.Drain();
            QCoreApplication::processEvents();
        }
    }

    // Declared ahead of mRun so that it exists while the managers are built and outlives them on
    // the way down.
    vxtest::cReportCapture mReports; // the managers' peers are missing
    // The 0 in LinkedPairs is the index of the first input, which makes inputs 1 and 2 the stereo
    // pair that StereoInsertPage selects.
    vxtest::sUIManagerHolderRun mRun { 3, channeltest::StandardMixer(), channeltest::LinkedPairs({ 0 }) };
    vxtest::cFakeModelObject mSelector { "Channel Selector", 0x1011 };
    // Stand-ins of the delay intermediates and "Delay Settings" (mix delays in metres).
    std::vector<std::unique_ptr<vxtest::cFakeModelObject>> mIntermediates;
    vxtest::cFakeModelObject mSettings { "Delay Settings", 7 };
};

// Each test builds its own sModel before its pages, so no selection or insert carries over and the
// pages are destroyed while the model still exists.
class tst_ProcessingScreenshots : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { vxtest::LoadArtworkFonts(); }

    void DelayPages()
    {
        sModel model;
        // Index 4 is the fifth input. The channel is selected before the form is built, so the
        // page starts out with a channel to show.
        model.mRun.mHolder->SetSelectedChannel(model.mRun.Channels()->GetInputChannels()[4]);
        cInputDelayForm input(nullptr);
        vxtest::SetBlackBackground(input);
        model.Deliver();
        input.ActivateForm();
        const QImage inputPicture = vxtest::CaptureWindow(input, QStringLiteral("input-delay-page.png"));
        QVERIFY(!inputPicture.isNull());
        // The area starts at y = 45, so something drawn only in the top strip of the page would
        // not pass.
        QVERIFY(vxtest::HasInk(inputPicture, QRect(0, 45, 790, 200)));
        // Hidden before the next capture, because under Xvfb the picture is taken from the screen
        // and a page left open could cover the next one.
        input.hide();

        model.mRun.mHolder->SetSelectedChannel(model.mRun.Channels()->GetMixChannels()[6]);
        cMixDelayForm mix(nullptr);
        vxtest::SetBlackBackground(mix);
        model.Deliver();
        const QImage mixPicture = vxtest::CaptureWindow(mix, QStringLiteral("mix-delay-page.png"));
        QVERIFY(!mixPicture.isNull());
        QVERIFY(vxtest::HasInk(mixPicture, QRect(0, 45, 790, 200)));
        mix.hide();

        QWidget holder;
        holder.resize(230, 250);
        vxtest::SetBlackBackground(holder);
        // The popup is a child of the holder, which deletes it and is the window that gets
        // captured. Both are 230 by 250, so the popup fills the picture.
        auto* popup = new cDelayUnitsForm(DELAY_UNITS_PAFL, &holder);
        popup->setGeometry(0, 0, 230, 250);
        model.Deliver();
        const QImage popupPicture = vxtest::CaptureWindow(holder, QStringLiteral("delay-units-popup.png"));
        QVERIFY(!popupPicture.isNull());
        QVERIFY(vxtest::HasInk(popupPicture, QRect(30, 55, 170, 50)));
    }

    void StereoInsertPage()
    {
        sModel model;
        cChannel* pair = model.mRun.Channels()->GetInputChannels()[0];
        model.mRun.mHolder->SetSelectedChannel(pair);
        const cSocketManager& sockets = *model.mRun.mHolder->GetSocketManager();
        // Sends come first, then returns, left before right: the signal leaves by the receive
        // points of two output sockets and comes back from the send points of two input sockets.
        // Four different sockets keep the legs distinct.
        pair->SetInserts({ sockets.mOutputSockets[2]->GetRecievePoint(), sockets.mOutputSockets[3]->GetRecievePoint(),
                           sockets.mInputSockets[6]->GetSendPoint(), sockets.mInputSockets[7]->GetSendPoint() });
        cInsertForm page(nullptr);
        vxtest::SetBlackBackground(page);
        // Sent once the page exists, and followed by Deliver() so that it has been handled before
        // the labels are read.
        model.mSelector.Send(0x200F, { 1 });
        model.Deliver();
        const Ui_cInsertForm& ui = *page.GetLayout();
        QCOMPARE(ui.mInsertBypassedLabel->GetText(), QStringLiteral("Insert Bypassed"));
        QVERIFY(!ui.mSendLeftDescription->GetText().isEmpty());
        const QImage picture = vxtest::CaptureWindow(page, QStringLiteral("insert-page.png"));
        QVERIFY(!picture.isNull());
        // The label's geometry is relative to its parent and is used here as picture coordinates,
        // which fits labels placed directly on the page. The three colour checks need exact RGB
        // values, so a restyled label means changing them too.
        QVERIFY(HasColour(picture, ui.mInsertBypassedLabel->geometry(), QColor(200, 50, 50)));
        QVERIFY(HasColour(picture, ui.mSendLeftDescription->geometry(), QColor(225, 225, 225)));
        QVERIFY(HasColour(picture, ui.mReturnDescription->geometry(), QColor(225, 225, 225)));
    }
};

VX_TEST_CLASS(tst_ProcessingScreenshots)

} // namespace tst_processingscreenshots

#include "tst_processingscreenshots.moc"
