/*
 * Shows the ranking at one place as two parallel lists, names and times, and lets the operator
 * take back or edit the entries shown. The horizontal bar picks the place. The hidden vertical bar
 * holds forstePost, the 1-based rank shown on the top line. OppdaterForm rebuilds both lists from
 * a fresh Rangering whenever the place, the scroll position, the window's showing or the
 * competition changes. A typed start number selects its line through velgStartnr. Space or Enter,
 * or a right click, acts on the selected line: on the name list it asks about taking the
 * registration back (frmAngreSP); on the time list it opens frmEditerTid. Timer1 rewrites only the
 * time column.
 */
#include "TidsListe.h"
#include "app/Hurtigtaster.h"
#include "app/Hjelpetekster.h"
#include "app/Vinduramme.h"
#include "Linjetegner.h"
#include "TimingWidgets.h"
#include "StartnrFelt.h"

#include "frmAngreSP.h"
#include "frmEditerTid.h"
#include "app/DialogService.h"
#include "app/Twips.h"
#include "data/Competition.h"
#include "data/Language.h"
#include "data/Settings.h"
#include "data/TimeText.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QContextMenuEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>


// Both lists get the same height limit of MaksLinjer lines and the same delegate, so line i of the
// names matches line i of the times.
TidsListe::TidsListe(Competition& k, Settings& s, QWidget* parent)
    : QWidget(parent)
    , k_(k)
    , s_(s)
{
    setObjectName(QStringLiteral("TidsListe"));

    lagStedvelger(this, Label1, HScroll1);
    lisNavn = new ListeUtenSok(this);
    lisNavn->setObjectName(QStringLiteral("lisNavn"));
    lisTid = new ListeUtenSok(this);
    lisTid->setObjectName(QStringLiteral("lisTid"));
    for (QListWidget* l : {lisNavn, lisTid}) {
        settListehoyde(l, MaksLinjer);
        l->setItemDelegate(new Linjetegner(l));
        // Key presses reach the list and mouse presses reach its viewport, so both are filtered;
        // eventFilter tells them apart.
        l->installEventFilter(this);
        l->viewport()->installEventFilter(this);
    }
    lisNavn->setMinimumWidth(230);
    // Wide enough for the longest time text, a negative time with hundredths, plus a 24-pixel
    // margin.
    lisTid->setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("-00:00:00,00")) + 24);
    VScroll1 = new QScrollBar(Qt::Vertical, this);
    VScroll1->setObjectName(QStringLiteral("VScroll1"));
    // The range is 1..1 until settOppRullefelt sets it for the competition. Its value is
    // forstePost, so it never goes below 1.
    VScroll1->setRange(1, 1);
    VScroll1->setPageStep(12);
    settTabFokus(VScroll1);
    VScroll1->setFixedHeight(lisNavn->maximumHeight());
    // Hidden, yet still the source of forstePost; the editor's flyttTil and velgStartnr scroll by
    // setting it.
    VScroll1->hide();
    comTidsvisning = new QPushButton(this);
    comTidsvisning->setObjectName(QStringLiteral("comTidsvisning"));
    comOK = new QPushButton(this);
    comOK->setObjectName(QStringLiteral("comOK"));

    auto* lister = new QHBoxLayout;
    lister->setSpacing(0);
    lister->addWidget(lisNavn, 1);
    lister->addWidget(lisTid);
    lister->addWidget(VScroll1);
    auto* knapper = new QHBoxLayout;
    knapper->addWidget(comTidsvisning);
    knapper->addStretch(1);
    knapper->addWidget(comOK);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(HScroll1);
    layout->addLayout(lister);
    Startnr = new StartnrFelt(this);
    layout->addWidget(Startnr);
    layout->addLayout(knapper);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(200);
    connect(Timer1, &QTimer::timeout, this, &TidsListe::Timer1_Timer);

    connect(HScroll1, &QScrollBar::valueChanged, this, &TidsListe::nyttSted);
    // Every change of the first entry shown rebuilds both lists.
    connect(VScroll1, &QScrollBar::valueChanged, this, &TidsListe::OppdaterForm);
    connect(comTidsvisning, &QPushButton::clicked, this, &TidsListe::visTidsvisningsvalg);
    connect(comOK, &QPushButton::clicked, this, &TidsListe::skjul);
    connect(Startnr, &StartnrFelt::endret, this, &TidsListe::startnrEndret);
    // From the field itself the number's line gets the name column's action, the undo.
    connect(Startnr, &StartnrFelt::bekreft, this, [this] {
        const int linje = velgStartnr(true, true);
        if (linje >= 0)
            handling(true, linje);
    });

    retranslate();
    Timer1->start();
}

