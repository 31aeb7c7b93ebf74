// The meters page: its frame, title and eight tabs, the pages made once on their first choice,
// the custom screen with its "SETUP" menu, and the RTA page with its bands and "OPTIONS" popup.
#include "support/testregistry.h"
#include "touchscreen/forms/meters/custommeteringform.h"
#include "touchscreen/forms/meters/fxmeteringform.h"
#include "touchscreen/forms/meters/inputmeteringform.h"
#include "touchscreen/forms/meters/meterstesthelpers.h"
#include "touchscreen/forms/meters/mixmeteringform.h"
#include "touchscreen/forms/meters/parentmeteringform.h"
#include "touchscreen/forms/meters/rtaform.h"
#include "ui/eqgraphs/rtawidget.h"
#include "ui/framework/formholder.h"
#include "net/core/registryrouter.h"
#include "ui/switches/switchwidget.h"
#include "ui/tabs/tab.h"
#include "ui/tabs/tabbar.h"
#include "ui/tabs/tabgroup.h"
#include "ui/tabs/tabwidget.h"
#include "ui/toolbars/northtoolbar.h"
#include "ui/toolbars/southtoolbarcontextmenu.h"
#include "ui/widgets/labeledcomponent.h"
#include "ui/widgets/styledpanel.h"
#include "ui_parentmeteringform.h"
#include "ui_rtaform.h"

#include <QMouseEvent>
#include <QTest>

namespace tst_parentmeteringform {

using meterstest::sMetersRig;

// A press and release as the touch screen delivers them.
void Click(QWidget* widget)
{
    for (QEvent::Type type : { QEvent::MouseButtonPress, QEvent::MouseButtonRelease }) {
        // Qt's buttons() gives the state after the event, so the release reports no button held
        // while the press reports the left one.
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, QPointF(5, 5), widget->mapToGlobal(QPointF(5, 5)), Qt::LeftButton, held,
                          Qt::NoModifier);
        // sendEvent delivers synchronously, so the event can live on the stack and the press is
        // handled before the release is made.
        QCoreApplication::sendEvent(widget, &event);
    }
}

class tst_ParentMeteringForm : public QObject
{
    Q_OBJECT

private slots:
    void tabsMakeTheirPagesOnce()
    {
        sMetersRig rig;
        auto* page = new cParentMeteringForm(nullptr);
        QCOMPARE(page->size(), QSize(800, 560));
        // Declared after the rig, so it is destroyed first and the page's holder never outlives
        // the rig.
        cFormHolder holder(nullptr, page);
        holder.setObjectName(QStringLiteral("mMeteringFormHolder"));
        holder.resize(800, 600);
        holder.ActivateForm();
        holder.show();
        const Ui_cParentMeteringForm& ui = *page->GetLayout();
        QCOMPARE(page->objectName(), QStringLiteral("cParentMeteringForm"));
        QCOMPARE(ui.mTabBar->geometry(), QRect(200, 0, 595, 40));
        QCOMPARE(ui.mTabWidget->geometry(), QRect(5, 45, 790, 510));
        QCOMPARE(ui.mNorthToolbar->GetTitle(), QStringLiteral("Meters"));
        QCOMPARE(page->GetFirstHelpLink(), QStringLiteral("Meters"));
        // The order of the labels is the index that RequestTabChange takes: 0 to 2 are the fixed
        // strip pages, 3 to 6 the custom screens and 7 the RTA. A tab added or moved shifts the
        // numbers used below.
        QStringList labels;
        for (cTab* tab : page->GetTabGroup()->GetTabs())
            labels << tab->GetLabel();
        QCOMPARE(labels, QStringList({ "Inputs", "FX", "Mix", "Custom 1", "Custom 2", "Custom 3", "Custom 4", "RTA" }));
        QCOMPARE(page->GetTabGroup()->GetTabs().at(3)->objectName(), QStringLiteral("Custom 1 Tab"));

        // Only the input page exists at first.
        QVERIFY(page->GetInputMeteringForm());
        QCOMPARE(page->GetCurrentSubForm(), page->GetInputMeteringForm());
        QVERIFY(!page->GetFXMeteringForm() && !page->GetMixMeteringForm() && !page->GetRTAForm());
        for (int n = 0; n < 4; ++n)
            QVERIFY(!page->GetCustomMeteringForm(n));

        // RTA, Inputs, RTA: one analyser page.
        ui.mTabWidget->RequestTabChange(7);
        // Kept so that the second visit can be compared with it. The same pointer shows the page
        // was reused, and the findChildren counts further down show that no second copy was left
        // in the tree.
        cRTAForm* rta = page->GetRTAForm();
        QVERIFY(rta);
        QCOMPARE(page->GetCurrentSubForm(), rta);
        ui.mTabWidget->RequestTabChange(0);
        QCOMPARE(page->GetCurrentSubForm(), page->GetInputMeteringForm());
        ui.mTabWidget->RequestTabChange(7);
        QCOMPARE(page->GetRTAForm(), rta);
        QCOMPARE(page->findChildren<cRTAForm*>().size(), 1);
        QCOMPARE(page->findChildren<cInputMeteringForm*>().size(), 1);

        // Custom 3 is screen 2, with its "SETUP" menu.
        ui.mTabWidget->RequestTabChange(5);
        // The screen index is the tab index less 3, so tab 5 gives screen 2, although its label
        // counts from one and reads "Custom 3".
        cCustomMeteringForm* custom = page->GetCustomMeteringForm(2);
        QVERIFY(custom);
        QCOMPARE(custom->GetScreenIndex(), UBYTE(2));
        QCOMPARE(custom->GetNamePrefix(), QStringLiteral("Metering Screen"));
        QVERIFY(custom->GetSetupMenu());
        QVERIFY(custom->GetEditMenu());
        // Choosing one custom tab makes that screen alone; screen 0 stays unmade because tab 3 was
        // not chosen.
        QVERIFY(!page->GetCustomMeteringForm(0));

        ui.mTabWidget->RequestTabChange(1);
        QVERIFY(page->GetFXMeteringForm());
        ui.mTabWidget->RequestTabChange(2);
        QVERIFY(page->GetMixMeteringForm());
        QCOMPARE(page->GetCurrentSubForm(), page->GetMixMeteringForm());
    }

