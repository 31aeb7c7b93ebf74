// The universal back panel on the channel model's real point manager: its tree and names, which
// controls each choice shows, the read-back, the pending-change evaluation, Apply and Cancel, the
// unassign question, and the look of the unit's FX type.
#include "fxpanels/panels/fxpanelstesthelpers.h"
#include "fxpanels/panels/fxuniversalbackpanel.h"
#include "model/fx/fxprogramdefine.h"
#include "net/core/registryrouter.h"
#include "support/artworkfonts.h"
#include "support/testregistry.h"
#include "ui/controls/textdisplay.h"
#include "ui/controls/usercontroldatarepresenter.h"
#include "ui/controls/valuewidget.h"
#include "ui/framework/popupmessage.h"
#include "ui/lists/listselectionwidget.h"
#include "ui/switches/switchwidget.h"
#include "ui/widgets/colouredwidget.h"
#include "ui/widgets/imagewidget.h"

#include <QTest>

namespace tst_fxbackpanel {

using channeltest::Pair;
using fxpaneltest::sRackFixture;

// Builds the back panel of one unit on the rack fixture. The panel has no parent and stays hidden
// unless a test shows it, so visibility is asked relative to the panel. A test sets controls
// through the helpers, which deliver the posted work, and then reads the panel or the patch
// points.
struct sPanelFixture : sRackFixture
{
    explicit sPanelFixture(UBYTE unit = 0, const sMixerConfigurationSettings& mixer = channeltest::StandardMixer(),
                           const sInputConfigurationSettings& inputs = {})
        : sRackFixture(mixer, inputs)
    {
        // The unit belongs to the base fixture's rack, so the panel must not outlive that. Deliver
        // then lets the panel's first read-back arrive before a test looks at it.
        mPanel = std::make_unique<cFXUniversalBackPanel>(nullptr, Unit(unit), Services(), &mImages);
        Deliver();
    }
    // Destroys the panel before the base destructor takes the rack down.
    ~sPanelFixture() { mPanel.reset(); }

    // isVisibleTo tells whether the widget would show if the panel did. isVisible would be false
    // for all of them while the panel is hidden.
    bool Shown(QWidget* widget) const { return widget->isVisibleTo(mPanel.get()); }
    // Index 0 is "Unassigned", 1 is an insert and 2 a system source such as an FX bus, a group or
    // another rack unit. Dependent lists and numbers are updated by the time this returns.
    void SelectType(int index)
    {
        mPanel->GetPatchingTypeList()->SetSelectedIndex(index);
        Deliver();
    }
    // The value counts from 0, like the source numbers in the patch points.
    void SetNumber(cUserControlDataRepresenter* number, UWORD value)
    {
        number->SetSelectedData(value);
        Deliver();
    }
    bool ApplyOn() const { return mPanel->GetApplyButton()->isEnabled(); }
    bool CancelOn() const { return mPanel->GetCancelButton()->isEnabled(); }
    bool IconShown() const { return Shown(mPanel->GetWarningIcon()); }

    std::unique_ptr<cFXUniversalBackPanel> mPanel;
};

class tst_FXBackPanel : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { vxtest::LoadArtworkFonts(); }