void TidsListe::retranslate()
{
    // Until a language is chosen, the Norwegian literals are used as they stand, not passed
    // through tr.
    if (!SprakErValgt()) {
        setWindowTitle(QStringLiteral("Tidsliste"));
        comTidsvisning->setText(QStringLiteral("Alternativ tidsvisning"));
    } else {
        comTidsvisning->setText(tr("Alternativ tidsvisning"));
    }
    comOK->setText(SprakErValgt() ? tr("Lukk") : QStringLiteral("Lukk"));
    // After the first build, OppdaterForm owns the label and writes the place name into it, so a
    // language change must not overwrite it.
    if (!bygget_)
        Label1->setText(SprakErValgt() ? tr("Mellomtid") : QStringLiteral("Mellomtid"));
    // This runs after the title set above, so display modes 1 to 3 replace the title; any other
    // mode keeps it.
    visTidsvisning();
    if (hjelpetekster_)
        settHjelpetekster(true);
    Hurtigtaster::tildel(this);
}

void TidsListe::visTidsvisning()
{
    switch (s_.Tidsvisning) {
    case 1: setWindowTitle(tr("Normal (medgått tid fra start)")); break;
    case 2: setWindowTitle(tr("Klokkeslett når tiden ble tatt")); break;
    case 3: setWindowTitle(tr("Medgått tid regnet fra den som leder")); break;
    default: break;
    }
}

void TidsListe::settHjelpetekster(bool vis)
{
    hjelpetekster_ = vis;
    // Off removes the help texts; on picks the English or Norwegian set from the current language.
    Hjelpetekster::bruk(this, !vis ? Hjelpetekster::Valg::Fjern : ErEngelsk() ? Hjelpetekster::Valg::Engelsk : Hjelpetekster::Valg::Norsk);
}

void TidsListe::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(e);
}

void TidsListe::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // Every showing sets up the scroll ranges, rebuilds and may take the focus.
    Form_Activate();
}

void TidsListe::mouseDoubleClickEvent(QMouseEvent* e)
{
    // A double click outside the lists forces a rebuild.
    OppdaterForm();
    QWidget::mouseDoubleClickEvent(e);
}

void TidsListe::skjul()
{
    vinduRamme(this)->hide();
}

int TidsListe::sted() const { return HScroll1->value(); }
void TidsListe::settSted(int sted)
{
    // The other window may set the place before this one was ever shown.
    settOppRullefelt();
    // This emits valueChanged only when the value differs, and that runs nyttSted; setting the
    // same place rebuilds nothing and signals nothing.
    HScroll1->setValue(sted);
}
int TidsListe::forstePost() const { return VScroll1->value(); }

void TidsListe::settOppRullefelt()
{
    ::settOppRullefelt(k_, VScroll1, HScroll1);
}

void TidsListe::Form_Activate()
{
    settOppRullefelt();
    OppdaterForm();
    // Opened from its button, the window takes the keyboard for its names, so a start number
    // can be typed at once; a line or field the operator chose here keeps it.
    auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget());
    // Outside an MDI area the window counts as active; inside one, only as the active sub-window.
    const bool aktiv = !sub || !sub->mdiArea() || sub->mdiArea()->activeSubWindow() == sub;
    if (aktiv && isVisible() && !isAncestorOf(QApplication::focusWidget()))
        lisNavn->setFocus();
}

