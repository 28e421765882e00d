/*
 * Saving the pages runs from LagreHTML or LagreHTMLSom into SkrivHTML, which takes the run options
 * from valg(), puts in the path it was given, and hands them to SkrivHtml along with a progress
 * callback. The file name label holds the current output path, and the utenTittel() path in it
 * means no path has been chosen yet. The template commands read into, or write out, the settings
 * that innstillinger() gathers from the controls. apneMal is the only one that sets malSti_, and
 * lagreMal falls back to the save-as dialog while malSti_ is still empty.
 */
#include "frmHtmlAlternativ.h"

#include "app/DialogService.h"
#include "data/Messages.h"
#include "data/Settings.h"
#include "reports/HtmlMal.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QStandardPaths>

// The template menus and the writing of the pages: open and save a template, save the pages
// to the chosen path.

HtmlValg frmHtmlAlternativ::valg() const
{
    HtmlValg v;
    v.inn = innstillinger();
    // The output path is whatever the file name label shows, and the name order comes from the
    // program settings, not from this window.
    v.sti = labHTMLFilnavn->text();
    v.fornavnForst = s_.NavnFornavnForst;
    return v;
}

QString frmHtmlAlternativ::standardMal()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)).filePath(QStringLiteral("Standard.htt"));
}

QString frmHtmlAlternativ::utenTittel()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)).filePath(QStringLiteral("UtenTittel.htm"));
}

void frmHtmlAlternativ::LagreHTML()
{
    // The label still holding the untitled path means no file has been chosen, so the operator is
    // asked for one first.
    if (labHTMLFilnavn->text() == utenTittel())
        LagreHTMLSom();
    else
        SkrivHTML(labHTMLFilnavn->text());
}

void frmHtmlAlternativ::LagreHTMLSom()
{
    const QString sti = DialogService::saveFileName(this, Melding::LagreHtmlTittel(),
                                                    tr("Internet (*.htm)|*.htm|All files (*.*)|*.*"),
                                                    labHTMLFilnavn->text());
    if (sti.isEmpty())
        return;
    // The label takes the new path before writing, so a later LagreHTML goes to this path even if
    // this write fails.
    labHTMLFilnavn->setText(sti);
    SkrivHTML(sti);
}

bool frmHtmlAlternativ::SkrivHTML(const QString& sti)
{
    HtmlValg v = valg();
    v.sti = sti;
    // The names-per-page text is checked before any progress is shown; a value under 1 stops the
    // write with a warning.
    if (HtmlNavnPrSide(v.inn.navnPrSide) < 1) {
        DialogService::message(this, Melding::DetOppstoEnFeil(), HtmlNavnPrSideFeil(), QMessageBox::Warning);
        return false;
    }
    // The file name label is swapped for the progress bar while the pages are written, and swapped
    // back afterwards whether or not the write succeeds.
    labHTMLFilnavn->hide();
    ProgressBar1->setValue(0);
    ProgressBar1->show();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const HtmlResultat r = SkrivHtml(k_, t_, v, [this](int skrevet, int alle) {
        // The total arrives with each call, so the maximum is set every time rather than once in
        // advance.
        ProgressBar1->setMaximum(alle);
        ProgressBar1->setValue(skrevet);
    });
    QApplication::restoreOverrideCursor();
    ProgressBar1->hide();
    labHTMLFilnavn->show();
    if (!r.ok)
        DialogService::message(this, Melding::DetOppstoEnFeil(), r.melding, QMessageBox::Warning);
    return r.ok;
}

void frmHtmlAlternativ::apneMal()
{
    const QString sti = DialogService::openFileName(this, Melding::HentMalTittel(), Melding::MalFilter(), standardMal());
    if (sti.isEmpty())
        return;
    // LesHtmlMal starts from the current settings and fills them in from the file.
    HtmlInnstillinger inn = innstillinger();
    QString grunn;
    if (!LesHtmlMal(sti, inn, &grunn)) {
        // A file that is not a template is passed over in silence; one that cannot be read
        // at all is a fault of the command.
        if (!grunn.isEmpty())
            DialogService::message(this, Melding::DetOppstoEnFeil(), QFileInfo(sti).fileName() + QStringLiteral(": ") + grunn,
                                   QMessageBox::Warning);
        return;
    }
    // Only a successful read changes the controls and the remembered template path; a failed one
    // leaves both as they were.
    settInnstillinger(inn);
    malSti_ = sti;
    retranslate();
}

bool frmHtmlAlternativ::skrivMalTil(const QString& sti)
{
    QString grunn;
    if (SkrivHtmlMal(sti, innstillinger(), &grunn))
        return true;
    DialogService::message(this, Melding::DetOppstoEnFeil(), QFileInfo(sti).fileName() + QStringLiteral(": ") + grunn,
                           QMessageBox::Warning);
    return false;
}

void frmHtmlAlternativ::lagreMal()
{
    if (malSti_.isEmpty())
        lagreMalSom();
    else
        skrivMalTil(malSti_);
}

void frmHtmlAlternativ::lagreMalSom()
{
    const QString sti = DialogService::saveFileName(this, Melding::LagreMalTittel(), Melding::MalFilter(),
                                                    malSti_.isEmpty() ? standardMal() : malSti_);
    if (sti.isEmpty())
        return;
    skrivMalTil(sti);
}
