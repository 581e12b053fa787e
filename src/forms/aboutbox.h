// SPDX-License-Identifier: GPL-3.0-or-later
// The About box: picture, product name, version, owner line and comment; modeless.
#pragma once

#include "tform.h"
#include "ui_AboutBox.h"

class TAboutBox : public TForm, public Ui::AboutBox {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* ouder = nullptr);
    ~TAboutBox() override;

    // OK (also Enter): hides the box.
    void OKButtonClick();

protected:
    void Hertalen() override;

private:
    // The owner line and the comment in the current language.
    void TekstenTonen();
};

extern TAboutBox* AboutBox;
