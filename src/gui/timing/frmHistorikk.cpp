/*
 * A window over the competition's change history, read from journals, filtered by start number,
 * place and kind, in which selected entries can be undone or redone. OppdaterForm reads the
 * journals through journaler_ and leser_, refills the choice boxes and gives the history and the
 * filtered entry numbers to HistorikkModell, which makes each line's texts only when first shown
 * and caches them by entry. filtrer swaps only the entry list and keeps the cache. Before each
 * rebuild the selection and the current row are remembered as entry numbers, and vis restores them
 * afterwards. nyHendelse gathers events into a 200 ms single-shot refresh; undo and redo go
 * through the core, then the history is read again and endret is emitted.
 */
#include "frmHistorikk.h"

#include "app/DialogService.h"
#include "app/Hurtigtaster.h"
#include "data/Competition.h"
#include "data/Language.h"

#include <QAbstractTableModel>
#include <QComboBox>
#include <QEvent>
#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTableView>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

// The shown lines of the history: the entries under the filter, each line's texts made by the
// core when the view first asks for them, so that only the lines shown are ever made.
class HistorikkModell : public QAbstractTableModel {
public:
    explicit HistorikkModell(QObject* parent) : QAbstractTableModel(parent) {}

    // A history read anew (or the competition's names changed): every line is made again.
    void settHistorikk(const Competition& k, const Historikk& h, std::vector<int> viste)
    {
        // A reset, because both the history and every row change; the cached lines belong to the
        // old history and are dropped.
        beginResetModel();
        h_ = &h;
        tekster_ = std::make_unique<HistorikkTekster>(k, h);
        laget_.clear();
        viste_ = std::move(viste);
        endResetModel();
    }
    // Another filter over the same history: the lines made stay.
    void settViste(std::vector<int> viste)
    {
        // Only the row list changes; the cache stays valid because it is keyed by entry, not by
        // row.
        beginResetModel();
        viste_ = std::move(viste);
        endResetModel();
    }
    void overskrifter(const QStringList& o)
    {
        overskrifter_ = o;
        // The headers of all seven columns are announced as changed, so the view repaints them in
        // the new language.
        Q_EMIT headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
    }
    // Maps a row to its entry number without a bounds check; callers check the row against
    // rowCount first.
    int post(int rad) const { return viste_[size_t(rad)]; }
    const std::vector<int>& viste() const { return viste_; }

    int rowCount(const QModelIndex& p = QModelIndex()) const override { return p.isValid() ? 0 : int(viste_.size()); }
    int columnCount(const QModelIndex& = QModelIndex()) const override { return 7; }
    QVariant data(const QModelIndex& i, int rolle) const override
    {
        // Until a history has been set (h_ null) every cell is empty.
        if (!i.isValid() || i.row() >= rowCount() || !h_)
            return {};
        if (rolle == Qt::DisplayRole) {
            const HistorikkLinje& l = linje(post(i.row()));
            switch (i.column()) {
            case 0: return l.tid;
            case 1: return l.hva;
            case 2: return l.startnr;
            case 3: return l.navn;
            case 4: return l.sted;
            case 5: return l.gammel;
            case 6: return l.ny;
            default: return {};
            }
        }
        // An undone entry is still listed, greyed and struck through.
        if (rolle == Qt::FontRole && h_->poster[size_t(post(i.row()))].angret) {
            QFont f;
            f.setStrikeOut(true);
            return f;
        }
        // Right-aligned except Type, Name and Place (columns 1, 3, 4).
        if (rolle == Qt::TextAlignmentRole && i.column() != 1 && i.column() != 3 && i.column() != 4)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    }
    QVariant headerData(int seksjon, Qt::Orientation o, int rolle) const override
    {
        if (o == Qt::Horizontal && rolle == Qt::DisplayRole)
            return overskrifter_.value(seksjon);
        return {};
    }

private:
    const HistorikkLinje& linje(int post) const
    {
        // The cache is mutable, so the const data() can fill it; each entry's texts are made once
        // until the next settHistorikk.
        auto it = laget_.constFind(post);
        if (it == laget_.constEnd())
            it = laget_.insert(post, tekster_->linje(post));
        return *it;
    }

