// The effect panels' picture sets as their widgets show them, captured as a picture: under Xvfb
// (the ui.fx.screenshots test) from the X screen, otherwise rendered offscreen. With
// VX_SCREENSHOT_DIR set they are written there:
//   fx-switch-sets.png  every switch set, each state up (and down where it has a picture of its
//                       own) and state 0 disabled, then the gated verb selector up and down;
//   fx-image-sets.png   every rotary record on a rotary widget at mid travel; every LED and
//                       message pair on an LED, unlit and lit; every value-widget background set
//                       on a value widget; the transient designer's level lamps and the rotary
//                       speaker's pulsing LED at rest, half and full.
// Probes: a switch cell shows its file's pixels unscaled, a lit LED differs from its unlit twin, a
// rotary takes its picture's size.
#include "support/artworkfonts.h"
#include "support/screenshotcapture.h"
#include "support/testregistry.h"
#include "ui/constants/styles.h"
#include "ui/controls/rotarywidget.h"
#include "ui/controls/valuewidget.h"
#include "ui/fx/fximages.h"
#include "ui/images/switchimages.h"
#include "ui/meters/multiledwidget.h"
#include "ui/meters/pulsingledwidget.h"
#include "ui/widgets/ledwidget.h"

#include <QPainter>
#include <QTest>

namespace tst_fximagegallery {

// One switch picture as the switch controls paint it.
class cSwitchCell : public QWidget
{
public:
    cSwitchCell(cSwitchImages* images, UBYTE state, cSwitchImages::eDisplayState display, QWidget* parent)
        : QWidget(parent)
        , mImages(images)
        , mState(state)
        , mDisplay(display)
    {
        setFixedSize(images->GetSize());
    }

protected:
    void paintEvent(QPaintEvent*) override { mImages->Paint(this, mState, mDisplay, 0, 0, 0, 0); }

private:
    cSwitchImages* mImages;
    UBYTE mState;
    cSwitchImages::eDisplayState mDisplay;
};

// A picture shown as it is.
class cPictureCell : public QWidget
{
public:
    cPictureCell(const QPixmap& picture, QWidget* parent)
        : QWidget(parent)
        , mPicture(picture)
    {
        setFixedSize(picture.size().expandedTo(QSize(4, 4)));
    }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).drawPixmap(0, 0, mPicture); }

private:
    QPixmap mPicture;
};

// Places widgets left to right, a new row when the width is used up; each group starts a row.
class cFlow
{
public:
    explicit cFlow(int width)
        : mWidth(width)
    {
    }
    void Place(QWidget* widget)
    {
        const QSize size = widget->size();
        if (mX > kGap && mX + size.width() > mWidth)
            NewRow();
        widget->move(mX, mY);
        mX += size.width() + kGap;
        mRowHeight = std::max(mRowHeight, size.height());
    }
    void NewRow()
    {
        mY += mRowHeight + kGap;
        mX = kGap;
        mRowHeight = 0;
    }
    int Height() const { return mY + mRowHeight + kGap; }

private:
    static constexpr int kGap = 6;
    int mWidth;
    int mX = kGap;
    int mY = kGap;
    int mRowHeight = 0;
};

constexpr int kWidth = 1000;

void MakePanel(QWidget& panel, const QString& title)
{
    panel.setWindowTitle(title);
    QPalette palette = panel.palette();
    palette.setColor(QPalette::Window, QColor(20, 20, 24));
    panel.setPalette(palette);
    panel.setAutoFillBackground(true);
}

