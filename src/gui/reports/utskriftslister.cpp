#include "utskriftslister.h"
#include "app/Hurtigtaster.h"
#include "app/Vinduramme.h"

#include "app/DialogService.h"
#include "app/Twips.h"
#include "data/Competition.h"
#include "data/Filfeil.h"
#include "data/Messages.h"
#include "data/Settings.h"
#include "reports/Resultatliste.h"
#include "reports/Tabulatorer.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryFile>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextLayout>
#include <QPlainTextEdit>

#include <algorithm>
#include <cerrno>

namespace {
// Layout of the preview in twips, as the window has always been laid out.
constexpr double MinBredde = 4200;
constexpr double MinHoyde = 3500;
constexpr double Kantmarg = 110;      // the text box is this much narrower than the window
constexpr double Knappehoyde = 375;
constexpr double Knappebredde = 1215;
constexpr double Knappemarg = 120;
constexpr double LukkFraHoyre = 1450; // comLukk's left edge from the right edge
constexpr int TabLinjalHoyde = 14;    // pixels; the marks reach down to 160 twips

QColor fraBgr(int bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }
}

// ---------------------------------------------------------------------------------------------

TabLinjal::TabLinjal(utskriftslister* forhandsvisning)
    : QWidget(forhandsvisning)
    , f_(forhandsvisning)
{
    setObjectName(QStringLiteral("picTabBar"));
    setAutoFillBackground(false);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QSize TabLinjal::sizeHint() const { return {200, TabLinjalHoyde}; }

int TabLinjal::twipsTilX(double twips) const { return f_->tekstStartX() + twipsTilPiksler(twips, this); }

double TabLinjal::xTilTwips(int x) const { return pikslerTilTwips(x - f_->tekstStartX(), this); }

void TabLinjal::TegnT(QPainter& p, double x)
{
    // A dotted T about 90 twips wide at the top (y 30..60) with a 30 twips stem (y 70..160),
    // centred on x. Points are placed in twips and land on whole pixels.
    const double skala = logicalDpiX() / 1440.0;
    const int x0 = f_->tekstStartX();
    auto punkt = [&](double xt, double yt) { p.drawPoint(QPointF(x0 + xt * skala, yt * skala)); };
    for (int j = 0; j <= 30; j += 15)
        for (int i = -50; i <= 40; i += 15)
            punkt(x + i, 30 + j);
    for (int j = 40; j <= 130; j += 15)
        for (int i = -15; i <= 15; ++i)
            punkt(x + i, 30 + j);
}

void TabLinjal::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.setPen(QPen(Qt::black, 1));
    const Competition& k = f_->konkurranse();
    const int oppsett = f_->oppsett();
    const int n = std::min(f_->antallTabulatorer(), AntallTabStopp - 1);
    tegnet_.fill(0);
    if (oppsett < 1 || oppsett >= AntallOppsett)
        return;
    for (int s = 1; s <= n; ++s) {
        const double x = k.Tabulator[size_t(s)][size_t(oppsett)];
        TegnT(p, x);
        tegnet_[size_t(s - 1)] = twipsTilX(x);
    }
}

void TabLinjal::mouseMoveEvent(QMouseEvent* e)
{
    if (e->buttons() != Qt::LeftButton)
        return;
    DraTabulator(f_->konkurranse(), f_->oppsett(), f_->antallTabulatorer(), xTilTwips(qRound(e->position().x())));
    f_->SkrivTab();
    f_->NyTab();
}

// ---------------------------------------------------------------------------------------------

