// The stereo-ready meter pair: the right-hand meter point of every meter type, linking the pair
// in mono and stereo through a stand-in "Metering Repeater", dropping or keeping links on a mode
// change, the separator the container paints in the gap, and the pictures that wait for the pair
// to be shown.
#include "console/metering/meteringutility.h"
#include "net/records/metertype.h"
#include "support/fakemodelobject.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"
#include "ui/meters/meterstesthelpers.h"
#include "ui/meters/meterwidget.h"
#include "ui/meters/stereoreadymetercontainer.h"

#include <QHBoxLayout>
#include <map>
#include <QImage>
#include <QTest>

namespace tst_stereoreadymeter {

using meterstest::Level;
using vxtest::cFakeModelObject;
using vxtest::cReportCapture;
using vxtest::cTestRuntime;

// Lets the data rows carry plain ints. The type is cast without a check and the number is narrowed
// to UBYTE, so a row's number must lie in 0 to 255.
sMeterPoint Point(int type, int number)
{
    return sMeterPoint { static_cast<eMeterType>(type), UBYTE(number) };
}

// A container linked to a fake source on the caller's router. The runtime is held by reference and
// must be declared before the pair. Members are destroyed in reverse order, so the container goes
// first, then the repeater, while the runtime still exists.
struct sPair
{
    explicit sPair(cTestRuntime& runtime)
        : mRuntime(runtime)
    {
        mContainer.resize(20, 120);
        // The name ends in a space because the container appends each meter's suffix to it, giving
        // "Test Pair L-M Ch" and "Test Pair R Ch".
        mContainer.Setup("Test Pair ", -12288, 0, 0x7FFF, -768);
    }
    // Sends a level on the repeater's parameter of the point and says whether each meter took it.
    std::pair<bool, bool> Reaches(const sMeterPoint& point, GAIN level)
    {
        // Without the reset, a level left by an earlier call could pass for a new one, and the
        // fall of 768 per value could hold a meter back: from -1000, a value of -2000 would only
        // bring it to -1768.
        mContainer.ResetLevels();
        mRepeater.Send(cMeteringUtility::GetParamPoint(point), Level(level));
        mRuntime.Drain();
        // The match is exact, so the level sent must differ from the reset level; a meter that
        // took nothing then compares unequal.
        return { mContainer.GetLeftMeter()->GetLevel() == level, mContainer.GetRightMeter()->GetLevel() == level };
    }
    cTestRuntime& mRuntime;
    cFakeModelObject mRepeater { "Metering Repeater", 0x400 };
    cStereoReadyMeterContainer mContainer;
};

// Each test that sends or links builds its own runtime and pair, so no link or level carries over
// from one data row or test to the next.
class tst_StereoReadyMeter : public QObject
{
    Q_OBJECT

private slots:
    // Builds one row for each type from 0 to 51. A type's right-hand point is the next number of
    // the same type, the same number of another type, or nothing, which is written as 0 and 0.
    void rightHandPoint_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("rightType");
        QTest::addColumn<int>("rightNumber");
        // Left type to right type, with the number unchanged. The relation can't be turned round:
        // 31 and 33 both lead to 32, and 32 itself is not a key, so it is expected to have no
        // partner.
        const std::map<int, int> separate { { 24, 25 }, { 29, 30 }, { 31, 32 }, { 33, 32 }, { 34, 35 },
                                            { 36, 37 }, { 38, 39 }, { 49, 50 } };
        for (int type = 0; type <= 51; ++type) {
            const bool consecutive = (type >= 1 && type <= 5) || type == 8 || (type >= 12 && type <= 19);
            const int number = type == 2 ? 6 : 3;
            // Type 0 stays in place for types in neither group, and rightHandPoint() reads it as
            // "an error must be reported".
            int rightType = 0;
            int rightNumber = 0;
            if (consecutive) {
                rightType = type;
                rightNumber = number + 1;
            } else if (separate.count(type)) {
                rightType = separate.at(type);
                rightNumber = number;
            }
            QTest::addRow("type %d", type) << type << number << rightType << rightNumber;
        }
        // The partner is plain addition, 47 + 1 = 48, with no upper limit applied to the number.
        QTest::newRow("no range check") << 1 << 47 << 1 << 48;
    }
    void rightHandPoint()
    {
        QFETCH(int, type);
        QFETCH(int, number);
        QFETCH(int, rightType);
        QFETCH(int, rightNumber);
        cReportCapture reports;
        const sMeterPoint right = Point(type, number).GetRHSMeterPoint();
        QCOMPARE(int(right.mMeterType), rightType);
        QCOMPARE(int(right.mNumber), rightNumber);
        const QString message = QStringLiteral("Cant create a RHS Meter point for eMeterType:%1,  TypeNumber:%2")
                                    .arg(type)
                                    .arg(number);
        // Checked in both directions: a type without a partner must report, and a type with one
        // must not. The text has to match to the letter, including the two spaces before
        // "TypeNumber".
        QCOMPARE(reports.HasError(message), rightType == 0);
    }

