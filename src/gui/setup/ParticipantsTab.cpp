/*
 * Shows and edits one participant row of the competition at a time. ArrayTilForm copies row
 * AktivDeltaker into the eight line fields, the gender box, the notes box and the class box, and
 * FormTilArray copies them back, trimmed. The navigator and the new, cut, paste, sort and search
 * commands first store the typed fields with FormTilArray, then change the competition, then show
 * the resulting active row with ArrayTilForm, so typing survives a change of row. The commands
 * hold an Opptatt while they run, raising the counter shared with the window. vistRad_ and
 * vistAktiv_ record what the fields last showed, which lets viserLagretRad compare the fields with
 * what is stored.
 */
#include "ParticipantsTab.h"
#include "app/Hurtigtaster.h"
#include "app/PilScrollBar.h"
#include "SetupWidgets.h"
#include "frmNyKonkurranse.h"

#include "app/DialogService.h"
#include "app/frmSvarboks.h"
#include "data/Messages.h"
#include "setup/Deltakere.h"
#include "setup/Klasser.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {
// Converts the stored CRLF line breaks of the notes cell to the plain-text box's LF breaks; for
// example "a\r\nb" becomes "a\nb".
QString tilBoks(const QString& celle)
{
    QString t = celle;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return t;
}

// The reverse, for storing: the first replace turns any CRLF pairs back into LF, and the second
// widens every LF to CRLF. For example "a\r\nb\nc" becomes "a\r\nb\r\nc"; without the first
// replace, "a\r\nb" would become "a\r\r\nb".
QString fraBoks(const QString& tekst)
{
    QString t = tekst;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return t;
}

}

