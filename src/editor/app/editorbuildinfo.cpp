/*
 * Converts the compiled-in Latin-1 version text to a QString.
 */
#include "editor/app/editorbuildinfo.h"

#include "net/services/editorversion.h"

QString GetEditorVersionAndRevisionText()
{
    return QString::fromLatin1(kEditorVersionAndRevisionText);
}
