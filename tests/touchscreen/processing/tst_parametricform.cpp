// The parametric EQ page and its options on the real router and system builder, with a recording
// "Channel Selector" that passes its parameters on as the model would: gain texts, band fields
// that follow the LF type, frequency ranges from the selector, the high-pass panel by channel kind,
// the permissions by strip type, the full-range confirmation and the fill-curves preference.
#include "console/channels/channeltesthelpers.h"
#include "model/selection/channelselector.h"
#include "model/selection/channelsourcelookup.h"
#include "net/core/registryrouter.h"
#include "net/core/switchobject.h"
#include "net/files/preferencesmanager.h"
#include "support/fakemodelobject.h"
#include "support/nettesthelpers.h"
#include "support/testregistry.h"
#include "touchscreen/forms/processing/parametricform.h"
#include "touchscreen/forms/processing/peqoptionsform.h"
#include "touchscreen/processing/processingtestfixture.h"
#include "ui/controls/usercontroldriverwrapper.h"
#include "ui/controls/textdisplay.h"
#include "ui/controls/valuewidget.h"
#include "ui_peqoptionsform.h"
#include "ui/eqgraphs/parametricwidget.h"
#include "ui/framework/permissionblockingwidget.h"
#include "ui/framework/popupmessage.h"
#include "ui/images/imagemanager.h"
#include "ui/managers/kivuimanagerholder.h"
#include "ui/switches/switchwidget.h"
#include "ui/widgets/styledpanel.h"
#include "ui_parametricform.h"

#include <QApplication>
#include <QCoreApplication>
#include <QTest>
#include <memory>

namespace tst_parametricform {

constexpr UWORD kSelectorParameters = 0x105D; // up to 0x205C

struct sPage : processingtest::sHolderFixture
{
    sPage()
    {
        mForm = std::make_unique<cParametricForm>(nullptr);
        Deliver();
    }
    ~sPage()
    {
        mHolder->SetSelectedChannel(nullptr);
        mForm.reset();
    }
    void Post(const char* object, UWORD method, const std::vector<UBYTE>& payload)
    {
        cNetObject* target = GetRegistryRouter()->FindObject(object);
        QVERIFY2(target != nullptr, object);
        sHolderFixture::Post(target, method, payload);
    }
    bool Shown(QWidget* widget) const { return widget->isVisibleTo(mForm.get()); }

    vxtest::cRecordingProbe mSelector { "Channel Selector", kSelectorParameters, true };
    vxtest::cRecordingProbe mInputAttributes { "Input Type PEQ Attributes", 1, true };
    vxtest::cRecordingProbe mMixAttributes { "Mix Type PEQ Attributes", 1, true };
    std::unique_ptr<cParametricForm> mForm;
};

// Nothing is patched to any channel.
class cNoSources : public cChannelSourceLookup
{
public:
    sAudioSource GetInputChannelSource(UBYTE) const override { return {}; }
    sAudioSource GetExternalAudioSourceFromMixNumber(UBYTE) const override { return {}; }
};

// The page over the model's own "Channel Selector" and two input PEQ objects.
struct sModelPage : processingtest::sModelPageFixture<cParametricForm, cNoSources>
{
    sModelPage() { Build(); }
    void SelectInput(UBYTE input)
    {
        mRuntime.Post(vxtest::MakeMessage(mSelector->GetHandle(), cChannelSelector::kChannelSelect,
                                          { UBYTE(STRIP_INPUT), input, input }));
        Deliver();
        Tick();
    }
    void DragLowGain()
    {
        processingtest::Drag(mForm->GetGainField(0), 40);
        Tick();
    }