class tst_FXImageGallery : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { vxtest::LoadArtworkFonts(); }

    void switchSets()
    {
        cFXImages images;
        QWidget panel;
        MakePanel(panel, QStringLiteral("FX switch sets"));
        cFlow flow(kWidth);
        cSwitchCell* probeSwitch = nullptr;
        for (int set = 0; set < int(eFXSwitchSet::Count); ++set) {
            const auto id = eFXSwitchSet(set);
            cSwitchImageFiles* switches = images.GetSwitchSet(id);
            for (UBYTE state = 0; state < switches->GetNumberOfStates(); ++state) {
                auto* cell = new cSwitchCell(switches, state, cSwitchImages::DISPLAY_UP, &panel);
                flow.Place(cell);
                if (id == eFXSwitchSet::DeEsserButton && state == 1)
                    probeSwitch = cell;
                if (cFXImages::GetSwitchSetFile(id, state, cSwitchImages::DISPLAY_DOWN)
                    != cFXImages::GetSwitchSetFile(id, state, cSwitchImages::DISPLAY_UP))
                    flow.Place(new cSwitchCell(switches, state, cSwitchImages::DISPLAY_DOWN, &panel));
            }
            flow.Place(new cSwitchCell(switches, 0, cSwitchImages::DISPLAY_DISABLED, &panel));
        }
        cSwitchImages* selector = images.GetGatedVerbSelectorSwitch();
        for (UBYTE state = 0; state < 3; ++state)
            for (auto display : { cSwitchImages::DISPLAY_UP, cSwitchImages::DISPLAY_DOWN })
                flow.Place(new cSwitchCell(selector, state, display, &panel));

        panel.setFixedSize(kWidth, flow.Height());
        QVERIFY(panel.height() <= 760);
        const QImage image = vxtest::CaptureWindow(panel, QStringLiteral("fx-switch-sets.png"));
        QCOMPARE(image.size(), panel.size());
        // The switch cell is the file's picture, unscaled.
        QVERIFY(probeSwitch);
        const QImage file = QImage(":/FXImages/DeEsser/Button_On.png").convertToFormat(QImage::Format_RGB32);
        const QPoint centre(file.width() / 2, file.height() / 2);
        QCOMPARE(image.pixelColor(probeSwitch->pos() + centre), file.pixelColor(centre));
    }

    void imageSets()
    {
        cFXImages images;
        QWidget panel;
        MakePanel(panel, QStringLiteral("FX picture sets"));
        cFlow flow(kWidth);

        cRotaryWidget* probeRotary = nullptr;
        for (int set = 0; set < int(eFXRotarySet::Count); ++set) {
            auto* rotary = new cRotaryWidget(&panel);
            rotary->SetRotaryImage(images.GetRotaryImages(eFXRotarySet(set)), true);
            rotary->resize(rotary->minimumSizeHint().expandedTo(rotary->sizeHint()));
            rotary->SetPosition(0.5f);
            flow.Place(rotary);
            if (eFXRotarySet(set) == eFXRotarySet::EchoLarge)
                probeRotary = rotary;
        }
        flow.NewRow();

        cLEDWidget* probeUnlit = nullptr;
        cLEDWidget* probeLit = nullptr;
        for (int pair = 0; pair < int(eFXLEDPair::Count); ++pair)
            for (bool lit : { false, true }) {
                auto* led = new cLEDWidget(&panel);
                led->SetImage(images.GetLEDPair(eFXLEDPair(pair)), true);
                led->SetLED(lit);
                flow.Place(led);
                if (eFXLEDPair(pair) == eFXLEDPair::DeEsserLED)
                    (lit ? probeLit : probeUnlit) = led;
            }
        flow.NewRow();

        for (int set = 0; set < int(eFXControlImages::Count); ++set) {
            sTFTControlImages* backgrounds = images.GetControlImages(eFXControlImages(set));
            auto* value = new cValueWidget(&FC_SWIS_BLKCN_14_255_255_255, &FC_ARIAL_7_BOLD_255_255_255, backgrounds,
                                           &panel);
            value->resize(backgrounds->mNormal.size());
            flow.Place(value);
        }
        for (const QPixmap& lamp : images.GetTransientDesignerMeterLEDs()->mPixmaps)
            flow.Place(new cPictureCell(lamp, &panel));
        const sPulsingLEDImages* pulsing = images.GetRotarySpeakerPulsingLED();
        for (int frame : { 0, 20, int(pulsing->mFrameCount) - 1 })
            flow.Place(new cPictureCell(pulsing->mFrames[size_t(frame)], &panel));

        panel.setFixedSize(kWidth, flow.Height());
        QVERIFY(panel.height() <= 760);
        const QImage image = vxtest::CaptureWindow(panel, QStringLiteral("fx-image-sets.png"));
        QCOMPARE(image.size(), panel.size());

        QVERIFY(probeRotary && probeUnlit && probeLit);
        // The rotary has its picture's size; lit and unlit LEDs differ.
        QCOMPARE(probeRotary->size(), images.GetEchoLargeRotaryImages()->mNormalBackground.size());
        const QImage unlit = image.copy(QRect(probeUnlit->pos(), probeUnlit->size()));
        const QImage lit = image.copy(QRect(probeLit->pos(), probeLit->size()));
        QCOMPARE(unlit.size(), images.GetDeEsserLEDImages()->first.size());
        QCOMPARE(unlit.size(), QSize(117, 13));
        QVERIFY(unlit != lit);
    }
};

VX_TEST_CLASS(tst_FXImageGallery)
} // namespace tst_fximagegallery
#include "tst_fximagegallery.moc"