    void setupIsMono()
    {
        cTestRuntime runtime;
        sPair pair(runtime);
        QVERIFY(!pair.mContainer.IsStereo());
        QVERIFY(pair.mContainer.GetRightMeter()->isHidden());
        QCOMPARE(pair.mContainer.GetLeftMeter()->objectName(), QStringLiteral("Test Pair L-M Ch"));
        QCOMPARE(pair.mContainer.GetRightMeter()->objectName(), QStringLiteral("Test Pair R Ch"));
        QVERIFY(runtime.Router().FindObject("Test Pair L-M Ch"));
        // The right meter is hidden in mono but is still set up and findable on the router, so a
        // change to stereo needs no second Setup().
        QVERIFY(runtime.Router().FindObject("Test Pair R Ch"));
    }

    void linksByMeterPoint_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("rightType");
        QTest::addColumn<int>("rightNumber");
        // One row steps the number within a type (6 to 7); the other two change the type and keep
        // the number. The last uses number 0, which must count as a real number.
        QTest::newRow("input pair") << 2 << 6 << 2 << 7;
        QTest::newRow("stereo FX send") << 31 << 3 << 32 << 3;
        QTest::newRow("mono FX send") << 33 << 0 << 32 << 0;
    }
    void linksByMeterPoint()
    {
        QFETCH(int, type);
        QFETCH(int, number);
        QFETCH(int, rightType);
        QFETCH(int, rightNumber);
        cTestRuntime runtime;
        sPair pair(runtime);
        // Stereo has to come before the link: the link is made with false as its last argument, so
        // a later mode change would drop it.
        pair.mContainer.SetStereo(true);
        pair.mContainer.LinkToMeterPoint(Point(type, number), 0, false);
        runtime.Drain();
        // Comparing both halves catches swapped meters as well as one point feeding both.
        QCOMPARE(pair.Reaches(Point(type, number), -1000), std::make_pair(true, false));
        QCOMPARE(pair.Reaches(Point(rightType, rightNumber), -2000), std::make_pair(false, true));
    }

    void pointWithoutPartner()
    {
        cTestRuntime runtime;
        sPair pair(runtime);
        cReportCapture reports;
        // Mono: the left meter only, nothing reported.
        pair.mContainer.LinkToMeterPoint(Point(10, 4), 0, false);
        runtime.Drain();
        QVERIFY(!reports.HasError(QStringLiteral("Cant create a RHS Meter point")));
        QVERIFY(pair.mContainer.GetLeftMeter()->IsLinked());
        // Stereo: reported, the right meter unlinked.
        pair.mContainer.SetStereo(true);
        // Gives the right meter a real link first, so that the check further down proves the link
        // was dropped, not merely that it was never made.
        pair.mContainer.LinkToMeteringRepeater(kFirstParameterMethod, MethodOf(cParameterIndex(1)), 0, false);
        runtime.Drain();
        QVERIFY(pair.mContainer.GetRightMeter()->IsLinked());
        pair.mContainer.LinkToMeterPoint(Point(10, 4), 0, false);
        runtime.Drain();
        QVERIFY(reports.HasError(QStringLiteral("Cant create a RHS Meter point for eMeterType:10,  TypeNumber:4")));
        QVERIFY(pair.mContainer.GetLeftMeter()->IsLinked());
        QVERIFY(!pair.mContainer.GetRightMeter()->IsLinked());
        QCOMPARE(pair.Reaches(Point(10, 4), -500), std::make_pair(true, false));
        // Number 5 would be the partner if type 10 counted in consecutive numbers. It must reach
        // neither meter.
        QCOMPARE(pair.Reaches(Point(10, 5), -500), std::make_pair(false, false));
    }

    void modeChangeDropsLinksUnlessKept()
    {
        cTestRuntime runtime;
        sPair pair(runtime);
        pair.mContainer.LinkToMeteringRepeater(kFirstParameterMethod, MethodOf(cParameterIndex(1)), 0, false);
        runtime.Drain();
        pair.mContainer.SetStereo(false); // unchanged: keeps the links
        QVERIFY(pair.mContainer.GetLeftMeter()->IsLinked());
        pair.mContainer.SetStereo(true);
        // Read before any Drain(): the linked state changes within SetStereo() itself, while
        // messages already posted still need draining before levels are sent.
        QVERIFY(!pair.mContainer.GetLeftMeter()->IsLinked());
        QVERIFY(!pair.mContainer.GetRightMeter()->IsLinked());
        QVERIFY(!pair.mContainer.GetRightMeter()->isHidden());
        runtime.Drain();
        QCOMPARE(pair.Reaches(Point(1, 0), -700).first, false);

        // With true as the last argument the links outlive the mode change, and the right meter
        // stays linked even while mono hides it.
        pair.mContainer.LinkToMeteringRepeater(kFirstParameterMethod, MethodOf(cParameterIndex(1)), 0, true);
        runtime.Drain();
        pair.mContainer.SetStereo(false);
        QVERIFY(pair.mContainer.GetLeftMeter()->IsLinked());
        QVERIFY(pair.mContainer.GetRightMeter()->IsLinked());
        QVERIFY(pair.mContainer.GetRightMeter()->isHidden());
    }

    // The container's own painting (children left out) on white: the separator's columns.
    void separator_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<QList<int>>("black");
        QTest::addColumn<int>("meterWidth");
        // The separator fills what the two meters leave: 20 - 2 x 9 = 2 columns, 9 and 10; for the
        // odd width 21 - 2 x 10 = 1 column, 10.
        QTest::newRow("even") << 20 << QList<int> { 9, 10 } << 9;
        QTest::newRow("odd") << 21 << QList<int> { 10 } << 10;
    }
    void separator()
    {
        QFETCH(int, width);
        QFETCH(QList<int>, black);
        QFETCH(int, meterWidth);
        cTestRuntime runtime;
        sPair pair(runtime);
        pair.mContainer.SetStereo(true);
        pair.mContainer.resize(width, 120);
        // The spacing follows the width on resize events, which a hidden widget gets when shown.
        pair.mContainer.show();
        // Applies the layout now, so the geometry can be read without waiting for events.
        pair.mContainer.layout()->activate();
        QCOMPARE(pair.mContainer.GetLeftMeter()->geometry(), QRect(0, 0, meterWidth, 120));
        QCOMPARE(pair.mContainer.GetRightMeter()->geometry(), QRect(width - meterWidth, 0, meterWidth, 120));
        QImage image(width, 120, QImage::Format_RGB32);
        image.fill(Qt::white);
        // Empty flags also leave out the window background, which could otherwise cover the white
        // that unpainted columns are recognised by.
        pair.mContainer.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
        for (int x = 0; x < width; ++x) {
            const bool isBlack = image.pixelColor(x, 60) == QColor(0, 0, 0);
            QVERIFY2(isBlack == black.contains(x), qPrintable(QStringLiteral("column %1").arg(x)));
        }
        // Mono: nothing painted.
        pair.mContainer.SetStereo(false);
        // render() draws over what is there, so the black columns of the stereo pass must be
        // cleared first. The column probed below, width / 2, is 10 for both widths and was black
        // in stereo.
        image.fill(Qt::white);
        pair.mContainer.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
        QCOMPARE(image.pixelColor(width / 2, 60), QColor(Qt::white));
    }

    // A pair set up before its page is laid out makes its pictures when shown, at the laid-out
    // size; the right meter hidden in mono makes none until stereo shows it; a look changed while
    // the page is hidden comes with the next show. Each picture equals a meter's made at once at
    // the same size and look.
    void picturesWaitUntilShown()
    {
        cTestRuntime runtime;
        QWidget page;
        page.resize(40, 150);
        auto* layout = new QHBoxLayout(&page);
        // Without margins the container gets the whole page, which is why the left meter can be
        // expected at exactly 40 x 150 in mono.
        layout->setContentsMargins(0, 0, 0, 0);
        auto* container = new cStereoReadyMeterContainer(&page);
        layout->addWidget(container);
        container->Setup("Late Pair ", -12288, 0, 0x7FFF, -768);
        cMeterWidget* left = container->GetLeftMeter();
        cMeterWidget* right = container->GetRightMeter();
        for (cMeterWidget* meter : { left, right }) {
            QVERIFY(meter->ArePicturesPending());
            QVERIFY(meter->GetBackground().isNull());
            QVERIFY(meter->GetInnerMeter()->mLitPixmap.isNull());
        }

        // QTRY_VERIFY calls the lambda again until it holds, and each call sets up another
        // reference meter; the counter gives each its own name.
        int references = 0;
        // The pictures of a meter of the same size, role and look that makes them at once.
        auto matchesMadeAtOnce = [&references](cMeterWidget* meter, int role, bool hideScale) {
            cMeterWidget reference;
            reference.resize(meter->size());
            const QByteArray name = "Reference Meter " + QByteArray::number(++references);
            reference.Setup(name.constData(), -12288, 0, 0, nullptr, 0x7FFF, -768);
            reference.SetStereoRole(role);
            reference.SetHideScale(hideScale);
            // The reference is never shown, so its pictures have to be requested explicitly.
            reference.UpdatePixmaps();
            // The pending and null checks come first, so two missing pictures can't pass as equal.
            return !meter->ArePicturesPending() && !meter->GetBackground().isNull()
                   && meter->GetBackground().toImage() == reference.GetBackground().toImage()
                   && meter->GetInnerMeter()->mLitPixmap.toImage() == reference.GetInnerMeter()->mLitPixmap.toImage()
                   && meter->GetInnerMeter()->mUnlitPixmap.toImage()
                          == reference.GetInnerMeter()->mUnlitPixmap.toImage();
        };

        page.show();
        // The role passed here follows the mode: 2 for the left meter in mono, then 0 for left and
        // 1 for right in stereo.
        QTRY_VERIFY(matchesMadeAtOnce(left, 2, false));
        QCOMPARE(left->size(), QSize(40, 150));
        QVERIFY(right->isHidden());
        QVERIFY(right->ArePicturesPending());
        QVERIFY(right->GetBackground().isNull());

        container->SetStereo(true);
        // The width test waits until the layout has split the 40 columns; before that, a picture
        // at an outdated size could be compared.
        QTRY_VERIFY(right->isVisible() && right->width() < 40 && matchesMadeAtOnce(right, 1, false));
        QTRY_VERIFY(left->width() < 40 && matchesMadeAtOnce(left, 0, false));

        page.hide();
        // Changing the look while hidden only marks both meters as pending; the pictures are made
        // again after the next show.
        container->SetHideScale(true);
        QVERIFY(left->ArePicturesPending());
        QVERIFY(right->ArePicturesPending());
        page.show();
        QTRY_VERIFY(matchesMadeAtOnce(left, 0, true));
        QTRY_VERIFY(matchesMadeAtOnce(right, 1, true));
    }
};

VX_TEST_CLASS(tst_StereoReadyMeter)

} // namespace tst_stereoreadymeter

#include "tst_stereoreadymeter.moc"