    vxtest::cFakeModelObject mInput1 { "Parametric EQ, Input Channel 01 - Intermediate", 0x20 };
    vxtest::cFakeModelObject mInput2 { "Parametric EQ, Input Channel 02 - Intermediate", 0x20 };
    vxtest::cRecordingProbe mInputAttributes { "Input Type PEQ Attributes", 1 };
    vxtest::cRecordingProbe mMixAttributes { "Mix Type PEQ Attributes", 1 };
};

class tst_ParametricForm : public QObject
{
    Q_OBJECT

private slots:
    void LowGainDragReachesTheSelectedInputsEQ()
    {
        sModelPage page;
        page.SelectInput(0);
        page.mInput1.Clear();
        page.mInput2.Clear();
        page.DragLowGain();
        QVERIFY(page.mInput1.Count(0x1006) > 0);
        QCOMPARE(page.mInput2.Count(0x1006), 0);
        page.SelectInput(1);
        page.mInput1.Clear();
        page.DragLowGain();
        QVERIFY(page.mInput2.Count(0x1006) > 0);
        QCOMPARE(page.mInput1.Count(0x1006), 0);
    }

    // A band frequency outside the field's range (band 0 held at 1 kHz with the full range off)
    // reads as the band holds it, whether it arrives while the page is shown or the page is made
    // while the band holds it (its range then follows its value); the field stands at its end and
    // nothing goes back to the EQ until the user moves it.
    void AFrequencyOutsideTheFieldsRangeReadsAsTheBandHoldsIt_data()
    {
        QTest::addColumn<bool>("beforeThePage");
        QTest::newRow("arriving while shown") << false;
        QTest::newRow("held when the page is made") << true;
    }
    void AFrequencyOutsideTheFieldsRangeReadsAsTheBandHoldsIt()
    {
        QFETCH(bool, beforeThePage);
        sModelPage page;
        page.SelectInput(0);
        constexpr UWORD k1kHz = 36707;
        if (beforeThePage)
            page.mForm.reset();
        page.mInput1.Send(0x100A, { UBYTE(k1kHz >> 8), UBYTE(k1kHz & 0xFF) });
        page.Deliver();
        if (beforeThePage) {
            page.mForm = std::make_unique<cParametricForm>(nullptr);
            page.mRuntime.Drain(200000);
            page.Deliver();
        }
        cParametricForm* form = page.mForm.get();
        page.mInput1.Clear();
        page.Tick();
        page.Tick();
        cValueWidget* field = form->GetFrequencyField(0);
        QCOMPARE(form->GetFrequencyDriver(0)->GetMaximumValue(), UWORD(26007));
        QCOMPARE(field->GetTextDisplay()->GetText(), QStringLiteral("1.00"));
        QCOMPARE(field->GetUnitsTextDisplay()->GetText().trimmed(), QStringLiteral("kHz"));
        QCOMPARE(field->GetPosition(), 1.0f);
        QCOMPARE(page.mInput1.Count(0x100A), 0);
        // The user's move takes the field's own value.
        processingtest::Drag(field, -40);
        page.Tick();
        page.Tick();
        const auto written = page.mInput1.Received(0x100A);
        QVERIFY(!written.empty());
        QVERIFY(written.back().GetUWORD(0) <= 26007);
    }

    void GainTexts_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        QTest::newRow("0 dB") << 0x8000 << QStringLiteral("0.0");
        QTest::newRow("-15 dB") << 28928 << QStringLiteral("-15.0");
    }

    void GainTexts()
    {
        QFETCH(int, code);
        QFETCH(QString, text);
        sPage page;
        page.mForm->GetGainDriver(0)->PostContinuousControllerValue(UWORD(code));
        page.Deliver();
        QCOMPARE(page.mForm->GetGainField(0)->GetTextDisplay()->GetText(), text);
        QCOMPARE(page.mForm->GetGainField(0)->GetUnitsTextDisplay()->GetText().trimmed(), QStringLiteral("dB"));
    }