    // Not owned; settHistorikk points it at the history that the window holds.
    const Historikk* h_ = nullptr;
    std::unique_ptr<HistorikkTekster> tekster_;
    mutable QHash<int, HistorikkLinje> laget_; // the lines made so far, by entry
    std::vector<int> viste_;
    QStringList overskrifter_;
};

namespace {
// The Norwegian source text goes through translation only once a language is chosen; otherwise it
// is shown as written.
QString tekst(const char* norsk) { return SprakErValgt() ? frmHistorikk::tr(norsk) : QString::fromUtf8(norsk); }
}

frmHistorikk::frmHistorikk(Competition& k, std::function<QStringList()> journaler, QWidget* parent)
    : QWidget(parent)
    , k_(k)
    , journaler_(std::move(journaler))
{
    setObjectName(QStringLiteral("frmHistorikk"));
    labStartnr = new QLabel(this);
    texStartnr = new QLineEdit(this);
    texStartnr->setObjectName(QStringLiteral("texStartnr"));
    texStartnr->setMaximumWidth(80);
    labStartnr->setBuddy(texStartnr);
    labSted = new QLabel(this);
    cboSted = new QComboBox(this);
    cboSted->setObjectName(QStringLiteral("cboSted"));
    labSted->setBuddy(cboSted);
    labType = new QLabel(this);
    cboType = new QComboBox(this);
    cboType->setObjectName(QStringLiteral("cboType"));
    labType->setBuddy(cboType);
    grdHistorikk = new QTableView(this);
    grdHistorikk->setObjectName(QStringLiteral("grdHistorikk"));
    modell_ = new HistorikkModell(this);
    grdHistorikk->setModel(modell_);
    grdHistorikk->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdHistorikk->setSelectionMode(QAbstractItemView::ExtendedSelection);
    grdHistorikk->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdHistorikk->setTabKeyNavigation(false);
    grdHistorikk->verticalHeader()->hide();
    // Rows one font height plus 4 pixels tall.
    grdHistorikk->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    grdHistorikk->horizontalHeader()->setStretchLastSection(false);
    grdHistorikk->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    // Keys in the table and in the start number field both go to eventFilter.
    grdHistorikk->installEventFilter(this);
    labAntall = new QLabel(this);
    labAntall->setObjectName(QStringLiteral("labAntall"));
    comAngre = new QPushButton(this);
    comAngre->setObjectName(QStringLiteral("comAngre"));
    comGjorOm = new QPushButton(this);
    comGjorOm->setObjectName(QStringLiteral("comGjorOm"));
    comLukk = new QPushButton(this);
    comLukk->setObjectName(QStringLiteral("comLukk"));
    // No auto-default, so Enter never presses a button; eventFilter decides what Enter does.
    for (QPushButton* b : {comAngre, comGjorOm, comLukk})
        b->setAutoDefault(false);
    texStartnr->installEventFilter(this);

    auto* filter = new QHBoxLayout;
    filter->addWidget(labStartnr);
    filter->addWidget(texStartnr);
    filter->addSpacing(12);
    filter->addWidget(labSted);
    filter->addWidget(cboSted);
    filter->addSpacing(12);
    filter->addWidget(labType);
    filter->addWidget(cboType);
    filter->addStretch(1);
    auto* knapper = new QHBoxLayout;
    knapper->addWidget(labAntall, 1);
    knapper->addWidget(comAngre);
    knapper->addWidget(comGjorOm);
    knapper->addWidget(comLukk);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(filter);
    layout->addWidget(grdHistorikk, 1);
    layout->addLayout(knapper);
    // Focusing the window focuses the table.
    setFocusProxy(grdHistorikk);
    resize(880, 460);

    // Bursts of events are gathered into one rebuild at most every 200 ms, and only while the
    // window is visible.
    oppfrisk_ = new QTimer(this);
    oppfrisk_->setSingleShot(true);
    oppfrisk_->setInterval(200);
    connect(oppfrisk_, &QTimer::timeout, this, [this] {
        if (isVisible())
            OppdaterForm();
    });

    connect(texStartnr, &QLineEdit::textChanged, this, &frmHistorikk::filtrer);
    connect(cboSted, &QComboBox::currentIndexChanged, this, &frmHistorikk::filtrer);
    connect(cboType, &QComboBox::currentIndexChanged, this, &frmHistorikk::filtrer);
    connect(grdHistorikk->selectionModel(), &QItemSelectionModel::selectionChanged, this, &frmHistorikk::oppdaterKnapper);
    // A double click acts like Enter in the table.
    connect(grdHistorikk, &QTableView::doubleClicked, this, [this] { handling(); });
    connect(comAngre, &QPushButton::clicked, this, &frmHistorikk::angre);
    connect(comGjorOm, &QPushButton::clicked, this, &frmHistorikk::gjorOm);
    connect(comLukk, &QPushButton::clicked, this, &frmHistorikk::lukk);
    retranslate();
}