    void namesTreeAndUnassigned()
    {
        sPanelFixture f;
        cFXUniversalBackPanel& panel = *f.mPanel;
        // Unit index 0 is "1" in object names. The registered names below use both "FX Unit 1" and
        // "FXUnit 1", and the lookups rely on the exact spelling.
        QCOMPARE(panel.objectName(), QStringLiteral("FXControlUnitBackPanelBase: 1"));
        QCOMPARE(panel.size(), QSize(790, 272));
        QVERIFY(GetRegistryRouter()->FindObject("FX Unit 1 Patching Type List"));
        QVERIFY(GetRegistryRouter()->FindObject("FXUnit 1 System FX Channel Number"));
        QVERIFY(GetRegistryRouter()->FindObject("FX Unit 1 Insert FX Channel Type List"));
        QVERIFY(GetRegistryRouter()->FindObject("FXUnit 1 Insert FX Dual Mono Right Channel Number"));
        QCOMPARE(panel.GetPatchingTypeList()->geometry(), QRect(26, 23, 160, 31));
        QCOMPARE(panel.GetApplyButton()->geometry(), QRect(633, 23, 100, 40));
        QCOMPARE(int(panel.GetApplyButton()->GetStyle()), 29);
        QCOMPARE(int(panel.GetCancelButton()->GetStyle()), 30);
        QCOMPARE(panel.GetUnassignOutputsPopup()->objectName(), QStringLiteral("Unassign Outputs?"));

        // Nothing feeds the unit: "Unassigned" leaves the list, the input name, Apply, Cancel, icon.
        QCOMPARE(panel.GetPatchingTypeList()->GetSelectedIndex(), 0);
        QVERIFY(f.Shown(panel.GetPatchingTypeList()));
        QVERIFY(f.Shown(panel.GetInputNameText()));
        QVERIFY(f.Shown(panel.GetApplyButton()) && f.Shown(panel.GetCancelButton()));
        // These belong to the insert, system, dual mono and outputs choices, none of which applies
        // to an unassigned unit. A failure message gives the class of the widget that was shown.
        for (QWidget* hidden : std::initializer_list<QWidget*> {
                 panel.GetInsertFXChannelTypeList(), panel.GetSystemFXChannelTypeList(), panel.GetDualMonoButton(),
                 panel.GetInsertFXChannelNumberWidget(), panel.GetSystemFXChannelNumberWidget(),
                 panel.GetViewOutputsButton(), panel.GetUnassignOutputsButton(), panel.GetConfigurationChangedText(),
                 panel.GetDualMonoLeftNumberWidget(), panel.GetInsertFXRightChannelNameText() })
            QVERIFY2(!f.Shown(hidden), qPrintable(hidden->metaObject()->className()));
        // With nothing pending there is nothing to apply or take back.
        QVERIFY(!f.ApplyOn() && !f.CancelOn());
    }

    void insertChoicesAndDualMono()
    {
        sPanelFixture f;
        cFXUniversalBackPanel& panel = *f.mPanel;
        // Choosing "Insert" starts at type 0, "Input", a mono type, so "Dual Mono" is offered
        // along with the single number.
        f.SelectType(1);
        QCOMPARE(panel.GetInsertFXChannelTypeList()->GetSelectedIndex(), 0);
        QVERIFY(f.Shown(panel.GetInsertFXChannelTypeList()));
        QVERIFY(f.Shown(panel.GetDualMonoButton()));
        QVERIFY(f.Shown(panel.GetInsertFXChannelNumberWidget()));
        QVERIFY(!f.Shown(panel.GetSystemFXChannelTypeList()));

        // Dual mono copies the single number into both.
        f.SetNumber(panel.GetInsertFXChannelNumber(), 6);
        // With 6 as the single number, switching to dual mono gives left 6 and right 6, and the
        // two numbers take the single one's place.
        panel.GetDualMonoButton()->SetState(1);
        f.Deliver();
        QCOMPARE(int(panel.GetDualMonoLeftNumber()->GetSelectedData()), 6);
        QCOMPARE(int(panel.GetDualMonoRightNumber()->GetSelectedData()), 6);
        QVERIFY(!f.Shown(panel.GetInsertFXChannelNumberWidget()));
        QVERIFY(f.Shown(panel.GetDualMonoLeftNumberWidget()) && f.Shown(panel.GetDualMonoRightNumberWidget()));
        // Stereo types hide "Dual Mono" and show the single number whatever its state.
        panel.GetInsertFXChannelTypeList()->SetSelectedIndex(2);
        f.Deliver();
        QVERIFY(!f.Shown(panel.GetDualMonoButton()));
        QVERIFY(f.Shown(panel.GetInsertFXChannelNumberWidget()));
        QVERIFY(!f.Shown(panel.GetDualMonoLeftNumberWidget()));
        // "Insert" again resets the type to "Input".
        f.SelectType(0);
        f.SelectType(1);
        QCOMPARE(panel.GetInsertFXChannelTypeList()->GetSelectedIndex(), 0);
        // Dual mono off copies the left number back.
        panel.GetDualMonoButton()->SetState(1);
        f.Deliver();
        // Just the left number is changed, so the 9 found in the single number afterwards must
        // have come from the left.
        f.SetNumber(panel.GetDualMonoLeftNumber(), 9);
        panel.GetDualMonoButton()->SetState(0);
        f.Deliver();
        QCOMPARE(int(panel.GetInsertFXChannelNumber()->GetSelectedData()), 9);
    }