ParticipantsTab::ParticipantsTab(Competition& k, int& opptatt, QWidget* parent)
    : QWidget(parent)
    , k_(k)
    , opptatt_(opptatt)
{
    setObjectName(QStringLiteral("fraDeltakere"));
    labTittel = lagEtikett(QStringLiteral("labTittel"), this);
    QFont f = labTittel->font();
    f.setBold(true);
    labTittel->setFont(f);

    const char* feltnavn[] = {"Label2", "Label3", "Label4", "Label5", "Label6",
                              "Label7", "Label8", "Label9", "Label19", "Label20"};
    for (int i = 0; i < 10; ++i)
        labFelt[size_t(i)] = lagEtikett(QLatin1String(feltnavn[i]), this);
    // labFelt[5] captions the notes box in grid row 8. texDeltaker[5] has no caption of its own,
    // because it shares row 4 with texDeltaker[4].
    labFelt[5]->setObjectName(QStringLiteral("Label1")); // "Andre opplysninger"
    for (int i = 0; i < 8; ++i) {
        texDeltaker[size_t(i)] = new QLineEdit(this);
        texDeltaker[size_t(i)]->setObjectName(QStringLiteral("texDeltaker_%1").arg(i));
    }
    comKjonn = new QComboBox(this);
    comKjonn->setObjectName(QStringLiteral("comKjonn"));
    comKjonn->setEditable(true);
    comKjonn->setInsertPolicy(QComboBox::NoInsert);
    // These two items are the two genders, and retranslate gives them their texts. The box is
    // editable, so it can also show the prompt or any stored value that is not one of the items.
    comKjonn->addItems({QString(), QString()});
    texOpplysninger = new QPlainTextEdit(this);
    texOpplysninger->setObjectName(QStringLiteral("texOpplysninger"));
    // Tab moves the focus instead of typing a tab character, so the tab order below runs through
    // the notes box.
    texOpplysninger->setTabChangesFocus(true);
    texOpplysninger->setFixedHeight(54);
    cboKlasse = new QComboBox(this);
    cboKlasse->setObjectName(QStringLiteral("cboKlasse"));
    cboKlasse->setEditable(true);
    cboKlasse->setInsertPolicy(QComboBox::NoInsert);
    // What is keyed is what is stored: no completion of "G1" into "G10" or "M" into "Mann".
    comKjonn->setCompleter(nullptr);
    cboKlasse->setCompleter(nullptr);
    hscNaviger = new PilScrollBar(Qt::Horizontal, this);
    hscNaviger->setObjectName(QStringLiteral("hscNaviger"));
    // Rows are numbered from 1, matching the 1..AntallDeltakere bound on AktivDeltaker. The
    // maximum is set by settOppNaviger.
    hscNaviger->setMinimum(1);
    hscNaviger->setFocusPolicy(Qt::StrongFocus);
    comNy = lagKnapp("comNy", this);
    comSlett = lagKnapp("comSlett", this);
    comKlippUt = lagKnapp("comKlippUt", this);
    comLimInn = lagKnapp("comLimInn", this);
    comLimInn->setEnabled(false);
    comSort = lagKnapp("comSort", this);
    comSok = lagKnapp("comSok", this);
    comGenererStartnr = lagKnapp("comGenererStartnr", this);

    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(3);
    // Puts a caption in column 0 and its field in column 1. When a second field is given, the two
    // share column 1 with a 1:3 stretch, as the two fields of row 4 do.
    auto rad = [&](int r, QLabel* l, QWidget* w, QWidget* w2 = nullptr) {
        grid->addWidget(l, r, 0);
        if (w2) {
            auto* h = new QHBoxLayout;
            h->addWidget(w, 1);
            h->addWidget(w2, 3);
            grid->addLayout(h, r, 1);
        } else {
            grid->addWidget(w, r, 1);
        }
    };
    rad(0, labFelt[0], texDeltaker[0]);
    rad(1, labFelt[1], texDeltaker[1]);
    rad(2, labFelt[2], texDeltaker[2]);
    rad(3, labFelt[3], texDeltaker[3]);
    rad(4, labFelt[4], texDeltaker[4], texDeltaker[5]);
    rad(5, labFelt[6], texDeltaker[6]);
    rad(6, labFelt[7], texDeltaker[7]);
    rad(7, labFelt[8], comKjonn);
    rad(8, labFelt[5], texOpplysninger);
    rad(9, labFelt[9], cboKlasse);
    grid->setColumnStretch(1, 1);

    auto* knapper = new QVBoxLayout;
    for (QPushButton* b : {comNy, comSlett, comKlippUt, comLimInn, comSort, comSok, comGenererStartnr}) {
        b->setMinimumWidth(150); // room for the longer of the two languages' captions
        knapper->addWidget(b);
    }
    knapper->addStretch(1);

    auto* midt = new QHBoxLayout;
    midt->addLayout(grid, 1);
    midt->addSpacing(8);
    midt->addLayout(knapper);

    auto* v = new QVBoxLayout(this);
    v->addWidget(labTittel);
    v->addLayout(midt, 1);
    v->addWidget(hscNaviger);

    // Keying a field list of participants: the fields in the order of the row, then the
    // navigator and the commands; Enter in a one-line field or "Ny" makes the next participant
    // and leaves the keyboard in its first name; Page Up / Page Down in any field step to the
    // previous / next row.
    QWidget* rekke[] = {texDeltaker[0], texDeltaker[1], texDeltaker[2], texDeltaker[3], texDeltaker[4],
                        texDeltaker[5], texDeltaker[6], texDeltaker[7], comKjonn, texOpplysninger,
                        cboKlasse, hscNaviger, comNy, comSlett, comKlippUt, comLimInn, comSort, comSok,
                        comGenererStartnr};
    for (size_t i = 1; i < std::size(rekke); ++i)
        QWidget::setTabOrder(rekke[i - 1], rekke[i]);
    for (QLineEdit* e : texDeltaker)
        connect(e, &QLineEdit::returnPressed, this, &ParticipantsTab::nyOgFokus);
    // Both boxes are editable, so their inner line edits emit returnPressed just as the plain
    // fields do.
    for (QComboBox* c : {comKjonn, cboKlasse})
        connect(c->lineEdit(), &QLineEdit::returnPressed, this, &ParticipantsTab::nyOgFokus);
    for (QLineEdit* e : texDeltaker)
        e->installEventFilter(this);
    // The gender and class boxes are filtered at their line edits, because that is where their key
    // presses arrive.
    for (QWidget* e : {static_cast<QWidget*>(comKjonn->lineEdit()), static_cast<QWidget*>(cboKlasse->lineEdit()),
                       static_cast<QWidget*>(texOpplysninger)})
        e->installEventFilter(this);

    connect(hscNaviger, &QScrollBar::valueChanged, this, &ParticipantsTab::hscNaviger_Change);
    connect(comNy, &QPushButton::clicked, this, &ParticipantsTab::nyOgFokus);
    connect(comSlett, &QPushButton::clicked, this, &ParticipantsTab::comSlett_Click);
    connect(comKlippUt, &QPushButton::clicked, this, &ParticipantsTab::comKlippUt_Click);
    connect(comLimInn, &QPushButton::clicked, this, &ParticipantsTab::comLimInn_Click);
    connect(comSort, &QPushButton::clicked, this, &ParticipantsTab::comSort_Click);
    // The typed row is stored before the signal, so the owner's search sees what is on screen.
    connect(comSok, &QPushButton::clicked, this, [this] {
        FormTilArray();
        Q_EMIT sokOnsket();
    });
    retranslate();
}