void frmHistorikk::retranslate()
{
    setWindowTitle(tekst("Historikk"));
    labStartnr->setText(tekst("&Startnr"));
    labSted->setText(tekst("S&ted"));
    labType->setText(tekst("T&ype"));
    comAngre->setText(tekst("&Angre denne"));
    comGjorOm->setText(tekst("&Gjør om"));
    comLukk->setText(tekst("&Lukk"));
    modell_->overskrifter({tekst("Tid"), tekst("Type"), tekst("Startnr"), tekst("Navn"), tekst("Sted"), tekst("Før"),
                           tekst("Etter")});
    // The choice boxes are filled again with translated names, keeping the current choice.
    fyllValg();
    // Wide enough for the longest kind, undone, and the time texts.
    int type = 0;
    for (const QString& t : HistorikkTyper())
        type = qMax(type, fontMetrics().horizontalAdvance(HistorikkTypeNavn(t) + tekst(" (angret)")));
    const int tid = fontMetrics().horizontalAdvance(QStringLiteral("00:00:00,00")) + 16;
    // Column 0 fits an eight-character time, Before and After an eleven-character one, and each
    // gets 16 pixels of margin.
    const int bredder[] = {fontMetrics().horizontalAdvance(QStringLiteral("00:00:00")) + 16, type + 16,
                           fontMetrics().horizontalAdvance(tekst("Startnr")) + 16, 170, 110, tid, tid};
    for (int c = 0; c < 7; ++c)
        grdHistorikk->horizontalHeader()->resizeSection(c, bredder[c]);
    if (!h_->poster.empty())
        OppdaterForm();
    Hurtigtaster::tildel(this);
}

void frmHistorikk::fyllValg()
{
    // The chosen data is remembered before clearing; the blockers keep the clearing from running
    // filtrer.
    const int sted = cboSted->currentData().toInt();
    const QString type = cboType->currentData().toString();
    const QSignalBlocker a(cboSted);
    const QSignalBlocker b(cboType);
    cboSted->clear();
    cboSted->addItem(tekst("Alle steder"), 0);
    // Places 1 up to AntallPoster clamped to 1..10, plus one, e.g. 3 gives 4 places, 0 gives 2 and
    // 15 gives 11; a place without a name shows its number.
    const int siste = qBound(1, k_.AntallPoster, 10) + 1;
    for (int s = 1; s <= siste; ++s)
        cboSted->addItem(k_.Postnavn[size_t(s - 1)].isEmpty() ? QString::number(s) : k_.Postnavn[size_t(s - 1)], s);
    // A choice that no longer exists (findData gives -1) falls back to the first item, every place
    // or every kind.
    cboSted->setCurrentIndex(qMax(0, cboSted->findData(sted)));
    cboType->clear();
    cboType->addItem(tekst("Alle typer"), QString());
    for (const QString& t : HistorikkTyper())
        cboType->addItem(HistorikkTypeNavn(t), t);
    cboType->setCurrentIndex(qMax(0, cboType->findData(type)));
}

