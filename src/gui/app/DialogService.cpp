/*
 * Wraps every file, colour, font, print and message dialog in static calls that share one
 * process-wide State through state(). Each call first checks test mode: off, it shows the Qt
 * dialog; on, it shows nothing, logs "title: text" for messages, questions, file, print and
 * answer-box calls, and answers from a FIFO queue through takeAnswer(). Colour and font calls take
 * an answer without logging, message never takes one, and answerBox takes one only for mode 2.
 * Tests must queue answers in the order the dialogs will ask; an empty queue yields each call's
 * cancel answer.
 */
#include "DialogService.h"

#include <QColorDialog>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFontDialog>
#include <QPrintDialog>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QVBoxLayout>

namespace {
// Backing store for every static method; only one instance exists, reached through state().
struct State {
    bool testMode = false;
    // Answers are consumed front first, at most one per dialog call.
    QQueue<QVariant> answers;
    QStringList log;
    // Empty leaves the printer's output as the caller set it.
    QString printFile;
};
State& state()
{
    static State s;
    return s;
}
// Entries read "title: text", appended in call order.
void logEntry(const QString& title, const QString& text) { state().log << (title + QStringLiteral(": ") + text); }
}

QString DialogService::qtFilter(const QString& filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList out;
    // Parts are taken in pairs, so a trailing label without a pattern is dropped;
    // "Text|*.txt;*.log|All|*.*" gives "Text (*.txt *.log);;All (*.*)", and an empty filter gives
    // an empty string.
    for (int i = 0; i + 1 < parts.size(); i += 2)
        out << parts[i].trimmed() + QStringLiteral(" (") + QString(parts[i + 1]).replace(QLatin1Char(';'), QLatin1Char(' ')) + QLatin1Char(')');
    return out.join(QStringLiteral(";;"));
}

std::optional<QVariant> DialogService::takeAnswer()
{
    // No queued answer means the caller falls back to its cancel answer.
    if (state().answers.isEmpty())
        return std::nullopt;
    return state().answers.dequeue();
}

QString DialogService::openFileName(QWidget* parent, const QString& title, const QString& filter, const QString& dir)
{
    if (testMode()) {
        logEntry(title, QStringLiteral("<open file>"));
        const auto a = takeAnswer();
        // A missing answer gives an empty string, which callers read as Cancel.
        return a ? a->toString() : QString();
    }
    return QFileDialog::getOpenFileName(parent, title, dir, qtFilter(filter), nullptr,
                                        QFileDialog::ReadOnly);
}

QString DialogService::saveFileName(QWidget* parent, const QString& title, const QString& filter, const QString& proposed)
{
    if (testMode()) {
        logEntry(title, QStringLiteral("<save file> ") + proposed);
        const auto a = takeAnswer();
        return a ? a->toString() : QString();
    }
    // The platform dialog asks before overwriting an existing file.
    return QFileDialog::getSaveFileName(parent, title, proposed, qtFilter(filter));
}

QMessageBox::StandardButton DialogService::question(QWidget* parent, const QString& title, const QString& text,
                                                    QMessageBox::StandardButtons buttons,
                                                    QMessageBox::StandardButton defaultButton)
{
    if (testMode()) {
        logEntry(title, text);
        const auto a = takeAnswer();
        // Test-mode order: a queued answer as a button value, else defaultButton, else Cancel if
        // offered, otherwise No; for Yes|No with no default this gives No.
        if (a)
            return QMessageBox::StandardButton(a->toInt());
        if (defaultButton != QMessageBox::NoButton)
            return defaultButton;
        return buttons.testFlag(QMessageBox::Cancel) ? QMessageBox::Cancel : QMessageBox::No;
    }
    return QMessageBox::question(parent, title, text, buttons, defaultButton);
}

