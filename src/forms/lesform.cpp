// SPDX-License-Identifier: GPL-3.0-or-later
#include "lesform.h"

#include "baanform.h"
#include "berichten.h"
#include "kaartform.h"
#include "navigatie.h"
#include "randform.h"
#include "sessies.h"
#include "tekening.h"
#include "toolkit.h"
#include "vertaling.h"
#include "werkblad.h"

#include <QAccessible>
#include <QApplication>
#include <QButtonGroup>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QRadioButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTextDocument>
#include <QTreeWidgetItem>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>
#include <set>

// Reads the lesson files, shows one step at a time, has answers judged and makes worksheets. plek_
// says which step is current: GaNaar moves it, saves the progress and then renews the list and the
// step. Both are built from lessen_, plek_ and voortgang_, so after a change in those the view has
// to be built again. lijstVullen_ is set during such work on the list, so that a selection made by
// code is not taken for the user's choice. There may be no lessons at all, so the index in plek_
// is checked before use.
TLesForm* LesForm = nullptr;

namespace {

constexpr const char* VoortgangSleutel = "lessen/voortgang";
// The data roles of the list's items: the lesson and the step (-1 for a lesson's own item).
constexpr int LesRol = Qt::UserRole;
constexpr int StapRol = Qt::UserRole + 1;

// A QSettings cannot be copied; it is built directly in the caller's place, so this has to stay a
// plain return of a temporary.
QSettings Instellingen()
{
    return QSettings(QStringLiteral("zwierlijn"), QStringLiteral("zwierlijn"));
}

QString Q(const std::string& s)
{
    return QString::fromStdString(s);
}

// The lesson files of a folder, in the order of their names.
QStringList LesBestanden(const QString& map)
{
    // A folder that does not exist gives an empty list, so a user without lessons of their own
    // sees no fault.
    QDir d(map);
    QStringList namen = d.entryList({QStringLiteral("*.json")}, QDir::Files | QDir::Readable, QDir::Name);
    // entryList gives bare file names; the folder is put in front so that the file can be opened.
    for (QString& naam : namen)
        naam = d.filePath(naam);
    return namen;
}

// Where a lesson file's fault is, in words: the path of the value and its line.
QString FoutTekst(const QString& pad, const ELesFout& fout)
{
    const std::string reden = Vertaald(fout.Reden()).toStdString();
    std::string waar;
    if (!fout.Plaats().empty() && fout.Regel() > 0)
        waar = Tekst(ZW_ZIN("Les", "%1, regel %2: %3"), {fout.Plaats(), std::to_string(fout.Regel()), reden});
    else if (!fout.Plaats().empty())
        waar = Tekst(ZW_ZIN("Les", "%1: %2"), {fout.Plaats(), reden});
    else
        waar = reden;
    return Q(Tekst(ZW_ZIN("Les", "De les in \"%1\" is niet geladen. %2"),
                   {QDir::toNativeSeparators(pad).toStdString(), waar}));
}

} // namespace

// Only makes up the path; the folder is not created here.
QString EigenLessenMap()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
        .filePath(QStringLiteral("zwierlijn/lessen"));
}

