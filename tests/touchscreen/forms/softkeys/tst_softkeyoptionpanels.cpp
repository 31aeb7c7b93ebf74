// The soft-key page's scene recall, scene next/previous/go and sel/mix/PAFL panels on the real
// router: what a new panel shows and has emitted, refused and clamped values, the signals each
// setter, reset and repeated selection emits, the scene rows following the scene names, and the
// drivers' names.
#include "model/scenes/patchintermediate.h"
#include "net/core/registryrouter.h"
#include "support/artworkfonts.h"
#include "support/testregistry.h"
#include "support/uimanagerholderrun.h"
#include "touchscreen/forms/softkeys/patchselectform.h"
#include "touchscreen/forms/softkeys/scenenextpreviousgoform.h"
#include "touchscreen/forms/softkeys/selmixpaflcomboform.h"
#include "touchscreen/forms/softkeys/softkeytesthelpers.h"
#include "ui/controls/textdisplay.h"
#include "ui/lists/listboxcontroldriverwrapper.h"
#include "ui/lists/listselectionwidget.h"
#include "ui/switches/switchwidget.h"
#include "ui_patchselectform.h"
#include "ui_scenenextpreviousgoform.h"
#include "ui_selmixpaflcomboform.h"

#include <QSignalSpy>
#include <QTest>

namespace tst_softkeyoptionpanels {

using softkeytest::Rows;

// Each test builds its own panel directly, without the whole soft-key page around it. Signal
// recorders are attached after construction, so whatever a panel emits while it is being built is
// not counted; the counts cover later calls only.
class tst_SoftkeyOptionPanels : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { vxtest::LoadArtworkFonts(); }

    // Scene 1 to begin with; the ends of the range select the first and last rows and emit once
    // each; out-of-range scenes are refused; the same scene again emits again.
    void patchSelect()
    {
        softkeytest::sPageHost host;
        vxtest::cReportCapture reports;
        // The name passed in becomes the prefix of the driver's registry name: "SoftkeySetupForm"
        // gives the "SoftkeySetupForm Scene Select Driver" looked up below.
        auto* form = new cPatchSelectForm(QStringLiteral("SoftkeySetupForm"), host.mPage, host.mPage);
        const Ui_cPatchSelectForm& ui = *form->GetLayout();
        QCOMPARE(form->GetSelectedPatch(), UWORD(1));
        QCOMPARE(ui.mPatchSelect->GetSelectedIndex(), 0);
        // One row per scene and no "No Scene" row here, so the row is the scene number minus one:
        // scene 1 is row 0 and scene 500 is row 499.
        QCOMPARE(ui.mPatchSelect->GetListbox()->GetItemCount(), 500);
        QCOMPARE(ui.mPatchLabel->GetText(), QStringLiteral("Scene"));
        QVERIFY(GetRegistryRouter()->FindObject("SoftkeySetupForm Scene Select Driver") != nullptr);
        QCOMPARE(form->GetSceneSelectDriver()->GetRepresentation(), int(LISTBOX_DRIVER_CC_DELTA));

        QSignalSpy changes(form, &cPatchSelectForm::FormControlsChanged);
        form->SetSelectedPatch(500);
        QCOMPARE(changes.count(), 1);
        QCOMPARE(ui.mPatchSelect->GetSelectedIndex(), 499);
        QCOMPARE(form->GetSelectedPatch(), UWORD(500));
        form->SetSelectedPatch(1);
        QCOMPARE(changes.count(), 2);
        QCOMPARE(ui.mPatchSelect->GetSelectedIndex(), 0);

        // Scene 40 is neither the reset value nor an end of the range, so a refused value that
        // fell back to 1 or was clamped to 500 would show in the checks after the loop. The clear
        // drops the signal of this call.
        form->SetSelectedPatch(40);
        changes.clear();
        // 0 and 501 lie just outside the range. 0xFFFF, which the sel/mix/PAFL panel returns for
        // "No Scene", has no such meaning here and is refused like the others.
        for (UWORD scene : { UWORD(0), UWORD(501), UWORD(0xFFFF) }) {
            form->SetSelectedPatch(scene);
            QCOMPARE(reports.CountErrors(QStringLiteral("Patch Number %1 not in range 1 to 500").arg(scene)), 1);
        }
        QCOMPARE(changes.count(), 0);
        QCOMPARE(form->GetSelectedPatch(), UWORD(40));
        QCOMPARE(ui.mPatchSelect->GetSelectedIndex(), 39);

        // A repeated scene counts as a new selection, unlike a repeated increment mode in the
        // scene next/previous/go panel, which stays silent. The reset from 40 to 1 then adds
        // exactly one more signal.
        form->SetSelectedPatch(40);
        QCOMPARE(changes.count(), 1);
        form->ResetControls();
        QCOMPARE(changes.count(), 2);
        QCOMPARE(form->GetSelectedPatch(), UWORD(1));

        // A pick in the list (row 36) is scene 37.
        ui.mPatchSelect->GetListbox()->SelectIndex(36);
        QCOMPARE(form->GetSelectedPatch(), UWORD(37));
        QCOMPARE(changes.count(), 3);
    }

