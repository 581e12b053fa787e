// SPDX-License-Identifier: GPL-3.0-or-later
// scripts/spdx.sh: the licence line in the comment form of each file type, after a line that must
// stay first, in no other file, and nothing changed by a second run.
#include "proces.h"

#include "testpaden.h"

#include <gtest/gtest.h>

#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

// Runs the licence script with bash on a temporary tree and compares the files byte for byte with
// the texts expected. One table gives each file's text before and after; the fixture writes all of
// it into a folder of its own for each test, so a test never sees what another changed. Some tests
// put extra files on top before they start the script. The exit code is part of what is tested: 0
// for success, 1 when --check finds files without the line, 2 for a wrong call.
const std::string script = std::string(testpaden::bronmap) + "/scripts/spdx.sh";
const std::string id = "SPDX-License-Identifier: GPL-3.0-or-later";

// One file of the tree. An empty na has two meanings for the tests: the text must stay equal to
// voor, and --check must not list the file.
struct Geval {
    // Relative to the temporary folder, and spelled as --check prints it.
    const char* pad;
    std::string voor, na; // na empty: the file stays as it was
};

// Built from id at program start, so id has to stay above it. An unfinished last line is ended as
// well: "int z;" becomes the licence line and "int z;\n".
const std::vector<Geval> gevallen = {
    {"src/core/a.cpp", "#include \"a.h\"\nint a;\n", "// " + id + "\n#include \"a.h\"\nint a;\n"},
    {"src/core/a.h", "#pragma once\n", "// " + id + "\n#pragma once\n"},
    {"src/core/zonder_einde.cpp", "int z;", "// " + id + "\nint z;\n"},
    {"src/core/leeg.cpp", "", "// " + id + "\n"},
    {"CMakeLists.txt", "cmake_minimum_required(VERSION 3.25)\n",
     "# " + id + "\ncmake_minimum_required(VERSION 3.25)\n"},
    {"Makefile", "all:\n\ttrue\n", "# " + id + "\nall:\n\ttrue\n"},
    {"scripts/setup.sh", "#!/usr/bin/env bash\nset -e\n", "#!/usr/bin/env bash\n# " + id + "\nset -e\n"},
    {"scripts/teken.py", "#!/usr/bin/env python3\n\"\"\"Doc.\"\"\"\n",
     "#!/usr/bin/env python3\n# " + id + "\n\"\"\"Doc.\"\"\"\n"},
    {"packaging/x.desktop", "[Desktop Entry]\n", "# " + id + "\n[Desktop Entry]\n"},
    {"packaging/grensveld.bash-completion", "complete -F _g g\n", "# " + id + "\ncomplete -F _g g\n"},
    {"resources/ui/A.ui", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ui version=\"4.0\"/>\n",
     "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!-- " + id + " -->\n<ui version=\"4.0\"/>\n"},
    {"resources/ui/B.ui", "<ui version=\"4.0\"/>\n", "<!-- " + id + " -->\n<ui version=\"4.0\"/>\n"},
    {"docs/man/a.1", ".TH A 1\n", ".\\\" " + id + "\n.TH A 1\n"},
    {"docs/man/b.1", "'\\\" t\n.TH B 1\n", "'\\\" t\n.\\\" " + id + "\n.TH B 1\n"},
    // A licence line of its own is kept, also after a "#!" line.
    {"src/eigen.cpp", "// SPDX-License-Identifier: MIT\nint e;\n", ""},
    {"scripts/eigen.sh", "#!/bin/sh\n# SPDX-License-Identifier: GPL-3.0-or-later\ntrue\n", ""},
    // Not source files: texts and pictures the program shows, the CC0 metadata, data, builds.
    {"resources/texts/help.txt", "Help\n", ""},
    {"packaging/nl.x.metainfo.xml", "<?xml version=\"1.0\"?>\n<component/>\n", ""},
    {"tests/fuzz/corpus/getal/half", "0.5", ""},
    {"README.md", "# Zwierlijn\n", ""},
    {"build/src/gegenereerd.cpp", "int g;\n", ""},
    {"build-sanitize/x.h", "int h;\n", ""},
};

class Spdx : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the script is not run
        // with an empty path.
        ASSERT_FALSE(map.Pad().empty());
        for (const Geval& g : gevallen)
            map.Schrijf(g.pad, g.voor);
    }
    // Only the script's own path is quoted here. args goes into the command as it is, so callers
    // quote their paths, and an unquoted "a b" arrives as two arguments.
    Uitkomst Script(const std::string& args) { return Voer(Samen("bash ", Aanhalen(script)) + " " + args, map); }

    TijdelijkeMap map;
};

} // namespace

TEST_F(Spdx, AddsTheLineInTheFormOfEachFileTypeAndNowhereElse)
{
    const Uitkomst u = Script(Aanhalen(map.Pad()));
    ASSERT_EQ(u.code, 0) << u.fout;
    for (const Geval& g : gevallen)
        EXPECT_EQ(LeesBestand(map.Pad(g.pad)), g.na.empty() ? g.voor : g.na) << g.pad;
}

