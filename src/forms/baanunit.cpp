/*
 * Creates and destroys the program's six windows and routes the opening window's menu items and
 * buttons to them. The constructor ties the actions to small handlers, most of which open a window
 * through its global pointer. MaakVensters fills those pointers, so it must run before a handler
 * is used, and RuimVenstersOp clears them again. Leaving the program goes through one
 * confirmation.
 */
#include "baanunit.h"

#include "randunit.h"
#include "toolkit.h"
#include "ui_OpeningForm.h"
#include "unit1.h"
#include "unit2.h"
#include "unit3.h"
#include "unit4.h"

#include <QPixmap>

TOpeningForm* OpeningForm = nullptr;

TOpeningForm::TOpeningForm(QWidget* ouder) : TForm(ouder), ui(new Ui::OpeningForm)
{
    ui->setupUi(this);
    // The picture is drawn at its own size in the control's top-left corner; what it leaves free
    // shows the window's background.
    ui->Illustratie->setPixmap(QPixmap(":/pictures/opening.bmp"));
    LayoutToepassen();

    Verbind(ui->Programma1, &QAction::triggered, [this] { Programma1Click(); });
    Verbind(ui->Grensveld1, &QAction::triggered, [this] { Grensveld1Click(); });
    Verbind(ui->Uitleg1, &QAction::triggered, [this] { Uitleg1Click(); });
    Verbind(ui->Afsluiten1, &QAction::triggered, [this] { Afsluiten1Click(); });
    Verbind(ui->Help2, &QAction::triggered, [this] { Help2Click(); });
    Verbind(ui->About1, &QAction::triggered, [this] { About1Click(); });
    Verbind(ui->btToelichting, &QPushButton::clicked, [this] { btToelichtingClick(); });
    Verbind(ui->BaanButton, &QPushButton::clicked, [this] { BaanButtonClick(); });
    Verbind(ui->RandButton, &QPushButton::clicked, [this] { RandButtonClick(); });
}

// Defined here, where Ui::OpeningForm is a complete type: the header only declares it, and the
// unique_ptr needs the full type to delete it.
TOpeningForm::~TOpeningForm() = default;

// The pointer is read at the click, so BaanForm may still be null when the constructor makes the
// connection.
void TOpeningForm::Programma1Click() { OpenVenster(BaanForm); }
void TOpeningForm::Grensveld1Click() { OpenVenster(RandForm); }
void TOpeningForm::Uitleg1Click() { OpenVenster(ToelichtingForm); }
void TOpeningForm::Afsluiten1Click() { AfsluitenNaBevestiging(); }
void TOpeningForm::Help2Click() { OpenVenster(HelpForm); }
void TOpeningForm::About1Click() { AboutBox->Show(); }
void TOpeningForm::btToelichtingClick() { OpenVenster(ToelichtingForm); }
void TOpeningForm::BaanButtonClick() { OpenVenster(BaanForm); }
void TOpeningForm::RandButtonClick() { OpenVenster(RandForm); }

void MaakVensters()
{
    OpeningForm = new TOpeningForm;
    TForm::SetMainForm(OpeningForm);
    ToelichtingForm = new TToelichtingForm;
    BaanForm = new TBaanForm;
    AboutBox = new TAboutBox;
    HelpForm = new THelpForm;
    RandForm = new TRandForm;
}

void RuimVenstersOp()
{
    // The reverse of the order of creation, so the main window goes last. With the pointers
    // cleared, a second call only deletes null, which does nothing.
    delete RandForm;
    RandForm = nullptr;
    delete HelpForm;
    HelpForm = nullptr;
    delete AboutBox;
    AboutBox = nullptr;
    delete BaanForm;
    BaanForm = nullptr;
    delete ToelichtingForm;
    ToelichtingForm = nullptr;
    delete OpeningForm;
    OpeningForm = nullptr;
}

void AfsluitenNaBevestiging()
{
    if (Bevestig("Weet U zeker dat U wilt afsluiten?"))
        Application::Terminate();
}
