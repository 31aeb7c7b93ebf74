// The program's fonts for tests of text and widgets: registers every font file of the font table
// with the application font database and the substitute of every family the pages ask for, as
// the editor does at start-up. Once per process. Needs vxartwork.
#pragma once

#include "resources/artworkresources.h"

#include <QFont>
#include <QFontDatabase>
#include <QString>
#include <mutex>

namespace vxtest {

inline void LoadArtworkFonts()
{
    static std::once_flag once;
    std::call_once(once, [] {
        InitArtworkResources();
        for (const sArtworkFontFile& file : ArtworkFontFiles())
            QFontDatabase::addApplicationFont(QStringLiteral(":/") + file.mResourceName);
        for (const sArtworkFontSubstitute& substitute : ArtworkFontSubstitutes())
            QFont::insertSubstitution(substitute.mFamily, substitute.mSubstitute);
    });
}

} // namespace vxtest
