/*
 * The about dialog: a bold title, a version label and a close button in one column. Its texts are
 * set by retranslate, which runs once at construction and again on each language change.
 */
#include "frmAbout.h"
#include "Hurtigtaster.h"

#include "data/Messages.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

frmAbout::frmAbout(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAbout"));
    lblTitle = new QLabel(this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    QFont f = lblTitle->font();
    f.setPointSize(18);
    f.setBold(true);
    lblTitle->setFont(f);
    lblVersion = new QLabel(QStringLiteral("V 2.0  Date: 10.11.2000"), this);
    lblVersion->setObjectName(QStringLiteral("lblVersion"));
    cmdOK = new QPushButton(this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    // Close only hides a dialog that has no delete-on-close attribute, so the same dialog can be
    // shown again.
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblTitle);
    layout->addWidget(lblVersion);
    layout->addSpacing(12);
    layout->addWidget(cmdOK, 0, Qt::AlignRight);
    retranslate();
}

void frmAbout::retranslate()
{
    setWindowTitle(tr("Om Rennteller"));
    lblTitle->setText(Melding::Programnavn());
    cmdOK->setText(tr("Lukk"));
    Hurtigtaster::tildel(this);
}

void frmAbout::changeEvent(QEvent* e)
{
    // On a language change the texts are rebuilt before the base class handles the event.
    if (e->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(e);
}
