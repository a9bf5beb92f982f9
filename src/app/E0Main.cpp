/*
 * Keeps a fixed table from program ID to a function that builds that program's screen, and answers
 * the main window's questions from it. Every query goes through lookup, a linear scan in table
 * order, so the first entry with a given ID wins. programIds lists the IDs in table order and
 * hasScreen tells whether an ID has a builder. CreateProgram builds a new screen on each call and
 * returns what DockProgram gives for it. An unknown ID, or one whose builder is nullptr, yields
 * false or nullptr and builds nothing.
 */
#include "E0Main.h"
#include "E0Screens.h" // every screen header of the subsystems, collected by the build
#include <QStringView>

namespace {
// One function per screen class, all with the same signature, so each table entry can hold a plain
// function pointer.
template <class Form>
QWidget *make()
{
    return new Form;
}

struct Program
{
    // Views a u"" literal in the table, which lives for the whole program, so the view never
    // dangles.
    QStringView id;
    // Null when the program has no screen; hasScreen and CreateProgram check it before calling.
    QWidget *(*create)();
};

// Program ID -> screen class. A program whose screen is not written yet has
// nullptr: choosing it opens nothing. Adding a screen is one line, e.g.
// {u"EBI040", &make<TfrmEBI040>}.
const Program Programs[] = {
    {u"EAS020", &make<TfrmEAS020>},
    {u"EAS010", &make<TfrmEAS010>},
    {u"EAS030", &make<TfrmEAS030>},
    {u"EBI010", &make<TfrmEBI010>},
    {u"EBI020", &make<TfrmEBI020>},
    {u"EBI030", &make<TfrmEBI030>},
    {u"EBI040", &make<TfrmEBI040>},
    {u"EBI050", &make<TfrmEBI050>},
    {u"EBS060", &make<TfrmEBS060>},
    {u"EBS070", &make<TfrmEBS070>},
    {u"EBS080", &make<TfrmEBS080>},
    {u"EBS090", &make<TfrmEBS090>},
    {u"EBS100", &make<TfrmEBS100>},
    {u"EBS110", &make<TfrmEBS110>},
    {u"EBS120", &make<TfrmEBS120>},
    {u"EBS130", &make<TfrmEBS130>},
    {u"ECI010", &make<TfrmECI010>},
    {u"ECI020", &make<TfrmECI020>},
    {u"ECI030", &make<TfrmECI030>},
    {u"ECI040", &make<TfrmECI040>},
    {u"ECI050", &make<TfrmECI050>},
    {u"ECI060", &make<TfrmECI060>},
    {u"ECI070", &make<TfrmECI070>},
    {u"ECI080", &make<TfrmECI080>},
    {u"ECS090", &make<TfrmECS090>},
    {u"ECS100", &make<TfrmECS100>},
    {u"ECS110", &make<TfrmECS110>},
    {u"ECS120", &make<TfrmECS120>},
    {u"ECS130", &make<TfrmECS130>},
    {u"ECS140", &make<TfrmECS140>},
    {u"ECS150", &make<TfrmECS150>},
    {u"ECS160", &make<TfrmECS160>},
    {u"EDI010", &make<TfrmEDI010>},
    {u"EDI020", &make<TfrmEDI020>},
    {u"EDI030", &make<TfrmEDI030>},
    {u"EDS040", &make<TfrmEDS040>},
    {u"EDS050", &make<TfrmEDS050>},
    {u"EDS060", &make<TfrmEDS060>},
    {u"EEI010", &make<TfrmEEI020>}, // the patrol accident entry
    {u"EEI021", &make<TfrmEEI021>},
    {u"EES001", &make<TfrmEES001>},
    {u"EES010", &make<TfrmEES010>},
    {u"EES020", &make<TfrmEES020>},
    {u"EES030", &make<TfrmEES030>},
    {u"EES040", &make<TfrmEES040>},
    {u"EES140", &make<TfrmEES140>},
    {u"EES050", &make<TfrmEES050>},
    {u"EES060", &make<TfrmEES060>},
    {u"EES070", &make<TfrmEES070>},
    {u"EES080", &make<TfrmEES080>},
    {u"EES090", &make<TfrmEES090>},
    {u"EES120", &make<TfrmEES120>},
    {u"EES003", &make<TfrmEES003>},
    {u"EES004", &make<TfrmEES004>},
    {u"EFS010", &make<TfrmEFS010>},
    {u"EFS020", &make<TfrmEFS020>},
    {u"EFS030", &make<TfrmEFS030>},
    {u"EFS040", &make<TfrmEFS040>},
    {u"EFS050", &make<TfrmEFS050>},
    {u"EFS060", &make<TfrmEFS060>},
    {u"EFS070", &make<TfrmEFS070>},
    {u"EGI020", &make<TfrmEGI020>},
    {u"EHI010", &make<TfrmEHI010>},
    {u"EHI020", &make<TfrmEHI020>},
    {u"EHI040", &make<TfrmEHI040>},
    {u"EHS030", &make<TfrmEHS030>},
    {u"EHS040", &make<TfrmEHS040>},
};

// nullptr when no entry matches. The comparison is exact, case included.
const Program *lookup(const QString &programId)
{
    for (const Program &p : Programs)
        if (p.id == programId)
            return &p;
    return nullptr;
}
} // namespace

TfrmE0Main::TfrmE0Main(QWidget *parent) : TfrmZZMain(QStringLiteral("스포츠관리"), parent)
{
    setObjectName(QStringLiteral("frmE0Main"));
}

// Includes IDs whose builder is null, so a list built from it may show programs that open nothing.
QStringList TfrmE0Main::programIds()
{
    QStringList ids;
    for (const Program &p : Programs)
        ids << p.id.toString();
    return ids;
}

bool TfrmE0Main::hasScreen(const QString &programId)
{
    const Program *p = lookup(programId);
    return p && p->create;
}

QWidget *TfrmE0Main::CreateProgram(const QString &programId)
{
    const Program *p = lookup(programId);
    if (!p || !p->create)
        return nullptr;
    // A fresh widget on each call: choosing the same ID twice builds two screens.
    return DockProgram(p->create());
}
