/*
 * Shows the about box: a picture and two texts read from resources, with an OK button that closes
 * the window.
 */
#include "unit1.h"

#include "toolkit.h"
#include "ui_AboutBox.h"

#include <QPixmap>

TAboutBox* AboutBox = nullptr;

TAboutBox::TAboutBox(QWidget* ouder) : TForm(ouder), ui(new Ui::AboutBox)
{
    ui->setupUi(this);
    // The 32 x 32 picture is stretched over the whole control.
    ui->ProgramIcon->setPixmap(QPixmap(":/pictures/about.bmp"));
    // Trimmed, so that a line break at the end of the resource does not add an empty line to the
    // label.
    ui->OwnerLine->setText(BronTekst(":/texts/about-owner.txt").trimmed());
    ui->Comments->setText(BronTekst(":/texts/about-comment.txt").trimmed());
    LayoutToepassen();

    Verbind(ui->OKButton, &QPushButton::clicked, [this] { OKButtonClick(); });
}

TAboutBox::~TAboutBox() = default;

void TAboutBox::OKButtonClick() { Close(); }
