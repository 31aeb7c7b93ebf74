#include "touchscreen/forms/meters/inputmeteringform.h"

#include "console/channels/channelmanager.h"
#include "touchscreen/forms/meters/meteringpagehelpers.h"
#include "ui/managers/kivuimanagerholder.h"
#include "ui/strips/channelstripwithmeters.h"
#include "ui/strips/striplayoutmanager.h"

namespace {

QList<cChannel*> ActiveInputs()
{
    cKivUIManagerHolder* holder = cKivUIManagerHolder::ExistingInstance();
    cChannelManager* channels = holder ? holder->GetChannelManager() : nullptr;
    return channels ? channels->GetActiveInputChannels() : QList<cChannel*> {};
}

} // namespace

cInputMeteringForm::cInputMeteringForm(QWidget* parent)
    : cMeteringStripPage(cMeteringSourcesSlaveQObject::INPUT_METERS, QMargins(3, 33, 3, 10), parent)
{
    SetHelpLinks(QStringLiteral("InputMeters"));
    CreateSourceFollower("Input");
    BuildStrips();
    connect(cKivUIManagerHolder::Instance(), &cKivUIManagerHolder::InputConfigurationChanged, this,
            &cInputMeteringForm::InputConfigurationChanged);
    CreateContextMenu(tr("METER SRC", "Context menu label"));
}

cInputMeteringForm::~cInputMeteringForm() = default;

void cInputMeteringForm::BuildStrips()
{
    CreateStripLayoutManager(25, 25);
    const QList<cChannel*> channels = ActiveInputs();
    const QList<bool> spacers = MeteringPages::InputSpacersAfter(int(channels.size()));
    for (qsizetype i = 0; i < channels.size(); ++i) {
        mStrips.append(AddMeteredStrip(channels[i], "Input", 0, mMeteringSourcesSlave));
        if (spacers[i])
            AddSpacer(4);
    }
}

void cInputMeteringForm::InputConfigurationChanged()
{
    mStrips.clear();
    DeleteStripLayoutManager();
    BuildStrips();
}
