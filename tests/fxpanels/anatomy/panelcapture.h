// Screenshots of effect panels: the panel as shown and its background picture, both in one pixel
// format so that their colours compare.
#pragma once

#include "fxpanels/framework/fxcontrolunitbase.h"
#include "support/screenshotcapture.h"

#include <QImage>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QWidget>

namespace vxpaneltest {

// The panel as shown (saved under the file name when screenshots are kept).
inline QImage CapturePanel(QWidget& panel, const QString& file)
{
    return vxtest::CaptureWindow(panel, file).convertToFormat(QImage::Format_RGB32);
}

inline QImage PanelBackground(const cFXControlUnitBase& panel)
{
    return panel.GetBackgroundPixmap().toImage().convertToFormat(QImage::Format_RGB32);
}

// The rows of a screenshot table: one a picture file, in the column "file".
inline void AddFileRows(const QStringList& files)
{
    QTest::addColumn<QString>("file");
    for (const QString& file : files)
        QTest::newRow(qPrintable(file)) << file;
}

// Whether the panel shows something else than its background at the point.
inline bool Differs(const QImage& shown, const QImage& background, QPoint at)
{
    return shown.pixelColor(at) != background.pixelColor(at);
}

} // namespace vxpaneltest