utskriftslister::utskriftslister(Competition& k, Settings& s, QWidget* parent)
    : QWidget(parent)
    , k_(k)
    , s_(s)
{
    setObjectName(QStringLiteral("utskriftslister"));
    picTabBar = new TabLinjal(this);
    // The list text with its formatting runs. A plain text box lays out only what is on
    // screen, so a list of a thousand lines is rebuilt and re-tabbed within a few milliseconds.
    RTF1 = new QPlainTextEdit(this);
    RTF1->setObjectName(QStringLiteral("RTF1"));
    RTF1->setUndoRedoEnabled(false);
    // Columns are placed by tab stops; wrapping would break them up on screen.
    RTF1->setLineWrapMode(QPlainTextEdit::NoWrap);
    connect(RTF1->horizontalScrollBar(), &QScrollBar::valueChanged, picTabBar, qOverload<>(&QWidget::update));

    comSkriv = new QPushButton(this);
    comSkriv->setObjectName(QStringLiteral("comSkriv"));
    comResetTab = new QPushButton(this);
    comResetTab->setObjectName(QStringLiteral("comResetTab"));
    comPDF = new QPushButton(this);
    comPDF->setObjectName(QStringLiteral("comPDF"));
    comLukk = new QPushButton(this);
    comLukk->setObjectName(QStringLiteral("comLukk"));
    connect(comSkriv, &QPushButton::clicked, this, [this] { skrivUt(); });
    connect(comResetTab, &QPushButton::clicked, this, &utskriftslister::comResetTab_Click);
    connect(comPDF, &QPushButton::clicked, this, [this] { lagrePdf(); });
    connect(comLukk, &QPushButton::clicked, this, &utskriftslister::lukk);

    retranslate();
    // Wide enough for the buttons, at least the window's old minimum.
    const int min = twipsTilPiksler(MinBredde, this);
    const int knapper = twipsTilPiksler(3 * (Knappebredde + Knappemarg) + Knappemarg + LukkFraHoyre, this);
    setMinimumSize(std::max(min, knapper), twipsTilPiksler(MinHoyde, this));
    resize(760, 480);
}

utskriftslister::~utskriftslister() = default;

QSize utskriftslister::sizeHint() const { return QSize(760, 480).expandedTo(minimumSize()); }

void utskriftslister::retranslate()
{
    setWindowTitle(tr("Forhåndsvisning"));
    comSkriv->setText(tr("Utskrift"));
    comResetTab->setText(tr("Resett tab."));
    comPDF->setText(tr("PDF"));
    comLukk->setText(tr("Lukk"));
    Hurtigtaster::tildel(this);
}

void utskriftslister::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(e);
}

void utskriftslister::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    SkrivTab();
}

void utskriftslister::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    plasser();
}

void utskriftslister::plasser()
{
    auto px = [this](double tw) { return twipsTilPiksler(tw, this); };
    const int b = width() - px(Kantmarg);
    const int knappTopp = height() - px(Knappehoyde + Knappemarg);
    picTabBar->setGeometry(0, 0, b, TabLinjalHoyde);
    RTF1->setGeometry(0, TabLinjalHoyde, b, std::max(0, knappTopp - px(Knappemarg) - TabLinjalHoyde));
    int x = px(Knappemarg);
    for (QPushButton* k : {comSkriv, comResetTab, comPDF}) {
        k->setGeometry(x, knappTopp, px(Knappebredde), px(Knappehoyde));
        x += px(Knappebredde + Knappemarg);
    }
    comLukk->setGeometry(width() - px(LukkFraHoyre), knappTopp, px(Knappebredde), px(Knappehoyde));
    picTabBar->update();
}

int utskriftslister::tekstStartX() const
{
    const QPoint v = RTF1->viewport()->mapTo(this, QPoint(0, 0));
    return v.x() - picTabBar->x() + int(RTF1->document()->documentMargin())
        - RTF1->horizontalScrollBar()->value();
}

void utskriftslister::lukk()
{
    vinduRamme(this)->close();
}

void utskriftslister::visListe(const Liste& liste)
{
    liste_ = liste;
    oppsett_ = liste.oppsett;
    antallTabulatorer_ = liste.antallTabulatorer;
    FormaterRTF1(liste);
    SkrivTab();
    NyTab();
}

