#pragma once
#include <QString>
#include <QTextStream>

#include <functional>
#include <optional>

// html: both page sets as the HTML options window's "Lagre HTML" writes them. The values are
// already parsed, so whichever argument parser runs in front can call this.
struct HtmlKommando {
    QString fil;                         // the competition
    QString ut;                          // first page
    QString mal;                         // template, empty = the built-in settings
    std::optional<bool> startliste;      // --list start|results
    std::optional<bool> klasser;         // --classes / --no-classes
    std::optional<QString> navnPrSide;   // --per-page N
    bool etternavnForst = false;         // --last-name-first
    int vaktSekunder = 0;                // --watch SECONDS, 0 = write once
};

// Exit status 0 or 1. With vaktSekunder the pages carry a refresh and are rewritten every
// interval in which the competition file changed, until stopp() says so (Ctrl+C by default).
int kjorHtml(const HtmlKommando& valg, QTextStream& out, QTextStream& err,
             const std::function<bool()>& stopp = {});
