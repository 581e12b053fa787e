// SPDX-License-Identifier: GPL-3.0-or-later
#include "aboutbox.h"

#include "toolkit.h"

#include <QPixmap>

TAboutBox* AboutBox = nullptr;

TAboutBox::TAboutBox(QWidget* ouder) : TForm(ouder)
{
    setupUi(this);
    // The 32 x 32 picture is stretched over the whole control, pixel by pixel (no smoothing, so its
    // 16 colours stay as they are).
    QPixmap plaatje(":/pictures/about.bmp");
    if (!plaatje.isNull())
        plaatje = plaatje.scaled(ProgramIcon->size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    ProgramIcon->setPixmap(plaatje);
    TekstenTonen();
    LayoutToepassen();

    Verbind(OKButton, &QPushButton::clicked, [this] { OKButtonClick(); });
}

TAboutBox::~TAboutBox() = default;

void TAboutBox::Hertalen()
{
    retranslateUi(this);
    TekstenTonen();
}

void TAboutBox::TekstenTonen()
{
    OwnerLine->setText(BronTekst(TaalBron(":/texts/about-owner.txt")).trimmed());
    Comments->setText(BronTekst(TaalBron(":/texts/about-comment.txt")).trimmed());
}

void TAboutBox::OKButtonClick()
{
    Close();
}
