// One pixmap per picture for every widget that draws it. Widgets given the same image (the same
// data, equal cacheKey(), as the image stores hand out their pictures) draw the same pixmap
// instead of each converting a copy of their own; a repeated ask gives the same pixmap (equal
// cacheKey()) for as long as anyone holds it. Pixmaps no widget holds any longer are kept for the
// next ask within a budget (least recently asked go first). GUI thread only, but for
// ImageFromFile.
#pragma once

#include <QImage>
#include <QPixmap>
#include <QStringList>

namespace sharedpixmaps {

// The pixmap of the image (QPixmap::fromImage's picture); a null image gives a null pixmap.
QPixmap FromImage(const QImage& image);
// The pixmap of a picture file (a resource path, such as a background's), read once for every
// widget that draws it; a file that cannot be read gives a null pixmap and is read again at the
// next ask.
QPixmap FromFile(const QString& path);
// Starts reading picture files on the global thread pool (while the GUI thread builds something
// else), so that a later FromFile of one makes its pixmap from the image read. FromFile never
// waits for a read: one not finished by then is dropped and the file read there, as without the
// read-ahead. Files already kept or being read are not read again.
void ReadAhead(const QStringList& paths);
// The image of a picture file (for a store that keeps images, not pixmaps): the one read ahead
// when that read is done, else read here; either way the read ahead is dropped, so a second ask
// reads the file again. Never waits for a read. Any thread.
QImage ImageFromFile(const QString& path);
// Whether a read ahead of the file waits to be taken (running or done). Any thread.
bool IsReadAhead(const QString& path);

// Bytes of the kept pixmaps and their images that no widget holds, and their budget.
qsizetype GetUnheldBytes();
qsizetype GetBudget();
// Number of pixmaps kept.
int GetCount();

} // namespace sharedpixmaps
