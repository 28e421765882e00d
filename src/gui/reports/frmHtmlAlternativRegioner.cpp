/*
 * Each region's tab page is built here, its controls stored at the region's index, and their
 * signals connected so that every visible change ends in OppdaterForm. The colours are kept in
 * bakFarge_ and tekstFarge_ rather than in any control, and they are shown as swatches on the
 * buttons. innstillinger() and settInnstillinger() translate between the controls and
 * HtmlInnstillinger, in opposite directions. All eight regions carry a background setting, only
 * the first six carry text settings, and only the first four have a free text box.
 */
#include "frmHtmlAlternativ.h"
#include "frmHtmlAlternativFelles.h"

#include "app/DialogService.h"
#include "data/Competition.h"
#include "data/Messages.h"
#include "reports/HtmlMal.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

// The region controls: each region's colours, bold, size and font, the four free texts, the
// background picture, and the settings they hold as a whole.

using namespace HtmlVindu;

namespace {
// The highest plain font size each region's list offers.
constexpr std::array<int, 6> StorsteStorrelse{7, 4, 3, 6, 5, 3};
}

QWidget* frmHtmlAlternativ::lagRegion(int r)
{
    auto* side = new QWidget;
    auto* g = new QGridLayout(side);
    const size_t i = size_t(r);
    cheBakgrunnsFarge[i] = lag<QCheckBox>(side, nr("cheBakgrunnsFarge", r));
    picBakFarge[i] = lag<QPushButton>(side, nr("picBakFarge", r));
    cheTekstFarge[i] = lag<QCheckBox>(side, nr("cheTekstFarge", r));
    picTextFarge[i] = lag<QPushButton>(side, nr("picTextFarge", r));
    cheHalvfet[i] = lag<QCheckBox>(side, nr("cheHalvfet", r));
    labTStor[i] = lag<QLabel>(side, nr("labTStor", r));
    cboTStor[i] = lag<QComboBox>(side, nr("cboTStor", r));
    cboTStor[i]->setEditable(true);
    // The list offers the five relative sizes followed by plain sizes from 1 up to the region's
    // maximum; for region 1 that gives -2..+2 and then 1..4, nine entries in all. The box is
    // editable, so other text can also be typed in.
    cboTStor[i]->addItems({QStringLiteral("-2"), QStringLiteral("-1"), QStringLiteral("0"), QStringLiteral("+1"),
                           QStringLiteral("+2")});
    for (int n = 1; n <= StorsteStorrelse[i]; ++n)
        cboTStor[i]->addItem(QString::number(n));
    cmdFont[i] = lag<QPushButton>(side, nr("cmdFont", r));
    Label1[i] = lag<QLabel>(side, nr("Label1", r));
    Label1[i]->setTextFormat(Qt::PlainText); // a face name from a template is shown, never rendered
    for (QPushButton* b : {picBakFarge[i], picTextFarge[i]})
        b->setFixedSize(40, 20);
    g->addWidget(cheBakgrunnsFarge[i], 0, 0);
    g->addWidget(picBakFarge[i], 0, 1);
    g->addWidget(cheTekstFarge[i], 1, 0);
    g->addWidget(picTextFarge[i], 1, 1);
    g->addWidget(cheHalvfet[i], 2, 0);
    g->addWidget(labTStor[i], 3, 0);
    g->addWidget(cboTStor[i], 3, 1);
    g->addWidget(cmdFont[i], 4, 0);
    g->addWidget(Label1[i], 4, 1, 1, 2);
    // Only regions 0 to 3 get a free text box and its default-text button; r is captured by value
    // so each button knows its own box.
    if (r < 4) {
        labTekst[i] = lag<QLabel>(side, nr("labTekst", r));
        txtStTekst[i] = lag<QPlainTextEdit>(side, nr("txtStTekst", r));
        txtStTekst[i]->setMinimumSize(180, 80);
        cmdStTekst[i] = lag<QPushButton>(side, nr("cmdStTekst", r));
        g->addWidget(labTekst[i], 0, 3);
        g->addWidget(txtStTekst[i], 1, 3, 3, 1);
        g->addWidget(cmdStTekst[i], 4, 3);
        connect(cmdStTekst[i], &QPushButton::clicked, this, [this, r] { standardtekst(r); });
    }
    // Column 3 stretches, so the free text box takes up any extra width.
    g->setColumnStretch(3, 1);
    connect(picBakFarge[i], &QPushButton::clicked, this, [this, r] { velgBakFarge(r); });
    connect(picTextFarge[i], &QPushButton::clicked, this, [this, r] { velgTekstFarge(r); });
    connect(cmdFont[i], &QPushButton::clicked, this, [this, r] { velgFont(r); });
    // clicked fires only on user action, not on setChecked, so settInnstillinger does not refresh
    // the form once per box; it refreshes once at the end.
    for (QCheckBox* c : {cheBakgrunnsFarge[i], cheTekstFarge[i], cheHalvfet[i]})
        connect(c, &QCheckBox::clicked, this, &frmHtmlAlternativ::OppdaterForm);
    connect(cboTStor[i], &QComboBox::currentTextChanged, this, &frmHtmlAlternativ::OppdaterForm);
    return side;
}