void TidsListe::OppdaterForm()
{
    // The list is rebuilt on every activation (also when the editor or the undo question
    // closes); the selected lines stay where they were.
    const int navnLinje = lisNavn->currentRow();
    const int tidLinje = lisTid->currentRow();
    // Rangering is indexed from 1 by rank (Rangering[post]), matching forstePost.
    Rangering = ::Rangering(k_, sted(), s_.Tidsvisning);
    const Tidslinjer l = VisRangering(k_, Rangering, forstePost());
    settLinjer(lisNavn, l.navn);
    settLinjer(lisTid, l.tider);
    // A remembered row beyond the new, shorter list selects nothing: row 7 with 5 lines left gives
    // -1.
    lisNavn->setCurrentRow(navnLinje >= 0 && navnLinje < lisNavn->count() ? navnLinje : -1);
    lisTid->setCurrentRow(tidLinje >= 0 && tidLinje < lisTid->count() ? tidLinje : -1);
    // A typed start number keeps its line selected when the ranking changes under it.
    if (!Startnr->tekst().isEmpty())
        velgStartnr(false, false);
    Timer1->stop();
    bygget_ = true;
    const int h = sted();
    // Places 1 to MaksPoster+1 name themselves from Postnavn[h-1]; any other value leaves the
    // label empty.
    Label1->setText(h >= 1 && h <= MaksPoster + 1 ? k_.Postnavn[h - 1] : QString());
}

void TidsListe::konkurranseByttet()
{
    Startnr->skjulMelding();
    Startnr->tom();
    {
        // Blocked so the reset does not rebuild with the old ranges; one rebuild follows, after
        // the ranges are set for the new competition.
        const QSignalBlocker b(VScroll1);
        VScroll1->setValue(VScroll1->minimum());
    }
    lisNavn->setCurrentRow(-1);
    lisTid->setCurrentRow(-1);
    settOppRullefelt();
    OppdaterForm();
}

void TidsListe::nyttSted()
{
    OppdaterForm();
    Q_EMIT stedEndret(sted());
}

void TidsListe::Timer1_Timer()
{
    // Running times are rewritten only while the competition is marked changed; the names are
    // never touched here.
    if (!k_.Endret)
        return;
    settLinjer(lisTid, TidslisteLopendeTider(k_, forstePost(), Klokketid(s_.Klokkejustering)));
}

QPoint TidsListe::globalFraTwips(int x, int y) const
{
    // Twips offsets from the window frame's top-left corner, turned into global pixels for placing
    // dialogs.
    return vinduRamme(this)->mapToGlobal(QPoint(0, 0)) + QPoint(twipsTilPiksler(x, this), twipsTilPiksler(y, this));
}

// Made on first use and then reused.
frmAngreSP* TidsListe::angreboks()
{
    if (!angre_)
        angre_ = new frmAngreSP(this);
    return angre_;
}

frmEditerTid* TidsListe::editor()
{
    // Made once. The lambdas read the scroll position, selected line and place when called, so the
    // editor always sees the list as it is then.
    if (!editor_) {
        Tidslisteutsnitt u;
        u.rangering = &Rangering;
        u.forstePost = [this] { return forstePost(); };
        u.valgtLinje = [this] { return lisTid->currentRow(); };
        u.sted = [this] { return sted(); };
        editor_ = new frmEditerTid(k_, s_, std::move(u), this);
        // After a time is written, the list is rebuilt and the edited line selected again.
        connect(editor_, &frmEditerTid::tidSkrevet, this, [this](int linje) {
            OppdaterForm();
            lisTid->setCurrentRow(linje);
        });
        connect(editor_, &frmEditerTid::flyttTil, this, [this](int forste, int linje) {
            VScroll1->setValue(forste);
            lisTid->setCurrentRow(linje);
        });
    }
    return editor_;
}

