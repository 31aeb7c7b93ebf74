// The types of preset libraries: the type part of a library key says which kind of object rows a
// library holds (and which page offers it). The library manager compares types only for equality;
// the pages and the library manager share these texts.
#pragma once

#include <QString>

inline const QString LIBRARY_TYPE_GATE = QStringLiteral("GATE");
inline const QString LIBRARY_TYPE_COMP = QStringLiteral("COMP");
inline const QString LIBRARY_TYPE_PEQ = QStringLiteral("PEQ");
inline const QString LIBRARY_TYPE_GEQ = QStringLiteral("GEQ");
inline const QString LIBRARY_TYPE_FX = QStringLiteral("FX");
inline const QString LIBRARY_TYPE_INPUT = QStringLiteral("Input");
inline const QString LIBRARY_TYPE_MIX = QStringLiteral("Mix");
// The type of the invalid key, and of a library whose type has not been read yet.
inline const QString LIBRARY_TYPE_INVALID = QStringLiteral("InvalidType");