// The tab's texts live in the window's translation context.
void ParticipantsTab::retranslate()
{
    frmNyKonkurranse::settFeltetiketter(labFelt);
    // A gender box still showing the prompt shows it in the new language.
    const QString kjonn = comKjonn->currentText();
    const bool visteLedetekst = kjonn == kjonnLedetekst_;
    comKjonn->setItemText(0, frmNyKonkurranse::tr("Mann"));
    comKjonn->setItemText(1, frmNyKonkurranse::tr("Kvinne"));
    kjonnLedetekst_ = Melding::VelgKjonn();
    comKjonn->setEditText(visteLedetekst ? kjonnLedetekst_ : kjonn);
    comNy->setText(frmNyKonkurranse::tr("Ny"));
    comSlett->setText(frmNyKonkurranse::tr("Slett"));
    comKlippUt->setText(frmNyKonkurranse::tr("Klipp ut"));
    comLimInn->setText(frmNyKonkurranse::tr("Lim inn"));
    comSort->setText(frmNyKonkurranse::tr("Sorter"));
    comSok->setText(frmNyKonkurranse::tr("Søk..."));
    comGenererStartnr->setText(frmNyKonkurranse::tr("Generer startnr"));
    visTittel();
    // Runs after every caption has its new text.
    Hurtigtaster::tildel(this);
}

void ParticipantsTab::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(e);
}

void ParticipantsTab::visTittel()
{
    // Shows the active row number and the row count between the texts of Melding::Deltaker and
    // Melding::Av; row 3 of 12 shows 3 and 12.
    labTittel->setText(Melding::Deltaker() + QString::number(k_.AktivDeltaker) + Melding::Av()
                       + QString::number(k_.AntallDeltakere));
}

// ---------------------------------------------------------------- the row

void ParticipantsTab::ArrayTilForm()
{
    // Clamps the active row into 1..AntallDeltakere before it indexes Deltaker.
    k_.AktivDeltaker = qBound(1, k_.AktivDeltaker, k_.AntallDeltakere);
    const Competition::Rad& rad = k_.Deltaker[k_.AktivDeltaker];
    for (int i = 0; i < 8; ++i)
        texDeltaker[size_t(i)]->setText(rad[i + 1]);
    kjonnLedetekst_ = Melding::VelgKjonn();
    // An empty stored gender shows the prompt instead of a blank box.
    comKjonn->setEditText(rad[Kol::Kjonn].isEmpty() ? kjonnLedetekst_ : rad[Kol::Kjonn]);
    texOpplysninger->setPlainText(tilBoks(rad[Kol::Andre]));
    cboKlasse->setEditText(rad[Kol::Klasse]);
    visTittel();
    settOppNaviger();
    // Records what the fields now show, for viserLagretRad.
    vistRad_ = rad;
    vistAktiv_ = k_.AktivDeltaker;
}

void ParticipantsTab::FormTilArray()
{
    // Commands that already hold an Opptatt call this, so the shared count nests, for example to
    // 2, and drops back as each scope ends.
    Opptatt o(opptatt_);
    k_.AktivDeltaker = qBound(1, k_.AktivDeltaker, k_.AntallDeltakere);
    Competition::Rad& rad = k_.Deltaker[k_.AktivDeltaker];
    for (int i = 0; i < 8; ++i)
        rad[i + 1] = texDeltaker[size_t(i)]->text().trimmed();
    rad[Kol::Kjonn] = comKjonn->currentText().trimmed();
    // The notes are trimmed as they appear in the box, then stored with CRLF breaks.
    rad[Kol::Andre] = fraBoks(texOpplysninger->toPlainText().trimmed());
    rad[Kol::Klasse] = cboKlasse->currentText().trimmed();
    // Keeps vistRad_ equal to the stored row, so viserLagretRad stays true right after a store.
    vistRad_ = rad;
    if (!DenneKlasseFinnes(k_, rad[Kol::Klasse]))
        Q_EMIT ukjentKlasse(rad[Kol::Klasse]);
}