    // Units 1 and 2 lie on either side of the step from mono to stereo buses, and unit 4 has no
    // bus in this mixer. Bus names count from 1, so unit 1 reads "FX2".
    void fxBusEntryNamesTheUnitsBus_data()
    {
        QTest::addColumn<int>("unit");
        QTest::addColumn<QString>("entry");
        QTest::newRow("mono") << 1 << "Mono FX2 Bus";
        QTest::newRow("first stereo") << 2 << "Stereo FX3 Bus";
        QTest::newRow("none") << 4 << "Bus Unavailable";
    }
    void fxBusEntryNamesTheUnitsBus()
    {
        QFETCH(int, unit);
        QFETCH(QString, entry);
        // The fixture is built with its own mixer because the entry's text depends on which FX
        // buses that mixer has.
        sPanelFixture f(UBYTE(unit), vxtest::MakeMixerConfiguration(2, 2, 2, 2, 2, 1, MAIN_MIX_LR, 1, 2));
        f.SelectType(2);
        QCOMPARE(f.mPanel->GetSystemFXChannelTypeList()->GetSelectedIndex(), 0);
        QCOMPARE(f.mPanel->GetSystemFXChannelTypeList()->GetSelectedItemText(), entry);
        // Entry 0 stands for the unit's own bus, so there is no number to choose.
        QVERIFY(!f.Shown(f.mPanel->GetSystemFXChannelNumberWidget()));
        // Its source is still the unit's own bus.
        QCOMPARE(int(f.mPanel->GetSelectedSystemFXAudioSource().mSourceType), int(SOURCE_FX_SENDS));
        // This holds for unit 4 too: the entry reads "Bus Unavailable", yet the source still
        // carries number 4. Code that uses the source can't take it as proof that the bus exists.
        QCOMPARE(int(f.mPanel->GetSelectedSystemFXAudioSource().mSourceNumber), unit);
    }

    void monoInsertAppliesTheInsertTasks()
    {
        sPanelFixture f;
        cFXUniversalBackPanel& panel = *f.mPanel;
        f.SelectType(1);
        f.SetNumber(panel.GetInsertFXChannelNumber(), 5);
        // A pending choice that can be applied turns on both buttons and shows no warning.
        QVERIFY(f.ApplyOn() && f.CancelOn());
        QVERIFY(!f.IconShown());
        // Calls the button's release handler in place of a mouse click. The patch changes arrive
        // with the Deliver that follows.
        panel.GetApplyButton()->Released();
        f.Deliver();
        // One mono channel feeds both unit inputs: insert send 5 goes to inputs 0 and 1, and unit
        // output 0 comes back to insert return 5.
        QCOMPARE(f.SourceOf(TARGET_FX_UNIT_INPUTS, 0), Pair(SOURCE_INPUT_INSERT_SENDS, 5));
        QCOMPARE(f.SourceOf(TARGET_FX_UNIT_INPUTS, 1), Pair(SOURCE_INPUT_INSERT_SENDS, 5));
        QCOMPARE(f.SourceOf(TARGET_INPUT_INSERT_RETURNS, 5), Pair(SOURCE_FX_UNIT_OUTPUTS, 0));
        // Read back: the insert on input 5, nothing pending.
        QCOMPARE(panel.GetPatchingTypeList()->GetSelectedIndex(), 1);
        QCOMPARE(int(panel.GetInsertFXChannelNumber()->GetSelectedData()), 5);
        // Both inputs have the same source, so the read-back must not take the patch for dual
        // mono.
        QCOMPARE(panel.GetDualMonoButton()->GetState(), UBYTE(0));
        QVERIFY(!f.ApplyOn() && !f.CancelOn());
        // With a single mono channel the left and right texts name the same strip.
        QCOMPARE(panel.GetInsertFXChannelNameText()->GetText(), panel.GetInsertFXRightChannelNameText()->GetText());
        QVERIFY(!panel.GetInsertFXChannelNameText()->GetText().isEmpty());
        // Input 5 is watched as left and right: a new name refreshes both texts.
        f.mNames.SetName(sChannelStripKey { STRIP_INPUT, 5 }, QStringLiteral("Vox"));
        f.Deliver();
        QCOMPARE(panel.GetInsertFXChannelNameText()->GetText(), QStringLiteral("Vox"));
        QCOMPARE(panel.GetInsertFXRightChannelNameText()->GetText(), QStringLiteral("Vox"));
    }