void frmHtmlAlternativ::visFarge(QPushButton* b, int farge)
{
    // The stored value is blue-green-red from the low byte up; for example, 0x0000FF becomes red
    // 255, and the button is painted #ff0000.
    b->setStyleSheet(QStringLiteral("background-color: %1; border: 1px solid #808080;").arg(tilQColor(farge).name()));
}

HtmlInnstillinger frmHtmlAlternativ::innstillinger() const
{
    HtmlInnstillinger inn;
    for (int r = 0; r < 8; ++r) {
        // Background values come from every region; text values come from the controls only for
        // regions 0 to 5.
        HtmlRegion& g = inn.region[size_t(r)];
        g.bakFarge = bakFarge_[size_t(r)];
        g.bakPa = cheBakgrunnsFarge[size_t(r)]->isChecked();
        if (r < 6) {
            g.tekstFarge = tekstFarge_[size_t(r)];
            g.tekstPa = cheTekstFarge[size_t(r)]->isChecked();
            g.halvfet = cheHalvfet[size_t(r)]->isChecked();
            g.storrelse = cboTStor[size_t(r)]->currentText();
            g.font = Label1[size_t(r)]->text();
        } else {
            // Regions without text keep the template defaults, so a round trip compares equal.
            const HtmlRegion std = HtmlInnstillinger::standardRegioner()[size_t(r)];
            g.tekstFarge = std.tekstFarge;
            g.tekstPa = std.tekstPa;
            g.halvfet = std.halvfet;
            g.storrelse = std.storrelse;
            g.font = std.font;
        }
    }
    for (int i = 0; i < 4; ++i)
        inn.tekst[size_t(i)] = fraBoks(txtStTekst[size_t(i)]->toPlainText());
    inn.tabellramme = cheTabellramme->isChecked();
    inn.cellpadding = txtCP->text();
    inn.cellspacing = txtCS->text();
    // Names per page is kept as typed text; it is only checked when the pages are written.
    inn.navnPrSide = texAntNavnprSide->text();
    inn.startliste = optStartListe->isChecked();
    inn.bakbilde = labBakBilde->text();
    inn.bakbildePa = cheBakBilde->isChecked();
    inn.tabHTM = tabHTM->currentIndex();
    inn.tabYtter = tabYtter->currentIndex();
    inn.tabTabell = tabTabell->currentIndex();
    inn.klasser = cheKlasser->isChecked();
    return inn;
}

