// SPDX-License-Identifier: GPL-3.0-or-later
// The version of the program and the text that both programs print for --version.
#pragma once

#include <string>
#include <string_view>

// The version number, "3.1": the number of the About box and of the package.
const char* ZwierlijnVersie();

// What `PROGRAMMA --version` prints: the name and version, the owner line of the About box and
// the licence, each line ended by a newline.
std::string VersieTekst(std::string_view programma);