void utskriftslister::FormaterRTF1(const Liste& liste)
{
    // The text goes in with its formatting runs in one edit. Later runs win over earlier ones,
    // character by character.
    const QString& t = liste.tekst;
    const qsizetype n = t.size();
    std::vector<quint16> run(size_t(n), 0);
    for (size_t e = 1; e < liste.format.size() && e < 65535; ++e) {
        const Formatpost& f = liste.format[e];
        const qsizetype fra = std::clamp<qsizetype>(f.start, 0, n);
        const qsizetype til = std::clamp<qsizetype>(qsizetype(f.start) + f.lengde, fra, n);
        std::fill(run.begin() + fra, run.begin() + til, quint16(e));
    }
    std::vector<QTextCharFormat> formater;
    for (const Formatpost& f : liste.format) {
        QTextCharFormat cf;
        // Font table entry 0 is the print font; the lists use no other.
        cf.setFontFamilies({s_.Utskriftsfont});
        cf.setFontPointSize(std::max(1, f.storrelse));
        cf.setForeground(fraBgr(f.farge));
        cf.setFontWeight(f.fet ? QFont::Bold : QFont::Normal);
        formater.push_back(cf);
    }
    if (formater.empty())
        formater.emplace_back();

    QTextDocument* doc = RTF1->document();
    QFont grunn(s_.Utskriftsfont);
    grunn.setPointSize(std::max(1, liste.format.empty() ? 10 : liste.format[0].storrelse));
    doc->setDefaultFont(grunn);
    doc->clear();
    QTextCursor c(doc);
    c.beginEditBlock();
    qsizetype i = 0;
    while (i < n) {
        qsizetype j = i + 1;
        while (j < n && run[size_t(j)] == run[size_t(i)])
            ++j;
        // A CR LF is one paragraph break and must not be split between two runs.
        if (j < n && t[j - 1] == QLatin1Char('\r') && t[j] == QLatin1Char('\n'))
            ++j;
        c.insertText(t.mid(i, j - i), formater[run[size_t(i)]]);
        i = j;
    }
    c.endEditBlock();
}

void utskriftslister::SkrivTab() { picTabBar->update(); }

QList<QTextOption::Tab> utskriftslister::tabulatorer(const QWidget* enhet) const
{
    QList<QTextOption::Tab> tabs;
    const int n = std::min(antallTabulatorer_, AntallTabStopp - 1);
    if (oppsett_ >= 1 && oppsett_ < AntallOppsett)
        for (int s = 1; s <= n; ++s)
            tabs.append(QTextOption::Tab(twipsTilPiksler(k_.Tabulator[size_t(s)][size_t(oppsett_)], enhet),
                                         QTextOption::LeftTab));
    // A stop dragged past the next one still belongs where it was put; the text box takes
    // its stops in increasing order.
    std::sort(tabs.begin(), tabs.end(), [](const QTextOption::Tab& a, const QTextOption::Tab& b) {
        return a.position < b.position;
    });
    return tabs;
}

void utskriftslister::settTabulatorer(QTextDocument* doc, const QWidget* enhet) const
{
    // A document laid out for paper takes its stops from the paragraphs.
    QTextCursor c(doc);
    c.select(QTextCursor::Document);
    QTextBlockFormat bf;
    bf.setTabPositions(tabulatorer(enhet));
    c.mergeBlockFormat(bf);
}

void utskriftslister::NyTab()
{
    // The stops of the whole text are those of the document's text option.
    QTextDocument* doc = RTF1->document();
    QTextOption o = doc->defaultTextOption();
    o.setTabs(tabulatorer(RTF1));
    doc->setDefaultTextOption(o);
    QTextCursor c = RTF1->textCursor();
    c.setPosition(0);
    RTF1->setTextCursor(c);
}

void utskriftslister::comResetTab_Click()
{
    ResettTabulatorer(k_, oppsett_, antallTabulatorer_);
    if (tilpass_)
        tilpass_();
    SkrivTab();
    NyTab();
}

double utskriftslister::tekstbredde(const QString& tekst, bool fet, int storrelse) const
{
    // Measured at 1440 dots per inch, so one unit is one twip whatever the screen.
    static const QImage twipsflate = [] {
        QImage i(1, 1, QImage::Format_Mono);
        i.setDotsPerMeterX(qRound(1440 / 0.0254));
        i.setDotsPerMeterY(qRound(1440 / 0.0254));
        return i;
    }();
    QFont f(s_.Utskriftsfont);
    f.setPointSize(std::max(1, storrelse));
    f.setBold(fet);
    return QFontMetricsF(f, &twipsflate).horizontalAdvance(tekst);
}

