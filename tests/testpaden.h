// SPDX-License-Identifier: GPL-3.0-or-later
// Where the tests find the source tree and the built programs. The paths are compiled into one
// small generated file of the build (testpaden.cpp) and not into the test programs, so that their
// own code is the same in every checkout and a compiler cache can serve it to the next one.
#pragma once

namespace testpaden {

extern const char* const bronmap;   // the source folder
extern const char* const bouwmap;   // the build folder
extern const char* const zwierlijn; // the built program
extern const char* const grensveld; // the built renderer
extern const char* const cpack;     // CMake's packager

} // namespace testpaden
