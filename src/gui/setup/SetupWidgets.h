#pragma once
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// Pieces the setup window and its tabs share.

// Counts the window's own commands while they run: the dialogs they show take the activation
// away, which is no deactivation of the window. The window and every tab count on one number.
struct Opptatt {
    explicit Opptatt(int& n) : n_(n) { ++n_; }
    ~Opptatt() { --n_; }
    Opptatt(const Opptatt&) = delete;
    Opptatt& operator=(const Opptatt&) = delete;
    int& n_;
};

// The window's buttons are pressed, never the default: Enter belongs to the fields.
inline QPushButton* lagKnapp(const char* navn, QWidget* parent)
{
    auto* b = new QPushButton(parent);
    b->setObjectName(QLatin1String(navn));
    b->setAutoDefault(false);
    return b;
}

inline QLabel* lagEtikett(const QString& navn, QWidget* parent)
{
    auto* l = new QLabel(parent);
    l->setObjectName(navn);
    return l;
}

// Leaves a field alone when it already shows the text (keeps its cursor and selection).
inline void settTekst(QLineEdit* e, const QString& t)
{
    if (e->text() != t)
        e->setText(t);
}
