/*
 * Gives the overview tiles their common panel style, names and translated texts, without state of
 * its own. The names come back as QByteArray, so a caller must keep the array alive as long as it
 * uses its constData().
 */
#include "touchscreen/forms/overview/overviewtilehelpers.h"

#include "model/selection/channelselectorparameters.h"
#include "net/identity/discovery.h"
#include "net/identity/stageboxdiscoveryobjectbase.h"
#include "ui/widgets/styledpanel.h"

#include <QCoreApplication>
#include <QWidget>

namespace overviewtile {

void SetUpPanel(cStyledPanel* panel, const QString& title)
{
    panel->SetStyle(kPanelStyle, true);
    SetTitle(panel, title);
}

void SetTitle(cStyledPanel* panel, const QString& title)
{
    panel->SetTitle(title, kTitleHeight, Qt::Horizontal, Qt::AlignHCenter);
}

// Named("%s PEQ Out Meter", "Mix") gives "Mix PEQ Out Meter".
QByteArray Named(const char* format, const QString& pageType)
{
    return QString::asprintf(format, pageType.toLocal8Bit().constData()).toLocal8Bit();
}

QByteArray ModelName(const char* name)
{
    const cStageBoxDiscoveryObjectBase* discovery = cDiscovery::Instance()->GetDiscoveryObject();
    // Without a discovery object, or with a null prefix, the plain name is returned.
    const char* prefix = discovery != nullptr ? discovery->GetNamePrefix() : nullptr;
    return QByteArray(prefix != nullptr ? prefix : "") + name;
}

QByteArray ChannelSelector()
{
    return ModelName(sChannelSelectorParameters::kObjectName);
}

QString CommonText(const char* text, const char* comment)
{
    return QCoreApplication::translate("cUICommonTr", text, comment);
}

void PassPresses(QWidget* widget)
{
    // Qt applies this to the widget's children too, so they need no call of their own.
    widget->setAttribute(Qt::WA_TransparentForMouseEvents, true);
}

} // namespace overviewtile
