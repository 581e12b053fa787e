// SPDX-License-Identifier: GPL-3.0-or-later
// The thin forms layer on Qt 6 Widgets: include this for everything a window needs.
#pragma once

#include "berichten.h"
#include "bewaking.h"
#include "kleuren.h"
#include "tform.h"
#include "tpaintbox.h"
#include "vertaling.h"

#include <QLocale>

// Sets the layer up, once, after the QApplication exists: the arithmetic mode, the decimal separator
// from the system locale (read again whenever Qt announces a locale change), the substitutes for
// the layouts' fonts ("Comic Sans MS" -> Comic Neue, "MS Sans Serif" -> the system sans serif) and
// the closing rule (the program ends with its main window, not with its last window).
void ToolkitStarten();

// The decimal separator of a locale: its one character (any Unicode character, such as U+066B,
// the Arabic decimal separator), or '.' when the separator is longer than one character.
char32_t DecimaalTekenVan(const QLocale& locale);

// The text of a resource (":/texts/help.txt"), read as UTF-8, without carriage returns and without
// the line end that closes its last line; empty when there is no such resource.
QString BronTekst(const QString& pad);