TLesForm::TLesForm(QWidget* ouder) : TForm(ouder)
{
    setupUi(this);
    LayoutToepassen();
    StapTekst->setFrameShape(QFrame::StyledPanel);
    // The group spans the radio buttons of one question, so that one at most is checked, and gives
    // each a number that ControleerButtonClick reads back.
    keuzeKnoppen_ = new QButtonGroup(this);
    // KeuzeGroep gets its layout once, here; StapTonen adds the choices through
    // KeuzeGroep->layout(), which would otherwise be null.
    new QVBoxLayout(KeuzeGroep);

    VerbindNavigatie(this);
    Verbind(LaatZienButton, &QPushButton::clicked, [this] { LaatZienButtonClick(); });
    Verbind(ControleerButton, &QPushButton::clicked, [this] { ControleerButtonClick(); });
    Verbind(VorigeButton, &QPushButton::clicked, [this] { VorigeButtonClick(); });
    Verbind(VolgendeButton, &QPushButton::clicked, [this] { VolgendeButtonClick(); });
    // The teacher's text is part of the step's HTML, so the whole step is shown again, which also
    // clears a typed answer.
    Verbind(DocentCheckBox, &QCheckBox::toggled, [this] { StapTonen(); });
    OnEnter(AntwoordEdit, [this] { ControleerButtonClick(); });
    Verbind(LessenLijst, &QTreeWidget::currentItemChanged, [this] {
        QTreeWidgetItem* item = LessenLijst->currentItem();
        if (lijstVullen_ || !item)
            return;
        // Both numbers are read before GaNaar is called, since that may rebuild the list and
        // delete this item.
        const int les = item->data(0, LesRol).toInt();
        int stap = item->data(0, StapRol).toInt();
        // A lesson's own item carries step -1: choosing it goes to the step that the progress
        // holds for that lesson.
        if (stap < 0 && les >= 0 && les < int(lessen_.size()))
            stap = voortgang_.StapIn(lessen_[les]);
        GaNaar({les, stap});
    });
    Verbind(WerkbladAfdrukken1, &QAction::triggered, [this] { WerkbladAfdrukken(); });
    Verbind(WerkbladPdf1, &QAction::triggered, [this] { WerkbladPdf(); });

    // The progress must be read before the lessons, because LessenLaden takes the opening lesson
    // and step from it.
    voortgang_ = LesVoortgang::UitTekst(Instellingen().value(VoortgangSleutel).toString().toStdString());
    LessenLaden();
}

TLesForm::~TLesForm() = default;

void TLesForm::LessenLaden()
{
    // The id is kept and not the index, which may shift: a new file that sorts earlier can turn
    // lesson 1 into lesson 2.
    const std::string huidig = plek_.les >= 0 && plek_.les < int(lessen_.size()) ? lessen_[plek_.les].id : "";
    lessen_.clear();
    fouten_.clear();
    std::set<std::string> ids;
    QStringList bestanden = LesBestanden(QStringLiteral(":/lessen"));
    // The user's files come after the program's own, so when two share an id, the program's lesson
    // stays and the user's is reported.
    bestanden += LesBestanden(EigenLessenMap());
    for (const QString& pad : bestanden) {
        QFile bestand(pad);
        if (!bestand.open(QIODevice::ReadOnly)) {
            fouten_ << Q(Tekst(
                ZW_ZIN("Les", "De les in \"%1\" is niet geladen: het bestand kan niet worden gelezen "
                              "(%2)."),
                {QDir::toNativeSeparators(pad).toStdString(), BestandsReden(bestand.errorString()).toStdString()}));
            continue;
        }
        // One byte more than a lesson may have is enough for the reader to refuse a larger file.
        const QByteArray tekst = bestand.read(qint64(LesMaxBytes) + 1);
        // Each file has its own try, so one faulty lesson is noted in fouten_ and the others are
        // still read.
        try {
            Les les = LesUitTekst(std::string_view(tekst.constData(), std::size_t(tekst.size())));
            // A double id is thrown as a lesson fault too, so that it takes the same way to the
            // user as a fault found by the reader.
            if (!ids.insert(les.id).second)
                throw ELesFout(Zin{"Les", ZW_TEKST("Les", "Een andere les heeft al de id \"%1\"."), {les.id}}, "id", 0);
            lessen_.push_back(std::move(les));
        } catch (const ELesFout& fout) {
            fouten_ << FoutTekst(pad, fout);
        }
    }
    // Back to the lesson shown before, or to the one the pupil saw last.
    const std::string terug = huidig.empty() ? voortgang_.Laatste() : huidig;
    // The first step of the first lesson, if the id is not found. Without lessons this place lies
    // outside lessen_, which the checks elsewhere catch.
    plek_ = {0, 0};
    for (int l = 0; l < int(lessen_.size()); ++l)
        if (lessen_[l].id == terug)
            plek_ = {l, voortgang_.StapIn(lessen_[l])};
    LijstOpbouwen();
    StapTonen();
}

