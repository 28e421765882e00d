#pragma once
#include <QColor>
#include <QFont>
#include <QMessageBox>
#include <QQueue>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

class QPrinter;
class QWidget;

// Every file, colour, font, print and message dialog of the program goes through here, so
// that tests can answer them. In test mode no dialog is shown: each call takes the next
// queued answer (or the cancel answer when none is queued) and every message shown is logged.
class DialogService {
public:
    // File dialogs take the filter in the program's own form "Text|*.ext|Text|*.*".
    // An empty result means Cancel.
    static QString openFileName(QWidget* parent, const QString& title, const QString& filter,
                                const QString& dir = QString());
    static QString saveFileName(QWidget* parent, const QString& title, const QString& filter,
                                const QString& proposed = QString());
    // defaultButton is what Enter answers; a question before something is deleted or reset
    // gives No. In test mode a question left unanswered gets it too.
    static QMessageBox::StandardButton question(QWidget* parent, const QString& title, const QString& text,
                                                QMessageBox::StandardButtons buttons,
                                                QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
    static void message(QWidget* parent, const QString& title, const QString& text,
                        QMessageBox::Icon icon = QMessageBox::Information);
    static std::optional<QColor> color(QWidget* parent, const QColor& initial, const QString& title = QString());
    static std::optional<QFont> font(QWidget* parent, const QFont& initial);
    // The print dialog; false when cancelled. It offers printing the selection when the
    // printer's range is QPrinter::Selection.
    static bool print(QWidget* parent, QPrinter* printer);

    // Answers of the program's own answer box (frmSvarboks).
    // noIsDefault: Enter answers no (in test mode, so does a question left unanswered).
    static bool answerBox(const QString& text, int mode, const std::function<bool()>& show,
                          const QString& title = QStringLiteral("?"), bool noIsDefault = false);

    // "Text|*.ext|Text2|*.*" -> "Text (*.ext);;Text2 (*.*)"
    static QString qtFilter(const QString& filter);

    // --- test hooks ---
    static void setTestMode(bool on);
    static bool testMode();
    // Queue answers in the order the dialogs will ask: a QString for file dialogs (empty =
    // Cancel), a QMessageBox::StandardButton for questions, a bool for the answer box and
    // the print dialog, a QColor or QFont for those dialogs.
    static void queueAnswer(const QVariant& answer);
    static int pendingAnswers();
    // "title: text" of every message, question and answer box shown, oldest first.
    static QStringList log();
    static void clearLog();
    // Where a test-mode print dialog sends its output (PDF), empty for the printer's default.
    static void setPrintOutputFile(const QString& path);

private:
    static std::optional<QVariant> takeAnswer();
};
