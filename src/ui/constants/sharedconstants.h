// The shared constants of the user interface, in one include: the palette, the fonts with their
// descriptors and the font-and-colour styles, the switch styles, the popup buttons, the named texts
// and sizes, the effect unit types and the value formats.
//
// None of them can be read before it is built: the palette, the sizes, the value formats and the
// styles are compile-time constants; the shared fonts and descriptors are constant-initialised
// (their QFont is made on first use); the texts and tables are inline variables, each built before
// anything defined after it in every translation unit that includes it. Another library's own
// constants may copy them (a library is initialised after the libraries it links).
#pragma once

#include "net/records/fxunittype.h"
#include "net/records/valueformat.h"
#include "ui/constants/fontdescriptor.h"
#include "ui/constants/fonts.h"
#include "ui/constants/namedtexts.h"
#include "ui/constants/palette.h"
#include "ui/constants/popupbuttons.h"
#include "ui/constants/styles.h"
#include "ui/constants/switchstyle.h"
#include "ui/constants/uitranslators.h"
