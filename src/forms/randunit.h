// The boundary window "Grensveld".
#pragma once

#include "tform.h"

#include <memory>

namespace Ui {
class RandForm;
}

class TRandForm : public TForm {
    Q_OBJECT
public:
    explicit TRandForm(QWidget* ouder = nullptr);
    ~TRandForm() override;

    // Menu "Bestand" > "Openen" > "Zwierlijn" / "Toelichting", "Bestand" > "Sluiten" /
    // "Afsluiten", "Help" > "Help" / "About".
    void Zwierlijn1Click();
    void Toelichting1Click();
    void Sluiten1Click();
    void Afsluiten1Click();
    void Help2Click();
    void About1Click();

protected:
    // Takes the opening window's position (top first, then left).
    void FormShow() override;

private:
    std::unique_ptr<Ui::RandForm> ui;
};

extern TRandForm* RandForm;
