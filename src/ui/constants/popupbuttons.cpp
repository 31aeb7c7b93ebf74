/*
 * Scans a button row, testing the capacity first so no entry beyond it is read.
 */
#include "ui/constants/popupbuttons.h"

int CountPopupButtons(const sPopupButtonDef* buttons, int capacity)
{
    if (!buttons)
        return 0;
    int count = 0;
    while (count < capacity && !(buttons[count] == BUTTON_DEF_NONE))
        ++count;
    return count;
}