TEST_F(Spdx, ASecondRunChangesNothing)
{
    ASSERT_EQ(Script(Aanhalen(map.Pad())).code, 0);
    // The texts after the first run, in the order of gevallen. The second run is measured against
    // these and not against na, so this test fails only when a run is not repeatable.
    std::vector<std::string> eerst;
    eerst.reserve(std::size(gevallen));
    for (const Geval& g : gevallen)
        eerst.push_back(LeesBestand(map.Pad(g.pad)));
    const Uitkomst u = Script(Aanhalen(map.Pad()));
    ASSERT_EQ(u.code, 0) << u.fout;
    // With nothing left to change the script also prints nothing.
    EXPECT_EQ(u.uit, "");
    for (size_t i = 0; i < gevallen.size(); ++i)
        EXPECT_EQ(LeesBestand(map.Pad(gevallen[i].pad)), eerst[i]) << gevallen[i].pad;
}

TEST_F(Spdx, CheckListsTheFilesWithoutTheLineAndChangesNone)
{
    const Uitkomst voor = Script(Samen("--check ", Aanhalen(map.Pad())));
    EXPECT_EQ(voor.code, 1);
    for (const Geval& g : gevallen) {
        // The two spaces before and the line end after the path make it match a whole entry:
        // "Makefile" is not found in "  src/Makefile\n".
        const bool gemeld = voor.fout.find("  " + std::string(g.pad) + "\n") != std::string::npos;
        EXPECT_EQ(gemeld, !g.na.empty()) << g.pad << "\n" << voor.fout;
        // Checked for files with and without the line, as --check may only report.
        EXPECT_EQ(LeesBestand(map.Pad(g.pad)), g.voor) << g.pad;
    }
    // The same check after a normal run must turn from 1 to 0 and leave the error output empty.
    ASSERT_EQ(Script(Aanhalen(map.Pad())).code, 0);
    const Uitkomst na = Script(Samen("--check ", Aanhalen(map.Pad())));
    EXPECT_EQ(na.code, 0) << na.fout;
    EXPECT_EQ(na.fout, "");
}

TEST_F(Spdx, KeepsTheFilesPermissions)
{
    map.Schrijf("scripts/uitvoerbaar.sh", "#!/bin/sh\ntrue\n", 0755);
    // Written without write permission for anyone; the mode must still be 0444 after the run.
    map.Schrijf("src/alleen_lezen.h", "int r;\n", 0444);
    ASSERT_EQ(Script(Aanhalen(map.Pad())).code, 0);
    struct stat s {};
    ASSERT_EQ(stat(map.Pad("scripts/uitvoerbaar.sh").c_str(), &s), 0);
    // The mask drops the file type and keeps the permission, setuid, setgid and sticky bits: a
    // regular file's 0100755 becomes 0755.
    EXPECT_EQ(s.st_mode & 07777, 0755u);
    ASSERT_EQ(stat(map.Pad("src/alleen_lezen.h").c_str(), &s), 0);
    EXPECT_EQ(s.st_mode & 07777, 0444u);
    // Proves that the script did change this file, so its mode was kept through a change and not
    // for lack of one.
    EXPECT_EQ(LeesBestand(map.Pad("scripts/uitvoerbaar.sh")), "#!/bin/sh\n# " + id + "\ntrue\n");
}

TEST_F(Spdx, InAGitTreeTakesTheFilesGitKnowsNotTheIgnoredOnes)
{
    // The leading slash ties the rule to the top folder, so only this uit/ is ignored.
    map.Schrijf(".gitignore", "/uit/\n");
    map.Schrijf("uit/genegeerd.cpp", "int i;\n");
    map.Schrijf("nieuw.cpp", "int n;\n");
    // Only a.cpp is added, which leaves nieuw.cpp untracked but not ignored. Both must get the
    // line; the ignored file must not.
    const Uitkomst git = Voer(Samen("cd ", Aanhalen(map.Pad())) + " && git init -q . && git add src/core/a.cpp", map);
    if (git.code != 0)
        GTEST_SKIP() << "git is not available: " << git.fout;
    ASSERT_EQ(Script(Aanhalen(map.Pad())).code, 0);
    EXPECT_EQ(LeesBestand(map.Pad("uit/genegeerd.cpp")), "int i;\n");
    EXPECT_EQ(LeesBestand(map.Pad("nieuw.cpp")), "// " + id + "\nint n;\n");
    EXPECT_EQ(LeesBestand(map.Pad("src/core/a.cpp")), "// " + id + "\n#include \"a.h\"\nint a;\n");
}

TEST_F(Spdx, AWrongArgumentSaysHowToCallIt)
{
    // An unknown option, a path that does not exist, and two arguments where one is expected. Code
    // 2 keeps these apart from the 1 of a --check that found something.
    for (const std::string& args : {std::string("--onbekend"), Aanhalen(map.Pad("bestaat-niet")), std::string("a b")}) {
        const Uitkomst u = Script(args);
        EXPECT_EQ(u.code, 2) << args;
        EXPECT_NE(u.fout, "") << args;
    }
}