bool ParticipantsTab::viserLagretRad() const
{
    // All four must hold: the same row index, an index still in range, the shown copy equal to the
    // stored row, and a navigator maximum equal to the count. A change in count that was not
    // followed by settOppNaviger fails the last test.
    return vistAktiv_ == k_.AktivDeltaker && k_.AktivDeltaker <= k_.AntallDeltakere
        && vistRad_ == k_.Deltaker[k_.AktivDeltaker] && hscNaviger->maximum() == k_.AntallDeltakere;
}

void ParticipantsTab::settKlasser(const QStringList& navn)
{
    // Blocks signals so that refilling the list does not reach handlers of the class box.
    const QSignalBlocker b(cboKlasse);
    cboKlasse->clear();
    cboKlasse->addItems(navn);
}

void ParticipantsTab::settOppNaviger()
{
    // With signals blocked, setValue does not run hscNaviger_Change, which would store the fields
    // into a row. The page step for 40 participants is 40/15+1 = 3.
    const QSignalBlocker b(hscNaviger);
    hscNaviger->setMaximum(k_.AntallDeltakere);
    hscNaviger->setValue(k_.AktivDeltaker);
    hscNaviger->setPageStep(k_.AntallDeltakere / 15 + 1);
}

void ParticipantsTab::hscNaviger_Change(int verdi)
{
    // The row being left is stored before AktivDeltaker moves to verdi; reversing the order would
    // write the old fields into the new row.
    FormTilArray();
    k_.AktivDeltaker = verdi;
    ArrayTilForm();
}

bool ParticipantsTab::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::KeyPress) {
        const int tast = static_cast<QKeyEvent*>(e)->key();
        if (tast == Qt::Key_PageUp || tast == Qt::Key_PageDown) {
            // The step is one row, not the page step. setValue keeps the value in range, so Page
            // Up at row 1 changes nothing. A real change runs hscNaviger_Change. Returning true
            // keeps the key from scrolling the field itself.
            hscNaviger->setValue(hscNaviger->value() + (tast == Qt::Key_PageDown ? 1 : -1));
            return true;
        }
    }
    return QWidget::eventFilter(o, e);
}

// ---------------------------------------------------------------- commands

void ParticipantsTab::comNy_Click()
{
    Opptatt o(opptatt_);
    FormTilArray();
    // When NyDeltaker refuses, the message is shown and the fields keep the row that was just
    // stored.
    if (!NyDeltaker(k_)) {
        DialogService::message(this, Melding::Programnavn(), Melding::MaksDeltakereTekst());
        return;
    }
    ArrayTilForm();
}

void ParticipantsTab::nyOgFokus()
{
    comNy_Click();
    texDeltaker[0]->setFocus();
    // The old text is selected, so the first keystroke replaces it.
    texDeltaker[0]->selectAll();
}

void ParticipantsTab::comSlett_Click()
{
    Opptatt o(opptatt_);
    // The name is built from the first two fields. When both are blank, the title is only "Slett
    // deltaker".
    const QString navn = texDeltaker[0]->text() + QLatin1Char(' ') + texDeltaker[1]->text();
    const QString tittel = frmNyKonkurranse::tr("Slett deltaker")
        + (navn.trimmed().isEmpty() ? QString() : QStringLiteral(": ") + navn.trimmed());
    if (!VisSletteSporsmal(tittel, Melding::SikkerSlette() + navn, 4))
        return;
    // The fields are not stored first, because this row is being removed.
    SlettDeltaker(k_, k_.AktivDeltaker);
    ArrayTilForm();
}

void ParticipantsTab::comKlippUt_Click()
{
    Opptatt o(opptatt_);
    // What is typed belongs to the row being cut.
    FormTilArray();
    KlippUt(k_, Utklipp);
    // Paste becomes available only after the first cut. Utklipp keeps the cut row for later
    // pastes.
    comLimInn->setEnabled(true);
    ArrayTilForm();
}

void ParticipantsTab::comLimInn_Click()
{
    Opptatt o(opptatt_);
    FormTilArray();
    // When LimInn refuses, the message is shown and the fields stay as stored.
    if (!LimInn(k_, Utklipp)) {
        DialogService::message(this, Melding::Programnavn(), Melding::MaksDeltakereTekst());
        return;
    }
    ArrayTilForm();
}

void ParticipantsTab::comSort_Click()
{
    Opptatt o(opptatt_);
    FormTilArray();
    // With a direct connection the owner's handler runs during the emit, so ArrayTilForm then
    // shows whichever row is at AktivDeltaker after the sort.
    Q_EMIT sorterOnsket();
    ArrayTilForm();
}
