// SPDX-License-Identifier: GPL-3.0-or-later
#include "tform.h"

#include "bewaking.h"
#include "kleuren.h"
#include "plaatsing.h"
#include "tpaintbox.h"
#include "vertaling.h"

#include <QAbstractItemView>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFocusEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QShowEvent>
#include <QTextEdit>
#include <QThread>
#include <QVariant>

#include <algorithm>

namespace {

TForm* hoofdVenster = nullptr;
bool beeindigd = false;

bool KleurEigenschap(const QObject* object, const char* naam, TColor& kleur)
{
    const QVariant v = object->property(naam);
    return v.isValid() && LeesKleur(v.toString().toStdString(), kleur);
}

void Achtergrond(QWidget* w, TColor kleur)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, NaarQColor(kleur));
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

// A label takes the size of its text: as wide as the text's advance and one line high per line.
void LabelMaat(QLabel* label)
{
    if (label->wordWrap()) {
        label->resize(label->width(), label->heightForWidth(label->width()));
        return;
    }
    const QFontMetrics maat(label->font());
    const QStringList regels = label->text().split('\n');
    int breedte = 0;
    for (const QString& regel : regels)
        breedte = std::max(breedte, maat.horizontalAdvance(regel));
    const int rand = 2 * label->margin();
    label->resize(breedte + rand, maat.height() + (int(regels.size()) - 1) * maat.lineSpacing() + rand);
}

// A label that shows a value beside its caption (a label whose buddy it is: "Aantal keer ingezoomd: "
// beside "1") is read by a screen reader with that caption: its accessible name is the caption
// followed by the value.
void WaardeNaamBijwerken(QLabel* label)
{
    const QWidget* ouder = label->parentWidget();
    if (!ouder)
        return;
    for (const QLabel* bijschrift : ouder->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        if (bijschrift->buddy() == label) {
            label->setAccessibleName(bijschrift->text().simplified() + ' ' + label->text().simplified());
            return;
        }
}

// A drop-down list is named by its label (Qt does that for the list itself); its text field and
// its list of items, which a screen reader meets as controls of their own, get that name too.
void LijstDelenNoemen(const QLabel* label)
{
    auto* lijst = qobject_cast<QComboBox*>(label->buddy());
    if (!lijst)
        return;
    const QString naam = label->text().simplified();
    if (lijst->lineEdit())
        lijst->lineEdit()->setAccessibleName(naam);
    lijst->view()->setAccessibleName(naam);
}

// F10 opens the first menu of the menu bar, as on other desktops.
void F10OpentMenu(QMainWindow* venster)
{
    auto* balk = qobject_cast<QMenuBar*>(venster->menuWidget());
    // (Once: a second F10 shortcut would make the key ambiguous, and neither would open.)
    if (!balk || balk->actions().isEmpty() || venster->findChild<QShortcut*>("zwF10"))
        return;
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), venster);
    f10->setObjectName("zwF10");
    f10->setContext(Qt::WindowShortcut);
    QObject::connect(f10, &QShortcut::activated, balk, [balk] {
        for (QAction* menu : balk->actions())
            if (menu->isVisible() && menu->isEnabled()) {
                balk->setActiveAction(menu);
                return;
            }
    });
}

} // namespace

TForm::TForm(QWidget* ouder) : QMainWindow(ouder)
{
    if (!hoofdVenster)
        hoofdVenster = this;
    kleur_ = clBtnFace();
    plaatser_ = new VensterPlaatser(this);
    // The window watches its own palette announcements (Qt gives no changeEvent for them).
    installEventFilter(this);
}

TForm::~TForm()
{
    if (hoofdVenster == this)
        hoofdVenster = nullptr;
}

TForm* TForm::MainForm()
{
    return hoofdVenster;
}

void TForm::SetMainForm(TForm* venster)
{
    hoofdVenster = venster;
}

void TForm::Show()
{
    show();
    raise();
    activateWindow();
}

void TForm::Close()
{
    close();
}

void TForm::OpenVenster(TForm* doel)
{
    if (this != MainForm())
        Close();
    doel->Show();
}

bool TForm::PlaatsingBezig() const
{
    return plaatser_->Bezig();
}

int TForm::Left() const
{
    return frameGeometry().x();
}
int TForm::Top() const
{
    return frameGeometry().y();
}
void TForm::SetLeft(int links)
{
    plaatser_->NaarX(links);
}
void TForm::SetTop(int boven)
{
    plaatser_->NaarY(boven);
}

