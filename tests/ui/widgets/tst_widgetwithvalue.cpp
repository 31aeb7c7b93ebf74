// The widget with value: the interpreter's current texts show at once; an empty widget shows
// nothing until set up, and a second setup is refused.
#include "support/nettesthelpers.h"
#include "support/testregistry.h"
#include "ui/constants/styles.h"
#include "ui/controls/textdisplay.h"
#include "ui/controls/twintextwidget.h"
#include "ui/controls/valueinterpreterqobject.h"
#include "ui/widgets/widgetwithvalue.h"

#include <QLabel>
#include <QTest>

namespace tst_widgetwithvalue {

// An interpreter with fixed texts that only sends them when asked.
class cFixedInterpreter : public cValueInterpreterQObject
{
public:
    // Sends nothing on construction, so texts seen in a widget must come from a call of
    // UpdateTexts after the widget has connected.
    cFixedInterpreter()
        : cValueInterpreterQObject(nullptr)
    {
    }
    void UpdateTexts() override
    {
        // Value and units go out as separate signals; a widget listening to just one of them would
        // show half the text.
        emit ValueTextChanged(QStringLiteral("-6.0"));
        emit UnitsTextChanged(QStringLiteral("dB"));
        emit ValueChanged();
    }
};

class tst_WidgetWithValue : public QObject
{
    Q_OBJECT

private slots:
    void CurrentTextsAtOnce()
    {
        cFixedInterpreter interpreter;
        auto* label = new QLabel(QStringLiteral("Send"));
        // No event loop runs between this line and the checks, so the texts must arrive during
        // construction.
        cWidgetWithValue widget(label, &interpreter, &FC_SWIS_BLKCN_10_255_255_255, 4, 1, nullptr);
        QCOMPARE(widget.GetValueText()->GetFirstDisplay()->GetText(), QStringLiteral("-6.0"));
        QCOMPARE(widget.GetValueText()->GetSecondDisplay()->GetText(), QStringLiteral("dB"));
        // The label was made without a parent; the widget adopts it and deletes it.
        QCOMPARE(label->parentWidget(), &widget);
    }

    void EmptyUntilSetupAndSetupOnce()
    {
        cFixedInterpreter interpreter;
        cWidgetWithValue widget(nullptr);
        // Without a setup there is neither a value text nor a layout, so callers must expect null
        // here.
        QVERIFY(!widget.GetValueText());
        QVERIFY(!widget.layout());
        widget.Setup(new QLabel(QStringLiteral("Pan")), &interpreter, &FC_SWIS_BLKCN_10_255_255_255, 4, 1);
        cTwinTextWidget* text = widget.GetValueText();
        QVERIFY(text);
        // Begins after the first setup, so the single error counted belongs to the second.
        vxtest::cReportCapture reports;
        // The label gets the widget as parent at once, because a refused setup does not take it
        // over.
        widget.Setup(new QLabel(QStringLiteral("Again"), &widget), &interpreter, &FC_SWIS_BLKCN_10_255_255_255, 4, 1);
        QCOMPARE(reports.CountErrors(QStringLiteral("Widget with value is already set up")), 1);
        // The refused call must leave the first value text in place, as others may hold a pointer
        // to it.
        QCOMPARE(widget.GetValueText(), text);
    }
};

VX_TEST_CLASS(tst_WidgetWithValue)
} // namespace tst_widgetwithvalue
#include "tst_widgetwithvalue.moc"
