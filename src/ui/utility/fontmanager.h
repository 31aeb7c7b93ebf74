// Text extent from the characters alone: how much of a font's size the letters of a text really
// use, without measuring glyphs. Each character counts as a capital (anything that equals its
// upper-case form: capitals, digits, punctuation, spaces), an ascender letter (b d f h i j k l t),
// a descender letter (g j p q y; j is both) or an x-height letter (any other). With the size S,
// its third T = S / 3 (integer) and the x-height X = S - T:
// - a capital or an ascender letter is S high (j: S + T); a descender letter S; an x-height
//   letter X. GetTextHeight is the largest height of the text's characters (0 when empty, at most
//   255);
// - GetTextTopSpace is 0 when the text holds a capital or an ascender letter, else T (S when the
//   text is empty): the room above the letters, by which a text display moves such a text up.
// Callers pass the point size of the font in use and use the results as pixels.
#pragma once

#include "net/core/vxtypes.h"

#include <QObject>
#include <QString>

class cFontManager : public QObject
{
    Q_OBJECT

public:
    explicit cFontManager(QObject* parent = nullptr);

    static UBYTE GetTextHeight(const QString& text, UBYTE size);
    static UBYTE GetTextTopSpace(const QString& text, UBYTE size);
};