std::unique_ptr<QTextDocument> utskriftslister::utskriftsdokument(bool kunMarkering) const
{
    std::unique_ptr<QTextDocument> doc;
    if (kunMarkering) {
        doc = std::make_unique<QTextDocument>();
        doc->setDefaultFont(RTF1->document()->defaultFont());
        QTextCursor(doc.get()).insertFragment(RTF1->textCursor().selection());
    } else {
        doc.reset(RTF1->document()->clone());
    }
    doc->setDocumentMargin(0);
    // On paper the stops are measured in the printer's own units; the layout scales
    // positions given for the default resolution.
    settTabulatorer(doc.get(), nullptr);
    QTextOption o = doc->defaultTextOption();
    o.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    doc->setDefaultTextOption(o);
    return doc;
}

bool utskriftslister::skrivTil(QPrinter& printer, bool kunMarkering, double skala)
{
    std::unique_ptr<QTextDocument> doc = utskriftsdokument(kunMarkering);
    QPainter p;
    if (!p.begin(&printer))
        return false;
    doc->documentLayout()->setPaintDevice(&printer);
    // A list drawn smaller is laid out on a page as much larger, so its lines keep whole.
    skala = std::clamp(skala, MinsteUtskriftsskala, 1.0);
    const QRectF side = printer.pageRect(QPrinter::DevicePixel);
    doc->setPageSize(side.size() / skala);
    const int sider = doc->pageCount();
    const double h = side.height() / skala;
    // Each line goes on the page where it starts; the layout never lets a line cross a page
    // edge, but a paragraph pushed to the next page would otherwise be drawn on both.
    std::vector<std::vector<std::pair<QTextLine, QPointF>>> linjer(size_t(std::max(sider, 1)));
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        const QTextLayout* l = b.layout();
        const QPointF pos = l->position();
        for (int n = 0; n < l->lineCount(); ++n) {
            const QTextLine line = l->lineAt(n);
            const int s = std::clamp(int((pos.y() + line.y()) / h), 0, int(linjer.size()) - 1);
            linjer[size_t(s)].emplace_back(line, pos);
        }
    }
    // Pages chosen in the print dialog, else all of them.
    int fra = 1, til = sider;
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        fra = printer.fromPage();
        til = std::min(sider, printer.toPage() > 0 ? printer.toPage() : sider);
    }
    for (int i = fra - 1; i < til; ++i) {
        if (i > fra - 1 && !printer.newPage()) {
            p.end();
            return false;
        }
        p.save();
        p.scale(skala, skala);
        p.translate(0, -i * h);
        p.setPen(Qt::black);
        for (const auto& [line, pos] : linjer[size_t(i)])
            line.draw(&p, pos);
        p.restore();
    }
    const bool ok = p.end();
    return ok && printer.printerState() != QPrinter::Error && printer.printerState() != QPrinter::Aborted;
}

namespace {
const QMarginsF Utskriftsmarger(15, 15, 15, 15);

void settMarger(QPrinter& printer)
{
    printer.setPageMargins(Utskriftsmarger, QPageLayout::Millimeter);
}

// The width a page of the layout gives the text, in twips, turned the given way.
double tekstbreddeSide(QPageLayout side, QPageLayout::Orientation retning)
{
    side.setOrientation(retning);
    return side.paintRect(QPageLayout::Point).width() * 20;
}

QPageLayout::Orientation retning(const Papirvalg& v) { return v.liggende ? QPageLayout::Landscape : QPageLayout::Portrait; }
}

QPageLayout utskriftslister::standardside()
{
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, Utskriftsmarger, QPageLayout::Millimeter);
}

double utskriftslister::listebredde() const
{
    // A little room to spare: the printer's fonts may set a line a hair wider than measured.
    return Listebredde(k_, liste_, [this](const QString& t, bool fet, int storrelse) { return tekstbredde(t, fet, storrelse); })
        * 1.02;
}

