#include "randrekenen.h"

#include "getal.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <climits>
#include <cmath>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

namespace {

inline uint64_t Bits(double d)
{
    return std::bit_cast<uint64_t>(d);
}

// The outcome for the last point z of an orbit loop: one step further to w, then the squared
// length of that step and |z|^2, each stored as a double. An infinity or NaN in z means that a step
// of the loop went beyond the double range (such values never leave that state again, see below).
RandUitkomst Uitkomst(double x, double y, double a, double b)
{
    if (!std::isfinite(x) || !std::isfinite(y))
        return RandUitkomst::Overloop;
    const Extended ex = x;
    const Extended ey = y;
    const double wx = static_cast<double>(ex * ex - ey * ey + a);
    const double wy = static_cast<double>(2.0L * ex * ey + b);
    if (std::isinf(wx) || std::isinf(wy))
        return RandUitkomst::Overloop;
    const Extended dx = ex - wx;
    const Extended dy = ey - wy;
    const double d = static_cast<double>(dx * dx + dy * dy);
    const double m = static_cast<double>(ex * ex + ey * ey);
    if (std::isinf(d) || std::isinf(m))
        return RandUitkomst::Overloop;
    if (m > 1000)
        return RandUitkomst::Rood;
    if (d < 0.001)
        return RandUitkomst::Blauw;
    return RandUitkomst::Geel;
}

// K orbits interleaved. Per orbit (lane):
// - the step is the quadratic step in extended precision, each coordinate rounded to a double
//   (stored without the overflow test: an overflow gives an infinity, and an infinity or NaN in a
//   coordinate always produces another one in the next step's x, so it is still there when the
//   loop ends and Uitkomst reports it; the loop itself stops no later than the exact loop would,
//   which raises the error at that step);
// - the loop stops as the one-at-a-time loop does: count > L, x > G or y > G;
// - Brent's cycle detection on the bit patterns of (x, y): the step is a function of those bits
//   alone, so when (x, y) equals the saved point exactly, the orbit goes round a cycle of lam steps
//   from there on. Every point of that cycle has passed the escape test already, so the loop can
//   only end by its count, and the point it ends on is (L + 1 - count) mod lam steps ahead.
template <int K>
void KleurReeksK(const double* xs, const double* ys, int n, int32_t L, double G, double a, double b,
                 RandUitkomst* uit)
{
    double x[K];
    double y[K];
    uint64_t tx[K];
    uint64_t ty[K];
    int32_t tel[K];
    int32_t lam[K];
    int32_t macht[K];
    int punt[K];
    int volgende = 0;
    int actief = 0;

    auto begin = [&](int l) {
        if (volgende < n) {
            const int k = volgende++;
            punt[l] = k;
            x[l] = xs[k];
            y[l] = ys[k];
            tx[l] = Bits(x[l]);
            ty[l] = Bits(y[l]);
            tel[l] = 0;
            lam[l] = 0;
            macht[l] = 1;
            ++actief;
        } else {
            // An idle lane goes round harmlessly until the others are done.
            punt[l] = -1;
            x[l] = 0;
            y[l] = 0;
            tx[l] = ~uint64_t(0);
            ty[l] = ~uint64_t(0);
            tel[l] = INT32_MIN / 2;
            lam[l] = 0;
            macht[l] = INT32_MAX;
        }
    };
    auto klaar = [&](int l) {
        uit[punt[l]] = Uitkomst(x[l], y[l], a, b);
        --actief;
        begin(l);
    };
    // The rare cases of a step: the loop ends, the cycle closes, or the saved point moves on.
    auto bijzonder = [&](int l) {
        if (punt[l] < 0) {
            x[l] = 0;
            y[l] = 0;
            tel[l] = INT32_MIN / 2;
            return;
        }
        if (x[l] > G || y[l] > G || tel[l] > L) {
            klaar(l);
            return;
        }
        if (Bits(x[l]) == tx[l] && Bits(y[l]) == ty[l]) {
            const int32_t rest = (L + 1 - tel[l]) % lam[l];
            tel[l] = L + 1 - rest;
            if (rest == 0)
                klaar(l);
            return;
        }
        if (lam[l] == macht[l]) {
            tx[l] = Bits(x[l]);
            ty[l] = Bits(y[l]);
            macht[l] = macht[l] <= INT32_MAX / 2 ? macht[l] * 2 : INT32_MAX;
            lam[l] = 0;
        }
    };

    for (int l = 0; l < K; ++l)
        begin(l);
    while (actief > 0) {
        for (int l = 0; l < K; ++l) {
            const Extended ex = x[l];
            const Extended ey = y[l];
            x[l] = static_cast<double>(ex * ex - ey * ey + a);
            y[l] = static_cast<double>(2.0L * ex * ey + b);
        }
        for (int l = 0; l < K; ++l) {
            ++tel[l];
            ++lam[l];
            const bool stop = (x[l] > G) | (y[l] > G) | (tel[l] > L);
            const bool cyclus = (Bits(x[l]) == tx[l]) & (Bits(y[l]) == ty[l]);
            if (stop | cyclus | (lam[l] == macht[l])) [[unlikely]]
                bijzonder(l);
        }
    }
}

} // namespace

