/*
 * Gives the scene pages a common button look, the listing of stored cue lists and the release of
 * the external controller. ListCueListFiles yields whole file names, and CueListName turns them
 * into the text to show.
 */
#include "touchscreen/forms/scenes/scenepagestyles.h"

#include "net/files/sceneplaylistmanager.h"
#include "net/services/datafolders.h"
#include "ui/constants/styles.h"
#include "ui/controls/externalcontrollermanagerbase.h"
#include "ui/switches/switchwidget.h"

#include <QDir>

namespace ScenePages {

void SetButton(cSwitchWidget* button, const QString& label, eSwitchStyle style)
{
    button->SetStyle(style);
    button->SetLabel(label, &FC_SWIS_BLKCN_12_255_255_255, &FC_SWIS_BLKCN_12_0_0_0, &FC_SWIS_BLKCN_12_128_128_128);
}

QStringList ListCueListFiles()
{
    // Only lists that load and delete by their own name: one that cannot is not offered at all.
    QStringList files =
        QDir(GetPatchesFolder()).entryList({ QStringLiteral("*.cue") }, QDir::Files | QDir::Hidden, QDir::NoSort);
    files.removeIf([](const QString& file) { return !cScenePlaylistManager::IsPlaylistFileName(file); });
    return files;
}

QString CueListName(const QString& fileName)
{
    // "Main.cue" gives "Main", and "a.cue.cue" gives "a.cue": one suffix of four characters goes,
    // and a name without it stays whole.
    return fileName.endsWith(QLatin1String(".cue")) ? fileName.chopped(4) : fileName;
}

void ReleaseExternalController()
{
    if (cExternalControllerManagerBase* manager = cExternalControllerManagerBase::GetInstalled())
        manager->DisconnectCurrentWidget();
}

} // namespace ScenePages
