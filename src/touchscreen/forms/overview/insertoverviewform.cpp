#include "touchscreen/forms/overview/insertoverviewform.h"

#include "model/channels/insertparameters.h"
#include "model/selection/channelselectorparameters.h"
#include "net/core/registryrouter.h"
#include "net/core/systembuilder.h"
#include "touchscreen/forms/overview/overviewtilehelpers.h"
#include "ui/constants/styles.h"
#include "ui/controls/textdisplay.h"
#include "ui/widgets/styledpanel.h"
#include "ui_insertoverviewform.h"

namespace {

// The tile's driver takes the insert's own parameters.
constexpr cParameterMethod kInsertAssigned = sInsertParameters::Method(sInsertParameters::P_ASSIGNED);
constexpr cParameterMethod kInsertBypassed = sInsertParameters::Method(sInsertParameters::P_BYPASS);
constexpr cParameterMethod kInsertSelectorAssigned = sChannelSelectorParameters::kInsertIn;
constexpr cParameterMethod kInsertSelectorBypassed = sChannelSelectorParameters::kInsertBypass;

} // namespace

cInsertOverviewFormDriver::cInsertOverviewFormDriver(const char* name, cInsertOverviewForm* tile)
    : cNetObject(name, 0, false, false)
    , mTile(tile)
{
    MarkParameterKinds();
}

cInsertOverviewFormDriver::~cInsertOverviewFormDriver()
{
    Unregister();
}

void cInsertOverviewFormDriver::EntrypointMessage(cVXNetMessage& message)
{
    const UWORD method = message.GetMethod();
    if (method != kInsertAssigned && method != kInsertBypassed) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (message.GetLength() < 1)
        return;
    const bool on = message.GetUBYTE(0) != 0;
    if (method == kInsertAssigned)
        emit mTile->SignalInsertAssigned(on);
    else
        emit mTile->SignalInsertBypassed(on);
}

cInsertOverviewForm::cInsertOverviewForm(QWidget* parent)
    : QWidget(parent)
    , mUi(new Ui_cInsertOverviewForm)
{
    mUi->setupUi(this);
    connect(this, &cInsertOverviewForm::SignalInsertAssigned, this, &cInsertOverviewForm::InsertSignaledAssigned,
            Qt::QueuedConnection);
    connect(this, &cInsertOverviewForm::SignalInsertBypassed, this, &cInsertOverviewForm::InsertSignaledBypassed,
            Qt::QueuedConnection);
}

cInsertOverviewForm::~cInsertOverviewForm()
{
    {
        cRegistryLocker locker;
        delete mDriver;
        mDriver = nullptr;
    }
    delete mUi;
    mUi = nullptr;
}

void cInsertOverviewForm::Setup(const QString& pageType)
{
    overviewtile::SetUpPanel(mUi->mPanel, overviewtile::CommonText("Insert"));
    mStatusText = new cTextDisplay(QString(), &FC_SWIS_BLKCN_12_255_255_255, mUi->mPanel);
    mStatusText->setGeometry(6, 105, 140, 22);
    mBypassedText = new cTextDisplay(QString(), &FC_SWIS_BLKCN_12_200_50_50, mUi->mPanel);
    mBypassedText->setGeometry(6, 155, 140, 22);

    const QByteArray name = overviewtile::Named("%s Insert Overview Form", pageType);
    {
        cRegistryLocker locker;
        mDriver = new cInsertOverviewFormDriver(name.constData(), this);
    }
    const QByteArray selector = overviewtile::ChannelSelector();
    AddParameterLinkingCommand(selector.constData(), cParameterMethod(kInsertSelectorAssigned), name.constData(),
                               cParameterMethod(kInsertAssigned), false, 0, 1);
    AddParameterLinkingCommand(selector.constData(), cParameterMethod(kInsertSelectorBypassed), name.constData(),
                               cParameterMethod(kInsertBypassed), false, 0, 1);
}

void cInsertOverviewForm::InsertSignaledAssigned(bool assigned)
{
    if (mStatusText == nullptr)
        return;
    if (assigned) {
        mStatusText->SetFontAndColour(&FC_SWIS_BLKCN_12_225_200_0);
        mStatusText->SetText(overviewtile::CommonText("Assigned", "Audio source/destination"));
    } else {
        mStatusText->SetFontAndColour(&FC_SWIS_BLKCN_12_255_255_255);
        mStatusText->SetText(overviewtile::CommonText("Unassigned", "Audio source/destination"));
    }
    mBypassedText->setVisible(assigned);
}

void cInsertOverviewForm::InsertSignaledBypassed(bool bypassed)
{
    if (mBypassedText == nullptr)
        return;
    mBypassedText->SetText(bypassed ? overviewtile::CommonText("Bypassed", "Processing control") : QString());
}