void KleurReeks(const double* xs, const double* ys, int n, int32_t L, double G, double a, double b,
                RandUitkomst* uit)
{
    if (n <= 0)
        return;
    KleurReeksK<6>(xs, ys, n, L, G, a, b, uit);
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
    std::sort(gesorteerd.begin(), gesorteerd.end(),
              [](const auto& p, const auto& q) { return p.first < q.first; });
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
                      const std::function<void(int rij, const RandUitkomst* uitkomsten)>& verwerk,
                      int draden)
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

    auto rekenRij = [&](int r, std::vector<double>& xs, std::vector<double>& ys,
                        std::vector<int>& welke, std::vector<RandUitkomst>& res) {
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
        KleurReeks(xs.data(), ys.data(), static_cast<int>(xs.size()), rooster.L, rooster.G,
                   rooster.a, rooster.b, res.data());
        RandUitkomst* rij = uit.data() + static_cast<size_t>(r) * kolommen;
        for (size_t i = 0; i < welke.size(); ++i)
            rij[welke[i]] = res[i];
    };
    auto vulKopieen = [&](int r) {
        RandUitkomst* rij = uit.data() + static_cast<size_t>(r) * kolommen;
        for (int k = 0; k < kolommen; ++k)
            if (isKopie(r, k))
                rij[k] = uit[static_cast<size_t>(rijPartner[r]) * kolommen + kolomPartner[k]];
    };

    // Workers claim rows in order; the calling thread hands them over in order.
    struct Gedeeld {
        std::atomic<int> volgendeRij{0};
        std::atomic<bool> stoppen{false};
        std::mutex mutex;
        std::condition_variable klaarCv;
        std::vector<char> klaar;
    } gedeeld;
    gedeeld.klaar.assign(rijen, 0);

    auto werker = [&]() {
        RekenModusHerstellen();
        std::vector<double> xs, ys;
        std::vector<int> welke;
        std::vector<RandUitkomst> res;
        for (;;) {
            if (gedeeld.stoppen.load(std::memory_order_relaxed))
                return;
            const int r = gedeeld.volgendeRij.fetch_add(1);
            if (r >= rijen)
                return;
            rekenRij(r, xs, ys, welke, res);
            {
                std::lock_guard<std::mutex> slot(gedeeld.mutex);
                gedeeld.klaar[r] = 1;
            }
            gedeeld.klaarCv.notify_all();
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
        for (int i = 0; i < aantal; ++i)
            werkers.emplace_back(werker);
    } catch (const std::system_error&) {
        // Fewer threads than asked for: those that started do the work; with none, this thread.
    }

    std::vector<double> xs, ys;
    std::vector<int> welke;
    std::vector<RandUitkomst> res;
    for (int r = 0; r < rijen; ++r) {
        if (werkers.empty()) {
            rekenRij(r, xs, ys, welke, res);
        } else {
            std::unique_lock<std::mutex> slot(gedeeld.mutex);
            gedeeld.klaarCv.wait(slot, [&] { return gedeeld.klaar[r] != 0; });
        }
        vulKopieen(r);
        verwerk(r, uit.data() + static_cast<size_t>(r) * kolommen);
    }
}
