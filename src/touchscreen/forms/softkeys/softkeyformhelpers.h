// What the soft-key page and its option panels share: the driver that lets the external controller
// move a list's selection, named from a prefix and a suffix and owned by the list box.
// GUI thread only.
#pragma once

#include <QString>

class cListboxControlDriverWrapper;
class cListboxWidget;

namespace softkeyforms {

// A driver of the list box named prefix + suffix (8-bit, at most 63 characters), linked to no
// parameter; `representation` is an eListboxDriverRepresentation. The list box owns it.
cListboxControlDriverWrapper* MakeListDriver(cListboxWidget* listbox, const QString& prefix, const char* suffix,
                                             int representation);

} // namespace softkeyforms
