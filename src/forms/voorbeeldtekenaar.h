// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the small boundary picture beside the map on a thread of its own, so that it can follow the
// mouse: each new value of c stops the picture still being drawn for the previous one, and only the
// picture of the newest value reaches the paint box (on the user-interface thread).
#pragma once

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

class Canvas;
class TPaintBox;

class VoorbeeldTekenaar {
public:
    explicit VoorbeeldTekenaar(TPaintBox* box);
    ~VoorbeeldTekenaar();
    VoorbeeldTekenaar(const VoorbeeldTekenaar&) = delete;
    VoorbeeldTekenaar& operator=(const VoorbeeldTekenaar&) = delete;

    // The picture for c = a + bi; a picture for an earlier value stops.
    void Teken(double a, double b);
    // No picture: the paint box is cleared to its colour, a picture still being drawn stops.
    void Leeg();
    // Whether the picture of the last value asked for is on the paint box.
    bool Klaar() const;
    // Puts the picture shown back on the paint box, which clears its surface when it is painted
    // for the first time: a picture that came while the window was hidden stays. On the
    // user-interface thread.
    void Herteken();

private:
    void Werk();

    TPaintBox* box_;
    std::shared_ptr<const Canvas> getoondBeeld_; // the picture on the box; user-interface thread only
    mutable std::mutex slot_;
    std::condition_variable wekker_;
    std::optional<std::pair<double, double>> gevraagd_; // waiting for the thread
    uint64_t generatie_ = 0;                            // the number of the newest request
    uint64_t getoond_ = 0;                              // the number of the picture on the box
    bool stoppen_ = false;
    std::thread draad_;
};
