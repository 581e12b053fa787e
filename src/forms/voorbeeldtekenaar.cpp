// SPDX-License-Identifier: GPL-3.0-or-later
#include "voorbeeldtekenaar.h"

#include "tpaintbox.h"
#include "voorbeeld.h"

#include <QMetaObject>
#include <QPointer>
#include <algorithm>
#include <memory>

// Computes preview pictures on a worker thread and shows them on the paint box's own thread. Teken
// stores a request and wakes Werk, which draws into a fresh canvas and queues the result to the
// box. A generation number, raised by every request, lets outdated work stop early and outdated
// results be dropped; slot_ guards the state both threads share.
VoorbeeldTekenaar::VoorbeeldTekenaar(TPaintBox* box) : box_(box), draad_([this] { Werk(); }) {}

VoorbeeldTekenaar::~VoorbeeldTekenaar()
{
    {
        const std::lock_guard slot(slot_);
        stoppen_ = true;
        // Raising the number makes a drawing in progress stop, so that join() does not wait for
        // the whole picture.
        ++generatie_;
    }
    wekker_.notify_one();
    draad_.join();
}

void VoorbeeldTekenaar::Teken(double a, double b)
{
    {
        const std::lock_guard slot(slot_);
        // Only the newest request is kept; one the worker has not yet picked up is overwritten.
        gevraagd_ = {a, b};
        ++generatie_;
    }
    wekker_.notify_one();
}

void VoorbeeldTekenaar::Leeg()
{
    {
        const std::lock_guard slot(slot_);
        gevraagd_.reset();
        // Making both numbers equal drops any picture still under way and lets Klaar answer true
        // at once.
        getoond_ = ++generatie_;
    }
    getoondBeeld_.reset();
    box_->Canvas().Clear(box_->Color());
    box_->Canvas().Gewijzigd();
}

void VoorbeeldTekenaar::Herteken()
{
    Canvas& doel = box_->Canvas();
    if (!getoondBeeld_ || doel.Breedte() != VoorbeeldBreedte || doel.Hoogte() != VoorbeeldHoogte)
        return;
    std::copy(getoondBeeld_->Data(), getoondBeeld_->Data() + VoorbeeldBreedte * VoorbeeldHoogte, doel.Data());
}

bool VoorbeeldTekenaar::Klaar() const
{
    const std::lock_guard slot(slot_);
    return getoond_ == generatie_;
}

void VoorbeeldTekenaar::Werk()
{
    for (;;) {
        std::pair<double, double> c;
        uint64_t nummer = 0;
        {
            std::unique_lock slot(slot_);
            // The condition also covers a request made before the wait began, and a wake-up
            // without cause.
            wekker_.wait(slot, [this] { return stoppen_ || gevraagd_; });
            if (stoppen_)
                return;
            c = *gevraagd_;
            gevraagd_.reset();
            // Read under the same lock as the request, so the number belongs to exactly this
            // value.
            nummer = generatie_;
        }
        auto beeld = std::make_shared<Canvas>(VoorbeeldBreedte, VoorbeeldHoogte);
        try {
            VoorbeeldTekenen(*beeld, c.first, c.second, [this, nummer] {
                const std::lock_guard slot(slot_);
                return generatie_ != nummer;
            });
        } catch (...) {
            // Stopped for a newer value, or a value of c whose orbits leave the numbers: no picture.
            continue;
        }
        // To the paint box on its own thread, unless a newer value came meanwhile.
        QMetaObject::invokeMethod(
            box_,
            [this, beeld, nummer] {
                {
                    const std::lock_guard slot(slot_);
                    // With requests 1 and 2 made in quick succession, picture 1 may already be
                    // queued when 2 arrives; here 2 differs from 1 and the old picture is dropped.
                    if (generatie_ != nummer)
                        return;
                    getoond_ = nummer;
                }
                getoondBeeld_ = beeld;
                Herteken();
                box_->Canvas().Gewijzigd();
            },
            Qt::QueuedConnection);
    }
}