    // The rows follow the scene names of the UI manager holder's scenes.
    void sceneRowsFollowNames()
    {
        // The run is declared before the page, so the page is destroyed first, while the UI
        // managers its lists take their names from still exist.
        vxtest::sUIManagerHolderRun run(3, softkeytest::Mixer());
        cFormBase page;
        auto* patch = new cPatchSelectForm(QStringLiteral("Rows"), &page, &page);
        auto* combo = new cSelMixPAFLComboForm(&page, QStringLiteral("Rows"), &page);
        run.mHolder->GetPatchIntermediate()->SetPatchName(37, "Chorus");
        // The rename is made in the model, not in the lists, so the runtime is drained and Qt's
        // events are processed before the rows are read.
        run.mRuntime.Drain();
        QCoreApplication::processEvents();
        QVERIFY(Rows(patch->GetLayout()->mPatchSelect->GetListbox()).at(36).contains(QStringLiteral("Chorus")));
        // The same scene sits one row lower in this list because row 0 is "No Scene": scene 37 is
        // row 37 here and row 36 in the recall list.
        QVERIFY(Rows(combo->GetLayout()->mSceneSelect->GetListbox()).at(37).contains(QStringLiteral("Chorus")));
        // The neighbouring row must stay unnamed, which catches a name written one row off.
        QVERIFY(!Rows(patch->GetLayout()->mPatchSelect->GetListbox()).at(35).contains(QStringLiteral("Chorus")));
    }