void TidsListe::AngreSPACE(int post, int left, int top)
{
    // post is a rank in Rangering; ranks outside 1..AntallRangert are ignored.
    if (post < 1 || post > AntallRangert(Rangering))
        return;
    const int rad = Rangering[size_t(post)].rad;
    // Nothing registered (a stale entry already taken back to the start): nothing to undo.
    if (rad < 1 || rad > k_.AntallDeltakere || k_.framdrift(rad) <= 0)
        return;
    frmAngreSP* boks = angreboks();
    boks->settTekst(AngreTekst(k_, rad));
    boks->move(globalFraTwips(left, top));
    // When spor returns false, the registration stays as it is and nothing is rebuilt.
    if (!boks->spor())
        return;
    AngreRegistrering(k_, rad);
    // The participant has not passed this place any more (unless the time list shows an
    // earlier place than the one taken back): the list is built again at once.
    OppdaterForm();
    Q_EMIT angret();
}

void TidsListe::VisEditerTid(int post, int x, int y) { editor()->VisEditerTid(post, x, y); }

void TidsListe::startnrEndret()
{
    if (!Startnr->tekst().isEmpty())
        velgStartnr(false, true);
}

// Collects the participant rows in rank order and lets FinnStartnr match the typed number. ferdig
// says the number is complete; rull allows scrolling and notices. Returns the visible line, or -1
// with both selections cleared.
int TidsListe::velgStartnr(bool ferdig, bool rull)
{
    const QString nr = Startnr->tekst();
    std::vector<int> rader;
    const int n = AntallRangert(Rangering);
    rader.reserve(size_t(n));
    for (int i = 1; i <= n; ++i)
        rader.push_back(Rangering[size_t(i)].rad);
    const StartnrTreff t = FinnStartnr(k_, rader, nr, ferdig);
    if (t.utfall != StartnrTreff::Funnet) {
        lisNavn->setCurrentRow(-1);
        lisTid->setCurrentRow(-1);
        // Notices appear only for "not passed here" and "unknown", and only when scrolling is
        // allowed; other outcomes just clear the selection.
        if (rull && (t.utfall == StartnrTreff::IkkeHer || t.utfall == StartnrTreff::Ukjent))
            Startnr->visMelding(t.utfall == StartnrTreff::IkkeHer ? tr("Startnr %1 har ikke passert her").arg(nr)
                                                                   : StartnrFelt::ukjentTekst(nr));
        return -1;
    }
    // indeks is 0-based into rader, so it becomes a 1-based rank. With indeks 14, post 15,
    // forstePost 1 and 12 lines shown, 15 ≥ 13 scrolls to 15, and linje becomes 0.
    const int post = t.indeks + 1;
    if (rull && (post < forstePost() || post >= forstePost() + lisNavn->count()))
        VScroll1->setValue(post); // rebuilds the list with the entry on the first line
    const int linje = post - forstePost();
    // Without scrolling, an entry outside the visible lines selects nothing.
    if (linje < 0 || linje >= lisNavn->count()) {
        lisNavn->setCurrentRow(-1);
        lisTid->setCurrentRow(-1);
        return -1;
    }
    lisNavn->setCurrentRow(linje);
    lisTid->setCurrentRow(linje);
    return linje;
}

void TidsListe::handling(bool navn, int linje)
{
    // Clearing the number first makes the next key act on a selected line, not on the old number.
    Startnr->tom();
    if (navn)
        AngreSPACE(forstePost() + linje, 1800, linje * 195 + 90 + 1200);
    else
        VisEditerTid(forstePost() + linje, 800, linje * 195 + 90);
}

