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

    // Menu "Bestand" > "Openen" > "Zwierlijn" / "Grensveld" / "Toelichting", "Bestand" >
    // "Sluiten" / "Afsluiten", "About" > "About".
    void Programma1Click();
    void Grensveld1Click();
    void Toelichting1Click();
    void Sluiten1Click();
    void Afsluiten1Click();
    void About2Click();

private:
    std::unique_ptr<Ui::HelpForm> ui;
};

extern THelpForm* HelpForm;