    void LowBandFieldsFollowTheType()
    {
        sPage page;
        struct sCase
        {
            UBYTE mType;
            bool mWidth;
            bool mGain;
        };
        for (const sCase& c : { sCase { 1, false, true }, sCase { 4, false, false }, sCase { 0, true, true } }) {
            page.Post("PEQ Low Shelf Visibility Manager", 0x1000, { c.mType });
            QVERIFY(page.Shown(page.mForm->GetFrequencyField(0)));
            QCOMPARE(page.Shown(page.mForm->GetWidthField(0)), c.mWidth);
            QCOMPARE(page.Shown(page.mForm->GetGainField(0)), c.mGain);
        }
    }

    void FrequencyRangesComeFromTheSelector()
    {
        sPage page;
        cUserControlDriverWrapper* lf = page.mForm->GetFrequencyDriver(0);
        QCOMPARE(lf->GetMinimumValue(), UWORD(10699));
        QCOMPARE(lf->GetMaximumValue(), UWORD(26007));
        QCOMPARE(page.mForm->GetFrequencyDriver(3)->GetMaximumValue(), UWORD(56622));
        page.Post("Processing PEQ LF Freq TFT Edit Box", 0x1002, { 0x29, 0xCB, 0x80, 0x00, 0 });
        QCOMPARE(lf->GetMinimumValue(), UWORD(0x29CB));
        QCOMPARE(lf->GetMaximumValue(), UWORD(0x8000));
    }

    void HighPassOnlyForInputs()
    {
        sPage page;
        page.Select(SLOT_INPUT, 0);
        QVERIFY(page.Shown(page.mForm->GetLayout()->mHPFPanel));
        QVERIFY(page.mForm->GetLayout()->mPEQGraph->GetPreampHPFBand()->IsActive());
        page.Select(SLOT_FX_RETURN, 0);
        QVERIFY(!page.Shown(page.mForm->GetLayout()->mHPFPanel));
        QVERIFY(!page.mForm->GetLayout()->mPEQGraph->GetPreampHPFBand()->IsActive());
        QCOMPARE(page.mForm->GetChannel(), page.Slot(SLOT_FX_RETURN, 0));
        // A DCA leaves the page on its channel.
        page.Select(SLOT_DCA, 0);
        QCOMPARE(page.mForm->GetChannel(), page.Slot(SLOT_FX_RETURN, 0));
    }

