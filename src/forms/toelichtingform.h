// SPDX-License-Identifier: GPL-3.0-or-later
// The explanation window: the explanation text, read-only, in a resizable window with its menu.
#pragma once

#include "tform.h"

#include <memory>

namespace Ui {
class ToelichtingForm;
}

class TToelichtingForm : public TForm {
    Q_OBJECT
public:
    explicit TToelichtingForm(QWidget* ouder = nullptr);
    ~TToelichtingForm() override;

protected:
    void Hertalen() override;

private:
    std::unique_ptr<Ui::ToelichtingForm> ui;
};

extern TToelichtingForm* ToelichtingForm;
