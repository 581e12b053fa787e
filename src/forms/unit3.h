// The orbit window "Zwierlijn".
#pragma once

#include "tform.h"

#include <memory>

namespace Ui {
class BaanForm;
}

class TBaanForm : public TForm {
    Q_OBJECT
public:
    explicit TBaanForm(QWidget* ouder = nullptr);
    ~TBaanForm() override;

    // Creation: the initial plot scale and step count.
    void FormCreate();
    // "Reset"; also runs every time the window is shown.
    void ResetButtonClick();

    // Menu "Bestand" > "Openen" > "Toelichting" / "Grensveld", "Bestand" > "Sluiten" /
    // "Afsluiten", "Help" > "Help" / "About".
    void Toelichting1Click();
    void Grensveld1Click();
    void Sluiten1Click();
    void Afsluiten1Click();
    void Help2Click();
    void About1Click();

protected:
    void FormShow() override;

private:
    std::unique_ptr<Ui::BaanForm> ui;
};

extern TBaanForm* BaanForm;
