/*
 * Runs the sportsdb tool from ../tools beside the test executable and collects its exit code and
 * its UTF-8 stdout and stderr.
 */
#pragma once
#include <QCoreApplication>
#include <QProcess>
#include <QStringList>

// The administrator's command line, run as the built executable.
namespace SportsDbRun {

struct Run
{
    int exitCode = -1;
    QString out, err;
};

inline QString tool()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/../tools/sportsdb");
}

inline Run run(const QStringList &args)
{
    QProcess p;
    p.start(tool(), args);
    // After 120 seconds a hung tool is killed. The kill, like any crash, gives a non-normal exit,
    // which is reported as -1, so checks for 0, 1 or 2 fail.
    if (!p.waitForFinished(120000)) {
        p.kill();
        p.waitForFinished();
    }
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

} // namespace SportsDbRun
