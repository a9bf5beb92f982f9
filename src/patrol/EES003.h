#pragma once
#include "EES004.h"

// EES004 reading the design from a folder of the workstation instead of the
// report server: [Report] Folder= of the program's INI, a relative folder
// taken from the program's own, and without it the reports/ folder shipped
// beside the program.
class TfrmEES003 : public TfrmEES004
{
    Q_OBJECT
public:
    explicit TfrmEES003(QWidget *parent = nullptr);

    // The folder with a trailing separator.
    static QString reportFolder();

protected:
    QString location(const QString &file) const override;
};
