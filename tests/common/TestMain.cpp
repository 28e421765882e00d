#include <gtest/gtest.h>

#include <QStandardPaths>

#ifdef QT_WIDGETS_LIB
#include <QApplication>
using App = QApplication;
#else
#include <QCoreApplication>
using App = QCoreApplication;
#endif

// Every test program runs inside a Qt application object (the GUI tests need a
// QApplication; the others a core one for translations and file paths). Settings and
// documents go to the test folders of QStandardPaths, never the user's.
int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QStandardPaths::setTestModeEnabled(true);
    App app(argc, argv);
    app.setApplicationName(QStringLiteral("Rennteller"));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
