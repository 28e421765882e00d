/*
 * Holds the start number being typed, whether the digits come straight into the field or through
 * listetast from a list; both ways emit endret. Space or Enter in the field emits bekreft.
 * visMelding shows a red notice with a beep, and the next key, an edit or a single-shot timer
 * after four seconds takes it away.
 */
#include "StartnrFelt.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// Six digits at most, kept both by the field's max length and by the check in listetast.
constexpr int MaksSiffer = 6;
constexpr int MeldingVarerMs = 4000;
}

StartnrFelt::StartnrFelt(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("StartnrFelt"));
    labStartnr = new QLabel(this);
    labStartnr->setObjectName(QStringLiteral("labStartnr"));
    texStartnr = new QLineEdit(this);
    texStartnr->setObjectName(QStringLiteral("texStartnr"));
    texStartnr->setMaxLength(MaksSiffer);
    texStartnr->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), texStartnr));
    QFont f = texStartnr->font();
    f.setBold(true);
    texStartnr->setFont(f);
    // Seven zeros' width plus 12 pixels leaves room for six bold digits.
    texStartnr->setFixedWidth(texStartnr->fontMetrics().horizontalAdvance(QStringLiteral("0000000")) + 12);
    // The filter catches Space, Enter and Esc in the field before the line edit sees them.
    texStartnr->installEventFilter(this);
    labStartnr->setBuddy(texStartnr);
    labStartnrMelding = new QLabel(this);
    labStartnrMelding->setObjectName(QStringLiteral("labStartnrMelding"));
    QPalette p = labStartnrMelding->palette();
    p.setColor(QPalette::WindowText, QColor(192, 0, 0));
    labStartnrMelding->setPalette(p);
    QFont fm = labStartnrMelding->font();
    fm.setBold(true);
    labStartnrMelding->setFont(fm);
    labStartnrMelding->setWordWrap(true);
    // The notice's line is kept free, so nothing moves when one appears.
    labStartnrMelding->setMinimumHeight(labStartnrMelding->fontMetrics().height());
    meldingTimer = new QTimer(this);
    meldingTimer->setObjectName(QStringLiteral("meldingTimer"));
    meldingTimer->setSingleShot(true);
    meldingTimer->setInterval(MeldingVarerMs);
    connect(meldingTimer, &QTimer::timeout, this, &StartnrFelt::skjulMelding);
    // textEdited fires only for typing in the field, not for setText, so listetast and the Esc
    // branch emit endret themselves.
    connect(texStartnr, &QLineEdit::textEdited, this, [this] {
        skjulMelding();
        Q_EMIT endret();
    });

    auto* rad = new QHBoxLayout;
    rad->setContentsMargins(0, 0, 0, 0);
    rad->addWidget(labStartnr);
    rad->addWidget(texStartnr);
    rad->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addLayout(rad);
    layout->addWidget(labStartnrMelding);
    retranslate();
}

void StartnrFelt::retranslate()
{
    labStartnr->setText(tr("Startnr:"));
}

void StartnrFelt::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(e);
}

QString StartnrFelt::tekst() const { return texStartnr->text(); }

void StartnrFelt::tom()
{
    texStartnr->clear();
}

QString StartnrFelt::ukjentTekst(const QString& nr) { return tr("Startnr %1 finnes ikke").arg(nr); }

void StartnrFelt::visMelding(const QString& tekst)
{
    labStartnrMelding->setText(tekst);
    meldingTimer->start();
    QApplication::beep();
}

void StartnrFelt::skjulMelding()
{
    meldingTimer->stop();
    // Every key in the list comes here: clearing an empty label would still lay out and
    // repaint the window around it before the list's new lines could be shown.
    if (!labStartnrMelding->text().isEmpty())
        labStartnrMelding->clear();
}

QString StartnrFelt::melding() const { return labStartnrMelding->text(); }
bool StartnrFelt::meldingVises() const { return !labStartnrMelding->text().isEmpty(); }

bool StartnrFelt::listetast(QKeyEvent* e)
{
    skjulMelding();
    // The keypad flag is masked off, so number-pad digits count as digits.
    const Qt::KeyboardModifiers mod = e->modifiers() & ~Qt::KeypadModifier;
    const QString t = e->text();
    // A digit is taken even when the field is full, but only appended below six digits.
    if (mod == Qt::NoModifier && t.size() == 1 && t.front() >= QLatin1Char('0') && t.front() <= QLatin1Char('9')) {
        if (texStartnr->text().size() < MaksSiffer) {
            texStartnr->setText(texStartnr->text() + t);
            Q_EMIT endret();
        }
        return true;
    }
    // Backspace and Esc are taken only when there are digits; otherwise false leaves them to the
    // list.
    if (e->key() == Qt::Key_Backspace && !texStartnr->text().isEmpty()) {
        texStartnr->setText(texStartnr->text().chopped(1));
        Q_EMIT endret();
        return true;
    }
    if (e->key() == Qt::Key_Escape && !texStartnr->text().isEmpty()) {
        texStartnr->clear();
        Q_EMIT endret();
        return true;
    }
    return false;
}

bool StartnrFelt::eventFilter(QObject* o, QEvent* e)
{
    if (o == texStartnr && e->type() == QEvent::KeyPress) {
        auto* ke = static_cast<QKeyEvent*>(e);
        switch (ke->key()) {
        case Qt::Key_Space:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // A held key repeats; one press is one registration.
            if (!ke->isAutoRepeat())
                Q_EMIT bekreft();
            // These keys never reach the line edit, also when repeated.
            return true;
        case Qt::Key_Escape:
            skjulMelding();
            if (!texStartnr->text().isEmpty()) {
                texStartnr->clear();
                Q_EMIT endret();
            }
            return true;
        default:
            // Any other key ends the notice and then goes on to the line edit.
            skjulMelding();
            break;
        }
    }
    return QWidget::eventFilter(o, e);
}