void TLesForm::LijstOpbouwen()
{
    // Clearing the list and setting its current item both fire currentItemChanged, which would
    // call GaNaar halfway through the building.
    lijstVullen_ = true;
    LessenLijst->clear();
    const Taal taal = ::HuidigeTaal();
    QTreeWidgetItem* huidig = nullptr;
    for (int l = 0; l < int(lessen_.size()); ++l) {
        const Les& les = lessen_[l];
        // An item made with the tree or another item as parent adds itself there, and the parent
        // deletes it.
        auto* item = new QTreeWidgetItem(LessenLijst);
        item->setText(0, QStringLiteral("%1. %2").arg(l + 1).arg(Q(les.titel.In(taal))));
        // The items hold indexes into lessen_, not ids, so the list must be built again whenever
        // lessen_ changes.
        item->setData(0, LesRol, l);
        item->setData(0, StapRol, -1);
        for (int s = 0; s < int(les.stappen.size()); ++s) {
            const LesStap& stap = les.stappen[s];
            auto* kind = new QTreeWidgetItem(item);
            QString tekst = QStringLiteral("%1. %2").arg(s + 1).arg(Q(stap.titel.In(taal)));
            if (stap.vraag && voortgang_.Goed(les.id, s))
                tekst += QStringLiteral(" \u2713");
            kind->setText(0, tekst);
            // The tick is put into words for a screen reader.
            if (stap.vraag && voortgang_.Goed(les.id, s))
                kind->setData(0, Qt::AccessibleDescriptionRole, Vertaald("Les", ZW_TEKST("Les", "goed beantwoord")));
            kind->setData(0, LesRol, l);
            kind->setData(0, StapRol, s);
            if (plek_ == LesPlek{l, s})
                huidig = kind;
        }
    }
    // Stays null when there are no lessons; then nothing is selected.
    if (huidig) {
        huidig->parent()->setExpanded(true);
        LessenLijst->setCurrentItem(huidig);
    }
    lijstVullen_ = false;
}

void TLesForm::GaNaar(LesPlek plek)
{
    // A place outside the lessons is ignored: nothing moves and nothing is saved.
    if (plek.les < 0 || plek.les >= int(lessen_.size()) || plek.stap < 0 ||
        plek.stap >= int(lessen_[plek.les].stappen.size()))
        return;
    // Has to be compared before plek_ is overwritten.
    const bool andereLes = plek.les != plek_.les;
    plek_ = plek;
    voortgang_.ZetStap(lessen_[plek.les].id, plek.stap);
    VoortgangBewaren();
    // Within one lesson only the selection moves, so other lessons that the user has unfolded stay
    // open; a rebuild leaves just the current one unfolded.
    if (andereLes) {
        LijstOpbouwen();
    } else {
        lijstVullen_ = true;
        // Only step items can match, since a lesson's own item has step -1 and plek.stap is at
        // least 0 here. That is why parent() can be used without a check.
        for (QTreeWidgetItemIterator it(LessenLijst); *it; ++it)
            if ((*it)->data(0, LesRol).toInt() == plek.les && (*it)->data(0, StapRol).toInt() == plek.stap) {
                (*it)->parent()->setExpanded(true);
                LessenLijst->setCurrentItem(*it);
            }
        lijstVullen_ = false;
    }
    StapTonen();
}

