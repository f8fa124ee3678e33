#pragma once

#include <QString>
#include <QTemporaryDir>

// The richest application class the test links: widgets for dialogs, else a GUI application for QML and
// pictures, else a plain core application.
#if defined(QT_WIDGETS_LIB)
#include <QApplication>
using TTestApplication = QApplication;
#elif defined(QT_GUI_LIB)
#include <QGuiApplication>
using TTestApplication = QGuiApplication;
#else
#include <QCoreApplication>
using TTestApplication = QCoreApplication;
#endif

// Isolates a test's files: a fresh temporary root for the application folders (offline storage, Documents,
// temporary, assets), QStandardPaths test mode, and settings kept in an INI file under that root.
// Create one before anything touches a folder or a setting; it lives as long as the test program.
class TTestEnv
{
public:
    TTestEnv();
    ~TTestEnv();

    QString root() const { return m_dir.path(); }

    // Where the program looks for its packaged files (Translations/, Documents/).
    static void setInstallDirectory(const QString &dir);

    // Ends the program at once with code, without running any destructor (for a child that must not wait on
    // threads it leaves behind), after removing the root of the test environment that is alive, so that nothing
    // stays behind in the temporary folder.
    [[noreturn]] static void exitNow(int code);

private:
    QTemporaryDir m_dir;
};

#ifdef QUILLMAR_BUILD_DIR
#define QUILLMAR_TEST_INSTALL_DIR() TTestEnv::setInstallDirectory(QStringLiteral(QUILLMAR_BUILD_DIR))
#else
#define QUILLMAR_TEST_INSTALL_DIR() (void)0
#endif

// Test main: the application class above (widgets, so dialogs and QML controls work offscreen), an isolated TTestEnv,
// the build folder as the program's installation folder (its Translations/), then the QtTest class.
#define QUILLMAR_TEST_MAIN(TestObject)                                   \
    int main(int argc, char *argv[])                                    \
    {                                                                   \
        TTestApplication app(argc, argv);                               \
        TTestEnv env;                                                   \
        QUILLMAR_TEST_INSTALL_DIR();                                    \
        TestObject tc;                                                  \
        QTEST_SET_MAIN_SOURCE_PATH                                      \
        return QTest::qExec(&tc, argc, argv);                           \
    }
