// The meter pick-off point menu: its rows, the link with "Global Metering Sources", a choice sent
// on the menu's own parameter, the disabled list following without sending, and received types
// that name no row or carry no byte.
#include "support/nettesthelpers.h"
#include "support/testregistry.h"
#include "touchscreen/forms/meters/inputmeteringform.h"
#include "touchscreen/forms/meters/meteringsourceselectmenu.h"
#include "touchscreen/forms/meters/meterstesthelpers.h"
#include "touchscreen/forms/meters/mixmeteringform.h"
#include "ui/controls/textdisplay.h"
#include "ui/lists/listboxcontroldriverwrapper.h"
#include "ui/lists/listselectionwidget.h"

#include <QTest>

namespace tst_meteringsourceselectmenu {

using meterstest::sMetersRig;

class tst_MeteringSourceSelectMenu : public QObject
{
    Q_OBJECT

private slots:
    void rowsAndTheirTypes()
    {
        QCOMPARE(cMeteringSourceSelectMenu::kMixPoints[1].mType, eMeterType(19));
        QCOMPARE(cMeteringSourceSelectMenu::kMixPoints[5].mType, eMeterType(18));
        QCOMPARE(QString::fromLatin1(cMeteringSourceSelectMenu::kMixPoints[0].mName),
                 QStringLiteral("Post Digital Attentuation"));
        QCOMPARE(cMeteringSourceSelectMenu::RowOf(cMeteringSourceSelectMenu::kInputPoints, 6), -1);
        sMetersRig rig;
        cMeteringSourceSelectMenu menu(0);
        QCOMPARE(menu.objectName(), QStringLiteral("cMeteringSourceSelectMenu"));
        QCOMPARE(menu.size(), QSize(260, 180));
        QCOMPARE(menu.GetMixList()->GetSelectedItemText(), QStringLiteral("Post Digital Attentuation"));
    }

    void linkedMenuShowsBothPointsAndSendsItsChoice()
    {
        sMetersRig rig;
        cMeteringSourceSelectMenu menu(0);
        QCOMPARE(menu.GetObjectName(), "Input Metering Source Point Menu");
        QCOMPARE(menu.GetInputList()->GetSelectedIndex(), 0);
        QCOMPARE(menu.GetMixList()->GetSelectedIndex(), 0);
        QVERIFY(menu.GetInputList()->isEnabled());
        QVERIFY(!menu.GetMixList()->isEnabled());
        QVERIFY(menu.GetInputListDriver() && !menu.GetMixListDriver());
        rig.Drain();
        QCOMPARE(menu.GetInputList()->GetSelectedItemText(), QStringLiteral("Post Delay"));
        QCOMPARE(menu.GetMixList()->GetSelectedItemText(), QStringLiteral("Post Fader"));
        // The types it was told are not written back.
        QCOMPARE(rig.mGlobalSources.Count(0x1000), 0);

        // "Post Gate/PEQ": type 2 on 0x1000.
        rig.mGlobalSources.Clear();
        menu.GetInputList()->SetSelectedIndex(1);
        rig.Drain();
        QCOMPARE(rig.mGlobalSources.Count(0x1000), 1);
        QCOMPARE(rig.mGlobalSources.Value(0x1000), std::vector<UBYTE>({ 2 }));
        QCOMPARE(rig.mGlobalSources.Count(0x1001), 0);
    }

    void otherMenusFollowWithoutSending()
    {
        sMetersRig rig;
        cInputMeteringForm inputs(nullptr);
        cMixMeteringForm mixes(nullptr);
        rig.Drain();
        cMeteringSourceSelectMenu* mixMenu = mixes.GetSourceMenu();
        QCOMPARE(mixMenu->GetObjectName(), "Mix Metering Source Point Menu");
        QCOMPARE(mixMenu->GetInputList()->GetSelectedItemText(), QStringLiteral("Post Delay"));

        // The input menu's choice reaches the global object, which passes it on.
        rig.mGlobalSources.Clear();
        inputs.GetSourceMenu()->GetInputList()->SetSelectedIndex(1);
        rig.Drain();
        QCOMPARE(rig.mGlobalSources.Value(0x1000), std::vector<UBYTE>({ 2 }));
        rig.mGlobalSources.Clear();
        rig.mGlobalSources.Send(0x1000, { 2 });
        rig.Drain();
        QCOMPARE(inputs.GetMeterSourceText()->GetText(), QStringLiteral("Post Gate/PEQ"));
        QCOMPARE(mixMenu->GetInputList()->GetSelectedItemText(), QStringLiteral("Post Gate/PEQ"));
        for (const cVXNetMessage& message : rig.mGlobalSources.Received())
            QVERIFY2(message.GetSource() != mixMenu->GetHandle(), "the mix menu's disabled list sent");

        // Type 6 is not offered: nothing moves.
        rig.mGlobalSources.Send(0x1000, { 6 });
        rig.Drain();
        QCOMPARE(mixMenu->GetInputList()->GetSelectedItemText(), QStringLiteral("Post Gate/PEQ"));
        QCOMPARE(inputs.GetSourceMenu()->GetInputList()->GetSelectedIndex(), 1);

        // A message without its byte is dropped with a report.
        vxtest::cReportCapture reports;
        rig.mRun.mRuntime.Post(vxtest::MakeMessage(mixMenu->GetHandle(), 0x1000));
        rig.Drain();
        QCOMPARE(reports.Errors().size(), 1);
        QCOMPARE(mixMenu->GetInputList()->GetSelectedIndex(), 1);

        // A type told by the global object moves the input menu's own list too, and is not sent
        // back to it (the menu would write the value it was just told).
        rig.mGlobalSources.Clear();
        rig.mGlobalSources.Send(0x1000, { 3 });
        rig.Drain();
        QCOMPARE(inputs.GetSourceMenu()->GetInputList()->GetSelectedItemText(), QStringLiteral("Post Compressor"));
        QCOMPARE(rig.mGlobalSources.Count(0x1000), 0);
    }
};

VX_TEST_CLASS(tst_MeteringSourceSelectMenu)

} // namespace tst_meteringsourceselectmenu

#include "tst_meteringsourceselectmenu.moc"
