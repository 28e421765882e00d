/*
 * Shows the time in a window that is nothing but one centred label filling the frame. settTid puts
 * each time string into both the caption and the label. brukInnstillinger takes the colours and
 * the font family from the settings and then calls Form_Resize. Form_Resize sets the point size
 * from the outer frame's width, and it runs again on every resize. A press on the label (caught by
 * the event filter) or on the window itself emits klikket.
 */
#include "frmKunKlokke.h"

#include "app/Twips.h"
#include "app/Vinduramme.h"
#include "clocks/Klokkejustering.h"
#include "data/Settings.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace {
// Unpacks a colour int with red in the low byte, green in the next and blue in the third; bits
// above 24 are dropped, so 0x0000FF gives pure red and 0xFF0000 pure blue.
QColor fraBgr(int bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }
}

frmKunKlokke::frmKunKlokke(Settings& s, QWidget* parent)
    : QWidget(parent)
    , s_(s)
{
    setObjectName(QStringLiteral("frmKunKlokke"));
    setWindowTitle(QStringLiteral("Time"));
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setAutoFillBackground(true);
    // The digits follow the window, never the other way round.
    Label1->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    // The filter returns true for the press, so a click on the label emits klikket once and the
    // label never passes that press on.
    Label1->installEventFilter(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Label1);
    setMinimumSize(60, 30);
    resize(240, 90);
    // Runs last so the first font size is taken from the size set just above, through Form_Resize.
    brukInnstillinger();
}

void frmKunKlokke::settTid(const QString& tid)
{
    setWindowTitle(tid);
    // The text is set only when it differs, so a repeated tick with the same time leaves the label
    // untouched.
    if (Label1->text() != tid)
        Label1->setText(tid);
}

void frmKunKlokke::brukInnstillinger()
{
    QPalette p = Label1->palette();
    p.setColor(QPalette::WindowText, fraBgr(s_.Digitalfarger[0]));
    p.setColor(QPalette::Window, fraBgr(s_.Digitalfarger[1]));
    Label1->setPalette(p);
    QFont f = Label1->font();
    f.setFamily(s_.Klokkefont);
    Label1->setFont(f);
    Form_Resize();
}

void frmKunKlokke::Form_Resize()
{
    // The width measured is the outer frame's from vinduRamme, not this widget's, and it is
    // converted to twips before the size lookup.
    const double bredde = pikslerTilTwips(vinduRamme(this)->width(), this);
    QFont f = Label1->font();
    // A point size below 1 is no font at all.
    f.setPointSize(qMax(1, KunKlokkeFontstorrelse(bredde)));
    Label1->setFont(f);
}

bool frmKunKlokke::eventFilter(QObject* o, QEvent* e)
{
    if (o == Label1 && e->type() == QEvent::MouseButtonPress) {
        Q_EMIT klikket();
        return true;
    }
    // Anything but a press on the label goes on to the normal handling.
    return QWidget::eventFilter(o, e);
}

void frmKunKlokke::mousePressEvent(QMouseEvent* e)
{
    // The base handler runs first; the signal is emitted for every press on the window area
    // outside the label.
    QWidget::mousePressEvent(e);
    Q_EMIT klikket();
}

void frmKunKlokke::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    Form_Resize();
}