void TLesForm::StapTonen()
{
    const Taal taal = ::HuidigeTaal();
    const bool heeftStap = plek_.les >= 0 && plek_.les < int(lessen_.size());
    // Deleting a button also takes it out of keuzeKnoppen_ and out of the layout; only keuzes_ has
    // to be emptied by hand.
    for (QRadioButton* knop : keuzes_)
        delete knop;
    keuzes_.clear();
    UitslagLabel->clear();
    // Whoever wants to keep the typed answer must save it before calling this, as FormShow does.
    AntwoordEdit->clear();
    // Must return before lessen_ is indexed below. The controls hidden here get their visibility
    // back from the step shown next.
    if (!heeftStap) {
        StapTitel->setText(Vertaald("Les", ZW_TEKST("Les", "Geen lessen")));
        StapTekst->setHtml(
            Q(AlsAlineas(Vertaald("Les", ZW_TEKST("Les", "Er zijn geen lessen gevonden.")).toStdString())));
        for (QWidget* w : std::initializer_list<QWidget*>{LaatZienButton, VraagLabel, AntwoordLabel, AntwoordEdit,
                                                          KeuzeGroep, ControleerButton, UitslagLabel})
            w->hide();
        VorigeButton->setEnabled(false);
        VolgendeButton->setEnabled(false);
        VoortgangLabel->clear();
        return;
    }
    const Les& les = lessen_[plek_.les];
    // The step index is not checked here, so whatever sets plek_ must give a step that the lesson
    // has.
    const LesStap& stap = les.stappen[plek_.stap];
    StapTitel->setText(Q(stap.titel.In(taal)));
    StapTitel->setAccessibleName(StapTitel->text());

    std::string html = AlsAlineas(stap.tekst.In(taal));
    if (DocentCheckBox->isChecked())
        html += DocentHtml(les, plek_.stap, taal);
    StapTekst->setHtml(Q(html));

    LaatZienButton->setVisible(stap.opzet.has_value());
    const auto& vraag = stap.vraag;
    VraagLabel->setVisible(vraag.has_value());
    ControleerButton->setVisible(vraag.has_value());
    UitslagLabel->setVisible(vraag.has_value());
    // The kind of question decides which controls are shown. A question that is neither a number
    // nor a choice shows only its text and "Controleer", and its answer comes from the other
    // windows.
    const bool getal = vraag && vraag->soort == VraagSoort::Getal;
    const bool keuze = vraag && vraag->soort == VraagSoort::Keuze;
    AntwoordLabel->setVisible(getal);
    AntwoordEdit->setVisible(getal);
    KeuzeGroep->setVisible(keuze);
    if (vraag) {
        VraagLabel->setText(Q(vraag->tekst.In(taal)));
        VraagLabel->setAccessibleName(VraagLabel->text());
        AntwoordEdit->setAccessibleName(VraagLabel->text());
        if (keuze) {
            for (std::size_t k = 0; k < vraag->keuzes.size(); ++k) {
                auto* knop = new QRadioButton(Q(vraag->keuzes[k].In(taal)), KeuzeGroep);
                knop->setObjectName(QStringLiteral("Keuze%1").arg(k + 1));
                // The button's id is the index of the choice, counted from 0, while its object
                // name counts from 1: the first choice is "Keuze1" with id 0.
                keuzeKnoppen_->addButton(knop, int(k));
                KeuzeGroep->layout()->addWidget(knop);
                knop->show();
                keuzes_.push_back(knop);
            }
            KeuzeGroep->setAccessibleName(VraagLabel->text());
            // The choices in the Tab order where the group stands: after "Laat zien", before
            // "Controleer" (the arrow keys go from choice to choice).
            QWidget* vorige = LaatZienButton;
            // Each button is placed after the one before it. With two choices the order becomes
            // LaatZienButton, Keuze1, Keuze2, ControleerButton.
            for (QRadioButton* knop : keuzes_) {
                QWidget::setTabOrder(vorige, knop);
                vorige = knop;
            }
            QWidget::setTabOrder(vorige, ControleerButton);
        }
        // The verdict was cleared above, so an earlier right answer is mentioned again when the
        // pupil returns to the step.
        if (voortgang_.Goed(les.id, plek_.stap))
            Uitslag(Vertaald("Les", ZW_TEKST("Les", "Deze vraag heb je al goed beantwoord.")), true);
    }

    VorigeButton->setEnabled(VorigeStap(lessen_, plek_).has_value());
    VolgendeButton->setEnabled(VolgendeStap(lessen_, plek_).has_value());
    VoortgangTonen();
}

