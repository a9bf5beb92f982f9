#include "Registry.h"

void registerAllProcedures(ProcCatalog &catalog)
{
    registerShellProcedures(catalog);
    registerEquipmentProcedures(catalog);
    registerStorageProcedures(catalog);
    registerSchoolProcedures(catalog);
    registerEventsProcedures(catalog);
}

void generateDemoData(Session &session)
{
    generateShellDemoData(session);
    generateEquipmentDemoData(session);
    generateStorageDemoData(session);
    generateSchoolDemoData(session);
    generateWeatherDemoData(session);
}
