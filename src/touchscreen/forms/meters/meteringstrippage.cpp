/*
 * Supplies the building blocks of a strip metering page; a derived class calls those it needs. The
 * strip layout manager is what they share: CreateStripLayoutManager must run before
 * AddMeteredStrip or AddSpacer, which rely on it being there, and DeleteStripLayoutManager lets a
 * page start over. The source follower drives the caption text through MeteringSourceTypeChanged
 * and can also be handed to the strips as their source.
 */
#include "touchscreen/forms/meters/meteringstrippage.h"

#include "net/core/registryrouter.h"
#include "touchscreen/forms/meters/meteringpagehelpers.h"
#include "touchscreen/forms/meters/meteringsourceselectmenu.h"
#include "ui/constants/styles.h"
#include "ui/controls/textdisplay.h"
#include "ui/strips/channelstripwithmeters.h"
#include "ui/strips/striplayoutmanager.h"
#include "ui/toolbars/southtoolbarcontextmenu.h"
#include "ui/utility/kivuiutility.h"
#include "ui/widgets/styledpanel.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QTimer>
#include <cstdio>

cMeteringStripPage::cMeteringStripPage(int location, const QMargins& margins, QWidget* parent)
    : cFormBase(parent)
    , mLocation(location)
{
    mLayout = new QHBoxLayout(this);
    mLayout->setContentsMargins(margins);
}

void cMeteringStripPage::CreateSourceFollower(const char* word)
{
    auto* caption = new cTextDisplay(QCoreApplication::translate("cUICommonTr", "Current Meter Source Point:"),
                                     &FC_SWIS_BLKCN_10_255_255_255, this);
    caption->setObjectName(QStringLiteral("mMeterSourceCaption"));
    caption->setGeometry(14, 10, 150, 15);
    mMeterSourceText = new cTextDisplay(QString(), &FC_SWIS_BLKCN_10_180_180_180, this);
    mMeterSourceText->setObjectName(QStringLiteral("mMeterSourceText"));
    mMeterSourceText->setGeometry(170, 10, 250, 15);
    mMeterSourceText->SetAlignment(Qt::Alignment(0x81));

    char name[64];
    std::snprintf(name, sizeof name, "%s Metering Sources Slave", word);
    {
        // The inner block holds the registry lock just for creating the follower; the text update
        // and the connect below run without it.
        cRegistryLocker lock;
        mMeteringSourcesSlave = new cMeteringSourcesSlaveQObject(name, this);
    }
    const auto location = cMeteringSourcesSlaveQObject::eMeterLocation(mLocation);
    // Called once by hand because the connect comes after it: the line shows the current type at
    // once instead of staying empty until the first change.
    MeteringSourceTypeChanged(mMeteringSourcesSlave->GetMeteringSourceType(location), location);
    connect(mMeteringSourcesSlave, &cMeteringSourcesSlaveQObject::MeteringSourceTypeChanged, this,
            &cMeteringStripPage::MeteringSourceTypeChanged);
}

void cMeteringStripPage::CreateContextMenu(const QString& label)
{
    mContextMenu = new cSouthToolbarContextMenu(260, 180, this);
    SetSouthToolbarContextMenu(mContextMenu);
    mContextMenu->SetHelpLinks(QStringLiteral("MeteringSourceSetup"));
    SetContextMenuCaption(label);
    mSourceMenu = new cMeteringSourceSelectMenu(mLocation, mContextMenu->GetContentPanel());
    mSourceMenu->setGeometry(0, 0, 260, 180);
    mSourceMenu->setVisible(true);
    AddSubForm(mSourceMenu);
}

void cMeteringStripPage::MeteringSourceTypeChanged(eMeterType type,
                                                   cMeteringSourcesSlaveQObject::eMeterLocation location)
{
    // The signal carries a location, so a change for the other kind of meter is dropped here. The
    // null test covers a page that never called CreateSourceFollower.
    if (int(location) != mLocation || mMeterSourceText == nullptr)
        return;
    mMeterSourceText->SetText(cKivUIUtility::GetMeterSourceDescription(type));
}

cStripLayoutManager* cMeteringStripPage::GetStripLayoutManager() const
{
    // A const getter that may still build strips: the cast is needed because MakeRemainingStrips
    // is not const.
    const_cast<cMeteringStripPage*>(this)->MakeRemainingStrips();
    return mStripLayoutManager;
}

void cMeteringStripPage::MakeNextStripsLater()
{
    // The inner timer starts only when the outer one fires, which gives the second turn. Each
    // further step is queued anew, so the calls do not nest on the stack.
    QTimer::singleShot(0, this, [this] {
        QTimer::singleShot(0, this, [this] {
            if (MakeNextStrips())
                MakeNextStripsLater();
        });
    });
}

cStripLayoutManager* cMeteringStripPage::CreateStripLayoutManager(UBYTE prefilled, UBYTE stripsPerRow)
{
    mStripLayoutManager = new cStripLayoutManager(prefilled, stripsPerRow, 0, 1, 0, 0, 0, this);
    mLayout->addWidget(mStripLayoutManager);
    return mStripLayoutManager;
}

void cMeteringStripPage::DeleteStripLayoutManager()
{
    delete mStripLayoutManager;
    // Cleared because a rebuild may end without a new manager, and the getter must then return
    // null, not the deleted one.
    mStripLayoutManager = nullptr;
}

cChannelStripWithMeters* cMeteringStripPage::AddMeteredStrip(cChannel* channel, const char* prefix, UBYTE labelStyle,
                                                            cMeteringSourcesSlaveQObject* source)
{
    auto* strip = new cChannelStripWithMeters(channel, QString::fromLatin1(prefix), labelStyle, source, nullptr);
    // After a refusal the strip is already gone, so its pointer must not be used; callers have to
    // expect null.
    return mStripLayoutManager->AddStripWidget(strip) ? strip : nullptr;
}

void cMeteringStripPage::AddSpacer(int width)
{
    mStripLayoutManager->AddStripWidget(MeteringPages::MakeSpacer(width));
}
