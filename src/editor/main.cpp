// The editor program.
#include "editorprogram.h"

int main(int argc, char** argv)
{
    return EditorMain(argc, argv);
}
