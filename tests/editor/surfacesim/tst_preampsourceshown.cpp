// The running editor program (in-process, with its surface window) connected to the unit program:
// the user opens the touch-screen window with the Processing key, selects input 1 and then input
// 2 with their Sel keys and opens the Preamp tab. Source Select shows input 2's own source, the
// unit's socket 2, with Apply and Cancel dark; Cancel leaves it so.
#include "console/channels/channel.h"
#include "editor/app/editorprogram.h"
#include "editor/program/programseams.h"
#include "editor/remote/remoteendtoend.h"
#include "editor/surfacecontrols/channelbankwidget.h"
#include "editor/surfacesim/editorguidialog.h"
#include "editor/surfacesim/simchannelstripwidget.h"
#include "editor/surfacesim/tftbuttonsimform.h"
#include "editor/surfacesim/touchscreensimformwindow.h"
#include "net/core/systembuilder.h"
#include "support/temporarydatatree.h"
#include "support/testregistry.h"
#include "touchscreen/forms/processing/preampform.h"
#include "touchscreen/forms/processing/processingform.h"
#include "ui/controls/usercontroldatarepresenter.h"
#include "ui/controls/valuewidget.h"
#include "ui/lists/listselectionwidget.h"
#include "ui/managers/kivuimanagerholder.h"
#include "ui/switches/switchwidget.h"
#include "ui_editorguidialog.h"
#include "ui_preampform.h"
#include "ui_simchannelstripwidget.h"

#include <QTest>

namespace tst_preampsourceshown {

using namespace vxremotetest;

// The Sel key of the left bank's strip `index` once the surface's links are made and the key is
// enabled (else null).
cSwitchWidget* ReadySelKey(const cEditorGUIDialog* surface, int index)
{
    if (!surface || !surface->GetTouchScreenWindow() || GetSystemBuilder()->IsBusy())
        return nullptr;
    for (cChannelBankWidget* bank : surface->GetBanks())
        if (bank->GetBank() == BANK_LEFT && bank->GetStrips().size() > index)
            if (auto* strip = dynamic_cast<cSimChannelStripWidget*>(bank->GetStrips()[index]))
                return strip->GetUi()->mSelButton->isEnabled() ? strip->GetUi()->mSelButton : nullptr;
    return nullptr;
}

bool Selected(int input)
{
    const cChannel* selected = cKivUIManagerHolder::ExistingInstance()->GetSelectedChannel();
    return selected && selected->GetChannelStripKey() == (sChannelStripKey { STRIP_INPUT, UBYTE(input) });
}

// What Source Select shows once the page and its number field agree (empty until then).
struct sShown
{
    int mRow = -1;
    int mData = -1;
    QString mField;
    bool mApply = true;
    bool mCancel = true;
};

bool Settled(const cPreampForm* preamp, sShown& shown)
{
    if (!preamp || !Selected(1) || preamp->GetChannel() != cKivUIManagerHolder::ExistingInstance()->GetSelectedChannel()
        || GetSystemBuilder()->IsBusy() || preamp->GetSelectedData() != preamp->GetSocketDriver()->GetSelectedData())
        return false;
    shown.mRow = preamp->GetVisibleSourceList()->GetSelectedIndex();
    shown.mData = preamp->GetSelectedData();
    shown.mField = preamp->GetLayout()->mSocketField->GetText().simplified();
    shown.mApply = preamp->GetLayout()->mApplyButton->isEnabled();
    shown.mCancel = preamp->GetLayout()->mCancelButton->isEnabled();
    return true;
}

class tst_PreampSourceShown : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { RegisterProgramSeams(eProgramSurfaceWindow::MAKE_SURFACE_WINDOW); }

    void connectedInput2ShowsItsSocket()
    {
        vxtest::cTemporaryDataTree data;
        QVERIFY(data.IsValid());
        vxunittest::cUnitProcess unit;
        QVERIFY(unit.Start({}));
        cInProcessEditor editor(unit, QString());

        int step = 0;
        sShown shown;
        sShown afterCancel;
        const int result = editor.Run([&](int&) {
            if (!cInProcessEditor::IsConnectedWithDialogShut())
                return;
            cEditorGUIDialog* surface = cEditorGUIDialog::Current();
            cTouchScreenSimFormWindow* window = surface ? surface->GetTouchScreenWindow() : nullptr;
            cPreampForm* preamp = window ? window->findChild<cPreampForm*>() : nullptr;
            switch (step) {
            case 0:
                if (cSwitchWidget* sel = ReadySelKey(surface, 0)) {
                    QTest::mouseClick(surface->GetUi()->mTFTButtonSimForm->GetButtons()[TFT_PROCESSING], Qt::LeftButton);
                    QTest::mouseClick(sel, Qt::LeftButton);
                    step = 1;
                }
                break;
            case 1:
                if (cSwitchWidget* sel = ReadySelKey(surface, 1); sel && Selected(0)) {
                    QTest::mouseClick(sel, Qt::LeftButton);
                    step = 2;
                }
                break;
            case 2:
                if (cProcessingForm* page = window->findChild<cProcessingForm*>(); page && Selected(1)
                    && page->GetChannel() == cKivUIManagerHolder::ExistingInstance()->GetSelectedChannel()) {
                    page->ShowPreampTab();
                    step = 3;
                }
                break;
            case 3:
                // The unit's routing reaches the page after the connection is made: on a loaded
                // machine the page can first follow a source of the routing as it stood while the
                // unit's tables were still arriving. Wait for input 2's own socket (a page that
                // never shows it fails at the phase's end, with what it showed last).
                if (Settled(preamp, shown) && shown.mData == 1) {
                    emit preamp->GetLayout()->mCancelButton->Released();
                    step = 4;
                }
                break;
            case 4:
                if (Settled(preamp, afterCancel))
                    editor.Finish();
                break;
            }
        });
        QVERIFY2(editor.Failures().isEmpty(),
                 qPrintable(QStringLiteral("step %1, source shown last: row %2, data %3, field \"%4\"\n")
                                .arg(step)
                                .arg(shown.mRow)
                                .arg(shown.mData)
                                .arg(shown.mField)
                            + editor.FailureReport()));
        QCOMPARE(result, 0);
        for (const sShown* seen : { &shown, &afterCancel }) {
            QCOMPARE(seen->mRow, 1);
            QCOMPARE(seen->mData, 1);
            QCOMPARE(seen->mField, QStringLiteral("2"));
            QVERIFY(!seen->mApply);
            QVERIFY(!seen->mCancel);
        }
    }
};

VX_TEST_CLASS(tst_PreampSourceShown)

} // namespace tst_preampsourceshown

#include "tst_preampsourceshown.moc"
