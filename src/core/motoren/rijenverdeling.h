// SPDX-License-Identifier: GPL-3.0-or-later
// Rows computed on all cores and handed over in order.
#pragma once

#include <functional>

// Computes rows 0 .. rijen - 1 with bereken(rij), each row once, spread over worker threads (at
// most `draden` when it is positive, otherwise one per core), and calls geef(rij) on the calling
// thread for rows 0, 1, 2, ... in that order, each as soon as it and every row before it are
// computed. An error, whether raised by bereken on a worker thread or by geef, stops the work: the
// rows before the failing one have been handed over, no later row is, every worker has ended, and
// the error itself (of its own type, with its own message) goes on to the caller, on the calling
// thread. When no worker thread can be started, the calling thread computes every row itself.
void RijenVerdelen(int rijen, const std::function<void(int rij)>& bereken, const std::function<void(int rij)>& geef,
                   int draden = 0);