// Needs a valid plek_.les, which both callers have checked. plek_.stap counts from 0 and the text
// from 1: at stap 1 of 7 steps, 5 of them with a question and 3 answered well, it reads "Stap 2
// van 7, 3 van 5 vragen goed".
void TLesForm::VoortgangTonen()
{
    const Les& les = lessen_[plek_.les];
    int vragen = 0;
    for (const LesStap& s : les.stappen)
        vragen += s.vraag ? 1 : 0;
    ::ZetTekst(VoortgangLabel, Tekst(ZW_ZIN("Les", "Stap %1 van %2, %3 van %4 vragen goed"),
                                     {std::to_string(plek_.stap + 1), std::to_string(les.stappen.size()),
                                      std::to_string(voortgang_.AantalGoed(les.id)), std::to_string(vragen)}));
}

void TLesForm::Uitslag(const QString& tekst, bool goed)
{
    // Dark green and dark red: both well above 4.5:1 on the window's grey.
    UitslagLabel->setStyleSheet(goed ? QStringLiteral("color: #005a00;") : QStringLiteral("color: #8b0000;"));
    UitslagLabel->setText(tekst);
    // The name must be set before the event is sent, because a reader that gets the event asks for
    // the name.
    UitslagLabel->setAccessibleName(tekst);
    // Said by a screen reader, which does not follow a label's text by itself.
    QAccessibleEvent gebeurtenis(UitslagLabel, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&gebeurtenis);
}

void TLesForm::LaatZienButtonClick()
{
    if (plek_.les < 0 || plek_.les >= int(lessen_.size()))
        return;
    const LesStap& stap = lessen_[plek_.les].stappen[plek_.stap];
    if (stap.opzet)
        SessieToepassen(*stap.opzet);
}

void TLesForm::ControleerButtonClick()
{
    if (plek_.les < 0 || plek_.les >= int(lessen_.size()))
        return;
    const Les& les = lessen_[plek_.les];
    const LesStap& stap = les.stappen[plek_.stap];
    // Enter in AntwoordEdit comes here as well as the button.
    if (!stap.vraag)
        return;
    const LesVraag& vraag = *stap.vraag;
    LesAntwoord antwoord;
    // Everything that could be an answer is gathered, whatever the kind of question; weighing it
    // is left to Beoordeel. checkedId() is -1 when no choice is made.
    antwoord.getypt = AntwoordEdit->text().toStdString();
    antwoord.gekozen = keuzeKnoppen_->checkedId();
    // The window may not exist yet, or no c may have been chosen; then kaartC stays unset.
    if (KaartForm && KaartForm->Model().Toestand().Gekozen())
        antwoord.kaartC = std::pair{KaartForm->Model().Toestand().A(), KaartForm->Model().Toestand().B()};
    if (RandForm) {
        // Points to the model's own picture and does not copy it, so antwoord must not outlive
        // this call.
        antwoord.beeld = &RandForm->Model().Beeld();
        if (const auto pixel = RandForm->Model().LaatsteBaanPixel())
            antwoord.pixel = std::pair{pixel->kolom, pixel->rij};
    }
    const Oordeel oordeel = Beoordeel(vraag, antwoord);
    Uitslag(Q(UitslagTekst(vraag, oordeel, ::HuidigeTaal())), oordeel == Oordeel::Goed);
    // Only a right answer is recorded; a wrong one does not take away a mark earned earlier.
    if (oordeel == Oordeel::Goed) {
        voortgang_.ZetGoed(les.id, plek_.stap);
        VoortgangBewaren();
        // The tick in the list and the count.
        LijstOpbouwen();
        // StapTonen is not used here, because it would wipe the typed answer and replace the
        // verdict just given.
        VoortgangTonen();
    }
}

void TLesForm::VorigeButtonClick()
{
    if (const auto plek = VorigeStap(lessen_, plek_))
        GaNaar(*plek);
}

void TLesForm::VolgendeButtonClick()
{
    if (const auto plek = VolgendeStap(lessen_, plek_))
        GaNaar(*plek);
}

void TLesForm::VoortgangBewaren()
{
    // The whole progress is stored as one text, which the constructor reads back with
    // LesVoortgang::UitTekst.
    Instellingen().setValue(VoortgangSleutel, Q(voortgang_.NaarTekst()));
}

