// Writes the artwork gallery (every graphics-factory operation at sample sizes and every picture
// of the resources) as one PNG.
//
//   vxgallery <output.png>
#include "ui/graphics/artworkgallery.h"

#include <QGuiApplication>
#include <QImage>
#include <cstdio>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: vxgallery <output.png>\n");
        return 1;
    }
    const QImage gallery = DrawArtworkGallery();
    if (!gallery.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "vxgallery: cannot write %s\n", argv[1]);
        return 1;
    }
    std::printf("%s: %d x %d\n", argv[1], gallery.width(), gallery.height());
    return 0;
}
