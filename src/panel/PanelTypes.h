#pragma once

// Everything QML reads from C++, registered in the Pelmor module.
//
// qmltyperegistrar only looks at the headers of the module's own target,
// while the model and the store are libraries of their own that the command
// line uses without QML. So they stay free of QML, and this header declares
// their types to the module as foreign types: the model as the singleton
// AppModel, the list models as creatable types, the view values and records
// as value types, and each enumeration under its own name (Severity.high).

#include "AccessOutcome.h"
#include "AddOutcome.h"
#include "AppModel.h"
#include "CompanyListModel.h"
#include "FeedListModel.h"
#include "HoverReveal.h"
#include "LearnSources.h"
#include "LinkKind.h"
#include "NotifyLevel.h"
#include "OutletListModel.h"
#include "Paywall.h"
#include "PublisherListModel.h"
#include "Severity.h"
#include "SortMode.h"
#include "SourceAuth.h"
#include "SourceCategory.h"
#include "SourceKind.h"
#include "SearchResultListModel.h"
#include "StoryListModel.h"
#include "TimeWindow.h"
#include "TopSlotListModel.h"

#include <QPointer>
#include <QQmlEngine>

// The application's one model, made by whoever starts the engine (the
// application, a test) and handed to every engine as it is: QML never owns
// or deletes it.
struct AppModelSingleton {
    Q_GADGET
    QML_FOREIGN(AppModel)
    QML_NAMED_ELEMENT(AppModel)
    QML_SINGLETON

public:
    // Must be called before the first engine asks for the singleton.
    static void setInstance(AppModel *model) { s_instance = model; }
    static AppModel *create(QQmlEngine *qmlEngine, QJSEngine *jsEngine);

private:
    static inline QPointer<AppModel> s_instance;
};

// List models that views create over the singleton, for example
// CompanyListModel { appModel: AppModel; sortMode: SortMode.score }.
struct KeyedListModelForeign {
    Q_GADGET
    QML_FOREIGN(KeyedListModel)
    QML_ANONYMOUS
};

struct AppListModelForeign {
    Q_GADGET
    QML_FOREIGN(AppListModel)
    QML_ANONYMOUS
};

struct CompanyListModelForeign {
    Q_GADGET
    QML_FOREIGN(CompanyListModel)
    QML_NAMED_ELEMENT(CompanyListModel)
};

struct FeedListModelForeign {
    Q_GADGET
    QML_FOREIGN(FeedListModel)
    QML_NAMED_ELEMENT(FeedListModel)
};

struct OutletListModelForeign {
    Q_GADGET
    QML_FOREIGN(OutletListModel)
    QML_NAMED_ELEMENT(OutletListModel)
};

struct PublisherListModelForeign {
    Q_GADGET
    QML_FOREIGN(PublisherListModel)
    QML_NAMED_ELEMENT(PublisherListModel)
};

struct SearchResultListModelForeign {
    Q_GADGET
    QML_FOREIGN(SearchResultListModel)
    QML_NAMED_ELEMENT(SearchResultListModel)
};

struct StoryListModelForeign {
    Q_GADGET
    QML_FOREIGN(StoryListModel)
    QML_NAMED_ELEMENT(StoryListModel)
};

struct TopSlotListModelForeign {
    Q_GADGET
    QML_FOREIGN(TopSlotListModel)
    QML_NAMED_ELEMENT(TopSlotListModel)
};

// View values and records: read-only in QML, but for the drafts, which the
// model makes (AppModel.linkDraft, AppModel.companyDraft) and QML fills in.
struct CompanyForeign {
    Q_GADGET
    QML_FOREIGN(Company)
    QML_VALUE_TYPE(company)
};

struct StoryForeign {
    Q_GADGET
    QML_FOREIGN(Story)
    QML_VALUE_TYPE(story)
};

struct SourceHitForeign {
    Q_GADGET
    QML_FOREIGN(SourceHit)
    QML_VALUE_TYPE(sourceHit)
};

struct PublisherForeign {
    Q_GADGET
    QML_FOREIGN(Publisher)
    QML_VALUE_TYPE(publisher)
};

struct TopSlotForeign {
    Q_GADGET
    QML_FOREIGN(TopSlot)
    QML_VALUE_TYPE(topSlot)
};

struct PaywalledCoverageForeign {
    Q_GADGET
    QML_FOREIGN(PaywalledCoverage)
    QML_VALUE_TYPE(paywalledCoverage)
};

struct SourceRecordForeign {
    Q_GADGET
    QML_FOREIGN(SourceRecord)
    QML_VALUE_TYPE(sourceRecord)
};

struct CatalogRecordForeign {
    Q_GADGET
    QML_FOREIGN(CatalogRecord)
    QML_VALUE_TYPE(catalogRecord)
};

struct CompanyLinkForeign {
    Q_GADGET
    QML_FOREIGN(CompanyLink)
    QML_VALUE_TYPE(companyLink)
};

struct CompanyDraftForeign {
    Q_GADGET
    QML_FOREIGN(CompanyDraft)
    QML_VALUE_TYPE(companyDraft)
};

struct LinkDraftForeign {
    Q_GADGET
    QML_FOREIGN(LinkDraft)
    QML_VALUE_TYPE(linkDraft)
};

// The enumerations, each under its C++ name: TimeWindow.hour, Paywall.metered.
namespace SeverityForeign {
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(Severities)
QML_NAMED_ELEMENT(Severity)
}

namespace TimeWindowForeign {
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(TimeWindows)
QML_NAMED_ELEMENT(TimeWindow)
}

namespace SortModeForeign {
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(SortModes)
QML_NAMED_ELEMENT(SortMode)
}

namespace NotifyLevelForeign {
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(NotifyLevels)
QML_NAMED_ELEMENT(NotifyLevel)
}

namespace HoverRevealForeign {
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(HoverReveals)
QML_NAMED_ELEMENT(HoverReveal)
}

namespace LearnSourcesForeign {
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(LearnSourcesPolicies)
QML_NAMED_ELEMENT(LearnSources)
}

namespace SourceKindForeign {
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(SourceKinds)
QML_NAMED_ELEMENT(SourceKind)
}

namespace SourceAuthForeign {
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(SourceAuths)
QML_NAMED_ELEMENT(SourceAuth)
}

namespace SourceCategoryForeign {
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(SourceCategories)
QML_NAMED_ELEMENT(SourceCategory)
}

namespace PaywallForeign {
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(Paywalls)
QML_NAMED_ELEMENT(Paywall)
}

namespace AccessOutcomeForeign {
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(AccessOutcomes)
QML_NAMED_ELEMENT(AccessOutcome)
}

namespace AddOutcomeForeign {
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(AddOutcomes)
QML_NAMED_ELEMENT(AddOutcome)
}

namespace LinkKindForeign {
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(LinkKinds)
QML_NAMED_ELEMENT(LinkKind)
}
