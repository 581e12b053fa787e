// SPDX-License-Identifier: GPL-3.0-or-later
// The renderer's tests: a fresh folder per test, removed afterwards, and the renderer run in-process
// with its output and error texts caught.
#pragma once

#include "beeldpunten.h"
#include "grensveld_opdracht.h"

#include <QImage>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <dirent.h>
#include <set>
#include <sstream>
#include <string>
#include <vector>

class GrensveldMap : public ::testing::Test {
protected:
    void SetUp() override
    {
        char sjabloon[] = "/tmp/grensveld-test-XXXXXX";
        ASSERT_NE(mkdtemp(sjabloon), nullptr);
        map = sjabloon;
    }
    void TearDown() override { std::system(("rm -rf '" + map + "'").c_str()); }

    std::string Pad(const std::string& naam) const { return map + "/" + naam; }

    // The names of the files in the folder.
    std::set<std::string> Bestanden() const
    {
        std::set<std::string> namen;
        if (DIR* d = opendir(map.c_str())) {
            while (dirent* e = readdir(d)) {
                const std::string n = e->d_name;
                if (n != "." && n != "..")
                    namen.insert(n);
            }
            closedir(d);
        }
        return namen;
    }

    // Runs the renderer with these arguments; its texts are in uit and fout.
    int Draai(const std::vector<std::string>& args)
    {
        uit.str("");
        fout.str("");
        return GrensveldUitvoeren(args, uit, fout);
    }

    std::string map;
    std::ostringstream uit, fout;
};

// The pixels of a 601 x 451 picture file as 0xFFRRGGBB, read by Qt (its own decoder, independent of
// the renderer's writer); the format from the file unless one is named.
inline std::vector<uint32_t> LeesBeeld(const std::string& pad, const char* formaat = nullptr)
{
    const QImage beeld(QString::fromStdString(pad), formaat);
    EXPECT_EQ(beeld.width(), 601);
    EXPECT_EQ(beeld.height(), 451);
    return Beeldpunten(beeld);
}
