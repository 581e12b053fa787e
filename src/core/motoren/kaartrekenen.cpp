// SPDX-License-Identifier: GPL-3.0-or-later
#include "kaartrekenen.h"

#include "banenvlecht.h"
#include "rijenverdeling.h"

void KaartReeks(const double* as, const double* bs, int n, int32_t L, double G, RandUitkomst* uit)
{
    // Returns before the vectors are sized, since a negative n would convert to a huge length; uit
    // stays untouched.
    if (n <= 0)
        return;
    std::vector<double> laatsteX(n), laatsteY(n);
    banenvlecht::VlechtBanen<12>(banenvlecht::EigenC{as, bs}, n, L, G, laatsteX.data(), laatsteY.data());
    // The outcome needs c again, because the test for rest compares the end point with the point
    // one step further.
    for (int k = 0; k < n; ++k)
        uit[k] = banenvlecht::Uitkomst(laatsteX[k], laatsteY[k], as[k], bs[k]);
}

void KaartRoosterBerekenen(const KaartRooster& rooster,
                           const std::function<void(int rij, const RandUitkomst* uitkomsten)>& verwerk, int draden)
{
    const int rijen = static_cast<int>(rooster.bs.size());
    const int kolommen = static_cast<int>(rooster.as.size());
    // With rows but no columns, verwerk is not called at all.
    if (rijen == 0 || kolommen == 0)
        return;
    // Allocated whole before the workers start, so they write disjoint slices without locking:
    // with 4 columns, row 2 fills elements 8 to 11. The cast keeps the product from overflowing
    // int.
    std::vector<RandUitkomst> uit(static_cast<size_t>(rijen) * kolommen);

    // Each row on some worker, with the row's b in every lane; handed over in order on this thread.
    RijenVerdelen(
        rijen,
        [&](int r) {
            const std::vector<double> bs(static_cast<size_t>(kolommen), rooster.bs[r]);
            KaartReeks(rooster.as.data(), bs.data(), kolommen, rooster.L, rooster.G,
                       uit.data() + static_cast<size_t>(r) * kolommen);
        },
        [&](int r) { verwerk(r, uit.data() + static_cast<size_t>(r) * kolommen); }, draden);
}