void frmHistorikk::OppdaterForm()
{
    // The selection is kept by entry: the entries keep their numbers as the history grows.
    const std::vector<int> valgt = valgtePoster();
    const int naa = gjeldendePost();
    // So is the line at the top of the view when the operator has scrolled down to older
    // entries: new ones coming in on top do not move what is being read. At the top, the
    // view stays there and shows them.
    const QModelIndex topp = grdHistorikk->indexAt(QPoint(0, 0));
    // An empty view also gives -1.
    const int toppPost = topp.isValid() && topp.row() > 0 ? modell_->post(topp.row()) : -1;
    // Without a journal source, the window shows its own empty history.
    h_ = journaler_ ? &leser_.les(journaler_()) : &tom_;
    fyllValg();
    // The model reset clears the selection; vis puts back what was remembered above.
    modell_->settHistorikk(k_, *h_, FiltrerHistorikk(*h_, filter()));
    vis(valgt, naa);
    if (toppPost >= 0) {
        const std::vector<int>& viste = modell_->viste();
        const auto it = std::find(viste.begin(), viste.end(), toppPost);
        // If the old top entry is filtered out now, the view is not scrolled.
        if (it != viste.end())
            grdHistorikk->scrollTo(modell_->index(int(it - viste.begin()), 0), QAbstractItemView::PositionAtTop);
    }
}

void frmHistorikk::nyHendelse()
{
    // A change made off the UI thread is passed over to it.
    if (QThread::currentThread() != thread()) {
        // Queued, so the call runs again later on the window's own thread.
        QMetaObject::invokeMethod(this, &frmHistorikk::nyHendelse, Qt::QueuedConnection);
        return;
    }
    // Hidden, the window reads everything when it is shown again. A refresh already due
    // takes this event too: the timer is not pushed back, so a steady stream of events is
    // still shown every fifth of a second.
    if (isVisible() && !oppfrisk_->isActive())
        oppfrisk_->start();
}

int frmHistorikk::gjeldendePost() const
{
    const QModelIndex i = grdHistorikk->currentIndex();
    // -1 when there is no current row.
    return i.isValid() && i.row() < modell_->rowCount() ? modell_->post(i.row()) : -1;
}

HistorikkFilter frmHistorikk::filter() const
{
    HistorikkFilter f;
    f.startnr = texStartnr->text();
    f.sted = cboSted->currentData().toInt();
    f.hva = cboType->currentData().toString();
    return f;
}

void frmHistorikk::filtrer()
{
    const std::vector<int> valgt = valgtePoster();
    const int naa = gjeldendePost();
    modell_->settViste(FiltrerHistorikk(*h_, filter()));
    vis(valgt, naa);
}

void frmHistorikk::vis(const std::vector<int>& valgt, int naa)
{
    QItemSelection utvalg;
    // The current row falls back to the first one when the remembered entry is not shown, and to
    // none when the list is empty.
    int naaRad = modell_->rowCount() > 0 ? 0 : -1;
    for (int r = 0; r < modell_->rowCount(); ++r) {
        const int p = modell_->post(r);
        if (std::find(valgt.begin(), valgt.end(), p) != valgt.end())
            utvalg.select(modell_->index(r, 0), modell_->index(r, 6));
        if (p == naa)
            naaRad = r;
    }
    if (naaRad >= 0) {
        // NoUpdate sets the current row without touching the selection; when none of the
        // remembered entries is shown, the current row alone is selected.
        grdHistorikk->selectionModel()->setCurrentIndex(modell_->index(naaRad, 0), QItemSelectionModel::NoUpdate);
        if (utvalg.isEmpty())
            utvalg.select(modell_->index(naaRad, 0), modell_->index(naaRad, 6));
    }
    grdHistorikk->selectionModel()->select(utvalg, QItemSelectionModel::ClearAndSelect);
    // Shown entries against all entries of the history.
    labAntall->setText(tekst("%1 av %2 endringer").arg(modell_->rowCount()).arg(h_->poster.size()));
    oppdaterKnapper();
}

void frmHistorikk::oppdaterKnapper()
{
    const std::vector<int> valgt = valgtePoster();
    // Redo needs every selected entry to be redoable; undo needs only a selection.
    bool kanGjoresOm = !valgt.empty();
    for (int p : valgt)
        kanGjoresOm = kanGjoresOm && KanGjoresOm(*h_, p);
    comAngre->setEnabled(!valgt.empty());
    comGjorOm->setEnabled(kanGjoresOm);
}

