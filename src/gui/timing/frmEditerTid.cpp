/*
 * A non-modal dialog, owned by the time list's window, that shows the displayed time of one ranked
 * entry and lets the operator change it one digit at a time. VisEditerTid loads the entry's text
 * and runner name from the ranking that the Tidslisteutsnitt points at, places the dialog beside
 * the list and selects a digit. Flytt and FlyttSub keep Posisjon (1..8), the selection, the unit
 * label and the step Steg in step with one another. Key releases, clicks and pointer moves on the
 * line edit all come in through eventFilter. OppdaterTid writes the text back through the core and
 * emits tidSkrevet; up and down first write, then move to the neighbouring entry through flyttTil.
 */
#include "frmEditerTid.h"
#include "app/Hurtigtaster.h"

#include "TimingWidgets.h"
#include "app/DialogService.h"
#include "app/Twips.h"
#include "data/Competition.h"
#include "data/Language.h"
#include "data/Messages.h"
#include "data/Settings.h"
#include "timing/Timing.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

frmEditerTid::frmEditerTid(Competition& k, Settings& s, Tidslisteutsnitt utsnitt, QWidget* liste)
    : QDialog(liste)
    , k_(k)
    , s_(s)
    , liste_(std::move(utsnitt))
{
    setObjectName(QStringLiteral("frmEditerTid"));
    texTid = new QLineEdit(QStringLiteral("00:00:00,00"), this);
    texTid->setObjectName(QStringLiteral("texTid"));
    QFont f(QStringLiteral("Liberation Mono"));
    f.setStyleHint(QFont::Monospace);
    f.setPointSize(20);
    texTid->setFont(f);
    texTid->setMaxLength(11);
    // Room for twelve digits plus 12 pixels, one character more than the eleven the text may hold.
    texTid->setFixedWidth(texTid->fontMetrics().horizontalAdvance(QStringLiteral("00:00:00,000")) + 12);
    // Tracking delivers pointer moves with no button held, so the digit under the pointer is
    // selected as the pointer passes over it.
    texTid->setMouseTracking(true);
    texTid->installEventFilter(this);
    // Clicks change the digit instead of placing the cursor; a context menu would hide the editor.
    texTid->setContextMenuPolicy(Qt::NoContextMenu);
    labNavn = new QLabel(this);
    labNavn->setObjectName(QStringLiteral("labNavn"));
    QFont fn = labNavn->font();
    fn.setBold(true);
    labNavn->setFont(fn);
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    comOK = new QPushButton(QStringLiteral("OK"), this);
    comOK->setObjectName(QStringLiteral("comOK"));
    comOK->setDefault(true);
    comAvbryt = new QPushButton(this);
    comAvbryt->setObjectName(QStringLiteral("comAvbryt"));
    connect(comOK, &QPushButton::clicked, this, &frmEditerTid::comOK_Click);
    // Cancel only hides: the dialog is kept for the next entry, and the edited text is never
    // written back.
    connect(comAvbryt, &QPushButton::clicked, this, &QWidget::hide);

    auto* knapper = new QHBoxLayout;
    knapper->addStretch(1);
    knapper->addWidget(comOK);
    knapper->addWidget(comAvbryt);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(labNavn);
    layout->addWidget(texTid);
    layout->addWidget(Label1);
    layout->addLayout(knapper);
    // Non-modal, so the list stays usable; changeEvent hides the editor as soon as another window
    // takes the activation.
    setModal(false);
    retranslate();
}

void frmEditerTid::retranslate()
{
    const bool valgt = SprakErValgt();
    setWindowTitle(valgt ? tr("Editer tid manuelt") : QStringLiteral("Editer tid manuelt"));
    comAvbryt->setText(valgt ? tr("Avbryt") : QStringLiteral("Avbryt"));
    settTittelbredde(this);
    // Posisjon 0 means no digit has been chosen yet, so there is no unit to name.
    if (Posisjon >= 1)
        Label1->setText(SifferEnhet(Posisjon));
    Hurtigtaster::tildel(this);
}

void frmEditerTid::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::LanguageChange) {
        retranslate();
    } else if (e->type() == QEvent::ActivationChange) {
        // On activation the current digit is selected again (Flytt starts from 1 when none is
        // chosen). Losing activation hides the editor, like Cancel, without writing the time back.
        if (isActiveWindow())
            Flytt(0, false);
        else if (isVisible())
            hide();
    }
    QDialog::changeEvent(e);
}

void frmEditerTid::comOK_Click()
{
    OppdaterTid();
    hide();
}

void frmEditerTid::VisEditerTid(int post, int x, int y)
{
    // Only a place with both coordinates nonzero replaces the kept one, so a call with 0 reuses
    // the place of the last call.
    if (x != 0 && y != 0) {
        EditerPost.X = x;
        EditerPost.Y = y;
    }
    // The list must have a selected line, and post must be a ranked entry; the ranking is indexed
    // from 1.
    if (liste_.valgtLinje() < 0)
        return;
    const RangeringTabell& r = *liste_.rangering;
    if (post < 1 || post > AntallRangert(r))
        return;
    texTid->setText(EditorTekst(r[size_t(post)].nokkel));
    EditerPost.rad = r[size_t(post)].rad;
    labNavn->setText(k_.Deltaker[EditerPost.rad][Kol::Fornavn] + QLatin1Char(' ')
                     + k_.Deltaker[EditerPost.rad][Kol::Etternavn]);
    // The offset counts from the corner of the list's frame, which is the MDI sub-window when the
    // list sits inside one; 1100 twips are added to both coordinates.
    QWidget* ramme = parentWidget();
    if (auto* sub = qobject_cast<QMdiSubWindow*>(ramme->parentWidget()))
        ramme = sub;
    move(ramme->mapToGlobal(QPoint(0, 0))
         + QPoint(twipsTilPiksler(EditerPost.X + 1100, this), twipsTilPiksler(EditerPost.Y + 1100, this)));
    show();
    raise();
    activateWindow();
    Flytt(0, false);
}

