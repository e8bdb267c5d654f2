#pragma once

#include "AppModel.h"
#include "CatalogEditor.h"
#include "CompanyEditor.h"
#include "FeedEditor.h"
#include "Preferences.h"
#include "ScanSchedule.h"
#include "Scanner.h"

// The model and the parts around it, made in the order they lean on each
// other: the preferences first, as the model reads them when it first
// reads; the schedule before the editors, which scan what they changed.
struct ModelParts {
    ModelParts(Store &store, Scanner &scanner)
        : model(store, preferences)
        , schedule(scanner, model, preferences)
        , companies(store, scanner.secrets(), model, schedule)
        , feeds(store, scanner.secrets(), model, schedule)
        , catalog(store, model)
    {
    }

    Preferences preferences;
    AppModel model;
    ScanSchedule schedule;
    CompanyEditor companies;
    FeedEditor feeds;
    CatalogEditor catalog;
};
