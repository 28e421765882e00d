/*
 * Shared test helpers: testData puts a name under the RENNTELLER_TEST_DATA folder, readBytes and
 * writeBytes move whole files, and PrintTo quotes QString values in gtest messages.
 */
#pragma once
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

// Small helpers shared by the tests.
inline QString testData(const QString& name)
{
    return QStringLiteral(RENNTELLER_TEST_DATA "/") + name;
}

inline QByteArray readBytes(const QString& path)
{
    QFile f(path);
    // A file that cannot be opened reads as empty.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

inline bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    return f.write(bytes) == bytes.size();
}

#include <ostream>

// Readable QString values in test failure messages.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