bool TidsListe::eventFilter(QObject* o, QEvent* e)
{
    const bool navn = o == lisNavn || o == lisNavn->viewport();
    const bool tid = o == lisTid || o == lisTid->viewport();
    if (!navn && !tid)
        return QWidget::eventFilter(o, e);
    QListWidget* liste = navn ? lisNavn : lisTid;
    if (e->type() == QEvent::MouseButtonPress && o == liste->viewport()) {
        // A click picks a line by hand: the typed number is given up.
        Startnr->skjulMelding();
        Startnr->tom();
        auto* me = static_cast<QMouseEvent*>(e);
        // Other buttons keep the list's own click handling; only the right button is taken over
        // here.
        if (me->button() != Qt::RightButton)
            return false;
        const QPoint lp = me->position().toPoint();
        // A right click below the last item keeps the current row, which may then be acted on.
        if (QListWidgetItem* it = liste->itemAt(lp))
            liste->setCurrentItem(it);
        const int i = liste->currentRow();
        // Without a selected line there is no entry to act on.
        if (i < 0)
            return true;
        // The pointer position in the list, in twips, places the question or the editor.
        const int x = int(pikslerTilTwips(lp.x(), this));
        const int y = int(pikslerTilTwips(lp.y(), this));
        if (navn)
            AngreSPACE(forstePost() + i, 1800, y + 1200);
        else
            VisEditerTid(forstePost() + i, x, y);
        return true;
    }
    if (e->type() == QEvent::KeyPress && o == liste) {
        auto* ke = static_cast<QKeyEvent*>(e);
        const bool enter = ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter;
        if (ke->key() != Qt::Key_Space && !enter) {
            // The field may take the key, for example as part of a number, and then the list never
            // sees it. Keys that move the selection give up the typed number.
            if (Startnr->listetast(ke))
                return true;
            if (FlytterIListe(ke))
                Startnr->tom();
            return false;
        }
        Startnr->skjulMelding();
        // Held keys are swallowed, so one press acts at most once.
        if (ke->isAutoRepeat())
            return true;
        // With a typed number its line is the one acted on, once the number is complete.
        const int i = Startnr->tekst().isEmpty() ? liste->currentRow() : velgStartnr(true, true);
        if (i < 0)
            return true;
        handling(navn, i);
        return true;
    }
    return false;
}

void TidsListe::contextMenuEvent(QContextMenuEvent* e)
{
    // A right click in the lists is the undo or the editor; the menu comes from the keyboard
    // (menu key, Shift+F10) or from a click beside the lists.
    if (e->reason() == QContextMenuEvent::Mouse) {
        QWidget* under = childAt(e->pos());
        // A right click inside either list has already been handled by eventFilter, so no menu
        // appears for it.
        for (QWidget* w = under; w; w = w->parentWidget())
            if (w == lisNavn || w == lisTid)
                return;
    }
    // The name list's selection wins; otherwise the time list's selection is used.
    const int linje = lisNavn->currentRow() >= 0 ? lisNavn->currentRow() : lisTid->currentRow();
    const int post = linje >= 0 ? forstePost() + linje : 0;
    QString startnr;
    // Without a valid ranked line, the entry reads plain "Historikk" and visHistorikk is emitted
    // with an empty start number.
    if (post >= 1 && post <= AntallRangert(Rangering))
        startnr = StartnrTekst(k_, Rangering[size_t(post)].rad);
    QMenu meny(this);
    meny.setObjectName(QStringLiteral("mnuTidsListe"));
    QAction* historikk = meny.addAction(startnr.isEmpty() ? tr("&Historikk") : tr("&Historikk for startnr %1").arg(startnr));
    historikk->setObjectName(QStringLiteral("mnuHistorikk"));
    connect(historikk, &QAction::triggered, this, [this, startnr] { Q_EMIT visHistorikk(startnr); });
    // A menu opened from the keyboard appears at the centre of the name list.
    meny.exec(e->reason() == QContextMenuEvent::Mouse ? e->globalPos()
                                                      : mapToGlobal(lisNavn->geometry().center()));
}
