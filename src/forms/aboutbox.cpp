// SPDX-License-Identifier: GPL-3.0-or-later
#include "aboutbox.h"

#include "toolkit.h"
#include "ui_AboutBox.h"

#include <QPixmap>

TAboutBox* AboutBox = nullptr;

TAboutBox::TAboutBox(QWidget* ouder) : TForm(ouder), ui(new Ui::AboutBox)
{
    ui->setupUi(this);
    // The 32 x 32 picture is stretched over the whole control, pixel by pixel (no smoothing, so its
    // 16 colours stay as they are).
    QPixmap plaatje(":/pictures/about.bmp");
    if (!plaatje.isNull())
        plaatje = plaatje.scaled(ui->ProgramIcon->size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    ui->ProgramIcon->setPixmap(plaatje);
    ui->OwnerLine->setText(BronTekst(TaalBron(":/texts/about-owner.txt")).trimmed());
    ui->Comments->setText(BronTekst(TaalBron(":/texts/about-comment.txt")).trimmed());
    LayoutToepassen();

    Verbind(ui->OKButton, &QPushButton::clicked, [this] { OKButtonClick(); });
}

TAboutBox::~TAboutBox() = default;

void TAboutBox::Hertalen()
{
    ui->retranslateUi(this);
    ui->OwnerLine->setText(BronTekst(TaalBron(":/texts/about-owner.txt")).trimmed());
    ui->Comments->setText(BronTekst(TaalBron(":/texts/about-comment.txt")).trimmed());
}

void TAboutBox::OKButtonClick()
{
    Close();
}
