// SPDX-License-Identifier: GPL-3.0-or-later
// The zoom panel that the boundary window and the map share: a panel (Panel1 in both layouts) with
// the labels AantalLabel, VergrotingLabel, CoordLabel, BreedteLabel and HoogteLabel.
#pragma once

#include "vlak.h"

class QWidget;

// Writes the panel's five texts into its labels.
void ZoomPaneelTonen(QWidget* paneel, const ZoomPaneel& teksten);
