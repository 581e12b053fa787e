// SPDX-License-Identifier: GPL-3.0-or-later
// The About box: picture, product name, version, owner line and comment; modeless.
#pragma once

#include "tform.h"

#include <memory>

namespace Ui {
class AboutBox;
}

class TAboutBox : public TForm {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* ouder = nullptr);
    ~TAboutBox() override;

    // OK (also Enter): hides the box.
    void OKButtonClick();

protected:
    void Hertalen() override;

private:
    std::unique_ptr<Ui::AboutBox> ui;
};

extern TAboutBox* AboutBox;
