// TWithApplication: a test suite that runs under a whole QApplication.
#pragma once

#include <QApplication>

#include <gtest/gtest.h>

#include <memory>

// The application is made before the suite's first test, unless one runs
// already, and goes after its last: before the program's static objects go,
// which Qt still needs.
class TWithApplication : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        static int argc = 1;
        static char name[] = "plenko_tests";
        static char *argv[] = {name, nullptr};
        if (!QCoreApplication::instance())
            application = std::make_unique<QApplication>(argc, argv);
    }
    static void TearDownTestSuite() { application.reset(); }
    static inline std::unique_ptr<QApplication> application;
};