    void linkedPairAndDualMonoPairs()
    {
        // Linked pair 2 is made of inputs 4 and 5, the first being 2 * 2 = 4.
        sPanelFixture f(0, channeltest::StandardMixer(), channeltest::LinkedPairs({ 2 }));
        cFXUniversalBackPanel& panel = *f.mPanel;
        f.SelectType(1);
        f.SetNumber(panel.GetInsertFXChannelNumber(), 4);
        sAudioSource left;
        sAudioSource right;
        // Starts as true so that the false expected below must have been written by GetInsertPair.
        bool dual = true;
        // Input 4 is linked: the right side is input 5.
        panel.GetInsertPair(&left, &right, &dual);
        QCOMPARE(left, (sAudioSource { SOURCE_INPUT_INSERT_SENDS, 4 }));
        QCOMPARE(right, (sAudioSource { SOURCE_INPUT_INSERT_SENDS, 5 }));
        QVERIFY(!dual);
        // Two mono inputs make a dual mono pair, applied as one.
        panel.GetDualMonoButton()->SetState(1);
        f.Deliver();
        f.SetNumber(panel.GetDualMonoLeftNumber(), 0);
        f.SetNumber(panel.GetDualMonoRightNumber(), 7);
        // GetInsertPair reports the current choice, before anything has been applied.
        panel.GetInsertPair(&left, &right, &dual);
        QVERIFY(dual);
        QCOMPARE(right, (sAudioSource { SOURCE_INPUT_INSERT_SENDS, 7 }));
        panel.GetApplyButton()->Released();
        f.Deliver();
        QCOMPARE(f.SourceOf(TARGET_FX_UNIT_INPUTS, 0), Pair(SOURCE_INPUT_INSERT_SENDS, 0));
        QCOMPARE(f.SourceOf(TARGET_FX_UNIT_INPUTS, 1), Pair(SOURCE_INPUT_INSERT_SENDS, 7));
        // Inputs 0 and 7 differ and are no linked pair, so the read-back must turn dual mono on
        // and restore both numbers.
        QCOMPARE(panel.GetDualMonoButton()->GetState(), UBYTE(1));
        QCOMPARE(int(panel.GetDualMonoRightNumber()->GetSelectedData()), 7);
        QVERIFY(!f.ApplyOn() && !f.CancelOn());
    }

    void rackFXOfItsOwnUnitIsFeedback()
    {
        sPanelFixture f;
        cFXUniversalBackPanel& panel = *f.mPanel;
        f.SelectType(2);
        // Entry 10 is the outputs of the rack's units. Its number runs through the units with
        // eight outputs each, so 16 is unit 2 (16 / 8), output 0, and 18 is that unit's output 2.
        panel.GetSystemFXChannelTypeList()->SetSelectedIndex(10);
        f.Deliver();
        f.SetNumber(panel.GetSystemFXChannelNumber(), 0);
        QCOMPARE(panel.GetSystemFXInputDescription()->GetText(), QStringLiteral("Feedback!"));
        QVERIFY(f.IconShown());
        // Feedback can't be applied, but the choice is still pending, so Cancel stays on to take
        // it back.
        QVERIFY(!f.ApplyOn() && f.CancelOn());
        // Unit 2's outputs 0/1 are fine; its outputs 2/3 are beyond its type's two outputs.
        f.SetNumber(panel.GetSystemFXChannelNumber(), 16);
        QCOMPARE(panel.GetSystemFXInputDescription()->GetText(), QString());
        QVERIFY(f.ApplyOn() && !f.IconShown());
        // The number is valid within unit 2's block of eight, yet its FX type has two outputs, so
        // outputs 2 and 3 can't be used as a source.
        f.SetNumber(panel.GetSystemFXChannelNumber(), 18);
        QCOMPARE(panel.GetSystemFXInputDescription()->GetText(), QStringLiteral("Unavailable"));
        QVERIFY(!f.ApplyOn());
    }

