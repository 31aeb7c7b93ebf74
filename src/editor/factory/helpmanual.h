// The help manual ("Dravo Editor Help.pdf" beside the program): the pages of the help set, in the
// order of its help map, printed one after the other into a PDF at build time.
#pragma once

#include <QString>

// Reads the help map ("map.xml") of `helpFolder` and prints each page it names once, each on new
// pages, into `pdfPath`. False with `error` set when the map or a page cannot be read or the PDF
// cannot be written.
bool WriteHelpManual(const QString& helpFolder, const QString& pdfPath, QString* error);