std::vector<int> frmHistorikk::valgtePoster() const
{
    std::vector<int> p;
    if (!grdHistorikk->selectionModel())
        return p;
    // selectedRows gives one index for each fully selected row.
    for (const QModelIndex& i : grdHistorikk->selectionModel()->selectedRows())
        if (i.row() < modell_->rowCount())
            p.push_back(modell_->post(i.row()));
    return p;
}

std::vector<int> frmHistorikk::vistePoster() const { return modell_->viste(); }

void frmHistorikk::velgLinje(int i)
{
    if (i < 0 || i >= modell_->rowCount())
        return;
    grdHistorikk->selectionModel()->setCurrentIndex(modell_->index(i, 0),
                                                    QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void frmHistorikk::visStartnr(const QString& startnr)
{
    // Setting the text fires textChanged, which filters again.
    texStartnr->setText(startnr.trimmed());
}

bool frmHistorikk::utfor(bool gjor)
{
    const std::vector<int> valgt = valgtePoster();
    if (valgt.empty())
        return false;
    // The whole selection goes to the core at once; on failure its message is shown and the form
    // stays as it was.
    const HistorikkSvar svar = gjor ? GjorOmHistorikk(k_, *h_, valgt) : AngreHistorikk(k_, *h_, valgt);
    if (!svar.ok) {
        DialogService::message(this, tekst("Historikk"), svar.melding, QMessageBox::Warning);
        return false;
    }
    // The journal holds the new events once they are written; the list is read again with them.
    OppdaterForm();
    Q_EMIT endret();
    return true;
}

bool frmHistorikk::angre() { return utfor(false); }

bool frmHistorikk::gjorOm() { return utfor(true); }

bool frmHistorikk::handling()
{
    const QModelIndex i = grdHistorikk->currentIndex();
    if (!i.isValid())
        return false;
    // Enter or a double click redoes when the current row's entry can be redone and undoes
    // otherwise, acting on the whole selection either way.
    return KanGjoresOm(*h_, modell_->post(i.row())) ? gjorOm() : angre();
}

void frmHistorikk::lukk()
{
    // Inside an MDI sub-window, the frame is hidden as well.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        sub->hide();
    hide();
}

bool frmHistorikk::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() != QEvent::KeyPress)
        return QWidget::eventFilter(o, e);
    auto* ke = static_cast<QKeyEvent*>(e);
    const bool enter = ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter;
    if (o == texStartnr) {
        // Enter or Down moves to the list and selects the first row when none is current.
        if (enter || ke->key() == Qt::Key_Down) {
            grdHistorikk->setFocus();
            if (!grdHistorikk->currentIndex().isValid())
                velgLinje(0);
            return true;
        }
        if (ke->key() == Qt::Key_Escape) {
            if (texStartnr->text().isEmpty())
                lukk();
            else
                texStartnr->clear();
            return true;
        }
        return false;
    }
    if (o != grdHistorikk)
        return QWidget::eventFilter(o, e);
    if (enter) {
        // Auto-repeat is ignored, so holding Enter undoes or redoes only once.
        if (!ke->isAutoRepeat())
            handling();
        return true;
    }
    if (ke->key() == Qt::Key_Escape) {
        // A filter typed is given up first; then the window closes.
        if (!texStartnr->text().isEmpty())
            texStartnr->clear();
        else
            lukk();
        return true;
    }
    // Digits typed in the list go to the start number filter.
    const QString t = ke->text();
    // Digits without Ctrl or Alt are appended to the filter, which filters again through
    // textChanged.
    if (t.size() == 1 && t[0].isDigit() && !(ke->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        texStartnr->setText(texStartnr->text() + t);
        return true;
    }
    // With the filter empty, Backspace goes on to the table.
    if (ke->key() == Qt::Key_Backspace && !texStartnr->text().isEmpty()) {
        texStartnr->setText(texStartnr->text().chopped(1));
        return true;
    }
    return false;
}

void frmHistorikk::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(e);
}

void frmHistorikk::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // Read anew on showing, because events that came while it was hidden were not taken in.
    OppdaterForm();
}
