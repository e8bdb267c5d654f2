#pragma once

// Everything QML reads from C++, registered in the Pelmor module.
//
// qmltyperegistrar only looks at the headers of the module's own target,
// while the model and the store are libraries of their own that the command
// line uses without QML. So they stay free of QML, and this header declares
// their types to the module as foreign types: the model and its parts as
// singletons of their own names (AppModel, ScanSchedule, ...), the list
// models as creatable types, the view values and records as value types,
// and each enumeration under its own name (Severity.high).

#include "AccessOutcome.h"
#include "AddOutcome.h"
#include "AppModel.h"
#include "ModelParts.h"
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

// The application's model and its parts, made by whoever starts the engine
// (the application, a test) and handed to every engine as they are: QML
// never owns or deletes them.
class PanelParts
{
public:
    // Must be called before the first engine asks for a part.
    static void setInstance(ModelParts *parts) { s_instance = parts; }
    [[nodiscard]] static ModelParts &instance();

    // The singleton of one part, e.g. ScanSchedule.rescan().
    template<typename Part, Part ModelParts::*member>
    struct Singleton {
        static Part *create(QQmlEngine *qmlEngine, QJSEngine *jsEngine)
        {
            Q_UNUSED(qmlEngine)
            Part *part = &(instance().*member);
            QJSEngine::setObjectOwnership(part, QJSEngine::CppOwnership);
            // An engine may only use an object of its own thread.
            Q_ASSERT(part->thread() == jsEngine->thread());
            return part;
        }
    };

private:
    static inline ModelParts *s_instance = nullptr;
};

struct AppModelSingleton : PanelParts::Singleton<AppModel, &ModelParts::model> {
    Q_GADGET
    QML_FOREIGN(AppModel)
    QML_NAMED_ELEMENT(AppModel)
    QML_SINGLETON
};

struct PreferencesSingleton : PanelParts::Singleton<Preferences, &ModelParts::preferences> {
    Q_GADGET
    QML_FOREIGN(Preferences)
    QML_NAMED_ELEMENT(Preferences)
    QML_SINGLETON
};

struct ScanScheduleSingleton : PanelParts::Singleton<ScanSchedule, &ModelParts::schedule> {
    Q_GADGET
    QML_FOREIGN(ScanSchedule)
    QML_NAMED_ELEMENT(ScanSchedule)
    QML_SINGLETON
};

struct CompanyEditorSingleton : PanelParts::Singleton<CompanyEditor, &ModelParts::companies> {
    Q_GADGET
    QML_FOREIGN(CompanyEditor)
    QML_NAMED_ELEMENT(CompanyEditor)
    QML_SINGLETON
};

struct FeedEditorSingleton : PanelParts::Singleton<FeedEditor, &ModelParts::feeds> {
    Q_GADGET
    QML_FOREIGN(FeedEditor)
    QML_NAMED_ELEMENT(FeedEditor)
    QML_SINGLETON
};

struct CatalogEditorSingleton : PanelParts::Singleton<CatalogEditor, &ModelParts::catalog> {
    Q_GADGET
    QML_FOREIGN(CatalogEditor)
    QML_NAMED_ELEMENT(CatalogEditor)
    QML_SINGLETON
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
// company editor makes (CompanyEditor.linkDraft, CompanyEditor.companyDraft) and QML fills in.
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
