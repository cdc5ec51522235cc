/*
 * The system facts answer from public fields a test may set before the code asks; the process
 * double records each start and exit request instead of carrying it out.
 */
#pragma once
// Test doubles of the platform services that have no files behind them.
#include "platform/processes.h"
#include "platform/system_facts.h"

#include <vector>

namespace testing_support {

class FakeSystemFacts : public platform::SystemFacts {
public:
    uint32_t userLcid = platform::lcid::EnglishUS;
    uint32_t systemLcid = platform::lcid::EnglishUS;
    platform::OsVersion os;
    QDate day{2026, 12, 12};
    QString date = QStringLiteral("2026-12-12");
    QString time = QStringLiteral("12:00");

    uint32_t userDefaultLcid() const override { return userLcid; }
    uint32_t systemDefaultLcid() const override { return systemLcid; }
    platform::OsVersion osVersion() const override { return os; }
    QDate today() const override { return day; }
    QString shortDate() const override { return date; }
    QString shortTime() const override { return time; }
};

class RecordingProcesses : public platform::Processes {
public:
    struct Start {
        QString program;
        QStringList arguments;
    };
    bool canStart = true;
    std::vector<Start> started;
    std::vector<int> exitCodes;

    bool startDetached(const QString& program, const QStringList& arguments = {}) override {
        started.push_back({program, arguments});
        // The start is recorded even when canStart makes it report failure, so tests also see
        // failed attempts.
        return canStart;
    }
    // Nothing exits; the codes are kept in call order, so a test can check that an exit was asked
    // for and how often.
    void exitProcess(int exitCode) override { exitCodes.push_back(exitCode); }
};

}  // namespace testing_support
