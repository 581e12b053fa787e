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

    // Menu "Bestand" > "Openen" > "Zwierlijn" / "Grensveld", "Bestand" > "Sluiten" /
    // "Afsluiten", "Help" > "Help" / "About".
    void Programma1Click();
    void Grensveld1Click();
    void Sluiten1Click();
    void Afsluiten1Click();
    void Help2Click();
    void About1Click();

private:
    std::unique_ptr<Ui::ToelichtingForm> ui;
};

extern TToelichtingForm* ToelichtingForm;
