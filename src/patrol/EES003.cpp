/*
 * Gives the EES004 screen a local design folder, read again from the screen INI each time a report
 * opens.
 */
#include "EES003.h"
#include "IniFile.h"
#include "ZZC000.h"
#include "ZZI000.h"
#include <QDir>

TfrmEES003::TfrmEES003(QWidget *parent) : TfrmEES004(parent)
{
    setObjectName(QStringLiteral("frmEES003"));
    setWindowTitle(QStringLiteral("전년대비 부상자 현황(로컬)"));
}

QString TfrmEES003::reportFolder()
{
    const IniFile ini(TfrmZZI000::screenIniPath());
    const QString folder = ini.readString(QStringLiteral("Report"), QStringLiteral("Folder")).trimmed();
    if (folder.isEmpty())
        return Login::ExeDir + QStringLiteral("reports/");
    // A relative folder resolves against Login::ExeDir, so 'rep' with an ExeDir of '/opt/app/'
    // becomes '/opt/app/rep/'. cleanPath drops a trailing slash, and the next line puts it back.
    const QString path = QDir::cleanPath(QDir(Login::ExeDir).absoluteFilePath(QDir::fromNativeSeparators(folder)));
    return path.endsWith(u'/') ? path : path + u'/';
}

QString TfrmEES003::location(const QString &file) const
{
    return reportFolder() + file;
}
