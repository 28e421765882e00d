#pragma once
#include "reports/Resultatliste.h"
#include "reports/Tabulatorer.h"

#include <QPageLayout>
#include <QTextOption>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>

struct Competition;
struct Liste;
struct Settings;
class QPrinter;
class QPushButton;
class QTextDocument;
class QPlainTextEdit;
class utskriftslister;

// The tab bar above the list: a T mark at every tab stop of the current layout. Dragging with
// the left button moves the nearest stop and every stop after it.
class TabLinjal : public QWidget {
    Q_OBJECT
public:
    explicit TabLinjal(utskriftslister* forhandsvisning);
    // Where the mark of a stop at this many twips is drawn, and back.
    int twipsTilX(double twips) const;
    double xTilTwips(int x) const;
    // Positions (in pixels of the bar) of the marks drawn last, stops 1..16.
    const std::array<int, 16>& tegnet() const { return tegnet_; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    void TegnT(class QPainter& p, double xTwips);
    utskriftslister* f_;
    std::array<int, 16> tegnet_{};
};

// The print preview: the list text with its formatting and tab stops, the tab bar, printing
// and the PDF copy of the list.
class utskriftslister : public QWidget {
    Q_OBJECT
public:
    utskriftslister(Competition& k, Settings& s, QWidget* parent = nullptr);
    ~utskriftslister() override;

    // Takes a rebuilt list: text, formatting runs, marks and stops of its layout.
    void visListe(const Liste& liste);
    // Redraws the marks of the current layout.
    void SkrivTab();
    // Applies the current layout's stops to the whole text.
    void NyTab();
    // "Resett tab.": even stops for the current layout, moved apart where a column's text
    // would run into the next.
    void comResetTab_Click();
    // Called after a reset to fit the stops to the list shown (set by the print window).
    void settTilpasning(std::function<void()> f) { tilpass_ = std::move(f); }
    // The width in twips of a text in the print font, as it is laid out on paper.
    double tekstbredde(const QString& tekst, bool fet, int storrelse) const;

    // Prints through the print dialog: the selection when text is selected, else everything.
    // Returns true when something was printed.
    bool skrivUt();
    // Writes the whole list as it would print to a PDF file chosen in a save dialog.
    bool lagrePdf();
    // Draws the list (or the selection) onto the printer's pages, without page decorations,
    // scaled down by skala (1 = full size).
    bool skrivTil(QPrinter& printer, bool kunMarkering, double skala = 1.0);

    // Which way the paper is turned (the print window's choice), and what that gives for the
    // list shown on a page of this layout: landscape when the list is too wide for portrait
    // and the choice is what fits, and a smaller print where even that is too narrow.
    void settPapirretning(Papirretning r) { retning_ = r; }
    Papirretning papirretning() const { return retning_; }
    Papirvalg papirvalg(const QPageLayout& side) const;
    // The page the print window's advice is for: A4 with the print margins.
    static QPageLayout standardside();
    // The width of the list shown, in twips, as it is laid out on paper.
    double listebredde() const;

    int oppsett() const { return oppsett_; }
    int antallTabulatorer() const { return antallTabulatorer_; }
    Competition& konkurranse() { return k_; }
    // The x of the text's left edge in the tab bar, where stop positions are measured from.
    int tekstStartX() const;
    // The size it opens with inside the main window; the buttons are placed by hand, so no
    // layout gives one.
    QSize sizeHint() const override;

    TabLinjal* picTabBar;
    QPlainTextEdit* RTF1;
    QPushButton* comSkriv;
    QPushButton* comResetTab;
    QPushButton* comPDF;
    QPushButton* comLukk;

protected:
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void retranslate();
    void plasser();
    void FormaterRTF1(const Liste& liste);
    void lukk();
    std::unique_ptr<QTextDocument> utskriftsdokument(bool kunMarkering) const;
    void settTabulatorer(QTextDocument* doc, const QWidget* enhet) const;
    // The current layout's stops in pixels of the device (the default resolution for none).
    QList<QTextOption::Tab> tabulatorer(const QWidget* enhet) const;

    Competition& k_;
    Settings& s_;
    int oppsett_ = 1;
    int antallTabulatorer_ = 0;
    std::function<void()> tilpass_;
    Liste liste_; // the list shown, measured for the paper
    Papirretning retning_ = Papirretning::Automatisk;
};
