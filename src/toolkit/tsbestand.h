// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a translation file (resources/translations/zwierlijn_LL.ts, Qt Linguist's format) as it
// is: for the renderer's tables, which the build makes from it (src/tools/vertaaltabel.cpp), and for
// a language the program finds at run time (vertaling.h). Qt Core only.
#pragma once

#include <QString>

#include <vector>

// One finished translation: the text marked in `context` (with lupdate's disambiguation `onderscheid`,
// mostly empty) and its translation.
struct TsRegel {
    QString context, bron, onderscheid, vertaling;
};

// The finished translations of the file, in its order: those neither unfinished, vanished nor
// obsolete, and not empty. False, with the reason in `fout`, when the file cannot be read or is not
// a well-formed translation file.
bool TsLezen(const QString& pad, std::vector<TsRegel>& regels, QString& fout);

// The language of a translation file by its name: "en" of "zwierlijn_en.ts" (or of the compiled
// "zwierlijn_en.qm"), "pt_BR" of "zwierlijn_pt_BR.ts"; empty for a name not of that form.
QString TaalVanBestand(const QString& naam);