std::string TForm::Caption() const
{
    return windowTitle().toStdString();
}

void TForm::VensterVlaggen()
{
    Qt::WindowFlags vlaggen = (rand_ == TBorderStyle::bsDialog ? Qt::Dialog : Qt::Window) | Qt::CustomizeWindowHint |
                              Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (minKnop_)
        vlaggen |= Qt::WindowMinimizeButtonHint;
    if (maxKnop_)
        vlaggen |= Qt::WindowMaximizeButtonHint;
    const bool zichtbaar = isVisible();
    setWindowFlags(vlaggen);
    if (zichtbaar)
        show();
}

void TForm::SetClientSize(int breedte, int hoogte)
{
    clientBreedte_ = breedte;
    clientHoogte_ = hoogte;
    MaatVastzetten();
}

// A window with a fixed border has exactly the client size below its menu bar; a sizeable one
// starts at that size and can be made larger or smaller.
void TForm::MaatVastzetten()
{
    const int menu = menuWidget() ? menuWidget()->sizeHint().height() : 0;
    if (buitenMaat_.isValid()) {
        // The window manager's frame is known once the window exists; before that it counts as
        // nothing.
        const QSize rand = frameGeometry().size() - geometry().size();
        clientBreedte_ = buitenMaat_.width() - rand.width();
        clientHoogte_ = buitenMaat_.height() - rand.height() - menu;
    }
    if (clientBreedte_ <= 0 || clientHoogte_ <= 0)
        return;
    const QSize maat(clientBreedte_, clientHoogte_ + menu);
    if (rand_ == TBorderStyle::bsSizeable) {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        resize(maat);
    } else if (isMaximized()) {
        setMinimumSize(maat);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    } else {
        setFixedSize(maat);
    }
}

void TForm::SetColor(TColor kleur)
{
    kleurNaam_.clear();
    Achtergrondkleur(kleur);
}

void TForm::Achtergrondkleur(TColor kleur)
{
    kleur_ = kleur;
    if (QWidget* inhoud = schuifVlak_ ? schuifVlak_->widget() : centralWidget())
        Achtergrond(inhoud, kleur);
    if (schuifVlak_)
        Achtergrond(schuifVlak_->viewport(), kleur);
}

void TForm::LayoutToepassen()
{
    // The window.
    if (property("randStijl").isValid()) {
        const QString s = property("randStijl").toString();
        const TBorderStyle stijl = s == "bsDialog"   ? TBorderStyle::bsDialog
                                   : s == "bsSingle" ? TBorderStyle::bsSingle
                                                     : TBorderStyle::bsSizeable;
        rand_ = stijl;
    }
    if (property("minimaliseren").isValid())
        minKnop_ = rand_ != TBorderStyle::bsDialog && property("minimaliseren").toBool();
    else
        minKnop_ = rand_ != TBorderStyle::bsDialog;
    if (property("maximaliseren").isValid())
        maxKnop_ = rand_ != TBorderStyle::bsDialog && property("maximaliseren").toBool();
    else
        maxKnop_ = rand_ != TBorderStyle::bsDialog;
    if (property("gecentreerd").isValid())
        centreren_ = property("gecentreerd").toBool();

    // Fonts, colours and labels, each widget after the one that holds it.
    QList<QWidget*> widgets{this};
    widgets += findChildren<QWidget*>();
    for (QWidget* w : widgets) {
        const QVariant hoogte = w->property("pixelHoogte");
        if (hoogte.isValid()) {
            QFont f = w->font();
            f.setPixelSize(hoogte.toInt());
            w->setFont(f);
        }
        if (w != this)
            BesturingVolgen(w);
        if (auto* knop = qobject_cast<QPushButton*>(w)) {
            // Remember the layout's default button: a button with the focus also counts as
            // default while it has it, but only the layout's own is pressed by an Enter that
            // no control took.
            if (knop->isDefault())
                knop->setProperty("layoutStandaard", true);
            knop->setAutoDefault(true);
        }
    }
    for (QLabel* label : findChildren<QLabel*>()) {
        if (label->property("autoSize").isValid() && !label->property("autoSize").toBool())
            continue; // a picture control keeps its size
        label->setTextFormat(Qt::PlainText);
        LabelMaat(label);
    }
    for (QLabel* label : findChildren<QLabel*>()) {
        WaardeNaamBijwerken(label);
        LijstDelenNoemen(label);
    }
    F10OpentMenu(this);

    // The client area: scrollable for a sizeable window.
    if (rand_ == TBorderStyle::bsSizeable && centralWidget() && !schuifVlak_) {
        QWidget* inhoud = takeCentralWidget();
        inhoud->setMinimumSize(inhoud->childrenRect().united(QRect(0, 0, 1, 1)).bottomRight().x() + 1,
                               inhoud->childrenRect().united(QRect(0, 0, 1, 1)).bottomRight().y() + 1);
        schuifVlak_ = new QScrollArea(this);
        schuifVlak_->setObjectName("ZwSchuifVlak");
        schuifVlak_->setFrameShape(QFrame::NoFrame);
        // Only a frame around the controls: Tab passes it by.
        schuifVlak_->setFocusPolicy(Qt::NoFocus);
        schuifVlak_->setWidgetResizable(true);
        schuifVlak_->setWidget(inhoud);
        setCentralWidget(schuifVlak_);
    }
    if (property("clientBreedte").isValid())
        clientBreedte_ = property("clientBreedte").toInt();
    if (property("clientHoogte").isValid())
        clientHoogte_ = property("clientHoogte").toInt();
    if (property("buitenBreedte").isValid() && property("buitenHoogte").isValid())
        buitenMaat_ = QSize(property("buitenBreedte").toInt(), property("buitenHoogte").toInt());
    TColor achtergrond;
    if (KleurEigenschap(this, "kleur", achtergrond))
        kleurNaam_ = property("kleur").toString().toStdString();
    KleurenToepassen();
    VensterVlaggen();
    MaatVastzetten();

    for (QAction* taal : findChildren<QAction*>(QStringLiteral("Taal1")))
        TaalMenuMaken(taal);
}

