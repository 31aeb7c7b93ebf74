#include "editor/app/editorbuildinfo.h"

#include "net/services/editorversion.h"

QString GetEditorVersionAndRevisionText()
{
    return QString::fromLatin1(kEditorVersionText) + QStringLiteral(" - Rev. ") + QString::fromLatin1(kEditorRevisionText);
}
