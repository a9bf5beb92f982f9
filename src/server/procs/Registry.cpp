/*
 * Hands the catalog to every area's registration function in turn, and has every listed area add
 * its generated demo rows to the session.
 */
#include "Registry.h"

void registerAllProcedures(ProcCatalog &catalog)
{
    registerShellProcedures(catalog);
    registerEquipmentProcedures(catalog);
    registerStorageProcedures(catalog);
    registerSchoolProcedures(catalog);
    registerEventsProcedures(catalog);
    registerReservationProcedures(catalog);
    registerPatrolProcedures(catalog);
    registerMemberProcedures(catalog);
    registerLockerProcedures(catalog);
}

// The generators run one after another in this order against the same session.
void generateDemoData(Session &session)
{
    generateShellDemoData(session);
    generateEquipmentDemoData(session);
    generateStorageDemoData(session);
    generateSchoolDemoData(session);
    generateEventsDemoData(session);
    generateReservationDemoData(session);
    generatePatrolDemoData(session);
    generateLockerDemoData(session);
    generateTicketsDemoData(session);
    generateWeatherDemoData(session);
}
