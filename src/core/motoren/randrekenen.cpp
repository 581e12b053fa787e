// SPDX-License-Identifier: GPL-3.0-or-later
#include "randrekenen.h"

#include "banenvlecht.h"
#include "rijenverdeling.h"

#include <algorithm>
#include <utility>

void KleurReeks(const double* xs, const double* ys, int n, int32_t L, double G, double a, double b, RandUitkomst* uit)
{
    if (n <= 0)
        return;
    // Working space of this thread, kept from call to call.
    thread_local std::vector<double> laatsteX, laatsteY;
    laatsteX.resize(static_cast<size_t>(n));
    laatsteY.resize(static_cast<size_t>(n));
    banenvlecht::VlechtBanen<12>(banenvlecht::VasteC{xs, ys, a, b}, n, L, G, laatsteX.data(), laatsteY.data());
    for (int k = 0; k < n; ++k)
        uit[k] = banenvlecht::Uitkomst(laatsteX[k], laatsteY[k], a, b);
}

namespace {

// For every value its partner: the index of the value's negation in the same list, or -1. Only
// pairs that point at each other are kept, so that a point's source is never itself a copy.
std::vector<int> Partners(const std::vector<double>& waarden)
{
    const int n = static_cast<int>(waarden.size());
    std::vector<std::pair<double, int>> gesorteerd;
    gesorteerd.reserve(n);
    for (int i = 0; i < n; ++i)
        gesorteerd.push_back({waarden[i], i});
    std::sort(gesorteerd.begin(), gesorteerd.end(), [](const auto& p, const auto& q) { return p.first < q.first; });
    std::vector<int> partner(n, -1);
    for (int i = 0; i < n; ++i) {
        const double gezocht = -waarden[i];
        const auto it = std::lower_bound(gesorteerd.begin(), gesorteerd.end(), gezocht,
                                         [](const auto& p, double w) { return p.first < w; });
        if (it != gesorteerd.end() && it->first == gezocht)
            partner[i] = it->second;
    }
    for (int i = 0; i < n; ++i)
        if (partner[i] >= 0 && partner[partner[i]] != i)
            partner[i] = -1;
    return partner;
}

} // namespace

void RoosterBerekenen(const RandRooster& rooster,
                      const std::function<void(int rij, const RandUitkomst* uitkomsten)>& verwerk, int draden)
{
    const int rijen = static_cast<int>(rooster.ys.size());
    const int kolommen = static_cast<int>(rooster.xs.size());
    if (rijen == 0)
        return;
    std::vector<RandUitkomst> uit(static_cast<size_t>(rijen) * kolommen);

    // Point (r, k) is a copy when its negation is the grid point (rijPartner[r], kolomPartner[k])
    // and that point comes earlier in the order of the rows and columns.
    const std::vector<int> kolomPartner = Partners(rooster.xs);
    const std::vector<int> rijPartner = Partners(rooster.ys);
    auto isKopie = [&](int r, int k) {
        const int rp = rijPartner[r];
        const int kp = kolomPartner[k];
        return rp >= 0 && kp >= 0 && (rp < r || (rp == r && kp < k));
    };

    auto rekenRij = [&](int r) {
        // Working space of this thread, kept from row to row.
        thread_local std::vector<double> xs, ys;
        thread_local std::vector<int> welke;
        thread_local std::vector<RandUitkomst> res;
        RandUitkomst* rij = uit.data() + static_cast<size_t>(r) * kolommen;
        if (rijPartner[r] < 0) {
            // No point of the row is a copy: the grid's own columns, straight into the row.
            ys.assign(static_cast<size_t>(kolommen), rooster.ys[r]);
            KleurReeks(rooster.xs.data(), ys.data(), kolommen, rooster.L, rooster.G, rooster.a, rooster.b, rij);
            return;
        }
        xs.clear();
        ys.clear();
        welke.clear();
        for (int k = 0; k < kolommen; ++k) {
            if (isKopie(r, k))
                continue;
            xs.push_back(rooster.xs[k]);
            ys.push_back(rooster.ys[r]);
            welke.push_back(k);
        }
        res.resize(xs.size());
        KleurReeks(xs.data(), ys.data(), static_cast<int>(xs.size()), rooster.L, rooster.G, rooster.a, rooster.b,
                   res.data());
        for (size_t i = 0; i < welke.size(); ++i)
            rij[welke[i]] = res[i];
    };
    auto vulKopieen = [&](int r) {
        RandUitkomst* rij = uit.data() + static_cast<size_t>(r) * kolommen;
        for (int k = 0; k < kolommen; ++k)
            if (isKopie(r, k))
                rij[k] = uit[static_cast<size_t>(rijPartner[r]) * kolommen + kolomPartner[k]];
    };

    // A copied point takes its partner's outcome from an earlier row, which has been handed over
    // (so computed) before its own.
    RijenVerdelen(
        rijen, rekenRij,
        [&](int r) {
            vulKopieen(r);
            verwerk(r, uit.data() + static_cast<size_t>(r) * kolommen);
        },
        draden);
}