void frmEditerTid::OppdaterTid()
{
    const int i = liste_.valgtLinje();
    const int post = liste_.forstePost() + i;
    const RangeringTabell& r = *liste_.rangering;
    if (i < 0 || post < 1 || post > AntallRangert(r))
        return;
    const int rad = r[size_t(post)].rad;
    const Tilbakeskriving res = ::OppdaterTid(k_, rad, liste_.sted(), texTid->text(), s_.Tidsvisning);
    // When nothing changed, nothing is signalled. When only the start time may change, the message
    // is shown and the list is still told to rank again.
    if (res == Tilbakeskriving::IngenEndring)
        return;
    if (res == Tilbakeskriving::KunStarttid)
        DialogService::message(this, Melding::Programnavn(), Melding::KunStarttidKanEndres());
    Q_EMIT tidSkrevet(i);
}

void frmEditerTid::Flytt(int delta, bool absolutt)
{
    if (Posisjon == 0)
        Posisjon = 1;
    texTid->setFocus();
    // An absolute position is taken as given, while a relative one is clamped to 1..8, so Right on
    // digit 8 stays on 8 and Left on digit 1 stays on 1.
    Posisjon = absolutt ? delta : qBound(1, Posisjon + delta, 8);
    FlyttSub(Posisjon);
}

void frmEditerTid::FlyttSub(int posisjon)
{
    // A position without a character leaves the selection, the label and the step as they were.
    const int offset = SifferOffset(posisjon);
    if (offset < 0)
        return;
    texTid->setSelection(offset, 1);
    Label1->setText(SifferEnhet(posisjon));
    Steg = SifferSteg(posisjon);
}

void frmEditerTid::FlyttOppNed(int retning)
{
    const FlyttMaal m = ::FlyttOppNed(liste_.forstePost(), liste_.valgtLinje(), retning, k_.AntallDeltakere);
    if (!m.gyldig)
        return;
    Q_EMIT flyttTil(m.s, m.i);
    VisEditerTid(m.s + m.i, 800, m.i * 195 + 90);
}

void frmEditerTid::klikk(Qt::MouseButton knapp)
{
    // Any other button changes by 0; the text is still set again. FlyttSub is needed because
    // setText drops the selection.
    double steg = 0;
    if (knapp == Qt::LeftButton)
        steg = Steg;
    else if (knapp == Qt::RightButton)
        steg = -Steg;
    texTid->setText(EndreTidTekst(texTid->text(), steg));
    FlyttSub(Posisjon);
}

void frmEditerTid::pekerOver(int tegn, bool hoyreHalvdel)
{
    // The step is cleared first, so a pointer beside the digits (result 0 or less) leaves clicks
    // changing nothing.
    Steg = 0;
    texTid->setFocus();
    const int p = PosisjonForTegn(tegn, hoyreHalvdel);
    if (p > 0)
        Flytt(p, true);
}

bool frmEditerTid::eventFilter(QObject* o, QEvent* e)
{
    if (o != texTid)
        return QDialog::eventFilter(o, e);
    switch (e->type()) {
    case QEvent::KeyRelease: {
        auto* ke = static_cast<QKeyEvent*>(e);
        switch (ke->key()) {
        case Qt::Key_Left: Flytt(-1, false); break;
        case Qt::Key_Right: Flytt(1, false); break;
        // Writing comes before moving, so the edit is not lost; Flytt(0) selects the digit again
        // once the list has moved.
        case Qt::Key_Up:
            OppdaterTid();
            FlyttOppNed(-1);
            Flytt(0, false);
            break;
        case Qt::Key_Down:
            OppdaterTid();
            FlyttOppNed(1);
            Flytt(0, false);
            break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        // These keys are left to the dialog's own handling of the press (default button, reject).
        case Qt::Key_Escape:
            break;
        default:
            // Typing a digit over the selected one moves on to the next.
            if (!ke->text().isEmpty())
                Flytt(1, false);
            break;
        }
        return false;
    }
    case QEvent::KeyPress: {
        // Up and down act on release; as presses they would only move the cursor.
        auto* ke = static_cast<QKeyEvent*>(e);
        // All other presses go through, so a typed digit overwrites the selected one.
        return ke->key() == Qt::Key_Up || ke->key() == Qt::Key_Down;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        // Clicks are consumed, so the cursor never moves; a double click counts as one more step.
        klikk(static_cast<QMouseEvent*>(e)->button());
        return true;
    case QEvent::MouseMove: {
        auto* me = static_cast<QMouseEvent*>(e);
        const QPoint p = me->position().toPoint();
        // The character under the pointer: in a fixed-pitch font, the cursor position nearest
        // to a point half a character further left is that character's left edge.
        const int halv = texTid->fontMetrics().horizontalAdvance(QLatin1Char('0')) / 2;
        int tegn = texTid->cursorPositionAt(QPoint(p.x() - halv, p.y()));
        if (tegn >= texTid->text().size())
            tegn = -1;
        // Past the middle of the character the nearest cursor position is its right edge.
        pekerOver(tegn, tegn >= 0 && texTid->cursorPositionAt(p) > tegn);
        return false;
    }
    // Releases and the context menu are swallowed, so the selection made by klikk stays.
    case QEvent::MouseButtonRelease:
    case QEvent::ContextMenu:
        return true;
    default:
        return false;
    }
}
