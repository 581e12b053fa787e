// SPDX-License-Identifier: GPL-3.0-or-later
#include "rijenverdeling.h"

#include "getal.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace {

// What a row is: not yet done, computed, or ended by an error.
enum RijStand : uint8_t {
    Open = 0,
    Klaar = 1,
    Mislukt = 2
};

} // namespace

void RijenVerdelen(int rijen, const std::function<void(int rij)>& bereken, const std::function<void(int rij)>& geef,
                   int draden)
{
    if (rijen <= 0)
        return;

    // Workers claim rows in order; the calling thread hands them over in order. A worker whose row
    // fails keeps the error for the calling thread, marks the row and stops everyone; the rows
    // claimed before it are all finished by their own workers (or fail themselves), so the calling
    // thread never waits for a row that nobody computes.
    struct Gedeeld {
        std::atomic<int> volgendeRij{0};
        std::atomic<bool> stoppen{false};
        std::unique_ptr<std::atomic<uint8_t>[]> stand;
        std::unique_ptr<std::exception_ptr[]> fout;
    } gedeeld;
    gedeeld.stand.reset(new std::atomic<uint8_t>[rijen]);
    gedeeld.fout.reset(new std::exception_ptr[rijen]);
    for (int r = 0; r < rijen; ++r)
        gedeeld.stand[r].store(Open, std::memory_order_relaxed);

    auto werker = [&]() {
        RekenModusHerstellen();
        for (;;) {
            if (gedeeld.stoppen.load(std::memory_order_relaxed))
                return;
            const int r = gedeeld.volgendeRij.fetch_add(1);
            if (r >= rijen)
                return;
            uint8_t stand = Klaar;
            try {
                bereken(r);
            } catch (...) {
                // Only this worker writes the error of row r, before the release below.
                gedeeld.fout[r] = std::current_exception();
                stand = Mislukt;
                gedeeld.stoppen.store(true, std::memory_order_relaxed);
            }
            gedeeld.stand[r].store(stand, std::memory_order_release);
            gedeeld.stand[r].notify_all();
            if (stand == Mislukt) {
                // The arithmetic mode of this thread may be disturbed; it ends here anyway.
                RekenModusHerstellen();
                return;
            }
        }
    };

    int aantal = draden > 0 ? draden : static_cast<int>(std::thread::hardware_concurrency());
    aantal = std::clamp(aantal, 1, 64);
    std::vector<std::thread> werkers;
    struct Opruimen {
        Gedeeld& g;
        std::vector<std::thread>& w;
        ~Opruimen()
        {
            g.stoppen = true;
            for (auto& t : w)
                if (t.joinable())
                    t.join();
        }
    } opruimen{gedeeld, werkers};
    try {
        werkers.reserve(static_cast<size_t>(aantal));
        for (int i = 0; i < aantal; ++i)
            werkers.emplace_back(werker);
    } catch (const std::system_error&) {
        // Fewer threads than asked for: those that started do the work; with none, this thread.
    } catch (const std::bad_alloc&) {
        // As above.
    }

    for (int r = 0; r < rijen; ++r) {
        if (werkers.empty()) {
            bereken(r);
        } else {
            uint8_t stand;
            while ((stand = gedeeld.stand[r].load(std::memory_order_acquire)) == Open)
                gedeeld.stand[r].wait(Open, std::memory_order_acquire);
            if (stand == Mislukt) {
                const std::exception_ptr fout = gedeeld.fout[r];
                gedeeld.fout[r] = nullptr;
                std::rethrow_exception(fout);
            }
        }
        geef(r);
    }
}
