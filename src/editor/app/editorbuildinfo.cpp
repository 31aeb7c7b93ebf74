#include "editorbuildinfo.h"

#include "editorversion.h"

QString GetEditorVersionAndRevisionText()
{
    return QString::fromLatin1(kEditorVersionText) + QStringLiteral(" - Rev. ") + QString::fromLatin1(kEditorRevisionText);
}
