// The FX unit button: its texts and meters, which meters each patching shows, the logos by FX
// type, the lit state and the left press that selects the unit.
#include "fxpanels/panels/fxpanelstesthelpers.h"
#include "fxpanels/panels/fxunitbutton.h"
#include "fxpanels/panels/fxunitselector.h"
#include "model/fx/fxprogramdefine.h"
#include "support/artworkfonts.h"
#include "support/testregistry.h"
#include "ui/controls/textdisplay.h"
#include "ui/meters/meterwidget.h"

#include <QMouseEvent>
#include <QTest>

namespace tst_fxunitbutton {

using fxpaneltest::sRackFixture;

class cSelector : public cFXUnitSelector
{
public:
    void SelectFXUnit(UBYTE unitNumber, bool userAction) override { mCalls.append({ unitNumber, userAction }); }
    QList<QPair<int, bool>> mCalls;
};

struct sButtonFixture : sRackFixture
{
    sButtonFixture()
    {
        mButton = std::make_unique<cFXUnitButton>(&mSelector, Unit(0), nullptr, &mImages);
        Deliver();
    }
    ~sButtonFixture() { mButton.reset(); }
    // (left shown, right shown)
    QPair<bool, bool> Meters()
    {
        Deliver();
        return { mButton->GetLeftMeter()->isVisibleTo(mButton.get()), mButton->GetRightMeter()->isVisibleTo(mButton.get()) };
    }

    void Run(cFXUnit::tTasks tasks) { mPoints.ActionTasks(tasks); }

    cSelector mSelector;
    std::unique_ptr<cFXUnitButton> mButton;
};

class tst_FXUnitButton : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { vxtest::LoadArtworkFonts(); }

    void layoutAndPress()
    {
        sButtonFixture f;
        cFXUnitButton& button = *f.mButton;
        QCOMPARE(button.size(), QSize(91, 70));
        const QList<cTextDisplay*> texts = button.findChildren<cTextDisplay*>(Qt::FindDirectChildrenOnly);
        QVERIFY(std::any_of(texts.begin(), texts.end(), [](cTextDisplay* text) {
            return text->GetText() == QStringLiteral("1") && text->geometry() == QRect(1, 0, 24, 45);
        }));
        QCOMPARE(button.GetInputNameLabel()->geometry().y(), 46);
        QCOMPARE(button.GetProgramNameLabel()->geometry().y(), 58);
        QCOMPARE(button.GetLeftMeter()->objectName(), QStringLiteral("FX Unit 01 Button Meter Left"));
        QCOMPARE(button.GetLeftMeter()->geometry(), QRect(81, 0, 5, 45));
        QCOMPARE(button.GetRightMeter()->objectName(), QStringLiteral("FX Unit 01 Button Meter Right"));
        QVERIFY(button.GetLeftMeter()->IsLinked());

        QTest::mouseClick(&button, Qt::RightButton);
        QVERIFY(f.mSelector.mCalls.isEmpty());
        QTest::mouseClick(&button, Qt::LeftButton);
        QCOMPARE(f.mSelector.mCalls, (QList<QPair<int, bool>> { { 0, true } }));

        // Lit and unlit pictures: number and logo side by side.
        const QImage numberOn = f.mImages.GetPicture(QStringLiteral(":/FXImages/Null/Number_ON.png"));
        QCOMPARE(numberOn.size(), QSize(25, 70));
        QCOMPARE(f.mImages.GetFXUnitButtonLogoOn(0).size(), QSize(66, 70));
        button.SetSelected(true);
        QImage shown(button.size(), QImage::Format_ARGB32);
        shown.fill(Qt::black);
        button.render(&shown, QPoint(), QRegion(), QWidget::DrawWindowBackground);
        QCOMPARE(shown.pixel(12, 66), numberOn.pixel(12, 66));
    }

    void metersFollowThePatching()
    {
        sButtonFixture f;
        // Nothing feeds it, output 0 goes to the FX return (a stereo target): both.
        QCOMPARE(f.Meters(), qMakePair(true, true));
        // A mono insert on input 4: the left meter.
        f.Run(f.Unit(0)->CreateInsertTasks(f.Channel(STRIP_INPUT, 4)));
        QCOMPARE(f.Meters(), qMakePair(true, false));
        // Two mono inputs: both.
        f.Run(f.Unit(0)->CreateDualMonoInsertTasks(f.Channel(STRIP_INPUT, 4), f.Channel(STRIP_INPUT, 6)));
        QCOMPARE(f.Meters(), qMakePair(true, true));
        // An FX send into a target that is no channel: none; once output 0 feeds the FX return: both.
        f.Run(f.Unit(0)->CreateUnassignAllTasks());
        f.mPoints.Assign(TARGET_FX_UNIT_INPUTS, 0, SOURCE_FX_SENDS, 0);
        f.mPoints.Assign(TARGET_TALKBACK, 0, SOURCE_FX_UNIT_OUTPUTS, 0);
        QCOMPARE(f.Meters(), qMakePair(false, false));
        f.mPoints.Assign(TARGET_TALKBACK, 0, SOURCE_MUTED_CHANNEL, 0);
        QCOMPARE(f.Meters(), qMakePair(true, true));
        // An expanded-I/O type fed by an insert send: none.
        f.Run(f.Unit(0)->CreateInsertTasks(f.Channel(STRIP_INPUT, 4)));
        f.LoadProgram(IFX_SPKR_MATRIX);
        QVERIFY(f.Unit(0)->HasExpandedIO());
        QCOMPARE(f.Meters(), qMakePair(false, false));
    }

    void logosFollowTheFXType()
    {
        sButtonFixture f;
        QCOMPARE(f.mButton->GetProgramType(), 0);
        f.LoadProgram(IFX_DEESSER);
        QCOMPARE(f.mButton->GetProgramType(), int(FX_UNIT_DE_ESSER));
        QCOMPARE(f.mButton->GetProgramNameLabel()->GetText(), f.Unit(0)->GetProgramName());
    }

    // No logo draws under the meters or the two name lines: its ink stays in the rest of the
    // button.
    void logosLeaveMetersAndNamesClear()
    {
        sButtonFixture f;
        const QRect meters = f.mButton->GetLeftMeter()->geometry().united(f.mButton->GetRightMeter()->geometry());
        const int namesTop = f.mButton->GetInputNameLabel()->geometry().top();
        const int logoLeft = f.mImages.GetPicture(QStringLiteral(":/FXImages/Null/Number_ON.png")).width();
        for (int type = 0; type < kNumberOfFXUnitTypes; ++type) {
            for (const QImage& logo : { f.mImages.GetFXUnitButtonLogoOn(type), f.mImages.GetFXUnitButtonLogoOff(type) }) {
                const QImage argb = logo.convertToFormat(QImage::Format_ARGB32);
                for (int y = 0; y < argb.height(); ++y) {
                    for (int x = 0; x < argb.width(); ++x) {
                        if (qAlpha(argb.pixel(x, y)) == 0)
                            continue;
                        const QPoint at(logoLeft + x, y);
                        QVERIFY2(!meters.contains(at) && at.y() < namesTop,
                                 qPrintable(QStringLiteral("type %1 at %2,%3").arg(type).arg(at.x()).arg(at.y())));
                    }
                }
            }
        }
    }
};

VX_TEST_CLASS(tst_FXUnitButton)
} // namespace tst_fxunitbutton
#include "tst_fxunitbutton.moc"
