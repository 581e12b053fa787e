// SPDX-License-Identifier: GPL-3.0-or-later
// The help window: the help text, read-only, with its menu.
#pragma once

#include "tform.h"

#include <memory>

namespace Ui {
class HelpForm;
}

class THelpForm : public TForm {
    Q_OBJECT
public:
    explicit THelpForm(QWidget* ouder = nullptr);
    ~THelpForm() override;

protected:
    void Hertalen() override;

private:
    std::unique_ptr<Ui::HelpForm> ui;
};

extern THelpForm* HelpForm;