Papirvalg utskriftslister::papirvalg(const QPageLayout& side) const
{
    return VelgPapir(listebredde(), tekstbreddeSide(side, QPageLayout::Portrait), tekstbreddeSide(side, QPageLayout::Landscape),
                     retning_);
}

bool utskriftslister::skrivUt()
{
    QPrinter printer(QPrinter::HighResolution);
    settMarger(printer);
    if (RTF1->textCursor().hasSelection())
        printer.setPrintRange(QPrinter::Selection);
    printer.setPageOrientation(retning(papirvalg(printer.pageLayout())));
    if (!DialogService::print(this, &printer))
        return false;
    // The operator may have turned the paper in the dialog: the print fits the page it has.
    const bool liggende = printer.pageLayout().orientation() == QPageLayout::Landscape;
    const QPageLayout side = printer.pageLayout();
    const Papirretning valgt = liggende ? Papirretning::Liggende : Papirretning::Staaende;
    const double skala = VelgPapir(listebredde(), tekstbreddeSide(side, QPageLayout::Portrait),
                                   tekstbreddeSide(side, QPageLayout::Landscape), valgt)
                             .skala;
    // The dialog offers the selection chosen beforehand; the operator may still choose all.
    const bool kunMarkering = printer.printRange() == QPrinter::Selection && RTF1->textCursor().hasSelection();
    // Printing used to fail silently; a missing or failing printer now says that nothing
    // came out instead of leaving the operator waiting at the printer.
    if (!skrivTil(printer, kunMarkering, skala)) {
        DialogService::message(this, Melding::Programnavn(), tr("Ingenting ble skrevet ut."), QMessageBox::Warning);
        return false;
    }
    return true;
}

bool utskriftslister::lagrePdf()
{
    QString forslag = QFileInfo(k_.Filnavn).completeBaseName();
    if (forslag.isEmpty())
        forslag = Melding::ResultatOverskrift();
    const QString fil = DialogService::saveFileName(this, tr("Lagre listen som PDF"),
                                                    tr("PDF-filer (*.pdf)|*.pdf|Alle filer (*.*)|*.*"),
                                                    forslag + QStringLiteral(".pdf"));
    if (fil.isEmpty())
        return false;
    // Written beside the target first, so a failure leaves an earlier file of that name whole.
    QString tmpNavn;
    QString grunn;
    const QFileInfo mal(fil);
    if (mal.exists() && !mal.isFile()) {
        grunn = mal.isDir() ? Filfeil::ErMappe() : Filfeil::IkkeVanligFil();
    } else if (!mal.absoluteDir().exists()) {
        grunn = Filfeil::MappeFinnesIkke();
    } else {
        QTemporaryFile tmp(mal.absolutePath() + QStringLiteral("/.rennteller-XXXXXX.pdf"));
        tmp.setAutoRemove(false);
        errno = 0;
        if (tmp.open())
            tmpNavn = tmp.fileName();
        else
            grunn = Filfeil::Grunn(errno, tmp);
    }
    bool ok = !tmpNavn.isEmpty();
    if (ok) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(tmpNavn);
        printer.setDocName(QFileInfo(fil).completeBaseName());
        settMarger(printer);
        const Papirvalg papir = papirvalg(printer.pageLayout());
        printer.setPageOrientation(retning(papir));
        ok = skrivTil(printer, false, papir.skala);
        if (!ok)
            grunn = Filfeil::SkrivingMislyktes();
    }
    if (ok) {
        QFile::remove(fil);
        QFile flytt(tmpNavn);
        errno = 0;
        ok = flytt.rename(fil);
        if (!ok)
            grunn = Filfeil::Grunn(errno, flytt);
    }
    if (!ok && !tmpNavn.isEmpty())
        QFile::remove(tmpNavn);
    if (!ok)
        DialogService::message(this, Melding::Programnavn(),
                               tr("PDF-filen ble ikke skrevet: ") + QDir::toNativeSeparators(fil) + QLatin1Char('\n')
                                   + Filfeil::Linje(fil, grunn),
                               QMessageBox::Warning);
    return ok;
}
