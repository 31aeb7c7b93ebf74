// The artwork gallery: every graphics-factory operation at sample sizes and every picture of the
// resources, tiled into one image so that a person can look at all of them at once (the
// `gallery` build target writes it to build/artwork-gallery.png). The factory samples are also
// what the graphics benchmark draws.
#pragma once

#include <QImage>
#include <QList>
#include <QPixmap>
#include <QString>

struct sGallerySample
{
    QString mCaption;
    QPixmap mPixmap;
};

// Asks the graphics factory for each of its operations at sample sizes: all tab sub types and
// looks, every meter type lit and unlit, stereo halves, three-band meters, scales and scaled
// meters, meter backgrounds, the fifteen fader bodies plain and connected, the fader cap and
// track, value-box and pan-slider looks, list box pieces, scroll handle, framed rectangle and tab
// panes. GUI thread.
QList<sGallerySample> GraphicsFactorySamples();

// The factory samples followed by every picture of the artwork manifest, grouped by folder.
QImage DrawArtworkGallery();
