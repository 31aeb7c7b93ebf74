// The editor program.
#include "editor/app/editorprogram.h"

int main(int argc, char** argv)
{
    return EditorMain(argc, argv);
}