void TForm::TaalMenuMaken(QAction* item)
{
    if (item->menu())
        return;
    auto* menu = new QMenu(item->text(), this);
    menu->setObjectName(item->objectName());
    auto* groep = new QActionGroup(menu);
    for (const AanwezigeTaal& taal : Talen()) {
        QAction* keuze = menu->addAction(taal.naam);
        keuze->setObjectName(QStringLiteral("Taal_") + QString::fromStdString(taal.code));
        keuze->setData(QString::fromStdString(taal.code));
        keuze->setCheckable(true);
        keuze->setChecked(taal.code == HuidigeTaal());
        groep->addAction(keuze);
        connect(keuze, &QAction::triggered, this, [code = taal.code] { Bewaak([&code] { TaalKiezen(code); }); });
    }
    item->setMenu(menu);
}

void TForm::KleurenToepassen()
{
    QList<QWidget*> widgets{this};
    widgets += findChildren<QWidget*>();
    for (QWidget* w : widgets) {
        TColor kleur;
        if (KleurEigenschap(w, "fontKleur", kleur)) {
            QPalette p = w->palette();
            for (auto rol : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
                p.setColor(rol, NaarQColor(kleur));
            w->setPalette(p);
            if (auto* box = qobject_cast<TPaintBox*>(w))
                box->SetFontColor(kleur);
        }
        if (w != this && KleurEigenschap(w, "kleur", kleur)) {
            // A paint box takes the colour for its next clearing; what it shows stays.
            if (auto* box = qobject_cast<TPaintBox*>(w))
                box->SetColor(kleur);
            else
                Achtergrond(w, kleur);
        }
    }
    TColor achtergrond = kleur_;
    if (!kleurNaam_.empty())
        LeesKleur(kleurNaam_, achtergrond);
    Achtergrondkleur(achtergrond);
}

void TForm::BesturingVolgen(QWidget* w)
{
    if (w->property("zwGevolgd").toBool())
        return;
    w->setProperty("zwGevolgd", true);
    w->installEventFilter(this);
    if (auto* memo = qobject_cast<QPlainTextEdit*>(w))
        memo->setTabChangesFocus(true);
    if (auto* memo = qobject_cast<QTextEdit*>(w))
        memo->setTabChangesFocus(true);
    if (auto* veld = qobject_cast<QLineEdit*>(w)) {
        // A text set by the program into a field without the focus is shown from its beginning;
        // what the user types stays where it is typed.
        connect(veld, &QLineEdit::textEdited, this, [veld] { veld->setProperty("zwGetypt", true); });
        connect(veld, &QLineEdit::textChanged, this, [veld] {
            if (veld->property("zwGetypt").toBool()) {
                veld->setProperty("zwGetypt", false);
                return;
            }
            if (!veld->hasFocus())
                veld->setCursorPosition(0);
        });
    }
}

bool TForm::eventFilter(QObject* object, QEvent* gebeurtenis)
{
    auto* w = qobject_cast<QWidget*>(object);
    if (!w)
        return QMainWindow::eventFilter(object, gebeurtenis);
    if (w == this) {
        // The desktop's colour scheme changed: the layout's system colours are read again.
        if (gebeurtenis->type() == QEvent::ApplicationPaletteChange)
            KleurenToepassen();
        return QMainWindow::eventFilter(object, gebeurtenis);
    }
    switch (gebeurtenis->type()) {
    case QEvent::KeyPress: {
        // Tab from a control that was disabled while it had the focus moves on as from any other.
        auto* toets = static_cast<QKeyEvent*>(gebeurtenis);
        const bool tab = toets->key() == Qt::Key_Tab || toets->key() == Qt::Key_Backtab;
        if (tab && !w->isEnabled() && w == focusWidget() &&
            !(toets->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            const bool volgende = toets->key() == Qt::Key_Tab && !(toets->modifiers() & Qt::ShiftModifier);
            tabBezig_ = true;
            QMainWindow::focusNextPrevChild(volgende);
            tabBezig_ = false;
            return true;
        }
        break;
    }
    case QEvent::FocusOut: {
        // The field shows its beginning again; leaving the window does not count, the field keeps
        // the focus within it.
        const auto reden = static_cast<QFocusEvent*>(gebeurtenis)->reason();
        if (reden == Qt::ActiveWindowFocusReason || reden == Qt::PopupFocusReason)
            break;
        QLineEdit* veld = qobject_cast<QLineEdit*>(w);
        if (auto* lijst = qobject_cast<QComboBox*>(w))
            veld = lijst->lineEdit();
        if (veld)
            veld->setCursorPosition(0);
        break;
    }
    default: break;
    }
    return QMainWindow::eventFilter(object, gebeurtenis);
}

bool TForm::focusNextPrevChild(bool volgende)
{
    // Qt passes the focus on from a control that is disabled while it has it; that control keeps
    // it instead, so that the next Enter or Space presses nothing.
    const QWidget* focus = focusWidget();
    if (!tabBezig_ && focus && !focus->isEnabled())
        return true;
    return QMainWindow::focusNextPrevChild(volgende);
}

void TForm::showEvent(QShowEvent* gebeurtenis)
{
    QMainWindow::showEvent(gebeurtenis);
    if (gebeurtenis->spontaneous())
        return;
    if (!eerderGetoond_) {
        eerderGetoond_ = true;
        if (!isMaximized())
            MaatVastzetten();
        if (centreren_)
            plaatser_->Midden();
    }
    Bewaak([this] { FormShow(); });
}

void TForm::closeEvent(QCloseEvent* gebeurtenis)
{
    gebeurtenis->accept();
    if (this == MainForm())
        Application::Terminate();
}

void TForm::keyPressEvent(QKeyEvent* gebeurtenis)
{
    if (gebeurtenis->key() == Qt::Key_Return || gebeurtenis->key() == Qt::Key_Enter) {
        for (QPushButton* knop : findChildren<QPushButton*>())
            if (knop->property("layoutStandaard").toBool() && knop->isEnabled() && knop->isVisible()) {
                knop->click();
                return;
            }
    }
    QMainWindow::keyPressEvent(gebeurtenis);
}

void TForm::changeEvent(QEvent* gebeurtenis)
{
    QMainWindow::changeEvent(gebeurtenis);
    if (gebeurtenis->type() == QEvent::LanguageChange)
        TaalVeranderd();
    // A fixed window can still be maximised by its maximise box; its controls keep their places.
    if (gebeurtenis->type() == QEvent::WindowStateChange && rand_ != TBorderStyle::bsSizeable)
        MaatVastzetten();
}

void TForm::TaalVeranderd()
{
    // The layout's texts replace those of the edit fields too: what was typed is put back. The edit
    // field of a list that shows its chosen item takes that item's text in the new language.
    struct Veld {
        QLineEdit* veld;
        QString tekst;
        QComboBox* lijst; // the list whose chosen item the field showed, if any
    };
    QList<Veld> velden;
    for (QLineEdit* veld : findChildren<QLineEdit*>()) {
        auto* lijst = qobject_cast<QComboBox*>(veld->parentWidget());
        const bool itemTekst =
            lijst && lijst->currentIndex() >= 0 && veld->text() == lijst->itemText(lijst->currentIndex());
        velden.append({veld, veld->text(), itemTekst ? lijst : nullptr});
    }
    Hertalen();
    for (const auto& [veld, tekst, lijst] : velden) {
        const QString nieuw = lijst && lijst->currentIndex() >= 0 ? lijst->itemText(lijst->currentIndex()) : tekst;
        if (veld->text() != nieuw)
            veld->setText(nieuw);
    }
    // The texts the program gave its labels, in the new language.
    for (QLabel* label : findChildren<QLabel*>()) {
        const QVariant bron = label->property("zwBron");
        if (!bron.isValid())
            continue;
        const std::string tekst = bron.toString().toStdString();
        if (label->property("zwWaarden").isValid()) {
            const std::string context = label->property("zwContext").toString().toStdString();
            Zin zin{context.c_str(), tekst.c_str(), {}};
            for (const QString& waarde : label->property("zwWaarden").toStringList())
                zin.waarden.push_back(waarde.toStdString());
            ZetZin(label, zin);
        } else
            ZetTekst(label, tekst);
    }
    for (QLabel* label : findChildren<QLabel*>())
        if (!label->property("autoSize").isValid() || label->property("autoSize").toBool())
            LabelMaat(label);
    // What a screen reader hears in the new language: a value with its caption, and the text field
    // and item list of a drop-down list by the list's label.
    for (QLabel* label : findChildren<QLabel*>()) {
        WaardeNaamBijwerken(label);
        LijstDelenNoemen(label);
    }
    // What the drawing surfaces show, told again in the new language.
    for (TPaintBox* box : findChildren<TPaintBox*>())
        box->BeschrijvingBijwerken();
    // The language menu checks the language shown now.
    for (QMenu* menu : findChildren<QMenu*>(QStringLiteral("Taal1")))
        for (QAction* keuze : menu->actions())
            if (keuze->data().toString().toStdString() == HuidigeTaal())
                keuze->setChecked(true);
}

void ZetTekst(QLabel* label, const std::string& tekst)
{
    // The label keeps the program's own (Dutch) text, to show it again in another language.
    label->setProperty("zwBron", QString::fromStdString(tekst));
    label->setProperty("zwWaarden", QVariant());
    label->setText(Vertaald(KernContext, tekst.c_str()));
    LabelMaat(label);
    WaardeNaamBijwerken(label);
}

void ZetZin(QLabel* label, const Zin& zin)
{
    QStringList waarden;
    for (const std::string& waarde : zin.waarden)
        waarden.append(QString::fromStdString(waarde));
    label->setProperty("zwBron", QString::fromUtf8(zin.tekst));
    label->setProperty("zwContext", QString::fromUtf8(zin.context));
    label->setProperty("zwWaarden", waarden);
    label->setText(Vertaald(zin));
    LabelMaat(label);
    WaardeNaamBijwerken(label);
}

std::string BesturingTekst(const QWidget* besturing)
{
    if (auto* veld = qobject_cast<const QLineEdit*>(besturing))
        return veld->text().toStdString();
    if (auto* label = qobject_cast<const QLabel*>(besturing)) {
        // The program reads back its own text, whatever the language shown.
        const QVariant bron = label->property("zwBron");
        if (bron.isValid() && !label->property("zwWaarden").isValid())
            return bron.toString().toStdString();
        return label->text().toStdString();
    }
    if (auto* lijst = qobject_cast<const QComboBox*>(besturing))
        return lijst->currentText().toStdString();
    return {};
}

void ZetBesturingTekst(QWidget* besturing, const std::string& tekst)
{
    if (auto* veld = qobject_cast<QLineEdit*>(besturing))
        veld->setText(QString::fromStdString(tekst));
    else if (auto* label = qobject_cast<QLabel*>(besturing))
        ZetTekst(label, tekst);
    else if (auto* lijst = qobject_cast<QComboBox*>(besturing))
        lijst->setEditText(Vertaald(KernContext, tekst.c_str()));
}

namespace Application {

int Run()
{
    beeindigd = false;
    if (TForm* hoofd = TForm::MainForm())
        hoofd->Show();
    const int code = QApplication::exec();
    return code;
}

void Terminate()
{
    beeindigd = true;
    // Ends the running event loop once control returns to it. Outside an event loop (before the
    // program runs) nothing is stopped.
    if (QThread::currentThread()->loopLevel() > 0)
        QCoreApplication::exit(0);
}

bool Beeindigd()
{
    return beeindigd;
}

void ZetBeeindigd(bool waarde)
{
    beeindigd = waarde;
}

} // namespace Application
