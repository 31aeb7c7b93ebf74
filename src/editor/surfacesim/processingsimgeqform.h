// The graphic-EQ view of the simulated processing section: 28 band faders, the response graph
// with its analyser and an output meter, tied to the selected channel's graphic EQ through the
// "Channel Selector". Made by the processing section on the first press of its GEQ key and kept,
// linked, until the section goes; the section shows, hides and re-targets it.
//
// GUI thread, except GEQTypeChanged (the type object's message on the pump), which only posts
// the new fader style to the GUI thread.
#pragma once

#include "ui/eqgraphs/graphiceqtypedriver.h"
#include "ui/widgets/colouredwidget.h"

#include <memory>

namespace Ui {
class cProcessingSimGEQForm;
}
class cChannel;

class cProcessingSimGEQForm : public cColouredWidget, public cGraphicEQTypeDriver
{
    Q_OBJECT
public:
    static constexpr UBYTE kNumberOfBands = 28;
    static constexpr char kTypeDriverName[] = "ProcessingSim GEQ Form Type Driver";
    static constexpr char kFadersName[] = "ProcessingSim GEQ Form GEQ Widget";
    static constexpr char kGraphName[] = "ProcessingSim GEQ Form";
    static constexpr char kMeterName[] = "ProcessingSim GEQ Form GEQ Meter";

    explicit cProcessingSimGEQForm(QWidget* parent);
    ~cProcessingSimGEQForm() override;

    // A mix channel: the meter and the analyser start afresh for it; anything else changes nothing.
    void SetChannel(cChannel* channel);

    // On the pump: the fader style follows on the GUI thread.
    void GEQTypeChanged(eGEQType type) override;

    Ui::cProcessingSimGEQForm* GetUi() const { return mUi.get(); }

private slots:
    void ApplyGEQType(int type);

private:
    void Link();

    std::unique_ptr<Ui::cProcessingSimGEQForm> mUi;
};