    void inconsistentInputsAskForApply()
    {
        sPanelFixture f;
        cFXUniversalBackPanel& panel = *f.mPanel;
        // Patched straight through the point manager, as a change made outside the panel would be.
        // The panel has to find out from the read-back.
        f.mPoints.Assign(TARGET_FX_UNIT_INPUTS, 0, SOURCE_MONO_GROUP_OUTPUTS, 0);
        f.mPoints.Assign(TARGET_FX_UNIT_INPUTS, 1, SOURCE_MONO_GROUP_OUTPUTS, 1);
        f.Deliver();
        QCOMPARE(panel.GetPatchingTypeList()->GetSelectedIndex(), 2);
        QCOMPARE(panel.GetSystemFXChannelTypeList()->GetSelectedIndex(), 1);
        // The read-back takes the first input as the selection: a mono group, number 0. The second
        // input, fed by group 1, doesn't fit that and causes the request to press Apply.
        QCOMPARE(int(panel.GetSystemFXChannelNumber()->GetSelectedData()), 0);
        QVERIFY(f.Shown(panel.GetConfigurationChangedText()));
        QCOMPARE(panel.GetConfigurationChangedText()->GetText(),
                 QStringLiteral("Configuration changed, please press Apply"));
        QVERIFY(f.IconShown());
        // Apply without Cancel marks this state off from a user's pending choice, where both are
        // on.
        QVERIFY(f.ApplyOn() && !f.CancelOn());
        // Apply makes both inputs follow the group.
        panel.GetApplyButton()->Released();
        f.Deliver();
        // Input 1 moves from group 1 to group 0, so the inputs agree and the request goes away.
        QCOMPARE(f.SourceOf(TARGET_FX_UNIT_INPUTS, 1), Pair(SOURCE_MONO_GROUP_OUTPUTS, 0));
        QVERIFY(!f.Shown(panel.GetConfigurationChangedText()));
        QVERIFY(!f.ApplyOn() && !f.CancelOn());
    }

    void applyWithNothingSelectedUnassigns()
    {
        sPanelFixture f;
        cFXUniversalBackPanel& panel = *f.mPanel;
        // FX send 0 is the bus of unit 0, so the read-back shows a system source.
        f.mPoints.Assign(TARGET_FX_UNIT_INPUTS, 0, SOURCE_FX_SENDS, 0);
        f.Deliver();
        QCOMPARE(panel.GetPatchingTypeList()->GetSelectedIndex(), 2);
        // Emptying the list leaves index -1, a state in which no source can be worked out from the
        // selection.
        panel.GetSystemFXChannelTypeList()->Clear();
        QCOMPARE(panel.GetSystemFXChannelTypeList()->GetSelectedIndex(), -1);
        // The capture must exist before Apply is pressed, or the error would be reported before
        // anyone listens.
        vxtest::cReportCapture reports;
        panel.ApplyPressed();
        f.Deliver();
        QVERIFY(reports.HasError("Unhandled eAudioSourceType 16"));
        // Despite the reported error the unit input is released: an unassigned target has muted
        // channel 0 as its source.
        QCOMPARE(f.SourceOf(TARGET_FX_UNIT_INPUTS, 0), Pair(SOURCE_MUTED_CHANNEL, 0));
    }

    void unassignOutputsEmptiesTheTargets()
    {
        sPanelFixture f;
        cFXUniversalBackPanel& panel = *f.mPanel;
        f.mPoints.Assign(TARGET_LOCAL_OUTPUTS, 3, SOURCE_FX_UNIT_OUTPUTS, 2);
        f.Deliver();
        // Rows of outputs that feed nothing read as the unassigned row 7 does.
        const QString unassigned = panel.GetOutputTargetTexts().at(7)->GetText();
        QVERIFY(!panel.GetOutputTargetTexts().at(2)->GetText().isEmpty());
        QVERIFY(panel.GetOutputTargetTexts().at(2)->GetText() != unassigned);
        panel.GetViewOutputsButton()->SetState(1);
        QVERIFY(f.Shown(panel.GetOutputsBackdrop()));
        // "No" leaves them, "Yes" unassigns every output.
        panel.ActionPopupResult(panel.GetUnassignOutputsPopup(), MESSAGE_RESULT_NEGATIVE);
        f.Deliver();
        QCOMPARE(f.SourceOf(TARGET_LOCAL_OUTPUTS, 3), Pair(SOURCE_FX_UNIT_OUTPUTS, 2));
        panel.ActionPopupResult(panel.GetUnassignOutputsPopup(), MESSAGE_RESULT_POSITIVE);
        f.Deliver();
        QCOMPARE(f.SourceOf(TARGET_LOCAL_OUTPUTS, 3), Pair(SOURCE_MUTED_CHANNEL, 0));
        for (int row = 2; row < 8; ++row)
            QCOMPARE(panel.GetOutputTargetTexts().at(row)->GetText(), unassigned);
        // Every read-back closes the outputs view.
        QVERIFY(!f.Shown(panel.GetOutputsBackdrop()));
    }

