#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char* argv[]) {
    // Test discovery runs the binary without the tests' environment.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    // The user's settings of the tests go to a folder of their own, removed at the end. In files:
    // on Windows the native settings are the registry, which every test process would share.
    const QTemporaryDir settings;
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
    QApplication::setOrganizationName("Tarvin");
    QApplication::setApplicationName("Tarvin");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