void DialogService::message(QWidget* parent, const QString& title, const QString& text, QMessageBox::Icon icon)
{
    if (testMode()) {
        logEntry(title, text);
        return;
    }
    // A report of hundreds of lines would make a message box taller than the screen, its OK
    // button out of reach: such a text goes into a scrolling box of its own.
    if (text.count(QLatin1Char('\n')) > 25 || text.size() > 2000) {
        QDialog box(parent);
        box.setWindowTitle(title);
        // The edit, buttons and layout are parented to box and go with it when the function
        // returns.
        auto* felt = new QPlainTextEdit(&box);
        felt->setReadOnly(true);
        felt->setLineWrapMode(QPlainTextEdit::NoWrap);
        // CRLF pairs become LF so the edit shows no stray line-break characters.
        felt->setPlainText(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        auto* knapper = new QDialogButtonBox(QDialogButtonBox::Ok, &box);
        QObject::connect(knapper, &QDialogButtonBox::accepted, &box, &QDialog::accept);
        auto* v = new QVBoxLayout(&box);
        v->addWidget(felt);
        v->addWidget(knapper);
        box.resize(560, 420);
        box.exec();
        return;
    }
    QMessageBox box(icon, title, text, QMessageBox::Ok, parent);
    box.exec();
}

std::optional<QColor> DialogService::color(QWidget* parent, const QColor& initial, const QString& title)
{
    if (testMode()) {
        const auto a = takeAnswer();
        // An answer that cannot convert to QColor still leaves the queue and counts as cancel.
        if (a && a->canConvert<QColor>())
            return a->value<QColor>();
        return std::nullopt;
    }
    const QColor c = QColorDialog::getColor(initial, parent, title);
    // QColorDialog returns an invalid colour on cancel, mapped to nullopt.
    return c.isValid() ? std::optional<QColor>(c) : std::nullopt;
}

std::optional<QFont> DialogService::font(QWidget* parent, const QFont& initial)
{
    if (testMode()) {
        const auto a = takeAnswer();
        if (a && a->canConvert<QFont>())
            return a->value<QFont>();
        return std::nullopt;
    }
    bool ok = false;
    const QFont f = QFontDialog::getFont(&ok, initial, parent);
    return ok ? std::optional<QFont>(f) : std::nullopt;
}

bool DialogService::print(QWidget* parent, QPrinter* printer)
{
    if (testMode()) {
        logEntry(QStringLiteral("print"), QStringLiteral("<print dialog>"));
        const auto a = takeAnswer();
        // No queued answer means the dialog was cancelled.
        const bool ok = a ? a->toBool() : false;
        // Output goes to a PDF only when the dialog was accepted and a print file is set.
        if (ok && !state().printFile.isEmpty()) {
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(state().printFile);
        }
        return ok;
    }
    QPrintDialog dlg(printer, parent);
    // A caller that has something selected says so through the printer's range.
    dlg.setOption(QAbstractPrintDialog::PrintSelection, printer->printRange() == QPrinter::Selection);
    return dlg.exec() == QDialog::Accepted;
}

bool DialogService::answerBox(const QString& text, int mode, const std::function<bool()>& show,
                              const QString& title, bool noIsDefault)
{
    if (testMode()) {
        logEntry(title, text);
        // Modes other than 2 are answered true without taking a queued answer.
        if (mode != 2)
            return true;
        const auto a = takeAnswer();
        // Unanswered, the result is true unless noIsDefault is set.
        return a ? a->toBool() : !noIsDefault;
    }
    return show();
}

void DialogService::setTestMode(bool on)
{
    state().testMode = on;
    // Both switching on and off drop queued answers; the log stays until clearLog().
    state().answers.clear();
}
bool DialogService::testMode() { return state().testMode; }
void DialogService::queueAnswer(const QVariant& answer) { state().answers.enqueue(answer); }
int DialogService::pendingAnswers() { return int(state().answers.size()); }
QStringList DialogService::log() { return state().log; }
void DialogService::clearLog() { state().log.clear(); }
void DialogService::setPrintOutputFile(const QString& path) { state().printFile = path; }