    void insertWithoutChannelReportsFailure()
    {
        sPanelFixture f;
        cFXUniversalBackPanel& panel = *f.mPanel;
        f.SelectType(1);
        // The M/C main does not exist with an LR main.
        panel.GetInsertFXChannelTypeList()->SetSelectedIndex(6);
        f.Deliver();
        QVERIFY(f.IconShown());
        QVERIFY(!f.ApplyOn());
        vxtest::cReportCapture reports;
        // Apply is disabled, so the handler is called directly. It must cope by itself: it reports
        // the failure and leaves the unit inputs muted.
        panel.ApplyPressed();
        f.Deliver();
        QVERIFY(reports.HasError("Setting FX Inserts failed"));
        QCOMPARE(f.SourceOf(TARGET_FX_UNIT_INPUTS, 0), Pair(SOURCE_MUTED_CHANNEL, 0));
    }

    void looksFollowTheFXType()
    {
        sPanelFixture f;
        cFXUniversalBackPanel& panel = *f.mPanel;
        // Empty rack: the null picture in every case and the default styles.
        const QImage null = f.mImages.GetNullBackground();
        QVERIFY(!null.isNull());
        QCOMPARE(panel.GetCurrentBackground(), null);
        // Compares pointers: the text must use the shared default style object itself, not a copy
        // with equal values.
        QCOMPARE(panel.GetInputNameText()->GetFontAndColour(), cFXUniversalBackPanel::GetTitleStyle(0));

        // The first LoadProgram also creates the manager object and links unit 0 to it; later
        // calls just send the new program type.
        f.LoadProgram(IFX_DEESSER);
        QCOMPARE(f.Unit(0)->GetFXTypeId(), int(FX_UNIT_DE_ESSER));
        QCOMPARE(cFXUniversalBackPanel::GetRearPath(FX_UNIT_DE_ESSER, false),
                 QStringLiteral(":/FXImages/DeEsser/DeEsser_Rear.png"));
        QCOMPARE(panel.GetCurrentBackground(), f.mImages.GetDeEsserRear());
        const sFontAndColour* title = panel.GetInputNameText()->GetFontAndColour();
        // QFont::family() gives the family that was asked for, so this holds even where the font
        // isn't installed.
        QCOMPARE(title->GetFont().family(), QStringLiteral("Bradley Hand ITC TT"));
        QCOMPARE(title->GetFont().pointSize(), 14);
        QCOMPARE(title->GetFont().weight(), QFont::Bold);
        QCOMPARE(*title->mTextColour, QColor(0, 0, 0));
        // The captions stay on default style 0 for this FX type, while the title has a look of its
        // own.
        QCOMPARE(panel.GetInsertFXChannelNameText()->GetFontAndColour(), cFXUniversalBackPanel::GetCaptionStyle(0));
        // Insert shows the second rear.
        f.SelectType(1);
        QCOMPARE(panel.GetCurrentBackground(), f.mImages.GetDeEsserRear02());
        // The memory test: the null picture again.
        f.LoadProgram(IFX_SDRAM_TEST);
        QCOMPARE(panel.GetCurrentBackground(), null);
    }

    // Behind the front panel a program change reads no pictures: the rear pictures are read when
    // the panel is drawn or asked for them; a shown panel reads them at once.
    void rearPicturesAreReadWhenNeeded()
    {
        sPanelFixture f;
        cFXUniversalBackPanel& panel = *f.mPanel;
        // The read count is taken before the program change, so pictures read while the panel was
        // built don't matter.
        const int atStart = f.mImages.GetReadCount();
        f.LoadProgram(IFX_DEESSER);
        QCOMPARE(f.mImages.GetReadCount(), atStart);
        const QImage rear = panel.GetCurrentBackground();
        // Checked before the test asks for GetDeEsserRear itself, since that call could read a
        // picture and hide a panel that read none.
        QVERIFY(f.mImages.GetReadCount() > atStart);
        QCOMPARE(rear, f.mImages.GetDeEsserRear());

        panel.show();
        // Taken after show(), so reads caused by showing the panel don't count as reads for the
        // new program.
        const int shown = f.mImages.GetReadCount();
        f.LoadProgram(IFX_MULTIBC_FOUR);
        // Here too the count comes before the test fetches a picture: a visible panel must have
        // read its new rear during LoadProgram.
        QVERIFY(f.mImages.GetReadCount() > shown);
        QCOMPARE(panel.GetCurrentBackground(), f.mImages.GetPicture(cFXUniversalBackPanel::GetRearPath(
                                                   f.Unit(0)->GetFXTypeId(), false)));
        // The copy kept from the first program shows that the picture really changed.
        QVERIFY(panel.GetCurrentBackground() != rear);
    }
};

VX_TEST_CLASS(tst_FXBackPanel)
} // namespace tst_fxbackpanel
#include "tst_fxbackpanel.moc"