    void rtaPageBandsAndPeakBandSwitch()
    {
        sMetersRig rig;
        // Set to 1 before the page is built, so that the switch has a value to receive. The state
        // check further down expects this 1, and the press then has to turn it into 0.
        rig.mRun.mBankSwitcherManager.SetValue(0x1009, { 1 });
        cRTAForm page(nullptr);
        rig.Drain();
        QCOMPARE(page.GetFirstHelpLink(), QStringLiteral("RTA"));
        QCOMPARE(page.size(), QSize(790, 510));
        cRTAWidget* rta = page.GetRTAWidget();
        QCOMPARE(rta->GetNumberOfBands(), UBYTE(31));
        QCOMPARE(rta->GetLeftMeters().size(), 31);
        // Bands are numbered from zero, so the names end in 0 to 30. Finding them through the
        // router shows that the meters are registered under these exact names, beyond merely
        // existing as widgets.
        for (int b = 0; b < 31; ++b) {
            const QByteArray name = QStringLiteral("MeteringScreen RTA Left Channel Meter %1").arg(b).toLatin1();
            QVERIFY2(rig.mRun.mRuntime.Router().FindObject(name.constData()), name.constData());
        }
        // A lower bound here, where the test registers no maker of its own; with a registered
        // maker the last test expects exactly 161.
        QVERIFY(page.GetSigGenPanel()->minimumHeight() >= 161);

        // "OPTIONS" holds the labelled switch alone.
        cSouthToolbarContextMenu* options = page.GetOptionsMenu();
        QCOMPARE(options->width(), 150);
        QCOMPARE(options->GetFirstHelpLink(), QStringLiteral("RTAOptions"));
        QCOMPARE(page.GetPeakBandLabel()->geometry(), QRect(30, 30, 90, 90));
        QCOMPARE(page.GetPeakBandLabel()->parentWidget(), options->GetContentPanel());
        // findChildren searches the whole subtree, so a count of one also rules out a further
        // switch nested inside the label.
        QCOMPARE(options->GetContentPanel()->findChildren<cLabeledComponent*>().size(), 1);
        QCOMPARE(options->GetContentPanel()->findChildren<cSwitchWidget*>().size(), 1);
        cSwitchWidget* peak = page.GetPeakBandSwitch();
        QCOMPARE(peak->size(), QSize(60, 35));
        QCOMPARE(int(peak->GetStyle()), 1);
        QVERIFY(page.GetPeakBandLabel()->findChild<cTextDisplay*>() != nullptr);

        // Bound to parameter 9 of "Bank Switcher Manager": its value arrives, a press sends.
        QCOMPARE(peak->GetState(), UBYTE(1));
        // A pass is run and the record cleared before the press, so the messages counted
        // afterwards do not include those recorded while the page was being set up.
        rig.mRun.mRuntime.TickPass();
        rig.mRun.mBankSwitcherManager.Clear();
        Click(peak);
        rig.mRun.mRuntime.TickPass();
        rig.Drain();
        // The press may be sent more than once, so the count is a minimum; the value is what must
        // be exact, 0 after the starting 1.
        QVERIFY(rig.mRun.mBankSwitcherManager.Count(0x1009) >= 1);
        QCOMPARE(rig.mRun.mBankSwitcherManager.Value(0x1009), std::vector<UBYTE>({ 0 }));
    }

    void sigGenPanelComesFromTheRegisteredMaker()
    {
        sMetersRig rig;
        QString prefix;
        // The maker is static, shared by all RTA pages, and is called while the page is
        // constructed, so it has to be registered first. It records the name it is given and
        // returns a plain form as the panel.
        cRTAForm::SetSigGenPanelMaker([&prefix](QWidget* parent, const QString& name, cFormBase*) {
            prefix = name;
            return new cFormBase(parent);
        });
        cRTAForm page(nullptr);
        // An empty maker is put back at once because the lambda holds a reference to the local
        // prefix, which would dangle if a page built after this test called it.
        cRTAForm::SetSigGenPanelMaker({});
        QCOMPARE(prefix, QStringLiteral("MeteringScreen"));
        // The maker returned a form without setting a name or a height, so the object name and the
        // minimum height of 161 checked here are given by the page, whatever panel it receives.
        QCOMPARE(page.GetSigGenPanel()->objectName(), QStringLiteral("mSigGenSettingsPanel"));
        QVERIFY(qobject_cast<cFormBase*>(page.GetSigGenPanel()));
        QCOMPARE(page.GetSigGenPanel()->minimumHeight(), 161);
    }
};

VX_TEST_CLASS(tst_ParentMeteringForm)

} // namespace tst_parentmeteringform

#include "tst_parentmeteringform.moc"
