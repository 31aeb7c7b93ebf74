// The program's pictures and font files, compiled into the library vxartwork from the artwork
// manifest and the font table kept beside it (artwork.csv, fonts.csv). Both tables travel inside
// the resources too (":/ArtworkManifest.csv", ":/FontTable.csv"), so code and tests read them from
// the same place as the pictures.
#pragma once

#include <QFont>
#include <QList>
#include <QSize>
#include <QString>
#include <optional>

// Registers the resources with Qt (once; later calls do nothing). Call before the first ":/" path
// is opened.
void InitArtworkResources();

// One font file of the font table: the name under which the code loads it from the resource root
// and the free font that stands in for it.
struct sArtworkFontFile
{
    QString mResourceName;
    QString mSourceFile;
    QString mPackage;
};

// One family of the font table: the family the code asks for, its substitute, for heavy faces the
// weight to force where fonts are built and, for a substitute much wider than the face it replaces,
// the horizontal stretch (percent, as QFont::setStretch takes it) to apply there.
struct sArtworkFontSubstitute
{
    QString mFamily;
    QString mSubstitute;
    std::optional<QFont::Weight> mForcedWeight;
    std::optional<int> mStretch;
};

// One picture of the manifest (sequences expanded): its ":/" path, its size, how it is drawn and
// the words drawn on it (the label less a plate's window and display parts; empty for none).
struct sArtworkImage
{
    QString mPath;
    QSize mSize;
    QString mKind;
    QString mWords;
};

// The file rows of the font table, in table order.
QList<sArtworkFontFile> ArtworkFontFiles();
// The family rows of the font table, in table order.
QList<sArtworkFontSubstitute> ArtworkFontSubstitutes();
// Every picture of the manifest, in manifest order.
QList<sArtworkImage> ArtworkImages();