    // Mode numbers are the rows of the mode list: 0 is Go, 1 Next and 2 Previous. The
    // auto-increment switch belongs to Go and is hidden for the other two.
    void sceneNextPreviousGo()
    {
        softkeytest::sPageHost host;
        vxtest::cReportCapture reports;
        auto* form = new cSceneNextPreviousGoForm(host.mPage, host.mPage);
        QSignalSpy changes(form, &cSceneNextPreviousGoForm::FormControlsChanged);
        // The holder is activated and shown so that the mouse click at the end reaches a visible
        // switch. The zero count further down proves that this step emits nothing.
        host.mHolder.ActivateForm();
        host.mHolder.show();
        const Ui_cSceneNextPreviousGoForm& ui = *form->GetLayout();
        cSwitchWidget* autoIncrement = ui.mAndNextButton;
        QCOMPARE(Rows(ui.mModeSelect->GetListbox()), (QStringList { "Go", "Next", "Previous" }));
        QCOMPARE(ui.mModeSelect->GetSelectedItemText(), QStringLiteral("Go"));
        QVERIFY(!autoIncrement->isHidden());
        QCOMPARE(autoIncrement->GetLabelText(), QStringLiteral("Auto Increment"));
        QCOMPARE(form->GetMode(), 0);
        QCOMPARE(form->GetIncrementMode(), INCREMENT_GO_ONLY);
        QCOMPARE(changes.count(), 0);

        form->SetMode(1);
        QVERIFY(autoIncrement->isHidden());
        QCOMPARE(changes.count(), 1);
        // Modes outside the list are clamped instead of refused: 5 becomes row 2, and -1 further
        // down becomes row 0.
        form->SetMode(5);
        QCOMPARE(ui.mModeSelect->GetSelectedItemText(), QStringLiteral("Previous"));
        QCOMPARE(form->GetMode(), 2);
        QCOMPARE(changes.count(), 2);
        // The switch follows the row actually selected: -1 selects Go and shows it.
        form->SetMode(-1);
        QCOMPARE(form->GetMode(), 0);
        QVERIFY(!autoIncrement->isHidden());
        // Selecting the current mode again still emits, which brings the count to four: modes 1,
        // 5, -1 and 0, one signal each.
        form->SetMode(0);
        QCOMPARE(changes.count(), 4);

        changes.clear();
        form->SetIncrementMode(INCREMENT_GO_THEN_ADVANCE);
        QCOMPARE(changes.count(), 1);
        // The switch emits only when its state changes, so setting the same increment mode twice
        // leaves the count at one.
        form->SetIncrementMode(INCREMENT_GO_THEN_ADVANCE);
        QCOMPARE(changes.count(), 1);
        QCOMPARE(form->GetIncrementMode(), INCREMENT_GO_THEN_ADVANCE);
        // A switch has two states, so this third increment mode cannot be shown. It is reported by
        // its number and leaves both the state and the signal count as they were.
        form->SetIncrementMode(INCREMENT_ADVANCE_THEN_GO);
        QCOMPARE(reports.CountErrors(QStringLiteral("Unknown increment mode 1")), 1);
        QCOMPARE(form->GetIncrementMode(), INCREMENT_GO_THEN_ADVANCE);
        QCOMPARE(changes.count(), 1);

        // Hidden, the switch keeps its state.
        form->SetMode(1);
        QCOMPARE(form->GetIncrementMode(), INCREMENT_GO_THEN_ADVANCE);
        form->SetMode(0);
        QVERIFY(autoIncrement->GetOnOff());

        // From Next with the switch on, the reset emits for the mode and for the switch.
        form->SetMode(1);
        // Cleared after the change to Next, so the two signals counted next come from the reset
        // alone.
        changes.clear();
        form->ResetControls();
        QCOMPARE(changes.count(), 2);
        QCOMPARE(form->GetMode(), 0);
        QCOMPARE(form->GetIncrementMode(), INCREMENT_GO_ONLY);

        // A tap toggles it.
        QTest::mouseClick(autoIncrement, Qt::LeftButton);
        QCOMPARE(changes.count(), 3);
        QCOMPARE(form->GetIncrementMode(), INCREMENT_GO_THEN_ADVANCE);
    }