void frmHtmlAlternativ::settInnstillinger(const HtmlInnstillinger& inn)
{
    for (int r = 0; r < 8; ++r) {
        const HtmlRegion& g = inn.region[size_t(r)];
        bakFarge_[size_t(r)] = g.bakFarge;
        cheBakgrunnsFarge[size_t(r)]->setChecked(g.bakPa);
        // The text fields that inn carries for regions 6 and 7 are not put into any control.
        if (r < 6) {
            tekstFarge_[size_t(r)] = g.tekstFarge;
            cheTekstFarge[size_t(r)]->setChecked(g.tekstPa);
            cheHalvfet[size_t(r)]->setChecked(g.halvfet);
            cboTStor[size_t(r)]->setCurrentText(g.storrelse);
            Label1[size_t(r)]->setText(g.font);
        }
    }
    for (int i = 0; i < 4; ++i)
        txtStTekst[size_t(i)]->setPlainText(tilBoks(inn.tekst[size_t(i)]));
    cheTabellramme->setChecked(inn.tabellramme);
    txtCP->setText(inn.cellpadding);
    txtCS->setText(inn.cellspacing);
    texAntNavnprSide->setText(inn.navnPrSide);
    optStartListe->setChecked(inn.startliste);
    // Both radio buttons are set explicitly, so the result-list button is checked whenever the
    // settings are not for a start list.
    optResultatListe->setChecked(!inn.startliste);
    labBakBilde->setText(inn.bakbilde);
    // The path shows even when the picture cannot be loaded; in that case the thumbnail keeps the
    // old picture.
    lastBilde(inn.bakbilde);
    cheBakBilde->setChecked(inn.bakbildePa);
    tabHTM->setCurrentIndex(inn.tabHTM);
    tabYtter->setCurrentIndex(inn.tabYtter);
    tabTabell->setCurrentIndex(inn.tabTabell);
    cheKlasser->setChecked(inn.klasser);
    // A single preview refresh covers all the changes above.
    OppdaterForm();
}

void frmHtmlAlternativ::velgBakFarge(int r)
{
    const auto c = DialogService::color(this, tilQColor(bakFarge_[size_t(r)]));
    // A cancelled dialog gives no colour, and the stored colour stays.
    if (!c)
        return;
    bakFarge_[size_t(r)] = fraQColor(*c);
    OppdaterForm();
}

void frmHtmlAlternativ::velgTekstFarge(int r)
{
    const auto c = DialogService::color(this, tilQColor(tekstFarge_[size_t(r)]));
    if (!c)
        return;
    tekstFarge_[size_t(r)] = fraQColor(*c);
    OppdaterForm();
}

void frmHtmlAlternativ::velgFont(int r)
{
    const auto f = DialogService::font(this, QFont(Label1[size_t(r)]->text()));
    if (!f)
        return;
    // Only the family name is kept; size and boldness come from the region's other controls.
    Label1[size_t(r)]->setText(f->family());
    OppdaterForm();
}

void frmHtmlAlternativ::standardtekst(int i)
{
    QString t;
    // Box 0 gets a banner made from the competition, boxes 1 and 2 get fixed messages, and box 3
    // gets the label of whichever list type is chosen.
    switch (i) {
    case 0: t = HtmlStandardBanner(k_); break;
    case 1: t = Melding::HtmlStandardtekst(); break;
    case 2: t = Melding::VelgSide(); break;
    default: t = optStartListe->isChecked() ? optStartListe->text() : optResultatListe->text(); break;
    }
    txtStTekst[size_t(i)]->setPlainText(tilBoks(t));
}

void frmHtmlAlternativ::velgBilde()
{
    const QString sti = DialogService::openFileName(this, QString(), Melding::BildeFilter(), labBakBilde->text());
    if (sti.isEmpty())
        return;
    labBakBilde->setText(sti);
    lastBilde(sti);
}

void frmHtmlAlternativ::lastBilde(const QString& sti)
{
    // An empty or unreadable path gives a null pixmap.
    const QPixmap p(sti);
    // A picture that cannot be loaded leaves the old thumbnail.
    if (!p.isNull())
        picBakbilde->setIcon(QIcon(p.scaled(picBakbilde->iconSize(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}