    void PermissionsFollowTheStripType_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("slot");
        QTest::addColumn<int>("permission");
        QTest::newRow("input") << int(SLOT_INPUT) << 0 << int(PERMISSION_EQ);
        QTest::newRow("group") << int(SLOT_MIX) << 0 << int(PERMISSION_EQ);
        QTest::newRow("aux") << int(SLOT_MIX) << 6 << int(PERMISSION_PEQ);
        QTest::newRow("matrix") << int(SLOT_MIX) << 12 << int(PERMISSION_PEQ);
        QTest::newRow("FX return") << int(SLOT_FX_RETURN) << 0 << int(PERMISSION_EQ);
    }

    void PermissionsFollowTheStripType()
    {
        QFETCH(int, kind);
        QFETCH(int, slot);
        QFETCH(int, permission);
        sPage page;
        QVERIFY(!page.mForm->GetMainPanelBlocker()->IsPermissionCheckEnabled());
        page.Select(eChannelSlotType(kind), slot);
        for (cPermissionBlockingWidget* blocker : { page.mForm->GetMainPanelBlocker(), page.mForm->GetBandPanelBlocker() }) {
            QVERIFY(blocker->IsPermissionCheckEnabled());
            QCOMPARE(int(blocker->GetPermission()), permission);
        }
    }

    // The question comes with the first press that asks it: the page and its OPTIONS menu come up
    // without it, and each later press asks with the same one.
    void RangeQuestionIsMadeWhenFirstAsked()
    {
        sPage page;
        page.Select(SLOT_INPUT, 0);
        cPEQOptionsForm* options = page.mForm->GetOptionsForm();
        const auto questions = [options] {
            int count = 0;
            for (QWidget* widget : QApplication::allWidgets())
                if (auto* popup = qobject_cast<cPopupMessage*>(widget); popup && popup->GetForm() == options)
                    ++count;
            return count;
        };
        QCOMPARE(questions(), 0);
        cSwitchWidget* input = options->GetInputFullRangeButton();
        page.Tick();
        QTest::mouseClick(input, Qt::LeftButton, {}, QPoint(30, 17));
        page.Tick();
        QCOMPARE(int(input->GetState()), 1);
        QCOMPARE(questions(), 0);
        QTest::mouseClick(input, Qt::LeftButton, {}, QPoint(30, 17));
        QCOMPARE(questions(), 1);
        cPopupMessage* question = options->GetRangeConfirmPopup();
        QVERIFY(question->IsDisplayed());
        question->ReportNegativeAction();
        QTest::mouseClick(input, Qt::LeftButton, {}, QPoint(30, 17));
        QCOMPARE(options->GetRangeConfirmPopup(), question);
        QVERIFY(question->IsDisplayed());
        QCOMPARE(questions(), 1);
    }

    void FullRangeOffAsksFirst()
    {
        sPage page;
        page.Select(SLOT_INPUT, 0);
        cPEQOptionsForm* options = page.mForm->GetOptionsForm();
        QVERIFY(!options->GetLayout()->mInputFullRangeSwitch->isHidden());
        QVERIFY(options->GetLayout()->mMixFullRangeSwitch->isHidden());
        cSwitchWidget* input = options->GetInputFullRangeButton();
        // Off: a press turns it on at once.
        page.Tick();
        QTest::mouseClick(input, Qt::LeftButton, {}, QPoint(30, 17));
        page.Tick();
        QCOMPARE(int(input->GetState()), 1);
        QVERIFY(!options->GetRangeConfirmPopup()->IsDisplayed());
        QCOMPARE(page.mInputAttributes.Count(0x1000), 1);
        // On: the press asks; "No" keeps it on, "Yes" turns it off.
        QTest::mouseClick(input, Qt::LeftButton, {}, QPoint(30, 17));
        QVERIFY(options->GetRangeConfirmPopup()->IsDisplayed());
        QCOMPARE(options->GetRangeConfirmPopup()->objectName(), QStringLiteral("20-20kHz PEQ Range"));
        options->GetRangeConfirmPopup()->ReportNegativeAction();
        QCOMPARE(int(input->GetState()), 1);
        QTest::mouseClick(input, Qt::LeftButton, {}, QPoint(30, 17));
        options->GetRangeConfirmPopup()->ReportPositiveAction();
        QCOMPARE(int(input->GetState()), 0);
        page.Tick();
        QCOMPARE(page.mInputAttributes.Count(0x1000), 2);
        // A mix shows the mix switch instead.
        page.Select(SLOT_MIX, 6);
        QVERIFY(options->GetLayout()->mInputFullRangeSwitch->isHidden());
        QVERIFY(!options->GetLayout()->mMixFullRangeSwitch->isHidden());
    }

    void FillCurvesIsSavedAndDrawn()
    {
        sPage page;
        cPreferencesManager* preferences = cKivUIManagerHolder::Instance()->GetPreferencesManager();
        cPEQOptionsForm* options = page.mForm->GetOptionsForm();
        // The user's press on the switch.
        options->GetFillCurvesButton()->SetState(1);
        QVERIFY(options->GetFillCurves());
        QVERIFY(preferences->GetFillPEQGraphSeparateCurves());
        QVERIFY(page.mForm->GetLayout()->mPEQGraph->FillsSeparateCurves());
        // A change made elsewhere moves the switch and the graph.
        options->SetFillCurves(false);
        QCOMPARE(int(options->GetFillCurvesButton()->GetState()), 0);
        QVERIFY(!page.mForm->GetLayout()->mPEQGraph->FillsSeparateCurves());
        QVERIFY(!preferences->GetFillPEQGraphSeparateCurves());
    }
};

VX_TEST_CLASS(tst_ParametricForm)

} // namespace tst_parametricform

#include "tst_parametricform.moc"