void TLesForm::FormShow()
{
    // A teacher who has just written or mended a file sees it at once; a pupil who comes back to
    // the same step finds the answer given so far.
    const std::string id = plek_.les >= 0 && plek_.les < int(lessen_.size()) ? lessen_[plek_.les].id : "";
    // Place and answer are saved first, because LessenLaden ends in StapTonen, which clears the
    // controls.
    const LesPlek plek = plek_;
    const QString getypt = AntwoordEdit->text();
    const int gekozen = keuzeKnoppen_->checkedId();
    LessenLaden();
    // The index alone is not enough: after reading the files again the same place may belong to
    // another lesson, so the id has to match too.
    if (plek_ == plek && plek_.les < int(lessen_.size()) && lessen_[plek_.les].id == id) {
        AntwoordEdit->setText(getypt);
        // Gives null when nothing was checked (-1) or when the question no longer has that choice.
        if (QAbstractButton* knop = keuzeKnoppen_->button(gekozen))
            knop->setChecked(true);
    }
    if (!fouten_.isEmpty()) {
        const QStringList fouten = fouten_;
        // Emptied before the message is shown, so the same faults are not reported a second time.
        fouten_.clear();
        ShowMessage(fouten.join(QStringLiteral("\n\n")).toStdString());
    }
    LessenLijst->setFocus();
}

void TLesForm::Hertalen()
{
    retranslateUi(this);
    // Titles and texts come from the lessons in the current language, so retranslateUi does not
    // reach them and they are built again.
    LijstOpbouwen();
    StapTonen();
}

bool TLesForm::WerkbladAfdrukkenOp(QPrinter& printer, bool antwoorden)
{
    if (plek_.les < 0 || plek_.les >= int(lessen_.size()))
        return false;
    const Les& les = lessen_[plek_.les];
    QTextDocument document;
    // The pictures of each step's set-up, drawn by the windows' own models in windows that are
    // never shown.
    std::vector<std::vector<std::string>> namen(les.stappen.size());
    // Drawing the pictures takes a moment per step: the steps drawn so far, shown after half a
    // second.
    QProgressDialog voortgang(Vertaald("Les", ZW_TEKST("Les", "De plaatjes van het werkblad worden getekend…")),
                              QString(), 0, int(les.stappen.size()), this);
    voortgang.setObjectName("ZwWerkbladVoortgang");
    voortgang.setWindowTitle(windowTitle());
    // setValue on a modal dialog handles waiting events. Blocking this window meanwhile keeps the
    // user from changing the lessons, to which les is a reference.
    voortgang.setWindowModality(Qt::WindowModal);
    voortgang.setMinimumDuration(500);
    QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    // Restores the cursor on every way out, the early return and an exception included.
    struct Herstel {
        ~Herstel() { QApplication::restoreOverrideCursor(); }
    } herstel;
    for (std::size_t k = 0; k < les.stappen.size(); ++k) {
        voortgang.setValue(int(k));
        const auto& opzet = les.stappen[k].opzet;
        if (!opzet)
            continue;
        auto toevoegen = [&](const QImage& beeld, const char* soort) {
            // For the first step this gives "stap1-zwierlijn.png". It is only the key by which the
            // document finds the picture; no file is written.
            const std::string naam = "stap" + std::to_string(k + 1) + "-" + soort + ".png";
            document.addResource(QTextDocument::ImageResource, QUrl(Q(naam)), beeld);
            namen[k].push_back(naam);
        };
        // The window is passed by value and so is deleted when this returns; by then its picture
        // is in the document. It works for any window with a PaintBox and a model that has
        // Herstel.
        auto tekenen = [&](auto venster, const auto& stand, const char* soort) {
            venster->Model().Herstel(stand);
            toevoegen(TekeningBeeld(venster->PaintBox), soort);
        };
        if (opzet->zwierlijn)
            tekenen(std::make_unique<TBaanForm>(), *opzet->zwierlijn, "zwierlijn");
        // A Grensveld set-up whose picture was not drawn has nothing to show and gets no picture.
        if (opzet->grensveld && opzet->grensveld->getekend)
            tekenen(std::make_unique<TRandForm>(), *opzet->grensveld, "grensveld");
        if (opzet->kaart)
            tekenen(std::make_unique<TKaartForm>(), *opzet->kaart, "kaart");
    }
    // Reaching the maximum closes the progress dialog.
    voortgang.setValue(int(les.stappen.size()));
    // namen has an entry for each step, empty for a step without pictures, so it can be indexed by
    // any step of the lesson.
    document.setHtml(Q(WerkbladHtml(les, ::HuidigeTaal(), antwoorden, [&](int stap) { return namen[stap]; })));
    QPainter proef;
    // print() returns nothing, so a trial painter finds out first whether the printer can be drawn
    // on.
    if (!proef.begin(&printer))
        return false;
    // Must end before print(), since a printer takes one painter at a time.
    proef.end();
    document.print(&printer);
    return true;
}

