/*
 * Shows the program clock as text and lets the user set it to a typed time of day. Set, or Enter
 * in texNytid, runs comSet_Click: it parses the text, computes the correction once, and asks for
 * confirmation when the competition already holds times. StillKlokka then applies the correction
 * together with the settings file, and klokkeStilt tells the rest of the program. The analog and
 * digital buttons only emit signals, and Close hides the frame.
 */
#include "frmKlokke.h"
#include "app/Hurtigtaster.h"

#include "app/DialogService.h"
#include "app/Vinduramme.h"
#include "clocks/Klokkejustering.h"
#include "data/Competition.h"
#include "data/Messages.h"
#include "data/Settings.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmKlokke::frmKlokke(Competition& k, Settings& s, const QString& initfil, QWidget* parent)
    : QWidget(parent)
    , k_(k)
    , s_(s)
    , initfil_(initfil)
{
    setObjectName(QStringLiteral("frmKlokke"));
    texKlokke = new QLineEdit(this);
    texKlokke->setObjectName(QStringLiteral("texKlokke"));
    // The tick rewrites it every 50 ms: nothing typed there would stay.
    texKlokke->setReadOnly(true);
    // NoFocus keeps the read-only field out of the focus chain, so typing and Enter go to
    // texNytid.
    texKlokke->setFocusPolicy(Qt::NoFocus);
    texKlokke->setAlignment(Qt::AlignCenter);
    // One QFont serves both fields: texKlokke keeps its 20 points after the size is changed to 14
    // for texNytid.
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPointSize(20);
    texKlokke->setFont(f);
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    texNytid = new QLineEdit(this);
    texNytid->setObjectName(QStringLiteral("texNytid"));
    texNytid->setMaxLength(12);
    f.setPointSize(14);
    texNytid->setFont(f);
    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    comSet = new QPushButton(this);
    comSet->setObjectName(QStringLiteral("comSet"));
    comAnalog = new QPushButton(this);
    comAnalog->setObjectName(QStringLiteral("comAnalog"));
    comKunKlokke = new QPushButton(this);
    comKunKlokke->setObjectName(QStringLiteral("comKunKlokke"));
    comLukk = new QPushButton(this);
    comLukk->setObjectName(QStringLiteral("comLukk"));

    auto* grid = new QGridLayout;
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(texKlokke, 1, 0);
    grid->addWidget(Label2, 2, 0);
    grid->addWidget(texNytid, 3, 0);
    grid->addWidget(comSet, 3, 1);
    auto* knapper = new QHBoxLayout;
    knapper->addWidget(comAnalog);
    knapper->addWidget(comKunKlokke);
    knapper->addStretch(1);
    knapper->addWidget(comLukk);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(knapper);

    connect(comSet, &QPushButton::clicked, this, &frmKlokke::comSet_Click);
    // Enter in the field does the same as Set; the bool result is dropped on both connections.
    connect(texNytid, &QLineEdit::returnPressed, this, &frmKlokke::comSet_Click);
    connect(comAnalog, &QPushButton::clicked, this, &frmKlokke::visAnalog);
    connect(comKunKlokke, &QPushButton::clicked, this, &frmKlokke::visKunKlokke);
    // Hides the frame rather than this widget, so the window keeps its state for the next showing.
    connect(comLukk, &QPushButton::clicked, this, [this] { vinduRamme(this)->hide(); });
    retranslate();
}

void frmKlokke::retranslate()
{
    setWindowTitle(tr("Juster tid"));
    Label1->setText(tr("Tiden er:"));
    Label2->setText(tr("Velg ny tid"));
    texNytid->setToolTip(tr("Format: TT:MM:SS"));
    comSet->setText(QStringLiteral("Set"));
    comAnalog->setText(tr("Analog klokke"));
    comKunKlokke->setText(tr("Digital klokke"));
    comLukk->setText(tr("Lukk"));
    Hurtigtaster::tildel(this);
}

void frmKlokke::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(e);
}

void frmKlokke::settTid(const QString& tid)
{
    setWindowTitle(tid);
    // Skipping an unchanged text spares a setText on every tick, which would reset the line edit's
    // cursor and selection.
    if (texKlokke->text() != tid)
        texKlokke->setText(tid);
}

bool frmKlokke::comSet_Click()
{
    // Only a real time of day: "ab:cd:ef" would otherwise set the clock to midnight and shift
    // every later start and registration.
    const std::optional<float> t = LesKlokkeslett(texNytid->text());
    // A parse failure shows a message and leaves the clock and the settings untouched.
    if (!t) {
        DialogService::message(this, Melding::Programnavn(), Melding::FeilKlokkeformat());
        return false;
    }
    // The clock is to read the typed time at the moment Set was pressed, however long the
    // question below stays open.
    const float justering = JusteringFor(*t);
    if (HarRegistrerteTider(k_)) {
        // EndringsTekst describes the move from the current correction to the new one, for use in
        // the question.
        const QString endring = EndringsTekst(s_.Klokkejustering, justering);
        const auto svar = DialogService::question(
            this, tr("Juster tid"),
            tr("Det er allerede registrert tider. Klokka flyttes %1, og alle tider som tas etter dette "
               "blir forskjøvet like mye i forhold til tidene som alt er tatt.\r\n\r\nVil du likevel stille klokka?")
                .arg(endring),
            QMessageBox::Yes | QMessageBox::No);
        // No, or closing the question, returns false with nothing changed.
        if (svar != QMessageBox::Yes)
            return false;
    }
    // The settings file fails silently, as everywhere else.
    StillKlokka(k_, s_, justering, initfil_);
    Q_EMIT klokkeStilt();
    return true;
}
