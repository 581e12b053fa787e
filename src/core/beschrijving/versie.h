// SPDX-License-Identifier: GPL-3.0-or-later
// The version of the program, the text that both programs print for --version, and the names by
// which the desktop knows the program.
#pragma once

#include <string>
#include <string_view>

// The version number, "3.1": the number of the About box and of the package.
const char* ZwierlijnVersie();

// What `PROGRAMMA --version` prints: the name and version, the owner line of the About box and
// the licence (in the language of the translation set, taal.h), each line ended by a newline.
std::string VersieTekst(std::string_view programma);

// The name the program gives itself, whatever its executable is called: on X11 the class of its
// windows (WM_CLASS), which the desktop entry names in StartupWMClass so that the dock groups the
// windows under the program's icon.
constexpr const char* ProgrammaNaam = "zwierlijn";
// The desktop entry the windows belong to, without ".desktop" (on Wayland their app_id).
constexpr const char* BureaubladNaam = "nl.zwierlijn.zwierlijn";
