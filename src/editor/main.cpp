// The editor program: the layers above the editor shell fill its seams, then it runs.
#include "editor/app/editorprogram.h"
#include "editor/program/programseams.h"

int main(int argc, char** argv)
{
    RegisterProgramSeams();
    return EditorMain(argc, argv);
}