    void selMixPAFL()
    {
        softkeytest::sPageHost host;
        auto* form = new cSelMixPAFLComboForm(host.mPage, QStringLiteral("SoftkeySetupForm SelMixPAFL"), host.mPage);
        // One list takes the signals of both connections, so the comparisons below check their
        // order as well as their number.
        QStringList signalsSeen;
        connect(form, &cSelMixPAFLComboForm::PAFLComboTypeChanged, form,
                [&signalsSeen](ePAFLComboType type) { signalsSeen << QStringLiteral("type %1").arg(type); });
        connect(form, &cSelMixPAFLComboForm::FormControlsChanged, form,
                [&signalsSeen] { signalsSeen << QStringLiteral("controls"); });
        const Ui_cSelMixPAFLComboForm& ui = *form->GetLayout();
        QCOMPARE(Rows(ui.mTypeSelect->GetListbox()), (QStringList { "Sel Mix PAFL", "Mix PAFL", "Sel PAFL" }));
        // 500 scenes plus "No Scene" in row 0, so the row index equals the scene number.
        QCOMPARE(ui.mSceneSelect->GetListbox()->GetItemCount(), 501);
        QCOMPARE(ui.mSceneSelect->GetSelectedItemText(), QStringLiteral("No Scene"));
        QCOMPARE(ui.mTypeSelect->GetSelectedItemText(), QStringLiteral("Sel Mix PAFL"));
        QCOMPARE(form->GetPAFLComboType(), PAFL_COMBO_SELECT_AND_MIX);
        QCOMPARE(form->GetSceneNumber(), UWORD(0xFFFF));
        QVERIFY(signalsSeen.isEmpty());
        QVERIFY(GetRegistryRouter()->FindObject("SoftkeySetupForm SelMixPAFL Type Select Driver") != nullptr);
        QVERIFY(GetRegistryRouter()->FindObject("SoftkeySetupForm SelMixPAFL Scene Select Driver") != nullptr);
        QCOMPARE(form->GetTypeSelectDriver()->GetRepresentation(), int(LISTBOX_DRIVER_SWITCH));
        QCOMPARE(form->GetSceneSelectDriver()->GetRepresentation(), int(LISTBOX_DRIVER_CC_DELTA));
        QCOMPARE(ui.mTypeSelect->size(), QSize(190, 35));

        form->SetSceneNumber(1);
        QCOMPARE(ui.mSceneSelect->GetSelectedIndex(), 1);
        form->SetSceneNumber(500);
        QCOMPARE(ui.mSceneSelect->GetSelectedIndex(), 500);
        QCOMPARE(form->GetSceneNumber(), UWORD(500));
        QCOMPARE(signalsSeen, (QStringList { "controls", "controls" }));
        // Unlike the recall panel, this one answers an out-of-range scene by selecting "No Scene".
        // Going back to 37 on each pass makes sure that row 0 results from the bad value and is
        // not left over from the pass before.
        for (UWORD scene : { UWORD(0), UWORD(501), UWORD(0xFFFF) }) {
            form->SetSceneNumber(37);
            QCOMPARE(form->GetSceneNumber(), UWORD(37));
            form->SetSceneNumber(scene);
            QCOMPARE(ui.mSceneSelect->GetSelectedIndex(), 0);
            QCOMPARE(form->GetSceneNumber(), UWORD(0xFFFF));
        }

        signalsSeen.clear();
        form->SetPAFLComboType(PAFL_COMBO_SELECT_ONLY);
        QCOMPARE(signalsSeen, (QStringList { "type 2", "controls" }));
        QCOMPARE(ui.mTypeSelect->GetSelectedItemText(), QStringLiteral("Sel PAFL"));
        // 5 is clamped to the last row, which is already selected. The repeated selection still
        // emits both signals, so the list grows from two entries to four.
        form->SetPAFLComboType(static_cast<ePAFLComboType>(5));
        QCOMPARE(form->GetPAFLComboType(), PAFL_COMBO_SELECT_ONLY);
        QCOMPARE(signalsSeen.size(), 4);

        // A scene is set so that the reset has both lists to put back. The expected order shows
        // the type being reset first, with its two signals, followed by the scene with one.
        form->SetSceneNumber(12);
        signalsSeen.clear();
        form->ResetControls();
        QCOMPARE(signalsSeen, (QStringList { "type 0", "controls", "controls" }));
        QCOMPARE(form->GetSceneNumber(), UWORD(0xFFFF));
        QCOMPARE(form->GetPAFLComboType(), PAFL_COMBO_SELECT_AND_MIX);
    }
};

VX_TEST_CLASS(tst_SoftkeyOptionPanels)
} // namespace tst_softkeyoptionpanels
#include "tst_softkeyoptionpanels.moc"
