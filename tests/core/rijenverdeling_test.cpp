// SPDX-License-Identifier: GPL-3.0-or-later
// Rows spread over worker threads: every row once, handed over in order, and an error on a worker
// thread carried to the calling thread instead of ending the program.
#include "getal.h"
#include "rijenverdeling.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <new>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

struct Verloop {
    std::vector<int> gegeven;           // rows handed over, in order
    std::vector<std::thread::id> gever; // the thread that handed each over
    std::vector<std::atomic<int>> keer; // how often each row was computed
    std::mutex slot;
    std::vector<std::thread::id> rekenaar; // the thread that computed each row
    explicit Verloop(int rijen) : keer(rijen), rekenaar(rijen) {}
};

TEST(RijenVerdelen, EveryRowOnceAndInOrder)
{
    for (int draden : {1, 2, 3, 8}) {
        for (int rijen : {1, 2, 7, 451}) {
            SCOPED_TRACE("threads " + std::to_string(draden) + ", rows " + std::to_string(rijen));
            Verloop v(rijen);
            RijenVerdelen(
                rijen,
                [&](int r) {
                    ++v.keer[r];
                    std::lock_guard<std::mutex> slot(v.slot);
                    v.rekenaar[r] = std::this_thread::get_id();
                },
                [&](int r) {
                    // Handed over only once computed.
                    EXPECT_EQ(v.keer[r].load(), 1);
                    v.gegeven.push_back(r);
                    v.gever.push_back(std::this_thread::get_id());
                },
                draden);
            ASSERT_EQ(static_cast<int>(v.gegeven.size()), rijen);
            for (int r = 0; r < rijen; ++r) {
                EXPECT_EQ(v.gegeven[r], r);
                EXPECT_EQ(v.keer[r].load(), 1);
                EXPECT_EQ(v.gever[r], std::this_thread::get_id());
                // The rows are computed by the workers, not by the thread that waits for them.
                EXPECT_NE(v.rekenaar[r], std::this_thread::get_id());
            }
        }
    }
}

// An error of a worker thread reaches the caller as itself; the rows before the failing one are
// handed over, none after it, and the program goes on.
TEST(RijenVerdelen, AnErrorOnAWorkerThreadReachesTheCaller)
{
    enum class Soort {
        Overloop,
        Geheugen,
        Eigen
    };
    struct Geval {
        int fouteRij;
        int rijen;
        int draden;
        Soort soort;
    };
    const Geval gevallen[] = {
        {0, 50, 2, Soort::Overloop}, {17, 50, 2, Soort::Geheugen},  {49, 50, 2, Soort::Eigen},
        {0, 1, 1, Soort::Eigen},     {30, 451, 4, Soort::Overloop}, {450, 451, 3, Soort::Geheugen},
        {5, 200, 8, Soort::Eigen},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE("row " + std::to_string(g.fouteRij) + " of " + std::to_string(g.rijen) + ", threads " +
                     std::to_string(g.draden));
        std::vector<int> gegeven;
        std::thread::id werkerDraad;
        std::string melding;
        bool goedeSoort = false;
        try {
            RijenVerdelen(
                g.rijen,
                [&](int r) {
                    if (r != g.fouteRij)
                        return;
                    werkerDraad = std::this_thread::get_id();
                    switch (g.soort) {
                    case Soort::Overloop: throw EOverflow();
                    case Soort::Geheugen: throw std::bad_alloc();
                    case Soort::Eigen: throw std::runtime_error("rij " + std::to_string(r) + " mislukt");
                    }
                },
                [&](int r) { gegeven.push_back(r); }, g.draden);
            ADD_FAILURE() << "no error reached the caller";
        } catch (const EOverflow& e) {
            goedeSoort = g.soort == Soort::Overloop;
            melding = e.what();
        } catch (const std::bad_alloc&) {
            goedeSoort = g.soort == Soort::Geheugen;
        } catch (const std::runtime_error& e) {
            goedeSoort = g.soort == Soort::Eigen;
            melding = e.what();
        }
        EXPECT_TRUE(goedeSoort);
        if (g.soort == Soort::Overloop) {
            EXPECT_EQ(melding, "Floating point overflow");
        } else if (g.soort == Soort::Eigen) {
            EXPECT_EQ(melding, "rij " + std::to_string(g.fouteRij) + " mislukt");
        }
        EXPECT_NE(werkerDraad, std::this_thread::get_id());
        ASSERT_EQ(static_cast<int>(gegeven.size()), g.fouteRij);
        for (int r = 0; r < g.fouteRij; ++r)
            EXPECT_EQ(gegeven[r], r);
    }
}

// An error of the caller's own handler stops the workers and goes on as itself.
TEST(RijenVerdelen, AnErrorWhileHandingOverStopsTheWork)
{
    for (int draden : {1, 2, 4}) {
        std::vector<int> gegeven;
        EXPECT_THROW(RijenVerdelen(
                         300, [](int) {},
                         [&](int r) {
                             gegeven.push_back(r);
                             if (r == 12)
                                 throw EOverflow();
                         },
                         draden),
                     EOverflow);
        EXPECT_EQ(gegeven.size(), 13u);
    }
}

} // namespace