void TLesForm::WerkbladAfdrukken()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(LessenLijst->currentItem() ? LessenLijst->currentItem()->text(0) : windowTitle());
    // Without a chosen printer it stops here, with no message.
    if (!KiesAfdrukPrinter(this, printer, Vertaald("Les", ZW_TEKST("Les", "Werkblad afdrukken"))))
        return;
    if (!WerkbladAfdrukkenOp(printer, AntwoordenCheck1->isChecked()))
        ToonFoutRapport(Vertaald("Les", ZW_TEKST("Les", "Het werkblad kan niet worden afgedrukt: de printer is niet "
                                                        "bereikbaar. Kies een andere printer."))
                            .toStdString());
}

void TLesForm::WerkbladPdf()
{
    if (plek_.les < 0 || plek_.les >= int(lessen_.size()))
        return;
    const Les& les = lessen_[plek_.les];
    const bool antwoorden = AntwoordenCheck1->isChecked();
    // For a lesson with id "x" this proposes "x.pdf", or "x-antwoorden.pdf" with the answers, so
    // the two sheets do not get the same name.
    const QString naam = Q(les.id) + (antwoorden ? QStringLiteral("-antwoorden.pdf") : QStringLiteral(".pdf"));
    const QString pad =
        KiesOpslagBestand(this, Vertaald("Les", ZW_TEKST("Les", "Werkblad opslaan als PDF")),
                          Vertaald("Les", ZW_TEKST("Les", "PDF-document (*.pdf)")), QStringLiteral("pdf"),
                          QDir(LaatsteMap(QStandardPaths::DocumentsLocation)).filePath(naam));
    if (pad.isEmpty())
        return;
    QString reden;
    // Drawn under a temporary name, so an existing PDF is left alone while the new one is being
    // made.
    const QString tijdelijk = pad + QStringLiteral(".deel");
    {
        // The printer lives in a block of its own, so that it has let go of the file before the
        // renaming below.
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(tijdelijk);
        printer.setDocName(Q(les.titel.In(::HuidigeTaal())));
        if (!WerkbladAfdrukkenOp(printer, antwoorden))
            reden = Vertaald("Les", ZW_TEKST("Les", "het bestand kan niet worden geschreven"));
    }
    if (reden.isEmpty()) {
        // QFile::rename does not overwrite, so an earlier file of that name has to go first.
        QFile::remove(pad);
        if (!QFile::rename(tijdelijk, pad))
            reden = Vertaald("Les", ZW_TEKST("Les", "het bestand kan niet worden geschreven"));
    }
    if (!reden.isEmpty()) {
        // Clears away what was written, whether the drawing or the renaming failed.
        QFile::remove(tijdelijk);
        ToonFoutRapport(Tekst(ZW_ZIN("Les", "Het werkblad is niet opgeslagen: \"%1\" kan niet worden geschreven (%2). "
                                            "Kies een andere map of een andere naam."),
                              {QDir::toNativeSeparators(pad).toStdString(), reden.toStdString()}));
        return;
    }
    // Remembered only after success; the next file dialog then starts in this folder.
    LaatsteMap(QStandardPaths::DocumentsLocation) = QFileInfo(pad).absolutePath();
}
